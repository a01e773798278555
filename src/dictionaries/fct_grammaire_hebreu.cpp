/*
 * Maps a Hebrew grammar category, given as French text, to a page of one of three grammars. The
 * entry functions at the end each pair one table with answerPage, which finds the first row that
 * holds and writes that row's page over the category. A category without a row comes back as the
 * empty text, so callers can tell a miss from a page. The tables are constant and built once, on
 * first use; the only thing a call changes is the caller's string.
 */
#include "dictionaries/grammar_maps.h"

using namespace Qt::StringLiterals;

namespace kestrin {

// The page maps of the three Hebrew PDF grammars, in the order their rows are tried. The written
// forms of one term ("niphal", "nifal") are separate texts of one row.

const GrammarRules& geseniusRules() {
    // Combinations stand above the shorter ones they include. "imparfait" contains "parfait", so
    // the row for "imparfait" with "waw consécutif" (132) must come before the one for "parfait"
    // with "waw consécutif" (119), or the second would answer for both. The rows for "suffixe" and
    // "pronom" with a third word likewise precede the plain pair, 332. A whole term can also
    // differ from its words: "pronom démonstratif" alone gives 829, while a longer text holding
    // both words gives 827.
    static const GrammarRules rules = {
        {isOneOf({u"pronom démonstratif"_s}), {}, u"829"_s},
        {hasAll({u"pronom"_s, u"personnel"_s}), {}, u"710"_s},
        {hasAll({u"pronom"_s, u"démonstratif"_s}), {}, u"827"_s},
        {hasAll({u"pronom"_s, u"interrogatif"_s}), {}, u"854"_s},
        {hasAll({u"pronom"_s, u"relatif"_s}), {}, u"230"_s},
        {hasAll({u"qal"_s, u"parfait"_s}), {}, u"90"_s},
        {isOneOf({u"parfait"_s, u"accompli"_s}), {}, u"90"_s},
        {hasAll({u"pluriel"_s, u"collectif"_s}), {}, u"721"_s},
        {hasAll({u"article"_s, u"déterm"_s}), {}, u"277"_s},
        {hasAny({u"génitif"_s, u"construit"_s}), {}, u"557"_s},
        {hasAll({u"imparfait"_s, u"waw consécutif"_s}), {}, u"132"_s},
        {hasAll({u"parfait"_s, u"waw consécutif"_s}), {}, u"119"_s},
        {hasAll({u"préposition"_s, u"suffixe"_s}), {}, u"841"_s},
        {hasAll({u"emploi"_s, u"imparfait"_s}), {}, u"111"_s},
        {hasAll({u"verbe"_s, u"suffixe"_s, u"pronom"_s}), {}, u"442"_s},
        {hasAll({u"imparfait"_s, u"suffixe"_s, u"pronom"_s}), {}, u"472"_s},
        {hasAll({u"parfait"_s, u"suffixe"_s, u"pronom"_s}), {}, u"833"_s},
        {hasFirstAndAnyOf({u"suffixe"_s, u"infinitif"_s, u"impératif"_s, u"participe"_s}), {}, u"642"_s},
        {hasAll({u"verbe"_s, u"guttural"_s}), {}, u"736"_s},
        {hasAll({u"verbe"_s, u"faible"_s}), {}, u"348"_s},
        {isOneOf({u"aleph-pe"_s, u"aleph-pé"_s}), {}, u"638"_s},
        {isOneOf({u"yod-pe"_s}), {}, u"515"_s},
        {isOneOf({u"défectif"_s}), {}, u"850"_s},
        {isOneOf({u"ayin-ayin"_s}), {}, u"380"_s},
        {isOneOf({u"pronom indéfini"_s}), {}, u"406"_s},
        {isOneOf({u"qal"_s}), {}, u"89"_s},
        {isOneOf({u"alphabet"_s}), {}, u"874"_s},
        {hasAll({u"hébreu"_s, u"histoire"_s}), {}, u"175"_s},
        {hasAll({u"prononciation"_s, u"consonne"_s}), {}, u"23"_s},
        {isOneOf({u"demi-voyelle"_s, u"voyelles"_s}), {}, u"430"_s},
        {isOneOf({u"voyelle"_s}), {}, u"436"_s},
        {isOneOf({u"raphe"_s, u"mappiq"_s, u"raphé"_s}), {}, u"764"_s},
        {isOneOf({u"daguesh"_s}), {}, u"758"_s},
        {isOneOf({u"maqqeph"_s, u"meteg"_s}), {}, u"630"_s},
        {isOneOf({u"qere"_s, u"ketiv"_s, u"qéré"_s, u"kétiv"_s, u"ketib"_s, u"kétib"_s, u"kethibh"_s}),
         {},
         u"732"_s},
        {hasAny({u"gutturales"_s}), {}, u"144"_s},
        {isOneOf({u"ton"_s}), {}, u"741"_s},
        {hasAll({u"suffixe"_s, u"pronom"_s}), {}, u"332"_s},
        {isOneOf({u"article"_s}), {}, u"149"_s},
        {isOneOf({u"verbe"_s}), {}, u"393"_s},
        {isOneOf({u"temps"_s, u"flexion"_s}), {}, u"103"_s},
        {isOneOf({u"fort"_s}), {}, u"877"_s},
        {isOneOf({u"infinitif"_s}), {}, u"479"_s},
        {isOneOf({u"impératif"_s}), {}, u"681"_s},
        {isOneOf({u"imparfait"_s, u"inaccompli"_s}), {}, u"96"_s},
        {isOneOf({u"participe"_s}), {}, u"791"_s},
        {isOneOf({u"nifal"_s, u"niphal"_s}), {}, u"443"_s},
        {isOneOf({u"waw consécutif"_s, u"consécutif"_s, u"wayyiqtol"_s}), {}, u"139"_s},
        {isOneOf({u"piel"_s, u"pual"_s}), {}, u"399"_s},
        {isOneOf({u"hifil"_s, u"hofal"_s, u"hiphil"_s, u"hophal"_s}), {}, u"455"_s},
        {isOneOf({u"palel"_s, u"pilel"_s, u"polel"_s, u"pilpel"_s, u"pealal"_s, u"polpal"_s, u"tifil"_s,
                  u"pulal"_s, u"poal"_s, u"hotpaal"_s, u"hitpolel"_s, u"hitpalpel"_s, u"hishtafel"_s,
                  u"nitpael"_s}),
         {},
         u"464"_s},
        {isOneOf({u"hitpael"_s, u"hithpael"_s}), {}, u"766"_s},
        {isOneOf({u"quadrilitère"_s}), {}, u"468"_s},
        {isOneOf({u"nom"_s}), {}, u"544"_s},
        {isOneOf({u"genre"_s}), {}, u"317"_s},
        {isOneOf({u"masculin"_s}), {}, u"287"_s},
        {isOneOf({u"féminin"_s}), {}, u"690"_s},
        {isOneOf({u"dénominatif"_s}), {}, u"200"_s},
        {isOneOf({u"pluriel"_s}), {}, u"613"_s},
        {isOneOf({u"duel"_s}), {}, u"584"_s},
        {hasAny({u"cardinal"_s}), {}, u"595"_s},
        {hasAny({u"ordinal"_s}), {}, u"800"_s},
        {isOneOf({u"particule"_s}), {}, u"408"_s},
        {isOneOf({u"adverbe"_s}), {}, u"218"_s},
        {isOneOf({u"préposition"_s}), {}, u"338"_s},
        {isOneOf({u"conjonction"_s}), {}, u"770"_s},
        {isOneOf({u"interjection"_s}), {}, u"793"_s},
        {isOneOf({u"cohortatif"_s}), {}, u"422"_s},
        {isOneOf({u"jussif"_s}), {}, u"686"_s},
        {isOneOf({u"apposition"_s}), {}, u"588"_s},
        {isOneOf({u"comparatif"_s, u"superlatif"_s}), {}, u"549"_s},
        {hasAny({u"nombre"_s}), {}, u"724"_s},
        {hasAny({u"exclam"_s}), {}, u"825"_s},
        {hasAny({u"serment"_s}), {}, u"786"_s},
        {hasAny({u"interrog"_s}), {}, u"212"_s},
        {hasAny({u"désidé"_s}), {}, u"420"_s},
        {hasAny({u"waw"_s}), {}, u"881"_s},
        {hasAny({u"condition"_s}), {}, u"808"_s},
        {hasAny({u"circons"_s}), {}, u"801"_s},
        {hasAny({u"concess"_s}), {}, u"885"_s},
        {hasAny({u"comparat"_s}), {}, u"223"_s},
        {hasAny({u"disjonctif"_s}), {}, u"884"_s},
        {hasAny({u"adversat"_s, u"excep"_s}), {}, u"831"_s},
        {hasAny({u"tempo"_s}), {}, u"860"_s},
        {hasAny({u"fina"_s}), {}, u"858"_s},
        {hasAny({u"aposiopesis"_s, u"anacol"_s}), {}, u"818"_s},
        {hasAny({u"index"_s}), {}, u"886"_s},
        {hasAny({u"verset"_s, u"passage"_s, u"référence"_s}), {}, u"1006"_s},
        {hasAny({u"paradig"_s}), {}, u"39"_s},
        {hasAny({u"sémitique"_s}), {}, u"166"_s},
        {hasAny({u"consonne"_s}), {}, u"188"_s},
        {hasAny({u"accent"_s}), {}, u"748"_s},
        {hasAll({u"infinitif"_s, u"absolu"_s}), {}, u"487"_s},
        {hasAny({u"accusatif"_s, u"COD"_s}), {}, u"260"_s},
        {hasAny({u"adjectif"_s}), {}, u"554"_s},
        {isOneOf({u"apocopé"_s}), {}, u"21"_s},
    };
    // Many of the later rows look for a stem anywhere in the category and catch what the whole
    // terms above let through. "comparatif" answers 549 from its own row, but "proposition
    // comparative" falls through to the stem "comparat", 223. "waw consécutif" gives 139, and
    // another category with "waw" can reach 881. A new whole term that contains one of these stems
    // therefore belongs above the stem's row.
    return rules;
}

// All rows here compare whole terms, and no term is repeated, so "pronom personnel" (173) and
// "pronom" (22) do not compete, nor do "infinitif absolu" (194) and "infinitif" (193). A spelling
// is known only if it is listed: "pual" and "poual" share page 39, while "niphal" is the one form
// given for its page, 32. A further spelling needs its own text in the row.
const GrammarRules& cellerierRules() {
    static const GrammarRules rules = {
        {isOneOf({u"pronom personnel"_s}), {}, u"173"_s},
        {isOneOf({u"pronom relatif"_s}), {}, u"176"_s},
        {isOneOf({u"pronom démonstratif"_s, u"pronom interrogatif"_s}), {}, u"179"_s},
        {isOneOf({u"infinitif absolu"_s}), {}, u"194"_s},
        {isOneOf({u"alphabet"_s}), {}, u"8"_s},
        {isOneOf({u"voyelle"_s}), {}, u"12"_s},
        {isOneOf({u"signes"_s}), {}, u"15"_s},
        {isOneOf({u"syllabe"_s}), {}, u"19"_s},
        {isOneOf({u"pronom"_s}), {}, u"22"_s},
        {isOneOf({u"qal"_s}), {}, u"27"_s},
        {isOneOf({u"niphal"_s}), {}, u"32"_s},
        {isOneOf({u"piel"_s}), {}, u"35"_s},
        {isOneOf({u"pual"_s, u"poual"_s}), {}, u"39"_s},
        {isOneOf({u"hiphil"_s}), {}, u"41"_s},
        {isOneOf({u"hophal"_s}), {}, u"44"_s},
        {isOneOf({u"hitpael"_s}), {}, u"45"_s},
        {isOneOf({u"imparfait"_s}), {}, u"50"_s},
        {isOneOf({u"défectif"_s}), {}, u"51"_s},
        {isOneOf({u"nom"_s, u"absolu"_s}), {}, u"93"_s},
        {isOneOf({u"féminin"_s, u"masculin"_s}), {}, u"99"_s},
        {isOneOf({u"particule"_s}), {}, u"104"_s},
        {isOneOf({u"préfixe"_s}), {}, u"106"_s},
        {isOneOf({u"suffixe"_s}), {}, u"112"_s},
        {isOneOf({u"article"_s}), {}, u"169"_s},
        {isOneOf({u"temps"_s}), {}, u"183"_s},
        {isOneOf({u"prétérit"_s, u"inaccompli"_s}), {}, u"184"_s},
        {isOneOf({u"futur"_s}), {}, u"189"_s},
        {isOneOf({u"infinitif"_s}), {}, u"193"_s},
        {isOneOf({u"impératif"_s}), {}, u"205"_s},
        {isOneOf({u"participe"_s}), {}, u"206"_s},
        {isOneOf({u"optatif"_s}), {}, u"211"_s},
        {isOneOf({u"personne"_s}), {}, u"213"_s},
        {isOneOf({u"accusatif"_s}), {}, u"215"_s},
        {isOneOf({u"prégnante"_s}), {}, u"223"_s},
        {isOneOf({u"nominatif"_s}), {}, u"227"_s},
        {isOneOf({u"génitif"_s}), {}, u"229"_s},
        {isOneOf({u"datif"_s}), {}, u"231"_s},
        {isOneOf({u"ordinal"_s, u"cardinal"_s}), {}, u"235"_s},
        {isOneOf({u"adverbe"_s}), {}, u"246"_s},
        {isOneOf({u"négation"_s}), {}, u"247"_s},
        {isOneOf({u"préposition"_s}), {}, u"252"_s},
        {isOneOf({u"conjonction"_s}), {}, u"254"_s},
        {isOneOf({u"interjection"_s}), {}, u"257"_s},
    };
    return rules;
}

// The shortest of the three tables, again with whole terms only. Several rows lead to one page:
// "pronom personnel", "pronom suffixe", "absolu" and "construit" all answer 12, and the verb stems
// in the last row share 13 with "verbe". Singular and plural are separate texts, which is why
// "voyelle" and "voyelles" are both listed. A category such as "nom" has no row here and ends as
// the empty text.
const GrammarRules& auvrayRules() {
    static const GrammarRules rules = {
        {isOneOf({u"pronom personnel"_s}), {}, u"12"_s},
        {isOneOf({u"alphabet"_s}), {}, u"2"_s},
        {isOneOf({u"voyelle"_s, u"voyelles"_s}), {}, u"4"_s},
        {isOneOf({u"phonétique"_s}), {}, u"6"_s},
        {isOneOf({u"article"_s}), {}, u"8"_s},
        {isOneOf({u"pronom suffixe"_s}), {}, u"12"_s},
        {isOneOf({u"verbe"_s}), {}, u"13"_s},
        {isOneOf({u"temps"_s}), {}, u"17"_s},
        {isOneOf({u"suffixe"_s, u"suffixe verbal"_s}), {}, u"18"_s},
        {isOneOf({u"guttural"_s}), {}, u"19"_s},
        {isOneOf({u"faible"_s}), {}, u"20"_s},
        {isOneOf({u"géminé"_s}), {}, u"24"_s},
        {isOneOf({u"mode"_s}), {}, u"25"_s},
        {isOneOf({u"infinitif"_s, u"imparfait"_s, u"inaccompli"_s}), {}, u"15"_s},
        {isOneOf({u"impératif"_s, u"participe"_s}), {}, u"16"_s},
        {isOneOf({u"absolu"_s, u"construit"_s}), {}, u"12"_s},
        {isOneOf({u"consécutif"_s}), {}, u"25"_s},
        {isOneOf({u"qal"_s, u"niphal"_s, u"piel"_s, u"pual"_s, u"poual"_s, u"hiphil"_s, u"hophal"_s,
                  u"hitpael"_s}),
         {},
         u"13"_s},
    };
    return rules;
}

namespace {

// The page of the first rule that holds, or the empty text.
void answerPage(const GrammarRules& rules, QString& categorie) {
    // The result is null when no row holds. Otherwise it points at a row whose table lives until
    // the program ends, so it needs no release.
    const GrammarRule* r = firstRuleHolding(rules, categorie);
    // The category is overwritten in both cases, and only after the search has finished reading
    // it. In geseniusRules, for example, "inaccompli" turns into "96". A second call with the same
    // string would therefore look up the page number, not the category.
    categorie = r ? r->answer : QString();
}

}  // namespace

// Each entry function takes the category in and gives the page back through the same string, so
// the caller must set it afresh before asking another grammar.
void fctGrammaireGesenius(QString& categorie) { answerPage(geseniusRules(), categorie); }
void fctGrammaireCellerier(QString& categorie) { answerPage(cellerierRules(), categorie); }
void fctGrammaireAuvray(QString& categorie) { answerPage(auvrayRules(), categorie); }

}  // namespace kestrin
