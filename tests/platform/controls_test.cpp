#include "platform/controls.h"

#include <gtest/gtest.h>

#include <QMenu>
#include <QMouseEvent>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <array>
#include <functional>
#include <stdexcept>
#include <vector>

#include "platform/form.h"
#include "platform/menu.h"
#include "support/test_env.h"

using namespace Qt::StringLiterals;

using namespace kestrin;

namespace {

// A small window with a default and a cancel button, for the control semantics.
class FrmProbe : public Form {
public:
    FrmProbe() {
        setClientSizeTwips(3000, 2000);
        box = new TextBox(client());
        combo = new ComboBox(client());
        rich = new RichTextBox(client());
        label = new Label(client());
        ok = new CommandButton(client(), "OK");
        cancel = new CommandButton(client(), "Annuler");
        setDefaultButton(ok);
        setCancelButton(cancel);
        ok->Click = [this] { ++okClicks; };
        cancel->Click = [this] { ++cancelClicks; };
    }
    void Form_Load() override { ++loads; }
    void Form_Unload() override { ++*unloads; }
    TextBox* box;
    ComboBox* combo;
    RichTextBox* rich;
    Label* label;
    CommandButton* ok;
    CommandButton* cancel;
    int loads = 0, okClicks = 0, cancelClicks = 0;
    int* unloads = &ignoredUnloads;
    static inline int ignoredUnloads = 0;
};

FormHandle<FrmProbe> frmProbe;

// A window whose load asks for itself, as a window does when its load runs a command that shows it.
class FrmSelfShowing : public Form {
public:
    void Form_Load() override;
    int loads = 0;
    FrmSelfShowing* seenDuringLoad = nullptr;
};
FormHandle<FrmSelfShowing> frmSelfShowing;
void FrmSelfShowing::Form_Load() {
    ++loads;
    seenDuringLoad = frmSelfShowing.get();
    frmSelfShowing->Show();
}

class ControlsTest : public test::WindowTest {};

}  // namespace

TEST_F(ControlsTest, WritingTextRunsChangeOnlyWhenItDiffers) {
    int boxChanges = 0, comboChanges = 0, richChanges = 0, labelChanges = 0;
    frmProbe->box->Change = [&] { ++boxChanges; };
    frmProbe->combo->Change = [&] { ++comboChanges; };
    frmProbe->rich->Change = [&] { ++richChanges; };
    frmProbe->label->Change = [&] { ++labelChanges; };
    frmProbe->label->setCaption("mot");
    frmProbe->label->setCaption("mot");
    frmProbe->box->setText("3");
    frmProbe->box->setText("3");
    frmProbe->combo->setText("LSG");
    frmProbe->combo->setText("LSG");
    frmProbe->rich->setText("texte");
    frmProbe->rich->setText("texte");
    EXPECT_EQ(boxChanges, 1);
    EXPECT_EQ(comboChanges, 1);
    EXPECT_EQ(richChanges, 1);
    EXPECT_EQ(labelChanges, 1);
    frmProbe->label->setCaption(QString());
    EXPECT_EQ(labelChanges, 2);
    // The handler runs inside the write, before the writer's next statement.
    QString seen;
    frmProbe->box->Change = [&] { seen = frmProbe->box->Text(); };
    frmProbe->box->setText("4");
    EXPECT_EQ(seen, "4");
}

TEST_F(ControlsTest, RichTextBoxGivesBackTheTextAsWritten) {
    RichTextBox* r = frmProbe->rich;
    int changes = 0;
    r->Change = [&] { ++changes; };
    r->setText("a\r\nb");
    r->setText("a\r\nb");
    EXPECT_EQ(r->Text(), "a\r\nb");
    EXPECT_EQ(changes, 1);
    // After the user types, line ends come back as CR LF.
    frmProbe->Show();
    r->setFocus();
    r->moveCursor(QTextCursor::End);
    QTest::keyClicks(r, "c");
    EXPECT_EQ(r->Text(), "a\r\nbc");
    EXPECT_EQ(changes, 2);
}

