#pragma once
#include <QList>
#include <QPointer>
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

// True when a frame drawn by the view holds some content: not white all over, as the view is before
// the engine's first frame of a document and while that document has painted nothing.
bool holdsContent(const QImage& frame);

// True while the process of the renderer `pid` runs: false once it has ended (or is ended and not yet
// reaped), as the engine learns only some time later. A renderer not started yet (`pid` 0) runs.
bool rendererRuns(qint64 pid);

// One page of a web view: an engine page and the view that draws it, made for one navigation. The
// control lays its pages one over the other and shows the one in front; the others load, or wait to
// be gone back to, out of sight.
//
// A page is given one load, at its making, and passes on the engine's reports of it until its end:
// nothing came before, so every report it hears is its own. The page in view may take a second load
// of the engine's own (a form sent from it); its end is the first the engine reports after it.
//
// A page is made ahead when the control's pause allows (`prepareNext`): its renderer then runs
// already when a navigation asks for a page. It is never given a document before that navigation's.
//
// The page says when its document is drawn in its view, once: at the first frame its view shows that
// holds content (its background colour is content). A document whose load has ended with nothing
// drawn (white all over) is given a mark of one pixel, of a colour one step from what lies beneath
// it, which the next frame shows; a document that can paint nothing (its root not displayed or
// hidden, or no HTML root) is drawn as it stands then.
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

    // The page for a navigation of the control `parent`: the page kept ready when `parent` shows it,
    // else one around the ready page's engine page (its renderer started), else one made anew.
    static WebPage* make(QWidget* parent, Hooks hooks);
    // Keeps a page ready for the next navigation of any control, unless one is: an engine page that
    // is given no document, shown beneath the pages of `parent` (which gives it `hooks`) so that its
    // renderer starts and draws, then warmed.
    static void prepareNext(QWidget* parent, const Hooks& hooks);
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

    // False once the page's renderer has ended, whether or not the engine has said so yet.
    bool alive() const;
    // The address the page stands for, as stepping back to it asks for it again: the address whose
    // error page it shows, or its own.
    QUrl address() const;
    bool showsErrorPage() const { return !errorFor_.isEmpty(); }

    // The history entry of the page's own load: the entries after it are moves within the page.
    int firstEntry() const { return firstEntry_; }
    void setFirstEntry(int entry) { firstEntry_ = entry; }

protected:
    void contextMenuEvent(QContextMenuEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void showEvent(QShowEvent* e) override;
    // Watches each view the engine draws the page in as it comes.
    void childEvent(QChildEvent* e) override;

private:
    class Engine;

    WebPage(QWidget* parent, Hooks hooks, Engine* engine);
    // The engine page kept ready, and the page that shows it (none once its control has gone).
    static Engine*& readyEngine();
    static QPointer<WebPage>& readyPage();

    void begin();
    bool accepts(const QUrl& url, QWebEnginePage::NavigationType type);
    // The engine has reported a load's start or end.
    void heard(const QWebEngineLoadingInfo& info);
    // The engine's view has drawn a frame: is there content in it?
    void frameDrawn();
    void checkFrame();
    void reportDrawn();

    Hooks hooks_;
    Engine* engine_;
    bool loading_ = false;
    bool drawn_ = false;
    // The document holds the mark given at its load's end.
    bool marked_ = false;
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
    QList<QPointer<QObject>> watched_;
    QList<QMetaObject::Connection> frames_;
};

}  // namespace kestrin
