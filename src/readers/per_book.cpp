#include "readers/per_book.h"

#include "common/book_tables.h"
#include "common/file_error.h"
#include "common/install_folder.h"
#include "common/text_file.h"
#include "common/vbstring.h"
#include "parallel/frm_rwp.h"
#include "readers/reader_core.h"

using namespace Qt::StringLiterals;

namespace kestrin {

QString perBookModulePath(const QString& folder, const QString& fileName) {
    // The book name comes from an editable box: it must name a file of the folder itself.
    const bool leavesFolder = fileName.contains(u'\\') || fileName.contains(u'/') ||
                              fileName.contains(u"..") || fileName.contains(QChar(0));
    if (leavesFolder) return {};
    return installPath(folder + fileName + u".txt"_s);
}

namespace {

// The start of a per-book verse read: the book name becomes its file's name (left in livre, where the
// caller reads it back), the passage is emptied, and the file's path is returned (empty for a name
// that would leave the folder).
QString startPerBookVerse(const QString& folder, QString& livre) {
    const QString fileName = bookCode(QString::fromUtf16(kStyleFFile), livre);
    if (!fileName.isEmpty()) livre = fileName;
    showVerse(QString());
    return perBookModulePath(folder, livre);
}

// A line whose second, third or fourth character is "-" starts the next verse.
bool startsAVerse(const QString& line) {
    for (qsizetype i = 1; i <= 3 && i < line.size(); ++i)
        if (line[i] == u'-') return true;
    return false;
}

}  // namespace

void fctVersetNBS(QString& livre, QString& chapitre, QString& verset) {
    const QString path = startPerBookVerse(u"\\modules\\NBS\\"_s, livre);
    const QString key = chapitre + u'-' + verset + u' ';
    if (path.isEmpty()) throw FileError(livre, u"not a book file name"_s);

    const QStringList lines = TextFile(path).lines();
    std::optional<QString> text;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!lines[i].startsWith(key)) continue;
        // The continuation lines get the same "~" to "," as the verse's first line.
        QString verse = tildesToCommas(lines[i].sliced(key.size()));
        qsizetype next = i + 1;
        for (; next < lines.size() && !startsAVerse(lines[next]); ++next)
            verse += u"\r\n"_s + tildesToCommas(lines[next]);
        text = verse;
        // The line that ends the verse is not compared with the key.
        i = next;
    }
    if (text) showVerse(*text);
    setPassageFont(u"Times"_s, 12);
    showReference(livre, chapitre, verset);
}

void fctLireNTDF(QString& livre, QString& chapitre, QString& verset) {
    const QString path = startPerBookVerse(u"\\modules\\DF\\"_s, livre);
    const QString key = chapitre + u'-' + verset + u' ';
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

namespace {

bool endsEntry(const QString& line) { return line.contains(u'<') || line.contains(u'>'); }

}  // namespace

void fctLireRWP(QString& livre, QString& chapitre, QString& verset) {
    const QString heading = bookCode(QString::fromUtf16(kStyleRWP), livre);
    if (!heading.isEmpty()) livre = heading;
    const QString path = installPath(u"\\modules\\RWP\\RWP.txt"_s);
    const QString headingLine = livre + u' ' + chapitre + u':' + verset + u" (rwp)"_s;

    const QStringList lines = TextFile(path).lines();
    QString text = frmRWP->txtResultat->Text();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i] != headingLine) continue;
        qsizetype next = i + 1;
        for (; next < lines.size() && !endsEntry(lines[next]); ++next)
            if (!lines[next].isEmpty()) text += u' ' + lines[next];
        // The line that ends the entry is not compared with the heading.
        i = next;
    }

    // Braced segments become paragraphs of their own; the character 0x14 is dropped.
    text = vb::Trim(text);
    text = vb::Replace(text, u"{"_s, u"\r\n\r\n* {"_s);
    text = vb::Replace(text, u"}"_s, u"}\r\n"_s);
    text = vb::Replace(text, QString(QChar(0x14)), QString());
    frmRWP->txtResultat->setText(text);
}

}  // namespace kestrin
