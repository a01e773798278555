#include <gtest/gtest.h>

#include "common/vbstring.h"

using namespace kestrin::vb;

TEST(VbString, TrimRemovesBlanksOnly) {
    EXPECT_EQ(Trim(QStringLiteral("  a b  ")), QStringLiteral("a b"));
    EXPECT_EQ(Trim(QStringLiteral("\ta\t")), QStringLiteral("\ta\t"));
    EXPECT_EQ(Trim(QStringLiteral("\r\nx ")), QStringLiteral("\r\nx"));
    EXPECT_EQ(LTrim(QStringLiteral("  x ")), QStringLiteral("x "));
    EXPECT_EQ(RTrim(QStringLiteral("  x ")), QStringLiteral("  x"));
    EXPECT_EQ(Trim(QStringLiteral("   ")), QString());
}

TEST(VbString, CaseMappingCoversWindows1252Letters) {
    EXPECT_EQ(UCase(QStringLiteral("genèse éàçœšžÿ")), QStringLiteral("GENÈSE ÉÀÇŒŠŽŸ"));
    EXPECT_EQ(LCase(QStringLiteral("GENÈSE ÉÀÇŒŠŽŸ")), QStringLiteral("genèse éàçœšžÿ"));
    // Sharp s, the multiplication and division signs and the Greek coding's punctuation stay.
    EXPECT_EQ(UCase(QStringLiteral("ß÷×,.()")), QStringLiteral("ß÷×,.()"));
    EXPECT_TRUE(equalsNoCase(QStringLiteral("Genèse"), QStringLiteral("GENÈSE")));
    EXPECT_FALSE(equalsNoCase(QStringLiteral("Genese"), QStringLiteral("Genèse")));
}

TEST(VbString, MidLeftRight) {
    const QString s = QStringLiteral("abcdef");
    EXPECT_EQ(Mid(s, 1, 2), QStringLiteral("ab"));
    EXPECT_EQ(Mid(s, 3), QStringLiteral("cdef"));
    EXPECT_EQ(Mid(s, 6, 10), QStringLiteral("f"));
    EXPECT_EQ(Mid(s, 7), QString());
    EXPECT_EQ(Mid(s, 0, 2), QStringLiteral("ab"));
    EXPECT_EQ(Left(s, 10), s);
    EXPECT_EQ(Left(s, -1), QString());
    EXPECT_EQ(Right(s, 2), QStringLiteral("ef"));
}

TEST(VbString, InStrIsOneBased) {
    struct Case {
        qsizetype start;
        const char* s;
        const char* find;
        qsizetype expected;
    } cases[] = {
        {1, "Gen 1:1 ", "1:1 ", 5}, {1, "abc", "d", 0},  {2, "abab", "ab", 3}, {1, "abc", "", 1},
        {4, "abc", "", 4},          {5, "abc", "", 0},   {1, "", "a", 0},       {0, "abc", "a", 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(InStr(c.start, QString::fromLatin1(c.s), QString::fromLatin1(c.find)), c.expected)
            << c.s << " / " << c.find << " from " << c.start;
    EXPECT_EQ(InStrRev(QStringLiteral("a:b:c"), QStringLiteral(":")), 4);
    EXPECT_EQ(InStrRev(QStringLiteral("abc"), QStringLiteral(":")), 0);
}

TEST(VbString, ReplaceIsLeftToRightWithoutOverlap) {
    EXPECT_EQ(Replace(QStringLiteral("a~b~c"), QStringLiteral("~"), QStringLiteral(",")), QStringLiteral("a,b,c"));
    EXPECT_EQ(Replace(QStringLiteral("aaaa"), QStringLiteral("aa"), QStringLiteral("b")), QStringLiteral("bb"));
    EXPECT_EQ(Replace(QStringLiteral("aaa"), QStringLiteral("aa"), QStringLiteral("a")), QStringLiteral("aa"));
    EXPECT_EQ(Replace(QStringLiteral("abc"), QString(), QStringLiteral("x")), QStringLiteral("abc"));
    // The replacement is not scanned again.
    EXPECT_EQ(Replace(QStringLiteral("ab"), QStringLiteral("a"), QStringLiteral("aa")), QStringLiteral("aab"));
}

TEST(VbString, ValReadsTheLeadingNumber) {
    struct Case {
        const char* s;
        double expected;
    } cases[] = {
        {"12", 12},      {"12/3", 12},  {" 1 2 3", 123}, {"-4", -4},  {"3.5x", 3.5}, {"", 0},
        {"abc", 0},      {"&H1F", 31},  {"&O17", 15},    {"1e3", 1000}, {"+7", 7},   {"007", 7},
        {"\t5", 5},      {"-", 0},      {".5", 0.5},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(Val(QString::fromLatin1(c.s)), c.expected) << c.s;
}

TEST(VbString, LeadingInteger) {
    struct Case {
        const char* s;
        qint64 expected;
    } cases[] = {
        {"12/3", 12}, {"", 0}, {"-1", -1}, {"abc", 0}, {" 5", 0}, {"7a", 7}, {"--3", 0},
        {"99999999999999999999999", std::numeric_limits<qint64>::max()},
    };
    for (const Case& c : cases) EXPECT_EQ(LeadingInteger(QString::fromLatin1(c.s)), c.expected) << c.s;
}
