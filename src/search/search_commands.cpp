#include "app/frm_bible.h"
#include "app/menu_commands.h"

using namespace Qt::StringLiterals;

namespace kestrin {

// The menu items of the word search windows.
MenuCommands searchCommands() {
    return {
        {u"mnuRechercheDetaillees"_s, [](FrmBible& w) { w.mnuRechercheDetaillees_Click(); }},
        {u"mnuRM_LSG"_s, [](FrmBible& w) { w.mnuRM_LSG_Click(); }},
        {u"mnuRM_NA27"_s, [](FrmBible& w) { w.mnuRM_NA27_Click(); }},
        {u"mnuRM_BHS"_s, [](FrmBible& w) { w.mnuRM_BHS_Click(); }},
    };
}

}  // namespace kestrin
