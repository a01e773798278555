#include "app/frm_bible.h"
#include "app/menu_commands.h"

namespace kestrin {

// The menu items of the concordance windows, the parallel-page window and the word pages.
MenuCommands concordanceCommands() {
    return {
        {u"mnuTamoG"_qs, [](FrmBible& w) { w.mnuTamoG_Click(); }},
        {u"mnuTGC"_qs, [](FrmBible& w) { w.mnuTGC_Click(); }},
        {u"mnuTG"_qs, [](FrmBible& w) { w.mnuTG_Click(); }},
        {u"mnuFrTamoGraphê"_qs, [](FrmBible& w) { w.mnuFrTamoGraphê_Click(); }},
        {u"mnuFormeExacte"_qs, [](FrmBible& w) { w.mnuFormeExacte_Click(); }},
        {u"mnuLemme"_qs, [](FrmBible& w) { w.mnuLemme_Click(); }},
        {u"mnuConcordBHS"_qs, [](FrmBible& w) { w.mnuConcordBHS_Click(); }},
        {u"mnuConcordBHS2"_qs, [](FrmBible& w) { w.mnuConcordBHS2_Click(); }},
        {u"mnuVulTG"_qs, [](FrmBible& w) { w.mnuVulTG_Click(); }},
    };
}

}  // namespace kestrin
