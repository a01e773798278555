#pragma once
#include <QMouseEvent>

#include "platform/controls.h"

namespace kestrin {

// A one-line text box whose click (a left press released over it) runs Click: the manuscript
// boxes of the parallel windows empty themselves on a click.
class ClickableTextBox : public TextBox {
public:
    using TextBox::TextBox;

protected:
    void mouseReleaseEvent(QMouseEvent* e) override {
        TextBox::mouseReleaseEvent(e);
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && Click) Click();
    }
};

}  // namespace kestrin
