// The double-click on a word of the passage box: the word cleaned for the version, and the row of
// the chain that hands it on.
#include "app/word_double_click.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "app/frm_bible.h"
#include "app/version_list.h"
#include "common/cp1252.h"
#include "concordance/frm_tamo_graphe.h"
#include "dictionaries/frm_dictionnaires.h"
#include "dictionaries/frm_westphal.h"
#include "lexicons/frm_dico_hebreu.h"
#include "lexicons/frm_dico_lat_fr.h"
#include "lexicons/frm_lexique_nt.h"
#include "lexicons/frm_resultat_strong.h"
#include "morphology_greek/frm_analyse_morphologique.h"
#include "support/test_env.h"

namespace kestrin::test {
namespace {

using namespace Qt::StringLiterals;

class WordDoubleClick : public WindowTest {
protected:
    InstallTree tree;
    FrmBible& w() { return *frmBible; }
    // The passage of a version loaded from the sample modules.
    void load(const QString& version, const QString& livre, const QString& verset) {
        w().cboversion->setText(version);
        w().cbolivre->setText(livre);
        w().txtChapitre->setText(u"1"_s);
        w().txtVerset->setText(verset);
        w().btnGo_Click();
    }
    // Double-clicks the run of the passage that starts with `word`, as the user does.
    void doubleClickOn(const QString& word) {
        const qsizetype at = w().txtPassage->Text().indexOf(word);
        ASSERT_GE(at, 0) << word.toStdString();
        w().txtPassage->selectRunAt(int(at));
        w().txtPassage_DblClick();
    }
    // The passage box holding `text`, all of it selected, then double-clicked.
    void doubleClickSelection(const QString& version, const QString& text) {
        w().cboversion->setText(version);
        w().txtPassage->setText(text);
        w().txtPassage->selectAll();
        w().txtPassage_DblClick();
    }
};

struct CleaningCase {
    const char16_t* version;
    const char16_t* selection;
    const char16_t* word;
    const char16_t* font = u"Times";  // the passage box's font
};

class DoubleClickCleaning : public WindowTest, public ::testing::WithParamInterface<CleaningCase> {};

TEST_P(DoubleClickCleaning, WordAsItsTargetReceivesIt) {
    frmBible->cboversion->setText(QString::fromUtf16(GetParam().version));
    frmBible->txtPassage->setFontName(QString::fromUtf16(GetParam().font));
    QString mot = QString::fromUtf16(GetParam().selection);
    cleanDoubleClickedWord(mot);
    EXPECT_EQ(mot, QString::fromUtf16(GetParam().word));
}

INSTANTIATE_TEST_SUITE_P(Versions, DoubleClickCleaning,
                         ::testing::Values(CleaningCase{u"LSG", u"l'amour,", u"amour"},
                                           CleaningCase{u"Darby", u"(Parole)", u"Parole"},
                                           CleaningCase{u"LSG", u"<x>", u"x"},
                                           CleaningCase{u"KJV", u"[word];", u"word"},
                                           CleaningCase{u"LSG", u"dit:", u"dit:"},  // its own list only
                                           // Greek texts keep their signs; NA27 keeps its brackets too.
                                           CleaningCase{u"NA27", u"<(lo,goj).>", u"<(lo,goj).>"},
                                           CleaningCase{u"NA26+", u"<(lo,goj).>", u"<(lo,goj).>"},
                                           CleaningCase{u"LXX", u"<(lo,goj).>", u"lo,goj."},
                                           CleaningCase{u"WH+", u"<(lo,goj).>", u"lo,goj."},
                                           // ... but not the punctuation their font draws at the
                                           // ends of the word, in every version taken as typed.
                                           CleaningCase{u"NA26+", u"logoj,", u"logoj", u"Grenet"},
                                           CleaningCase{u"NA26+", u"qeon.", u"qeon", u"Grenet"},
                                           CleaningCase{u"NA26+", u"auton;", u"auton", u"Grenet"},
                                           CleaningCase{u"NA26+", u"lo/goj:", u"lo/goj", u"Grenet"},
                                           CleaningCase{u"NA26+", u"o(", u"o(", u"Grenet"},  // a breathing
                                           CleaningCase{u"NA27", u"lo,goj(", u"lo,goj", u"Bwgrkn"},
                                           CleaningCase{u"NA27", u"lo,goj\u00C5", u"lo,goj", u"Bwgrkn"},
                                           CleaningCase{u"NA27", u"kai.", u"kai.", u"Bwgrkn"},  // an accent
                                           CleaningCase{u"NA27", u"VAbraa,m\u00C5", u"VAbraa,m", u"Bwgrkn"},
                                           CleaningCase{u"LXX", u"u[datoj\u00C5", u"u[datoj", u"Bwgrkn"},
                                           CleaningCase{u"WH+", u"pro.j(", u"pro.j", u"Bwgrkn"},
                                           CleaningCase{u"W/H & Strong", u"logoV,", u"logoV", u"Symbol"},
                                           CleaningCase{u"BHS", u":Urah", u"Urah", u"OLBHEB"},  // sof pasuq
                                           CleaningCase{u"Tischendorf+", u"(logos),", u"logos"},
                                           CleaningCase{u"BHS", u"(tyvarb),", u"tyvarb"},
                                           CleaningCase{u"W/H & Strong", u"(logos),", u"logos"},
                                           CleaningCase{u"Flavius Josèphe", u"(logos),", u"logos"},
                                           CleaningCase{u"Flavius Josèphe", u"lo,goj(", u"lo,goj", u"Bwgrkn"},
                                           CleaningCase{u"APF-G", u"(kai.),", u"kai"},
                                           CleaningCase{u"LSG", u"l'", u""}, CleaningCase{u"LSG", u"", u""}));

TEST(DoubleClickChain, EveryVersionReachesItsRow) {
    // The row each version name reaches (rows numbered from 1 in the chain's order).
    const std::pair<QString, int> rows[] = {
        {u"LSG"_s, 1},
        {u"Darby"_s, 1},
        {u"Crampon"_s, 1},
        {u"Martin"_s, 1},
        {u"Ostervald"_s, 1},
        {u"Tresmontant"_s, 1},
        {u"BHS"_s, 2},
        {u"APF-G"_s, 3},
        {u"TOB"_s, 4},
        {u"BFC"_s, 5},
        {u"LSG & Strong"_s, 6},
        {u"JER"_s, 7},
        {u"Flavius Josèphe"_s, 8},
        {u"WH+"_s, 9},
        {u"Tischendorf+"_s, 10},
        {u"NA27"_s, 11},
        {u"LXX"_s, 12},
        {u"BHS+"_s, 13},
        {u"Scrivener"_s, 14},
        {u"Stephanus"_s, 14},
        {u"SG"_s, 14},
        {u"NBS"_s, 14},
        {u"Vulgate"_s, 15},
        {u"WHM"_s, 16},
        {u"TM"_s, 16},
        {u"NA26+"_s, 16},
        {u"W/H & Strong"_s, 16},
        {u"KJV"_s, 16},
        {u"Fillion"_s, 16},
        {u"Flavius Josèphe - Fr"_s, 16},
        {u"--"_s, 16},
        {u"lsg"_s, 16},
        {QString(), 16},
    };
    const std::vector<DoubleClickRow>& chain = doubleClickChain();
    ASSERT_EQ(chain.size(), 16u);
    for (const auto& [version, row] : rows)
        EXPECT_EQ(&doubleClickRowFor(version), &chain[row - 1]) << version.toStdString();
    // Every name of the version list reaches a row that acts, or row 14, which does nothing.
    for (const QString& version : versionList()) {
        const DoubleClickRow& r = doubleClickRowFor(version);
        EXPECT_EQ(bool(r.action), &r != &chain[13]) << version.toStdString();
    }
}

// Every row of the chain and every branch of the analysis dispatch, reached through one of its
// versions: the double-clicked word opens the row's window with the word in it, or nothing.
TEST_F(WordDoubleClick, EveryRowAndBranchOpensItsTarget) {
    tree.copySample(u"modules"_s);
    tree.copySample(u"tools"_s);
    tree.copySample(u"lex"_s);
    // The windows a double-click can open, with the box that receives the word.
    const std::map<QString, std::pair<std::function<bool()>, std::function<QString()>>> targets = {
        {u"frmWestphal"_s,
         {[] { return frmWestphal.exists() && frmWestphal->Visible(); },
          [] { return frmWestphal->txtMot->Text(); }}},
        {u"frmTamoGraphe"_s,
         {[] { return frmTamoGraphe.exists() && frmTamoGraphe->Visible(); },
          [] { return frmTamoGraphe->cboversion->Text() + u' ' + frmTamoGraphe->txtRecherche->Text(); }}},
        {u"frmAnalyseMorphologique"_s,
         {[] { return frmAnalyseMorphologique.exists() && frmAnalyseMorphologique->Visible(); },
          [] { return frmAnalyseMorphologique->lblmot->Caption(); }}},
        {u"frmResultatStrong"_s,
         {[] { return frmResultatStrong.exists() && frmResultatStrong->Visible(); },
          [] { return frmResultatStrong->lblNStrong->Caption(); }}},
        {u"frmDicoLatFr"_s,
         {[] { return frmDicoLatFr.exists() && frmDicoLatFr->Visible(); },
          [] { return frmDicoLatFr->Text1->Text(); }}},
        {u"frmDicoHebreu"_s,
         {[] { return frmDicoHebreu.exists() && frmDicoHebreu->Visible(); },
          [] { return frmDicoHebreu->txtHebreu->Text(); }}},
        {u"frmLexiqueNT"_s,
         {[] { return frmLexiqueNT.exists() && frmLexiqueNT->Visible(); },
          [] { return frmLexiqueNT->txtGrec->Text(); }}},
        {u"frmDictionnaires"_s,
         {[] { return frmDictionnaires.exists() && frmDictionnaires->Visible(); },
          [] { return frmDictionnaires->txtRecherche->Text(); }}},
    };
    struct Case {
        const char* what;
        QString version, livre, word;  // the word is the whole selection of the passage box
        QString window, received;      // no window: nothing opens
    };
    const Case cases[] = {
        {"row 1", u"Darby"_s, {}, u"Dieu."_s, u"frmWestphal"_s, u"Dieu"_s},
        {"row 2", u"BHS"_s, {}, u"Myhla"_s, u"frmTamoGraphe"_s, u"BHS Myhla"_s},
        {"row 3", u"APF-G"_s, u"La Didachè"_s, u"th/j"_s, u"frmAnalyseMorphologique"_s, u"th/j "_s},
        {"row 4", u"TOB"_s, {}, u"Dieu"_s, u"frmTamoGraphe"_s, u"TOB Dieu"_s},
        {"row 5", u"BFC"_s, {}, u"Dieu"_s, u"frmTamoGraphe"_s, u"BFC Dieu"_s},
        {"row 6", u"LSG & Strong"_s, u"Genèse"_s, u"Dieu"_s, u"frmResultatStrong"_s, u"Strong : 430"_s},
        {"row 7", u"JER"_s, {}, u"Dieu"_s, u"frmTamoGraphe"_s, u"JER Dieu"_s},
        {"row 8", u"Flavius Josèphe"_s, {}, u"qeo/j"_s, u"frmTamoGraphe"_s, u"Flavius Josèphe qeo/j"_s},
        {"row 9", u"WH+"_s, {}, u"qeoj"_s, u"frmTamoGraphe"_s, u"WH+ qeoj"_s},
        {"row 10", u"Tischendorf+"_s, {}, u"qeoj"_s, u"frmTamoGraphe"_s, u"Tischendorf+ qeoj"_s},
        {"row 11", u"NA27"_s, u"Jean"_s, u"lo,goj"_s, u"frmAnalyseMorphologique"_s, u"lo,goj"_s},
        {"row 12", u"LXX"_s, u"Genèse"_s, u"gh/n"_s, u"frmAnalyseMorphologique"_s, u"gh/n"_s},
        {"row 13", u"BHS+"_s, u"Genèse"_s, u"tysarb"_s, u"frmResultatStrong"_s, u"Strong : 7225"_s},
        {"row 14", u"Scrivener"_s, {}, u"logos"_s, {}, {}},
        {"row 15", u"Vulgate"_s, {}, u"Deus"_s, u"frmDicoLatFr"_s, u"Deus"_s},
        {"row 16, branch 1", u"NEG+"_s, u"Genèse"_s, u"Dieu"_s, u"frmResultatStrong"_s, u"Strong : 430"_s},
        {"row 16, branch 2", u"TM"_s, {}, u"Myhla"_s, u"frmDicoHebreu"_s, u"Myhla"_s},
        {"row 16, branch 3", u"NA26+"_s, {}, u"logoj"_s, u"frmLexiqueNT"_s, u"logoj"_s},
        {"row 16, branch 4", u"KJV"_s, {}, u"God,"_s, u"frmDictionnaires"_s, u"God"_s},
        {"row 16, branch 5", u"W/H & Strong"_s, u"Jean"_s, u"qeon"_s, u"frmResultatStrong"_s,
         u"Strong : 2316"_s},
        {"row 16, no branch", u"Fillion"_s, {}, u"Dieu"_s, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FormHandleBase::resetAll();
        // Targets that read what loading the verse leaves behind get their verse first.
        if (!c.livre.isEmpty()) load(c.version, c.livre, u"1"_s);
        doubleClickSelection(c.version, c.word);
        QStringList shown;
        for (const auto& [name, target] : targets)
            if (target.first()) shown << name;
        if (c.window.isEmpty()) {
            EXPECT_EQ(shown, QStringList());
            continue;
        }
        ASSERT_EQ(shown, QStringList{c.window});
        EXPECT_EQ(targets.at(c.window).second(), c.received);
    }
}

TEST_F(WordDoubleClick, TaggedGreekWordsOpenTheirAnalysis) {
    tree.copySample(u"modules"_s);
    tree.copySample(u"tools/lexiquegr.txt"_s);
    load(u"NA27"_s, u"Jean"_s, u"1"_s);
    doubleClickOn(u"lo,goj"_s);
    FrmAnalyseMorphologique& a = *frmAnalyseMorphologique;
    EXPECT_TRUE(a.Visible());
    EXPECT_EQ(a.lblmot->Caption(), u"lo,goj"_s);
    EXPECT_EQ(a.lblvientde->Caption(), u"lo,goj"_s);
    EXPECT_EQ(a.lblAnalyse->Caption(), u"nom nominatif masculin singulier (nom commun) "_s);
    EXPECT_EQ(a.lblDefinition->Text(), u"parole, discours; raison, compte rendu"_s);

    load(u"LXX"_s, u"Genèse"_s, u"1"_s);
    doubleClickOn(u"gh/n"_s);
    EXPECT_EQ(a.lblmot->Caption(), u"gh/n"_s);
    EXPECT_EQ(a.lblAnalyse->Caption(), u"nom accusatif féminin singulier (nom commun) "_s);
}

// The selection runs from blank to blank, so it holds the comma after a word; the NT lexicon gets
// the word without it and finds its definition.
TEST_F(WordDoubleClick, ANA26WordBeforeACommaReachesTheLexiconWithoutIt) {
    tree.copySample(u"modules"_s);
    tree.copySample(u"tools"_s);
    load(u"NA26+"_s, u"Jean"_s, u"1"_s);
    ASSERT_TRUE(w().txtPassage->Text().contains(u"o logoj, kai"_s));
    doubleClickOn(u"logoj,"_s);
    ASSERT_EQ(w().txtPassage->SelText(), u"logoj,"_s);
    ASSERT_TRUE(frmLexiqueNT.exists());
    EXPECT_EQ(frmLexiqueNT->txtGrec->Text(), u"logoj"_s);
    EXPECT_EQ(frmLexiqueNT->txtVientde->Text(), u"lo/goj"_s);
    EXPECT_EQ(frmLexiqueNT->txtFrancais->Text(), u"parole, discours; raison, compte rendu"_s);
}

TEST_F(WordDoubleClick, ApostolicFathersWordsAreAnalysedFromTheSeptuagint) {
    tree.copySample(u"modules"_s);
    tree.copySample(u"tools/lexiquegr.txt"_s);
    load(u"APF-G"_s, u"La Didachè"_s, u"1"_s);
    doubleClickOn(u"th/j"_s);
    FrmAnalyseMorphologique& a = *frmAnalyseMorphologique;
    EXPECT_TRUE(a.Visible());
    EXPECT_EQ(a.lblmot->Caption(), u"th/j "_s);
    EXPECT_EQ(a.lblvientde->Caption(), u"o`"_s);
    EXPECT_EQ(a.lblAnalyse->Caption(), u"article défini génitif féminin singulier "_s);
    EXPECT_TRUE(tree.exists(u"tools/temp.txt"_s));
}

TEST_F(WordDoubleClick, VersionsWithoutWordToolDoNothing) {
    tree.copySample(u"modules"_s);
    tree.copySample(u"tools/lexiquegr.txt"_s);
    load(u"NA27"_s, u"Jean"_s, u"1"_s);  // a channel that an analysis could read
    for (const QString& version :
         {u"Scrivener"_s, u"Stephanus"_s, u"SG"_s, u"NBS"_s, u"Fillion"_s, u"Chouraqui"_s}) {
        doubleClickSelection(version, u"lo,goj"_s);
        EXPECT_EQ(w().txtPassage->Text(), u"lo,goj"_s) << version.toStdString();  // not reloaded
        EXPECT_FALSE(frmAnalyseMorphologique.exists()) << version.toStdString();
        EXPECT_EQ(w().cboversion->Text(), version);
    }
}

// The Strong-tagged texts reload the verse, then look the uncleaned selection up in its token list.
TEST_F(WordDoubleClick, StrongTaggedWordsOpenTheirStrongEntry) {
    tree.copySample(u"modules"_s);
    tree.write(u"tools/temp2.txt"_s, "");  // the channels' folder
    load(u"LSG & Strong"_s, u"Genèse"_s, u"1"_s);
    const QString verse = w().txtPassage->Text();
    doubleClickOn(u"Dieu"_s);
    ASSERT_TRUE(frmResultatStrong.exists());
    EXPECT_TRUE(frmResultatStrong->Visible());
    EXPECT_EQ(frmResultatStrong->lblNStrong->Caption(), u"Strong : 430"_s);
    EXPECT_TRUE(frmResultatStrong->txtstrong->Text().contains(u"LSG - Dieu"_s));
    frmResultatStrong->Command1_Click();

    // A selection the verse does not hold: the passage is reloaded, then "Mot inconnu".
    dialogs.answer(vbOK);
    doubleClickSelection(u"LSG & Strong"_s, u" Seigneur, "_s);
    EXPECT_EQ(w().txtPassage->Text(), verse);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].prompt, u"Mot inconnu"_s);
    EXPECT_FALSE(frmResultatStrong.exists());

