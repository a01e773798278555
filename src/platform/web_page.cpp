#include "platform/web_page.h"

#include <QChildEvent>
#include <QContextMenuEvent>
#include <QImage>
#include <QPointer>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QWebEngineHistory>
#include <QWebEngineLoadingInfo>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <utility>

#include "platform/kept_pages.h"

using namespace Qt::StringLiterals;

namespace kestrin {
namespace {

// What the page's script, in a world of its own, says on the console once the engine has drawn a
// frame with the document's first paint.
constexpr char kPaintedMessage[] = "kestrin: painted";

// The engine reports a document's first paint once the frame that holds it has been drawn in the view
// (its paint timing). A document that paints nothing has no first paint: once it is read whole, it is
// given a mark that the engine paints, a pixel all but transparent over the top left corner, taken
// away again at the first paint. A document that cannot take the mark is said drawn at once.
constexpr char16_t kPaintScript[] =
    uR"((function () {
    var say = function () { console.log('%1'); };
    var mark = null;
    var unmark = function () {
        if (!mark) return;
        var m = mark;
        mark = null;
        try { document.adoptedStyleSheets = document.adoptedStyleSheets.filter(function (s) { return s !== m; }); }
        catch (e) {}
    };
    try {
        new PerformanceObserver(function (list) {
            if (list.getEntries().length) { unmark(); say(); }
        }).observe({type: 'paint', buffered: true});
    } catch (e) {
        window.kestrinMark = say;
        return;
    }
    window.kestrinMark = function () {
        if (mark || performance.getEntriesByType('paint').length) return;
        try {
            mark = new CSSStyleSheet();
            mark.replaceSync(':root::after { content: ""; position: fixed; left: 0; top: 0; width: 1px;'
                + ' height: 1px; background: rgba(255, 255, 255, 0.004); pointer-events: none; }');
            document.adoptedStyleSheets = document.adoptedStyleSheets.concat([mark]);
        } catch (e) {
            mark = null;
            say();
        }
    };
})();)";
constexpr char16_t kMarkScript[] = u"if (window.kestrinMark) window.kestrinMark(); else console.log('%1');";

}  // namespace

QUrl engineForm(const QUrl& url) {
    QUrl u = url.adjusted(QUrl::NormalizePathSegments);
    if (u.path().isEmpty() && !u.host().isEmpty()) u.setPath(u"/"_s);
    return u;
}

bool holdsContent(const QImage& frame) {
    if (frame.isNull()) return false;
    // Whatever the order of their channels, pixels of 32 bits differ when their words do.
    const QImage image = frame.depth() == 32 ? frame : frame.convertToFormat(QImage::Format_ARGB32);
    const auto first = *reinterpret_cast<const quint32*>(image.constScanLine(0));
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const quint32*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (line[x] != first) return true;
    }
    return false;
}

// The engine's page, asking its page before each navigation of the whole page, and passing on what
// the page's script says on the console. The page it belongs to lets it go as it is destroyed.
class WebPage::Engine : public QWebEnginePage {
public:
    explicit Engine(WebPage* page) : QWebEnginePage(page), page_(page) {
        addScript(QWebEngineScript::DocumentCreation, QString::fromUtf16(kPaintScript).arg(kPaintedMessage));
        addScript(QWebEngineScript::DocumentReady, u"if (window.kestrinMark) window.kestrinMark();"_s);
    }
    void detach() { page_ = nullptr; }

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override {
        if (isMainFrame && (!page_ || !page_->accepts(url, type))) return false;
        return QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
    }
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message, int line,
                                  const QString& source) override {
        if (message == QLatin1String(kPaintedMessage)) {
            if (page_) page_->painted();
            return;
        }
        QWebEnginePage::javaScriptConsoleMessage(level, message, line, source);
    }

private:
    // A script run in the main frame of every document, in a world of its own.
    void addScript(QWebEngineScript::InjectionPoint at, const QString& code) {
        QWebEngineScript script;
        script.setInjectionPoint(at);
        script.setWorldId(QWebEngineScript::ApplicationWorld);
        script.setRunsOnSubFrames(false);
        script.setSourceCode(code);
        scripts().insert(script);
    }

    WebPage* page_;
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
        loading_ = false;
        if (hooks_.gone) hooks_.gone(this);
    });
}

WebPage::~WebPage() {
    // The engine's page and views outlive this page's own destructor (they go with its children): what
    // they still report, ask or draw as they go reaches nothing of it.
    engine_->detach();
    disconnect(engine_, nullptr, this, nullptr);
    for (const QMetaObject::Connection& c : std::as_const(frames_)) disconnect(c);
}

