#include "platform/web_view.h"

#include <QAudioOutput>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMediaPlayer>
#include <QMimeDatabase>
#include <QMouseEvent>
#include <QPointer>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QStackedLayout>
#include <QTimer>
#include <QWebEngineHistory>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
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
// True when two addresses name one page, whatever their anchors.
bool samePage(const QUrl& a, const QUrl& b) {
    return a.adjusted(QUrl::RemoveFragment) == b.adjusted(QUrl::RemoveFragment);
}

// True when the engine asked for `a` asks for the page at `b` (it gives a web address without a path
// the path "/").
bool sameAddress(QUrl a, QUrl b) {
    for (QUrl* u : {&a, &b}) {
        *u = u->adjusted(QUrl::NormalizePathSegments);
        if (u->path().isEmpty() && !u->host().isEmpty()) u->setPath(u"/"_s);
    }
    return a == b;
}

bool isKeptPageUrl(const QUrl& url) { return url.scheme() == QLatin1String(kKeptPageScheme); }
// True when `url` is a local file whose page is kept in memory in its place (common/text_file.h).
bool isKeptFile(const QUrl& url) {
    return url.isLocalFile() && keptScratchBytes(QFile::encodeName(url.toLocalFile()));
}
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
        // The type by the name alone; a page that names no coding reads as the view's default.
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

// What the view shows while a page loads out of view (a kept page, or the page a step back goes to
// from a page still loading): a line that says the page is coming.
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

// What the control's script says on the console as the engine begins a frame of the page it runs in,
// followed by the number the control gave it and the frame's.
constexpr char kFrameMessage[] = "kestrin: frame ";
// The frames of a page brought into view that the control's script reports.
constexpr int kLastFrame = 6;

// The engine's page, asking its control before each navigation of the whole page, and passing on
// what the control's script says on the console.
class ControlledPage : public QWebEnginePage {
public:
    ControlledPage(QObject* parent, std::function<bool(const QUrl&)> takesOver,
                   std::function<void(quint64, int)> frameBegun)
        : QWebEnginePage(parent), takesOver_(std::move(takesOver)), frameBegun_(std::move(frameBegun)) {}

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override {
        if (isMainFrame && takesOver_(url)) return false;
        return QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
    }
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message, int line,
                                  const QString& source) override {
        if (message.startsWith(QLatin1String(kFrameMessage))) {
            const QStringList numbers = message.mid(int(sizeof kFrameMessage) - 1).split(u' ');
            frameBegun_(numbers.value(0).toULongLong(), numbers.value(1).toInt());
            return;
        }
        QWebEnginePage::javaScriptConsoleMessage(level, message, line, source);
    }

private:
    std::function<bool(const QUrl&)> takesOver_;
    std::function<void(quint64, int)> frameBegun_;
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
    view_->setPage(new ControlledPage(
        view_, [this](const QUrl& url) { return showsKeptPage(url); },
        [this](quint64 n, int frame) { frameBegun(n, frame); }));
    QWebEngineSettings* s = view_->settings();
    // The pages the program writes say that they are Windows-1252; the HTML pages of the install
    // folder, which name no coding, are too.
    s->setDefaultTextEncoding(u"windows-1252"_s);
    s->setAttribute(QWebEngineSettings::JavascriptEnabled, true);
    // A page that cannot be loaded shows our own short French page, not the engine's.
    s->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
    // A renderer that ends cuts a kept page's load short: the page comes back into view all the same,
    // and a navigation that waited for the load's end goes (after any report of that end).
    connect(view_->page(), &QWebEnginePage::renderProcessTerminated, this, [this] {
        showPageAgain();
        QTimer::singleShot(0, this, [this] {
            if (view_->page()->isLoading()) return;
            if (now_.step == Step::Waiting) goNow(std::move(now_));
            if (now_.step == Step::Stopped) now_.step = Step::Idle;
        });
    });
    connect(view_->page(), &QWebEnginePage::loadingChanged, this, &QtWebView::loadReported);
    // A move within the page (to an anchor, or back from one) loads nothing: the engine reports only
    // the page's new address, from within its own work. The navigation ends at the next turn.
    connect(view_->page(), &QWebEnginePage::urlChanged, this, [this](const QUrl& url) {
        if ((now_.step == Step::Sent || now_.step == Step::Loading) && !now_.target.isEmpty() &&
            url == now_.target)
            endLater();
    });
}

