#include <gtest/gtest.h>

#include <QUrl>

#include "library/library_viewers.h"
#include "support/test_env.h"

using namespace Qt::StringLiterals;

using namespace kestrin;

// A value put into a web address: what could change the address's structure or be read as an
// escape is percent-encoded as UTF-8; the rest goes out as typed.
TEST(AddressValue, EncodesWhatCouldChangeTheAddress) {
    const struct {
        QString value;
        QString expected;
    } cases[] = {
        {u"Jean"_s, u"Jean"_s},
        {u"Genèse"_s, u"Genèse"_s},
        {u"a&b=c#d?e;f/g\\h"_s, u"a%26b=c%23d%3Fe%3Bf%2Fg%5Ch"_s},
        {u"3 4\t5"_s, u"3%204%095"_s},
        {u"%26"_s, u"%2526"_s},
        {u"100%"_s, u"100%25"_s},
        {u"a+b"_s, u"a%2Bb"_s},
        {u"1"_s + QChar(0xA0) + u"Jean"_s, u"1%C2%A0Jean"_s},
        {u"."_s, u"%2E"_s},
        {u".."_s, u"%2E%2E"_s},
        {u"..."_s, u"..."_s},
        {u"1.2"_s, u"1.2"_s},
        {u"../x"_s, u"..%2Fx"_s},
        {u""_s, u""_s},
    };
    for (const auto& c : cases) EXPECT_EQ(addressValue(c.value), c.expected) << c.value.toStdString();
}

// The noncharacters U+nFFFE and U+nFFFF of planes 1 to 16 go out percent-encoded: left as they are,
// Qt's URL class sends them as a lone surrogate ("%ED%A0%BF..."), which decodes to no character.
// Other characters beyond the first plane, and a lone surrogate, stay as they are.
TEST(AddressValue, EncodesTheNoncharactersBeyondTheFirstPlane) {
    const auto ucs4 = [](char32_t c) { return QString::fromUcs4(&c, 1); };
    const struct {
        QString value;
        QString expected;
    } cases[] = {
        {ucs4(0x1FFFE), u"%F0%9F%BF%BE"_s},
        {ucs4(0x1FFFF), u"%F0%9F%BF%BF"_s},
        {u"a"_s + ucs4(0x10FFFF) + u"b"_s, u"a%F4%8F%BF%BFb"_s},
        {ucs4(0x2FFFE) + ucs4(0x2FFFE), u"%F0%AF%BF%BE%F0%AF%BF%BE"_s},
        {ucs4(0x1F600), ucs4(0x1F600)},
        {ucs4(0x1FFFD), ucs4(0x1FFFD)},
        {QString(QChar(0xFFFE)), QString(QChar(0xFFFE))},
        {QString(QChar(0xD83F)), QString(QChar(0xD83F))},
    };
    for (const auto& c : cases) EXPECT_EQ(addressValue(c.value), c.expected) << c.value.toStdString();

    // What the address carries decodes back to the value.
    const QString value = u"Jean"_s + ucs4(0x1FFFE);
    const QUrl url(webAddress(u"www.example.org"_s, u"/audio/"_s + addressValue(value) + u".mp3"_s));
    EXPECT_EQ(QUrl::fromPercentEncoding(url.path(QUrl::FullyEncoded).toUtf8()),
              u"/audio/"_s + value + u".mp3"_s);
}
