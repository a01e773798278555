// The Hebrew readers: "BHS" (wtt.txt, Bwhebb, BHS word list) and "TM" (bhs.txt reversed into OLBHEB).
#include "readers/hebrew.h"

#include <gtest/gtest.h>

#include <QTextBlock>

#include "common/cp1252.h"
#include "common/text_file.h"
#include "common/vbstring.h"
#include "readers/readers_test_util.h"

using namespace Qt::StringLiterals;

namespace kestrin::test {
namespace {

const QString kWtt = u"\\modules\\BHSv\\wtt.txt"_s;
const QString kBhs = u"\\modules\\bhs\\bhs.txt"_s;
const QString kWordList = u"\\tools\\temp.txt"_s;

class BhsvTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        tree.write(u"\\tools\\keep.txt"_s, "");
        // Verse 1 twice (the later line wins), verse 10 next to it, "ƒ" (0x83), "~" and ",".
        tree.write(kWtt,
                   "Gen 1:10 ten\r\n"
                   "Gen 1:1 old\r\n"
                   "Gen 1:1 ab\x83"
                   "cd ef~, gh \r\n"
                   "Gen 2:3 \r\n");
        frmBible.get();  // the start-up loads its own passage first
        tree.write(kWordList, "previous\r\n");
    }
    InstallTree tree;
};

TEST_F(BhsvTest, ShowsTheLastMatchingLineAndWritesItsWordList) {
    loadPassageOf(u"BHS"_s, u"Genèse"_s, u"1"_s, u"1"_s);
    EXPECT_EQ(passageText(), u"ab-cd ef~, gh "_s);
    EXPECT_EQ(passageFont(), u"Bwhebb"_s);
    EXPECT_EQ(passageSize(), 18);
    EXPECT_TRUE(frmBible->txtPassage->RightToLeft());
    EXPECT_EQ(frmBible->txtPassage->alignment(), Alignment::Right);
    EXPECT_EQ(reference(), u"Genèse 1:1"_s);
    // One word per line as stored ("ƒ" kept), the trailing blank giving an empty last line.
    EXPECT_EQ(tree.read(kWordList), QByteArray("ab\x83"
                                               "cd\r\nef~,\r\ngh\r\n\r\n"));
}

TEST_F(BhsvTest, RequestsThatFindNoLineKeepTheWordList) {
    struct Case {
        const char16_t* book;
        const char16_t* chapter;
        const char16_t* verse;
    };
    for (const Case& c : {Case{u"Genèse", u"01", u"1"}, Case{u"Matthieu", u"1", u"1"},
                          Case{u"genèse", u"1", u"1"}, Case{u"Genèse", u"1", u"2"}}) {
        loadPassageOf(u"BHS"_s, QString::fromUtf16(c.book), QString::fromUtf16(c.chapter),
                      QString::fromUtf16(c.verse));
        EXPECT_EQ(passageText(), QString());
        EXPECT_EQ(passageFont(), u"Bwhebb"_s);
        EXPECT_EQ(passageSize(), 18);
        EXPECT_EQ(reference(), QString::fromUtf16(c.book) + u' ' + QString::fromUtf16(c.chapter) + u':' +
                                   QString::fromUtf16(c.verse));
        EXPECT_EQ(tree.read(kWordList), QByteArray("previous\r\n"));
    }
}

TEST_F(BhsvTest, AnEmptyVerseTextWritesOneEmptyLine) {
    loadPassageOf(u"BHS"_s, u"Genèse"_s, u"2"_s, u"3"_s);
    EXPECT_EQ(tree.read(kWordList), QByteArray("\r\n"));
}

