#pragma once
#include <QList>
#include <QString>
#include <QStringList>

namespace kestrin {

// The per-book statistics of a search: one member per statistics version.
struct GraphMember {
    const char16_t* version;    // the search window's version text that runs it
    int firstBook, bookCount;   // in the 66 book codes
    const char16_t* labelFile;  // one label per book, in list order
};
const GraphMember& graphNT();   // "NA27": the 27 New Testament books
const GraphMember& graphAT();   // "TM": the 39 Old Testament books
const GraphMember& graphLSG();  // "LSG": all 66 books

// The 66 book codes, lower case, in canonical order (Genèse ... Révélation).
const QStringList& statisticsBookCodes();

// The hits per book of the member's list: a reference counts for the book whose code equals the
// text before its first blank, lower-cased; a reference without a blank, or beginning with one,
// counts nowhere.
QList<int> countHitsPerBook(const GraphMember& member, const QStringList& references);

// The count file's text: each count with a blank in the sign position, every line ended by CR LF.
QString countFileText(const QList<int>& counts);

// Counts the references per book, writes the count file \tools\lstntvalue.txt and charts the
// counts (a new chart window and the workbook \tools\stats.xls). A count file that cannot be
// written, or a label file missing or shorter than the list, stops the run before the chart.
void fctGraph(const GraphMember& member, const QStringList& references);
void fctGraphNT(const QStringList& references);
void fctGraphAT(const QStringList& references);
void fctGraphLSG(const QStringList& references);

}  // namespace kestrin
