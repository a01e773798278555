#pragma once
#include <QTimer>
#include <QWidget>

namespace kestrin {

// What a web view shows over the page in view while the next page loads out of sight: nothing at
// first, then, when the wait is long, the line "Chargement de la page..." across its top. From the
// load's start to its end it lies over the whole view and takes the clicks and keys aimed at it, so
// that neither the page in view nor the page that loads gets them; the control takes the page in view
// out of the focus chain meanwhile, so Tab from the line goes on to the window's next control.
class LoadingLine : public QWidget {
public:
    enum class State {
        Off,      // no load: out of the way
        Waiting,  // a load under way, the line not yet shown: input is taken all the same
        Shown,    // the line is shown over the page in view
    };

    explicit LoadingLine(QWidget* view);

    State state() const { return state_; }
    // A load begins: the line takes the input at once and shows after kDelayMs. The focus the view
    // had comes to the line.
    void begin();
    // How long a page may load before the line says it is coming.
    static constexpr int kDelayMs = 300;
    // The load has ended, or its page has taken the view's place: the line goes, and gives the focus
    // it had to `next` (the view now in front).
    void end(QWidget* next);

    // The text the line shows.
    static QString text();

protected:
    void paintEvent(QPaintEvent* e) override;
    // Takes the keys, clicks, wheel turns and menu requests aimed at the view: they go no further.
    bool event(QEvent* e) override;

private:
    void show(State state);

    State state_ = State::Off;
    QTimer delay_;
};

}  // namespace kestrin