// A word list the system refuses to write (a file where its folder was) is kept in memory in its
// place: the verse shows as with a writable folder.
TEST_F(BhsvTest, AWordListThatCannotBeWrittenIsKeptInMemoryAndTheVerseShown) {
    tree.write(u"\\modules\\lsg\\lsgfr.txt"_s, "Gen 9:9 x\r\n");
    loadPassageOf(u"LSG"_s, u"Genèse"_s, u"9"_s, u"9"_s);  // another reference and size first
    QDir(tree.root()).rename(u"tools"_s, u"tools_gone"_s);
    QFile(tree.root() + u"/tools"_s).open(QIODevice::WriteOnly);  // a file where the folder was
    loadPassageOf(u"BHS"_s, u"Genèse"_s, u"1"_s, u"1"_s);
    EXPECT_EQ(passageText(), u"ab-cd ef~, gh "_s);
    EXPECT_EQ(passageSize(), 18);
    EXPECT_EQ(reference(), u"Genèse 1:1"_s);
    EXPECT_EQ(TextFile(kWordList).bytes(), QByteArray("ab\x83"
                                                      "cd\r\nef~,\r\ngh\r\n\r\n"));
    EXPECT_EQ(tree.read(u"tools"_s), QByteArray());
}

// What the passage box shows: its lines as laid out (the box cuts a paragraph into lines with line
// separators), and each paragraph's alignment and font.
QStringList shownLines(const RichTextBox& box) {
    QStringList out;
    for (QTextBlock b = box.document()->begin(); b.isValid(); b = b.next()) {
        out << QString::number(int(b.blockFormat().alignment())) + u' ' + b.charFormat().font().family() +
                   u' ' + QString::number(b.charFormat().font().pointSizeF());
        out << b.text().split(QChar::LineSeparator);
    }
    return out;
}

TEST_F(BhsvTest, ALongVerseIsLaidOutAsTheStepByStepWritesLeaveIt) {
    // Long enough to take several lines of the box; read after a version in another font and size.
    QByteArray words;
    for (int i = 0; i < 40; ++i)
        words +=
            "ab\x83"
            "cd ef~ ";
    tree.write(kWtt, "Gen 3:1 " + words + "\r\n");
    tree.write(u"\\modules\\lsg\\lsgfr.txt"_s, "Gen 9:9 x\r\n");
    RichTextBox& box = *frmBible->txtPassage;
    frmBible->Show();  // the box at its size in the window: a few words a line
    loadPassageOf(u"LSG"_s, u"Genèse"_s, u"9"_s, u"9"_s);
    loadPassageOf(u"BHS"_s, u"Genèse"_s, u"3"_s, u"1"_s);
    const QStringList loaded = shownLines(box);
    const QString text = box.Text();

    // The same box led through the writes one by one: the stored verse, the verse with "-", then
    // the font, after the same start from the other version.
    loadPassageOf(u"LSG"_s, u"Genèse"_s, u"9"_s, u"9"_s);
    box.setText(QString());
    box.setAlignment(Alignment::Right);
    box.setFontName(u"Bwhebb"_s);
    box.setRightToLeft(true);
    box.setText(cp1252::decode(words));
    box.setText(vb::Replace(box.Text(), u"ƒ"_s, u"-"_s));
    box.setFontSize(18);
    box.setFontName(u"Bwhebb"_s);
    EXPECT_EQ(text, box.Text());
    EXPECT_GT(loaded.size(), 3);  // a paragraph of several lines
    EXPECT_EQ(loaded, shownLines(box));
}

// The sample folder's BHS module is in the reader's format: the reader writes its word list (the
// verse itself is checked with the other sample verses).
class HebrewSample : public WindowTest {};

TEST_F(HebrewSample, TheSampleBhsVerseWritesItsWordList) {
    InstallTree tree;
    tree.copySample(u"modules"_s);
    tree.write(u"\\tools\\keep.txt"_s, "");
    loadPassageOf(u"BHS"_s, u"Genèse"_s, u"1"_s, u"1"_s);
    EXPECT_FALSE(passageText().isEmpty());
    EXPECT_TRUE(tree.exists(kWordList));
}

class TmTest : public WindowTest {
protected:
    InstallTree tree;
};

struct TmKey {
    const char16_t* book;
    const char* record;
};

class TmKeyTest : public TmTest, public ::testing::WithParamInterface<TmKey> {};

