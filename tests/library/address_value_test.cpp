#include <gtest/gtest.h>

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