TEST_F(ControlsTest, FormattingTheRichTextBoxIsNoChange) {
    int changes = 0;
    frmProbe->rich->setText("abc");
    frmProbe->rich->Change = [&] { ++changes; };
    frmProbe->rich->setFontName("Times");
    frmProbe->rich->setFontSize(18);
    frmProbe->rich->setAlignment(Alignment::Right);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(frmProbe->rich->Text(), "abc");
    EXPECT_DOUBLE_EQ(frmProbe->rich->FontSize(), 18);
    EXPECT_EQ(frmProbe->rich->FontName(), "Times");
}

// Every line written, the first as the last, takes the box's font and alignment, whether the box
// was formatted before or after the text; the caret is at the top and there is nothing to undo.
TEST_F(ControlsTest, EveryLineOfTheRichTextBoxTakesItsFormat) {
    RichTextBox* r = frmProbe->rich;
    const auto check = [r](const QString& family, double points, Qt::Alignment align, int lines) {
        SCOPED_TRACE(family.toStdString());
        QTextDocument* d = r->document();
        EXPECT_EQ(d->blockCount(), lines);
        for (QTextBlock b = d->begin(); b != d->end(); b = b.next()) {
            EXPECT_EQ(b.blockFormat().alignment() & ~Qt::AlignAbsolute, align) << b.blockNumber();
            EXPECT_EQ(b.blockFormat().layoutDirection(), Qt::LeftToRight) << b.blockNumber();
            for (auto f = b.begin(); !f.atEnd(); ++f) {
                EXPECT_EQ(f.fragment().charFormat().font().family(), family) << b.blockNumber();
                EXPECT_DOUBLE_EQ(f.fragment().charFormat().font().pointSizeF(), points) << b.blockNumber();
            }
        }
        EXPECT_EQ(r->textCursor().position(), 0);
        EXPECT_FALSE(d->isUndoAvailable());
        EXPECT_EQ(r->currentCharFormat().font().family(), family);
    };
    QString lines;
    for (int i = 1; i <= 50; ++i) lines += u"\r\nGn 1:"_s + QString::number(i);
    r->setText(lines);
    const QString family = r->FontName();
    check(family, r->FontSize(), Qt::AlignLeft, 51);
    r->setFontName(u"Times"_s);
    r->setFontSize(18);
    r->setAlignment(Alignment::Right);
    check(u"Times"_s, 18, Qt::AlignRight, 51);
    r->setText(u"un\r\ndeux"_s);
    check(u"Times"_s, 18, Qt::AlignRight, 2);
    EXPECT_EQ(r->Text(), u"un\r\ndeux"_s);
    EXPECT_EQ(r->document()->toPlainText(), u"un\ndeux"_s);
}

