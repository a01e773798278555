#include "common/book_tables.h"
#include "readers/module_scan.h"
#include "readers/reader_core.h"
#include "readers/readers_chapters.h"

namespace kestrin {
namespace {

bool isBookHeading(const QString& line) { return frenchMasterList().contains(line); }

bool isChapterHeading(const QString& line) { return line.startsWith(u"Chapitre "); }

// A verse line begins with its number, a continuation line with anything but a digit 1 to 9.
bool beginsVerse(const QString& line) { return !line.isEmpty() && line[0] >= u'1' && line[0] <= u'9'; }

}  // namespace

void readChapterModule(const QString& modulePath, const QString& livre, const QString& chapitre,
                       const QString& verset) {
    // The end of the file ends the reading wherever it comes, an empty file included.
    const QStringList lines = moduleLines(modulePath, EmptyModule::HasNoLines);
    const QString chapterHeading = QStringLiteral("Chapitre ") + chapitre;
    const qsizetype n = lines.size();
    QString passage;
    qsizetype i = 0;
    while (i < n) {
        if (lines[i] != livre) {
            ++i;
            continue;
        }
        // The chapter heading inside this book, then the verse inside this chapter: a search that
        // meets the next heading gives up there and the scan for the book heading goes on.
        qsizetype j = i + 1;
        while (j < n && lines[j] != chapterHeading && !isBookHeading(lines[j])) ++j;
        if (j >= n || lines[j] != chapterHeading) {
            i = j;
            continue;
        }
        qsizetype k = j + 1;
        while (k < n && !beginsWithNumber(lines[k], verset) && !isChapterHeading(lines[k]) &&
               !isBookHeading(lines[k]))
            ++k;
        if (k >= n || !beginsWithNumber(lines[k], verset)) {
            i = k;
            continue;
        }
        // The verse number and the separator after it are skipped; continuation lines follow with
        // no separator. The next verse line or the next heading ends the verse.
        passage += lines[k].mid(verset.size() + 1);
        qsizetype m = k + 1;
        while (m < n && !beginsVerse(lines[m]) && !isChapterHeading(lines[m]) && !isBookHeading(lines[m]))
            passage += lines[m++];
        i = m + 1;
    }
    showVerse(passageText() + passage);
    setPassageFont(QStringLiteral("Times"), 12);
    showReference(livre, chapitre, verset);
}

}  // namespace kestrin
