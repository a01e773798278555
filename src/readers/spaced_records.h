#pragma once
#include <QString>

// Spaced verse record readers ("Gen 1-1 text", E3 codes, read as fields).
// Each reader takes the book name, chapter and verse of a passage request as in-out text
// arguments, reads its module file below the install folder and writes the verse, its font and its
// reference into the main window (through reader_core.h). A reader whose file cannot be read throws
// FileError and has written nothing; the load-passage operation catches it.
namespace kestrin {

// Spaced verse records (E3 codes, "Gen 1-1 "), read as fields, last match, "~" back to ",",
// "Times" 12. "NEG+" and "LSG+" then purge the Strong tags.
void fctLireTOB(QString& livre, QString& chapitre, QString& verset);        // \modules\TOB\tob.txt
void fctLireJerusalem(QString& livre, QString& chapitre, QString& verset);  // \modules\JER\jer.txt
void fctLireNEG(QString& livre, QString& chapitre, QString& verset);        // \modules\NEG\neg.txt
void fctLireBFC(QString& livre, QString& chapitre, QString& verset);        // \modules\BFC\bfc.txt
void fctLireLSGStrong(QString& livre, QString& chapitre, QString& verset);  // \modules\LSG\lsg.txt
// The spaced verse record key: code, blank, chapter, "-", verse, blank.
QString spacedRecordKey(const QString& code, const QString& chapitre, const QString& verset);
void readSpacedVerseRecord(const QString& modulePath, const QString& livre, const QString& chapitre,
                           const QString& verset);

}  // namespace kestrin
