/*
 * Checks the menu bar of the main window against a text listing of its entries. expectedLines()
 * parses the listing and collect() walks the built Qt menus depth first; both yield Line records
 * in the same order, so the two can be compared by index. Several tests then take each listed name
 * to menuItem() and check the item behind it: caption, shortcut, visibility, enabled state, check
 * mark and command. The names awaiting a command and the registered commands are held against the
 * same listing. An entry added to the menus therefore needs its line in the text and higher totals
 * in the tests.
 */
#include <gtest/gtest.h>

#include <QMenu>
#include <QMenuBar>

#include "app/frm_bible.h"
#include "app/main_menu.h"
#include "app/menu_commands.h"
#include "support/test_env.h"

using namespace kestrin;
using namespace Qt::StringLiterals;

namespace {

// The menu bar as the user sees it: one line per entry, "name|caption|", two blanks of indent per
// level. The closing bar keeps trailing blanks of a caption visible.
const char* const kExpectedTree = R"(
mnuFichier|Fichier|
  mnuQuit|Quitter|
mnuTools|Outils|
  mnuRechercheDetaillees|Rechercher...|
  mnuBHSLXX|BHS - LXX|
  mnuAutomatos|Verse Kestrin|
  mnuTG|Parallel Kestrin|
  mnuTamoG|Concordance|
mnuLexique|Dictionnaires|
  mnuBailly|Abrégé du Dictionnaire Grec - Français A. Bailly|
    mnuBaillyEnligne|[en ligne]|
    mnuBaillyTout|Bailly [tout]|
    mnuAlpha|Alpha|
    mnuBeta|Bêta|
    mnuGamma|Gamma|
    mnuDelta|Delta|
    mnuEpsilonn|Epsilonn|
    mnuDzeta|Dzêta|
    mnuEta|Eta|
    mnuTheta|Thêta|
    mnuIota|Iota|
    mnuKappa|Kappa|
    mnuLambda|Lambda|
    mnuMu|Mu|
    mnuNu|Nu|
    mnuXi|Xi|
    mnuOmicronn|Omicronn|
    mnuPi|Pi|
    mnuRho|Rhô|
    mnuSigma|Sigma|
    mnuTau|Tau|
    mnuUpsilonn|Upsilonn|
    mnuPhi|Phi|
    mnuKhi|Khi|
    mnuPsi|Psi|
    mnuOmega|Omêga|
  mnuCAF|Crouzet/Andraud/Font - Dictionnaire grec-français|
  mnuAntiquites|Paris/Roques - Lexique des Antiquités grecques et latines|
  mnuSepGKk|-|
  mnuAbbottS|Abbott-Smith - A Manual Greek Lexicon of the New Testament|
  mnuRobinson|Robinson - A Greek and English Lexicon of the New Testament|
  mnuBullingerCL|Bullinger's Critical Lexicon && Concordance English/Greek NT|
  mnuSouter|Souter - A Pocket Lexicon to the Greek New Testament|
  mnuSchrevelius|Schrevelius - Greek Lexicon|
  mnuLouwNida|Louw-Nida Greek-English Lexicon of the NT Based on Semantic Domains*|
  mnuTiretDico|-|
  mnuDicoST|Dictionnaire hébreu-français Sander-Trenel|
  mnuJastrow|Jastrow - Dictionary of the Targumim|
  mnuHebrewChaldee|Gesenius' Hebrew-Chaldee Lexicon to the Old Testament*|
  mnuGeseniusLexicon|Gesenius - Lexicon Manuale Hebraicum [heb/lat]|
  mnuABDB|Abridged Brown-Driver-Briggs|
    mnuBDBT|BDB [tout]|
    mnuA|Aleph|
    mnuBeth|Beth|
    mnuGim|Gimel|
    mnuDalet|Daleth|
    mnuHe|Hé|
    mnuWaw|Wav|
    mnuZa|Zayin|
    mnuHeth|Heth|
    mnuThet|Thet|
    mnuYod|Yod|
    mnuKaf|Kaf|
    mnuLamed|Lamed|
    mnuMem|Mem|
    mnuNun|Nun|
    mnuSamek|Samek|
    mnuAyin|Ayin|
    mnuPé|Pé|
    mnuTsadé|Tsadé|
    mnuQof|Qof|
    mnuRech|Rech|
    mnuSin|Sin/Schin|
    mnuTaw|Taw|
  mnuVocMacchi|Macchi - Vocabulaire d'hébreu biblique|
  mnuRosetta|The Rosetta Stone Hebrew Lexicon|
  mnuTiretDicoKT|-|
  mnuLexiqueHebFr|Bible Kestrin - Dictionnaire hébreu / français|
  mnuLexiqueNT|Bible Kestrin - Dictionnaire grec / français|
  mnuDicoLat|Bible Kestrin - Dictionnaire latin / français|
  mnuB4|-|
  mnugrechebreu|Lexique grec/hébreu|
  mnuLexHG|Lexique hébreu/grec|
mnuDictionnaires|Références|
  mnuWestphal|A. Westphal - Dictionnaire de la Bible|
  mnuMigne|Migne - Encyclopédie théologique|
    mnuvol1|vol I.    A - C|
    mnuvol2|vol II.   D - K|
    mnuvol3|vol III.  L - Q|
    mnuvol4|vol. IV. R - Z|
  mnuCahen|La Bible hébreu/français, S. Cahen|
    mnuCExode|Exode|
    mnuLevitiqueC|Lévitique|
    mnuNombresC|Nombres|
    mnuDeuteronome|Deutéronome|
    mnuRois|Rois|
    lnuJob|Job|
    mnuJeremie|Jérémie|
    mnuEzechielC|Ezéchiel|
    mnuDaniel|Daniel, Ezra, Nehémia|
  mnuFRMApparat|Apparat critique (NT)|
  mnuManuscrits|Manuscrits du NT|
  mnuSepWest|-|
  mnuFausset|Fausset|
  mnuIBE|ISBE|
  mnuVine|Vine|
  mnuDicEaston|Easton|
  mnuDictSmith|Smith|
  mnuATSBD|ATSBD|
  mnuNuttall|Nuttall|
  mnuWebster|Webster|
  mnuHitch|Hitchkcok|
  mnuWace|Wace|
  mnuSepVine|-|
  mnuRWP|Robertson's Word Pictures|
  mnuVincentNT|Vincent NT Word Studies vol. I & II|
  mnuVincentNT2|Vincent NT Word Studies vol. III & IV |
  mnuCompanion|The Companion Bible*|
  mnuHolman|Holman Bible Dictionary*|
  mnuBaker|Baker's Evangelical Dictionary*|
  mnuRefEncy|Références encyclopédiques|
    mnuEB1911|Encyclopedia Britannica 1911*|
    mnuCE|The Catholic Encyclopedia*|
    mnuJe|The Jewish Encyclopedia*|
    mnuse|New Schaff-Herzog Encyclopedia of Religious Knowledge*|
    mnuEBCB|Encyclopedia Biblica [Cheyne/Black]*|
    mnuVoltaire|Dictionnaire philosophique portatif [Voltaire]*|
mnuGrammaires|Grammaires|
  mnuAG|Aide grammaticale|
  mnuHebreu|-|
  mnuAuvray|Auvray - Initiation à l'hébreu biblique|
  mnuCellerier|Cellerier - Elemens de grammaire hébraïque|
  mnuGesenius|Gesenius - Hebrew Grammar|
  mnuWilson|Wilson - Analytical Heb. & Ch. Lexicon Paradigms|
  mnuGrec|-|
  mnuAbel|Abel - Grammaire du grec biblique|
  mnuBoxus|Boxus - Précis de grammaire grecque|
  mnuBurnouf|Burnouf - Grammaire grecque|
  mnuViteau|Viteau - Etude sur le grec du NT comparé à la LXX|
  mnuEulalie|Reinach - Eulalie, le grec sans larmes|
  mnuSepGramGrb|-|
  mnuWiner|G.B.Winer - A Grammar of the New Testament Diction|
  mnuDanaMantey|Dana/Mantey - A Manual Grammar of Greew New Testament|
  mnuHewet|Hewett - New Testament Greek, Beginner/Intermediate Grammar|
  mnuGG|Wallace / Mounce Compilation|
  mnuSmithGG|Smith - Greek Grammar|
  mnuGoodwinG|Goodwin - Greek Grammar|
  mnuGoodwinS|Goodwin - Syntax Moods/Tenses Greek Verb|
  mnuBurton2|Burton - Moods/Tenses of New Testament Greek|
  mnuConybeare|Conybeare - A Grammar of Septuagint Greek|
  mnuGildersleeve|B.L.Gildersleeve - Syntax of Classical Greek*|
  mnuJRCox|J. R-Cox- Overview of Greek Syntax*|
  mnuDavis|W.H.Davis - Beginner's Grammar of the Greek New Testament *|
  mnuRecherche|Recherche|
    mnuRM_NA27|Recherche multicritères...|
    mnuFormeExacte|Recherche forme exacte|
    mnuLemme|Recherche toutes les formes|
    mnuRechercheMorphoC|Recherche morphologique|
    mnuVerseKestrinNA27|Interlinéaire grec/français|
    mnuSepRWP2b|-|
    mnuNewApparatCritique|Apparat critique|
    mnuApparatus|Apparat critique : Terry/Marlowe/Willker|
    mnuMerk|Merk - Novum Testamentum Graece et Latine|
    mnuRWPCont|Robertson Word Pictures|
    mnuSepRWP2|-|
    mnuApparatCritique|Greek New Testament Critical Apparatus*|
    mnuNA28|Prototype du Nestle-Aland 28 (Münster)*|
    mnuCatenaRC|e-Catena : allusions à ce verset chez les Pères*|
mnuCommentaires|Commentaires|
  mnuMV|Marvin Vincent Word Studies in the New Testament|
  mnuAbbott|Abbott Illustrated New Testament|
  mnuAdamClarke|Adam Clarke Commentary|
  mnuCoffman|Coffman's Commentaries|
  mnuBarnes|Barne's Notes on the New Testament|
  mnuDarby2|Darby's Synopsis of the New Testament|
  mnuJohnGill|John Gill Exposition of the Entire Bible|
  mnuGenevaSB|Geneva Study Bible|
  mnuDavidGuzik|David Guzik Commentaries on the Bible|
  mnuLightfoot|Lightfoot's Commentary on the Gospels|
  mnuJFB2|Jamieson-Fausset-Brown Commentary|
  mnuMH2|Matthew Henry Commentary on the Whole Bible|
  mnuPeopleNT|People's New Testament|
  mnuScofield|Scofield Reference Notes|
  mnuTSKCont|Treasury of Scripture Knowledge|
  mnuWesley|Wesley's Explanatory Notes|
mnuAbout|?|
  mnuwb|Mise à jour Bible Kestrin...|
  mnuSeptt|-|
  mnuKT|A propos de Bible Kestrin|
  mnuLexiquesC|LexiquesContextuels|
    mnuThayerC|Thayer - Greek/English Lexicon of the NT*|
    mnuGesHC|Gesenius - Hebrew and Chaldee Lexicon...*|
  mnuDicoC|DictionnairesC|
    mnuTGC|TamoGraphê|
    mnuDictionnairesC|Dictionnaires|
    mnuLexiConc|English to Hebrew/Greek (LexiConc)*|
  mnuVulgate|Vulgate|
    mnuVulTG|TamoGraphê|
    mnuDicoLatC|Analyser et définir...|
    mnuseplatv|-|
    mnuJo|Jeanneau/Ouvrard : morphologie + dictionnaire*|
    mnuPerseusVulgate|Perseus : analyse morphologique*|
    mnuLS|Lewis/Short : Latin/English Dictionary*|
    mnuLG|R. Estienne - Dictionarium Latinogallicum*|
  mnuAudioH|AudioH|
    mnuRM_BHS|Effectuer une recherche multicritères...|
    mnuConcordBHS|Chercher la forme exacte|
    mnuConcordBHS2|Chercher sans accents ni cantillation|
    mnuVerseKestrin|Interlinéaire hébreu/français|
    mnuAudioHebrew|Lire ce chapitre en hébreu*|
  mnuContextuelFr|ContextuelFr|
    mnuFrWestphal|Dictionnaire Westphal|
    mnuRM_LSG|Effectuer une recherche multicritères...|
    mnuFrTamoGraphê|Concordance...|
    mnuVerseKestrinFr|Verse Kestrin|
    mnuSepFrCont|-|
    mnuTFLI|Trésor de la Langue Française*|
    mnuAnalyseMorphoFr|Analyse morphologique*|
    mnuFrRWP|Robertson Word Pictures in the New Testament|
    mnuFreCatena|e-Catena : allusion à ce verset chez les Pères*|
)";

