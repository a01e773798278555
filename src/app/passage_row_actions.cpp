#include "app/passage_row_actions.h"

#include "app/frm_bible.h"
#include "common/file_error.h"
#include "readers/readers_hebrew.h"
#include "readers/readers_keyed.h"

namespace kestrin {

// A reader that fails is abandoned; the steps after it in the row still run.
void readTMRow(FrmBible& w, PassageRequest& r) {
    runStep([&] {
        if (w.cbolivre->Text() == u"Matthieu") {
            w.cbolivre->setText(u"Genèse"_qs);
            r.livre = u"Genèse"_qs;
        }
    });
    runStep([&] { w.txtPassage->setFontName(u"OLBHEB"_qs); });
    runStep([&] { fctLireBHS(r.livre, r.chapitre, r.verset); });
    runStep([&] {
        w.lblchapitre->setCaption(w.cbolivre->Text() + u' ' + w.txtChapitre->Text() + u':' +
                                  w.txtVerset->Text());
    });
    runStep([&] {
        w.txtPassage->setToolTipText(u"Double-cliquez sur un mot pour l'analyser ou le définir"_qs);
    });
}

void readBHSRow(FrmBible& w, PassageRequest& r) {
    runStep([&] { w.txtPassage->setFontName(u"Bwhebb"_qs); });
    runStep([&] { fctLireBHSV(r.livre, r.chapitre, r.verset); });
}

void readSGRow(FrmBible& w, PassageRequest& r) {
    runStep([&] { fctLireHNT(r.livre, r.chapitre, r.verset); });
    runStep([&] { w.txtPassage->setRightToLeft(true); });
    runStep([&] { w.txtPassage->setAlignment(Alignment::Right); });
}

DispatchRow::Action referenceThenReader(void (*f)(QString&, QString&, QString&)) {
    return [f](FrmBible& w, PassageRequest& r) {
        runStep([&] { w.lblchapitre->setCaption(r.livre + u' ' + r.chapitre + u':' + r.verset); });
        runStep([&] { f(r.livre, r.chapitre, r.verset); });
    };
}

}  // namespace kestrin
