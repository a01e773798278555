#include "app/frm_bible.h"
#include "parallel/frm_apparat.h"
#include "parallel/frm_nt_papyri.h"

namespace kestrin {

// The apparatus window takes the current passage when it is created; an open one only comes
// forward.
void FrmBible::mnuFRMApparat_Click() {
    frmApparat.get();
    frmApparat->Show();
}

void FrmBible::mnuNewApparatCritique_Click() { mnuFRMApparat_Click(); }

// The manuscripts window opens on "p1" in the mode "GNT mss".
void FrmBible::mnuManuscrits_Click() {
    frmNTPapyri.get();
    frmNTPapyri->Show();
}

}  // namespace kestrin