// One menu entry, in the same shape for the parsed text and for the built menus. Only collect()
// fills entry; a line that comes from the text keeps nullptr there.
struct Line {
    int depth;
    QString name, caption;
    QObject* entry = nullptr;  // the built menu or action
};

// Turns the text into lines, two blanks of indent making one level: four blanks before "mnuAlpha"
// give depth 2. The closing bar leaves an empty third part that is ignored, so a caption keeps a
// trailing blank but cannot itself hold a bar. Each line needs at least one bar, because parts[1]
// is read without a check.
std::vector<Line> expectedLines() {
    std::vector<Line> out;
    // Skipping empty parts drops the line breaks just inside the raw string's delimiters, which
    // would otherwise count as entries.
    for (const QString& raw : QString::fromUtf8(kExpectedTree).split(u'\n', Qt::SkipEmptyParts)) {
        int indent = 0;
        while (raw[indent] == u' ') ++indent;
        const QStringList parts = raw.mid(indent).split(u'|');
        out.push_back({indent / 2, parts[0], parts[1]});
    }
    return out;
}

// The entries as the built menus hold them, depth first, in the same form.
void collect(const QList<QAction*>& actions, int depth, std::vector<Line>& out) {
    // A submenu is added before its own items and these before its next sibling, which is the
    // order of the lines in the text. Hidden entries are not filtered out, so they have their
    // lines in the text too.
    for (QAction* a : actions) {
        if (QMenu* m = a->menu()) {
            // For a submenu, name, caption and entry come from the QMenu and not from the action
            // that opens it; the identity check on the entries relies on this.
            out.push_back({depth, m->objectName(), m->title(), m});
            collect(m->actions(), depth + 1, out);
        } else {
            // A separator is reported with the caption "-", the mark the text uses for it,
            // whatever text its action holds.
            out.push_back({depth, a->objectName(), a->isSeparator() ? u"-"_s : a->text(), a});
        }
    }
}

