#include "app/frm_bible.h"
#include "parallel/frm_rwp.h"

namespace kestrin {

// The word-pictures window at the current passage: book, chapter, then verse, whose write makes
// the window read the commentary.
void FrmBible::mnuRWP_Click() {
    frmRWP.get();
    frmRWP->cbolivre->setText(cbolivre->Text());
    frmRWP->txtChapitre->setText(txtChapitre->Text());
    frmRWP->txtVerset->setText(txtVerset->Text());
    frmRWP->Show();
}

void FrmBible::mnuRWPCont_Click() {
    const QString livre = cbolivre->Text();
    const QString chapitre = txtChapitre->Text();
    const QString verset = txtVerset->Text();
    frmRWP.get();
    frmRWP->cbolivre->setText(livre);
    frmRWP->txtChapitre->setText(chapitre);
    frmRWP->txtVerset->setText(verset);
    frmRWP->Show();
}

void FrmBible::mnuFrRWP_Click() { mnuRWPCont_Click(); }

}  // namespace kestrin
