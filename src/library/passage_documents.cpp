/*
 * Opens the editions that go with two groups of texts, the Apostolic Fathers and Josephus. The
 * first asks the user to choose between a local PDF and a web page; the second loads one PDF and
 * turns to the work chosen in the main window. Each viewer action goes through its own runStep, in
 * the order load, page, show.
 */
#include "library/passage_documents.h"

#include "app/frm_bible.h"
#include "app/load_passage.h"
#include "common/file_error.h"
#include "common/install_folder.h"
#include "library/frm_browser.h"
#include "library/frm_pdf.h"
#include "library/web_hosts.h"
#include "platform/services.h"

namespace kestrin {
namespace {

// The first page of each work in the PDF edition of Josephus.
struct JosephusWork {
    const char* book;
    int page;
};
const JosephusWork kJosephusWorks[] = {
    {"Antiquités judaïques", 603},
    {"Guerre des Juifs", 22},
    {"Contre Apion", 1318},
};

}  // namespace

void openApostolicFathersEdition(FrmBible&, PassageRequest&) {
    const int answer =
        MsgBox(QStringLiteral("Souhaitez-vous consulter la version locale [PDF] : cliquez 'Oui',\n"
                              "ou celle des éd. du Cerf (en ligne) : cliquez 'Non' ?"),
               vbYesNo + vbQuestion, kProgramTitle);
    // Any answer other than Yes leads to the on-line edition.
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
    // Runs after LoadFile, since the page belongs to the loaded document. The chosen name must
    // equal a table entry exactly: "Guerre des Juifs" turns to page 22, and a name without a row
    // sets no page.
    runStep([&w] {
        const QString book = w.cbolivre->Text();
        for (const JosephusWork& work : kJosephusWorks)
            if (book == QString::fromUtf8(work.book)) frmPDF->pdfmain->setCurrentPage(work.page);
    });
    runStep([] { frmPDF->Show(); });
}

}  // namespace kestrin
