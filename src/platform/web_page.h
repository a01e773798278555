#pragma once
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <functional>

class QWebEngineLoadingInfo;

namespace kestrin {

// An address as the engine reports it: its path segments resolved, and a web address without a path
// given the path "/".
QUrl engineForm(const QUrl& url);

// One page of a web view: an engine page and the view that draws it. The control lays its pages one
// over the other and shows the one in front; the others load, or wait to be gone back to, out of
// sight.
//
// A page passes on the engine's reports of the load it was last asked for, and only from that load's
// start to its end. The engine's reports carry no mark of the load they report; the page tells them
// by when they were made and what they name. A report made before the load began (a mark posted as
// it begins comes after it) is not its own; nor is one that names an address the load did not go
// to: the load's own address, its redirections and the navigations the page accepted while it
// loaded. What the document the page held before still does until the new one takes its place (a
// navigation of its own, refused, and reported under the address refused; its pictures' loads) is
// thus passed over. Should that document ask for the very address the load goes to, the page can no
// longer tell the two apart, and says so: the control then loads the page anew in a new page. So
// does a page whose renderer does not answer as its load begins (a script that never returns).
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
        // The page cannot carry its load to its end: its renderer did not answer as the load began,
        // or its earlier document asked for the load's own address.
        std::function<void(WebPage*)> lost;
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
    // Follows a load of `url` that the engine begins in the page of its own accord, accepted by the
    // control (a form sent).
    void followOwnLoad(const QUrl& url);
    // Passes on nothing more of the load under way, and stops it unless `stopEngine` is false (the
    // engine is about to replace it).
    void forget(bool stopEngine = true);
    // True when the page may take a load of `url` in place of its document: its renderer is alive, it
    // was given a load before (the engine may yet load its default blank page in a page never given
    // one, and then report that load), the engine has done with its last load, and `url` is no anchor
    // of the document it holds (the engine would only move within it).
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
    // The load under way, from the moment it was asked for; none when `number` is 0.
    struct Load {
        quint64 number = 0;
        // The engine's reports made before the load began are not its own: a mark posted as it began
        // arrives behind them, and the load's reports are heard from then on.
        bool heard = false;
        // The addresses the load goes to: the one asked for, its redirections, the navigations the
        // page accepted while it loads. An error page's load also ends under its data address.
        QList<QUrl> addresses;
        bool errorPage = false;
        // The page's history when the load began: a load that commits a document adds an entry.
        int entries = 0;
        int current = -1;
        // The renderer has answered since it was last asked.
        bool answered = false;
    };

    // Begins the page's load of `url`: what the engine reported until now is passed over. A page that
    // held a document asks its renderer to answer (`askRenderer`).
    void beginLoad(const QUrl& url, bool askRenderer);
    // Asks the renderer to answer while the load `n` has made no document yet.
    void askAgain(quint64 n);
    bool isOwnAddress(const QUrl& url) const;
    // Gives up the load under way, which the page cannot carry.
    void lose();
    bool accepts(const QUrl& url, QWebEnginePage::NavigationType type);
    // The engine has reported a load's start or end.
    void heard(const QWebEngineLoadingInfo& info);
    bool committedSinceLoadBegan() const;
    // The engine says that a document marked `mark` is made, that a frame holds some of it, or that it
    // is read whole.
    void created(const QString& mark);
    void painted(const QString& mark);
    void readWhole(const QString& mark);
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
    // False while the page was never given a load.
    bool loadedBefore_ = false;
    bool inSight_ = true;
    bool alive_ = true;
    Load load_;
    // The address whose error page the page shows (empty: none).
    QUrl errorFor_;
    // The mark of the document of the page's last load (empty until made).
    QString document_;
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
