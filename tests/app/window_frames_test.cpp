// What a user meets around the main window: the splash closed from its frame, window titles,
// menu separators, the version list's drop-down and the chapter and verse boxes' edit actions.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "app/frm_bible.h"
#include "app/frm_splash.h"
#include "library/frm_djvu.h"
#include "library/frm_pdf.h"
#include "support/test_env.h"

using namespace Qt::StringLiterals;

using namespace kestrin;

namespace {

class WindowFramesTest : public test::WindowTest {
protected:
    test::InstallTree tree;
};

// Closing the splash from the window manager at any moment hands over to the main window, as
// its timer does: the program is never left without a window.
TEST_F(WindowFramesTest, ClosingTheSplashFromItsFrameShowsTheMainWindow) {
    for (const bool mainCreated : {false, true}) {
        SCOPED_TRACE(mainCreated ? "after the main window was created" : "at once");
        FormHandleBase::resetAll();
        frmSplash->Show();
        if (mainCreated) frmSplash->Timer2_Timer();
        frmSplash->close();
        QCoreApplication::processEvents();
        EXPECT_FALSE(frmSplash.exists());
        ASSERT_TRUE(frmBible.exists());
        EXPECT_TRUE(frmBible->isVisible());
    }
}

// A window whose caption is empty shows no text in its frame rather than the program's name.
TEST_F(WindowFramesTest, EmptyCaptionsShowNoTextInTheFrame) {
    struct Case {
        const char* name;
        Form* window;
    } cases[] = {{"splash", frmSplash.get()}, {"djvu", frmDJVU.get()}, {"pdf", frmPDF.get()}};
    for (const Case& c : cases) {
        c.window->Show();
        ASSERT_TRUE(c.window->windowHandle()) << c.name;
        EXPECT_EQ(c.window->Caption(), QString()) << c.name;
        const QString title = c.window->windowHandle()->title();
        EXPECT_FALSE(title.isEmpty()) << c.name;
        EXPECT_TRUE(title.trimmed().isEmpty()) << c.name;
    }
    frmBible->setCaption(u"Menu Général - LSG"_s);
    EXPECT_EQ(frmBible->Caption(), u"Menu Général - LSG"_s);
    EXPECT_EQ(frmBible->windowTitle(), u"Menu Général - LSG"_s);
}

void collectSeparators(const QMenu* menu, QList<QAction*>& out) {
    for (QAction* a : menu->actions()) {
        if (a->isSeparator()) out << a;
        if (a->menu()) collectSeparators(a->menu(), out);
    }
}

// Separators of the menu bar and of the context menus are lines without text.
TEST_F(WindowFramesTest, MenuSeparatorsHaveNoText) {
    QList<QAction*> separators;
    for (QAction* a : frmBible->menuBar()->actions())
        if (a->menu()) collectSeparators(a->menu(), separators);
    for (const char* name : {"mnuRecherche", "mnuLexiquesC", "mnuContextuelFr"})
        collectSeparators(frmBible->menuItem(QString::fromLatin1(name))->menu(), separators);
    ASSERT_GT(separators.size(), 10);
    for (QAction* a : separators) EXPECT_EQ(a->text(), QString()) << a->objectName().toStdString();
}

// The texts of the menu that a right-click on `target` shows; `choose` (when not empty) is chosen.
QStringList contextMenuOf(QWidget* target, const QString& choose = {}) {
    QStringList texts;
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        QAction* chosen = nullptr;
        for (QAction* a : menu->actions()) {
            if (a->isSeparator()) continue;
            texts << a->text().section(u'\t', 0, 0).remove(u'&');
            if (a->text().section(u'\t', 0, 0).remove(u'&') == choose) chosen = a;
        }
        menu->close();
        if (chosen) chosen->trigger();
    });
    QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(3, 3), target->mapToGlobal(QPoint(3, 3)));
    QApplication::sendEvent(target, &e);
    return texts;
}

// The chapter and verse boxes speak French on a right-click, and pasted or dropped text goes
// through the same filter as typed keys: "Dieu" never reaches the verse.
TEST_F(WindowFramesTest, ChapterAndVerseBoxesFilterPastedAndDroppedText) {
    FrmBible& w = *frmBible;
    w.Show();
    const QStringList english = {"Undo", "Redo", "Cut", "Copy", "Paste", "Delete", "Select All"};
    for (TextBox* box : {w.txtChapitre, w.txtVerset}) {
        SCOPED_TRACE(box == w.txtVerset ? "verse" : "chapter");
        box->setText(u"1"_s);
        box->setCursorPosition(1);
        const QStringList texts = contextMenuOf(box);
        EXPECT_TRUE(texts.contains(u"Coller"_s)) << texts.join(u',').toStdString();
        for (const QString& t : texts) EXPECT_FALSE(english.contains(t)) << t.toStdString();

        QGuiApplication::clipboard()->setText(u"Dieu"_s);
        services.beeps = 0;
        contextMenuOf(box, u"Coller"_s);
        EXPECT_EQ(box->Text(), u"1"_s);
        EXPECT_EQ(services.beeps, 4);
        QGuiApplication::clipboard()->setText(u"2a/3\r\n"_s);
        contextMenuOf(box, u"Coller"_s);
        EXPECT_EQ(box->Text(), u"12/3"_s);

        box->setText(u"1"_s);
        box->setCursorPosition(1);
        QGuiApplication::clipboard()->setText(u"Dieu 5"_s);
        QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
        EXPECT_EQ(box->Text(), u"15"_s);

        box->setText(QString());
        QMimeData dropped;
        dropped.setText(u"Dieu 7"_s);
        QDragEnterEvent enter(QPoint(3, 3), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box, &enter);
        QDropEvent drop(QPointF(3, 3), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box, &drop);
        EXPECT_EQ(box->Text(), u"7"_s);
    }
}

// Opening and closing the version list's own drop-down is no change of focus: the caption stays.
TEST_F(WindowFramesTest, OpeningTheVersionListKeepsTheCaption) {
    FrmBible& w = *frmBible;
    w.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.cboversion->setFocus();
    QCoreApplication::processEvents();
    ASSERT_EQ(w.Caption(), u"Bible Kestrin 2006"_s);
    static_cast<QComboBox*>(w.cboversion)->showPopup();
    QCoreApplication::processEvents();
    ASSERT_TRUE(w.cboversion->view()->isVisible());
    EXPECT_EQ(w.Caption(), u"Bible Kestrin 2006"_s);
    w.cboversion->hidePopup();
    QCoreApplication::processEvents();
    EXPECT_EQ(w.Caption(), u"Bible Kestrin 2006"_s);
    w.txtChapitre->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(w.Caption(), u"Menu Général - BHS"_s);
}

}  // namespace
