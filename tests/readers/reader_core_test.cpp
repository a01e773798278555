/*
 * Checks the record search under the verse readers, findVerse, together with the number and
 * replacement helpers they use. Most cases write a small module as raw bytes, search it for a key
 * and compare the text that follows the key. A table runs the two ways of cutting a file into
 * records, by line or by comma-separated field, with the choice of the first or the last match.
 * Separate tests cover unreadable files, very long records and several fields on one line.
 */
#include "readers/reader_core.h"

#include <gtest/gtest.h>

#include "common/file_error.h"
#include "support/test_env.h"

using namespace Qt::StringLiterals;

namespace kestrin::test {
namespace {

const QString kModule = u"\\modules\\x\\m.txt"_s;

// Writes the module anew and searches it in one step. Calling it again on the same tree replaces
// the file, so each call sees only its own bytes.
std::optional<QString> scan(InstallTree& tree, const QByteArray& bytes, const QString& key, RecordRead read,
                            Match match) {
    tree.write(kModule, bytes);
    return findVerse(kModule, key, read, match);
}

struct ScanCase {
    const char* what;
    QByteArray bytes;
    // The key includes the separator after the verse. Without it "Gen-1-1" would also match the
    // record "Gen-1-10-ten".
    const char16_t* key;
    RecordRead read;
    Match match;
    // No value means that no record starts with the key, and an empty string means that one does
    // but has nothing after it. The comparison tells the two apart.
    std::optional<QString> expected;
};

class FindVerseTest : public ::testing::TestWithParam<ScanCase> {};

TEST_P(FindVerseTest, FindsTheRecordThatStartsWithTheKey) {
    const ScanCase& c = GetParam();
    InstallTree tree;
    // The description is printed on failure because the generated test names carry only an index.
    EXPECT_EQ(scan(tree, c.bytes, QString::fromUtf16(c.key), c.read, c.match), c.expected) << c.what;
}

// The verse 10 record sits between the two matches, so a search for either one also has to pass
// over a key that is nearly the same.
const QByteArray kTwoMatches = "Gen-1-1-first\r\nGen-1-10-ten\r\nGen-1-1-second\r\n";

// The NUL case gives its length because a plain literal would end at the NUL; 12 bytes take in the
// CR but not the LF. The file of the "G?n" case holds a real question mark, so a key whose "ł" was
// turned into "?" on conversion would wrongly match.
INSTANTIATE_TEST_SUITE_P(
    ReaderCore, FindVerseTest,
    ::testing::Values(
        ScanCase{"first match", kTwoMatches, u"Gen-1-1-", RecordRead::Field, Match::First, u"first"_s},
        ScanCase{"last match", kTwoMatches, u"Gen-1-1-", RecordRead::Field, Match::Last, u"second"_s},
        ScanCase{"verse 1 is not verse 10", "Gen-1-10-ten\r\n", u"Gen-1-1-", RecordRead::Field, Match::Last,
                 std::nullopt},
        ScanCase{"key inside a record is no match", "XGen-1-1-no\r\nAGen 1:1 no\r\n", u"Gen-1-1-",
                 RecordRead::Field, Match::Last, std::nullopt},
        ScanCase{"case counts", "gen-1-1-no\r\n", u"Gen-1-1-", RecordRead::Field, Match::First, std::nullopt},
        ScanCase{"a line keeps its commas", "Gen 1:1 a, b\r\n", u"Gen 1:1 ", RecordRead::Line, Match::Last,
                 u"a, b"_s},
        ScanCase{"a comma ends a field", "Gen-1-1-a, b\r\n", u"Gen-1-1-", RecordRead::Field, Match::Last,
                 u"a"_s},
        ScanCase{"a field after a comma is a record", "x,Gen-1-2-two\r\n", u"Gen-1-2-", RecordRead::Field,
                 Match::Last, u"two"_s},
        ScanCase{"blanks before a field are skipped", "x,  Gen-1-2-two\r\n", u"Gen-1-2-", RecordRead::Field,
                 Match::Last, u"two"_s},
        ScanCase{"but not before a line", " Gen 1:2 two\r\n", u"Gen 1:2 ", RecordRead::Line, Match::Last,
                 std::nullopt},
        ScanCase{"a quoted field holds commas", "\"Gen-1-3-a,b\" rest\r\n", u"Gen-1-3-", RecordRead::Field,
                 Match::Last, u"a,b"_s},
        ScanCase{"a key across a comma is no match", "Gen-1,2-1-x\r\n", u"Gen-1,2-1-", RecordRead::Field,
                 Match::Last, std::nullopt},
        ScanCase{"a key across a line end is no match", "Gen 1:1\r\nrest\r\n", u"Gen 1:1\r\nr",
                 RecordRead::Line, Match::Last, std::nullopt},
        ScanCase{"LF-only line ends", "Gen-1-1-a\nGen-1-2-b\n", u"Gen-1-2-", RecordRead::Field, Match::Last,
                 u"b"_s},
        ScanCase{"CR-only line ends", "Gen-1-1-a\rGen-1-2-b\r", u"Gen-1-2-", RecordRead::Field, Match::Last,
                 u"b"_s},
        ScanCase{"no line end after the last line", "Gen-1-1-a\r\nGen-1-2-b", u"Gen-1-2-", RecordRead::Field,
                 Match::Last, u"b"_s},
        ScanCase{"a NUL byte in the text", QByteArray("Gen-1-1-a\0b\r\n", 12), u"Gen-1-1-", RecordRead::Field,
                 Match::Last, QString(u"a"_s + QChar(0) + u"b"_s)},
        ScanCase{"a record with nothing after its key", "Gen-1-1-\r\n", u"Gen-1-1-", RecordRead::Field,
                 Match::Last, u""_s},
        ScanCase{"a truncated record", "Gen-1-1\r\n", u"Gen-1-1-", RecordRead::Field, Match::Last,
                 std::nullopt},
        ScanCase{"Windows-1252 text is decoded", "Gen 1:1 \xE9t\xE9 \x80\r\n", u"Gen 1:1 ", RecordRead::Line,
                 Match::Last, u"été €"_s},
        ScanCase{"an accented key", "G\xE9n-1-1-x\r\n", u"Gén-1-1-", RecordRead::Field, Match::Last, u"x"_s},
        ScanCase{"a key with no Windows-1252 byte", "G?n-1-1-x\r\n", u"G\u0142n-1-1-", RecordRead::Field,
                 Match::Last, std::nullopt},
        ScanCase{"an empty line only", "\r\n", u"Gen-1-1-", RecordRead::Field, Match::Last, std::nullopt}));

// A file that cannot be read or is empty is an error, unlike a readable file without the key,
// which gives no value. Callers have to handle both outcomes.
TEST(ReaderCore, MissingOrEmptyFileFails) {
    InstallTree tree;
    EXPECT_THROW(findVerse(kModule, u"Gen-1-1-"_s, RecordRead::Field, Match::Last), FileError);
    tree.write(kModule, QByteArray());
    EXPECT_THROW(findVerse(kModule, u"Gen-1-1-"_s, RecordRead::Line, Match::First), FileError);
    // Writing a file below "dir" makes that path a folder, and opening a folder must fail like a
    // missing file.
    tree.write(u"\\modules\\x\\dir\\keep.txt"_s, "x");
    EXPECT_THROW(findVerse(u"\\modules\\x\\dir"_s, u"x"_s, RecordRead::Line, Match::First), FileError);
}

TEST(ReaderCore, LongLinesAndManyFalseHitsStayLinear) {
    InstallTree tree;
    // A 1 MB line full of the key's tail, then the record: each occurrence is checked once.
    QByteArray bytes = "x";
    // The leading "x" keeps this line from starting with the key, so none of the 210000 repeats,
    // 1050000 bytes in all, is a match. Only the short line after it is.
    bytes += QByteArray("-1-1-").repeated(210000);
    bytes += "\r\n-1-1-found\r\n";
    tree.write(kModule, bytes);
    EXPECT_EQ(findVerse(kModule, u"-1-1-"_s, RecordRead::Field, Match::Last), u"found"_s);
    EXPECT_EQ(findVerse(kModule, u"-1-1-"_s, RecordRead::Line, Match::First), u"found"_s);
    // A 1 MB record is read whole.
    QByteArray big = "Gen 1:1 " + QByteArray(1 << 20, 'a') + "\r\n";
    tree.write(kModule, big);
    const std::optional<QString> text = findVerse(kModule, u"Gen 1:1 "_s, RecordRead::Line, Match::Last);
    // The next line reads the value, so the test has to stop here if there is none.
    ASSERT_TRUE(text);
    // The size counts the text alone, 1048576 characters, without the eight of the key or the line
    // end.
    EXPECT_EQ(text->size(), 1 << 20);
}

TEST(ReaderCore, FieldsAfterQuotedAndManyFieldsPerLine) {
    InstallTree tree;
    // The first key lies inside a quoted field, after a comma that does not split it, so only the
    // second one starts a record.
    EXPECT_EQ(scan(tree, "\"a,Gen-1-1-no\",Gen-1-1-yes\r\n", u"Gen-1-1-"_s, RecordRead::Field, Match::Last),
              u"yes"_s);
    // First and last also apply within one line: fields four and six both match, and each text
    // ends at its next comma.
    EXPECT_EQ(
        scan(tree, "a,b,c,Gen-1-1-one,d,Gen-1-1-two,e\r\n", u"Gen-1-1-"_s, RecordRead::Field, Match::First),
        u"one"_s);
    EXPECT_EQ(
        scan(tree, "a,b,c,Gen-1-1-one,d,Gen-1-1-two,e\r\n", u"Gen-1-1-"_s, RecordRead::Field, Match::Last),
        u"two"_s);
}

struct NumberCase {
    const char16_t* text;
    const char16_t* expected;
};

// Reading stops at the first character that cannot belong to the number, so "3a" gives 3 and "1/2"
// gives 1. No number at all counts as 0. Padding only fills up to two digits, so "150" stays as it
// is.
TEST(ReaderCore, TwoDigitNumberReadsTheLeadingValue) {
    const NumberCase cases[] = {{u"1", u"01"},  {u"9", u"09"},    {u"10", u"10"}, {u"12", u"12"},
                                {u"01", u"01"}, {u" 1", u"01"},   {u"", u"00"},   {u"abc", u"00"},
                                {u"3a", u"03"}, {u"150", u"150"}, {u"1/2", u"01"}};
    for (const NumberCase& c : cases)
        EXPECT_EQ(twoDigitNumber(QString::fromUtf16(c.text)), QString::fromUtf16(c.expected))
            << QString::fromUtf16(c.text).toStdString();
}

TEST(ReaderCore, ReplacementRulesRunInOrder) {
    EXPECT_EQ(tildesToCommas(u"a~b~~"_s), u"a,b,,");
    // "c" becomes "x" before "x" is looked at by a later rule.
    constexpr ReplacementRow chained[] = {{u"c", u"x"}, {u"x", u"y"}};
    // The first rule turns "cx" into "xx" and the second turns that into "yy". A single pass
    // applying both rules at once would give "xy".
    EXPECT_EQ(replaceRows(u"cx"_s, chained), u"yy");
    constexpr ReplacementRow pairs[] = {{u"aa", u"b"}};
    // Matches are taken from the left without overlap: the first two letters become "b" and the
    // third is left over.
    EXPECT_EQ(replaceRows(u"aaa"_s, pairs), u"ba");
}

}  // namespace
}  // namespace kestrin::test
