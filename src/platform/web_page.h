#pragma once
#include <QList>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <functional>

class QImage;
class QWebEngineLoadingInfo;

namespace kestrin {

// An address as the engine reports it: its path segments resolved, and a web address without a path
// given the path "/".
QUrl engineForm(const QUrl& url);

// True when a frame drawn by the view holds some content: not one colour all over, as the view is
// before the engine's first frame of a document and while that document has painted nothing.
bool holdsContent(const QImage& frame);

// One page of a web view: an engine page and the view that draws it, made for one navigation. The
// control lays its pages one over the other and shows the one in front; the others load, or wait to
// be gone back to, out of sight.
//
// A page is given one load, at its making, and passes on the engine's reports of it until its end:
// nothing came before, so every report it hears is its own. The page in view may take a second load
// of the engine's own (a form sent from it); its end is the first the engine reports after it.
//
// The page says when its document is drawn in its view: at the first frame of its own that holds
// content, or when the engine says that a frame with its first paint has been drawn. A document that
// paints nothing is given a mark of one pixel, all but transparent, once it is read whole, so that
// the engine paints (and says so) the frame that shows it.
class WebPage : public QWebEngineView {
public:
    // How a load ended.
    enum class End {
        // Its document came (a server's own error page among them), or as much of it as came before
        // the page stopped it.
        Came,
        // The engine could not load it.
        Failed,
        // The engine stopped it with no document of its own: a file it would download, an address
        // whose scheme it does not serve.
        NoDocument,
    };

    // What the page tells its control. Each is given the page.
    struct Hooks {
        // Asked before each navigation of the whole page; false refuses it.
        std::function<bool(WebPage*, const QUrl&, QWebEnginePage::NavigationType)> accept;
        // The load under way has ended; `url` is the address the engine ended it at.
        std::function<void(WebPage*, End, const QUrl& url)> ended;
        // The page's address has changed (a move within the page among others).
        std::function<void(WebPage*, const QUrl&)> urlChanged;
        // The page's document is drawn in its view, once (see above).
        std::function<void(WebPage*)> drawn;
        // The page's renderer has ended: the page can no longer be drawn anew, and its load is over.
        std::function<void(WebPage*)> gone;
        // The user asks for the page's menu at `globalPos`.
        std::function<void(WebPage*, const QPoint& globalPos)> menu;
        // Any report of the engine's on the page, once the page has acted on it.
        std::function<void(WebPage*, const QWebEngineLoadingInfo&)> reported;
    };

    WebPage(QWidget* parent, Hooks hooks);
    ~WebPage() override;

    // The page's load: the page at `url`, drawn as it loads (`inSight`, beneath the page in view) or
    // kept hidden until `bringIntoSight` (the engine then lays it out once, whole); or the error page
    // `html` of `address`, under the address `base`, drawn as it loads.
    void load(const QUrl& url, bool inSight);
    void loadErrorPage(const QUrl& address, const QString& html, const QUrl& base);
    // Follows a load that the engine begins in the page of its own accord, accepted by the control (a
    // form sent).
    void followOwnLoad();
    // Passes on nothing more of the load under way, and stops it unless `stopEngine` is false.
    void forget(bool stopEngine = true);
    // True from the start of the page's load until its end is passed on, or it is forgotten.
    bool loading() const { return loading_; }
    // Brings a page whose load has come into sight (if it loaded hidden), to be drawn as it stands.
    void bringIntoSight();
    // True once the page's document has been reported drawn.
    bool drawn() const { return drawn_; }

    // False once the page's renderer has ended.
    bool alive() const { return alive_; }
    // The address the page stands for, as stepping back to it asks for it again: the address whose
    // error page it shows, or its own.
    QUrl address() const;
    bool showsErrorPage() const { return !errorFor_.isEmpty(); }

    // The history entry of the page's own load: the entries after it are moves within the page.
    int firstEntry() const { return firstEntry_; }
    void setFirstEntry(int entry) { firstEntry_ = entry; }

protected:
    void contextMenuEvent(QContextMenuEvent* e) override;
    // Watches each view the engine draws the page in as it comes.
    void childEvent(QChildEvent* e) override;

private:
    class Engine;

    void begin();
    bool accepts(const QUrl& url, QWebEnginePage::NavigationType type);
    // The engine has reported a load's start or end.
    void heard(const QWebEngineLoadingInfo& info);
    // The engine's view has drawn a frame: is there content in it?
    void frameDrawn();
    void checkFrame();
    // The engine says that a frame with the document's first paint is drawn.
    void painted();
    void reportDrawn();

    Hooks hooks_;
    Engine* engine_;
    bool loading_ = false;
    bool alive_ = true;
    bool drawn_ = false;
    // A check of the last frame drawn is on its way, or under way (its own drawing is not a new frame).
    bool checkQueued_ = false;
    bool grabbing_ = false;
    // The page's history when its load began: a load that commits a document adds an entry.
    int entries_ = 0;
    int current_ = -1;
    // The address whose error page the page shows (empty: none).
    QUrl errorFor_;
    int firstEntry_ = 0;
    // The engine's views watched for frames.
    QList<QMetaObject::Connection> frames_;
};

}  // namespace kestrin