// The shortcut keys of the menu bar; every other item has none.
const std::map<QString, QKeySequence>& expectedShortcuts() {
    // Static, so that every call returns the same map: callers compare an iterator from one call
    // with end() from another, which is valid only within a single container.
    static const std::map<QString, QKeySequence> keys = {
        {u"mnuQuit"_s, QKeySequence(u"Ctrl+F4"_s)},
        {u"mnuFausset"_s, QKeySequence(u"Ctrl+F"_s)},
        {u"mnuRechercheDetaillees"_s, QKeySequence(u"F6"_s)},
        {u"mnuIBE"_s, QKeySequence(u"Ctrl+I"_s)},
        {u"mnuAutomatos"_s, QKeySequence(u"F7"_s)},
        {u"mnuVine"_s, QKeySequence(u"Ctrl+V"_s)},
        {u"mnuTG"_s, QKeySequence(u"F8"_s)},
        {u"mnuDicEaston"_s, QKeySequence(u"Ctrl+E"_s)},
        {u"mnuBHSLXX"_s, QKeySequence(u"F9"_s)},
        {u"mnuDictSmith"_s, QKeySequence(u"Ctrl+K"_s)},
        {u"mnuTamoG"_s, QKeySequence(u"Ctrl+Z"_s)},
        {u"mnuATSBD"_s, QKeySequence(u"Ctrl+A"_s)},
        {u"mnuLexiqueHebFr"_s, QKeySequence(u"Ctrl+H"_s)},
        {u"mnuNuttall"_s, QKeySequence(u"Ctrl+N"_s)},
        {u"mnuLexiqueNT"_s, QKeySequence(u"Ctrl+G"_s)},
        {u"mnuWebster"_s, QKeySequence(u"Shift+F2"_s)},
        {u"mnuDicoLat"_s, QKeySequence(u"Ctrl+L"_s)},
        {u"mnuHitch"_s, QKeySequence(u"Ctrl+J"_s)},
        {u"mnuWestphal"_s, QKeySequence(u"Ctrl+W"_s)},
        {u"mnuWace"_s, QKeySequence(u"Ctrl+F1"_s)},
        {u"mnuFRMApparat"_s, QKeySequence(u"F11"_s)},
        {u"mnuKT"_s, QKeySequence(u"F1"_s)},
        {u"mnuAudioHebrew"_s, QKeySequence(u"Ctrl+F8"_s)},
    };
    return keys;
}

