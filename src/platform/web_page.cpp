#include "platform/web_page.h"

#include <QContextMenuEvent>
#include <QPointer>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QTimer>
#include <QWebEngineHistory>
#include <QWebEngineLoadingInfo>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <algorithm>
#include <utility>

#include "platform/kept_pages.h"

using namespace Qt::StringLiterals;

namespace kestrin {
namespace {

// What the page's scripts, in a world of their own, say on the console, followed by the number of
// the engine page they were given to: that a document is made, that a frame drawn holds some of its
// content, or that it is read whole (each followed by the document's own mark); or (followed by the
// check's number and the frame's) that the engine has begun a frame asked for.
constexpr char kCreatedMessage[] = "kestrin: created ";
constexpr char kPaintedMessage[] = "kestrin: painted ";
constexpr char kReadyMessage[] = "kestrin: ready ";
constexpr char kFrameMessage[] = "kestrin: frame ";
// How long a renderer that held a document may take to answer as a new load begins in its page.
constexpr int kAnswerMs = 300;
// The frames of a document to be drawn that the script reports.
constexpr int kLastFrame = 6;

quint64 nextNumber() {
    static quint64 n = 0;
    return ++n;
}

// The number after `prefix` in `message`; 0 when the message does not start with it.
quint64 numberAfter(const QString& message, const char* prefix) {
    if (!message.startsWith(QLatin1String(prefix))) return 0;
    return message.mid(int(qstrlen(prefix))).section(u' ', 0, 0).toULongLong();
}

// An address as the engine reports it, without its anchor.
QUrl comparable(const QUrl& url) { return engineForm(url.adjusted(QUrl::RemoveFragment)); }

}  // namespace

QUrl engineForm(const QUrl& url) {
    QUrl u = url.adjusted(QUrl::NormalizePathSegments);
    if (u.path().isEmpty() && !u.host().isEmpty()) u.setPath(u"/"_s);
    return u;
}

// The engine's page, asking its page before each navigation of the whole page, and passing on what
// the page's scripts say on the console. The scripts are given to every document of the engine page
// and name its number: a document's word comes before the engine reports its load's end, so that
// once a page has let a document go, whatever the scripts say is of the page's next document.
class WebPage::Engine : public QWebEnginePage {
public:
    explicit Engine(WebPage* page) : QWebEnginePage(page), page_(page), number_(nextNumber()) {
        addScripts();
    }
    quint64 number() const { return number_; }

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override {
        if (isMainFrame && !page_->accepts(url, type)) return false;
        return QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
    }
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message, int line,
                                  const QString& source) override {
        const auto is = [&](const char* prefix) { return numberAfter(message, prefix) == number_; };
        const QString mark = message.section(u' ', 3, 3);
        if (is(kFrameMessage))
            page_->frameBegun(mark.toULongLong(), message.section(u' ', 4, 4).toInt());
        else if (is(kCreatedMessage))
            page_->created(mark);
        else if (is(kPaintedMessage))
            page_->painted(mark);
        else if (is(kReadyMessage))
            page_->readWhole(mark);
        else
            QWebEnginePage::javaScriptConsoleMessage(level, message, line, source);
    }

private:
    // One marks each document and says it is made; then, at each frame until the document has some
    // content or is read whole, whether the frame about to be painted holds some. The word leaves as
    // the frame begins, ahead of the frame itself.
    // Another says that the document is read whole. Both run in a world of their own, which shares
    // `kestrinDocument` and `kestrinReady`.
    void addScripts() {
        const QString n = QString::number(number_);
        const auto add = [this](QWebEngineScript::InjectionPoint at, const QString& code) {
            QWebEngineScript script;
            script.setInjectionPoint(at);
            script.setWorldId(QWebEngineScript::ApplicationWorld);
            script.setRunsOnSubFrames(false);
            script.setSourceCode(code);
            scripts().insert(script);
        };
        add(QWebEngineScript::DocumentCreation,
            u"window.kestrinDocument = Math.random().toString(36).slice(2);"
            u"console.log('%1%3 ' + kestrinDocument);"
            u"(function look() { requestAnimationFrame(function () {"
            u" if (document.body && document.body.firstChild) console.log('%2%3 ' + kestrinDocument);"
            u" else if (!window.kestrinReady) look(); }); })();"_s.arg(QLatin1String(kCreatedMessage),
                                                                       QLatin1String(kPaintedMessage), n));
        add(QWebEngineScript::DocumentReady,
            u"window.kestrinReady = true; console.log('%1%2 ' + window.kestrinDocument);"_s.arg(
                QLatin1String(kReadyMessage), n));
    }

    WebPage* page_;
    const quint64 number_;
};

