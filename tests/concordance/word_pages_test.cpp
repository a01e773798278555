// The word-concordance pages of the parallel-page window: one page per corpus, the word in red,
// written to the shown page and shown in the window's view.
#include <QDir>
#include <QTest>

#include "concordance/word_concordance_pages.h"
#include "parallel_pages_support.h"

namespace kestrin::test {
namespace {

using WordPageTest = ParallelPagesTest;

const QString kFrame = u"<font face='Arial' size='2'>"_qs;
const QString kRed = u"<font color ='red'>"_qs;
const QString kRedStrong = u"<font color ='red'><strong>"_qs;
const QString kRedTight = u"<font color='red'><strong>"_qs;

QString na27Header(const QString& word, const QString& count) {
    return u"<font face ='Arial'>Résultats pour <font face = 'Bwgrkn' size='4'>"_qs + word +
           u"</font> dans NA27 : <b>"_qs + count + u"</font></b><hr>"_qs;
}

QString greekBlock(const QString& ref, const QString& text) {
    return u"<br><font face='Arial' size='2'><strong>"_qs + ref +
           u"</strong></font> <font face='Bwgrkn' size='3'>"_qs + text + u"</font>"_qs;
}

const QStringList kNA27 = {
    u"Joh 1:1 VEn avrch/| h=n o` lo,goj kai. o` lo,goj h=n"_qs,
    u"Joh 1:2 ou-toj h=n evn avrch/|"_qs,
    u"Joh 1:14 kai. o` lo,goj sa.rx evge,neto"_qs,
    u"Joh 1:15 lo,goj( legw"_qs,
    u"lo,goj without a verse key"_qs,
};

TEST_F(WordPageTest, Na27PagesCountWholeWordsAndShowThemInRed) {
    corpus(u"modules/NA27/na27.txt"_qs, kNA27);
    concord().Show();
    viewerCalls().clear();

    // Two hits, the second occurrence of a line wrapped too; a line without ":" is no verse.
    searchPage(u"NA27"_qs, u"  lo,goj "_qs);
    EXPECT_EQ(shownPage(),
              kFrame + na27Header(u" lo,goj "_qs, u" 2 passages "_qs) +
                  greekBlock(u"Joh 1:1 "_qs, u"VEn avrch/| h=n o`"_qs + kRed + u" lo,goj </font>kai. o`"_qs +
                                                 kRed + u" lo,goj </font>h=n"_qs) +
                  greekBlock(u"Joh 1:14 "_qs, u"kai. o`"_qs + kRed + u" lo,goj </font>sa.rx evge,neto"_qs) +
                  u"</font>"_qs);
    EXPECT_EQ(viewerCalls(), QStringList{u"Navigate "_qs + shownPath()});

    // One hit: "passage"; none: "passage" and no block.
    searchPage(u"NA27"_qs, u"ou-toj"_qs);
    EXPECT_EQ(shownPage(), kFrame + na27Header(u" ou-toj "_qs, u" 1 passage "_qs) +
                               greekBlock(u"Joh 1:2 "_qs, kRed + u"ou-toj </font>h=n evn avrch/|"_qs) +
                               u"</font>"_qs);
    searchPage(u"NA27"_qs, u"sa,rx"_qs);
    EXPECT_EQ(shownPage(), kFrame + na27Header(u" sa,rx "_qs, u" 0 passage "_qs) + u"</font>"_qs);
}

TEST_F(WordPageTest, TruncationMarkFindsWordBeginningsWithTheStrongHighlight) {
    corpus(u"modules/NA27/na27.txt"_qs, kNA27);
    corpus(u"modules/LXX/lxxt.txt"_qs, {u"Gen 1:3 kai. ei=pen o` qeo,j genhqh,tw fw/j"_qs});
    concord().cboChoix->setText(u"NA27"_qs);
    concord().txtMots->setFocus();
    QTest::keyClicks(concord().txtMots, u"lo,g*"_qs);
    ASSERT_EQ(concord().txtMots->Text(), u"lo,g^"_qs);
    concord().btnChercher->click();
    // The first word of verse 15 starts right after the key: its highlight starts with the text.
    EXPECT_EQ(shownPage(),
              kFrame + na27Header(u" lo,g^ "_qs, u" 3 passages "_qs) +
                  greekBlock(u"Joh 1:1 "_qs, u"VEn avrch/| h=n o`"_qs + kRedStrong +
                                                 u" lo,g</strong></font>oj kai. o`"_qs + kRedStrong +
                                                 u" lo,g</strong></font>oj h=n"_qs) +
                  greekBlock(u"Joh 1:14 "_qs,
                             u"kai. o`"_qs + kRedStrong + u" lo,g</strong></font>oj sa.rx evge,neto"_qs) +
                  greekBlock(u"Joh 1:15 "_qs, kRedStrong + u"lo,g</strong></font>oj( legw"_qs) +
                  u"</font>"_qs);

    // LXX reads its own reference text; a leading "^" seeks the end of a word.
    searchPage(u"LXX"_qs, u"^tw"_qs);
    EXPECT_EQ(
        shownPage(),
        kFrame +
            u"<font face ='Arial'>Résultats pour <font face = 'Bwgrkn' size='4'> ^tw </font> dans LXX : "
            u"<b> 1 passage </font></b><hr>"_qs +
            greekBlock(u"Gen 1:3 "_qs,
                       u"kai. ei=pen o` qeo,j genhqh,"_qs + kRedStrong + u"tw </strong></font>fw/j"_qs) +
            u"</font>"_qs);
    // "?" is an ordinary character; "^" alone seeks nothing.
    searchPage(u"LXX"_qs, u"qeo?"_qs);
    EXPECT_TRUE(shownPage().contains(u"<b> 0 passage </font>"_qs)) << shownPage().toStdString();
    searchPage(u"LXX"_qs, u"^"_qs);
    EXPECT_TRUE(shownPage().contains(u"<b> 0 passage </font>"_qs)) << shownPage().toStdString();
}

TEST_F(WordPageTest, HebrewPagesHighlightTheTextPartsOnly) {
    corpus(u"modules/BHSv/wtt.txt"_qs, {u"Gen 1:1 #r,a'h' taew. ~yim;V'h; tae ~yhiloa/ ar'B' tyviareB."_qs,
                                        u"Gen 1:3 rAa yhiy. ~yhiloa/ rm,aYow;"_qs});
    corpus(u"modules/bhs/tm.txt"_qs, {u"Gen 1:1 #rah taw ~ymvh ta ~yhla arb tyvarb"_qs,
                                      u"Gen 1:3 rwa yhy ~yhla rmayw"_qs, u"Gen 1:4 ~YHLA"_qs});
    frmTamoGraphe->lstResultat->AddItem(u"stale"_qs);
    searchPage(u"BHS"_qs, u"tae"_qs);
    EXPECT_EQ(
        shownPage(),
        kFrame +
            u"<font face ='Arial'>Résultats pour <font face = 'Bwhebb' size='5'> tae </font> dans BHS : "
            u"<b> 1 passages </font></b><hr><p align='right'>"
            u"<br><font face='Bwhebb' size='5'>#r,a'h' taew. ~yim;V'h;"_qs +
            kRedTight +
            u" tae </strong></font>~yhiloa/ ar'B' tyviareB.</font><font face ='Arial' size='2'>"
            u"Gen 1:1 </font><br></font>"_qs);
    EXPECT_EQ(frmTamoGraphe->lstResultat->ListCount(), 0);
    EXPECT_FALSE(frmTamoGraphe->lstResultat->isHidden());

    // TM: every word that begins with the word, whatever its case; red only where the case matches.
    // "1" is in every key: never wrapped there.
    searchPage(u"TM"_qs, u"~yhl"_qs);
    EXPECT_EQ(
        shownPage(),
        kFrame +
            u"<font face ='Arial'>Résultats pour <font face = 'Bwhebb' size='5'>~yhl</font> dans TM : "
            u"<b> 3 mots </font></b><hr><p align='right'>"
            u"<br><font face='Bwhebb' size='5'>#rah taw ~ymvh ta "_qs +
            kRed +
            u"~yhl</font>a arb tyvarb</font><font face='Arial' size='2'><strong> Gen 1:1 </strong></font> "_qs +
            u"<br><font face='Bwhebb' size='5'>rwa yhy "_qs + kRed +
            u"~yhl</font>a rmayw</font><font face='Arial' size='2'><strong> Gen 1:3 </strong></font> "_qs +
            u"<br><font face='Bwhebb' size='5'>~YHLA</font><font face='Arial' size='2'><strong> Gen 1:4 "
            u"</strong></font> </p></font>"_qs);
    searchPage(u"TM"_qs, u"1"_qs);
    EXPECT_TRUE(shownPage().contains(u"<b> 3 mots </font>"_qs)) << shownPage().toStdString();
    EXPECT_FALSE(shownPage().contains(kRed)) << shownPage().toStdString();
}

TEST_F(WordPageTest, VulgateAndLsgPagesIgnoreLetterCaseButHighlightTheCaseTyped) {
    corpus(u"modules/Vg/vulgate.txt"_qs, {u"Gen-1-1-In principio creavit Deus caelum et terram."_qs,
                                          u"Gen-1-3-Dixitque deus fiat lux."_qs});
    searchPage(u"Vulgate"_qs, u"deus"_qs);
    EXPECT_EQ(shownPage(),
              kFrame +
                  u"<font face ='Arial'>Résultats pour  deus dans la Vulgate : <b> 2 passages </font></b><hr>"
                  u"<br>&#8226; Gen-1-1-In principio creavit Deus caelum et terram."
                  u"<br>&#8226; Gen-1-3-Dixitque"_qs +
                  kRedTight + u" deus </strong></font>fiat lux.</font>"_qs);

    // LSG from the window: the first 200 characters of each line; a word cut by the extract is not
    // wrapped.
    const QString longLine = u"Jos 1:1 "_qs + QString(u"x"_qs).repeated(150) + u" Dieu "_qs +
                             QString(u"y"_qs).repeated(34) + u" Dieu de Moïse"_qs;
    ASSERT_GT(longLine.size(), 200);
    corpus(u"modules/lsg/lsgfr.txt"_qs,
           {u"Gen 1:1 Au commencement~ Dieu créa les cieux et la terre."_qs, longLine, u"Gen 1:2 dieu"_qs});
    concord().Show();
    frmTamoGraphe->lstResultat->AddItem(u"stale"_qs);
    searchPage(u"LSG"_qs, u"Dieu"_qs);
    EXPECT_EQ(shownPage(), kFrame +
                               u"Résultats pour \"<i> Dieu </i>\" dans LSG : <b> 2 passages </b><hr>"
                               u"<br>&#8226; Gen 1:1 Au commencement~"_qs +
                               kRedTight +
                               u" Dieu </strong></font>créa les cieux et la terre...."
                               u"<br>&#8226; Jos 1:1 "_qs +
                               QString(u"x"_qs).repeated(150) + kRedTight + u" Dieu </strong></font>"_qs +
                               QString(u"y"_qs).repeated(34) + u" D...</font>"_qs);
    // The concordance window's list is emptied, not filled, and its label is left alone.
    EXPECT_EQ(frmTamoGraphe->lstResultat->ListCount(), 0);
    EXPECT_EQ(frmTamoGraphe->lblResultat->Caption(), u"passages trouvés"_qs);
}

TEST_F(WordPageTest, ValuesAreEscapedAndTheHighlightNeverSplitsMarkup) {
    corpus(u"modules/Vg/vulgate.txt"_qs, {u"Gen-1-1-a < b & c <b>"_qs, u"Gen-1-2-x&y"_qs});
    searchPage(u"Vulgate"_qs, u"&"_qs);
    EXPECT_EQ(shownPage(),
              kFrame +
                  u"<font face ='Arial'>Résultats pour  &amp; dans la Vulgate : <b> 1 passage </font></b><hr>"
                  u"<br>&#8226; Gen-1-1-a &lt; b"_qs +
                  kRedTight + u" &amp; </strong></font>c &lt;b></font>"_qs);
    searchPage(u"Vulgate"_qs, u"<b>"_qs);
    EXPECT_EQ(
        shownPage(),
        kFrame +
            u"<font face ='Arial'>Résultats pour  &lt;b> dans la Vulgate : <b> 0 passage </font></b><hr></font>"_qs);

    // The cut pieces are escaped after the cut.
    EXPECT_EQ(highlightedPiece(u"K 1:1 a&b <i> a&b"_qs, 6, 17, u"a&b"_qs, u"["_qs, u"]"_qs),
              u"[a&amp;b] &lt;i> [a&amp;b]"_qs);
    EXPECT_EQ(highlightedPiece(u"K 1:1 a&b <i> a&b"_qs, 6, 16, u"a&b"_qs, u"["_qs, u"]"_qs),
              u"[a&amp;b] &lt;i> a&amp;"_qs);
    EXPECT_EQ(highlightedPiece(u"K 1:1 a&b"_qs, 8, 9, u"a&b"_qs, u"["_qs, u"]"_qs), u"[b]"_qs);
}

TEST_F(WordPageTest, MissingModulesGiveTheHeaderAndAnUnwritablePageLeavesTheView) {
    // The shown page's name is taken by a folder: nothing can be written there.
    tree.write(u"modules/TC/temp.htm/x"_qs, "x");
    searchPage(u"NA27"_qs, u"lo,goj"_qs);
    EXPECT_TRUE(viewerCalls().isEmpty());
    ASSERT_TRUE(QDir(tree.root() + u"/modules/TC/temp.htm"_qs).removeRecursively());

    searchPage(u"NA27"_qs, u"lo,goj"_qs);
    EXPECT_EQ(shownPage(), kFrame + na27Header(u" lo,goj "_qs, u" 0 passage "_qs) + u"</font>"_qs);
    EXPECT_EQ(viewerCalls().size(), 1);
    // An empty word box searches nothing; a corpus not in the list neither.
    viewerCalls().clear();
    searchPage(u"NA27"_qs, u"   "_qs);
    searchPage(u"na27"_qs, u"lo,goj"_qs);
    EXPECT_TRUE(viewerCalls().isEmpty());
}

}  // namespace
}  // namespace kestrin::test
