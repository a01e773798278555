// The sample install folder holds a verse of each of these versions that its reader finds.
#include <gtest/gtest.h>

#include "parallel/frm_rwp.h"
#include "readers_test_util.h"

namespace kestrin::test {
namespace {

struct SampleVerse {
    const char16_t* version;
    const char16_t* book;
    const char16_t* verse;
    const char16_t* startsWith;
};

class SampleModules : public WindowTest, public ::testing::WithParamInterface<SampleVerse> {};

TEST_P(SampleModules, TheReaderFindsTheSampleVerse) {
    InstallTree tree;
    tree.copySample(u"modules"_qs);
    tree.write(u"\\tools\\keep.txt"_qs, "");
    const SampleVerse& s = GetParam();
    loadPassageOf(QString::fromUtf16(s.version), QString::fromUtf16(s.book), u"1"_qs, QString::fromUtf16(s.verse));
    EXPECT_TRUE(passageText().startsWith(QString::fromUtf16(s.startsWith)))
        << QString::fromUtf16(s.version).toStdString() << ": " << passageText().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Sample, SampleModules,
    ::testing::Values(SampleVerse{u"YLT", u"Genèse", u"1", u"In the beginning of God's"},
                      SampleVerse{u"WEB", u"Genèse", u"3", u"God said, \u201cLet"},
                      SampleVerse{u"BBE", u"Genèse", u"1", u"At the first"},
                      SampleVerse{u"DR", u"Genèse", u"1", u"In the beginning God created heaven, and"},
                      SampleVerse{u"WBST", u"Genèse", u"2", u"And the earth was without form,"},
                      SampleVerse{u"TOB", u"Genèse", u"1", u"Au commencement, Dieu"},
                      SampleVerse{u"JER", u"Genèse", u"2", u"La terre"},
                      SampleVerse{u"BFC", u"Genèse", u"3", u"Dieu dit"},
                      SampleVerse{u"NEG+", u"Genèse", u"1", u"Au commencement Dieu cr\u00e9a les cieux et la terre "},
                      SampleVerse{u"LSG+", u"Genèse", u"3", u"Dieu dit : Que la lumi\u00e8re soit ! Et la lumi\u00e8re fut "},
                      SampleVerse{u"NET", u"Genèse", u"1", u"In the beginning"},
                      SampleVerse{u"JPS", u"Genèse", u"2", u"Now the earth was unformed"},
                      SampleVerse{u"SG", u"Matthieu", u"1", u"dwd !b xyvmh"},
                      SampleVerse{u"NBS", u"Genèse", u"2", u"La terre \u00e9tait informe et vide:\r\nil y avait"},
                      SampleVerse{u"NT Annoté", u"Jude", u"1", u"Jude, serviteur"},
                      SampleVerse{u"APF-E", u"La Didachè", u"1", u"There are two ways, one of life and one of "
                                                                 u"death; but a great difference between the"},
                      SampleVerse{u"Lightfoot", u"1ère de Clément", u"1", u"The Church of God"},
                      SampleVerse{u"APF-G", u"La Didachè", u"1", u"odoi duo"},
                      SampleVerse{u"ANF", u"Justin - Apologie", u"1", u"To the Emperor Titus \u00c6lius"},
                      SampleVerse{u"Homère", u"Iliade", u"1", u"mhnin"},
                      SampleVerse{u"Flavius Josèphe", u"Antiquités judaïques", u"1", u" en arch"},
                      SampleVerse{u"Flavius Josèphe - En", u"Antiquités judaïques", u"1", u" In the beginning"},
                      SampleVerse{u"Tischendorf+", u"Matthieu", u"1", u"bibloj"}));

class SampleWordPictures : public WindowTest {};

TEST_F(SampleWordPictures, TheSampleCommentaryShows) {
    InstallTree tree;
    tree.copySample(u"modules"_qs);
    frmRWP->cbolivre->setText(u"Jean"_qs);
    frmRWP->txtChapitre->setText(u"1"_qs);
    frmRWP->txtVerset->setText(u"2"_qs);
    // The paragraph break put before the first "{" stays at the start of the text, as written.
    EXPECT_TRUE(frmRWP->txtResultat->Text().startsWith(u"\r\n\r\n* {The same}\r\n (houtos)"_qs))
        << frmRWP->txtResultat->Text().toStdString();
}

}  // namespace
}  // namespace kestrin::test
