#include "platform/web_page.h"

#include <QContextMenuEvent>
#include <QPointer>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QTimer>
#include <QWebEngineLoadingInfo>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <utility>

using namespace Qt::StringLiterals;

namespace kestrin {
namespace {

// What the page's scripts, in a world of their own, say on the console: that the document is read
// whole, or that the engine has begun a frame of it; followed by the document's number (and the
// frame's).
constexpr char kReadyMessage[] = "kestrin: ready ";
constexpr char kFrameMessage[] = "kestrin: frame ";
// The frames of a document to be drawn that the script reports.
constexpr int kLastFrame = 6;
constexpr char kScriptName[] = "kestrin-ready";

quint64 nextDocumentNumber() {
    static quint64 n = 0;
    return ++n;
}

}  // namespace

// The engine's page, asking its control before each navigation of the whole page, and passing on
// what the page's scripts say on the console.
class WebPage::Engine : public QWebEnginePage {
public:
    Engine(WebPage* page) : QWebEnginePage(page), page_(page) {}

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override {
        if (isMainFrame && page_->hooks_.accept && !page_->hooks_.accept(page_, url, type)) return false;
        return QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
    }
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message, int line,
                                  const QString& source) override {
        if (message.startsWith(QLatin1String(kFrameMessage))) {
            const QStringList numbers = message.mid(int(sizeof kFrameMessage) - 1).split(u' ');
            page_->frameBegun(numbers.value(0).toULongLong(), numbers.value(1).toInt());
            return;
        }
        if (message.startsWith(QLatin1String(kReadyMessage))) {
            if (message.mid(int(sizeof kReadyMessage) - 1).toULongLong() == page_->document_ &&
                page_->hooks_.ready)
                page_->hooks_.ready(page_);
            return;
        }
        QWebEnginePage::javaScriptConsoleMessage(level, message, line, source);
    }

private:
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
        if (hooks_.loading) hooks_.loading(this, info);
    });
    connect(engine_, &QWebEnginePage::urlChanged, this, [this](const QUrl& url) {
        if (hooks_.urlChanged) hooks_.urlChanged(this, url);
    });
    // A renderer that ends leaves nothing to draw: a drawing awaited is over.
    connect(engine_, &QWebEnginePage::renderProcessTerminated, this, [this] {
        reusable = false;
        if (drawing_) reportDrawn(drawing_);
    });
}

void WebPage::nextDocument(bool visible) {
    document_ = nextDocumentNumber();
    drawing_ = 0;
    disconnect(rendering_);
    // A page the engine already drew keeps its last drawing until the new document draws its own; a
    // page brought into sight may first show again what it drew before it was hidden.
    inSightSinceLoad_ = visible && engine_->isVisible();
    engine_->setVisible(visible);
    // The script that says when the document is read whole names the document it was given to.
    QWebEngineScriptCollection& scripts = engine_->scripts();
    for (const QWebEngineScript& old : scripts.find(QString::fromLatin1(kScriptName))) scripts.remove(old);
    QWebEngineScript ready;
    ready.setName(QString::fromLatin1(kScriptName));
    ready.setInjectionPoint(QWebEngineScript::DocumentReady);
    ready.setWorldId(QWebEngineScript::ApplicationWorld);
    ready.setRunsOnSubFrames(false);
    ready.setSourceCode(
        u"console.log('%1%2');"_s.arg(QLatin1String(kReadyMessage), QString::number(document_)));
    scripts.insert(ready);
}

void WebPage::go(const QUrl& url, bool visible) {
    nextDocument(visible && isVisible());
    load(url);
}

void WebPage::showHtml(const QString& html, const QUrl& base) {
    nextDocument(isVisible());
    setHtml(html, base);
}

void WebPage::drawWhenReady() {
    const quint64 n = drawing_ = document_;
    framesBegun_ = 0;
    disconnect(rendering_);
    // Out of sight, nothing is drawn.
    if (!isVisible()) {
        QTimer::singleShot(0, this, [this, n] { reportDrawn(n); });
        return;
    }
    engine_->setVisible(true);
    // Qt 6.4's engine view draws its page in a Qt Quick widget, its focus proxy, which draws on this
    // thread. Under an engine view that draws otherwise, the cast finds nothing and the last frame
    // reports the page drawn.
    if (auto* view = qobject_cast<QQuickWidget*>(focusProxy()))
        rendering_ = connect(
            view->quickWindow(), &QQuickWindow::afterRendering, this, [this, n] { rendered(n); },
            Qt::DirectConnection);
    engine_->runJavaScript(
        u"(function frame(k) { requestAnimationFrame(() => { console.log('%1%2 ' + k); if (k < %3) frame(k + 1); }); })(1)"_s
            .arg(QLatin1String(kFrameMessage), QString::number(n), QString::number(kLastFrame)),
        QWebEngineScript::ApplicationWorld);
}

void WebPage::rendered(quint64 n) {
    // A page drawn since its load began draws nothing but its document from here on. A page brought
    // into sight here shows its document once a frame begun from here on has been drawn: the first
    // drawing after the first frame has begun. Where that drawing came before the engine's word of the
    // frame, or the page stays as it is and nothing is drawn again, the last frame reports it drawn.
    if (n != drawing_ || (!inSightSinceLoad_ && framesBegun_ < 1)) return;
    disconnect(rendering_);
    // Reported at the next turn: the control's answer moves pages about, not to be done while the
    // view draws.
    QTimer::singleShot(0, this, [this, n] { reportDrawn(n); });
}

void WebPage::frameBegun(quint64 n, int frame) {
    if (n != drawing_) return;
    framesBegun_ = frame;
    if (frame == kLastFrame) reportDrawn(n);
}

void WebPage::reportDrawn(quint64 n) {
    if (n != drawing_) return;
    drawing_ = 0;
    disconnect(rendering_);
    if (hooks_.drawn) hooks_.drawn(this);
}

void WebPage::contextMenuEvent(QContextMenuEvent* e) {
    e->accept();
    if (hooks_.menu) hooks_.menu(this, e->globalPos());
}

}  // namespace kestrin
