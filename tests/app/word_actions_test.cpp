// The word actions of the passage box's context menus, end to end on the sample install folder:
// a verse loaded in the item's version, a word of it selected, a right-click, the item chosen in
// the menu that opens, and the target window shown with the word.
#include <gtest/gtest.h>

#include <functional>

#include "app/frm_bible.h"
#include "app/main_menu.h"
#include "common/codings.h"
#include "concordance/frm_concord.h"
#include "concordance/frm_tamo_graphe.h"
#include "dictionaries/frm_dictionnaires.h"
#include "dictionaries/frm_westphal.h"
#include "lexicons/frm_dico_lat_fr.h"
#include "morphology_greek/frm_analyse_morphologique.h"
#include "morphology_greek/frm_assistant.h"
#include "search/frm_recherche.h"
#include "support/test_env.h"

namespace kestrin::test {
namespace {

using namespace Qt::StringLiterals;

// Drives each word action from a verse in the passage box to the window it opens. SetUp installs
// the sample folders and replaces the passage box's menu display with a hook that records the
// menu's name and clicks the item named in toChoose. For each row of the test's table, the target
// windows are reset, loadAndSelect prepares the word, and the simulated right-click runs the hook.
// The row's check then reads the boxes of the window that opened. toChoose must be set and chosen
// cleared before the right-click, since the hook uses both.
class WordActions : public WindowTest {
protected:
    InstallTree tree;
    // shownMenu is the menu last handed to the hook, and toChoose is the item the hook is to
    // click.
    QString shownMenu, toChoose;
    // Set by the hook only when the wanted item was found and could be used. It is cleared before
    // each case, so a true value belongs to the current right-click.
    bool chosen = false;

