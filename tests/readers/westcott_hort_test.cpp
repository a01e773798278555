// The parsed Westcott-Hort reader and the analytic Septuagint: the book header and verse search,
// continuation lines, the Symbol letters shown, the parse buffer and the returned entries.
#include <gtest/gtest.h>

#include "common/vbstring.h"
#include "morphology_greek/frm_parse2.h"
#include "readers/readers_test_util.h"
#include "readers/strong_tagged.h"
#include "readers/tagged_greek.h"

using namespace Qt::StringLiterals;

namespace kestrin::test {
namespace {

const QString kWhpar =
    u"MATTHIEU\r\n"
    "1:1 biblov 976 {N-NSF} genesewv 1078 {N-GSF}\r\n"
    "iyou 2424 {N-GSM} §uchv 5590 {N-GSF}\r\n"
    "1:2 abraam 11 {N-PRI}\r\n"
    "11:5 ouk 3756 {PRT-N}\r\n"
    "Marc\r\n"
    "1:1 arch 746 {N-NSF}\r\n"
    "Luc\r\n"
    "1:2 kaywv 2531 {ADV}\r\n"
    "1:3 edoxe 1380 {V-AAI-3S} kamoi 2504 {P-1DS}"_s;

class WestcottHort : public WindowTest {
protected:
    InstallTree tree;
    void SetUp() override {
        WindowTest::SetUp();
        tree.write(u"\\modules\\WHpars\\whpar.whp"_s, ansi(kWhpar));
        tree.write(u"\\tools\\placeholder"_s, {});
    }
};

struct WhCase {
    const char16_t* book;
    const char16_t* chapter;
    const char16_t* verse;
    const char16_t* buffer;   // frmParse2.Text1
    const char16_t* passage;  // in the letters of the Symbol font
};

class WestcottHortCases : public WestcottHort, public ::testing::WithParamInterface<WhCase> {};

TEST_P(WestcottHortCases, ShowsTheVerseInSymbolLetters) {
    const WhCase& c = GetParam();
    loadPassageOf(u"W/H & Strong"_s, QString::fromUtf16(c.book), QString::fromUtf16(c.chapter),
                  QString::fromUtf16(c.verse));
    EXPECT_EQ(frmParse2->Text1->Text(), QString::fromUtf16(c.buffer));
    EXPECT_EQ(passageText(), QString::fromUtf16(c.passage));
    EXPECT_EQ(passageFont(), u"Symbol"_s);
    EXPECT_EQ(passageSize(), 14);
    EXPECT_EQ(reference(), QString::fromUtf16(c.book) + u' ' + QString::fromUtf16(c.chapter) + u':' +
                               QString::fromUtf16(c.verse));
}

INSTANTIATE_TEST_SUITE_P(
    WestcottHort, WestcottHortCases,
    ::testing::Values(
        // The header matches without regard to case; the continuation line is joined with no
        // separator; final "v " becomes "V ", "y" becomes "q", then "§" becomes "y".
        WhCase{u"Matthieu", u"1", u"1",
               u"1:1 biblov 976 {N-NSF} genesewv 1078 {N-GSF}iyou 2424 {N-GSM} §uchv 5590 {N-GSF}",
               u"bibloV genesewV iqou yuchV "},
        WhCase{u"Matthieu", u"1", u"2", u"1:2 abraam 11 {N-PRI}", u"abraam "},
        // A verse the book lacks is not taken from a later book, nor from a reference that only
        // ends with the key (11:5 for 1:5).
        WhCase{u"Marc", u"1", u"2", u"", u""}, WhCase{u"Matthieu", u"1", u"5", u"", u""},
        // The last verse of a book ends at the next book's header, which holds no ":".
        WhCase{u"Matthieu", u"11", u"5", u"11:5 ouk 3756 {PRT-N}", u"ouk "},
        // The last verse of the file ends at the end of the file.
        WhCase{u"Luc", u"1", u"3", u"1:3 edoxe 1380 {V-AAI-3S} kamoi 2504 {P-1DS}", u"edoxe kamoi "}));

const QString kLxxm =
    u"Genesis 1\r\n"
    "1 en{P} arch|{N-DSF} epoihsen{V-AAI-3S} \r\n"
    "2 h{RA-NSF} de{X} 1 gh{N-NSF}\r\n"
    "Genesis 2\r\n"
    "3 kai{CONJ}\r\n"
    "Nehemia 1\r\n"
    "1 logoi{N-NPM}\r\n"
    "Isaiah  1\r\n"
    "1 orasis{N-NSF}\r\n"
    "1 Samuel 1\r\n"
    "1 anqrwpos{N-NSM}\r\n"
    "Judith 1\r\n"
    "1 etous{N-GSN}\r\n"_s;

struct LxxmCase {
    const char16_t* book;
    const char16_t* chapter;
    const char16_t* verse;
    const char16_t* resultat;
};

class AnalyticLXX : public WindowTest, public ::testing::WithParamInterface<LxxmCase> {};

TEST_P(AnalyticLXX, ReturnsOneEntryPerLine) {
    const LxxmCase& c = GetParam();
    InstallTree tree;
    tree.write(u"\\modules\\LXX\\lxxm.dat"_s, ansi(kLxxm));
    QString livre = QString::fromUtf16(c.book), chapitre = QString::fromUtf16(c.chapter),
            verset = QString::fromUtf16(c.verse), resultat = u"avant"_s;
    fctAnalyticLXX(livre, chapitre, verset, resultat);
    EXPECT_EQ(resultat, QString::fromUtf16(c.resultat));
    EXPECT_EQ(frmParse2->Text1->Text(), vb::Replace(resultat, u"\r\n"_s, u" "_s));
    EXPECT_EQ(verset, QString::fromUtf16(c.verse) + u' ');
    EXPECT_EQ(livre, QString::fromUtf16(c.book));
}

INSTANTIATE_TEST_SUITE_P(
    AnalyticLXX, AnalyticLXX,
    ::testing::Values(LxxmCase{u"Genèse", u"1", u"1", u"en{P}\r\narch|{N-DSF}\r\nepoihsen{V-AAI-3S}"},
                      LxxmCase{u"Genèse", u"1", u"2", u"h{RA-NSF}\r\nde{X}\r\n1 gh{N-NSF}"},
                      // not taken from the next chapter
                      LxxmCase{u"Genèse", u"1", u"3", u""}, LxxmCase{u"Néhémie", u"1", u"1", u"logoi{N-NPM}"},
                      LxxmCase{u"Esaïe", u"1", u"1", u"orasis{N-NSF}"},
                      // the header "1 Samuel 1" is not verse 1
                      LxxmCase{u"1 Samuel", u"1", u"1", u"anqrwpos{N-NSM}"},
                      // the Septuagint's own books have no English name here
                      LxxmCase{u"Judith", u"1", u"1", u""}));

}  // namespace
}  // namespace kestrin::test
