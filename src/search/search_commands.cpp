#include "app/frm_bible.h"
#include "app/menu_commands.h"

namespace kestrin {

// The menu items of the word search windows. The Greek and Hebrew context items (mnuRM_NA27,
// mnuRM_BHS) wait for the Greek and Hebrew searches (searchPartsAwaitingTheirTarget).
MenuCommands searchCommands() {
    return {
        {u"mnuRechercheDetaillees"_qs, [](FrmBible& w) { w.mnuRechercheDetaillees_Click(); }},
        {u"mnuRM_LSG"_qs, [](FrmBible& w) { w.mnuRM_LSG_Click(); }},
    };
}

}  // namespace kestrin
