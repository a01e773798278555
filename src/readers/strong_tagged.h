#pragma once
#include <QString>

// The Strong-tagged readers and the Strong-tag purge: verses whose words carry their Strong
// numbers ("<07225>") and grammatical codes ("(8804)"). Besides the verse shown they leave token
// lists in channel files and the verse in the parse buffers.
namespace kestrin {

// The Strong-tag purge: cuts the passage box's verse into one tagged group per line, writes the
// lines to \tools\corrigerneg.txt and rebuilds the box from the words before each line's first tag.
void fctEpurerNEG(QString& inutilise);
void fctEpurerLSG(QString& inutilise);
void purgeStrongTags();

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

}  // namespace kestrin
