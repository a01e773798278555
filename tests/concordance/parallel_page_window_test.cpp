// The parallel-page window: its boxes and buttons, closing it, and the main window's items that
// open and drive it.
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <stdexcept>

#include "app/main_menu.h"
#include "common/book_tables.h"
#include "parallel_pages_support.h"

using namespace Qt::StringLiterals;

namespace kestrin::test {
namespace {

using ParallelPageWindowTest = ParallelPagesTest;

// Chooses the item captioned `caption` (access key left out) of the edit menu a right-click on
// `box` shows; fails when there is none.
void chooseFromEditMenu(QWidget* box, const QString& caption) {
    // Showing the menu can block until it closes, so the choice is queued first and made from
    // inside the menu's event loop. The timer holds references to locals of this function, so it
    // has to fire before sendEvent returns.
    bool chosen = false;
    QTimer::singleShot(0, [&] {
        // Without a popup chosen stays false, and the check at the end names the missing caption.
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        QAction* item = nullptr;
        // An action's text can carry its shortcut after a tab and an "&" before the access key;
        // both are removed before comparing.
        for (QAction* a : menu->actions())
            if (a->text().section(u'\t', 0, 0).remove(u'&') == caption) item = a;
        // Closing the menu lets the blocked sendEvent return; the action is triggered within this
        // same call, while the menu that holds it still exists.
        menu->close();
        if (item) {
            item->trigger();
            chosen = true;
        }
    });
    QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(3, 3), box->mapToGlobal(QPoint(3, 3)));
    QApplication::sendEvent(box, &e);
    EXPECT_TRUE(chosen) << caption.toStdString();
}

TEST_F(ParallelPageWindowTest, LoadingFillsTheListsAndMakesOkTheDefaultButton) {
    FrmConcord& w = concord();
    // The window is loaded here but not shown, so the values below are those set by loading alone.
    EXPECT_EQ(w.Caption(), QString());
    EXPECT_EQ(w.cboChoix->Text(), u"LSG"_s);
    QStringList corpora, kinds;
    for (int i = 0; i < w.cboChoix->ListCount(); ++i) corpora << w.cboChoix->List(i);
    for (int i = 0; i < w.cboversion->ListCount(); ++i) kinds << w.cboversion->List(i);
    EXPECT_EQ(corpora, (QStringList{u"LSG"_s, u"BHS"_s, u"TM"_s, u"NA27"_s, u"LXX"_s, u"Vulgate"_s}));
    EXPECT_EQ(kinds, (QStringList{u"Français"_s, u"Anglais"_s, u"Etude"_s, u"Langues anciennes"_s}));
    EXPECT_EQ(w.cboversion->Text(), u"Langues anciennes"_s);
    // ASSERT, because the reads at 0 and 65 need the full list. The box offers 66 books but has
    // none chosen.
    ASSERT_EQ(w.cbolivre->ListCount(), 66);
    EXPECT_EQ(w.cbolivre->List(0), u"Genèse"_s);
    EXPECT_EQ(w.cbolivre->List(65), u"Révélation"_s);
    EXPECT_EQ(w.cbolivre->Text(), QString());
    EXPECT_EQ(w.txtMots->Text(), QString());
    for (ListBox* l : {w.lstBHS, w.lstMorpho, w.lstStrong, w.lstTxt}) {
        EXPECT_EQ(l->ListCount(), 0);
        EXPECT_TRUE(l->isHidden());
    }
    EXPECT_EQ(w.defaultButton(), w.btnGo);
    EXPECT_EQ(w.btnPrevious->toolTip(), u"Page précédente"_s);
    EXPECT_EQ(w.btnChercher->toolTip(), u"chercher !"_s);
    EXPECT_EQ(w.Label1->Caption(), u"X"_s);
    // Loading asks nothing of the viewer; the start page is requested by the menu command that
    // opens the window.
    EXPECT_TRUE(viewerCalls().isEmpty());
}

TEST_F(ParallelPageWindowTest, EnterPressesTheButtonOfTheBoxWorkedIn) {
    corpus(u"modules/Vg/vulgate.txt"_s, {u"Gen-1-1-In principio creavit Deus caelum"_s});
    FrmConcord& w = concord();
    w.cboChoix->setText(u"Vulgate"_s);
    // Typing in the word box makes the search button the default one, and Return then presses it.
    QTest::keyClicks(w.txtMots, u"Deus"_s);
    EXPECT_EQ(w.defaultButton(), w.btnChercher);
    QTest::keyClick(w.txtMots, Qt::Key_Return);
    EXPECT_TRUE(shownPage().contains(u"<b> 1 passage </font>"_s));

    // Typing in the chapter box after a search makes Enter build the parallel page: with a page
    // kind typed in lower case the passage goes to the main window and nothing is built.
    w.cboversion->setText(u"français"_s);
    w.cbolivre->setText(u"Jean"_s);
    // Typing in the chapter box moves the default back to btnGo. The verse is then set by code,
    // and Return pressed in its box still reaches btnGo.
    QTest::keyClicks(w.txtChapitre, u"3"_s);
    EXPECT_EQ(w.defaultButton(), w.btnGo);
    w.txtVerset->setText(u"16"_s);
    // The search above already sent the viewer to a page; emptying the record leaves just what
    // Return causes.
    viewerCalls().clear();
    QTest::keyClick(w.txtVerset, Qt::Key_Return);
    EXPECT_EQ(frmBible->cbolivre->Text(), u"Jean"_s);
    EXPECT_EQ(frmBible->txtChapitre->Text(), u"3"_s);
    EXPECT_EQ(frmBible->txtVerset->Text(), u"16"_s);
    EXPECT_TRUE(viewerCalls().isEmpty());
    EXPECT_EQ(w.Caption(), QString());
}

TEST_F(ParallelPageWindowTest, WordBoxFontAsteriskAndClick) {
    FrmConcord& w = concord();
    struct Case {
        const char16_t* corpus;
        const char16_t* typed;
        const char16_t* shown;
        const char16_t* font;
        double size;
    };
    // The two Greek corpora turn a typed "*" into "^", also inside a word as in "qe*o"; the Hebrew
    // and French ones keep it. Names are compared with their case: "lxx" is not "LXX", so it gets
    // Arial 10 and no conversion.
    const Case cases[] = {
        {u"NA27", u"lo*", u"lo^", u"Bwgrkn", 14},   {u"LXX", u"qe*o", u"qe^o", u"Bwgrkn", 14},
        {u"LSG", u"Dieu*", u"Dieu*", u"Arial", 10}, {u"TM", u"ab*", u"ab*", u"Bwhebb", 16},
        {u"BHS", u"x*", u"x*", u"Bwhebb", 16},      {u"lxx", u"x*", u"x*", u"Arial", 10},
    };
    for (const Case& c : cases) {
        w.cboChoix->setText(QString::fromUtf16(c.corpus));
        // A click into the box empties it.
        w.txtMots->setText(u"ancien"_s);
        // Were the old text still there, the typed letters would be joined to "ancien".
        QTest::mouseClick(w.txtMots, Qt::LeftButton);
        EXPECT_EQ(w.txtMots->Text(), QString());
        // Sent key by key, since the conversion applies to typed characters and not to text put in
        // by other means.
        QTest::keyClicks(w.txtMots, QString::fromUtf16(c.typed));
        EXPECT_EQ(w.txtMots->Text(), QString::fromUtf16(c.shown))
            << QString::fromUtf16(c.corpus).toStdString();
        EXPECT_EQ(w.txtMots->font().family(), QString::fromUtf16(c.font))
            << QString::fromUtf16(c.corpus).toStdString();
        EXPECT_EQ(w.txtMots->font().pointSizeF(), c.size) << QString::fromUtf16(c.corpus).toStdString();
    }
    // Text pasted into the box is not converted: "*" stays, by the key and by the edit menu.
    w.cboChoix->setText(u"NA27"_s);
    // NA27 is a corpus that converts, so an asterisk left as it is shows that pasting was told
    // from typing. The box is emptied before each paste so that the second result cannot be the
    // first one left over.
    QGuiApplication::clipboard()->setText(u"lo*"_s);
    w.txtMots->setText(QString());
    QTest::keyClick(w.txtMots, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(w.txtMots->Text(), u"lo*"_s);
    w.txtMots->setText(QString());
    chooseFromEditMenu(w.txtMots, u"Coller"_s);
    EXPECT_EQ(w.txtMots->Text(), u"lo*"_s);
}

// A view with no page before the current one: going back fails.
class NoHistoryView : public RecordingWebView {
public:
    using RecordingWebView::RecordingWebView;
    // The call is recorded before the failure, so the test can tell an ignored error from a button
    // that did nothing.
    void GoBack() override {
        RecordingWebView::GoBack();
        throw std::runtime_error("no history");
    }
};

TEST_F(ParallelPageWindowTest, GoingBackWithoutHistoryIsIgnored) {
    // The factory has to be set before concord() makes the window and its view.
    setWebViewFactory([](QWidget* p) { return new NoHistoryView(p); });
    concord().Show();
    concord().btnPrevious->click();
    // Exactly one call, with the window still visible, means that the failure was caught and the
    // step not retried.
    EXPECT_EQ(viewerCalls(), QStringList{u"GoBack"_s});
    EXPECT_TRUE(concord().Visible());
}

TEST_F(ParallelPageWindowTest, ParallelKestrinTakesThePlaceOfTheMainWindowUntilClosed) {
    FrmBible& bible = *frmBible;
    bible.Show();
    bible.cboversion->setText(u"--"_s);
    bible.cbolivre->setText(u"Jean"_s);
    bible.txtChapitre->setText(u"3"_s);
    bible.txtVerset->setText(u"16"_s);
    bible.menuItem(u"mnuTG"_s)->click();
    FrmConcord& w = concord();
    EXPECT_EQ(w.cbolivre->Text(), u"Jean"_s);
    EXPECT_EQ(w.txtChapitre->Text(), u"3"_s);
    EXPECT_EQ(w.txtVerset->Text(), u"16"_s);
    EXPECT_FALSE(bible.Visible());
    EXPECT_TRUE(w.Visible());
    // The start page is asked for before the window is shown.
    EXPECT_EQ(viewerCalls(),
              QStringList{u"Navigate "_s + installPath(u"\\modules\\TC\\accueil.htm"_s) + u" [hidden]"_s});
    EXPECT_EQ(w.defaultButton(), w.btnGo);

    // "X" gives the main window back; reopening starts afresh.
    w.cboChoix->setText(u"TM"_s);
    // The corpus was changed to TM just before, so finding LSG afterwards proves that closing
    // unloaded the old window with its settings.
    QTest::mouseClick(w.Label1, Qt::LeftButton);
    EXPECT_TRUE(bible.Visible());
    // Asked before the next concord(), which makes a new window when there is none.
    EXPECT_FALSE(frmConcord.exists());
    EXPECT_EQ(concord().cboChoix->Text(), u"LSG"_s);
    EXPECT_EQ(concord().cboversion->Text(), u"Langues anciennes"_s);
    EXPECT_EQ(concord().txtVerset->Text(), QString());

    // The close box too, also when the main window was never hidden.
    bible.menuItem(u"mnuTG"_s)->click();
    EXPECT_FALSE(bible.Visible());
    concord().close();
    // Work queued by the close has to run before the checks, or they could see the window not yet
    // unloaded.
    QTest::qWait(0);
    QCoreApplication::processEvents();
    EXPECT_TRUE(bible.Visible());
    EXPECT_FALSE(frmConcord.exists());
}

TEST_F(ParallelPageWindowTest, WordActionsFillSearchAndShowTheWindow) {
    // Each corpus holds one verse, so the expected counts are all one. BHS and TM have the same
    // verse, with and without vowel points.
    corpus(u"modules/BHSv/wtt.txt"_s, {u"Gen 1:1 #r,a'h' taew. ~yim;V'h; tae ~yhiloa/ ar'B' tyviareB."_s});
    corpus(u"modules/bhs/tm.txt"_s, {u"Gen 1:1 #rah taw ~ymvh ta ~yhla arb tyvarb"_s});
    corpus(u"modules/Vg/vulgate.txt"_s, {u"Gen-1-1-In principio creavit Deus caelum"_s});
    corpus(u"modules/NA27/na27.txt"_s, {u"Joh 1:1 VEn avrch/| h=n o` lo,goj kai."_s});
    corpus(u"modules/lsg/lsgfr.txt"_s, {u"Gen 1:1 Au commencement~ Dieu créa"_s});
    FrmBible& bible = *frmBible;
    bible.Show();
    // Each action below ends in one request for the page the search writes; the suffix tells that
    // the window was still hidden at that moment.
    const QString navigate = u"Navigate "_s + shownPath();
    struct Case {
        const char16_t* item;
        const char16_t* version;
        const char16_t* passage;
        const char16_t* selection;
        const char16_t* corpus;
        const char16_t* word;  // in the word box afterwards
        const char16_t* font;
        const char16_t* found;  // in the page
        bool shownFirst;        // the window is shown before the search
    };
    // Blanks around a selection are dropped: " tae " gives "tae" and "Deus " gives "Deus". For the
    // TM, "~yhiloa/" loses "i", "o" and "/" and is searched as "~yhla", so an action started in
    // the BHS ends in another corpus.
    const Case cases[] = {
        {u"mnuConcordBHS", u"BHS", u"~yhiloa/ tae ~yim", u" tae ", u"BHS", u"tae", u"Bwhebb", u" 1 passages ",
         false},
        // The word freed of its vowel points, in the TM.
        {u"mnuConcordBHS2", u"BHS", u"~yhiloa/ ~yhiloa/", u"~yhiloa/", u"TM", u"~yhla", u"Bwhebb", u" 1 mot ",
         false},
        {u"mnuVulTG", u"Vulgate", u"creavit Deus caelum", u"Deus ", u"Vulgate", u"Deus", u"Arial",
         u" 1 passage ", false},
        {u"mnuFormeExacte", u"NA27", u"o` lo,goj", u" lo,goj", u"NA27", u"lo,goj", u"Bwgrkn", u" 1 passage ",
         false},
        {u"mnuFrTamoGraphê", u"LSG", u"Au commencement Dieu créa", u"Dieu", u"LSG", u"Dieu", u"Arial",
         u" 1 passages ", true},
    };
    for (const Case& c : cases) {
        // A new window for each case, so that corpus, word and font cannot be left from the one
        // before.
        frmConcord.reset();
        viewerCalls().clear();
        bible.cboversion->setText(QString::fromUtf16(c.version));
        select(QString::fromUtf16(c.passage), QString::fromUtf16(c.selection));
        bible.menuItem(QString::fromUtf16(c.item))->click();
        FrmConcord& w = concord();
        EXPECT_TRUE(w.Visible()) << QString::fromUtf16(c.item).toStdString();
        EXPECT_EQ(w.cboChoix->Text(), QString::fromUtf16(c.corpus))
            << QString::fromUtf16(c.item).toStdString();
        EXPECT_EQ(w.txtMots->Text(), QString::fromUtf16(c.word)) << QString::fromUtf16(c.item).toStdString();
        EXPECT_EQ(w.txtMots->font().family(), QString::fromUtf16(c.font))
            << QString::fromUtf16(c.item).toStdString();
        EXPECT_TRUE(shownPage().contains(QString::fromUtf16(c.found)))
            << QString::fromUtf16(c.item).toStdString() << shownPage().toStdString();
        // Equality also rules out a second request, such as the start page that mnuTG asks for.
        EXPECT_EQ(viewerCalls(), QStringList{c.shownFirst ? navigate : navigate + u" [hidden]"_s})
            << QString::fromUtf16(c.item).toStdString();
        // Only "Parallel Kestrin" hides the main window.
        EXPECT_TRUE(bible.Visible()) << QString::fromUtf16(c.item).toStdString();
    }
}

TEST_F(ParallelPageWindowTest, WordActionsForOtherVersions) {
    FrmBible& bible = *frmBible;
    // "Concordance..." with nothing selected: a message, no window.
    bible.cboversion->setText(u"LSG"_s);
    select(u"Au commencement"_s, u""_s);
    // The answer is prepared before the click, because the message box appears during it.
    dialogs.answer(vbOK);
    bible.menuItem(u"mnuFrTamoGraphê"_s)->click();
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].prompt, u"Vous n'avez saisi aucune recherche !"_s);
    EXPECT_EQ(dialogs.shown()[0].style, vbInformation);
    EXPECT_FALSE(frmConcord.exists());

