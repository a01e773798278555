#pragma once
#include <QString>

// Readers of the tagged Greek texts: every word of a verse carries its lemma and morphology code. Besides the
// verse shown in the main window they leave the verse's tagged words in channel files and parse buffers for
// the analyses of a double-clicked word. Each takes the book name, chapter and verse as text; a module file
// that cannot be read throws FileError and ends the reader where it stands.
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

// "W/H & Strong": \modules\WHpars\whpar.whp, book headers (the French name, case ignored) then
// verses "<chapter>:<verse> <entries>" with continuation lines that hold no ":". The verse goes
// through fctCorrigerWH and is shown in "Symbol" 14.
void fctLireWestcottHortParsed(QString& livre, QString& chapitre, QString& verset);

// The second half of reading a "W/H & Strong" verse. `passage` holds the verse as its reader found
// it, starting with chapter ":" verse. Cuts as many leading characters as the main window's
// chapter box, ":" and verse box hold, trims the rest, writes its entries one per line (a line
// break after every "}") to \tools\corrwh.txt, rebuilds the main window's passage box from the
// word of each entry in the "Symbol" font, and returns in `passage` the passage box's text without
// digits.
void fctCorrigerWH(QString& passage);

// The analytic Septuagint \modules\LXX\lxxm.dat: resultat gets the verse's "word{code}" entries,
// one per line (CR LF between them); frmParse2.Text1 gets the verse. verset gets a blank appended.
void fctAnalyticLXX(QString& livre, QString& chapitre, QString& verset, QString& resultat);

}  // namespace kestrin
