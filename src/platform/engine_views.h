#pragma once
#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>

class QQuickWidget;
class QWebEngineView;

namespace kestrin {

// The Qt Quick widgets an engine view draws its page in. Qt 6.4's QWebEngineView draws in a Qt Quick
// widget of its own, a direct child made anew for each renderer its page has (and moved with the
// engine's page from a view that let it go); the one it draws in now is its focus proxy. What watches
// a page's frames finds them here alone.
class EngineViews : public QObject {
public:
    // Calls `found` with each Qt Quick widget of `view`: those it has now and each one it gets later.
    // Belongs to `owner`.
    EngineViews(QObject* owner, QWebEngineView* view, std::function<void(QQuickWidget*)> found);

    // Looks for widgets the view has got since (found at once, before the view has polished them).
    void look();
    // The widgets found, those still alive.
    QList<QQuickWidget*> all() const;
    // The widget the view draws in now, or null.
    QQuickWidget* current() const;
    // Has each widget found draw anew, taking the frame the engine holds.
    void update();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QWebEngineView* view_;
    std::function<void(QQuickWidget*)> found_;
    QList<QPointer<QQuickWidget>> widgets_;
};

}  // namespace kestrin
