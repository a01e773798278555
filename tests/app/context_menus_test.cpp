/*
 * Drives the mouse-press handler of the passage box under many versions, passages and selections,
 * and checks which context menu it asks for and how it captions, shows and enables the items. The
 * fixture replaces the window's showContextMenu hook with one that records menu names; `press`
 * brings the window into a given state and calls the handler, and `item` fetches an entry to
 * inspect. A large table holds the expectations per version, and the shorter tests cover what
 * carries over between presses. Presses within a test share one window, so captions and states
 * left by an earlier press matter. The last test sends real Qt mouse events instead.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "app/frm_bible.h"
#include "app/main_menu.h"
#include "support/test_env.h"

using namespace kestrin;
using namespace Qt::StringLiterals;

namespace {

// Presses in the passage box with a given passage and selection; the menu a right press would show
// is recorded instead of shown.
class ContextMenuTest : public test::WindowTest {
protected:
    test::InstallTree tree;  // an empty install folder: loads find no module
    // Names of the menus asked for, in order. It grows with every recorded menu, so a test that
    // compares it after several presses has to clear it in between.
    QStringList shown;

    // The base set-up runs first, then the hook is put on the main window. The hook captures
    // `this`, so it writes into the `shown` list of the running test.
    void SetUp() override {
        test::WindowTest::SetUp();
        frmBible->showContextMenu = [this](MenuItem& m) { shown << m.name(); };
    }

    // The passage first (under a version no reader serves, so the verse write loads nothing that
    // matters), then the version, then the passage text with `selection` selected.
    void press(const QString& version, const QString& livre, const QString& chapitre, const QString& verset,
               const QString& selection, int button = 2) {
        // Ends by calling the handler directly with zero shift and coordinates, so no Qt event is
        // involved. Button 1 stands for the left and 2 for the right, as the table rows use them.
        FrmBible& w = *frmBible;
        w.cboversion->setText(u"--"_s);
        w.cbolivre->setText(livre);
        w.txtChapitre->setText(chapitre);
        w.txtVerset->setText(verset);
        // Comes after the verse write, because a changed verse triggers a load while a changed
        // version does not. Set earlier, a version with a reader would be loaded and could replace
        // the passage text.
        w.cboversion->setText(version);
        w.txtPassage->setText(u"avant "_s + selection + u" après"_s);
        // "avant " is six characters long, so offset 6 is the first character of `selection`.
        // Changing that prefix means changing this number too.
        w.txtPassage->setSelStart(6);
        // The length counts UTF-16 units, as QString does. An empty selection gives length 0,
        // which leaves just a caret between the two blanks.
        w.txtPassage->setSelLength(int(selection.size()));
        // Confirms that the box really holds the selection before the press. A fatal failure here
        // leaves `press` only: the handler is not called, but the calling test goes on with its
        // own checks.
        ASSERT_EQ(w.txtPassage->SelText(), selection);
        w.txtPassage_MouseDown(button, 0, 0, 0);
    }

    // Item names go through UTF-8 because some are not plain ASCII, such as mnuFrTamoGraphê. The
    // pointer is dereferenced at once, so the name has to belong to an existing menu item.
    MenuItem& item(const char* name) { return *frmBible->menuItem(QString::fromUtf8(name)); }
};

using ContextStatesTest = ContextMenuTest;

// One row of the table: the state to set up, then what to expect after the press. Rows are filled
// by position, so a new field has to be added at the same place in each of them. An empty list
// checks nothing, and an item left out of the lists is simply not looked at.
struct Case {
    // Shown with a failure through SCOPED_TRACE, since the checks of all rows share the same
    // source lines.
    const char* what;
    const char* version;
    const char* livre;
    const char* chapitre;
    const char* verset;
    // The raw text to select, with its blanks and punctuation. Several rows differ only here: "oi
    // ptwxoi" and "oi " both disable mnuLemme under NA27, while an empty selection leaves it
    // enabled.
    QString selection;
    int button;
    // Copied into the window's lectureEnCours before the press. With true, the caption of
    // mnuAudioHebrew becomes "Arrêter la lecture" instead of "Lire ce chapitre en hébreu".
    bool lecture;
    const char* menu;  // "" for none
    // Pairs of item name and full caption, compared exactly, so the quotes and the blanks around
    // the word count.
    std::vector<std::pair<const char*, QString>> captions;
    // Visibility and enabled state are separate: an item can be shown yet disabled, as mnuLemme is
    // in the Septuagint row.
    std::vector<const char*> visible, hidden, enabled, disabled;
};

// The double quote that captions put around the selected word, kept apart so that the expected
// strings can be joined from readable pieces.
const QString q = u"\""_s;

}  // namespace

// Runs the table in one window. The first row shows that a left press still updates captions and
// states although no menu opens. The rows also fix how the word is cleaned: " (world), " becomes
// "world" under KJV, "l'Eternel," becomes "Eternel" under LSG except in mnuRM_LSG, " monde " keeps
// its blanks under Darby, and "verbum " is left as it is under Vulgate.
TEST_F(ContextStatesTest, CaptionsAndStatesPerVersionGroup) {
    // The order of the rows matters. "Ostervald with nothing selected" expects the word "monde" in
    // mnuTFLI, and that caption comes from the Crampon row just before it. Moving either row, or
    // putting one with another French word between them, changes the result.
    const std::vector<Case> cases = {
        {"left press in LXX: no menu, the three LXX items hidden, interlinear recaptioned",
         "LXX",
         "Genèse",
         "1",
         "1",
         u""_s,
         1,
         false,
         "",
         {{"mnuVerseKestrinFr", u"Genèse 1:1 interlinéaire hébreu/français"_s},
          {"mnuVerseKestrin", u"Genèse 1:1 interlinéaire hébreu/français"_s},
          {"mnuRWPCont", u"Robertson's Word Pictures [RWP] : Genèse 1:1"_s}},
         {"mnuRWPCont", "mnuApparatus"},
         {"mnuRM_NA27", "mnuNewApparatCritique", "mnuMerk", "mnuVerseKestrinNA27"},
         {"mnuGesHC"},
         {"mnuThayerC"}},
        {"right press in TOB: no menu",
         "TOB",
         "Genèse",
         "1",
         "1",
         u"mot"_s,
         2,
         false,
         "",
         {},
         {},
         {},
         {},
         {}},
        {"version names compare exactly",
         "lxx",
         "Genèse",
         "1",
         "1",
         u"mot"_s,
         2,
         false,
         "",
         {},
         {"mnuRM_NA27"},
         {},
         {},
         {}},
        {"NA27 Matthieu 5:3",
         "NA27",
         "Matthieu",
         "5",
         "3",
         u"makarioi"_s,
         2,
         false,
         "mnuRecherche",
         {{"mnuNewApparatCritique", u"Apparat critique : variantes pour Matthieu 5:3"_s},
          {"mnuCatenaRC", u"Allusion à Matthieu 5:3 chez les Pères*"_s},
          {"mnuVerseKestrinNA27", u"Matthieu 5:3 interlinéaire grec/français"_s},
          {"mnuVerseKestrin", u"Matthieu 5:3 interlinéaire grec/français"_s},
          {"mnuRWPCont", u"Robertson's Word Pictures [RWP] : Matthieu 5:3"_s}},
         {"mnuVerseKestrinNA27", "mnuFreCatena", "mnuRM_NA27", "mnuLemme", "mnuRechercheMorphoC",
          "mnuSepRWP2b", "mnuApparatus", "mnuMerk", "mnuRWPCont", "mnuCatenaRC", "mnuNA28"},
         {},
         {"mnuThayerC", "mnuLemme"},
         {"mnuGesHC"}},
        {"NA27 with two words",
         "NA27",
         "Matthieu",
         "5",
         "3",
         u"oi ptwxoi"_s,
         2,
         false,
         "mnuRecherche",
         {},
         {},
         {},
         {},
         {"mnuLemme"}},
        {"NA27 with a trailing blank",
         "NA27",
         "Matthieu",
         "5",
         "3",
         u"oi "_s,
         2,
         false,
         "mnuRecherche",
         {},
         {},
         {},
         {},
         {"mnuLemme"}},
        {"NA27 with nothing selected",
         "NA27",
         "Matthieu",
         "5",
         "3",
         u""_s,
         2,
         false,
         "mnuRecherche",
         {},
         {},
         {},
         {"mnuLemme"},
         {}},
        {"Greek tagged WH+",
         "WH+",
         "Jean",
         "1",
         "1",
         u"logos"_s,
         2,
         false,
         "mnuRecherche",
         {{"mnuNewApparatCritique", u"Apparat critique : variantes pour Jean 1:1"_s},
          {"mnuCatenaRC", u"Allusion à Jean 1:1 chez les Pères*"_s}},
         {"mnuFormeExacte", "mnuRM_NA27"},
         {"mnuRechercheMorphoC", "mnuLemme", "mnuSepRWP2b"},
         {},
         {}},
        {"Greek tagged NA26+",
         "NA26+",
         "Jean",
         "1",
         "1",
         u"logos"_s,
         2,
         false,
         "mnuRecherche",
         {},
         {},
         {"mnuFormeExacte", "mnuRechercheMorphoC", "mnuLemme", "mnuSepRWP2b"},
         {},
         {}},
        {"Septuagint",
         "LXX",
         "Genèse",
         "1",
         "1",
         u"en arxh"_s,
         2,
         false,
         "mnuRecherche",
         {},
         {"mnuFormeExacte", "mnuLemme"},
         {"mnuRM_NA27", "mnuNewApparatCritique", "mnuMerk", "mnuRWPCont", "mnuCatenaRC", "mnuSepRWP2b",
          "mnuSepRWP2", "mnuApparatus", "mnuApparatCritique", "mnuNA28"},
         {},
         {"mnuLemme"}},
        {"English KJV: punctuation, blanks, punctuation",
         "KJV",
         "Jean",
         "3",
         "16",
         u" (world), "_s,
         2,
         false,
         "mnuDicoC",
         {{"mnuTGC", u"Rechercher toutes les occurrences de "_s + q + u"world"_s + q + u" dans [KJV]"_s},
          {"mnuDictionnairesC", u"Rechercher "_s + q + u"world"_s + q + u" dans les Références"_s},
          {"mnuLexiConc", u"Equivalents Hébreu et Grec pour "_s + q + u"world"_s + q}},
         {"mnuTGC", "mnuDictionnairesC", "mnuLexiConc"},
         {},
         {},
         {}},
        {"APF-G opens the English menu without its reference items",
         "APF-G",
         "Didachè",
         "1",
         "1",
         u"odoi"_s,
         2,
         false,
         "mnuDicoC",
         {{"mnuTGC", u"Rechercher toutes les occurrences de "_s + q + u"odoi"_s + q + u" dans [APF-G]"_s}},
         {"mnuTGC"},
         {"mnuLexiConc", "mnuDictionnairesC"},
         {},
         {}},
        {"Vulgate keeps the selection as it is",
         "Vulgate",
         "Jean",
         "1",
         "1",
         u"verbum "_s,
         2,
         false,
         "mnuVulgate",
         {{"mnuVulTG", u"Chercher toutes les occurrences de "_s + q + u"verbum "_s + q},
          {"mnuDicoLatC", u"Analyser et définir "_s + q + u"verbum "_s + q}},
         {},
         {},
         {},
         {}},
        {"LSG & Strong, New Testament book",
         "LSG & Strong",
         "Romains",
         "1",
         "1",
         u"Paul"_s,
         2,
         false,
         "mnuLexiquesC",
         {},
         {},
         {},
         {"mnuThayerC"},
         {"mnuGesHC"}},
        {"LSG & Strong, Old Testament book",
         "LSG & Strong",
         "Psaumes",
         "23",
         "1",
         u"Eternel"_s,
         2,
         false,
         "mnuLexiquesC",
         {},
         {},
         {},
         {"mnuGesHC"},
         {"mnuThayerC"}},
        {"BHS with a selection",
         "BHS",
         "Genèse",
         "1",
         "1",
         u"tyvarEB"_s,
         2,
         false,
         "mnuAudioH",
         {{"mnuAudioHebrew", u"Lire ce chapitre en hébreu"_s}},
         {},
         {},
         {"mnuConcordBHS", "mnuConcordBHS2", "mnuAudioHebrew"},
         {}},
        {"BHS with nothing selected",
         "BHS",
         "Genèse",
         "1",
         "1",
         u""_s,
         2,
         false,
         "mnuAudioH",
         {},
         {},
         {},
         {},
         {"mnuConcordBHS", "mnuConcordBHS2"}},
        {"BHS+ with a selection",
         "BHS+",
         "Genèse",
         "1",
         "1",
         u"x"_s,
         2,
         false,
         "mnuAudioH",
         {},
         {},
         {},
         {},
         {"mnuConcordBHS", "mnuConcordBHS2"}},
        {"TM",
         "TM",
         "Genèse",
         "1",
         "1",
         u"x"_s,
         2,
         false,
         "mnuAudioH",
         {},
         {},
         {},
         {},
         {"mnuConcordBHS", "mnuConcordBHS2"}},
        {"WHM while a chapter is read",
         "WHM",
         "Genèse",
         "1",
         "1",
         u"x"_s,
         2,
         true,
         "mnuAudioH",
         {{"mnuAudioHebrew", u"Arrêter la lecture"_s}},
         {},
         {},
         {"mnuAudioHebrew"},
         {"mnuConcordBHS", "mnuConcordBHS2"}},
        {"LSG Genèse 1:1",
         "LSG",
         "Genèse",
         "1",
         "1",
         u"l'Eternel,"_s,
         2,
         false,
         "mnuContextuelFr",
         {{"mnuVerseKestrinFr", u"Genèse 1:1 interlinéaire hébreu/français"_s},
          {"mnuFrWestphal", u"Rechercher "_s + q + u"Eternel"_s + q + u" dans le Westphal"_s},
          {"mnuFrTamoGraphê",
           u"Rechercher toutes les occurrences de "_s + q + u"Eternel"_s + q + u" dans [LSG]"_s},
          {"mnuTFLI", u"Rechercher la définition de "_s + q + u"Eternel"_s + q +
                          u" dans le Trésor de la Langue Française"_s},
          {"mnuAnalyseMorphoFr", u"Analyse morphologique de "_s + q + u"Eternel"_s + q},
          {"mnuFreCatena", u"Allusion à Genèse 1:1 chez les Pères*"_s},
          {"mnuRM_LSG",
           u"Effectuer une recherche multicritères sur "_s + q + u"l'Eternel,"_s + q + u"..."_s}},
         {"mnuFrTamoGraphê", "mnuFrWestphal"},
         {"mnuFrRWP", "mnuFreCatena"},
         {},
         {}},
        {"Darby keeps the blanks of the cleaned word",
         "Darby",
         "Jean",
         "3",
         "16",
         u" monde "_s,
         2,
         false,
         "mnuContextuelFr",
         {{"mnuFrWestphal", u"Rechercher "_s + q + u" monde "_s + q + u" dans le Westphal"_s},
          {"mnuFrRWP", u"Robertson's Word Pictures : Jean 3:16"_s},
          {"mnuVerseKestrinFr", u"Jean 3:16 interlinéaire grec/français"_s}},
         {"mnuFrRWP", "mnuFreCatena", "mnuFrTamoGraphê"},
         {},
         {},
         {}},
        {"Crampon, a New Testament book",
         "Crampon",
         "Jean",
         "3",
         "16",
         u"monde"_s,
         2,
         false,
         "mnuContextuelFr",
         {{"mnuFrRWP", u"Robertson's Word Pictures : Jean 3:16"_s},
          {"mnuTFLI", u"Rechercher la définition de "_s + q + u"monde"_s + q +
                          u" dans le Trésor de la Langue Française"_s}},
         {"mnuFrRWP", "mnuFrWestphal"},
         {"mnuFrTamoGraphê"},
         {},
         {}},
        {"Ostervald with nothing selected: the concordance item is hidden only with a word",
         "Ostervald",
         "Genèse",
         "2",
         "4",
         u""_s,
         2,
         false,
         "mnuContextuelFr",
         {{"mnuTFLI", u"Rechercher la définition de "_s + q + u"monde"_s + q +
                          u" dans le Trésor de la Langue Française"_s}},
         {"mnuFrTamoGraphê"},
         {"mnuFrRWP", "mnuFreCatena"},
         {},
         {}},
        {"Ostervald with a word cleaned to nothing",
         "Ostervald",
         "Genèse",
         "2",
         "4",
         u"(;)"_s,
         2,
         false,
         "mnuContextuelFr",
         {},
         {"mnuFrTamoGraphê"},
         {},
         {},
         {}},
        {"Ostervald with a word",
         "Ostervald",
         "Genèse",
         "2",
         "4",
         u"terre"_s,
         2,
         false,
         "mnuContextuelFr",
         {{"mnuAnalyseMorphoFr", u"Analyse morphologique de "_s + q + u"terre"_s + q}},
         {},
         {"mnuFrTamoGraphê"},
         {},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this the list would still hold the menus of earlier rows, and the comparison
        // with a single name would fail from the second menu on.
        shown.clear();
        // Written for each row, so the true of the WHM row does not carry over into the LSG row
        // that follows.
        frmBible->lectureEnCours = c.lecture;
        press(QString::fromUtf8(c.version), QString::fromUtf8(c.livre), QString::fromUtf8(c.chapitre),
              QString::fromUtf8(c.verset), c.selection, c.button);
        // Tests the first character: an empty string begins with the terminating zero, which means
        // that no menu may have been recorded. Otherwise exactly one is expected, so a menu asked
        // for twice fails as well.
        if (*c.menu)
            EXPECT_EQ(shown, QStringList{QString::fromUtf8(c.menu)});
        else
            EXPECT_TRUE(shown.isEmpty());
        // The name is added to the message because the trace identifies only the row, not which of
        // its items was wrong.
        for (const auto& [name, caption] : c.captions) EXPECT_EQ(item(name).Caption(), caption) << name;
        for (const char* name : c.visible) EXPECT_TRUE(item(name).Visible()) << name;
        for (const char* name : c.hidden) EXPECT_FALSE(item(name).Visible()) << name;
        for (const char* name : c.enabled) EXPECT_TRUE(item(name).Enabled()) << name;
        for (const char* name : c.disabled) EXPECT_FALSE(item(name).Enabled()) << name;
    }
}

// What one group hides comes back for the next menu.
TEST_F(ContextStatesTest, EachPressStartsFromTheDefinedStates) {
    // LXX hides a group of reference items that NA27 needs. The NA27 press has to bring them back,
    // as nothing else in the test does.
    press(u"LXX"_s, u"Genèse"_s, u"1"_s, u"1"_s, u"en arxh"_s);
    // Proves the starting point. If the item had never been hidden, finding it visible after the
    // next press would say nothing about restoring it.
    ASSERT_FALSE(item("mnuApparatus").Visible());
    press(u"NA27"_s, u"Matthieu"_s, u"5"_s, u"3"_s, u"makarioi"_s);
    // Items that LXX leaves visible, such as mnuFormeExacte, are in the list too, so the check
    // covers the state NA27 should show and not just what the press before it had hidden.
    for (const char* name : {"mnuRM_NA27", "mnuNewApparatCritique", "mnuMerk", "mnuRWPCont", "mnuCatenaRC",
                             "mnuSepRWP2b", "mnuSepRWP2", "mnuApparatus", "mnuApparatCritique", "mnuNA28",
                             "mnuLemme", "mnuRechercheMorphoC", "mnuFormeExacte"})
        EXPECT_TRUE(item(name).Visible()) << name;

    // The same pattern for the English menu: APF-G hides mnuLexiConc and mnuDictionnairesC, and
    // KJV, which opens the same menu, has to show both again.
    press(u"APF-G"_s, u"Didachè"_s, u"1"_s, u"1"_s, u"odoi"_s);
    ASSERT_FALSE(item("mnuLexiConc").Visible());
    press(u"KJV"_s, u"Jean"_s, u"1"_s, u"1"_s, u"Word"_s);
    EXPECT_TRUE(item("mnuLexiConc").Visible());
    EXPECT_TRUE(item("mnuDictionnairesC").Visible());

    // And for the French menu: Crampon with a word selected hides mnuFrTamoGraphê, and LSG shows
    // it again for the same passage and word.
    press(u"Crampon"_s, u"Jean"_s, u"1"_s, u"1"_s, u"Parole"_s);
    ASSERT_FALSE(item("mnuFrTamoGraphê").Visible());
    press(u"LSG"_s, u"Jean"_s, u"1"_s, u"1"_s, u"Parole"_s);
    EXPECT_TRUE(item("mnuFrTamoGraphê").Visible());
}

// The reading item is usable again at the next menu after a choice that disabled it.
TEST_F(ContextStatesTest, TheReadingItemIsEnabledAgainAtTheNextPress) {
    // Sets the disabled state directly, so no reading has to be started. The press then runs with
    // an empty selection, which shows that enabling the item does not depend on a selected word.
    item("mnuAudioHebrew").setEnabled(false);
    press(u"BHS"_s, u"Genèse"_s, u"1"_s, u"1"_s, u""_s);
    EXPECT_TRUE(item("mnuAudioHebrew").Enabled());
    EXPECT_EQ(item("mnuAudioHebrew").Caption(), u"Lire ce chapitre en hébreu"_s);
}

// Word captions stay until a later press sets them again.
TEST_F(ContextStatesTest, AnEmptySelectionKeepsTheCaptionsOfTheLastWord) {
    press(u"LSG"_s, u"Genèse"_s, u"1"_s, u"1"_s, u"lumière"_s);
    // Moves to verse 2 with nothing selected, so a caption built from the word and one built from
    // the reference can be told apart.
    press(u"LSG"_s, u"Genèse"_s, u"1"_s, u"2"_s, u""_s);
    // The word from the first press is still there, because an empty selection does not rewrite
    // these captions. Clearing them instead would break this test and the Ostervald row of the
    // table.
    EXPECT_EQ(item("mnuFrWestphal").Caption(), u"Rechercher \"lumière\" dans le Westphal"_s);
    EXPECT_EQ(item("mnuRM_LSG").Caption(), u"Effectuer une recherche multicritères sur \"lumière\"..."_s);
    // The reference has moved from 1:1 to 1:2, so captions that name the verse are rewritten even
    // when no word is selected.
    EXPECT_EQ(item("mnuVerseKestrinFr").Caption(), u"Genèse 1:2 interlinéaire hébreu/français"_s);
}

// Covers the path from a Qt mouse event to the handler, which `press` skips. The events go to the
// viewport, since that is the widget inside a Qt text area that receives the mouse.
TEST_F(ContextMenuTest, ARightClickInThePassageBoxShowsTheMenu) {
    FrmBible& w = *frmBible;
    w.cboversion->setText(u"Vulgate"_s);
    QTest::mouseClick(w.txtPassage->viewport(), Qt::LeftButton);
    EXPECT_TRUE(shown.isEmpty());
    // Press and release are sent one by one, and the list must then hold a single entry: the pair
    // of events asks for the menu once, not twice.
    QTest::mousePress(w.txtPassage->viewport(), Qt::RightButton);
    QTest::mouseRelease(w.txtPassage->viewport(), Qt::RightButton);
    EXPECT_EQ(shown, QStringList{u"mnuVulgate"_s});
}
