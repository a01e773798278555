// Where a stored verse line's reference ends: the reference the hit lists show, and the verse key
// that opens a verse in its module's shape.
#include "common/verse_lines.h"

#include <gtest/gtest.h>

#include "common/book_tables.h"
#include "common/cp1252.h"

using namespace Qt::StringLiterals;

namespace kestrin::test {
namespace {

// A verse key only where a line opens with a code of its module, then chapter and verse as the
// module writes them: every key shape of the sample modules, lines that carry a verse on and name a
// reference or an hour near their start, and verse texts that open with a number.
TEST(VerseLines, AVerseKeyOnlyWhereAVerseStartsInItsModulesShape) {
    // The NA26 text's shape, which no concordance searches: codes of the coded records, two digits.
    const VerseKeyShape na26(
        [] {
            std::vector<QByteArray> codes;
            for (const QString& c : bookCodes(QString::fromUtf16(kStyleF3), BookRows::NewTestament))
                codes.push_back(cp1252::encode(c));
            return codes;
        }(),
        '-', '-', ' ');
    const struct {
        const char* line;
        const VerseKeyShape& shape;
        qsizetype key;
    } cases[] = {
        // The shapes of the sample modules.
        {"Gen 1:1 Au commencement", verseKeyShape(VerseKeys::ReferenceLines), 8},
        {"1Sa 1:1 Il y avait", verseKeyShape(VerseKeys::ReferenceLines), 8},
        {"Gen 1:1  VEn evn (pd)", verseKeyShape(VerseKeys::ReferenceLines), 8},  // a tagged line's two blanks
        {"Sir 1:1 pa/sa sofi,a", verseKeyShape(VerseKeys::ReferenceLines), 8},   // the Septuagint's books
        {"Epj 1:1 dia.", verseKeyShape(VerseKeys::ReferenceLines), 8},
        {"Gen-1-1-Au commencement", verseKeyShape(VerseKeys::CodedRecords), 8},
        {"Samun-1-1-Il y avait", verseKeyShape(VerseKeys::CodedRecords), 10},
        {"UnCo-13-4-La charit\xe9", verseKeyShape(VerseKeys::CodedRecords), 10},
        {"Gen 1-1 Au commencement", verseKeyShape(VerseKeys::SpacedRecords), 8},
        {"Mt 5-3- Heureux", verseKeyShape(VerseKeys::Tresmontant), 7},
        {"Jn 1-1- Au commencement", verseKeyShape(VerseKeys::Tresmontant), 7},
        {"Mat-01-01 Biblos genesews", na26, 10},
        {"John 1:1 In the beginning", verseKeyShape(VerseKeys::Diaglott), 9},
        {"1 John 1:1 That which was", verseKeyShape(VerseKeys::Diaglott), 11},
        {"Jude 5 But I will", verseKeyShape(VerseKeys::Diaglott), 7},  // one chapter: the verse alone
        {"Jude 1:5 But I will", verseKeyShape(VerseKeys::Diaglott), 9},
        {"Did 1:1 There are two ways", verseKeyShape(VerseKeys::ApostolicFathers), 8},
        {"1Cl 1:1 The Church of God", verseKeyShape(VerseKeys::ApostolicFathers), 8},
        {"IIEp 1:1 x", verseKeyShape(VerseKeys::ApostolicFathers), 9},
        {"JAP 1:1 To the Emperor", verseKeyShape(VerseKeys::AnteNiceneFathers), 8},
        {"Ant 1:1 en arch", verseKeyShape(VerseKeys::Josephus), 8},
        {"ILI 1:1 mhnin aeide", verseKeyShape(VerseKeys::Homer), 8},
        // A verse text that opens with a number or a reference.
        {"Num 1:46 603 550 hommes", verseKeyShape(VerseKeys::ReferenceLines), 9},
        {"Mat 2:6 Mic 5:2 Et toi", verseKeyShape(VerseKeys::ReferenceLines), 8},
        {"Gen 119:176", verseKeyShape(VerseKeys::ReferenceLines), 11},  // a key and no text
        // Lines that carry a verse on: a reference or an hour near their start is no key.
        {"as in Isa 53:4 life comes", verseKeyShape(VerseKeys::ApostolicFathers), 0},
        {"Isa 53:4 life comes", verseKeyShape(VerseKeys::ApostolicFathers), 0},  // no work of theirs
        {"Il y a 3-4 jours", verseKeyShape(VerseKeys::SpacedRecords), 0},
        {"At 10:30 the", verseKeyShape(VerseKeys::ReferenceLines), 0},
        {"and the Word was with God,", verseKeyShape(VerseKeys::Diaglott), 0},
        {"said to them: 3:4 Go", verseKeyShape(VerseKeys::ReferenceLines), 0},
        {"Le 1-1 x", verseKeyShape(VerseKeys::Tresmontant), 0},
        // Another module's shape, a code in another case, a key broken off.
        {"Gen-1-1-Au", verseKeyShape(VerseKeys::ReferenceLines), 0},
        {"Gen 1:1 Au", verseKeyShape(VerseKeys::CodedRecords), 0},
        {"Gen 1-1 Au", verseKeyShape(VerseKeys::ReferenceLines), 0},
        {"gen 1:1 au", verseKeyShape(VerseKeys::ReferenceLines), 0},
        {"Gen 1:1x", verseKeyShape(VerseKeys::ReferenceLines), 0},
        {"Gen 1: x", verseKeyShape(VerseKeys::ReferenceLines), 0},
        {"Gen :1 x", verseKeyShape(VerseKeys::ReferenceLines), 0},
        {"Gen  1:1 x", verseKeyShape(VerseKeys::ReferenceLines), 0},
        {"Genesis 1:1 x", verseKeyShape(VerseKeys::ReferenceLines), 0},
        {"Jude 5 x", verseKeyShape(VerseKeys::ReferenceLines), 0},  // the verse alone only where usual
        {"", verseKeyShape(VerseKeys::ReferenceLines), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(verseKeyLength(c.line, c.shape), c.key) << c.line;
    // A key lies in the line's first 64 bytes.
    const QByteArray chapter(51, '1');
    EXPECT_EQ(verseKeyLength("Gen " + chapter + ":12 x", verseKeyShape(VerseKeys::ReferenceLines)), 59);
    EXPECT_EQ(verseKeyLength("Gen " + chapter + ":1234567 x", verseKeyShape(VerseKeys::ReferenceLines)), 64);
    EXPECT_EQ(verseKeyLength("Gen " + chapter + ":1234567", verseKeyShape(VerseKeys::ReferenceLines)), 63);
    EXPECT_EQ(verseKeyLength("Gen " + chapter + ":12345678 x", verseKeyShape(VerseKeys::ReferenceLines)), 0);
}

// The reference the hit lists show runs to the first blank at or after the line's first ":",
// whatever the module's key; each reader decides what a line without ":" or without that blank is.
// A line of bytes and the same line decoded read alike.
TEST(VerseLines, TheReferenceShownAndWhatEachReaderMakesOfIt) {
    constexpr qsizetype kNone = -2;  // no hit-list line or page reference: no verse line
    const struct {
        const char* line;
        qsizetype hitList, page, search;
    } cases[] = {
        {"Gen 1:1 Au commencement", 8, 8, 8},
        {"Gen 1:1  VEn", 8, 8, 8},
        {"as in Isa 53:4 life comes", 15, 15, 15},  // a line that carries a verse on shows one too
        {"Gen 1:1 Il dit: Va", 8, 8, 8},            // a later ":" is the verse's
        {"Gen 119:176", 0, 11, 11},                 // no blank after the ":"
        {"Gen-1-1-Au commencement", kNone, kNone, 11},
        {"Gen-1-1-Au", kNone, kNone, 10},
        {":a b", 3, 3, 3},
        {"", kNone, kNone, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const QByteArrayView bytes(c.line);
        const QString text = cp1252::decode(bytes);
        EXPECT_EQ(hitListReferenceLength(bytes).value_or(kNone), c.hitList);
        EXPECT_EQ(hitListReferenceLength(QStringView(text)).value_or(kNone), c.hitList);
        EXPECT_EQ(pageReferenceLength(bytes).value_or(kNone), c.page);
        EXPECT_EQ(pageReferenceLength(QStringView(text)).value_or(kNone), c.page);
        EXPECT_EQ(searchReferenceLength(bytes), c.search);
        EXPECT_EQ(searchReferenceLength(QStringView(text)), c.search);
    }
}

}  // namespace
}  // namespace kestrin::test