WebPage::WebPage(QWidget* parent, Hooks hooks)
    : QWebEngineView(parent), hooks_(std::move(hooks)), engine_(new Engine(this)) {
    setPage(engine_);
    QWebEngineSettings* s = settings();
    // The pages the program writes say that they are Windows-1252; the HTML pages of the install
    // folder, which name no coding, are too.
    s->setDefaultTextEncoding(u"windows-1252"_s);
    s->setAttribute(QWebEngineSettings::JavascriptEnabled, true);
    // A page that cannot be loaded shows our own short French page, not the engine's.
    s->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
    connect(engine_, &QWebEnginePage::loadingChanged, this, [this](const QWebEngineLoadingInfo& info) {
        // The control's answer may end the page.
        const QPointer<WebPage> self(this);
        heard(info);
        if (self && hooks_.reported) hooks_.reported(this, info);
    });
    connect(engine_, &QWebEnginePage::urlChanged, this, [this](const QUrl& url) {
        if (hooks_.urlChanged) hooks_.urlChanged(this, url);
    });
    // A renderer that ends leaves nothing to draw, and ends the load under way.
    connect(engine_, &QWebEnginePage::renderProcessTerminated, this, [this] {
        alive_ = false;
        if (drawing()) reportDrawn();
        const bool wasLoading = loading();
        load_ = {};
        if (hooks_.gone) hooks_.gone(this);
        if (wasLoading && hooks_.ended) hooks_.ended(this, End::Failed, engine_->requestedUrl());
    });
}

void WebPage::beginLoad(const QUrl& url, bool askRenderer) {
    const quint64 n = nextNumber();
    const QWebEngineHistory* h = history();
    load_ = {
        .number = n, .addresses = {comparable(url)}, .entries = h->count(), .current = h->currentItemIndex()};
    document_.clear();
    drawing_ = 0;
    drawn_ = false;
    disconnect(rendering_);
    // Posted before the engine is asked, so behind every report the engine made until then.
    QTimer::singleShot(0, this, [this, n] {
        if (load_.number == n) load_.heard = true;
    });
    // A renderer that held a document may be stuck in one of its scripts, now or later: then the load
    // would never come. Until the load's document is made, the renderer is asked to answer, again and
    // again; should it not answer in time, the page says it cannot carry the load.
    if (askRenderer) askAgain(n);
}

void WebPage::askAgain(quint64 n) {
    load_.answered = false;
    const QPointer<WebPage> self(this);
    engine_->runJavaScript(u"0"_s, QWebEngineScript::ApplicationWorld, [self, n](const QVariant&) {
        if (self && self->load_.number == n) self->load_.answered = true;
    });
    QTimer::singleShot(kAnswerMs, this, [this, n] {
        if (load_.number != n || !document_.isEmpty()) return;
        if (load_.answered)
            askAgain(n);
        else
            lose();
    });
}

void WebPage::load(const QUrl& url, bool inSight) {
    errorFor_.clear();
    inSight_ = inSight;
    // A page kept out of sight is hidden from its load's start: the engine lays it out once, whole,
    // when it is shown. Either lies beneath the page in view.
    setVisible(inSight);
    lower();
    beginLoad(url, std::exchange(loadedBefore_, true));
    QWebEngineView::load(url);
}

void WebPage::loadErrorPage(const QUrl& address, const QString& html, const QUrl& base) {
    errorFor_ = address;
    inSight_ = true;
    show();
    lower();
    beginLoad(base, std::exchange(loadedBefore_, true));
    load_.errorPage = true;
    setHtml(html, base);
}

void WebPage::followOwnLoad(const QUrl& url) {
    errorFor_.clear();
    beginLoad(url, false);
}

void WebPage::forget(bool stopEngine) {
    load_ = {};
    if (stopEngine) stop();
}

void WebPage::lose() {
    forget();
    if (hooks_.lost) hooks_.lost(this);
}

bool WebPage::canTake(const QUrl& url) const {
    // While the engine still winds a load down (a stopped page whose renderer is busy), it would
    // report the next load as part of that one, under that one's address.
    return alive_ && loadedBefore_ && !engine_->isLoading() &&
           !(url.hasFragment() && comparable(url) == comparable(this->url()));
}

QUrl WebPage::address() const {
    if (showsErrorPage()) return errorFor_;
    return fileUrlOf(url());
}

bool WebPage::isOwnAddress(const QUrl& url) const {
    return load_.addresses.contains(comparable(url)) || (load_.errorPage && url.scheme() == u"data");
}

bool WebPage::accepts(const QUrl& url, QWebEnginePage::NavigationType type) {
    const bool accepted = !hooks_.accept || hooks_.accept(this, url, type);
    if (!loading()) return accepted;
    if (accepted) {
        load_.addresses << comparable(url);
    } else if (isOwnAddress(url)) {
        // The document the page held asks for the load's own address: the report of that refusal
        // could not be told from the load's. Said at the next turn, not from within the engine's
        // question.
        QTimer::singleShot(0, this, [this, n = load_.number] {
            if (load_.number == n) lose();
        });
    }
    return accepted;
}

