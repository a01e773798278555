#pragma once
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

// True while the process of the renderer `pid` runs: false once it has ended (or is ended and not yet
// reaped), as the engine learns only some time later. A renderer not started yet (`pid` 0) runs, and
// so does one whose process cannot be read (no process list at `proc`): the engine's own report
// decides then.
bool rendererRuns(qint64 pid, const QString& proc = QStringLiteral("/proc"));

class HeldFrames;
class PageDrawing;

// The engine's page of a web page, asking its page before each navigation of the whole page. It
// belongs to its page (a QObject child), which lets it go as it is destroyed; the one kept ready
// belongs to the ready pages (platform/ready_pages.h).
class EnginePage;

// One page of a web view: an engine page and the view that draws it, made for one navigation. The
// control lays its pages one over the other and shows the one in front; the others load, or wait to
// be gone back to, out of sight, and take no key, click or wheel turn, nor the focus.
//
// A page is given one load, at its making, and passes on the engine's reports of it until its end:
// nothing came before, so every report it hears is its own. The page in view may take a second load
// of the engine's own (a form sent from it); its end is the first the engine reports after it.
//
// A page made ahead (platform/ready_pages.h) has its renderer running already when a navigation asks
// for a page. It is never given a document before that navigation's.
//
// The page says when its document is drawn in its view, once (platform/page_drawing.h).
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

    // A page of the control `parent` around `engine` (made anew when null), out of view.
    WebPage(QWidget* parent, Hooks hooks, EnginePage* engine = nullptr);
    ~WebPage() override;

    // Gives the page its control's hooks (a page kept ready has none until it is taken).
    void setHooks(Hooks hooks) { hooks_ = std::move(hooks); }
    // The page in view takes the keys, clicks and wheel turns, and can have the focus; a page out of
    // view takes none, and is out of the focus chain.
    void setInView(bool inView);
    EnginePage* engine() const { return engine_; }

    // The page's load, drawn as it loads beneath the page in view: the page at `url`, or the error
    // page `html` of `address`, under the address `base`.
    void load(const QUrl& url);
    void loadErrorPage(const QUrl& address, const QString& html, const QUrl& base);
    // Follows a load that the engine begins in the page of its own accord, accepted by the control (a
    // form sent).
    void followOwnLoad();
    // Passes on nothing more of the load under way, and stops it unless `stopEngine` is false.
    void forget(bool stopEngine = true);
    // True from the start of the page's load until its end is passed on, or it is forgotten.
    bool loading() const { return loading_; }
    // Has a page whose load has come drawn as it stands.
    void loadEnded();
    // True once the page's document has been reported drawn.
    bool drawn() const;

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

private:
    void begin();
    bool accepts(const QUrl& url, QWebEnginePage::NavigationType type);
    // The engine has reported a load's start or end.
    void heard(const QWebEngineLoadingInfo& info);
    friend class EnginePage;

    Hooks hooks_;
    EnginePage* engine_;
    PageDrawing* drawing_;
    // A kept page's frames, held while it grows in view.
    HeldFrames* held_;
    // The kept page the load under way asks for (empty: none).
    QUrl keptLoad_;
    bool loading_ = false;
    // The page's history when its load began: a load that commits a document adds an entry.
    int entries_ = 0;
    int current_ = -1;
    // The address whose error page the page shows (empty: none).
    QUrl errorFor_;
    int firstEntry_ = 0;
};

class EnginePage : public QWebEnginePage {
public:
    EnginePage();
    void attach(WebPage* page) { page_ = page; }
    void detach() { page_ = nullptr; }
    // False once the renderer has ended, whether or not the engine has said so yet.
    bool runs() const;

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message, int line,
                                  const QString& source) override;

private:
    WebPage* page_ = nullptr;
    bool ended_ = false;
};

}  // namespace kestrin
