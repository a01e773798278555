#include "platform/web_view.h"

#include <QAudioOutput>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QMediaPlayer>
#include <QMimeDatabase>
#include <QMouseEvent>
#include <QPointer>
#include <QRegularExpression>
#include <QStackedLayout>
#include <QTimer>
#include <QWebEngineHistory>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>
#include <QWebEngineView>
#include <QWheelEvent>
#include <utility>

#include "common/file_error.h"
#include "common/html_page.h"
#include "common/install_folder.h"
#include "common/text_file.h"

using namespace Qt::StringLiterals;

namespace kestrin {
namespace {

WebViewFactory& factory() {
    static WebViewFactory f;
    return f;
}

bool isSoundAddress(const QString& address) { return address.endsWith(u".mp3", Qt::CaseInsensitive); }

constexpr char kKeptPageScheme[] = "kestrin-file";

// The address under the kept pages' scheme of a local file's URL, and back.
QUrl keptPageUrl(const QUrl& file) {
    QUrl url = file;
    url.setScheme(QString::fromLatin1(kKeptPageScheme));
    url.setHost(QString());
    return url;
}
bool isKeptPageUrl(const QUrl& url) { return url.scheme() == QLatin1String(kKeptPageScheme); }
QUrl fileUrlOf(const QUrl& url) {
    if (!isKeptPageUrl(url)) return url;
    QUrl file = QUrl::fromLocalFile(url.path());
    file.setQuery(url.query());
    file.setFragment(url.fragment());
    return file;
}

// Serves the kept pages' scheme: a file below the install folder as the program reads it, so a
// page kept in memory in place of its file comes from those bytes, and anything else from the disk.
// Nothing outside the install folder is served.
class KeptPageScheme : public QWebEngineUrlSchemeHandler {
public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;
    void requestStarted(QWebEngineUrlRequestJob* job) override {
        const QString path = QDir::cleanPath(job->requestUrl().path());
        const QString root = QDir::cleanPath(installFolder());
        if (!path.startsWith(root + u'/')) {
            job->fail(QWebEngineUrlRequestJob::RequestDenied);
            return;
        }
        QByteArray bytes;
        if (!runStep([&] { bytes = TextFile(path).bytes(); })) {
            job->fail(QWebEngineUrlRequestJob::UrlNotFound);
            return;
        }
        auto* body = new QBuffer(job);
        body->setData(bytes);
        body->open(QIODevice::ReadOnly);
        // The type by the name alone; the pages name no encoding and read as the view's default.
        const QMimeDatabase types;
        job->reply(types.mimeTypeForFile(path, QMimeDatabase::MatchExtension).name().toLatin1(), body);
    }
};

// Installs the scheme's handler on the views' profile, once.
void serveKeptPages() {
    static KeptPageScheme* handler = nullptr;
    if (handler) return;
    QWebEngineProfile* profile = QWebEngineProfile::defaultProfile();
    handler = new KeptPageScheme(profile);
    profile->installUrlSchemeHandler(kKeptPageScheme, handler);
}

// What the view shows while a kept page loads out of view: a line that says the page is coming.
// Clicks and keys aimed at the view come to it, and go no further: neither the page shown before nor
// the page being loaded (which would be laid out again, whole, for each of them) gets them.
class LoadingNotice : public QLabel {
public:
    explicit LoadingNotice(QWidget* parent) : QLabel(u"Chargement de la page..."_s, parent) {
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
        setMargin(8);
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, Qt::white);
        p.setColor(QPalette::WindowText, Qt::darkGray);
        setPalette(p);
        setFocusPolicy(Qt::StrongFocus);
    }

protected:
    void keyPressEvent(QKeyEvent* e) override { e->accept(); }
    void keyReleaseEvent(QKeyEvent* e) override { e->accept(); }
    void mousePressEvent(QMouseEvent* e) override {
        setFocus(Qt::MouseFocusReason);
        e->accept();
    }
    void mouseReleaseEvent(QMouseEvent* e) override { e->accept(); }
    void mouseDoubleClickEvent(QMouseEvent* e) override { e->accept(); }
    void wheelEvent(QWheelEvent* e) override { e->accept(); }
};

// The engine's page, asking its control before each navigation of the whole page.
class ControlledPage : public QWebEnginePage {
public:
    ControlledPage(QObject* parent, std::function<bool(const QUrl&)> takesOver)
        : QWebEnginePage(parent), takesOver_(std::move(takesOver)) {}

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override {
        if (isMainFrame && takesOver_(url)) return false;
        return QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
    }

private:
    std::function<bool(const QUrl&)> takesOver_;
};

}  // namespace

