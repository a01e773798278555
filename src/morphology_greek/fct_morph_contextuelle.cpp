/*
 * Finds the lemma and code of a word form, returns them through its parameters and fills the
 * analysis window with them and the definition. A form without a line keeps the caller's lemma and
 * code, less a final ")".
 */
#include "common/vbstring.h"
#include "lexicons/greek_lexicon.h"
#include "morphology_greek/greek_morphology.h"
#include "morphology_greek/morph_analysis.h"

using namespace Qt::StringLiterals;

namespace kestrin {

void fctMorphContextuelle(QString& mot, QString& code, QString& description) {
    const QString asPassed = mot;
    const std::optional<QString> line = lineOfForm(u"\\modules\\WHpars\\morphwh.txt"_s, mot);
    if (line) {
        const std::optional<MorphEntry> entry = readMorphEntry(*line);
        if (!entry) return;
        description = entry->lemma;
        code = entry->code;
    } else if (code.endsWith(u')')) {
        code.chop(1);
    }
    QString key = morphAccentKey(description, AccentRows::All);
    // Mid counts from 1, so this replaces the first two characters of the word and keeps the rest.
    if (key.startsWith(u")A"_s)) mot = u"a)"_s + vb::Mid(mot, 3);
    if (key.startsWith(u")E"_s)) mot = u"e)"_s + vb::Mid(mot, 3);
    QString definition;
    fctDefinirGrec(key, definition);
    fillAnalysisWindow(definition, asPassed, description, code);
}

}  // namespace kestrin
