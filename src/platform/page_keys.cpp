/*
 * Turns keys and wheel turns into page moves; page numbers start at 1 and are not clamped here, so
 * Page Up on page 1 gives 0.
 */
#include "platform/page_keys.h"

#include <QKeyEvent>
#include <QWheelEvent>

namespace kestrin {

std::optional<int> pageForKey(const QKeyEvent& key, int page, int pageCount) {
    switch (key.key()) {
        case Qt::Key_PageDown:
        case Qt::Key_Down:
        case Qt::Key_Right:
            return page + 1;
        case Qt::Key_Space:
            return (key.modifiers() & Qt::ShiftModifier) ? page - 1 : page + 1;
        case Qt::Key_PageUp:
        case Qt::Key_Up:
        case Qt::Key_Left:
            return page - 1;
        case Qt::Key_Home:
            return 1;
        case Qt::Key_End:
            return pageCount;
        default:
            return std::nullopt;
    }
}

int pagesForWheel(const QWheelEvent& wheel, int& pending) {
    pending += wheel.angleDelta().y();
    // Division rounds towards zero: 150 gives one notch and keeps 30, returning -1, while -100
    // gives none and stays pending.
    const int notches = pending / 120;
    pending -= notches * 120;
    return -notches;
}

}  // namespace kestrin
