#pragma once
#include <QString>

// Readers of the tagged texts: every word of a verse carries its lemma and morphology code, or its
// Strong number. Besides the verse shown in the main window they leave the verse's tagged words in
// channel files and parse buffers for the analyses of a double-clicked word. Each takes the book
// name, chapter and verse as text; a module file that cannot be read throws FileError and ends the
// reader where it stands.
namespace kestrin {

// Tagged Greek verse lines ("Mat 1:1  form lemma (code) form lemma (code)"). Every line that
// begins with the verse key adds its entries; the entries are written one per line to the
// morphology channel \modules\WHpars\morphwh.txt, and the passage box gets their word forms.
void fctLireNA27(QString& livre, QString& chapitre, QString& verset);  // \modules\NA27\na27p.txt, E3;
                                                                       // the key also goes to frmParse2.Text1
void fctLireWHPlus(QString& livre, QString& chapitre, QString& verset);  // \modules\WHpars\whm.txt, E3
void fctLireLXX(QString& livre, QString& chapitre, QString& verset);     // \modules\LXX\lxx.txt, E3-LXX

// The routine of the three readers above; returns the verse key it looked for.
QString readTaggedGreekVerse(const QString& modulePath, const QString& style, const QString& livre,
                             const QString& chapitre, const QString& verset);

// "LSG & Strong": \modules\LSG\lsgstrongs.txt, chapter headers "<livre> <chapitre>" ("Apocalypse"
// for "Révélation") then verse lines "<verse> <text with <tags> and (codes)>". Leaves the token list
// in \tools\temp2.txt and the verse in frmParse2.Text1; shows the verse without its tags, "Times" 12.
// On return livre is "Apocalypse" where it was "Révélation" and verset has a blank appended.
void fctLireLSGStrong2(QString& livre, QString& chapitre, QString& verset);

// "BHS+": \modules\bhs\olb.txt, chapter headers in English (EN-OT) and verse lines holding the
// marker "(chapter:verse)". Leaves the token lists \tools\temp2.txt and \tools\bhsplus.txt and the
// verse in frmParse2.Text1 and frmParse2.Text; shows the Hebrew words, "OLBHEB" 14, right-aligned.
// A book outside the Old Testament is answered with a message. On return verset holds the text of
// the main window's verse box.
void fctLireBHSStrongs(QString& livre, QString& chapitre, QString& verset);

// "W/H & Strong": \modules\WHpars\whpar.whp, book headers (the French name, case ignored) then
// verses "<chapter>:<verse> <entries>" with continuation lines that hold no ":". The verse goes
// through fctCorrigerWH and is shown in "Symbol" 14.
void fctLireWestcottHortParsed(QString& livre, QString& chapitre, QString& verset);

// The analytic Septuagint \modules\LXX\lxxm.dat: resultat gets the verse's "word{code}" entries,
// one per line (CR LF between them); frmParse2.Text1 gets the verse. verset gets a blank appended.
void fctAnalyticLXX(QString& livre, QString& chapitre, QString& verset, QString& resultat);

}  // namespace kestrin
