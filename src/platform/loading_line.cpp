/*
 * Covers a view with a transparent child widget that keeps input from it while a page loads.
 * begin() enters Waiting and starts a single-shot timer, whose slot moves Waiting to Shown; end()
 * stops the timer and returns to Off. The widget is visible in both Waiting and Shown, and the
 * state decides whether paintEvent draws the band.
 */
#include "platform/loading_line.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace kestrin {

LoadingLine::LoadingLine(QWidget* view) : QWidget(view) {
    // Drawn over the page in view, which shows through wherever the line is not.
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
    setFocusPolicy(Qt::StrongFocus);
    delay_.setSingleShot(true);
    connect(&delay_, &QTimer::timeout, this, [this] {
        if (state_ == State::Waiting) show(State::Shown);
    });
    QWidget::hide();
}

QString LoadingLine::text() { return u"Chargement de la page..."_s; }

void LoadingLine::begin() {
    QWidget* view = parentWidget();
    const QWidget* focused = QApplication::focusWidget();
    const bool hadFocus = focused && focused != this && view->isAncestorOf(focused);
    // A second begin() while Shown keeps the line up without a new wait; while Waiting it restarts
    // the delay from zero.
    show(state_ == State::Shown ? State::Shown : State::Waiting);
    if (state_ == State::Waiting) delay_.start(kDelayMs);
    if (hadFocus) setFocus(Qt::OtherFocusReason);
}

void LoadingLine::end(QWidget* next) {
    delay_.stop();
    if (state_ == State::Off) return;
    // Read before hiding, since a hidden widget loses the focus and the answer would then be
    // false.
    const bool hadFocus = hasFocus();
    state_ = State::Off;
    QWidget::hide();
    if (hadFocus && next) next->setFocus(Qt::OtherFocusReason);
}

void LoadingLine::show(State state) {
    state_ = state;
    setGeometry(parentWidget()->rect());
    raise();
    QWidget::show();
    update();
}

void LoadingLine::paintEvent(QPaintEvent*) {
    if (state_ != State::Shown) return;
    QPainter p(this);
    const QFontMetrics m(font());
    // A font 16 pixels high gives a band of 32, with the grey rule on its last row, y = 31.
    const QRect band(0, 0, width(), m.height() + 16);
    p.fillRect(band, Qt::white);
    p.setPen(Qt::lightGray);
    p.drawLine(band.bottomLeft(), band.bottomRight());
    p.setPen(Qt::darkGray);
    p.drawText(band.adjusted(8, 0, -8, 0), Qt::AlignLeft | Qt::AlignVCenter, text());
}

bool LoadingLine::event(QEvent* e) {
    switch (e->type()) {
        case QEvent::KeyPress: {
            // Tab still moves the focus on, as from any control.
            const int key = static_cast<QKeyEvent*>(e)->key();
            if (key == Qt::Key_Tab || key == Qt::Key_Backtab) return QWidget::event(e);
            e->accept();
            return true;
        }
        // A press also takes the focus, then is swallowed like the rest.
        case QEvent::MouseButtonPress:
            setFocus(Qt::MouseFocusReason);
            [[fallthrough]];
        case QEvent::KeyRelease:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
            e->accept();
            return true;
        default:
            return QWidget::event(e);
    }
}

}  // namespace kestrin
