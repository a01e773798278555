// The ISBE and Fausset encyclopedia windows.
#include <QFile>

#include "dictionaries/frm_fbd.h"
#include "dictionaries/frm_isbe.h"
#include "dictionaries_test_support.h"

namespace kestrin::test {
namespace {

TEST(ArticleText, NumberedSensesStartLinesAndUnderscoresBreakThem) {
    const struct {
        QString raw, shown;
    } cases[] = {
        {u" Brother of Moses. 1. High priest. 2. Spokesman."_qs,
         u"Brother of Moses. \r\n1.High priest. \r\n2.Spokesman."_qs},
        {u" 1. First."_qs, u"\r\n1.First."_qs},  // trimming keeps the line break
        {u" see 10. ten 11. eleven 12. twelve 4. four"_qs,
         u"see \r\n10.ten \r\n11.eleven 1\r\n2.twelve \r\n4.four"_qs},
        {u" 3.5 and 3.  x"_qs, u"3.5 and \r\n3. x"_qs},
        {u" left_right_"_qs, u"left\r\nright\r\n"_qs},
        {u"   "_qs, u""_qs},
    };
    for (const auto& c : cases) EXPECT_EQ(finishArticleText(c.raw), c.shown) << c.raw.toStdString();
}

const QString kPlaceholder = u"------ Liste des articles --------"_qs;

class IsbeTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        writeDictionary(tree, u"ISBE.txt"_qs,
                        {u"\\AARON\\"_qs, u"Brother of Moses. 1. High priest."_qs, u"Of Levi._End."_qs,
                         u"$$"_qs, u"\\ISBE\\"_qs, u"The encyclopedia."_qs, u"$$"_qs, u"\\AARON\\"_qs,
                         u"Second."_qs, u"$$"_qs, u"\\GOD'S\\"_qs, u"Of God."_qs, u"$$"_qs,
                         u"\\AARON\\ STILL"_qs, u"\\LAST\\"_qs, u"To the end."_qs});
        writeDictionary(tree, u"liste_ISBE.txt"_qs,
                        {u"Aaron"_qs, u"  God's  "_qs, u" x "_qs, QString(), u"Last"_qs});
    }
    InstallTree tree;
};

TEST_F(IsbeTest, TheListHoldsIsbeThenTheTitlesOfTwoCharactersOrMore) {
    FrmISBE& w = *frmISBE;
    QStringList items;
    for (int i = 0; i < w.cboListe->ListCount(); ++i) items << w.cboListe->List(i);
    EXPECT_EQ(items, (QStringList{u"ISBE"_qs, u"Aaron"_qs, u"God's"_qs, u"Last"_qs}));
    EXPECT_EQ(w.cboListe->Text(), kPlaceholder);
    EXPECT_EQ(w.Caption(), u"  International Standard Bible Encyclopedia [ISBE]");
    frmISBE.reset();
    QFile::remove(tree.root() + u"/modules/dictionnaires/liste_ISBE.txt"_qs);
    EXPECT_EQ(frmISBE->cboListe->ListCount(), 1);
}

TEST_F(IsbeTest, AnArticleChosenInTheListShowsItsFirstArticleFinished) {
    FrmISBE& w = *frmISBE;
    w.txtMot->setText(u"typed"_qs);
    w.txtResultat->setText(u"before"_qs);
    w.cboListe->setListIndex(1);
    EXPECT_EQ(w.txtMot->Text(), QString());
    EXPECT_EQ(w.txtResultat->Text(), QString());
    w.btnGo_Click();
    EXPECT_EQ(w.txtResultat->Text(), u"Brother of Moses. \r\n1.High priest. Of Levi.\r\nEnd."_qs);
    EXPECT_EQ(w.cboListe->Text(), kPlaceholder);
    EXPECT_EQ(w.txtMot->Text(), QString());  // ISBE leaves the word box alone
    w.cboListe->setListIndex(0);
    w.btnGo_Click();
    EXPECT_EQ(w.txtResultat->Text(), u"The encyclopedia."_qs);
    // Typed words: any case, a right single quotation mark, an article running to the end.
    for (const auto& [typed, shown] :
         {std::pair{u"god’s"_qs, u"Of God."_qs}, std::pair{u"last"_qs, u"To the end."_qs}}) {
        w.txtMot->setText(typed);
        w.btnGo_Click();
        EXPECT_EQ(w.txtResultat->Text(), shown) << typed.toStdString();
    }
}

