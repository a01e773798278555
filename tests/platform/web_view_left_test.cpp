// The pages a web view lets go: a page whose script never gives the engine a turn stops running once
// no view shows it, whatever left it, and the pages that stay (the page in view, the page kept ready)
// go on as before.
#include <QPointer>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <functional>

#include "platform/web_page.h"
#include "platform/web_view.h"
#include "support/page_script.h"
#include "support/test_env.h"
#include "support/web_views.h"

using namespace Qt::StringLiterals;

namespace kestrin::test {
namespace {

class WebViewLeftPages : public WindowTest {
protected:
    InstallTree tree;
};

QString pagePath(const QString& title) { return u"\\modules\\TC\\"_s + title.toLower() + u".htm"_s; }

// Has the view go to the small page `title`, written or kept, and waits for it: the `ends`th end.
void showPage(QtWebView& view, DownloadCount& count, bool kept, const QString& title, int ends) {
    goToPage(view, kept, pagePath(title), smallPage(title));
    ASSERT_NO_FATAL_FAILURE(waitIdleOn(view, count, title, ends));
    EXPECT_EQ(scriptValue(view, u"document.body.innerText"_s).toString().trimmed(), title);
}

// Where the script of an empty page starts to loop without end, saying so first in its title: in its
// load's own handler (the engine's load then never ends), or at the turn after its load.
enum class LoopFrom { ItsLoad, AfterItsLoad };

QString loopingPage(LoopFrom from) {
    const QString loop = u"document.title = 'Sans fin'; for (;;) {}"_s;
    const QString start =
        from == LoopFrom::ItsLoad
            ? u"addEventListener('load', function () { "_s + loop + u" });"_s
            : u"addEventListener('load', function () { setTimeout(function () { "_s + loop + u" }); });"_s;
    return u"<html><head><title>Boucle</title><script>"_s + start + u"</script></head><body></body></html>"_s;
}

// A page whose script never yields, left while its navigation is under way (the engine says nothing
// more of it), by a step back, by a navigation elsewhere or by a stop, written or kept: its renderer
// ends, and no page that stays shares it; the page in view and the page kept ready answer, and the
// next navigation shows its page.
TEST_F(WebViewLeftPages, APageLetGoWhoseScriptNeverYieldsHasItsRendererEnded) {
    struct Case {
        const char* name;
        LoopFrom from;
        // Leaves the looping page; the page left in view is named `shown`, after `ends` ends (a step
        // back ends the navigation it stops, then itself).
        std::function<void(QtWebView&, bool kept)> leave;
        const char16_t* shown;
        int ends;
    };
    const auto back = [](QtWebView& view, bool) { view.GoBack(); };
    const auto elsewhere = [](QtWebView& view, bool kept) {
        goToPage(view, kept, pagePath(u"Deux"_s), smallPage(u"Deux"_s));
    };
    const auto stop = [](QtWebView& view, bool) { view.Stop(); };
    const Case cases[] = {
        {"a step back after its load", LoopFrom::AfterItsLoad, back, u"Un", 3},
        {"a step back during its load", LoopFrom::ItsLoad, back, u"Un", 3},
        {"a navigation elsewhere after its load", LoopFrom::AfterItsLoad, elsewhere, u"Deux", 3},
        {"a navigation elsewhere during its load", LoopFrom::ItsLoad, elsewhere, u"Deux", 3},
        {"a stop after its load", LoopFrom::AfterItsLoad, stop, u"Un", 2},
        {"a stop during its load", LoopFrom::ItsLoad, stop, u"Un", 2},
    };
    for (const Case& c : cases) {
        for (const bool kept : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (kept ? ", kept" : ", written"));
            ShownView shown;
            QtWebView& view = shown.view;
            ASSERT_NO_FATAL_FAILURE(showPage(view, shown.count, kept, u"Un"_s, 1));
            goToPage(view, kept, pagePath(u"Boucle"_s), loopingPage(c.from));
            // The loop has begun once the page has said so, out of sight.
            ASSERT_TRUE(
                waitUntil([&] { return view.loadingView() && view.loadingView()->title() == u"Sans fin"_s; },
                          kPlatformWait));
            const QPointer<QWebEnginePage> looping = view.loadingView()->page();
            const qint64 pid = looping->renderProcessPid();
            ASSERT_GT(pid, 0);
            ASSERT_NE(view.page()->renderProcessPid(), pid);
            EXPECT_TRUE(view.Busy());

            c.leave(view, kept);
            ASSERT_NO_FATAL_FAILURE(waitIdleOn(view, shown.count, QString::fromUtf16(c.shown), c.ends));
            EXPECT_TRUE(waitUntil([&] { return !rendererRuns(pid); }, kPlatformWait))
                << "the renderer of the page let go still runs";
            EXPECT_TRUE(waitUntil([&] { return !looping; }, kPlatformWait)) << "the page let go is kept";
            // The pages that stay (the page in view, the page kept ready beneath it) run in renderers of
            // their own, and answer.
            for (QWebEngineView* page : view.findChildren<QWebEngineView*>(Qt::FindDirectChildrenOnly)) {
                if (!page->isVisibleTo(&view)) continue;
                EXPECT_EQ(pageScriptValue(page->page(), u"1 + 1"_s).toInt(), 2);
                EXPECT_NE(page->page()->renderProcessPid(), pid);
            }
            ASSERT_NO_FATAL_FAILURE(showPage(view, shown.count, kept, u"Trois"_s, c.ends + 1));
        }
    }
}

// A page in view whose script starts to loop without end, written or kept: a step back from it lets it
// go at once; held as the page before while the next page is shown, it goes with the navigation after,
// and stops running as that navigation begins, even one that never ends. Either way its renderer ends,
// and the next navigation shows its page.
TEST_F(WebViewLeftPages, APageInViewWhoseScriptNeverYieldsHasItsRendererEndedOnceLetGo) {
    struct Case {
        const char* name;
        // Leaves the looping page in view (Boucle, the second page, two ends reported), and says how
        // many ends come before the next navigation's own.
        std::function<int(QtWebView&, DownloadCount&, bool kept)> leave;
        // The navigation that let it go still runs.
        bool busy = false;
    };
    const Case cases[] = {
        {"a step back",
         [](QtWebView& view, DownloadCount& count, bool) {
             view.GoBack();
             EXPECT_NO_FATAL_FAILURE(waitIdleOn(view, count, u"Un"_s, 3));
             return 3;
         }},
        {"held as the page before, then let go by the navigation after",
         [](QtWebView& view, DownloadCount& count, bool kept) {
             EXPECT_NO_FATAL_FAILURE(showPage(view, count, kept, u"Deux"_s, 3));
             EXPECT_NO_FATAL_FAILURE(showPage(view, count, kept, u"Quatre"_s, 4));
             return 4;
         }},
        {"held as the page before, then let go by a navigation that never ends",
         [](QtWebView& view, DownloadCount& count, bool kept) {
             EXPECT_NO_FATAL_FAILURE(showPage(view, count, kept, u"Deux"_s, 3));
             goToPage(view, kept, pagePath(u"Cinq"_s), loopingPage(LoopFrom::AfterItsLoad));
             EXPECT_TRUE(
                 waitUntil([&] { return view.loadingView() && view.loadingView()->title() == u"Sans fin"_s; },
                           kPlatformWait));
             // Its end comes as the next navigation overtakes it.
             return 4;
         },
         true},
    };
    for (const Case& c : cases) {
        for (const bool kept : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (kept ? ", kept" : ", written"));
            ShownView shown;
            QtWebView& view = shown.view;
            ASSERT_NO_FATAL_FAILURE(showPage(view, shown.count, kept, u"Un"_s, 1));
            ASSERT_NO_FATAL_FAILURE(showPage(view, shown.count, kept, u"Boucle"_s, 2));
            const QPointer<QWebEnginePage> looping = view.page();
            const qint64 pid = looping->renderProcessPid();
            ASSERT_GT(pid, 0);
            looping->runJavaScript(u"setTimeout(function () { document.title = 'Sans fin'; for (;;) {} })"_s);
            ASSERT_TRUE(waitUntil([&] { return looping->title() == u"Sans fin"_s; }, kPlatformWait));

            const int ends = c.leave(view, shown.count, kept);
            EXPECT_TRUE(waitUntil([&] { return !rendererRuns(pid); }, kPlatformWait))
                << "the renderer of the page let go still runs";
            EXPECT_EQ(view.Busy(), c.busy);
            ASSERT_NO_FATAL_FAILURE(showPage(view, shown.count, kept, u"Trois"_s, ends + 1));
            EXPECT_TRUE(waitUntil([&] { return !looping; }, kPlatformWait)) << "the page let go is kept";
        }
    }
}

}  // namespace
}  // namespace kestrin::test
