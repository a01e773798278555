/*
 * Tests the main window and the splash screen through their controls: start-up state, when a
 * passage is loaded, key filtering, verse stepping, text size, layout and the ways to quit.
 * MainWindowTest counts loads by watching the passage box under a version without a reader, so a
 * test can tell one load from two. The start-up tests work without that fixture, because the
 * install folder has to be ready before the window is created. SplashTest follows the hand-over
 * from splash to main window. The form handles create their form on first use, so resets and
 * `exists()` checks have to come at the right moment.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "app/frm_bible.h"
#include "app/frm_splash.h"
#include "app/load_passage.h"
#include "app/version_list.h"
#include "platform/twips.h"
#include "support/test_env.h"

using namespace kestrin;

namespace {

// Counts the loads of the main window: a version that no reader serves shows "Pas de verset"
// once per load.
class MainWindowTest : public test::WindowTest {
protected:
    // The base set-up comes first; the counter is then hooked to the passage box. It recognises a
    // load by the text alone, so it counts only while the chosen version has no reader.
    void SetUp() override {
        test::WindowTest::SetUp();
        frmBible->txtPassage->Change = [this] {
            if (frmBible->txtPassage->Text() == u"Pas de verset") ++loads;
        };
        frmBible->cboversion->setText("--");
        // Reset last, so that nothing counted while the fixture was being prepared reaches the
        // test.
        loads = 0;
    }
    int loads = 0;
    test::InstallTree tree;  // an empty install folder: no module
};

}  // namespace

TEST_F(MainWindowTest, StartUpFillsTheVersionListAndSetsTheStartPassage) {
    FrmBible& w = *frmBible;
    // Fatal on purpose: the checks below index the list up to 51 and mean nothing if its length is
    // different.
    ASSERT_EQ(w.cboversion->ListCount(), 52);
    EXPECT_EQ(w.cboversion->List(0), "WHM");
    EXPECT_EQ(w.cboversion->List(51), QStringLiteral("Flavius Josèphe - Fr"));
    for (int i = 0; i < 52; ++i) {
        // The listed numbers are positions counted from 1, hence i + 1: the first separator,
        // position 7, is at index 6. The comparison works both ways, so a missing separator fails
        // just as a surplus one does.
        const bool separator = QList<int>{7, 16, 22, 24, 38, 49}.contains(i + 1);
        EXPECT_EQ(w.cboversion->List(i) == u"--", separator) << "position " << i + 1;
        // The combo box has to keep the order of versionList(), not just hold the same names.
        EXPECT_EQ(w.cboversion->List(i), versionList()[i]);
    }
    EXPECT_EQ(w.Label4->Caption(), "version 2.6.4");
    EXPECT_FALSE(w.mnuTamoG->Checked());
    EXPECT_FALSE(w.lectureEnCours);
    EXPECT_TRUE(w.chkstrong->Value());
    EXPECT_EQ(w.Caption(), "Bible Kestrin 2006");
}

TEST(MainWindowStartUp, SetsAndShowsTheStartPassage) {
    test::InstallTree tree;
    tree.copySample(QStringLiteral("modules/BHSv"));
    tree.copySample(QStringLiteral("tools/images"));  // the reader writes its word list in \tools
    // Order matters: the samples are copied first, then any window left from an earlier test is
    // dropped, and only then does get() create a new one, whose start-up finds the files in place.
    FormHandleBase::resetAll();
    // The start passage is "BHS" Genèse 1:1, loaded by the start-up and shown right-aligned.
    FrmBible* w = frmBible.get();
    EXPECT_EQ(w->cboversion->Text(), "BHS");
    EXPECT_EQ(w->cbolivre->Text(), QStringLiteral("Genèse"));
    EXPECT_EQ(w->txtChapitre->Text(), "1");
    EXPECT_EQ(w->txtVerset->Text(), "1");
    EXPECT_FALSE(w->txtPassage->Text().isEmpty());
    // Together with the check for empty text this excludes both ways of showing no verse: an empty
    // box, as when the module is missing, and the message for a version without a reader.
    EXPECT_NE(w->txtPassage->Text(), "Pas de verset");
    EXPECT_EQ(w->txtPassage->alignment(), Alignment::Right);
    EXPECT_EQ(w->txtPassage->FontName(), "Bwhebb");
    EXPECT_EQ(w->lblchapitre->Caption(), QStringLiteral("Genèse 1:1"));
    // Drops the window while `tree` still exists, and makes the next test begin with a new one.
    FormHandleBase::resetAll();
}

TEST(MainWindowStartUp, AMissingModuleLeavesTheWindowUsable) {
    test::InstallTree tree;  // no module, no picture
    FormHandleBase::resetAll();
    FrmBible* w = frmBible.get();
    EXPECT_EQ(w->cboversion->ListCount(), 52);
    EXPECT_EQ(w->txtVerset->Text(), "1");
    // Empty rather than "Pas de verset": the start version BHS does have a reader, and only its
    // module is absent. The reference label stays empty as well.
    EXPECT_EQ(w->txtPassage->Text(), QString());
    EXPECT_EQ(w->lblchapitre->Caption(), QString());
    EXPECT_FALSE(w->mnuTamoG->Checked());
    FormHandleBase::resetAll();
}

TEST_F(MainWindowTest, CaptionFollowsTheVersionListWhenItLosesTheFocus) {
    FrmBible& w = *frmBible;
    // Focus changes reach the controls only in a window that is shown, and the caption depends on
    // the list losing the focus.
    w.Show();
    EXPECT_EQ(w.Caption(), "Bible Kestrin 2006");
    w.cboversion->setText("LSG");
    // Writing the version does not touch the caption yet; it changes when the focus moves on to
    // another control.
    EXPECT_EQ(w.Caption(), "Bible Kestrin 2006");
    w.cboversion->setFocus();
    // Lets the list really receive the focus before it is taken away again; otherwise there might
    // be no loss of focus to react to.
    QApplication::processEvents();
    w.btnGo->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(w.Caption(), QStringLiteral("Menu Général - LSG"));
    EXPECT_EQ(loads, 0);  // neither choosing a version nor leaving the list loads
}

TEST_F(MainWindowTest, VerseWriteLoadsOnceAndAnEqualWriteNotAtAll) {
    FrmBible& w = *frmBible;
    // The start-up left "1" in the box, so "7" is a real change and loads once. Writing "7" again
    // changes nothing, and no load follows.
    w.txtVerset->setText("7");
    EXPECT_EQ(loads, 1);
    w.txtVerset->setText("7");
    EXPECT_EQ(loads, 1);
    w.txtChapitre->setText("3");
    w.cbolivre->setText("Exode");
    EXPECT_EQ(loads, 1);
    // The button loads without looking for changes, and this is how the new chapter and book,
    // which loaded nothing by themselves, take effect.
    w.btnGo_Click();
    EXPECT_EQ(loads, 2);
}

TEST_F(MainWindowTest, UnknownVersionsShowNoVerse) {
    FrmBible& w = *frmBible;
    // Version names are compared exactly: "lsg" in lower case and "LSG " with a trailing blank are
    // as unknown as an invented name or an empty one.
    for (const QString v : {QStringLiteral("--"), QString(), QStringLiteral("lsg"), QStringLiteral("LSG "),
                            QStringLiteral("Inconnue")}) {
        // A marker text. It has to survive the load, which shows that a version without a reader
        // leaves the reference label alone.
        w.lblchapitre->setCaption("ref");
        w.cboversion->setText(v);
        w.btnGo_Click();
        EXPECT_EQ(w.txtPassage->Text(), "Pas de verset") << v.toStdString();
        EXPECT_EQ(w.txtPassage->FontName(), "Times New Roman");
        EXPECT_EQ(w.lblchapitre->Caption(), "ref");
    }
}

TEST_F(MainWindowTest, AlignmentIsSetAtEveryLoad) {
    FrmBible& w = *frmBible;
    struct Case {
        QString version;
        Alignment expected;
    } cases[] = {{"BHS", Alignment::Right}, {"TM", Alignment::Right}, {"WHM", Alignment::Right},
                 {"LSG", Alignment::Left},  {"--", Alignment::Left},  {"bhs", Alignment::Left}};
    for (const Case& c : cases) {
        w.cboversion->setText(c.version);
        // Only the alignment step matters here; rows of readers are not exercised.
        const bool served = std::any_of(loadPassageChain().begin(), loadPassageChain().end(),
                                        [&](const DispatchRow& r) { return r.versions.contains(c.version); });
        if (served) continue;
        w.btnGo_Click();
        EXPECT_EQ(w.txtPassage->alignment(), c.expected) << c.version.toStdString();
    }
}

TEST_F(MainWindowTest, ChapterAndVerseBoxesEmptyOnFocusAndFilterKeys) {
    FrmBible& w = *frmBible;
    w.Show();
    w.txtChapitre->setText("5");
    w.txtVerset->setText("9");
    // Writing "9" into the verse box has just loaded once; counting starts again here.
    loads = 0;
    w.txtChapitre->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(w.txtChapitre->Text(), "");
    EXPECT_EQ(loads, 0);  // the chapter box loads nothing
    w.txtVerset->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(w.txtVerset->Text(), "");
    EXPECT_EQ(loads, 1);  // emptying the verse box is a change
    // Typed digits load once per keystroke; letters and "-" beep and are discarded; "/" passes.
    QTest::keyClicks(w.txtVerset, "1a2-/");
    // Of the five keys, "1", "2" and "/" get through and load once each, taking the count from 1
    // to 4, while "a" and "-" account for the two beeps.
    EXPECT_EQ(w.txtVerset->Text(), "12/");
    EXPECT_EQ(loads, 4);
    EXPECT_EQ(services.beeps, 2);
    QTest::keyClick(w.txtVerset, Qt::Key_Backspace);
    EXPECT_EQ(w.txtVerset->Text(), "12");
    EXPECT_EQ(loads, 5);
    // Delete types no character, though the X11 platform gives its key the text DEL: it edits the
    // box like Backspace, without a beep.
    w.txtVerset->home(false);
    QTest::sendKeyEvent(QTest::Click, w.txtVerset, Qt::Key_Delete, QString(QChar(0x7f)), Qt::NoModifier);
    EXPECT_EQ(w.txtVerset->Text(), "2");
    EXPECT_EQ(services.beeps, 2);
    w.txtVerset->setText("12");
    // Delete and the write above have loaded too. Setting the count back to 5 lets the numbers
    // below continue from the last checked value.
    loads = 5;
    QTest::keyClicks(w.txtChapitre, "3x");
    EXPECT_EQ(w.txtChapitre->Text(), "3");
    EXPECT_EQ(services.beeps, 3);
    // Letters outside Windows-1252 (a Greek keyboard, a character beyond the 16-bit range) are
    // discarded with a beep too.
    for (const QString& typed : {QStringLiteral("α"), QString::fromUcs4(U"\U0001D7CF")})
        QTest::sendKeyEvent(QTest::Click, w.txtChapitre, Qt::Key_unknown, typed, Qt::NoModifier);
    // The second character takes two UTF-16 units but arrives as one key, so it beeps once: two
    // keys raise the count from 3 to 5.
    EXPECT_EQ(w.txtChapitre->Text(), "3");
    EXPECT_EQ(services.beeps, 5);
    // Enter in the boxes and in the passage box loads once.
    w.txtChapitre->setFocus();
    QTest::keyClick(w.txtChapitre, Qt::Key_Return);
    // Taking the focus has emptied the chapter box without a load, so the step from 5 to 6 comes
    // from Enter alone.
    EXPECT_EQ(loads, 6);
    w.txtPassage->setFocus();
    QTest::keyClick(w.txtPassage, Qt::Key_Return);
    EXPECT_EQ(loads, 7);
    EXPECT_EQ(services.programEnds, 0);
}

// services.programEnds counts the requests while the process goes on running, so the ways to quit
// can be tried one after another on the same window.
TEST_F(MainWindowTest, EveryQuitPathEndsTheProgram) {
    FrmBible& w = *frmBible;
    w.Show();
    w.btnQuitter->click();
    EXPECT_EQ(services.programEnds, 1);
    // The version list is editable and its keys arrive in its line edit, so Escape is sent there
    // and not to the combo box. Three targets bring the count from 1 to 4.
    for (QWidget* target : {static_cast<QWidget*>(w.txtVerset), static_cast<QWidget*>(w.txtPassage),
                            static_cast<QWidget*>(w.cboversion->lineEdit())}) {
        target->setFocus();
        QTest::keyClick(target, Qt::Key_Escape);
    }
    EXPECT_EQ(services.programEnds, 4);
    w.mnuQuit->action()->trigger();
    EXPECT_EQ(services.programEnds, 5);
    w.close();
    EXPECT_EQ(services.programEnds, 6);
}

TEST_F(MainWindowTest, VerseArrowsStepTheVerseAndLoadTwice) {
    FrmBible& w = *frmBible;
    // The arrows use the number at the start of the text: "12/3" counts as 12 and becomes "13",
    // while "" and "abc" count as 0. There is no lower limit, so "0" steps down to "-1". The long
    // rows go beyond 64 bits, so stepping must not pass through a fixed-size integer.
    struct Case {
        QString before;
        bool next;
        QString after;
    } cases[] = {
        {"3", true, "4"},          {"1", false, "0"},   {"0", false, "-1"},  {"", true, "1"},
        {"", false, "-1"},         {"12/3", true, "13"}, {"-1", true, "0"},  {"abc", true, "1"},
        {"12345678901234567890", true, "12345678901234567891"},
        {"99999999999999999999", true, "100000000000000000000"},
        {"-9223372036854775808", false, "-9223372036854775809"},
    };
    for (const Case& c : cases) {
        w.txtVerset->setText(c.before);
        // Writing the starting text may itself load; only the loads of the arrow are to be
        // counted.
        loads = 0;
        c.next ? w.lblsuivant_Click() : w.lblprecedent_Click();
        EXPECT_EQ(w.txtVerset->Text(), c.after) << c.before.toStdString();
        // The write loads (when it changes the box), then the arrow loads once more.
        EXPECT_EQ(loads, c.before == c.after ? 1 : 2) << c.before.toStdString();
    }
}

// The arrows are on top wherever they are drawn, though the reference label runs under their
// lower part, and the text-size labels are on top of the passage box: a click on them reaches them.
TEST_F(MainWindowTest, ArrowsAndTextSizeLabelsAreClickableAllOver) {
    FrmBible& w = *frmBible;
    w.Show();
    // The starting value for the click at the end of the test, which has to raise it to "4".
    w.txtVerset->setText("3");
    for (Label* l : {w.lblprecedent, w.lblsuivant}) {
        const QRect r = l->geometry();
        // childAt gives the topmost child at a point. The reference label starts at 2400 twips
        // from the top and the arrows reach from 2280 to 2655, so their lower part shares its
        // height with the label. QRect corners are inclusive, so the points lie inside the arrow.
        for (const QPoint p : {r.topLeft(), r.center(), r.bottomLeft(), r.bottomRight()})
            EXPECT_EQ(w.client()->childAt(p), l)
                << l->text().toStdString() << " at " << p.x() << "," << p.y();
    }
    for (Label* l : {w.Label5, w.Label6}) {
        const QRect r = l->geometry();
        // Label5 runs from 2760 to 3015 twips and Label6 begins at 3000, so the two overlap by 15
        // twips. The lowest point is therefore taken one pixel above the bottom edge.
        for (const QPoint p : {r.topLeft(), r.center(), QPoint(r.left(), r.bottom() - 1)})
            EXPECT_EQ(w.client()->childAt(p), l)
                << l->text().toStdString() << " at " << p.x() << "," << p.y();
    }
    // A click on the lower part of ">", where the reference label runs under it.
    const QRect r = w.lblsuivant->geometry();
    QWidget* hit = w.client()->childAt(r.center().x(), r.bottom() - 2);
    ASSERT_NE(hit, nullptr);
    // mouseClick expects coordinates local to the widget it is sent to, so the point is mapped
    // from the client area into the widget that was hit.
    QTest::mouseClick(hit, Qt::LeftButton, {},
                      hit->mapFrom(w.client(), QPoint(r.center().x(), r.bottom() - 2)));
    EXPECT_EQ(w.txtVerset->Text(), "4");
}

TEST_F(MainWindowTest, TextSizeLabelsStepByTwoWithinBounds) {
    FrmBible& w = *frmBible;
    w.txtPassage->setFontSize(12);
    // Three steps of two take the size from 12 to 18.
    for (int i = 0; i < 3; ++i) w.Label5_Click();
    EXPECT_DOUBLE_EQ(w.txtPassage->FontSize(), 18);
    w.txtPassage->setFontSize(FrmBible::kLargestTextSize);
    // A step beyond the largest size is refused, and the size stays exactly where it was.
    w.Label5_Click();
    EXPECT_DOUBLE_EQ(w.txtPassage->FontSize(), FrmBible::kLargestTextSize);
    w.txtPassage->setFontSize(5);
    w.Label6_Click();
    EXPECT_DOUBLE_EQ(w.txtPassage->FontSize(), 5);  // 3 would be below the smallest size
    w.txtPassage->setFontSize(6);
    // 6 - 2 lands exactly on the smallest size, so the bound itself can be reached. The case above
    // shows that a step past it is dropped, not cut to the bound: 5 stays 5.
    w.Label6_Click();
    EXPECT_DOUBLE_EQ(w.txtPassage->FontSize(), FrmBible::kSmallestTextSize);
    EXPECT_GT(FrmBible::kSmallestTextSize, 0);
    // A real click on "+".
    w.Show();
    QTest::mouseClick(w.Label5, Qt::LeftButton);
    EXPECT_DOUBLE_EQ(w.txtPassage->FontSize(), FrmBible::kSmallestTextSize + 2);
}

TEST_F(MainWindowTest, SizeRuleUndoesMaximiseAndKeepsTheClientArea) {
    FrmBible& w = *frmBible;
    w.Show();
    // Taken after Show, so it is the outer size the window settles at, and the last check compares
    // with it.
    const QSize normal = w.size();
    EXPECT_EQ(w.client()->size(), QSize(tw(7140), tw(5145)));
    w.showMaximized();
    QApplication::processEvents();
    // The window undoes the maximising while the events are processed, so it has to be back to
    // normal here without any further call.
    EXPECT_FALSE(w.isMaximized());
    w.resize(900, 900);
    QApplication::processEvents();
    EXPECT_EQ(w.client()->size(), QSize(tw(7140), tw(5145)));
    EXPECT_EQ(w.size(), normal);
}

TEST_F(MainWindowTest, ControlsSitAtTheirPlaces) {
    FrmBible& w = *frmBible;
    // Left, top, width and height in twips. twRect turns them into pixels the way the window is
    // expected to, so the table can keep the design values.
    struct Case {
        QWidget* control;
        int l, t, wd, h;
    } cases[] = {
        {w.cboversion, 240, 1080, 2295, 315}, {w.cbolivre, 240, 1560, 2295, 315},
        {w.txtChapitre, 2880, 1560, 975, 285}, {w.txtVerset, 3960, 1560, 975, 285},
        {w.btnGo, 5160, 1680, 1215, 375},     {w.btnQuitter, 6240, 4680, 855, 375},
        {w.txtPassage, 360, 2760, 6135, 1815}, {w.lblchapitre, 240, 2400, 6135, 375},
        {w.lblprecedent, 360, 2280, 375, 375}, {w.lblsuivant, 6240, 2280, 375, 375},
        {w.Label5, 6480, 2760, 255, 255},     {w.Label6, 6480, 3000, 255, 255},
    };
    for (const Case& c : cases) EXPECT_EQ(c.control->geometry(), twRect(c.l, c.t, c.wd, c.h)) << c.l << "," << c.t;
    // The two blanks after "Réduire" belong to the expected text; the comparison is exact.
    EXPECT_EQ(w.Label6->toolTip(), QStringLiteral("Réduire  le texte d'une taille"));
    EXPECT_EQ(w.btnGo->text(), "&Rechercher");
    // The window is not shown in this test, so isVisible() would be false for any control.
    // isVisibleTo asks whether the control would appear if the window did, which singles out the
    // ones hidden on purpose.
    EXPECT_FALSE(w.sortievocale->isVisibleTo(&w));
    EXPECT_FALSE(w.chkstrong->isVisibleTo(&w));
}

TEST_F(MainWindowTest, BadInputKeepsTheWindowUsable) {
    FrmBible& w = *frmBible;
    w.txtChapitre->setText("abc");
    // Ten thousand nines: the arrow below has to add one to a number far beyond any built-in
    // integer, with a chapter that is no number and an empty book.
    w.txtVerset->setText(QString(10000, u'9'));
    w.cbolivre->setText("");
    w.lblsuivant_Click();
    w.cboversion->setText("");
    w.btnGo_Click();
    EXPECT_EQ(w.txtPassage->Text(), "Pas de verset");
    EXPECT_EQ(services.programEnds, 0);
}

// ---- Splash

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
    // Timer2, at one second, comes before Timer1, at two: the main window is created while the
    // splash is still up, and shown only afterwards.
    EXPECT_EQ(s.Timer1->Interval(), 2000);
    EXPECT_EQ(s.Timer2->Interval(), 1000);
}

TEST_F(SplashTest, TimersCreateThenHandOverToTheMainWindow) {
    frmSplash->Show();
    // The timer methods are called by hand in the order in which their intervals would fire them,
    // so the test does not wait. Timer2 creates the main window unseen and switches itself off.
    frmSplash->Timer2_Timer();
    // exists() asks without creating. It has to come before any use of `->` on the handle, which
    // would create the window and make the check pass by itself.
    EXPECT_TRUE(frmBible.exists());
    EXPECT_FALSE(frmBible->isVisible());
    EXPECT_FALSE(frmSplash->Timer2->Enabled());
    int loads = 0;
    // Hooked after the window was created, so it would catch a second start-up writing the verse
    // again when Timer1 shows the window.
    frmBible->txtVerset->Change = [&] { ++loads; };
    frmSplash->Timer1_Timer();
    EXPECT_FALSE(frmSplash.exists());
    EXPECT_TRUE(frmBible->isVisible());
    EXPECT_EQ(loads, 0);  // the start-up ran once, when the window was created
}

TEST_F(SplashTest, AClickOrAKeyEndsTheSplashAtOnce) {
    // The actions capture nothing and go through the global handles when they run, so they act on
    // the splash created for their own turn and not on one already gone.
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
        // The action before has closed the splash and created the main window. Both are dropped so
        // that every case begins with a new splash and no main window.
        FormHandleBase::resetAll();
        frmSplash->Show();
        c.act();
        EXPECT_FALSE(frmSplash.exists()) << c.what;
        // Fatal, because the next line uses `->`, which would create a missing window instead of
        // reporting it.
        ASSERT_TRUE(frmBible.exists()) << c.what;
        EXPECT_TRUE(frmBible->isVisible()) << c.what;
    }
}

TEST_F(SplashTest, OtherClicksDoNothing) {
    frmSplash->Show();
    for (Label* l : {frmSplash->Label3, frmSplash->Label4, frmSplash->lblVersion}) QTest::mouseClick(l, Qt::LeftButton);
    // A point near the corner of the client area, so that the click goes to the background rather
    // than to a label or the picture.
    QTest::mouseClick(frmSplash->client(), Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_TRUE(frmSplash.exists());
    // The splash staying up is not enough: a click without effect must not have created the main
    // window either.
    EXPECT_FALSE(frmBible.exists());
}

TEST_F(SplashTest, RealTimersRunInOrder) {
    frmSplash->Show();
    // Shorter intervals in the same order, 10 before 40, keep the test quick while Timer2 still
    // has its turn first.
    frmSplash->Timer1->setInterval(40);
    frmSplash->Timer2->setInterval(10);
    // qWaitFor keeps the event loop running, which the timers need in order to fire, and returns
    // as soon as the condition holds; 3000 ms is only the upper limit.
    EXPECT_TRUE(QTest::qWaitFor([] { return frmBible.exists(); }, 3000));
    // The splash is tested first, so the main window is asked for its visibility only once the
    // hand-over has removed the splash.
    EXPECT_TRUE(QTest::qWaitFor([] { return !frmSplash.exists() && frmBible->isVisible(); }, 3000));
}
