/*
 * Lets a widget run handlers on key release and left click without subclassing it. Each
 * registration creates a small event filter object that holds one handler and leaves the other
 * empty, so it reacts to one kind of event. The handler runs through runStep, before the control
 * processes the event itself.
 */
#include "platform/control_events.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QObject>

#include "common/file_error.h"

namespace kestrin {
namespace {

// Letters and digits need no case: Qt::Key_A is already 65, with or without Shift.
int keyCodeOf(const QKeyEvent* e) {
    switch (e->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return 13;
        case Qt::Key_Escape:
            return 27;
        case Qt::Key_Backspace:
            return 8;
        case Qt::Key_Tab:
            return 9;
        case Qt::Key_Space:
            return 32;
        default:
            return e->key();
    }
}

// Ctrl+Shift gives 2 | 1 = 3.
int shiftOf(Qt::KeyboardModifiers m) {
    int shift = 0;
    if (m & Qt::ShiftModifier) shift |= 1;
    if (m & Qt::ControlModifier) shift |= 2;
    if (m & Qt::AltModifier) shift |= 4;
    return shift;
}

// The filter never eats the event: the control and its window see the key or the click as before.
class EventHook : public QObject {
public:
    // The control is the parent, so it owns the hook and deletes it.
    EventHook(QWidget* control, KeyUpHandler keyUp, Handler click)
        : QObject(control), keyUp_(std::move(keyUp)), click_(std::move(click)) {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* w = static_cast<QWidget*>(watched);
        if (keyUp_ && event->type() == QEvent::KeyRelease) {
            auto* k = static_cast<QKeyEvent*>(event);
            // A held key sends repeated releases; only the final one counts.
            if (k->isAutoRepeat()) return false;
            const int code = keyCodeOf(k), shift = shiftOf(k->modifiers());
            // The local copy outlives this hook if the handler deletes the control.
            KeyUpHandler h = keyUp_;
            runStep([&] { h(code, shift); });
        } else if (click_ && event->type() == QEvent::MouseButtonRelease) {
            auto* m = static_cast<QMouseEvent*>(event);
            if (m->button() == Qt::LeftButton && w->rect().contains(m->position().toPoint())) {
                Handler h = click_;
                runStep(h);
            }
        }
        return false;
    }

private:
    KeyUpHandler keyUp_;
    Handler click_;
};

}  // namespace

// A second call adds another hook and replaces nothing.
void onKeyUp(QWidget* control, KeyUpHandler handler) { new EventHook(control, std::move(handler), {}); }

void onClick(QWidget* control, Handler handler) { new EventHook(control, {}, std::move(handler)); }

}  // namespace kestrin