// Items whose own visible flag starts off, submenus among them. The children of a hidden submenu
// are not listed, because their own flag stays on: mnuMerk counts as visible although mnuRecherche
// is hidden.
const QStringList kHidden = {u"mnuBHSLXX"_s,    u"mnuRosetta"_s,        u"mnuRecherche"_s,
                             u"mnuLexiquesC"_s, u"mnuDicoC"_s,          u"mnuVulgate"_s,
                             u"mnuAudioH"_s,    u"mnuContextuelFr"_s,   u"mnuAntiquites"_s,
                             u"mnuJastrow"_s,   u"mnuGeseniusLexicon"_s};
// Each of these is hidden as well. They are disabled for good, so they must stay out of the list
// of items that await a command.
const QStringList kDisabled = {u"mnuAntiquites"_s, u"mnuJastrow"_s, u"mnuGeseniusLexicon"_s};

class MenuTreeTest : public test::WindowTest {};

}  // namespace

TEST_F(MenuTreeTest, TheMenuBarHoldsEveryEntryInOrderWithItsCaption) {
    FrmBible& w = *frmBible;
    std::vector<Line> built;
    collect(w.menuBar()->actions(), 0, built);
    const std::vector<Line> expected = expectedLines();
    // The fixed total guards the text itself, for a line lost from both the text and the menus
    // would otherwise go unnoticed. It is 7 top menus plus the 213 items counted per menu in the
    // next test.
    ASSERT_EQ(expected.size(), 220u);
    // Asserted, not just expected, because the loop below reads both lists with one index.
    ASSERT_EQ(built.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(built[i].depth, expected[i].depth) << expected[i].name.toStdString();
        EXPECT_EQ(built[i].name, expected[i].name) << "entry " << i;
        EXPECT_EQ(built[i].caption, expected[i].caption) << expected[i].name.toStdString();
        // The lookup by name finds the item of the entry shown.
        MenuItem* item = w.menuItem(expected[i].name);
        ASSERT_NE(item, nullptr) << expected[i].name.toStdString();
        EXPECT_EQ(item->Caption(), expected[i].caption);
        // The item found by name must stand for the very object in the menu bar, not for another
        // one with an equal caption. collect() stores the menu of a submenu and the action of a
        // command, so the same choice is made here; separators are left out of this check.
        if (expected[i].caption != u"-")
            EXPECT_EQ(item->isSubmenu() ? static_cast<QObject*>(item->menu()) : item->action(),
                      built[i].entry)
                << expected[i].name.toStdString();
    }
    // The names used for context menus must each lead to a submenu of this tree; a plain command
    // or a separator would fail here.
    for (const QString& name : contextMenuNames())
        EXPECT_TRUE(w.menuItem(name)->isSubmenu()) << name.toStdString();
    int topLevel = 0;
    // The comparison adds 1 for a line at depth 0 and 0 for the others.
    for (const Line& l : expected) topLevel += l.depth == 0;
    EXPECT_EQ(topLevel, 7);
    EXPECT_EQ(w.menuItem(u"mnuNothing"_s), nullptr);
}

