#pragma once
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <functional>

class QWebEngineLoadingInfo;

namespace kestrin {

// One page of a web view: an engine page and the view that draws it. The control lays its pages one
// over the other and shows the one in front; the others load, or wait to be gone back to, out of
// sight.
//
// A page passes on the engine's reports of the load it was last asked for, and only from that load's
// start to its end: the engine's reports carry no mark of the load they report, and what the engine
// still says of anything the page did before (a stopped load, an address refused, a redirection) is
// passed over by the page itself. A page that has held a document takes another load only once it
// has let that document go: it loads the blank page, out of sight, and the engine has reported that
// load's end. From then on it holds nothing that could load or be reported, and its next load's
// reports are that load's own. A page whose renderer is stuck never gets that far.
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
        // The document of the page's load has been read whole (its images may still come).
        std::function<void(WebPage*)> ready;
        // The page's document has been drawn: its first part, for a page drawn as it loads, or, once
        // asked for by `drawWhenReady`, as it stands.
        std::function<void(WebPage*)> drawn;
        // The page has let its document go (`letGo`), and may take a new load.
        std::function<void(WebPage*)> blank;
        // The page's renderer has ended: the page can no longer be drawn anew.
        std::function<void(WebPage*)> gone;
        // The user asks for the page's menu at `globalPos`.
        std::function<void(WebPage*, const QPoint& globalPos)> menu;
        // Any report of the engine's on the page, once the page has acted on it.
        std::function<void(WebPage*, const QWebEngineLoadingInfo&)> reported;
    };

    WebPage(QWidget* parent, Hooks hooks);

    // The page's load: the page at `url`, drawn as it loads (`inSight`, beneath the page in view) or
    // kept out of sight until `drawWhenReady` (the engine then lays it out once, whole); or the
    // error page `html` of `address`, under the address `base`, drawn as it loads.
    void load(const QUrl& url, bool inSight);
    void loadErrorPage(const QUrl& address, const QString& html, const QUrl& base);
    // Follows a load that the engine begins in the page of its own accord, accepted by the control
    // (a form sent): its end is the next one the engine reports.
    void followOwnLoad();
    // Passes on nothing more of the load under way, and stops it unless `stopEngine` is false (the
    // engine is about to replace it).
    void forget(bool stopEngine = true);
    // Lets the page's document go, out of sight: see the class's comment.
    void letGo();
    // True for a page worth keeping for its renderer: alive, and given a load before (the engine may
    // yet load its default blank page in a page never given one, and then report that load).
    bool worthKeeping() const;
    // True when the page may take a load of `url`: it has let its document go, its renderer is alive,
    // and `url` is no address of the blank page it holds (the engine would only move within it).
    bool canTake(const QUrl& url) const;
    // True from the start of the page's load until its end is passed on, or it is forgotten.
    bool loading() const { return load_.number != 0; }
    // False while the page loads out of sight until drawn, whole.
    bool inSight() const { return inSight_; }

    // Brings the page's document into sight (if it loaded out of it) and reports it drawn once the
    // view has drawn a frame of it; at once when the view cannot be seen.
    void drawWhenReady();
    // True while a report asked for by drawWhenReady, or awaited after the page's first part, is due.
    bool drawing() const { return drawing_ != 0; }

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

private:
    class Engine;
    // What the page holds.
    enum class Holds {
        Nothing,    // it was never given a load
        Document,   // the document of its last load, whole or in part
        LettingGo,  // its document, while the blank page's load asked for by letGo is under way
        Blank,      // the blank page, whose load has been reported ended
    };
    // The load under way, from the moment it was asked for; none when `number` is 0.
    struct Load {
        quint64 number = 0;
        // The engine's reports made before the load began are not its own: a mark posted as it began
        // arrives behind them, and the load's reports are heard from then on.
        bool heard = false;
        // The page's history when the load began: a load that commits a document adds an entry.
        int entries = 0;
        int current = -1;
        // Letting go: a navigation to the blank page was refused meanwhile (its document's own), so
        // that the end of the blank page's load cannot be told from that refusal's.
        bool blankRefused = false;
    };

    void beginLoad();
    bool accepts(const QUrl& url, QWebEnginePage::NavigationType type);
    // The engine has reported a load's start or end.
    void heard(const QWebEngineLoadingInfo& info);
    bool committedSinceLoadBegan() const;
    // The engine says that a frame holds some of the page's document, or that it is read whole.
    void painted();
    void readWhole();
    // Starts a check of the view's drawing of the page's document, which ends at the view's first
    // drawing after `frames` frames have begun.
    void watchDrawing(int frames);
    // The engine has begun the `frame`th frame asked for by the drawing check `check`.
    void frameBegun(quint64 check, int frame);
    // The view has drawn what the engine last gave it, during the drawing check `check`.
    void rendered(quint64 check);
    // Asks the view to draw what the engine last gave it.
    void drawAgain();
    void reportDrawn();

    Hooks hooks_;
    Engine* engine_;
    Holds holds_ = Holds::Nothing;
    bool inSight_ = true;
    bool alive_ = true;
    Load load_;
    // The address whose error page the page shows (empty: none).
    QUrl errorFor_;
    // The drawing check under way (0: none), and whether the page's document was reported drawn.
    quint64 drawing_ = 0;
    bool drawn_ = false;
    // The frames of the check awaited and begun so far, and the view's drawing watched meanwhile.
    int framesAwaited_ = 0;
    int framesBegun_ = 0;
    QMetaObject::Connection rendering_;
    int firstEntry_ = 0;
};

}  // namespace kestrin
