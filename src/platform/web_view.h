#pragma once
#include <QString>
#include <QUrl>
#include <QWidget>
#include <functional>

#include "platform/controls.h"

class QStackedLayout;
class QWebEngineLoadingInfo;
class QWebEngineView;
class QMediaPlayer;
class QAudioOutput;

namespace kestrin {

// The web-view control of a window: goes to an address (a web address or a local file), reports
// whether it is busy and the title of the page shown, and signals the end of each download.
// An address ending in ".mp3" is played as a sound; any later address, Stop or the end of the
// control stops it.
class WebView : public QWidget {
public:
    explicit WebView(QWidget* parent) : QWidget(parent) {}

    // Goes to an address. A local page kept in memory in place of its file (a generated page whose
    // write the system refused, common/text_file.h) is shown from those bytes at its address.
    virtual void Navigate(const QString& address) = 0;
    // Writes a generated page (html::writeScratchPage) at `path`, relative to the install folder (as
    // "\modules\TC\temp.htm"), and goes to it.
    void GoToPage(const QString& path, const QString& page);
    // Goes back to the page before the one shown. Asked for while a navigation is under way, it ends
    // that navigation and goes at once to the page before the one that navigation asked for.
    virtual void GoBack() = 0;
    // Stops loading and any sound being played.
    virtual void Stop() = 0;
    // True while a load is under way: from Navigate or GoBack until the page asked for has come (or
    // failed, or was stopped). A navigation asked for while a page loads ends that load first.
    virtual bool Busy() const = 0;
    // The title of the page shown (its address when it has none).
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

// Registers the scheme under which the web views show a local page kept in memory in place of its
// file ("kestrin-file:" and the file's path): such a page is served whole, whatever its size, and
// what it links to by a relative address is asked for under the same scheme and served from the
// install folder (kept pages first), so that it finds its scripts and pictures beside it as the
// written page would. Called once, before the application object is made.
void registerKeptPageScheme();

// Creates the web-view control of a window. Tests replace the factory with one that makes a
// recorder; an empty factory restores the real control.
using WebViewFactory = std::function<WebView*(QWidget* parent)>;
WebView* createWebView(QWidget* parent);
void setWebViewFactory(WebViewFactory factory);

// The real control: a Chromium-based web view whose pages default to Windows-1252 when they
// name no encoding, and a media player for sound addresses.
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
    QWebEngineView* view() const { return view_; }
    // The line shown in the view's place while a kept page loads, or a step back goes from a page
    // still loading, until the page is drawn.
    QWidget* loadingNotice() const { return notice_; }

    // The URL an address stands for: a web address as it is, "about:" pages, anything else a
    // local file through resolveLocalPath. An empty URL when the address is refused.
    QUrl urlFor(const QString& address) const;

    // The page shown when an address cannot be loaded.
    static QString errorPage(const QString& address);

private:
    // Where the navigation under way stands: one step at a time. The engine takes a navigation a
    // turn of the event loop or more after it is asked for (only the last one asked for by then),
    // and reports a load's start and end one turn after it makes them, in order; a mark posted as a
    // navigation goes, or as one is stopped, arrives behind every report made before.
    enum class Step {
        // Nothing under way. The engine's report of a load's start is a load of its own (a link
        // clicked, a page's script): to Loading.
        Idle,
        // Nothing under way; the engine may still be winding down a load that was stopped (up to a
        // second for a large page). Its reports are passed over whenever they come: the mark, once
        // the engine loads nothing, goes to Idle; an end reported while it loads nothing posts the
        // mark again.
        Stopped,
        // Asked for while the engine loads: that load was stopped, and this navigation goes once
        // the engine reports an end and loads nothing (to Sent).
        Waiting,
        // Gone to the engine; the reports until the mark are of earlier loads, passed over. The
        // mark: to Loading.
        Sent,
        // The engine's reports are this navigation's. Its end report ends it (to Idle), or, for a
        // load that failed, shows the error page in its place (to ErrorPage). A move within the
        // page ends when the page's address becomes the one asked for.
        Loading,
        // The engine was refused the file of a page kept in memory; the kept page goes next turn
        // (to Waiting or Sent). The refused load's reports are passed over.
        KeptFile,
        // The load failed, or the engine took nothing for the address, and the error page loads in
        // its place: its end report ends the navigation (to Idle).
        ErrorPage,
    };
    // The navigation under way: its step; the page it asks for (the address the engine is asked for
    // or reports, or the history entry a step back goes to); for a move within the page (which
    // loads nothing), the address whose arrival ends it; and, while it waits, what asks the engine
    // for it.
    struct Navigation {
        Step step = Step::Idle;
        QUrl address;
        int entry = -1;
        QUrl target;
        std::function<void()> go;
    };

