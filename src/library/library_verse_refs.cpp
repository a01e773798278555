// New Testament references on the web keyed by the current passage: the word studies, the
// transcripts of the manuscripts, a critical apparatus and the allusions of the Fathers.
#include "app/frm_bible.h"
#include "common/book_tables.h"
#include "library/frm_browser.h"
#include "library/library_commands.h"
#include "library/library_procedures.h"
#include "library/library_viewers.h"
#include "library/new_testament_books.h"
#include "library/web_hosts.h"

namespace kestrin {
namespace {

void mnuMV_Click(FrmBible& w) {
    const QString chapitre = w.txtChapitre->Text();
    const std::optional<NewTestamentBook> book = newTestamentBook(w.cbolivre->Text());
    if (!book) return;
    const QString address =
        webAddress(web_hosts::kChristianLibrary, QStringLiteral("/library/vincent/vincent") +
                                                     book->vincent + addressValue(chapitre) +
                                                     QStringLiteral(".htm"));
    frmBrowser.get();
    frmBrowser->setVisible(false);
    frmBrowser->cboAddress->setText(address);
    frmBrowser->Show();
}

// A book outside the New Testament gives an empty number; the address is sent all the same.
void mnuNA28_Click(FrmBible& w) {
    const std::optional<NewTestamentBook> book = newTestamentBook(w.cbolivre->Text());
    const QString number = book ? QString::number(book->number) : QString();
    frmBrowser->cboAddress->setText(webAddress(
        web_hosts::kNewTestamentTranscripts,
        QStringLiteral("/AnaServer?NTtranscripts+0+wordcoll.anv+book=") + number + QStringLiteral("&chapter=") +
            addressValue(w.txtChapitre->Text()) + QStringLiteral("&verse=") + addressValue(w.txtVerset->Text())));
}

void mnuCatenaRC_Click(FrmBible& w) {
    QString livre = w.cbolivre->Text();
    QString chapitre = w.txtChapitre->Text();
    fcteCatena(livre, chapitre);
}

void mnuFreCatena_Click(FrmBible& w) { mnuCatenaRC_Click(w); }

}  // namespace

std::optional<NewTestamentBook> newTestamentBook(const QString& name) {
    const qsizetype row = frenchMasterList().indexOf(name);
    if (row < kOldTestamentBooks) return std::nullopt;
    return NewTestamentBook{name, int(row - kOldTestamentBooks + 1),
                            bookCode(QString::fromUtf16(kStyleVincent), name),
                            bookCode(QString::fromUtf16(kStyleECatena), name)};
}

// Public: the critical-apparatus window opens the apparatus page of the current passage with it.
void FrmBible::mnuApparatCritique_Click() {
    const std::optional<NewTestamentBook> book = newTestamentBook(cbolivre->Text());
    const QString number = book ? QString::number(book->apparatusNumber()) : QString();
    frmBrowser->cboAddress->setText(webAddress(web_hosts::kItalianBibleText,
                                               QStringLiteral("/greco/index.php?rif1=") + number +
                                                   QStringLiteral("&rif2=") + addressValue(txtChapitre->Text()) +
                                                   QStringLiteral("%3A") + addressValue(txtVerset->Text())));
}

MenuCommands verseReferenceCommands() {
    return {
        {QStringLiteral("mnuMV"), mnuMV_Click},
        {QStringLiteral("mnuNA28"), mnuNA28_Click},
        {QStringLiteral("mnuApparatCritique"), [](FrmBible& w) { w.mnuApparatCritique_Click(); }},
        {QStringLiteral("mnuCatenaRC"), mnuCatenaRC_Click},
        {QStringLiteral("mnuFreCatena"), mnuFreCatena_Click},
    };
}

}  // namespace kestrin
