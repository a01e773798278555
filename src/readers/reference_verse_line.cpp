/*
 * Shows one verse from a module with a line per verse, the last matching line winning.
 */
#include "common/book_tables.h"
#include "readers/reader_core.h"
#include "readers/readers_keyed.h"

namespace kestrin {

void readReferenceVerseLine(const QString& modulePath, const QString& livre, const QString& chapitre,
                            const QString& verset, const QString& fontName, double fontSize) {
    const QString code = bookCode(QString::fromUtf16(kStyleE3), livre);
    const std::optional<QString> text =
        findVerse(modulePath, verseLineKey(code, chapitre, verset), RecordRead::Line, Match::Last);
    if (text) showVerse(*text);
    // Converts the box itself, so without a match the former text stays and only its "~" change,
    // under the new reference.
    showVerse(tildesToCommas(passageText()));
    setPassageFont(fontName, fontSize);
    showReference(livre, chapitre, verset);
}

}  // namespace kestrin
