/*
 * Translates a compact Greek morphology code into French box texts and a caption. The first letter
 * selects a decoder from a table; the decoder reads the following positions, each against the
 * attribute that belongs there, and gets a label or the raw character. The labels go to the boxes
 * unchanged, and without their final letter in parentheses they form the caption. An unreadable
 * position still appears in its box but normally costs the whole caption, in which case
 * captionAfter keeps the former one. Nothing is stored between calls.
 */
#include "morphology_greek/greek_code.h"

#include <initializer_list>
#include <utility>

namespace kestrin {
namespace {

using namespace Qt::StringLiterals;

// One attribute: each letter with its label ("nominatif (n)").
using Attribute = std::initializer_list<std::pair<char16_t, const char16_t*>>;

// The labels must end in a parenthesised single letter, three characters in all, because piece
// cuts off exactly that much.
const Attribute kCase = {{u'n', u"nominatif (n)"},
                         {u'g', u"génitif (g)"},
                         {u'a', u"accusatif (a)"},
                         {u'd', u"datif (d)"},
                         {u'v', u"vocatif (v)"}};
const Attribute kGovernedCase = {
    {u'g', u"génitif (g)"}, {u'a', u"accusatif (a)"}, {u'd', u"datif (d)"}, {u'p', u"indéterminé (p)"}};
const Attribute kGender = {{u'f', u"féminin (f)"}, {u'm', u"masculin (m)"}, {u'n', u"neutre (n)"}};
// Pronouns add "-" for a common gender; in the other gender table that character has no label and
// would suppress the caption.
const Attribute kPronounGender = {
    {u'f', u"féminin (f)"}, {u'm', u"masculin (m)"}, {u'n', u"neutre (n)"}, {u'-', u"commun (-)"}};
const Attribute kNumber = {{u's', u"singulier (s)"}, {u'p', u"pluriel (p)"}};
// The first parentheses are part of the caption: "(nom commun) (c)" is cut to "(nom commun) ".
const Attribute kNounType = {{u'c', u"(nom commun) (c)"}, {u'p', u"(nom propre) (p)"}};
const Attribute kMood = {{u'i', u"indicatif (i)"}, {u's', u"subjonctif (s)"}, {u'o', u"optatif (o)"},
                         {u'd', u"impératif (d)"}, {u'n', u"infinitif (n)"},  {u'p', u"participe (p)"}};
const Attribute kTense = {{u'p', u"présent (p)"},         {u'i', u"imparfait (i)"},
                          {u'f', u"futur (f)"},           {u'a', u"aoriste (a)"},
                          {u'x', u"parfait (x)"},         {u'y', u"plusqueparfait (y)"},
                          {u'z', u"futur du parfait (z)"}};
const Attribute kVoice = {
    {u'a', u"actif (a)"}, {u'm', u"moyen (m)"}, {u'p', u"passif (p)"}, {u'e', u"moyen ou passif (e)"}};
const Attribute kPerson = {
    {u'1', u"1ère personne (1)"}, {u'2', u"2ème personne (2)"}, {u'3', u"3ème personne (3)"}};
const Attribute kAdjectiveType = {
    {u'n', u"normal (n)"},       {u's', u"possessif (s)"}, {u'd', u"démonstratif (d)"},
    {u'q', u"interrogatif (q)"}, {u'i', u"indéfini (i)"},  {u't', u"intensif (t)"},
    {u'c', u"cardinal (c)"},     {u'o', u"ordinal (o)"},   {u'm', u"nombre (m)"}};
const Attribute kDegree = {{u'n', u"aucun (n)"}, {u'c', u"comparatif (c)"}, {u's', u"superlatif (s)"}};
const Attribute kPronounType = {{u'p', u"personnel (p)"},    {u'r', u"relatif (r)"},
                                {u'd', u"démonstratif (d)"}, {u'q', u"interrogatif (q)"},
                                {u'i', u"indéfini (i)"},     {u't', u"intensif (t)"},
                                {u'x', u"réfléchi (x)"},     {u'e', u"réciproque (e)"}};
const Attribute kConjunctionKind = {{u'c', u"coordination (c)"}, {u's', u"subordination (s)"}};

// The character at a 1-based position, or the empty text beyond the end.
QString at(const QString& code, qsizetype position) {
    // Positions start at 1; 0 would index before the first character.
    return position <= code.size() ? QString(code[position - 1]) : QString();
}

// The position's label when its letter has one, else the character as read.
QString value(const QString& code, qsizetype position, const Attribute& attribute) {
    const QString c = at(code, position);
    if (c.size() == 1)
        for (const auto& [letter, label] : attribute)
            if (c[0] == QChar(letter)) return QString::fromUtf16(label);
    // Either the unknown character itself or, beyond the end, the empty text. Both are shorter
    // than three characters, which is how piece recognises a position without a label.
    return c;
}

// The caption piece of a value: the value less its letter in parentheses ("nominatif "); a value
// of fewer than three characters has none.
std::optional<QString> piece(const QString& v) {
    if (v.size() < 3) return std::nullopt;
    // "nominatif (n)" has 13 characters and keeps 10, the last being the blank that separates it
    // from the next piece.
    return v.left(v.size() - 3);
}

// The caption made of every value's piece, or none when a piece is missing.
std::optional<QString> caption(std::initializer_list<QString> values) {
    QString out;
    for (const QString& v : values) {
        const std::optional<QString> p = piece(v);
        // One missing piece cancels the caption, so a partly understood code is not shown as if it
        // were complete.
        if (!p) return std::nullopt;
        out += *p;
    }
    return out;
}

// The six boxes: the given texts, then empty texts up to cbo6.
QStringList boxes(std::initializer_list<QString> values) {
    // Pads short lists but does not cut long ones.
    QStringList out(values);
    while (out.size() < 6) out << QString();
    return out;
}

// "nnmsc" gives "nom nominatif masculin singulier (nom commun) ". For "nnms" the fifth value is
// empty, so there is no caption, although the first four boxes are filled.
GreekCodeDecoding noun(const QString& code, const QString& pos) {
    const QString c = value(code, 2, kCase), g = value(code, 3, kGender), n = value(code, 4, kNumber),
                  t = value(code, 5, kNounType);
    return {true, caption({pos, c, g, n, t}), false, boxes({pos, c, g, n, t}), false};
}

// The length of the code tells the verb forms apart: 6 characters carry person and number
// ("vipa3s"), 7 carry case, gender and number ("vppanms"), 4 end at the voice ("vnpa"). Other
// lengths fill the boxes without a caption.
GreekCodeDecoding verb(const QString& code, const QString& pos) {
    const QString mood = value(code, 2, kMood), tense = value(code, 3, kTense),
                  voice = value(code, 4, kVoice);
    GreekCodeDecoding d;
    d.decoded = true;
    if (code.size() == 6) {
        const QString person = value(code, 5, kPerson), number = value(code, 6, kNumber);
        d.caption = caption({pos, mood, tense, voice, person, number});
        d.collapseDoubleBlanks = true;
        // Among the verb forms, the six-character ones alone ask for the analysis window.
        d.showsAnalysisWindow = true;
        d.boxes = {pos, mood, tense, voice, person, number};
        return d;
    }
    // Read before the length is tested because the boxes below use them for the remaining lengths;
    // for "vnpa" all three are simply empty.
    const QString c = value(code, 5, kCase), g = value(code, 6, kGender), n = value(code, 7, kNumber);
    if (code.size() == 7) {
        d.caption = caption({pos, mood, tense, voice, c, g, n});
        d.collapseDoubleBlanks = true;
    } else if (code.size() == 4) {
        d.caption = caption({pos, mood, tense, voice});
        d.collapseDoubleBlanks = true;
    }
    // Seven texts, one more than the six that boxes() pads to, since a declined verb form needs
    // the extra one.
    d.boxes = {pos, mood, tense, voice, c, g, n};
    return d;
}

GreekCodeDecoding adjective(const QString& code, const QString& pos) {
    QString type, c, g, n, degree;
    // Codes of 6 or more characters have the adjective's type at position 2. With 5 it is absent
    // and the rest moves one place left: "annmsn" and "anmsn" give the same case, gender, number
    // and degree. Shorter codes leave all of them empty.
    if (code.size() >= 6) {
        type = value(code, 2, kAdjectiveType);
        c = value(code, 3, kCase);
        g = value(code, 4, kGender);
        n = value(code, 5, kNumber);
        degree = value(code, 6, kDegree);
    } else if (code.size() == 5) {
        c = value(code, 2, kCase);
        g = value(code, 3, kGender);
        n = value(code, 4, kNumber);
        degree = value(code, 5, kDegree);
    }
    // Four blanks pass the length test below and leave a single blank as caption piece, so a
    // missing type does not cancel the caption.
    if (type.isEmpty()) type = u"    "_s;
    GreekCodeDecoding d;
    d.decoded = true;
    bool whole = true;
    // Longer than three characters means a label or the blank type; a raw character or an empty
    // text fails.
    for (const QString& v : {pos, type, c, g, n, degree}) whole = whole && v.size() > 3;
    if (whole) {
        d.caption = caption({pos, type, c, g, n, degree});
    } else if (const std::optional<QString> p = piece(type)) {
        // When another position is unreadable, the caption falls back to the part of speech and
        // the type. If the type itself is an unknown letter, there is none.
        d.caption = *piece(pos) + *p;
    }
    // A degree of "aucun (n)" leaves its box empty, while the caption above still contains "aucun
    // ".
    d.boxes = {pos, type, c, g, n, degree == u"aucun (n)"_s ? QString() : degree};
    return d;
}

GreekCodeDecoding pronoun(const QString& code, const QString& pos) {
    const QString t = value(code, 2, kPronounType), c = value(code, 3, kCase),
                  g = value(code, 4, kPronounGender), n = value(code, 5, kNumber);
    // "rpn-s" gives "pronom personnel nominatif commun singulier ".
    return {true, caption({pos, t, c, g, n}), false, boxes({pos, t, c, g, n}), false};
}

GreekCodeDecoding conjunction(const QString& code, const QString& pos) {
    const QString k = value(code, 2, kConjunctionKind);
    // Built first only to learn whether both pieces exist. The text is then rebuilt with "de "
    // between them, so "cs" reads "conjonction de subordination ".
    std::optional<QString> text = caption({pos, k});
    if (text) text = *piece(pos) + u"de "_s + *piece(k);
    return {true, text, false, boxes({pos, k}), false};
}

// Indeclinable, particle, interjection, adverb: the part of speech alone.
GreekCodeDecoding bare(const QString&, const QString& pos) {
    // The code parameter is unused but needed, since the decoder table holds pointers of one
    // signature.
    return {true, caption({pos}), false, boxes({pos}), false};
}

GreekCodeDecoding preposition(const QString& code, const QString& pos) {
    const QString c = value(code, 2, kGovernedCase);
    // "pg" gives "préposition génitif "; a lone "p" has no governed case and therefore no caption.
    return {true, caption({pos, c}), false, boxes({pos, c}), false};
}

GreekCodeDecoding article(const QString& code, const QString& pos) {
    const QString c = value(code, 2, kCase), g = value(code, 3, kGender), n = value(code, 4, kNumber);
    // Unlike a noun, an article needs no fifth position: "dnms" already gives a full caption.
    return {true, caption({pos, c, g, n}), false, boxes({pos, c, g, n}), false};
}

struct PartOfSpeech {
    char16_t letter;
    const char16_t* label;
    // Receives the whole code, first letter included, so the positions in the decoders start at 2
    // for the first attribute.
    GreekCodeDecoding (*decoder)(const QString& code, const QString& label);
};

// Tested in this order; the first equal letter decodes the code.
const PartOfSpeech kPartsOfSpeech[] = {
    {u'n', u"nom (n)", noun},
    {u'v', u"verbe (v)", verb},
    {u'a', u"adjectif (a)", adjective},
    {u'r', u"pronom (r)", pronoun},
    {u'c', u"conjonction (c)", conjunction},
    {u't', u"indéclinable (t)", bare},
    {u'x', u"particule (x)", bare},
    {u'i', u"interjection (i)", bare},
    {u'p', u"préposition (p)", preposition},
    {u'b', u"adverbe (b)", bare},
    {u'd', u"article défini (d)", article},
};

}  // namespace

QString GreekCodeDecoding::captionAfter(const QString& former) const {
    // The former text is used only when there is no caption; an empty caption would still replace
    // it.
    QString text = caption.value_or(former);
    // One pass without rescanning: two blanks become one, but four become two. It also applies to
    // the former text when that was kept.
    if (collapseDoubleBlanks) text.replace(u"  "_s, u" "_s);
    return text;
}

GreekCodeDecoding decodeGreekCode(const QString& code) {
    // Must precede the loop, which reads the first character. An empty code and an unknown first
    // letter both return the default decoding.
    if (code.isEmpty()) return {};
    for (const PartOfSpeech& p : kPartsOfSpeech)
        if (code[0] == QChar(p.letter)) return p.decoder(code, QString::fromUtf16(p.label));
    return {};
}

}  // namespace kestrin
