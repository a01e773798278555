#pragma once
#include <Qt>
#include <vector>

namespace kestrin::test {

// The keys of the book viewers, pressed one after the other from page 1 of a three-page book, and
// the page each leaves shown.
struct PageKeyCase {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int shown;
};

inline const std::vector<PageKeyCase>& pageKeyCases() {
    static const std::vector<PageKeyCase> cases = {
        {Qt::Key_PageDown, {}, 2},
        {Qt::Key_Space, {}, 3},
        {Qt::Key_PageDown, {}, 3},
        {Qt::Key_PageUp, {}, 2},
        {Qt::Key_Up, {}, 1},
        {Qt::Key_PageUp, {}, 1},
        {Qt::Key_Down, {}, 2},
        {Qt::Key_Left, {}, 1},
        {Qt::Key_Right, {}, 2},
        {Qt::Key_End, {}, 3},
        {Qt::Key_Space, Qt::ShiftModifier, 2},
        {Qt::Key_Home, {}, 1},
    };
    return cases;
}

// The wheel turns, in eighths of a degree (a notch is 120, turned down is negative), given one
// after the other from page 1 of a three-page book, and the page each leaves shown.
inline const std::vector<std::pair<int, int>>& pageWheelCases() {
    static const std::vector<std::pair<int, int>> cases = {
        {-120, 2}, {-60, 2} /* half a notch turns no page yet */, {-60, 3}, {240, 1}};
    return cases;
}

}  // namespace kestrin::test
