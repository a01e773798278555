// The BHS/LXX parallel window on the sample's Genèse 1:1-3: its creation, the two lists kept in
// step with the counterpart label, the verse arrows, the refused reference and the way back to the
// main window.
#include <QTest>

#include "app/frm_bible.h"
#include "parallel/frm_bhslxx.h"
#include "parallel_test_support.h"

using namespace Qt::StringLiterals;

namespace kestrin::test {
namespace {

// Row i here pairs with row i of kGreek11, such as "arb" with "e)poi/hsen" at row 1. The strings
// are the raw letters that the Bwhebb and Grenet fonts draw, so the order and the exact characters
// both count.
const QStringList kHebrew11 = {u"tyvarb"_s, u"arb"_s, u"~yhla"_s, u"~ymvh ta"_s, u"#rah taw"_s};
const QStringList kGreek11 = {u"e)n a)rxh=|"_s, u"e)poi/hsen"_s, u"o( qeo\\j"_s, u"to\\n ou)rano\\n"_s,
                              u"kai\\ th\\n gh=n"_s};
const QString kRefused = u"Référence de passage invalide, veuillez vérifier votre saisie !"_s;

// The first use of w() creates the window. The sample has to be in the tree before that, because a
// new window reads Genèse 1:1 without waiting for the ok button.
class BhsLxxWindowTest : public ParallelTest {
protected:
    void SetUp() override {
        ParallelTest::SetUp();
        tree.copySample(u"modules/parallel"_s);
    }
    FrmBHSLXX& w() { return *frmBHSLXX; }
    static QStringList rows(ListBox* l) {
        QStringList out;
        for (int i = 0; i < l->ListCount(); ++i) out << l->List(i);
        return out;
    }
    // The label's text with its face and size.
    QString word() {
        // The face tells which list the word came from: Bwhebb for a Hebrew unit, Grenet for a
        // Greek one. Text, face, size and weight go into one string, so a single comparison covers
        // them all.
        const QFont f = w().lblmot->font();
        return w().lblmot->Caption() + u" / "_s + f.family() + u' ' + QString::number(f.pointSizeF()) +
               (f.bold() ? u" bold"_s : u""_s);
    }
};

TEST_F(BhsLxxWindowTest, ANewWindowShowsGenesisOneOne) {
    FrmBHSLXX& f = w();
    EXPECT_EQ(f.Caption(), u"   Parallel Aligned Hebrew-Aramaic and Greek Texts of Jewish Scriptures");
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.cbolivre->ListCount(), 45);
    EXPECT_EQ(f.cbolivre->List(5), u"Josué [B]");
    EXPECT_EQ(f.cbolivre->Text(), u"Genèse");
    EXPECT_EQ(f.txtChapitre->Text(), u"1");
    EXPECT_EQ(f.txtVerset->Text(), u"1");
    EXPECT_EQ(rows(f.lstHebreu), kHebrew11);
    EXPECT_EQ(rows(f.lstGrec), kGreek11);
    EXPECT_EQ(f.lstHebreu->font().family(), u"Bwhebb");
    EXPECT_EQ(f.lstGrec->font().family(), u"Grenet");
    EXPECT_EQ(f.lblmot->Caption(), u"");
    EXPECT_EQ(f.lblMotNumero->Caption(), u"");
    EXPECT_TRUE(dialogs.shown().empty());

