/*
 * Shows a verse from modules keyed by book code, chapter and verse; the readers differ in the path
 * they hand to one shared routine. Two of them then purge Strong tags, working on what the passage
 * box holds, so the verse must be shown first. A FileError from the scan leaves before the box is
 * written and skips the purge.
 */
#include "readers/spaced_records.h"

#include "common/book_tables.h"
#include "common/install_folder.h"
#include "readers/reader_core.h"
#include "readers/strong_tagged.h"

using namespace Qt::StringLiterals;

namespace kestrin {

// The closing blank ends the verse number: "Gen 1-1 " does not match a record starting "Gen 1-10
// ".
QString spacedRecordKey(const QString& code, const QString& chapitre, const QString& verset) {
    return code + u' ' + chapitre + u'-' + verset + u' ';
}

void readSpacedVerseRecord(const QString& modulePath, const QString& livre, const QString& chapitre,
                           const QString& verset) {
    const QString code = bookCode(QString::fromUtf16(kStyleE3), livre);
    const std::optional<QString> text =
        findVerse(modulePath, spacedRecordKey(code, chapitre, verset), RecordRead::Field, Match::Last);
    if (text) showVerse(*text);
    showVerse(tildesToCommas(passageText()));
    setPassageFont(u"Times"_s, 12);
    showReference(livre, chapitre, verset);
}

void fctLireTOB(QString& livre, QString& chapitre, QString& verset) {
    readSpacedVerseRecord(installPath(u"\\modules\\TOB\\tob.txt"_s), livre, chapitre, verset);
}

void fctLireJerusalem(QString& livre, QString& chapitre, QString& verset) {
    readSpacedVerseRecord(installPath(u"\\modules\\JER\\jer.txt"_s), livre, chapitre, verset);
}

void fctLireNEG(QString& livre, QString& chapitre, QString& verset) {
    readSpacedVerseRecord(installPath(u"\\modules\\NEG\\neg.txt"_s), livre, chapitre, verset);
    QString inutilise;
    // The argument only fills the signature; the purge reads and rewrites the passage box.
    fctEpurerNEG(inutilise);
}

void fctLireBFC(QString& livre, QString& chapitre, QString& verset) {
    readSpacedVerseRecord(installPath(u"\\modules\\BFC\\bfc.txt"_s), livre, chapitre, verset);
}

void fctLireLSGStrong(QString& livre, QString& chapitre, QString& verset) {
    readSpacedVerseRecord(installPath(u"\\modules\\LSG\\lsg.txt"_s), livre, chapitre, verset);
    QString inutilise;
    fctEpurerLSG(inutilise);
}

}  // namespace kestrin
