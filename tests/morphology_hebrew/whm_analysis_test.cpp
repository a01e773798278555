#include "morphology_hebrew/whm_analysis.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

using namespace kestrin;

TEST(WhmAnalysis, LemmaShownReversedWithItsEndsInPlace) {
    struct Case {
        const char16_t* item;
        const char16_t* shown;
    } cases[] = {
        {u" )E:LOHIYM@ncmpa", u"~yhla"},  // last letter mem at the left in its final form
        {u" R\")$IYT@ncfsa", u"tyvar"},
        {u" )EREC@ncfsa", u"#ra"},  // final tsade
        {u" BFRF)@vqp3ms", u"arb"},
        {u" MELEK:@ncmsa", u"$lm"},  // first letter mem stays normal at the right
        {u" NFTAN@vqp3ms", u"!tn"},  // final nun at the left, normal nun at the right
        {u" B@Pp", u"b"},            // one letter: unchanged
        {u" ncmsa", u""},            // no "@": no lemma
        {u"", u""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(whmLemmaForDisplay(QString::fromUtf16(c.item)), QString::fromUtf16(c.shown))
            << QString::fromUtf16(c.item).toStdString();
}

TEST(WhmAnalysis, StrongNumberFromTheTokenList) {
    const QStringList tokens = {
        u""_s,          u"<07225> tysarb"_s, u"<01254> (8804) arb"_s, u"<0430> Myhla"_s,
        u"<0853> ta"_s, u"<0776> Urah"_s,    u"nothing here x"_s};
    struct Case {
        const char16_t* form;
        const char16_t* number;
    } cases[] = {
        {u"tyvarb", u"07225"}, {u"arb", u"01254"},  // leading zeros kept
        {u"~yhla", u"0430"},   {u"#rah", u"0776"},  // final forms through the OLBHEB coding
        {u"-ta", u"0853"},                          // a leading "-" is dropped
        {u"a", u""},                                // one letter: no look-up
        {u"zz", u""},                               // not in the list
        {u"x", u""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(whmStrongNumber(QString::fromUtf16(c.form), tokens), QString::fromUtf16(c.number))
            << QString::fromUtf16(c.form).toStdString();
    EXPECT_EQ(whmStrongNumber(u"ab"_s, {u"no number ab"_s}), QString());  // no ">" on the line
}

TEST(WhmAnalysis, FirstSenseAndGloss) {
    const StrongSense s =
        whmFirstSense({u"07225 rê'shîyth"_s, u"LSG - old"_s, u"LSG - commencement 12, prémices 3; début"_s,
                       u"1) premier, commencement"_s, u"2) meilleur"_s, u"LSG - after"_s});
    EXPECT_EQ(s.definition, u"premier, commencement\r\n-LSG - commencement 12, prémices 3; début"_s);
    // The blank before a removed number stays: the text is trimmed before it is cut.
    EXPECT_EQ(whmFirstGloss(s.glossLine), u"commencement "_s);

    const StrongSense none = whmFirstSense({u"LSG - lumière 2 (du jour)"_s, u"sans sens"_s});
    EXPECT_EQ(none.definition, QString());
    EXPECT_EQ(whmFirstGloss(none.glossLine), u"lumière  "_s);
    EXPECT_EQ(whmFirstGloss(u"LSG - créer; former"_s), u"créer"_s);
    EXPECT_EQ(whmFirstGloss(QString()), QString());
}

TEST(WhmAnalysis, CodeOfTheChosenWord) {
    const QStringList lines = {u""_s, u" R\")$IYT@ncfsa"_s, u" BFRF)@vqp3ms"_s};
    EXPECT_EQ(whmCodeOf(u" BFRF)@vqp3ms"_s, lines), u"vqp3ms"_s);
    EXPECT_EQ(whmCodeOf(QString(), lines), u"ncfsa"_s);   // nothing chosen: the first word
    EXPECT_EQ(whmCodeOf(u"ncmsa"_s, lines), u"ncmsa"_s);  // no "@" and on no line: the whole text
}
