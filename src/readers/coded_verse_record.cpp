/*
 * Looks up one verse by its coded key in the module file it is given, and shows the text with the
 * caller's font and reference.
 */
#include "common/book_tables.h"
#include "readers/reader_core.h"
#include "readers/readers.h"

namespace kestrin {

void readCodedVerseRecord(const QString& modulePath, const QString& livre, const QString& chapitre,
                          const QString& verset, const QString& fontName, double fontSize) {
    const QString code = bookCode(QString::fromUtf16(kStyleF3), livre);
    const QString key = codedRecordKey(code, chapitre, verset);
    const std::optional<QString> text = findVerse(modulePath, key, RecordRead::Field, Match::Last);
    // Without a match the passage box keeps its content.
    if (text) showVerse(tildesToCommas(*text));
    setPassageFont(fontName, fontSize);
    showReference(livre, chapitre, verset);
}

}  // namespace kestrin
