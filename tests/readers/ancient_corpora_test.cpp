// The ancient-corpus readers: work titles, continuation lines, first or last match, fonts.
#include "readers/ancient_corpora.h"

#include <gtest/gtest.h>

#include "common/work_titles.h"
#include "readers/readers_test_util.h"

using namespace Qt::StringLiterals;

namespace kestrin::test {
namespace {

// One row of the title table: the corpus to search, the title as a literal, and the code expected
// for it. An empty code means the title must not be found in that corpus.
struct Title {
    WorkCorpus table;
    const char16_t* title;
    const char16_t* code;
};

class WorkTitleTable : public ::testing::TestWithParam<Title> {};

// The title is streamed into the failure message because gtest would otherwise print a plain
// struct such as this one as raw bytes.
TEST_P(WorkTitleTable, GivesTheWorkCode) {
    EXPECT_EQ(workCode(GetParam().table, QString::fromUtf16(GetParam().title)),
              QString::fromUtf16(GetParam().code))
        << QString::fromUtf16(GetParam().title).toStdString();
}

using W = WorkCorpus;
// Codes stay three characters long, so the Précepte and Similitudes numbers become letters: 1
// gives A, 10 gives J, 12 gives L. Visions keep their digit, and Vision 6 finds nothing. Two
// titles, under Origène and Hippolyte, share HRH. The last row shows that case counts: "odyssée"
// is not "Odyssée". "Iliade" finds nothing among the Ante-Nicene titles, so a title is looked up
// in its own corpus only.
INSTANTIATE_TEST_SUITE_P(
    Ancient, WorkTitleTable,
    ::testing::Values(Title{W::ApostolicFathers, u"1ère de Clément", u"1Cl"},
                      Title{W::ApostolicFathers, u"Lettre à Diognète", u"Dio"},
                      Title{W::ApostolicFathers, u"Ignace - 2ème Ephésiens", u"IIEp"},
                      Title{W::ApostolicFathers, u"Hermas - Vision 5", u"HV5"},
                      Title{W::ApostolicFathers, u"Hermas - Précepte 1", u"HMA"},
                      Title{W::ApostolicFathers, u"Hermas - Précepte 10", u"HMJ"},
                      Title{W::ApostolicFathers, u"Hermas - Précepte 12", u"HML"},
                      Title{W::ApostolicFathers, u"Hermas - Similitudes 10", u"HSJ"},
                      Title{W::ApostolicFathers, u"Hermas - Vision 6", u""},
                      Title{W::AnteNiceneFathers, u"Justin - Fragments sur la Résurrection", u"FJR"},
                      Title{W::AnteNiceneFathers, u"Irénée - Contre les Hérésies Livre 5", u"IH5"},
                      Title{W::AnteNiceneFathers, u"Clément d'Alexandrie - Pédagogue Livre 8", u"CI8"},
                      Title{W::AnteNiceneFathers, u"Clément d'Alexandrie - Stromates Livre 7", u"CS7"},
                      Title{W::AnteNiceneFathers, u"Tertullien - Contre Marcion Livre 2", u"TM2"},
                      Title{W::AnteNiceneFathers, u"Tertullien - Sur le Pallium", u"TPl"},
                      Title{W::AnteNiceneFathers, u"Origène - De Principiis Livre 4", u"OP4"},
                      Title{W::AnteNiceneFathers, u"Origène - Réfutation de toutes les hérésies", u"HRH"},
                      Title{W::AnteNiceneFathers, u"Hippolyte - Réfutation de toutes les hérésies", u"HRH"},
                      Title{W::AnteNiceneFathers, u"Anonyme - Canon de Muratori", u"TMC"},
                      Title{W::AnteNiceneFathers, u"Iliade", u""}, Title{W::Josephus, u"Vie de FJ", u"Lif"},
                      Title{W::Josephus, u"Contre Apion", u"Apn"}, Title{W::Homer, u"Odyssée", u"ODY"},
                      Title{W::Homer, u"odyssée", u""}));

class AncientReaders : public WindowTest {
protected:
    // gtest builds a new fixture for each test, so a module file written here by one test does not
    // belong to the tree of the next.
    InstallTree tree;
};

TEST_F(AncientReaders, ApostolicFathersJoinContinuationLinesAndKeepTheLastMatch) {
    // Verse 1:1 stands twice, with a 1:2 line between. The second match replaces "first", then
    // takes in the two lines without a key, joined by a blank, until the next 1:2 line. No line
    // end follows "tail", so verse 1:3 must also be completed when the file runs out.
    tree.write(u"\\modules\\APF\\ape.txt"_s,
               "IIEp 1:1 first\r\nIIEp 1:2 two\r\nIIEp 1:1 one\r\ngoes on\r\nand on\r\nIIEp 1:2 two\r\nIIEp "
               "1:3 three\r\ntail");
    loadPassageOf(u"APF-E"_s, u"Ignace - 2ème Ephésiens"_s, u"1"_s, u"1"_s);
    EXPECT_EQ(passageText(), u"one goes on and on"_s);
    EXPECT_EQ(passageFont(), u"Times"_s);
    EXPECT_EQ(passageSize(), 12);
    // The reference shows the title that was asked for, not the code IIEp used to search the file.
    EXPECT_EQ(reference(), u"Ignace - 2ème Ephésiens 1:1"_s);
    // The last line of the file ends its continuation.
    loadPassageOf(u"APF-E"_s, u"Ignace - 2ème Ephésiens"_s, u"1"_s, u"3"_s);
    EXPECT_EQ(passageText(), u"three tail"_s);
}

TEST_F(AncientReaders, TheLineThatEndsAContinuationIsNotTestedAgainstTheKey) {
    // The second line has the same key and directly follows the first. Reading it ends the
    // continuation of "a", and it is then passed over, so "b" does not win although the last match
    // normally does. Put another line between the two and the result would change.
    tree.write(u"\\modules\\APF\\apfg.txt"_s, "1Cl 1:1 a\r\n1Cl 1:1 b\r\n");
    loadPassageOf(u"APF-G"_s, u"1ère de Clément"_s, u"1"_s, u"1"_s);
    EXPECT_EQ(passageText(), u"a"_s);
    EXPECT_EQ(passageFont(), u"Bwgrkn"_s);
    EXPECT_EQ(passageSize(), 14);
}

TEST_F(AncientReaders, LightfootReadsItsOwnModule) {
    // Both files hold the same key with different text, so the text shown tells which file was
    // read.
    tree.write(u"\\modules\\APF\\ape.txt"_s, "Did 1:1 ape\r\n");
    tree.write(u"\\modules\\APF\\Lightfoot.txt"_s, "Did 1:1 lightfoot\r\n");
    loadPassageOf(u"Lightfoot"_s, u"La Didachè"_s, u"1"_s, u"1"_s);
    EXPECT_EQ(passageText(), u"lightfoot"_s);
    loadPassageOf(u"APF-E"_s, u"La Didachè"_s, u"1"_s, u"1"_s);
    EXPECT_EQ(passageText(), u"ape"_s);
}

TEST_F(AncientReaders, HomerAndAnfKeepTheLastMatchAsStored) {
    // The tilde stays in these corpora: "two~" comes out unchanged, while the Tischendorf and
    // Josephus readers turn it into a comma.
    tree.write(u"\\modules\\HHG\\hhg.txt"_s, "ILI 1:1 mh=nin~\r\nILI 1:1 a)/eide\r\n");
    tree.write(u"\\modules\\ANF\\anf.txt"_s, "HRH 1:1 one~\r\nHRH 1:1 two~\r\n");
    loadPassageOf(u"Homère"_s, u"Iliade"_s, u"1"_s, u"1"_s);
    EXPECT_EQ(passageText(), u"a)/eide"_s);
    EXPECT_EQ(passageFont(), u"SPIonic"_s);
    EXPECT_EQ(passageSize(), 12);
    // Both titles lead to HRH, so the same line of the file must answer for either.
    for (const char16_t* title :
         {u"Origène - Réfutation de toutes les hérésies", u"Hippolyte - Réfutation de toutes les hérésies"}) {
        loadPassageOf(u"ANF"_s, QString::fromUtf16(title), u"1"_s, u"1"_s);
        EXPECT_EQ(passageText(), u"two~"_s);
        EXPECT_EQ(passageFont(), u"Times"_s);
    }
    // This title has no code in the ANF table. The text must become empty instead of keeping
    // "two~" from the load before, yet the reference still follows the request.
    loadPassageOf(u"ANF"_s, u"Iliade"_s, u"1"_s, u"1"_s);
    EXPECT_EQ(passageText(), QString());
    EXPECT_EQ(reference(), u"Iliade 1:1"_s);
}

TEST_F(AncientReaders, TischendorfKeepsTheFirstMatchOfTheNewTestament) {
    // The Gen line is really in the file, so the empty result for Genèse below comes from the
    // reader's limit to the New Testament and not from a verse that could not be found. The two
    // Mat lines show that the first match is kept.
    tree.write(u"\\modules\\TIS\\tis.txt"_s, "Gen 1:1 no\r\nMat 1:1 bi/bloj~ a\r\nMat 1:1 second\r\n");
    loadPassageOf(u"Tischendorf+"_s, u"Matthieu"_s, u"1"_s, u"1"_s);
    EXPECT_EQ(passageText(), u"bi/bloj, a"_s);
    EXPECT_EQ(passageFont(), u"Bwgrkn"_s);
    EXPECT_EQ(passageSize(), 14);
    loadPassageOf(u"Tischendorf+"_s, u"Genèse"_s, u"1"_s, u"1"_s);
    EXPECT_EQ(passageText(), QString());
    EXPECT_EQ(reference(), u"Genèse 1:1"_s);
}

TEST_F(AncientReaders, JosephusJoinsWithNothingAndStopsAtTheFirstMatch) {
    // The lines "b" and "c" are added with no blank between, giving "bc". The later 1:1 line would
    // replace the text if the search went on after its first match.
    tree.write(u"\\modules\\JOS\\jos.txt"_s, "Ant 1:1 a~\r\nb\r\nc\r\nAnt 1:1 second\r\nAnt 1:10 ten\r\n");
    tree.write(u"\\modules\\JOS\\joe.txt"_s, "Ant 1:10 ten\r\n");
    loadPassageOf(u"Flavius Josèphe"_s, u"Antiquités judaïques"_s, u"1"_s, u"1"_s);
    // The trimmed key keeps the blank after the verse number in the text.
    EXPECT_EQ(passageText(), u" a,bc"_s);
    EXPECT_EQ(passageFont(), u"Bwgrkn"_s);
    EXPECT_EQ(passageSize(), 14);
    // Without verse 1, the trimmed key finds the line of verse 10.
    loadPassageOf(u"Flavius Josèphe - En"_s, u"Antiquités judaïques"_s, u"1"_s, u"1"_s);
    // The key "Ant 1:1" is also the start of "Ant 1:10 ten"; cutting its seven characters leaves
    // "0 ten".
    EXPECT_EQ(passageText(), u"0 ten"_s);
    EXPECT_EQ(passageFont(), u"Times"_s);
    EXPECT_EQ(passageSize(), 12);
}

}  // namespace
}  // namespace kestrin::test
