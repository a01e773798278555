#pragma once
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class QImage;
class QQuickWidget;
class QWebEnginePage;
class QWebEngineView;

namespace kestrin {

// True when a frame drawn by the view holds some content: not white all over, as the view is before
// the engine's first frame of a document and while that document has painted nothing.
bool holdsContent(const QImage& frame);

// Says once when the document of an engine page is drawn in its view: at the first frame the view
// shows that holds content (its background colour is content), or, for a document whose load has ended
// with nothing of it drawn, at the view's first frame once the engine has drawn that document as it
// stands, whatever the frame holds (a white page, or one that paints nothing by whatever route).
//
// The engine says so itself: the page's next frames are asked for from the application's own script
// world, and the engine begins a frame only once the one before it is drawn, so the third frame's turn
// comes after the frame of the document as it stood. Nothing is put in the document or changed in the
// engine's page for it, and the word the engine then says is known to this check alone: the page's
// own scripts can neither see it nor say it.
class PageDrawing : public QObject {
public:
    // Watches the frames of `view`, which draws `engine`. `drawn` is called as the page is drawn
    // (never from within a drawing); it says false when that frame does not count (what was left of
    // a renderer that has ended), and the check goes on.
    PageDrawing(QWebEngineView* view, QWebEnginePage* engine, std::function<bool()> drawn);
    ~PageDrawing() override;

    // Frames are checked from now on (a page kept ready has no document of its own to be drawn).
    void start();
    // The document's load has ended: the engine is asked to say when it has drawn the document as it
    // stands. A view that draws through no Qt Quick widget gives no frame to check: its page is drawn
    // as it stands at once.
    void loadEnded();
    // True once the page has been reported drawn.
    bool drawn() const { return drawn_; }
    // The engine's console has said `message`: true when it is this check's word, which goes no
    // further.
    bool heard(const QString& message);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // Watches the frames of each Qt Quick widget of the view not watched yet.
    void watchViews();
    void frameDrawn();
    void checkFrame();
    void reportDrawn();

    QWebEngineView* view_;
    QPointer<QWebEnginePage> engine_;
    std::function<bool()> drawnHook_;
    // Where the check's question to the engine stands.
    enum class Asked {
        No,        // nothing asked: the page is drawn at a frame with content
        Waiting,   // the engine has been asked to draw the document as it stands
        Answered,  // it has: the view's next frame is the page, whatever it holds
    };

    bool checking_ = false;
    bool drawn_ = false;
    Asked asked_ = Asked::No;
    // What the engine says once it has drawn the document as it stands.
    QString word_;
    // A check of the last frame drawn is on its way, or under way (its own drawing is not a new frame).
    bool checkQueued_ = false;
    bool grabbing_ = false;
    QList<QPointer<QQuickWidget>> watched_;
    QList<QMetaObject::Connection> frames_;
};

}  // namespace kestrin
