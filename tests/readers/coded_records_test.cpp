// The readers as the main window runs them: a small module written as bytes by each test, the
// request set in the main window, and what the passage box, its font and the reference show.
#include "readers/coded_records.h"

#include "readers/reference_lines.h"
// The coded verse record readers (Latin, French and English, and the Greek New Testaments) as the
// main window runs them: a small module written as bytes by each test, the request set in the main
// window, and what the passage box, its font and the reference show.

#include <gtest/gtest.h>

#include "readers/readers_test_util.h"

using namespace Qt::StringLiterals;

namespace kestrin::test {
namespace {

// Gives each test a fresh module tree and a window in a known state, so a test can tell what a
// reader changed from what it left alone.
class ReaderTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        tree = std::make_unique<InstallTree>();
        frmBible.get();
        // A state a reader that stops early must leave alone.
        frmBible->txtPassage->setFontName(u"Arial"_s);
        // Arial 9 differs from the Times 12 and Grenet 12 the readers set, so an untouched box can
        // be recognised.
        frmBible->txtPassage->setFontSize(9);
        frmBible->lblchapitre->setCaption(u"before"_s);
        frmBible->txtPassage->setText(QString());
    }
    std::unique_ptr<InstallTree> tree;
};

// ---- the coded verse record readers

struct CodedReader {
    const char16_t* version;
    const char16_t* file;
    const char16_t* font;
    double size;
};

// Runs the same checks for each version in the list at the end of this section, going through the
// load-passage operation rather than calling the reader directly.
class CodedRecordTest : public ReaderTest, public ::testing::WithParamInterface<CodedReader> {
protected:
    QString version() const { return QString::fromUtf16(GetParam().version); }
};

// Verse Gen 1:1 stands twice (the later wins), next to verse 10, verse 11 and chapter 11.
const QByteArray kCoded = ansi(
    u"Gen-1-1-first\r\n"
    u"Gen-1-1-Au commencement~ Dieu créa\r\n"
    u"Gen-1-10-dix\r\n"
    u"Gen-1-11-onze\r\n"
    u"Gen-11-1-eleven\r\n"
    u"Gen-1-2-premier\r\n"
    u"Gen-1-2-second~ et dernier\r\n"
    u"Gen-1-3-\r\n"
    u"Php-1-1-Philippiens\r\n"
    u"Phi-1-1-Philémon\r\n"_s);

// For 1:1 the text "first" is passed over for the later record, and its "~" is shown as a comma.
// Verses 10 and 11 and chapter 11 begin with the same digit, so a key compared without its closing
// dash would pick up the wrong record.
TEST_P(CodedRecordTest, ShowsTheLastMatchingRecordInItsFont) {
    tree->write(QString::fromUtf16(GetParam().file), kCoded);
    loadPassageOf(version(), u"Genèse"_s, u"1"_s, u"1"_s);
    EXPECT_EQ(passageText(), u"Au commencement, Dieu créa");
    EXPECT_EQ(passageFont(), QString::fromUtf16(GetParam().font));
    EXPECT_EQ(passageSize(), GetParam().size);
    EXPECT_EQ(reference(), u"Genèse 1:1");
    loadPassageOf(version(), u"Genèse"_s, u"1"_s, u"2"_s);
    EXPECT_EQ(passageText(), u"second, et dernier");
    // These records tell the F3 table from E3. F3 gives "Php" for Philippiens and "Phi" for
    // Philémon; with E3, "Phi" would stand for Philippiens and show the wrong letter.
    loadPassageOf(version(), u"Philippiens"_s, u"1"_s, u"1"_s);
    EXPECT_EQ(passageText(), u"Philippiens");
    loadPassageOf(version(), u"Philémon"_s, u"1"_s, u"1"_s);
    EXPECT_EQ(passageText(), u"Philémon");
}

TEST_P(CodedRecordTest, KeysAreExactAndNoMatchStillSetsFontAndReference) {
    tree->write(QString::fromUtf16(GetParam().file), kCoded);
    for (const char16_t* b : {u"genèse", u"Genese", u"Tobie"}) {
        // The previous pass has already set the reader's font, so it is reset here to prove that
        // this request sets it again.
        frmBible->txtPassage->setFontName(u"Arial"_s);
        loadPassageOf(version(), QString::fromUtf16(b), u"1"_s, u"1"_s);
        EXPECT_EQ(passageText(), u"");
        EXPECT_EQ(passageFont(), QString::fromUtf16(GetParam().font));
        EXPECT_EQ(reference(), QString::fromUtf16(b) + u" 1:1"_s);
    }
    // The numbers go into the key as typed: "01" does not match the record "Gen-1-1-", and the
    // reference shows "01" unchanged. The NA26 reader pads its numbers instead.
    loadPassageOf(version(), u"Genèse"_s, u"01"_s, u"1"_s);
    EXPECT_EQ(passageText(), u"");
    EXPECT_EQ(reference(), u"Genèse 01:1");
    // A record with nothing after its key.
    loadPassageOf(version(), u"Genèse"_s, u"1"_s, u"3"_s);
    EXPECT_EQ(passageText(), u"");
    EXPECT_EQ(reference(), u"Genèse 1:3");
}

