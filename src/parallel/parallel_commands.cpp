/*
 * Ties the names of eight menu items to the click handlers of the main window.
 */
#include "app/frm_bible.h"
#include "app/menu_commands.h"

using namespace Qt::StringLiterals;

namespace kestrin {

// The menu items of the parallel and critical text windows.
MenuCommands parallelCommands() {
    // The lambdas capture nothing and act on the window they are given, so the table can be built
    // before a window exists. A new item needs its name and its handler here.
    return {
        {u"mnuFRMApparat"_s, [](FrmBible& w) { w.mnuFRMApparat_Click(); }},
        {u"mnuNewApparatCritique"_s, [](FrmBible& w) { w.mnuNewApparatCritique_Click(); }},
        {u"mnuManuscrits"_s, [](FrmBible& w) { w.mnuManuscrits_Click(); }},
        {u"mnuBHSLXX"_s, [](FrmBible& w) { w.mnuBHSLXX_Click(); }},
        {u"mnuAutomatos"_s, [](FrmBible& w) { w.mnuAutomatos_Click(); }},
        {u"mnuVerseKestrinNA27"_s, [](FrmBible& w) { w.mnuVerseKestrinNA27_Click(); }},
        {u"mnuVerseKestrin"_s, [](FrmBible& w) { w.mnuVerseKestrin_Click(); }},
        {u"mnuVerseKestrinFr"_s, [](FrmBible& w) { w.mnuVerseKestrinFr_Click(); }},
    };
}

}  // namespace kestrin
