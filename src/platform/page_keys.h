#pragma once
#include <optional>

class QKeyEvent;
class QWheelEvent;

namespace kestrin {

// How the book viewers turn their pages. Page Down, Space, the down and right arrows show the next
// page; Page Up, Shift+Space, the up and left arrows the previous one; Home and End the first and
// the last. Returns the page a key asks for (from 1, not yet kept within the book), or nothing for
// a key that turns no page.
std::optional<int> pageForKey(const QKeyEvent& key, int page, int pageCount);

// One page for each notch of the wheel (120 eighths of a degree), turned down for the next page:
// adds the event's turn to `pending` and returns the pages to move (negative: back), keeping in
// `pending` what is not yet a whole notch.
int pagesForWheel(const QWheelEvent& wheel, int& pending);

}  // namespace kestrin
