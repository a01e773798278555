#pragma once
#include <QList>
#include <QObject>
#include <QPointer>

class QQuickWidget;
class QUrl;
class QWebEngineView;

namespace kestrin {

// While a kept page grows in view, its view takes the engine's frames only now and then: each time the
// engine has read a further step of the page (platform/kept_pages.h), and at the user's input to the
// view; and as they come again once the engine has read the whole page (or the hold ends otherwise).
//
// The engine reads a kept page in pieces of 64 KiB and, between two, its renderer draws a frame whose
// work (laying out and painting what came) grows with the page: a long table, or a page of many
// paragraphs, came whole two to three times later than the same page written, which the engine reads
// without pause. While the view holds off a frame, the engine's compositor keeps the one it has drawn
// and has the renderer draw no other, so the renderer goes on reading and parsing the page.
class HeldFrames : public QObject {
public:
    // Holds frames of the Qt Quick widgets that `view` draws in (made anew for each renderer).
    explicit HeldFrames(QWebEngineView* view);
    ~HeldFrames() override;

    // Holds the frames of the kept page at `url`, which the view has drawn as it loads.
    void hold(const QUrl& url);
    // The view takes frames as they come again, the engine's last one at once.
    void release();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void watchViews();

    QWebEngineView* view_;
    bool holding_ = false;
    // The view may take the engine's next frame.
    bool pass_ = false;
    int reads_ = 0;
    quint64 holds_ = 0;
    QList<QPointer<QQuickWidget>> watched_;
};

}  // namespace kestrin
