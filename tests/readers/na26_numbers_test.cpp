// The chapter and verse of the NA26 reader: read as the number their text starts with, written
// back with two digits at least, in decimal on the digits whatever their number.
#include <gtest/gtest.h>

#include "readers/reader_core.h"
#include "readers/coded_records.h"
#include "readers_test_util.h"

namespace kestrin::test {
namespace {

TEST(Na26Numbers, LongWholeNumbersKeepAllTheirDigits) {
    struct Case {
        const char* text;
        const char* written;
    };
    const Case cases[] = {
        {"99999999999999999999", "99999999999999999999"},
        {"12345678901234567890", "12345678901234567890"},
        {"9223372036854775808", "9223372036854775808"},
        {"1234567890123456789012345678901234567890", "1234567890123456789012345678901234567890"},
        {"0000000000000000000000007", "07"},
        {"1 2", "12"},  // blanks are skipped inside the number too
        {"+5", "05"},
        {"-5", "0-5"},  // below 10: a "0" in front, whatever the sign
        {"-0", "00"},
        {"1e20", "100000000000000000000"},
        {"1.5", "01.5"},
        {"&H10", "16"},
        {"0", "00"},
        {"", "00"},
        {"abc", "00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(twoDigitNumber(QString::fromLatin1(c.text)), QString::fromLatin1(c.written)) << c.text;
}

class Na26NumbersReader : public WindowTest {};

TEST_F(Na26NumbersReader, ATwentyDigitChapterIsShownWithItsDigits) {
    InstallTree tree;
    tree.write(QStringLiteral("\\modules\\NA26\\na26.txt"),
               "Mat-99999999999999999999-01 long\r\nMat-01-01 first\r\n");
    frmBible.get();
    QString livre = QStringLiteral("Matthieu"), chapitre = QStringLiteral("99999999999999999999"),
            verset = QStringLiteral("1");
    fctLireNA26(livre, chapitre, verset);
    EXPECT_EQ(chapitre, QStringLiteral("99999999999999999999"));
    EXPECT_EQ(reference(), QStringLiteral("Matthieu 99999999999999999999:01"));
    EXPECT_EQ(passageText(), QStringLiteral("long"));
}

}  // namespace
}  // namespace kestrin::test
