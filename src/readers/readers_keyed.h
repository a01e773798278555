#pragma once
#include <QString>

// Readers of one verse per record, keyed by book code, chapter and verse.
namespace kestrin {

// Coded verse records (F3 codes, "Gen-1-1-"), last match, "~" back to ",", "Times" 12.
void fctLireYLT(QString& livre, QString& chapitre, QString& verset);      // \modules\YLT\ylt.txt
void fctLireWEB(QString& livre, QString& chapitre, QString& verset);      // \modules\WEB\web.txt
void fctLireBBE(QString& livre, QString& chapitre, QString& verset);      // \modules\BBE\bbe.txt
void fctLireDR(QString& livre, QString& chapitre, QString& verset);       // \modules\DR\dr.txt
void fctLireWebster(QString& livre, QString& chapitre, QString& verset);  // \modules\Webster\webster.txt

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

// The Strong-tag purge: cuts the passage box's verse into one tagged group per line, writes the
// lines to \tools\corrigerneg.txt and rebuilds the box from the words before each line's first tag.
// Throws FileError, with the box untouched, when the channel file cannot be written.
void fctEpurerNEG(QString& inutilise);
void fctEpurerLSG(QString& inutilise);
void purgeStrongTags();

// Reference verse lines (E3 codes, "Gen 1:1 "), last match, "~" back to ",".
// "NET" \modules\NET\net.txt or "JPS" \modules\JPS\jps.txt by the version box, "Times" 12; under any
// other version name there is no module to open (FileError).
void fctLireNET(QString& livre, QString& chapitre, QString& verset);
// "SG": \modules\HNT\hnt.txt, Bwhebb letters shown as stored, "Bwhebb" 18.
void fctLireHNT(QString& livre, QString& chapitre, QString& verset);
void readReferenceVerseLine(const QString& modulePath, const QString& livre, const QString& chapitre,
                            const QString& verset, const QString& fontName, double fontSize);

}  // namespace kestrin
