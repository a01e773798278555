#include <gtest/gtest.h>

#include <QSet>

#include "common/cp1252.h"

using namespace Qt::StringLiterals;

using namespace kestrin;

TEST(Cp1252, AllBytesRoundTrip) {
    QByteArray all;
    for (int b = 0; b < 256; ++b) all.append(char(b));
    const QString text = cp1252::decode(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(cp1252::encode(text), all);
    // One character per byte, all distinct.
    QSet<QChar> seen(text.begin(), text.end());
    EXPECT_EQ(seen.size(), 256);
}

TEST(Cp1252, KnownCharacters) {
    struct Case {
        unsigned char byte;
        char16_t unicode;
    } cases[] = {
        {0x41, u'A'},   {0xE8, u'è'},      {0xC9, u'É'},   {0x80, u'€'},   {0x83, u'ƒ'},   {0x8C, u'Œ'},
        {0x9C, u'œ'},   {0x92, u'\u2019'}, {0x9F, u'Ÿ'},   {0xA7, u'§'},   {0x81, 0x0081}, {0x8D, 0x008D},
        {0x8F, 0x008F}, {0x90, 0x0090},    {0x9D, 0x009D}, {0x00, 0x0000},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cp1252::toChar(c.byte).unicode(), c.unicode) << int(c.byte);
        EXPECT_EQ(static_cast<unsigned char>(cp1252::toByte(QChar(c.unicode))), c.byte) << int(c.byte);
    }
}

TEST(Cp1252, CharactersWithoutAByteBecomeQuestionMarks) {
    EXPECT_EQ(cp1252::encode(u"a\u05D0b\u03B1"_s), QByteArray("a?b?"));
    EXPECT_FALSE(cp1252::hasByte(QChar(0x05D0)));
    EXPECT_TRUE(cp1252::hasByte(QChar(0x20AC)));
}

// The decoder takes sixteen bytes at a time when none of them is 0x80..0x9F: bytes on either side of
// that range, at every place of texts of every length around those blocks, decode as the byte alone
// does, and nothing is written past the text.
TEST(Cp1252, DecodesEveryByteAtEveryPlace) {
    for (int length = 1; length <= 49; ++length) {
        for (int at = 0; at < length; ++at) {
            for (int b : {0x00, 0x41, 0x7F, 0x80, 0x81, 0x8A, 0x9F, 0xA0, 0xC9, 0xFF}) {
                QByteArray bytes(length, 'e');
                bytes[at] = char(b);
                QString out(length + 1, u'#');
                cp1252::decodeInto(bytes, out.data());
                for (int i = 0; i < length; ++i)
                    ASSERT_EQ(out[i], cp1252::toChar(static_cast<unsigned char>(bytes[i])))
                        << "length " << length << " byte " << b << " at " << at << " place " << i;
                ASSERT_EQ(out[length], u'#') << "length " << length;
                ASSERT_EQ(cp1252::decode(bytes), out.first(length));
            }
        }
    }
}