TEST_P(TmKeyTest, BookNameGivesTheF3BhsKey) {
    tree.write(kBhs, QByteArray("Gen-1-10-wrong\r\n") + GetParam().record + "-1-1-xyz\r\n");
    loadPassageOf(u"TM"_s, QString::fromUtf16(GetParam().book), u"1"_s, u"1"_s);
    EXPECT_EQ(passageText(), u":zyx"_s);
}

INSTANTIATE_TEST_SUITE_P(Tm, TmKeyTest,
                         ::testing::Values(TmKey{u"Genèse", "Gen"}, TmKey{u"Josué", "Jos"},
                                           TmKey{u"1 Samuel", "Samun"}, TmKey{u"2 Samuel", "Samede"},
                                           TmKey{u"1 Chroniques", "UnCh"}, TmKey{u"2 Chroniques", "DeCh"},
                                           TmKey{u"Malachie", "Mal"}));

TEST_F(TmTest, ReversesTheFirstMatchAndPutsTheVerseEnd) {
    tree.write(kBhs, "Gen-1-1-A B C\r\nGen-1-1-second\r\n");
    loadPassageOf(u"TM"_s, u"Matthieu"_s, u"1"_s, u"1"_s);
    EXPECT_EQ(passageText(), u":C B A"_s);
    EXPECT_EQ(frmBible->cbolivre->Text(), u"Genèse"_s);
    EXPECT_EQ(passageFont(), u"OLBHEB"_s);
    EXPECT_EQ(passageSize(), 14);
    EXPECT_EQ(frmBible->txtPassage->alignment(), Alignment::Right);
    EXPECT_EQ(reference(), u"Genèse 1:1"_s);
    EXPECT_EQ(frmBible->txtPassage->ToolTipText(),
              u"Double-cliquez sur un mot pour l'analyser ou le définir"_s);
}

TEST_F(TmTest, AVerseNotFoundShowsTheVerseEndAlone) {
    tree.write(kBhs, "Gen-1-10-x\r\n");
    loadPassageOf(u"TM"_s, u"Genèse"_s, u"1"_s, u"1"_s);
    EXPECT_EQ(passageText(), u":"_s);
}

TEST_F(TmTest, ABookOutsideTheOldTestamentShowsTheMessage) {
    tree.write(kBhs, "Rom-1-1-x\r\n");
    dialogs.answer(vbOK);
    loadPassageOf(u"TM"_s, u"Romains"_s, u"1"_s, u"1"_s);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].prompt, u"Vous n'avez pas sélectionné de livre !"_s);
    EXPECT_EQ(dialogs.shown()[0].title, u"Quel verset désirez-vous ?"_s);
    EXPECT_EQ(dialogs.shown()[0].style, vbOKOnly | vbExclamation);
    EXPECT_EQ(passageText(), QString());
}

struct Letters {
    const char* what;
    const char16_t* reversed;
    const char16_t* olbheb;
};

class BhsLetterTable : public ::testing::TestWithParam<Letters> {};

TEST_P(BhsLetterTable, ConvertsTheReversedVerse) {
    EXPECT_EQ(bhsToOlbheb(QString::fromUtf16(GetParam().reversed)), QString::fromUtf16(GetParam().olbheb))
        << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Tm, BhsLetterTable,
    ::testing::Values(Letters{"a point becomes a blank", u"a.b", u"a b"},
                      Letters{"word-final letters before a blank", u" mx kx px nx &x", u" Mx Kx Px Nx Ux"},
                      Letters{"a final letter after a point", u".m", u" M"},
                      Letters{"& elsewhere", u"x&x", u"xux"},
                      Letters{"j and J become e, then + becomes j", u"jJ+", u"eej"},
                      Letters{"v and V become w", u"vV v ", u"ww w "},
                      Letters{"alef at a word end, a start and inside", u"` x` x`x", u"a xa xax"},
                      Letters{"upper case letters match", u" M K", u" M K"},
                      Letters{"$ becomes o", u"$", u"o"}));

}  // namespace
}  // namespace kestrin::test
