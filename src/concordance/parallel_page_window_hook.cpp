#include "concordance/fct_concordance.h"
#include "concordance/frm_concord.h"
#include "concordance/shown_page.h"
#include "concordance/word_concordance_pages.h"

namespace kestrin {

// The parallel-page window counts as open while it is shown; asking does not create it.
bool isParallelPageWindowVisible() { return frmConcord.exists() && frmConcord->Visible(); }

void showWordConcordancePage(const QString& mot, const QStringList& hitLines) {
    showPage(frmConcord->ctlResultat, wordConcordancePageLSG(mot, hitLines));
}

}  // namespace kestrin
