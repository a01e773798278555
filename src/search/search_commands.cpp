#include "app/frm_bible.h"
#include "app/menu_commands.h"

namespace kestrin {

// The menu items of the word search windows.
MenuCommands searchCommands() {
    return {
        {u"mnuRechercheDetaillees"_qs, [](FrmBible& w) { w.mnuRechercheDetaillees_Click(); }},
        {u"mnuRM_LSG"_qs, [](FrmBible& w) { w.mnuRM_LSG_Click(); }},
        {u"mnuRM_NA27"_qs, [](FrmBible& w) { w.mnuRM_NA27_Click(); }},
        {u"mnuRM_BHS"_qs, [](FrmBible& w) { w.mnuRM_BHS_Click(); }},
    };
}

}  // namespace kestrin
