/*
 * Grabs a picture of a control and scans it column by column for ink, beside the width its parent
 * leaves in view.
 */
#include "support/drawn_text.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <algorithm>

namespace kestrin::test {

DrawnColumns drawnColumns(QWidget* control) {
    DrawnColumns c;
    const QWidget* parent = control->parentWidget();
    c.inView = parent ? std::min(control->width(), parent->width() - control->x()) : control->width();
    // On a high-density screen the grab holds more pixels than the control's size; scaling makes
    // its columns match inView.
    const QImage image = control->grab().toImage().scaled(control->size());
    const QRgb background = image.pixel(0, 0);
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (image.pixel(x, y) != background) {
                if (c.firstInk < 0) c.firstInk = x;
                c.lastInk = x;
                break;
            }
    return c;
}

}  // namespace kestrin::test
