/*
 * Pins down what the string helpers return at their edges: blanks, accented letters, one-based
 * positions, overlapping matches and malformed numbers. The tests share no state and can run in
 * any order; the longer ones loop over a table of inputs and expected values, printing the input
 * when a case fails.
 */
#include "common/vbstring.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

using namespace kestrin::vb;

TEST(VbString, TrimRemovesBlanksOnly) {
    EXPECT_EQ(Trim(u"  a b  "_s), u"a b"_s);
    // Tabs and line ends are kept: only the space character counts as a blank.
    EXPECT_EQ(Trim(u"\ta\t"_s), u"\ta\t"_s);
    EXPECT_EQ(Trim(u"\r\nx "_s), u"\r\nx"_s);
    EXPECT_EQ(LTrim(u"  x "_s), u"x "_s);
    EXPECT_EQ(RTrim(u"  x "_s), u"  x"_s);
    EXPECT_EQ(Trim(u"   "_s), QString());
}

TEST(VbString, CaseMappingCoversWindows1252Letters) {
    EXPECT_EQ(UCase(u"genèse éàçœšžÿ"_s), u"GENÈSE ÉÀÇŒŠŽŸ"_s);
    EXPECT_EQ(LCase(u"GENÈSE ÉÀÇŒŠŽŸ"_s), u"genèse éàçœšžÿ"_s);
    // Sharp s, the multiplication and division signs and the Greek coding's punctuation stay.
    EXPECT_EQ(UCase(u"ß÷×,.()"_s), u"ß÷×,.()"_s);
    // Case is folded but accents still distinguish letters.
    EXPECT_TRUE(equalsNoCase(u"Genèse"_s, u"GENÈSE"_s));
    EXPECT_FALSE(equalsNoCase(u"Genese"_s, u"Genèse"_s));
}

TEST(VbString, MidLeftRight) {
    const QString s = u"abcdef"_s;
    EXPECT_EQ(Mid(s, 1, 2), u"ab"_s);
    EXPECT_EQ(Mid(s, 3), u"cdef"_s);
    EXPECT_EQ(Mid(s, 6, 10), u"f"_s);
    EXPECT_EQ(Mid(s, 7), QString());
    // A start of 0 reads as 1, while a start past the end gives an empty string.
    EXPECT_EQ(Mid(s, 0, 2), u"ab"_s);
    EXPECT_EQ(Left(s, 10), s);
    EXPECT_EQ(Left(s, -1), QString());
    EXPECT_EQ(Right(s, 2), u"ef"_s);
}

TEST(VbString, InStrIsOneBased) {
    // Positions count from the whole string's beginning, not from start: "ab" sought from 2 in
    // "abab" gives 3. An empty find gives start itself up to one past the end, then 0.
    struct Case {
        qsizetype start;
        const char* s;
        const char* find;
        qsizetype expected;
    } cases[] = {
        {1, "Gen 1:1 ", "1:1 ", 5}, {1, "abc", "d", 0}, {2, "abab", "ab", 3}, {1, "abc", "", 1},
        {4, "abc", "", 4},          {5, "abc", "", 0},  {1, "", "a", 0},      {0, "abc", "a", 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(InStr(c.start, QString::fromLatin1(c.s), QString::fromLatin1(c.find)), c.expected)
            << c.s << " / " << c.find << " from " << c.start;
    EXPECT_EQ(InStrRev(u"a:b:c"_s, u":"_s), 4);
    EXPECT_EQ(InStrRev(u"abc"_s, u":"_s), 0);
}

TEST(VbString, ReplaceIsLeftToRightWithoutOverlap) {
    EXPECT_EQ(Replace(u"a~b~c"_s, u"~"_s, u","_s), u"a,b,c"_s);
    EXPECT_EQ(Replace(u"aaaa"_s, u"aa"_s, u"b"_s), u"bb"_s);
    // The first two letters become "a" and the third stays; rescanning would shrink the result to
    // "a".
    EXPECT_EQ(Replace(u"aaa"_s, u"aa"_s, u"a"_s), u"aa"_s);
    EXPECT_EQ(Replace(u"abc"_s, QString(), u"x"_s), u"abc"_s);
    // The replacement is not scanned again.
    EXPECT_EQ(Replace(u"ab"_s, u"a"_s, u"aa"_s), u"aab"_s);
}

TEST(VbString, ValReadsTheLeadingNumber) {
    // Blanks are skipped even between digits, so " 1 2 3" gives 123; &H1F is 16 + 15 = 31.
    struct Case {
        const char* s;
        double expected;
    } cases[] = {
        {"12", 12}, {"12/3", 12}, {" 1 2 3", 123}, {"-4", -4},   {"3.5x", 3.5},
        {"", 0},    {"abc", 0},   {"&H1F", 31},    {"&O17", 15}, {"1e3", 1000},
        {"+7", 7},  {"007", 7},   {"\t5", 5},      {"-", 0},     {".5", 0.5},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(Val(QString::fromLatin1(c.s)), c.expected) << c.s;
}

TEST(VbString, LeadingInteger) {
    // Unlike Val, a leading blank gives 0; a number too large stops at the maximum instead of
    // wrapping.
    struct Case {
        const char* s;
        qint64 expected;
    } cases[] = {
        {"12/3", 12}, {"", 0},   {"-1", -1}, {"abc", 0},
        {" 5", 0},    {"7a", 7}, {"--3", 0}, {"99999999999999999999999", std::numeric_limits<qint64>::max()},
    };
    for (const Case& c : cases) EXPECT_EQ(LeadingInteger(QString::fromLatin1(c.s)), c.expected) << c.s;
}