    // The sample's other verses, with their alignment codes gone.
    f.txtVerset->setText(u"3"_s);
    // Setting the verse box was enough to refill both lists. Repeated units stay separate rows:
    // "rwa" is at rows 3 and 5, and so is "fw=j", so the pairing by index holds.
    EXPECT_EQ(rows(f.lstHebreu),
              (QStringList{u"rmayw"_s, u"~yhla"_s, u"yhy"_s, u"rwa"_s, u"yhyw"_s, u"rwa"_s}));
    EXPECT_EQ(rows(f.lstGrec), (QStringList{u"kai\\ ei)=pen"_s, u"o( qeo/j"_s, u"genhqh/tw"_s, u"fw=j"_s,
                                            u"kai\\ e)ge/neto"_s, u"fw=j"_s}));
    f.txtVerset->setText(u"2"_s);
    EXPECT_EQ(f.lstHebreu->ListCount(), 12);
    EXPECT_EQ(f.lstHebreu->List(0), u"#rahw");
    EXPECT_EQ(f.lstGrec->List(0), u"h( de\\ gh=");
    EXPECT_EQ(f.lstHebreu->List(4), u"$vxw");
    EXPECT_EQ(f.lstGrec->List(9), u"e)pefe/reto");
}

TEST_F(BhsLxxWindowTest, TheListsKeepInStepBothWays) {
    FrmBHSLXX& f = w();
    // A row of the Greek list: the Hebrew unit in Bwhebb.
    f.lstGrec->setListIndex(3);
    // Selecting row 3 in Greek selects row 3 in Hebrew and puts the Hebrew unit, not the Greek
    // one, in the label. The number is the zero-based row, so the first row reads "0" and not an
    // empty text.
    EXPECT_EQ(f.lstHebreu->ListIndex(), 3);
    EXPECT_EQ(f.lblMotNumero->Caption(), u"3");
    EXPECT_EQ(word(), u"~ymvh ta / Bwhebb 22 bold");
    // A row of the Hebrew list selected from code: the Greek unit in Grenet.
    f.lstHebreu->setListIndex(0);
    EXPECT_EQ(f.lstGrec->ListIndex(), 0);
    EXPECT_EQ(f.lblMotNumero->Caption(), u"0");
    EXPECT_EQ(word(), u"e)n a)rxh=| / Grenet 22 bold");

    // The user's click on a row of either list.
    f.Show();
    for (const auto& [list, row, expected] : {std::tuple{f.lstGrec, 4, u"#rah taw / Bwhebb 22 bold"_s},
                                              std::tuple{f.lstHebreu, 2, u"o( qeo\\j / Grenet 22 bold"_s}}) {
        // The rectangle is in viewport coordinates, which is why the click goes to the viewport
        // and not to the list itself.
        const QRect r = list->visualItemRect(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
        EXPECT_EQ(f.lstHebreu->ListIndex(), row);
        EXPECT_EQ(f.lstGrec->ListIndex(), row);
        EXPECT_EQ(f.lblMotNumero->Caption(), QString::number(row));
        EXPECT_EQ(word(), expected);
    }

    // A new reading empties the label.
    f.btnGo_Click();
    EXPECT_EQ(f.lblmot->Caption(), u"");
    EXPECT_EQ(f.lstHebreu->ListIndex(), -1);
}

TEST_F(BhsLxxWindowTest, TheArrowsMoveTheVerse) {
    FrmBHSLXX& f = w();
    // The arrow does not stop at the first verse: 1 - 1 gives verse 0, which has no text, so both
    // lists are emptied and no message comes up.
    f.lblprecedent_Click();
    EXPECT_EQ(f.txtVerset->Text(), u"0");
    EXPECT_EQ(f.lstHebreu->ListCount(), 0);
    EXPECT_EQ(f.lstGrec->ListCount(), 0);
    f.lblsuivant_Click();
    EXPECT_EQ(f.txtVerset->Text(), u"1");
    EXPECT_EQ(rows(f.lstHebreu), kHebrew11);
    f.lblsuivant_Click();
    EXPECT_EQ(f.txtVerset->Text(), u"2");
    EXPECT_EQ(f.lstHebreu->ListCount(), 12);
    EXPECT_EQ(f.txtChapitre->Text(), u"1");

    // Letters read as 0.
    f.txtVerset->setText(u"abc"_s);
    // "abc" counts as 0, so the next arrow gives 0 + 1 = 1 and the previous one, below, gives 0 -
    // 1 = -1.
    f.lblsuivant_Click();
    EXPECT_EQ(f.txtVerset->Text(), u"1");
    EXPECT_EQ(rows(f.lstHebreu), kHebrew11);
    f.txtVerset->setText(u"abc"_s);
    f.lblprecedent_Click();
    EXPECT_EQ(f.txtVerset->Text(), u"-1");
    EXPECT_EQ(f.lstHebreu->ListCount(), 0);
    // A number followed by letters keeps its number.
    f.txtVerset->setText(u"2b"_s);
    f.lblsuivant_Click();
    EXPECT_EQ(f.txtVerset->Text(), u"3");
    EXPECT_EQ(f.lstHebreu->ListCount(), 6);
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(BhsLxxWindowTest, AnEmptyBoxIsRefusedAndTheVerseStays) {
    FrmBHSLXX& f = w();
    // The row selected here gives the label a word to lose, so the checks after each refused
    // reading can show that the lists and the label are untouched.
    f.lstGrec->setListIndex(2);
    // The chapter box comes first because putting its text back loads nothing, so the selection
    // lives on into the second round. Putting the verse back does load, and a new reading empties
    // the label.
    for (TextBox* box : {f.txtChapitre, f.txtVerset}) {
        const QString kept = box->Text();
        // The verse box loads at once, and "ok" loads once more.
        const size_t expected = box == f.txtVerset ? 2 : 1;
        dialogs.clear();
        for (size_t i = 0; i < expected; ++i) dialogs.answer(vbOK);
        box->setText(QString());
        f.btnGo_Click();
        ASSERT_EQ(dialogs.shown().size(), expected);
        for (const auto& shown : dialogs.shown()) {
            EXPECT_EQ(shown.prompt, kRefused);
            EXPECT_EQ(shown.style, vbCritical);
            EXPECT_EQ(shown.title, kProgramTitle);
        }
        EXPECT_EQ(rows(f.lstHebreu), kHebrew11);
        EXPECT_EQ(rows(f.lstGrec), kGreek11);
        EXPECT_EQ(word(), u"~yhla / Bwhebb 22 bold");
        box->setText(kept);
    }
    dialogs.clear();
    dialogs.answer(vbOK);
    f.cbolivre->setText(QString());
    f.btnGo_Click();
    EXPECT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(rows(f.lstHebreu), kHebrew11);
}

TEST_F(BhsLxxWindowTest, BooksOutsideTheTableAndMissingFilesReadNothing) {
    FrmBHSLXX& f = w();
    for (const char16_t* livre : {u"Josué", u"Isaïe", u"Micah", u"Exode", u"Psaume 151"}) {
        f.cbolivre->setText(QString::fromUtf16(livre));
        f.txtVerset->setText(u"1"_s);
        f.btnGo_Click();
        EXPECT_EQ(f.lstHebreu->ListCount(), 0) << QString::fromUtf16(livre).toStdString();
        EXPECT_EQ(f.lstGrec->ListCount(), 0);
        // Going back to Genèse fills the lists again, so the next book has five rows to clear and
        // its zero counts can't be left over from the book before.
        f.cbolivre->setText(u"Genèse"_s);
        f.btnGo_Click();
        ASSERT_EQ(f.lstHebreu->ListCount(), 5);
    }
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(BhsLxxWindowTest, TheCloseLabelPutsTheMainWindowOnBhs) {
    // The main window's BHS text holds Genèse 1:1 and 2:1.
    writeScratchLines(u"modules/BHSv/wtt.txt"_s, {u"Gen 1:1 tyviareB."_s, u"Gen 2:1 ~yim;V'h; WLkuy.w:"_s});
    passage(u"BHS"_s, u"Genèse"_s, u"2"_s, u"1"_s);
    frmBible->btnGo_Click();
    const QString bhs21 = frmBible->txtPassage->Text();
    ASSERT_FALSE(bhs21.isEmpty());

    // The main window is put on another version with a marker text, so the version BHS and the
    // text of 2:1 can only come from the close label. The parallel window is moved to Exode and
    // verse 3 to show that its own place is not carried over.
    passage(u"LSG"_s, u"Genèse"_s, u"2"_s, u"1"_s);
    frmBible->txtPassage->setText(u"LSG"_s);
    w().cbolivre->setText(u"Exode"_s);
    w().txtVerset->setText(u"3"_s);
    w().Label1_Click();
    EXPECT_FALSE(frmBHSLXX.exists());
    EXPECT_EQ(frmBible->cboversion->Text(), u"BHS");
    EXPECT_EQ(frmBible->cbolivre->Text(), u"Genèse");
    EXPECT_EQ(frmBible->txtChapitre->Text(), u"2");
    EXPECT_EQ(frmBible->txtVerset->Text(), u"1");
    EXPECT_EQ(frmBible->txtPassage->Text(), bhs21);

    // The next use starts afresh.
    EXPECT_EQ(w().cbolivre->Text(), u"Genèse");
    EXPECT_EQ(w().txtVerset->Text(), u"1");
    EXPECT_EQ(rows(w().lstHebreu), kHebrew11);
}

}  // namespace
}  // namespace kestrin::test
