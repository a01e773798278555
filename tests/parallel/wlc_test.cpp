// The WLC window and reader: the verse marker, the verse's part of the page (golden bytes), the
// arrows, the main window's load for "WLC" and the close label's return to the BHS text.
#include <QFile>

#include "common/install_folder.h"
#include "common/text_file.h"
#include "parallel/fct_lire_wlc.h"
#include "parallel/frm_wlc.h"
#include "parallel/parallel_books.h"
#include "parallel_test_support.h"

using namespace Qt::StringLiterals;

namespace kestrin::test {
namespace {

// Genèse 1:1-3 marked as the WLC page marks its verses; 1:2 is also found further down, and 1:3
// has no "</span>" on its line.
const QByteArray kPage =
    "<html><body>\r\n"
    "\r\n"
    "<p><span class=ref>01O-1-11-</span> eleven</p>\r\n"
    "\r\n"
    "<p><span class=ref>01O-1-1-</span>\r\n"
    "<span class=hb>&#1489;&#1512;&#1488;&#1513;&#1497;&#1514;</span></p>\r\n"
    "\r\n"
    "<p><b>>01O-1-2-<</b></span> first two \xe9\r\n"
    "second line of two\r\n"
    "\r\n"
    "<p><b>>01O-1-2-<</b></span> again two\r\n"
    "\r\n"
    "<p><b>>01O-1-3-<</b> three\r\n"
    "\r\n"
    "<p><b>>19O-23-1-<</b></span> psalm\r\n"
    "\r\n"
    "<p><b>>37O-1-1-<</b></span> Aggee\r\n"
    "\r\n"
    "<p><b>>34O-1-1-<</b></span> Nahoum runs to the end\r\n"
    "</body></html>";

class WlcTest : public ParallelTest {
protected:
    void SetUp() override {
        ParallelTest::SetUp();
        tree.write(u"modules/WLC/WLC.htm"_s, kPage);
    }
    QByteArray shownPage() { return pageBody(tree.read(u"modules/WLC/temp.htm"_s)); }
    QString shownAddress() { return u"Navigate "_s + installPath(u"\\modules\\WLC\\temp.htm"_s); }
};

TEST(WlcBooks, NumbersFollowTheBookList) {
    const QStringList books = wlcBooks();
    ASSERT_EQ(books.size(), 39);
    for (int i = 0; i < books.size(); ++i)
        EXPECT_EQ(wlcBookNumber(books[i]), u"%1"_s.arg(i + 1, 2, 10, QLatin1Char('0')))
            << books[i].toStdString();
    EXPECT_EQ(books[33], u"Nahoum");
    EXPECT_EQ(wlcBookNumber(u"Nahoum"_s), u"34");
    EXPECT_EQ(wlcBookNumber(u"Aggée"_s), u"37");
    for (const char16_t* outside : {u"genèse", u"Isaïe", u"Matthieu", u""})
        EXPECT_EQ(wlcBookNumber(QString::fromUtf16(outside)), u"");
    EXPECT_EQ(wlcMarker(u"Genèse"_s, u"1"_s, u"1"_s), u">01O-1-1-<");
    EXPECT_EQ(wlcMarker(u"Livre"_s, u"01"_s, u" 2"_s), u">O-01- 2-<");
}

TEST_F(WlcTest, TheVersePartOfThePage) {
    struct Case {
        const char16_t *livre, *chapitre, *verset;
        QByteArray page;
    };
    const Case cases[] = {
        {u"Genèse", u"1", u"1",
         "</span>\r\n<span class=hb>&#1489;&#1512;&#1488;&#1513;&#1497;&#1514;</span></p>\r\n"},
        // The first match, up to the empty line; the later one is not read.
        {u"Genèse", u"1", u"2", "</span> first two \xe9\r\nsecond line of two\r\n"},
        // No "</span>": the whole lines.
        {u"Genèse", u"1", u"3", "<p><b>>01O-1-3-<</b> three\r\n"},
        {u"Nahoum", u"1", u"1", "</span> Nahoum runs to the end\r\n</body></html>\r\n"},
        {u"Genèse", u"1", u"0", "Pas de r\xe9sultat pour Gen\xe8se 1:0\r\n"},
        {u"Genèse", u"1", u" 1", "Pas de r\xe9sultat pour Gen\xe8se 1: 1\r\n"},
        {u"Matthieu", u"1", u"1", "Pas de r\xe9sultat pour Matthieu 1:1\r\n"},
        {u"Genèse", u"1&", u"<1", "Pas de r\xe9sultat pour Gen\xe8se 1&amp;:&lt;1\r\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ansi(wlcPageText(QString::fromUtf16(c.livre), QString::fromUtf16(c.chapitre),
                                   QString::fromUtf16(c.verset))),
                  c.page)
            << QString::fromUtf16(c.verset).toStdString();
    QFile::remove(tree.root() + u"/modules/WLC/WLC.htm"_s);
    EXPECT_EQ(ansi(wlcPageText(u"Genèse"_s, u"1"_s, u"1"_s)), "Pas de r\xe9sultat pour Gen\xe8se 1:1\r\n");
}

TEST_F(WlcTest, TheVersionWlcOpensTheWindowOnThePassage) {
    passage(u"WLC"_s, u"Genèse"_s, u"1"_s, u"1"_s);
    viewerCalls().clear();
    frmBible->btnGo_Click();
    ASSERT_TRUE(frmWLC.exists());
    FrmWLC& w = *frmWLC;
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.Caption(), u" Westminster Leningrad Codex");
    EXPECT_EQ(w.cbolivre->ListCount(), 39);
    EXPECT_EQ(w.cbolivre->Text(), u"Genèse");
    EXPECT_EQ(w.txtChapitre->Text(), u"1");
    EXPECT_EQ(w.txtVerset->Text(), u"1");
    EXPECT_EQ(frmBible->txtPassage->Text(), u"");
    EXPECT_EQ(shownPage(),
              "</span>\r\n<span class=hb>&#1489;&#1512;&#1488;&#1513;&#1497;&#1514;</span></p>\r\n");
    // The verse write looks up, then the window's "ok" once more.
    EXPECT_EQ(viewerCalls(), (QStringList{shownAddress() + u" [hidden]"_s, shownAddress() + u" [hidden]"_s}));

