#pragma once
#include <QString>

// Coded verse record readers ("Gen-1-1-text", F3 codes, read as fields) and the Greek New
// Testament records of the same shape.
// Each reader takes the book name, chapter and verse of a passage request as in-out text
// arguments, reads its module file below the install folder and writes the verse, its font and its
// reference into the main window (through reader_core.h). A reader whose file cannot be read throws
// FileError and has written nothing; the load-passage operation catches it.
namespace kestrin {

// Coded verse records, F3 codes, last match, "~" back to ",", "Times" 12.
void fctLireDarby(QString& livre, QString& chapitre, QString& verset);    // \modules\Darby\darby.txt
void fctLireVulgate(QString& livre, QString& chapitre, QString& verset);  // \modules\Vg\vulgate.txt
void fctLireASV(QString& livre, QString& chapitre, QString& verset);      // \modules\ASV\asv.txt
void fctLireKJV(QString& livre, QString& chapitre, QString& verset);      // \modules\KJV\kjv.txt
void fctLireYLT(QString& livre, QString& chapitre, QString& verset);      // \modules\YLT\ylt.txt
void fctLireWEB(QString& livre, QString& chapitre, QString& verset);      // \modules\WEB\web.txt
void fctLireBBE(QString& livre, QString& chapitre, QString& verset);      // \modules\BBE\bbe.txt
void fctLireDR(QString& livre, QString& chapitre, QString& verset);       // \modules\DR\dr.txt
void fctLireWebster(QString& livre, QString& chapitre, QString& verset);  // \modules\Webster\webster.txt

// Greek New Testament, "Grenet" 12, first match.
// NA26 records: rewrites chapitre and verset to two digits at least; text turned to lower case and
// "s" before a blank, ",", "." or ":" to the final sigma "j".
void fctLireNA26(QString& livre, QString& chapitre, QString& verset);  // \modules\NA26\na26.txt
// Coded verse records in their own lettering: "c" to "x", "~" to ",", "V" to "j". A book outside the
// New Testament becomes "Matthieu", in livre and in the main window's book box.
void fctLireStephanos(QString& livre, QString& chapitre, QString& verset);  // \modules\TR1550\stephanos.txt
void fctLireScrivener(QString& livre, QString& chapitre,
                      QString& verset);  // \modules\Scrivener\scrivener.txt

// The shared routines of the readers above, for the readers of the same formats.
// Coded verse record reader over `modulePath`, as fctLireDarby.
void readCodedVerseRecord(const QString& modulePath, const QString& livre, const QString& chapitre,
                          const QString& verset, const QString& fontName, double fontSize);
// Greek coded verse record reader over `modulePath`, as fctLireStephanos.
void readGreekCodedVerseRecord(const QString& modulePath, QString& livre, const QString& chapitre,
                               const QString& verset);

}  // namespace kestrin
