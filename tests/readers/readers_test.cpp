// The readers as the main window runs them: a small module written as bytes by each test, the
// request set in the main window, and what the passage box, its font and the reference show.
#include "readers/readers.h"

#include <gtest/gtest.h>

#include "morphology_greek/frm_parse2.h"
#include "readers_test_util.h"

namespace kestrin::test {
namespace {

// Common ground for the reader tests: an install tree, a loaded main window and known values in
// the boxes that a reader changes. Each test writes its module into the tree before it asks for a
// passage.
class ReaderTest : public WindowTest {
protected:
    // The order matters: the base class sets up first, then the tree is made, and only then is the
    // main window loaded, so the window starts with the tree already in place.
    void SetUp() override {
        WindowTest::SetUp();
        tree = std::make_unique<InstallTree>();
        frmBible.get();
        // A state a reader that stops early must leave alone.
        frmBible->txtPassage->setFontName(u"Arial"_qs);
        // The values differ from what the readers set, Arial against Times or Grenet and 9 against
        // 12, so a later match shows that the reader really set them.
        frmBible->txtPassage->setFontSize(9);
        frmBible->lblchapitre->setCaption(u"before"_qs);
        frmBible->txtPassage->setText(QString());
    }
    // Held by pointer so that it can be made inside SetUp, after the base class has done its part;
    // a plain member would be built before that.
    std::unique_ptr<InstallTree> tree;
};

// ---- the reference verse line reader

const QByteArray kLsg = ansi(
    u"Gen 1:1 Au commencement~ Dieu créa les cieux et la terre.\r\n"
    u"Gen 1:10 Dieu appela le sec terre.\r\n"
    u"Gen 1:11 Puis Dieu dit: Que la terre produise.\r\n"
    u"Gen 1:2 La terre était informe.\r\n"
    u"Phi 1:5 de Philippiens\r\n"
    u"Phm 1:5 parce que je suis informé de la foi\r\n"
    u"Gen 1:2 La terre était informe et vide.\r\n"_qs);

// "Gen 1:10" and "Gen 1:11" come after verse 1 in the file and would win as last match if the key
// did not end with a blank. Verse 2 is there twice, and the later, longer line is the one shown.
TEST_F(ReaderTest, LsgShowsTheLastMatchingLineWithCommas) {
    tree->write(u"\\modules\\lsg\\lsgfr.txt"_qs, kLsg);
    loadPassageOf(u"LSG"_qs, u"Genèse"_qs, u"1"_qs, u"1"_qs);
    EXPECT_EQ(passageText(), u"Au commencement, Dieu créa les cieux et la terre.");
    EXPECT_EQ(passageFont(), u"Times");
    EXPECT_EQ(passageSize(), 12);
    EXPECT_EQ(reference(), u"Genèse 1:1");

    loadPassageOf(u"LSG"_qs, u"Genèse"_qs, u"1"_qs, u"2"_qs);
    EXPECT_EQ(passageText(), u"La terre était informe et vide.");
    // In this file "Phi" is Philippiens and "Phm" is Philémon. The coded files below use "Php" and
    // "Phi" for the same two books, so the abbreviations cannot be shared between the two kinds of
    // reader.
    loadPassageOf(u"LSG"_qs, u"Philémon"_qs, u"1"_qs, u"5"_qs);
    EXPECT_EQ(passageText(), u"parce que je suis informé de la foi");
}

TEST_F(ReaderTest, LsgWithoutMatchSetsFontAndReferenceOnly) {
    tree->write(u"\\modules\\lsg\\lsgfr.txt"_qs, kLsg);
    struct Case {
        const char16_t* book;
        const char16_t* chapter;
        const char16_t* verse;
    };
    // The request is compared as text: chapter "01" does not find "Gen 1:1", and the lower-case
    // "genèse" is not taken for "Genèse". Empty and non-numeric values are plain misses, not
    // errors.
    const Case cases[] = {{u"Genèse", u"1", u"99"}, {u"Judith", u"1", u"1"}, {u"genèse", u"1", u"1"},
                          {u"Genèse", u"01", u"1"}, {u"Genèse", u"a", u"b"}, {u"Genèse", u"", u""}};
    for (const Case& c : cases) {
        // Set back on every round, since the round before left Times behind and would hide a
        // reader that no longer sets the font.
        frmBible->txtPassage->setFontName(u"Arial"_qs);
        loadPassageOf(u"LSG"_qs, QString::fromUtf16(c.book), QString::fromUtf16(c.chapter),
                      QString::fromUtf16(c.verse));
        EXPECT_EQ(passageText(), u"") << QString::fromUtf16(c.book).toStdString();
        EXPECT_EQ(passageFont(), u"Times");
        // The label repeats the request just as it was typed, even for an unknown book or empty
        // numbers.
        EXPECT_EQ(reference(), QString::fromUtf16(c.book) + u' ' + QString::fromUtf16(c.chapter) + u':' +
                                   QString::fromUtf16(c.verse));
    }
}

// The reader takes its arguments by a route that lets it change them, as the NA26 reader does with
// its numbers. This one must hand them back as they came, so "1" does not become "01".
TEST_F(ReaderTest, LsgCalledDirectlyLeavesItsArgumentsAlone) {
    tree->write(u"\\modules\\lsg\\lsgfr.txt"_qs, kLsg);
    QString livre = u"Genèse"_qs, chapitre = u"1"_qs, verset = u"1"_qs;
    fctLireLSG(livre, chapitre, verset);
    EXPECT_EQ(livre, u"Genèse");
    EXPECT_EQ(chapitre, u"1");
    EXPECT_EQ(verset, u"1");
    // The Hebrew morphology window does not exist yet: the verse goes to the passage box.
    EXPECT_FALSE(isHebrewMorphologyWindowVisible());
    EXPECT_EQ(passageText(), u"Au commencement, Dieu créa les cieux et la terre.");
}

// ---- the coded verse record readers

struct CodedReader {
    const char16_t* version;
    const char16_t* file;
};

// The parameter comes in through the interface class because ReaderTest already derives from the
// gtest base; TestWithParam would bring in that base a second time.
class CodedRecordTest : public ReaderTest, public ::testing::WithParamInterface<CodedReader> {};

const QByteArray kCoded = ansi(
    u"Gen-1-1-Au commencement~ Dieu créa\r\n"
    u"Gen-1-10-dix\r\n"
    u"Gen-1-11-onze\r\n"
    u"Gen-1-2-premier\r\n"
    u"Gen-1-2-second~ et dernier\r\n"
    u"Gen-1-3-\r\n"
    u"Php-1-1-Philippiens\r\n"
    u"Phi-1-1-Philémon\r\n"_qs);

// All four versions read the same records, so the expected texts are the same and only the file
// path and the version name change.
TEST_P(CodedRecordTest, ShowsTheLastMatchingRecord) {
    tree->write(QString::fromUtf16(GetParam().file), kCoded);
    const QString v = QString::fromUtf16(GetParam().version);
    loadPassageOf(v, u"Genèse"_qs, u"1"_qs, u"1"_qs);
    EXPECT_EQ(passageText(), u"Au commencement, Dieu créa");
    EXPECT_EQ(passageFont(), u"Times");
    EXPECT_EQ(passageSize(), 12);
    EXPECT_EQ(reference(), u"Genèse 1:1");
    loadPassageOf(v, u"Genèse"_qs, u"1"_qs, u"2"_qs);
    EXPECT_EQ(passageText(), u"second, et dernier");
    // "Php" must lead to Philippiens and "Phi" to Philémon. Swapping the two codes would still
    // find a verse, but the wrong one, which is why each record names its book.
    loadPassageOf(v, u"Philippiens"_qs, u"1"_qs, u"1"_qs);
    EXPECT_EQ(passageText(), u"Philippiens");
    loadPassageOf(v, u"Philémon"_qs, u"1"_qs, u"1"_qs);
    EXPECT_EQ(passageText(), u"Philémon");
}

TEST_P(CodedRecordTest, NoMatchStillSetsFontAndReference) {
    tree->write(QString::fromUtf16(GetParam().file), kCoded);
    const QString v = QString::fromUtf16(GetParam().version);
    const char16_t* books[] = {u"genèse", u"Tobie"};
    for (const char16_t* b : books) {
        frmBible->txtPassage->setFontName(u"Arial"_qs);
        loadPassageOf(v, QString::fromUtf16(b), u"1"_qs, u"1"_qs);
        EXPECT_EQ(passageText(), u"");
        EXPECT_EQ(passageFont(), u"Times");
        EXPECT_EQ(reference(), QString::fromUtf16(b) + u" 1:1"_qs);
    }
    // The chapter is not normalised: the key becomes "Gen-01-1-", which no record has, and the
    // label keeps the "01".
    loadPassageOf(v, u"Genèse"_qs, u"01"_qs, u"1"_qs);
    EXPECT_EQ(passageText(), u"");
    EXPECT_EQ(reference(), u"Genèse 01:1");
    // A record with nothing after its key.
    loadPassageOf(v, u"Genèse"_qs, u"1"_qs, u"3"_qs);
    EXPECT_EQ(passageText(), u"");
    // An empty record leaves the box just as a missing one does, so the label is what shows that
    // the request went through.
    EXPECT_EQ(reference(), u"Genèse 1:3");
}

// Each entry pairs a version name with the path its reader opens. The test writes the file at
// exactly that path, so a reader that looked elsewhere would find nothing.
INSTANTIATE_TEST_SUITE_P(Readers, CodedRecordTest,
                         ::testing::Values(CodedReader{u"Darby", u"\\modules\\Darby\\darby.txt"},
                                           CodedReader{u"Vulgate", u"\\modules\\Vg\\vulgate.txt"},
                                           CodedReader{u"ASV", u"\\modules\\ASV\\asv.txt"},
                                           CodedReader{u"KJV", u"\\modules\\KJV\\kjv.txt"}));

// ---- the Greek New Testament readers

const QByteArray kNa26 = ansi(
    u"Mat-01-01 BIBLOS GENESEWS IHSOU XRISTOU~ UIOU DAUID.\r\n"
    u"Mat-01-01 second record of the same key\r\n"
    u"Mat-01-10 dekatos\r\n"
    u"Luc-10-05 ei)s h(\\n d' a)\\n ei)se/lqhte oi)ki/an: prw=ton le/gete; ei)rh/nh tw=| oi)/kw| tou/tw|s\r\n"
    u"Mar-01-01 as~ bs. cs: ds; es\r\n"
    u"Mat-12-01 E)n e)kei/nw| tw=| kairw=| e)poreu/qh o( )Ihsou=s\r\n"_qs);

// The file has two-digit numbers, so "1" and " 1" both become "01" to build the key, and the
// padded forms go back to the caller and into the label. Two records share this key and the first
// is shown, whereas the LSG and coded readers take the last.
TEST_F(ReaderTest, Na26PadsTheNumbersWritesThemBackAndTakesTheFirstMatch) {
    tree->write(u"\\modules\\NA26\\na26.txt"_qs, kNa26);
    QString livre = u"Matthieu"_qs, chapitre = u"1"_qs, verset = u" 1"_qs;
    fctLireNA26(livre, chapitre, verset);
    EXPECT_EQ(chapitre, u"01");
    EXPECT_EQ(verset, u"01");
    EXPECT_EQ(livre, u"Matthieu");
    // Capitals are lowered, "~" becomes a comma and a closing "s" becomes "j", so "GENESEWS " ends
    // up as "genesewj ".
    EXPECT_EQ(passageText(), u"bibloj genesewj ihsou xristou, uiou dauid.");
    EXPECT_EQ(passageFont(), u"Grenet");
    EXPECT_EQ(passageSize(), 12);
    EXPECT_EQ(reference(), u"Matthieu 01:01");
}

// The letter "s" turns into "j" only when one of the four marks follows it. At the end of a record
// nothing follows, so "tou/tw|s" and "ihsou=s" keep their "s".
TEST_F(ReaderTest, Na26FinalSigmaOnlyBeforeBlankCommaFullStopOrColon) {
    tree->write(u"\\modules\\NA26\\na26.txt"_qs, kNa26);
    QString livre = u"Luc"_qs, chapitre = u"10"_qs, verset = u"5"_qs;
    fctLireNA26(livre, chapitre, verset);
    EXPECT_EQ(verset, u"05");
    EXPECT_EQ(passageText(),
              u"ei)j h(\\n d' a)\\n ei)se/lqhte oi)ki/an: prw=ton le/gete; ei)rh/nh tw=| oi)/kw| tou/tw|s");
    EXPECT_EQ(reference(), u"Luc 10:05");
    // All three are set again because the call before wrote "05" back into the verse.
    livre = u"Matthieu"_qs, chapitre = u"12"_qs, verset = u"1"_qs;
    fctLireNA26(livre, chapitre, verset);
    EXPECT_EQ(chapitre, u"12");
    EXPECT_EQ(passageText(), u"e)n e)kei/nw| tw=| kairw=| e)poreu/qh o( )ihsou=s");
    livre = u"Marc"_qs, chapitre = u"1"_qs, verset = u"1"_qs;
    fctLireNA26(livre, chapitre, verset);
    // The comma after the first word was a "~" in the file, yet the "s" before it still changes.
    // Before ";" and at the end of the text it does not.
    EXPECT_EQ(passageText(), u"aj, bj. cj: ds; es");
}

// An empty chapter and a verse without digits both count as 0, and the label shows the padded
// "00". The book is left as Genèse here, while the readers tested below switch to Matthieu.
TEST_F(ReaderTest, Na26OutsideTheNewTestamentFindsNothingButLabels) {
    tree->write(u"\\modules\\NA26\\na26.txt"_qs, kNa26);
    QString livre = u"Genèse"_qs, chapitre = u""_qs, verset = u"x"_qs;
    fctLireNA26(livre, chapitre, verset);
    EXPECT_EQ(passageText(), u"");
    EXPECT_EQ(passageFont(), u"Grenet");
    EXPECT_EQ(reference(), u"Genèse 00:00");
}

const QByteArray kStephanus = ansi(
    u"Mat-1-1-bi/bloV gene/sewV )Ihsou= cristou=~ ui(ou= Dabi/d\r\n"
    u"Mat-1-1-second record\r\n"
    u"Mat-1-10-dekatos\r\n"
    u"Jea-1-1-)En a)rch=| h)=n o( lo/goV\r\n"_qs);

struct GreekCodedReader {
    const char16_t* version;
    const char16_t* file;
    // The tests call the reader through this pointer, without going through the version box. The
    // arguments are references because the reader may change the book.
    void (*reader)(QString&, QString&, QString&);
};

class GreekCodedTest : public ReaderTest, public ::testing::WithParamInterface<GreekCodedReader> {};

// Two letters change on the way to the Grenet font: "c" becomes "x" and "V" becomes "j", so
// "a)rch=|" shows as "a)rxh=|" and "lo/goV" as "lo/goj".
TEST_P(GreekCodedTest, BringsTheLetteringToGrenetAndTakesTheFirstMatch) {
    tree->write(QString::fromUtf16(GetParam().file), kStephanus);
    QString livre = u"Jean"_qs, chapitre = u"1"_qs, verset = u"1"_qs;
    // The box is filled by hand because a direct call does not set it, and the last check needs a
    // known value there.
    frmBible->cbolivre->setText(u"Jean"_qs);
    GetParam().reader(livre, chapitre, verset);
    EXPECT_EQ(passageText(), u")En a)rxh=| h)=n o( lo/goj");
    EXPECT_EQ(passageFont(), u"Grenet");
    EXPECT_EQ(passageSize(), 12);
    EXPECT_EQ(reference(), u"Jean 1:1");
    EXPECT_EQ(frmBible->cbolivre->Text(), u"Jean");
}

// These files hold the New Testament only. For Exode the reader changes both the caller's variable
// and the box to Matthieu, keeps chapter and verse, and shows that passage. Two records have the
// key, and the first one wins.
TEST_P(GreekCodedTest, AnOldTestamentBookBecomesMatthieu) {
    tree->write(QString::fromUtf16(GetParam().file), kStephanus);
    QString livre = u"Exode"_qs, chapitre = u"1"_qs, verset = u"1"_qs;
    frmBible->cbolivre->setText(u"Exode"_qs);
    GetParam().reader(livre, chapitre, verset);
    EXPECT_EQ(livre, u"Matthieu");
    EXPECT_EQ(frmBible->cbolivre->Text(), u"Matthieu");
    EXPECT_EQ(passageText(), u"bi/bloj gene/sewj )Ihsou= xristou=, ui(ou= Dabi/d");
    EXPECT_EQ(reference(), u"Matthieu 1:1");
}

INSTANTIATE_TEST_SUITE_P(
    Readers, GreekCodedTest,
    ::testing::Values(GreekCodedReader{u"Stephanus", u"\\modules\\TR1550\\stephanos.txt", fctLireStephanos},
                      GreekCodedReader{u"Scrivener", u"\\modules\\Scrivener\\scrivener.txt",
                                       fctLireScrivener}));

// ---- the parse buffers

TEST_F(ReaderTest, ParseBuffersReturnExactlyWhatWasWritten) {
    // The text mixes CR LF line ends with one very long line, 100018 characters in all. Neither
    // may be changed or cut, since the comparison is exact.
    const QString text = u"ligne 1\r\nligne 2\r\n"_qs + QString(100000, u'x');
    frmParse2->Text1->setText(text);
    frmParse2->Text->setText(u"plain\r\nbuffer"_qs);
    EXPECT_EQ(frmParse2->Text1->Text(), text);
    EXPECT_EQ(frmParse2->Text->Text(), u"plain\r\nbuffer");
    frmParse2->Text1->setText(QString());
    // Reads the emptied box and writes back a longer text, so a leftover from the long text before
    // would show up in front of "appended".
    frmParse2->Text1->setText(frmParse2->Text1->Text() + u"appended"_qs);
    EXPECT_EQ(frmParse2->Text1->Text(), u"appended");
    // Filling and reading the boxes must not bring the window on screen.
    EXPECT_FALSE(frmParse2->Visible());
    EXPECT_EQ(frmParse2->Caption(), u"Analyser un terme");
}

}  // namespace
}  // namespace kestrin::test
