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
#include <QImage>
#include <QMap>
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
#include "search/frm_recherche.h"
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

// The splash cannot be resized, minimised or maximised: it is a splash window, which window
// managers show without a frame, at a fixed size.
TEST_F(WindowFramesTest, TheSplashHasNoFrameAndAFixedSize) {
    FrmSplash& splash = *frmSplash;
    splash.Show();
    EXPECT_EQ(splash.windowType(), Qt::SplashScreen);
    EXPECT_EQ(splash.minimumSize(), splash.maximumSize());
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

// The items of the menu that a right-click on `target` shows, in order, each as its caption
// (access key left out) and its shortcut hint; the item captioned `choose` (when not empty) is
// chosen.
QList<std::pair<QString, QString>> contextMenuItems(QWidget* target, const QString& choose = {}) {
    QList<std::pair<QString, QString>> items;
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        QAction* chosen = nullptr;
        for (QAction* a : menu->actions()) {
            if (a->isSeparator()) continue;
            const QString caption = a->text().section(u'\t', 0, 0).remove(u'&');
            items.append({caption, a->text().section(u'\t', 1)});
            if (caption == choose) chosen = a;
        }
        menu->close();
        if (chosen) chosen->trigger();
    });
    QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(3, 3), target->mapToGlobal(QPoint(3, 3)));
    QApplication::sendEvent(target, &e);
    return items;
}

// The captions of that menu.
QStringList contextMenuOf(QWidget* target, const QString& choose = {}) {
    QStringList texts;
    for (const auto& [caption, hint] : contextMenuItems(target, choose)) texts << caption;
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

// The shortcut hint of each item of the edit menu a right-click on `target` shows, by caption.
QMap<QString, QString> editMenuHints(QWidget* target) {
    QMap<QString, QString> hints;
    for (const auto& [caption, hint] : contextMenuItems(target)) hints[caption] = hint;
    return hints;
}

// In the main window Ctrl+Z, Ctrl+V and Ctrl+A open the concordance and two dictionaries (the menu
// items win over the boxes' editing keys): the edit menus of its boxes show no hint for them, and
// keep the hints of the keys that still edit. A window without a menu bar keeps every hint.
TEST_F(WindowFramesTest, EditMenusShowNoShortcutTheMenuBarTakes) {
    FrmBible& w = *frmBible;
    w.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w, test::kPlatformWait));
    auto hint = [](QKeySequence::StandardKey k) {
        return QKeySequence(k).toString(QKeySequence::NativeText);
    };
    const QMap<QString, QString> inMainWindow = {
        {u"Annuler"_s, QString()},
        {u"Rétablir"_s, hint(QKeySequence::Redo)},
        {u"Couper"_s, hint(QKeySequence::Cut)},
        {u"Copier"_s, hint(QKeySequence::Copy)},
        {u"Coller"_s, QString()},
        {u"Supprimer"_s, QString()},
        {u"Tout sélectionner"_s, QString()},
    };
    ASSERT_FALSE(inMainWindow.value(u"Copier"_s).isEmpty());
    struct Case {
        const char* name;
        QWidget* box;
    } cases[] = {{"chapter", w.txtChapitre}, {"verse", w.txtVerset}, {"version", w.cboversion->lineEdit()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(editMenuHints(c.box), inMainWindow);
    }

    const QMap<QString, QString> elsewhere = editMenuHints(frmRecherche->txtMots);
    EXPECT_EQ(elsewhere.value(u"Annuler"_s), hint(QKeySequence::Undo));
    EXPECT_EQ(elsewhere.value(u"Coller"_s), hint(QKeySequence::Paste));
    EXPECT_EQ(elsewhere.value(u"Tout sélectionner"_s), hint(QKeySequence::SelectAll));
    EXPECT_FALSE(elsewhere.value(u"Coller"_s).isEmpty());
}

// A menu of the menu bar opened with the mouse and closed by Escape gives the keyboard back to the
// control that had it: the version list is not left, so the caption stays, and the program goes
// on. Escape in that control then ends it, as everywhere in the window.
TEST_F(WindowFramesTest, EscapeClosesAMenuOfTheBarAndGivesTheFocusBack) {
    FrmBible& w = *frmBible;
    w.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w, test::kPlatformWait));
    w.cboversion->setFocus();
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), w.cboversion);
    QMenuBar* bar = w.menuBar();
    for (QAction* top : bar->actions()) {
        if (!top->isVisible()) continue;
        SCOPED_TRACE(top->text().toStdString());
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(top).center());
        QWidget* menu = QApplication::activePopupWidget();
        ASSERT_NE(menu, nullptr);
        QTest::keyClick(menu, Qt::Key_Escape);
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_EQ(w.focusWidget(), w.cboversion);
        EXPECT_EQ(w.Caption(), u"Bible Kestrin 2006"_s);
        EXPECT_EQ(services.programEnds, 0);
        // The headless platform leaves the closed menu active; a window manager gives the
        // activation back to the window.
        w.activateWindow();
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == w.cboversion; },
                                    test::kPlatformWait));
        EXPECT_EQ(w.Caption(), u"Bible Kestrin 2006"_s);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(services.programEnds, 1);
}

// The reference label lies under the "<" and ">" arrows at its two ends: a reference too long for
// the room between them is drawn cut short, clear of the arrows, and the label keeps its text.
TEST_F(WindowFramesTest, AReferenceTooLongIsCutShortClearOfTheArrows) {
    FrmBible& w = *frmBible;
    Label* label = w.lblchapitre;
    const QString verse300 = QString(300, u'7');
    const struct Case {
        const char* name;
        QString reference;
    } cases[] = {{"usual", u"Genèse 1:1"_s}, {"300 digits", u"Genèse 1:"_s + verse300}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        label->setCaption(c.reference);
        EXPECT_EQ(label->Caption(), c.reference);
        QImage drawn(label->size(), QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::transparent);
        label->render(&drawn, QPoint(), QRegion(), QWidget::DrawChildren);
        int first = -1, last = -1;
        for (int x = 0; x < drawn.width(); ++x)
            for (int y = 0; y < drawn.height(); ++y)
                if (qAlpha(drawn.pixel(x, y)) > 0) {
                    if (first < 0) first = x;
                    last = x;
                    break;
                }
        ASSERT_GE(first, 0);
        for (Label* arrow : {w.lblprecedent, w.lblsuivant}) {
            const QRect under = arrow->geometry().translated(-label->pos()).intersected(label->rect());
            EXPECT_TRUE(last < under.left() || first > under.right())
                << arrow->Caption().toStdString() << ": ink " << first << ".." << last;
        }
        // Centred as before.
        EXPECT_LE(std::abs((first + last) / 2 - label->width() / 2), 2);
    }
}

// Opening and closing the version list's own drop-down is no change of focus: the caption stays.
TEST_F(WindowFramesTest, OpeningTheVersionListKeepsTheCaption) {
    FrmBible& w = *frmBible;
    w.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w, test::kPlatformWait));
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
