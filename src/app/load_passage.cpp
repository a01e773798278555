#include "app/load_passage.h"

#include "app/frm_bible.h"
#include "common/file_error.h"

namespace kestrin {

const std::vector<DispatchRow>& loadPassageChain() {
    static const std::vector<DispatchRow> chain = {};
    return chain;
}

void loadPassage(FrmBible& w) {
    PassageRequest r;
    runStep([&] {
        r.livre = w.cbolivre->Text();
        r.chapitre = w.txtChapitre->Text();
        r.verset = w.txtVerset->Text();
    });
    runStep([&] { w.txtPassage->setText(QString()); });
    runStep([&] {
        const QString v = w.cboversion->Text();
        const bool right = v == u"BHS" || v == u"WHM" || v == u"TM";
        w.txtPassage->setAlignment(right ? Alignment::Right : Alignment::Left);
    });
    // The version name is read afresh at each test of the chain.
    for (const DispatchRow& row : loadPassageChain()) {
        if (row.versions.contains(w.cboversion->Text())) {
            runStep([&] { row.action(w, r); });
            return;
        }
    }
    runStep([&] {
        w.txtPassage->setFontName(QStringLiteral("Times New Roman"));
        w.txtPassage->setText(QStringLiteral("Pas de verset"));
    });
}

}  // namespace kestrin