    void SetUp() override {
        WindowTest::SetUp();
        for (const char* folder : {"modules", "tools", "lex"}) tree.copySample(QString::fromUtf8(folder));
        // Stands in for displaying the menu, so no user input is awaited. Only the menu's direct
        // children are searched, and a hidden or disabled item counts as not offered: chosen then
        // stays false.
        frmBible->showContextMenu = [this](MenuItem& menu) {
            shownMenu = menu.name();
            for (MenuItem* child : menu.children())
                if (child->name() == toChoose && child->Visible() && child->Enabled()) {
                    chosen = true;
                    child->click();
                }
        };
    }
    // The verse loaded as the user loads it, then `word` selected where it first stands.
    void loadAndSelect(const QString& version, const QString& livre, const QString& verset,
                       const QString& word) {
        // The version and the whole reference go into their boxes before btnGo_Click, which reads
        // them to load the verse. The chapter is fixed at 1, so the table gives only book and
        // verse.
        FrmBible& w = *frmBible;
        w.cboversion->setText(version);
        w.cbolivre->setText(livre);
        w.txtChapitre->setText(u"1"_s);
        w.txtVerset->setText(verset);
        w.btnGo_Click();
        // The search is case-sensitive and takes the first match, so the word must be spelled as
        // the box holds it: Bwgrkn-style "lo,goj" for NA27, not Greek letters.
        const qsizetype at = w.txtPassage->Text().indexOf(word);
        ASSERT_GE(at, 0) << word.toStdString() << " not in " << w.txtPassage->Text().toStdString();
        w.txtPassage->setSelStart(int(at));
        w.txtPassage->setSelLength(int(word.size()));
    }
};

// A pointed Bwhebb word of the BHS sample, and its bare letters.
const QString kElohim = u"~yhiloa/"_s;
// The parameter is a copy because fctEnleverCantillation edits its argument in place; kElohim
// itself keeps its signs for the checks that expect the pointed word.
QString bare(QString mot) {
    fctEnleverCantillation(mot);
    return mot;
}

TEST_F(WordActions, EachItemShowsItsTargetWithTheSelectedWord) {
    // One item to choose, the menu expected to hold it, and the verse and word to start from. The
    // check returns void because the ASSERT macros need a void function.
    struct Case {
        const char* item;
        const char* menu;
        QString version, livre, verset, word;
        // The target window shown, and its boxes as the item left them.
        std::function<void()> check;
    };
    // The version decides the menu expected: LSG and Darby share mnuContextuelFr, while BHS, NA27,
    // KJV and Vulgate each have their own.
    const std::vector<Case> cases = {
        {"mnuFrWestphal", "mnuContextuelFr", u"LSG"_s, u"Genèse"_s, u"1"_s, u"Dieu"_s,
         [] {
             // exists() comes first so that the handle is only dereferenced when the window is
             // there.
             ASSERT_TRUE(frmWestphal.exists() && frmWestphal->Visible());
             EXPECT_EQ(frmWestphal->txtMot->Text(), u"Dieu"_s);
         }},
        {"mnuRM_LSG", "mnuContextuelFr", u"LSG"_s, u"Genèse"_s, u"1"_s, u"Dieu"_s,
         [] {
             ASSERT_TRUE(frmRecherche.exists() && frmRecherche->Visible());
             EXPECT_EQ(frmRecherche->txtMots->Text(), u"Dieu"_s);
             EXPECT_EQ(frmRecherche->cboversion->Text(), u"LSG"_s);
             EXPECT_GT(frmRecherche->lstResultats->ListCount(), 0);  // the search ran
         }},
        {"mnuFrTamoGraphê", "mnuContextuelFr", u"LSG"_s, u"Genèse"_s, u"1"_s, u"Dieu"_s,
         [] {
             ASSERT_TRUE(frmConcord.exists() && frmConcord->Visible());
             EXPECT_EQ(frmConcord->txtMots->Text(), u"Dieu"_s);
             EXPECT_EQ(frmConcord->cboChoix->Text(), u"LSG"_s);
         }},
        {"mnuFrTamoGraphê", "mnuContextuelFr", u"Darby"_s, u"Genèse"_s, u"1"_s, u"Dieu"_s,
         [] {
             // The same item as in the row before, but from Darby it leads to frmTamoGraphe, where
             // LSG leads to frmConcord.
             ASSERT_TRUE(frmTamoGraphe.exists() && frmTamoGraphe->Visible());
             EXPECT_EQ(frmTamoGraphe->txtRecherche->Text(), u"Dieu"_s);
             EXPECT_EQ(frmTamoGraphe->cboversion->Text(), u"Darby"_s);
         }},
        {"mnuRM_BHS", "mnuAudioH", u"BHS"_s, u"Genèse"_s, u"1"_s, kElohim,
         [] {
             ASSERT_TRUE(frmRecherche.exists() && frmRecherche->Visible());
             // The search window gets the word stripped of its signs, though the selection was
             // pointed.
             EXPECT_EQ(frmRecherche->txtMots->Text(), bare(kElohim));
         }},
        {"mnuConcordBHS", "mnuAudioH", u"BHS"_s, u"Genèse"_s, u"1"_s, kElohim,
         [] {
             ASSERT_TRUE(frmConcord.exists() && frmConcord->Visible());
             // This item passes the word on as selected, signs included, and stays on BHS.
             EXPECT_EQ(frmConcord->txtMots->Text(), kElohim);
             EXPECT_EQ(frmConcord->cboChoix->Text(), u"BHS"_s);
         }},
        {"mnuConcordBHS2", "mnuAudioH", u"BHS"_s, u"Genèse"_s, u"1"_s, kElohim,
         [] {
             ASSERT_TRUE(frmConcord.exists() && frmConcord->Visible());
             EXPECT_EQ(frmConcord->txtMots->Text(), bare(kElohim));
             // The bare word goes with the TM text, not the BHS it was selected in; the main
             // window must still show BHS afterwards.
             EXPECT_EQ(frmConcord->cboChoix->Text(), u"TM"_s);
         }},
        {"mnuRM_NA27", "mnuRecherche", u"NA27"_s, u"Jean"_s, u"1"_s, u"lo,goj"_s,
         [] {
             ASSERT_TRUE(frmRecherche.exists() && frmRecherche->Visible());
             EXPECT_EQ(frmRecherche->txtMots->Text(), u"lo,goj"_s);
             EXPECT_EQ(frmRecherche->cboversion->Text(), u"NA27"_s);
         }},
        {"mnuFormeExacte", "mnuRecherche", u"NA27"_s, u"Jean"_s, u"1"_s, u"lo,goj"_s,
         [] {
             ASSERT_TRUE(frmConcord.exists() && frmConcord->Visible());
             EXPECT_EQ(frmConcord->txtMots->Text(), u"lo,goj"_s);
             EXPECT_EQ(frmConcord->cboChoix->Text(), u"NA27"_s);
         }},
        {"mnuLemme", "mnuRecherche", u"NA27"_s, u"Jean"_s, u"1"_s, u"lo,goj"_s,
         [] {
             ASSERT_TRUE(frmTamoGraphe.exists() && frmTamoGraphe->Visible());
             EXPECT_EQ(frmTamoGraphe->cboversion->Text(), u"NA27"_s);
             // The verses of the word's lemma: Jean 1:1 among them.
             EXPECT_GT(frmTamoGraphe->lstResultat->ListCount(), 0);
         }},
        {"mnuRechercheMorphoC", "mnuRecherche", u"NA27"_s, u"Jean"_s, u"1"_s, u"lo,goj"_s,
         [] {
             ASSERT_TRUE(frmAssistant.exists() && frmAssistant->Visible());
             EXPECT_EQ(frmAssistant->txtMot->Text(), u"lo,goj"_s);
             // The word-analysis window it used on the way is unloaded.
             EXPECT_FALSE(frmAnalyseMorphologique.exists());
         }},
        {"mnuTGC", "mnuDicoC", u"KJV"_s, u"Genèse"_s, u"1"_s, u"God"_s,
         [] {
             ASSERT_TRUE(frmTamoGraphe.exists() && frmTamoGraphe->Visible());
             EXPECT_EQ(frmTamoGraphe->txtRecherche->Text(), u"God"_s);
             EXPECT_EQ(frmTamoGraphe->cboversion->Text(), u"KJV"_s);
         }},
        {"mnuDictionnairesC", "mnuDicoC", u"KJV"_s, u"Genèse"_s, u"1"_s, u"God"_s,
         [] {
             ASSERT_TRUE(frmDictionnaires.exists() && frmDictionnaires->Visible());
             EXPECT_EQ(frmDictionnaires->txtRecherche->Text(), u"God"_s);
         }},
        {"mnuVulTG", "mnuVulgate", u"Vulgate"_s, u"Genèse"_s, u"1"_s, u"Deus"_s,
         [] {
             ASSERT_TRUE(frmConcord.exists() && frmConcord->Visible());
             EXPECT_EQ(frmConcord->txtMots->Text(), u"Deus"_s);
             EXPECT_EQ(frmConcord->cboChoix->Text(), u"Vulgate"_s);
         }},
        {"mnuDicoLatC", "mnuVulgate", u"Vulgate"_s, u"Genèse"_s, u"1"_s, u"Deus"_s,
         [] {
             ASSERT_TRUE(frmDicoLatFr.exists() && frmDicoLatFr->Visible());
             EXPECT_EQ(frmDicoLatFr->Text1->Text(), u"Deus"_s);
         }},
    };
    for (const Case& c : cases) {
        // The version is part of the trace because mnuFrTamoGraphê appears in two rows.
        SCOPED_TRACE(std::string(c.item) + " in " + c.version.toStdString());
        // Without this reset, a window left by an earlier row could satisfy exists() and Visible()
        // for an item that opened nothing. A new target window belongs in this list too. frmBible
        // stays out of it, as it carries the hook set in SetUp.
        for (FormHandleBase* f :
             std::initializer_list<FormHandleBase*>{&frmWestphal, &frmRecherche, &frmConcord, &frmTamoGraphe,
                                                    &frmAssistant, &frmDictionnaires, &frmDicoLatFr})
            f->reset();
        dialogs.clear();
        loadAndSelect(c.version, c.livre, c.verset, c.word);
        toChoose = QString::fromUtf8(c.item);
        chosen = false;
        // The right-click. The hook and the item's action run inside this call, so chosen and the
        // target window can be checked as soon as it returns.
        frmBible->txtPassage_MouseDown(2, 0, 0, 0);
        EXPECT_EQ(shownMenu, QString::fromUtf8(c.menu));
        // A failure here ends the whole test, so the check never runs for an item that was not
        // clicked.
        ASSERT_TRUE(chosen) << "not offered, or disabled";
        c.check();
        // The main window keeps its version.
        EXPECT_EQ(frmBible->cboversion->Text(), c.version);
    }
}

}  // namespace
}  // namespace kestrin::test