// A setting given again with the value it has leaves the box as a new layout leaves it: the caret at
// the start with no selection, nothing to undo, every line in the box's format; text edited since
// the last layout is brought back to the box's format.
TEST_F(ControlsTest, ASettingGivenAgainLeavesTheBoxAsANewLayout) {
    RichTextBox* r = frmProbe->rich;
    const std::vector<std::pair<const char*, std::function<void(RichTextBox*)>>> settings = {
        {"font name", [](RichTextBox* b) { b->setFontName(b->FontName()); }},
        {"font size", [](RichTextBox* b) { b->setFontSize(b->FontSize()); }},
        {"alignment", [](RichTextBox* b) { b->setAlignment(b->alignment()); }},
        {"right to left", [](RichTextBox* b) { b->setRightToLeft(false); }},
    };
    for (const bool edited : {false, true}) {
        for (const auto& [name, again] : settings) {
            SCOPED_TRACE(std::string(name) + (edited ? ", after an edit" : ""));
            r->setFontName(u"Times"_s);
            r->setFontSize(18);
            r->setAlignment(Alignment::Right);
            r->setText(u"un deux\r\ntrois quatre\r\ncinq"_s);
            r->setSelStart(3);
            r->setSelLength(4);
            if (edited) {
                QTextCharFormat odd;
                odd.setFont(QFont(u"Courier"_s, 9));
                r->textCursor().insertText(u"XY"_s, odd);
            }
            again(r);
            QTextDocument* d = r->document();
            EXPECT_EQ(d->toPlainText(),
                      edited ? u"un XY\ntrois quatre\ncinq"_s : u"un deux\ntrois quatre\ncinq"_s);
            for (QTextBlock b = d->begin(); b != d->end(); b = b.next()) {
                EXPECT_EQ(b.blockFormat().alignment() & ~Qt::AlignAbsolute, Qt::AlignRight)
                    << b.blockNumber();
                for (auto f = b.begin(); !f.atEnd(); ++f) {
                    EXPECT_EQ(f.fragment().charFormat().font().family(), u"Times"_s) << b.blockNumber();
                    EXPECT_DOUBLE_EQ(f.fragment().charFormat().font().pointSizeF(), 18) << b.blockNumber();
                }
            }
            EXPECT_FALSE(r->textCursor().hasSelection());
            if (!edited) EXPECT_EQ(r->textCursor().position(), 0);
            EXPECT_FALSE(d->isUndoAvailable());
            EXPECT_EQ(r->currentCharFormat().font().family(), u"Times"_s);
            r->setText(QString());
        }
    }
}

// A box whose document is deferred gives its text back at once and fires Change as it is written;
// its document takes the text, formatted as any box's, the first time the box is painted, focused,
// typed into, clicked or asked for its selection.
TEST_F(ControlsTest, ADeferredRichTextBoxLaysOutItsTextWhenFirstNeeded) {
    frmProbe->Show();
    const std::vector<std::pair<const char*, std::function<void(RichTextBox*)>>> needs = {
        {"paint", [](RichTextBox* r) { r->grab(); }},
        {"focus",
         [](RichTextBox* r) {
             QFocusEvent in(QEvent::FocusIn, Qt::OtherFocusReason);
             QCoreApplication::sendEvent(r, &in);
         }},
        {"key", [](RichTextBox* r) { QTest::keyClick(r, Qt::Key_Right); }},
        {"click", [](RichTextBox* r) { QTest::mouseClick(r->viewport(), Qt::LeftButton, {}, QPoint(2, 2)); }},
        {"selection", [](RichTextBox* r) { (void)r->SelText(); }},
        {"deferral ended", [](RichTextBox* r) { r->setDocumentDeferred(false); }},
    };
    for (const auto& [name, need] : needs) {
        SCOPED_TRACE(name);
        auto* r = new RichTextBox(frmProbe->client());
        r->setFontName(u"Times"_s);
        r->setAlignment(Alignment::Right);
        r->setDocumentDeferred(true);
        int changes = 0;
        r->Change = [&] { ++changes; };
        r->setText(u"un\r\ndeux"_s);
        EXPECT_EQ(r->Text(), u"un\r\ndeux"_s);
        EXPECT_EQ(changes, 1);
        EXPECT_EQ(r->document()->toPlainText(), QString());
        need(r);
        QTextDocument* d = r->document();
        EXPECT_EQ(d->toPlainText(), u"un\ndeux"_s);
        for (QTextBlock b = d->begin(); b != d->end(); b = b.next()) {
            EXPECT_EQ(b.blockFormat().alignment() & ~Qt::AlignAbsolute, Qt::AlignRight) << b.blockNumber();
            for (auto f = b.begin(); !f.atEnd(); ++f)
                EXPECT_EQ(f.fragment().charFormat().font().family(), u"Times"_s) << b.blockNumber();
        }
        EXPECT_FALSE(d->isUndoAvailable());
        EXPECT_EQ(r->Text(), u"un\r\ndeux"_s);
        EXPECT_EQ(changes, 1);
        delete r;
    }
}

