// The main window: start-up, loads, the number boxes, the arrows, quitting.
#include <gtest/gtest.h>

#include <QTest>

#include "app/frm_bible.h"
#include "app/load_passage.h"
#include "app/version_list.h"
#include "main_window_fixture.h"
#include "platform/twips.h"
#include "support/test_env.h"

using namespace Qt::StringLiterals;

using namespace kestrin;
using test::MainWindowTest;

TEST_F(MainWindowTest, StartUpFillsTheVersionListAndSetsTheStartPassage) {
    FrmBible& w = *frmBible;
    ASSERT_EQ(w.cboversion->ListCount(), 52);
    EXPECT_EQ(w.cboversion->List(0), "WHM");
    EXPECT_EQ(w.cboversion->List(51), u"Flavius Josèphe - Fr"_s);
    for (int i = 0; i < 52; ++i) {
        // The set holds positions counted from one, hence i + 1: the separator at position 7 is
        // List(6). Every position is compared, so a "--" in the wrong place fails as well as one
        // that is absent.
        const bool separator = QList<int>{7, 16, 22, 24, 38, 49}.contains(i + 1);
        EXPECT_EQ(w.cboversion->List(i) == u"--", separator) << "position " << i + 1;
        EXPECT_EQ(w.cboversion->List(i), versionList()[i]);
    }
    EXPECT_EQ(w.Label4->Caption(), "version 2.6.4");
    EXPECT_FALSE(w.mnuTamoG->Checked());
    EXPECT_FALSE(w.lectureEnCours);
    EXPECT_TRUE(w.chkstrong->Value());
    EXPECT_EQ(w.Caption(), "Bible Kestrin 2006");
}

// A plain TEST, so that the modules can be put in the install folder before the window starts up.
// resetAll() comes after the copies, and frmBible.get() then hands out a window that has loaded
// its start passage from them.
TEST(MainWindowStartUp, SetsAndShowsTheStartPassage) {
    test::InstallTree tree;
    tree.copySample(u"modules/BHSv"_s);
    tree.copySample(u"tools/images"_s);  // the reader writes its word list in \tools
    FormHandleBase::resetAll();
    // The start passage is "BHS" Genèse 1:1, loaded by the start-up and shown right-aligned.
    FrmBible* w = frmBible.get();
    EXPECT_EQ(w->cboversion->Text(), "BHS");
    EXPECT_EQ(w->cbolivre->Text(), u"Genèse"_s);
    EXPECT_EQ(w->txtChapitre->Text(), "1");
    EXPECT_EQ(w->txtVerset->Text(), "1");
    EXPECT_FALSE(w->txtPassage->Text().isEmpty());
    EXPECT_NE(w->txtPassage->Text(), "Pas de verset");
    EXPECT_EQ(w->txtPassage->alignment(), Alignment::Right);
    EXPECT_EQ(w->txtPassage->FontName(), "Bwhebb");
    EXPECT_EQ(w->lblchapitre->Caption(), u"Genèse 1:1"_s);
    FormHandleBase::resetAll();
}

TEST(MainWindowStartUp, AMissingModuleLeavesTheWindowUsable) {
    test::InstallTree tree;  // no module, no picture
    FormHandleBase::resetAll();
    FrmBible* w = frmBible.get();
    EXPECT_EQ(w->cboversion->ListCount(), 52);
    EXPECT_EQ(w->txtVerset->Text(), "1");
    // The box stays empty and does not read "Pas de verset": the start version BHS has a reader,
    // which finds no module, whereas that message belongs to versions no reader serves.
    EXPECT_EQ(w->txtPassage->Text(), QString());
    EXPECT_EQ(w->lblchapitre->Caption(), QString());
    EXPECT_FALSE(w->mnuTamoG->Checked());
    FormHandleBase::resetAll();
}

TEST_F(MainWindowTest, CaptionFollowsTheVersionListWhenItLosesTheFocus) {
    FrmBible& w = *frmBible;
    w.Show();
    EXPECT_EQ(w.Caption(), "Bible Kestrin 2006");
    w.cboversion->setText("LSG");
    EXPECT_EQ(w.Caption(), "Bible Kestrin 2006");
    // The list must first hold the focus to lose it, and events are processed after each move so
    // that the focus change is handled before the caption is read.
    w.cboversion->setFocus();
    QApplication::processEvents();
    w.btnGo->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(w.Caption(), u"Menu Général - LSG"_s);
    EXPECT_EQ(loads, 0);  // neither choosing a version nor leaving the list loads
}