    void stopSound();
    // True from a navigation's request until its end, the engine's own loads included.
    bool underWay() const;
    // Ends the navigation under way, and each step back that ends with it, at the next turn of the
    // event loop, each reporting its end once; the engine's reports made until now are passed over.
    void endAllLater();
    // Reports `ends` ends of navigations at the next turn of the event loop.
    void reportEndsLater(int ends);
    // Sends `navigation` (whose `go` asks the engine for its page) once the engine loads nothing: a
    // load under way is stopped first.
    void send(Navigation navigation);
    void goNow(Navigation navigation);
    void postMark();
    // Stops the engine; its reports are passed over until it loads nothing.
    void stopEngine();
    // Asks the engine for the page at `url`; an address the engine takes nothing for fails.
    void load(const QUrl& url);
    // Goes to the history entry `entry`: a step back from the page shown when it is the one before.
    void stepBackTo(int entry);
    // The history entry of the page that the navigation under way asks for, once it has come.
    int askedEntry() const;
    // Ends the navigation under way at the next turn.
    void endLater();
    // The navigation under way has ended: its page comes into view once drawn, and it reports its
    // end (and the page's arrival), then that of each step back that ended with it.
    void finish(bool arrived);
    // The engine has reported a load's start or end.
    void loadReported(const QWebEngineLoadingInfo& info);
    // The page at `url` cannot be loaded (or the engine took nothing for it): the error page loads in
    // its place.
    void fail(const QUrl& url, bool engineTookAddress);
    // A local page kept in memory in place of its file is shown under the scheme of such pages,
    // out of view until its load ends.
    bool showsKeptPage(const QUrl& url);
    // The address of the page the engine has put in view.
    QUrl shownUrl() const;
    // True while the loading notice stands in the page's place.
    bool outOfView() const;
    // Puts the page out of view, the loading notice in its place: for a kept page's load, or a step
    // back from a page still loading.
    void hideBehindNotice();
    // Brings back into view, once drawn, a page put out of view behind the loading notice.
    void showWhenDrawn();
    // True while the page brought into view at `generation` is being drawn beneath the notice.
    bool drawing(quint64 generation) const;
    // The engine has begun the `frame`th frame of a page brought into view at `generation`.
    void frameBegun(quint64 generation, int frame);
    // Brings back into view a page put out of view behind the loading notice.
    void showPageAgain();

    QWebEngineView* view_;
    // Shown in the view's place while a kept page loads out of view (or a step back goes from a page
    // still loading), and over the view until its page is drawn.
    QWidget* notice_;
    QStackedLayout* layout_;
    QMediaPlayer* player_ = nullptr;
    QAudioOutput* audio_ = nullptr;
    QString soundAddress_;
    Navigation now_;
    // Steps back asked for while the navigation under way asked for a page with none before it:
    // they have nothing to go back to, and end with that navigation.
    int stepsBack_ = 0;
    // Counts the marks posted (each navigation sent, each stop), so that a mark, or the end of a move
    // within the page, scheduled before the last one is passed over.
    quint64 marks_ = 0;
    // Counts the navigations sent, overtaken or stopped and the kept pages taken on, so that a kept
    // page's load, or the drawing of a page brought into view, scheduled before the last one is
    // passed over.
    quint64 generation_ = 0;
};

}  // namespace kestrin
