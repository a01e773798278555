#include "platform/page_drawing.h"

#include <QBuffer>
#include <QColor>
#include <QElapsedTimer>
#include <QEvent>
#include <QImage>
#include <QLoggingCategory>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QUuid>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>
#include <QWebEngineView>
#include <utility>

#include "platform/engine_views.h"
#include "platform/kept_pages.h"

using namespace Qt::StringLiterals;

namespace kestrin {
namespace {

// The frame log: each frame the check sees, the colour of its corner, the engine's words and what
// decided the page, with the milliseconds since the first entry (off unless turned on).
Q_LOGGING_CATEGORY(lcFrames, "kestrin.webview.frames", QtWarningMsg)

qint64 sinceStart() {
    static QElapsedTimer clock = [] {
        QElapsedTimer c;
        c.start();
        return c;
    }();
    return clock.elapsed();
}

// The colour of the frame's bottom left corner, where a page's background shows.
QString corner(const QImage& frame) {
    if (frame.isNull()) return u"none"_s;
    return QColor(frame.pixel(3, frame.height() - 5)).name();
}

const char* stage(int asked) {
    static const char* const names[] = {"no question", "drawn?", "taken", "shown?", "answered"};
    return names[asked];
}

// The schemes of the check's picture: served by the program alone, and out of reach of a page's
// Content-Security-Policy, so that a page's policy neither blocks the picture nor hears of it (no
// violation event, no report to its site). A web page takes no picture of a local scheme, and a
// local page (a file, a kept page) none of a scheme that is not local: each has its own.
constexpr char kWebPixelScheme[] = "kestrin-drawn";
constexpr char kLocalPixelScheme[] = "kestrin-drawn-local";

// A GIF of one white pixel.
constexpr char kPixel[] =
    "GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\xff\xff\x00\x00\x00\x21\xf9\x04\x01\x00\x00\x00\x00"
    "\x2c\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00\x3b";

// Answers every address of its schemes with the pixel.
class PixelScheme : public QWebEngineUrlSchemeHandler {
public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;
    void requestStarted(QWebEngineUrlRequestJob* job) override {
        auto* body = new QBuffer(job);
        body->setData(kPixel, sizeof kPixel - 1);
        body->open(QIODevice::ReadOnly);
        job->reply("image/gif", body);
    }
};

void servePixel(QWebEngineProfile* profile) {
    if (profile->urlSchemeHandler(kWebPixelScheme)) return;
    auto* handler = new PixelScheme(profile);
    profile->installUrlSchemeHandler(kWebPixelScheme, handler);
    profile->installUrlSchemeHandler(kLocalPixelScheme, handler);
}

// Asks the renderer for three frames of the document and, at the turn after the third one's callbacks,
// says %1 on the console: by then the first of them, the document as it stood, is drawn and handed to
// the engine's compositor. A frame is committed only once the one before it has been rastered and
// has taken its place, but a frame that changes nothing is not committed and does not wait: while
// the frame that shows a picture was still rastered (its picture decoded), three such frames went by.
// So each frame asked has the engine decode a picture of one pixel that belongs to this script alone
// (it lies in no document): a decoding asked for is handed to the compositor with the frame, which
// is then committed. The picture is loaded (decoded once) before the first frame is asked; it comes
// from the program's own scheme %2, which no policy of the page reaches.
constexpr char16_t kDrawnScript[] =
    uR"((function () {
    var probe = new Image();
    probe.src = '%2:pixel.gif';
    var left = 3;
    var next = function () {
        probe.decode().catch(function () {});
        if (--left > 0) requestAnimationFrame(next);
        else setTimeout(function () { console.debug('%1'); });
    };
    probe.decode().catch(function () {}).then(function () { requestAnimationFrame(next); });
})())";

}  // namespace

