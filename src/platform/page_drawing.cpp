#include "platform/page_drawing.h"

#include <QEvent>
#include <QImage>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QUuid>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineView>
#include <utility>

using namespace Qt::StringLiterals;

namespace kestrin {
namespace {

// Asks the renderer for three frames of the document and, at the turn after the third one's callbacks,
// says %1 on the console: by then the first of them, the document as it stood, is drawn and handed to
// the engine's compositor.
constexpr char16_t kDrawnScript[] =
    uR"((function () {
    var left = 3;
    var next = function () {
        if (--left > 0) requestAnimationFrame(next);
        else setTimeout(function () { console.debug('%1'); });
    };
    requestAnimationFrame(next);
})())";

}  // namespace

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

PageDrawing::PageDrawing(QWebEngineView* view, QWebEnginePage* engine, std::function<bool()> drawn)
    : QObject(view), view_(view), engine_(engine), drawnHook_(std::move(drawn)) {
    // Qt 6.4's engine view draws its page in a Qt Quick widget, made anew for each renderer the page
    // has (and moved with the engine's page from a view that let it go).
    view_->installEventFilter(this);
    watchViews();
}

PageDrawing::~PageDrawing() {
    // The Qt Quick widgets may outlive this check (they go with the engine's page).
    for (const QMetaObject::Connection& c : std::as_const(connections_)) disconnect(c);
}

void PageDrawing::start() { checking_ = true; }

bool PageDrawing::eventFilter(QObject* watched, QEvent* e) {
    if (watched == view_ && e->type() == QEvent::ChildPolished) watchViews();
    return false;
}

void PageDrawing::watchViews() {
    for (QQuickWidget* view : view_->findChildren<QQuickWidget*>(Qt::FindDirectChildrenOnly)) {
        if (watched_.contains(view)) continue;
        watched_ << view;
        // Its window says when it has drawn a frame.
        connections_ << connect(
            view->quickWindow(), &QQuickWindow::afterRendering, this, [this] { frameDrawn(); },
            Qt::DirectConnection);
    }
}

void PageDrawing::frameDrawn() {
    // Checked at the next turn, out of the drawing; one check at a time, for the last frame drawn.
    if (!checking_ || drawn_ || grabbing_) return;
    ++frames_;
    if (checkQueued_) return;
    checkQueued_ = true;
    QMetaObject::invokeMethod(
        this, [this] { checkFrame(); }, Qt::QueuedConnection);
}

void PageDrawing::checkFrame() {
    checkQueued_ = false;
    if (drawn_ || !view_->isVisible()) return;
    const bool afterWord = frames_ > framesAtWord_;
    if (asked_ == Asked::Answered && afterWord) {
        reportDrawn();
        return;
    }
    auto* view = qobject_cast<QQuickWidget*>(view_->focusProxy());
    if (!view) return;
    // The frame the view shows: the one the screen shows once the view is raised. A view drawn in
    // software shows the image it last drew, which grab() paints; a view drawn through OpenGL reads
    // back the texture it shows.
    grabbing_ = true;
    const QImage frame = view->grab().toImage();
    grabbing_ = false;
    if (holdsContent(frame)) {
        reportDrawn();
    } else if (asked_ == Asked::Taken && afterWord) {
        // The compositor is free to draw the document: three frames more give it the time.
        asked_ = Asked::Shown;
        ask();
    }
}

void PageDrawing::loadEnded() {
    if (drawn_ || !engine_ || asked_ != Asked::No) return;
    watchViews();
    if (watched_.isEmpty()) {
        static const bool logged = [] {
            qWarning(
                "web view: the engine's view draws through no Qt Quick widget; pages are shown as "
                "their loads end");
            return true;
        }();
        (void)logged;
        reportDrawn();
        return;
    }
    asked_ = Asked::Drawn;
    word_ = QUuid::createUuid().toString(QUuid::WithoutBraces);
    ask();
}

void PageDrawing::ask() {
    if (engine_)
        engine_->runJavaScript(QString::fromUtf16(kDrawnScript).arg(word_),
                               QWebEngineScript::ApplicationWorld);
}

bool PageDrawing::heard(const QString& message) {
    // Only while a question waits is a message compared with the word.
    if (asked_ != Asked::Drawn && asked_ != Asked::Shown) return false;
    if (message != word_) return false;
    if (drawn_) return true;
    asked_ = asked_ == Asked::Drawn ? Asked::Taken : Asked::Answered;
    framesAtWord_ = frames_;
    drawAnew();
    return true;
}

void PageDrawing::drawAnew() {
    for (QQuickWidget* view : std::as_const(watched_))
        if (view) view->quickWindow()->update();
}

void PageDrawing::reportDrawn() {
    if (drawn_) return;
    drawn_ = true;
    if (drawnHook_ && !drawnHook_()) drawn_ = false;
}

}  // namespace kestrin
