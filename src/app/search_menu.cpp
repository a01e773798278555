#include "app/frm_bible.h"
#include "search/frm_recherche.h"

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
    w.cboversion->setText(u"LSG"_qs);
    w.cboversion_LostFocus();
    w.btnGo_Click();
    w.Show();
}

}  // namespace kestrin
