// The word-concordance pages of the parallel-page window: one page per corpus, the word in red,
// written to the shown page and shown in the window's view.
#include <QDir>
#include <QTest>

#include "common/text_file.h"
#include "concordance/word_concordance_pages.h"
#include "parallel_pages_support.h"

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

QString greekBlock(const QString& ref, const QString& text) {
    return u"<br><font face='Arial' size='2'><strong>"_s + ref +
           u"</strong></font> <font face='Bwgrkn' size='3'>"_s + text + u"</font>"_s;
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

    // Two hits, the second occurrence of a line wrapped too; a line without ":" is no verse.
    searchPage(u"NA27"_s, u"  lo,goj "_s);
    EXPECT_EQ(shownPage(),
              kFrame + na27Header(u" lo,goj "_s, u" 2 passages "_s) +
                  greekBlock(u"Joh 1:1 "_s, u"VEn avrch/| h=n o`"_s + kRed + u" lo,goj </font>kai. o`"_s +
                                                kRed + u" lo,goj </font>h=n"_s) +
                  greekBlock(u"Joh 1:14 "_s, u"kai. o`"_s + kRed + u" lo,goj </font>sa.rx evge,neto"_s) +
                  u"</font>"_s);
    EXPECT_EQ(viewerCalls(), QStringList{u"Navigate "_s + shownPath()});

    // One hit: "passage"; none: "passage" and no block.
    searchPage(u"NA27"_s, u"ou-toj"_s);
    EXPECT_EQ(shownPage(), kFrame + na27Header(u" ou-toj "_s, u" 1 passage "_s) +
                               greekBlock(u"Joh 1:2 "_s, kRed + u"ou-toj </font>h=n evn avrch/|"_s) +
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
                  greekBlock(u"Joh 1:1 "_s, u"VEn avrch/| h=n o`"_s + kRedStrong +
                                                u" lo,g</strong></font>oj kai. o`"_s + kRedStrong +
                                                u" lo,g</strong></font>oj h=n"_s) +
                  greekBlock(u"Joh 1:14 "_s,
                             u"kai. o`"_s + kRedStrong + u" lo,g</strong></font>oj sa.rx evge,neto"_s) +
                  greekBlock(u"Joh 1:15 "_s, kRedStrong + u"lo,g</strong></font>oj( legw"_s) + u"</font>"_s);

    // LXX reads its own reference text; a leading "^" seeks the end of a word.
    searchPage(u"LXX"_s, u"^tw"_s);
    EXPECT_EQ(
        shownPage(),
        kFrame +
            u"<font face ='Arial'>Résultats pour <font face = 'Bwgrkn' size='4'> ^tw </font> dans LXX : "
            u"<b> 1 passage </font></b><hr>"_s +
            greekBlock(u"Gen 1:3 "_s,
                       u"kai. ei=pen o` qeo,j genhqh,"_s + kRedStrong + u"tw </strong></font>fw/j"_s) +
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
            u"<br><font face='Bwhebb' size='5'>#r,a'h' taew. ~yim;V'h;"_s +
            kRedTight +
            u" tae </strong></font>~yhiloa/ ar'B' tyviareB.</font><font face ='Arial' size='2'>"
            u"Gen 1:1 </font><br></font>"_s);
    EXPECT_EQ(frmTamoGraphe->lstResultat->ListCount(), 0);
    EXPECT_FALSE(frmTamoGraphe->lstResultat->isHidden());

    // TM: every word that begins with the word, whatever its case; red only where the case matches.
    // "1" is in every key: never wrapped there.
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
    EXPECT_TRUE(shownPage().contains(u"<b> 3 mots </font>"_s)) << shownPage().toStdString();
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
                  u"<br>&#8226; Gen-1-3-Dixitque"_s +
                  kRedTight + u" deus </strong></font>fiat lux.</font>"_s);

    // LSG from the window: the first 200 characters of each line; a word cut by the extract is not
    // wrapped.
    const QString longLine = u"Jos 1:1 "_s + QString(u"x"_s).repeated(150) + u" Dieu "_s +
                             QString(u"y"_s).repeated(34) + u" Dieu de Moïse"_s;
    ASSERT_GT(longLine.size(), 200);
    corpus(u"modules/lsg/lsgfr.txt"_s,
           {u"Gen 1:1 Au commencement~ Dieu créa les cieux et la terre."_s, longLine, u"Gen 1:2 dieu"_s});
    concord().Show();
    frmTamoGraphe->lstResultat->AddItem(u"stale"_s);
    searchPage(u"LSG"_s, u"Dieu"_s);
    EXPECT_EQ(shownPage(), kFrame +
                               u"Résultats pour \"<i> Dieu </i>\" dans LSG : <b> 2 passages </b><hr>"
                               u"<br>&#8226; Gen 1:1 Au commencement~"_s +
                               kRedTight +
                               u" Dieu </strong></font>créa les cieux et la terre...."
                               u"<br>&#8226; Jos 1:1 "_s +
                               QString(u"x"_s).repeated(150) + kRedTight + u" Dieu </strong></font>"_s +
                               QString(u"y"_s).repeated(34) + u" D...</font>"_s);
    // The concordance window's list is emptied, not filled, and its label is left alone.
    EXPECT_EQ(frmTamoGraphe->lstResultat->ListCount(), 0);
    EXPECT_EQ(frmTamoGraphe->lblResultat->Caption(), u"passages trouvés"_s);
}

