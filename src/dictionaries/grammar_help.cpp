/*
 * Hands a Greek or Hebrew analysis to the grammar window, and reaches the Greek morphology window
 * through a replaceable pair of functions kept in one static object.
 */
#include "dictionaries/grammar_help.h"

#include "dictionaries/frm_grammaire.h"
#include "morphology_greek/frm_analyse_morphologique.h"

namespace kestrin {

namespace {

GreekAnalysisWindow& greekWindow() {
    static GreekAnalysisWindow w;
    return w;
}

}  // namespace

void showGrammarHelpForGreekAnalysis(const QString& analyse, Form& morphologyWindow) {
    frmGrammaire->txtAnalyse->setText(analyse);
    morphologyWindow.Hide();
    frmGrammaire->Show();
}

void showGrammarHelpForHebrewAnalysis(const QString& analyse) {
    frmGrammaire->txtAnalyse->setText(analyse);
    // Set before btnGo_Click, because this text selects the Hebrew grammars for the search.
    frmGrammaire->Text1->setText(kHebrewMode);
    frmGrammaire->Show();
    frmGrammaire->btnGo_Click();
}

void setGreekAnalysisWindow(GreekAnalysisWindow window) { greekWindow() = std::move(window); }

QString greekAnalysisCaption() {
    const GreekAnalysisWindow& w = greekWindow();
    // Each function falls back separately, so a replacement with only a caption still shows
    // frmAnalyseMorphologique.
    return w.analysisCaption ? w.analysisCaption() : frmAnalyseMorphologique->lblAnalyse->Caption();
}

void showGreekAnalysisWindow() {
    const GreekAnalysisWindow& w = greekWindow();
    if (w.show)
        w.show();
    else
        frmAnalyseMorphologique->Show();
}

}  // namespace kestrin
