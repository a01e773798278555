#include "app/frm_bible.h"
#include "common/install_folder.h"
#include "common/vbstring.h"
#include "common/word_cleaning.h"
#include "concordance/frm_concord.h"
#include "concordance/frm_tamo_graphe.h"
#include "concordance/lemma_searches.h"
#include "platform/services.h"

using namespace Qt::StringLiterals;

namespace kestrin {

// Opens the concordance window empty; the check mark keeps its deferred search idle from now on.
void FrmBible::mnuTamoG_Click() {
    frmTamoGraphe->Show();
    mnuTamoG->setChecked(true);
}

// Fills the concordance window with the selection as it stands and the current version; its
// deferred search runs the search.
void FrmBible::mnuTGC_Click() { frmTamoGraphe->fillAndWait(txtPassage->SelText(), cboversion->Text()); }

// "Parallel Kestrin": the parallel-page window on the current passage and its start page, in place
// of the main window until it is closed.
void FrmBible::mnuTG_Click() {
    FrmConcord& w = *frmConcord;
    w.cbolivre->setText(cbolivre->Text());
    w.txtChapitre->setText(txtChapitre->Text());
    w.txtVerset->setText(txtVerset->Text());
    Hide();
    w.ctlResultat->Navigate(installPath(u"\\modules\\TC\\accueil.htm"_s));
    w.Show();
}

// "Concordance..." of the French context menu: the LSG page, or the Darby concordance.
void FrmBible::mnuFrTamoGraphê_Click() {
    const QString mot = vb::Trim(txtPassage->SelText());
    if (mot.isEmpty()) {
        MsgBox(u"Vous n'avez saisi aucune recherche !"_s, vbInformation + vbOKOnly);
        return;
    }
    const QString version = cboversion->Text();
    if (version == u"LSG"_s) {
        FrmConcord& w = *frmConcord;
        w.cboChoix->setText(u"LSG"_s);
        w.txtMots->setText(mot);
        w.txtMots_Change();
        // The LSG page is built only while the window is shown.
        w.Show();
        w.btnChercher_Click();
    } else if (version == u"Darby"_s) {
        FrmTamoGraphe& t = *frmTamoGraphe;
        t.txtRecherche->setText(mot);
        t.cboversion->setText(u"Darby"_s);
        t.btnRechercher_Click();
        t.Show();
    }
}

// "Recherche forme exacte" of the Greek context menu.
void FrmBible::mnuFormeExacte_Click() {
    const QString mot = vb::Trim(txtPassage->SelText());
    const QString version = cboversion->Text();
    if (version == u"NA27"_s || version == u"LXX"_s) {
        FrmConcord& w = *frmConcord;
        w.txtMots->setText(mot);
        setFontName(w.txtMots, u"Bwgrkn"_s);
        w.cboChoix->setText(version);
        w.btnChercher_Click();
        w.Show();
        return;
    }
    static const QStringList ownCorpus = {u"APF-G"_s, u"NA26+"_s, u"Tischendorf+"_s, u"WH+"_s};
    FrmTamoGraphe& t = *frmTamoGraphe;
    if (ownCorpus.contains(version)) t.cboversion->setText(version);
    t.txtRecherche->setText(mot);
    t.btnRechercher_Click();
    t.Show();
}

// "Recherche toutes les formes": the lemma search of the selection as it stands.
void FrmBible::mnuLemme_Click() {
    QString mot = txtPassage->SelText();
    const QString version = cboversion->Text();
    if (version == u"NA27"_s)
        fctRechercheLemmatiqueNA27(mot);
    else if (version == u"LXX"_s)
        fctRechercheLemmatiqueLXX(mot);
}

namespace {

// A word page of the parallel-page window: the word, the corpus, the word box's font, the search,
// then the window shown.
void searchWordPage(const QString& mot, const QString& corpus, bool setFont) {
    FrmConcord& w = *frmConcord;
    w.txtMots->setText(mot);
    w.cboChoix->setText(corpus);
    if (setFont) w.txtMots_Change();
    w.btnChercher_Click();
    w.Show();
}

}  // namespace

// "Chercher la forme exacte" of the Hebrew context menu.
void FrmBible::mnuConcordBHS_Click() { searchWordPage(vb::Trim(txtPassage->SelText()), u"BHS"_s, true); }

// "Chercher sans accents ni cantillation": the word without its vowels and accents, in the TM.
void FrmBible::mnuConcordBHS2_Click() {
    QString mot = vb::Trim(txtPassage->SelText());
    fctEnleverCantillation(mot);
    searchWordPage(mot, u"TM"_s, true);
}

// "TamoGraphê" of the Latin context menu.
void FrmBible::mnuVulTG_Click() { searchWordPage(vb::Trim(txtPassage->SelText()), u"Vulgate"_s, false); }

}  // namespace kestrin