// A list whose rows are deferred counts and gives back the rows added from code at once; when it is
// first painted, focused, sent a key, clicked or a row is selected it holds them as items, and ends
// up as a list that had them from the start: same items, same selected row, same Click count.
TEST_F(ControlsTest, ADeferredListBoxEndsAsAListThatHadItsRowsFromTheStart) {
    frmProbe->Show();
    const std::vector<std::pair<const char*, std::function<void(ListBox*)>>> needs = {
        {"paint", [](ListBox* l) { l->grab(); }},
        {"focus",
         [](ListBox* l) {
             QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
             QCoreApplication::sendEvent(l, &in);
         }},
        {"key", [](ListBox* l) { QTest::keyClick(l, Qt::Key_End); }},
        {"click", [](ListBox* l) { QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, QPoint(5, 5)); }},
        {"row selected", [](ListBox* l) { l->setListIndex(1); }},
        {"deferral ended", [](ListBox* l) { l->setRowsDeferred(false); }},
    };
    // An empty row among them: rows kept back to back must keep it.
    const QStringList rows = {u"Gen 1:1"_s, u"Gen 1:2"_s, u"Exo 3:14"_s, QString(), u"Lév 1:1"_s};
    auto textRows = [](const QStringList& list) {
        TextRows r;
        for (const QString& row : list) r.append(row);
        return r;
    };
    for (const auto& [name, need] : needs) {
        SCOPED_TRACE(name);
        struct Seen {
            QStringList items;
            int index, clicks;
        };
        auto run = [&, need = need](bool deferred) {
            auto* l = new ListBox(frmProbe->client());
            l->setGeometry(0, 0, 120, 60);
            l->show();
            int clicks = 0;
            l->Click = [&] { ++clicks; };
            l->setRowsDeferred(deferred);
            l->AddItem(rows[0]);
            l->addItems(rows.mid(1, 2));
            l->addRows(textRows(rows.mid(3)));
            EXPECT_EQ(l->ListCount(), 5);
            for (int i = 0; i < 5; ++i) EXPECT_EQ(l->List(i), rows[i]);
            EXPECT_EQ(l->count(), deferred ? 0 : 5);
            EXPECT_EQ(l->ListIndex(), -1);
            EXPECT_EQ(l->Text(), QString());
            need(l);
            Seen seen{{}, l->ListIndex(), clicks};
            for (int i = 0; i < l->count(); ++i) seen.items << l->item(i)->text();
            EXPECT_EQ(l->ListCount(), 5);
            delete l;
            return seen;
        };
        const Seen plain = run(false), deferred = run(true);
        EXPECT_EQ(deferred.items, rows);
        EXPECT_EQ(deferred.items, plain.items);
        EXPECT_EQ(deferred.index, plain.index);
        EXPECT_EQ(deferred.clicks, plain.clicks);
    }
    // Rows handed over whole to an empty list, then more after them; emptying drops them all.
    ListBox l(frmProbe->client());
    l.setRowsDeferred(true);
    l.addRows(textRows(rows));
    l.addRows(textRows(rows.mid(0, 1)));
    EXPECT_EQ(l.ListCount(), 6);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(l.List(i), rows[i % 5]);
    l.Clear();
    EXPECT_EQ(l.ListCount(), 0);
    EXPECT_EQ(l.List(0), QString());
    l.setRowsDeferred(false);
    EXPECT_EQ(l.count(), 0);
}

TEST_F(ControlsTest, TypingRunsKeyPressThenChange) {
    std::vector<int> keys;
    int changes = 0;
    frmProbe->box->KeyPress = [&](int& k) {
        keys.push_back(k);
        if (k == 'x') k = 0;
    };
    frmProbe->box->Change = [&] { ++changes; };
    QTest::keyClicks(frmProbe->box, "1x2");
    EXPECT_EQ(keys, (std::vector<int>{'1', 'x', '2'}));
    EXPECT_EQ(frmProbe->box->Text(), "12");
    EXPECT_EQ(changes, 2);
    QTest::keyClick(frmProbe->box, Qt::Key_Backspace);
    EXPECT_EQ(keys.back(), 8);
    EXPECT_EQ(frmProbe->box->Text(), "1");
}

