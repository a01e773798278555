#pragma once
#include <QString>

// The Latin analyses: the French rendering of a line of the Latin analysis code, and the analysis
// of a Vulgate word form for the hover pages.
namespace kestrin {

// Rewrites an analysis line of the Latin vocabulary into French: the rows of the code applied in
// order, every occurrence of each, then the blanks at both ends removed.
void fctAnalyseMorphoLatin(QString& analyse);

// The analysis of a Latin word form (compared with its case) from \lex\lvd.raw: each analysis line
// of its entry in French (without "(?)"; empty when it says "Assume this is"), then the first 150
// characters of the French entry of its headword (frmDicoLatFr.Text2, filled by fctLatinFrancais),
// joined by CR LF. Empty when the form has no entry or the file cannot be read.
void fctMorphoLat(QString& mot, QString& analyse);

}  // namespace kestrin
