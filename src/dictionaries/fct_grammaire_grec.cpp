/*
 * Maps a Greek grammar category, given as French text, to a page of one of seven grammars. Each
 * book has a table of rows, built by its own function, and a small entry function that passes the
 * table and the category to answerFirstRule. A row holds a condition, a second condition that is
 * mostly left empty, and the page as text. Rows are tried from top to bottom and the first that
 * holds decides, so the position of a row is part of its meaning wherever two rows can hold for
 * one category.
 */
#include "dictionaries/grammar_maps.h"

using namespace Qt::StringLiterals;

namespace kestrin {

// The page maps of the seven Greek PDF grammars: the rows as the books treat the categories, in the
// order they are tried.

const GrammarRules& abelRules() {
    // Order matters in this table because it mixes whole terms with rows that look for words
    // inside the category. "adverbe" has its own row, page 40, above the row for "verbe", page 45;
    // below it, the "verbe" inside "adverbe" would be found first. In the same way "proposition
    // subordonnée relative" answers 154, since the "subordonnée" row stands above the "relative"
    // row with 161. The "adverbiale" row is the only one in this file that fills in the second
    // condition.
    static const GrammarRules rules = {
        {isOneOf({u"nominatif"_s, u"vocatif"_s}), {}, u"98"_s},
        {isOneOf({u"accusatif"_s}), {}, u"100"_s},
        {isOneOf({u"datif"_s}), {}, u"132"_s},
        {isOneOf({u"génitif"_s}), {}, u"103"_s},
        {isOneOf({u"première déclinaison"_s}), {}, u"32"_s},
        {isOneOf({u"deuxième déclinaison"_s}), {}, u"33"_s},
        {isOneOf({u"troisième déclinaison"_s}), {}, u"35"_s},
        {isOneOf({u"nom propre"_s}), {}, u"38"_s},
        {isOneOf({u"adjectif"_s, u"adverbe"_s}), {}, u"40"_s},
        {hasAny({u"comparaison"_s}), {}, u"41"_s},
        {hasAny({u"nombre"_s}), {}, u"42"_s},
        {hasAny({u"pronom"_s}), {}, u"43"_s},
        {hasAny({u"verbe"_s, u"augment"_s, u"redoublement"_s}), {}, u"45"_s},
        {isOneOf({u"aoriste second"_s}), {}, u"59"_s},
        {isOneOf({u"aoriste premier"_s}), {}, u"61"_s},
        {isOneOf({u"futur"_s}), {}, u"145"_s},
        {isOneOf({u"parfait"_s}), {}, u"144"_s},
        {isOneOf({u"présent"_s}), {}, u"141"_s},
        {isOneOf({u"imparfait"_s}), {}, u"142"_s},
        {isOneOf({u"aoriste"_s}), {}, u"143"_s},
        {hasAll({u"plus"_s, u"parfait"_s}), {}, u"145"_s},
        {hasAll({u"conjugaison"_s, u"périphrastique"_s}), {}, u"149"_s},
        {hasAll({u"proposition"_s, u"complétive"_s}), {}, u"154"_s},
        {hasAll({u"proposition"_s, u"subordonnée"_s}), {}, u"154"_s},
        {hasAll({u"proposition"_s, u"interrogative"_s}), {}, u"156"_s},
        {hasAll({u"proposition"_s, u"finale"_s}), {}, u"159"_s},
        {hasAll({u"proposition"_s, u"relative"_s}), {}, u"161"_s},
        {hasAll({u"proposition"_s, u"adverbiale"_s}), hasAny({u"circonstancielle"_s}), u"163"_s},
        {hasAny({u"irrégulier"_s}), {}, u"65"_s},
        {isOneOf({u"article"_s}), {}, u"75"_s},
        {hasAll({u"article"_s, u"omission"_s}), {}, u"78"_s},
        {hasAny({u"degré"_s}), {}, u"90"_s},
        {isOneOf({u"préposition"_s}), {}, u"98"_s},
        {isOneOf({u"actif"_s}), {}, u"137"_s},
        {isOneOf({u"moyen"_s}), {}, u"138"_s},
        {isOneOf({u"passif"_s}), {}, u"139"_s},
        {isOneOf({u"indicatif"_s}), {}, u"150"_s},
        {isOneOf({u"subjonctif"_s}), {}, u"151"_s},
        {isOneOf({u"impératif"_s}), {}, u"152"_s},
        {isOneOf({u"optatif"_s}), {}, u"153"_s},
        {isOneOf({u"infinitif"_s}), {}, u"166"_s},
        {isOneOf({u"participe"_s}), {}, u"176"_s},
        {isOneOf({u"particule"_s}), {}, u"181"_s},
        {hasAny({u"négation"_s}), {}, u"137"_s},
        {isOneOf({u"conjonction"_s}), {}, u"185"_s},
        {hasAny({u"coordination"_s}), {}, u"186"_s},
        {hasAny({u"subordination"_s}), {}, u"190"_s},
        {hasAny({u"style"_s}), {}, u"194"_s},
        {hasAll({u"ordre"_s, u"mot"_s}), {}, u"196"_s},
        {isOneOf({u"rhétorique"_s}), {}, u"199"_s},
        {isOneOf({u"koinê"_s}), {}, u"9"_s},
        {isOneOf({u"esprit rude"_s}), {}, u"29"_s},
        {isOneOf({u"sémitique"_s}), {}, u"30"_s},
    };
    // The table is a static local: it is built on the first call and lives until the program ends,
    // so the reference stays valid and later calls cost no rebuilding. The other tables here work
    // the same way.
    return rules;
}

// Nearly every row names one whole term. The last one asks for two words together: "futur parfait"
// equals neither "futur" (149) nor "parfait" (162), so it passes those rows and answers 173. If
// the single-term rows were changed to look inside the category, they would take it first. "plus
// que parfait" is written with blanks and has its own row, 167.
const GrammarRules& boxusRules() {
    static const GrammarRules rules = {
        {isOneOf({u"nominatif"_s}), {}, u"435"_s},
        {isOneOf({u"vocatif"_s}), {}, u"436"_s},
        {isOneOf({u"accusatif"_s}), {}, u"226"_s},
        {isOneOf({u"datif"_s}), {}, u"449"_s},
        {isOneOf({u"génitif"_s}), {}, u"437"_s},
        {isOneOf({u"indicatif"_s}), {}, u"140"_s},
        {isOneOf({u"subjonctif"_s}), {}, u"180"_s},
        {isOneOf({u"impératif"_s}), {}, u"190"_s},
        {isOneOf({u"optatif"_s}), {}, u"185"_s},
        {isOneOf({u"infinitif"_s}), {}, u"195"_s},
        {isOneOf({u"participe"_s}), {}, u"201"_s},
        {isOneOf({u"adjectif verbal"_s}), {}, u"494"_s},
        {isOneOf({u"présent"_s}), {}, u"142"_s},
        {isOneOf({u"imparfait"_s}), {}, u"146"_s},
        {isOneOf({u"futur"_s}), {}, u"149"_s},
        {isOneOf({u"aoriste"_s}), {}, u"153"_s},
        {isOneOf({u"parfait"_s}), {}, u"162"_s},
        {isOneOf({u"plus que parfait"_s}), {}, u"167"_s},
        {hasAll({u"futur"_s, u"parfait"_s}), {}, u"173"_s},
    };
    return rules;
}

// Each row names a single whole term and no term occurs twice, so the order of the rows has no
// effect on the answer. That holds only while the rows stay isOneOf: "imparfait" (47) contains
// "parfait" (51), and a row that searched inside the text would make their order count.
const GrammarRules& wallaceRules() {
    static const GrammarRules rules = {
        {isOneOf({u"nominatif"_s}), {}, u"2"_s},   {isOneOf({u"vocatif"_s}), {}, u"4"_s},
        {isOneOf({u"accusatif"_s}), {}, u"16"_s},  {isOneOf({u"datif"_s}), {}, u"12"_s},
        {isOneOf({u"génitif"_s}), {}, u"5"_s},     {isOneOf({u"indicatif"_s}), {}, u"37"_s},
        {isOneOf({u"subjonctif"_s}), {}, u"38"_s}, {isOneOf({u"impératif"_s}), {}, u"5"_s},
        {isOneOf({u"optatif"_s}), {}, u"41"_s},    {isOneOf({u"infinitif"_s}), {}, u"54"_s},
        {isOneOf({u"participe"_s}), {}, u"57"_s},  {isOneOf({u"préposition"_s}), {}, u"63"_s},
        {isOneOf({u"pronom"_s}), {}, u"29"_s},     {isOneOf({u"article"_s}), {}, u"20"_s},
        {isOneOf({u"adjectif"_s}), {}, u"27"_s},   {isOneOf({u"actif"_s}), {}, u"32"_s},
        {isOneOf({u"moyen"_s}), {}, u"33"_s},      {isOneOf({u"passif"_s}), {}, u"35"_s},
        {isOneOf({u"présent"_s}), {}, u"44"_s},    {isOneOf({u"aoriste"_s}), {}, u"50"_s},
        {isOneOf({u"futur"_s}), {}, u"49"_s},      {isOneOf({u"plus que parfait"_s}), {}, u"52"_s},
        {isOneOf({u"imparfait"_s}), {}, u"47"_s},  {isOneOf({u"parfait"_s}), {}, u"51"_s},
    };
    return rules;
}

// One whole term per row, none repeated, so rows can be added or moved freely as long as that
// stays true. Two terms may still share a page: "actif" and "verbe" both answer 404, each from its
// own row.
const GrammarRules& smythRules() {
    static const GrammarRules rules = {
        {isOneOf({u"nominatif"_s}), {}, u"276"_s},   {isOneOf({u"vocatif"_s}), {}, u"327"_s},
        {isOneOf({u"accusatif"_s}), {}, u"368"_s},   {isOneOf({u"datif"_s}), {}, u"352"_s},
        {isOneOf({u"génitif"_s}), {}, u"328"_s},     {isOneOf({u"indicatif"_s}), {}, u"415"_s},
        {isOneOf({u"subjonctif"_s}), {}, u"418"_s},  {isOneOf({u"impératif"_s}), {}, u"424"_s},
        {isOneOf({u"optatif"_s}), {}, u"421"_s},     {isOneOf({u"infinitif"_s}), {}, u"426"_s},
        {isOneOf({u"préposition"_s}), {}, u"436"_s}, {isOneOf({u"actif"_s}), {}, u"404"_s},
        {isOneOf({u"moyen"_s}), {}, u"405"_s},       {isOneOf({u"passif"_s}), {}, u"409"_s},
        {isOneOf({u"présent"_s}), {}, u"436"_s},     {isOneOf({u"aoriste"_s}), {}, u"444"_s},
        {isOneOf({u"futur"_s}), {}, u"442"_s},       {isOneOf({u"plus que parfait"_s}), {}, u"450"_s},
        {isOneOf({u"imparfait"_s}), {}, u"438"_s},   {isOneOf({u"parfait"_s}), {}, u"449"_s},
        {isOneOf({u"verbe"_s}), {}, u"404"_s},
    };
    return rules;
}

// Terms treated on one page are grouped in one row: "subjonctif", "optatif" and "infinitif" all
// answer 90. The longer adjective terms are terms of their own, so "adjectif numéral" gives 63 and
// "adjectif démonstratif" 65 although the plain "adjectif" row, 54, is tried before them.
const GrammarRules& burnoufRules() {
    static const GrammarRules rules = {
        {isOneOf({u"nominatif"_s}), {}, u"243"_s},
        {isOneOf({u"vocatif"_s}), {}, u"248"_s},
        {isOneOf({u"accusatif"_s}), {}, u"247"_s},
        {isOneOf({u"datif"_s, u"génitif"_s}), {}, u"246"_s},
        {isOneOf({u"subjonctif"_s, u"optatif"_s, u"infinitif"_s}), {}, u"90"_s},
        {isOneOf({u"participe"_s}), {}, u"77"_s},
        {isOneOf({u"singulier"_s, u"pluriel"_s}), {}, u"74"_s},
        {isOneOf({u"pronom"_s}), {}, u"69"_s},
        {isOneOf({u"article"_s}), {}, u"34"_s},
        {isOneOf({u"adjectif"_s}), {}, u"54"_s},
        {isOneOf({u"adjectif numéral"_s}), {}, u"63"_s},
        {isOneOf({u"adjectif démonstratif"_s}), {}, u"65"_s},
        {isOneOf({u"actif"_s}), {}, u"76"_s},
        {isOneOf({u"moyen"_s}), {}, u"101"_s},
        {isOneOf({u"passif"_s}), {}, u"76"_s},
        {isOneOf({u"verbe"_s}), {}, u"73"_s},
        {isOneOf({u"nom"_s}), {}, u"35"_s},
    };
    return rules;
}

// The rows for two words come first and the single terms follow. "participe aoriste" is answered
// 80 by its pair, while "participe" alone fails every pair and reaches 185, and "aoriste" alone
// reaches 29. Keep a new combination among the pairs at the top, so that it is still found if a
// single-term row is ever widened.
const GrammarRules& burtonRules() {
    static const GrammarRules rules = {
        {hasAll({u"indicatif"_s, u"présent"_s}), {}, u"20"_s},
        {hasAll({u"participe"_s, u"présent"_s}), {}, u"73"_s},
        {hasAll({u"participe"_s, u"aoriste"_s}), {}, u"80"_s},
        {hasAll({u"participe"_s, u"futur"_s}), {}, u"93"_s},
        {hasAll({u"participe"_s, u"parfait"_s}), {}, u"95"_s},
        {hasAll({u"négation"_s, u"verbe"_s}), {}, u"165"_s},
        {isOneOf({u"indicatif"_s}), {}, u"98"_s},
        {isOneOf({u"subjonctif"_s}), {}, u"101"_s},
        {isOneOf({u"impératif"_s}), {}, u"110"_s},
        {isOneOf({u"optatif"_s}), {}, u"107"_s},
        {isOneOf({u"infinitif"_s}), {}, u"208"_s},
        {isOneOf({u"participe"_s}), {}, u"185"_s},
        {isOneOf({u"actif"_s}), {}, u"76"_s},
        {isOneOf({u"moyen"_s}), {}, u"101"_s},
        {isOneOf({u"passif"_s}), {}, u"76"_s},
        {isOneOf({u"présent"_s}), {}, u"20"_s},
        {isOneOf({u"aoriste"_s}), {}, u"29"_s},
        {isOneOf({u"futur"_s}), {}, u"45"_s},
        {isOneOf({u"plus que parfait"_s}), {}, u"60"_s},
        {isOneOf({u"imparfait"_s}), {}, u"23"_s},
        {isOneOf({u"parfait"_s}), {}, u"52"_s},
    };
    return rules;
}

// The first two rows use the same two words in different ways: a category naming both "nominatif"
// and "vocatif" answers 48, and either one alone answers 49. "futur parfait" is left to the last
// row, 60, because the rows for "futur" and "parfait", both 59, hold only for the single term.
const GrammarRules& conybeareRules() {
    static const GrammarRules rules = {
        {hasAll({u"nominatif"_s, u"vocatif"_s}), {}, u"48"_s},
        {isOneOf({u"nominatif"_s, u"vocatif"_s}), {}, u"49"_s},
        {isOneOf({u"accusatif"_s}), {}, u"16"_s},
        {isOneOf({u"datif"_s}), {}, u"52"_s},
        {isOneOf({u"génitif"_s}), {}, u"51"_s},
        {isOneOf({u"optatif"_s}), {}, u"63"_s},
        {isOneOf({u"participe"_s}), {}, u"57"_s},
        {isOneOf({u"moyen"_s, u"passif"_s}), {}, u"65"_s},
        {isOneOf({u"nom"_s}), {}, u"25"_s},
        {isOneOf({u"adjectif"_s}), {}, u"54"_s},
        {isOneOf({u"préposition"_s, u"verbe"_s}), {}, u"59"_s},
        {isOneOf({u"article"_s}), {}, u"46"_s},
        {isOneOf({u"masculin"_s, u"féminin"_s}), {}, u"47"_s},
        {isOneOf({u"singulier"_s, u"pluriel"_s}), {}, u"48"_s},
        {isOneOf({u"conjonction"_s}), {}, u"76"_s},
        {isOneOf({u"présent"_s}), {}, u"59"_s},
        {isOneOf({u"aoriste"_s}), {}, u"50"_s},
        {isOneOf({u"futur"_s}), {}, u"59"_s},
        {isOneOf({u"plus que parfait"_s, u"imparfait"_s}), {}, u"60"_s},
        {isOneOf({u"parfait"_s}), {}, u"59"_s},
        {hasAll({u"futur"_s, u"parfait"_s}), {}, u"60"_s},
    };
    return rules;
}

// The entry functions differ only in the table they pass. The category goes in by non-const
// reference and the function returns nothing, so a caller that still needs the category afterwards
// should keep its own copy.
void fctGrammaireAbel(QString& categorie) { answerFirstRule(abelRules(), categorie); }
void fctGrammaireBoxus(QString& categorie) { answerFirstRule(boxusRules(), categorie); }
void fctGrammaireWallace(QString& categorie) { answerFirstRule(wallaceRules(), categorie); }
void fctGrammaireSmyth(QString& categorie) { answerFirstRule(smythRules(), categorie); }
void fctGrammaireBurnouf(QString& categorie) { answerFirstRule(burnoufRules(), categorie); }
void fctGrammaireBurton(QString& categorie) { answerFirstRule(burtonRules(), categorie); }
void fctGrammaireConybeare(QString& categorie) { answerFirstRule(conybeareRules(), categorie); }

}  // namespace kestrin