TEST_F(MainWindowTest, VerseWriteLoadsOnceAndAnEqualWriteNotAtAll) {
    FrmBible& w = *frmBible;
    w.txtVerset->setText("7");
    EXPECT_EQ(loads, 1);
    w.txtVerset->setText("7");
    EXPECT_EQ(loads, 1);
    // Chapter and book writes load nothing, so the count stays at 1 until the button adds one.
    // That last load counts although the passage box already reads "Pas de verset": the fixture's
    // hook depends on Change being raised for it again.
    w.txtChapitre->setText("3");
    w.cbolivre->setText("Exode");
    EXPECT_EQ(loads, 1);
    w.btnGo_Click();
    EXPECT_EQ(loads, 2);
}

TEST_F(MainWindowTest, UnknownVersionsShowNoVerse) {
    FrmBible& w = *frmBible;
    // Near misses of a served version: the separator, an empty text, "LSG" in lower case and with
    // a trailing blank, and an unknown name. A version is matched exactly, without trimming or
    // folding of case.
    for (const QString v : {u"--"_s, QString(), u"lsg"_s, u"LSG "_s, u"Inconnue"_s}) {
        w.lblchapitre->setCaption("ref");
        w.cboversion->setText(v);
        w.btnGo_Click();
        EXPECT_EQ(w.txtPassage->Text(), "Pas de verset") << v.toStdString();
        EXPECT_EQ(w.txtPassage->FontName(), "Times New Roman");
        EXPECT_EQ(w.lblchapitre->Caption(), "ref");
    }
}

TEST_F(MainWindowTest, AlignmentIsSetAtEveryLoad) {
    FrmBible& w = *frmBible;
    struct Case {
        QString version;
        Alignment expected;
    } cases[] = {{"BHS", Alignment::Right}, {"TM", Alignment::Right}, {"WHM", Alignment::Right},
                 {"LSG", Alignment::Left},  {"--", Alignment::Left},  {"bhs", Alignment::Left}};
    // Each round starts from the opposite alignment, so a pass proves that the load set it: "LSG"
    // begins at Right and must end at Left. "bhs" ends at Left because the right-aligned versions
    // are matched with their case.
    for (const Case& c : cases) {
        // Served versions included: their readers find no module here and leave the alignment.
        w.txtPassage->setAlignment(c.expected == Alignment::Right ? Alignment::Left : Alignment::Right);
        w.cboversion->setText(c.version);
        w.btnGo_Click();
        EXPECT_EQ(w.txtPassage->alignment(), c.expected) << c.version.toStdString();
    }
}

TEST_F(MainWindowTest, ChapterAndVerseBoxesEmptyOnFocusAndFilterKeys) {
    FrmBible& w = *frmBible;
    w.Show();
    w.txtChapitre->setText("5");
    w.txtVerset->setText("9");
    loads = 0;
    w.txtChapitre->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(w.txtChapitre->Text(), "");
    EXPECT_EQ(loads, 0);  // the chapter box loads nothing
    w.txtVerset->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(w.txtVerset->Text(), "");
    EXPECT_EQ(loads, 1);  // emptying the verse box is a change
    // Typed digits load once per keystroke; letters and "-" beep and are discarded; "/" passes.
    QTest::keyClicks(w.txtVerset, "1a2-/");
    EXPECT_EQ(w.txtVerset->Text(), "12/");
    // One load from the emptying and three from the accepted keys "1", "2" and "/" make 4; the
    // discarded "a" and "-" leave the text unchanged and account for the two beeps.
    EXPECT_EQ(loads, 4);
    EXPECT_EQ(services.beeps, 2);
    QTest::keyClick(w.txtVerset, Qt::Key_Backspace);
    EXPECT_EQ(w.txtVerset->Text(), "12");
    EXPECT_EQ(loads, 5);
    // Delete types no character, though the X11 platform gives its key the text DEL: it edits the
    // box like Backspace, without a beep.
    w.txtVerset->home(false);
    QTest::sendKeyEvent(QTest::Click, w.txtVerset, Qt::Key_Delete, QString(QChar(0x7f)), Qt::NoModifier);
    EXPECT_EQ(w.txtVerset->Text(), "2");
    EXPECT_EQ(services.beeps, 2);
    w.txtVerset->setText("12");
    // The Delete above and the write of "12" each changed the verse box and so loaded; the count
    // goes back to 5 to give the checks below a known start.
    loads = 5;
    QTest::keyClicks(w.txtChapitre, "3x");
    EXPECT_EQ(w.txtChapitre->Text(), "3");
    EXPECT_EQ(services.beeps, 3);
    // Letters outside Windows-1252 (a Greek keyboard, a character beyond the 16-bit range) are
    // discarded with a beep too.
    for (const QString& typed : {u"α"_s, QString::fromUcs4(U"\U0001D7CF")})
        QTest::sendKeyEvent(QTest::Click, w.txtChapitre, Qt::Key_unknown, typed, Qt::NoModifier);
    EXPECT_EQ(w.txtChapitre->Text(), "3");
    EXPECT_EQ(services.beeps, 5);
    // Enter in the boxes and in the passage box loads once.
    w.txtChapitre->setFocus();
    QTest::keyClick(w.txtChapitre, Qt::Key_Return);
    EXPECT_EQ(loads, 6);
    w.txtPassage->setFocus();
    QTest::keyClick(w.txtPassage, Qt::Key_Return);
    EXPECT_EQ(loads, 7);
    EXPECT_EQ(services.programEnds, 0);
}