bool QtWebView::underWay() const {
    switch (now_.step) {
        case Step::Idle:
            // A load of the engine's own whose start is not reported yet.
            return view_->page()->isLoading();
        case Step::Stopped:
            return false;
        default:
            return true;
    }
}

void QtWebView::endAllLater() {
    reportEndsLater((underWay() ? 1 : 0) + std::exchange(stepsBack_, 0));
    ++generation_;
}

void QtWebView::reportEndsLater(int ends) {
    for (int i = 0; i < ends; ++i)
        QTimer::singleShot(0, this, [this] {
            if (DownloadComplete) DownloadComplete();
        });
}

void QtWebView::send(Navigation navigation) {
    // The engine reports navigations that overlap as one load, from the first one's start to the
    // last one's end; and a navigation asked for while a large written page is being read reaches
    // the page only once that page is whole, after the engine has reported the load's end: it then
    // reports nothing of the new page's load. Sent once the load under way has ended, each
    // navigation has a load of its own, reported from its start to its end.
    if (view_->page()->isLoading()) view_->stop();
    if (view_->page()->isLoading()) {
        navigation.step = Step::Waiting;
        now_ = std::move(navigation);
        return;
    }
    goNow(std::move(navigation));
}

void QtWebView::goNow(Navigation navigation) {
    const std::function<void()> go = std::exchange(navigation.go, {});
    navigation.step = Step::Sent;
    now_ = std::move(navigation);
    ++generation_;
    // Posted before the navigation reaches the engine, so behind every report made until then.
    postMark();
    go();
}

void QtWebView::postMark() {
    QTimer::singleShot(0, this, [this, n = ++marks_] {
        if (n != marks_) return;
        if (now_.step == Step::Sent) now_.step = Step::Loading;
        // A stopped load the engine still winds down ends with a report of its own.
        if (now_.step == Step::Stopped && !view_->page()->isLoading()) now_.step = Step::Idle;
    });
}

void QtWebView::stopEngine() {
    now_ = {.step = Step::Stopped};
    postMark();
    view_->stop();
}

void QtWebView::load(const QUrl& url) {
    QWebEnginePage* page = view_->page();
    const QUrl shown = shownUrl();
    // An address with another anchor of the page shown moves within the page, loading nothing.
    // Asked for where the page stands (its address and anchor), the engine loads the page again.
    now_.target = url.hasFragment() && samePage(shown, url) && url != shown ? url : QUrl();
    // The engine takes an address at once, as the page it asks for (or, the page shown's own, as
    // that page again); it takes nothing for an address it holds invalid ("http://", "http://:80/"),
    // and reports nothing of it.
    const QUrl requested = page->requestedUrl();
    const auto taken = [page, requested, url] {
        return page->requestedUrl() != requested || sameAddress(url, requested);
    };
    view_->load(url);
    // A kept page's file, refused, is no address that failed.
    if (now_.step == Step::KeptFile || taken()) return;
    if (!url.hasFragment()) {
        fail(url, false);
        return;
    }
    // An address with an anchor reaches the engine a turn later while the view has no size yet.
    QTimer::singleShot(0, this, [this, url, taken, n = marks_] {
        if (n == marks_ && (now_.step == Step::Sent || now_.step == Step::Loading) && !taken())
            fail(url, false);
    });
}

