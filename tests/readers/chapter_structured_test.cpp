// The chapter-structured readers (Crampon, Martin, Ostervald) and TMN: book and chapter headings,
// the verse line, continuation lines, the search kept inside the requested chapter, the parse
// buffer of TMN, fonts and labels, and the failures.
#include "readers/chapter_structured.h"

#include <gtest/gtest.h>

#include <QFile>

#include "morphology_greek/frm_parse2.h"
#include "readers/readers_test_util.h"

using namespace Qt::StringLiterals;

namespace kestrin::test {
namespace {

const QString kChapters =
    u"Genèse\r\n"
    "Chapitre 1\r\n"
    "1 Au commencement, Dieu créa\r\n"
    " le ciel et la terre.\r\n"
    "0n continue~ encore\r\n"
    "2.La terre était informe\r\n"
    "20 Vingt\r\n"
    "Chapitre 2\r\n"
    "1 Ainsi furent achevés\r\n"
    "3 Dieu bénit\r\n"
    "1 Samuel\r\n"
    "Chapitre 1\r\n"
    "1 Il y avait un homme\r\n"
    "Exode\r\n"
    "Chapitre 3\r\n"
    "1 Moïse faisait paître\r\n"_s;

struct Member {
    const char16_t* version;
    const char16_t* file;
};

class ChapterModule : public WindowTest, public ::testing::WithParamInterface<Member> {
protected:
    InstallTree tree;
    QString file() const { return QString::fromUtf16(GetParam().file); }
    void load(const QString& book, const QString& chapter, const QString& verse) {
        loadPassageOf(QString::fromUtf16(GetParam().version), book, chapter, verse);
    }
};

TEST_P(ChapterModule, ReadsTheVerseOfTheChapterWithItsContinuationLines) {
    tree.write(file(), ansi(kChapters));
    const struct {
        const char16_t* book;
        const char16_t* chapter;
        const char16_t* verse;
        const char16_t* passage;
    } cases[] = {
        // joined with no separator; a line that begins with "0" continues; "~" stays
        {u"Genèse", u"1", u"1", u"Au commencement, Dieu créa le ciel et la terre.0n continue~ encore"},
        // verse 2 is not verse 20; the separator may be any character; the verse ends at "20"
        {u"Genèse", u"1", u"2", u"La terre était informe"},
        // the last verse of a chapter ends at the next chapter heading
        {u"Genèse", u"1", u"20", u"Vingt"},
        // the last verse of a book ends at the next book heading, also one that begins with a digit
        {u"Genèse", u"2", u"3", u"Dieu bénit"},
        {u"1 Samuel", u"1", u"1", u"Il y avait un homme"},
        // a verse the chapter lacks is not taken from the next chapter
        {u"Genèse", u"1", u"3", u""},
        // a chapter the book lacks is not taken from a later book
        {u"Genèse", u"3", u"1", u""},
        {u"Exode", u"3", u"1", u"Moïse faisait paître"},
        {u"Lévitique", u"1", u"1", u""},
    };
    for (const auto& c : cases) {
        load(QString::fromUtf16(c.book), QString::fromUtf16(c.chapter), QString::fromUtf16(c.verse));
        const QString ref = QString::fromUtf16(c.book) + u' ' + QString::fromUtf16(c.chapter) + u':' +
                            QString::fromUtf16(c.verse);
        EXPECT_EQ(passageText(), QString::fromUtf16(c.passage)) << ref.toStdString();
        EXPECT_EQ(reference(), ref);
        EXPECT_EQ(passageFont(), u"Times"_s);
        EXPECT_EQ(passageSize(), 12);
    }
}

TEST_P(ChapterModule, BadModulesEndTheReadingWithoutHarm) {
    const struct {
        const char* what;
        QByteArray bytes;
        const char16_t* passage;
    } cases[] = {
        {"LF-only lines", ansi(QString(kChapters).replace(u"\r\n"_s, u"\n"_s)), u"La terre était informe"},
        {"book heading with no chapter after it", ansi(u"Genèse"_s), u""},
        {"chapter with no verse", ansi(u"Genèse\r\nChapitre 1\r\nChapitre 2\r\n2 Deux"_s), u""},
        {"verse line at the very end", ansi(u"Genèse\r\nChapitre 1\r\n2"_s), u""},
        {"empty module", QByteArray(), u""},
        {"1 MB continuation line", ansi(u"Genèse\r\nChapitre 1\r\n2 a\r\n"_s + u"b"_s.repeated(1 << 20)),
         nullptr},
    };
    for (const auto& c : cases) {
        tree.write(file(), c.bytes);
        frmBible->lblchapitre->setCaption(u"avant"_s);
        load(u"Genèse"_s, u"1"_s, u"2"_s);
        if (c.passage)
            EXPECT_EQ(passageText(), QString::fromUtf16(c.passage)) << c.what;
        else
            EXPECT_EQ(passageText(), u"a"_s + u"b"_s.repeated(1 << 20)) << c.what;
        EXPECT_EQ(reference(), u"Genèse 1:2"_s) << c.what;
    }
}

INSTANTIATE_TEST_SUITE_P(Readers, ChapterModule,
                         ::testing::Values(Member{u"Crampon", u"\\modules\\CRP\\Crp.txt"},
                                           Member{u"Martin", u"\\modules\\MRT\\mrt.txt"},
                                           Member{u"Ostervald", u"\\modules\\OST\\ost.txt"}));

const QString kTmn =
    u"Genèse\r\n"
    "chapitre1>1 Au commencement Dieu créa les cieux 2 La terre était informe\r\n"
    "et vide~ les ténèbres 3 Dieu dit 12 douze\r\n"
    "chapitre2>1 Ainsi furent achevés 4 Voici\r\n"
    "chapitre3>5 cinq 11 onze\r\n"
    "Exode\r\n"
    "chapitre1>1 Voici les noms\r\n"
    "de soixante-dix (70) personnes\r\n"_s;

class Tmn : public WindowTest {
protected:
    InstallTree tree;
    void SetUp() override {
        WindowTest::SetUp();
        tree.write(u"\\modules\\TMN\\TMN.txt"_s, ansi(kTmn));
    }
};

TEST_F(Tmn, GathersTheVerseOfTheChapterInTheBufferAndShowsItWithoutDigits) {
    const struct {
        const char16_t* book;
        const char16_t* chapter;
        const char16_t* verse;
        const char16_t* buffer;
        const char16_t* passage;
    } cases[] = {
        // the marker line's verse, up to the next inline number
        {u"Genèse", u"1", u"1", u"1 Au commencement Dieu créa les cieux",
         u" Au commencement Dieu créa les cieux"},
        // over the line end: the next line adds, after a blank, what stands before the next number
        {u"Genèse", u"1", u"2", u"2 La terre était informe et vide~ les ténèbres",
         u" La terre était informe et vide, les ténèbres"},
        // inside its chapter only, and never in the last digit of another number
        {u"Genèse", u"2", u"1", u"1 Ainsi furent achevés", u" Ainsi furent achevés"},
        {u"Genèse", u"1", u"4", u"", u""},
        {u"Genèse", u"3", u"1", u"", u""},
        // the last verse of a book runs to the next book heading; digits of the text go too
        {u"Exode", u"1", u"1", u"1 Voici les nomsde soixante-dix (70) personnes",
         u" Voici les nomsde soixante-dix () personnes"},
        {u"Nombres", u"1", u"1", u"", u""},
    };
    for (const auto& c : cases) {
        loadPassageOf(u"TMN"_s, QString::fromUtf16(c.book), QString::fromUtf16(c.chapter),
                      QString::fromUtf16(c.verse));
        const QString ref = QString::fromUtf16(c.book) + u' ' + QString::fromUtf16(c.chapter) + u':' +
                            QString::fromUtf16(c.verse);
        EXPECT_EQ(frmParse2->Text1->Text(), QString::fromUtf16(c.buffer)) << ref.toStdString();
        EXPECT_EQ(passageText(), QString::fromUtf16(c.passage)) << ref.toStdString();
        EXPECT_EQ(reference(), ref);
        EXPECT_EQ(passageFont(), u"Times"_s);
        EXPECT_EQ(passageSize(), 12);
    }
}

TEST_F(Tmn, AnEmptyModuleStopsBeforeTheLabel) {
    tree.write(u"\\modules\\TMN\\TMN.txt"_s, {});
    frmBible->lblchapitre->setCaption(u"avant"_s);
    frmParse2->Text1->setText(u"ancien"_s);
    loadPassageOf(u"TMN"_s, u"Genèse"_s, u"1"_s, u"1"_s);
    EXPECT_EQ(reference(), u"avant"_s);
    EXPECT_EQ(passageText(), QString());
    EXPECT_EQ(frmParse2->Text1->Text(), QString());
}

TEST_F(Tmn, MarkerAtTheVeryEndAndLFOnlyLines) {
    tree.write(u"\\modules\\TMN\\TMN.txt"_s, ansi(u"Genèse\nchapitre1>"_s));
    loadPassageOf(u"TMN"_s, u"Genèse"_s, u"1"_s, u"1"_s);
    EXPECT_EQ(passageText(), QString());
    tree.write(u"\\modules\\TMN\\TMN.txt"_s, ansi(QString(kTmn).replace(u"\r\n"_s, u"\n"_s)));
    loadPassageOf(u"TMN"_s, u"Genèse"_s, u"1"_s, u"2"_s);
    EXPECT_EQ(frmParse2->Text1->Text(), u"2 La terre était informe et vide~ les ténèbres"_s);
}

}  // namespace
}  // namespace kestrin::test
