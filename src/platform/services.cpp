/*
 * Puts message boxes, text prompts, the clipboard, the browser and program exit behind two
 * replaceable interfaces. Callers go through dialogs() and services(), which pick the replacement
 * if one is set and the Qt implementation otherwise. The dialogs translate between the numeric
 * styles and answers of the header and Qt's own buttons, and block the caller until the user
 * answers.
 */
#include "platform/services.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QInputDialog>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>
#include <QWidget>
#include <utility>

using namespace Qt::StringLiterals;

namespace kestrin {
namespace {

// The captions of the standard buttons, in French whatever the toolkit's own language.
QString frenchCaption(QMessageBox::StandardButton b) {
    static const std::pair<QMessageBox::StandardButton, const char16_t*> captions[] = {
        {QMessageBox::Cancel, u"Annuler"},  {QMessageBox::Abort, u"Abandonner"},
        {QMessageBox::Retry, u"Réessayer"}, {QMessageBox::Ignore, u"Ignorer"},
        {QMessageBox::Yes, u"Oui"},         {QMessageBox::No, u"Non"},
    };
    // Ok is not in the table: it falls through to the last return, as would a button added to a
    // box without a caption here.
    for (const auto& [button, caption] : captions)
        if (button == b) return QString::fromUtf16(caption);
    return u"OK"_s;
}

// The input box at the fixed size of its contents, as the message boxes are: its layout, made
// when it is first shown, would otherwise let it grow wide.
class FixedInputDialog : public QInputDialog {
public:
    using QInputDialog::QInputDialog;

protected:
    void showEvent(QShowEvent* e) override {
        // Set before the base class handles the event, so that the size is already fixed when the
        // box appears.
        if (QLayout* l = layout()) l->setSizeConstraint(QLayout::SetFixedSize);
        QInputDialog::showEvent(e);
    }
};

class RealDialogs : public Dialogs {
public:
    int msgBox(const QString& prompt, int style, const QString& title) override {
        QMessageBox box(QApplication::activeWindow());
        box.setWindowTitle(title);
        box.setText(prompt);
        // The style is a sum read in two parts: 36 is 32 + 4, so the mask 0x70 gives vbQuestion
        // and 0x7 below gives vbYesNo. A style without a known icon value shows no icon.
        switch (style & 0x70) {
            case vbCritical:
                box.setIcon(QMessageBox::Critical);
                break;
            case vbQuestion:
                box.setIcon(QMessageBox::Question);
                break;
            case vbExclamation:
                box.setIcon(QMessageBox::Warning);
                break;
            case vbInformation:
                box.setIcon(QMessageBox::Information);
                break;
            default:
                break;
        }
        struct B {
            QMessageBox::StandardButton b;
            int r;
        };
        // Pairs each Qt button with the answer callers expect. The list drives the buttons shown,
        // their captions and the translation of the click, so a new style needs only a case here.
        std::vector<B> buttons;
        switch (style & 0x7) {
            case vbOKCancel:
                buttons = {{QMessageBox::Ok, vbOK}, {QMessageBox::Cancel, vbCancel}};
                break;
            case vbAbortRetryIgnore:
                buttons = {{QMessageBox::Abort, vbAbort},
                           {QMessageBox::Retry, vbRetry},
                           {QMessageBox::Ignore, vbIgnore}};
                break;
            case vbYesNoCancel:
                buttons = {
                    {QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}, {QMessageBox::Cancel, vbCancel}};
                break;
            case vbYesNo:
                buttons = {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}};
                break;
            case vbRetryCancel:
                buttons = {{QMessageBox::Retry, vbRetry}, {QMessageBox::Cancel, vbCancel}};
                break;
            // Takes vbOKOnly and also the unassigned values 6 and 7, so a box has at least one
            // button.
            default:
                buttons = {{QMessageBox::Ok, vbOK}};
                break;
        }
        QMessageBox::StandardButtons set;
        for (const B& b : buttons) set |= b.b;
        box.setStandardButtons(set);
        // The captions come after setStandardButtons because button() returns null for a button
        // the box does not yet have.
        for (const B& b : buttons) box.button(b.b)->setText(frenchCaption(b.b));
        int clicked = box.exec();
        for (const B& b : buttons)
            if (b.b == clicked) return b.r;
        // Reached when the result matches no button in the list. A yes/no box has no Cancel among
        // its answers, so it reports No.
        return (style & 0x7) == vbYesNo ? vbNo : vbCancel;
    }

    QString inputBox(const QString& prompt, const QString& title, const QString& defaultText) override {
        return askText(prompt, title, QLineEdit::Normal, defaultText);
    }

    QString passwordBox(const QString& prompt, const QString& title) override {
        return askText(prompt, title, QLineEdit::Password, QString());
    }

private:
    // Shared by both prompts, which differ in echo mode and starting text. Cancelling gives a null
    // string, and OK on an empty field also satisfies isEmpty(), so callers testing that way treat
    // both alike.
    static QString askText(const QString& prompt, const QString& title, QLineEdit::EchoMode echo,
                           const QString& defaultText) {
        FixedInputDialog box(QApplication::activeWindow());
        box.setWindowTitle(title);
        box.setLabelText(prompt);
        box.setInputMode(QInputDialog::TextInput);
        box.setTextEchoMode(echo);
        box.setTextValue(defaultText);
        box.setOkButtonText(frenchCaption(QMessageBox::Ok));
        box.setCancelButtonText(frenchCaption(QMessageBox::Cancel));
        return box.exec() == QDialog::Accepted ? box.textValue() : QString();
    }
};

class RealServices : public Services {
public:
    void beep() override { QApplication::beep(); }
    void endProgram() override {
        // The flag is set before any window is hidden, so a handler that calls back in here while
        // they hide returns at once. It is never cleared: later calls do nothing.
        if (ending_) return;
        ending_ = true;
        // Every window goes at once; the event loop then returns.
        for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
        // This only asks the event loop to leave. The call returns, and the caller's remaining
        // statements still run.
        QCoreApplication::exit(0);
    }
    void clipboardClear() override { QGuiApplication::clipboard()->clear(); }
    void clipboardSetText(const QString& text) override { QGuiApplication::clipboard()->setText(text); }
    QString clipboardText() override { return QGuiApplication::clipboard()->text(); }
    void openInSystemBrowser(const QString& address) override { QDesktopServices::openUrl(QUrl(address)); }

private:
    bool ending_ = false;
};

RealDialogs gRealDialogs;
RealServices gRealServices;
// Null selects the real object. The pointers are not owned, so a replacement must stay alive until
// it is unset.
Dialogs* gDialogs = nullptr;
Services* gServices = nullptr;

}  // namespace

// The choice is made at each call, so a replacement takes effect at once, except for callers that
// kept an earlier reference.
Dialogs& dialogs() { return gDialogs ? *gDialogs : gRealDialogs; }
Services& services() { return gServices ? *gServices : gRealServices; }
void setDialogs(Dialogs* d) { gDialogs = d; }
void setServices(Services* s) { gServices = s; }

}  // namespace kestrin
