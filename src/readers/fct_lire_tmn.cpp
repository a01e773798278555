#include "common/install_folder.h"
#include "common/vbstring.h"
#include "morphology_greek/frm_parse2.h"
#include "common/book_tables.h"
#include "readers/module_scan.h"
#include "readers/reader_core.h"
#include "readers/readers_chapters.h"

namespace kestrin {
namespace {

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

bool isChapterMarker(const QString& line) { return line.startsWith(u"chapitre"); }

// Where the first inline verse number of `line` at or after `from` begins: a run of digits that
// starts with 1 to 9, is not preceded by a digit and is followed by a blank. -1 when there is none.
qsizetype nextVerseNumber(const QString& line, qsizetype from) {
    for (qsizetype p = from; p < line.size(); ++p) {
        if (line[p] < u'1' || line[p] > u'9' || (p > 0 && isDigit(line[p - 1]))) continue;
        qsizetype e = p;
        while (e < line.size() && isDigit(line[e])) ++e;
        if (e < line.size() && line[e] == u' ') return p;
    }
    return -1;
}

// Where the verse number `verset` stands in `line` at or after `from` as a whole inline number
// followed by a blank; -1 when it does not.
qsizetype findVerse(const QString& line, const QString& verset, qsizetype from) {
    const QString pattern = verset + u' ';
    for (qsizetype p = line.indexOf(pattern, from); p >= 0; p = line.indexOf(pattern, p + 1))
        if (p == 0 || !isDigit(line[p - 1])) return p;
    return -1;
}

// The verse that starts at `start` in lines[at], up to the next verse number: on its own line, or
// over the following lines of the chapter. Lines without a verse number continue it with no
// separator; the line of the next verse adds, after one blank, what stands before that number
// and the character before it.
QString gatherVerse(const QStringList& lines, qsizetype at, qsizetype start, qsizetype ownNumberLength) {
    const QString& first = lines[at];
    const qsizetype next = nextVerseNumber(first, start + ownNumberLength);
    if (next >= 0) return first.mid(start, qMax<qsizetype>(0, next - 1 - start));
    QString verse = first.mid(start);
    for (qsizetype i = at + 1; i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (isChapterMarker(line) || frenchMasterList().contains(line)) break;
        const qsizetype p = nextVerseNumber(line, 0);
        if (p < 0) {
            verse += line;
            continue;
        }
        if (p > 0) verse += u' ' + line.left(p - 1);
        break;
    }
    return verse;
}

}  // namespace

void fctLireTMN(QString& livre, QString& chapitre, QString& verset) {
    showVerse(QString());
    frmParse2->Text1->setText(QString());
    const QStringList lines = moduleLines(installPath(QStringLiteral("\\modules\\TMN\\TMN.txt")));

    // The book heading, then the marker line of the chapter inside that book, then the verse
    // inside that chapter (the marker line holds the chapter's first verse after its ">").
    const qsizetype book = lines.indexOf(livre);
    if (book >= 0) {
        const QString marker = QStringLiteral("chapitre") + chapitre + u'>';
        qsizetype at = book + 1;
        while (at < lines.size() && !lines[at].startsWith(marker) && !frenchMasterList().contains(lines[at]))
            ++at;
        if (at < lines.size() && lines[at].startsWith(marker)) {
            qsizetype from = marker.size();
            for (; at < lines.size(); ++at, from = 0) {
                if (from == 0 && (isChapterMarker(lines[at]) || frenchMasterList().contains(lines[at])))
                    break;
                // The marker's own verse needs no blank after its number.
                const bool markerVerse =
                    from > 0 && beginsWithNumber(lines[at].mid(from), verset) && !verset.isEmpty();
                const qsizetype p = markerVerse ? from : findVerse(lines[at], verset, from);
                if (p >= 0) {
                    frmParse2->Text1->setText(gatherVerse(lines, at, p, verset.size()));
                    break;
                }
            }
        }
    }

    showVerse(QString());
    showVerse(vb::Replace(withoutDigits(frmParse2->Text1->Text()), QStringLiteral("~"), QStringLiteral(",")));
    setPassageFont(QStringLiteral("Times"), 12);
    showReference(livre, chapitre, verset);
}

}  // namespace kestrin
