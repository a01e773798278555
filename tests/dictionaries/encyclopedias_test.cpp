// The ISBE and Fausset encyclopedia windows.
#include <QFile>

#include "dictionaries/frm_fbd.h"
#include "dictionaries/frm_isbe.h"
#include "dictionaries_test_support.h"

using namespace Qt::StringLiterals;

namespace kestrin::test {
namespace {

// Checks how raw article text is laid out for display and how the two encyclopedia windows find
// articles in text files. Each window fixture writes its files into a temporary install tree
// first, because a window fills its list from the list file while it loads. The tests then choose
// a title or type a word, press "ok" and read the result box. The article files are read at the
// look-up itself, so removing one under an open window changes the next answer.
TEST(ArticleText, NumberedSensesStartLinesAndUnderscoresBreakThem) {
    // A digit with a dot and a blank gets a line break before it and loses that blank: " 2. "
    // becomes " \r\n2.". The numbers 10 and 11 stay whole, while 12 is broken before its 2. "3.5"
    // is left alone because no blank follows its dot, and only one of the two blanks after "3."
    // goes.
    const struct {
        QString raw, shown;
    } cases[] = {
        {u" Brother of Moses. 1. High priest. 2. Spokesman."_s,
         u"Brother of Moses. \r\n1.High priest. \r\n2.Spokesman."_s},
        {u" 1. First."_s, u"\r\n1.First."_s},  // trimming keeps the line break
        {u" see 10. ten 11. eleven 12. twelve 4. four"_s,
         u"see \r\n10.ten \r\n11.eleven 1\r\n2.twelve \r\n4.four"_s},
        {u" 3.5 and 3.  x"_s, u"3.5 and \r\n3. x"_s},
        {u" left_right_"_s, u"left\r\nright\r\n"_s},
        {u"   "_s, u""_s},
    };
    for (const auto& c : cases) EXPECT_EQ(finishArticleText(c.raw), c.shown) << c.raw.toStdString();
}

// The list's text while no article is chosen. With it in place "ok" looks up the word box; with
// other text there, "ok" looks up that text instead.
const QString kPlaceholder = u"------ Liste des articles --------"_s;

class IsbeTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // AARON has two articles, so a look-up that gathered both would show "Second." too. LAST
        // has no closing "$$" and must be ended by the end of the file.
        writeDictionary(
            tree, u"ISBE.txt"_s,
            {u"\\AARON\\"_s, u"Brother of Moses. 1. High priest."_s, u"Of Levi._End."_s, u"$$"_s,
             u"\\ISBE\\"_s, u"The encyclopedia."_s, u"$$"_s, u"\\AARON\\"_s, u"Second."_s, u"$$"_s,
             u"\\GOD'S\\"_s, u"Of God."_s, u"$$"_s, u"\\AARON\\ STILL"_s, u"\\LAST\\"_s, u"To the end."_s});
        writeDictionary(tree, u"liste_ISBE.txt"_s,
                        {u"Aaron"_s, u"  God's  "_s, u" x "_s, QString(), u"Last"_s});
    }
    InstallTree tree;
};

// Titles are trimmed before they are measured: " x " has three characters in the file but one
// after trimming, so it is left out, as is the empty line. "ISBE" does not come from the file,
// which is why one item remains when the file is gone.
TEST_F(IsbeTest, TheListHoldsIsbeThenTheTitlesOfTwoCharactersOrMore) {
    FrmISBE& w = *frmISBE;
    QStringList items;
    for (int i = 0; i < w.cboListe->ListCount(); ++i) items << w.cboListe->List(i);
    EXPECT_EQ(items, (QStringList{u"ISBE"_s, u"Aaron"_s, u"God's"_s, u"Last"_s}));
    EXPECT_EQ(w.cboListe->Text(), kPlaceholder);
    EXPECT_EQ(w.Caption(), u"  International Standard Bible Encyclopedia [ISBE]");
    // Drops the window, so that the next use of frmISBE loads a new one that reads the list again.
    // w must not be used after this.
    frmISBE.reset();
    QFile::remove(tree.root() + u"/modules/dictionnaires/liste_ISBE.txt"_s);
    EXPECT_EQ(frmISBE->cboListe->ListCount(), 1);
}

