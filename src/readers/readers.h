#pragma once
#include <QString>

// The text-module readers. Each takes the book name, chapter and verse of a passage request as
// in-out text arguments, reads its module file below the install folder and writes the verse, its
// font and its reference into the main window. A reader whose file cannot be read throws FileError
// and has written nothing; the load-passage operation catches it.
namespace kestrin {

// Reference verse line: "\modules\lsg\lsgfr.txt", last match, "Times" 12. While the Hebrew
// morphology window is visible the verse goes to the plain parse buffer frmParse2.Text instead.
void fctLireLSG(QString& livre, QString& chapitre, QString& verset);

// Coded verse records, F3 codes, last match, "~" back to ",", "Times" 12.
void fctLireDarby(QString& livre, QString& chapitre, QString& verset);    // \modules\Darby\darby.txt
void fctLireVulgate(QString& livre, QString& chapitre, QString& verset);  // \modules\Vg\vulgate.txt
void fctLireASV(QString& livre, QString& chapitre, QString& verset);      // \modules\ASV\asv.txt
void fctLireKJV(QString& livre, QString& chapitre, QString& verset);      // \modules\KJV\kjv.txt

// Greek New Testament, "Grenet" 12, first match.
// NA26 records: rewrites chapitre and verset to two digits at least; text turned to lower case and
// "s" before a blank, ",", "." or ":" to the final sigma "j".
void fctLireNA26(QString& livre, QString& chapitre, QString& verset);     // \modules\NA26\na26.txt
// Coded verse records in their own lettering: "c" to "x", "~" to ",", "V" to "j". A book outside the
// New Testament becomes "Matthieu", in livre and in the main window's book box.
void fctLireStephanos(QString& livre, QString& chapitre, QString& verset);  // \modules\TR1550\stephanos.txt
void fctLireScrivener(QString& livre, QString& chapitre, QString& verset);  // \modules\Scrivener\scrivener.txt

// The shared routines of the readers above, for the readers of the same formats.
// Coded verse record reader over `modulePath`, as fctLireDarby.
void readCodedVerseRecord(const QString& modulePath, const QString& livre, const QString& chapitre,
                          const QString& verset, const QString& fontName, double fontSize);
// Greek coded verse record reader over `modulePath`, as fctLireStephanos.
void readGreekCodedVerseRecord(const QString& modulePath, QString& livre, const QString& chapitre,
                               const QString& verset);

// Whether the Hebrew morphology window is shown at this moment; false while that window does not
// exist in the program. The LSG reader asks it before it delivers the verse.
bool isHebrewMorphologyWindowVisible();

}  // namespace kestrin