// A handler that throws anything but a file error is a fault of the program: it is logged with the
// menu item's name or the control's event, and the control carries on as before.
TEST_F(ControlsTest, AFaultInAHandlerIsLoggedWithWhereItRan) {
    MenuItem item(u"mnuFaute"_s, u"Faute"_s, false, frmProbe.get());
    item.Click = [] { throw std::logic_error("menu fault"); };
    frmProbe->label->Click = [] { throw std::logic_error("label fault"); };
    frmProbe->box->KeyPress = [](int&) { throw std::logic_error("key fault"); };
    const struct {
        const char* what;
        std::function<void()> act;
        QString step;   // how the message names the step
        QString fault;  // its end: the function the step runs in and the exception's text
    } cases[] = {
        {"a menu item's command", [&] { item.click(); }, u"step mnuFaute at "_s,
         u"(click) failed: menu fault"_s},
        // The control's event, not the helper that runs its handler.
        {"a click on a label", [] { QTest::mouseClick(frmProbe->label, Qt::LeftButton); }, u"controls.cpp:"_s,
         u"(mouseReleaseEvent) failed: label fault"_s},
        {"a key typed in a box", [] { QTest::keyClick(frmProbe->box, 'a'); }, u"controls.cpp:"_s,
         u"(keyPressEvent) failed: key fault"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::LogRecorder log;
        c.act();
        ASSERT_EQ(log.logged.size(), 1u);
        const QString& m = log.logged[0].message;
        EXPECT_TRUE(m.contains(c.step)) << m.toStdString();
        EXPECT_TRUE(m.endsWith(c.fault)) << m.toStdString();
    }
    // The key went on into the box, as when its handler leaves it unchanged.
    EXPECT_EQ(frmProbe->box->Text(), u"a"_s);
}

TEST_F(ControlsTest, EnterPressesTheDefaultButtonAndEscapeTheCancelButton) {
    frmProbe->Show();
    frmProbe->box->setFocus();
    QTest::keyClick(frmProbe->box, Qt::Key_Return);
    QTest::keyClick(frmProbe->combo->lineEdit(), Qt::Key_Enter);
    QTest::keyClick(frmProbe->box, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(frmProbe->okClicks, 3);
    // Enter on a button presses that button, not the default one.
    frmProbe->cancel->setFocus();
    QTest::keyClick(frmProbe->cancel, Qt::Key_Return);
    EXPECT_EQ(frmProbe->cancelClicks, 1);
    EXPECT_EQ(frmProbe->okClicks, 3);
    frmProbe->ok->setFocus();
    QTest::keyClick(frmProbe->ok, Qt::Key_Return);
    EXPECT_EQ(frmProbe->okClicks, 4);
    QTest::keyClick(frmProbe->box, Qt::Key_Escape);
    EXPECT_EQ(frmProbe->cancelClicks, 2);
    EXPECT_EQ(frmProbe->box->Text(), "");
}

// A default or cancel button the window has hidden, itself or inside a hidden container, cannot be
// pressed by its key either; the window need not be shown for this to hold.
TEST_F(ControlsTest, AHiddenDefaultOrCancelButtonIgnoresItsKey) {
    struct Case {
        const char* name;
        bool hideOk, hideCancel, hideContainer;
        int okClicks, cancelClicks;  // after Enter, then Escape, in the text box
    } cases[] = {
        {"both shown", false, false, false, 1, 1},
        {"default hidden", true, false, false, 0, 1},
        {"cancel hidden", false, true, false, 1, 0},
        {"container hidden", false, false, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FormHandleBase::resetAll();
        FrmProbe& w = *frmProbe;
        auto* container = new QWidget(w.client());
        if (c.hideContainer) {
            w.ok->setParent(container);
            w.cancel->setParent(container);
            container->hide();
        }
        w.ok->setHidden(c.hideOk);
        w.cancel->setHidden(c.hideCancel);
        QTest::keyClick(w.box, Qt::Key_Return);
        QTest::keyClick(w.box, Qt::Key_Escape);
        EXPECT_EQ(w.okClicks, c.okClicks);
        EXPECT_EQ(w.cancelClicks, c.cancelClicks);
    }
}

TEST_F(ControlsTest, ComboBoxKeepsAnEditTextOutsideItsListAndClearEmptiesBoth) {
    ComboBox* c = frmProbe->combo;
    int changes = 0;
    c->Change = [&] { ++changes; };
    c->AddItem("Genèse");
    EXPECT_EQ(c->Text(), "");  // adding an item leaves the edit text
    EXPECT_EQ(changes, 0);
    c->AddItem("Exode");
    c->setText("Livre");
    EXPECT_EQ(c->Text(), "Livre");
    EXPECT_EQ(c->ListCount(), 2);
    int clicks = 0;
    c->Click = [&] { ++clicks; };
    c->setListIndex(1);
    EXPECT_EQ(c->Text(), "Exode");
    EXPECT_EQ(clicks, 1);
    c->Clear();
    EXPECT_EQ(c->ListCount(), 0);
    EXPECT_EQ(c->Text(), "");
    // Enter never inserts the typed text into the list.
    frmProbe->Show();
    c->setFocus();
    QTest::keyClicks(c->lineEdit(), "Levitique");
    QTest::keyClick(c->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(c->ListCount(), 0);
}

// A menu that opens and closes over a box, or another window that comes in front and goes, leaves
// the box's focus alone: neither GotFocus nor LostFocus runs, whereas moving the focus between
// boxes runs both.
TEST_F(ControlsTest, AMenuOrAnotherWindowInFrontIsNoFocusChange) {
    frmProbe->Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frmProbe.get(), test::kPlatformWait));
    struct Case {
        const char* name;
        QWidget* widget;
        ControlEvents* events;
    } cases[] = {
        {"text box", frmProbe->box, frmProbe->box},
        {"rich text box", frmProbe->rich, frmProbe->rich},
        {"combo box", frmProbe->combo, frmProbe->combo},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frmProbe->ok->setFocus();
        QApplication::processEvents();
        int got = 0, lost = 0;
        c.events->GotFocus = [&] { ++got; };
        c.events->LostFocus = [&] { ++lost; };
        c.widget->setFocus();
        QApplication::processEvents();
        ASSERT_EQ(got, 1);
        QMenu menu(frmProbe.get());
        menu.addAction(u"Quitter"_s);
        menu.popup(frmProbe->mapToGlobal(QPoint(5, 5)));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu, test::kPlatformWait));
        menu.close();
        QApplication::processEvents();
        EXPECT_EQ(got, 1);
        EXPECT_EQ(lost, 0);
        {
            QWidget other;
            other.resize(100, 100);
            other.show();
            other.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&other, test::kPlatformWait));
            EXPECT_EQ(lost, 0);
            frmProbe->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(frmProbe.get(), test::kPlatformWait));
            QApplication::processEvents();
            EXPECT_EQ(got, 1);
            EXPECT_EQ(lost, 0);
            EXPECT_TRUE(c.widget->hasFocus() || c.widget->isAncestorOf(QApplication::focusWidget()));
        }
        frmProbe->ok->setFocus();
        QApplication::processEvents();
        EXPECT_EQ(lost, 1);
        c.events->GotFocus = nullptr;
        c.events->LostFocus = nullptr;
    }
}

