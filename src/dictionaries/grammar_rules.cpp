/*
 * Picks the row of a grammar map that answers for a category. Either of a row's two tests is
 * enough, and the first such row wins, so a narrow row must stand before a broader one.
 */
#include "dictionaries/grammar_rules.h"

#include <algorithm>

namespace kestrin {

bool GrammarTest::holds(const QString& categorie) const {
    const auto in = [&](const QString& t) { return categorie.contains(t, Qt::CaseSensitive); };
    switch (match) {
        case GrammarMatch::None:
            return false;
        case GrammarMatch::Equals:
            return std::find(texts.begin(), texts.end(), categorie) != texts.end();
        case GrammarMatch::ContainsAny:
            return std::any_of(texts.begin(), texts.end(), in);
        case GrammarMatch::ContainsAll:
            // With no texts this holds for every category, whereas ContainsAny then holds for
            // none.
            return std::all_of(texts.begin(), texts.end(), in);
        case GrammarMatch::ContainsFirstAndAny:
            // The empty check protects front(); a single text never holds here.
            return !texts.empty() && in(texts.front()) && std::any_of(texts.begin() + 1, texts.end(), in);
    }
    return false;
}

const GrammarRule* firstRuleHolding(const GrammarRules& rules, const QString& categorie) {
    for (const GrammarRule& r : rules)
        if (r.test.holds(categorie) || r.orTest.holds(categorie)) return &r;
    return nullptr;
}

void answerFirstRule(const GrammarRules& rules, QString& categorie) {
    const GrammarRule* r = firstRuleHolding(rules, categorie);
    categorie = r ? r->answer : QString();
}

}  // namespace kestrin