TEST_F(WordPageTest, ValuesAreEscapedAndTheHighlightNeverSplitsMarkup) {
    corpus(u"modules/Vg/vulgate.txt"_s, {u"Gen-1-1-a < b & c <b>"_s, u"Gen-1-2-x&y"_s});
    searchPage(u"Vulgate"_s, u"&"_s);
    EXPECT_EQ(shownPage(),
              kFrame +
                  u"<font face ='Arial'>Résultats pour  &amp; dans la Vulgate : <b> 1 passage </font></b><hr>"
                  u"<br>&#8226; Gen-1-1-a &lt; b"_s +
                  kRedTight + u" &amp; </strong></font>c &lt;b></font>"_s);
    searchPage(u"Vulgate"_s, u"<b>"_s);
    EXPECT_EQ(
        shownPage(),
        kFrame +
            u"<font face ='Arial'>Résultats pour  &lt;b> dans la Vulgate : <b> 0 passage </font></b><hr></font>"_s);

    // The cut pieces are escaped after the cut.
    EXPECT_EQ(highlightedPiece(u"K 1:1 a&b <i> a&b"_s, 6, 17, u"a&b"_s, u"["_s, u"]"_s),
              u"[a&amp;b] &lt;i> [a&amp;b]"_s);
    EXPECT_EQ(highlightedPiece(u"K 1:1 a&b <i> a&b"_s, 6, 16, u"a&b"_s, u"["_s, u"]"_s),
              u"[a&amp;b] &lt;i> a&amp;"_s);
    EXPECT_EQ(highlightedPiece(u"K 1:1 a&b"_s, 8, 9, u"a&b"_s, u"["_s, u"]"_s), u"[b]"_s);
}

TEST_F(WordPageTest, MissingModulesGiveTheHeaderAndAnUnwritablePageIsShownFromMemory) {
    // The shown page's name is taken by a folder: the page is kept in memory in its place, and the
    // view goes to its address all the same.
    tree.write(u"modules/TC/temp.htm/x"_s, "x");
    const QString page = kFrame + na27Header(u" lo,goj "_s, u" 0 passage "_s) + u"</font>"_s;
    searchPage(u"NA27"_s, u"lo,goj"_s);
    EXPECT_EQ(viewerCalls(), QStringList{u"Navigate "_s + shownPath() + u" [hidden]"_s});
    EXPECT_EQ(cp1252::decode(TextFile(u"\\modules\\TC\\temp.htm"_s).bytes()), page);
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

}  // namespace
}  // namespace kestrin::test
