// The grammar books' maps: their rule tables, the matcher and the answers the grammar window uses.
#include "dictionaries/grammar_maps.h"

#include <gtest/gtest.h>

#include "support/test_env.h"

namespace kestrin::test {
namespace {

using Map = void (*)(QString&);

struct NamedMap {
    const char* name;
    Map map;
    const GrammarRules& (*rules)();
    int ruleCount;
};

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

QString ask(Map map, const QString& categorie) {
    QString c = categorie;
    map(c);
    return c;
}

TEST(GrammarMaps, EachMapHasItsRulesAndAnswersInItsRange) {
    int total = 0;
    for (const NamedMap& m : kMaps) {
        SCOPED_TRACE(m.name);
        const GrammarRules& rules = m.rules();
        EXPECT_EQ(int(rules.size()), m.ruleCount);
        total += int(rules.size());
        const QString name = QString::fromLatin1(m.name);
        const bool hebrew = name == u"Gesenius"_qs || name == u"Cellerier"_qs || name == u"Auvray"_qs;
        for (const GrammarRule& r : rules) {
            ASSERT_NE(r.test.match, GrammarMatch::None);
            ASSERT_FALSE(r.test.texts.empty());
            bool ok = false;
            const int n = r.answer.toInt(&ok);
            ASSERT_TRUE(ok) << r.answer.toStdString();
            EXPECT_EQ(r.answer, QString::number(n)) << "digits only, no leading zero";
            if (name == u"Cox"_qs) {
                EXPECT_TRUE(n >= 1 && n <= 4) << n;
                EXPECT_FALSE(r.form.isEmpty());
            } else if (name == u"Gildersleeve"_qs) {
                EXPECT_TRUE(n >= 3 && n <= 529) << n;
            } else {
                EXPECT_TRUE(n >= 2 && n <= (hebrew ? 1006 : 494)) << n;
            }
        }
    }
    EXPECT_EQ(total, 393);
}

TEST(GrammarMaps, EmptyTextAndArgumentAlwaysRewritten) {
    for (const NamedMap& m : kMaps) {
        SCOPED_TRACE(m.name);
        EXPECT_EQ(ask(m.map, {}), QString());
        EXPECT_EQ(ask(m.map, u"xyzzy"_qs), QString());
    }
}

struct Case {
    Map map;
    const char* name;
    QString categorie;
    QString answer;
};

// The answers the books' tables give for the cases that show exact comparison, containment inside
// words, the first rule winning and the stems.
TEST(GrammarMaps, EdgeCases) {
    const Case cases[] = {
        // exact comparison: case and trailing blanks count
        {fctGrammaireBoxus, "Boxus", u"nominatif"_qs, u"435"_qs},
        {fctGrammaireBoxus, "Boxus", u"Nominatif"_qs, {}},
        {fctGrammaireBoxus, "Boxus", u"nominatif "_qs, {}},
        {fctGrammaireCellerier, "Cellerier", u"qal"_qs, u"27"_qs},
        {fctGrammaireCellerier, "Cellerier", u"Qal"_qs, {}},
        {fctGrammaireCellerier, "Cellerier", u"qal "_qs, {}},
        {fctGrammaireGesenius, "Gesenius", u"COD"_qs, u"260"_qs},
        {fctGrammaireGesenius, "Gesenius", u"cod"_qs, {}},
        // containment sees inside words
        {fctGrammaireAbel, "Abel", u"pronominal"_qs, u"43"_qs},
        {fctGrammaireAbel, "Abel", u"nombres"_qs, u"42"_qs},
        {fctGrammaireAbel, "Abel", u"verbes"_qs, u"45"_qs},
        {fctGrammaireConybeare, "Conybeare", u"nom"_qs, u"25"_qs},
        {fctGrammaireConybeare, "Conybeare", u"nombre"_qs, {}},
        // the first rule that holds wins
        {fctGrammaireBurton, "Burton", u"participe présent"_qs, u"73"_qs},
        {fctGrammaireBurton, "Burton", u"indicatif présent"_qs, u"20"_qs},
        {fctGrammaireBurton, "Burton", u"participe futur"_qs, u"93"_qs},
        {fctGrammaireBurton, "Burton", u"participe"_qs, u"185"_qs},
        {fctGrammaireBurton, "Burton", u"présent"_qs, u"20"_qs},
        {fctGrammaireConybeare, "Conybeare", u"nominatif pour vocatif"_qs, u"48"_qs},
        {fctGrammaireConybeare, "Conybeare", u"nominatif"_qs, u"49"_qs},
        {fctGrammaireConybeare, "Conybeare", u"futur du parfait"_qs, u"60"_qs},
        {fctGrammaireConybeare, "Conybeare", u"futur"_qs, u"59"_qs},
        {fctGrammaireAbel, "Abel", u"parfait"_qs, u"144"_qs},
        {fctGrammaireAbel, "Abel", u"plus que parfait"_qs, u"145"_qs},
        {fctGrammaireAbel, "Abel", u"aoriste second"_qs, u"59"_qs},
        {fctGrammaireAbel, "Abel", u"aoriste"_qs, u"143"_qs},
        {fctGrammaireAbel, "Abel", u"proposition finale"_qs, u"159"_qs},
        {fctGrammaireAbel, "Abel", u"circonstancielle"_qs, u"163"_qs},
        {fctGrammaireAbel, "Abel", u"proposition adverbiale"_qs, u"163"_qs},
        {fctGrammaireBoxus, "Boxus", u"futur du parfait"_qs, u"173"_qs},
        {fctGrammaireBoxus, "Boxus", u"parfait futur"_qs, u"173"_qs},
        {fctGrammaireBoxus, "Boxus", u"plus que parfait"_qs, u"167"_qs},
        {fctGrammaireBoxus, "Boxus", u"parfait"_qs, u"162"_qs},
        {fctGrammaireWallace, "Wallace", u"verbe"_qs, {}},
        {fctGrammaireSmyth, "Smyth", u"verbe"_qs, u"404"_qs},
        {fctGrammaireBurnouf, "Burnouf", u"verbe"_qs, u"73"_qs},
        {fctGrammaireWallace, "Wallace", u"génitif"_qs, u"5"_qs},
        {fctGrammaireWallace, "Wallace", u"impératif"_qs, u"5"_qs},
        {fctGrammaireSmyth, "Smyth", u"préposition"_qs, u"436"_qs},
        {fctGrammaireSmyth, "Smyth", u"présent"_qs, u"436"_qs},
        // Hebrew: phrases ahead of pairs, pairs ahead of words, stems
        {fctGrammaireGesenius, "Gesenius", u"pronom démonstratif"_qs, u"829"_qs},
        {fctGrammaireGesenius, "Gesenius", u"pronom démonstratif féminin"_qs, u"827"_qs},
        {fctGrammaireGesenius, "Gesenius", u"qal"_qs, u"89"_qs},
        {fctGrammaireGesenius, "Gesenius", u"parfait"_qs, u"90"_qs},
        {fctGrammaireGesenius, "Gesenius", u"accompli"_qs, u"90"_qs},
        {fctGrammaireGesenius, "Gesenius", u"qal parfait"_qs, u"90"_qs},
        {fctGrammaireGesenius, "Gesenius", u"waw consécutif"_qs, u"139"_qs},
        {fctGrammaireGesenius, "Gesenius", u"parfait waw consécutif"_qs, u"119"_qs},
        {fctGrammaireGesenius, "Gesenius", u"imparfait waw consécutif"_qs, u"132"_qs},
        {fctGrammaireGesenius, "Gesenius", u"waw"_qs, u"881"_qs},
        {fctGrammaireGesenius, "Gesenius", u"imparfait suffixe pronom"_qs, u"472"_qs},
        {fctGrammaireGesenius, "Gesenius", u"parfait suffixe pronom"_qs, u"833"_qs},
        {fctGrammaireGesenius, "Gesenius", u"verbe suffixe pronom"_qs, u"442"_qs},
        {fctGrammaireGesenius, "Gesenius", u"pronom suffixe"_qs, u"332"_qs},
        {fctGrammaireGesenius, "Gesenius", u"suffixe participe"_qs, u"642"_qs},
        {fctGrammaireGesenius, "Gesenius", u"comparatif"_qs, u"549"_qs},
        {fctGrammaireGesenius, "Gesenius", u"comparatif d'égalité"_qs, u"223"_qs},
        {fctGrammaireGesenius, "Gesenius", u"infinitif"_qs, u"479"_qs},
        {fctGrammaireGesenius, "Gesenius", u"infinitif absolu"_qs, u"487"_qs},
        {fctGrammaireGesenius, "Gesenius", u"index des passages"_qs, u"886"_qs},
        {fctGrammaireGesenius, "Gesenius", u"référence"_qs, u"1006"_qs},
        {fctGrammaireGesenius, "Gesenius", u"interrogation"_qs, u"212"_qs},
        {fctGrammaireGesenius, "Gesenius", u"exclamation"_qs, u"825"_qs},
        {fctGrammaireGesenius, "Gesenius", u"accents"_qs, u"748"_qs},
        {fctGrammaireGesenius, "Gesenius", u"paradigmes"_qs, u"39"_qs},
        {fctGrammaireGesenius, "Gesenius", u"nifal"_qs, u"443"_qs},
        {fctGrammaireGesenius, "Gesenius", u"niphal"_qs, u"443"_qs},
        {fctGrammaireGesenius, "Gesenius", u"kethibh"_qs, u"732"_qs},
        {fctGrammaireGesenius, "Gesenius", u"voyelles"_qs, u"430"_qs},
        {fctGrammaireAuvray, "Auvray", u"voyelles"_qs, u"4"_qs},
        {fctGrammaireCellerier, "Cellerier", u"voyelles"_qs, {}},
        {fctGrammaireCellerier, "Cellerier", u"voyelle"_qs, u"12"_qs},
        {fctGrammaireGesenius, "Gesenius", u"construit"_qs, u"557"_qs},
        {fctGrammaireAuvray, "Auvray", u"construit"_qs, u"12"_qs},
        {fctGrammaireCellerier, "Cellerier", u"construit"_qs, {}},
        {fctGrammaireCellerier, "Cellerier", u"poual"_qs, u"39"_qs},
        {fctGrammaireAuvray, "Auvray", u"qal"_qs, u"13"_qs},
        {fctGrammaireAuvray, "Auvray", u"hitpael"_qs, u"13"_qs},
        {fctGrammaireAuvray, "Auvray", u"poual"_qs, u"13"_qs},
        {fctGrammaireAuvray, "Auvray", u"pronom personnel"_qs, u"12"_qs},
        {fctGrammaireAuvray, "Auvray", u"pronom suffixe"_qs, u"12"_qs},
        {fctGrammaireAuvray, "Auvray", u"absolu"_qs, u"12"_qs},
        // the web grammars: which categories they treat
        {fctGrammaireCox, "Cox", u"plusqueparfait"_qs, {}},
        {fctGrammaireGildersleeve, "Gildersleeve", u"plusqueparfait"_qs, {}},
        {fctGrammaireCox, "Cox", u"participe présent"_qs, {}},
        {fctGrammaireCox, "Cox", u"pluriel"_qs, {}},
        {fctGrammaireCox, "Cox", u"singulier"_qs, {}},
        {fctGrammaireGildersleeve, "Gildersleeve", u"singulier"_qs, {}},
        {fctGrammaireCox, "Cox", u"nom"_qs, {}},
        {fctGrammaireCox, "Cox", u"Nominatif"_qs, {}},
        {fctGrammaireGildersleeve, "Gildersleeve", u"Nominatif"_qs, {}},
        {fctGrammaireGildersleeve, "Gildersleeve", u" nominatif"_qs, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " / " + c.categorie.toStdString());
        EXPECT_EQ(ask(c.map, c.categorie), c.answer);
    }
}

// The addresses of the two web grammars, exactly as the classical texts library serves them.
TEST(GrammarMaps, WebAddresses) {
    const QString cox =
        u"http://www.perseus.tufts.edu/hopper/text.jsp?doc=Perseus:text:1999.04.0052:chapter="_qs;
    const QString gil =
        u"http://www.perseus.tufts.edu/cgi-bin/ptext?doc=Perseus%3Atext%3A1999.04.0074&query=head%3D%23"_qs;
    const Case cases[] = {
        {fctGrammaireCox, "Cox", u"nominatif"_qs, cox + u"1:form=nom"_qs},
        {fctGrammaireCox, "Cox", u"futur"_qs, cox + u"2:form=fut"_qs},
        {fctGrammaireCox, "Cox", u"plus que parfait"_qs, cox + u"2:form=plup"_qs},
        {fctGrammaireCox, "Cox", u"futur du parfait"_qs, cox + u"2:form=futperf"_qs},
        {fctGrammaireCox, "Cox", u"futur du parfait passif"_qs, cox + u"2:form=futperf"_qs},
        {fctGrammaireCox, "Cox", u"impératif"_qs, cox + u"4:form=imperat"_qs},
        {fctGrammaireCox, "Cox", u"passif"_qs, cox + u"3:form=pass"_qs},
        {fctGrammaireGildersleeve, "Gildersleeve", u"participe présent"_qs, gil + u"276"_qs},
        {fctGrammaireGildersleeve, "Gildersleeve", u"futur"_qs, gil + u"225"_qs},
        {fctGrammaireGildersleeve, "Gildersleeve", u"futur du parfait"_qs, gil + u"238"_qs},
        {fctGrammaireGildersleeve, "Gildersleeve", u"futur du parfait passif"_qs, gil + u"238"_qs},
        {fctGrammaireGildersleeve, "Gildersleeve", u"plus que parfait"_qs, gil + u"204"_qs},
        {fctGrammaireGildersleeve, "Gildersleeve", u"nominatif pour vocatif"_qs, gil + u"12"_qs},
        {fctGrammaireGildersleeve, "Gildersleeve", u"nominatif"_qs, gil + u"3"_qs},
        {fctGrammaireGildersleeve, "Gildersleeve", u"position de l'article"_qs, gil + u"524"_qs},
        {fctGrammaireGildersleeve, "Gildersleeve", u"accord de l'adjectif"_qs, gil + u"427"_qs},
        {fctGrammaireGildersleeve, "Gildersleeve", u"position de l'adjectif"_qs, gil + u"441"_qs},
        {fctGrammaireGildersleeve, "Gildersleeve", u"pluriel"_qs, gil + u"40"_qs},
        {fctGrammaireGildersleeve, "Gildersleeve", u"copule"_qs, gil + u"40"_qs},
        {fctGrammaireGildersleeve, "Gildersleeve", u"nom"_qs, gil + u"36"_qs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " / " + c.categorie.toStdString());
        EXPECT_EQ(ask(c.map, c.categorie), c.answer);
    }
}

// The matcher's four tests and the "or" of two tests in one row.
TEST(GrammarMaps, Matcher) {
    const GrammarRules rules = {
        {isOneOf({u"a b"_qs, u"c"_qs}), {}, u"1"_qs},
        {hasFirstAndAnyOf({u"x"_qs, u"y"_qs, u"z"_qs}), {}, u"2"_qs},
        {hasAll({u"m"_qs, u"n"_qs}), hasAny({u"q"_qs, u"r"_qs}), u"3"_qs},
    };
    const std::pair<QString, QString> cases[] = {
        {u"a b"_qs, u"1"_qs}, {u"c"_qs, u"1"_qs},  {u"cc"_qs, {}},       {u"xz"_qs, u"2"_qs},
        {u"x"_qs, {}},        {u"yz"_qs, {}},      {u"nm"_qs, u"3"_qs},  {u"m"_qs, {}},
        {u"r"_qs, u"3"_qs},   {u"xq"_qs, u"3"_qs}, {u"xyq"_qs, u"2"_qs}, {QString(), {}},
    };
    for (const auto& [categorie, answer] : cases) {
        const GrammarRule* r = firstRuleHolding(rules, categorie);
        EXPECT_EQ(r ? r->answer : QString(), answer) << categorie.toStdString();
    }
}

}  // namespace
}  // namespace kestrin::test
