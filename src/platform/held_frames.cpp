#include "platform/held_frames.h"

#include <QEvent>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QUuid>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineView>

#include "platform/kept_pages.h"

namespace kestrin {
namespace {

// Asks the renderer for three frames and, at the turn after the third one's callbacks, says %1 on the
// console. The engine's renderer (Chromium 102 in Qt 6.4) handles the input it has been handed before
// the callbacks of the next animation frame (a key or a click as a task of its own, a wheel turn at the
// start of that frame), so the first frame asked shows what the input did. Each frame asked has the
// engine decode a picture of one pixel that belongs to this script alone (it lies in no document): a
// decoding asked for is handed to the compositor with the frame, which is then committed, and a
// committed frame waits until the one before it has been rastered and has taken its place. So at the
// end of a second round the frames of the first have been drawn and the view has taken them.
constexpr char16_t kRoundScript[] =
    uR"((function () {
    var probe = new Image();
    probe.src = 'data:image/gif;base64,R0lGODlhAQABAIAAAP///wAAACH5BAEAAAAALAAAAAABAAEAAAICRAEAOw==';
    var left = 3;
    var next = function () {
        probe.decode().catch(function () {});
        if (--left > 0) requestAnimationFrame(next);
        else setTimeout(function () { console.debug('%1'); });
    };
    probe.decode().catch(function () {}).then(function () { requestAnimationFrame(next); });
})())";

}  // namespace

HeldFrames::HeldFrames(QWebEngineView* view) : QObject(view), view_(view) { view_->installEventFilter(this); }

HeldFrames::~HeldFrames() {
    if (reads_) stopKeptPageReads(reads_);
}

void HeldFrames::hold(const QUrl& url) {
    release();
    // A read told after this hold has ended, queued before, is not this hold's.
    const quint64 hold = ++holds_;
    reads_ = onKeptPageReads(this, url, [this, hold](bool whole) {
        if (hold != holds_ || !holding_) return;
        if (whole)
            release();
        else
            pass_ = true;
    });
    // Nothing to hold for a page the engine has read whole: it draws the rest without pause.
    if (!reads_) return;
    holding_ = true;
    pass_ = false;
    round_ = 0;
    word_ = QUuid::createUuid().toString(QUuid::WithoutBraces);
    watchViews();
}

void HeldFrames::release() {
    if (reads_) stopKeptPageReads(reads_);
    reads_ = 0;
    round_ = 0;
    if (!holding_) return;
    holding_ = false;
    for (QQuickWidget* view : std::as_const(watched_))
        if (view) view->quickWindow()->update();
}

void HeldFrames::watchViews() {
    for (QQuickWidget* view : view_->findChildren<QQuickWidget*>(Qt::FindDirectChildrenOnly)) {
        if (watched_.contains(view)) continue;
        watched_ << view;
        view->installEventFilter(this);
    }
}

void HeldFrames::followInput() {
    ++inputs_;
    // A round under way is asked again at its word, for the inputs that came meanwhile.
    if (round_) return;
    round_ = 1;
    // Qt 6.4's Qt Quick widget hands the event to the engine's own item, which passes it on to the
    // renderer, within the delivery that this filter precedes: the question goes at the next turn.
    const quint64 hold = holds_;
    QMetaObject::invokeMethod(
        this,
        [this, hold] {
            if (hold == holds_ && holding_ && round_) ask();
        },
        Qt::QueuedConnection);
}

void HeldFrames::ask() {
    inputsAsked_ = inputs_;
    view_->page()->runJavaScript(QString::fromUtf16(kRoundScript).arg(word_),
                                 QWebEngineScript::ApplicationWorld);
}

bool HeldFrames::heard(const QString& message) {
    // Only while a question waits is a message compared with the word: one question at a time.
    if (!holding_ || !round_ || message != word_) return false;
    if (inputs_ != inputsAsked_) {
        round_ = 1;
        ask();
    } else if (round_ == 1) {
        round_ = 2;
        ask();
    } else {
        round_ = 0;
    }
    return true;
}

bool HeldFrames::eventFilter(QObject* watched, QEvent* e) {
    if (watched == view_) {
        if (e->type() == QEvent::ChildPolished && holding_) watchViews();
        return false;
    }
    if (!holding_) return false;
    switch (e->type()) {
        case QEvent::Timer:
            // A Qt Quick widget draws a frame the engine has given it at its update timer, which goes on
            // firing until a frame is drawn.
            if (round_) return false;
            if (!pass_) return true;
            pass_ = false;
            return false;
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            // What the user does shows.
            followInput();
            return false;
        default:
            return false;
    }
}

}  // namespace kestrin
