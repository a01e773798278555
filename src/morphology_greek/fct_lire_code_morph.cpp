/*
 * Decodes a Greek morphology code and passes the result to the analysis window and to the search
 * assistant. A code that cannot be decoded leaves both as they were.
 */
#include "morphology_greek/frm_analyse_morphologique.h"
#include "morphology_greek/frm_assistant.h"
#include "morphology_greek/greek_code.h"
#include "morphology_greek/greek_morphology.h"

namespace kestrin {

void fctLireCodeMorph(QString& code) {
    const GreekCodeDecoding d = decodeGreekCode(code);
    if (!d.decoded) return;
    if (d.caption || d.collapseDoubleBlanks) {
        Label* lbl = frmAnalyseMorphologique->lblAnalyse;
        // The new caption is worked out from the one already shown, so it can depend on earlier
        // calls.
        lbl->setCaption(d.captionAfter(lbl->Caption()));
    }
    if (d.showsAnalysisWindow) frmAnalyseMorphologique->Show();
    // The search assistant's boxes start from the morphology just decoded.
    FrmAssistant& a = *frmAssistant;
    const auto boxes = a.boxes();
    // Stops at the shorter of the two lists, so surplus values or boxes are ignored.
    for (qsizetype i = 0; i < d.boxes.size() && i < qsizetype(boxes.size()); ++i)
        boxes[i]->setText(d.boxes[i]);
    if (d.writesCbo7()) a.cbo7->show();
}

}  // namespace kestrin