void WebPage::begin() {
    loading_ = true;
    const QWebEngineHistory* h = history();
    entries_ = h->count();
    current_ = h->currentItemIndex();
}

void WebPage::load(const QUrl& url, bool inSight) {
    // A page kept out of sight is hidden from its load's start: the engine lays it out once, whole,
    // when it is shown. Either lies beneath the page in view.
    setVisible(inSight);
    lower();
    begin();
    QWebEngineView::load(url);
}

void WebPage::loadErrorPage(const QUrl& address, const QString& html, const QUrl& base) {
    errorFor_ = address;
    show();
    lower();
    begin();
    setHtml(html, base);
}

void WebPage::followOwnLoad() {
    errorFor_.clear();
    begin();
}

void WebPage::forget(bool stopEngine) {
    loading_ = false;
    if (stopEngine) stop();
}

void WebPage::bringIntoSight() {
    if (isHidden()) {
        show();
        lower();
    }
    // The document as it stands is read whole (or its load is over): should it paint nothing, it is
    // marked now.
    if (!drawn_)
        engine_->runJavaScript(QString::fromUtf16(kMarkScript).arg(kPaintedMessage),
                               QWebEngineScript::ApplicationWorld);
}

QUrl WebPage::address() const {
    if (showsErrorPage()) return errorFor_;
    return fileUrlOf(url());
}

bool WebPage::accepts(const QUrl& url, QWebEnginePage::NavigationType type) {
    return !hooks_.accept || hooks_.accept(this, url, type);
}

void WebPage::heard(const QWebEngineLoadingInfo& info) {
    if (!loading_ || info.status() == QWebEngineLoadingInfo::LoadStartedStatus) return;
    End end = End::Came;
    const QWebEngineHistory* h = history();
    if (info.status() == QWebEngineLoadingInfo::LoadFailedStatus &&
        info.errorDomain() != QWebEngineLoadingInfo::HttpStatusCodeDomain)
        end = End::Failed;
    else if (info.status() == QWebEngineLoadingInfo::LoadStoppedStatus && h->count() == entries_ &&
             h->currentItemIndex() == current_)
        end = End::NoDocument;
    loading_ = false;
    if (hooks_.ended) hooks_.ended(this, end, info.url());
}

void WebPage::childEvent(QChildEvent* e) {
    QWebEngineView::childEvent(e);
    // Qt 6.4's engine view draws its page in a Qt Quick widget, made anew for each renderer the page
    // has; its window says when it has drawn a frame the engine gave it.
    if (e->type() != QEvent::ChildPolished) return;
    auto* view = qobject_cast<QQuickWidget*>(e->child());
    if (!view || view->property("kestrinWatched").toBool()) return;
    view->setProperty("kestrinWatched", true);
    frames_ << connect(
        view->quickWindow(), &QQuickWindow::afterRendering, this, [this] { frameDrawn(); },
        Qt::DirectConnection);
}

void WebPage::frameDrawn() {
    // Checked at the next turn, out of the drawing; one check at a time, for the last frame drawn.
    if (drawn_ || grabbing_ || checkQueued_) return;
    checkQueued_ = true;
    QMetaObject::invokeMethod(
        this, [this] { checkFrame(); }, Qt::QueuedConnection);
}

void WebPage::checkFrame() {
    checkQueued_ = false;
    if (drawn_ || !isVisible()) return;
    auto* view = qobject_cast<QQuickWidget*>(focusProxy());
    if (!view) return;
    // The frame the view shows. A view drawn in software shows the image it last drew, which grab()
    // paints; its grabFramebuffer() would draw the scene anew into an image of its own, with a newer
    // frame of the engine's that the view does not show yet.
    grabbing_ = true;
    const QImage frame = view->grab().toImage();
    grabbing_ = false;
    if (holdsContent(frame)) reportDrawn();
}

void WebPage::painted() {
    // Said at the next turn, not from within the engine's message.
    QMetaObject::invokeMethod(
        this, [this] { reportDrawn(); }, Qt::QueuedConnection);
}

void WebPage::reportDrawn() {
    // A frame drawn after the renderer ended is what was left of it, not the page.
    if (drawn_ || !alive_) return;
    drawn_ = true;
    if (hooks_.drawn) hooks_.drawn(this);
}

void WebPage::contextMenuEvent(QContextMenuEvent* e) {
    e->accept();
    if (hooks_.menu) hooks_.menu(this, e->globalPos());
}

}  // namespace kestrin
