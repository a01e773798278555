#pragma once
#include <QString>
#include <QStringList>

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

// The LSG page of the lines that hold `mot` (whole lines, in file order).
QString wordConcordancePageLSG(const QString& mot, const QStringList& lines);

// The piece [from, to) of `line`, escaped, with every occurrence of `sought` in the line (exact,
// left to right, never overlapping) wrapped in `before` and `after`. An occurrence that begins
// before `from` is wrapped from `from` on; one that runs past `to` is not wrapped. The markup thus
// never falls inside a cut.
QString highlightedPiece(const QString& line, qsizetype from, qsizetype to, const QString& sought,
                         const QString& before, const QString& after);

}  // namespace kestrin
