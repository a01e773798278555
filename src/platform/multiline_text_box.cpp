/*
 * Shows text with LF line ends, while Text() gives back CR LF or the exact string last set.
 * textWritten_ picks between them: setText() turns it on, a user's edit turns it off.
 */
#include "platform/multiline_text_box.h"

#include "common/file_error.h"

using namespace Qt::StringLiterals;

namespace kestrin {

MultiLineTextBox::MultiLineTextBox(QWidget* parent) : QPlainTextEdit(parent) {
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (settingText_) return;
        textWritten_ = false;
        if (Change) runStep(Change);
    });
}

QString MultiLineTextBox::Text() const {
    if (textWritten_) return text_;
    QString t = toPlainText();
    t.replace(u'\n', u"\r\n"_s);
    return t;
}

void MultiLineTextBox::setText(const QString& t) {
    if (t == Text()) return;
    text_ = t;
    textWritten_ = true;
    QString shown = t;
    shown.replace(u"\r\n"_s, u"\n"_s);
    // setPlainText() emits textChanged; the flag keeps that slot from clearing textWritten_ and
    // running Change a second time.
    settingText_ = true;
    setPlainText(shown);
    settingText_ = false;
    if (Change) runStep(Change);
}

}  // namespace kestrin
