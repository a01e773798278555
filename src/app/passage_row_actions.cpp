/*
 * Carries out version rows that need work around the reader call, such as fonts, captions,
 * alignment and swaps between "Genèse" and "Matthieu". Each action takes the main window and the
 * request, and hands the request's book, chapter and verse to a reader. A step wrapped in runStep
 * can fail without stopping the next one, whereas a reader called bare comes last in its action.
 * The book box and the request are separate copies of the book name, and the rows differ in which
 * of them they change.
 */
#include "app/passage_row_actions.h"

#include "app/frm_bible.h"
#include "common/file_error.h"
#include "morphology_hebrew/frm_whm.h"
#include "readers/chapter_structured.h"
#include "readers/coded_records.h"
#include "readers/hebrew.h"
#include "readers/reference_lines.h"
#include "readers/spaced_records.h"
#include "readers/strong_tagged.h"
#include "readers/tagged_greek.h"

using namespace Qt::StringLiterals;

namespace kestrin {
namespace {

void greekFont(FrmBible& w) {
    w.txtPassage->setFontName(u"Bwgrkn"_s);
    w.txtPassage->setFontSize(14);
}

// The Greek New Testament rows show Matthieu in the book box where it held "Genèse".
bool bookBoxGenesisToMatthew(FrmBible& w) {
    // The result tells whether the box was changed, so that a caller can change the request in the
    // same case only.
    if (w.cbolivre->Text() != u"Genèse") return false;
    w.cbolivre->setText(u"Matthieu"_s);
    return true;
}

}  // namespace

// A reader that fails is abandoned; the steps after it in the row still run.
void readTMRow(FrmBible& w, PassageRequest& r) {
    runStep([&] {
        // Box and request change together because the reader takes the book from the request and
        // the caption takes it from the box: "Matthieu" 1:1 is read and captioned as "Genèse 1:1".
        if (w.cbolivre->Text() == u"Matthieu") {
            w.cbolivre->setText(u"Genèse"_s);
            r.livre = u"Genèse"_s;
        }
    });
    runStep([&] { w.txtPassage->setFontName(u"OLBHEB"_s); });
    runStep([&] { fctLireBHS(r.livre, r.chapitre, r.verset); });
    runStep([&] {
        w.lblchapitre->setCaption(w.cbolivre->Text() + u' ' + w.txtChapitre->Text() + u':' +
                                  w.txtVerset->Text());
    });
    runStep(
        [&] { w.txtPassage->setToolTipText(u"Double-cliquez sur un mot pour l'analyser ou le définir"_s); });
}

void readBHSRow(FrmBible& w, PassageRequest& r) {
    runStep([&] { w.txtPassage->setFontName(u"Bwhebb"_s); });
    runStep([&] { fctLireBHSV(r.livre, r.chapitre, r.verset); });
}

void readWHMRow(FrmBible& w, PassageRequest& r) {
    runStep([&] {
        if (r.livre == u"Matthieu") r.livre = u"Genèse"_s;
    });
    runStep([&] { fctLireWHM(r.livre, r.chapitre, r.verset); });
    // Ends the substitution made for the WHM reader: the BHS reader gets the book the box shows,
    // not the "Genèse" put into the request above.
    runStep([&] { r.livre = w.cbolivre->Text(); });
    runStep([&] { fctLireBHSV(r.livre, r.chapitre, r.verset); });
    runStep([&] { w.txtPassage->setAlignment(Alignment::Right); });
    FrmWHM& whm = *frmWHM;
    // Must follow the BHS reader, whose verse is what the passage box holds by now.
    runStep([&] { whm.RichTextBox1->setText(w.txtPassage->Text()); });
    runStep([&] {
        whm.cbolivre->setText(w.cbolivre->Text());
        whm.txtChapitre->setText(w.txtChapitre->Text());
        whm.txtVerset->setText(w.txtVerset->Text());
    });
    runStep([&] { whm.setCaption(u"WHM - Analyse morphologique : "_s + w.lblchapitre->Caption()); });
    // The main window hides only when the window is there to take its place: a book without a
    // module leaves the reader's window unshown.
    runStep([&] {
        if (whm.Visible()) w.Hide();
    });
}

void readSGRow(FrmBible& w, PassageRequest& r) {
    runStep([&] { fctLireHNT(r.livre, r.chapitre, r.verset); });
    runStep([&] { w.txtPassage->setRightToLeft(true); });
    runStep([&] { w.txtPassage->setAlignment(Alignment::Right); });
}

void readNA27Row(FrmBible& w, PassageRequest& r) {
    runStep([&] { fctLireNA27(r.livre, r.chapitre, r.verset); });
    greekFont(w);
}

void readWHPlusRow(FrmBible& w, PassageRequest& r) {
    bookBoxGenesisToMatthew(w);
    // Copies the box even when no swap took place, so a different book in the request is
    // overwritten.
    r.livre = w.cbolivre->Text();
    runStep([&] { fctLireWHPlus(r.livre, r.chapitre, r.verset); });
    greekFont(w);
}

void readLXXRow(FrmBible& w, PassageRequest& r) {
    // Set before the reader because that call is not wrapped in runStep; the font is in place even
    // if the reader fails.
    greekFont(w);
    fctLireLXX(r.livre, r.chapitre, r.verset);
}

void readWTMRow(FrmBible&, PassageRequest& r) {
    QString mot;
    fctLireWTM(r.livre, r.chapitre, r.verset, mot);
}

// The request keeps "Genèse": the reader turns a book outside the New Testament into Matthieu.
void readStephanusRow(FrmBible& w, PassageRequest& r) {
    bookBoxGenesisToMatthew(w);
    fctLireStephanos(r.livre, r.chapitre, r.verset);
}

void readScrivenerRow(FrmBible& w, PassageRequest& r) {
    bookBoxGenesisToMatthew(w);
    fctLireScrivener(r.livre, r.chapitre, r.verset);
}

void readNA26Row(FrmBible& w, PassageRequest& r) {
    // The request changes only if the box held "Genèse"; with any other book in the box, it goes
    // to the reader as it came.
    if (bookBoxGenesisToMatthew(w)) r.livre = u"Matthieu"_s;
    fctLireNA26(r.livre, r.chapitre, r.verset);
}

DispatchRow::Action referenceThenReader(void (*f)(QString&, QString&, QString&)) {
    // The reader pointer is captured by value, so the action stays valid after this function
    // returns. The caption is written first because the reader receives the request's strings by
    // non-const reference and could alter them.
    return [f](FrmBible& w, PassageRequest& r) {
        runStep([&] { w.lblchapitre->setCaption(r.livre + u' ' + r.chapitre + u':' + r.verset); });
        runStep([&] { f(r.livre, r.chapitre, r.verset); });
    };
}

}  // namespace kestrin
