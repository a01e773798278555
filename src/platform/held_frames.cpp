#include "platform/held_frames.h"

#include <QEvent>
#include <QQuickWidget>
#include <QUuid>
#include <QWebEnginePage>
#include <QWebEngineView>

#include "platform/engine_views.h"
#include "platform/kept_pages.h"
#include "platform/page_drawing.h"

namespace kestrin {

HeldFrames::HeldFrames(QWebEngineView* view)
    : QObject(view), view_(view), views_(new EngineViews(this, view, [this](QQuickWidget* widget) {
          widget->installEventFilter(this);
      })) {}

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
}

void HeldFrames::release() {
    if (reads_) stopKeptPageReads(reads_);
    reads_ = 0;
    round_ = 0;
    if (!holding_) return;
    holding_ = false;
    views_->update();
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

// The engine's renderer (Chromium 102 in Qt 6.4) handles the input it has been handed before the
// callbacks of the next animation frame (a key or a click as a task of its own, a wheel turn at the
// start of that frame), so the first frame of a round shows what the input did; its frames are
// committed, each waiting until the one before it has been rastered and has taken its place, so at
// the end of a second round the frames of the first have been drawn and the view has taken them.
void HeldFrames::ask() {
    inputsAsked_ = inputs_;
    askForCommittedFrames(view_->page(), word_);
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

bool HeldFrames::eventFilter(QObject*, QEvent* e) {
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
