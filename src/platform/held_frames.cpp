#include "platform/held_frames.h"

#include <QEvent>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QWebEngineView>

#include "platform/kept_pages.h"

namespace kestrin {

HeldFrames::HeldFrames(QWebEngineView* view) : QObject(view), view_(view) { view_->installEventFilter(this); }

HeldFrames::~HeldFrames() {
    if (reads_) stopKeptPageReads(reads_);
}

void HeldFrames::hold(const QUrl& url) {
    release();
    // A read told after this hold has ended, queued before, is not this hold's.
    const quint64 hold = ++holds_;
    reads_ = onKeptPageReads(this, url, [this, hold](bool whole) {
        if (hold != holds_ || !holding_) return;
        if (whole)
            release();
        else
            pass_ = true;
    });
    // Nothing to hold for a page the engine has read whole: it draws the rest without pause.
    if (!reads_) return;
    holding_ = true;
    pass_ = false;
    watchViews();
}

void HeldFrames::release() {
    if (reads_) stopKeptPageReads(reads_);
    reads_ = 0;
    if (!holding_) return;
    holding_ = false;
    for (QQuickWidget* view : std::as_const(watched_))
        if (view) view->quickWindow()->update();
}

void HeldFrames::watchViews() {
    for (QQuickWidget* view : view_->findChildren<QQuickWidget*>(Qt::FindDirectChildrenOnly)) {
        if (watched_.contains(view)) continue;
        watched_ << view;
        view->installEventFilter(this);
    }
}

bool HeldFrames::eventFilter(QObject* watched, QEvent* e) {
    if (watched == view_) {
        if (e->type() == QEvent::ChildPolished && holding_) watchViews();
        return false;
    }
    if (!holding_) return false;
    switch (e->type()) {
        case QEvent::Timer:
            // A Qt Quick widget draws a frame the engine has given it at its update timer, which goes on
            // firing until a frame is drawn.
            if (!pass_) return true;
            pass_ = false;
            return false;
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            // What the user does shows.
            pass_ = true;
            return false;
        default:
            return false;
    }
}

}  // namespace kestrin