WebView* createWebView(QWidget* parent) {
    if (factory()) return factory()(parent);
    return new QtWebView(parent);
}

void setWebViewFactory(WebViewFactory f) { factory() = std::move(f); }

void registerKeptPageScheme() {
    QWebEngineUrlScheme scheme(kKeptPageScheme);
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Path);
    // Local like the files it stands for, and allowed to reach them.
    scheme.setFlags(QWebEngineUrlScheme::LocalScheme | QWebEngineUrlScheme::LocalAccessAllowed);
    QWebEngineUrlScheme::registerScheme(scheme);
}

void WebView::GoToPage(const QString& path, const QString& page) {
    html::writeScratchPage(path, page);
    Navigate(installPath(path));
}

QtWebView::QtWebView(QWidget* parent)
    : WebView(parent), view_(new QWebEngineView(this)), notice_(new LoadingNotice(this)) {
    serveKeptPages();
    layout_ = new QStackedLayout(this);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->addWidget(view_);
    layout_->addWidget(notice_);
    layout_->setCurrentWidget(view_);
    view_->setPage(new ControlledPage(view_, [this](const QUrl& url) { return showsKeptPage(url); }));
    QWebEngineSettings* s = view_->settings();
    // The pages the program writes are Windows-1252 and do not say so.
    s->setDefaultTextEncoding(u"windows-1252"_s);
    s->setAttribute(QWebEngineSettings::JavascriptEnabled, true);
    // A page that cannot be loaded shows our own short French page, not the engine's.
    s->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
    // A renderer that ends cuts a kept page's load short: the page comes back into view all the same,
    // and a navigation that waited for the load's end goes (after any report of that end).
    connect(view_->page(), &QWebEnginePage::renderProcessTerminated, this, [this] {
        showPageAgain();
        QTimer::singleShot(0, this, [this] {
            if (next_ && !view_->page()->isLoading()) startAsked();
        });
    });
    connect(view_->page(), &QWebEnginePage::loadingChanged, this, &QtWebView::loadReported);
    // A move within the page (to an anchor, or back from one) loads nothing: the engine reports only
    // the page's new address. (A navigation that waits has not gone to the engine yet, and the
    // address of a file whose kept page takes its place is no news of that page.)
    connect(view_->page(), &QWebEnginePage::urlChanged, this, [this] {
        if (!next_ && !droppingStale_) pending_ = false;
    });
}

void QtWebView::loadReported(const QWebEngineLoadingInfo& info) {
    const bool started = info.status() == QWebEngineLoadingInfo::LoadStartedStatus;
    if (reportsCurrent_ || !droppingStale_) {
        if (reportsCurrent_) pending_ = false;
        if (!started) {
            if (reportsCurrent_) showPageAgain();
            // The load of our error page is no download of the control's.
            if (showingErrorPage_) {
                showingErrorPage_ = false;
            } else {
                // A server's own error page (an HTTP status) is shown as it is; none is shown for
                // a load that a navigation asked for since has stopped.
                if (info.status() == QWebEngineLoadingInfo::LoadFailedStatus &&
                    info.errorDomain() != QWebEngineLoadingInfo::HttpStatusCodeDomain && !next_)
                    showErrorPage(info.url());
                // The window's handlers may end the window, and this control with it.
                const QPointer<QtWebView> alive(this);
                if (info.status() == QWebEngineLoadingInfo::LoadSucceededStatus && NavigateComplete)
                    NavigateComplete();
                if (alive && DownloadComplete) DownloadComplete();
                if (!alive) return;
            }
        }
    }
    // A navigation asked for during a load goes once the engine reports that load's end.
    if (next_ && !started) {
        if (view_->page()->isLoading())
            view_->stop();
        else
            startAsked();
    }
}

