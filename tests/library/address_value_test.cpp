#include <gtest/gtest.h>

#include "library/library_viewers.h"
#include "support/test_env.h"

using namespace kestrin;

// A value put into a web address: what could change the address's structure or be read as an
// escape is percent-encoded as UTF-8; the rest goes out as typed.
TEST(AddressValue, EncodesWhatCouldChangeTheAddress) {
    const struct {
        QString value;
        QString expected;
    } cases[] = {
        {u"Jean"_qs, u"Jean"_qs},
        {u"Genèse"_qs, u"Genèse"_qs},
        {u"a&b=c#d?e;f/g\\h"_qs, u"a%26b=c%23d%3Fe%3Bf%2Fg%5Ch"_qs},
        {u"3 4\t5"_qs, u"3%204%095"_qs},
        {u"%26"_qs, u"%2526"_qs},
        {u"100%"_qs, u"100%25"_qs},
        {u"a+b"_qs, u"a%2Bb"_qs},
        {u"1"_qs + QChar(0xA0) + u"Jean"_qs, u"1%C2%A0Jean"_qs},
        {u"."_qs, u"%2E"_qs},
        {u".."_qs, u"%2E%2E"_qs},
        {u"..."_qs, u"..."_qs},
        {u"1.2"_qs, u"1.2"_qs},
        {u"../x"_qs, u"..%2Fx"_qs},
        {u""_qs, u""_qs},
    };
    for (const auto& c : cases) EXPECT_EQ(addressValue(c.value), c.expected) << c.value.toStdString();
}
