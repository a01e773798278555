#pragma once
#include <QString>
#include <QStringList>
#include <functional>

namespace kestrin {

class Form;

// How the morphology windows open the grammar window on their analysis.

// The Greek morphology window (a click on its analysis label or its grammar-help picture): the
// grammar window is loaded and its analysis box receives `analyse`; then `morphologyWindow` hides
// and the grammar window shows. The grammar window's timer runs the search itself, and its close
// operation shows the morphology window again.
void showGrammarHelpForGreekAnalysis(const QString& analyse, Form& morphologyWindow);

// The Hebrew morphology window (a click on its analysis label): the grammar window is loaded, its
// analysis box receives `analyse`, its mode box "hébreu"; it shows and runs its search at once.
void showGrammarHelpForHebrewAnalysis(const QString& analyse);

// What the grammar window uses of the Greek morphology window: the caption of its analysis label
// (a read creates that window, hidden) and showing it again.
struct GreekAnalysisWindow {
    std::function<QString()> analysisCaption;
    std::function<void()> show;
};
// Tests put a window of their own in the Greek morphology window's place; an empty one restores
// the Greek morphology window itself.
void setGreekAnalysisWindow(GreekAnalysisWindow window);
QString greekAnalysisCaption();
void showGreekAnalysisWindow();

}  // namespace kestrin
