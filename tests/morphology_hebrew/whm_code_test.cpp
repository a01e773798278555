/*
 * Runs decodeWhmCode over tables of Hebrew morphology codes and compares the French sentence and
 * the six box texts it returns. A decoding does not show or hide a box by itself: applyVisibility
 * changes an array the caller keeps, so what is visible depends on the codes applied before, and
 * one test walks through such a sequence. Verbs have a table of their own, because the letters
 * after the first are read differently for them than for the other kinds of word. The last test
 * covers whmTerm, which takes the bracketed key off a term.
 */
#include "morphology_hebrew/whm_code.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

using namespace kestrin;

namespace {

// boxes holds the texts for boxes 1 to 6 in order, and u"" means that the box must come out empty.
// A null QString and an empty one compare equal, so a row does not tell the two apart.
struct Case {
    const char16_t* code;
    const char16_t* sentence;
    std::array<const char16_t*, 6> boxes;
};

// The checks are non-fatal and print the code, so one wrong row reports all its differences and
// the rows after it still run.
void expectDecoding(const Case& c) {
    const WhmDecoding d = decodeWhmCode(QString::fromUtf16(c.code));
    const std::string code = QString::fromUtf16(c.code).toStdString();
    EXPECT_EQ(d.analyse, QString::fromUtf16(c.sentence)) << code;
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_EQ(d.boxes[i], QString::fromUtf16(c.boxes[i])) << code << " cbo" << i + 1;
}

// Visibility after decoding from all boxes shown.
std::array<bool, 6> visibilityAfter(const char16_t* code) {
    std::array<bool, 6> v;
    // Starting from all true, a false in the result was put there by this one code, and a box the
    // decoding leaves alone reads true.
    v.fill(true);
    decodeWhmCode(QString::fromUtf16(code)).applyVisibility(v);
    return v;
}

}  // namespace

// An unknown letter can reach a box and still be missing from the sentence: in "nxmsa" the x
// stands bare in box 2 and the sentence goes straight from "nom" to "masculin". Letters are
// case-sensitive, as the capitals in "nCMSA" show. A suffix after X is added to the sentence, and
// for a particle it also fills box 3. When the kind of word itself is unknown, as in "ub" or "q",
// the code comes back as the sentence and the six boxes stay empty.
TEST(WhmCode, NounsParticlesAdjectivesPronouns) {
    const Case cases[] = {
        {u"ncmsa",
         u"nom commun, masculin singulier absolu",
         {u"nom (n)", u"commun, (c)", u"masculin (m)", u"singulier (s)", u"absolu (a)", u""}},
        {u"ncfscX3ms",
         u"nom commun, féminin singulier construit + suffixe 3e pers. masc. sing.",
         {u"nom (n)", u"commun, (c)", u"féminin (f)", u"singulier (s)", u"construit (c)", u""}},
        {u"nxmsa",
         u"nom masculin singulier absolu",
         {u"nom (n)", u"x", u"masculin (m)", u"singulier (s)", u"absolu (a)", u""}},
        {u"npmsaXh",
         u"nom propre masculin singulier absolu+ hé paragogique",
         {u"nom (n)", u"propre (p)", u"masculin (m)", u"singulier (s)", u"absolu (a)", u""}},
        {u"n", u"nom", {u"nom (n)", u"", u"", u"", u"", u""}},
        {u"ncmsaX2csXa",
         u"nom commun, masculin singulier absolu + suffixe 2e pers. sing. - commun  apocopé",
         {u"nom (n)", u"commun, (c)", u"masculin (m)", u"singulier (s)", u"absolu (a)", u""}},
        {u"Pp", u"particule, préposition", {u"particule", u"préposition", u"", u"", u"", u""}},
        {u"PoX3ms",
         u"particule, marque le COD, + suffixe 3e pers. masc. sing.",
         {u"particule", u"marque le COD", u"+suffixe 3ms", u"", u"", u""}},
        {u"PpXh",
         u"particule, préposition hé paragogique",
         {u"particule", u"préposition", u"+suffixe h", u"", u"", u""}},
        {u"PpX{1", u"particule, préposition", {u"particule", u"préposition", u"", u"", u"", u""}},
        {u"Px", u"particule", {u"particule", u"", u"", u"", u"", u""}},
        {u"ucmpa",
         u"adjectif cardinal masculin pluriel absolu",
         {u"adjectif cardinal (uc)", u"masculin (m)", u"pluriel (p)", u"absolu (a)", u"", u""}},
        {u"uofsd",
         u"adjectif ordinal féminin singulier déterminé",
         {u"adjectif ordinal (uo)", u"féminin (f)", u"singulier (s)", u"déterminé (d)", u"", u""}},
        {u"amsa",
         u"adjectif masculin singulier absolu",
         {u"adjectif (a)", u"masculin (m)", u"singulier (s)", u"absolu (a)", u"", u""}},
        {u"abdXn",
         u"adjectif (deux genres) duel nun paragogique",
         {u"adjectif (a)", u"(deux genres) (b)", u"duel (d)", u"X", u"", u""}},
        {u"pfpc",
         u"pronom féminin pluriel construit",
         {u"pronom (p)", u"féminin (f)", u"pluriel (p)", u"construit (c)", u"", u""}},
        {u"ub", u"ub", {u"", u"", u"", u"", u"", u""}},
        {u"q", u"q", {u"", u"", u"", u"", u"", u""}},
        {u"", u"", {u"", u"", u"", u"", u"", u""}},
        {u"nCMSAXXXXXXXXXXXXXXX", u"nom", {u"nom (n)", u"C", u"M", u"S", u"A", u""}},
    };
    for (const Case& c : cases) expectDecoding(c);
}

