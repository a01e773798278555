// A kept page growing in view, whose frames the view takes only now and then (platform/held_frames.h):
// what the user does on it shows before the engine has read a further step of the page, and once it
// has shown, the frames are held again.
#include <QPointer>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QWheelEvent>
#include <functional>
#include <ostream>
#include <string>

#include "common/text_file.h"
#include "platform/kept_pages.h"
#include "platform/web_view.h"
#include "support/test_env.h"
#include "support/web_views.h"

using namespace Qt::StringLiterals;

namespace kestrin::test {
namespace {

class WebViewHeldPages : public WindowTest {
protected:
    InstallTree tree;
};

// A list of 30,000 lines (some 4.2 MB) whose renderer takes at least 40 ms over every 400 lines (some
// 56 KB) of it, whatever the machine: the engine reads a step of it in no less than some 360 ms, so
// that what the user does can be drawn before the next step on a fast machine.
QString slowList() {
    QString page = listPage(u"Liste"_s, 30000);
    const QString pause =
        u"<script>var t = performance.now(); while (performance.now() - t < 40) {}</script>"_s;
    qsizetype at = 0;
    for (int line = 0; (at = page.indexOf(u"<br>"_s, at)) >= 0; ++line, at += 4)
        if (line % 400 == 399) {
            page.insert(at, pause);
            at += pause.size();
        }
    return page;
}

// A kept list (slowList) growing in a view of 400 × 300 pixels on screen: the steps of 512 KiB the
// engine has read of it, and the frames its view draws while it has not read it whole, each with the
// steps read when it was drawn.
struct GrowingPage {
    GrowingPage() : count(view) {
        view.resize(400, 300);
        view.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&view, kPlatformWait));
    }
    ~GrowingPage() {
        if (reads) stopKeptPageReads(reads);
    }

    // Shows a small page, then goes to the list and waits until it has taken the view, the engine
    // still reading it.
    void load() {
        goToPage(view, false, u"\\modules\\TC\\un.htm"_s, smallPage(u"Un"_s));
        ASSERT_TRUE(waitUntil([&] { return !view.Busy() && count.ends == 1; }, kPlatformWait));
        QWebEngineView* before = view.view();
        goToPage(view, true, u"\\modules\\TC\\liste.htm"_s, slowList());
        QWebEngineView* list = view.loadingView();
        ASSERT_TRUE(list);
        const QUrl url = list->page()->requestedUrl();
        ASSERT_TRUE(isKeptPageUrl(url)) << url.toString().toStdString();
        // The engine's reads are told from its request for the page on.
        ASSERT_TRUE(waitUntil(
            [&] {
                reads = onKeptPageReads(&view, url, [this](bool all) {
                    if (all)
                        whole = true;
                    else
                        ++steps;
                });
                return reads != 0;
            },
            kPlatformWait));
        for (QQuickWidget* widget : list->findChildren<QQuickWidget*>())
            QObject::connect(
                widget->quickWindow(), &QQuickWindow::afterRendering, &view,
                [this] {
                    if (whole) return;
                    ++frames;
                    stepsAtFrame = steps;
                    turns.sinceFrame = 0;
                },
                Qt::DirectConnection);
        ASSERT_TRUE(waitUntil([&] { return view.view() == list && lineOff(view); }, kPlatformWait));
        ASSERT_NE(before, list);
        widget = qobject_cast<QQuickWidget*>(list->focusProxy());
        ASSERT_TRUE(widget);
        widget->setFocus();
        widget->installEventFilter(&turns);
        ASSERT_FALSE(whole) << "the list was read whole before it took the view";
    }

    // The part of the view's last frame that shows the page's lines (not its scroll bar, which
    // changes as the page grows).
    QImage lines() const {
        return widget->grab(QRect(0, 0, widget->width() - 24, widget->height())).toImage();
    }

    // The turns of the widget's update timer since its last frame: it runs once the engine has given
    // the widget a frame, and goes on firing while the view holds that frame off.
    struct UpdateTurns : QObject {
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Timer) ++sinceFrame;
            return false;
        }
        int sinceFrame = 0;
    } turns;
    InstallView view;
    DownloadCount count;
    QPointer<QQuickWidget> widget;
    int reads = 0;
    int steps = 0;
    bool whole = false;
    int frames = 0;
    int stepsAtFrame = -1;
};

// What the user does on a growing kept page, and how a test does it.
struct Input {
    const char* name;
    std::function<void(QQuickWidget*, QWebEnginePage*)> act;
};

const Input kInputs[] = {
    {"WheelTurn",
     [](QQuickWidget* w, QWebEnginePage*) {
         const QPointF at(w->width() / 2, w->height() / 2);
         QWheelEvent turn(at, w->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
         QCoreApplication::sendEvent(w, &turn);
     }},
    {"ClickInTheScrollBarsTrack",
     [](QQuickWidget* w, QWebEnginePage*) {
         QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() - 6, w->height() - 30));
     }},
};

void PrintTo(const Input& input, std::ostream* out) { *out << input.name; }

class WebViewHeldInput : public WebViewHeldPages, public ::testing::WithParamInterface<Input> {};

// What the user does on a growing kept page (a wheel turn, a click in the scroll bar's track) is in the
// view's next frames, as on a page written: not held back until the engine has read a further 512 KiB of the
// page. It acts once the view has drawn the frame of a step and holds off the engine's next one, so that the
// frame the engine holds was drawn before the input and the engine has the most to read before its next step.
// Once it has shown, the view takes a frame at each step again, and the few the engine was asked for.
TEST_P(WebViewHeldInput, ShowsBeforeTheNextStepAndTheFramesAreHeldAgain) {
    const Input& input = GetParam();
    GrowingPage page;
    ASSERT_NO_FATAL_FAILURE(page.load());
    const int from = page.steps;
    ASSERT_TRUE(waitUntil(
        [&] {
            return page.whole ||
                   (page.steps > from && page.stepsAtFrame == page.steps && page.turns.sinceFrame >= 2);
        },
        kPlatformWait));
    ASSERT_FALSE(page.whole) << "the list was read whole before the input";
    const QImage before = page.lines();
    const int steps = page.steps;
    input.act(page.widget, page.view.view()->page());
    ASSERT_TRUE(
        waitUntil([&] { return page.whole || page.steps > steps || page.lines() != before; }, kPlatformWait));
    EXPECT_TRUE(page.lines() != before) << "not shown before the engine read on";
    EXPECT_EQ(page.stepsAtFrame, steps) << "shown only at a later step";
    EXPECT_FALSE(page.whole);
    // Held again: a frame at each further step, the two rounds of three the engine was asked for, and
    // a few it drew between them.
    const int framesShown = page.frames, stepsShown = page.steps;
    ASSERT_TRUE(waitUntil([&] { return !page.view.Busy() && page.count.ends == 2; }, kPlatformWait));
    EXPECT_TRUE(page.whole);
    const qint64 bytes = TextFile(u"\\modules\\TC\\liste.htm"_s).bytes().size();
    ASSERT_GT(bytes, qint64(3) << 20);
    EXPECT_LE(page.frames - framesShown, page.steps - stepsShown + 16);
}

INSTANTIATE_TEST_SUITE_P(Inputs, WebViewHeldInput, ::testing::ValuesIn(kInputs),
                         [](const ::testing::TestParamInfo<Input>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace kestrin::test
