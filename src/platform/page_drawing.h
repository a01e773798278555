#pragma once
#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class QQuickWidget;
class QWebEnginePage;
class QWebEngineView;

namespace kestrin {

class EngineViews;

// Registers the schemes of the drawing check's own picture. Called once, before the application object
// is made.
void registerPageDrawingScheme();

// Asks the renderer of `engine`, from the program's own script world, for three animation frames, each
// of them committed (see PageDrawing), then has it say `word` on its console at the turn after the
// third: by then the frames the renderer had been asked for before are drawn and handed on.
void askForCommittedFrames(QWebEnginePage* engine, const QString& word);

// True when a frame drawn by the view holds some content: not white all over, as the view is before
// the engine's first frame of a document and while that document has painted nothing.
bool holdsContent(const QImage& frame);

// Says once when the document of an engine page is drawn in its view: at the first frame the view
// shows that holds content (its background colour is content), or, for a document whose load has ended
// with nothing of it drawn, at the view's first frame once the engine has drawn that document as it
// stands, whatever the frame holds (a white page, or one that paints nothing by whatever route).
//
// The engine says so itself, in two rounds. Its display compositor holds each frame it draws until
// the view takes it, and draws no other meanwhile: a frame the view draws may take one the engine drew
// before the document. So the check asks the renderer for three frames, each of them committed (a
// committed frame waits until the one before it has been rastered and has taken its place, so the
// third one's turn comes after the frame of the document as it stood), has the view take what the
// compositor holds, then asks for three frames more: by their end the compositor, free again, has
// drawn the document, and the view's next frame takes it. Nothing is put in the document or changed
// in the engine's page for it, and the word the engine says is known to this check alone: the page's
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

private:
    void frameDrawn();
    void checkFrame();
    // The frame the view shows now (none for a view of no Qt Quick widget).
    QImage shownFrame();
    void reportDrawn();

    QWebEngineView* view_;
    QPointer<QWebEnginePage> engine_;
    std::function<bool()> drawnHook_;
    // Where the check's questions to the engine stand.
    enum class Asked {
        No,        // nothing asked: the page is drawn at a frame with content
        Drawn,     // the renderer is asked to draw the document as it stands
        Taken,     // it has: the view takes what the engine's compositor holds
        Shown,     // the renderer is asked for three frames more, the compositor's time to draw it
        Answered,  // they are done: the view's next frame is the page, whatever it holds
    };
    // Asks the renderer for three frames, then for its word.
    void ask();

    bool checking_ = false;
    bool drawn_ = false;
    Asked asked_ = Asked::No;
    // What the engine says once it has drawn the document as it stands.
    QString word_;
    // The frames the view has drawn, and how many it had drawn when the engine's word came: only a
    // frame drawn after the word answers it.
    quint64 frames_ = 0;
    quint64 framesAtWord_ = 0;
    // A check of the last frame drawn is on its way, or under way (its own drawing is not a new frame).
    bool checkQueued_ = false;
    bool grabbing_ = false;
    // The Qt Quick widgets the view draws in.
    EngineViews* views_;
    QList<QMetaObject::Connection> connections_;
};

}  // namespace kestrin
