#pragma once
#include <QPointer>

#include "platform/web_page.h"

namespace kestrin {

// The page made ahead for the next navigation of any web view: an engine page given no document,
// shown beneath the pages of the control that asked for it last so that its renderer starts and draws,
// then warmed (its fonts and layout under way). A navigation that takes it finds its renderer running.
// One for the program, held here only, and let go before the web engine goes.
class ReadyPages {
public:
    // The page for a navigation of `control`: the ready page when it lies in `control`, else a page of
    // `control` around the ready engine page (its renderer running), else a page made anew.
    static WebPage* take(QWidget* control, WebPage::Hooks hooks);
    // Makes a page ready beneath the pages of `control`, unless one is ready (in whatever control).
    static void prepare(QWidget* control);

private:
    static ReadyPages& held();
    // Drops a ready page whose renderer has ended.
    void dropDead();

    EnginePage* engine_ = nullptr;
    // The view of it in a control (none once that control has gone).
    QPointer<WebPage> page_;
};

}  // namespace kestrin