    // "BHS+": the word as its token list stores it opens the Hebrew entry; another word, nothing.
    load(u"BHS+"_s, u"Genèse"_s, u"1"_s);
    doubleClickSelection(u"BHS+"_s, u" tysarb "_s);
    ASSERT_TRUE(frmResultatStrong.exists());
    EXPECT_EQ(frmResultatStrong->lblNStrong->Caption(), u"Strong : 7225"_s);
    frmResultatStrong->Command1_Click();
    doubleClickSelection(u"BHS+"_s, u"absent"_s);
    EXPECT_FALSE(frmResultatStrong.exists());
    EXPECT_EQ(dialogs.shown().size(), 1u);
}

// "NEG+" and "LSG+": the word right before a tag of the purged verse opens that number's entry.
TEST_F(WordDoubleClick, TaggedFrenchWordsOpenTheirStrongEntry) {
    tree.copySample(u"modules"_s);
    tree.write(u"tools/temp2.txt"_s, "");  // the channels' folder
    for (const QString& version : {u"NEG+"_s, u"LSG+"_s}) {
        SCOPED_TRACE(version.toStdString());
        load(version, u"Genèse"_s, u"1"_s);
        doubleClickOn(u"Dieu"_s);
        ASSERT_TRUE(frmResultatStrong.exists());
        EXPECT_EQ(frmResultatStrong->lblNStrong->Caption(), u"Strong : 430"_s);
        frmResultatStrong->Command1_Click();

        // "Au" stands inside a group, not right before its tag.
        dialogs.clear();
        dialogs.answer(vbOK);
        doubleClickOn(u"Au"_s);
        EXPECT_FALSE(frmResultatStrong.exists());
        ASSERT_EQ(dialogs.shown().size(), 1u);
        EXPECT_EQ(dialogs.shown()[0].prompt, u"Ce mot n'est pas apparenté à un numéro Strong"_s);
    }
}

// "W/H & Strong": the displayed word, mapped back to the verse's word list, opens its French entry.
TEST_F(WordDoubleClick, WestcottHortWordsOpenTheirStrongEntry) {
    tree.copySample(u"modules"_s);
    tree.write(u"tools/temp2.txt"_s, "");  // the channels' folder
    load(u"W/H & Strong"_s, u"Jean"_s, u"1"_s);
    doubleClickOn(u"qeon"_s);
    ASSERT_TRUE(frmResultatStrong.exists());
    EXPECT_EQ(frmResultatStrong->lblNStrong->Caption(), u"Strong : 2316"_s);
}

// The rows that hand the cleaned word to the Westphal dictionary, the concordance window or the
// English dictionaries: the window is shown with the word in its box.
TEST_F(WordDoubleClick, WordsReachTheDictionaryAndConcordanceWindows) {
    struct Case {
        QString version;
        QString selection;
        QString word;
    };
    for (const Case& c :
         {Case{u"LSG"_s, u" l'Eternel, "_s, u"Eternel"_s}, Case{u"Darby"_s, u"Dieu."_s, u"Dieu"_s}}) {
        doubleClickSelection(c.version, c.selection);
        ASSERT_TRUE(frmWestphal.exists()) << c.version.toStdString();
        EXPECT_TRUE(frmWestphal->Visible());
        EXPECT_EQ(frmWestphal->txtMot->Text(), c.word) << c.version.toStdString();
        frmWestphal.Unload();
    }
    for (const QString& corpus :
         {u"BHS"_s, u"TOB"_s, u"BFC"_s, u"JER"_s, u"Flavius Josèphe"_s, u"WH+"_s, u"Tischendorf+"_s}) {
        doubleClickSelection(corpus, u"mot"_s);
        ASSERT_TRUE(frmTamoGraphe.exists()) << corpus.toStdString();
        EXPECT_TRUE(frmTamoGraphe->Visible());
        EXPECT_EQ(frmTamoGraphe->txtRecherche->Text(), u"mot"_s) << corpus.toStdString();
        EXPECT_EQ(frmTamoGraphe->cboversion->Text(), corpus);
        // Only the Hebrew corpus hides the plain-text result box.
        EXPECT_EQ(frmTamoGraphe->Text1->isHidden(), corpus == u"BHS"_s) << corpus.toStdString();
        frmTamoGraphe.Unload();
    }
    doubleClickSelection(u"KJV"_s, u"God,"_s);
    ASSERT_TRUE(frmDictionnaires.exists());
    EXPECT_TRUE(frmDictionnaires->Visible());
    EXPECT_EQ(frmDictionnaires->txtRecherche->Text(), u"God"_s);
}

TEST_F(WordDoubleClick, BadSelectionsAndMissingFilesEndQuietly) {
    // No module, channel, lexicon or Septuagint at all.
    const QString huge(1 << 20, u'a');
    const QString foreign = u"λόγος\u4E2D\U0001F600"_s;
    for (const QString& version : {u"NA27"_s, u"LXX"_s, u"APF-G"_s, u"LSG"_s, u"Fillion"_s}) {
        for (const QString& selection : {QString(), u"   "_s, huge, foreign, u"a b (c"_s}) {
            doubleClickSelection(version, selection);
            EXPECT_FALSE(frmAnalyseMorphologique.exists()) << version.toStdString();
        }
    }
    // With the files present, an empty or odd word finds no entry.
    tree.copySample(u"modules"_s);
    tree.copySample(u"tools/lexiquegr.txt"_s);
    load(u"NA27"_s, u"Jean"_s, u"1"_s);
    for (const QString& selection : {QString(), u"   "_s, huge, foreign}) {
        doubleClickSelection(u"NA27"_s, selection);
        EXPECT_FALSE(frmAnalyseMorphologique.exists());
    }
    // The Septuagint lacks them: the Apostolic Fathers analysis shows the word with no lemma.
    for (const QString& selection : {QString(), huge, foreign}) {
        frmAnalyseMorphologique.reset();
        doubleClickSelection(u"APF-G"_s, selection);
        EXPECT_TRUE(frmAnalyseMorphologique->lblvientde->Caption().isEmpty());
        EXPECT_EQ(frmAnalyseMorphologique->lblmot->Caption(), selection + u' ');
    }
    EXPECT_TRUE(dialogs.shown().empty());
}

}  // namespace
}  // namespace kestrin::test
