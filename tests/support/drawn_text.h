#pragma once
#include <QRect>

class QWidget;

namespace kestrin::test {

// Where a control draws, as a user sees it: the columns of its own rectangle that its container
// leaves in view, and the columns that hold ink (pixels unlike the control's background, read at
// its top-left corner) when the control is drawn on its own.
struct DrawnColumns {
    int inView = 0;     // columns 0 .. inView - 1 are in view
    int firstInk = -1;  // -1: nothing drawn
    int lastInk = -1;
};
DrawnColumns drawnColumns(QWidget* control);

// Whether a control's drawing stays inside what is in view, with two clear columns at its right
// end: a caption that touches the edge reads as cut.
inline bool drawnWhole(const DrawnColumns& c) { return c.lastInk >= 0 && c.lastInk < c.inView - 2; }

}  // namespace kestrin::test