TEST_F(IsbeTest, AWordWithoutAnArticlePointsToTheListAtItsLetter) {
    FrmISBE& w = *frmISBE;
    w.txtMot->setText(u"moses"_qs);
    w.btnGo_Click();
    EXPECT_EQ(w.txtResultat->Text(),
              u"Il n'y pas d'articles pour \"MOSES\".\r\n\r\n"
              u"Cliquez sur la Liste déroulante pour parcourir l'Encyclopédie à la lettre M"_qs);
    EXPECT_EQ(w.cboListe->Text(), u"M");
    EXPECT_EQ(w.cboListe->toolTip(), u"Cliquez pour parcourir l'ISBE");
    // "ok" again looks the letter up, not the word box.
    w.btnGo_Click();
    EXPECT_TRUE(w.txtResultat->Text().startsWith(u"Il n'y pas d'articles pour \"M\"."_qs));
    // An empty word changes nothing.
    w.cboListe->setText(kPlaceholder);
    w.txtMot->setText(QString());
    w.btnGo_Click();
    EXPECT_TRUE(w.txtResultat->Text().startsWith(u"Il n'y pas d'articles pour \"M\"."_qs));
    // A missing article file: the not-found answer.
    QFile::remove(tree.root() + u"/modules/dictionnaires/ISBE.txt"_qs);
    w.txtMot->setText(u"Aaron"_qs);
    w.btnGo_Click();
    EXPECT_TRUE(w.txtResultat->Text().startsWith(u"Il n'y pas d'articles pour \"AARON\"."_qs));
}

TEST_F(IsbeTest, ADoubleClickedWordIsLookedUpWithoutItsPunctuation) {
    FrmISBE& w = *frmISBE;
    w.txtResultat->setText(u"see Aaron? and"_qs);
    w.txtResultat->setSelStart(3);
    w.txtResultat->setSelLength(8);  // " Aaron? "
    w.txtResultat_DblClick();
    EXPECT_EQ(w.txtMot->Text(), u"Aaron");
    EXPECT_TRUE(w.txtResultat->Text().startsWith(u"Brother of Moses."_qs));
    // The hidden "Fermer" is the cancel button.
    typeKey(w.txtMot, Qt::Key_Escape);
    EXPECT_FALSE(frmISBE.exists());
}

class FbdTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        writeDictionary(
            tree, u"liste_FBD.txt"_qs,
            {u"??Aaron"_qs, u"??Abaddon"_qs, u"  ??God's  "_qs, u"??Zion"_qs, u" --- "_qs, u"??Hidden"_qs});
        writeDictionary(tree, u"FBD.txt"_qs,
                        {u"AARON"_qs, u"Brother of Moses. 2. Priest."_qs, u"ABADDON"_qs, u"The destroyer."_qs,
                         u"AARON"_qs, u"Second Aaron article."_qs, u"ABADDON"_qs, u"Again."_qs, u"GOD'S"_qs,
                         u"Of God."_qs, u"ZION"_qs, u"Mount."_qs, u"HIDDEN"_qs, u"Hidden text."_qs, QString(),
                         u"Not shown."_qs});
    }
    InstallTree tree;
};

TEST_F(FbdTest, TheListHoldsTheTitlesUpToTheDashes) {
    QStringList items;
    for (int i = 0; i < frmFBD->cboListe->ListCount(); ++i) items << frmFBD->cboListe->List(i);
    EXPECT_EQ(items, (QStringList{u"Aaron"_qs, u"Abaddon"_qs, u"God's"_qs, u"Zion"_qs}));
    EXPECT_EQ(frmFBD->cboListe->Text(), kPlaceholder);
    EXPECT_EQ(frmFBD->Caption(), u"  Fausset's Bible Dictionary");
}

