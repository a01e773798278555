// The book styles the tagged, Strong-tagged, Diaglott and Fillion readers look names up in.
#include <gtest/gtest.h>

#include "readers/book_tables.h"

namespace kestrin {
namespace {

struct StyleCase {
    const char16_t* style;
    const char16_t* name;
    const char16_t* code;  // empty: no row
};

class ReaderBookStyle : public ::testing::TestWithParam<StyleCase> {};

TEST_P(ReaderBookStyle, LooksTheNameUpExactly) {
    const StyleCase& c = GetParam();
    EXPECT_EQ(bookCode(QString::fromUtf16(c.style), QString::fromUtf16(c.name)), QString::fromUtf16(c.code))
        << QString::fromUtf16(c.style).toStdString() << " / " << QString::fromUtf16(c.name).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    BookStyles, ReaderBookStyle,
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

TEST(ReaderBookStyles, RowCounts) {
    const struct {
        const char16_t* style;
        int rows;
    } counts[] = {{u"E3-LXX", 58}, {u"EN-OT", 39}, {u"EN-NT", 27}, {u"BJ", 73}};
    // Every name of the master list and of the other lists the styles name, counted once.
    QStringList names = frenchMasterList();
    names << u"Judith"_qs << u"Tobie"_qs << u"1 Maccabées"_qs << u"2 Maccabées"_qs << u"3 Maccabées"_qs
          << u"4 Maccabées"_qs << u"Odes"_qs << u"Chant de Salomon"_qs << u"Sagesse"_qs << u"Siracide"_qs
          << u"Psaume de Salomon"_qs << u"Micah"_qs << u"Nahum"_qs << u"Habbacuc"_qs << u"Isaïe"_qs
          << u"Baruch"_qs << u"Epître de Jérémie"_qs << u"Susanna"_qs << u"Bel et Draco"_qs
          << u"Ecclésiastique"_qs << u"Ezékiel"_qs;
    for (const auto& c : counts) {
        int n = 0;
        for (const QString& name : names)
            if (!bookCode(QString::fromUtf16(c.style), name).isEmpty()) ++n;
        EXPECT_EQ(n, c.rows) << QString::fromUtf16(c.style).toStdString();
    }
}

}  // namespace
}  // namespace kestrin
