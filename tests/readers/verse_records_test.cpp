// The readers of one verse per record besides the coded records: spaced records (TOB, JER, NEG+,
// BFC, LSG+) with the Strong-tag purge, and reference verse lines (LSG, NET, JPS, SG).
#include <gtest/gtest.h>

#include "common/text_file.h"
#include "morphology_greek/frm_parse2.h"
#include "morphology_hebrew/frm_whm.h"
#include "readers/coded_records.h"
#include "readers/readers_test_util.h"
#include "readers/reference_lines.h"
#include "readers/spaced_records.h"
#include "readers/strong_tagged.h"

using namespace Qt::StringLiterals;

namespace kestrin::test {
namespace {

// Writes small Bible modules into an install tree, loads a passage through the main window and
// checks the text, font and reference label left there. The usual pattern is to put known values
// in the window, write a module at the path its version reads, and let loadPassageOf go from
// version name to passage box. A few tests call a reader directly instead, to see what it takes
// from the window and what from its arguments. The tagged versions add a stage: a channel under
// \tools holds the verse cut into pieces, from which the displayed words come.
enum class Format { Spaced, Line };

// One row per version: the module must be written at file, in the record syntax that format
// selects, and font and size are what the passage box must show after a load.
struct Member {
    const char16_t* version;
    const char16_t* file;
    Format format;
    const char16_t* font;
    double size;
};

// A module whose verse Gen 1:1 stands twice (the later wins), next to verse 10 and chapter 11.
QByteArray fixture(Format f) {
    // Both syntaxes carry the same four records and differ only in the mark between chapter and
    // verse, "1-1" against "1:1". The tilde stands for a comma, so the second 1:1 record must be
    // shown as "In the beginning, God".
    switch (f) {
        case Format::Spaced:
            return "Gen 1-10 ten\r\nGen 11-1 eleven\r\nGen 1-1 first\r\nGen 1-1 In the beginning~ God\r\n";
        case Format::Line:
            return "Gen 1:10 ten\r\nGen 11:1 eleven\r\nGen 1:1 first\r\nGen 1:1 In the beginning~ God\r\n";
    }
    return {};
}

class KeyedReader : public WindowTest, public ::testing::WithParamInterface<Member> {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        tree.write(u"\\tools\\keep.txt"_s, "");
    }
    QString version() const { return QString::fromUtf16(GetParam().version); }
    InstallTree tree;
};

TEST_P(KeyedReader, ShowsTheLastRecordOfTheKeyInItsFont) {
    tree.write(QString::fromUtf16(GetParam().file), fixture(GetParam().format));
    loadPassageOf(version(), u"Genèse"_s, u"1"_s, u"1"_s);
    EXPECT_EQ(passageText(), u"In the beginning, God"_s);
    EXPECT_EQ(passageFont(), QString::fromUtf16(GetParam().font));
    EXPECT_EQ(passageSize(), GetParam().size);
    EXPECT_EQ(reference(), u"Genèse 1:1"_s);
}

// The book name, chapter and verse are matched as typed: a lower-case initial, a missing accent or
// a leading zero finds no record. The module still holds Genesis 1:1, so the empty box comes from
// the key alone. Font and label are set even when nothing matches, which separates this case from
// an empty module.
TEST_P(KeyedReader, KeysAreExact) {
    tree.write(QString::fromUtf16(GetParam().file), fixture(GetParam().format));
    for (const char16_t* book : {u"genèse", u"Genese"}) {
        loadPassageOf(version(), QString::fromUtf16(book), u"1"_s, u"1"_s);
        EXPECT_EQ(passageText(), QString());
        EXPECT_EQ(reference(), QString::fromUtf16(book) + u" 1:1"_s);
        EXPECT_EQ(passageFont(), QString::fromUtf16(GetParam().font));
    }
    loadPassageOf(version(), u"Genèse"_s, u"01"_s, u"1"_s);
    EXPECT_EQ(passageText(), QString());
    EXPECT_EQ(reference(), u"Genèse 01:1"_s);
}

// A missing module is in the missing-module table.
TEST_P(KeyedReader, AnEmptyModuleKeepsThePreviousLabelAndFont) {
    // The first load goes through a version that is not among the parameters, so its module is
    // never overwritten below. It leaves "Exode 2:2" in the label, the value that must survive the
    // load of the empty module.
    tree.write(u"\\modules\\lsg\\lsgfr.txt"_s, "Exo 2:2 x\r\n");
    loadPassageOf(u"LSG"_s, u"Exode"_s, u"2"_s, u"2"_s);
    // Arial 9 matches no row of the table, so finding it again afterwards shows that the reader
    // did not reach its font step.
    frmBible->txtPassage->setFontName(u"Arial"_s);
    frmBible->txtPassage->setFontSize(9);
    tree.write(QString::fromUtf16(GetParam().file), "");
    loadPassageOf(version(), u"Genèse"_s, u"1"_s, u"1"_s);
    EXPECT_EQ(passageText(), QString());
    // The "TOB" row writes the reference before its reader.
    EXPECT_EQ(reference(), version() == u"TOB" ? u"Genèse 1:1"_s : u"Exode 2:2"_s);
    EXPECT_EQ(passageFont(), u"Arial"_s);
    EXPECT_EQ(passageSize(), 9);
}

// "SG" is the odd row: its module lies under HNT and it expects the Hebrew font at 18. The
// versions with Strong tags and plain "LSG" have suites of their own below.
INSTANTIATE_TEST_SUITE_P(
    Keyed, KeyedReader,
    ::testing::Values(Member{u"TOB", u"\\modules\\TOB\\tob.txt", Format::Spaced, u"Times", 12},
                      Member{u"JER", u"\\modules\\JER\\jer.txt", Format::Spaced, u"Times", 12},
                      Member{u"BFC", u"\\modules\\BFC\\bfc.txt", Format::Spaced, u"Times", 12},
                      Member{u"NET", u"\\modules\\NET\\net.txt", Format::Line, u"Times", 12},
                      Member{u"JPS", u"\\modules\\JPS\\jps.txt", Format::Line, u"Times", 12},
                      Member{u"SG", u"\\modules\\HNT\\hnt.txt", Format::Line, u"Bwhebb", 18}));

class KeyedReaders : public WindowTest {
protected:
    InstallTree tree;
};

// A spaced record is read as a comma-delimited field: unquoted "a, b" stops at the comma and shows
// "a", while the quoted record keeps "c, d" whole. A reference line is taken as a whole line, so
// "a, b" survives without quotes.
TEST_F(KeyedReaders, SpacedRecordsAreFieldsAndLinesKeepTheirCommas) {
    tree.write(u"\\modules\\TOB\\tob.txt"_s, "Gen 1-1 a, b\r\n\"Gen 1-2 c, d\"\r\n");
    tree.write(u"\\modules\\NET\\net.txt"_s, "Gen 1:1 a, b\r\n");
    loadPassageOf(u"TOB"_s, u"Genèse"_s, u"1"_s, u"1"_s);
    EXPECT_EQ(passageText(), u"a"_s);
    loadPassageOf(u"TOB"_s, u"Genèse"_s, u"1"_s, u"2"_s);
    EXPECT_EQ(passageText(), u"c, d"_s);
    loadPassageOf(u"NET"_s, u"Genèse"_s, u"1"_s, u"1"_s);
    EXPECT_EQ(passageText(), u"a, b"_s);
}

TEST_F(KeyedReaders, NetUnderAnotherVersionNameHasNoModule) {
    tree.write(u"\\modules\\NET\\net.txt"_s, "Gen 1:1 net\r\n");
    frmBible->lblchapitre->setCaption(u"before"_s);
    // The module on disk is the NET one, but the version box says "LSG". The direct call throws,
    // so the reader depends on the version shown in the window and not only on its three
    // arguments. The label still reads "before" because the failure comes ahead of the reference.
    frmBible->cboversion->setText(u"LSG"_s);
    QString livre = u"Genèse"_s, chapitre = u"1"_s, verset = u"1"_s;
    EXPECT_ANY_THROW(fctLireNET(livre, chapitre, verset));
    EXPECT_EQ(passageText(), QString());
    EXPECT_EQ(reference(), u"before"_s);
}

TEST_F(KeyedReaders, TheHebrewNewTestamentIsRightToLeftAndUnreversed) {
    tree.write(u"\\modules\\HNT\\hnt.txt"_s, "Mat 1:1 abc~\r\n");
    // Direction is forced to left-to-right first, so the true value checked below can only come
    // from this load. The text stays in stored order, "abc~" becoming "abc,"; a reversed verse
    // would read ",cba".
    frmBible->txtPassage->setRightToLeft(false);
    loadPassageOf(u"SG"_s, u"Matthieu"_s, u"1"_s, u"1"_s);
    EXPECT_EQ(passageText(), u"abc,"_s);
    EXPECT_TRUE(frmBible->txtPassage->RightToLeft());
    EXPECT_EQ(frmBible->txtPassage->alignment(), Alignment::Right);
}

// The reference verse line reader of "LSG", as a window and as a procedure.
class LsgReader : public WindowTest {
protected:
    // Values that no successful load produces, so that a test can tell which of font, label and
    // text the reader has changed.
    void SetUp() override {
        WindowTest::SetUp();
        frmBible->txtPassage->setFontName(u"Arial"_s);
        frmBible->lblchapitre->setCaption(u"before"_s);
        frmBible->txtPassage->setText(QString());
    }
    InstallTree tree;
};

// The order of the lines matters. 1:10 and 1:11 follow 1:1, so a search that ignored the end of
// the verse number would finish on 1:11. The second 1:2 stands far from the first, so a reader
// that stopped at the first match or at the end of a run would show the shorter text. "Phi" and
// "Phm" share chapter and verse and differ only in the last letter of the code.
const QByteArray kLsg = ansi(
    u"Gen 1:1 Au commencement~ Dieu créa les cieux et la terre.\r\n"
    u"Gen 1:10 Dieu appela le sec terre.\r\n"
    u"Gen 1:11 Puis Dieu dit: Que la terre produise.\r\n"
    u"Gen 1:2 La terre était informe.\r\n"
    u"Phi 1:5 de Philippiens\r\n"
    u"Phm 1:5 parce que je suis informé de la foi\r\n"
    u"Gen 1:2 La terre était informe et vide.\r\n"_s);

TEST_F(LsgReader, LsgShowsTheLastMatchingLineWithCommas) {
    tree.write(u"\\modules\\lsg\\lsgfr.txt"_s, kLsg);
    loadPassageOf(u"LSG"_s, u"Genèse"_s, u"1"_s, u"1"_s);
    EXPECT_EQ(passageText(), u"Au commencement, Dieu créa les cieux et la terre.");
    EXPECT_EQ(passageFont(), u"Times");
    EXPECT_EQ(passageSize(), 12);
    EXPECT_EQ(reference(), u"Genèse 1:1");

    loadPassageOf(u"LSG"_s, u"Genèse"_s, u"1"_s, u"2"_s);
    EXPECT_EQ(passageText(), u"La terre était informe et vide.");
    loadPassageOf(u"LSG"_s, u"Philémon"_s, u"1"_s, u"5"_s);
    EXPECT_EQ(passageText(), u"parce que je suis informé de la foi");
}

TEST_F(LsgReader, LsgWithoutMatchSetsFontAndReferenceOnly) {
    tree.write(u"\\modules\\lsg\\lsgfr.txt"_s, kLsg);
    struct Case {
        const char16_t* book;
        const char16_t* chapter;
        const char16_t* verse;
    };
    // In turn: a verse the module lacks, a book it lacks, a wrong initial, a leading zero, letters
    // for numbers, and empty numbers. The label repeats what was received, so the last case reads
    // "Genèse :".
    const Case cases[] = {{u"Genèse", u"1", u"99"}, {u"Judith", u"1", u"1"}, {u"genèse", u"1", u"1"},
                          {u"Genèse", u"01", u"1"}, {u"Genèse", u"a", u"b"}, {u"Genèse", u"", u""}};
    for (const Case& c : cases) {
        // Reset on each pass; otherwise the "Times" left by the previous case would satisfy the
        // font check.
        frmBible->txtPassage->setFontName(u"Arial"_s);
        loadPassageOf(u"LSG"_s, QString::fromUtf16(c.book), QString::fromUtf16(c.chapter),
                      QString::fromUtf16(c.verse));
        EXPECT_EQ(passageText(), u"") << QString::fromUtf16(c.book).toStdString();
        EXPECT_EQ(passageFont(), u"Times");
        EXPECT_EQ(reference(), QString::fromUtf16(c.book) + u' ' + QString::fromUtf16(c.chapter) + u':' +
                                   QString::fromUtf16(c.verse));
    }
}

TEST_F(LsgReader, LsgCalledDirectlyLeavesItsArgumentsAlone) {
    tree.write(u"\\modules\\lsg\\lsgfr.txt"_s, kLsg);
    QString livre = u"Genèse"_s, chapitre = u"1"_s, verset = u"1"_s;
    // This must be asked before the reader runs, since the call itself brings the window into
    // existence.
    EXPECT_FALSE(frmWHM.exists());
    fctLireLSG(livre, chapitre, verset);
    EXPECT_EQ(livre, u"Genèse");
    EXPECT_EQ(chapitre, u"1");
    EXPECT_EQ(verset, u"1");
    // Asking created the Hebrew morphology window hidden: the verse went to the passage box.
    EXPECT_TRUE(frmWHM.exists());
    EXPECT_FALSE(frmWHM->Visible());
    EXPECT_EQ(passageText(), u"Au commencement, Dieu créa les cieux et la terre.");
}

// The reader picks its destination by the visibility of the Hebrew morphology window, not by its
// existence: shown, the verse goes to frmParse2->Text and the passage box keeps "before"; hidden,
// as in the previous test, it goes to the passage box.
TEST_F(LsgReader, WhileTheHebrewMorphologyWindowIsShownTheVerseGoesToTheParseBuffer) {
    tree.write(u"\\modules\\lsg\\lsgfr.txt"_s, kLsg);
    frmBible->txtPassage->setText(u"before"_s);
    frmParse2->Text->setText(QString());
    frmWHM->Show();
    EXPECT_TRUE(isHebrewMorphologyWindowVisible());
    QString livre = u"Genèse"_s, chapitre = u"1"_s, verset = u"1"_s;
    fctLireLSG(livre, chapitre, verset);
    EXPECT_EQ(frmParse2->Text->Text(), u"Au commencement, Dieu créa les cieux et la terre.");
    EXPECT_EQ(passageText(), u"before");
}

// The Strong-tag purge behind "NEG+" and "LSG+".
const QString kPurgeChannel = u"\\tools\\corrigerneg.txt"_s;

// Both versions must give identical channels and texts for the same record, so a row holds only
// the version name and its module path.
struct PurgeMember {
    const char16_t* version;
    const char16_t* file;
};

class StrongTagPurge : public WindowTest, public ::testing::WithParamInterface<PurgeMember> {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // The file is there for its folder: with \tools present the channel is written to disk,
        // where the tests read it back.
        tree.write(u"\\tools\\keep.txt"_s, "");
    }
    // The record must use the spaced syntax, "Gen 1-1 ...", because the load always asks for
    // Genesis 1:1.
    void load(const QByteArray& record) {
        tree.write(QString::fromUtf16(GetParam().file), record);
        loadPassageOf(QString::fromUtf16(GetParam().version), u"Genèse"_s, u"1"_s, u"1"_s);
    }
    InstallTree tree;
};