TEST_F(ControlsTest, DoubleClickSelectsTheRunBetweenBlanks) {
    RichTextBox* r = frmProbe->rich;
    r->setText("pa,nta de. dokima,zete( to. kalo.n");
    struct Case {
        int pos;
        const char* expected;
    } cases[] = {{0, "pa,nta"}, {3, "pa,nta"}, {6, "pa,nta"}, {12, "dokima,zete("}, {33, "kalo.n"}};
    for (const Case& c : cases) {
        r->selectRunAt(c.pos);
        EXPECT_EQ(r->SelText(), QString::fromLatin1(c.expected)) << c.pos;
    }
    // A real double-click on the first word.
    frmProbe->Show();
    r->setFocus();
    QTextCursor at(r->document());
    at.setPosition(2);
    int dbl = 0;
    r->DblClick = [&] { ++dbl; };
    QTest::mouseDClick(r->viewport(), Qt::LeftButton, {}, r->cursorRect(at).center() + QPoint(2, 0));
    EXPECT_EQ(r->SelText(), "pa,nta");
    EXPECT_EQ(dbl, 1);
}

TEST_F(ControlsTest, RightToLeftNeverReordersTheText) {
    RichTextBox* r = frmProbe->rich;
    r->setRightToLeft(true);
    r->setAlignment(Alignment::Right);
    r->setText("tyviar>B");
    EXPECT_EQ(r->Text(), "tyviar>B");
    EXPECT_EQ(r->document()->defaultTextOption().textDirection(), Qt::LeftToRight);
    EXPECT_TRUE(r->RightToLeft());
}

