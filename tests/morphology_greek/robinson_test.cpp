// Robinson codes and their French descriptions.
#include <gtest/gtest.h>

#include "morphology_greek/greek_morphology.h"
#include "morphology_greek/robinson_code.h"
#include "support/test_env.h"

namespace kestrin::test {
namespace {

using namespace Qt::StringLiterals;

// Tests two steps that build on each other. frenchRobinsonDescription turns an English description
// into French by replacements whose order matters; fctLireComplement finds a code in
// lex/Robinson.dat and returns the translation of the line after it. The first is checked on plain
// texts, the second on a small list written into the install tree, and finally with the codes of
// the sample texts against the sample list.
struct DescriptionCase {
    const char16_t* english;
    const char16_t* french;
};

class RobinsonDescriptions : public ::testing::TestWithParam<DescriptionCase> {};

TEST_P(RobinsonDescriptions, Translated) {
    EXPECT_EQ(frenchRobinsonDescription(QString::fromUtf16(GetParam().english)),
              QString::fromUtf16(GetParam().french));
}

// Results are compared character by character, blanks included: "conjunction and" gives two blanks
// before "et". Word order is part of the rules too: "conjunctive particle" is turned round, while
// "negative particle" keeps its English order.
INSTANTIATE_TEST_SUITE_P(
    Replacements, RobinsonDescriptions,
    ::testing::Values(
        DescriptionCase{u"Proper Noun", u"nom propre"},
        DescriptionCase{u"noun dative singular feminine", u"nom datif singulier feminin"},
        // "verb" runs before "adverb", and the last step mends the "adverbee" that makes.
        DescriptionCase{u"adverb", u"adverbe"}, DescriptionCase{u"pronoun", u"pronom"},
        DescriptionCase{u"personal pronoun genitive", u"pronom personnel genitif"},
        DescriptionCase{u"verb pluperfect active indicative", u"verbe p-q-p actif indicatif"},
        DescriptionCase{u"verb imperfect middle or passive", u"verbe imparfait moyen ou passif"},
        DescriptionCase{u"verb second aorist passive subjunctive first person plural",
                        u"verbe second aoriste passif subjonctif 1ère pers. pluriel"},
        DescriptionCase{u"subjonctive", u"subjonctif"},
        // "form" becomes "forme", but not inside the "(forme attique)" written before.
        DescriptionCase{u"noun attic form", u"nom (forme attique)"},
        DescriptionCase{u"contracted form or attic form", u"contracte forme ou (forme attique)"},
        DescriptionCase{u"conjunction and negative particle", u"conjonction  et négatif particule"},
        DescriptionCase{u"conjunctive particle", u"particule conjonctive"},
        DescriptionCase{u"definite article nominative", u"article défini nominatif"},
        DescriptionCase{u"indeclinable combined inpure irregular",
                        u"indéclinable combiné impropre irrégulière"},
        DescriptionCase{u"", u""}));

class LireComplement : public WindowTest {
protected:
    InstallTree tree;
    // fctLireComplement overwrites its argument with the description, so it is given a copy and
    // the caller's code stays intact for failure messages.
    QString describe(const QString& code) {
        QString c = code;
        fctLireComplement(c);
        return c;
    }
};

TEST_F(LireComplement, FindsTheWholeCodeLineAndTranslatesTheNextLine) {
    tree.write(u"\\lex\\Robinson.dat"_s,
               "N-NSM-P\r\nProper Noun nominative\r\nN-NSM\r\nnoun nominative singular masculine\r\n"
               "ADV\r\nadverb\r\n\r\nblank line's follower\r\nV-PAI-3S\r\n");
    // Blanks and braces are taken off first, leaving N-NSM. The first line, N-NSM-P, is passed
    // over, the third matches, and the fourth is translated.
    EXPECT_EQ(describe(u"  {N-NSM} "_s), u"nom nominatif singulier masculin"_s);
    EXPECT_EQ(describe(u"N-NSM-P"_s), u"nom propre nominatif"_s);
    EXPECT_EQ(describe(u"{ADV}"_s), u"adverbe"_s);
    // Whole lines only: a code that begins another is not found, nor one with another case.
    EXPECT_EQ(describe(u"N-NS"_s), QString());
    EXPECT_EQ(describe(u"adv"_s), QString());
    // A code that equals a description line is matched there.
    EXPECT_EQ(describe(u"adverb"_s), QString());
    // The line after this one is ADV, which comes back as "adv": the translation also lowers the
    // case.
    EXPECT_EQ(describe(u"noun nominative singular masculine"_s), u"adv"_s);
    // An empty code matches the first empty line.
    EXPECT_EQ(describe(u"{}"_s), u"blank line's follower"_s);
    // A code on the last line has no description.
    EXPECT_EQ(describe(u"V-PAI-3S"_s), QString());
}

// No list is written here. The result must be empty, not the code left standing in the argument.
TEST_F(LireComplement, AMissingListGivesNoDescription) { EXPECT_EQ(describe(u"N-NSM"_s), QString()); }

TEST_F(LireComplement, TheSampleListDescribesEveryCodeOfTheParsedSamples) {
    tree.copySample(u"lex"_s);
    tree.copySample(u"modules/WHpars"_s);
    tree.copySample(u"modules/LXX"_s);
    for (const QString& file : {u"modules/WHpars/whpar.whp"_s, u"modules/LXX/lxxm.dat"_s}) {
        const QString text = QString::fromLatin1(tree.read(file));
        qsizetype open = 0;
        int codes = 0;
        while ((open = text.indexOf(u'{', open)) >= 0) {
            const qsizetype close = text.indexOf(u'}', open);
            // The braces are included, hence the + 1: with "{" at 10 and "}" at 14, five
            // characters are taken.
            const QString code = text.mid(open, close - open + 1);
            EXPECT_FALSE(describe(code).isEmpty()) << code.toStdString();
            // Going on from the closing brace keeps the search from finding the same code again.
            open = close;
            ++codes;
        }
        // Without this count, a sample with no codes would pass with nothing checked.
        EXPECT_GT(codes, 0) << file.toStdString();
    }
    // The loop asks only for some description, so one code is checked for its exact text.
    EXPECT_EQ(describe(u"{V-IXI-3S}"_s), u"verbe imparfait indicatif 3ème pers. singulier"_s);
}

}  // namespace
}  // namespace kestrin::test
