// The web viewer window driven by its callers, with a recording web-view control.
#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>
#include <functional>

#include "library/frm_browser.h"
#include "platform/twips.h"
#include "support/recorders.h"

using namespace Qt::StringLiterals;

namespace kestrin::test {

namespace {

// Drives the web viewer window with a recording control in place of a real web view and checks
// visibility, title and navigation. The first access to frmBrowser creates the window and shows
// it; writing to its address box navigates but does not bring a hidden window back. A timer then
// replaces the title, with a busy text while the control works and with the page's own title at
// the end, when it stops. Unloading the window stops the control, and the next access starts again
// with a new one.
RecordingWebView* web() { return dynamic_cast<RecordingWebView*>(frmBrowser->brwWebBrowser); }

const QString kAddress = u"http://example.org/cgi-bin/words.pl?strongs=3056&page=1"_s;
const QString kSound = u"http://example.org/audio/01_genesis_001.mp3"_s;

class BrowserWindowTest : public RecorderTest {};

// The sequences of steps callers use, with what the window must look like afterwards.
struct CallerSequence {
    // The name goes into the trace, so a failure tells which sequence it belongs to.
    const char* name;
    std::function<void()> steps;
    bool visibleAfter;
    // The calls expected from the control, in order; "[hidden]" at the end means the window was
    // not visible at that moment.
    QStringList calls;
};

void load() { frmBrowser.get(); }
// This also creates the window when there is none, so a sequence may begin by hiding.
void hide() { frmBrowser->setVisible(false); }
// Setting the text is enough to navigate; no Enter key or button is needed.
void write(const QString& a) { frmBrowser->cboAddress->setText(a); }

TEST_F(BrowserWindowTest, CallerSequences) {
    const QString hidden = u" [hidden]"_s;
    const CallerSequence cases[] = {
        {"write the address", [] { write(kAddress); }, true, {"Navigate " + kAddress}},
        {"write the address; Show",
         [] {
             write(kAddress);
             frmBrowser->Show();
         },
         true,
         {"Navigate " + kAddress}},
        {"load; write the address",
         [] {
             load();
             write(kAddress);
         },
         true,
         {"Navigate " + kAddress}},
        {"load; write; Show",
         [] {
             load();
             write(kAddress);
             frmBrowser->Show();
         },
         true,
         {"Navigate " + kAddress}},
        {"load; hide; write; Visible",
         [] {
             load();
             hide();
             write(kAddress);
             frmBrowser->setVisible(true);
         },
         true,
         {"Navigate " + kAddress + hidden}},
        {"load; hide; write; Show",
         [] {
             load();
             hide();
             write(kAddress);
             frmBrowser->Show();
         },
         true,
         {"Navigate " + kAddress + hidden}},
        {"hide; load; hide; write the sound; hide",
         [] {
             hide();
             load();
             hide();
             write(kSound);
             hide();
         },
         false,
         {"Navigate " + kSound + hidden}},
        {"hidden window gets a new address",
         [] {
             hide();
             write(kSound);
             write(kAddress);
         },
         false,
         {"Navigate " + kSound + hidden, "Navigate " + kAddress + hidden}},
    };
    for (const CallerSequence& c : cases) {
        SCOPED_TRACE(c.name);
        // Each sequence must start without a window, since creation is what shows it. The call
        // list is cleared after the reset so that anything recorded while the previous window
        // closes is not counted here.
        FormHandleBase::resetAll();
        viewerCalls().clear();
        c.steps();
        EXPECT_EQ(frmBrowser->Visible(), c.visibleAfter);
        EXPECT_EQ(viewerCalls(), c.calls);
        // The timer is still waiting for its first tick, as the steps above do not wait for
        // events.
        EXPECT_TRUE(frmBrowser->timTimer->Enabled());
        // Addresses written by callers are not added to the drop-down list.
        EXPECT_EQ(frmBrowser->cboAddress->ListCount(), 0);
    }
}

TEST_F(BrowserWindowTest, FirstWriteShowsEmptyTitleThenBusyThenPageTitle) {
    EXPECT_FALSE(frmBrowser.exists());
    write(kAddress);
    EXPECT_TRUE(frmBrowser->Visible());
    EXPECT_EQ(frmBrowser->Caption(), QString());

    // The tick is called directly, which makes the order certain: a busy control gives the waiting
    // text and keeps the timer on, an idle one gives the page title and turns it off.
    web()->busy = true;
    frmBrowser->timTimer_Timer();
    EXPECT_EQ(frmBrowser->Caption(), u"Traitement en cours..."_s);
    EXPECT_TRUE(frmBrowser->timTimer->Enabled());

    web()->busy = false;
    web()->title = u"Strong 3056"_s;
    frmBrowser->timTimer_Timer();
    EXPECT_EQ(frmBrowser->Caption(), u"Strong 3056"_s);
    EXPECT_FALSE(frmBrowser->timTimer->Enabled());
}

TEST_F(BrowserWindowTest, CallerTitleLastsUntilTheNextTickOrDownload) {
    write(kAddress);
    frmBrowser->setCaption(u"Analyse Collatinus - Jeanneau"_s);
    EXPECT_EQ(frmBrowser->Caption(), u"Analyse Collatinus - Jeanneau"_s);
    // The real timer replaces it once the control is no longer busy.
    web()->title = u"Collatinus"_s;
    // Waiting here lets the real timer fire; the title set by the caller is lost at that tick.
    EXPECT_TRUE(waitUntil([] { return frmBrowser->Caption() == u"Collatinus"; }, kPlatformWait));
    EXPECT_FALSE(frmBrowser->timTimer->Enabled());

    frmBrowser->setCaption(u"écrit"_s);
    web()->title = u"Page suivante"_s;
    // The timer is off by now, so the new title can come only from the handler of
    // DownloadComplete.
    web()->DownloadComplete();
    EXPECT_EQ(frmBrowser->Caption(), u"Page suivante"_s);
}

TEST_F(BrowserWindowTest, TypingNavigatesAtEachKeyAndEnterOnceMore) {
    load();
    viewerCalls().clear();
    QTest::keyClicks(frmBrowser->cboAddress->lineEdit(), u"ab"_s);
    QTest::keyClick(frmBrowser->cboAddress->lineEdit(), Qt::Key_Return);
    // Typing "a" then "b" changes the text twice, giving "a" and "ab"; Enter sends "ab" again
    // although the text has not changed.
    EXPECT_EQ(viewerCalls(), (QStringList{"Navigate a", "Navigate ab", "Navigate ab"}));
    EXPECT_EQ(frmBrowser->cboAddress->ListCount(), 0);
}

TEST_F(BrowserWindowTest, ToolbarButtonsDoNothing) {
    load();
    viewerCalls().clear();
    const QList<QAction*> actions = frmBrowser->tbToolBar->actions();
    QStringList keys, tips;
    for (QAction* a : actions) {
        keys << a->objectName();
        tips << a->toolTip();
        a->trigger();
    }
    EXPECT_EQ(keys, (QStringList{"Back", "Forward", "Stop", "Refresh", "Home", "Search"}));
    EXPECT_EQ(tips,
              (QStringList{"Précédent", "Suivant", "Arrêter", "Actualiser", "Démarrage", "Rechercher"}));
    // The buttons are triggered above, yet no call reaches the control.
    EXPECT_TRUE(viewerCalls().isEmpty());
    EXPECT_EQ(frmBrowser->Caption(), QString());
}

TEST_F(BrowserWindowTest, UnloadStopsTheSoundAndTheNextWriteCreatesAShownWindow) {
    hide();
    load();
    hide();
    write(kSound);
    hide();
    viewerCalls().clear();
    // Hiding alone records nothing; the sound goes on until Unload, which sends the single Stop.
    hide();
    frmBrowser.Unload();
    EXPECT_EQ(viewerCalls(), (QStringList{"Stop [hidden]"}));
    EXPECT_FALSE(frmBrowser.exists());

    write(kAddress);
    // The hidden state went away with the old window: this write creates another, which is shown.
    EXPECT_TRUE(frmBrowser->Visible());
    EXPECT_EQ(frmBrowser->Caption(), QString());
}

TEST_F(BrowserWindowTest, CloseBoxUnloadsTheWindow) {
    write(kAddress);
    viewerCalls().clear();
    frmBrowser->close();
    // The close box may unload the window after close returns, so the test waits for it to
    // disappear.
    EXPECT_TRUE(waitUntil([] { return !frmBrowser.exists(); }, kPlatformWait));
    // Stop is marked hidden because the window is already out of sight when it is unloaded.
    EXPECT_EQ(viewerCalls(), (QStringList{"Stop [hidden]"}));
    write(kAddress);
    EXPECT_TRUE(frmBrowser->Visible());
}

TEST_F(BrowserWindowTest, LayoutFollowsTheInnerSize) {
    load();
    const QSize inner = frmBrowser->client()->size();
    EXPECT_EQ(inner, QSize(tw(6090), tw(5160)));
    EXPECT_EQ(frmBrowser->cboAddress->geometry().topLeft(), QPoint(tw(50), tw(330)));
    // The 100 twips are the 50-twip margins on both sides. They are converted to pixels before
    // being subtracted, so the rounding matches that of the layout.
    EXPECT_EQ(frmBrowser->cboAddress->width(), inner.width() - tw(100));
    EXPECT_EQ(frmBrowser->brwWebBrowser->geometry(),
              QRect(tw(50), tw(1215), inner.width() - tw(100), inner.height() - tw(675) - tw(100)));
}

}  // namespace
}  // namespace kestrin::test
