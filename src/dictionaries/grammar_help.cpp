#include "dictionaries/grammar_help.h"

#include "dictionaries/frm_grammaire.h"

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
    frmGrammaire->Text1->setText(kHebrewMode);
    frmGrammaire->Show();
    frmGrammaire->btnGo_Click();
}

void setGreekAnalysisWindow(GreekAnalysisWindow window) { greekWindow() = std::move(window); }

QString greekAnalysisCaption() {
    const GreekAnalysisWindow& w = greekWindow();
    return w.analysisCaption ? w.analysisCaption() : QString();
}

void showGreekAnalysisWindow() {
    const GreekAnalysisWindow& w = greekWindow();
    if (w.show) w.show();
}

const QStringList& grammarLinksAwaitingTheirWindow() {
    static const QStringList links = {
        u"Timer1_Timer, btnFermer_Click: frmAnalyseMorphologique.lblAnalyse (lecture), "
        u"frmAnalyseMorphologique (affichage)"_qs,
    };
    return links;
}

}  // namespace kestrin
