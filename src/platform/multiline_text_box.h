#pragma once
#include <QPlainTextEdit>

#include "platform/controls.h"

namespace kestrin {

// Multi-line text box with both scroll bars: plain text in one font, lines never wrapped. Built for
// long results (tens of thousands of lines), which it shows without laying out formats per line.
class MultiLineTextBox : public QPlainTextEdit, public ControlEvents {
public:
    explicit MultiLineTextBox(QWidget* parent);
    // The text as last written, line ends included; after the user edits it, the text with CR LF
    // line ends.
    QString Text() const;
    void setText(const QString& t);  // runs Change when the text differs

private:
    QString text_;
    bool textWritten_ = false;
    bool settingText_ = false;
};

}  // namespace kestrin
