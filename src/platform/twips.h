#pragma once
#include <QRect>
#include <cmath>

namespace kestrin {

// Window layouts are given in twips: 1440 per inch, 15 per pixel at 96 dpi.
constexpr int kTwipsPerPixel = 15;
constexpr int tw(int twips) { return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel; }
inline QRect twRect(int left, int top, int width, int height) {
    return QRect(tw(left), tw(top), tw(width), tw(height));
}
constexpr int toTwips(int pixels) { return pixels * kTwipsPerPixel; }

}  // namespace kestrin
