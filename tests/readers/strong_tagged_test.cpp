// The Strong-tagged readers (LSG & Strong, BHS+): the chapter header and verse line search, the
// token lists written to the channel files, the parse buffers, the passage built from the tokens,
// the message for a book outside the Old Testament, and the failures.
#include "readers/strong_tagged.h"

#include <gtest/gtest.h>

#include "morphology_greek/frm_parse2.h"
#include "readers/readers_test_util.h"
#include "readers/tagged_greek.h"

using namespace Qt::StringLiterals;

namespace kestrin::test {
namespace {

const QString kLsg =
    u"Genèse 1\r\n"
    "1 Au commencement <07225> Dieu <0430> créa <01254> (8804) les 2 cieux <08064> et <0853> la terre "
    "<0776>.\r\n"
    "2 La terre <0776> était <01961> (8804) informe~ et vide= voyez@ <08414>\r\n"
    "Genèse 2\r\n"
    "3 Dieu bénit <01288> (8762)\r\n"
    "1 Samuel 1\r\n"
    "1 Il y avait un homme <0376>.\r\n"
    "Apocalypse 1\r\n"
    "1 Révélation <0602> de Jésus-Christ <02424> <05547> où\r\n"_s;

class LsgStrong : public WindowTest {
protected:
    InstallTree tree;
    void SetUp() override {
        WindowTest::SetUp();
        tree.write(u"\\modules\\LSG\\lsgstrongs.txt"_s, ansi(kLsg));
        tree.write(u"\\tools\\placeholder"_s, {});
    }
};

TEST_F(LsgStrong, WritesTheTokenListAndShowsTheWordsWithoutTags) {
    loadPassageOf(u"LSG & Strong"_s, u"Genèse"_s, u"1"_s, u"1"_s);
    EXPECT_EQ(
        tree.read(u"\\tools\\temp2.txt"_s),
        ansi(
            u"Au commencement <07225>\r\n Dieu <0430>\r\n créa <01254>\r\n (8804)\r\n les 2 cieux <08064>\r\n"
            u" et <0853>\r\n la terre <0776>\r\n.\r\n"_s));
    EXPECT_EQ(
        frmParse2->Text1->Text(),
        u"Au commencement <07225> Dieu <0430> créa <01254> (8804) les 2 cieux <08064> et <0853> la terre <0776>."_s);
    // Codes add nothing; the final full stop sticks to the last word.
    EXPECT_EQ(passageText(), u"Au commencement Dieu créa les 2 cieux et la terre."_s);
    EXPECT_EQ(reference(), u"Genèse 1:1 "_s);
    EXPECT_EQ(passageFont(), u"Times"_s);
    EXPECT_EQ(passageSize(), 12);
}

struct LsgCase {
    const char16_t* book;
    const char16_t* verse;
    const char16_t* passage;
    const char16_t* reference;
};

class LsgStrongCases : public LsgStrong, public ::testing::WithParamInterface<LsgCase> {};

TEST_P(LsgStrongCases, FindsTheVerseLineOfTheChapter) {
    const LsgCase& c = GetParam();
    loadPassageOf(u"LSG & Strong"_s, QString::fromUtf16(c.book), u"1"_s, QString::fromUtf16(c.verse));
    EXPECT_EQ(passageText(), QString::fromUtf16(c.passage));
    EXPECT_EQ(reference(), QString::fromUtf16(c.reference));
}

INSTANTIATE_TEST_SUITE_P(
    LsgStrong, LsgStrongCases,
    ::testing::Values(
        // Stored ",", ":" and "!" come back; a word glued before a code keeps its place.
        LsgCase{u"Genèse", u"2", u"La terre était informe, et vide: voyez!", u"Genèse 1:2 "},
        // The verse line begins with the number: "2 " inside verse 1 is not verse 2, and the header
        // "1 Samuel 1" is not verse 1.
        LsgCase{u"1 Samuel", u"1", u"Il y avait un homme.", u"1 Samuel 1:1 "},
        // A verse the chapter lacks is not taken from the next chapter.
        LsgCase{u"Genèse", u"3", u"", u"Genèse 1:3 "},
        // Révélation is read as Apocalypse; a second tag adds nothing; a two-letter word after the
        // last tag is a word (nothing trims the blank before the first word when no punctuation follows).
        LsgCase{u"Révélation", u"1", u" Révélation de Jésus-Christ où", u"Apocalypse 1:1 "},
        LsgCase{u"Exode", u"1", u"", u"Exode 1:1 "}));

TEST_F(LsgStrong, ArgumentsComeBackRewritten) {
    QString livre = u"Révélation"_s, chapitre = u"1"_s, verset = u"1"_s;
    fctLireLSGStrong2(livre, chapitre, verset);
    EXPECT_EQ(livre, u"Apocalypse"_s);
    EXPECT_EQ(verset, u"1 "_s);
}

TEST_F(LsgStrong, NoVerseWritesAnEmptyTokenList) {
    frmParse2->Text1->setText(u"ancien"_s);
    loadPassageOf(u"LSG & Strong"_s, u"Genèse"_s, u"9"_s, u"1"_s);
    EXPECT_EQ(tree.read(u"\\tools\\temp2.txt"_s), QByteArray("\r\n"));
    EXPECT_EQ(frmParse2->Text1->Text(), QString());
    EXPECT_EQ(passageText(), QString());
}

const QString kOlb =
    u"Genesis 1\r\n"
    "(1:1) <07225> tysarb <01254> (8804) arb <0430> Myhla\r\n"
    "(1:2) <0776> Urahw\r\n"
    "Exodus 1\r\n"
    "(1:3) <08034> twmv\r\n"_s;

class BhsPlus : public WindowTest {
protected:
    InstallTree tree;
    void SetUp() override {
        WindowTest::SetUp();
        tree.write(u"\\modules\\bhs\\olb.txt"_s, ansi(kOlb));
        tree.write(u"\\tools\\placeholder"_s, {});
    }
};

TEST_F(BhsPlus, WritesBothTokenListsAndShowsTheHebrewWordsRightAligned) {
    loadPassageOf(u"BHS+"_s, u"Genèse"_s, u"1"_s, u"1"_s);
    const QByteArray tokens = "(1:1)\r\n<07225> tysarb\r\n<01254> (8804) arb\r\n<0430> Myhla\r\n";
    EXPECT_EQ(tree.read(u"\\tools\\temp2.txt"_s), tokens);
    EXPECT_EQ(tree.read(u"\\tools\\bhsplus.txt"_s), tokens);
    EXPECT_EQ(frmParse2->Text1->Text(), u"(1:1) <07225> tysarb <01254> (8804) arb <0430> Myhla"_s);
    EXPECT_EQ(frmParse2->Text->Text(), frmParse2->Text1->Text());
    // The verse marker is never shown.
    EXPECT_EQ(passageText(), u" tysarb (8804) arb Myhla"_s);
    EXPECT_EQ(frmBible->txtPassage->alignment(), Alignment::Right);
    EXPECT_EQ(passageFont(), u"OLBHEB"_s);
    EXPECT_EQ(passageSize(), 14);
    EXPECT_EQ(reference(), u"Genèse 1:1"_s);
}

TEST_F(BhsPlus, VerseComesBackAsTheVerseBoxHoldsIt) {
    frmBible->txtVerset->setText(u"2"_s);
    QString livre = u"Genèse"_s, chapitre = u"1"_s, verset = u"2"_s;
    fctLireBHSStrongs(livre, chapitre, verset);
    EXPECT_EQ(verset, u"2"_s);
    EXPECT_EQ(passageText(), u" Urahw"_s);
}

TEST_F(BhsPlus, AVerseTheChapterLacksIsNotTakenFromTheNextBook) {
    loadPassageOf(u"BHS+"_s, u"Genèse"_s, u"1"_s, u"3"_s);
    EXPECT_EQ(passageText(), QString());
    EXPECT_EQ(tree.read(u"\\tools\\temp2.txt"_s), QByteArray("\r\n"));
    EXPECT_EQ(tree.read(u"\\tools\\bhsplus.txt"_s), QByteArray("\r\n"));
}

TEST_F(BhsPlus, ABookOutsideTheOldTestamentIsAnsweredWithAMessage) {
    dialogs.answer(vbOK);
    loadPassageOf(u"BHS+"_s, u"Matthieu"_s, u"1"_s, u"1"_s);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].prompt, u"Vous n'avez pas sélectionné de livre !"_s);
    EXPECT_EQ(dialogs.shown()[0].title, u"Quel verset désirez-vous ?"_s);
    EXPECT_EQ(dialogs.shown()[0].style, vbOKOnly + vbExclamation);
    EXPECT_EQ(passageText(), QString());
    EXPECT_EQ(passageFont(), u"OLBHEB"_s);
    EXPECT_FALSE(tree.exists(u"\\tools\\temp2.txt"_s));
    EXPECT_FALSE(tree.exists(u"\\tools\\bhsplus.txt"_s));
}

}  // namespace
}  // namespace kestrin::test
