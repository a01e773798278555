#include "app/frm_bible.h"
#include "app/menu_commands.h"

namespace kestrin {

// The menu items of the concordance windows.
MenuCommands concordanceCommands() {
    return {
        {u"mnuTamoG"_qs, [](FrmBible& w) { w.mnuTamoG_Click(); }},
        {u"mnuTGC"_qs, [](FrmBible& w) { w.mnuTGC_Click(); }},
    };
}

}  // namespace kestrin
