#pragma once
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QWidget>
#include <functional>

#include "platform/controls.h"
#include "platform/web_page.h"

class QWebEngineLoadingInfo;
class QWebEngineView;
class QWebEnginePage;
class QMediaPlayer;
class QAudioOutput;
class QMenu;

namespace kestrin {

class LoadingLine;

// The web-view control of a window: goes to an address (a web address or a local file), reports
// whether it is busy and the title of the page shown, and signals the end of each download.
// An address ending in ".mp3" is played as a sound; any later address, Stop or the end of the
// control stops it.
class WebView : public QWidget {
public:
    explicit WebView(QWidget* parent) : QWidget(parent) {}

    // Goes to an address. A local page kept in memory in place of its file (a generated page whose
    // write the system refused, common/text_file.h) is shown from those bytes at its address.
    // An address that cannot be loaded shows a short French page in its place, named after it.
    virtual void Navigate(const QString& address) = 0;
    // Writes a generated page (html::writeScratchPage) at `path`, relative to the install folder (as
    // "\modules\TC\temp.htm"), and goes to it.
    void GoToPage(const QString& path, const QString& page);
    // Goes back to the page before the one shown. Asked for while a navigation is under way, it ends
    // that navigation and goes to the page before the one that navigation asked for. Ignored when
    // there is no page before.
    virtual void GoBack() = 0;
    // Stops loading and any sound being played.
    virtual void Stop() = 0;
    // True while a load is under way: from Navigate or GoBack until the page asked for has come and
    // taken the view's place (or failed, or was stopped, or overtaken). A navigation asked for while a
    // page loads ends that load first.
    virtual bool Busy() const = 0;
    // The title of the page shown, as soon as the engine has it from the page. A page that loads with
    // none known yet is named by its address; a page loaded with none by its file's name (a local
    // page) or its address.
    virtual QString LocationName() const = 0;
    virtual QString LocationURL() const = 0;

    // End of a download, successful or not.
    Handler DownloadComplete;
    // The page of an address has arrived.
    Handler NavigateComplete;

    // Turns an address without a web scheme into a real file path, or an empty text to refuse
    // it. The window that owns the control supplies it; unset, the path is taken as it is.
    std::function<QString(const QString&)> resolveLocalPath;
};

// Creates the web-view control of a window. Tests replace the factory with one that makes a
// recorder; an empty factory restores the real control.
using WebViewFactory = std::function<WebView*(QWidget* parent)>;
WebView* createWebView(QWidget* parent);
void setWebViewFactory(WebViewFactory factory);

// The real control: Chromium-based web pages that default to Windows-1252 when they name no coding,
// and a media player for sound addresses. Each navigation loads in an engine page of its own, made for
// it, out of sight, which takes the place of the page in view once its own frame with content is
// drawn: as soon as its first part is, whether the page is written, kept in memory or from the web
// (it goes on loading in view). Until then the page in view stays, under a loading line
// (platform/loading_line.h). A view that cannot be seen (hidden, minimised, of no size) draws
// nothing: there the page takes the view's place once it has come. Besides the page in view the
// control holds the page before it, until a later navigation begins. It keeps its own list of the
// pages to step back to. F5 asks for the page in view again and Alt+Left steps back, as the page's
// menu does.
class QtWebView : public WebView {
public:
    explicit QtWebView(QWidget* parent);
    ~QtWebView() override;

    void Navigate(const QString& address) override;
    void GoBack() override;
    void Stop() override;
    bool Busy() const override;
    QString LocationName() const override;
    QString LocationURL() const override;

    // The sound being played, empty when none.
    QUrl soundSource() const;
    // The view of the page in view (in front), and the engine's page it draws.
    QWebEngineView* view() const;
    QWebEnginePage* page() const;
    // The view of the page that the navigation under way loads into, while out of sight; or null.
    QWebEngineView* loadingView() const;
    // The line over the page in view while the next page loads.
    LoadingLine* loadingLine() const { return line_; }
    // The number of engine pages alive in the control: the page in view, the page before, the page
    // that loads, the pages let go and not yet destroyed, and the page kept ready when it lies here.
    int pageCount() const;
    // The menu of the page in view, in French, with the entries that work: the step back and the
    // reload go through the control.
    QMenu* pageMenu();
    // Called with each report of the engine's on any page of the control, once the control has acted
    // on it (tests: what is asked for in that very turn).
    std::function<void(QWebEngineView* page, const QWebEngineLoadingInfo& info)> engineReported;

    // The URL an address stands for: a web address as it is, "about:" pages, anything else a
    // local file through resolveLocalPath. An empty URL when the address is refused.
    QUrl urlFor(const QString& address) const;
    // False for a web or "about:" address that cannot be a page: an http, https or ftp address with
    // no host, or a host the engine holds invalid, and any "about:" page but the blank one.
    static bool canBeAPage(const QUrl& url);

