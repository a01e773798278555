#include "dictionaries/grammar_maps.h"
#include "library/library_viewers.h"
#include "library/web_hosts.h"

namespace kestrin {

// The two Greek grammars of the classical texts library: each row gives the section of the grammar
// that treats the category (for Cox its chapter and form key).

const GrammarRules& coxRules() {
    static const GrammarRules rules = {
        {isOneOf({u"nominatif"_qs}), {}, u"1"_qs, u"nom"_qs},
        {isOneOf({u"vocatif"_qs}), {}, u"1"_qs, u"voc"_qs},
        {isOneOf({u"accusatif"_qs}), {}, u"1"_qs, u"acc"_qs},
        {isOneOf({u"datif"_qs}), {}, u"1"_qs, u"dat"_qs},
        {isOneOf({u"génitif"_qs}), {}, u"1"_qs, u"gen"_qs},
        {isOneOf({u"indicatif"_qs}), {}, u"4"_qs, u"ind"_qs},
        {isOneOf({u"subjonctif"_qs}), {}, u"4"_qs, u"subj"_qs},
        {isOneOf({u"impératif"_qs}), {}, u"4"_qs, u"imperat"_qs},
        {isOneOf({u"optatif"_qs}), {}, u"4"_qs, u"opt"_qs},
        {isOneOf({u"infinitif"_qs}), {}, u"4"_qs, u"infin"_qs},
        {isOneOf({u"participe"_qs}), {}, u"4"_qs, u"part"_qs},
        {isOneOf({u"présent"_qs}), {}, u"2"_qs, u"pres"_qs},
        {isOneOf({u"imparfait"_qs}), {}, u"2"_qs, u"imperf"_qs},
        {isOneOf({u"futur"_qs}), {}, u"2"_qs, u"fut"_qs},
        {isOneOf({u"aoriste"_qs}), {}, u"2"_qs, u"aor"_qs},
        {isOneOf({u"parfait"_qs}), {}, u"2"_qs, u"perf"_qs},
        {isOneOf({u"plus que parfait"_qs}), {}, u"2"_qs, u"plup"_qs},
        {isOneOf({u"futur du parfait"_qs}), {}, u"2"_qs, u"futperf"_qs},
        {hasAll({u"futur"_qs, u"parfait"_qs}), {}, u"2"_qs, u"futperf"_qs},
        {isOneOf({u"actif"_qs}), {}, u"3"_qs, u"act"_qs},
        {isOneOf({u"moyen"_qs}), {}, u"3"_qs, u"mid"_qs},
        {isOneOf({u"passif"_qs}), {}, u"3"_qs, u"pass"_qs},
    };
    return rules;
}

const GrammarRules& gildersleeveRules() {
    static const GrammarRules rules = {
        {isOneOf({u"participe présent"_qs}), {}, u"276"_qs},
        {isOneOf({u"participe aoriste"_qs}), {}, u"286"_qs},
        {isOneOf({u"participe parfait"_qs}), {}, u"295"_qs},
        {hasAll({u"accord"_qs, u"adjectif"_qs}), {}, u"427"_qs},
        {hasAll({u"position"_qs, u"adjectif"_qs}), {}, u"441"_qs},
        {hasAll({u"article"_qs, u"omission"_qs}), {}, u"529"_qs},
        {hasAll({u"position"_qs, u"article"_qs}), {}, u"524"_qs},
        {isOneOf({u"article"_qs}), {}, u"448"_qs},
        {isOneOf({u"nominatif pour vocatif"_qs}), {}, u"12"_qs},
        {hasAll({u"nominatif"_qs, u"vocatif"_qs}), {}, u"12"_qs},
        {isOneOf({u"nominatif"_qs}), {}, u"3"_qs},
        {isOneOf({u"vocatif"_qs}), {}, u"14"_qs},
        {isOneOf({u"accusatif"_qs}), {}, u"95"_qs},
        {isOneOf({u"datif"_qs}), {}, u"424"_qs},
        {isOneOf({u"génitif"_qs}), {}, u"423"_qs},
        {isOneOf({u"indicatif"_qs}), {}, u"306"_qs},
        {isOneOf({u"subjonctif"_qs}), {}, u"314"_qs},
        {isOneOf({u"impératif"_qs}), {}, u"347"_qs},
        {isOneOf({u"optatif"_qs}), {}, u"333"_qs},
        {isOneOf({u"infinitif"_qs}), {}, u"267"_qs},
        {isOneOf({u"participe"_qs}), {}, u"274"_qs},
        {isOneOf({u"adjectif"_qs}), {}, u"27"_qs},
        {isOneOf({u"adverbe"_qs}), {}, u"426"_qs},
        {isOneOf({u"nom"_qs}), {}, u"36"_qs},
        {isOneOf({u"pluriel"_qs}), {}, u"40"_qs},
        {hasAny({u"copule"_qs}), {}, u"40"_qs},
        {isOneOf({u"duel"_qs}), {}, u"103"_qs},
        {isOneOf({u"présent"_qs}), {}, u"163"_qs},
        {isOneOf({u"imparfait"_qs}), {}, u"179"_qs},
        {isOneOf({u"futur"_qs}), {}, u"225"_qs},
        {isOneOf({u"aoriste"_qs}), {}, u"207"_qs},
        {isOneOf({u"parfait"_qs}), {}, u"196"_qs},
        {isOneOf({u"plus que parfait"_qs}), {}, u"204"_qs},
        {isOneOf({u"futur du parfait"_qs}), {}, u"238"_qs},
        {hasAll({u"futur"_qs, u"parfait"_qs}), {}, u"238"_qs},
        {isOneOf({u"actif"_qs}), {}, u"124"_qs},
        {isOneOf({u"moyen"_qs}), {}, u"130"_qs},
        {isOneOf({u"passif"_qs}), {}, u"141"_qs},
    };
    return rules;
}

void fctGrammaireCox(QString& categorie) {
    const GrammarRule* r = firstRuleHolding(coxRules(), categorie);
    categorie = r ? webAddress(web_hosts::kClassicalTextsLibrary,
                               u"/hopper/text.jsp?doc=Perseus:text:1999.04.0052:chapter="_qs + r->answer +
                                   u":form="_qs + r->form)
                  : QString();
}

// The query stays percent-encoded as the library expects it.
void fctGrammaireGildersleeve(QString& categorie) {
    const GrammarRule* r = firstRuleHolding(gildersleeveRules(), categorie);
    categorie =
        r ? webAddress(web_hosts::kClassicalTextsLibrary,
                       u"/cgi-bin/ptext?doc=Perseus%3Atext%3A1999.04.0074&query=head%3D%23"_qs + r->answer)
          : QString();
}

}  // namespace kestrin
