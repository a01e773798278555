// The Greek morphology code: its French analysis caption and the search boxes' labels.
#include "morphology_greek/greek_code.h"

#include <gtest/gtest.h>

#include "morphology_greek/frm_analyse_morphologique.h"
#include "morphology_greek/greek_morphology.h"
#include "support/test_env.h"

namespace kestrin::test {
namespace {

using namespace Qt::StringLiterals;

// The caption the analysis label held before the decoding; "unchanged" cases must keep it.
const QString kFormer = u"ancienne  analyse"_s;

// One row of the decoding table: a code and what decoding it must give. The strings are plain
// char16_t literals, so a null caption can mean "former caption kept" and stay distinct from an
// empty one.
struct CodeCase {
    const char16_t* code;
    const char16_t* caption;  // nullptr: the former caption stays
    // The whole list is compared, so its length counts too: seven entries for the participle, the
    // infinitive and the five-letter "vipa3", six for the other rows. Boxes with nothing to show
    // must be written out as empty strings.
    QStringList boxes;        // cbo1, cbo2... as decoded
    // True only for the six-letter finite verb codes of the table; "vipa3", one letter short, and
    // the participle and infinitive rows expect false.
    bool showsWindow;
};

class GreekCodeTable : public ::testing::TestWithParam<CodeCase> {};

TEST_P(GreekCodeTable, CaptionAndBoxes) {
    const CodeCase& c = GetParam();
    const GreekCodeDecoding d = decodeGreekCode(QString::fromUtf16(c.code));
    // A code that decodes nothing has no caption or boxes worth comparing, so the row stops here
    // instead of adding follow-on failures.
    ASSERT_TRUE(d.decoded);
    // Passing kFormer, with its double blank, lets one comparison tell three outcomes apart: a new
    // caption, the former one untouched, and the former one with its blanks reduced to one.
    EXPECT_EQ(d.captionAfter(kFormer), c.caption ? QString::fromUtf16(c.caption) : kFormer);
    EXPECT_EQ(d.boxes, c.boxes);
    EXPECT_EQ(d.showsAnalysisWindow, c.showsWindow);
}

// QString compares a null and an empty string as equal, so this entry matches a box that holds
// either.
const QString e;  // an empty box

// A letter's meaning depends on its position: in "vppanms" the second letter p is "participe" and
// the third is "présent". Caption pieces keep their trailing blank. An adjective code of five
// letters has no type letter, so "anmsc" puts four blanks in the second box and its n, m, s, c
// move on to boxes three to six; the six-letter "annmsn" reads its second letter as the type. A
// letter without a label is shown bare in its box.
INSTANTIATE_TEST_SUITE_P(
    Decoders, GreekCodeTable,
    ::testing::Values(
        CodeCase{u"vipa3s",
                 u"verbe indicatif présent actif 3ème personne singulier ",
                 {u"verbe (v)"_s, u"indicatif (i)"_s, u"présent (p)"_s, u"actif (a)"_s,
                  u"3ème personne (3)"_s, u"singulier (s)"_s},
                 true},
        CodeCase{u"vppanms",
                 u"verbe participe présent actif nominatif masculin singulier ",
                 {u"verbe (v)"_s, u"participe (p)"_s, u"présent (p)"_s, u"actif (a)"_s, u"nominatif (n)"_s,
                  u"masculin (m)"_s, u"singulier (s)"_s},
                 false},
        CodeCase{u"vnpa",
                 u"verbe infinitif présent actif ",
                 {u"verbe (v)"_s, u"infinitif (n)"_s, u"présent (p)"_s, u"actif (a)"_s, e, e, e},
                 false},
        // Five characters: no caption, and no double-blank pass on the former one.
        CodeCase{u"vipa3",
                 nullptr,
                 {u"verbe (v)"_s, u"indicatif (i)"_s, u"présent (p)"_s, u"actif (a)"_s, u"3"_s, e, e},
                 false},
        // A finite verb with a letter that has no label: the former caption stays but loses its
        // double blank, and the window is shown all the same.
        CodeCase{u"vipq3s",
                 u"ancienne analyse",
                 {u"verbe (v)"_s, u"indicatif (i)"_s, u"présent (p)"_s, u"q"_s, u"3ème personne (3)"_s,
                  u"singulier (s)"_s},
                 true},
        CodeCase{u"viie3s",
                 u"verbe indicatif imparfait moyen ou passif 3ème personne singulier ",
                 {u"verbe (v)"_s, u"indicatif (i)"_s, u"imparfait (i)"_s, u"moyen ou passif (e)"_s,
                  u"3ème personne (3)"_s, u"singulier (s)"_s},
                 true},
        CodeCase{u"nnmsc",
                 u"nom nominatif masculin singulier (nom commun) ",
                 {u"nom (n)"_s, u"nominatif (n)"_s, u"masculin (m)"_s, u"singulier (s)"_s,
                  u"(nom commun) (c)"_s, e},
                 false},
        CodeCase{u"nnms",
                 nullptr,
                 {u"nom (n)"_s, u"nominatif (n)"_s, u"masculin (m)"_s, u"singulier (s)"_s, e, e},
                 false},
        CodeCase{u"annmsn",
                 u"adjectif normal nominatif masculin singulier aucun ",
                 {u"adjectif (a)"_s, u"normal (n)"_s, u"nominatif (n)"_s, u"masculin (m)"_s,
                  u"singulier (s)"_s, e},
                 false},
        CodeCase{u"anmsc",
                 u"adjectif  nominatif masculin singulier comparatif ",
                 {u"adjectif (a)"_s, u"    "_s, u"nominatif (n)"_s, u"masculin (m)"_s, u"singulier (s)"_s,
                  u"comparatif (c)"_s},
                 false},
        CodeCase{u"annmsq",
                 u"adjectif normal ",
                 {u"adjectif (a)"_s, u"normal (n)"_s, u"nominatif (n)"_s, u"masculin (m)"_s,
                  u"singulier (s)"_s, u"q"_s},
                 false},
        CodeCase{u"a", u"adjectif  ", {u"adjectif (a)"_s, u"    "_s, e, e, e, e}, false},
        // An unknown adjective type and a missing degree: no piece to fall back on.
        CodeCase{u"aznms",
                 u"adjectif  ",
                 {u"adjectif (a)"_s, u"    "_s, u"z"_s, u"neutre (n)"_s, u"m"_s, u"superlatif (s)"_s},
                 false},
        CodeCase{u"azznsn",
                 nullptr,
                 {u"adjectif (a)"_s, u"z"_s, u"z"_s, u"neutre (n)"_s, u"singulier (s)"_s, e},
                 false},
        CodeCase{
            u"rpn-s",
            u"pronom personnel nominatif commun singulier ",
            {u"pronom (r)"_s, u"personnel (p)"_s, u"nominatif (n)"_s, u"commun (-)"_s, u"singulier (s)"_s, e},
            false},
        CodeCase{u"cc",
                 u"conjonction de coordination ",
                 {u"conjonction (c)"_s, u"coordination (c)"_s, e, e, e, e},
                 false},
        CodeCase{u"cz", nullptr, {u"conjonction (c)"_s, u"z"_s, e, e, e, e}, false},
        CodeCase{u"pg", u"préposition génitif ", {u"préposition (p)"_s, u"génitif (g)"_s, e, e, e, e}, false},
        CodeCase{u"pp",
                 u"préposition indéterminé ",
                 {u"préposition (p)"_s, u"indéterminé (p)"_s, e, e, e, e},
                 false},
        CodeCase{u"dgfp",
                 u"article défini génitif féminin pluriel ",
                 {u"article défini (d)"_s, u"génitif (g)"_s, u"féminin (f)"_s, u"pluriel (p)"_s, e, e},
                 false},
        CodeCase{u"b", u"adverbe ", {u"adverbe (b)"_s, e, e, e, e, e}, false},
        CodeCase{u"bg", u"adverbe ", {u"adverbe (b)"_s, e, e, e, e, e}, false},
        CodeCase{u"t", u"indéclinable ", {u"indéclinable (t)"_s, e, e, e, e, e}, false},
        CodeCase{u"x", u"particule ", {u"particule (x)"_s, e, e, e, e, e}, false},
        CodeCase{u"i", u"interjection ", {u"interjection (i)"_s, e, e, e, e, e}, false}));

// The first letter must be a known lower-case one: an empty code, an unknown letter, a capital V
// and a leading blank are all refused, although the last two hold an otherwise valid code.
TEST(GreekCode, CodesThatDecodeNothing) {
    for (const QString& code : {QString(), u"q"_s, u"Vipa3s"_s, u" nnmsc"_s}) {
        const GreekCodeDecoding d = decodeGreekCode(code);
        EXPECT_FALSE(d.decoded) << code.toStdString();
        // Even the double blank of the former caption must survive, unlike in the "vipq3s" row.
        EXPECT_EQ(d.captionAfter(kFormer), kFormer);
    }
}

class LireCodeMorph : public WindowTest {};

// The three steps share one window and build on each other: the caption left by one step is the
// former caption of the next, and the window must still be hidden until the finite verb comes.
TEST_F(LireCodeMorph, WritesTheCaptionOrLeavesItAndShowsTheWindowForAFiniteVerb) {
    frmAnalyseMorphologique->lblAnalyse->setCaption(kFormer);
    // Without its fifth letter a noun code decodes into boxes but gives no caption, so the label
    // must keep its text.
    QString code = u"nnms"_s;
    fctLireCodeMorph(code);
    EXPECT_EQ(frmAnalyseMorphologique->lblAnalyse->Caption(), kFormer);
    EXPECT_FALSE(frmAnalyseMorphologique->Visible());

    code = u"nnmsc"_s;
    fctLireCodeMorph(code);
    // The caller's variable must come back unchanged, since it is passed by name and not as a
    // temporary.
    EXPECT_EQ(code, u"nnmsc"_s);
    EXPECT_EQ(frmAnalyseMorphologique->lblAnalyse->Caption(),
              u"nom nominatif masculin singulier (nom commun) "_s);
    EXPECT_FALSE(frmAnalyseMorphologique->Visible());

    code = u"viia3s"_s;
    fctLireCodeMorph(code);
    EXPECT_EQ(frmAnalyseMorphologique->lblAnalyse->Caption(),
              u"verbe indicatif imparfait actif 3ème personne singulier "_s);
    EXPECT_TRUE(frmAnalyseMorphologique->Visible());
}

// Nothing here may touch the window before the check, so the former caption is not set as it is in
// the test above.
TEST_F(LireCodeMorph, AnUndecodableCodeDoesNotCreateTheWindow) {
    // The loop variable is a copy, which gives the function a modifiable string of its own.
    for (QString code : {QString(), u"Vipa3s"_s}) fctLireCodeMorph(code);
    // exists() is asked of the holder itself, so the check does not go through the window it
    // expects to be absent.
    EXPECT_FALSE(frmAnalyseMorphologique.exists());
}

}  // namespace
}  // namespace kestrin::test