// The counts go through all levels. mnuDictionnaires has 24 entries of its own, and its submenus
// add 4, 9 and 6, which makes 43.
TEST_F(MenuTreeTest, EachTopMenuHoldsItsCountOfItems) {
    // Items of a top menu of the built menu bar, its submenus' items and separators included.
    const std::map<QString, int> counts = {{u"mnuFichier"_s, 1},     {u"mnuTools"_s, 5},
                                           {u"mnuLexique"_s, 74},    {u"mnuDictionnaires"_s, 43},
                                           {u"mnuGrammaires"_s, 40}, {u"mnuCommentaires"_s, 16},
                                           {u"mnuAbout"_s, 34}};
    std::vector<Line> lines;
    collect(frmBible->menuBar()->actions(), 0, lines);
    std::map<QString, int> built;
    QString top;
    // Lines come depth first, so whatever follows a top menu belongs to it until the next line at
    // depth 0. A top menu without items would get no key in built, and the comparison of the maps
    // would fail on it.
    for (const Line& l : lines) {
        if (l.depth == 0)
            top = l.name;
        else
            ++built[top];
    }
    EXPECT_EQ(built, counts);
}

TEST_F(MenuTreeTest, ShortcutsAndInitialStatesAreAsDesigned) {
    // As built, before the window's load clears the concordance check mark.
    FrmBible w;
    std::vector<Line> lines = expectedLines();
    const QStringList& awaiting = menuItemsAwaitingTheirCommand();
    for (const Line& l : lines) {
        MenuItem* item = w.menuItem(l.name);
        ASSERT_NE(item, nullptr) << l.name.toStdString();
        const auto key = expectedShortcuts().find(l.name);
        // An item missing from the map must have an empty key sequence, so a shortcut added by
        // accident fails as surely as a lost one. The wrapper and its Qt action are both checked,
        // since it is the action that receives the key.
        const QKeySequence shortcut = key == expectedShortcuts().end() ? QKeySequence() : key->second;
        EXPECT_EQ(item->Shortcut(), shortcut) << l.name.toStdString();
        EXPECT_EQ(item->action()->shortcut(), shortcut) << l.name.toStdString();
        const bool visible = !kHidden.contains(l.name);
        EXPECT_EQ(item->Visible(), visible) << l.name.toStdString();
        EXPECT_EQ(item->action()->isVisible(), visible) << l.name.toStdString();
        // This is the item's own flag, apart from visibility. mnuBHSLXX is hidden but not
        // disabled, so Enabled() is true while its Qt action reports false.
        const bool enabled = !kDisabled.contains(l.name) && !awaiting.contains(l.name);
        EXPECT_EQ(item->Enabled(), enabled) << l.name.toStdString();
        // Qt disables the action of a hidden item.
        EXPECT_EQ(item->action()->isEnabled(), enabled && visible) << l.name.toStdString();
        // The concordance item is the only one that starts with a check mark; for all others
        // Checked() must be false.
        EXPECT_EQ(item->Checked(), l.name == u"mnuTamoG") << l.name.toStdString();
    }
    EXPECT_TRUE(w.mnuTamoG->action()->isChecked());
    EXPECT_EQ(frmBible->mnuTamoG->Checked(), false);  // the load clears it
}

