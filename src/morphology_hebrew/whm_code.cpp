/*
 * Turns a WHM code into a French sentence and box texts by reading it position by position.
 * decodeWhmCode picks a decoder from the first one or two characters; the decoder looks up the
 * following characters in small tables, whose labels have the form "term (key)". Boxes mostly
 * receive the whole label or the raw characters, while the sentence takes the bare term and leaves
 * out what no table knows. The tables are built at their first use, kept for the whole run and
 * read through const references.
 */
#include "morphology_hebrew/whm_code.h"

#include <QHash>
#include <initializer_list>
#include <utility>

using namespace Qt::StringLiterals;

namespace kestrin {

namespace {

using Table = QHash<QString, QString>;

// Builds a key-to-label table from labels of the form "term (key)".
Table tableOf(std::initializer_list<const char16_t*> labels) {
    Table t;
    for (const char16_t* l : labels) {
        const QString label = QString::fromUtf16(l);
        // The last "(" is the one that opens the key: "gentilique (araméen) (g)" gives "g", not
        // "araméen". The length leaves out both parentheses, so a label must end with ")" directly
        // after its key.
        const qsizetype open = label.lastIndexOf(u'(');
        t.insert(label.mid(open + 1, label.size() - open - 2), label);
    }
    return t;
}

// The comma in "commun, (c)" belongs to the term and reaches the sentence: "nom commun, féminin".
const Table& nounTypes() {
    static const Table t = tableOf({u"propre (p)", u"commun, (c)", u"gentilique (araméen) (g)"});
    return t;
}
// "(deux genres) (b)" keeps its first parentheses in the sentence, because whmTerm cuts at the
// last " (".
const Table& genders() {
    static const Table t = tableOf({u"féminin (f)", u"masculin (m)", u"(deux genres) (b)"});
    return t;
}
// A letter has a meaning by its position alone: "p" is a plural here, a proper noun in nounTypes
// and a preposition in particleKinds. That is why the tables stay separate.
const Table& numbers() {
    static const Table t = tableOf({u"singulier (s)", u"pluriel (p)", u"duel (d)"});
    return t;
}
const Table& states() {
    static const Table t = tableOf({u"absolu (a)", u"construit (c)", u"déterminé (d)"});
    return t;
}
const Table& particleKinds() {
    static const Table t =
        tableOf({u"article (a)", u"conjonction (c)", u"adverbe (d)", u"interrogatif (g)", u"interjection (i)",
                 u"négation (n)", u"marque le COD (o)", u"préposition (p)"});
    return t;
}
// The "X" is part of the key, so lookups must pass four characters such as "X3ms". suffixBox also
// relies on the key holding the first "X" of the label.
const Table& suffixes() {
    static const Table t = tableOf({
        u"+ suffixe 1ère pers. masc. sing. (X1ms)",
        u"+ suffixe 2e pers. masc. sing. (X2ms)",
        u"+ suffixe 3e pers. masc. sing. (X3ms)",
        u"+ suffixe 1ère pers. masc. plur. (X1mp)",
        u"+ suffixe 2e pers. masc. plur. (X2mp)",
        u"+ suffixe 3e pers. masc. plur. (X3mp)",
        u"+ suffixe 1ère pers. fém. sing. (X1fs)",
        u"+ suffixe 2e pers. fém. sing. (X2fs)",
        u"+ suffixe 3e pers. fém. sing. (X3fs)",
        u"+ suffixe 1ère pers. fém. plur. (X1fp)",
        u"+ suffixe 2e pers. fém. plur. (X2fp)",
        u"+ suffixe 3e pers. fém. plur. (X3fp)",
        u"+ suffixe 1ère pers. sing. - commun (X1cs)",
        u"+ suffixe 2e pers. sing. - commun  (X2cs)",
        u"+ suffixe 3e pers. sing. - commun  (X3cs)",
        u"+ suffixe 1ère pers. plur. - commun  (X1cp)",
        u"+ suffixe 2e pers. plur. - commun  (X2cp)",
        u"+ suffixe 3e pers. plur. - commun  (X3cp)",
    });
    return t;
}
// Keys are case-sensitive: "h" is hifil and "H" hofal, "p" piel and "P" pual. Folding the case of
// a code before decoding would merge them.
const Table& stems() {
    static const Table t = tableOf({
        u"qal (q)",      u"piel (p)",       u"pual (P)",      u"nifal (n)",   u"hifil (h)",
        u"hofal (H)",    u"qal passif (Q)", u"hitpael (t)",   u"palel (a)",   u"pealal (b)",
        u"pilel (c)",    u"pilpel (d)",     u"polel (e)",     u"poel (k)",    u"tifil (m)",
        u"polal (f)",    u"polpal (g)",     u"pulal (i)",     u"poal (l)",    u"hotpaal (u)",
        u"hitpolel (v)", u"hitpalpel (w)",  u"hishtafel (s)", u"nitpael (x)",
    });
    return t;
}
// decodeVerb compares the text "participe (P)" literally to recognise a participle, so a change to
// that label must be made there too.
const Table& conjugations() {
    static const Table t =
        tableOf({u"parfait [accompli] (p)", u"imparfait [inaccompli] (i)", u"waw consécutif (wayyiqtol) (w)",
                 u"impératif (v)", u"infinitif construit (c)", u"infinitif absolu (a)", u"participe (P)",
                 u"qal participe passif (s)"});
    return t;
}
// Combines three genders, two numbers and three states into 18 entries; "msa" becomes "masculin
// singulier absolu (msa)". The key is appended so that whmTerm can treat these labels like the
// others.
const Table& participleForms() {
    static const Table t = [] {
        Table out;
        const std::pair<QChar, QString> g[] = {
            {u'f', u"féminin"_s}, {u'm', u"masculin"_s}, {u'd', u"duel"_s}};
        const std::pair<QChar, QString> n[] = {{u's', u"singulier"_s}, {u'p', u"pluriel"_s}};
        const std::pair<QChar, QString> s[] = {
            {u'a', u"absolu"_s}, {u'c', u"construit"_s}, {u'd', u"déterminé"_s}};
        for (const auto& [gk, gt] : g)
            for (const auto& [nk, nt] : n)
                for (const auto& [sk, st] : s) {
                    const QString key = QString(gk) + nk + sk;
                    out.insert(key, gt + u' ' + nt + u' ' + st + u" ("_s + key + u')');
                }
        return out;
    }();
    return t;
}
// Keys have two or three characters, and the lookup compares the whole string: "ms" is found when
// the code ends there, while "msa" is an entry of its own.
const Table& persons() {
    static const Table t = tableOf({
        u"1e pers. masc. sing. (1ms)",
        u"2e pers. masc. sing. (2ms)",
        u"3e pers. masc. sing. (3ms)",
        u"1e pers. masc. plur. (1mp)",
        u"2e pers. masc. plur. (2mp)",
        u"3e pers. masc. plur. (3mp)",
        u"1e pers. fém. sing. (1fs)",
        u"2e pers. fém. sing. (2fs)",
        u"3e pers. fém. sing. (3fs)",
        u"1e pers. fém. plur. (1fp)",
        u"2e pers. fém. plur. (2fp)",
        u"3e pers. fém. plur. (3fp)",
        u"1e pers. duel sing. (1ds)",
        u"2e pers. duel sing. (2ds)",
        u"3e pers. duel sing. (3ds)",
        u"1e pers. duel plur. (1dp)",
        u"2e pers. duel plur. (2dp)",
        u"3e pers. duel plur. (3dp)",
        u"1e pers. commun sing. (1cs)",
        u"2e pers. commun. sing. (2cs)",
        u"3e pers. commun. sing. (3cs)",
        u"1e pers. commun. plur. (1cp)",
        u"2e pers. commun. plur. (2cp)",
        u"3e pers. commun. plur. (3cp)",
        u"masc. sing. (ms)",
        u"masc. plur. (mp)",
        u"fém. sing. (fs)",
        u"fém. plur. (fp)",
        u"commun sing. (cs)",
        u"commun plur. (cp)",
        u"masc. sing. absolu (msa)",
        u"masc. plur. absolu (mpa)",
        u"fém. sing. absolu (fsa)",
        u"fém. plur. absolu (fpa)",
        u"commun sing. absolu (csa)",
        u"commun plur. absolu (cpa)",
        u"masc. sing. construit (msc)",
        u"masc. plur. construit (mpc)",
        u"fém. sing. construit (fsc)",
        u"fém. plur. construit (fpc)",
        u"commun sing. construit (csc)",
        u"commun plur. construit (cpc)",
        u"masc. sing. déterminé (msd)",
        u"masc. plur. déterminé (mpd)",
        u"fém. sing. déterminé (fsd)",
        u"fém. plur. déterminé (fpd)",
        u"commun sing. déterminé (csd)",
        u"commun plur. déterminé (cpd)",
    });
    return t;
}

// A value read from the code: a label when the characters are a key of the table, otherwise the
// characters as read.
struct Value {
    QString text;
    // Tells a decoded value from raw characters, which may be shown in a box but must not enter
    // the sentence.
    bool label = false;
};

// Beyond the end of a short code `chars` is empty; no table has an empty key, so the result is an
// empty raw value and a truncated code needs no length check.
Value valueOf(const Table& table, const QString& chars) {
    const auto it = table.constFind(chars);
    if (it != table.constEnd()) return {*it, true};
    return {chars, false};
}

// The characters at a 1-based position; empty beyond the end.
QString at(const QString& code, qsizetype position, qsizetype count = 1) {
    // mid counts from 0, hence the -1. Near the end it returns fewer characters than `count`
    // instead of failing.
    return code.mid(position - 1, count);
}

// Adds " term" (or separator and term) for a label; raw and empty values add nothing.
void addTerm(QString& sentence, const Value& v, const QString& separator) {
    // The separator is added together with the term, so an unknown position leaves no stray blank
    // or comma.
    if (v.label && !v.text.isEmpty()) sentence += separator + whmTerm(v.text);
}

QString flags(const QString& code, bool nounWording) {
    static const std::pair<const char16_t*, const char16_t*> noun[] = {{u"Xa", u" apocopé"},
                                                                       {u"Xh", u"+ hé paragogique"},
                                                                       {u"Xn", u"+ nun paragogique"},
                                                                       {u"Xd", u"+ hé directionnel"},
                                                                       {u"Xe", u"+ nun énergique"}};
    static const std::pair<const char16_t*, const char16_t*> other[] = {{u"Xa", u" apocopé"},
                                                                        {u"Xh", u" hé paragogique"},
                                                                        {u"Xn", u" nun paragogique"},
                                                                        {u"Xd", u" hé directionnel"},
                                                                        {u"Xe", u" nun énergique"}};
    QString out;
    // Both tables need the same number of rows, since only then does the conditional give an array
    // the loop can run over. Several flags may apply; their texts follow the order of the table,
    // not that of the code.
    for (const auto& [flag, text] : nounWording ? noun : other)
        if (code.contains(QString::fromUtf16(flag))) out += QString::fromUtf16(text);
    return out;
}

// The suffix of nouns and particles: four characters from the first "X", decoded when it is a
// key (a text holding "{" is left as it stands).
Value nounSuffix(const QString& code) {
    const qsizetype x = code.indexOf(u'X');
    if (x < 0) return {};
    // In "ncmscX3ms" this takes "X3ms". A flag such as "Xd" at the end of the code is no suffix
    // key, so it stays raw here and flags() supplies its text.
    const QString text = code.mid(x, 4);
    if (text.contains(u'{')) return {text, false};
    return valueOf(suffixes(), text);
}

// "+suffixe " and the three characters after the first "X" of the (possibly decoded) suffix.
QString suffixBox(const QString& suffixText) {
    // Works on the raw "X3ms" as well as on "+ suffixe 3e pers. masc. sing. (X3ms)": both give
    // "+suffixe 3ms". The text must hold an "X"; without one its first three characters would be
    // taken.
    return u"+suffixe "_s + suffixText.mid(suffixText.indexOf(u'X') + 1, 3);
}

void decodeNoun(const QString& code, WhmDecoding& d) {
    // For "ncfsa" the sentence becomes "nom commun, féminin singulier absolu", and the boxes get
    // "nom (n)", "commun, (c)", "féminin (f)", "singulier (s)" and "absolu (a)".
    const Value type = valueOf(nounTypes(), at(code, 2));
    const Value gender = valueOf(genders(), at(code, 3));
    const Value number = valueOf(numbers(), at(code, 4));
    const Value state = valueOf(states(), at(code, 5));
    d.boxes = {u"nom (n)"_s, type.text, gender.text, number.text, state.text, QString()};
    QString s = u"nom"_s;
    for (const Value* v : {&type, &gender, &number, &state}) addTerm(s, *v, u" "_s);
    addTerm(s, nounSuffix(code), u" "_s);
    s += flags(code, true);
    d.shown[5] = false;
    d.analyse = s;
}

void decodeParticle(const QString& code, WhmDecoding& d) {
    const Value kind = valueOf(particleKinds(), at(code, 2));
    const Value suffix = nounSuffix(code);
    d.boxes[0] = u"particule"_s;
    // Unlike the noun boxes, this one gets the bare term, and stays empty for an unknown kind.
    // "PpX3ms" reads "particule, préposition, + suffixe 3e pers. masc. sing.". No visibility is
    // set here, so the boxes keep the state they had.
    if (kind.label) d.boxes[1] = whmTerm(kind.text);
    if (!suffix.text.isEmpty() && !suffix.text.contains(u'{')) d.boxes[2] = suffixBox(suffix.text);
    QString s = u"particule"_s;
    addTerm(s, kind, u", "_s);
    addTerm(s, suffix, u", "_s);
    d.analyse = s + flags(code, false);
}

// Adjectives and pronouns: a label, then gender, number and state from `first` on.
void decodeAgreeing(const QString& code, const QString& label, qsizetype first, WhmDecoding& d) {
    // `first` is 2 after a one-letter class and 3 after "uc" or "uo": "ucmsa" gives "adjectif
    // cardinal masculin singulier absolu".
    const Value gender = valueOf(genders(), at(code, first));
    const Value number = valueOf(numbers(), at(code, first + 1));
    const Value state = valueOf(states(), at(code, first + 2));
    d.boxes[0] = label;
    d.boxes[1] = gender.text;
    d.boxes[2] = number.text;
    d.boxes[3] = state.text;
    QString s = whmTerm(label);
    for (const Value* v : {&gender, &number, &state}) addTerm(s, *v, u" "_s);
    d.analyse = s + flags(code, false);
    d.shown[4] = false;
    d.shown[5] = false;
}

void decodeVerb(const QString& code, WhmDecoding& d) {
    d.boxes[0] = u"verbe (v)"_s;
    // Brings back boxes that an earlier noun or adjective may have hidden. The sixth is hidden
    // again at the end, so that line must stay after this one.
    d.shown.fill(true);
    const Value stem = valueOf(stems(), at(code, 2));
    const Value conjugation = valueOf(conjugations(), at(code, 3));
    const QString personChars = at(code, 4, 3);
    const qsizetype x = code.indexOf(u'X');
    QString suffixText = x < 0 ? QString() : code.mid(x);
    d.boxes[1] = stem.text;
    d.boxes[2] = conjugation.text;
    Value person, participle, suffix;
    if (conjugation.label && conjugation.text == u"participe (P)") {
        participle = valueOf(participleForms(), personChars);
        // The form replaces "participe (P)" in the box, but the sentence keeps both: "vqPmsa"
        // reads "verbe qal participe masculin singulier absolu". A suffix is not looked up in this
        // branch.
        d.boxes[2] = participle.text;
    } else {
        person = valueOf(persons(), personChars);
        d.boxes[3] = person.text;
        if (!suffixText.isEmpty()) {
            const qsizetype brace = suffixText.indexOf(u'{');
            // The suffix runs to the end of the code, so a trailing tag such as "{2}" must go
            // before the lookup: "X3mp{2}" becomes "X3mp".
            if (brace >= 0) suffixText.truncate(brace);
            suffix = valueOf(suffixes(), suffixText);
            // Overwrites the person written just above; with a suffix the person remains in the
            // sentence alone.
            d.boxes[3] = suffixBox(suffix.text);
        }
    }
    QString s = u"verbe"_s;
    // The list gives the word order of the sentence. Person and participle exclude each other, and
    // the one not set is an empty raw value that addTerm skips.
    for (const Value* v :
         std::initializer_list<const Value*>{&stem, &conjugation, &person, &participle, &suffix})
        addTerm(s, *v, u" "_s);
    static const std::pair<const char16_t*, const char16_t*> moods[] = {
        {u"{1}Jt", u" jussif en forme et sens"},        {u"{1}Jf", u" jussif en forme uniquement"},
        {u"{1}Jm", u" jussif en sens uniquement"},      {u"{1}Ct", u" cohortatif en forme et sens"},
        {u"{1}Cf", u" cohortatif en forme uniquement"}, {u"{1}Cm", u" cohortatif en sens uniquement"}};
    for (const auto& [tag, text] : moods) {
        // A mood tag counts at the very end of the code, whereas "{2}" below is found anywhere in
        // it. "vqi3ms{1}Jm" gains " jussif en sens uniquement".
        if (code.endsWith(QString::fromUtf16(tag))) {
            s += QString::fromUtf16(text);
            break;
        }
    }
    if (code.contains(u"{2}"_s)) s += u" [parfait consécutif]"_s;
    s += flags(code, false);
    d.analyse = s;
    d.shown[5] = false;
}

}  // namespace

QString whmTerm(const QString& label) {
    // Searching from the end keeps inner parentheses: "waw consécutif (wayyiqtol) (w)" gives "waw
    // consécutif (wayyiqtol)".
    const qsizetype open = label.lastIndexOf(u" ("_s);
    return open < 0 ? label : label.left(open);
}

WhmDecoding decodeWhmCode(const QString& code) {
    WhmDecoding d;
    // Stands when no branch below matches: the code comes back as its own analysis, with empty
    // boxes and unchanged visibility. An empty code ends this way too.
    d.analyse = code;
    const QString first = code.left(1);
    const QString two = code.left(2);
    // Case decides between "P", a particle, and "p", a pronoun. A leading "u" is recognised only
    // together with "c" or "o".
    if (first == u"n")
        decodeNoun(code, d);
    else if (first == u"P")
        decodeParticle(code, d);
    else if (first == u"v")
        decodeVerb(code, d);
    else if (first == u"a")
        decodeAgreeing(code, u"adjectif (a)"_s, 2, d);
    else if (two == u"uc")
        decodeAgreeing(code, u"adjectif cardinal (uc)"_s, 3, d);
    else if (two == u"uo")
        decodeAgreeing(code, u"adjectif ordinal (uo)"_s, 3, d);
    else if (first == u"p")
        decodeAgreeing(code, u"pronom (p)"_s, 2, d);
    return d;
}

}  // namespace kestrin
