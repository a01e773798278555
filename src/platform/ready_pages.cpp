#include "platform/ready_pages.h"

#include <QCoreApplication>
#include <QTimer>
#include <QWebEngineScript>
#include <utility>

#include "platform/page_drawing.h"

namespace kestrin {
namespace {

// Has the renderer of the page kept ready lay out and paint some text, white on white, in the empty
// document every engine page starts with: its first document then finds the fonts, the layout and the
// drawing already under way. Nothing of it stays: the page's first load replaces that document.
constexpr char16_t kWarmScript[] =
    uR"((function () {
    var body = document.body;
    if (!body) return 0;
    body.style.cssText = 'color: #fff; background: #fff';
    body.textContent = 'Au commencement, Dieu créa les cieux et la terre. 0123456789';
    return body.offsetHeight;
})())";

}  // namespace

ReadyPages& ReadyPages::held() {
    static ReadyPages* ready = [] {
        // Before the web engine itself goes (routines added later run first).
        qAddPostRoutine([] {
            ReadyPages& r = held();
            delete r.page_.data();
            delete std::exchange(r.engine_, nullptr);
        });
        return new ReadyPages;
    }();
    return *ready;
}

void ReadyPages::dropDead() {
    if (!engine_ || engine_->runs()) return;
    delete page_.data();
    delete std::exchange(engine_, nullptr);
}

WebPage* ReadyPages::take(QWidget* control, WebPage::Hooks hooks) {
    ReadyPages& r = held();
    r.dropDead();
    const bool ready = r.engine_ && r.atRest_ && r.runs_;
    EnginePage* engine = std::exchange(r.engine_, nullptr);
    WebPage* page = r.page_.data();
    r.page_ = nullptr;
    if (page && page->parentWidget() == control) {
        page->setHooks(std::move(hooks));
        engine->setParent(page);
    } else {
        // The ready engine page lies in another control, or its control has gone: it comes to a view
        // of this one (a view lets go of an engine page it did not make without destroying it).
        delete page;
        page = new WebPage(control, std::move(hooks), engine);
        page->engine()->setParent(page);
    }
    if (!ready) r.prepare(control, When::WhileLoading);
    return page;
}

void ReadyPages::atRest(QWidget* control) { held().prepare(control, When::AtRest); }

void ReadyPages::prepare(QWidget* control, When when) {
    dropDead();
    if (page_) {
        if (when == When::AtRest) atRest_ = true;
        return;
    }
    if (!engine_) engine_ = new EnginePage;
    atRest_ = when == When::AtRest;
    runs_ = false;
    // Shown beneath the control's pages, out of view (the engine starts the page's renderer at the next
    // turn), then warmed; a page taken meanwhile is not.
    auto* page = new WebPage(control, {}, engine_);
    page_ = page;
    page->setGeometry(control->rect());
    page->lower();
    page->show();
    QTimer::singleShot(0, page, [page] {
        if (held().page_ != page) return;
        // Its answer says that its renderer runs. An engine page that goes answers too, from its
        // destructor: only the engine page's identity is compared then, as a QObject.
        page->page()->runJavaScript(QString::fromUtf16(kWarmScript), QWebEngineScript::ApplicationWorld,
                                    [engine = QPointer<QObject>(held().engine_)](const QVariant&) {
                                        if (engine && engine.data() == held().engine_) held().runs_ = true;
                                    });
    });
}

}  // namespace kestrin
