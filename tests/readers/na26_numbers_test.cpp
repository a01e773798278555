// The chapter and verse of the NA26 reader: read as the number their text starts with, written
// back with two digits at least, in decimal on the digits whatever their number.
#include <gtest/gtest.h>

#include "readers/coded_records.h"
#include "readers/reader_core.h"
#include "readers_test_util.h"

using namespace Qt::StringLiterals;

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
    tree.write(u"\\modules\\NA26\\na26.txt"_s, "Mat-99999999999999999999-01 long\r\nMat-01-01 first\r\n");
    frmBible.get();
    QString livre = u"Matthieu"_s, chapitre = u"99999999999999999999"_s, verset = u"1"_s;
    fctLireNA26(livre, chapitre, verset);
    EXPECT_EQ(chapitre, u"99999999999999999999"_s);
    EXPECT_EQ(reference(), u"Matthieu 99999999999999999999:01"_s);
    EXPECT_EQ(passageText(), u"long"_s);
}

}  // namespace
}  // namespace kestrin::test
