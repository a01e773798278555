#include "app/frm_bible.h"

namespace kestrin {

// The interlinear window is not part of the program yet: both commands do nothing and their menu
// items stay disabled (menuItemsAwaitingTheirCommand).
void FrmBible::mnuAutomatos_Click() {}
void FrmBible::mnuBHSLXX_Click() {}

}  // namespace kestrin
