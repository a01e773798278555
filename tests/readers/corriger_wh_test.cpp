// The Westcott-Hort correction: the channel file \tools\corrwh.txt, the rebuilt passage box and the
// returned text.
#include <gtest/gtest.h>

#include "common/text_file.h"
#include "readers/readers_test_util.h"
#include "readers/tagged_greek.h"

using namespace Qt::StringLiterals;

namespace kestrin::test {
namespace {

const QString kChannel = u"\\tools\\corrwh.txt"_s;

class CorrigerWH : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        tree.write(u"\\tools\\keep.txt"_s, "");
        frmBible->txtChapitre->setText(u"3"_s);
        frmBible->txtVerset->setText(u"16"_s);
        frmBible->txtPassage->setText(u"before"_s);
        frmBible->txtPassage->setFontName(u"Times"_s);
    }
    QString correct(const QString& verse) {
        QString passage = verse;
        fctCorrigerWH(passage);
        return passage;
    }
    InstallTree tree;
};

TEST_F(CorrigerWH, WritesOneEntryPerLineAndKeepsTheWords) {
    const QString returned = correct(u"3:16  ou%tw 3779 {ADV} ga\\r 1063 5620 {CONJ} "_s);
    EXPECT_EQ(tree.read(kChannel), QByteArray("ou%tw 3779 {ADV}\r\n ga\\r 1063 5620 {CONJ}\r\n\r\n"));
    EXPECT_EQ(passageText(), u"ou%tw ga\\r "_s);
    EXPECT_EQ(passageFont(), u"Symbol"_s);
    EXPECT_EQ(returned, u"ou%tw ga\\r "_s);
}

TEST_F(CorrigerWH, CutsTheKeyLengthWithoutComparingIt) {
    correct(u"XXXXa 1 {N}"_s);  // "3:16" is four characters
    EXPECT_EQ(tree.read(kChannel), QByteArray("a 1 {N}\r\n\r\n"));
    EXPECT_EQ(passageText(), u"a "_s);
}

TEST_F(CorrigerWH, DigitsStayInTheBoxButLeaveTheReturnedText) {
    const QString returned = correct(u"3:16 a2b 1 {N}"_s);
    EXPECT_EQ(passageText(), u"a2b "_s);
    EXPECT_EQ(returned, u"ab "_s);
}

TEST_F(CorrigerWH, AnEmptyVerseLeavesOneEmptyLineAndTheFont) {
    const QString returned = correct(u"3:16"_s);
    EXPECT_EQ(tree.read(kChannel), QByteArray("\r\n"));
    EXPECT_EQ(passageText(), QString());
    EXPECT_EQ(passageFont(), u"Times"_s);
    EXPECT_EQ(returned, QString());
}

TEST_F(CorrigerWH, LinesWithoutABlankAddNothingButSetTheFont) {
    // "abc}", "}" and "  x" have no blank once trimmed: no word, but the font is set.
    correct(u"3:16 abc}}  x"_s);
    EXPECT_EQ(tree.read(kChannel), QByteArray("abc}\r\n}\r\n  x\r\n"));
    EXPECT_EQ(passageText(), QString());
    EXPECT_EQ(passageFont(), u"Symbol"_s);
}

TEST_F(CorrigerWH, AStarredLineAddsItsTextUpToTheBracket) {
    const QString returned = correct(u"3:16 a 1 {N} * [b2] c {X} * d e {Y}"_s);
    // Lines: "a 1 {N}", " * [b2] c {X}", " * d e {Y}".
    // The second copy starts after the "* ": up to the "]", or to the first blank from the third
    // character on.
    EXPECT_EQ(passageText(), u"a * [b2]* d "_s);
    EXPECT_EQ(returned, u"a * [b]* d "_s);
}

TEST_F(CorrigerWH, TheSecondVerseReplacesTheFirst) {
    correct(u"3:16 a 1 {N}"_s);
    correct(u"3:16 b 2 {V}"_s);
    EXPECT_EQ(tree.read(kChannel), QByteArray("b 2 {V}\r\n\r\n"));
}

// Without a tools folder the channel is kept in memory: the verse is corrected as with one.
TEST_F(CorrigerWH, AChannelThatCannotBeWrittenIsKeptInMemoryAndTheVerseCorrected) {
    QDir(tree.root() + u"/tools"_s).removeRecursively();
    const QString returned = correct(u"3:16  ou%tw 3779 {ADV} ga\\r 1063 5620 {CONJ} "_s);
    EXPECT_EQ(TextFile(kChannel).bytes(), QByteArray("ou%tw 3779 {ADV}\r\n ga\\r 1063 5620 {CONJ}\r\n\r\n"));
    EXPECT_EQ(passageText(), u"ou%tw ga\\r "_s);
    EXPECT_EQ(passageFont(), u"Symbol"_s);
    EXPECT_EQ(returned, u"ou%tw ga\\r "_s);
    EXPECT_FALSE(tree.exists(u"tools"_s));
}

}  // namespace
}  // namespace kestrin::test
