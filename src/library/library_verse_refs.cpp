// New Testament references on the web keyed by the current passage: the word studies, the
// transcripts of the manuscripts, a critical apparatus and the allusions of the Fathers.
#include "app/frm_bible.h"
#include "library/frm_browser.h"
#include "library/library_commands.h"
#include "library/library_procedures.h"
#include "library/library_viewers.h"
#include "library/new_testament_books.h"
#include "library/web_hosts.h"

namespace kestrin {
namespace {

const NewTestamentBook kNewTestamentBooks[] = {
    {u"Matthieu", 1, u"mat", u"Matthew"},
    {u"Marc", 2, u"mar", u"Mark"},
    {u"Luc", 3, u"luk", u"Luke"},
    {u"Jean", 4, u"joh", u"John"},
    {u"Actes", 5, u"act", u"Acts"},
    {u"Romains", 6, u"rom", u"Romans"},
    {u"1 Corinthiens", 7, u"1co", u"1Corinthians"},
    {u"2 Corinthiens", 8, u"2co", u"2Corinthians"},
    {u"Galates", 9, u"gal", u"Galatians"},
    {u"Ephésiens", 10, u"eph", u"Ephesians"},
    {u"Philippiens", 11, u"phi", u"Phillippians"},
    {u"Colossiens", 12, u"col", u"Colossians"},
    {u"1 Thessaloniciens", 13, u"1the", u"1Thessalonians"},
    {u"2 Thessaloniciens", 14, u"2the", u"2Thessalonians"},
    {u"1 Timothée", 15, u"1tim", u"1Timothy"},
    {u"2 Timothée", 16, u"2tim", u"2Timothy"},
    {u"Tite", 17, u"tit", u"Titus"},
    {u"Philémon", 18, u"phil", u"Philemon"},
    {u"Hébreux", 19, u"heb", u"Hebrews"},
    {u"Jacques", 20, u"jam", u"James"},
    {u"1 Pierre", 21, u"1pet", u"1Peter"},
    {u"2 Pierre", 22, u"2pet", u"2Peter"},
    {u"1 Jean", 23, u"1joh", u"1John"},
    {u"2 Jean", 24, u"2joh", u"2John"},
    {u"3 Jean", 25, u"3joh", u"3john"},
    {u"Jude", 26, u"jude", u"Jude"},
    {u"Révélation", 27, u"rev", u"Revelation"},
};

void mnuMV_Click(FrmBible& w) {
    const QString chapitre = w.txtChapitre->Text();
    const NewTestamentBook* book = newTestamentBook(w.cbolivre->Text());
    if (!book) return;
    const QString address =
        webAddress(web_hosts::kChristianLibrary, QStringLiteral("/library/vincent/vincent") +
                                                     QString::fromUtf16(book->vincent) + addressValue(chapitre) +
                                                     QStringLiteral(".htm"));
    frmBrowser.get();
    frmBrowser->setVisible(false);
    frmBrowser->cboAddress->setText(address);
    frmBrowser->Show();
}

// A book outside the New Testament gives an empty number; the address is sent all the same.
void mnuNA28_Click(FrmBible& w) {
    const NewTestamentBook* book = newTestamentBook(w.cbolivre->Text());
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

const NewTestamentBook* newTestamentBook(const QString& name) {
    for (const NewTestamentBook& b : kNewTestamentBooks)
        if (name == QStringView(b.name)) return &b;
    return nullptr;
}

// Public: the critical-apparatus window opens the apparatus page of the current passage with it.
void FrmBible::mnuApparatCritique_Click() {
    const NewTestamentBook* book = newTestamentBook(cbolivre->Text());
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
