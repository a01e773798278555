/*
 * Checks the tables that turn a French book name into the code or title another module format
 * uses, and the E3b style that goes from code back to name. Rows of style, lookup key and expected
 * result run through one parameterised body, while the plain tests walk whole lists for what
 * single rows cannot show: order, uniqueness, row counts and the New Testament restriction. A miss
 * is an empty string, so an unknown name and an unknown style give the caller the same answer.
 */
#include "common/book_tables.h"

#include <gtest/gtest.h>

#include "common/work_titles.h"

using namespace Qt::StringLiterals;

namespace kestrin {
namespace {

// Holds literals as bare UTF-16 pointers, which the test body turns into QString. The field names
// follow the usual direction; in E3b rows they swap roles, so name holds "Gen" and code holds
// "Genèse".
struct StyleCase {
    const char16_t* style;
    const char16_t* name;
    const char16_t* code;  // empty: no row
};

class BookStyleTest : public ::testing::TestWithParam<StyleCase> {};

// QString treats null and empty as equal, so a row with an empty code accepts either as the answer
// for a miss.
TEST_P(BookStyleTest, LooksTheNameUpExactly) {
    const StyleCase& c = GetParam();
    EXPECT_EQ(bookCode(QString::fromUtf16(c.style), QString::fromUtf16(c.name)), QString::fromUtf16(c.code))
        << QString::fromUtf16(c.style).toStdString() << " / " << QString::fromUtf16(c.name).toStdString();
}

// The same code can mean different books in different styles: "Phi" is Philippiens in E3 but
// Philémon in F3. A code must therefore be read back only with the style that produced it.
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
    // Stops here on a wrong size, because the index accesses below need the full list.
    ASSERT_EQ(l.size(), 66);
    EXPECT_EQ(l.first(), u"Genèse");
    // The constant is a count, so count minus one is the last Old Testament index and the count
    // itself is the first New Testament index.
    EXPECT_EQ(l.at(kOldTestamentBooks - 1), u"Malachie");
    EXPECT_EQ(l.at(kOldTestamentBooks), u"Matthieu");
    EXPECT_EQ(l.last(), u"Révélation");
    // removeDuplicates changes the list it runs on and returns how many entries it removed, hence
    // the copy and the expected 0.
    EXPECT_EQ(QStringList(l).removeDuplicates(), 0);
}

// Sends each master list name to E3 and back. Two books sharing a code would break this, since one
// code can give back only one name.
TEST(BookTables, EveryBookHasItsOwnCodeAndE3bGivesItBack) {
    QStringList e3, f3;
    for (const QString& name : frenchMasterList()) {
        const QString code = bookCode(u"E3"_s, name);
        // A missing book gives an empty code, which fails here before the round trip is tried with
        // it.
        ASSERT_EQ(code.size(), 3) << name.toStdString();
        EXPECT_EQ(bookNameOfE3(code), name);
        e3 << code;
        f3 << bookCode(u"F3"_s, name);
    }
    EXPECT_EQ(QStringList(e3).removeDuplicates(), 0);
    EXPECT_EQ(QStringList(f3).removeDuplicates(), 0);
    // The bounds fit codes from "Gen" (3) to "Samun" (5). They also catch one book without an F3
    // row, which the duplicate check would let through as a single empty string.
    for (const QString& c : f3) EXPECT_TRUE(c.size() >= 3 && c.size() <= 5) << c.toStdString();
}

// The rows argument narrows the search, not the codes: Matthieu and Philémon keep their F3 codes,
// while Genèse and Malachie, the first and last Old Testament books, become misses.
TEST(BookTables, NewTestamentRowsLeaveTheOldTestamentOut) {
    EXPECT_EQ(bookCode(u"F3"_s, u"Matthieu"_s, BookRows::NewTestament), u"Mat");
    EXPECT_EQ(bookCode(u"F3"_s, u"Philémon"_s, BookRows::NewTestament), u"Phi");
    EXPECT_EQ(bookCode(u"F3"_s, u"Genèse"_s, BookRows::NewTestament), u"");
    EXPECT_EQ(bookCode(u"F3"_s, u"Malachie"_s, BookRows::NewTestament), u"");
    EXPECT_TRUE(hasBookStyle(u"E3b"_s));
    // Style names are compared with case, as book names are.
    EXPECT_FALSE(hasBookStyle(u"e3"_s));
}

// The styles of the tagged, Strong-tagged, Diaglott and Fillion readers.
INSTANTIATE_TEST_SUITE_P(
    ReaderStyles, BookStyleTest,
    ::testing::Values(
        // E3-LXX: the 39 Old Testament rows of E3, then the Septuagint's own names
        StyleCase{u"E3-LXX", u"Genèse", u"Gen"}, StyleCase{u"E3-LXX", u"Malachie", u"Mal"},
        StyleCase{u"E3-LXX", u"Matthieu", u""}, StyleCase{u"E3-LXX", u"Judith", u"Jdt"},
        StyleCase{u"E3-LXX", u"Bel et Draco", u"Bel"}, StyleCase{u"E3-LXX", u"Epître de Jérémie", u"Epj"},
        StyleCase{u"E3-LXX", u"Chant de Salomon", u"Sol"},
        StyleCase{u"E3-LXX", u"Cantique des cantiques", u"Sol"}, StyleCase{u"E3-LXX", u"Isaïe", u"Isa"},
        StyleCase{u"E3-LXX", u"Esaïe", u"Isa"}, StyleCase{u"E3-LXX", u"Micah", u"Mic"},
        StyleCase{u"E3-LXX", u"judith", u""},
        // E3-OT: no New Testament row
        StyleCase{u"E3-OT", u"Psaumes", u"Psa"}, StyleCase{u"E3-OT", u"Jean", u""},
        // EN-OT and the analytic Septuagint's two differing rows
        StyleCase{u"EN-OT", u"Cantique des cantiques", u"Song of Salomon"},
        StyleCase{u"EN-OT", u"Néhémie", u"Nehemiah"}, StyleCase{u"EN-OT", u"Esaïe", u"Isaiah"},
        StyleCase{u"EN-OT", u"Habaquq", u"Habakkuk"}, StyleCase{u"EN-OT", u"Matthieu", u""},
        StyleCase{u"EN-LXXM", u"Néhémie", u"Nehemia"}, StyleCase{u"EN-LXXM", u"Esaïe", u"Isaiah "},
        StyleCase{u"EN-LXXM", u"1 Rois", u"1 Kings"}, StyleCase{u"EN-LXXM", u"Judith", u""},
        // EN-NT
        StyleCase{u"EN-NT", u"Philippiens", u"Phillippians"},
        StyleCase{u"EN-NT", u"Révélation", u"Revelation"}, StyleCase{u"EN-NT", u"Jude", u"Jude"},
        StyleCase{u"EN-NT", u"Genèse", u""},
        // BJ: the Fillion codes, under the deuterocanonical list's names
        StyleCase{u"BJ", u"1 Samuel", u"I S"}, StyleCase{u"BJ", u"Tobie", u"Tb"},
        StyleCase{u"BJ", u"Isaïe", u"Is"}, StyleCase{u"BJ", u"Esaïe", u""},
        StyleCase{u"BJ", u"Ezékiel", u"Ez"}, StyleCase{u"BJ", u"Ezéchiel", u""},
        StyleCase{u"BJ", u"Ecclésiastique", u"Si"}, StyleCase{u"BJ", u"1 Thessaloniciens", u"I Thes"},
        StyleCase{u"BJ", u"2 Thessaloniciens", u"II Thes"}, StyleCase{u"BJ", u"Hébreux", u"Hébr"},
        StyleCase{u"BJ", u"Révélation", u"Apoc"}));

// The books beyond the 66: the works of Josephus under the codes of their titles, the further books
// of the Septuagint under those of its text; the word search reads the same codes but one.
TEST(BookTables, BooksBeyondTheBibleHaveTheirModulesCodes) {
    const std::vector<BeyondTheBibleRow>& rows = booksBeyondTheBible();
    // The loop below relies on the row order: indexes 0 to 3 are the Josephus works, 4 to 17 the
    // Septuagint books.
    ASSERT_EQ(rows.size(), 18u);
    for (size_t i = 0; i < rows.size(); ++i) {
        const QString code = QString::fromUtf16(rows[i].code), name = QString::fromUtf16(rows[i].name);
        SCOPED_TRACE(name.toStdString());
        // The row's code must agree with the table its corpus uses, so a code changed in one place
        // but not in the other fails here.
        EXPECT_EQ(i < 4 ? workCode(WorkCorpus::Josephus, name) : bookCode(u"E3-LXX"_s, name), code);
        EXPECT_TRUE(bookCode(u"FR"_s, name).isEmpty());  // none of the 66
        // The one differing row has "Epj" as its code and "Spj" for the word search.
        EXPECT_EQ(QString::fromUtf16(rows[i].searchCode), name == u"Epître de Jérémie" ? u"Spj"_s : code);
    }
}

// Counts the names each style answers, which catches a row lost or added by accident. For E3-LXX,
// 58 is the 39 Old Testament rows plus 19 further names.
TEST(ReaderBookStyles, RowCounts) {
    const struct {
        const char16_t* style;
        int rows;
    } counts[] = {{u"E3-LXX", 58}, {u"EN-OT", 39}, {u"EN-NT", 27}, {u"BJ", 73}};
    // Every name of the master list and of the other lists the styles name, counted once.
    QStringList names = frenchMasterList();
    // A name already in the master list must not be added, or it would count twice. Variant
    // spellings such as Isaïe beside Esaïe are separate keys, so they do belong here. A new row
    // under a new name has to be listed too before the count can see it.
    names << u"Judith"_s << u"Tobie"_s << u"1 Maccabées"_s << u"2 Maccabées"_s << u"3 Maccabées"_s
          << u"4 Maccabées"_s << u"Odes"_s << u"Chant de Salomon"_s << u"Sagesse"_s << u"Siracide"_s
          << u"Psaume de Salomon"_s << u"Micah"_s << u"Nahum"_s << u"Habbacuc"_s << u"Isaïe"_s << u"Baruch"_s
          << u"Epître de Jérémie"_s << u"Susanna"_s << u"Bel et Draco"_s << u"Ecclésiastique"_s
          << u"Ezékiel"_s;
    for (const auto& c : counts) {
        int n = 0;
        for (const QString& name : names)
            if (!bookCode(QString::fromUtf16(c.style), name).isEmpty()) ++n;
        EXPECT_EQ(n, c.rows) << QString::fromUtf16(c.style).toStdString();
    }
}

}  // namespace
}  // namespace kestrin
