#include "readers/tagged_greek.h"

#include "common/book_tables.h"
#include "common/cp1252.h"
#include "common/install_folder.h"
#include "common/text_file.h"
#include "common/vbstring.h"
#include "morphology_greek/frm_parse2.h"
#include "readers/module_scan.h"
#include "readers/reader_core.h"

using namespace Qt::StringLiterals;

namespace kestrin {

QString readTaggedGreekVerse(const QString& modulePath, const QString& style, const QString& livre,
                             const QString& chapitre, const QString& verset) {
    // The closing blank of the key keeps verse 1 from matching verses 10 to 19.
    const QString key = verseLineKey(bookCode(style, livre), chapitre, verset);

    // Every line of the verse adds its entries, in file order: the lines that start with the key,
    // found where a byte search meets it at a line start.
    const QByteArray text = moduleText(modulePath);
    QString entries;
    const std::optional<QByteArray> k = moduleBytesOf(key);
    if (k && !k->contains('\r') && !k->contains('\n')) {
        const FoldedSearch search(*k, sameBytesTable(), text);
        for (qsizetype at = search.indexIn(text, 0); at >= 0; at = search.indexIn(text, at + 1)) {
            if (at > 0 && !isLineEnd(text[at - 1])) continue;
            entries += cp1252::decode(lineAt(text, at).sliced(k->size()));
        }
    }

    // One entry per line: ") " stands only between two entries.
    entries = vb::Replace(vb::Trim(entries), u") "_s, u")\r\n"_s);
    const QString channel = installPath(u"\\modules\\WHpars\\morphwh.txt"_s);
    writeScratchChannel(channel, entries);

    // The passage shows the word form of each entry, the text before its first blank (the whole
    // entry when it has none).
    QString forms;
    for (const QString& entry : readLines(channel)) {
        if (entry.isEmpty()) continue;
        const qsizetype blank = entry.indexOf(u' ');
        forms += (blank < 0 ? entry : entry.left(blank)) + u' ';
    }
    showVerse(passageText() + forms);
    showReference(livre, chapitre, verset);
    return key;
}

void fctLireNA27(QString& livre, QString& chapitre, QString& verset) {
    const QString path = installPath(u"\\modules\\NA27\\na27p.txt"_s);
    const QString key = readTaggedGreekVerse(path, QString::fromUtf16(kStyleE3), livre, chapitre, verset);
    // The key, closing blank included, is what the morphological analysis of a word looks up.
    frmParse2->Text1->setText(key);
}

void fctLireWHPlus(QString& livre, QString& chapitre, QString& verset) {
    const QString path = installPath(u"\\modules\\WHpars\\whm.txt"_s);
    readTaggedGreekVerse(path, QString::fromUtf16(kStyleE3), livre, chapitre, verset);
}

void fctLireLXX(QString& livre, QString& chapitre, QString& verset) {
    const QString path = installPath(u"\\modules\\LXX\\lxx.txt"_s);
    readTaggedGreekVerse(path, QString::fromUtf16(kStyleE3LXX), livre, chapitre, verset);
}

namespace {

// What one line of the channel file adds to the passage box: the word and its blank. A line that
// starts with "* " also adds its text from after the "* " up to its first "]", or else up to its
// first blank from the third character on.
QString wordOfEntry(const QString& line) {
    const qsizetype p = vb::InStr(line, u" "_s);
    QString out = vb::Left(line, p);
    if (line.startsWith(u"* ")) {
        qsizetype q = vb::InStr(line, u"]"_s);
        if (q == 0) q = vb::InStr(3, line, u" "_s);
        if (q > 0) out += vb::Mid(line, 3, q - 2);
    }
    return out;
}

}  // namespace

void fctCorrigerWH(QString& passage) {
    const QString path = installPath(u"\\tools\\corrwh.txt"_s);
    const QString key = chapterBoxText() + u':' + verseBoxText();
    // The key's length is cut off without comparing it.
    passage = vb::Trim(vb::Mid(passage, key.size() + 1));
    passage = vb::Replace(passage, u"}"_s, u"}\r\n"_s);
    writeScratchChannel(path, passage);

    showVerse(QString());
    QString box;
    for (const QString& line : readLines(path)) {
        if (line.isEmpty()) continue;
        box += wordOfEntry(vb::Trim(line));
        setPassageFontName(u"Symbol"_s);
    }
    showVerse(box);

    passage = box;
    for (char d = '0'; d <= '9'; ++d) passage = vb::Replace(passage, QString(QChar(d)), QString());
}

namespace {

// The WH Greek form to the letters of the Symbol font: final sigma, theta, then psi (theta's "y"
// must become "q" before psi's "§" becomes "y").
constexpr ReplacementRow kSymbolRules[] = {{u"v ", u"V "}, {u"y", u"q"}, {u"§", u"y"}};

}  // namespace

void fctLireWestcottHortParsed(QString& livre, QString& chapitre, QString& verset) {
    const QString key = chapitre + u':' + verset + u' ';
    frmParse2->Text1->setText(QString());

    // The verse begins with its reference, in the book whose header equals livre (case ignored);
    // the search ends at the next book header. It goes on over the lines that hold no ":", up to
    // the next book header (which holds none either).
    const QByteArray text = moduleText(installPath(u"\\modules\\WHpars\\whpar.whp"_s));
    static const LineNames bookHeaders(frenchMasterList(), LineNames::AnyCase);
    const LineNames book({livre}, LineNames::AnyCase);
    const std::optional<QByteArray> reference = moduleBytesOf(key);
    QString verse;
    searchChapters(
        text, [&](QByteArrayView line) { return book.contains(line); },
        [&](QByteArrayView line) { return bookHeaders.contains(line); },
        [&](QByteArrayView line) { return reference && lineBeginsWith(line, *reference); },
        [&](qsizetype at) {
            verse = cp1252::decode(lineAt(text, at));
            for (qsizetype k = nextLine(text, at); k < text.size(); k = nextLine(text, k)) {
                const QByteArrayView line = lineAt(text, k);
                if (line.contains(':') || bookHeaders.contains(line)) break;
                verse += cp1252::decode(line);
            }
            return false;
        });
    frmParse2->Text1->setText(verse);

    QString passage = vb::Trim(verse);
    fctCorrigerWH(passage);
    showVerse(replaceRows(passage, kSymbolRules));
    setPassageFont(u"Symbol"_s, 14);
    showReference(livre, chapitre, verset);
}

namespace {

// A chapter header of the analytic Septuagint: a name and a chapter number, and no entry (every
// entry of a verse line holds its code in braces). The Septuagint's own books have headers too,
// under names no book list offers.
bool isSeptuagintChapterHeader(QByteArrayView line) {
    if (line.contains('{')) return false;
    const qsizetype blank = line.lastIndexOf(' ');
    if (blank <= 0 || blank == line.size() - 1) return false;
    for (qsizetype i = blank + 1; i < line.size(); ++i)
        if (line[i] < '0' || line[i] > '9') return false;
    return true;
}

}  // namespace

void fctAnalyticLXX(QString& livre, QString& chapitre, QString& verset, QString& resultat) {
    const QString english = bookCode(QString::fromUtf16(kStyleENLXXM), livre);
    frmParse2->Text1->setText(QString());
    const QString chapterKey = english + u' ' + chapitre;
    verset += u' ';

    // The verse is the line of the chapter that begins with its number and a blank; the search
    // ends at the next chapter header. The last chapter of the key gives the verse.
    const QByteArray text = moduleText(installPath(u"\\modules\\LXX\\lxxm.dat"_s));
    const std::optional<QByteArray> key = moduleBytesOf(chapterKey);
    const std::optional<QByteArray> number = moduleBytesOf(verset);
    searchChapters(
        text, [&](QByteArrayView line) { return key && line == *key; }, isSeptuagintChapterHeader,
        [&](QByteArrayView line) { return number && lineBeginsWith(line, *number); },
        [&](qsizetype at) {
            frmParse2->Text1->setText(vb::Trim(cp1252::decode(lineAt(text, at).sliced(number->size()))));
            return true;
        });
    resultat = vb::Replace(frmParse2->Text1->Text(), u"} "_s, u"}\r\n"_s);
}

}  // namespace kestrin
