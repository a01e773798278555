#include "app/load_passage.h"

#include "app/frm_bible.h"
#include "app/passage_row_actions.h"
#include "common/file_error.h"
#include "app/passage_documents.h"
#include "readers/reference_lines.h"
#include "readers/coded_records.h"
#include "readers/ancient_corpora.h"
#include "readers/chapter_structured.h"
#include "readers/spaced_records.h"
#include "readers/strong_tagged.h"
#include "readers/per_book.h"
#include "readers/tagged_greek.h"
#include "parallel/frm_wlc.h"

namespace kestrin {
namespace {

using Reader = void (*)(QString& livre, QString& chapitre, QString& verset);

// A row that calls a reader with the request.
DispatchRow::Action reader(Reader f) {
    return [f](FrmBible&, PassageRequest& r) { f(r.livre, r.chapitre, r.verset); };
}

}  // namespace

const std::vector<DispatchRow>& loadPassageChain() {
    // One row per version name, in the order the names are tested.
    static const std::vector<DispatchRow> chain = {
        {{u"TM"_qs}, readTMRow},
        {{u"BHS"_qs}, readBHSRow},
        {{u"NET"_qs, u"JPS"_qs}, reader(fctLireNET)},
        {{u"LSG & Strong"_qs}, reader(fctLireLSGStrong2)},
        {{u"WLC"_qs}, [](FrmBible&, PassageRequest& r) { showWLCPassage(r.livre, r.chapitre, r.verset); }},
        {{u"Chouraqui"_qs}, reader(fctLireChouraqui)},
        {{u"Tresmontant"_qs}, reader(fctLireTresmontant)},
        {{u"W/H & Strong"_qs}, reader(fctLireWestcottHortParsed)},
        {{u"BHS+"_qs}, reader(fctLireBHSStrongs)},
        {{u"Fillion"_qs}, reader(fctLireFillion)},
        {{u"APF-G"_qs}, reader(fctLirePereGrecs)},
        {{u"Lightfoot"_qs}, reader(fctLirePeresEn)},
        {{u"Homère"_qs}, reader(fctLireHomere)},
        {{u"ANF"_qs}, reader(fctLireANF)},
        {{u"APF-F"_qs}, openApostolicFathersEdition},
        {{u"APF-E"_qs}, reader(fctLirePeresEn)},
        {{u"TMN"_qs}, reader(fctLireTMN)},
        {{u"SG"_qs}, readSGRow},
        {{u"Martin"_qs}, reader(fctLireMRT)},
        {{u"Ostervald"_qs}, reader(fctLireOST)},
        {{u"Tischendorf+"_qs}, reader(fctLireTIS)},
        {{u"WTM"_qs}, readWTMRow},
        {{u"NA27"_qs}, readNA27Row},
        {{u"WH+"_qs}, readWHPlusRow},
        {{u"LXX"_qs}, readLXXRow},
        {{u"Stephanus"_qs}, readStephanusRow},
        {{u"Scrivener"_qs}, readScrivenerRow},
        {{u"NA26+"_qs}, readNA26Row},
        {{u"LSG"_qs}, reader(fctLireLSG)},
        {{u"NEG+"_qs}, reader(fctLireNEG)},
        {{u"LSG+"_qs}, reader(fctLireLSGStrong)},
        {{u"JER"_qs}, reader(fctLireJerusalem)},
        {{u"BFC"_qs}, reader(fctLireBFC)},
        {{u"Darby"_qs}, reader(fctLireDarby)},
        {{u"NBS"_qs}, referenceThenReader(fctVersetNBS)},
        {{u"TOB"_qs}, referenceThenReader(fctLireTOB)},
        {{u"DIAGLOTT"_qs}, referenceThenReader(fctDiaglott)},
        {{u"NT Annoté"_qs}, referenceThenReader(fctLireNTDF)},
        {{u"Vulgate"_qs}, reader(fctLireVulgate)},
        {{u"Crampon"_qs}, reader(fctLireCRP)},
        {{u"ASV"_qs}, reader(fctLireASV)},
        {{u"KJV"_qs}, reader(fctLireKJV)},
        {{u"YLT"_qs}, reader(fctLireYLT)},
        {{u"WEB"_qs}, reader(fctLireWEB)},
        {{u"Flavius Josèphe"_qs, u"Flavius Josèphe - En"_qs}, reader(fctLireFlaviusJosephe)},
        {{u"Flavius Josèphe - Fr"_qs}, openJosephusEdition},
        {{u"BBE"_qs}, reader(fctLireBBE)},
        {{u"DR"_qs}, reader(fctLireDR)},
        {{u"WBST"_qs}, reader(fctLireWebster)},
    };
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
