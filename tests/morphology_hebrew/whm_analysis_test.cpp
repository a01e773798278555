#include "morphology_hebrew/whm_analysis.h"

#include <gtest/gtest.h>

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
        u""_qs,          u"<07225> tysarb"_qs, u"<01254> (8804) arb"_qs, u"<0430> Myhla"_qs,
        u"<0853> ta"_qs, u"<0776> Urah"_qs,    u"nothing here x"_qs};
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
    EXPECT_EQ(whmStrongNumber(u"ab"_qs, {u"no number ab"_qs}), QString());  // no ">" on the line
}

TEST(WhmAnalysis, FirstSenseAndGloss) {
    const StrongSense s =
        whmFirstSense({u"07225 rê'shîyth"_qs, u"LSG - old"_qs, u"LSG - commencement 12, prémices 3; début"_qs,
                       u"1) premier, commencement"_qs, u"2) meilleur"_qs, u"LSG - after"_qs});
    EXPECT_EQ(s.definition, u"premier, commencement\r\n-LSG - commencement 12, prémices 3; début"_qs);
    // The blank before a removed number stays: the text is trimmed before it is cut.
    EXPECT_EQ(whmFirstGloss(s.glossLine), u"commencement "_qs);

    const StrongSense none = whmFirstSense({u"LSG - lumière 2 (du jour)"_qs, u"sans sens"_qs});
    EXPECT_EQ(none.definition, QString());
    EXPECT_EQ(whmFirstGloss(none.glossLine), u"lumière  "_qs);
    EXPECT_EQ(whmFirstGloss(u"LSG - créer; former"_qs), u"créer"_qs);
    EXPECT_EQ(whmFirstGloss(QString()), QString());
}

TEST(WhmAnalysis, CodeOfTheChosenWord) {
    const QStringList lines = {u""_qs, u" R\")$IYT@ncfsa"_qs, u" BFRF)@vqp3ms"_qs};
    EXPECT_EQ(whmCodeOf(u" BFRF)@vqp3ms"_qs, lines), u"vqp3ms"_qs);
    EXPECT_EQ(whmCodeOf(QString(), lines), u"ncfsa"_qs);    // nothing chosen: the first word
    EXPECT_EQ(whmCodeOf(u"ncmsa"_qs, lines), u"ncmsa"_qs);  // no "@" and on no line: the whole text
}