void QtWebView::stepBackTo(int entry) {
    send({.entry = entry, .go = [this, entry] {
              QWebEngineHistory* history = view_->history();
              const int before = history->currentItemIndex();
              // A step to an anchor of the page shown, or from one, moves within the page.
              const QUrl shown = shownUrl(), next = entry >= 0 ? history->itemAt(entry).url() : QUrl();
              if ((shown.hasFragment() || next.hasFragment()) && samePage(shown, next)) now_.target = next;
              // A step back to the entry before the page shown goes as the engine steps back, passing
              // over the entries that a page's script added without a click.
              if (entry == before - 1)
                  view_->back();
              else if (entry >= 0 && entry != before)
                  history->goToItem(history->itemAt(entry));
              now_.entry = history->currentItemIndex();
              if (now_.entry != before) return;
              // A step back that the engine does not take (no page before, or only entries it passes
              // over) is over: its end is reported at the next turn, with the page shown in view.
              now_.step = Step::Stopped;
              reportEndsLater(1);
              showWhenDrawn();
          }});
}

int QtWebView::askedEntry() const {
    if (now_.entry >= 0) return now_.entry;
    // The page asked for is in the history once the engine has put it in view: in the place of the
    // page shown when at the same address, otherwise after it.
    const QWebEngineHistory* history = view_->history();
    const QWebEngineHistoryItem shown = history->currentItem();
    const bool come = !now_.address.isEmpty() && (sameAddress(shown.originalUrl(), now_.address) ||
                                                  sameAddress(shown.url(), now_.address));
    return history->currentItemIndex() + (come ? 0 : 1);
}

void QtWebView::endLater() {
    // Unless another navigation has gone, or a stop come, since.
    QTimer::singleShot(0, this, [this, n = marks_] {
        if (n == marks_ && (now_.step == Step::Sent || now_.step == Step::Loading)) finish(false);
    });
}

void QtWebView::finish(bool arrived) {
    now_ = {};
    showWhenDrawn();
    const int stepsBack = std::exchange(stepsBack_, 0);
    // The window's handlers may end the window, and this control with it.
    const QPointer<QtWebView> alive(this);
    if (arrived && NavigateComplete) NavigateComplete();
    for (int i = 0; i <= stepsBack && alive; ++i)
        if (DownloadComplete) DownloadComplete();
}

void QtWebView::loadReported(const QWebEngineLoadingInfo& info) {
    const bool started = info.status() == QWebEngineLoadingInfo::LoadStartedStatus;
    switch (now_.step) {
        case Step::Idle:
            // A load of the engine's own: a link clicked, a page's script.
            if (started) now_ = {.step = Step::Loading, .address = info.url()};
            return;
        case Step::Stopped:
            // The stopped load's end, once the engine loads nothing, is followed by the mark that
            // ends the step.
            if (!started && !view_->page()->isLoading()) postMark();
            return;
        case Step::Sent:
        case Step::KeptFile:
            return;
        case Step::Waiting:
            // The navigation goes once the engine reports an end and loads nothing.
            if (started) return;
            if (view_->page()->isLoading())
                view_->stop();
            else
                goNow(std::move(now_));
            return;
        case Step::Loading:
            if (started) return;
            // A server's own error page (an HTTP status) is shown as it is.
            if (info.status() == QWebEngineLoadingInfo::LoadFailedStatus &&
                info.errorDomain() != QWebEngineLoadingInfo::HttpStatusCodeDomain) {
                fail(info.url(), true);
                return;
            }
            finish(info.status() == QWebEngineLoadingInfo::LoadSucceededStatus);
            return;
        case Step::ErrorPage:
            if (!started) finish(false);
            return;
    }
}

void QtWebView::fail(const QUrl& url, bool engineTookAddress) {
    showPageAgain();
    now_.step = Step::ErrorPage;
    now_.target = QUrl();
    // A kept page is named by the address of its file, as the page written would be.
    const QUrl address = fileUrlOf(url);
    const QString page = errorPage(address.toDisplayString());
    // Shown under the address that failed, which stays the address of the page; the engine shows no
    // page under an address it took nothing for: that page stands under a blank one's. The engine has
    // reported the failed load's end (or none) and loads nothing, so the reports that follow are this
    // page's.
    view_->setHtml(page, engineTookAddress ? address : QUrl(u"about:blank"_s));
    now_.address = view_->page()->requestedUrl();
}