    // A two-digit verse typed looks up each digit; the page holds the last.
    viewerCalls().clear();
    w.txtVerset->setText(u"2"_s);
    w.txtVerset->setText(u"21"_s);
    EXPECT_EQ(viewerCalls().size(), 2);
    EXPECT_EQ(shownPage(), "Pas de r\xe9sultat pour Gen\xe8se 1:21\r\n");
}

// The WLC folder kept on another disk, reached through a link: the page is read there, and the
// verse's page, which cannot be written there, is kept in memory at its address, where the view goes.
TEST_F(WlcTest, AFolderOnAnotherDiskShowsTheVersePageUnwritten) {
    const QString outside = tree.moveOutside(u"modules/WLC"_s);
    passage(u"WLC"_s, u"Genèse"_s, u"1"_s, u"2"_s);
    viewerCalls().clear();
    frmBible->btnGo_Click();
    ASSERT_TRUE(frmWLC.exists());
    const QString shown = u"Navigate "_s + installPath(u"\\modules\\WLC\\temp.htm"_s) + u" [hidden]"_s;
    EXPECT_EQ(viewerCalls(), (QStringList{shown, shown}));
    EXPECT_EQ(pageBody(TextFile(u"\\modules\\WLC\\temp.htm"_s).bytes()),
              "</span> first two \xe9\r\nsecond line of two\r\n");
    EXPECT_EQ(QDir(outside).entryList(QDir::Files | QDir::Hidden), QStringList{u"WLC.htm"_s});
}

TEST_F(WlcTest, TheArrowsMoveTheVerseWithinTheChapter) {
    FrmWLC& w = *frmWLC;
    w.cbolivre->setText(u"Genèse"_s);
    w.txtChapitre->setText(u"1"_s);
    struct Case {
        const char16_t* from;
        int step;
        const char16_t* to;
    };
    const Case cases[] = {
        {u"1", -1, u"0"},    {u"1", +1, u"2"},  {u"abc", -1, u"-1"}, {u"abc", +1, u"1"},
        {u"12b", +1, u"13"}, {u" 3", -1, u"2"}, {u"31", +1, u"32"},
    };
    for (const Case& c : cases) {
        w.txtVerset->setText(QString::fromUtf16(c.from));
        if (c.step < 0)
            w.Command1_Click();
        else
            w.Command2_Click();
        EXPECT_EQ(w.txtVerset->Text(), QString::fromUtf16(c.to)) << QString::fromUtf16(c.from).toStdString();
        EXPECT_EQ(w.txtChapitre->Text(), u"1");
    }
    w.txtVerset->setText(u"1"_s);
    w.Command1_Click();
    EXPECT_EQ(shownPage(), "Pas de r\xe9sultat pour Gen\xe8se 1:0\r\n");
}

TEST_F(WlcTest, CloseReturnsTheMainWindowToTheBhsText) {
    writeScratchLines(u"\\modules\\BHSv\\wtt.txt"_s, {u"Psa 23:1 bhs-psalm"_s});
    passage(u"WLC"_s, u"Psaumes"_s, u"23"_s, u"1"_s);
    frmBible->btnGo_Click();
    ASSERT_TRUE(frmWLC.exists());
    EXPECT_EQ(ansi(frmBible->txtPassage->Text()), "");
    EXPECT_EQ(shownPage(), "</span> psalm\r\n");
    frmWLC->btnFermer_Click();
    EXPECT_FALSE(frmWLC.exists());
    EXPECT_EQ(frmBible->txtPassage->Text(), u"bhs-psalm");
    EXPECT_EQ(frmBible->cboversion->Text(), u"WLC");
    EXPECT_EQ(frmBible->cbolivre->Text(), u"Psaumes");
    // The next load of the main window opens the window again.
    frmBible->btnGo_Click();
    EXPECT_TRUE(frmWLC.exists());
}

}  // namespace
}  // namespace kestrin::test