QtWebView::~QtWebView() { stopSound(); }

QString QtWebView::errorPage(const QString& address) {
    // A long address has no blank to break at: it wraps anywhere rather than widen the page.
    const QString shown = address.toHtmlEscaped();
    return u"<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>"_s + shown +
           u"</title></head><body style=\"font-family: sans-serif; overflow-wrap: anywhere\"><p>La page "_s +
           shown + u" n'a pas pu être chargée.</p></body></html>"_s;
}

void QtWebView::showErrorPage(const QUrl& url) {
    showingErrorPage_ = true;
    // Shown under the address that failed, which stays the address of the page.
    view_->setHtml(errorPage(url.toDisplayString()), url);
}

QUrl QtWebView::urlFor(const QString& address) const {
    static const QRegularExpression scheme(u"^([A-Za-z][A-Za-z0-9+.\\-]+):"_s);
    const QRegularExpressionMatch m = scheme.match(address);
    QString local = address;
    if (m.hasMatch()) {
        const QString name = m.captured(1).toLower();
        if (name == u"http" || name == u"https" || name == u"ftp" || name == u"about")
            return QUrl(address, QUrl::TolerantMode);
        if (name == u"file") {
            local = address.mid(5);
            if (local.startsWith(u"//")) local = local.mid(2);
        }
        // Any other scheme is not followed: the text is taken as a file name below the folder.
    }
    const QString path = resolveLocalPath ? resolveLocalPath(local) : local;
    if (path.isEmpty()) return {};
    return QUrl::fromLocalFile(path);
}

void QtWebView::Navigate(const QString& address) {
    stopSound();
    QUrl url = urlFor(address);
    if (isSoundAddress(address) && url.isValid() && !url.isEmpty()) {
        if (!player_) {
            // Qt 6.4's GStreamer back end crashes when the GStreamer base plug-ins are missing;
            // the FFmpeg back end needs nothing beyond the libraries Qt Multimedia brings.
            qputenv("QT_MEDIA_BACKEND", "ffmpeg");
            player_ = new QMediaPlayer(this);
            audio_ = new QAudioOutput(this);
            player_->setAudioOutput(audio_);
        }
        soundAddress_ = address;
        player_->setSource(url);
        player_->play();
        return;
    }
    if (url.isEmpty() || !url.isValid()) url = QUrl(u"about:blank"_s);
    ask([this, url] {
        // A page that is not kept comes into view as it loads, in place of a kept page that this
        // navigation stopped.
        if (!url.isLocalFile() || !keptScratchBytes(QFile::encodeName(url.toLocalFile()))) showPageAgain();
        view_->load(url);
    });
}

void QtWebView::ask(std::function<void()> navigation) {
    ++generation_;
    next_ = std::move(navigation);
    pending_ = true;
    reportsCurrent_ = false;
    // The engine reports navigations that overlap as one load, from the first one's start to the
    // last one's end; and a navigation asked for while a large written page is being read reaches
    // the page only once that page is whole, after the engine has reported the load's end: it then
    // reports nothing of the new page's load. Asked for once the load under way has ended, each
    // navigation has a load of its own, reported from its start to its end.
    if (view_->page()->isLoading()) view_->stop();
    if (!view_->page()->isLoading()) startAsked();
}

