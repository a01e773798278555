#include "dictionaries/grammar_maps.h"

namespace kestrin {

// The page maps of the seven Greek PDF grammars: the rows as the books treat the categories, in the
// order they are tried.

const GrammarRules& abelRules() {
    static const GrammarRules rules = {
        {isOneOf({u"nominatif"_qs, u"vocatif"_qs}), {}, u"98"_qs},
        {isOneOf({u"accusatif"_qs}), {}, u"100"_qs},
        {isOneOf({u"datif"_qs}), {}, u"132"_qs},
        {isOneOf({u"génitif"_qs}), {}, u"103"_qs},
        {isOneOf({u"première déclinaison"_qs}), {}, u"32"_qs},
        {isOneOf({u"deuxième déclinaison"_qs}), {}, u"33"_qs},
        {isOneOf({u"troisième déclinaison"_qs}), {}, u"35"_qs},
        {isOneOf({u"nom propre"_qs}), {}, u"38"_qs},
        {isOneOf({u"adjectif"_qs, u"adverbe"_qs}), {}, u"40"_qs},
        {hasAny({u"comparaison"_qs}), {}, u"41"_qs},
        {hasAny({u"nombre"_qs}), {}, u"42"_qs},
        {hasAny({u"pronom"_qs}), {}, u"43"_qs},
        {hasAny({u"verbe"_qs, u"augment"_qs, u"redoublement"_qs}), {}, u"45"_qs},
        {isOneOf({u"aoriste second"_qs}), {}, u"59"_qs},
        {isOneOf({u"aoriste premier"_qs}), {}, u"61"_qs},
        {isOneOf({u"futur"_qs}), {}, u"145"_qs},
        {isOneOf({u"parfait"_qs}), {}, u"144"_qs},
        {isOneOf({u"présent"_qs}), {}, u"141"_qs},
        {isOneOf({u"imparfait"_qs}), {}, u"142"_qs},
        {isOneOf({u"aoriste"_qs}), {}, u"143"_qs},
        {hasAll({u"plus"_qs, u"parfait"_qs}), {}, u"145"_qs},
        {hasAll({u"conjugaison"_qs, u"périphrastique"_qs}), {}, u"149"_qs},
        {hasAll({u"proposition"_qs, u"complétive"_qs}), {}, u"154"_qs},
        {hasAll({u"proposition"_qs, u"subordonnée"_qs}), {}, u"154"_qs},
        {hasAll({u"proposition"_qs, u"interrogative"_qs}), {}, u"156"_qs},
        {hasAll({u"proposition"_qs, u"finale"_qs}), {}, u"159"_qs},
        {hasAll({u"proposition"_qs, u"relative"_qs}), {}, u"161"_qs},
        {hasAll({u"proposition"_qs, u"adverbiale"_qs}), hasAny({u"circonstancielle"_qs}), u"163"_qs},
        {hasAny({u"irrégulier"_qs}), {}, u"65"_qs},
        {isOneOf({u"article"_qs}), {}, u"75"_qs},
        {hasAll({u"article"_qs, u"omission"_qs}), {}, u"78"_qs},
        {hasAny({u"degré"_qs}), {}, u"90"_qs},
        {isOneOf({u"préposition"_qs}), {}, u"98"_qs},
        {isOneOf({u"actif"_qs}), {}, u"137"_qs},
        {isOneOf({u"moyen"_qs}), {}, u"138"_qs},
        {isOneOf({u"passif"_qs}), {}, u"139"_qs},
        {isOneOf({u"indicatif"_qs}), {}, u"150"_qs},
        {isOneOf({u"subjonctif"_qs}), {}, u"151"_qs},
        {isOneOf({u"impératif"_qs}), {}, u"152"_qs},
        {isOneOf({u"optatif"_qs}), {}, u"153"_qs},
        {isOneOf({u"infinitif"_qs}), {}, u"166"_qs},
        {isOneOf({u"participe"_qs}), {}, u"176"_qs},
        {isOneOf({u"particule"_qs}), {}, u"181"_qs},
        {hasAny({u"négation"_qs}), {}, u"137"_qs},
        {isOneOf({u"conjonction"_qs}), {}, u"185"_qs},
        {hasAny({u"coordination"_qs}), {}, u"186"_qs},
        {hasAny({u"subordination"_qs}), {}, u"190"_qs},
        {hasAny({u"style"_qs}), {}, u"194"_qs},
        {hasAll({u"ordre"_qs, u"mot"_qs}), {}, u"196"_qs},
        {isOneOf({u"rhétorique"_qs}), {}, u"199"_qs},
        {isOneOf({u"koinê"_qs}), {}, u"9"_qs},
        {isOneOf({u"esprit rude"_qs}), {}, u"29"_qs},
        {isOneOf({u"sémitique"_qs}), {}, u"30"_qs},
    };
    return rules;
}

const GrammarRules& boxusRules() {
    static const GrammarRules rules = {
        {isOneOf({u"nominatif"_qs}), {}, u"435"_qs},
        {isOneOf({u"vocatif"_qs}), {}, u"436"_qs},
        {isOneOf({u"accusatif"_qs}), {}, u"226"_qs},
        {isOneOf({u"datif"_qs}), {}, u"449"_qs},
        {isOneOf({u"génitif"_qs}), {}, u"437"_qs},
        {isOneOf({u"indicatif"_qs}), {}, u"140"_qs},
        {isOneOf({u"subjonctif"_qs}), {}, u"180"_qs},
        {isOneOf({u"impératif"_qs}), {}, u"190"_qs},
        {isOneOf({u"optatif"_qs}), {}, u"185"_qs},
        {isOneOf({u"infinitif"_qs}), {}, u"195"_qs},
        {isOneOf({u"participe"_qs}), {}, u"201"_qs},
        {isOneOf({u"adjectif verbal"_qs}), {}, u"494"_qs},
        {isOneOf({u"présent"_qs}), {}, u"142"_qs},
        {isOneOf({u"imparfait"_qs}), {}, u"146"_qs},
        {isOneOf({u"futur"_qs}), {}, u"149"_qs},
        {isOneOf({u"aoriste"_qs}), {}, u"153"_qs},
        {isOneOf({u"parfait"_qs}), {}, u"162"_qs},
        {isOneOf({u"plus que parfait"_qs}), {}, u"167"_qs},
        {hasAll({u"futur"_qs, u"parfait"_qs}), {}, u"173"_qs},
    };
    return rules;
}

const GrammarRules& wallaceRules() {
    static const GrammarRules rules = {
        {isOneOf({u"nominatif"_qs}), {}, u"2"_qs},   {isOneOf({u"vocatif"_qs}), {}, u"4"_qs},
        {isOneOf({u"accusatif"_qs}), {}, u"16"_qs},  {isOneOf({u"datif"_qs}), {}, u"12"_qs},
        {isOneOf({u"génitif"_qs}), {}, u"5"_qs},     {isOneOf({u"indicatif"_qs}), {}, u"37"_qs},
        {isOneOf({u"subjonctif"_qs}), {}, u"38"_qs}, {isOneOf({u"impératif"_qs}), {}, u"5"_qs},
        {isOneOf({u"optatif"_qs}), {}, u"41"_qs},    {isOneOf({u"infinitif"_qs}), {}, u"54"_qs},
        {isOneOf({u"participe"_qs}), {}, u"57"_qs},  {isOneOf({u"préposition"_qs}), {}, u"63"_qs},
        {isOneOf({u"pronom"_qs}), {}, u"29"_qs},     {isOneOf({u"article"_qs}), {}, u"20"_qs},
        {isOneOf({u"adjectif"_qs}), {}, u"27"_qs},   {isOneOf({u"actif"_qs}), {}, u"32"_qs},
        {isOneOf({u"moyen"_qs}), {}, u"33"_qs},      {isOneOf({u"passif"_qs}), {}, u"35"_qs},
        {isOneOf({u"présent"_qs}), {}, u"44"_qs},    {isOneOf({u"aoriste"_qs}), {}, u"50"_qs},
        {isOneOf({u"futur"_qs}), {}, u"49"_qs},      {isOneOf({u"plus que parfait"_qs}), {}, u"52"_qs},
        {isOneOf({u"imparfait"_qs}), {}, u"47"_qs},  {isOneOf({u"parfait"_qs}), {}, u"51"_qs},
    };
    return rules;
}

const GrammarRules& smythRules() {
    static const GrammarRules rules = {
        {isOneOf({u"nominatif"_qs}), {}, u"276"_qs},   {isOneOf({u"vocatif"_qs}), {}, u"327"_qs},
        {isOneOf({u"accusatif"_qs}), {}, u"368"_qs},   {isOneOf({u"datif"_qs}), {}, u"352"_qs},
        {isOneOf({u"génitif"_qs}), {}, u"328"_qs},     {isOneOf({u"indicatif"_qs}), {}, u"415"_qs},
        {isOneOf({u"subjonctif"_qs}), {}, u"418"_qs},  {isOneOf({u"impératif"_qs}), {}, u"424"_qs},
        {isOneOf({u"optatif"_qs}), {}, u"421"_qs},     {isOneOf({u"infinitif"_qs}), {}, u"426"_qs},
        {isOneOf({u"préposition"_qs}), {}, u"436"_qs}, {isOneOf({u"actif"_qs}), {}, u"404"_qs},
        {isOneOf({u"moyen"_qs}), {}, u"405"_qs},       {isOneOf({u"passif"_qs}), {}, u"409"_qs},
        {isOneOf({u"présent"_qs}), {}, u"436"_qs},     {isOneOf({u"aoriste"_qs}), {}, u"444"_qs},
        {isOneOf({u"futur"_qs}), {}, u"442"_qs},       {isOneOf({u"plus que parfait"_qs}), {}, u"450"_qs},
        {isOneOf({u"imparfait"_qs}), {}, u"438"_qs},   {isOneOf({u"parfait"_qs}), {}, u"449"_qs},
        {isOneOf({u"verbe"_qs}), {}, u"404"_qs},
    };
    return rules;
}

const GrammarRules& burnoufRules() {
    static const GrammarRules rules = {
        {isOneOf({u"nominatif"_qs}), {}, u"243"_qs},
        {isOneOf({u"vocatif"_qs}), {}, u"248"_qs},
        {isOneOf({u"accusatif"_qs}), {}, u"247"_qs},
        {isOneOf({u"datif"_qs, u"génitif"_qs}), {}, u"246"_qs},
        {isOneOf({u"subjonctif"_qs, u"optatif"_qs, u"infinitif"_qs}), {}, u"90"_qs},
        {isOneOf({u"participe"_qs}), {}, u"77"_qs},
        {isOneOf({u"singulier"_qs, u"pluriel"_qs}), {}, u"74"_qs},
        {isOneOf({u"pronom"_qs}), {}, u"69"_qs},
        {isOneOf({u"article"_qs}), {}, u"34"_qs},
        {isOneOf({u"adjectif"_qs}), {}, u"54"_qs},
        {isOneOf({u"adjectif numéral"_qs}), {}, u"63"_qs},
        {isOneOf({u"adjectif démonstratif"_qs}), {}, u"65"_qs},
        {isOneOf({u"actif"_qs}), {}, u"76"_qs},
        {isOneOf({u"moyen"_qs}), {}, u"101"_qs},
        {isOneOf({u"passif"_qs}), {}, u"76"_qs},
        {isOneOf({u"verbe"_qs}), {}, u"73"_qs},
        {isOneOf({u"nom"_qs}), {}, u"35"_qs},
    };
    return rules;
}

const GrammarRules& burtonRules() {
    static const GrammarRules rules = {
        {hasAll({u"indicatif"_qs, u"présent"_qs}), {}, u"20"_qs},
        {hasAll({u"participe"_qs, u"présent"_qs}), {}, u"73"_qs},
        {hasAll({u"participe"_qs, u"aoriste"_qs}), {}, u"80"_qs},
        {hasAll({u"participe"_qs, u"futur"_qs}), {}, u"93"_qs},
        {hasAll({u"participe"_qs, u"parfait"_qs}), {}, u"95"_qs},
        {hasAll({u"négation"_qs, u"verbe"_qs}), {}, u"165"_qs},
        {isOneOf({u"indicatif"_qs}), {}, u"98"_qs},
        {isOneOf({u"subjonctif"_qs}), {}, u"101"_qs},
        {isOneOf({u"impératif"_qs}), {}, u"110"_qs},
        {isOneOf({u"optatif"_qs}), {}, u"107"_qs},
        {isOneOf({u"infinitif"_qs}), {}, u"208"_qs},
        {isOneOf({u"participe"_qs}), {}, u"185"_qs},
        {isOneOf({u"actif"_qs}), {}, u"76"_qs},
        {isOneOf({u"moyen"_qs}), {}, u"101"_qs},
        {isOneOf({u"passif"_qs}), {}, u"76"_qs},
        {isOneOf({u"présent"_qs}), {}, u"20"_qs},
        {isOneOf({u"aoriste"_qs}), {}, u"29"_qs},
        {isOneOf({u"futur"_qs}), {}, u"45"_qs},
        {isOneOf({u"plus que parfait"_qs}), {}, u"60"_qs},
        {isOneOf({u"imparfait"_qs}), {}, u"23"_qs},
        {isOneOf({u"parfait"_qs}), {}, u"52"_qs},
    };
    return rules;
}

const GrammarRules& conybeareRules() {
    static const GrammarRules rules = {
        {hasAll({u"nominatif"_qs, u"vocatif"_qs}), {}, u"48"_qs},
        {isOneOf({u"nominatif"_qs, u"vocatif"_qs}), {}, u"49"_qs},
        {isOneOf({u"accusatif"_qs}), {}, u"16"_qs},
        {isOneOf({u"datif"_qs}), {}, u"52"_qs},
        {isOneOf({u"génitif"_qs}), {}, u"51"_qs},
        {isOneOf({u"optatif"_qs}), {}, u"63"_qs},
        {isOneOf({u"participe"_qs}), {}, u"57"_qs},
        {isOneOf({u"moyen"_qs, u"passif"_qs}), {}, u"65"_qs},
        {isOneOf({u"nom"_qs}), {}, u"25"_qs},
        {isOneOf({u"adjectif"_qs}), {}, u"54"_qs},
        {isOneOf({u"préposition"_qs, u"verbe"_qs}), {}, u"59"_qs},
        {isOneOf({u"article"_qs}), {}, u"46"_qs},
        {isOneOf({u"masculin"_qs, u"féminin"_qs}), {}, u"47"_qs},
        {isOneOf({u"singulier"_qs, u"pluriel"_qs}), {}, u"48"_qs},
        {isOneOf({u"conjonction"_qs}), {}, u"76"_qs},
        {isOneOf({u"présent"_qs}), {}, u"59"_qs},
        {isOneOf({u"aoriste"_qs}), {}, u"50"_qs},
        {isOneOf({u"futur"_qs}), {}, u"59"_qs},
        {isOneOf({u"plus que parfait"_qs, u"imparfait"_qs}), {}, u"60"_qs},
        {isOneOf({u"parfait"_qs}), {}, u"59"_qs},
        {hasAll({u"futur"_qs, u"parfait"_qs}), {}, u"60"_qs},
    };
    return rules;
}

namespace {

// The page of the first rule that holds, or the empty text.
void answerPage(const GrammarRules& rules, QString& categorie) {
    const GrammarRule* r = firstRuleHolding(rules, categorie);
    categorie = r ? r->answer : QString();
}

}  // namespace

void fctGrammaireAbel(QString& categorie) { answerPage(abelRules(), categorie); }
void fctGrammaireBoxus(QString& categorie) { answerPage(boxusRules(), categorie); }
void fctGrammaireWallace(QString& categorie) { answerPage(wallaceRules(), categorie); }
void fctGrammaireSmyth(QString& categorie) { answerPage(smythRules(), categorie); }
void fctGrammaireBurnouf(QString& categorie) { answerPage(burnoufRules(), categorie); }
void fctGrammaireBurton(QString& categorie) { answerPage(burtonRules(), categorie); }
void fctGrammaireConybeare(QString& categorie) { answerPage(conybeareRules(), categorie); }

}  // namespace kestrin
