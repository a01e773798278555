// The conversions of Greek words in the Bwgrkn coding: lexicon keys, the web notation, the
// dictionary letters, and the reading of a tagged entry.
#include <gtest/gtest.h>

#include "app/frm_bible.h"
#include "library/frm_pdf.h"
#include "morphology_greek/greek_notations.h"
#include "support/recorders.h"
#include "support/test_env.h"

namespace kestrin::test {
namespace {

using namespace Qt::StringLiterals;

struct KeyCase {
    const char16_t* lemma;
    const char16_t* all;         // rows 1 to 15, then the capital rule (the NA27 analysis)
    const char16_t* septuagint;  // rows 1 to 12 and 14 (the LXX analysis)
    const char16_t* through12;   // rows 1 to 12 (the Apostolic Fathers analysis)
};

class MorphAccentTable : public ::testing::TestWithParam<KeyCase> {};

TEST_P(MorphAccentTable, KeyOfTheLemma) {
    const KeyCase& c = GetParam();
    const QString lemma = QString::fromUtf16(c.lemma);
    EXPECT_EQ(breathingBeforeCapital(morphAccentKey(lemma, AccentRows::All)), QString::fromUtf16(c.all));
    EXPECT_EQ(morphAccentKey(lemma, AccentRows::Through12And14), QString::fromUtf16(c.septuagint));
    EXPECT_EQ(morphAccentKey(lemma, AccentRows::Through12), QString::fromUtf16(c.through12));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, MorphAccentTable,
    ::testing::Values(
        // Each sign of the coding once.
        KeyCase{u"gh/", u"gh=", u"gh=", u"gh="}, KeyCase{u"a\\", u"a|", u"a|", u"a|"},
        KeyCase{u"avrch,", u"a)rch/", u"a)rch/", u"a)rch/"}, KeyCase{u"a~", u"a(", u"a(", u"a("},
        KeyCase{u"kai.", u"kai\\", u"kai\\", u"kai\\"},
        KeyCase{u"ou_toj", u"ou(=toj", u"ou(=toj", u"ou(=toj"}, KeyCase{u"ou+", u"ou)=", u"ou)=", u"ou)="},
        KeyCase{u"e[n", u"e(/n", u"e(/n", u"e(/n"}, KeyCase{u"e]n", u"e(\\n", u"e(\\n", u"e(\\n"},
        KeyCase{u"a;bussoj", u"a)/bussoj", u"a)/bussoj", u"a)/bussoj"},
        KeyCase{u"a'", u"a)\\", u"a)\\", u"a)\\"},
        // Rows 13 to 15: the NA27 analysis only; the Septuagint takes row 14.
        KeyCase{u"ei-j", u"ei)j", u"ei-j", u"ei-j"}, KeyCase{u"o`", u"o(", u"o(", u"o`"},
        KeyCase{u"Vabraa,m", u")abraa/m", u"Vabraa/m", u"Vabraa/m"},
        // The capital rule: a breathing before a capital alpha or epsilon (NA27 only).
        KeyCase{u"vAbraa,m", u"a)braa/m", u")Abraa/m", u")Abraa/m"},
        KeyCase{u"vElisa,bet", u"e)lisa/bet", u")Elisa/bet", u")Elisa/bet"},
        // Chi stays "c" here: the lexicon look-up turns it into "x".
        KeyCase{u"cwri,j", u"cwri/j", u"cwri/j", u"cwri/j"}, KeyCase{u"", u"", u"", u""}));

struct WebCase {
    const char16_t* word;
    const char16_t* web;       // fctGrenetTOBw
    const char16_t* capitals;  // then the web capital rule
};

class WebNotation : public ::testing::TestWithParam<WebCase> {};

TEST_P(WebNotation, Word) {
    QString w = QString::fromUtf16(GetParam().word);
    fctGrenetTOBw(w);
    EXPECT_EQ(w, QString::fromUtf16(GetParam().web));
    EXPECT_EQ(webCapitalRule(w), QString::fromUtf16(GetParam().capitals));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, WebNotation,
    ::testing::Values(WebCase{u"avrch/\\", u"a)rxh=", u"a)rxh="}, WebCase{u"lo,goj", u"lo/gos", u"lo/gos"},
                      WebCase{u"kai.", u"kai/", u"kai/"}, WebCase{u"ou_toj", u"outos", u"outos"},
                      WebCase{u"o`", u"o(", u"o("}, WebCase{u"e[n", u"e(n", u"e(n"},
                      WebCase{u"ou+", u"ou", u"ou"}, WebCase{u"a~", u"a(", u"a("},
                      WebCase{u"Cristo,j", u"xristo/s", u"xristo/s"},
                      WebCase{u"VIhsou/j", u")Ihsou=s", u")Ihsou=s"},
                      WebCase{u"vAbraa,m", u")Abraa/m", u"a)braa/m"},
                      WebCase{u"~Aidhj", u"(Aidhs", u"a(idhs"}, WebCase{u"\u00C5a", u"a", u"a"},
                      // Xi has no conversion: it stays what it is in the coding.
                      WebCase{u"xe,noj", u"xe/nos", u"xe/nos"}));

using DictionaryLetters = RecorderTest;

// The letter procedure of a few first letters opens the abridged dictionary at that letter's page;
// the letters that share a page, the two read as "c" and "x", and signs that are no letter.
TEST_F(DictionaryLetters, TheFirstLetterOpensItsPage) {
    const struct {
        char16_t letter;
        int page;  // 0: no procedure
    } cases[] = {
        {u'a', 2},   {u'b', 146}, {u'z', 398}, {u'h', 398}, {u'q', 411}, {u'c', 597},
        {u'o', 600}, {u'x', 949}, {u'y', 972}, {u'w', 977}, {u'j', 0},   {u'v', 0},
        {u'A', 0},   {u')', 0},   {u'=', 0},   {u'1', 0},
    };
    InstallTree tree;
    tree.write(u"ref/bailly/Bailly.pdf"_s, "%PDF-1.4\n");
    FrmBible& bible = *frmBible;
    for (const auto& c : cases) {
        SCOPED_TRACE(char(c.letter));
        const LetterProcedure open = dictionaryLetter(QChar(c.letter));
        ASSERT_EQ(open != nullptr, c.page != 0);
        if (!open) continue;
        if (frmPDF.exists()) frmPDF.Unload();
        viewerCalls().clear();
        (bible.*open)();
        ASSERT_EQ(viewerCalls().size(), 2);
        EXPECT_TRUE(viewerCalls()[0].endsWith(u"Bailly.pdf [hidden]"_s)) << viewerCalls()[0].toStdString();
        EXPECT_EQ(viewerCalls()[1], u"setCurrentPage %1 [hidden]"_s.arg(c.page));
    }
}

TEST(MorphEntryLine, FormLemmaAndCode) {
    struct Case {
        QString line;
        std::optional<MorphEntry> entry;
    };
    const Case cases[] = {
        {u"lo,goj lo,goj (nnmsc)"_s, MorphEntry{u"lo,goj"_s, u"lo,goj"_s, u"nnmsc"_s}},
        // Only one final ")" is removed; text after it stays in the code.
        {u"a b (nnmsc))"_s, MorphEntry{u"a"_s, u"b"_s, u"nnmsc)"_s}},
        {u"a b (nnmsc) x"_s, MorphEntry{u"a"_s, u"b"_s, u"nnmsc) x"_s}},
        {u"a  b (pd)"_s, MorphEntry{u"a"_s, u"b"_s, u"pd"_s}},
        // Malformed lines: no blank, no blank after the lemma, no "(".
        {u"lo,goj"_s, std::nullopt},
        {u"lo,goj lo,goj"_s, std::nullopt},
        {u"lo,goj lo,goj nnmsc"_s, std::nullopt},
        {u"(nnmsc)"_s, std::nullopt},
        {QString(), std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<MorphEntry> e = readMorphEntry(c.line);
        ASSERT_EQ(e.has_value(), c.entry.has_value()) << c.line.toStdString();
        if (!e) continue;
        EXPECT_EQ(e->form, c.entry->form);
        EXPECT_EQ(e->lemma, c.entry->lemma);
        EXPECT_EQ(e->code, c.entry->code);
    }
}

}  // namespace
}  // namespace kestrin::test
