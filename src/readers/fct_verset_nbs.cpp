#include "common/file_error.h"
#include "common/text_file.h"
#include "common/book_tables.h"
#include "readers/reader_core.h"
#include "readers/readers_per_book.h"

namespace kestrin {
namespace {

// A line whose second, third or fourth character is "-" starts the next verse.
bool startsAVerse(const QString& line) {
    for (qsizetype i = 1; i <= 3 && i < line.size(); ++i)
        if (line[i] == u'-') return true;
    return false;
}

}  // namespace

void fctVersetNBS(QString& livre, QString& chapitre, QString& verset) {
    const QString fileName = bookCode(QString::fromUtf16(kStyleFFile), livre);
    if (!fileName.isEmpty()) livre = fileName;
    const QString path = perBookModulePath(u"\\modules\\NBS\\"_qs, livre);
    const QString key = chapitre + u'-' + verset + u' ';
    showVerse(QString());
    if (path.isEmpty()) throw FileError(livre, QStringLiteral("not a book file name"));

    const QStringList lines = TextFile(path).lines();
    std::optional<QString> text;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!lines[i].startsWith(key)) continue;
        // The continuation lines get the same "~" to "," as the verse's first line.
        QString verse = tildesToCommas(lines[i].sliced(key.size()));
        qsizetype next = i + 1;
        for (; next < lines.size() && !startsAVerse(lines[next]); ++next)
            verse += u"\r\n"_qs + tildesToCommas(lines[next]);
        text = verse;
        // The line that ends the verse is not compared with the key.
        i = next;
    }
    if (text) showVerse(*text);
    setPassageFont(u"Times"_qs, 12);
    showReference(livre, chapitre, verset);
}

}  // namespace kestrin