// The list is expected to be empty at the end, so the checks before that matter once a name is put
// in it: they then tell whether the name is unknown to the menus, stands for a submenu or
// separator, or is listed twice.
TEST_F(MenuTreeTest, TheListOfItemsAwaitingTheirCommandNamesOnlyCommandsOfTheTree) {
    QStringList commands;
    for (const Line& l : expectedLines()) {
        MenuItem* item = frmBible->menuItem(l.name);
        if (!item->isSubmenu() && l.caption != u"-") commands << l.name;
    }
    const QStringList& awaiting = menuItemsAwaitingTheirCommand();
    // The set drops repeated names, so it is smaller than the list as soon as one occurs twice.
    EXPECT_EQ(QSet<QString>(awaiting.begin(), awaiting.end()).size(), awaiting.size())
        << "a name listed twice";
    for (const QString& name : awaiting) EXPECT_TRUE(commands.contains(name)) << name.toStdString();
    // The commands that work now: quit, about, and the Kaf letter of the abridged Hebrew lexicon.
    for (const QString& working : {u"mnuQuit"_s, u"mnuKT"_s, u"mnuKaf"_s})
        EXPECT_FALSE(awaiting.contains(working));
    // Items disabled by design are not waiting for anything.
    for (const QString& name : kDisabled) EXPECT_FALSE(awaiting.contains(name));
    // Every command of the tree has its command.
    EXPECT_EQ(awaiting, QStringList());
}