void QtWebView::startAsked() {
    const std::function<void()> navigation = std::exchange(next_, {});
    pending_ = true;
    // Posted before the navigation goes to the engine, so behind every report made until then.
    QTimer::singleShot(0, this, [this, n = generation_] {
        if (n != generation_) return;
        reportsCurrent_ = true;
        droppingStale_ = false;
    });
    navigation();
}

bool QtWebView::showsKeptPage(const QUrl& url) {
    if (!url.isLocalFile() || !keptScratchBytes(QFile::encodeName(url.toLocalFile()))) return false;
    // A navigation of the page's own while one asked for waits does not take its place.
    if (next_) return true;
    // Asked for again once the engine is done asking (not from within its question). The kept page
    // reaches the engine in pieces of 64 KiB (its scheme's reply), and a page in view is laid out
    // whole again after nearly every piece: a generated page is one run of text, so its time grew
    // with the square of its size (a 2 MB page took nine times as long as written, which comes in
    // pieces of 2 MiB). Out of view it is laid out once, when whole; it comes back into view when
    // its load ends.
    pending_ = true;
    reportsCurrent_ = false;
    droppingStale_ = true;
    QTimer::singleShot(0, this, [this, kept = keptPageUrl(url), n = ++generation_] {
        // A navigation asked for since, or a stop, takes the kept page's place.
        if (n != generation_) return;
        ask([this, kept] {
            hideForKeptPage();
            view_->load(kept);
        });
    });
    return true;
}

void QtWebView::hideForKeptPage() {
    if (hiddenForKeptPage_) return;
    hiddenForKeptPage_ = true;
    // The notice takes the focus the view had, so that no other control of the window gets the keys
    // aimed at the view.
    const bool focused = view_->hasFocus() || (view_->focusProxy() && view_->focusProxy()->hasFocus());
    if (focused) notice_->setFocus(Qt::OtherFocusReason);
    layout_->setCurrentWidget(notice_);
    // The engine view out of sight puts its page out of sight; so does this when the control itself
    // is not shown yet.
    view_->page()->setVisible(false);
}

void QtWebView::showPageAgain() {
    if (!hiddenForKeptPage_) return;
    hiddenForKeptPage_ = false;
    const bool focused = notice_->hasFocus();
    layout_->setCurrentWidget(view_);
    // As the view shows it: a view out of sight keeps its page out of sight.
    view_->page()->setVisible(view_->isVisible());
    if (focused) view_->setFocus(Qt::OtherFocusReason);
}

void QtWebView::GoBack() {
    stopSound();
    ask([this] {
        // A step back that the engine does not take (no page before, or only entries it passes
        // over, those that a page's script added without a click) leaves the current entry as it is.
        const int before = view_->history()->currentItemIndex();
        showPageAgain();
        view_->back();
        if (view_->history()->currentItemIndex() == before) pending_ = false;
    });
}

void QtWebView::Stop() {
    stopSound();
    ++generation_;
    next_ = nullptr;
    pending_ = false;
    reportsCurrent_ = true;
    droppingStale_ = false;
    view_->stop();
    // A kept page stopped before its load began has no end of load to bring it back into view.
    showPageAgain();
}

bool QtWebView::Busy() const { return pending_ || view_->page()->isLoading(); }

QString QtWebView::LocationName() const {
    if (!soundAddress_.isEmpty()) return soundAddress_;
    const QString t = view_->title();
    return t.isEmpty() ? LocationURL() : t;
}

QString QtWebView::LocationURL() const {
    if (!soundAddress_.isEmpty()) return soundAddress_;
    // A kept page is at the address of its file.
    return fileUrlOf(view_->url()).toString();
}

QUrl QtWebView::soundSource() const { return player_ ? player_->source() : QUrl(); }

void QtWebView::stopSound() {
    soundAddress_.clear();
    if (!player_) return;
    player_->stop();
    player_->setSource(QUrl());
}

}  // namespace kestrin
