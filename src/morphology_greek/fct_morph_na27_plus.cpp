/*
 * Looks a word form up in the morphology list and shows its lemma, code and definition in the
 * analysis window. Two entry points share this path and differ only in the accent rows they apply
 * and in the capital rule.
 */
#include "lexicons/greek_lexicon.h"
#include "morphology_greek/frm_analyse_morphologique.h"
#include "morphology_greek/greek_morphology.h"
#include "morphology_greek/morph_analysis.h"

using namespace Qt::StringLiterals;

namespace kestrin {
namespace {

// The two members: the rows of the accent table they apply and whether the capital rule follows.
struct Member {
    AccentRows rows;
    bool capitalRule;
};

void analyseFromChannel(const QString& mot, const Member& m) {
    const std::optional<QString> line = lineOfForm(u"\\modules\\WHpars\\morphwh.txt"_s, mot);
    if (!line) return;
    const std::optional<MorphEntry> entry = readMorphEntry(*line);
    if (!entry) return;
    QString key = morphAccentKey(entry->lemma, m.rows);
    // Works on the key after the accent rows, so the two steps cannot change places.
    if (m.capitalRule) key = breathingBeforeCapital(key);
    // An empty key ends the look-up before the window is filled or shown.
    if (key.isEmpty()) return;
    QString definition;
    fctDefinirGrec(key, definition);
    fillAnalysisWindow(definition, mot, entry->lemma, entry->code);
    frmAnalyseMorphologique->Show();
}

}  // namespace

void fctMorphNA27Plus(QString& mot) { analyseFromChannel(mot, {AccentRows::All, true}); }

void fctMorphLXX(QString& mot) { analyseFromChannel(mot, {AccentRows::Through12And14, false}); }

}  // namespace kestrin
