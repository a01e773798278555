// The two abridged lexicons opened at the first page of a letter, and the on-line edition of the
// Greek one.
#include <optional>

#include "library/frm_browser.h"
#include "library/library_commands.h"
#include "library/library_viewers.h"
#include "library/web_hosts.h"

using namespace Qt::StringLiterals;

namespace kestrin {
namespace {

struct Lexicon {
    const char16_t* file;
    const char16_t* title;
};
const Lexicon kBailly = {u"\\ref\\bailly\\Bailly.pdf",
                         u"Anatole Bailly - Abrégé du Dictionnaire grec-français [984p.]"};
const Lexicon kBdb = {u"\\ref\\bdb.pdf", u"The Abridged Brown-Driver-Briggs"};

// An item of a letter submenu and the page at which its letter begins (0: the book opens where
// the viewer opens it).
struct LetterPage {
    const char16_t* item;
    int page;
};

// Pages go to the PDF viewer as they stand, with no offset added, so they count the pages of the
// file. Two letters may share a page, as mnuDzeta and mnuEta do at 398. openBaillyLetter searches
// the same names, so a spelling such as mnuEpsilonn must match its callers exactly.
const LetterPage kBaillyLetters[] = {
    {u"mnuBaillyTout", 0}, {u"mnuAlpha", 2},    {u"mnuBeta", 146}, {u"mnuGamma", 163}, {u"mnuDelta", 179},
    {u"mnuEpsilonn", 239}, {u"mnuDzeta", 398},  {u"mnuEta", 398},  {u"mnuTheta", 411}, {u"mnuIota", 429},
    {u"mnuKappa", 445},    {u"mnuLambda", 523}, {u"mnuMu", 544},   {u"mnuNu", 584},    {u"mnuXi", 597},
    {u"mnuOmicronn", 600}, {u"mnuPi", 642},     {u"mnuRho", 773},  {u"mnuSigma", 780}, {u"mnuTau", 852},
    {u"mnuUpsilonn", 892}, {u"mnuPhi", 922},    {u"mnuKhi", 949},  {u"mnuPsi", 972},   {u"mnuOmega", 977},
};

// mnuBDBT and mnuA both carry 0, so the whole book and its first letter open the same way. The
// accents in mnuPé and mnuTsadé are part of the item names.
const LetterPage kBdbLetters[] = {
    {u"mnuBDBT", 0},     {u"mnuA", 0},       {u"mnuBeth", 146},  {u"mnuGim", 230},    {u"mnuDalet", 284},
    {u"mnuHe", 319},     {u"mnuWaw", 353},   {u"mnuZa", 359},    {u"mnuHeth", 392},   {u"mnuThet", 512},
    {u"mnuYod", 531},    {u"mnuKaf", 639},   {u"mnuLamed", 710}, {u"mnuMem", 762},    {u"mnuNun", 996},
    {u"mnuSamek", 1092}, {u"mnuAyin", 1133}, {u"mnuPé", 1265},   {u"mnuTsadé", 1326}, {u"mnuQof", 1378},
    {u"mnuRech", 1436},  {u"mnuSin", 1506},  {u"mnuTaw", 1656},
};

const QString kBaillyOnlinePath = u"/tabularium/bailly/index.html"_s;

void openLexicon(const Lexicon& lexicon, int page) {
    // openPdfDocument tests whether a page is present, not its value, so 0 has to become nullopt
    // here or it would be set as a page. For example, mnuBeta turns to 146, while mnuBaillyTout
    // leaves the page alone.
    openPdfDocument(QString::fromUtf16(lexicon.file), page ? std::optional<int>(page) : std::nullopt,
                    QString::fromUtf16(lexicon.title));
}

}  // namespace

LibraryItems letterItems() {
    LibraryItems rows;
    rows.push_back({u"mnuBaillyEnligne"_s, [](const LibraryPassage&) {
                        frmBrowser->cboAddress->setText(
                            webAddress(web_hosts::kGreekLexiconOnline, kBaillyOnlinePath));
                    }});
    // The page is copied into the handler, which therefore does not depend on the loop variable or
    // the table row; the lexicon is a namespace constant and needs no capture.
    for (const LetterPage& l : kBaillyLetters)
        rows.push_back({QString::fromUtf16(l.item),
                        [page = l.page](const LibraryPassage&) { openLexicon(kBailly, page); }});
    for (const LetterPage& l : kBdbLetters)
        rows.push_back({QString::fromUtf16(l.item),
                        [page = l.page](const LibraryPassage&) { openLexicon(kBdb, page); }});
    return rows;
}

// Uses the menu's own table, so a letter opens at the same page from either route. The comparison
// is exact, case included, and mnuBaillyTout matches too. The loop runs on after a match, so a
// repeated name would open the book twice.
void openBaillyLetter(const QString& item) {
    for (const LetterPage& l : kBaillyLetters)
        if (item == QStringView(l.item)) openLexicon(kBailly, l.page);
}

}  // namespace kestrin
