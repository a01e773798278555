/*
 * Shows the first line of tis.txt stored under the verse's key, with tildes turned into commas.
 */
#include "common/install_folder.h"
#include "common/book_tables.h"
#include "readers/reader_core.h"
#include "readers/readers_ancient.h"

namespace kestrin {

void fctLireTIS(QString& livre, QString& chapitre, QString& verset) {
    const QString code = bookCode(QString::fromUtf16(kStyleE3), livre, BookRows::NewTestament);
    const QString key = verseLineKey(code, chapitre, verset);
    const std::optional<QString> text =
        findVerse(installPath(u"\\modules\\TIS\\tis.txt"_qs), key, RecordRead::Line, Match::First);
    // A verse that is not found leaves the box text alone, yet font and reference are still set.
    if (text) showVerse(tildesToCommas(*text));
    setPassageFont(u"Bwgrkn"_qs, 14);
    showReference(livre, chapitre, verset);
}

}  // namespace kestrin
