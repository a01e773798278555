/*
 * Turns the version name chosen in the main window into the one action that fills the passage box.
 * loadPassage copies book, chapter and verse into a PassageRequest, clears and aligns the box,
 * then walks the static table of loadPassageChain until a row lists the name. Clearing, reading
 * and dispatch each run inside runStep, so a failure in one does not keep the next from running.
 */
#include "app/load_passage.h"

#include "app/frm_bible.h"
#include "app/passage_documents.h"
#include "app/passage_row_actions.h"
#include "common/file_error.h"
#include "parallel/frm_wlc.h"
#include "readers/ancient_corpora.h"
#include "readers/chapter_structured.h"
#include "readers/coded_records.h"
#include "readers/per_book.h"
#include "readers/reference_lines.h"
#include "readers/spaced_records.h"
#include "readers/strong_tagged.h"
#include "readers/tagged_greek.h"

using namespace Qt::StringLiterals;

namespace kestrin {
namespace {

using Reader = void (*)(QString& livre, QString& chapitre, QString& verset);

// A row that calls a reader with the request.
DispatchRow::Action reader(Reader f) {
    // The lambda holds its own copy of the function pointer and passes the strings of the request
    // by reference. A chapter rewritten by a reader therefore changes r, not the text box of the
    // window.
    return [f](FrmBible&, PassageRequest& r) { f(r.livre, r.chapitre, r.verset); };
}

}  // namespace

// Names are compared whole and with case, so "BHS" does not catch "BHS+" and "LSG" does not catch
// "LSG & Strong". The BHS/LXX row ignores the request: its window command reads the controls again
// by itself.
const std::vector<DispatchRow>& loadPassageChain() {
    // One row per version name, in the order the names are tested.
    static const std::vector<DispatchRow> chain = {
        {{u"TM"_s}, readTMRow},
        {{u"BHS"_s}, readBHSRow},
        {{u"NET"_s, u"JPS"_s}, reader(fctLireNET)},
        {{u"LSG & Strong"_s}, reader(fctLireLSGStrong2)},
        {{u"BHS/LXX"_s}, [](FrmBible& w, PassageRequest&) { w.mnuBHSLXX_Click(); }},
        {{u"WLC"_s}, [](FrmBible&, PassageRequest& r) { showWLCPassage(r.livre, r.chapitre, r.verset); }},
        {{u"Chouraqui"_s}, reader(fctLireChouraqui)},
        {{u"Tresmontant"_s}, reader(fctLireTresmontant)},
        {{u"WHM"_s}, readWHMRow},
        {{u"W/H & Strong"_s}, reader(fctLireWestcottHortParsed)},
        {{u"BHS+"_s}, reader(fctLireBHSStrongs)},
        {{u"Fillion"_s}, reader(fctLireFillion)},
        {{u"APF-G"_s}, reader(fctLirePereGrecs)},
        {{u"Lightfoot"_s}, reader(fctLirePeresEn)},
        {{u"Homère"_s}, reader(fctLireHomere)},
        {{u"ANF"_s}, reader(fctLireANF)},
        {{u"APF-F"_s}, openApostolicFathersEdition},
        {{u"APF-E"_s}, reader(fctLirePeresEn)},
        {{u"TMN"_s}, reader(fctLireTMN)},
        {{u"SG"_s}, readSGRow},
        {{u"Martin"_s}, reader(fctLireMRT)},
        {{u"Ostervald"_s}, reader(fctLireOST)},
        {{u"Tischendorf+"_s}, reader(fctLireTIS)},
        {{u"WTM"_s}, readWTMRow},
        {{u"NA27"_s}, readNA27Row},
        {{u"WH+"_s}, readWHPlusRow},
        {{u"LXX"_s}, readLXXRow},
        {{u"Stephanus"_s}, readStephanusRow},
        {{u"Scrivener"_s}, readScrivenerRow},
        {{u"NA26+"_s}, readNA26Row},
        {{u"LSG"_s}, reader(fctLireLSG)},
        {{u"NEG+"_s}, reader(fctLireNEG)},
        {{u"LSG+"_s}, reader(fctLireLSGStrong)},
        {{u"JER"_s}, reader(fctLireJerusalem)},
        {{u"BFC"_s}, reader(fctLireBFC)},
        {{u"Darby"_s}, reader(fctLireDarby)},
        {{u"NBS"_s}, referenceThenReader(fctVersetNBS)},
        {{u"TOB"_s}, referenceThenReader(fctLireTOB)},
        {{u"DIAGLOTT"_s}, referenceThenReader(fctDiaglott)},
        {{u"NT Annoté"_s}, referenceThenReader(fctLireNTDF)},
        {{u"Vulgate"_s}, reader(fctLireVulgate)},
        {{u"Crampon"_s}, reader(fctLireCRP)},
        {{u"ASV"_s}, reader(fctLireASV)},
        {{u"KJV"_s}, reader(fctLireKJV)},
        {{u"YLT"_s}, reader(fctLireYLT)},
        {{u"WEB"_s}, reader(fctLireWEB)},
        {{u"Flavius Josèphe"_s, u"Flavius Josèphe - En"_s}, reader(fctLireFlaviusJosephe)},
        {{u"Flavius Josèphe - Fr"_s}, openJosephusEdition},
        {{u"BBE"_s}, reader(fctLireBBE)},
        {{u"DR"_s}, reader(fctLireDR)},
        {{u"WBST"_s}, reader(fctLireWebster)},
    };
    return chain;
}

// The request lives outside the steps. If reading the chapter fails, the row still runs with the
// book filled in and the chapter and verse empty.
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
        // Left has to be set explicitly, because an earlier load may have left the box
        // right-aligned. "BHS+" is none of these three names, so it gets Left here.
        const bool right = v == u"BHS" || v == u"WHM" || v == u"TM";
        w.txtPassage->setAlignment(right ? Alignment::Right : Alignment::Left);
    });
    // The version name is read afresh at each test of the chain.
    for (const DispatchRow& row : loadPassageChain()) {
        if (row.versions.contains(w.cboversion->Text())) {
            // The return follows whether the action succeeded or failed, so a failing reader does
            // not end in the "Pas de verset" message.
            runStep([&] { row.action(w, r); });
            return;
        }
    }
    // Reached only when no row lists the name, for example when the version box is empty.
    runStep([&] {
        w.txtPassage->setFontName(u"Times New Roman"_s);
        w.txtPassage->setText(u"Pas de verset"_s);
    });
}

}  // namespace kestrin