// Person, gender and number share one box: "vqp3ms" puts the tense in box 3 and "(3ms)" in box 4.
// A participle written with P has "(msa)" in box 3 instead and leaves box 4 empty. In
// "vqi3msX3fs{1}Jt" the suffix takes box 4, so the person is found only in the sentence.
TEST(WhmCode, Verbs) {
    const Case cases[] = {
        {u"vqp3ms",
         u"verbe qal parfait [accompli] 3e pers. masc. sing.",
         {u"verbe (v)", u"qal (q)", u"parfait [accompli] (p)", u"3e pers. masc. sing. (3ms)", u"", u""}},
        {u"vqw3ms",
         u"verbe qal waw consécutif (wayyiqtol) 3e pers. masc. sing.",
         {u"verbe (v)", u"qal (q)", u"waw consécutif (wayyiqtol) (w)", u"3e pers. masc. sing. (3ms)", u"",
          u""}},
        {u"vhv2ms",
         u"verbe hifil impératif 2e pers. masc. sing.",
         {u"verbe (v)", u"hifil (h)", u"impératif (v)", u"2e pers. masc. sing. (2ms)", u"", u""}},
        {u"vqvms",
         u"verbe qal impératif masc. sing.",
         {u"verbe (v)", u"qal (q)", u"impératif (v)", u"masc. sing. (ms)", u"", u""}},
        {u"vqPmsa",
         u"verbe qal participe masculin singulier absolu",
         {u"verbe (v)", u"qal (q)", u"masculin singulier absolu (msa)", u"", u"", u""}},
        {u"vqPmsaX3ms",
         u"verbe qal participe masculin singulier absolu",
         {u"verbe (v)", u"qal (q)", u"masculin singulier absolu (msa)", u"", u"", u""}},
        {u"vqsmsa",
         u"verbe qal qal participe passif masc. sing. absolu",
         {u"verbe (v)", u"qal (q)", u"qal participe passif (s)", u"masc. sing. absolu (msa)", u"", u""}},
        {u"vqcX3ms",
         u"verbe qal infinitif construit + suffixe 3e pers. masc. sing.",
         {u"verbe (v)", u"qal (q)", u"infinitif construit (c)", u"+suffixe 3ms", u"", u""}},
        {u"vqi3msX3fs{1}Jt",
         u"verbe qal imparfait [inaccompli] 3e pers. masc. sing. + suffixe 3e pers. fém. sing. jussif en "
         u"forme et "
         u"sens",
         {u"verbe (v)", u"qal (q)", u"imparfait [inaccompli] (i)", u"+suffixe 3fs", u"", u""}},
        {u"vqp3cp{2}",
         u"verbe qal parfait [accompli] 3e pers. commun. plur. [parfait consécutif]",
         {u"verbe (v)", u"qal (q)", u"parfait [accompli] (p)", u"3e pers. commun. plur. (3cp)", u"", u""}},
        {u"vqp2dp",
         u"verbe qal parfait [accompli] 2e pers. duel plur.",
         {u"verbe (v)", u"qal (q)", u"parfait [accompli] (p)", u"2e pers. duel plur. (2dp)", u"", u""}},
        {u"vzp3ms",
         u"verbe parfait [accompli] 3e pers. masc. sing.",
         {u"verbe (v)", u"z", u"parfait [accompli] (p)", u"3e pers. masc. sing. (3ms)", u"", u""}},
        {u"vhi1cs{1}Ct",
         u"verbe hifil imparfait [inaccompli] 1e pers. commun sing. cohortatif en forme et sens",
         {u"verbe (v)", u"hifil (h)", u"imparfait [inaccompli] (i)", u"1e pers. commun sing. (1cs)", u"",
          u""}},
        {u"vqi3msXa",
         u"verbe qal imparfait [inaccompli] 3e pers. masc. sing. apocopé",
         {u"verbe (v)", u"qal (q)", u"imparfait [inaccompli] (i)", u"+suffixe a", u"", u""}},
        {u"v", u"verbe", {u"verbe (v)", u"", u"", u"", u"", u""}},
    };
    for (const Case& c : cases) expectDecoding(c);
}

