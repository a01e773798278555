/*
 * Shows two books in the viewer windows instead of reading them into the passage box. Before a PDF
 * is loaded, a check that the book is installed ends the function if it is not, leaving the viewer
 * untouched. The viewer calls then run as separate steps, so one that fails does not keep the next
 * from running. Neither function uses the request.
 */
#include "app/passage_documents.h"

#include "app/frm_bible.h"
#include "app/load_passage.h"
#include "common/file_error.h"
#include "common/install_folder.h"
#include "common/work_titles.h"
#include "library/frm_browser.h"
#include "library/frm_pdf.h"
#include "library/library_viewers.h"
#include "library/web_hosts.h"
#include "platform/services.h"

using namespace Qt::StringLiterals;

namespace kestrin {
void openApostolicFathersEdition(FrmBible&, PassageRequest&) {
    const int answer = MsgBox(
        u"Souhaitez-vous consulter la version locale [PDF] : cliquez 'Oui',\n"
        "ou celle des éd. du Cerf (en ligne) : cliquez 'Non' ?"_s,
        vbYesNo + vbQuestion, kProgramTitle);
    if (answer == vbYes) {
        if (!bookIsInstalled(u"\\modules\\APF\\PeresAposto.pdf"_s)) return;
        runStep([] { frmPDF.get(); });
        runStep([] { frmPDF->pdfmain->LoadFile(installPath(u"\\modules\\APF\\PeresAposto.pdf"_s)); });
        runStep([] { frmPDF->Show(); });
    } else {
        runStep([] {
            frmBrowser->cboAddress->setText(u"http://"_s + web_hosts::kPublisherLibrary +
                                            u"/par%20page/5524/TM.htm"_s);
        });
    }
}

void openJosephusEdition(FrmBible& w, PassageRequest&) {
    if (!bookIsInstalled(u"\\modules\\JOS\\jof.pdf"_s)) return;
    runStep([] { frmPDF->pdfmain->LoadFile(installPath(u"\\modules\\JOS\\jof.pdf"_s)); });
    runStep([] { frmPDF->setCaption(u"Oeuvres complètes de Flavius Josèphe"_s); });
    runStep([&w] {
        // The page is set after loading because it belongs to the loaded document; 0 or less means
        // no page to jump to, so the viewer's position is left alone.
        const int page = workPdfPage(WorkCorpus::Josephus, w.cbolivre->Text());
        if (page > 0) frmPDF->pdfmain->setCurrentPage(page);
    });
    runStep([] { frmPDF->Show(); });
}

}  // namespace kestrin
