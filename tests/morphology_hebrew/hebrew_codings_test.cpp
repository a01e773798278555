#include <gtest/gtest.h>

#include "common/codings.h"

using namespace kestrin;

TEST(WhmToBwhebb, Conversions) {
    struct Case {
        const char16_t* in;
        const char16_t* out;
    } cases[] = {
        {u"", u""},         {u"k", u"k"},    // one character: no final form
        {u"m", u"m"},       {u"kl", u"$l"},  // reversed word ending in kaf
        {u"ml", u"~l"},                      // ... in mem
        {u"nb", u"!b"},     {u"cr", u"#r"}, {u"pr", u"@r"},     {u"  KL ", u"$l"},  // trimmed, lower-cased
        {u".wq", u"Wq"},     // a leading dot stays and forms ".w"
        {u"B.Q", u"bq"},     // an inner dot goes, the letter before stays lower case
        {u"a..b", u".b"},    // of two adjacent dots the second stays
        {u"r73)", u"ra"},    // digits vanish
        {u"#r", u"Xr"},      // "#" gives an upper-case X
        {u"m p", u"~@"},     // a blank and "p" give "@", the blank dropped
        {u"MIYA$", u"~yv"},  // vowels go, "$" gives "v"
        {u")a", u"a"},       // the letter "a" goes before ")" produces one
        {u"&f", u"f"},      {u"+(", u"j["}, {u"b/\"_~:", u"b"}, {u"e:b", u"b"},
        {u"a:f:bu", u"b"},  {u"zq", u"zq"},  // letters not in the table pass through
    };
    for (const Case& c : cases) {
        QString t = QString::fromUtf16(c.in);
        fctWHMtoBW(t);
        EXPECT_EQ(t, QString::fromUtf16(c.out)) << QString::fromUtf16(c.in).toStdString();
    }
}

TEST(BwhebbToOlbheb, Conversions) {
    struct Case {
        const char16_t* in;
        const char16_t* out;
    } cases[] = {
        {u"", u""},
        {u"~lv", u"Mls"},  // final mem
        {u"[r", u"er"},
        {u"sfv", u"oss"},     // "s" ends as "o", "f" and "v" as "s"
        {u"a.b d", u"ab d"},  // dots vanish, blanks stay
        {u"@#$%^&!+", u"PUKKKKNj"},
        {u"c", u"u"},
        {u"bry-dl", u"bry-dl"},  // none of the fifteen: unchanged
    };
    for (const Case& c : cases) {
        QString t = QString::fromUtf16(c.in);
        fctBWtoOLB(t);
        EXPECT_EQ(t, QString::fromUtf16(c.out)) << QString::fromUtf16(c.in).toStdString();
    }
}
