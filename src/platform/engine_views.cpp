/*
 * Keeps a list of a view's direct Qt Quick children: the search at construction and later polish
 * events both go through look(), which reports a widget once.
 */
#include "platform/engine_views.h"

#include <QEvent>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QWebEngineView>
#include <utility>

namespace kestrin {

EngineViews::EngineViews(QObject* owner, QWebEngineView* view, std::function<void(QQuickWidget*)> found)
    : QObject(owner), view_(view), found_(std::move(found)) {
    view_->installEventFilter(this);
    look();
}

void EngineViews::look() {
    for (QQuickWidget* widget : view_->findChildren<QQuickWidget*>(Qt::FindDirectChildrenOnly)) {
        // A destroyed widget's entry has turned null, so a new widget at the same address still
        // counts as new.
        if (widgets_.contains(widget)) continue;
        widgets_ << widget;
        if (found_) found_(widget);
    }
}

QList<QQuickWidget*> EngineViews::all() const {
    QList<QQuickWidget*> alive;
    for (const QPointer<QQuickWidget>& widget : widgets_)
        if (widget) alive << widget.data();
    return alive;
}

QQuickWidget* EngineViews::current() const { return qobject_cast<QQuickWidget*>(view_->focusProxy()); }

void EngineViews::update() {
    for (QQuickWidget* widget : all()) widget->quickWindow()->update();
}

bool EngineViews::eventFilter(QObject* watched, QEvent* e) {
    // At ChildAdded the child may still be under construction and fail the cast to QQuickWidget.
    if (watched == view_ && e->type() == QEvent::ChildPolished) look();
    return false;
}

}  // namespace kestrin
