/*
 * Runs the rows of the tagged Greek texts, WTM and the Diaglott, each passing the request's book,
 * chapter and verse to one reader. NA27 and WH+ set the font after a reader wrapped in runStep, so
 * it is applied even when reading fails; LXX calls its reader bare and therefore sets the font
 * first.
 */
#include "app/passage_rows_tagged.h"

#include "app/frm_bible.h"
#include "common/file_error.h"
#include "readers/readers_chapters.h"
#include "readers/readers_tagged.h"

namespace kestrin {
namespace {

void greekFont(FrmBible& w) {
    w.txtPassage->setFontName(QStringLiteral("Bwgrkn"));
    w.txtPassage->setFontSize(14);
}

}  // namespace

void readNA27Row(FrmBible& w, PassageRequest& r) {
    runStep([&] { fctLireNA27(r.livre, r.chapitre, r.verset); });
    greekFont(w);
}

void readWHPlusRow(FrmBible& w, PassageRequest& r) {
    if (w.cbolivre->Text() == u"Genèse") w.cbolivre->setText(QStringLiteral("Matthieu"));
    // Runs with or without a swap, so the box decides which book is read.
    r.livre = w.cbolivre->Text();
    runStep([&] { fctLireWHPlus(r.livre, r.chapitre, r.verset); });
    greekFont(w);
}

void readLXXRow(FrmBible& w, PassageRequest& r) {
    greekFont(w);
    fctLireLXX(r.livre, r.chapitre, r.verset);
}

void readWTMRow(FrmBible&, PassageRequest& r) {
    QString mot;
    fctLireWTM(r.livre, r.chapitre, r.verset, mot);
}

void readDiaglottRow(FrmBible& w, PassageRequest& r) {
    w.lblchapitre->setCaption(r.livre + u' ' + r.chapitre + u':' + r.verset);
    fctDiaglott(r.livre, r.chapitre, r.verset);
}

}  // namespace kestrin
