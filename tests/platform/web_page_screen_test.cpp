// The real web viewer as a desktop shows it: an X server with the GL of the system's driver and a
// window manager, its screen read by the X server's own pixels, from a thread of their own, while the
// program works. A page takes the view's place with its own content: the screen shows the page before
// until then, the new page from then on, never a white view between; the window stays in place, blank,
// until its first page shows; and a window restored shows its page with no white frame.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>
#include <QWebEngineView>
#include <optional>
#include <utility>

#include "common/install_folder.h"
#include "platform/web_view.h"
#include "support/loopback_server.h"
#include "support/test_env.h"
#include "support/web_views.h"
#include "support/x_screen.h"

using namespace Qt::StringLiterals;

namespace kestrin::test {
namespace {

// Set in the environment of the child process that draws on the X server.
constexpr char kChild[] = "KESTRIN_TEST_ON_SCREEN";

// A page of the colour `colour` whose only text, a link to `link`, stands at its top.
QString colouredPage(const QString& title, const QString& colour, const QString& link = u"#"_s) {
    return u"<html><head><title>"_s + title + u"</title></head><body style='margin: 0; background: "_s +
           colour + u"'><a href='"_s + link + u"' style='display: block; height: 40px'>"_s + title +
           u"</a></body></html>"_s;
}

// Lets the program run for 300 ms, as the screen shows what follows a navigation's end.
void watchAWhile() {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 300) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

struct OnScreen {
    OnScreen() : count(view) {
        view.resize(400, 300);
        view.move(40, 40);
        view.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&view, kPlatformWait));
        // A corner of the view, away from the pages' text.
        screen.emplace(QRect(view.mapToGlobal(QPoint(370, 270)), QSize(20, 20)));
    }
    InstallView view;
    DownloadCount count;
    std::optional<ScreenWatch> screen;
    int ends = 0;

    // Waits for the end of the navigation asked for (the next end).
    void waitForEnd() {
        ++ends;
        ASSERT_TRUE(waitUntil([&] { return !view.Busy() && count.ends >= ends; }, kPlatformWait));
        EXPECT_EQ(count.ends, ends);
    }
    // Waits until the screen shows `colour`, and watches it a while.
    void waitForScreen(const QString& colour) {
        ASSERT_TRUE(waitUntil([&] { return screen->last() == colour; }, kPlatformWait))
            << screen->last().toStdString();
        watchAWhile();
    }
    void waitForPage(const QString& colour) {
        ASSERT_NO_FATAL_FAILURE(waitForEnd());
        ASSERT_NO_FATAL_FAILURE(waitForScreen(colour));
    }
    // Checks that the screen showed, from `mark` on, the page before (its colour `before`), then the
    // page asked for (`after`), and nothing else.
    void expectSwap(qsizetype mark, const QString& before, const QString& after) {
        const QStringList shown = screen->shownSince(mark);
        const QStringList expected =
            shown.value(0) == before ? QStringList{before, after} : QStringList{after};
        EXPECT_EQ(shown, expected);
    }
};

void drawPages() {
    LoopbackServer server;
    server.page("/vert.htm", colouredPage(u"Vert"_s, u"#00a000"_s, u"/bleu.htm"_s).toLatin1());
    server.page("/bleu.htm", colouredPage(u"Bleu"_s, u"#0000a0"_s, u"/vert.htm"_s).toLatin1());
    serveLatePicture(server);
    InstallTree tree;
    OnScreen s;
    ASSERT_TRUE(s.screen->error().empty()) << s.screen->error();
    {
        // The window's first page: the window stays as it is (blank) until the page shows.
        SCOPED_TRACE("a first page");
        ASSERT_NO_FATAL_FAILURE(s.waitForScreen(u"#ffffff"_s));
        const qsizetype mark = s.screen->mark();
        s.view.Navigate(server.address(u"/vert.htm"_s));
        ASSERT_NO_FATAL_FAILURE(s.waitForPage(u"#00a000"_s));
        s.expectSwap(mark, u"#ffffff"_s, u"#00a000"_s);
    }

    // A link to a web page of another colour, and back by its own link.
    for (const auto& [before, after] :
         {std::pair{u"#00a000"_s, u"#0000a0"_s}, {u"#0000a0"_s, u"#00a000"_s}}) {
        SCOPED_TRACE("a link, " + before.toStdString() + " to " + after.toStdString());
        const qsizetype mark = s.screen->mark();
        QTest::mouseClick(s.view.view()->focusProxy(), Qt::LeftButton, {}, QPoint(10, 10));
        ASSERT_NO_FATAL_FAILURE(s.waitForPage(after));
        s.expectSwap(mark, before, after);
    }
    {
        SCOPED_TRACE("a step back");
        const qsizetype mark = s.screen->mark();
        s.view.GoBack();
        ASSERT_NO_FATAL_FAILURE(s.waitForPage(u"#0000a0"_s));
        s.expectSwap(mark, u"#00a000"_s, u"#0000a0"_s);
    }
    // A written page, then a kept page.
    QString before = u"#0000a0"_s;
    for (const auto& [kept, colour] : {std::pair{false, u"#a06000"_s}, {true, u"#6000a0"_s}}) {
        SCOPED_TRACE(kept ? "a kept page" : "a written page");
        const qsizetype mark = s.screen->mark();
        goToPage(s.view, kept, u"\\modules\\TC\\temp.htm"_s, colouredPage(u"Page"_s, colour));
        ASSERT_NO_FATAL_FAILURE(s.waitForPage(colour));
        s.expectSwap(mark, before, colour);
        before = colour;
    }
    {
        // A page whose picture comes after its document: the page before stays on screen meanwhile.
        SCOPED_TRACE("a page whose picture comes late");
        const qsizetype mark = s.screen->mark();
        ASSERT_NO_FATAL_FAILURE(navigateUntilAsked(s.view, server, "/image.htm", "/image.png"));
        ASSERT_NE(s.view.loadingView(), nullptr);
        ASSERT_NO_FATAL_FAILURE(waitPastHeldFrames(s.view.loadingView()->page()));
        EXPECT_EQ(s.screen->shownSince(mark), QStringList{before});
        server.release();
        ASSERT_NO_FATAL_FAILURE(s.waitForPage(u"#c00000"_s));
        s.expectSwap(mark, before, u"#c00000"_s);
    }
    {
        // A page that has come while the window was minimised is drawn meanwhile (the engine goes on
        // drawing a minimised window's pages, as its own animation frames show), and shows, with no
        // white frame, when the window is restored.
        SCOPED_TRACE("a window restored");
        s.view.showMinimized();
        ASSERT_TRUE(waitUntil([&] { return s.screen->last() != u"#c00000"_s; }, kPlatformWait));
        goToPage(s.view, false, u"\\modules\\TC\\temp.htm"_s, colouredPage(u"Page"_s, u"#008080"_s));
        ASSERT_NO_FATAL_FAILURE(s.waitForEnd());
        ASSERT_NO_FATAL_FAILURE(waitForFrames(s.view.page(), 3));
        const qsizetype mark = s.screen->mark();
        s.view.showNormal();
        ASSERT_NO_FATAL_FAILURE(s.waitForScreen(u"#008080"_s));
        const QStringList shown = s.screen->shownSince(mark);
        EXPECT_FALSE(shown.contains(u"#ffffff"_s) || shown.contains(u"#c00000"_s))
            << shown.join(u' ').toStdString();
    }
}

