// The BHS/LXX hover page: each Hebrew unit of the verse in OLBHEB over its Greek unit, read through
// the parallel window, right to left, written to \modules\TC\bhslxx.htm and handed back.
#include <QDir>
#include <QFile>

#include "common/cp1252.h"
#include "common/text_file.h"
#include "concordance/ancient_lemmatisers.h"
#include "concordance/hover_page.h"
#include "concordance_test_support.h"
#include "parallel/frm_bhslxx.h"

using namespace Qt::StringLiterals;

namespace kestrin::test {
namespace {

const QString kRefused = u"Référence de passage invalide, veuillez vérifier votre saisie !"_s;

QString style() { return hover::styleBlock(u"2em"_s, u"#FFFFCE"_s); }

QString item(const QString& hebreu, const QString& grec) {
    return u"<a class='info' href='#'><font face='OLBHEB' size='4'> "_s + hebreu +
           u" </font><span><font face='Grenet' size ='3'>"_s + grec + u"</font></span></a>"_s;
}

class BhsLxxPageTest : public ConcordanceTest {
protected:
    void SetUp() override {
        ConcordanceTest::SetUp();
        tree.copySample(u"modules/parallel"_s);
    }
    QByteArray written() { return pageBody(tree.read(u"modules/TC/bhslxx.htm"_s)); }
    QString build(const QString& livre, const QString& chapitre, const QString& verset) {
        QString html = u"before"_s;
        fctLemmatiserBHSLXX(livre, chapitre, verset, html);
        return html;
    }
};

TEST_F(BhsLxxPageTest, GenesisOneOneGolden) {
    QFile golden(QStringLiteral(KESTRIN_FIXTURES_DIR "/bhslxx/genese_1_1.htm"));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    const QByteArray expected = golden.readAll();

    const QString html = build(u"Genèse"_s, u"1"_s, u"1"_s);
    EXPECT_EQ(written(), expected);
    EXPECT_EQ(ansi(html) + "\r\n", expected);
    // The window stays loaded, minimised and unseen, on its last Hebrew unit.
    ASSERT_TRUE(frmBHSLXX.exists());
    EXPECT_FALSE(frmBHSLXX->isVisible());
    EXPECT_TRUE(frmBHSLXX->windowState() & Qt::WindowMinimized);
    EXPECT_EQ(frmBHSLXX->lstHebreu->ListIndex(), 4);
    EXPECT_EQ(frmBHSLXX->lblmot->Caption(), u"kai\\ th\\n gh=n");

    // Built again: the same page, rewritten whole.
    build(u"Genèse"_s, u"1"_s, u"1"_s);
    EXPECT_EQ(written(), expected);
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(BhsLxxPageTest, ValuesAreEscapedAndTheRowReadsRightToLeft) {
    tree.write(u"modules/parallel/Exode"_s, "Exod 1:1\r\nMLK\tA&B\r\n)RC&\tLOGOS\r\n$M\tO(\r\n\r\n");
    const QString html = build(u"Exode"_s, u"1"_s, u"1"_s);
    // In OLBHEB: "$lm" Klm, "fcra" sura, "~v" Ms. The "&" of a Hebrew unit is a letter; that of a
    // Greek unit is escaped.
    EXPECT_EQ(html, style() + item(u"Ms"_s, u"o("_s) + u' ' + item(u"sura"_s, u"logoj"_s) + u' ' +
                        item(u"Klm"_s, u"a&amp;b"_s) + u' ');
    EXPECT_EQ(cp1252::decode(written()), html + u"\r\n"_s);
}

TEST_F(BhsLxxPageTest, NoWordGivesTheStyleBlockAlone) {
    const struct {
        const char16_t *livre, *chapitre, *verset;
    } cases[] = {
        {u"Genèse", u"1", u"5"},  // not in the file
        {u"Josué", u"1", u"1"},   // not in the window's table
        {u"Exode", u"1", u"1"},   // no file
    };
    for (const auto& c : cases) {
        build(u"Genèse"_s, u"1"_s, u"2"_s);
        const QString html =
            build(QString::fromUtf16(c.livre), QString::fromUtf16(c.chapitre), QString::fromUtf16(c.verset));
        EXPECT_EQ(html, style()) << QString::fromUtf16(c.livre).toStdString();
        EXPECT_EQ(cp1252::decode(written()), style() + u"\r\n"_s);
    }
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(BhsLxxPageTest, ARefusedReferenceKeepsItsMessageButNotThePreviousVerse) {
    const struct {
        const char16_t *livre, *chapitre, *verset;
        size_t messages;  // an emptied verse box loads at once, then "ok" once more
    } cases[] = {
        {u"Genèse", u"", u"1", 1},
        {u"Genèse", u"1", u"", 2},
        {u"", u"1", u"1", 1},
    };
    for (const auto& c : cases) {
        build(u"Genèse"_s, u"1"_s, u"1"_s);
        dialogs.clear();
        for (size_t i = 0; i < c.messages; ++i) dialogs.answer(vbOK);
        const QString html =
            build(QString::fromUtf16(c.livre), QString::fromUtf16(c.chapitre), QString::fromUtf16(c.verset));
        ASSERT_EQ(dialogs.shown().size(), c.messages);
        EXPECT_EQ(dialogs.shown().back().prompt, kRefused);
        EXPECT_EQ(html, style());
        EXPECT_EQ(cp1252::decode(written()), style() + u"\r\n"_s);
        // The window itself keeps the previous verse, as it does for any refused reference.
        EXPECT_EQ(frmBHSLXX->lstHebreu->ListCount(), 5);
    }
}

// A folder in the page's place: the page is kept in memory there, and the items come back whole.
TEST_F(BhsLxxPageTest, APageThatCannotBeWrittenIsKeptInMemory) {
    QDir().mkpath(tree.root() + u"/modules/TC/bhslxx.htm"_s);
    const QString html = build(u"Genèse"_s, u"1"_s, u"3"_s);
    EXPECT_EQ(pageBody(TextFile(u"\\modules\\TC\\bhslxx.htm"_s).bytes()), ansi(html) + "\r\n");
    EXPECT_EQ(html.count(u"<a class='info'"_s), 6);
    EXPECT_TRUE(
        html.startsWith(style() + item(u"rwa"_s, u"fw=j"_s) + u' ' + item(u"yhyw"_s, u"kai\\ e)ge/neto"_s)));
    EXPECT_TRUE(
        html.endsWith(item(u"Myhla"_s, u"o( qeo/j"_s) + u' ' + item(u"rmayw"_s, u"kai\\ ei)=pen"_s) + u' '));
    EXPECT_TRUE(QFileInfo(tree.root() + u"/modules/TC/bhslxx.htm"_s).isDir());
}

}  // namespace
}  // namespace kestrin::test
