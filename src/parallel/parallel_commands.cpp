#include "app/frm_bible.h"
#include "app/menu_commands.h"

namespace kestrin {

// The menu items of the parallel and critical text windows.
MenuCommands parallelCommands() {
    return {
        {QStringLiteral("mnuFRMApparat"), [](FrmBible& w) { w.mnuFRMApparat_Click(); }},
        {QStringLiteral("mnuNewApparatCritique"), [](FrmBible& w) { w.mnuNewApparatCritique_Click(); }},
        {QStringLiteral("mnuManuscrits"), [](FrmBible& w) { w.mnuManuscrits_Click(); }},
    };
}

}  // namespace kestrin
