#pragma once
#include <QString>
#include <optional>

#include "morphology_greek/greek_notations.h"

// Shared steps of the word analyses.
namespace kestrin {

// The first line of a file below the install folder whose form (the text before its first blank,
// or the whole line) is `form`; none for an empty form or when no line has it. Throws FileError.
std::optional<QString> lineOfForm(const QString& path, const QString& form);

// Fills the analysis window: gloss, word, lemma and code in this order, then decodes the code.
void fillAnalysisWindow(const QString& definition, const QString& mot, const QString& lemma, QString code);

}  // namespace kestrin