TEST_P(StrongTagPurge, CutsTheVerseIntoTaggedPiecesAndShowsTheWordsBeforeEachTag) {
    load("Gen 1-1 a <1> b <2>~ c (x) d <3>.\r\n");
    // A new line starts after a tag and its blank, after a comma and its blank, and at each
    // parenthesis, which is replaced by a blank. Only pieces holding a tag are shown, up to the
    // "<": "a ", "b " and " d " join into "a b  d ", while "c" and "x" drop out.
    EXPECT_EQ(tree.read(kPurgeChannel), QByteArray("a <1>\r\nb <2>,\r\nc  \r\nx \r\n d <3>.\r\n"));
    EXPECT_EQ(passageText(), u"a b  d "_s);
    EXPECT_EQ(passageFont(), u"Times"_s);
    EXPECT_EQ(reference(), u"Genèse 1:1"_s);
}

TEST_P(StrongTagPurge, EdgeVerses) {
    struct Case {
        const char* what;
        QByteArray record;
        QByteArray channel;
        const char16_t* shown;
    };
    // In the third case the point keeps "<1>" from ending its piece, so "a <1>. b <2>" stays on
    // one line. The words shown stop at the first tag, hence "a " from that line, "c " from the
    // next, and no "b".
    for (const Case& c : {
             Case{"no verse found", "Gen 1-2 a <1>\r\n", "\r\n", u""},
             Case{"no tag at all", "Gen 1-1 a~ b\r\n", "a,\r\nb\r\n", u""},
             Case{"a point after a tag keeps the words on its line", "Gen 1-1 a <1>. b <2> c <3>\r\n",
                  "a <1>. b <2>\r\nc <3>\r\n", u"a c "},
             Case{"a Hebrew number", "Gen 1-1 lumi\xe8re <0216>\r\n", "lumi\xe8re <0216>\r\n", u"lumière "},
         }) {
        load(c.record);
        EXPECT_EQ(tree.read(kPurgeChannel), c.channel) << c.what;
        EXPECT_EQ(passageText(), QString::fromUtf16(c.shown)) << c.what;
    }
}

