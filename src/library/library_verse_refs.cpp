// New Testament references on the web keyed by the current passage: the word studies, the
// transcripts of the manuscripts, a critical apparatus and the allusions of the Fathers.
#include "common/book_tables.h"
#include "library/frm_browser.h"
#include "library/library_commands.h"
#include "library/library_procedures.h"
#include "library/library_viewers.h"
#include "library/new_testament_books.h"
#include "library/web_hosts.h"

using namespace Qt::StringLiterals;

namespace kestrin {
namespace {

void mnuMV_Click(const LibraryPassage& p) {
    const QString chapitre = p.chapitre;
    const std::optional<NewTestamentBook> book = newTestamentBook(p.livre);
    // Stops before the viewer is touched, so outside the New Testament a window already open keeps
    // its page and visibility.
    if (!book) return;
    const QString address =
        webAddress(web_hosts::kChristianLibrary,
                   u"/library/vincent/vincent"_s + book->vincent + addressValue(chapitre) + u".htm"_s);
    frmBrowser.get();
    // The viewer is loaded first, then hidden while the address changes. The final Show is needed
    // on every call, since this line also hides a window that was already open.
    frmBrowser->setVisible(false);
    frmBrowser->cboAddress->setText(address);
    frmBrowser->Show();
}

// A book outside the New Testament gives an empty number; the address is sent all the same.
void mnuNA28_Click(const LibraryPassage& p) {
    const std::optional<NewTestamentBook> book = newTestamentBook(p.livre);
    const QString number = book ? QString::number(book->number) : QString();
    frmBrowser->cboAddress->setText(webAddress(web_hosts::kNewTestamentTranscripts,
                                               u"/AnaServer?NTtranscripts+0+wordcoll.anv+book="_s + number +
                                                   u"&chapter="_s + addressValue(p.chapitre) + u"&verse="_s +
                                                   addressValue(p.verset)));
}

void mnuCatenaRC_Click(const LibraryPassage& p) {
    // fcteCatena takes its arguments by non-const reference and the passage is const, so it is
    // given local copies.
    QString livre = p.livre;
    QString chapitre = p.chapitre;
    fcteCatena(livre, chapitre);
}

void mnuFreCatena_Click(const LibraryPassage& p) { mnuCatenaRC_Click(p); }

}  // namespace

// The number comes from the row in the French master list, where the Old Testament books must come
// first: row kOldTestamentBooks gives 1, the next row 2. An unknown name gives row -1, which the
// same test rejects along with the Old Testament rows.
std::optional<NewTestamentBook> newTestamentBook(const QString& name) {
    const qsizetype row = frenchMasterList().indexOf(name);
    if (row < kOldTestamentBooks) return std::nullopt;
    return NewTestamentBook{name, int(row - kOldTestamentBooks + 1),
                            bookCode(QString::fromUtf16(kStyleVincent), name),
                            bookCode(QString::fromUtf16(kStyleECatena), name)};
}

void openCriticalApparatus(const QString& livre, const QString& chapitre, const QString& verset) {
    const std::optional<NewTestamentBook> book = newTestamentBook(livre);
    // This site counts from the books before Matthew, so the first New Testament book is sent as
    // 47, not 1 as in mnuNA28_Click.
    const QString number = book ? QString::number(book->apparatusNumber()) : QString();
    // The colon between chapter and verse is written already encoded: chapter 5, verse 3 gives
    // rif2=5%3A3. Only the values go through addressValue, which would turn the fixed %3A into
    // %253A.
    frmBrowser->cboAddress->setText(webAddress(web_hosts::kItalianBibleText,
                                               u"/greco/index.php?rif1="_s + number + u"&rif2="_s +
                                                   addressValue(chapitre) + u"%3A"_s + addressValue(verset)));
}

LibraryItems verseReferenceItems() {
    return {
        {u"mnuMV"_s, mnuMV_Click},
        {u"mnuNA28"_s, mnuNA28_Click},
        {u"mnuCatenaRC"_s, mnuCatenaRC_Click},
        {u"mnuFreCatena"_s, mnuFreCatena_Click},
    };
}

}  // namespace kestrin
