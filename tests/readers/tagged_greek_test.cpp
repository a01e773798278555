// The tagged Greek readers (NA27, WH+, LXX): the verse key, the morphology channel's bytes, the
// word forms shown, the parse buffer, the fonts set around the call and the failures.
#include "readers/tagged_greek.h"

#include <gtest/gtest.h>

#include <QFile>

#include "common/text_file.h"
#include "morphology_greek/frm_parse2.h"
#include "readers/readers_test_util.h"
#include "readers/strong_tagged.h"

using namespace Qt::StringLiterals;

namespace kestrin::test {
namespace {

const char* kChannel = "\\modules\\WHpars\\morphwh.txt";

// Matthieu 1:1 on two lines, 1:10 right after it, and an entry followed by two blanks in 1:2.
const QString kMatthew =
    u"Mat 1:1  Bi,bloj bi,bloj (N-NSF) gene,sewj ge,nesij (N-GSF)\r\n"
    "Mat 1:10  VEzeki,aj VEzeki,aj (N-NSM)\r\n"
    "Mat 1:1  VIhsou/ VIhsou/j (N-GSM)\r\n"
    "Mat 1:2  VAbraa.m VAbraa,m (N-PRI)  evge,nnhsen genna,w (V-AAI-3S)\r\n"
    "Mat 1:3  monos\r\n"_s;

class TaggedGreek : public WindowTest {
protected:
    InstallTree tree;
    void SetUp() override {
        WindowTest::SetUp();
        tree.write(u"\\modules\\WHpars\\placeholder"_s, {});
    }
};

TEST_F(TaggedGreek, NA27JoinsEveryLineOfTheKeyAndWritesOneEntryPerChannelLine) {
    tree.write(u"\\modules\\NA27\\na27p.txt"_s, ansi(kMatthew));
    loadPassageOf(u"NA27"_s, u"Matthieu"_s, u"1"_s, u"1"_s);
    EXPECT_EQ(
        tree.read(QString::fromLatin1(kChannel)),
        QByteArray("Bi,bloj bi,bloj (N-NSF)\r\ngene,sewj ge,nesij (N-GSF)\r\nVIhsou/ VIhsou/j (N-GSM)\r\n"));
    // Verse 1 does not take verse 10; the second line of 1:1 follows the first.
    EXPECT_EQ(passageText(), u"Bi,bloj gene,sewj VIhsou/ "_s);
    EXPECT_EQ(reference(), u"Matthieu 1:1"_s);
    EXPECT_EQ(frmParse2->Text1->Text(), u"Mat 1:1 "_s);
    EXPECT_EQ(passageFont(), u"Bwgrkn"_s);
    EXPECT_EQ(passageSize(), 14);
}

TEST_F(TaggedGreek, AnEntryAfterTwoBlanksAddsOnlyABlankAndAnEntryWithoutBlankIsItsOwnForm) {
    tree.write(u"\\modules\\NA27\\na27p.txt"_s, ansi(kMatthew));
    loadPassageOf(u"NA27"_s, u"Matthieu"_s, u"1"_s, u"2"_s);
    EXPECT_EQ(tree.read(QString::fromLatin1(kChannel)),
              QByteArray("VAbraa.m VAbraa,m (N-PRI)\r\n evge,nnhsen genna,w (V-AAI-3S)\r\n"));
    EXPECT_EQ(passageText(), u"VAbraa.m  "_s);
    loadPassageOf(u"NA27"_s, u"Matthieu"_s, u"1"_s, u"3"_s);
    EXPECT_EQ(tree.read(QString::fromLatin1(kChannel)), QByteArray("monos\r\n"));
    EXPECT_EQ(passageText(), u"monos "_s);
}

struct NoVerse {
    const char16_t* version;
    const char16_t* file;
    const char16_t* book;
};

class TaggedGreekNoVerse : public TaggedGreek, public ::testing::WithParamInterface<NoVerse> {};

// A book outside the member's style, a misspelt name or a missing verse: one empty channel line,
// an empty passage box, the label as received.
TEST_P(TaggedGreekNoVerse, LeavesOneEmptyChannelLine) {
    const NoVerse& c = GetParam();
    tree.write(QString::fromUtf16(c.file), ansi(kMatthew + u"Gen 1:1  en en (P)\r\n"_s));
    tree.write(QString::fromLatin1(kChannel), "old\r\n");
    loadPassageOf(QString::fromUtf16(c.version), QString::fromUtf16(c.book), u"1"_s, u"1"_s);
    EXPECT_EQ(tree.read(QString::fromLatin1(kChannel)), QByteArray("\r\n"));
    EXPECT_EQ(passageText(), QString());
    EXPECT_EQ(reference(), QString::fromUtf16(c.book) + u" 1:1"_s);
}

INSTANTIATE_TEST_SUITE_P(TaggedGreek, TaggedGreekNoVerse,
                         ::testing::Values(NoVerse{u"LXX", u"\\modules\\LXX\\lxx.txt", u"Matthieu"},
                                           NoVerse{u"NA27", u"\\modules\\NA27\\na27p.txt", u"Genese"},
                                           NoVerse{u"NA27", u"\\modules\\NA27\\na27p.txt", u"Marc"},
                                           NoVerse{u"WH+", u"\\modules\\WHpars\\whm.txt", u"Jean"}));

TEST_F(TaggedGreek, LXXUsesTheSeptuagintBooksAndSetsItsFontBeforeReading) {
    tree.write(u"\\modules\\LXX\\lxx.txt"_s,
               ansi(u"Jdt 1:1  e;touj e;toj (N-GSN)\r\nSol 1:1  a=|sma a=|sma (N-NSN)\r\n"_s));
    const struct {
        const char16_t* book;
        const char16_t* text;
    } cases[] = {
        {u"Judith", u"e;touj "}, {u"Chant de Salomon", u"a=|sma "}, {u"Cantique des cantiques", u"a=|sma "}};
    for (const auto& c : cases) {
        loadPassageOf(u"LXX"_s, QString::fromUtf16(c.book), u"1"_s, u"1"_s);
        EXPECT_EQ(passageText(), QString::fromUtf16(c.text)) << QString::fromUtf16(c.book).toStdString();
    }
    // The font comes before the call: a missing module still leaves it set.
    frmBible->txtPassage->setFontName(u"Times"_s);
    QFile::remove(tree.root() + u"/modules/LXX/lxx.txt"_s);
    loadPassageOf(u"LXX"_s, u"Judith"_s, u"1"_s, u"2"_s);
    EXPECT_EQ(passageFont(), u"Bwgrkn"_s);
    EXPECT_EQ(passageSize(), 14);
}

TEST_F(TaggedGreek, WHPlusTurnsGenesisIntoMatthewAndReadsItsOwnModule) {
    tree.write(u"\\modules\\WHpars\\whm.txt"_s, ansi(u"Mat 1:1  bi,bloj bi,bloj (N-NSF)\r\n"_s));
    loadPassageOf(u"WH+"_s, u"Genèse"_s, u"1"_s, u"1"_s);
    EXPECT_EQ(frmBible->cbolivre->Text(), u"Matthieu"_s);
    EXPECT_EQ(passageText(), u"bi,bloj "_s);
    EXPECT_EQ(reference(), u"Matthieu 1:1"_s);
    EXPECT_EQ(tree.read(QString::fromLatin1(kChannel)), QByteArray("bi,bloj bi,bloj (N-NSF)\r\n"));
    EXPECT_EQ(passageFont(), u"Bwgrkn"_s);
}

// A channel the system refuses to write (a folder in its place) is kept in memory there: the verse
// shows as with a writable folder, and the later steps read the channel's bytes.
TEST_F(TaggedGreek, AChannelThatCannotBeWrittenIsKeptInMemoryAndTheVerseShown) {
    tree.write(u"\\modules\\NA27\\na27p.txt"_s, ansi(kMatthew));
    tree.write(QString::fromLatin1(kChannel) + u"\\x"_s, {});
    frmBible->lblchapitre->setCaption(u"avant"_s);
    loadPassageOf(u"NA27"_s, u"Matthieu"_s, u"1"_s, u"1"_s);
    EXPECT_EQ(passageText(), u"Bi,bloj gene,sewj VIhsou/ "_s);
    EXPECT_EQ(reference(), u"Matthieu 1:1"_s);
    EXPECT_EQ(
        TextFile(QString::fromLatin1(kChannel)).bytes(),
        QByteArray("Bi,bloj bi,bloj (N-NSF)\r\ngene,sewj ge,nesij (N-GSF)\r\nVIhsou/ VIhsou/j (N-GSM)\r\n"));
    EXPECT_TRUE(tree.exists(QString::fromLatin1(kChannel) + u"\\x"_s));
}

TEST_F(TaggedGreek, LFOnlyFilesAndAOneMegabyteLineAreRead) {
    QString line = u"Mat 1:1 "_s;
    for (int i = 0; i < 100000; ++i) line += u" lo,goj lo,goj (N-NSM)"_s;  // about 2 MB
    tree.write(u"\\modules\\NA27\\na27p.txt"_s,
               ansi(u"Mat 1:2  a a (X)\n"_s + line + u"\nMat 1:3  b b (Y)"_s));
    loadPassageOf(u"NA27"_s, u"Matthieu"_s, u"1"_s, u"1"_s);
    EXPECT_EQ(passageText(), u"lo,goj "_s.repeated(100000));
    loadPassageOf(u"NA27"_s, u"Matthieu"_s, u"1"_s, u"3"_s);
    EXPECT_EQ(passageText(), u"b "_s);
}

}  // namespace
}  // namespace kestrin::test