// Without a tools folder the channel is kept in memory: the verse is purged as with one.
TEST_P(StrongTagPurge, AChannelThatCannotBeWrittenIsKeptInMemoryAndTheVersePurged) {
    QDir(tree.root() + u"/tools"_s).removeRecursively();
    load("Gen 1-1 a <1> b <2>~ c (x) d <3>.\r\n");
    EXPECT_EQ(passageText(), u"a b  d "_s);
    EXPECT_EQ(reference(), u"Genèse 1:1"_s);
    // TextFile finds the copy kept in memory. The folder is still absent afterwards, so these
    // bytes cannot have come from disk, and the write did not recreate it.
    EXPECT_EQ(TextFile(kPurgeChannel).bytes(), QByteArray("a <1>\r\nb <2>,\r\nc  \r\nx \r\n d <3>.\r\n"));
    EXPECT_FALSE(tree.exists(u"tools"_s));
}

TEST_P(StrongTagPurge, OtherVersionsLeaveTheChannelAndTheirTags) {
    // This first load fills the channel, so that finding the same bytes after the TOB load means
    // it was left untouched. "t <9>" also shows that the tag is displayed as ordinary text there.
    load("Gen 1-1 a <1>\r\n");
    tree.write(u"\\modules\\TOB\\tob.txt"_s, "Gen 1-1 t <9>\r\n");
    loadPassageOf(u"TOB"_s, u"Genèse"_s, u"1"_s, u"1"_s);
    EXPECT_EQ(passageText(), u"t <9>"_s);
    EXPECT_EQ(tree.read(kPurgeChannel), QByteArray("a <1>\r\n"));
}

// "LSG+" reads lsg.txt with "1-1" keys, whereas plain "LSG" above reads lsgfr.txt with "1:1" keys;
// the two modules are not interchangeable.
INSTANTIATE_TEST_SUITE_P(Keyed, StrongTagPurge,
                         ::testing::Values(PurgeMember{u"NEG+", u"\\modules\\NEG\\neg.txt"},
                                           PurgeMember{u"LSG+", u"\\modules\\LSG\\lsg.txt"}));

}  // namespace
}  // namespace kestrin::test
