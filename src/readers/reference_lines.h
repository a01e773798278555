#pragma once
#include <QString>

// Reference verse line readers ("Gen 1:1 text", E3 codes, one line per verse).
// Each reader takes the book name, chapter and verse of a passage request as in-out text
// arguments, reads its module file below the install folder and writes the verse, its font and its
// reference into the main window (through reader_core.h). A reader whose file cannot be read throws
// FileError and has written nothing; the load-passage operation catches it.
namespace kestrin {

// Reference verse line: "\modules\lsg\lsgfr.txt", last match, "Times" 12. While the Hebrew
// morphology window is visible the verse goes to the plain parse buffer frmParse2.Text instead.
void fctLireLSG(QString& livre, QString& chapitre, QString& verset);

// Reference verse lines (E3 codes, "Gen 1:1 "), last match, "~" back to ",".
// "NET" \modules\NET\net.txt or "JPS" \modules\JPS\jps.txt by the version box, "Times" 12; under any
// other version name there is no module to open (FileError).
void fctLireNET(QString& livre, QString& chapitre, QString& verset);
// "SG": \modules\HNT\hnt.txt, Bwhebb letters shown as stored, "Bwhebb" 18.
void fctLireHNT(QString& livre, QString& chapitre, QString& verset);
void readReferenceVerseLine(const QString& modulePath, const QString& livre, const QString& chapitre,
                            const QString& verset, const QString& fontName, double fontSize);

// Whether the Hebrew morphology window frmWHM is shown at this moment; the first reading creates
// the window, hidden. The LSG reader and the Hebrew Strong look-up ask it.
bool isHebrewMorphologyWindowVisible();

}  // namespace kestrin
