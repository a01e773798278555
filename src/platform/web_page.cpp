#include "platform/web_page.h"

#include <QChildEvent>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QPointer>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QTimer>
#include <QWebEngineHistory>
#include <QWebEngineLoadingInfo>
#include <QWebEngineScript>
#include <QWebEngineSettings>
#include <utility>

#include "platform/kept_pages.h"

using namespace Qt::StringLiterals;

namespace kestrin {
namespace {

// Has the renderer of a page kept ready lay out and paint some text, white on white, in the empty
// document every engine page starts with: its first document then finds the fonts, the layout and the
// drawing already under way. Nothing of it stays: the page's first load replaces that document.
constexpr char16_t kWarmScript[] =
    uR"((function () {
    var body = document.body;
    if (!body) return 0;
    body.style.cssText = 'color: #fff; background: #fff';
    body.textContent = 'Au commencement, Dieu créa les cieux et la terre. 0123456789';
    return body.offsetHeight;
})())";

// Gives a document whose load has ended with nothing drawn a mark that the next frame shows: a pixel
// over its top left corner one step from the colour beneath it (a difference with 1 where the document
// paints its own background; else it lies on the engine's white). Says false, and marks nothing, for a
// document that can paint nothing (no HTML root, or a root not displayed, hidden or transparent).
constexpr char16_t kMarkScript[] =
    uR"((function () {
    var root = document.documentElement;
    if (!(root instanceof HTMLElement)) return false;
    var style = getComputedStyle(root);
    if (style.display === 'none' || style.visibility !== 'visible' || style.opacity === '0') return false;
    var painted = function (e) {
        if (!e) return false;
        var c = getComputedStyle(e).backgroundColor;
        return c !== 'transparent' && c !== 'rgba(0, 0, 0, 0)';
    };
    var colour = painted(root) || painted(document.body)
        ? 'rgb(1, 1, 1) !important; mix-blend-mode: difference !important'
        : 'rgb(254, 254, 254) !important';
    try {
        var mark = new CSSStyleSheet();
        mark.replaceSync(':root::after { content: "" !important; display: block !important;'
            + ' position: fixed !important; left: 0 !important; top: 0 !important; width: 1px !important;'
            + ' height: 1px !important; margin: 0 !important; border: 0 !important;'
            + ' pointer-events: none !important; z-index: 2147483647 !important; background: ' + colour + '; }');
        document.adoptedStyleSheets = document.adoptedStyleSheets.concat([mark]);
        window.kestrinMark = mark;
        return true;
    } catch (e) {
        return false;
    }
})())";
// Takes the mark away once the page is drawn.
constexpr char16_t kUnmarkScript[] =
    uR"((function () {
    var mark = window.kestrinMark;
    if (!mark) return;
    window.kestrinMark = null;
    document.adoptedStyleSheets = document.adoptedStyleSheets.filter(function (s) { return s !== mark; });
})())";

// Runs one of the scripts above in the application's own script world: the page's scripts neither see
// nor call what it does there.
void runOwnScript(QWebEnginePage* page, const char16_t* script,
                  const std::function<void(const QVariant&)>& done = {}) {
    if (done)
        page->runJavaScript(QString::fromUtf16(script), QWebEngineScript::ApplicationWorld, done);
    else
        page->runJavaScript(QString::fromUtf16(script), QWebEngineScript::ApplicationWorld);
}

}  // namespace

QUrl engineForm(const QUrl& url) {
    QUrl u = url.adjusted(QUrl::NormalizePathSegments);
    if (u.path().isEmpty() && !u.host().isEmpty()) u.setPath(u"/"_s);
    return u;
}

bool holdsContent(const QImage& frame) {
    if (frame.isNull()) return false;
    // Opaque white has every bit of a 32-bit pixel set, whatever the order of its channels.
    const QImage image = frame.depth() == 32 ? frame : frame.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const quint32*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (line[x] != 0xffffffffu) return true;
    }
    return false;
}

bool rendererRuns(qint64 pid) {
    if (pid <= 0) return true;
    // The state follows the name, which ends at the line's last ')': Z (a zombie) and X are ended.
    QFile stat(u"/proc/%1/stat"_s.arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) return false;
    const QByteArray line = stat.readAll();
    const qsizetype name = line.lastIndexOf(')');
    if (name < 0 || name + 2 >= line.size()) return false;
    const char state = line.at(name + 2);
    return state != 'Z' && state != 'X' && state != 'x';
}

// The engine's page, asking its page before each navigation of the whole page. It belongs to its page
// (a QObject child), which lets it go as it is destroyed; the one kept ready belongs to no page.
class WebPage::Engine : public QWebEnginePage {
public:
    Engine() {
        QWebEngineSettings* s = settings();
        // The pages the program writes say that they are Windows-1252; the HTML pages of the install
        // folder, which name no coding, are too.
        s->setDefaultTextEncoding(u"windows-1252"_s);
        s->setAttribute(QWebEngineSettings::JavascriptEnabled, true);
        // A page that cannot be loaded shows our own short French page, not the engine's.
        s->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
        connect(this, &QWebEnginePage::renderProcessTerminated, this, [this] { ended_ = true; });
    }
    void attach(WebPage* page) { page_ = page; }
    void detach() { page_ = nullptr; }
    // False once the renderer has ended, whether or not the engine has said so yet.
    bool runs() const { return !ended_ && rendererRuns(renderProcessPid()); }

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override {
        if (isMainFrame && (!page_ || !page_->accepts(url, type))) return false;
        return QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
    }

private:
    WebPage* page_ = nullptr;
    bool ended_ = false;
};

WebPage::Engine*& WebPage::readyEngine() {
    static Engine* engine = nullptr;
    return engine;
}