TEST_F(ControlsTest, AWindowShownAgainAfterAHideStaysWhereItWas) {
    frmProbe->Show();
    const QPoint first = frmProbe->pos();
    const QPoint moved = first + QPoint(37, 23);
    frmProbe->move(moved);
    frmProbe->Hide();
    frmProbe->Show();
    EXPECT_EQ(frmProbe->pos(), moved);
    // A new window is placed afresh.
    frmProbe.Unload();
    frmProbe->Show();
    EXPECT_EQ(frmProbe->pos(), first);
}

TEST_F(ControlsTest, HandleCreatesOnceAndUnloadDestroys) {
    EXPECT_FALSE(frmProbe.exists());
    FrmProbe* first = frmProbe.get();
    EXPECT_TRUE(frmProbe.exists());
    EXPECT_EQ(frmProbe->loads, 1);
    EXPECT_EQ(frmProbe.get(), first);
    EXPECT_EQ(first->loads, 1);
    int unloads = 0;
    first->unloads = &unloads;
    frmProbe.Unload();
    EXPECT_EQ(unloads, 1);
    EXPECT_FALSE(frmProbe.exists());
    EXPECT_EQ(frmProbe->loads, 1);  // a new window, loaded anew
}

TEST_F(ControlsTest, AFailingHandlerDoesNotLeaveTheEvent) {
    frmProbe->box->Change = [] { throw std::runtime_error("boom"); };
    EXPECT_NO_THROW(frmProbe->box->setText("x"));
    EXPECT_EQ(frmProbe->box->Text(), "x");
}

TEST_F(ControlsTest, TimerRunsItsHandlerWhileEnabled) {
    int ticks = 0;
    Timer t(nullptr, 5, true, [&] { ++ticks; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 2; }, test::kPlatformWait));
    t.setEnabled(false);
    const int stopped = ticks;
    QTest::qWait(30);
    EXPECT_EQ(ticks, stopped);
}

