// The Greek-Hebrew and Hebrew-Greek equivalence windows.
#include <gtest/gtest.h>

#include <map>

#include "app/frm_bible.h"
#include "app/menu_commands.h"
#include "lexicons/frm_equivalences.h"
#include "support/test_env.h"

namespace kestrin::test {
namespace {

using namespace Qt::StringLiterals;

const QByteArray kFile =
    "OOOO5\r\na b c\r\n\"x y, z w\"\r\nOOO1O\r\nbeta gamma delta\r\nOnly\r\nOO1OO,cent un deux\r\n"
    "OOOO5\r\nencore une fois\r\nOO2O\r\nbeth seul\r\n";

TEST(Equivalences, NumbersListTheirRecordsAndWordsTheFieldsTheyBegin) {
    const auto G = EquivalenceSide::GreekToHebrew;
    const auto H = EquivalenceSide::HebrewToGreek;
    const struct {
        const char16_t* typed;
        EquivalenceSide side;
        const char16_t* result;
    } cases[] = {
        // Both records of key OOOO5; a quoted comma cuts the field in two numbered lines.
        {u"5", G, u"\r\n1)  c\r\n2) y\r\n3) w\r\n4)  fois"},
        {u"5", H, u"\r\n1) b c\r\n2) y\r\n3) w\r\n4) une fois"},
        {u"100", H, u"\r\n1) un deux"},
        {u"10", H, u"\r\n1) gamma delta"},  // "Only" begins with "O": the record ends
        {u"7", G, u""},
        {u"", G, u""},
        // Word mode: letters, lowered first; a blank makes word mode too.
        {u"BE", H, u"\r\n1) gamma delta\r\n2) seul"},
        {u"bet", G, u"\r\n1)  delta\r\n2) seul"},
        {u"5 ", G, u""},
        {u"zz", H, u""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(equivalenceResult(kFile, QString::fromUtf16(c.typed), c.side), QString::fromUtf16(c.result))
            << QString::fromUtf16(c.typed).toStdString();
}

class EquivalenceWindows : public WindowTest {
protected:
    InstallTree tree;
};

TEST_F(EquivalenceWindows, TheMenuOpensThemAndTheButtonLooksUp) {
    tree.write(u"\\modules\\gh\\grechebreu.txt"_s, kFile);
    std::map<QString, std::function<void(FrmBible&)>> runs;
    for (const MenuCommand& c : lexiconCommands()) runs[c.item] = c.run;
    ASSERT_TRUE(runs.count(u"mnugrechebreu"_s) && runs.count(u"mnuLexHG"_s));
    runs[u"mnugrechebreu"_s](*frmBible);
    runs[u"mnuLexHG"_s](*frmBible);
    ASSERT_TRUE(frmGrecHebreu.exists() && frmHebreuGrec.exists());
    EXPECT_EQ(frmGrecHebreu->Caption(), u"Lexique grec/hébreu"_s);
    EXPECT_EQ(frmHebreuGrec->Caption(), u"Lexique hébreu/grec"_s);

    // The hidden controls: the unused box, and the Greek window's button that looks nothing up.
    EXPECT_FALSE(frmGrecHebreu->Text1->isVisibleTo(frmGrecHebreu.get()));
    ASSERT_NE(frmGrecHebreu->Command3, nullptr);
    EXPECT_FALSE(frmGrecHebreu->Command3->isVisibleTo(frmGrecHebreu.get()));
    EXPECT_EQ(frmHebreuGrec->Command3, nullptr);
    frmGrecHebreu->txtstrong->setText(u"100"_s);
    frmGrecHebreu->Command3->click();
    EXPECT_EQ(frmGrecHebreu->txtResultat->Text(), QString());

    // A look-up empties the box of the hidden window frmTSK, loading it unshown.
    EXPECT_FALSE(frmTSK.exists());
    frmGrecHebreu->Command1_Click();
    EXPECT_EQ(frmGrecHebreu->txtResultat->Text(), u"\r\n1)  deux"_s);
    ASSERT_TRUE(frmTSK.exists());
    EXPECT_EQ(frmTSK->Text->Text(), QString());
    EXPECT_FALSE(frmTSK->Visible());
    // hebreugrec.txt is missing: an empty result.
    frmHebreuGrec->txtResultat->setText(u"avant"_s);
    frmHebreuGrec->txtstrong->setText(u"100"_s);
    frmHebreuGrec->Command1_Click();
    EXPECT_EQ(frmHebreuGrec->txtResultat->Text(), QString());
    EXPECT_FALSE(tree.exists(u"tools/corrwh.txt"_s));
    frmGrecHebreu->Command2_Click();
    EXPECT_FALSE(frmGrecHebreu.exists());
}

}  // namespace
}  // namespace kestrin::test
