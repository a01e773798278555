#include "app/passage_documents.h"

#include "app/frm_bible.h"
#include "app/load_passage.h"
#include "common/file_error.h"
#include "common/install_folder.h"
#include "common/work_titles.h"
#include "library/frm_browser.h"
#include "library/frm_pdf.h"
#include "library/web_hosts.h"
#include "platform/services.h"

namespace kestrin {
void openApostolicFathersEdition(FrmBible&, PassageRequest&) {
    const int answer =
        MsgBox(QStringLiteral("Souhaitez-vous consulter la version locale [PDF] : cliquez 'Oui',\n"
                              "ou celle des éd. du Cerf (en ligne) : cliquez 'Non' ?"),
               vbYesNo + vbQuestion, kProgramTitle);
    if (answer == vbYes) {
        runStep([] { frmPDF.get(); });
        runStep([] { frmPDF->pdfmain->LoadFile(installPath(QStringLiteral("\\modules\\APF\\PeresAposto.pdf"))); });
        runStep([] { frmPDF->Show(); });
    } else {
        runStep([] {
            frmBrowser->cboAddress->setText(QStringLiteral("http://") + web_hosts::kPublisherLibrary +
                                            QStringLiteral("/par%20page/5524/TM.htm"));
        });
    }
}

void openJosephusEdition(FrmBible& w, PassageRequest&) {
    runStep([] { frmPDF->pdfmain->LoadFile(installPath(QStringLiteral("\\modules\\JOS\\jof.pdf"))); });
    runStep([] { frmPDF->setCaption(QStringLiteral("Oeuvres complètes de Flavius Josèphe")); });
    runStep([&w] {
        const int page = workPdfPage(WorkCorpus::Josephus, w.cbolivre->Text());
        if (page > 0) frmPDF->pdfmain->setCurrentPage(page);
    });
    runStep([] { frmPDF->Show(); });
}

}  // namespace kestrin
