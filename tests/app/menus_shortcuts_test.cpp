#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include "app/frm_bible.h"
#include "support/test_env.h"

using namespace kestrin;
using namespace Qt::StringLiterals;

namespace {

// The main window shown and active, with the focus in one of its text boxes.
class MenuShortcutTest : public test::WindowTest {
protected:
    test::InstallTree tree;  // an empty install folder: loads find no module

    void SetUp() override {
        test::WindowTest::SetUp();
        frmBible->Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frmBible.get(), test::kPlatformWait));
    }

    QWidget* focusOn(QWidget* w) {
        w->setFocus();
        QCoreApplication::processEvents();
        return QApplication::focusWidget();
    }
};

}  // namespace

TEST_F(MenuShortcutTest, F1OpensTheAboutBoxFromTheChapterBox) {
    QWidget* focus = focusOn(frmBible->txtChapitre);
    ASSERT_EQ(focus, frmBible->txtChapitre);
    dialogs.answer(vbOK);
    QTest::keyClick(focus, Qt::Key_F1);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].title, u"A propos..."_s);
    EXPECT_TRUE(dialogs.shown()[0].prompt.startsWith(u"Bible Kestrin v.2.6.4"_s));
}

TEST_F(MenuShortcutTest, CtrlF4QuitsFromThePassageBox) {
    QWidget* focus = focusOn(frmBible->txtPassage);
    ASSERT_EQ(focus, frmBible->txtPassage);
    QTest::keyClick(focus, Qt::Key_F4, Qt::ControlModifier);
    EXPECT_EQ(services.programEnds, 1);
}

// Ctrl+Z, Ctrl+A, Ctrl+V, Ctrl+E and Ctrl+K are editing keys of line edits and text edits; an enabled
// menu item with that shortcut gets the key instead. The items are given a recording command here.
TEST_F(MenuShortcutTest, AnEnabledMenuShortcutWinsOverTheEditingKeysOfTextBoxes) {
    FrmBible& w = *frmBible;
    struct Case {
        QWidget* box;
        QLineEdit* edit;  // the line the box edits, when it is one
        Qt::Key key;
        const char* item;
    };
    // An editable combo box keeps the focus and hands the keys to its line.
    const std::vector<Case> cases = {
        {w.cboversion, w.cboversion->lineEdit(), Qt::Key_Z, "mnuTamoG"},
        {w.cbolivre, w.cbolivre->lineEdit(), Qt::Key_A, "mnuATSBD"},
        {w.txtPassage, nullptr, Qt::Key_V, "mnuVine"},
        {w.txtVerset, w.txtVerset, Qt::Key_E, "mnuDicEaston"},
        {w.cboversion, w.cboversion->lineEdit(), Qt::Key_K, "mnuDictSmith"},
        {w.txtPassage, nullptr, Qt::Key_A, "mnuATSBD"},
    };
    for (const Case& c : cases) {
        MenuItem* item = w.menuItem(QString::fromLatin1(c.item));
        int runs = 0;
        item->Click = [&runs] { ++runs; };
        item->setEnabled(true);
        QWidget* focus = focusOn(c.box);
        ASSERT_EQ(focus, c.box) << c.item;
        if (c.edit) {
            c.edit->setText(u"123"_s);
            c.edit->deselect();
        }
        QTest::keyClick(focus, c.key, Qt::ControlModifier);
        EXPECT_EQ(runs, 1) << c.item;
        if (c.edit) {
            EXPECT_EQ(c.edit->text(), u"123"_s) << c.item << ": the box did not act on the key";
            EXPECT_FALSE(c.edit->hasSelectedText()) << c.item;
        }
        item->setEnabled(false);
    }
}

TEST_F(MenuShortcutTest, ADisabledItemLeavesItsKeyToTheTextBox) {
    FrmBible& w = *frmBible;
    // Ctrl+A: a key the text box uses itself; the item is disabled here whether or not its
    // command is registered.
    MenuItem* item = w.menuItem(u"mnuATSBD"_s);
    item->setEnabled(false);
    int runs = 0;
    item->Click = [&runs] { ++runs; };
    QWidget* focus = focusOn(w.cbolivre);
    ASSERT_EQ(focus, w.cbolivre);
    QLineEdit* edit = w.cbolivre->lineEdit();
    edit->setText(u"Genèse"_s);
    edit->deselect();
    QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(edit->selectedText(), u"Genèse"_s) << "Ctrl+A selected the text of the box";
}