TEST_F(ControlsTest, RightToLeftTextWrapsFromItsRightEnd) {
    RichTextBox* r = frmProbe->rich;
    frmProbe->Show();
    r->setGeometry(0, 0, 200, 200);
    QApplication::processEvents();
    r->setFontSize(12);
    // Display order: the first word read is the last one stored.
    const QString stored = "w10 w09 w08 w07 w06 w05 w04 w03 w02 w01 w00";
    r->setRightToLeft(true);
    r->setAlignment(Alignment::Right);
    r->setText(stored);
    EXPECT_EQ(r->Text(), stored);
    // The first line shown holds the end of the stored text; every word stays whole and in order.
    const QStringList shown = r->document()->toRawText().split(QChar::LineSeparator);
    ASSERT_GT(shown.size(), 1);
    EXPECT_TRUE(shown.first().endsWith("w00"));
    EXPECT_TRUE(shown.last().startsWith("w10"));
    QStringList back = shown;
    std::reverse(back.begin(), back.end());
    EXPECT_EQ(back.join(' '), stored);
    // Selections and positions speak of the text as written.
    const int docPos = r->document()->toRawText().indexOf("w01") + 1;
    r->selectRunAt(docPos);
    EXPECT_EQ(r->SelText(), "w01");
    EXPECT_EQ(r->SelStart(), stored.indexOf("w01"));
    EXPECT_EQ(r->SelLength(), 3);
    r->setSelStart(stored.indexOf("w09"));
    r->setSelLength(3);
    EXPECT_EQ(r->SelText(), "w09");
    // Text read in the usual direction wraps as usual.
    r->setAlignment(Alignment::Left);
    EXPECT_EQ(r->toPlainText(), stored);
    EXPECT_EQ(r->Text(), stored);
}

TEST_F(ControlsTest, RightToLeftWrappingKeepsLineEndsAndLongWords) {
    RichTextBox* r = frmProbe->rich;
    frmProbe->Show();
    r->setGeometry(0, 0, 120, 200);
    QApplication::processEvents();
    r->setRightToLeft(true);
    r->setAlignment(Alignment::Right);
    const QString longWord(200, u'x');
    r->setText("a b\r\n" + longWord + " c\r\n");
    EXPECT_EQ(r->Text(), "a b\r\n" + longWord + " c\r\n");
    const QStringList paragraphs = r->document()->toRawText().split(QChar::ParagraphSeparator);
    ASSERT_EQ(paragraphs.size(), 3);
    EXPECT_EQ(paragraphs[0], "a b");
    EXPECT_EQ(paragraphs[1], "c" + QString(QChar::LineSeparator) + longWord);
    EXPECT_EQ(paragraphs[2], "");
}

// The window asked for while it loads is the one loading: shown, not built or loaded again.
TEST_F(ControlsTest, AWindowAskedForDuringItsLoadIsShownAndNotBuiltAgain) {
    FrmSelfShowing* w = frmSelfShowing.get();
    EXPECT_EQ(w->seenDuringLoad, w);
    EXPECT_EQ(w->loads, 1);
    EXPECT_TRUE(w->Visible());
    frmSelfShowing->Show();
    EXPECT_EQ(frmSelfShowing.get(), w);
    EXPECT_EQ(w->loads, 1);
}

TEST_F(ControlsTest, RichTextBoxReportsMovesAndTheCharacterUnderAPoint) {
    RichTextBox* r = frmProbe->rich;
    r->setGeometry(0, 0, 180, 100);
    r->setText("abc def");
    std::vector<std::array<int, 4>> moves;
    r->MouseMove = [&](int b, int s, int x, int y) { moves.push_back({b, s, x, y}); };
    frmProbe->Show();
    QMouseEvent move(QEvent::MouseMove, QPointF(10, 7), r->viewport()->mapToGlobal(QPointF(10, 7)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(r->viewport(), &move);
    ASSERT_FALSE(moves.empty());
    EXPECT_EQ(moves.back(), (std::array<int, 4>{0, 0, 150, 105}));  // no button, in twips
    // The character under a point, never the nearest one beside the text.
    QTextCursor c(r->document());
    c.setPosition(4);
    const QRect d = r->cursorRect(c);
    EXPECT_EQ(r->CharFromPos(QPoint(d.left() + 2, d.center().y())), 4);
    EXPECT_EQ(r->CharFromPos(QPoint(170, d.center().y())), -1);
    EXPECT_EQ(r->CharFromPos(QPoint(d.left() + 2, 95)), -1);
}
