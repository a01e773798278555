#pragma once
#include <QWidget>
#include <functional>

#include "platform/controls.h"

namespace kestrin {

// KeyCode of the key (13 Enter, 27 Escape, 8 Backspace, the capital letter or digit of a letter
// or digit key, otherwise Qt's key code) and the shift state as a bit set (1 Shift, 2 Ctrl, 4 Alt).
using KeyUpHandler = std::function<void(int keyCode, int shift)>;

// Runs `handler` each time a key is released while `control` has the focus.
void onKeyUp(QWidget* control, KeyUpHandler handler);

// Runs `handler` on a left click (button released over the control), for controls whose
// wrappers give no Click of their own (the text boxes).
void onClick(QWidget* control, Handler handler);

}  // namespace kestrin
