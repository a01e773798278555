/*
 * Builds pages of known content, brings them into the web view, and waits on the view's state
 * rather than for fixed delays. A test sends a page with goToPage or navigateUntilAsked, then
 * waits for the number of load ends that DownloadCount gathers through the view's DownloadComplete
 * handler. Server pages can hold back a picture to keep a load unfinished. The ASSERTs in these
 * helpers leave only the helper, so a caller that must stop wraps the call in
 * ASSERT_NO_FATAL_FAILURE, as waitIdleOn does with settle.
 */
#include "support/web_views.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QTest>
#include <QTimer>
#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <QWebEngineView>

#include "common/html_page.h"
#include "platform/loading_line.h"
#include "support/loopback_server.h"
#include "support/page_script.h"
#include "support/test_env.h"

using namespace Qt::StringLiterals;

namespace kestrin::test {

void putPage(bool kept, const QString& path, const QString& page) {
    if (!kept) {
        html::writeScratchPage(path, page);
        return;
    }
    // Lives until the function returns, so the writes made for this page are refused and later
    // ones are not.
    RefusedWrites readOnly;
    html::writeScratchPage(path, page);
}

void goToPage(QtWebView& view, bool kept, const QString& path, const QString& page) {
    if (!kept) {
        view.GoToPage(path, page);
        return;
    }
    RefusedWrites readOnly;
    view.GoToPage(path, page);
}

void showKept(QtWebView& view, const QString& page) {
    goToPage(view, true, u"\\modules\\TC\\temp.htm"_s, page);
}

// The 40000 paragraphs of 67 characters make about 2.7 million characters. The element "fin"
// stands last, so a script that finds it knows the whole page was parsed.
QString largePage(const QString& title) {
    QString page = u"<html><head><title>"_s + title + u"</title></head><body>"_s;
    for (int i = 0; i < 40000; ++i)
        page += u"<p>Genèse 1:1 Au commencement, Dieu créa les cieux et la terre.</p>"_s;
    return page + u"<p id='fin'>Fin é</p></body></html>"_s;
}

QString listPage(const QString& title, int passages) {
    QString page =
        u"<html><head><title>"_s + title +
        u"</title></head><body><font face='Arial' size='2'>Résultats pour \"<i>et</i>\" dans LSG : <b> "_s +
        QString::number(passages) + u" passages </b><hr>"_s;
    // Thirty verses to a chapter: passage 1 is "Ge 1:2", 29 is "Ge 1:30" and 30 is "Ge 2:1".
    for (int i = 1; i <= passages; ++i)
        page +=
            u"<br>&#8226; Ge "_s + QString::number(i / 30 + 1) + u':' + QString::number(i % 30 + 1) +
            u" Au commencement, Dieu créa les cieux <font color='red'><strong>et</strong></font> la terre."
            u" La terre était informe et vide..."_s;
    return page + u"</font></body></html>"_s;
}

QString smallPage(const QString& title) {
    return u"<html><head><title>"_s + title + u"</title></head><body><p>"_s + title + u"</p></body></html>"_s;
}

QByteArray picture(const QColor& colour, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

void serveLatePicture(LoopbackServer& server, const QString& background, QSize size, PictureAs as) {
    // Held before the page that uses it is served, so that page's load event cannot come until the
    // server's release.
    server.hold("/image.png");
    server.page("/image.png", picture(QColor(u"#c00000"_s), size));
    QString style = u"margin: 0; height: 100%"_s;
    if (!background.isEmpty()) style += u"; background-color: "_s + background;
    if (as == PictureAs::Background)
        style += u"; background-image: url(/image.png); background-size: 100% 100%"_s;
    const QString image = as == PictureAs::Image
                              ? u"<img src='/image.png' style='display: block; width: 100%; height: 100%'>"_s
                              : QString();
    // The page notes the count of adopted style sheets and the root's ::after content at
    // DOMContentLoaded and again at load. While the picture is held, window.seen has the first
    // note only.
    server.page("/image.htm", ("<html style='height: 100%'><head><title>Image</title><script>"
                               "window.seen = [];"
                               "function note() { window.seen.push(document.adoptedStyleSheets.length + ' '"
                               " + getComputedStyle(document.documentElement, '::after').content); }"
                               "addEventListener('DOMContentLoaded', note); addEventListener('load', note);"
                               "</script></head><body style='" +
                               style + u"'>"_s + image + u"</body></html>"_s)
                                  .toLatin1());
}

void waitForFrames(QWebEnginePage* page, int frames) {
    // Each callback counts one frame: with 3, left falls to 2, 1 and 0, and the third sets the
    // flag. The flag is cleared first, so one left by an earlier call on the same page does not
    // end the wait.
    page->runJavaScript(
        u"(function () { var left = %1; var next = function () {"
        " if (--left > 0) requestAnimationFrame(next); else window.testFramesDone = true; };"
        " window.testFramesDone = false; requestAnimationFrame(next); })()"_s.arg(frames));
    ASSERT_TRUE(
        waitUntil([&] { return pageScriptValue(page, u"window.testFramesDone"_s).toBool(); }, kPlatformWait));
}

void waitPastHeldFrames(QWebEnginePage* page) { waitForFrames(page, 60); }

// A load may run in a second view beside the shown one; without such a view, the shown page is the
// one to ask.
QWebEnginePage* loadingPage(QtWebView& view) {
    return view.loadingView() ? view.loadingView()->page() : view.page();
}

bool waitUntilLoading(QtWebView& view, const QString& path) {
    return waitUntil([&] { return view.LocationURL().endsWith(path) && loadingPage(view)->isLoading(); },
                     kPlatformWait);
}

void navigateUntilAsked(QtWebView& view, LoopbackServer& server, const std::string& path,
                        const std::string& awaited) {
    // The awaited path may differ from the page's own: waiting for a held picture proves that the
    // engine has already read the page that refers to it.
    view.Navigate(server.address(QString::fromStdString(path)));
    ASSERT_TRUE(waitUntil([&] { return server.asked(awaited); }, kPlatformWait));
}

bool committedAndLoading(QtWebView& view, const QString& path) {
    // Looks at both views, as the load may be in either; loadingView() may be null. The history's
    // current item is used because it names a committed page, not merely a requested one.
    for (QWebEngineView* v : {view.loadingView(), view.view()})
        if (v && v->history()->currentItem().url().path().endsWith(path) && v->page()->isLoading())
            return true;
    return false;
}

bool lineOff(QtWebView& view) { return view.loadingLine()->state() == LoadingLine::State::Off; }

QVariant scriptValue(QtWebView& view, const QString& script) { return pageScriptValue(view.page(), script); }

void settle(QObject& context) {
    bool done = false;
    // A zero timer fires from the event loop, so events already queued get their turn before the
    // wait ends.
    QTimer::singleShot(0, &context, [&] { done = true; });
    ASSERT_TRUE(waitUntil([&] { return done; }, kPlatformWait));
}

DownloadCount::DownloadCount(QtWebView& view) {
    // The handler keeps references to this object and the view, so both must outlive its use. It
    // takes the place of any handler set before.
    view.DownloadComplete = [this, &view] {
        ++ends;
        // Once true it stays true through later ends, until allEnds clears it.
        blankEnded = blankEnded || (!view.Busy() && view.LocationURL() == u"about:blank");
    };
}

ShownView::ShownView() : count(view) {
    view.resize(400, 300);
    view.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&view, kPlatformWait));
}

