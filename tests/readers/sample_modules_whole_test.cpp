// The sample install folder holds verses of each of these versions that its reader finds.
#include <gtest/gtest.h>

#include "readers_test_util.h"

namespace kestrin::test {
namespace {

// One row of the table below. The pointers are to string literals, which live for the whole
// program, so gtest can copy rows freely.
struct SampleVerse {
    const char16_t* version;
    const char16_t* book;
    const char16_t* verse;
    // Compared whole, blanks included: the NA27 text ends with one and the BHS+ text begins with
    // one.
    const char16_t* passage;
};

class SampleModuleTexts : public WindowTest, public ::testing::WithParamInterface<SampleVerse> {};

TEST_P(SampleModuleTexts, TheReaderShowsTheSampleVerse) {
    InstallTree tree;
    tree.copySample(u"modules"_qs);
    // The Strong-tagged readers write their token lists under \tools, so the tree gets an entry
    // there before the load.
    tree.write(u"\\tools\\keep.txt"_qs, "");
    const SampleVerse& s = GetParam();
    // The chapter is fixed at 1, so a row can only name a verse of a first chapter: "Jean", "2" is
    // John 1:2.
    loadPassageOf(QString::fromUtf16(s.version), QString::fromUtf16(s.book), u"1"_qs,
                  QString::fromUtf16(s.verse));
    // By default gtest names the instances by index, so the version is added to tell which reader
    // failed.
    EXPECT_EQ(passageText(), QString::fromUtf16(s.passage)) << QString::fromUtf16(s.version).toStdString();
}

// Greek and Hebrew are expected as Latin letters and signs, not Unicode script; "\\" stands for
// one backslash. The BHS+ row keeps "(8804)" as part of the shown text.
INSTANTIATE_TEST_SUITE_P(
    Sample, SampleModuleTexts,
    ::testing::Values(
        SampleVerse{u"NA27", u"Jean", u"2", u"ou_toj h=n evn avrch/\\ pro.j to.n qeo,n "},
        SampleVerse{u"WH+", u"Jean", u"2", u"ou_toj h=n evn avrch/\\ pro.j to.n qeo,n "},
        SampleVerse{u"LXX", u"Genèse", u"1",
                    u"VEn avrch/\\ evpoi,hsen o` qeo.j to.n ouvrano.n kai. th.n gh/n "},
        SampleVerse{u"LSG & Strong", u"Genèse", u"3", u"Dieu dit : Que la lumière soit ! Et la lumière fut."},
        SampleVerse{u"BHS+", u"Genèse", u"1", u" Urah taw Mymsh ta Myhla (8804) arb tysarb"},
        SampleVerse{u"W/H & Strong", u"Jean", u"2", u"outoV hn en arch proV ton qeon "},
        SampleVerse{u"Crampon", u"Genèse", u"2",
                    u"La terre était informe et vide: il y avait des ténèbres à la surface de l'abîme, et "
                    u"l'esprit de Dieu se mouvait au-dessus des eaux."},
        SampleVerse{u"Martin", u"Jean", u"2", u"Elle était au commencement avec Dieu."},
        SampleVerse{u"Ostervald", u"Genèse", u"3", u"Dieu dit: Que la lumière soit! Et la lumière fut."},
        SampleVerse{u"TMN", u"Genèse", u"3", u" Dieu dit= Que la lumière soit! Et la lumière fut."},
        SampleVerse{u"DIAGLOTT", u"Jean", u"1",
                    u"In the beginning was the Word, and the Word was with God, and the "
                    u"Word was God."},
        SampleVerse{u"Fillion", u"Jean", u"4",
                    u"En elle était la vie, et la vie était la lumière des hommes."},
        SampleVerse{u"Tresmontant", u"Jean", u"2", u"Elle était au commencement avec Dieu."},
        SampleVerse{u"Chouraqui", u"Genèse", u"1", u"Au commencement, Dieu créa les cieux et la terre."}));

}  // namespace
}  // namespace kestrin::test
