#pragma once
#include <QRect>

class QWidget;

namespace kestrin::test {

// Where a control draws, as a user sees it: the columns of its own rectangle that its container
// leaves in view, and the columns that hold ink (pixels unlike the control's background, read at
// its top-left corner) when the control is drawn on its own. A caption cut by the control's or the
// container's edge has ink in the last column in view.
struct DrawnColumns {
    int inView = 0;     // columns 0 .. inView - 1 are in view
    int firstInk = -1;  // -1: nothing drawn
    int lastInk = -1;
};
DrawnColumns drawnColumns(QWidget* control);

// Whether a control's drawing stays inside what is in view, with a clear column at its right end.
inline bool drawnWhole(const DrawnColumns& c) { return c.lastInk >= 0 && c.lastInk < c.inView - 1; }

}  // namespace kestrin::test