void waitIdleOn(QtWebView& view, DownloadCount& count, const QString& title, int ends) {
    // Waits for at least the expected number, then settles and compares exactly, so a surplus end
    // is caught: with 2 expected, a third that comes while settling fails the test.
    ASSERT_TRUE(waitUntil([&] { return !view.Busy() && count.ends >= ends; }, kPlatformWait))
        << "busy: " << view.Busy() << ", ends: " << count.ends << " of " << ends;
    ASSERT_NO_FATAL_FAILURE(settle(view));
    EXPECT_EQ(count.ends, ends);
    EXPECT_FALSE(view.Busy());
    EXPECT_EQ(view.LocationName(), title);
    EXPECT_TRUE(lineOff(view));
}

bool pagesAtMost(QtWebView& view, int pages) {
    return waitUntil([&] { return view.pageCount() <= pages; }, kPlatformWait);
}

int allEnds(QtWebView& view, DownloadCount& count) {
    // Cleared before the navigation, so only a blank page that ends from here on counts.
    count.blankEnded = false;
    view.Navigate(u"about:blank"_s);
    if (!waitUntil([&] { return count.blankEnded; }, kPlatformWait)) return -1;
    // Leaves out the blank page's own end: three earlier ends and this one make 4, and 3 is
    // returned. A wait that runs out gives -1, which no count can be mistaken for.
    return count.ends - 1;
}

void showSmallPage(QtWebView& view, DownloadCount& count, const QString& title, int ends) {
    goToPage(view, false, u"\\modules\\TC\\"_s + title.toLower() + u".htm"_s, smallPage(title));
    // Asks for the exact count, so a surplus end makes this wait run out and fail.
    ASSERT_TRUE(waitUntil([&] { return !view.Busy() && count.ends == ends; }, kPlatformWait));
}

}  // namespace kestrin::test
