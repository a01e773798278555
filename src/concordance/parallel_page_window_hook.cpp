#include "concordance/fct_concordance.h"

namespace kestrin {

// The parallel-page window is not part of the program yet: it is never visible, so the LSG
// concordance always lists its hits in the concordance window and never reaches the page.
bool isParallelPageWindowVisible() { return false; }

void showWordConcordancePage(const QString&, const QStringList&) {}

}  // namespace kestrin
