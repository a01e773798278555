#include "common/vbstring.h"
#include "lexicons/greek_lexicon.h"
#include "morphology_greek/greek_morphology.h"
#include "morphology_greek/morph_analysis.h"

namespace kestrin {

void fctMorphContextuelle(QString& mot, QString& code, QString& description) {
    const QString asPassed = mot;
    const std::optional<QString> line = lineOfForm(QStringLiteral("\\modules\\WHpars\\morphwh.txt"), mot);
    if (line) {
        const std::optional<MorphEntry> entry = readMorphEntry(*line);
        if (!entry) return;
        description = entry->lemma;
        code = entry->code;
    } else if (code.endsWith(u')')) {
        code.chop(1);
    }
    QString key = morphAccentKey(description, AccentRows::All);
    if (key.startsWith(QStringLiteral(")A"))) mot = QStringLiteral("a)") + vb::Mid(mot, 3);
    if (key.startsWith(QStringLiteral(")E"))) mot = QStringLiteral("e)") + vb::Mid(mot, 3);
    QString definition;
    fctDefinirGrec(key, definition);
    fillAnalysisWindow(definition, asPassed, description, code);
}

}  // namespace kestrin
