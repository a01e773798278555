// The Strong or Thayer entry of a double-clicked "W/H & Strong" word.
#include <gtest/gtest.h>

#include "app/frm_bible.h"
#include "lexicons/frm_resultat_strong.h"
#include "morphology_greek/greek_morphology.h"
#include "support/test_env.h"

namespace kestrin::test {
namespace {

using namespace Qt::StringLiterals;

// The two codings use the same letters for different sounds, so the order of replacement matters:
// "qeoV" must give "yeov" while "yuch" gives "§uch". If q became y before y was replaced, theta
// would end up as "§" too. A final "j" also becomes "v", and the capital of "LogoV" is lowered.
TEST(WhLetters, DisplayedLettersMapBackToTheWordList) {
    const struct {
        const char16_t* shown;
        const char16_t* stored;
    } cases[] = {
        {u"qeoV", u"yeov"},       // theta, final sigma
        {u"yuch", u"\u00a7uch"},  // psi; chi kept
        {u"xristoj", u"xristov"}, {u"LogoV", u"logov"}, {u"", u""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(whFormOfDisplayedWord(QString::fromUtf16(c.shown)), QString::fromUtf16(c.stored));
}

class WhStrong : public WindowTest {
protected:
    InstallTree tree;
    void SetUp() override {
        WindowTest::SetUp();
        tree.copySample(u"modules/Strong"_s);
        tree.copySample(u"modules/Thayer"_s);
        // A record is the word, a blank, one or two numbers and a code in braces. "logovoi" stands
        // before "logov", so a look-up that matched only the beginning of a word would return
        // 9999.
        tree.write(u"\\tools\\corrwh.txt"_s, ansi(u"en 1722 {PREP}\r\n"
                                                  u"logovoi 9999 {N-NPM}\r\n"
                                                  u"logov 3056 {N-NSM}\r\n"
                                                  u"ginetai 1096 5736 {V-PNI-3S}\r\n"
                                                  u"hn 25 5719 {V-IXI-3S}\r\n"
                                                  u"o 1 5719 {T-NSM}\r\n"
                                                  u"\u00a7uch 5590 {N-NSF}\r\n"
                                                  u"sans accolade 12\r\n"
                                                  u"seul\r\n"_s));
        frmBible->cbolivre->setText(u"Jean"_s);
        frmBible->cboversion->setText(u"W/H & Strong"_s);
    }
};

TEST_F(WhStrong, TheWordListGivesTheFirstNumberOfTheWholeWord) {
    const struct {
        const char16_t* word;
        const char16_t* number;
    } cases[] = {
        {u"logoV", u"3056"},  // not the longer word before it
        {u"ginetai", u"1096"}, {u"hn", u"25"}, {u"o", u"1"}, {u"yuch", u"5590"}, {u"sans", u""},  // no "{"
        {u"seul", u""},                                                                           // no blank
        {u"log", u""},         {u"", u""},
    };
    for (const auto& c : cases) {
        // The word is recoded first because the list holds "logov" and "§uch", not the displayed
        // forms. The look-up then overwrites its argument with the number, or empties it when no
        // record fits, as for "log", which merely begins two records.
        QString mot = whFormOfDisplayedWord(QString::fromUtf16(c.word));
        fctAvantLireStrong(mot);
        EXPECT_EQ(mot, QString::fromUtf16(c.number)) << QString::fromUtf16(c.word).toStdString();
    }
}

TEST_F(WhStrong, TheStrongOptionChoosesFrenchOrThayer) {
    // The first two look-ups leave chkstrong as the new window sets it, which selects the Strong
    // entry. The number 3056 comes back padded to five digits.
    QString mot = u"logoV"_s;
    fctAnalyseWHStrong(mot);
    EXPECT_EQ(mot, u"03056"_s);
    EXPECT_EQ(frmResultatStrong->lblmot->Caption(), u"lo,goj"_s);
    EXPECT_EQ(frmResultatStrong->Caption(), u" Strong's Dictionary of Greek and Hebrew Words"_s);

    dialogs.answer(vbOK);
    mot = u"absent"_s;
    fctAnalyseWHStrong(mot);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].prompt, u"Une erreur s'est produite, le mot est égal à zéro!"_s);
    EXPECT_EQ(dialogs.shown()[0].style, vbOKOnly);

    frmBible->chkstrong->setValue(false);
    mot = u"logoV"_s;
    fctAnalyseWHStrong(mot);
    // The second character is the capital letter O, not a zero: the Thayer branch gives back its
    // own form of the key, unpadded.
    EXPECT_EQ(mot, u"3O56"_s);
    EXPECT_TRUE(frmResultatStrong->Visible());
    EXPECT_EQ(frmResultatStrong->Caption(), u"Thayer's Dictionnary of Greek Words"_s);
    EXPECT_EQ(frmResultatStrong->txtstrong->Text(), u" \r\na word, uttered by a living voice"_s);
    // An unknown word: the empty key finds nothing, the window shows an empty text.
    mot = u"absent"_s;
    fctAnalyseWHStrong(mot);
    EXPECT_EQ(frmResultatStrong->txtstrong->Text(), QString());
    // Still the single message of the Strong branch: with the option off, an unknown word raises
    // none.
    EXPECT_EQ(dialogs.shown().size(), 1u);
}

}  // namespace
}  // namespace kestrin::test
