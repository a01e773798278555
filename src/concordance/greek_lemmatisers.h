#pragma once
#include <QString>
#include <QStringList>
#include <functional>

// The Greek lemmatisers: the main window's current verse (its book, chapter and verse boxes) as a
// hover page from a tagged Greek text, each word showing its lemma, the start of the lemma's French
// definition and the French analysis of its morphology code. fctLemmatiserNA27 reads
// \modules\NA27\na27p.txt and writes \modules\TC\na27.htm; fctLemmatiserLXX reads
// \modules\LXX\lxx.txt and writes \modules\TC\lxx.htm. Both use \tools\temp.txt as their work file
// and put the page text into `html`.
namespace kestrin {

void fctLemmatiserNA27(QString& html);
void fctLemmatiserLXX(QString& html);

// What the lemmatisers need of the Greek morphology and the Greek lexicon, connected by those
// subsystems (tests replace it): the analysis of a code (fctLireCodeMorph, read back from the caption of
// frmAnalyseMorphologique.lblAnalyse, the window then minimised), the end of the analyses (the
// analysis window unloaded), and the definition of a lexicon key (fctDefinirGrec).
struct GreekAnalysis {
    std::function<QString(const QString& code)> analyse;
    std::function<void()> closeAnalysis;
    std::function<void(QString& mot, QString& definition)> definir;
};
GreekAnalysis& greekAnalysis();
// The connection the program runs with (greekAnalysis() starts as it; tests put it back).
GreekAnalysis connectedGreekAnalysis();

// The lemma in the tagged texts' accent notation rewritten into the lexicon's (15 replacements).
QString lexiconKey(const QString& lemma);

}  // namespace kestrin
