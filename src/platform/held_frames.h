#pragma once
#include <QObject>
#include <QString>

class QUrl;
class QWebEngineView;

namespace kestrin {

class EngineViews;

// While a kept page grows in view, its view takes the engine's frames only now and then: each time the
// engine has read a further step of the page (platform/kept_pages.h), and after the user's input to the
// view until the engine has drawn what follows it; and as they come again once the engine has read the
// whole page (or the hold ends otherwise).
//
// The engine reads a kept page in pieces of 64 KiB and, between two, its renderer draws a frame whose
// work (laying out and painting what came) grows with the page: a long table, or a page of many
// paragraphs, came whole two to three times later than the same page written, which the engine reads
// without pause. While the view holds off a frame, the engine's compositor keeps the one it has drawn
// and has the renderer draw no other, so the renderer goes on reading and parsing the page.
//
// So the frame the compositor holds as the user acts was drawn before the input: the view lets frames
// through from the input on, and asks the renderer, from a script world of its own, for frames that
// follow the input, in two rounds of three, each round ended by a word on the console known to this
// hold alone. Frames pass until the second round's word; a further input meanwhile starts the rounds
// again.
class HeldFrames : public QObject {
public:
    // Holds frames of the Qt Quick widgets that `view` draws in (made anew for each renderer).
    explicit HeldFrames(QWebEngineView* view);
    ~HeldFrames() override;

    // Holds the frames of the kept page at `url`, which the view has drawn as it loads.
    void hold(const QUrl& url);
    // The view takes frames as they come again, the engine's last one at once.
    void release();
    // The engine's console has said `message`: true when it is this hold's word, which goes no further.
    bool heard(const QString& message);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // The user has acted on the page: frames pass until the engine has drawn what follows.
    void followInput();
    // Asks the renderer for a round of frames after what it has been handed, then for its word.
    void ask();

    QWebEngineView* view_;
    bool holding_ = false;
    // The view may take the engine's next frame.
    bool pass_ = false;
    int reads_ = 0;
    quint64 holds_ = 0;
    // The round of frames asked after the user's last input (0: none, frames are held).
    int round_ = 0;
    // Inputs so far, and how many there had been when the round under way was asked.
    quint64 inputs_ = 0;
    quint64 inputsAsked_ = 0;
    // What the engine says at the end of each round of this hold.
    QString word_;
    // The Qt Quick widgets the view draws in, whose update timer and input the hold watches.
    EngineViews* views_;
};

}  // namespace kestrin