bool WebPage::committedSinceLoadBegan() const {
    const QWebEngineHistory* h = history();
    return h->count() != load_.entries || h->currentItemIndex() != load_.current;
}

void WebPage::heard(const QWebEngineLoadingInfo& info) {
    if (!loading() || !load_.heard || info.status() == QWebEngineLoadingInfo::LoadStartedStatus ||
        !isOwnAddress(info.url()))
        return;
    End end = End::Came;
    if (info.status() == QWebEngineLoadingInfo::LoadFailedStatus &&
        info.errorDomain() != QWebEngineLoadingInfo::HttpStatusCodeDomain)
        end = End::Failed;
    else if (info.status() == QWebEngineLoadingInfo::LoadStoppedStatus && !committedSinceLoadBegan())
        end = End::NoDocument;
    // The load is over: nothing more of it is passed on.
    load_ = {};
    if (hooks_.ended) hooks_.ended(this, end, info.url());
}

void WebPage::created(const QString& mark) {
    // The first document made once the load has begun is the load's own: the document held before
    // makes no other.
    if (loading() && document_.isEmpty()) document_ = mark;
}

void WebPage::painted(const QString& mark) {
    // A page in sight shows its first part at the view's next drawing, the frame that holds it being
    // the first the engine gives the view after this word (the page laid out whole is drawn so too).
    if (mark == document_ && !document_.isEmpty() && inSight_ && !drawn_ &&
        (!drawing() || framesAwaited_ > 0))
        watchDrawing(0);
}

void WebPage::readWhole(const QString& mark) {
    if (mark == document_ && !document_.isEmpty() && hooks_.ready) hooks_.ready(this);
}

void WebPage::drawWhenReady() {
    if (drawn_) return;
    if (isHidden()) {
        show();
        lower();
    }
    // Already watched, unless the view can no longer be seen: then it is drawn at once.
    if (drawing() && isVisible()) return;
    watchDrawing(3);
}

// The view shows the document as it stood when the check began once it has drawn what the engine gave
// it after the frames awaited have begun: the first of those frames lays the document out and paints
// it, and the engine has made it by the time the next one begins (a large page laid out whole when
// brought into sight takes a while over its first). With no frame awaited (a frame with content on
// its way), the view's first drawing is of that frame. The view is asked to draw at the second frame
// at the earliest, as a page that stays as it is gives it nothing new to draw, and the engine has
// drawn the frame on its way by then. The last frame reports it drawn in any case.
void WebPage::watchDrawing(int frames) {
    const quint64 check = drawing_ = nextNumber();
    framesBegun_ = 0;
    framesAwaited_ = frames;
    disconnect(rendering_);
    // Out of sight, nothing is drawn.
    if (!isVisible()) {
        QTimer::singleShot(0, this, [this, check] {
            if (check == drawing_) reportDrawn();
        });
        return;
    }
    // Qt 6.4's engine view draws its page in a Qt Quick widget, its focus proxy, which draws on this
    // thread. Under an engine view that draws otherwise, the cast finds nothing and the last frame
    // reports the page drawn.
    if (auto* view = qobject_cast<QQuickWidget*>(focusProxy()))
        rendering_ = connect(
            view->quickWindow(), &QQuickWindow::afterRendering, this, [this, check] { rendered(check); },
            Qt::DirectConnection);
    engine_->runJavaScript(
        u"(function frame(k) { requestAnimationFrame(() => { console.log('%1%2 %3 ' + k); if (k < %4) frame(k + 1); }); })(1)"_s
            .arg(QLatin1String(kFrameMessage), QString::number(engine_->number()), QString::number(check),
                 QString::number(kLastFrame)),
        QWebEngineScript::ApplicationWorld);
}

void WebPage::rendered(quint64 check) {
    if (check != drawing_ || framesBegun_ < framesAwaited_) return;
    disconnect(rendering_);
    // Reported at the next turn: the control's answer moves pages about, not to be done while the
    // view draws.
    QTimer::singleShot(0, this, [this, check] {
        if (check == drawing_) reportDrawn();
    });
}

void WebPage::frameBegun(quint64 check, int frame) {
    if (check != drawing_) return;
    framesBegun_ = frame;
    if (frame == std::max(framesAwaited_, 2)) drawAgain();
    if (frame == kLastFrame) reportDrawn();
}

void WebPage::drawAgain() {
    // A page that stays as it is gives the view nothing new to draw: the view draws what it has.
    if (auto* view = qobject_cast<QQuickWidget*>(focusProxy())) view->quickWindow()->update();
}

void WebPage::reportDrawn() {
    drawing_ = 0;
    drawn_ = true;
    disconnect(rendering_);
    if (hooks_.drawn) hooks_.drawn(this);
}

void WebPage::contextMenuEvent(QContextMenuEvent* e) {
    e->accept();
    if (hooks_.menu) hooks_.menu(this, e->globalPos());
}

}  // namespace kestrin
