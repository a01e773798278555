#pragma once
#include <QString>

namespace kestrin {

// Message-box buttons and icons, combined by addition, and the answers.
enum MsgBoxStyle : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
};
enum MsgBoxResult : int {
    vbOK = 1,
    vbCancel = 2,
    vbAbort = 3,
    vbRetry = 4,
    vbIgnore = 5,
    vbYes = 6,
    vbNo = 7
};

// The title message boxes carry when the caller gives none.
inline const QString kProgramTitle = QStringLiteral("Bible Kestrin");

// Message boxes and the input box. The program shows real boxes; tests script the answers.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual int msgBox(const QString& prompt, int style, const QString& title) = 0;
    // Returns the text typed, or an empty text when the user cancels.
    virtual QString inputBox(const QString& prompt, const QString& title, const QString& defaultText) = 0;
    // The input box in password mode: the typing is masked and the answer field starts empty.
    // Returns the text typed, or an empty text when the user cancels (an implementation without a
    // masked box cancels).
    virtual QString passwordBox(const QString& /*prompt*/, const QString& /*title*/) { return {}; }
};

// Beep, clipboard, the system browser and the end of the program.
class Services {
public:
    virtual ~Services() = default;
    virtual void beep() = 0;
    virtual void endProgram() = 0;
    virtual void clipboardClear() = 0;
    virtual void clipboardSetText(const QString& text) = 0;
    virtual QString clipboardText() = 0;
    virtual void openInSystemBrowser(const QString& address) = 0;
};

Dialogs& dialogs();
Services& services();
// Replace the implementations (tests); nullptr restores the real ones. Not owned.
void setDialogs(Dialogs* d);
void setServices(Services* s);

inline int MsgBox(const QString& prompt, int style = vbOKOnly, const QString& title = kProgramTitle) {
    return dialogs().msgBox(prompt, style, title);
}
inline QString InputBox(const QString& prompt, const QString& title = kProgramTitle,
                        const QString& defaultText = {}) {
    return dialogs().inputBox(prompt, title, defaultText);
}
inline QString PasswordBox(const QString& prompt, const QString& title = kProgramTitle) {
    return dialogs().passwordBox(prompt, title);
}
inline void Beep() { services().beep(); }
inline void EndProgram() { services().endProgram(); }

}  // namespace kestrin
