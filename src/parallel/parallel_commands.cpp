#include "app/frm_bible.h"
#include "app/menu_commands.h"

using namespace Qt::StringLiterals;

namespace kestrin {

// The menu items of the parallel and critical text windows.
MenuCommands parallelCommands() {
    return {
        {u"mnuFRMApparat"_s, [](FrmBible& w) { w.mnuFRMApparat_Click(); }},
        {u"mnuNewApparatCritique"_s, [](FrmBible& w) { w.mnuNewApparatCritique_Click(); }},
        {u"mnuManuscrits"_s, [](FrmBible& w) { w.mnuManuscrits_Click(); }},
    };
}

}  // namespace kestrin
