#include "morphology_greek/frm_analyse_morphologique.h"
#include "morphology_greek/greek_code.h"
#include "morphology_greek/greek_morphology.h"

namespace kestrin {

void fctLireCodeMorph(QString& code) {
    const GreekCodeDecoding d = decodeGreekCode(code);
    if (!d.decoded) return;
    if (d.caption || d.collapseDoubleBlanks) {
        Label* lbl = frmAnalyseMorphologique->lblAnalyse;
        lbl->setCaption(d.captionAfter(lbl->Caption()));
    }
    if (d.showsAnalysisWindow) frmAnalyseMorphologique->Show();
    // The search assistant's boxes (d.boxes) wait for the assistant window: see
    // morphologyLinksAwaitingTheirTarget().
}

}  // namespace kestrin