TEST_F(IsbeTest, AnArticleChosenInTheListShowsItsFirstArticleFinished) {
    FrmISBE& w = *frmISBE;
    w.txtMot->setText(u"typed"_s);
    w.txtResultat->setText(u"before"_s);
    // Index 1 is "Aaron", as "ISBE" holds index 0. Choosing an item empties both boxes before "ok"
    // is pressed.
    w.cboListe->setListIndex(1);
    EXPECT_EQ(w.txtMot->Text(), QString());
    EXPECT_EQ(w.txtResultat->Text(), QString());
    w.btnGo_Click();
    EXPECT_EQ(w.txtResultat->Text(), u"Brother of Moses. \r\n1.High priest. Of Levi.\r\nEnd."_s);
    EXPECT_EQ(w.cboListe->Text(), kPlaceholder);
    EXPECT_EQ(w.txtMot->Text(), QString());  // ISBE leaves the word box alone
    w.cboListe->setListIndex(0);
    w.btnGo_Click();
    EXPECT_EQ(w.txtResultat->Text(), u"The encyclopedia."_s);
    // Typed words: any case, a right single quotation mark, an article running to the end.
    for (const auto& [typed, shown] :
         {std::pair{u"god’s"_s, u"Of God."_s}, std::pair{u"last"_s, u"To the end."_s}}) {
        // The look-up has put the placeholder back, so the word box counts again. "god’s" is
        // upper-cased and its quotation mark made straight to match the line \GOD'S\.
        w.txtMot->setText(typed);
        w.btnGo_Click();
        EXPECT_EQ(w.txtResultat->Text(), shown) << typed.toStdString();
    }
}

TEST_F(IsbeTest, AWordWithoutAnArticlePointsToTheListAtItsLetter) {
    FrmISBE& w = *frmISBE;
    // The word is upper-cased for the answer, and its first letter, "M", replaces the placeholder
    // in the list.
    w.txtMot->setText(u"moses"_s);
    w.btnGo_Click();
    EXPECT_EQ(w.txtResultat->Text(),
              u"Il n'y pas d'articles pour \"MOSES\".\r\n\r\n"
              u"Cliquez sur la Liste déroulante pour parcourir l'Encyclopédie à la lettre M"_s);
    EXPECT_EQ(w.cboListe->Text(), u"M");
    EXPECT_EQ(w.cboListe->toolTip(), u"Cliquez pour parcourir l'ISBE");
    // "ok" again looks the letter up, not the word box.
    w.btnGo_Click();
    EXPECT_TRUE(w.txtResultat->Text().startsWith(u"Il n'y pas d'articles pour \"M\"."_s));
    // An empty word changes nothing.
    w.cboListe->setText(kPlaceholder);
    // The placeholder must be back for this step, or "ok" would look up the "M" of the list and
    // never reach the empty word.
    w.txtMot->setText(QString());
    w.btnGo_Click();
    EXPECT_TRUE(w.txtResultat->Text().startsWith(u"Il n'y pas d'articles pour \"M\"."_s));
    // A missing article file: the not-found answer.
    QFile::remove(tree.root() + u"/modules/dictionnaires/ISBE.txt"_s);
    w.txtMot->setText(u"Aaron"_s);
    w.btnGo_Click();
    EXPECT_TRUE(w.txtResultat->Text().startsWith(u"Il n'y pas d'articles pour \"AARON\"."_s));
}

TEST_F(IsbeTest, ADoubleClickedWordIsLookedUpWithoutItsPunctuation) {
    FrmISBE& w = *frmISBE;
    w.txtResultat->setText(u"see Aaron? and"_s);
    w.txtResultat->setSelStart(3);
    w.txtResultat->setSelLength(8);  // " Aaron? "
    w.txtResultat_DblClick();
    EXPECT_EQ(w.txtMot->Text(), u"Aaron");
    EXPECT_TRUE(w.txtResultat->Text().startsWith(u"Brother of Moses."_s));
    // The cancel button "Fermer" is hidden: Escape does not press it.
    typeKey(w.txtMot, Qt::Key_Escape);
    EXPECT_TRUE(frmISBE.exists());
}

class FbdTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        writeDictionary(
            tree, u"liste_FBD.txt"_s,
            {u"??Aaron"_s, u"??Abaddon"_s, u"  ??God's  "_s, u"??Zion"_s, u" --- "_s, u"??Hidden"_s});
        // Articles here have no end mark of their own; where one stops depends on the title that
        // follows it in the list file. AARON comes twice, each time followed by ABADDON.
        writeDictionary(
            tree, u"FBD.txt"_s,
            {u"AARON"_s, u"Brother of Moses. 2. Priest."_s, u"ABADDON"_s, u"The destroyer."_s, u"AARON"_s,
             u"Second Aaron article."_s, u"ABADDON"_s, u"Again."_s, u"GOD'S"_s, u"Of God."_s, u"ZION"_s,
             u"Mount."_s, u"HIDDEN"_s, u"Hidden text."_s, QString(), u"Not shown."_s});
    }
    InstallTree tree;
};