// An end of the program is only counted by services here, so the window lives on and one test can
// walk the paths in turn: button 1, Escape in three boxes 4, menu 5, close 6.
TEST_F(MainWindowTest, EveryQuitPathEndsTheProgram) {
    FrmBible& w = *frmBible;
    w.Show();
    w.btnQuitter->click();
    EXPECT_EQ(services.programEnds, 1);
    for (QWidget* target : {static_cast<QWidget*>(w.txtVerset), static_cast<QWidget*>(w.txtPassage),
                            static_cast<QWidget*>(w.cboversion->lineEdit())}) {
        target->setFocus();
        QTest::keyClick(target, Qt::Key_Escape);
    }
    EXPECT_EQ(services.programEnds, 4);
    w.mnuQuit->action()->trigger();
    EXPECT_EQ(services.programEnds, 5);
    w.close();
    EXPECT_EQ(services.programEnds, 6);
}

TEST_F(MainWindowTest, VerseArrowsStepTheVerseAndLoadTwice) {
    FrmBible& w = *frmBible;
    struct Case {
        QString before;
        bool next;
        QString after;
    } cases[] = {
        {"3", true, "4"},
        {"1", false, "0"},
        {"0", false, "-1"},
        {"", true, "1"},
        {"", false, "-1"},
        {"12/3", true, "13"},
        {"-1", true, "0"},
        {"abc", true, "1"},
        {"12345678901234567890", true, "12345678901234567891"},
        {"99999999999999999999", true, "100000000000000000000"},
        {"-9223372036854775808", false, "-9223372036854775809"},
    };
    // The number is read from the start of the text, and a text without one counts as 0: "12/3"
    // steps from 12 to 13, "abc" and "" go to 1. The long rows step outside the signed 64-bit
    // range, such as -9223372036854775808 to -9223372036854775809, so a 64-bit integer cannot hold
    // the result.
    for (const Case& c : cases) {
        w.txtVerset->setText(c.before);
        // The write of the start value may itself load, so counting begins after it.
        loads = 0;
        c.next ? w.lblsuivant_Click() : w.lblprecedent_Click();
        EXPECT_EQ(w.txtVerset->Text(), c.after) << c.before.toStdString();
        // The write loads (when it changes the box), then the arrow loads once more.
        EXPECT_EQ(loads, c.before == c.after ? 1 : 2) << c.before.toStdString();
    }
}

// The arrow must add one to a verse of 10000 digits while the chapter is no number and the book is
// empty. The later load with an empty version must still reach the "Pas de verset" message.
TEST_F(MainWindowTest, BadInputKeepsTheWindowUsable) {
    FrmBible& w = *frmBible;
    w.txtChapitre->setText("abc");
    w.txtVerset->setText(QString(10000, u'9'));
    w.cbolivre->setText("");
    w.lblsuivant_Click();
    w.cboversion->setText("");
    w.btnGo_Click();
    EXPECT_EQ(w.txtPassage->Text(), "Pas de verset");
    EXPECT_EQ(services.programEnds, 0);
}
