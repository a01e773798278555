// The program's real message boxes and input boxes, as the user meets them.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "platform/services.h"
#include "support/test_env.h"

using namespace Qt::StringLiterals;

namespace kestrin {
namespace {

// What the box that a call opens shows, read while it is open; the box is then closed as Escape
// closes it.
struct ShownBox {
    QStringList buttons;
    bool fixedSize = false;
    bool minimiseOrMaximise = true;
    bool seen = false;
};

ShownBox readBox(const std::function<void()>& open) {
    ShownBox shown;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!box) return;
        shown.seen = true;
        // Let the box finish laying itself out, as it does once on screen.
        box->resize(box->width() + 40, box->height() + 40);
        QCoreApplication::sendPostedEvents(box, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
        for (QAbstractButton* b : box->findChildren<QPushButton*>())
            if (b->isVisible()) shown.buttons << b->text().remove(u'&');
        shown.buttons.sort();
        shown.fixedSize = box->minimumSize() == box->maximumSize();
        shown.minimiseOrMaximise =
            box->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
        box->reject();
    });
    open();
    return shown;
}

// Real boxes, not the scripted ones the tests install.
class RealDialogsTest : public test::WindowTest {
protected:
    void SetUp() override {
        test::WindowTest::SetUp();
        setDialogs(nullptr);
    }
    void TearDown() override {
        setDialogs(&dialogs);
        test::WindowTest::TearDown();
    }
};

// Every standard button of every box reads in French, and no box can be resized, minimised or
// maximised.
TEST_F(RealDialogsTest, EveryStandardButtonReadsInFrenchAndNoBoxCanBeResized) {
    const struct Case {
        const char* name;
        std::function<void()> open;
        QStringList buttons;
    } cases[] = {
        {"OK", [] { MsgBox(u"Texte"_s, vbOKOnly); }, {u"OK"_s}},
        {"OK, Annuler", [] { MsgBox(u"Texte"_s, vbOKCancel); }, {u"Annuler"_s, u"OK"_s}},
        {"Oui, Non", [] { MsgBox(u"Texte"_s, vbYesNo | vbQuestion); }, {u"Non"_s, u"Oui"_s}},
        {"Oui, Non, Annuler", [] { MsgBox(u"Texte"_s, vbYesNoCancel); }, {u"Annuler"_s, u"Non"_s, u"Oui"_s}},
        {"Réessayer, Annuler", [] { MsgBox(u"Texte"_s, vbRetryCancel); }, {u"Annuler"_s, u"Réessayer"_s}},
        {"Abandonner, Réessayer, Ignorer",
         [] { MsgBox(u"Texte"_s, vbAbortRetryIgnore); },
         {u"Abandonner"_s, u"Ignorer"_s, u"Réessayer"_s}},
        {"input box", [] { InputBox(u"Votre mot"_s); }, {u"Annuler"_s, u"OK"_s}},
        {"password box", [] { PasswordBox(u"Mot de passe"_s); }, {u"Annuler"_s, u"OK"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ShownBox shown = readBox(c.open);
        ASSERT_TRUE(shown.seen);
        EXPECT_EQ(shown.buttons, c.buttons);
        EXPECT_TRUE(shown.fixedSize);
        EXPECT_FALSE(shown.minimiseOrMaximise);
    }
}

// Cancelling an input box gives an empty text, as the callers expect.
TEST_F(RealDialogsTest, CancellingAnInputBoxGivesAnEmptyText) {
    QString answer = u"unchanged"_s;
    readBox([&] { answer = InputBox(u"Votre mot"_s, kProgramTitle, u"lumière"_s); });
    EXPECT_EQ(answer, QString());
}

}  // namespace
}  // namespace kestrin