TEST_F(FbdTest, TheListHoldsTheTitlesUpToTheDashes) {
    QStringList items;
    for (int i = 0; i < frmFBD->cboListe->ListCount(); ++i) items << frmFBD->cboListe->List(i);
    EXPECT_EQ(items, (QStringList{u"Aaron"_s, u"Abaddon"_s, u"God's"_s, u"Zion"_s}));
    EXPECT_EQ(frmFBD->cboListe->Text(), kPlaceholder);
    EXPECT_EQ(frmFBD->Caption(), u"  Fausset's Bible Dictionary");
}

TEST_F(FbdTest, EveryArticleOfTheTitleRunsToTheNextTitleOfTheList) {
    EXPECT_EQ(fbdEndTitle(u"aaron"_s), u"??ABADDON");
    EXPECT_EQ(fbdEndTitle(u"God's"_s), u"??ZION");
    EXPECT_EQ(fbdEndTitle(u"Zion"_s), u" --- ");
    EXPECT_EQ(fbdEndTitle(u"Hidden"_s), QString());  // the last line
    EXPECT_EQ(fbdEndTitle(u"Moses"_s), QString());
    FrmFBD& w = *frmFBD;
    w.cboListe->setListIndex(0);
    w.btnGo_Click();
    EXPECT_EQ(w.txtMot->Text(), u"Aaron");  // the chosen title goes into the word box
    // Both AARON articles are gathered, each stopped by the line ABADDON, and joined by a blank.
    EXPECT_EQ(w.txtResultat->Text(), u"Brother of Moses. \r\n2.Priest. Second Aaron article."_s);
    EXPECT_EQ(w.cboListe->Text(), kPlaceholder);
    const struct {
        // Lines are joined by one blank, so the empty line in the file leaves two blanks before
        // "Not shown." when Zion runs to the end.
        QString typed, shown;
    } cases[] = {
        {u"god’s"_s, u"Of God."_s},
        {u"Hidden"_s, u"Hidden text."_s},                          // an empty end title: the empty line
        {u"Zion"_s, u"Mount. HIDDEN Hidden text.  Not shown."_s},  // no line " --- " in the file
    };
    for (const auto& c : cases) {
        w.txtMot->setText(c.typed);
        w.btnGo_Click();
        EXPECT_EQ(w.txtResultat->Text(), c.shown) << c.typed.toStdString();
    }
}

TEST_F(FbdTest, MissingFilesAndUnknownWordsGiveTheNotFoundAnswer) {
    FrmFBD& w = *frmFBD;
    w.txtMot->setText(u"moses"_s);
    w.btnGo_Click();
    EXPECT_EQ(w.txtResultat->Text(),
              u"Il n'y pas d'articles pour \"MOSES\".\r\n\r\n"
              u"Cliquez sur la Liste déroulante pour parcourir l'Encyclopédie à la lettre M"_s);
    EXPECT_EQ(w.cboListe->Text(), u"M");
    EXPECT_EQ(w.cboListe->toolTip(), u"Cliquez pour parcourir le FBD");
    w.btnGo_Click();
    // The second press looks up the "M" left in the list and, unlike the ISBE window, copies it
    // into the word box.
    EXPECT_EQ(w.txtMot->Text(), u"M");
    // No list file: an empty end title, the article ends at its first empty line.
    QFile::remove(tree.root() + u"/modules/dictionnaires/liste_FBD.txt"_s);
    w.cboListe->setText(kPlaceholder);
    w.txtMot->setText(u"aaron"_s);
    w.btnGo_Click();
    // With no end title the later lines ABADDON and AARON are plain text, and one article swallows
    // the rest up to the empty line.
    EXPECT_EQ(w.txtResultat->Text(),
              u"Brother of Moses. \r\n2.Priest. ABADDON The destroyer. AARON Second Aaron article. "
              u"ABADDON Again. GOD'S Of God. ZION Mount. HIDDEN Hidden text."_s);
    QFile::remove(tree.root() + u"/modules/dictionnaires/FBD.txt"_s);
    w.btnGo_Click();
    EXPECT_TRUE(w.txtResultat->Text().startsWith(u"Il n'y pas d'articles pour \"AARON\"."_s));
}

TEST_F(FbdTest, ADoubleClickedWordIsLookedUpWithoutItsPunctuation) {
    FrmFBD& w = *frmFBD;
    w.txtResultat->setText(u"see zion; and"_s);
    w.txtResultat->setSelStart(4);
    // Selects "zion;". The semicolon is dropped and the case kept in the word box; the search
    // itself ignores case.
    w.txtResultat->setSelLength(5);
    w.txtResultat_DblClick();
    EXPECT_EQ(w.txtMot->Text(), u"zion");
    EXPECT_EQ(w.txtResultat->Text(), u"Mount. HIDDEN Hidden text.  Not shown."_s);
}

}  // namespace
}  // namespace kestrin::test