// A missing module is in the missing-module table.
TEST_P(CodedRecordTest, AnEmptyModuleKeepsThePreviousLabelAndFont) {
    // An empty file differs from a file without the verse: here the reader stops before it sets
    // font and reference, so the values from SetUp must survive.
    tree->write(QString::fromUtf16(GetParam().file), "");
    loadPassageOf(version(), u"Genèse"_s, u"1"_s, u"1"_s);
    EXPECT_EQ(passageText(), u"");
    EXPECT_EQ(passageFont(), u"Arial");
    EXPECT_EQ(passageSize(), 9);
    EXPECT_EQ(reference(), u"before");
}

// The path is part of what is tested, since the module is written only there. Folder and file
// names need not follow the version name, as with WBST and webster.txt. The English versions use
// the same French-based codes as Darby.
INSTANTIATE_TEST_SUITE_P(
    Readers, CodedRecordTest,
    ::testing::Values(CodedReader{u"Darby", u"\\modules\\Darby\\darby.txt", u"Times", 12},
                      CodedReader{u"Vulgate", u"\\modules\\Vg\\vulgate.txt", u"Times", 12},
                      CodedReader{u"ASV", u"\\modules\\ASV\\asv.txt", u"Times", 12},
                      CodedReader{u"KJV", u"\\modules\\KJV\\kjv.txt", u"Times", 12},
                      CodedReader{u"YLT", u"\\modules\\YLT\\ylt.txt", u"Times", 12},
                      CodedReader{u"WEB", u"\\modules\\WEB\\web.txt", u"Times", 12},
                      CodedReader{u"BBE", u"\\modules\\BBE\\bbe.txt", u"Times", 12},
                      CodedReader{u"DR", u"\\modules\\DR\\dr.txt", u"Times", 12},
                      CodedReader{u"WBST", u"\\modules\\Webster\\webster.txt", u"Times", 12}));

// ---- the Greek New Testament readers

const QByteArray kNa26 = ansi(
    u"Mat-01-01 BIBLOS GENESEWS IHSOU XRISTOU~ UIOU DAUID.\r\n"
    u"Mat-01-01 second record of the same key\r\n"
    u"Mat-01-10 dekatos\r\n"
    u"Luc-10-05 ei)s h(\\n d' a)\\n ei)se/lqhte oi)ki/an: prw=ton le/gete; ei)rh/nh tw=| oi)/kw| tou/tw|s\r\n"
    u"Mar-01-01 as~ bs. cs: ds; es\r\n"
    u"Mat-12-01 E)n e)kei/nw| tw=| kairw=| e)poreu/qh o( )Ihsou=s\r\n"_s);

// The reader takes its arguments by reference and hands back the padded forms: "1" and " 1" both
// become "01", which the key "Mat-01-01" needs. Unlike the coded readers above, the first of two
// records with the same key wins. Capitals become small letters, and the s that ends a word
// becomes j, as in "bibloj", while the inner s of "genesewj" stays.
TEST_F(ReaderTest, Na26PadsTheNumbersWritesThemBackAndTakesTheFirstMatch) {
    tree->write(u"\\modules\\NA26\\na26.txt"_s, kNa26);
    QString livre = u"Matthieu"_s, chapitre = u"1"_s, verset = u" 1"_s;
    fctLireNA26(livre, chapitre, verset);
    EXPECT_EQ(chapitre, u"01");
    EXPECT_EQ(verset, u"01");
    EXPECT_EQ(livre, u"Matthieu");
    EXPECT_EQ(passageText(), u"bibloj genesewj ihsou xristou, uiou dauid.");
    EXPECT_EQ(passageFont(), u"Grenet");
    EXPECT_EQ(passageSize(), 12);
    EXPECT_EQ(reference(), u"Matthieu 01:01");
}

