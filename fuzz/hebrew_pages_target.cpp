// The Hebrew lemmatised pages and the ancient-language and study pages that hold them. The input's
// first byte chooses the module the rest is written as (the WHM text of Genèse, enciphered; the
// BHS+ text; the BHS text), the page built (the WHM hover page, the BHS+ hover page, the
// ancient-language page, the study page) and the verse of Genèse 1. Each hover page has one item for
// each word of the verse, as plain readings of the module and of the word lists give them, with
// the element tree of the same number of items of plain values, and shows every word in verse
// order; a page that holds them keeps the element tree it has over the sample modules, the items
// aside.
#include "app/frm_bible.h"
#include "common/cp1252.h"
#include "common/html_page.h"
#include "concordance/ancient_lemmatisers.h"
#include "concordance/frm_concord.h"
#include "concordance/hover_page.h"
#include "concordance/parallel_version_pages.h"
#include "fuzz_support.h"
#include "page_tree.h"
#include "plain_rules.h"

using namespace Qt::StringLiterals;

namespace kestrin::fuzz::hebrewpages {
namespace {

const char* const kTarget = "hebrewpages";

const char16_t* const kWhm = u"/modules/WHM/gn.whm";
const char16_t* const kModules[] = {kWhm, u"/modules/bhs/olb.txt", u"/modules/BHSv/wtt.txt"};
enum class Page { Whm, BhsPlus, Ancient, Study };

// A page as the program built it, decoded, without the declaration of its coding that opens what
// is written; empty when it was not written.
QString pageAt(const ScratchInstall& install, const QString& relative) {
    const QString written = cp1252::decode(install.read(relative));
    const QString declaration = QString::fromUtf16(html::kCodingDeclaration);
    if (written.isEmpty()) return written;
    if (!written.startsWith(declaration)) fail(kTarget, u"%1 does not name its coding first"_s.arg(relative));
    return written.mid(declaration.size());
}

// The words of a channel file, one a line, each trimmed of blanks, the empty ones dropped; each
// byte of `splitters` also ends a word.
QStringList channelWords(const QByteArray& bytes, const QByteArray& splitters = {}) {
    QByteArray text = bytes;
    for (char c : splitters) text.replace(c, '\n');
    QStringList words;
    for (const QByteArray& line : plainLines(text))
        if (const QByteArray w = blanksTrimmed(line); !w.isEmpty()) words << cp1252::decode(w);
    return words;
}

// Whether the words appear in the text one after the other, in this order.
bool showsInOrder(const QString& text, const QStringList& words) {
    qsizetype at = 0;
    for (const QString& w : words) {
        at = text.indexOf(w, at);
        if (at < 0) return false;
        at += w.size();
    }
    return true;
}

void checkItems(const char* page, const QString& written, const QString& plainPage, qsizetype items,
                qsizetype expected, const QStringList& words) {
    if (items != expected)
        fail(kTarget,
             u"%1: %2 items, the verse has %3 words"_s.arg(QLatin1String(page)).arg(items).arg(expected));
    if (elementTree(written) != elementTree(plainPage))
        fail(kTarget, u"%1: a module value changed the page's structure"_s.arg(QLatin1String(page)));
    if (!showsInOrder(pageText(written), words))
        fail(kTarget, u"%1: the page does not show the verse's words in order"_s.arg(QLatin1String(page)));
}

// The WHM hover page (txt.htm): one item for each word line of the verse, right to left.
void checkWhmPage(const ScratchInstall& install, const QString& verset) {
    const QString written = pageAt(install, u"/modules/TC/txt.htm"_s);
    const QString item = hover::classItem(hover::Layout::BHS, {u"x"_s, u"x"_s, u"x"_s, u"x"_s});
    const qsizetype items = written.count(u"<a class="_s);
    const qsizetype expected =
        plainWhmWordCount(install.read(QString::fromUtf16(kWhm)), cp1252::encode(u">gn1:"_s + verset));
    // The words of the word file, each up to its "@", shown last word first.
    QStringList words;
    for (const QString& line : channelWords(install.read(u"/modules/WHM/temp3.txt"_s)).mid(0, items))
        words.prepend(line.left(line.indexOf(u'@')));
    const QString plainPage = hover::assemble(hover::styleBlock(u"3em"_s, u"#FFFFCE"_s),
                                              QStringList(items, item), hover::Direction::RightToLeft);
    checkItems("WHM page", written, plainPage, items, expected, words);
}

// The BHS+ hover page (bhsp.htm): one item for each pair of a BHS+ token (a line of the token file
// beginning with "<") and a BHS word of three characters or more (the BHS word list cut also at
// each maqaf, stored "ƒ" or shown "-"), as far as both go, left to right.
void checkBhsPlusPage(const ScratchInstall& install, const QStringList& bhsWords, const QString& items) {
    qsizetype tokens = 0;
    for (const QByteArray& line : plainLines(install.read(u"/tools/bhsplus.txt"_s)))
        if (line.startsWith('<')) ++tokens;
    QStringList words;
    for (const QString& w : bhsWords)
        if (w.size() >= 3) words << w;
    const qsizetype expected = std::min(tokens, words.size());
    const QString written = pageAt(install, u"/modules/TC/bhsp.htm"_s);
    const qsizetype count = items.count(u"<a href="_s);
    const QString style = hover::styleBlock(u"3em"_s, u"#FFFFCE"_s);
    const QString plainPage =
        style + hover::assemble(
                    QString(), QStringList(count, hover::titleItem(hover::TitleLayout::BHSP, u"x"_s, u"x"_s)),
                    hover::Direction::LeftToRight);
    checkItems("BHS+ page", written, plainPage, count, expected, words.mid(0, expected));
}

// A page's element tree without the runs of hover items.
QStringList withoutItems(const QString& page) {
    const QStringList item = elementTree(hover::titleItem(hover::TitleLayout::BHSP, u"x"_s, u"x"_s));
    QStringList tree = elementTree(page);
    for (qsizetype i = 0; i + item.size() <= tree.size();)
        if (tree.mid(i, item.size()) == item)
            tree.remove(i, item.size());
        else
            ++i;
    return tree;
}

// The BHS word list the main window's BHS load leaves for a verse; none when it leaves no list.
QStringList bhsWordList(const ScratchInstall& install, const QString& verset) {
    QFile::remove(install.path() + u"/tools/temp.txt"_s);
    mainWindowLoad(u"BHS"_s, u"Genèse"_s, u"1"_s, verset);
    return channelWords(install.read(u"/tools/temp.txt"_s), "-\x83");  // a maqaf, stored or shown
}

void buildPage(Page page, const QString& verset) {
    FrmConcord& w = *frmConcord;
    w.cbolivre->setText(u"Genèse"_s);
    w.txtChapitre->setText(u"1"_s);
    w.txtVerset->setText(verset);
    runStep(page == Page::Ancient ? fctConcordLanguesAnciennes : fctConcordEtude);
}

// The channel files and pages the loads and builders write, so that none is left from before.
void removeChannels(const ScratchInstall& install) {
    for (const char16_t* channel : {u"/tools/bhsplus.txt", u"/modules/WHM/temp3.txt", u"/modules/TC/txt.htm",
                                    u"/modules/TC/bhsp.htm", u"/modules/TC/temp.htm"})
        QFile::remove(install.path() + QString::fromUtf16(channel));
}

}  // namespace

int fuzzOne(const uint8_t* data, size_t size) {
    static ScratchInstall install;
    if (size < 1 || !install.isValid()) return 0;
    const size_t moduleChoice = data[0] % 3;
    const auto page = Page((data[0] / 3) % 4);
    const QString verset = QString::number(1 + (data[0] / 12) % 3);
    QuietRun run(install.path());
    RecordedWebViews views;
    for (const char16_t* m : kModules) install.restore(QString::fromUtf16(m));
    // The pages over the sample modules, built once for each page and verse.
    static QHash<QString, QStringList> sampleTrees;
    const QString treeKey = QString::number(int(page)) + verset;
    if ((page == Page::Ancient || page == Page::Study) && !sampleTrees.contains(treeKey)) {
        buildPage(page, verset);
        sampleTrees.insert(treeKey, withoutItems(pageAt(install, u"/modules/TC/temp.htm"_s)));
    }
    removeChannels(install);

    const QByteArray rest(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    const QString module = QString::fromUtf16(kModules[moduleChoice]);
    if (!install.write(module, moduleChoice == 0 ? whmEnciphered(rest) : rest)) return 0;

    const QStringList bhsWords = bhsWordList(install, verset);
    switch (page) {
        case Page::Whm:
            runStep([&] { fctLemmatiserBHS(u"Genèse"_s, u"1"_s, verset); });
            checkWhmPage(install, verset);
            break;
        case Page::BhsPlus: {
            // As the interlinear window does: the BHS+ verse loaded first, for its token file.
            mainWindowLoad(u"BHS+"_s, u"Genèse"_s, u"1"_s, verset);
            QString items;
            runStep([&] { fctLemmatiserBHSP(u"Genèse"_s, u"1"_s, verset, items); });
            checkBhsPlusPage(install, bhsWords, items);
            break;
        }
        case Page::Ancient:
        case Page::Study: {
            buildPage(page, verset);
            const QString shown = pageAt(install, u"/modules/TC/temp.htm"_s);
            if (withoutItems(shown) != sampleTrees.value(treeKey))
                fail(kTarget, u"the %1 page's structure changed with the module"_s.arg(
                                  page == Page::Ancient ? u"ancient-language"_s : u"study"_s));
            const QString bhsp = pageAt(install, u"/modules/TC/bhsp.htm"_s);
            const QString style = hover::styleBlock(u"3em"_s, u"#FFFFCE"_s);
            checkBhsPlusPage(install, bhsWords, bhsp.mid(style.size()));
            if (page == Page::Study) checkWhmPage(install, verset);
            break;
        }
    }
    return 0;
}

}  // namespace kestrin::fuzz::hebrewpages