// From an all-true start a noun and a verb give the same result. The sequence further down tells
// them apart: a verb brings a hidden box back, a noun does not.
TEST(WhmCode, BoxVisibilityCarriesOver) {
    const std::array<bool, 6> noun{true, true, true, true, true, false};
    const std::array<bool, 6> agreeing{true, true, true, true, false, false};
    const std::array<bool, 6> all{true, true, true, true, true, true};
    EXPECT_EQ(visibilityAfter(u"ncmsa"), noun);
    EXPECT_EQ(visibilityAfter(u"amsa"), agreeing);
    EXPECT_EQ(visibilityAfter(u"pfpc"), agreeing);
    EXPECT_EQ(visibilityAfter(u"vqp3ms"), noun);
    EXPECT_EQ(visibilityAfter(u"Pp"), all);  // particles change nothing
    EXPECT_EQ(visibilityAfter(u"ub"), all);

    // After an adjective, a noun writes its state into a box that stays hidden until a verb.
    std::array<bool, 6> v = all;
    decodeWhmCode(u"amsa"_s).applyVisibility(v);
    // The text is filled in whatever the visibility is, so boxes[4] can hold the state while v[4]
    // is false.
    const WhmDecoding nounAfter = decodeWhmCode(u"ncmsa"_s);
    nounAfter.applyVisibility(v);
    EXPECT_EQ(nounAfter.boxes[4], u"absolu (a)"_s);
    EXPECT_FALSE(v[4]);
    decodeWhmCode(u"Pp"_s).applyVisibility(v);
    EXPECT_FALSE(v[4]);
    // The verb undoes what the adjective did to box 5 and hides box 6 again.
    decodeWhmCode(u"vqp3ms"_s).applyVisibility(v);
    EXPECT_TRUE(v[4]);
    EXPECT_FALSE(v[5]);
}

// The key goes together with one blank before it. So "(deux genres) (b)" keeps its first bracket,
// and of the two blanks before "(X2cs)" one remains at the end.
TEST(WhmCode, TermsDropTheirKey) {
    EXPECT_EQ(whmTerm(u"commun, (c)"_s), u"commun,"_s);
    EXPECT_EQ(whmTerm(u"(deux genres) (b)"_s), u"(deux genres)"_s);
    EXPECT_EQ(whmTerm(u"+ suffixe 2e pers. sing. - commun  (X2cs)"_s),
              u"+ suffixe 2e pers. sing. - commun "_s);
}