TEST_F(FbdTest, EveryArticleOfTheTitleRunsToTheNextTitleOfTheList) {
    EXPECT_EQ(fbdEndTitle(u"aaron"_qs), u"??ABADDON");
    EXPECT_EQ(fbdEndTitle(u"God's"_qs), u"??ZION");
    EXPECT_EQ(fbdEndTitle(u"Zion"_qs), u" --- ");
    EXPECT_EQ(fbdEndTitle(u"Hidden"_qs), QString());  // the last line
    EXPECT_EQ(fbdEndTitle(u"Moses"_qs), QString());
    FrmFBD& w = *frmFBD;
    w.cboListe->setListIndex(0);
    w.btnGo_Click();
    EXPECT_EQ(w.txtMot->Text(), u"Aaron");  // the chosen title goes into the word box
    EXPECT_EQ(w.txtResultat->Text(), u"Brother of Moses. \r\n2.Priest. Second Aaron article."_qs);
    EXPECT_EQ(w.cboListe->Text(), kPlaceholder);
    const struct {
        QString typed, shown;
    } cases[] = {
        {u"god’s"_qs, u"Of God."_qs},
        {u"Hidden"_qs, u"Hidden text."_qs},                          // an empty end title: the empty line
        {u"Zion"_qs, u"Mount. HIDDEN Hidden text.  Not shown."_qs},  // no line " --- " in the file
    };
    for (const auto& c : cases) {
        w.txtMot->setText(c.typed);
        w.btnGo_Click();
        EXPECT_EQ(w.txtResultat->Text(), c.shown) << c.typed.toStdString();
    }
}

TEST_F(FbdTest, MissingFilesAndUnknownWordsGiveTheNotFoundAnswer) {
    FrmFBD& w = *frmFBD;
    w.txtMot->setText(u"moses"_qs);
    w.btnGo_Click();
    EXPECT_EQ(w.txtResultat->Text(),
              u"Il n'y pas d'articles pour \"MOSES\".\r\n\r\n"
              u"Cliquez sur la Liste déroulante pour parcourir l'Encyclopédie à la lettre M"_qs);
    EXPECT_EQ(w.cboListe->Text(), u"M");
    EXPECT_EQ(w.cboListe->toolTip(), u"Cliquez pour parcourir le FBD");
    w.btnGo_Click();
    EXPECT_EQ(w.txtMot->Text(), u"M");
    // No list file: an empty end title, the article ends at its first empty line.
    QFile::remove(tree.root() + u"/modules/dictionnaires/liste_FBD.txt"_qs);
    w.cboListe->setText(kPlaceholder);
    w.txtMot->setText(u"aaron"_qs);
    w.btnGo_Click();
    EXPECT_EQ(w.txtResultat->Text(),
              u"Brother of Moses. \r\n2.Priest. ABADDON The destroyer. AARON Second Aaron article. "
              u"ABADDON Again. GOD'S Of God. ZION Mount. HIDDEN Hidden text."_qs);
    QFile::remove(tree.root() + u"/modules/dictionnaires/FBD.txt"_qs);
    w.btnGo_Click();
    EXPECT_TRUE(w.txtResultat->Text().startsWith(u"Il n'y pas d'articles pour \"AARON\"."_qs));
}

TEST_F(FbdTest, ADoubleClickedWordIsLookedUpWithoutItsPunctuation) {
    FrmFBD& w = *frmFBD;
    w.txtResultat->setText(u"see zion; and"_qs);
    w.txtResultat->setSelStart(4);
    w.txtResultat->setSelLength(5);
    w.txtResultat_DblClick();
    EXPECT_EQ(w.txtMot->Text(), u"zion");
    EXPECT_EQ(w.txtResultat->Text(), u"Mount. HIDDEN Hidden text.  Not shown."_qs);
}

}  // namespace
}  // namespace kestrin::test