void drawPagesBackToBack() {
    InstallTree tree;
    OnScreen s;
    ASSERT_TRUE(s.screen->error().empty()) << s.screen->error();
    // The window's first page, as the program starts.
    {
        LoopbackServer server;
        server.page("/bleu.htm", colouredPage(u"Bleu"_s, u"#0000a0"_s).toLatin1());
        s.view.Navigate(server.address(u"/bleu.htm"_s));
        ASSERT_NO_FATAL_FAILURE(s.waitForPage(u"#0000a0"_s));
    }
    // A page, then at once a page whose blue body a picture fills as it comes: the screen shows the
    // first page, then the blue page (once its document is drawn, should the picture come later),
    // then its picture, and never a white view between.
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // A server of its own each time: the picture is not in the engine's cache.
        LoopbackServer server;
        server.page("/vert.htm", colouredPage(u"Vert"_s, u"#00a000"_s).toLatin1());
        serveLatePicture(server, u"#0000c0"_s);
        server.release();
        s.view.Navigate(server.address(u"/vert.htm"_s));
        ASSERT_NO_FATAL_FAILURE(s.waitForEnd());
        ASSERT_TRUE(waitUntil([&] { return s.screen->last() == u"#00a000"_s; }, kPlatformWait));
        const qsizetype mark = s.screen->mark();
        s.view.Navigate(server.address(u"/image.htm"_s));
        ASSERT_NO_FATAL_FAILURE(s.waitForPage(u"#c00000"_s));
        const QStringList shown = s.screen->shownSince(mark);
        QStringList pages = shown;
        pages.removeAll(u"#0000c0"_s);
        EXPECT_TRUE(pages == QStringList({u"#00a000"_s, u"#c00000"_s}) || pages == QStringList{u"#c00000"_s})
            << shown.join(u" > "_s).toStdString();
    }
    // A second window, shown before its first navigation: its first page comes with no white view
    // after it.
    s.view.hide();
    OnScreen second;
    ASSERT_NO_FATAL_FAILURE(second.waitForScreen(u"#ffffff"_s));
    LoopbackServer server;
    server.page("/vert.htm", colouredPage(u"Vert"_s, u"#00a000"_s).toLatin1());
    const qsizetype mark = second.screen->mark();
    second.view.Navigate(server.address(u"/vert.htm"_s));
    ASSERT_NO_FATAL_FAILURE(second.waitForPage(u"#00a000"_s));
    second.expectSwap(mark, u"#ffffff"_s, u"#00a000"_s);
}

TEST(WebViewOnScreen, APageTakesTheViewWithItsOwnContentAsTheScreenShowsIt) {
    if (qEnvironmentVariableIsSet(kChild)) {
        drawPages();
        return;
    }
    OwnXServer x(true);
    ASSERT_NO_FATAL_FAILURE(runOnScreen(x, kChild));
}

TEST(WebViewOnScreen, PagesBackToBackAndASecondWindowsFirstPageShowNoWhiteView) {
    if (qEnvironmentVariableIsSet(kChild)) {
        drawPagesBackToBack();
        return;
    }
    OwnXServer x(true);
    ASSERT_NO_FATAL_FAILURE(runOnScreen(x, kChild));
}

}  // namespace
}  // namespace kestrin::test
