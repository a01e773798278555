/*
 * Turns a grammatical category in French, such as "datif", into the web address of the section of
 * an online Greek grammar that treats it. Each grammar has a rule table and a function that looks
 * the category up with firstRuleHolding and builds the address from the rule found. The argument
 * comes in as the category and goes out as the answer, and an empty answer means that the grammar
 * has no rule for it. The grammar window relies on this to leave such a book out of its list.
 */
#include "dictionaries/grammar_maps.h"
#include "library/library_viewers.h"
#include "library/web_hosts.h"

using namespace Qt::StringLiterals;

namespace kestrin {

// The two Greek grammars of the classical texts library: each row gives the section of the grammar
// that treats the category (for Cox its chapter and form key).

const GrammarRules& coxRules() {
    // The last two texts of a row are the parts of the address that fctGrammaireCox joins, first
    // the chapter, then the form key. Cases are in chapter 1, tenses in 2, voices in 3, and moods,
    // with the infinitive and the participle, in 4.
    static const GrammarRules rules = {
        {isOneOf({u"nominatif"_s}), {}, u"1"_s, u"nom"_s},
        {isOneOf({u"vocatif"_s}), {}, u"1"_s, u"voc"_s},
        {isOneOf({u"accusatif"_s}), {}, u"1"_s, u"acc"_s},
        {isOneOf({u"datif"_s}), {}, u"1"_s, u"dat"_s},
        {isOneOf({u"génitif"_s}), {}, u"1"_s, u"gen"_s},
        {isOneOf({u"indicatif"_s}), {}, u"4"_s, u"ind"_s},
        {isOneOf({u"subjonctif"_s}), {}, u"4"_s, u"subj"_s},
        {isOneOf({u"impératif"_s}), {}, u"4"_s, u"imperat"_s},
        {isOneOf({u"optatif"_s}), {}, u"4"_s, u"opt"_s},
        {isOneOf({u"infinitif"_s}), {}, u"4"_s, u"infin"_s},
        {isOneOf({u"participe"_s}), {}, u"4"_s, u"part"_s},
        {isOneOf({u"présent"_s}), {}, u"2"_s, u"pres"_s},
        {isOneOf({u"imparfait"_s}), {}, u"2"_s, u"imperf"_s},
        {isOneOf({u"futur"_s}), {}, u"2"_s, u"fut"_s},
        {isOneOf({u"aoriste"_s}), {}, u"2"_s, u"aor"_s},
        {isOneOf({u"parfait"_s}), {}, u"2"_s, u"perf"_s},
        {isOneOf({u"plus que parfait"_s}), {}, u"2"_s, u"plup"_s},
        {isOneOf({u"futur du parfait"_s}), {}, u"2"_s, u"futperf"_s},
        {hasAll({u"futur"_s, u"parfait"_s}), {}, u"2"_s, u"futperf"_s},
        {isOneOf({u"actif"_s}), {}, u"3"_s, u"act"_s},
        {isOneOf({u"moyen"_s}), {}, u"3"_s, u"mid"_s},
        {isOneOf({u"passif"_s}), {}, u"3"_s, u"pass"_s},
    };
    return rules;
}

const GrammarRules& gildersleeveRules() {
    // The rows that join "article" with another word stand ahead of the row for "article" alone:
    // with "omission" the section is 529, alone it is 448. Keep special rows first when adding
    // one, since a single rule is returned and a general row could answer in its place. The form
    // key is left out of these rows because the address below does not use it.
    static const GrammarRules rules = {
        {isOneOf({u"participe présent"_s}), {}, u"276"_s},
        {isOneOf({u"participe aoriste"_s}), {}, u"286"_s},
        {isOneOf({u"participe parfait"_s}), {}, u"295"_s},
        {hasAll({u"accord"_s, u"adjectif"_s}), {}, u"427"_s},
        {hasAll({u"position"_s, u"adjectif"_s}), {}, u"441"_s},
        {hasAll({u"article"_s, u"omission"_s}), {}, u"529"_s},
        {hasAll({u"position"_s, u"article"_s}), {}, u"524"_s},
        {isOneOf({u"article"_s}), {}, u"448"_s},
        {isOneOf({u"nominatif pour vocatif"_s}), {}, u"12"_s},
        {hasAll({u"nominatif"_s, u"vocatif"_s}), {}, u"12"_s},
        {isOneOf({u"nominatif"_s}), {}, u"3"_s},
        {isOneOf({u"vocatif"_s}), {}, u"14"_s},
        {isOneOf({u"accusatif"_s}), {}, u"95"_s},
        {isOneOf({u"datif"_s}), {}, u"424"_s},
        {isOneOf({u"génitif"_s}), {}, u"423"_s},
        {isOneOf({u"indicatif"_s}), {}, u"306"_s},
        {isOneOf({u"subjonctif"_s}), {}, u"314"_s},
        {isOneOf({u"impératif"_s}), {}, u"347"_s},
        {isOneOf({u"optatif"_s}), {}, u"333"_s},
        {isOneOf({u"infinitif"_s}), {}, u"267"_s},
        {isOneOf({u"participe"_s}), {}, u"274"_s},
        {isOneOf({u"adjectif"_s}), {}, u"27"_s},
        {isOneOf({u"adverbe"_s}), {}, u"426"_s},
        {isOneOf({u"nom"_s}), {}, u"36"_s},
        {isOneOf({u"pluriel"_s}), {}, u"40"_s},
        {hasAny({u"copule"_s}), {}, u"40"_s},
        {isOneOf({u"duel"_s}), {}, u"103"_s},
        {isOneOf({u"présent"_s}), {}, u"163"_s},
        {isOneOf({u"imparfait"_s}), {}, u"179"_s},
        {isOneOf({u"futur"_s}), {}, u"225"_s},
        {isOneOf({u"aoriste"_s}), {}, u"207"_s},
        {isOneOf({u"parfait"_s}), {}, u"196"_s},
        {isOneOf({u"plus que parfait"_s}), {}, u"204"_s},
        {isOneOf({u"futur du parfait"_s}), {}, u"238"_s},
        {hasAll({u"futur"_s, u"parfait"_s}), {}, u"238"_s},
        {isOneOf({u"actif"_s}), {}, u"124"_s},
        {isOneOf({u"moyen"_s}), {}, u"130"_s},
        {isOneOf({u"passif"_s}), {}, u"141"_s},
    };
    return rules;
}

void fctGrammaireCox(QString& categorie) {
    const GrammarRule* r = firstRuleHolding(coxRules(), categorie);
    // The row for "datif" gives an address that ends in "chapter=1:form=dat". Without a rule the
    // category must still be overwritten, or the caller would take it for an answer.
    categorie = r ? webAddress(web_hosts::kClassicalTextsLibrary,
                               u"/hopper/text.jsp?doc=Perseus:text:1999.04.0052:chapter="_s + r->answer +
                                   u":form="_s + r->form)
                  : QString();
}

// The query stays percent-encoded as the library expects it.
void fctGrammaireGildersleeve(QString& categorie) {
    const GrammarRule* r = firstRuleHolding(gildersleeveRules(), categorie);
    // "%3D%23" stands for "=#". A bare "#" would start the fragment of the address, and the
    // section number after it would not reach the server.
    categorie =
        r ? webAddress(web_hosts::kClassicalTextsLibrary,
                       u"/cgi-bin/ptext?doc=Perseus%3Atext%3A1999.04.0074&query=head%3D%23"_s + r->answer)
          : QString();
}

}  // namespace kestrin