bool QtWebView::showsKeptPage(const QUrl& url) {
    if (!isKeptFile(url)) return false;
    // A navigation of the page's own while one asked for waits, or just after a stop, does not take
    // its place.
    if (now_.step == Step::Waiting || now_.step == Step::Stopped) return true;
    // Asked for again once the engine is done asking (not from within its question). The kept page
    // reaches the engine in pieces of 64 KiB (its scheme's reply), and a page in view is laid out
    // whole again after nearly every piece: a generated page is one run of text, so its time grew
    // with the square of its size (a 2 MB page took nine times as long as written, which comes in
    // pieces of 2 MiB). Out of view it is laid out once, when whole; it comes back into view when
    // its load ends.
    const QUrl kept = keptPageUrl(url);
    now_ = {.step = Step::KeptFile, .address = kept};
    QTimer::singleShot(0, this, [this, kept, n = ++generation_] {
        // A navigation asked for since, or a stop, takes the kept page's place.
        if (n != generation_ || now_.step != Step::KeptFile) return;
        send({.address = kept, .go = [this, kept] {
                  hideBehindNotice();
                  load(kept);
              }});
    });
    return true;
}

bool QtWebView::outOfView() const { return layout_->currentWidget() == notice_; }

void QtWebView::hideBehindNotice() {
    layout_->setStackingMode(QStackedLayout::StackOne);
    if (!outOfView()) {
        // The notice takes the focus the view had, so that no other control of the window gets the
        // keys aimed at the view.
        const bool focused = view_->hasFocus() || (view_->focusProxy() && view_->focusProxy()->hasFocus());
        if (focused) notice_->setFocus(Qt::OtherFocusReason);
        layout_->setCurrentWidget(notice_);
    }
    // The engine view out of sight puts its page out of sight; so does this when the control itself
    // is not shown yet.
    view_->page()->setVisible(false);
}

void QtWebView::showWhenDrawn() {
    if (!outOfView()) return;
    // Out of sight, nothing is drawn.
    if (!isVisible()) {
        showPageAgain();
        return;
    }
    // The page comes into view beneath the notice, which stays on top until the page has been drawn:
    // laying a large page out for the first time takes the engine a while, and until then the view
    // would be bare. The control's script, in a world of its own, says when the engine begins each
    // of the page's next frames.
    layout_->setStackingMode(QStackedLayout::StackAll);
    notice_->raise();
    view_->page()->setVisible(true);
    view_->page()->runJavaScript(
        u"(function frame(k) { requestAnimationFrame(() => { console.log('%1%2 ' + k); if (k < %3) frame(k + 1); }); })(1)"_s
            .arg(QLatin1String(kFrameMessage), QString::number(generation_), QString::number(kLastFrame)),
        QWebEngineScript::ApplicationWorld);
}

bool QtWebView::drawing(quint64 n) const {
    return n == generation_ && layout_->stackingMode() == QStackedLayout::StackAll;
}

