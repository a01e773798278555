/*
 * Pure text conversions that turn Greek words and lemmas into the notations other look-ups expect,
 * plus the splitting of a tagged line into its parts. The accent conversions run an ordered table
 * over the whole text, where a later row sees what earlier rows wrote, while the two capital rules
 * touch only the first two characters. The letter look-up hands back a pointer to a window
 * procedure and leaves the call to its caller. No state is kept between calls, since the tables
 * are constant.
 */
#include "morphology_greek/greek_notations.h"

#include "app/frm_bible.h"
#include "common/replacement_rows.h"
#include "common/vbstring.h"

namespace kestrin {
namespace {

using namespace Qt::StringLiterals;

// The morph accent table: the Bwgrkn signs of a lemma and their lexicon key notation, in order.
const ReplacementRow kMorphAccentRows[15] = {
    {u"/", u"="},   {u"\\", u"|"}, {u"v", u")"},  {u"~", u"("},   {u".", u"\\"},
    {u"_", u"(="},  {u"+", u")="}, {u"[", u"(/"}, {u"]", u"(\\"}, {u";", u")/"},
    {u"'", u")\\"}, {u",", u"/"},  {u"-", u")"},  {u"`", u"("},   {u"V", u")"},
};

// The web notation, in order. Row 2 removes "Å" (byte 0xC5).
const ReplacementRow kWebRows[15] = {
    {u"/", u"="}, {u"\u00C5", u""}, {u"v", u")"}, {u"V", u")"}, {u",", u"/"},
    {u"~", u"("}, {u"_", u""},      {u"+", u""},  {u"[", u"("}, {u".", u"/"},
    {u"\\", u""}, {u"j", u"s"},     {u"c", u"x"}, {u"C", u"x"}, {u"`", u"("},
};

// Replaces one leading occurrence at most and returns the text unchanged when it does not begin
// with `start`. The comparison respects case, so a small letter after the breathing is left alone.
QString replaceStart(const QString& text, const QString& start, const QString& by) {
    return text.startsWith(start) ? by + text.mid(start.size()) : text;
}

// Pairs a letter with a pointer to a member function, which needs a FrmBible object to be called
// on.
struct Letter {
    char16_t letter;
    LetterProcedure procedure;
};

// Tested in this order; the first equal letter is taken.
const Letter kDictionaryLetters[24] = {
    {u'a', &FrmBible::mnuAlpha_Click},    {u'b', &FrmBible::mnuBeta_Click},
    {u'g', &FrmBible::mnuGamma_Click},    {u'd', &FrmBible::mnuDelta_Click},
    {u'e', &FrmBible::mnuEpsilonn_Click}, {u'z', &FrmBible::mnuDzeta_Click},
    {u'h', &FrmBible::mnuEta_Click},      {u'q', &FrmBible::mnuTheta_Click},
    {u'i', &FrmBible::mnuIota_Click},     {u'k', &FrmBible::mnuKappa_Click},
    {u'l', &FrmBible::mnuLambda_Click},   {u'm', &FrmBible::mnuMu_Click},
    {u'n', &FrmBible::mnuNu_Click},       {u'c', &FrmBible::mnuXi_Click},
    {u'o', &FrmBible::mnuOmicronn_Click}, {u'p', &FrmBible::mnuPi_Click},
    {u'r', &FrmBible::mnuRho_Click},      {u's', &FrmBible::mnuSigma_Click},
    {u't', &FrmBible::mnuTau_Click},      {u'u', &FrmBible::mnuUpsilonn_Click},
    {u'f', &FrmBible::mnuPhi_Click},      {u'x', &FrmBible::mnuKhi_Click},
    {u'y', &FrmBible::mnuPsi_Click},      {u'w', &FrmBible::mnuOmega_Click},
};

}  // namespace

// The order of the table carries the result: row 1 turns "/" into "=" before rows 8, 11 and 12 are
// reached, so the "/" that rows 8 and 12 write stays. Thus "avrch," becomes "a)rch," by row 3 and
// "a)rch/" by row 12; with row 12 ahead of row 1 it would end in "=".
QString morphAccentKey(const QString& lemma, AccentRows rows) {
    QString key = lemma;
    // Rows are counted from 1 to agree with the numbers in AccentRows, hence the `row - 1` at the
    // array access.
    for (int row = 1; row <= 15; ++row) {
        // Only rows 13 to 15 depend on the choice. Through12 leaves "-", "`" and "V" as they are;
        // Through12And14 still turns "`" into "(" but keeps "-" and "V".
        if (rows != AccentRows::All && row > 12 && !(rows == AccentRows::Through12And14 && row == 14))
            continue;
        key = replaceRow(key, kMorphAccentRows[row - 1]);
    }
    return key;
}

// Moves the breathing behind the letter and makes the letter small, so ")Abraam" gives "a)braam".
// After the first replacement the text begins with "a", so the second cannot match as well.
QString breathingBeforeCapital(const QString& key) {
    return replaceStart(replaceStart(key, u")A"_s, u"a)"_s), u")E"_s, u"e)"_s);
}

// Rewrites `mot` in place. "/" must become "=" in row 1 before "," and "." become "/" in rows 5
// and 10: "lo,goj" gives "lo/gos", while an original "/" ends as "=".
void fctGrenetTOBw(QString& mot) { mot = replaceRows(mot, kWebRows); }

// Differs from breathingBeforeCapital in its second case: it handles "(A" and leaves ")E"
// untouched.
QString webCapitalRule(const QString& word) {
    return replaceStart(replaceStart(word, u")A"_s, u"a)"_s), u"(A"_s, u"a("_s);
}

// A linear search that respects case, so a capital such as 'A' finds no procedure.
LetterProcedure dictionaryLetter(QChar first) {
    for (const Letter& l : kDictionaryLetters)
        if (first == QChar(l.letter)) return l.procedure;
    // Callers must test for this null pointer before calling through the result.
    return nullptr;
}

// For "lo,goj lo,goj (nnmsc)" the first blank is at 6 and the last "(" at 14, which gives the form
// "lo,goj", the lemma "lo,goj" and the code "nnmsc".
std::optional<MorphEntry> readMorphEntry(const QString& line) {
    const qsizetype blank = line.indexOf(u' ');
    if (blank < 0) return std::nullopt;
    // Trimming lets several blanks stand between form and lemma; without it the search for the
    // lemma's end would stop at once and give an empty lemma.
    const QString rest = vb::Trim(line.mid(blank + 1));
    const qsizetype lemmaEnd = rest.indexOf(u' ');
    // The last "(" is taken because "(" can also stand as a breathing sign inside a word.
    const qsizetype open = line.lastIndexOf(u'(');
    if (lemmaEnd < 0 || open < 0) return std::nullopt;
    QString code = line.mid(open + 1);
    // Only a ")" that is the very last character is dropped; with anything after it, both stay in
    // the code.
    if (code.endsWith(u')')) code.chop(1);
    return MorphEntry{line.left(blank), rest.left(lemmaEnd), code};
}

}  // namespace kestrin
