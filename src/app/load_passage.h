#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace kestrin {

class FrmBible;

// The request a load hands to a reader: book name, chapter and verse as read from the main window;
// readers may rewrite them.
struct PassageRequest {
    QString livre;
    QString chapitre;
    QString verset;
};

// One row of the dispatch chain: the version names it serves and what it does.
struct DispatchRow {
    using Action = std::function<void(FrmBible&, PassageRequest&)>;
    QStringList versions;
    Action action;
};

// The chain, in order; the first row whose names include the version name runs.
const std::vector<DispatchRow>& loadPassageChain();

// The load-passage operation of the main window: reads the current passage, empties the passage
// box, sets its alignment and runs the row of the version name; a name no row serves shows
// "Pas de verset". A failing step is abandoned and the operation carries on.
void loadPassage(FrmBible& w);

}  // namespace kestrin
