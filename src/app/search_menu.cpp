#include "app/frm_bible.h"
#include "common/vbstring.h"
#include "common/word_cleaning.h"
#include "search/frm_recherche.h"

using namespace Qt::StringLiterals;

namespace kestrin {

// Opens the word-search window as it stands.
void FrmBible::mnuRechercheDetaillees_Click() { frmRecherche->Show(); }

// Searches the French selection, untrimmed, as an exact phrase in "LSG"; with no selection the window
// opens as it stands.
void FrmBible::mnuRM_LSG_Click() {
    const QString selection = txtPassage->SelText();
    if (selection.isEmpty()) {
        frmRecherche->Show();
        return;
    }
    FrmRecherche& w = *frmRecherche;
    w.txtMots->setText(selection);
    w.txtMots_Change();
    w.cboversion->setText(u"LSG"_s);
    w.cboversion_LostFocus();
    w.btnGo_Click();
    w.Show();
}

// Searches the Greek selection, trimmed, in "NA27".
void FrmBible::mnuRM_NA27_Click() {
    const QString selection = vb::Trim(txtPassage->SelText());
    FrmRecherche& w = *frmRecherche;
    w.txtMots->setText(selection);
    w.txtMots_Change();
    w.cboversion->setText(u"NA27"_s);
    w.cboversion_LostFocus();
    w.btnGo_Click();
    w.Show();
}

// Searches the Hebrew selection, trimmed and without vowel points and cantillation marks, in the
// window's current mode.
void FrmBible::mnuRM_BHS_Click() {
    QString mot = vb::Trim(txtPassage->SelText());
    fctEnleverCantillation(mot);
    FrmRecherche& w = *frmRecherche;
    w.txtMots->setText(mot);
    w.btnGo_Click();
    w.Show();
}

}  // namespace kestrin
