// The word-concordance pages of the parallel-page window: one page per corpus, the word in red,
// written to the shown page and shown in the window's view.
#include <QDir>
#include <QRegularExpression>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>

#include "common/text_file.h"
#include "concordance/word_concordance_pages.h"
#include "parallel_pages_support.h"
#include "platform/web_view.h"
#include "support/page_script.h"

using namespace Qt::StringLiterals;

namespace kestrin::test {
namespace {

using WordPageTest = ParallelPagesTest;

const QString kFrame = u"<font face='Arial' size='2'>"_s;
const QString kRed = u"<font color ='red'>"_s;
const QString kRedStrong = u"<font color ='red'><strong>"_s;
const QString kRedTight = u"<font color='red'><strong>"_s;

QString na27Header(const QString& word, const QString& count) {
    return u"<font face ='Arial'>Résultats pour <font face = 'Bwgrkn' size='4'>"_s + word +
           u"</font> dans NA27 : <b>"_s + count + u"</font></b><hr>"_s;
}

// A no-break space opens the verse, so that a breathing that begins it is not drawn over the
// reference.
QString greekBlock(const QString& ref, const QString& text) {
    return u"<br><font face='Arial' size='2'><strong>"_s + ref +
           u"</strong></font> <font face='Bwgrkn' size='3'>&nbsp;"_s + text + u"</font>"_s;
}

const QStringList kNA27 = {
    u"Joh 1:1 VEn avrch/| h=n o` lo,goj kai. o` lo,goj h=n"_s,
    u"Joh 1:2 ou-toj h=n evn avrch/|"_s,
    u"Joh 1:14 kai. o` lo,goj sa.rx evge,neto"_s,
    u"Joh 1:15 lo,goj( legw"_s,
    u"lo,goj without a verse key"_s,
};

TEST_F(WordPageTest, Na27PagesCountWholeWordsAndShowThemInRed) {
    corpus(u"modules/NA27/na27.txt"_s, kNA27);
    concord().Show();
    viewerCalls().clear();

    // Three hits, the second occurrence of a line wrapped too, the word before the coding's comma
    // "(" too; a line without ":" is no verse.
    searchPage(u"NA27"_s, u"  lo,goj "_s);
    EXPECT_EQ(shownPage(),
              kFrame + na27Header(u" lo,goj "_s, u" 3 passages "_s) +
                  greekBlock(u"Joh 1:1 "_s, u"VEn avrch/| h=n o` "_s + kRed + u"lo,goj</font> kai. o` "_s +
                                                kRed + u"lo,goj</font> h=n"_s) +
                  greekBlock(u"Joh 1:14 "_s, u"kai. o` "_s + kRed + u"lo,goj</font> sa.rx evge,neto"_s) +
                  greekBlock(u"Joh 1:15 "_s, kRed + u"lo,goj</font>( legw"_s) + u"</font>"_s);
    EXPECT_EQ(viewerCalls(), QStringList{u"Navigate "_s + shownPath()});

    // One hit: "passage"; none: "passage" and no block.
    searchPage(u"NA27"_s, u"ou-toj"_s);
    EXPECT_EQ(shownPage(), kFrame + na27Header(u" ou-toj "_s, u" 1 passage "_s) +
                               greekBlock(u"Joh 1:2 "_s, kRed + u"ou-toj</font> h=n evn avrch/|"_s) +
                               u"</font>"_s);
    searchPage(u"NA27"_s, u"sa,rx"_s);
    EXPECT_EQ(shownPage(), kFrame + na27Header(u" sa,rx "_s, u" 0 passage "_s) + u"</font>"_s);
}

TEST_F(WordPageTest, TruncationMarkFindsWordBeginningsWithTheStrongHighlight) {
    corpus(u"modules/NA27/na27.txt"_s, kNA27);
    corpus(u"modules/LXX/lxxt.txt"_s, {u"Gen 1:3 kai. ei=pen o` qeo,j genhqh,tw fw/j"_s});
    concord().cboChoix->setText(u"NA27"_s);
    concord().txtMots->setFocus();
    QTest::keyClicks(concord().txtMots, u"lo,g*"_s);
    ASSERT_EQ(concord().txtMots->Text(), u"lo,g^"_s);
    concord().btnChercher->click();
    // The first word of verse 15 starts right after the key: its highlight starts with the text.
    EXPECT_EQ(shownPage(),
              kFrame + na27Header(u" lo,g^ "_s, u" 3 passages "_s) +
                  greekBlock(u"Joh 1:1 "_s, u"VEn avrch/| h=n o` "_s + kRedStrong +
                                                u"lo,g</strong></font>oj kai. o` "_s + kRedStrong +
                                                u"lo,g</strong></font>oj h=n"_s) +
                  greekBlock(u"Joh 1:14 "_s,
                             u"kai. o` "_s + kRedStrong + u"lo,g</strong></font>oj sa.rx evge,neto"_s) +
                  greekBlock(u"Joh 1:15 "_s, kRedStrong + u"lo,g</strong></font>oj( legw"_s) + u"</font>"_s);

    // LXX reads its own reference text; a leading "^" seeks the end of a word.
    searchPage(u"LXX"_s, u"^tw"_s);
    EXPECT_EQ(
        shownPage(),
        kFrame +
            u"<font face ='Arial'>Résultats pour <font face = 'Bwgrkn' size='4'> ^tw </font> dans LXX : "
            u"<b> 1 passage </font></b><hr>"_s +
            greekBlock(u"Gen 1:3 "_s,
                       u"kai. ei=pen o` qeo,j genhqh,"_s + kRedStrong + u"tw</strong></font> fw/j"_s) +
            u"</font>"_s);
    // "?" is an ordinary character; "^" alone seeks nothing.
    searchPage(u"LXX"_s, u"qeo?"_s);
    EXPECT_TRUE(shownPage().contains(u"<b> 0 passage </font>"_s)) << shownPage().toStdString();
    searchPage(u"LXX"_s, u"^"_s);
    EXPECT_TRUE(shownPage().contains(u"<b> 0 passage </font>"_s)) << shownPage().toStdString();
}

TEST_F(WordPageTest, HebrewPagesHighlightTheTextPartsOnly) {
    corpus(u"modules/BHSv/wtt.txt"_s, {u"Gen 1:1 #r,a'h' taew. ~yim;V'h; tae ~yhiloa/ ar'B' tyviareB."_s,
                                       u"Gen 1:3 rAa yhiy. ~yhiloa/ rm,aYow;"_s});
    corpus(u"modules/bhs/tm.txt"_s, {u"Gen 1:1 #rah taw ~ymvh ta ~yhla arb tyvarb"_s,
                                     u"Gen 1:3 rwa yhy ~yhla rmayw"_s, u"Gen 1:4 ~YHLA"_s});
    frmTamoGraphe->lstResultat->AddItem(u"stale"_s);
    searchPage(u"BHS"_s, u"tae"_s);
    EXPECT_EQ(
        shownPage(),
        kFrame +
            u"<font face ='Arial'>Résultats pour <font face = 'Bwhebb' size='5'> tae </font> dans BHS : "
            u"<b> 1 passages </font></b><hr><p align='right'>"
            u"<br><font face='Bwhebb' size='5'>#r,a'h' taew. ~yim;V'h; "_s +
            kRedTight +
            u"tae</strong></font> ~yhiloa/ ar'B' tyviareB.</font><font face ='Arial' size='2'>"
            u"Gen 1:1 </font><br></font>"_s);
    EXPECT_EQ(frmTamoGraphe->lstResultat->ListCount(), 0);
    EXPECT_FALSE(frmTamoGraphe->lstResultat->isHidden());

    // TM: every word that begins with the word, whatever its case; red only where the case matches.
    // "1" is in every key: never found or wrapped there.
    searchPage(u"TM"_s, u"~yhl"_s);
    EXPECT_EQ(
        shownPage(),
        kFrame +
            u"<font face ='Arial'>Résultats pour <font face = 'Bwhebb' size='5'>~yhl</font> dans TM : "
            u"<b> 3 mots </font></b><hr><p align='right'>"
            u"<br><font face='Bwhebb' size='5'>#rah taw ~ymvh ta "_s +
            kRed +
            u"~yhl</font>a arb tyvarb</font><font face='Arial' size='2'><strong> Gen 1:1 </strong></font> "_s +
            u"<br><font face='Bwhebb' size='5'>rwa yhy "_s + kRed +
            u"~yhl</font>a rmayw</font><font face='Arial' size='2'><strong> Gen 1:3 </strong></font> "_s +
            u"<br><font face='Bwhebb' size='5'>~YHLA</font><font face='Arial' size='2'><strong> Gen 1:4 "
            u"</strong></font> </p></font>"_s);
    searchPage(u"TM"_s, u"1"_s);
    EXPECT_TRUE(shownPage().contains(u"<b> 0 mot </font>"_s)) << shownPage().toStdString();
    EXPECT_FALSE(shownPage().contains(kRed)) << shownPage().toStdString();
}

TEST_F(WordPageTest, VulgateAndLsgPagesIgnoreLetterCaseButHighlightTheCaseTyped) {
    corpus(u"modules/Vg/vulgate.txt"_s,
           {u"Gen-1-1-In principio creavit Deus caelum et terram."_s, u"Gen-1-3-Dixitque deus fiat lux."_s});
    searchPage(u"Vulgate"_s, u"deus"_s);
    EXPECT_EQ(shownPage(),
              kFrame +
                  u"<font face ='Arial'>Résultats pour  deus dans la Vulgate : <b> 2 passages </font></b><hr>"
                  u"<br>&#8226; Gen-1-1-In principio creavit Deus caelum et terram."
                  u"<br>&#8226; Gen-1-3-Dixitque "_s +
                  kRedTight + u"deus</strong></font> fiat lux.</font>"_s);

    // LSG from the window: the first 200 characters of each line; a word cut by the extract is not
    // wrapped. The word at the verse's end is a whole word.
    const QString longLine = u"Jos 1:1 "_s + QString(u"x"_s).repeated(150) + u" Dieu "_s +
                             QString(u"y"_s).repeated(34) + u" Dieu de Moïse"_s;
    ASSERT_GT(longLine.size(), 200);
    corpus(u"modules/lsg/lsgfr.txt"_s,
           {u"Gen 1:1 Au commencement~ Dieu créa les cieux et la terre."_s, longLine, u"Gen 1:2 dieu"_s});
    concord().Show();
    frmTamoGraphe->lstResultat->AddItem(u"stale"_s);
    searchPage(u"LSG"_s, u"Dieu"_s);
    EXPECT_EQ(shownPage(), kFrame +
                               u"Résultats pour \"<i> Dieu </i>\" dans LSG : <b> 3 passages </b><hr>"
                               u"<br>&#8226; Gen 1:1 Au commencement~ "_s +
                               kRedTight +
                               u"Dieu</strong></font> créa les cieux et la terre...."
                               u"<br>&#8226; Jos 1:1 "_s +
                               QString(u"x"_s).repeated(150) + u' ' + kRedTight + u"Dieu</strong></font> "_s +
                               QString(u"y"_s).repeated(34) + u" D...<br>&#8226; Gen 1:2 dieu...</font>"_s);
    // The concordance window's list is emptied, not filled, and its label is left alone.
    EXPECT_EQ(frmTamoGraphe->lstResultat->ListCount(), 0);
    EXPECT_EQ(frmTamoGraphe->lblResultat->Caption(), u"passages trouvés"_s);
}

// The count a page's header gives, and the words it marks in red, in order.
struct PageResult {
    int count = -1;
    QStringList marked;
};
PageResult pageResult(const QString& page) {
    static const QRegularExpression count(u"<b> (\\d+) "_s);
    static const QRegularExpression mark(u"<font color ?='red'>(?:<strong>)?(.*?)(?:</strong>)?</font>"_s);
    PageResult r;
    if (const QRegularExpressionMatch m = count.match(page); m.hasMatch()) r.count = m.captured(1).toInt();
    for (const QRegularExpressionMatch& m : mark.globalMatch(page)) r.marked << m.captured(1);
    return r;
}

// Each page finds the word whole wherever it stands: bounded on each side by a byte that bounds
// words in its text's coding, or by the verse's start or end; never inside a longer word (TM's own
// rule excepted: the start of a word) nor in the verse key. The header counts the verses found, and
// the word is marked where it stands so, with the letters typed.
TEST_F(WordPageTest, AWordIsFoundWholeWhereverItStands) {
    const QStringList lsg = {
        u"Joh 1:7 pour rendre témoignage à la lumière~ afin que"_s,
        u"Joh 1:8 Il n'était pas la lumière~ mais il rendit témoignage à la lumière."_s,
        u"Joh 1:9 Cette lumière était la véritable lumière~ non les lumières"_s,
        u"Gen 1:1 Lumière au commencement"_s,
        u"Gen 1:2 les lumières du ciel"_s,
        u"Psa 23:1 L'Éternel est mon berger"_s,
        u"At 10:30 on entendit"_s,  // a line that carries a verse on and names an hour
    };
    const QStringList vulgate = {u"Gen-1-1-In principio creavit Deus caelum"_s,
                                 u"Gen-1-3-Dixitque Deus: fiat lux."_s, u"Il y a 3-4 jours"_s};
    const QStringList na27 = {u"Joh 1:1 VEn avrch/| h=n o` lo,goj( kai. o` lo,goj"_s,
                              u"Joh 1:14 kai. o` lo,goj sa.rx"_s, u"Joh 1:15 lo,gouÅ"_s};
    const QStringList lxx = {u"Gen 1:3 kai. ei=pen o` qeo,jÅ genhqh,tw fw/j("_s};
    const QStringList wtt = {u"Gen 1:2 ~yiM'h; yneP.ƒl[; tp,x,r;m."_s};
    const QStringList tm = {u"Gen 1:2 ~ymh ynp-l[ tpxrm"_s, u"Gen 1:3 rwa-yhyw rwa ayhy"_s};
    const struct {
        const char* name;
        const char16_t* corpus;
        const char16_t* module;
        const QStringList& lines;
        const char16_t* typed;
        int count;
        std::vector<const char16_t*> marked;
    } cases[] = {
        {"French: before a stored comma, a full stop, a blank; in any case, marked as typed",
         u"LSG",
         u"modules/lsg/lsgfr.txt",
         lsg,
         u"lumière",
         4,
         {u"lumière", u"lumière", u"lumière", u"lumière", u"lumière"}},
        {"French: after an apostrophe", u"LSG", u"modules/lsg/lsgfr.txt", lsg, u"Éternel", 1, {u"Éternel"}},
        {"French: never in the key", u"LSG", u"modules/lsg/lsgfr.txt", lsg, u"Gen", 0, {}},
        {"French: never inside a word", u"LSG", u"modules/lsg/lsgfr.txt", lsg, u"umière", 0, {}},
        {"French: before an hour that opens no verse",
         u"LSG",
         u"modules/lsg/lsgfr.txt",
         lsg,
         u"At",
         1,
         {u"At"}},
        {"Latin: the text's first word after the coded key",
         u"Vulgate",
         u"modules/Vg/vulgate.txt",
         vulgate,
         u"In",
         1,
         {u"In"}},
        {"Latin: before a colon",
         u"Vulgate",
         u"modules/Vg/vulgate.txt",
         vulgate,
         u"Deus",
         2,
         {u"Deus", u"Deus"}},
        {"Latin: at the verse's end", u"Vulgate", u"modules/Vg/vulgate.txt", vulgate, u"lux", 1, {u"lux"}},
        {"Latin: never in the key", u"Vulgate", u"modules/Vg/vulgate.txt", vulgate, u"Gen", 0, {}},
        {"Latin: a line that carries a verse on has no key",
         u"Vulgate",
         u"modules/Vg/vulgate.txt",
         vulgate,
         u"Il",
         1,
         {u"Il"}},
        {"Greek: before the coding's comma and at the verse's end",
         u"NA27",
         u"modules/NA27/na27.txt",
         na27,
         u"lo,goj",
         2,
         {u"lo,goj", u"lo,goj", u"lo,goj"}},
        {"Greek: at the verse's start, after a comma",
         u"NA27",
         u"modules/NA27/na27.txt",
         na27,
         u"kai.",
         2,
         {u"kai.", u"kai."}},
        {"Greek: never inside a word", u"NA27", u"modules/NA27/na27.txt", na27, u"lo", 0, {}},
        {"Greek: before the coding's full stop",
         u"LXX",
         u"modules/LXX/lxxt.txt",
         lxx,
         u"qeo,j",
         1,
         {u"qeo,j"}},
        {"Greek: before a comma at the verse's end",
         u"LXX",
         u"modules/LXX/lxxt.txt",
         lxx,
         u"fw/j",
         1,
         {u"fw/j"}},
        {"Hebrew: after the maqaf", u"BHS", u"modules/BHSv/wtt.txt", wtt, u"l[;", 1, {u"l[;"}},
        {"Hebrew: before the maqaf", u"BHS", u"modules/BHSv/wtt.txt", wtt, u"yneP.", 1, {u"yneP."}},
        {"Hebrew: at the verse's start", u"BHS", u"modules/BHSv/wtt.txt", wtt, u"~yiM'h;", 1, {u"~yiM'h;"}},
        {"TM: a word's start after the maqaf", u"TM", u"modules/bhs/tm.txt", tm, u"l[", 1, {u"l["}},
        {"TM: the start of a longer word", u"TM", u"modules/bhs/tm.txt", tm, u"yhy", 1, {u"yhy"}},
        {"TM: never inside a word", u"TM", u"modules/bhs/tm.txt", tm, u"hyw", 0, {}},
    };
    concord().Show();  // the LSG page is built while the window is shown
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        corpus(QString::fromUtf16(c.module), c.lines);
        searchPage(QString::fromUtf16(c.corpus), QString::fromUtf16(c.typed));
        const PageResult r = pageResult(shownPage());
        EXPECT_EQ(r.count, c.count) << shownPage().toStdString();
        QStringList marked;
        for (const char16_t* m : c.marked) marked << QString::fromUtf16(m);
        EXPECT_EQ(r.marked, marked) << shownPage().toStdString();
    }
}

TEST_F(WordPageTest, ValuesAreEscapedAndTheHighlightNeverSplitsMarkup) {
    corpus(u"modules/Vg/vulgate.txt"_s, {u"Gen-1-1-a < b & c <b>"_s, u"Gen-1-2-x&y"_s});
    searchPage(u"Vulgate"_s, u"&"_s);
    EXPECT_EQ(shownPage(),
              kFrame +
                  u"<font face ='Arial'>Résultats pour  &amp; dans la Vulgate : <b> 1 passage </font></b><hr>"
                  u"<br>&#8226; Gen-1-1-a &lt; b "_s +
                  kRedTight + u"&amp;</strong></font> c &lt;b></font>"_s);
    searchPage(u"Vulgate"_s, u"<b>"_s);
    EXPECT_EQ(
        shownPage(),
        kFrame +
            u"<font face ='Arial'>Résultats pour  &lt;b> dans la Vulgate : <b> 1 passage </font></b><hr>"
            u"<br>&#8226; Gen-1-1-a &lt; b &amp; c "_s +
            kRedTight + u"&lt;b></strong></font></font>"_s);

    // The cut pieces are escaped after the cut.
    EXPECT_EQ(highlightedPiece(u"K 1:1 a&b <i> a&b"_s, 6, 17, ScanWord(u"a&b"_s), u"["_s, u"]"_s),
              u"[a&amp;b] &lt;i> [a&amp;b]"_s);
    EXPECT_EQ(highlightedPiece(u"K 1:1 a&b <i> a&b"_s, 6, 16, ScanWord(u"a&b"_s), u"["_s, u"]"_s),
              u"[a&amp;b] &lt;i> a&amp;"_s);
    EXPECT_EQ(highlightedPiece(u"K 1:1 a&b"_s, 8, 9, ScanWord(u"a&b"_s), u"["_s, u"]"_s), u"[b]"_s);
}

TEST_F(WordPageTest, MissingModulesGiveTheHeaderAndAnUnwritablePageIsShownFromMemory) {
    // The shown page's name is taken by a folder: the page is kept in memory in its place, and the
    // view goes to its address all the same.
    tree.write(u"modules/TC/temp.htm/x"_s, "x");
    const QString page = kFrame + na27Header(u" lo,goj "_s, u" 0 passage "_s) + u"</font>"_s;
    searchPage(u"NA27"_s, u"lo,goj"_s);
    EXPECT_EQ(viewerCalls(), QStringList{u"Navigate "_s + shownPath() + u" [hidden]"_s});
    EXPECT_EQ(cp1252::decode(pageBody(TextFile(u"\\modules\\TC\\temp.htm"_s).bytes())), page);
    ASSERT_TRUE(QDir(tree.root() + u"/modules/TC/temp.htm"_s).removeRecursively());

    viewerCalls().clear();
    searchPage(u"NA27"_s, u"lo,goj"_s);
    EXPECT_EQ(shownPage(), page);
    EXPECT_EQ(viewerCalls().size(), 1);
    // An empty word box searches nothing; a corpus not in the list neither.
    viewerCalls().clear();
    searchPage(u"NA27"_s, u"   "_s);
    searchPage(u"na27"_s, u"lo,goj"_s);
    EXPECT_TRUE(viewerCalls().isEmpty());
}

// The real web view: a page rich in bytes above 0x7F (here the BHS page of verses whose maqaf, byte
// 0x83, stands before "h", a pair that Shift_JIS also reads) is read in the coding it was written in,
// Windows-1252, written or kept in memory: its header says "Résultats" and each maqaf is U+0192,
// the code point the Hebrew font draws as a maqaf. Undeclared, the engine took it for Shift_JIS.
class WordPageWebViewTest : public ParallelPagesTest {};

TEST_F(WordPageWebViewTest, APageRichInHighBytesReadsInItsOwnCoding) {
    QStringList verses;
    for (int v = 1; v <= 20; ++v)
        verses << u"Gen 1:%1 hw\u0192hy> tae\u0192lK' ~yhiloa/ bAj\u0192yKi"_s.arg(v);
    corpus(u"modules/BHSv/wtt.txt"_s, verses);
    setWebViewFactory({});
    FrmConcord& w = concord();
    auto* view = dynamic_cast<QtWebView*>(w.ctlResultat);
    ASSERT_NE(view, nullptr);
    w.Show();
    // What the page shows once it has come: its coding, then its text.
    const auto shown = [&] {
        EXPECT_TRUE(waitUntil(
            [&] { return !view->Busy() && view->LocationURL().endsWith(u"/modules/TC/temp.htm"_s); },
            kPlatformWait))
            << view->LocationURL().toStdString();
        return pageScriptValue(
                   view->view()->page(),
                   u"document.characterSet + '|' + (document.body ? document.body.innerText : '')"_s)
            .toString();
    };
    for (const bool kept : {false, true}) {
        SCOPED_TRACE(kept ? "kept in memory" : "written");
        if (kept) {
            // The page is then found in memory only.
            ASSERT_TRUE(QFile::remove(tree.root() + u"/modules/TC/temp.htm"_s));
            RefusedWrites readOnly;
            searchPage(u"BHS"_s, u"~yhiloa/"_s);
        } else {
            searchPage(u"BHS"_s, u"~yhiloa/"_s);
        }
        EXPECT_EQ(tree.exists(u"modules/TC/temp.htm"_s), !kept);
        const QString text = shown();
        EXPECT_TRUE(text.startsWith(u"windows-1252|Résultats pour"_s)) << text.toStdString();
        EXPECT_EQ(text.count(u"hw\u0192hy>"_s), 20) << text.toStdString();
        // The next search starts from a page of its own.
        view->Navigate(u"about:blank"_s);
        ASSERT_TRUE(
            waitUntil([&] { return !view->Busy() && view->LocationURL() == u"about:blank"; }, kPlatformWait));
    }
}

}  // namespace
}  // namespace kestrin::test