QPointer<WebPage>& WebPage::readyPage() {
    static QPointer<WebPage> page;
    return page;
}

WebPage* WebPage::make(QWidget* parent, Hooks hooks) {
    Engine* engine = std::exchange(readyEngine(), nullptr);
    WebPage* ready = std::exchange(readyPage(), nullptr);
    if (engine && !engine->runs()) {
        delete ready;
        delete engine;
        engine = nullptr;
        ready = nullptr;
    }
    if (ready && ready->parentWidget() == parent) {
        ready->hooks_ = std::move(hooks);
        engine->setParent(ready);
        return ready;
    }
    // Another control shows the page kept ready: its engine page comes to a view of this one (the view
    // lets go of an engine page it did not make without destroying it).
    delete ready;
    auto* page = new WebPage(parent, std::move(hooks), engine ? engine : new Engine);
    page->engine_->setParent(page);
    return page;
}

void WebPage::prepareNext(QWidget* parent, const Hooks& hooks) {
    Engine*& engine = readyEngine();
    if (engine && !engine->runs()) {
        delete readyPage().data();
        delete std::exchange(engine, nullptr);
    }
    // Shown in a control already.
    if (readyPage()) return;
    if (!engine) {
        static const bool dropAtExit = [] {
            // Before the web engine itself goes (routines added later run first).
            qAddPostRoutine([] {
                delete readyPage().data();
                delete std::exchange(readyEngine(), nullptr);
            });
            return true;
        }();
        (void)dropAtExit;
        engine = new Engine;
    }
    // Shown beneath the control's pages (the engine starts the page's renderer at the next turn), then
    // warmed; a page taken meanwhile is not.
    auto* page = new WebPage(parent, hooks, engine);
    readyPage() = page;
    page->setGeometry(parent->rect());
    page->lower();
    page->show();
    QTimer::singleShot(0, page, [page] {
        if (readyPage() == page) runOwnScript(page->engine_, kWarmScript);
    });
}

WebPage::WebPage(QWidget* parent, Hooks hooks, Engine* engine)
    : QWebEngineView(parent), hooks_(std::move(hooks)), engine_(engine) {
    engine_->attach(this);
    setPage(engine_);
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
        loading_ = false;
        if (hooks_.gone) hooks_.gone(this);
    });
}

WebPage::~WebPage() {
    // The engine's page and views outlive this page's own destructor (they go with its children, or
    // stay ready): what they still report, ask or draw as they go reaches nothing of it.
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
    // The document's load is over with nothing of it drawn: it is marked, and drawn with its mark; one
    // that can paint nothing is drawn as it stands.
    if (drawn_) return;
    runOwnScript(engine_, kMarkScript, [self = QPointer<WebPage>(this)](const QVariant& marked) {
        // The engine answers with nothing when the engine page or its renderer goes, and the engine
        // page may go while this page is being destroyed: nothing of the page is touched then.
        if (!marked.isValid() || !self) return;
        self->marked_ = marked.toBool();
        if (!self->marked_) self->reportDrawn();
    });
}

bool WebPage::alive() const { return engine_->runs(); }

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
    // has (and moved with the engine's page from a view that let it go); its window says when it has
    // drawn a frame the engine gave it.
    if (e->type() != QEvent::ChildPolished) return;
    auto* view = qobject_cast<QQuickWidget*>(e->child());
    if (!view || watched_.contains(QPointer<QObject>(view))) return;
    watched_ << view;
    frames_ << connect(
        view->quickWindow(), &QQuickWindow::afterRendering, this, [this] { frameDrawn(); },
        Qt::DirectConnection);
}

void WebPage::frameDrawn() {
    // Checked at the next turn, out of the drawing; one check at a time, for the last frame drawn. The
    // page kept ready has no document of its own to be drawn.
    if (drawn_ || grabbing_ || checkQueued_ || readyPage() == this) return;
    checkQueued_ = true;
    QMetaObject::invokeMethod(
        this, [this] { checkFrame(); }, Qt::QueuedConnection);
}

void WebPage::checkFrame() {
    checkQueued_ = false;
    if (drawn_ || !isVisible()) return;
    auto* view = qobject_cast<QQuickWidget*>(focusProxy());
    if (!view) return;
    // The frame the view shows: the one the screen shows once the view is raised. A view drawn in
    // software shows the image it last drew, which grab() paints (its grabFramebuffer() would draw the
    // scene anew, with a newer frame of the engine's than the view shows); a view drawn through OpenGL
    // reads back the texture it shows.
    grabbing_ = true;
    const QImage frame = view->grab().toImage();
    grabbing_ = false;
    if (holdsContent(frame)) reportDrawn();
}

void WebPage::reportDrawn() {
    // A frame drawn after the renderer ended is what was left of it, not the page.
    if (drawn_ || !alive()) return;
    drawn_ = true;
    if (std::exchange(marked_, false)) runOwnScript(engine_, kUnmarkScript);
    if (hooks_.drawn) hooks_.drawn(this);
}

// The window system's own hide and show (its window minimised and restored) do not reach the engine:
// told hidden, the engine would draw nothing meanwhile, and a page that came then would have no frame
// to show when the window is restored (its view white until one came). A page hidden by the program
// is hidden for the engine too.
void WebPage::hideEvent(QHideEvent* e) {
    if (!e->spontaneous()) QWebEngineView::hideEvent(e);
}

void WebPage::showEvent(QShowEvent* e) {
    if (!e->spontaneous()) QWebEngineView::showEvent(e);
}

void WebPage::contextMenuEvent(QContextMenuEvent* e) {
    e->accept();
    if (hooks_.menu) hooks_.menu(this, e->globalPos());
}

}  // namespace kestrin
