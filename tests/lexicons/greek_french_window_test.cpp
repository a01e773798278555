// The Greek-French lexicon window: both directions, its marks for a word the lexicon lacks, the
// refusal of an empty word, its fonts, and the menu item that opens it.
#include <gtest/gtest.h>

#include <QFile>

#include "app/frm_bible.h"
#include "lexicons/frm_gf.h"
#include "support/test_env.h"

namespace kestrin::test {
namespace {

using namespace Qt::StringLiterals;

class GreekFrenchWindow : public WindowTest {
protected:
    InstallTree tree;
    FrmGF& w() { return *frmGF; }
    void SetUp() override {
        WindowTest::SetUp();
        tree.write(u"tools/lexiquegr.txt"_s, ansi(u"xwri/j,sans~ à part\r\nqeo/j,dieu~ Dieu\r\n"_s));
    }
    QString define(const QString& word) {
        w().Text1->setText(word);
        w().Command1_Click();
        return w().txtResult->Text();
    }
};

TEST_F(GreekFrenchWindow, BothDirectionsAndTheirMarks) {
    EXPECT_EQ(w().Caption(), u" Dictionnaire grec/français"_s);
    EXPECT_TRUE(w().optGrec->Value());
    EXPECT_EQ(w().Text1->font().family(), u"Grenet"_s);
    // "c" for chi finds the headword with "x"; the word box keeps what was typed.
    EXPECT_EQ(define(u"cwri/j"_s), u"sans, à part"_s);
    EXPECT_EQ(w().Text1->Text(), u"cwri/j"_s);
    EXPECT_EQ(define(u"lo/goj"_s), u"???"_s);

    w().optfra->setValue(true);
    w().optfra_Click();
    EXPECT_TRUE(w().Text1->Text().isEmpty());
    EXPECT_TRUE(w().txtResult->Text().isEmpty());
    EXPECT_EQ(w().Text1->font().family(), u"Papyrus"_s);
    EXPECT_EQ(define(u"DIEU~ DIEU"_s), u"qeo/j"_s);
    EXPECT_EQ(define(u"dieu"_s), u"***"_s);

    // The same answer twice leaves the answer box as the user left it.
    w().txtResult->setText(u"note de l'utilisateur"_s);
    EXPECT_EQ(define(u"dieu"_s), u"note de l'utilisateur"_s);

    w().optGrec->setValue(true);
    w().optGrec_Click();
    EXPECT_EQ(w().Text1->font().family(), u"Grenet"_s);
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(GreekFrenchWindow, EmptyWordClearAndFocus) {
    dialogs.answer(vbOK);
    EXPECT_TRUE(define(QString()).isEmpty());
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].prompt, kMotADefinir);
    EXPECT_EQ(dialogs.shown()[0].style, vbOKOnly);
    EXPECT_EQ(dialogs.shown()[0].title, kProgramTitle);

    define(u"qeo/j"_s);
    w().Text1_GotFocus();
    EXPECT_TRUE(w().Text1->Text().isEmpty());
    EXPECT_EQ(w().txtResult->Text(), u"dieu, dieu"_s);
    w().Text1->setText(u"qeo/j"_s);
    w().Label2_Click();
    EXPECT_TRUE(w().Text1->Text().isEmpty() && w().txtResult->Text().isEmpty());

    // A lexicon that cannot be read: the empty answer.
    define(u"qeo/j"_s);
    QFile::remove(tree.root() + u"/tools/lexiquegr.txt"_s);
    EXPECT_TRUE(define(u"qeo/j"_s).isEmpty());
}

TEST_F(GreekFrenchWindow, MenuItemOpensIt) {
    MenuItem* item = frmBible->menuItem(u"mnuLexiqueNT"_s);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Shortcut(), QKeySequence(Qt::CTRL | Qt::Key_G));
    EXPECT_TRUE(item->Enabled());
    item->click();
    EXPECT_TRUE(w().Visible());
    EXPECT_TRUE(w().Text1->Text().isEmpty());
}

}  // namespace
}  // namespace kestrin::test
