/*
 * Builds the spaced key and shows the last field that starts with it, with its commas restored.
 */
#include "common/book_tables.h"
#include "readers/reader_core.h"
#include "readers/readers_keyed.h"

namespace kestrin {

QString spacedRecordKey(const QString& code, const QString& chapitre, const QString& verset) {
    return code + u' ' + chapitre + u'-' + verset + u' ';
}

void readSpacedVerseRecord(const QString& modulePath, const QString& livre, const QString& chapitre,
                           const QString& verset) {
    const QString code = bookCode(QString::fromUtf16(kStyleE3), livre);
    const std::optional<QString> text =
        findVerse(modulePath, spacedRecordKey(code, chapitre, verset), RecordRead::Field, Match::Last);
    if (text) showVerse(*text);
    // Runs with or without a match: a found "light~ and" becomes "light, and", while a missing
    // verse leaves the earlier text in the box.
    showVerse(tildesToCommas(passageText()));
    setPassageFont(QStringLiteral("Times"), 12);
    showReference(livre, chapitre, verset);
}

}  // namespace kestrin
