/*
 * Looks a verse up in its book's own file and shows it; a missing path, file or verse yields no
 * text.
 */
#include "common/file_error.h"
#include "common/book_tables.h"
#include "readers/reader_core.h"
#include "readers/readers_per_book.h"

namespace kestrin {

void fctLireNTDF(QString& livre, QString& chapitre, QString& verset) {
    const QString fileName = bookCode(QString::fromUtf16(kStyleFFile), livre);
    if (!fileName.isEmpty()) livre = fileName;
    const QString path = perBookModulePath(u"\\modules\\DF\\"_qs, livre);
    // Chapter 3, verse 1 gives "3-1 "; the closing blank keeps it from matching "3-16 ".
    const QString key = chapitre + u'-' + verset + u' ';
    showVerse(QString());
    if (path.isEmpty()) return;
    // A file that cannot be opened or read simply yields no field.
    std::optional<QString> text;
    try {
        text = findVerse(path, key, RecordRead::Field, Match::Last);
    } catch (const FileError&) {
        return;
    }
    if (text) showVerse(tildesToCommas(*text));
}

}  // namespace kestrin
