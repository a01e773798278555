#pragma once
#include <QString>
#include <QUrl>
#include <QWidget>
#include <functional>

#include "common/html_page.h"
#include "platform/controls.h"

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

    virtual void Navigate(const QString& address) = 0;
    // Shows `page` (the bytes of a page, Windows-1252, as the pages the program writes) as the page at
    // `address`, for a page that could not be written there: what it links to is reached from that
    // address as from the written page, and a page it links to that could not be written either
    // shows from the bytes kept in its place (keptWriteBytes of common/text_file.h).
    virtual void ShowPage(const QString& address, const QByteArray& page) = 0;
    // Goes to a page written for it (html::writePageToShow): the written file, or else its bytes.
    void GoToPage(const html::PageToShow& page);
    virtual void GoBack() = 0;
    // Stops loading and any sound being played.
    virtual void Stop() = 0;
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
    void ShowPage(const QString& address, const QByteArray& page) override;
    void GoBack() override;
    void Stop() override;
    bool Busy() const override;
    QString LocationName() const override;
    QString LocationURL() const override;

    // The sound being played, empty when none.
    QUrl soundSource() const;
    QWebEngineView* view() const { return view_; }

    // The URL an address stands for: a web address as it is, "about:" pages, anything else a
    // local file through resolveLocalPath. An empty URL when the address is refused.
    QUrl urlFor(const QString& address) const;

    // The page shown when an address cannot be loaded.
    static QString errorPage(const QString& address);

private:
    void stopSound();
    void showErrorPage(const QUrl& url);
    // A local page whose last write was refused is shown from the bytes kept in its place.
    bool showsKeptPage(const QUrl& url);
    bool showingErrorPage_ = false;
    QWebEngineView* view_;
    QMediaPlayer* player_ = nullptr;
    QAudioOutput* audio_ = nullptr;
    QString soundAddress_;
    // A navigation was asked for and the engine has not reported its start yet.
    bool pending_ = false;
};

}  // namespace kestrin
