#include "app/frm_bible.h"
#include "common/word_cleaning.h"
#include "parallel/frm_bhslxx.h"
#include "parallel/frm_interlineaire.h"
#include "platform/services.h"

using namespace Qt::StringLiterals;

namespace kestrin {

// The interlinear window builds its page when it is created; an open one only comes forward with
// the page it has.
void FrmBible::mnuAutomatos_Click() {
    frmInterlineaire.get();
    frmInterlineaire->Show();
}

// The BHS/LXX window is filled without being shown; the interlinear window reads it for its page.
void FrmBible::mnuBHSLXX_Click() {
    QString testament = cbolivre->Text();
    fctVerseKestrinFr(testament);
    if (testament == u"nt"_s) {
        MsgBox(u"Le module BHS/LXX n'est disponible que pour l'Ancien Testament."_s,
               vbInformation + vbOKOnly);
        return;
    }
    const QString livre = cbolivre->Text();
    const QString chapitre = txtChapitre->Text();
    const QString verset = txtVerset->Text();
    FrmBHSLXX& parallel = *frmBHSLXX;
    parallel.cbolivre->setText(livre);
    parallel.txtChapitre->setText(chapitre);
    parallel.txtVerset->setText(verset);
    parallel.btnGo_Click();
    mnuAutomatos_Click();
}

void FrmBible::mnuVerseKestrinNA27_Click() { mnuAutomatos_Click(); }
void FrmBible::mnuVerseKestrin_Click() { mnuAutomatos_Click(); }
void FrmBible::mnuVerseKestrinFr_Click() { mnuAutomatos_Click(); }

}  // namespace kestrin
