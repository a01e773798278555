#include "readers/book_tables.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

struct StyleCase {
    const char16_t* style;
    const char16_t* name;
    const char16_t* code;  // empty: no row
};

class BookStyleTest : public ::testing::TestWithParam<StyleCase> {};

TEST_P(BookStyleTest, LooksTheNameUpExactly) {
    const StyleCase& c = GetParam();
    EXPECT_EQ(bookCode(QString::fromUtf16(c.style), QString::fromUtf16(c.name)), QString::fromUtf16(c.code))
        << QString::fromUtf16(c.style).toStdString() << " / " << QString::fromUtf16(c.name).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    BookTables, BookStyleTest,
    ::testing::Values(
        // E3: the reference verse line codes
        StyleCase{u"E3", u"Genèse", u"Gen"}, StyleCase{u"E3", u"Philippiens", u"Phi"},
        StyleCase{u"E3", u"Philémon", u"Phm"}, StyleCase{u"E3", u"Job", u"Job"},
        StyleCase{u"E3", u"Cantique des cantiques", u"Sol"}, StyleCase{u"E3", u"Esaïe", u"Isa"},
        StyleCase{u"E3", u"Nahoum", u"Nah"}, StyleCase{u"E3", u"1 Samuel", u"1Sa"},
        StyleCase{u"E3", u"3 Jean", u"3Jo"}, StyleCase{u"E3", u"Révélation", u"Rev"},
        StyleCase{u"E3", u"Sophonie", u"Zep"}, StyleCase{u"E3", u"Jacques", u"Jam"},
        // exact comparison: case, accents, other spellings
        StyleCase{u"E3", u"genèse", u""}, StyleCase{u"E3", u"Genese", u""}, StyleCase{u"E3", u"Isaïe", u""},
        StyleCase{u"E3", u"Judith", u""}, StyleCase{u"E3", u"Baruch", u""}, StyleCase{u"E3", u"", u""},
        StyleCase{u"E3", u"Genèse ", u""},
        // E3b: the reverse
        StyleCase{u"E3b", u"Gen", u"Genèse"}, StyleCase{u"E3b", u"Phi", u"Philippiens"},
        StyleCase{u"E3b", u"Phm", u"Philémon"}, StyleCase{u"E3b", u"Rev", u"Révélation"},
        StyleCase{u"E3b", u"Jdt", u""}, StyleCase{u"E3b", u"gen", u""},
        // F3: the coded verse record codes
        StyleCase{u"F3", u"Genèse", u"Gen"}, StyleCase{u"F3", u"Nombres", u"Nom"},
        StyleCase{u"F3", u"1 Samuel", u"Samun"}, StyleCase{u"F3", u"2 Samuel", u"Samde"},
        StyleCase{u"F3", u"1 Chroniques", u"UnCr"}, StyleCase{u"F3", u"2 Chroniques", u"DeCr"},
        StyleCase{u"F3", u"Philippiens", u"Php"}, StyleCase{u"F3", u"Philémon", u"Phi"},
        StyleCase{u"F3", u"1 Corinthiens", u"UnCo"}, StyleCase{u"F3", u"Jean", u"Jea"},
        StyleCase{u"F3", u"Luc", u"Luc"}, StyleCase{u"F3", u"Jude", u"Jude"},
        StyleCase{u"F3", u"3 Jean", u"TrJn"}, StyleCase{u"F3", u"Tobie", u""},
        // FR: the master list names themselves
        StyleCase{u"FR", u"Ezéchiel", u"Ezéchiel"}, StyleCase{u"FR", u"Ezékiel", u""},
        // a style the set does not hold
        StyleCase{u"XX", u"Genèse", u""}));

TEST(BookTables, MasterListHoldsTheSixtySixBooksInCanonicalOrder) {
    const QStringList& l = frenchMasterList();
    ASSERT_EQ(l.size(), 66);
    EXPECT_EQ(l.first(), u"Genèse");
    EXPECT_EQ(l.at(kOldTestamentBooks - 1), u"Malachie");
    EXPECT_EQ(l.at(kOldTestamentBooks), u"Matthieu");
    EXPECT_EQ(l.last(), u"Révélation");
    EXPECT_EQ(QStringList(l).removeDuplicates(), 0);
}

TEST(BookTables, EveryBookHasItsOwnCodeAndE3bGivesItBack) {
    QStringList e3, f3;
    for (const QString& name : frenchMasterList()) {
        const QString code = bookCode(u"E3"_qs, name);
        ASSERT_EQ(code.size(), 3) << name.toStdString();
        EXPECT_EQ(bookNameOfE3(code), name);
        e3 << code;
        f3 << bookCode(u"F3"_qs, name);
    }
    EXPECT_EQ(QStringList(e3).removeDuplicates(), 0);
    EXPECT_EQ(QStringList(f3).removeDuplicates(), 0);
    for (const QString& c : f3) EXPECT_TRUE(c.size() >= 3 && c.size() <= 5) << c.toStdString();
}

TEST(BookTables, NewTestamentRowsLeaveTheOldTestamentOut) {
    EXPECT_EQ(bookCode(u"F3"_qs, u"Matthieu"_qs, BookRows::NewTestament), u"Mat");
    EXPECT_EQ(bookCode(u"F3"_qs, u"Philémon"_qs, BookRows::NewTestament), u"Phi");
    EXPECT_EQ(bookCode(u"F3"_qs, u"Genèse"_qs, BookRows::NewTestament), u"");
    EXPECT_EQ(bookCode(u"F3"_qs, u"Malachie"_qs, BookRows::NewTestament), u"");
    EXPECT_TRUE(hasBookStyle(u"E3b"_qs));
    EXPECT_FALSE(hasBookStyle(u"e3"_qs));
}

}  // namespace
}  // namespace kestrin
