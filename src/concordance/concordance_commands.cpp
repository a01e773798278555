/*
 * Pairs menu item names with small functions, each of which calls the click handler of the same
 * name on the main window it is handed.
 */
#include "app/frm_bible.h"
#include "app/menu_commands.h"

using namespace Qt::StringLiterals;

namespace kestrin {

// The menu items of the concordance windows, the parallel-page window and the word pages.
MenuCommands concordanceCommands() {
    // The lambdas capture nothing and get the window only when they are called, so building this
    // table needs no window and ties no row to one.
    return {
        {u"mnuTamoG"_s, [](FrmBible& w) { w.mnuTamoG_Click(); }},
        {u"mnuTGC"_s, [](FrmBible& w) { w.mnuTGC_Click(); }},
        {u"mnuTG"_s, [](FrmBible& w) { w.mnuTG_Click(); }},
        {u"mnuFrTamoGraphê"_s, [](FrmBible& w) { w.mnuFrTamoGraphê_Click(); }},
        {u"mnuFormeExacte"_s, [](FrmBible& w) { w.mnuFormeExacte_Click(); }},
        {u"mnuLemme"_s, [](FrmBible& w) { w.mnuLemme_Click(); }},
        {u"mnuConcordBHS"_s, [](FrmBible& w) { w.mnuConcordBHS_Click(); }},
        {u"mnuConcordBHS2"_s, [](FrmBible& w) { w.mnuConcordBHS2_Click(); }},
        {u"mnuVulTG"_s, [](FrmBible& w) { w.mnuVulTG_Click(); }},
    };
}

}  // namespace kestrin