void registerPageDrawingScheme() {
    // Secure, so that a secure page takes the picture as one of its own kind, and beyond the pages'
    // policies.
    const QWebEngineUrlScheme::Flags flags =
        QWebEngineUrlScheme::SecureScheme | QWebEngineUrlScheme::ContentSecurityPolicyIgnored;
    QWebEngineUrlScheme web(kWebPixelScheme);
    web.setSyntax(QWebEngineUrlScheme::Syntax::Path);
    web.setFlags(flags);
    QWebEngineUrlScheme::registerScheme(web);
    QWebEngineUrlScheme local(kLocalPixelScheme);
    local.setSyntax(QWebEngineUrlScheme::Syntax::Path);
    local.setFlags(flags | QWebEngineUrlScheme::LocalScheme);
    QWebEngineUrlScheme::registerScheme(local);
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

PageDrawing::PageDrawing(QWebEngineView* view, QWebEnginePage* engine, std::function<bool()> drawn)
    : QObject(view), view_(view), engine_(engine), drawnHook_(std::move(drawn)) {
    // Each Qt Quick widget the view draws in says when it has drawn a frame.
    views_ = new EngineViews(this, view_, [this](QQuickWidget* widget) {
        connections_ << connect(
            widget->quickWindow(), &QQuickWindow::afterRendering, this, [this] { frameDrawn(); },
            Qt::DirectConnection);
    });
    if (engine_) servePixel(engine_->profile());
}

PageDrawing::~PageDrawing() {
    // The Qt Quick widgets may outlive this check (they go with the engine's page).
    for (const QMetaObject::Connection& c : std::as_const(connections_)) disconnect(c);
}

void PageDrawing::start() { checking_ = true; }

void PageDrawing::frameDrawn() {
    // Checked at the next turn, out of the drawing; one check at a time, for the last frame drawn.
    if (!checking_ || drawn_ || grabbing_) return;
    ++frames_;
    qCDebug(lcFrames) << sinceStart() << this << "frame" << frames_ << stage(int(asked_));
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
        if (lcFrames().isDebugEnabled())
            qCDebug(lcFrames) << sinceStart() << this << "taken after the word, frame" << frames_ << "holds"
                              << corner(shownFrame());
        reportDrawn();
        return;
    }
    if (!views_->current()) return;
    const QImage frame = shownFrame();
    qCDebug(lcFrames) << sinceStart() << this << "frame" << frames_ << stage(int(asked_))
                      << (afterWord ? "after the word" : "") << "holds" << corner(frame);
    if (holdsContent(frame)) {
        reportDrawn();
    } else if (asked_ == Asked::Taken && afterWord) {
        // The compositor is free to draw the document: three frames more give it the time.
        asked_ = Asked::Shown;
        ask();
    }
}

QImage PageDrawing::shownFrame() {
    // The frame the view shows: the one the screen shows once the view is raised. A view drawn in
    // software shows the image it last drew, which grab() paints; a view drawn through OpenGL reads
    // back the texture it shows.
    QQuickWidget* view = views_->current();
    if (!view) return {};
    grabbing_ = true;
    const QImage frame = view->grab().toImage();
    grabbing_ = false;
    return frame;
}

void PageDrawing::loadEnded() {
    if (drawn_ || !engine_ || asked_ != Asked::No) return;
    views_->look();
    if (views_->all().isEmpty()) {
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
    qCDebug(lcFrames) << sinceStart() << this << "load ended, frame" << frames_;
    asked_ = Asked::Drawn;
    word_ = QUuid::createUuid().toString(QUuid::WithoutBraces);
    ask();
}

void askForCommittedFrames(QWebEnginePage* engine, const QString& word) {
    const QUrl page = engine->url();
    const char* scheme = page.isLocalFile() || isKeptPageUrl(page) ? kLocalPixelScheme : kWebPixelScheme;
    engine->runJavaScript(QString::fromUtf16(kDrawnScript).arg(word, QString::fromLatin1(scheme)),
                          QWebEngineScript::ApplicationWorld);
}

void PageDrawing::ask() {
    if (engine_) askForCommittedFrames(engine_, word_);
}

bool PageDrawing::heard(const QString& message) {
    // Only while a question waits is a message compared with the word.
    if (asked_ != Asked::Drawn && asked_ != Asked::Shown) return false;
    if (message != word_) return false;
    if (drawn_) return true;
    asked_ = asked_ == Asked::Drawn ? Asked::Taken : Asked::Answered;
    framesAtWord_ = frames_;
    qCDebug(lcFrames) << sinceStart() << this << "the engine's word, frame" << frames_ << "now"
                      << stage(int(asked_));
    views_->update();
    return true;
}

void PageDrawing::reportDrawn() {
    if (drawn_) return;
    qCDebug(lcFrames) << sinceStart() << this << "drawn at frame" << frames_;
    drawn_ = true;
    if (drawnHook_ && !drawnHook_()) drawn_ = false;
}

}  // namespace kestrin
