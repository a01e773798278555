#pragma once
#include <QString>
#include <QStringList>

#include "concordance/concordance_scan.h"

// The word-concordance pages: every verse of one text that holds a word form, as a page with the
// form in red, written to the shown page and shown in the parallel-page window (frmConcord). The
// window calls them with its search term: a blank, the trimmed word, a blank.
namespace kestrin {

void fctConcordanceNA27Concord(QString& mot);
void fctConcordanceLXXConcord(QString& mot);
void fctConcordanceBHSConcord(QString& mot);
// Trims the term and writes it back.
void fctConcordTM(QString& mot);
void fctConcordanceVulgate(QString& mot);
// fctConcordanceLSG (fct_concordance.h) builds its page through wordConcordancePageLSG while the
// parallel-page window is visible.

// The LSG page of the lines that hold `mot` (whole lines, in file order), the word marked where it
// stands whole as typed.
QString wordConcordancePageLSG(const QString& mot, const QStringList& lines);

// The piece [from, to) of `line`, escaped, with every occurrence of `word` in the line (its letters
// exactly, left to right, never overlapping) wrapped in `before` and `after`: for a word that must
// be bounded, only where it stands so in the verse text, as the scan finds it. An occurrence that
// begins before `from` is wrapped from `from` on; one that runs past `to` is not wrapped. The markup
// thus never falls inside a cut.
QString highlightedPiece(const QString& line, qsizetype from, qsizetype to, const ScanWord& word,
                         const QString& before, const QString& after);

}  // namespace kestrin
