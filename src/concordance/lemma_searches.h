#pragma once
#include <QString>

// Lemma searches: the lemma of a word of the verse the main window shows (from the morphology
// channel file \modules\WHpars\morphwh.txt), then every verse of the tagged text that holds that
// lemma, listed in the concordance window.
namespace kestrin {

// Over \modules\NA27\na27p.txt; the version box reads "NA27" afterwards.
void fctRechercheLemmatiqueNA27(QString& mot);
// Over \modules\LXX\lxx.txt; the version box reads "LXX" afterwards.
void fctRechercheLemmatiqueLXX(QString& mot);

}  // namespace kestrin
