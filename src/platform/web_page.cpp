#include "platform/web_page.h"

#include <QContextMenuEvent>
#include <QFile>
#include <QWebEngineHistory>
#include <QWebEngineLoadingInfo>
#include <QWebEngineSettings>
#include <utility>

#include "platform/held_frames.h"
#include "platform/kept_pages.h"
#include "platform/page_drawing.h"

using namespace Qt::StringLiterals;

namespace kestrin {

QUrl engineForm(const QUrl& url) {
    QUrl u = url.adjusted(QUrl::NormalizePathSegments);
    if (u.path().isEmpty() && !u.host().isEmpty()) u.setPath(u"/"_s);
    return u;
}

bool rendererRuns(qint64 pid, const QString& proc) {
    if (pid <= 0) return true;
    QFile stat(u"%1/%2/stat"_s.arg(proc).arg(pid));
    // A process that is no longer listed has ended; a process list that shows nothing says nothing.
    if (!stat.open(QIODevice::ReadOnly)) return !QFile::exists(proc + u"/self/stat"_s);
    // The state follows the name, which ends at the line's last ')': Z (a zombie) and X are ended.
    const QByteArray line = stat.readAll();
    const qsizetype name = line.lastIndexOf(')');
    if (name < 0 || name + 2 >= line.size()) return true;
    const char state = line.at(name + 2);
    return state != 'Z' && state != 'X' && state != 'x';
}

EnginePage::EnginePage() {
    QWebEngineSettings* s = settings();
    // The pages the program writes say that they are Windows-1252; the HTML pages of the install
    // folder, which name no coding, are too.
    s->setDefaultTextEncoding(u"windows-1252"_s);
    s->setAttribute(QWebEngineSettings::JavascriptEnabled, true);
    // A page that cannot be loaded shows our own short French page, not the engine's.
    s->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
    connect(this, &QWebEnginePage::renderProcessTerminated, this, [this] { ended_ = true; });
}

bool EnginePage::runs() const { return !ended_ && rendererRuns(renderProcessPid()); }

bool EnginePage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) {
    if (isMainFrame && (!page_ || !page_->accepts(url, type))) return false;
    return QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
}

void EnginePage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message,
                                          int line, const QString& source) {
    // The drawing check's own word says that its document is painted, the held frames' that what the
    // user did is drawn; the pages' messages are logged.
    if (page_ && (page_->drawing_->heard(message) || page_->held_->heard(message))) return;
    QWebEnginePage::javaScriptConsoleMessage(level, message, line, source);
}

WebPage::WebPage(QWidget* parent, Hooks hooks, EnginePage* engine)
    : QWebEngineView(parent), hooks_(std::move(hooks)), engine_(engine ? engine : new EnginePage) {
    if (!engine) engine_->setParent(this);
    engine_->attach(this);
    setPage(engine_);
    setInView(false);
    drawing_ = new PageDrawing(this, engine_, [this] {
        // A frame drawn after the renderer ended is what was left of it, not the page.
        if (!alive()) return false;
        if (loading_ && !keptLoad_.isEmpty()) held_->hold(keptLoad_);
        if (hooks_.drawn) hooks_.drawn(this);
        return true;
    });
    held_ = new HeldFrames(this);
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
        held_->release();
        if (hooks_.gone) hooks_.gone(this);
    });
}

WebPage::~WebPage() {
    // The engine's page and views outlive this page's own destructor (they go with its children, or
    // stay ready): what they still report, ask or draw as they go reaches nothing of it.
    engine_->detach();
    disconnect(engine_, nullptr, this, nullptr);
    delete drawing_;
}

void WebPage::setInView(bool inView) {
    // A disabled view, and the engine's widget in it, get no input and are passed over by Tab.
    setEnabled(inView);
}

bool WebPage::drawn() const { return drawing_->drawn(); }

void WebPage::begin() {
    loading_ = true;
    keptLoad_.clear();
    held_->release();
    drawing_->start();
    const QWebEngineHistory* h = history();
    entries_ = h->count();
    current_ = h->currentItemIndex();
}

void WebPage::load(const QUrl& url) {
    show();
    lower();
    begin();
    if (isKeptPageUrl(url)) keptLoad_ = url;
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
    held_->release();
    if (stopEngine) stop();
}

void WebPage::loadEnded() { drawing_->loadEnded(); }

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
    held_->release();
    if (hooks_.ended) hooks_.ended(this, end, info.url());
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