void QtWebView::frameBegun(quint64 n, int frame) {
    if (!drawing(n)) return;
    // The second frame begun, the first (the page laid out and painted) is on its way to the view,
    // which shows it at its next drawing. Where the view's drawing cannot be seen, or the page stays
    // as it is and nothing is drawn again, the last frame brings it into view.
    if (frame == 2) {
        // Qt 6.4's engine view draws its page in a Qt Quick widget, its focus proxy, whose window's
        // drawing signal this waits for; under an engine view that draws otherwise, the cast finds
        // nothing and the last frame brings the page into view.
        if (auto* view = qobject_cast<QQuickWidget*>(view_->focusProxy()))
            connect(
                view->quickWindow(), &QQuickWindow::afterRendering, this,
                [this, n] {
                    if (drawing(n)) showPageAgain();
                },
                Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    }
    if (frame == kLastFrame) showPageAgain();
}

void QtWebView::showPageAgain() {
    if (!outOfView()) return;
    const bool focused = notice_->hasFocus();
    // The view raised and the notice hidden, the view never out of sight: a page out of sight for a
    // moment would have to be drawn again.
    layout_->setCurrentWidget(view_);
    layout_->setStackingMode(QStackedLayout::StackOne);
    notice_->hide();
    // As the view shows it: a view out of sight keeps its page out of sight.
    view_->page()->setVisible(view_->isVisible());
    if (focused) view_->setFocus(Qt::OtherFocusReason);
}

QtWebView::~QtWebView() { stopSound(); }

QString QtWebView::errorPage(const QString& address) {
    // A long address has no blank to break at: it wraps anywhere rather than widen the page.
    const QString shown = address.toHtmlEscaped();
    return u"<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>"_s + shown +
           u"</title></head><body style=\"font-family: sans-serif; overflow-wrap: anywhere\"><p>La page "_s +
           shown + u" n'a pas pu être chargée.</p></body></html>"_s;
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
        // Handed to the player, the sound is downloaded as far as the control goes; the page stays.
        reportEndsLater(1);
        return;
    }
    if (url.isEmpty() || !url.isValid()) url = QUrl(u"about:blank"_s);
    endAllLater();
    send({.address = isKeptFile(url) ? keptPageUrl(url) : url, .go = [this, url] {
              // A page that is not kept comes into view as it loads, in place of a kept page that this
              // navigation stopped.
              if (!isKeptFile(url)) showPageAgain();
              load(url);
          }});
}

void QtWebView::GoBack() {
    stopSound();
    if (!underWay()) {
        stepBackTo(view_->history()->currentItemIndex() - 1);
        return;
    }
    // Asked for before the page of the navigation under way has come, the step goes back from that
    // page at once, whatever is left of its load: to the page before it.
    const int asked = askedEntry();
    if (asked < 1) {
        // No page before it: the navigation goes on, and this step back ends with it.
        ++stepsBack_;
        return;
    }
    endAllLater();
    stopEngine();
    const int shown = view_->history()->currentItemIndex();
    if (shown != asked - 1) {
        // The page asked for is in view, or another page is: the step goes back from it behind the
        // loading line. Out of sight, the rest of that page is no longer laid out as it comes, which
        // for a large page kept the engine busy for seconds before it could step back.
        hideBehindNotice();
        stepBackTo(asked - 1);
        return;
    }
    // The engine had not put the page asked for in view: the page before it stays, and the step is
    // over at the next turn; a page out of view behind the loading line comes back once drawn.
    reportEndsLater(1);
    showWhenDrawn();
}

void QtWebView::Stop() {
    stopSound();
    endAllLater();
    stopEngine();
    // A kept page stopped before its load began has no end of load to bring it back into view.
    showPageAgain();
}

bool QtWebView::Busy() const { return underWay(); }

QString QtWebView::LocationName() const {
    if (!soundAddress_.isEmpty()) return soundAddress_;
    const QString t = view_->title();
    if (t.isEmpty()) return LocationURL();
    // A kept page with no title of its own has the one the engine gives its address; written, it
    // would have the one the engine gives a file: the file's name.
    const QUrl url = view_->url();
    if (isKeptPageUrl(url) && QUrl(t, QUrl::TolerantMode) == url) return QFileInfo(url.path()).fileName();
    return t;
}

QString QtWebView::LocationURL() const {
    if (!soundAddress_.isEmpty()) return soundAddress_;
    // While a page loads, the address asked for; a kept page is at the address of its file.
    return fileUrlOf(underWay() ? view_->url() : shownUrl()).toString();
}

QUrl QtWebView::shownUrl() const {
    // The engine keeps the address of a page it was asked for and never showed, once stopped: the
    // page shown is the history's current entry. An error page's entry holds the page itself; its
    // address is the one it stands for.
    const QWebEngineHistoryItem shown = view_->history()->currentItem();
    if (!shown.isValid() || shown.url().scheme() == u"data") return view_->url();
    return shown.url();
}

QUrl QtWebView::soundSource() const { return player_ ? player_->source() : QUrl(); }

void QtWebView::stopSound() {
    soundAddress_.clear();
    if (!player_) return;
    player_->stop();
    player_->setSource(QUrl());
}

}  // namespace kestrin
