// The short Strong glosses of the Hebrew and Greek Strong dictionaries.
#include "common/cp1252.h"
#include "concordance/ancient_lemmatisers.h"
#include "support/test_env.h"

using namespace Qt::StringLiterals;

namespace kestrin::test {
namespace {

// Records keyed as the dictionaries key them; the same records in both files, so that the two
// key rules can be told apart on the same numbers.
const QString kDictionary =
    u"00005\r\n"
    u"5 \\*)ab\\n {awb}\r\n"
    u"nom masculin; LSG - père; 1) père 2) ancêtre\r\n"
    u"00099\r\n"
    u"99 \\*xa\\n {kha}\r\n"
    u"verbe\r\n"
    u"LSG - tenir, saisir 2 fois; 1) tenir\r\n"
    u"00123\r\n"
    u"123 \\*gam\\n {gam}\r\n"
    u"LSG - non traduit\r\n"
    u"00200\r\n"
    u"200 \\*ki\\n {kee}\r\n"
    u"LSG -\r\n"
    u"00300\r\n"
    u"300 \\*x\\n {x}\r\n"
    u"sans traduction donnée dans cette notice\r\n"
    u"00301\r\n"
    u"301 \\*y\\n {y}\r\n"
    u"\r\n"
    u"LSG - celui d'après; 1) suivant\r\n"
    u"00999\r\n"
    u"999 \\*z\\n {z}\r\n"
    u"LSG -   l'homme ;  la femme  \r\n"
    u"01234\r\n"
    u"1234 \\*w\\n {w}\r\n"
    u"LSG - eau; 1) eau\r\n"
    u"12345\r\n"
    u"12345 \\*v\\n {v}\r\n"
    u"LSG - cinq chiffres\r\n"
    u"00400\r\n"
    u"400 \\*u\\n {u}\r\n"
    u"une notice sans ligne de traduction, en fin de fichier\r\n"_s;

struct GlossCase {
    const char16_t* numero;
    const char16_t* hebrew;  // fctDefStrongAT
    const char16_t* greek;   // fctDefStrongNT
};

class StrongGlosses : public WindowTest, public ::testing::WithParamInterface<GlossCase> {};

TEST_P(StrongGlosses, KeyAndGlossOfEachDictionary) {
    const GlossCase& c = GetParam();
    InstallTree tree;
    tree.write(u"\\modules\\Strong\\shf.dat"_s, ansi(kDictionary));
    tree.write(u"\\modules\\Strong\\sgf.dat"_s, ansi(kDictionary));
    QString hebrew = QString::fromUtf16(c.numero), greek = QString::fromUtf16(c.numero);
    fctDefStrongAT(hebrew);
    fctDefStrongNT(greek);
    EXPECT_EQ(hebrew, QString::fromUtf16(c.hebrew))
        << "fctDefStrongAT " << QString::fromUtf16(c.numero).toStdString();
    EXPECT_EQ(greek, QString::fromUtf16(c.greek))
        << "fctDefStrongNT " << QString::fromUtf16(c.numero).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    StrongGlosses, StrongGlosses,
    ::testing::Values(
        // The Greek key pads by the number's value; the Hebrew one takes only five characters, or
        // four with a leading zero.
        GlossCase{u"5", u"5", u"père ) père ) ancêtre"},
        GlossCase{u"99", u"99", u"tenir, saisir  fois ) tenir"},
        GlossCase{u"999", u"999", u"l'homme   la femme"}, GlossCase{u"1234", u"1234", u"eau ) eau"},
        GlossCase{u"12345", u"cinq chiffres", u"cinq chiffres"}, GlossCase{u"0123", u"---", u"0123"},
        GlossCase{u"00123", u"---", u"00123"}, GlossCase{u"01234", u"eau ) eau", u"01234"},
        GlossCase{u"0005", u"père ) père ) ancêtre", u"0005"},
        // "non traduit" is tested by the Hebrew look-up only.
        GlossCase{u"123", u"123", u"non traduit"},
        // A bare "LSG -" gives an empty gloss.
        GlossCase{u"00200", u"", u"00200"}, GlossCase{u"200", u"200", u""},
        // A record without a gloss line does not take the next record's: the number stays.
        GlossCase{u"300", u"300", u"300"}, GlossCase{u"00300", u"00300", u"00300"},
        GlossCase{u"301", u"301", u"celui d'après ) suivant"},
        // Nor does the last record, nor a number the dictionary lacks.
        GlossCase{u"400", u"400", u"400"}, GlossCase{u"777", u"777", u"777"},
        // A key is compared with whole lines only, and an empty number finds no empty line.
        GlossCase{u"0000", u"0000", u"0000"}, GlossCase{u"", u"", u""}));

using StrongGlossFiles = WindowTest;

TEST_F(StrongGlossFiles, AMissingDictionaryLeavesTheNumber) {
    InstallTree tree;
    QString hebrew = u"00005"_s, greek = u"5"_s;
    fctDefStrongAT(hebrew);
    fctDefStrongNT(greek);
    EXPECT_EQ(hebrew, u"00005"_s);
    EXPECT_EQ(greek, u"5"_s);
}

TEST_F(StrongGlossFiles, TheSampleDictionariesGlossTheSampleWords) {
    InstallTree tree;
    tree.copySample(u"modules/Strong"_s);
    QString hebrew = u"0776"_s, untranslated = u"0853"_s, greek = u"3056"_s, article = u"3588"_s;
    fctDefStrongAT(hebrew);
    fctDefStrongAT(untranslated);
    fctDefStrongNT(greek);
    fctDefStrongNT(article);
    EXPECT_EQ(hebrew, u"terre, pays, sol ) la terre a) la terre entière b) un pays, un territoire"_s);
    EXPECT_EQ(untranslated, u"---"_s);
    EXPECT_EQ(greek, u"parole, discours, compte ) une parole prononcée"_s);
    EXPECT_EQ(article, u"non traduit ) le, la, les"_s);
}

}  // namespace
}  // namespace kestrin::test