// In Luc 10:5 "ei)s" before a blank becomes "ei)j", but the s that ends the record in "tou/tw|s"
// stays. In Marc 1:1 the s before "~", ".", ":" turns into j, while the one before ";" and the
// last one do not; "as~" comes out as "aj,".
TEST_F(ReaderTest, Na26FinalSigmaOnlyBeforeBlankCommaFullStopOrColon) {
    tree->write(u"\\modules\\NA26\\na26.txt"_s, kNa26);
    QString livre = u"Luc"_s, chapitre = u"10"_s, verset = u"5"_s;
    fctLireNA26(livre, chapitre, verset);
    EXPECT_EQ(verset, u"05");
    EXPECT_EQ(passageText(),
              u"ei)j h(\\n d' a)\\n ei)se/lqhte oi)ki/an: prw=ton le/gete; ei)rh/nh tw=| oi)/kw| tou/tw|s");
    EXPECT_EQ(reference(), u"Luc 10:05");
    livre = u"Matthieu"_s, chapitre = u"12"_s, verset = u"1"_s;
    fctLireNA26(livre, chapitre, verset);
    EXPECT_EQ(chapitre, u"12");
    EXPECT_EQ(passageText(), u"e)n e)kei/nw| tw=| kairw=| e)poreu/qh o( )ihsou=s");
    livre = u"Marc"_s, chapitre = u"1"_s, verset = u"1"_s;
    fctLireNA26(livre, chapitre, verset);
    EXPECT_EQ(passageText(), u"aj, bj. cj: ds; es");
}

// An empty or non-numeric number becomes "00" instead of stopping the reader. The book is left as
// Genèse, whereas the Stephanus and Scrivener readers would replace it with Matthieu.
TEST_F(ReaderTest, Na26OutsideTheNewTestamentFindsNothingButLabels) {
    tree->write(u"\\modules\\NA26\\na26.txt"_s, kNa26);
    QString livre = u"Genèse"_s, chapitre = u""_s, verset = u"x"_s;
    fctLireNA26(livre, chapitre, verset);
    EXPECT_EQ(passageText(), u"");
    EXPECT_EQ(passageFont(), u"Grenet");
    EXPECT_EQ(reference(), u"Genèse 00:00");
}

// Keys here have unpadded numbers and dashes throughout. The lettering differs from Grenet in two
// letters: c must become x and V must become j, so "cristou" is shown as "xristou" and "lo/goV" as
// "lo/goj".
const QByteArray kStephanus = ansi(
    u"Mat-1-1-bi/bloV gene/sewV )Ihsou= cristou=~ ui(ou= Dabi/d\r\n"
    u"Mat-1-1-second record\r\n"
    u"Mat-1-10-dekatos\r\n"
    u"Jea-1-1-)En a)rch=| h)=n o( lo/goV\r\n"_s);

// Holds the reader function itself, so that a test can call it with its own variables and see what
// it writes back into them.
struct GreekCodedReader {
    const char16_t* version;
    const char16_t* file;
    void (*reader)(QString&, QString&, QString&);
};

class GreekCodedTest : public ReaderTest, public ::testing::WithParamInterface<GreekCodedReader> {};

TEST_P(GreekCodedTest, BringsTheLetteringToGrenetAndTakesTheFirstMatch) {
    tree->write(QString::fromUtf16(GetParam().file), kStephanus);
    QString livre = u"Jean"_s, chapitre = u"1"_s, verset = u"1"_s;
    // The direct call bypasses the step that fills the request boxes, so the book box is set by
    // hand. Jean is in the New Testament, and the box must keep it.
    frmBible->cbolivre->setText(u"Jean"_s);
    GetParam().reader(livre, chapitre, verset);
    EXPECT_EQ(passageText(), u")En a)rxh=| h)=n o( lo/goj");
    EXPECT_EQ(passageFont(), u"Grenet");
    EXPECT_EQ(passageSize(), 12);
    EXPECT_EQ(reference(), u"Jean 1:1");
    EXPECT_EQ(frmBible->cbolivre->Text(), u"Jean");
}

// The replacement has to reach three places: the caller's variable, the book box and the
// reference. Calling the reader directly shows that it makes the change itself, without help from
// the load-passage chain.
TEST_P(GreekCodedTest, AnOldTestamentBookBecomesMatthieu) {
    tree->write(QString::fromUtf16(GetParam().file), kStephanus);
    QString livre = u"Exode"_s, chapitre = u"1"_s, verset = u"1"_s;
    frmBible->cbolivre->setText(u"Exode"_s);
    GetParam().reader(livre, chapitre, verset);
    EXPECT_EQ(livre, u"Matthieu");
    EXPECT_EQ(frmBible->cbolivre->Text(), u"Matthieu");
    EXPECT_EQ(passageText(), u"bi/bloj gene/sewj )Ihsou= xristou=, ui(ou= Dabi/d");
    EXPECT_EQ(reference(), u"Matthieu 1:1");
}

// Both readers get the same bytes and must give the same results; only the path and the function
// differ.
INSTANTIATE_TEST_SUITE_P(
    Readers, GreekCodedTest,
    ::testing::Values(GreekCodedReader{u"Stephanus", u"\\modules\\TR1550\\stephanos.txt", fctLireStephanos},
                      GreekCodedReader{u"Scrivener", u"\\modules\\Scrivener\\scrivener.txt",
                                       fctLireScrivener}));

}  // namespace
}  // namespace kestrin::test
