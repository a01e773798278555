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
    // The line shown in the view's place while a kept page loads.
    QWidget* loadingNotice() const { return notice_; }

    // The URL an address stands for: a web address as it is, "about:" pages, anything else a
    // local file through resolveLocalPath. An empty URL when the address is refused.
    QUrl urlFor(const QString& address) const;

    // The page shown when an address cannot be loaded.
    static QString errorPage(const QString& address);

private:
    void stopSound();
    void showErrorPage(const QUrl& url);
    // A local page kept in memory in place of its file is shown under the scheme of such pages,
    // out of view until its load ends.
    bool showsKeptPage(const QUrl& url);
    // Puts the page out of view, the loading notice in its place, for a kept page's load.
    void hideForKeptPage();
    // Brings back into view a page that a kept page's load put out of view.
    void showPageAgain();
    // Asks the engine for a navigation (a load, a step back) once no load is under way: a load
    // under way is stopped first.
    void ask(std::function<void()> navigation);
    void startAsked();
    // The engine has reported a load's start or end.
    void loadReported(const QWebEngineLoadingInfo& info);
    bool hiddenForKeptPage_ = false;
    bool showingErrorPage_ = false;
    QWebEngineView* view_;
    // Shown in the view's place while a kept page loads out of view.
    QWidget* notice_;
    QStackedLayout* layout_;
    QMediaPlayer* player_ = nullptr;
    QAudioOutput* audio_ = nullptr;
    QString soundAddress_;
    // The navigation asked for that waits for the end of the load under way.
    std::function<void()> next_;
    // A navigation was asked for, and the engine has reported neither a load's start or end since
    // it went to the engine nor a new address of the page.
    bool pending_ = false;
    // The engine reports a load's start and end one turn of the event loop late, in order: a report
    // that arrives after a navigation went to the engine may have been made before. Each
    // navigation posts a mark behind the reports made until it goes; until the mark arrives
    // (reportsCurrent_ false) a report is of an earlier load. While a kept page takes the place of
    // its file's navigation, such reports are dropped (droppingStale_): that navigation ends unseen.
    bool reportsCurrent_ = true;
    bool droppingStale_ = false;
    // Counts the navigations asked for and the stops, so that a mark or a kept page's load
    // scheduled for one of them is dropped once another has come.
    quint64 generation_ = 0;
};

}  // namespace kestrin
