#pragma once
#include <QPointer>

#include "platform/web_page.h"

namespace kestrin {

// The page made ahead for the next navigation of any web view: an engine page given no document,
// shown beneath the pages of the control that asked for it last so that its renderer starts and draws,
// then warmed (its fonts and layout under way). A navigation that takes it finds its renderer running.
// One for the program, held here only, and let go before the web engine goes.
//
// The next page is made at rest (once a navigation has ended and its page is drawn, after a stop or a
// step back, when a view is first shown), where its renderer's start competes with no page that loads.
// Navigations that come faster than that (none ready, a ready page whose renderer has not yet answered
// the warming script, or one made as the navigation before began and taken before the program came to
// rest) have the next page made as they begin, beside their own load, as long as they come so. When
// and where a page is made is decided here alone: a view says when it is at rest and takes a page for
// each navigation.
class ReadyPages {
public:
    // The page for a navigation of `control`: the ready page when it lies in `control`, else a page of
    // `control` around the ready engine page (its renderer running), else a page made anew. A
    // navigation that finds no page made at rest with its renderer running comes faster than renderers
    // start: the next page is made now, beside its load, so that the navigation after it finds one
    // however soon it comes.
    static WebPage* take(QWidget* control, WebPage::Hooks hooks);
    // Nothing loads in `control` now: a page is made ready beneath its pages unless one is ready (in
    // whatever control), and a page ready now counts as made at rest.
    static void atRest(QWidget* control);

private:
    // When a page is made ready: with nothing loading, or beside a load.
    enum class When { AtRest, WhileLoading };

    static ReadyPages& held();
    void prepare(QWidget* control, When when);
    // Drops a ready page whose renderer has ended.
    void dropDead();

    EnginePage* engine_ = nullptr;
    // The view of it in a control (none once that control has gone).
    QPointer<WebPage> page_;
    // Made, or found, at rest; its renderer has answered the warming script.
    bool atRest_ = false;
    bool runs_ = false;
};

}  // namespace kestrin