    // The page shown when an address cannot be loaded.
    static QString errorPage(const QString& address);

protected:
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    // Where the navigation under way stands.
    enum class Phase {
        Idle,
        // Its page loads out of sight, beneath the page in view, drawn as it loads.
        Loading,
        // Its page has come (its load has ended) out of sight, and takes the view's place once drawn
        // (at once where the view cannot be seen).
        Loaded,
        // Its page has taken the view's place, its first part drawn, and goes on loading in view.
        InView,
        // Moves within the page in view (to an anchor, or back from one): it loads nothing and ends
        // when the page's address is the one asked for.
        Moving,
        // A load of the page in view's own (a form sent), in that page; its result is a new entry.
        Own,
    };
    struct Navigation {
        Phase phase = Phase::Idle;
        // The page it loads into (Loading, Loaded, InView), or the page in view (Moving, Own).
        WebPage* page = nullptr;
        // The address asked for, in the form stepping back to it asks for it again.
        QUrl address{};
        // Moving: the address whose arrival ends it.
        QUrl target{};
        // How many entries of the list stay beneath its page once it has come.
        qsizetype keep = 0;
    };

    void stopSound();
    // What a page of the control tells it.
    WebPage::Hooks pageHooks();
    // A page for a navigation, out of sight.
    WebPage* newPage();
    // Lets `page` go: what the engine still does with it is neither seen nor counted.
    void release(WebPage* page);
    // Destroys the pages let go during the load that has ended.
    void letGo();
    // Goes to `url`: a move within the page in view, or a page loaded out of sight.
    void go(const QUrl& url);
    // Loads `address` out of sight in a new page, as a navigation whose page lies on `keep` entries of
    // the list. The page before is let go: a step back meanwhile stays on the page in view.
    void load(const QUrl& address, qsizetype keep);
    // The navigation's page loads its address.
    void start(WebPage* page);
    // Loads the error page of `address` out of sight in a new page, in place of the navigation's (under
    // the address itself when the engine took it, else under a blank page's).
    void fail(const QUrl& address, bool engineTookAddress);
    // False while the view cannot be seen (hidden, minimised, or of no size): nothing is drawn there.
    bool canBeSeen() const;
    // Runs `work` once the window has drawn what the control shows now, or at once where the control
    // cannot be seen.
    void afterDrawing(std::function<void()> work);
    // The view can no longer be seen: a page that has come and waits to be drawn takes its place.
    void lostSight();
    // A load begins: the line lies over the page in view, which takes no key, click or focus until the
    // load ends or its page takes the view's place.
    void cover();
    // The line goes, and the page in view takes input again.
    void uncover();
    // Ends the navigation under way, at the next turn of the event loop (its end is reported once).
    // A page in view that loads is stopped, unless `stopPageInView` is false.
    void drop(bool stopPageInView = true);
    // Reports `ends` ends of navigations at the next turn of the event loop.
    void reportEndsLater(int ends);
    // The navigation under way has ended: it reports its end (and its page's arrival), then that of
    // each step back that ended with it.
    void finish();
    // The navigation's page takes the view's place.
    void bringIntoView();
    // Goes to entry `index` of the list: the page in view stays, the page before comes back at once,
    // any other page loads.
    void goToEntry(qsizetype index);
    // Brings the page before into view in place of the page in view, which goes.
    void showPageBefore();
    // True when the page in view can step back within itself (from an anchor it moved to), and does.
    bool stepBackWithinPage();
    // Asked before each navigation of a whole page; false refuses it (the control then goes itself).
    bool accept(WebPage* page, const QUrl& url, QWebEnginePage::NavigationType type);
    void ended(WebPage* page, WebPage::End end, const QUrl& url);
    void drawn(WebPage* page);
    void gone(WebPage* page);
    void showMenu(WebPage* page, const QPoint& at);
    // Asks again for the page in view.
    void reload();

    LoadingLine* line_;
    // The page in view (the front one; none in a control that never showed a page), and the page
    // before it, still held (or null).
    WebPage* shown_ = nullptr;
    WebPage* before_ = nullptr;
    // The pages let go while a load is under way, hidden and discarded (their renderers ended), to be
    // destroyed at its end.
    QList<WebPage*> leaving_;
    // The addresses of the pages shown, the page in view last; the blank page of a new control is
    // not among them.
    QList<QUrl> entries_;
    QMediaPlayer* player_ = nullptr;
    QAudioOutput* audio_ = nullptr;
    QString soundAddress_;
    Navigation now_;
    // Steps back asked for while the navigation under way asked for a page with none before it:
    // they have nothing to go back to, and end with that navigation.
    int stepsBack_ = 0;
    // The page a step back brought back, until its renderer has answered (the step back's end) or a
    // navigation begins.
    QPointer<WebPage> back_;
    // Counts the navigations begun, so that what a turn of the event loop was to do for an earlier
    // one is passed over.
    quint64 generation_ = 0;
};

}  // namespace kestrin
