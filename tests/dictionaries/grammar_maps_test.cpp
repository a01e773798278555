// The grammar books' maps: their rule tables, the matcher and the answers the grammar window uses.
#include "dictionaries/grammar_maps.h"

#include <gtest/gtest.h>

#include "support/test_env.h"

using namespace Qt::StringLiterals;

namespace kestrin::test {
namespace {

using Map = void (*)(QString&);

// One book as the checks below see it: the function that turns a category into an answer, next to
// the table behind it, so that both can be tested from the same row.
struct NamedMap {
    // Plain ASCII, because it is read with fromLatin1. It labels failures and also decides which
    // answer range the book is held to, so renaming an entry changes what is checked.
    const char* name;
    Map map;
    // A function and not a reference to the table: the table is only asked for when a test runs,
    // so building kMaps does not depend on the tables having been initialised first.
    const GrammarRules& (*rules)();
    // Written by hand, so a rule added to or dropped from a book's table fails until this number
    // is changed with it.
    int ruleCount;
};

// The rows can stand in any order, but a book left out is checked neither for its ranges nor for
// its handling of unknown text. The counts add up to the 393 expected at the end of the first
// test.
const NamedMap kMaps[] = {
    {"Abel", fctGrammaireAbel, abelRules, 53},
    {"Boxus", fctGrammaireBoxus, boxusRules, 19},
    {"Wallace", fctGrammaireWallace, wallaceRules, 24},
    {"Smyth", fctGrammaireSmyth, smythRules, 21},
    {"Burnouf", fctGrammaireBurnouf, burnoufRules, 17},
    {"Burton", fctGrammaireBurton, burtonRules, 21},
    {"Conybeare", fctGrammaireConybeare, conybeareRules, 21},
    {"Cox", fctGrammaireCox, coxRules, 22},
    {"Gildersleeve", fctGrammaireGildersleeve, gildersleeveRules, 38},
    {"Gesenius", fctGrammaireGesenius, geseniusRules, 96},
    {"Cellerier", fctGrammaireCellerier, cellerierRules, 43},
    {"Auvray", fctGrammaireAuvray, auvrayRules, 18},
};

// The maps overwrite their argument with the answer, so the question is copied first and the
// caller's text survives for the failure message. An empty result means that the book has no
// answer for the category.
QString ask(Map map, const QString& categorie) {
    QString c = categorie;
    map(c);
    return c;
}

// Walks the tables directly, without calling the maps, so it also covers rules that no example
// below reaches. An ASSERT that fails leaves the whole test at once, so the remaining books and
// the total go unchecked; an EXPECT that fails lets the walk go on.
TEST(GrammarMaps, EachMapHasItsRulesAndAnswersInItsRange) {
    int total = 0;
    for (const NamedMap& m : kMaps) {
        SCOPED_TRACE(m.name);
        const GrammarRules& rules = m.rules();
        EXPECT_EQ(int(rules.size()), m.ruleCount);
        total += int(rules.size());
        const QString name = QString::fromLatin1(m.name);
        // The Hebrew books are allowed higher numbers than the Greek ones: Gesenius answers up to
        // 1006, while the general limit is 494.
        const bool hebrew = name == u"Gesenius"_s || name == u"Cellerier"_s || name == u"Auvray"_s;
        for (const GrammarRule& r : rules) {
            // Only a row's first test must be filled in. The second, the "or" test, may be left
            // empty, as the rows of the Matcher test show.
            ASSERT_NE(r.test.match, GrammarMatch::None);
            ASSERT_FALSE(r.test.texts.empty());
            bool ok = false;
            // toInt gives 0 for text that is not a number, so the flag, not the value, tells a bad
            // answer apart.
            const int n = r.answer.toInt(&ok);
            ASSERT_TRUE(ok) << r.answer.toStdString();
            // Writing the number back out catches spellings that toInt accepts but that would end
            // up changed in an answer or address: "007" parses as 7, and "7" differs from "007".
            EXPECT_EQ(r.answer, QString::number(n)) << "digits only, no leading zero";
            // Cox answers with two parts, a chapter from 1 to 4 and a form name, and the address
            // needs both. "nominatif" gives chapter 1 and form "nom", which become "1:form=nom".
            if (name == u"Cox"_s) {
                EXPECT_TRUE(n >= 1 && n <= 4) << n;
                EXPECT_FALSE(r.form.isEmpty());
            } else if (name == u"Gildersleeve"_s) {
                EXPECT_TRUE(n >= 3 && n <= 529) << n;
            } else {
                EXPECT_TRUE(n >= 2 && n <= (hebrew ? 1006 : 494)) << n;
            }
        }
    }
    // Guards the list itself: with the Boxus row removed, every remaining count would still match,
    // but the sum would be 374.
    EXPECT_EQ(total, 393);
}

// Text that no rule recognises must not be left in the argument, where a caller would take it for
// an answer. QString compares null and empty as equal, so either one passes here.
TEST(GrammarMaps, EmptyTextAndArgumentAlwaysRewritten) {
    for (const NamedMap& m : kMaps) {
        SCOPED_TRACE(m.name);
        EXPECT_EQ(ask(m.map, {}), QString());
        EXPECT_EQ(ask(m.map, u"xyzzy"_s), QString());
    }
}

// One question to one book. The name serves only the failure message and is not checked against
// the map, so the two have to be kept in step by hand. An answer of {} means that the book must
// give none.
struct Case {
    Map map;
    const char* name;
    QString categorie;
    QString answer;
};

// The answers the books' tables give for the cases that show exact comparison, containment inside
// words, the first rule winning and the stems.
TEST(GrammarMaps, EdgeCases) {
    // Several rows come in pairs or groups that pin the order of a table. Burton gives 20 for
    // "présent" and 185 for "participe", but 73 for "participe présent"; moving either broader
    // rule ahead of the combined one would change that last answer. Gesenius likewise separates
    // "waw" (881), "waw consécutif" (139) and "parfait waw consécutif" (119).
    const Case cases[] = {
        // exact comparison: case and trailing blanks count
        {fctGrammaireBoxus, "Boxus", u"nominatif"_s, u"435"_s},
        {fctGrammaireBoxus, "Boxus", u"Nominatif"_s, {}},
        {fctGrammaireBoxus, "Boxus", u"nominatif "_s, {}},
        {fctGrammaireCellerier, "Cellerier", u"qal"_s, u"27"_s},
        {fctGrammaireCellerier, "Cellerier", u"Qal"_s, {}},
        {fctGrammaireCellerier, "Cellerier", u"qal "_s, {}},
        {fctGrammaireGesenius, "Gesenius", u"COD"_s, u"260"_s},
        {fctGrammaireGesenius, "Gesenius", u"cod"_s, {}},
        // containment sees inside words
        {fctGrammaireAbel, "Abel", u"pronominal"_s, u"43"_s},
        {fctGrammaireAbel, "Abel", u"nombres"_s, u"42"_s},
        {fctGrammaireAbel, "Abel", u"verbes"_s, u"45"_s},
        {fctGrammaireConybeare, "Conybeare", u"nom"_s, u"25"_s},
        {fctGrammaireConybeare, "Conybeare", u"nombre"_s, {}},
        // the first rule that holds wins
        {fctGrammaireBurton, "Burton", u"participe présent"_s, u"73"_s},
        {fctGrammaireBurton, "Burton", u"indicatif présent"_s, u"20"_s},
        {fctGrammaireBurton, "Burton", u"participe futur"_s, u"93"_s},
        {fctGrammaireBurton, "Burton", u"participe"_s, u"185"_s},
        {fctGrammaireBurton, "Burton", u"présent"_s, u"20"_s},
        {fctGrammaireConybeare, "Conybeare", u"nominatif pour vocatif"_s, u"48"_s},
        {fctGrammaireConybeare, "Conybeare", u"nominatif"_s, u"49"_s},
        {fctGrammaireConybeare, "Conybeare", u"futur du parfait"_s, u"60"_s},
        {fctGrammaireConybeare, "Conybeare", u"futur"_s, u"59"_s},
        {fctGrammaireAbel, "Abel", u"parfait"_s, u"144"_s},
        {fctGrammaireAbel, "Abel", u"plus que parfait"_s, u"145"_s},
        {fctGrammaireAbel, "Abel", u"aoriste second"_s, u"59"_s},
        {fctGrammaireAbel, "Abel", u"aoriste"_s, u"143"_s},
        {fctGrammaireAbel, "Abel", u"proposition finale"_s, u"159"_s},
        {fctGrammaireAbel, "Abel", u"circonstancielle"_s, u"163"_s},
        {fctGrammaireAbel, "Abel", u"proposition adverbiale"_s, u"163"_s},
        {fctGrammaireBoxus, "Boxus", u"futur du parfait"_s, u"173"_s},
        {fctGrammaireBoxus, "Boxus", u"parfait futur"_s, u"173"_s},
        {fctGrammaireBoxus, "Boxus", u"plus que parfait"_s, u"167"_s},
        {fctGrammaireBoxus, "Boxus", u"parfait"_s, u"162"_s},
        {fctGrammaireWallace, "Wallace", u"verbe"_s, {}},
        {fctGrammaireSmyth, "Smyth", u"verbe"_s, u"404"_s},
        {fctGrammaireBurnouf, "Burnouf", u"verbe"_s, u"73"_s},
        {fctGrammaireWallace, "Wallace", u"génitif"_s, u"5"_s},
        {fctGrammaireWallace, "Wallace", u"impératif"_s, u"5"_s},
        {fctGrammaireSmyth, "Smyth", u"préposition"_s, u"436"_s},
        {fctGrammaireSmyth, "Smyth", u"présent"_s, u"436"_s},
        // Hebrew: phrases ahead of pairs, pairs ahead of words, stems
        {fctGrammaireGesenius, "Gesenius", u"pronom démonstratif"_s, u"829"_s},
        {fctGrammaireGesenius, "Gesenius", u"pronom démonstratif féminin"_s, u"827"_s},
        {fctGrammaireGesenius, "Gesenius", u"qal"_s, u"89"_s},
        {fctGrammaireGesenius, "Gesenius", u"parfait"_s, u"90"_s},
        {fctGrammaireGesenius, "Gesenius", u"accompli"_s, u"90"_s},
        {fctGrammaireGesenius, "Gesenius", u"qal parfait"_s, u"90"_s},
        {fctGrammaireGesenius, "Gesenius", u"waw consécutif"_s, u"139"_s},
        {fctGrammaireGesenius, "Gesenius", u"parfait waw consécutif"_s, u"119"_s},
        {fctGrammaireGesenius, "Gesenius", u"imparfait waw consécutif"_s, u"132"_s},
        {fctGrammaireGesenius, "Gesenius", u"waw"_s, u"881"_s},
        {fctGrammaireGesenius, "Gesenius", u"imparfait suffixe pronom"_s, u"472"_s},
        {fctGrammaireGesenius, "Gesenius", u"parfait suffixe pronom"_s, u"833"_s},
        {fctGrammaireGesenius, "Gesenius", u"verbe suffixe pronom"_s, u"442"_s},
        {fctGrammaireGesenius, "Gesenius", u"pronom suffixe"_s, u"332"_s},
        {fctGrammaireGesenius, "Gesenius", u"suffixe participe"_s, u"642"_s},
        {fctGrammaireGesenius, "Gesenius", u"comparatif"_s, u"549"_s},
        {fctGrammaireGesenius, "Gesenius", u"comparatif d'égalité"_s, u"223"_s},
        {fctGrammaireGesenius, "Gesenius", u"infinitif"_s, u"479"_s},
        {fctGrammaireGesenius, "Gesenius", u"infinitif absolu"_s, u"487"_s},
        {fctGrammaireGesenius, "Gesenius", u"index des passages"_s, u"886"_s},
        {fctGrammaireGesenius, "Gesenius", u"référence"_s, u"1006"_s},
        {fctGrammaireGesenius, "Gesenius", u"interrogation"_s, u"212"_s},
        {fctGrammaireGesenius, "Gesenius", u"exclamation"_s, u"825"_s},
        {fctGrammaireGesenius, "Gesenius", u"accents"_s, u"748"_s},
        {fctGrammaireGesenius, "Gesenius", u"paradigmes"_s, u"39"_s},
        {fctGrammaireGesenius, "Gesenius", u"nifal"_s, u"443"_s},
        {fctGrammaireGesenius, "Gesenius", u"niphal"_s, u"443"_s},
        {fctGrammaireGesenius, "Gesenius", u"kethibh"_s, u"732"_s},
        {fctGrammaireGesenius, "Gesenius", u"voyelles"_s, u"430"_s},
        {fctGrammaireAuvray, "Auvray", u"voyelles"_s, u"4"_s},
        {fctGrammaireCellerier, "Cellerier", u"voyelles"_s, {}},
        {fctGrammaireCellerier, "Cellerier", u"voyelle"_s, u"12"_s},
        {fctGrammaireGesenius, "Gesenius", u"construit"_s, u"557"_s},
        {fctGrammaireAuvray, "Auvray", u"construit"_s, u"12"_s},
        {fctGrammaireCellerier, "Cellerier", u"construit"_s, {}},
        {fctGrammaireCellerier, "Cellerier", u"poual"_s, u"39"_s},
        {fctGrammaireAuvray, "Auvray", u"qal"_s, u"13"_s},
        {fctGrammaireAuvray, "Auvray", u"hitpael"_s, u"13"_s},
        {fctGrammaireAuvray, "Auvray", u"poual"_s, u"13"_s},
        {fctGrammaireAuvray, "Auvray", u"pronom personnel"_s, u"12"_s},
        {fctGrammaireAuvray, "Auvray", u"pronom suffixe"_s, u"12"_s},
        {fctGrammaireAuvray, "Auvray", u"absolu"_s, u"12"_s},
        // the web grammars: which categories they treat
        {fctGrammaireCox, "Cox", u"plusqueparfait"_s, {}},
        {fctGrammaireGildersleeve, "Gildersleeve", u"plusqueparfait"_s, {}},
        {fctGrammaireCox, "Cox", u"participe présent"_s, {}},
        {fctGrammaireCox, "Cox", u"pluriel"_s, {}},
        {fctGrammaireCox, "Cox", u"singulier"_s, {}},
        {fctGrammaireGildersleeve, "Gildersleeve", u"singulier"_s, {}},
        {fctGrammaireCox, "Cox", u"nom"_s, {}},
        {fctGrammaireCox, "Cox", u"Nominatif"_s, {}},
        {fctGrammaireGildersleeve, "Gildersleeve", u"Nominatif"_s, {}},
        {fctGrammaireGildersleeve, "Gildersleeve", u" nominatif"_s, {}},
    };
    // Each question is asked on a fresh copy, so the rows do not affect one another and one
    // failure does not hide the next.
    for (const Case& c : cases) {
        // The first operand has to be a std::string, since two C strings cannot be joined with +.
        SCOPED_TRACE(std::string(c.name) + " / " + c.categorie.toStdString());
        EXPECT_EQ(ask(c.map, c.categorie), c.answer);
    }
}

// The addresses of the two web grammars, exactly as the classical texts library serves them.
TEST(GrammarMaps, WebAddresses) {
    // Stops right after "chapter=", so each expected value adds the chapter number, ":form=" and
    // the form name. The colons are plain here, unlike in the other address.
    const QString cox =
        u"http://www.perseus.tufts.edu/hopper/text.jsp?doc=Perseus:text:1999.04.0052:chapter="_s;
    // The percent escapes are part of the expected text: %3A stands for a colon, %3D for an equals
    // sign and %23 for the # in front of the section number. An address with these decoded would
    // not compare equal.
    const QString gil =
        u"http://www.perseus.tufts.edu/cgi-bin/ptext?doc=Perseus%3Atext%3A1999.04.0074&query=head%3D%23"_s;
    // "futur du parfait passif" must give the same address as "futur du parfait", although
    // "passif" alone leads to chapter 3 in Cox. The longer phrase therefore has to win over its
    // parts, here as in the numbered books.
    const Case cases[] = {
        {fctGrammaireCox, "Cox", u"nominatif"_s, cox + u"1:form=nom"_s},
        {fctGrammaireCox, "Cox", u"futur"_s, cox + u"2:form=fut"_s},
        {fctGrammaireCox, "Cox", u"plus que parfait"_s, cox + u"2:form=plup"_s},
        {fctGrammaireCox, "Cox", u"futur du parfait"_s, cox + u"2:form=futperf"_s},
        {fctGrammaireCox, "Cox", u"futur du parfait passif"_s, cox + u"2:form=futperf"_s},
        {fctGrammaireCox, "Cox", u"impératif"_s, cox + u"4:form=imperat"_s},
        {fctGrammaireCox, "Cox", u"passif"_s, cox + u"3:form=pass"_s},
        {fctGrammaireGildersleeve, "Gildersleeve", u"participe présent"_s, gil + u"276"_s},
        {fctGrammaireGildersleeve, "Gildersleeve", u"futur"_s, gil + u"225"_s},
        {fctGrammaireGildersleeve, "Gildersleeve", u"futur du parfait"_s, gil + u"238"_s},
        {fctGrammaireGildersleeve, "Gildersleeve", u"futur du parfait passif"_s, gil + u"238"_s},
        {fctGrammaireGildersleeve, "Gildersleeve", u"plus que parfait"_s, gil + u"204"_s},
        {fctGrammaireGildersleeve, "Gildersleeve", u"nominatif pour vocatif"_s, gil + u"12"_s},
        {fctGrammaireGildersleeve, "Gildersleeve", u"nominatif"_s, gil + u"3"_s},
        {fctGrammaireGildersleeve, "Gildersleeve", u"position de l'article"_s, gil + u"524"_s},
        {fctGrammaireGildersleeve, "Gildersleeve", u"accord de l'adjectif"_s, gil + u"427"_s},
        {fctGrammaireGildersleeve, "Gildersleeve", u"position de l'adjectif"_s, gil + u"441"_s},
        {fctGrammaireGildersleeve, "Gildersleeve", u"pluriel"_s, gil + u"40"_s},
        {fctGrammaireGildersleeve, "Gildersleeve", u"copule"_s, gil + u"40"_s},
        {fctGrammaireGildersleeve, "Gildersleeve", u"nom"_s, gil + u"36"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " / " + c.categorie.toStdString());
        EXPECT_EQ(ask(c.map, c.categorie), c.answer);
    }
}

// The matcher's four tests and the "or" of two tests in one row.
TEST(GrammarMaps, Matcher) {
    // A small table of its own, so the matcher is tested apart from the books. Row 1 wants the
    // whole text to be equal, row 2 wants "x" together with "y" or "z", and row 3 wants both "m"
    // and "n", or else either "q" or "r". The {} in the first two rows leaves them without an
    // alternative.
    const GrammarRules rules = {
        {isOneOf({u"a b"_s, u"c"_s}), {}, u"1"_s},
        {hasFirstAndAnyOf({u"x"_s, u"y"_s, u"z"_s}), {}, u"2"_s},
        {hasAll({u"m"_s, u"n"_s}), hasAny({u"q"_s, u"r"_s}), u"3"_s},
    };
    // "cc" contains "c" but is not equal to it, so it gets nothing. "nm" shows that hasAll ignores
    // order. "xq" fails row 2 for want of "y" or "z" and reaches row 3 through "q", while "xyq"
    // satisfies both rows and takes 2, the earlier one.
    const std::pair<QString, QString> cases[] = {
        {u"a b"_s, u"1"_s}, {u"c"_s, u"1"_s},  {u"cc"_s, {}},      {u"xz"_s, u"2"_s},
        {u"x"_s, {}},       {u"yz"_s, {}},     {u"nm"_s, u"3"_s},  {u"m"_s, {}},
        {u"r"_s, u"3"_s},   {u"xq"_s, u"3"_s}, {u"xyq"_s, u"2"_s}, {QString(), {}},
    };
    for (const auto& [categorie, answer] : cases) {
        const GrammarRule* r = firstRuleHolding(rules, categorie);
        // A null pointer means that no row holds. It is turned into an empty string to match the
        // {} in the cases and must not be dereferenced.
        EXPECT_EQ(r ? r->answer : QString(), answer) << categorie.toStdString();
    }
}

}  // namespace
}  // namespace kestrin::test
