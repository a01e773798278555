#pragma once
#include <QString>
#include <vector>

namespace kestrin {

// How one test of a grammar map's row looks at a category. Every comparison is exact, character
// by character; the category is never trimmed or folded.
enum class GrammarMatch {
    None,                // no test: the row's second test when it has only one
    Equals,              // the category is exactly one of the texts
    ContainsAny,         // at least one of the texts occurs in it, anywhere
    ContainsAll,         // every text occurs in it, anywhere and in any order
    ContainsFirstAndAny  // the first text occurs in it and at least one of the others
};

struct GrammarTest {
    GrammarMatch match = GrammarMatch::None;
    std::vector<QString> texts;
    bool holds(const QString& categorie) const;
};

// One row of a map: a test, a second test joined by "or" (GrammarMatch::None when the row has one),
// and the answer: a page or a section, or for the chapter-and-form addresses the chapter and the
// form key.
struct GrammarRule {
    GrammarRule(GrammarTest t, GrammarTest o, QString a, QString f = {})
        : test(std::move(t)), orTest(std::move(o)), answer(std::move(a)), form(std::move(f)) {}
    GrammarTest test;
    GrammarTest orTest;
    QString answer;
    QString form;
};

using GrammarRules = std::vector<GrammarRule>;

// The first row of `rules` whose test holds for the category, or nullptr.
const GrammarRule* firstRuleHolding(const GrammarRules& rules, const QString& categorie);
// Replaces the category by the answer of the first row that holds for it, or the empty text.
void answerFirstRule(const GrammarRules& rules, QString& categorie);

inline GrammarTest isOneOf(std::vector<QString> texts) { return {GrammarMatch::Equals, std::move(texts)}; }
inline GrammarTest hasAny(std::vector<QString> texts) {
    return {GrammarMatch::ContainsAny, std::move(texts)};
}
inline GrammarTest hasAll(std::vector<QString> texts) {
    return {GrammarMatch::ContainsAll, std::move(texts)};
}
inline GrammarTest hasFirstAndAnyOf(std::vector<QString> texts) {
    return {GrammarMatch::ContainsFirstAndAny, std::move(texts)};
}

}  // namespace kestrin
