// The splash window: what it shows, and how it hands over to the main window.
#include <gtest/gtest.h>

#include <QTest>
#include <functional>

#include "app/frm_bible.h"
#include "app/frm_splash.h"
#include "platform/twips.h"
#include "support/test_env.h"

using namespace kestrin;

// The splash is driven by direct calls to its timer handlers, by simulated clicks and keys, and by
// its real timers, while the tests watch whether the frmSplash and frmBible windows exist. Timer2
// creates the main window hidden; Timer1 then shows it and ends the splash. A click on certain
// parts, or a key, reaches the same end without waiting.
class SplashTest : public test::WindowTest {
protected:
    test::InstallTree tree;
};

TEST_F(SplashTest, ShowsTheVersionAndTheVerse) {
    FrmSplash& s = *frmSplash;
    EXPECT_EQ(s.lblVersion->Caption(), "Version 2.6.4");
    EXPECT_EQ(s.Label2->Caption(), "pa,nta de. dokima,zete( to. kalo.n kate,cete");
    EXPECT_EQ(s.Label2->font().family(), "Bwgrkn");
    // The whole verse fits its label, which stays clear of the picture.
    EXPECT_GE(s.Label2->width(), s.Label2->sizeHint().width());
    EXPECT_LE(s.Label2->geometry().right(), s.Image1->geometry().left());
    EXPECT_EQ(s.client()->size(), QSize(tw(7395), tw(4245)));
    EXPECT_TRUE(s.Timer1->Enabled());
    EXPECT_TRUE(s.Timer2->Enabled());
    EXPECT_EQ(s.Timer1->Interval(), 2000);
    EXPECT_EQ(s.Timer2->Interval(), 1000);
}

TEST_F(SplashTest, TimersCreateThenHandOverToTheMainWindow) {
    frmSplash->Show();
    frmSplash->Timer2_Timer();
    // exists() is asked before any use of ->, because the handle creates its window on first
    // access and the check would then prove nothing.
    EXPECT_TRUE(frmBible.exists());
    EXPECT_FALSE(frmBible->isVisible());
    EXPECT_FALSE(frmSplash->Timer2->Enabled());
    int loads = 0;
    // Hooked once Timer2 has built the window, so only verse changes made during the hand-over are
    // counted.
    frmBible->txtVerset->Change = [&] { ++loads; };
    frmSplash->Timer1_Timer();
    EXPECT_FALSE(frmSplash.exists());
    EXPECT_TRUE(frmBible->isVisible());
    EXPECT_EQ(loads, 0);  // the start-up ran once, when the window was created
}

TEST_F(SplashTest, AClickOrAKeyEndsTheSplashAtOnce) {
    struct Case {
        const char* what;
        std::function<void()> act;
    } cases[] = {
        {"picture", [] { QTest::mouseClick(frmSplash->Image1, Qt::LeftButton); }},
        {"greek verse", [] { QTest::mouseClick(frmSplash->Label2, Qt::LeftButton); }},
        {"product name", [] { QTest::mouseClick(frmSplash->lblProductName, Qt::LeftButton); }},
        {"key", [] { QTest::keyClick(frmSplash.get(), Qt::Key_A); }},
    };
    for (const Case& c : cases) {
        // Each action ends the splash and leaves a main window behind, so every case needs both
        // gone before it starts.
        FormHandleBase::resetAll();
        frmSplash->Show();
        c.act();
        EXPECT_FALSE(frmSplash.exists()) << c.what;
        ASSERT_TRUE(frmBible.exists()) << c.what;
        EXPECT_TRUE(frmBible->isVisible()) << c.what;
    }
}

TEST_F(SplashTest, OtherClicksDoNothing) {
    frmSplash->Show();
    for (Label* l : {frmSplash->Label3, frmSplash->Label4, frmSplash->lblVersion})
        QTest::mouseClick(l, Qt::LeftButton);
    QTest::mouseClick(frmSplash->client(), Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_TRUE(frmSplash.exists());
    EXPECT_FALSE(frmBible.exists());
}

TEST_F(SplashTest, RealTimersRunInOrder) {
    frmSplash->Show();
    // The shortened intervals keep Timer2 (10 ms) ahead of Timer1 (40 ms), as 1000 is ahead of
    // 2000.
    frmSplash->Timer1->setInterval(40);
    frmSplash->Timer2->setInterval(10);
    EXPECT_TRUE(QTest::qWaitFor([] { return frmBible.exists(); }, test::kPlatformWait));
    EXPECT_TRUE(
        QTest::qWaitFor([] { return !frmSplash.exists() && frmBible->isVisible(); }, test::kPlatformWait));
}
