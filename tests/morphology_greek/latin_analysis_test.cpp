// The Latin analyses: a line of the Latin analysis code in French, and the analysis of a Vulgate
// word form with the start of its headword's French entry.
#include <gtest/gtest.h>

#include <QFile>

#include "lexicons/frm_dico_lat_fr.h"
#include "morphology_greek/latin_morphology.h"
#include "support/test_env.h"

namespace kestrin::test {
namespace {

using namespace Qt::StringLiterals;

struct CodeCase {
    const char16_t* line;
    const char16_t* french;
};

class LatinCode : public ::testing::TestWithParam<CodeCase> {};

TEST_P(LatinCode, LineInFrench) {
    QString analyse = QString::fromUtf16(GetParam().line);
    fctAnalyseMorphoLatin(analyse);
    EXPECT_EQ(analyse, QString::fromUtf16(GetParam().french));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LatinCode,
    ::testing::Values(
        CodeCase{u"domin.us N 2 1 NOM S M", u"domin.us Nom nominatif masculin singulier"},
        CodeCase{u"rosa N 1 1 ABL S F", u"rosa Nom ablatif féminin singulier"},
        CodeCase{u"am.at V 1 1 PRES ACTIVE IND 3 S", u"am.at Verbe présent actif indicatif 3ème pers. sing."},
        CodeCase{u"bon.us ADJ 1 1 NOM S M POS", u"bon.us Adjectif nominatif masculin singulier positif"},
        CodeCase{u"am.atus VPAR 1 1 NOM S M PERF PASSIVE PPL",
                 u"am.atus Participe nominatif masculin singulier parfait passif participe"},
        CodeCase{u"ego PRON 5 1 NOM S C PERS", u"ego Pronom nominatif singulier (commun) PERS"},
        CodeCase{u"in PREP ABL", u"in Préposition ablatif"}, CodeCase{u"", u""},
        // The two terms this program chose, and a blank-only line.
        CodeCase{u"it V 6 1 PRES ACTIVE IND 3 S INTRANS X",
                 u"it Verbe présent actif indicatif 3ème pers. sing."
                 u" intransitif"},
        // " IMP" (row 132) stands before " IMPERS " (row 151) and takes its first letters.
        CodeCase{u"pluit V 3 1 PRES ACTIVE IND 3 S IMPERS ",
                 u"pluit Verbe présent actif indicatif 3ème pers. "
                 u"sing. impératif ERS"},
        CodeCase{u"   ", u""},
        // Rows late in the table: transitive (149), ordinal (159), superlative (162), and the last
        // row, " Late" (177), which runs after the digits and double blanks are gone.
        CodeCase{u"dat V 1 1 PRES ACTIVE IND 3 S TRANS ",
                 u"dat Verbe présent actif indicatif 3ème pers. sing. transitif"},
        CodeCase{u"primus NUM 1 1 NOM S M ORD ", u"primus numéral nominatif masculin singulier ordinal"},
        CodeCase{u"maximus ADJ 1 1 NOM S M SUPER ",
                 u"maximus Adjectif nominatif masculin singulier superlatif"},
        CodeCase{u"abba N 1 1 NOM S M Late", u"abba Nom nominatif masculin singulier (tardif)"},
        // " X " (row 49) comes before " S X" (row 103) and takes its "X".
        CodeCase{u"x ADJ 1 1 NOM S X POS", u"x Adjectif nominatif S (?) positif"}));

class MorphoLat : public WindowTest {
protected:
    InstallTree tree;
    QString analyse(const QString& word) {
        QString mot = word, a = u"ancien"_s;
        fctMorphoLat(mot, a);
        return a;
    }
};

TEST_F(MorphoLat, AnalysesThenTheFrenchEntry) {
    const QString longEntry = u"amo, are : "_s + QString(200, u'a');
    tree.write(u"lex/lvd.raw"_s, ansi(u"*amat\r\n"
                                      u"am.at V 1 1 PRES ACTIVE IND 3 S\r\n"
                                      u"\r\n"
                                      u"am.at TACKON X\r\n"
                                      u"Assume this is a verb X\r\n"
                                      u"amo, amare, amavi, amatus\r\n"
                                      u"love, like\r\n"
                                      u"*Amat\r\n"
                                      u"*rosa\r\n"
                                      u"rosa, rosae\r\n"
                                      u"*vix\r\n"
                                      u"vix ADV POS\r\n"
                                      u"\r\n"_s));
    tree.write(u"lex/fralat.raw"_s, ansi(longEntry + u"\r\n"_s));
    EXPECT_EQ(analyse(u"amat"_s),
              u"am.at Verbe présent actif indicatif 3ème pers. sing.\r\n"
              u"am.at \r\n"
              u"\r\n"_s +
                  longEntry.left(150));
    EXPECT_EQ(frmDicoLatFr->Text2->Text(), longEntry);
    // Case counts; a key line followed at once by another yields nothing.
    EXPECT_EQ(analyse(u"Amat"_s), QString());
    // A headword without French entry: the dictionary's not-found text (the vocabulary step runs
    // while the parallel-page window is not there).
    EXPECT_EQ(analyse(u"rosa"_s), u"rosa: mot inconnu."_s);
    // The last entry ends at the end of the file, empty lines skipped.
    EXPECT_EQ(analyse(u"vix"_s), u"vix Adverbe positif"_s);
    EXPECT_EQ(analyse(u"absent"_s), QString());
    QFile::remove(tree.root() + u"/lex/lvd.raw"_s);
    EXPECT_EQ(analyse(u"amat"_s), QString());
}

}  // namespace
}  // namespace kestrin::test
