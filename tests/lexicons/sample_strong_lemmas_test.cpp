// The lemmas of the sample Strong dictionaries, through the look-up's lemma conversion, are drawn
// by the Greek and Hebrew fonts with their own letters, accents and breathings.
#include <gtest/gtest.h>

#include "app/frm_bible.h"
#include "lexicons/frm_resultat_strong.h"
#include "lexicons/strong_dictionary.h"
#include "support/coding_tables.h"
#include "support/test_env.h"

using namespace Qt::StringLiterals;

namespace kestrin::test {
namespace {

class SampleStrongLemmas : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        tree.copySample(u"modules/Strong"_s);
        tree.write(u"\\tools\\temp.txt"_s, "");
    }
    InstallTree tree;
};

// Greek lemmas are drawn by Bwgrkn; Hebrew lemmas by Bwhebb, stored as the Hebrew texts are, in
// display order (the last letter first).
TEST_F(SampleStrongLemmas, LemmasAreDrawnWithTheirAccentsAndVowels) {
    const struct {
        const char* livre;  // the Greek look-up needs a New Testament book
        const char* numero;
        const char16_t* lemma;
    } cases[] = {
        {"Jean", "3056", u"λόγος"},   {"Jean", "2316", u"θεός"},    {"Jean", "1093", u"γῆ"},
        {"Jean", "3778", u"οὗτος"},   {"Jean", "3772", u"οὐρανός"}, {"Jean", "746", u"ἀρχή"},
        {"Jean", "2258", u"ἦν"},      {"Jean", "1722", u"ἐν"},      {"Jean", "3588", u"ὁ"},
        {"Jean", "2532", u"καί"},     {"Jean", "4314", u"πρός"},    {"Jean", "4160", u"ποιέω"},
        {"Genèse", "0430", u"אֱלֹהִים"}, {"Genèse", "01254", u"בָּרָא"},  {"Genèse", "0216", u"אוֹר"},
        {"Genèse", "0776", u"אֶרֶץ"},   {"Genèse", "0853", u"אֵת"},    {"Genèse", "0922", u"בֹּהוּ"},
        {"Genèse", "01961", u"הָיָה"},  {"Genèse", "06440", u"פָּנִים"}, {"Genèse", "07225", u"רֵאשִׁית"},
        {"Genèse", "08414", u"תֹּהוּ"},  {"Genèse", "08415", u"תְּהוֹם"},
    };
    for (const auto& c : cases) {
        const bool hebrew = QString::fromUtf8(c.livre) == u"Genèse";
        frmBible->cbolivre->setText(QString::fromUtf8(c.livre));
        QString numero = QString::fromLatin1(c.numero);
        fctLireStrongFrN(numero);  // passes a number outside the New Testament to the Hebrew look-up
        const QString shown =
            hebrew ? frmResultatStrong->lblMotH->Caption() : frmResultatStrong->lblmot->Caption();
        EXPECT_EQ(drawnText(hebrew ? u"Bwhebb"_s : u"Bwgrkn"_s, shown, hebrew),
                  QString::fromUtf16(c.lemma).normalized(QString::NormalizationForm_C))
            << c.numero << ": " << shown.toStdString();
    }
}

}  // namespace
}  // namespace kestrin::test
