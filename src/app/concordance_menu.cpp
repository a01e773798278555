#include "app/frm_bible.h"
#include "concordance/frm_tamo_graphe.h"

namespace kestrin {

// Opens the concordance window empty; the check mark keeps its deferred search idle from now on.
void FrmBible::mnuTamoG_Click() {
    frmTamoGraphe->Show();
    mnuTamoG->setChecked(true);
}

// Fills the concordance window with the selection as it stands and the current version; its
// deferred search runs the search.
void FrmBible::mnuTGC_Click() { frmTamoGraphe->fillAndWait(txtPassage->SelText(), cboversion->Text()); }

}  // namespace kestrin
