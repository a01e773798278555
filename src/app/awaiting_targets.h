#pragma once
#include <QStringList>

// Word actions whose target window or procedure is not built yet, beside the menu items awaiting
// their command (app/main_menu.h). Each entry names the action and what it will hand the word to;
// it runs nothing until then. The work that builds a target fills in the action and the entry
// leaves its list.
namespace kestrin {

// Rows of the passage box's double-click chain (app/word_double_click.cpp), as
// "row N (versions): target".
const QStringList& doubleClickRowsAwaitingTheirTarget();

// Branches of the double-click analysis dispatch fctDoubleCliqueMP
// (morphology_greek/fct_double_clique_mp.cpp), as "branch N (versions): target".
const QStringList& analysisBranchesAwaitingTheirTarget();

}  // namespace kestrin