    // Another French version: nothing at all.
    bible.cboversion->setText(u"Ostervald"_s);
    // A word is selected this time, so it is the version that keeps the window from opening.
    select(u"Au commencement"_s, u"commencement"_s);
    bible.menuItem(u"mnuFrTamoGraphê"_s)->click();
    EXPECT_FALSE(frmConcord.exists());
    EXPECT_FALSE(frmTamoGraphe.exists());

    // Darby goes to the concordance window.
    corpus(u"modules/Darby/darby.txt"_s, {u"Gen-1-1-Au commencement Dieu créa"_s});
    bible.cboversion->setText(u"Darby"_s);
    // The selection is still "commencement" from the step before. Its single occurrence in the
    // text gives "Hapax legomenon !" in place of a count.
    bible.menuItem(u"mnuFrTamoGraphê"_s)->click();
    EXPECT_FALSE(frmConcord.exists());
    EXPECT_TRUE(frmTamoGraphe->Visible());
    EXPECT_EQ(frmTamoGraphe->cboversion->Text(), u"Darby"_s);
    EXPECT_EQ(frmTamoGraphe->lblResultat->Caption(), u"Hapax legomenon !"_s);

    // "Recherche forme exacte" for a Greek version the parallel window has no page for: the
    // concordance window searches in the corpus it has.
    frmTamoGraphe.reset();
    // After the reset the version box cannot still hold Darby. Stephanus is not taken over: the
    // box shows "LSG", while the selected word is filled in all the same.
    bible.cboversion->setText(u"Stephanus"_s);
    select(u"kai. o` lo,goj"_s, u"lo,goj"_s);
    bible.menuItem(u"mnuFormeExacte"_s)->click();
    EXPECT_FALSE(frmConcord.exists());
    EXPECT_EQ(frmTamoGraphe->cboversion->Text(), u"LSG"_s);
    EXPECT_EQ(frmTamoGraphe->txtRecherche->Text(), u"lo,goj"_s);
    EXPECT_TRUE(frmTamoGraphe->Visible());
    bible.cboversion->setText(u"WH+"_s);
    // No reset this time: WH+ has to replace LSG in the window already open.
    bible.menuItem(u"mnuFormeExacte"_s)->click();
    EXPECT_EQ(frmTamoGraphe->cboversion->Text(), u"WH+"_s);
}

TEST_F(ParallelPageWindowTest, ItsItemsHaveTheirCommandAndTheHookAnswersVisibility) {
    const QStringList& awaiting = menuItemsAwaitingTheirCommand();
    for (const char16_t* item : {u"mnuTG", u"mnuFrTamoGraphê", u"mnuFormeExacte", u"mnuLemme",
                                 u"mnuConcordBHS", u"mnuConcordBHS2", u"mnuVulTG"}) {
        EXPECT_FALSE(awaiting.contains(QString::fromUtf16(item))) << QString::fromUtf16(item).toStdString();
        EXPECT_TRUE(frmBible->menuItem(QString::fromUtf16(item))->Enabled())
            << QString::fromUtf16(item).toStdString();
    }
    // Asking does not create the window; a hidden window is no open window.
    EXPECT_FALSE(isParallelPageWindowVisible());
    // Checked before concord() below, which would make the window itself.
    EXPECT_FALSE(frmConcord.exists());
    concord();
    EXPECT_FALSE(isParallelPageWindowVisible());
    concord().Show();
    EXPECT_TRUE(isParallelPageWindowVisible());
}

}  // namespace
}  // namespace kestrin::test