// An item the user can choose runs something: no enabled command is left without one.
TEST_F(MenuTreeTest, EveryEnabledCommandHasItsCommand) {
    int commands = 0;
    for (const Line& l : expectedLines()) {
        MenuItem* item = frmBible->menuItem(l.name);
        // Submenus and separators run nothing, and a disabled item cannot be chosen. Hidden items
        // are still checked, because Enabled() does not depend on visibility.
        if (item->isSubmenu() || l.caption == u"-" || !item->Enabled()) continue;
        ++commands;
        EXPECT_TRUE(bool(item->Click)) << l.name.toStdString();
    }
    // Guards against an empty pass: if the items were all disabled, the loop would skip every one
    // and check nothing.
    EXPECT_GT(commands, 100);
}

// Runs a few commands for real, in an order that matters for the counters: the about box comes
// first and accounts for the single dialog, and quitting comes last because no program end may be
// counted before it.
TEST_F(MenuTreeTest, WindowCommandsThatWorkNow) {
    test::InstallTree tree;
    tree.write(u"ref/bdb.pdf"_s, "%PDF-1.4\n");  // the book of mnuKaf
    FrmBible& w = *frmBible;
    // The answer is set before the trigger, as the about box asks for it while the command runs.
    dialogs.answer(vbOK);
    w.mnuKT->action()->trigger();
    // Asserted because the next line reads the first dialog.
    ASSERT_EQ(dialogs.shown().size(), 1u);
    const auto& box = dialogs.shown()[0];
    EXPECT_TRUE(box.prompt.startsWith(u"Bible Kestrin v.2.6.4"_s)) << box.prompt.toStdString();
    // section() cuts the text at line breaks, counting from 0: "A\n\nB" has an empty part 1, and
    // everything from part 2 on is "B".
    EXPECT_TRUE(box.prompt.section(u'\n', 1, 1).isEmpty()) << "an empty line before the second paragraph";
    EXPECT_FALSE(box.prompt.section(u'\n', 2).isEmpty());
    EXPECT_EQ(box.title, u"A propos..."_s);
    EXPECT_EQ(box.style, vbOKOnly + vbInformation);

    // With its book present in the install folder, the Kaf command has nothing to report. Neither
    // it nor the two handlers called directly may show a dialog, so the count stays at the 1 left
    // by the about box.
    w.menuItem(u"mnuKaf"_s)->action()->trigger();
    w.mnuRecherche_Click();
    w.sortievocale_Click();
    EXPECT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(services.programEnds, 0);

    w.mnuQuit->action()->trigger();
    EXPECT_EQ(services.programEnds, 1);
}

// A command registered under a name no menu holds would never run: each names an item of the tree,
// once, and no item both has a command and waits for one.
TEST_F(MenuTreeTest, EveryRegisteredCommandNamesOneItemOfTheMenus) {
    QStringList items;
    // Submenus and separators are taken in as well, so the check against this list proves that a
    // name exists in the tree, not that it belongs to a command.
    for (const Line& l : expectedLines()) items << l.name;
    QSet<QString> seen;
    for (const MenuCommand& c : registeredMenuCommands()) {
        EXPECT_TRUE(items.contains(c.item)) << c.item.toStdString();
        // Tested before the name is inserted; the other way round, every name would look
        // registered twice.
        EXPECT_FALSE(seen.contains(c.item)) << "registered twice: " << c.item.toStdString();
        EXPECT_TRUE(bool(c.run)) << c.item.toStdString();
        seen.insert(c.item);
        EXPECT_FALSE(menuItemsAwaitingTheirCommand().contains(c.item)) << c.item.toStdString();
    }
}
