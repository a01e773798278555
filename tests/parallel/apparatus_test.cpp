// The critical apparatus window: the entry cut from a book's page, its repairs (golden bytes),
// the page shown, the book table, and the windows and addresses it opens.
#include <QFile>
#include <QTest>

#include "app/main_menu.h"
#include "common/install_folder.h"
#include "common/text_file.h"
#include "library/frm_browser.h"
#include "parallel/fct_apparat.h"
#include "parallel/frm_apparat.h"
#include "parallel/frm_nt_papyri.h"
#include "parallel_test_support.h"

using namespace Qt::StringLiterals;

namespace kestrin::test {
namespace {

const QByteArray kQ = "\"";
// The name carries its own double quotes, because the repairs match it byte for byte as it stands
// inside a single-quoted style attribute.
const QByteArray kPalatino = "\"Palatino Linotype\"";

// Opening goes through the main window's menu, so each test takes the same path as a user: set the
// passage, click the item, then look at the page written and at the addresses the viewer was
// given.
class ApparatusTest : public ParallelTest {
protected:
    // Reads temp.htm from the install tree itself, so it serves only where the page really was
    // written to disk.
    QByteArray shownPage() { return pageBody(tree.read(u"modules/TC/temp.htm"_s)); }
    // The form in which a navigation is logged once the window is visible. A load made before that
    // carries an extra " [hidden]", which the tests append themselves.
    QString shownAddress() { return u"Navigate "_s + installPath(u"\\modules\\TC\\temp.htm"_s); }
    // Opens the window on a passage of the main window.
    void open(const QString& livre, const QString& chapitre, const QString& verset) {
        // The passage must be set before the click, since the window takes its book, chapter and
        // verse from the main window as it loads.
        passage(u"--"_s, livre, chapitre, verset);
        frmBible->menuItem(u"mnuFRMApparat"_s)->click();
    }
};

// With the brackets in the marker, 1:1 cannot match inside 11:1 or 1:11. The texts go in
// untrimmed, so the blank of " 16" stays and makes a different marker.
TEST(ApparatusMarker, BracketsBoundTheReference) {
    EXPECT_EQ(apparatusMarker(u"1"_s, u"1"_s), u">1:1<");
    EXPECT_EQ(apparatusMarker(u"3"_s, u" 16"_s), u">3: 16<");
}

TEST_F(ApparatusTest, TheEntryOfTheVerseIsCutFromItsPage) {
    writeScratchLines(u"\\modules\\TC\\jean.htm"_s, {
                                                        u"<p>head</p>"_s,
                                                        u"<b>>11:1<</b> eleven-one"_s,
                                                        u"<b>>1:11<</b> one-eleven"_s,
                                                        u"<b>>1:1<</b> one-one"_s,
                                                        u" more of one-one"_s,
                                                        u"still >1:1< inside"_s,
                                                        u"<b>>1:2<</b> one-two"_s,
                                                        u"<b>>2:1<</b> first two-one"_s,
                                                        u"<b>>2:2<</b> two-two"_s,
                                                        u"<b>>2:1<</b> second two-one"_s,
                                                        u"<b>>2:3<</b> two-three runs to the end"_s,
                                                        u"</body>"_s,
                                                    });
    const QString page = u"\\modules\\TC\\jean.htm"_s;
    struct Case {
        const char16_t* marker;
        // nullopt stands for "no such entry", for an unknown verse as well as for a missing page.
        std::optional<QString> entry;
    };
    // An entry runs from its marker's line up to the line of another verse's marker, or to the end
    // of the file, which is why 2:3 takes in the closing body tag. The two 2:1 lines have 2:2
    // between them, so the second starts afresh and replaces the first, while the "still" line
    // follows directly within 1:1 and only extends it.
    const Case cases[] = {
        // Not the 11:1 nor the 1:11 entry; the line breaks are dropped; a line holding the
        // marker itself does not end the entry.
        {u">1:1<", u"<b>>1:1<</b> one-one more of one-onestill >1:1< inside"_s},
        {u">11:1<", u"<b>>11:1<</b> eleven-one"_s},
        // The last occurrence wins.
        {u">2:1<", u"<b>>2:1<</b> second two-one"_s},
        {u">2:3<", u"<b>>2:3<</b> two-three runs to the end</body>"_s},
        {u">3:1<", std::nullopt},
        {u">1:1 <", std::nullopt},
        {u">1:Ω<", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(apparatusEntry(page, QString::fromUtf16(c.marker)), c.entry);
    EXPECT_EQ(apparatusEntry(u"\\modules\\TC\\absent.htm"_s, u">1:1<"_s), std::nullopt);
}

// An entry is cut at whole lines, so a tag broken over several lines loses its beginning, and the
// opening of the next verse's tag is left at the end. The repair picks the missing prefix by how
// the entry starts, and removes a dangling span from its end.
TEST(ApparatusRepair, TheFormsOfABrokenFirstLineAndEnding) {
    // The inserted paragraph tag has a line break of its own and the spelling "Text -autospace:
    // none ", unlike the "text-autospace:none" found in the pages. The comparison is by bytes, so
    // both must stay exactly so.
    const QByteArray msoP =
        "<p class=MsoNormal style='mso-pagination:none;mso-layout-grid-align:none;\r\n"
        "Text -autospace: none '><b>";
    // Left open after the first style property, so that the rest of the tag, with which the entry
    // begins, completes it.
    const QByteArray span = "<span style='font-family:" + kPalatino + ";";
    const QByteArray spanGB = "<span lang=EN-GB style='font-family:" + kPalatino + ";";
    const QByteArray bidi = "mso-bidi-font-family:" + kPalatino;
    struct Case {
        const char* form;
        QByteArray in, out;
    };
    // Forms a to d mend the start: a bare font name takes the short paragraph, the bidi property
    // takes the long one, and a following EN-GB language property selects the span with the lang
    // attribute. Forms e and f cut the end. Both ends can be mended in one call, and text that
    // fits no form comes back unchanged.
    const Case cases[] = {
        {"a", kPalatino + "'>1:1</span></b> x",
         "<p style='text-autospace:none'><b><span style='font-family:" + kPalatino + ";" + kPalatino +
             "'>1:1</span></b> x"},
        {"b", bidi + "'>1:1</span></b> x", msoP + span + bidi + "'>1:1</span></b> x"},
        {"c", bidi + ";mso-ansi-language:EN-GB'>1:1</span></b> x",
         msoP + spanGB + bidi + ";mso-ansi-language:EN-GB'>1:1</span></b> x"},
        {"d: the reference's tag end", "'>1:1</span></b></p>  <p>x</p>",
         msoP + span + bidi + "'>1:1</span></b></p>  <p>x</p>"},
        {"d needs both blanks", "'>1:1</span></b></p> <p>x</p>", "'>1:1</span></b></p> <p>x</p>"},
        {"e", "<p>x</p><p><b>" + span, "<p>x</p><p><b>"},
        {"f", "<p>x</p><p><b>" + spanGB, "<p>x</p><p><b>"},
        {"b and e", bidi + "'>1:1</span></b> x" + span, msoP + span + bidi + "'>1:1</span></b> x"},
        {"a prefix is put once", kPalatino + "'>" + kPalatino + "'>",
         "<p style='text-autospace:none'><b><span style='font-family:" + kPalatino + ";" + kPalatino + "'>" +
             kPalatino + "'>"},
        {"none", "<p>1:1</p>", "<p>1:1</p>"},
        {"empty", "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ansi(repairApparatusEntry(QString::fromLatin1(c.in))), c.out) << c.form;
}

TEST_F(ApparatusTest, OpeningShowsTheEntryOfTheMainWindowsVerse) {
    // A word-processor page: tags broken over lines, a byte of its own code page kept as stored.
    const QByteArray page =
        "<html><body>\r\n"
        "<p class=MsoNormal style='mso-pagination:none;mso-layout-grid-align:none;\r\n"
        "text-autospace:none'><b><span style='font-family:" +
        kPalatino +
        ";\r\n"
        "mso-bidi-font-family:" +
        kPalatino +
        "'>3:16</span></b><span>\r\n"
        "monog\xe8n\xe8 \x81 &amp; <i>var.</i></span></p>\r\n"
        "<p class=MsoNormal style='mso-pagination:none;mso-layout-grid-align:none;\r\n"
        "text-autospace:none'><b><span style='font-family:" +
        kPalatino +
        ";\r\n"
        "mso-bidi-font-family:" +
        kPalatino + "'>3:17</span></b> next\r\n";
    // Written as raw bytes, so that the line breaks inside the tags and the byte 0x81 reach the
    // file unaltered.
    tree.write(u"modules/TC/jean.htm"_s, page);
    open(u"Jean"_s, u"3"_s, u"16"_s);
    FrmApparat& w = *frmApparat;
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.Caption(), u"   Apparat critique");
    EXPECT_EQ(w.cbolivre->Text(), u"Jean");
    EXPECT_EQ(w.txtChapitre->Text(), u"3");
    EXPECT_EQ(w.txtVerset->Text(), u"16");
    // List indexes start at 0, so Tite at 16 is the seventeenth book and 26 is the last.
    ASSERT_EQ(w.cbolivre->ListCount(), 27);
    EXPECT_EQ(w.cbolivre->List(16), u"Tite");
    EXPECT_EQ(w.cbolivre->List(26), u"Révélation");

    // The marker 3:16 stands on the third line of its paragraph, so the cut starts at the bidi
    // property and form b puts the two lines before it back. The page's own line breaks are
    // dropped, leaving only the one inside the inserted prefix and the one that ends the page. The
    // first two lines of the 3:17 paragraph still belong to this entry; form e then removes their
    // open span, and the text stops after the bold tag.
    const QByteArray golden =
        "<p class=MsoNormal style='mso-pagination:none;mso-layout-grid-align:none;\r\n"
        "Text -autospace: none '><b><span style='font-family:" +
        kPalatino +
        ";"
        "mso-bidi-font-family:" +
        kPalatino +
        "'>3:16</span></b><span>"
        "monog\xe8n\xe8 \x81 &amp; <i>var.</i></span></p>"
        "<p class=MsoNormal style='mso-pagination:none;mso-layout-grid-align:none;"
        "text-autospace:none'><b>\r\n";
    EXPECT_EQ(shownPage(), golden);
    // The look-up runs in the load step, before the window is shown.
    EXPECT_EQ(viewerCalls(), QStringList{shownAddress() + u" [hidden]"_s});

    // Only a change of the verse looks up again; a two-digit verse looks up each digit.
    viewerCalls().clear();
    w.cbolivre->setText(u"Marc"_s);
    w.txtChapitre->setText(u"4"_s);
    EXPECT_TRUE(viewerCalls().isEmpty());
    EXPECT_EQ(shownPage(), golden);
    // Back to John 3 first, so that the verse changes below look for 3:1 and 3:17 in the page that
    // exists.
    w.cbolivre->setText(u"Jean"_s);
    w.txtChapitre->setText(u"3"_s);
    w.txtVerset->setText(u"1"_s);
    // The marker of 3:1 matches neither 3:16 nor 3:17, so the message page is written instead. The
    // literal is split after \xe9 because the following "e" would otherwise be read as a further
    // hex digit.
    EXPECT_EQ(shownPage(),
              "Pas d'entr\xe9"
              "e pour Jean 3:1\r\n");
    w.txtVerset->setText(u"17"_s);
    EXPECT_TRUE(shownPage().startsWith("<p class=MsoNormal"));
    EXPECT_TRUE(shownPage().endsWith("'>3:17</span></b> next\r\n"));
    // One navigation for "1" and one for "17": the message page is shown like an entry, and
    // neither call is marked hidden now that the window is visible.
    EXPECT_EQ(viewerCalls(), (QStringList{shownAddress(), shownAddress()}));

    // Opening it again while it is open only brings it forward.
    passage(u"--"_s, u"Jean"_s, u"1"_s, u"1"_s);
    frmBible->menuItem(u"mnuNewApparatCritique"_s)->click();
    EXPECT_EQ(w.txtVerset->Text(), u"17");
}

TEST_F(ApparatusTest, NoEntryTextsAndTheBookTable) {
    // Only this page is written for the two letters, so the Tite case passes only if its table
    // entry leads to Philemon.htm.
    writeScratchLines(u"\\modules\\TC\\Philemon.htm"_s, {u"<b>>1:1<</b> Philemon page"_s});
    writeScratchLines(u"\\modules\\TC\\3Jnb.htm"_s, {u"<b>>1:1<</b> third letter of John"_s});
    struct Case {
        const char16_t *livre, *chapitre, *verset;
        QByteArray page;  // empty: no page written
    };
    // The boxes are used as typed: " 1" finds nothing although 1:1 exists, and markup characters
    // are escaped in the message. A book name outside the table, including "jean" in lower case,
    // neither writes a page nor navigates.
    const Case cases[] = {
        {u"Tite", u"1", u"1", "<b>>1:1<</b> Philemon page\r\n"},
        {u"Philémon", u"1", u"1", "<b>>1:1<</b> Philemon page\r\n"},
        {u"3 Jean", u"1", u"1", "<b>>1:1<</b> third letter of John\r\n"},
        {u"Jean", u"3", u"99",
         "Pas d'entr\xe9"
         "e pour Jean 3:99\r\n"},  // no page at all
        {u"Tite", u"1", u" 1",
         "Pas d'entr\xe9"
         "e pour Tite 1: 1\r\n"},
        {u"Tite", u"a&b", u"<i>",
         "Pas d'entr\xe9"
         "e pour Tite a&amp;b:&lt;i>\r\n"},
        {u"Genèse", u"1", u"1", ""},
        {u"jean", u"1", u"1", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.livre).toStdString() + " " +
                     QString::fromUtf16(c.verset).toStdString());
        // Without this, the page of the previous case could pass for the result of this one, and
        // the cases that expect no page would fail.
        QFile::remove(tree.root() + u"/modules/TC/temp.htm"_s);
        viewerCalls().clear();
        open(QString::fromUtf16(c.livre), QString::fromUtf16(c.chapitre), QString::fromUtf16(c.verset));
        if (c.page.isEmpty()) {
            EXPECT_FALSE(tree.exists(u"modules/TC/temp.htm"_s));
            EXPECT_TRUE(viewerCalls().isEmpty());
        } else {
            EXPECT_EQ(shownPage(), c.page);
            EXPECT_EQ(viewerCalls(), QStringList{shownAddress() + u" [hidden]"_s});
        }
        // The next case needs a fresh load; a window still open would only come forward and keep
        // its old verse.
        frmApparat.Unload();
    }
}

TEST_F(ApparatusTest, OkOpensTheTypedManuscript) {
    writeScratchLines(u"\\tools\\ntmss.csv"_s, {u"p1;III;A;\"Mt 1\";Oxy"_s, u"05;V;W;\"e a\";Bezae"_s});
    open(u"Jean"_s, u"3"_s, u"16"_s);
    FrmApparat& w = *frmApparat;
    EXPECT_EQ(w.txtPapyrus->Text(), u"Saisissez l'abbréviation d'un manuscrit pour + d'infos");
    w.txtPapyrus_Click();
    EXPECT_EQ(w.txtPapyrus->Text(), u"");
    // The blanks around the abbreviation are trimmed before the look-up, so the list window
    // receives "05".
    w.txtPapyrus->setText(u"  05 "_s);
    w.Command2_Click();
    ASSERT_TRUE(frmNTPapyri.exists());
    EXPECT_TRUE(frmNTPapyri->isVisible());
    EXPECT_EQ(frmNTPapyri->cboChoix->Text(), u"05");
    // The list holds the letter W for this manuscript; the details window shows it as a word.
    EXPECT_EQ(frmNTPapyri->txtCategorie->Text(), u"occidental");
    // An abbreviation the list lacks leaves the details empty.
    w.txtPapyrus->setText(u"P999"_s);
    // The details window is still open with the data of 05, so this also proves that a failed
    // look-up clears the earlier details.
    w.Command2_Click();
    EXPECT_EQ(frmNTPapyri->txtDate->Text(), u"");
    EXPECT_EQ(frmNTPapyri->txtCategorie->Text(), u"");
}

TEST_F(ApparatusTest, PlusAndMssOpenTheOnlinePages) {
    open(u"Jean"_s, u"3"_s, u"16"_s);
    frmApparat->txtVerset->setText(u"17"_s);  // the window's own boxes play no part
    frmApparat->Label1_Click();
    ASSERT_TRUE(frmBrowser.exists());
    // The address holds verse 16 from the main window, not the 17 just typed, and the colon of
    // 3:16 is percent-encoded as %3A.
    EXPECT_EQ(frmBrowser->cboAddress->Text(), u"http://www.laparola.net/greco/index.php?rif1=50&rif2=3%3A16");
    frmApparat->Label2_Click();
    EXPECT_EQ(frmBrowser->cboAddress->Text(), u"http://www.laparola.net/greco/manoscritti.php");
}

TEST_F(ApparatusTest, EnterAndEscapeCloseTheWindow) {
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        // Each key closes the window, so it has to be opened again for the next one.
        open(u"Jean"_s, u"3"_s, u"16"_s);
        // The key goes to a text box rather than to the window, since that is where the focus is
        // while a user types.
        QTest::keyClick(frmApparat->txtChapitre, key);
        EXPECT_FALSE(frmApparat.exists()) << key;
    }
}

TEST_F(ApparatusTest, TheMenuItemsHaveTheirCommands) {
    const QStringList without = menuItemsWithoutCommand();
    for (const char16_t* item : {u"mnuFRMApparat", u"mnuNewApparatCritique", u"mnuManuscrits"}) {
        EXPECT_FALSE(without.contains(QString::fromUtf16(item)));
        EXPECT_TRUE(frmBible->menuItem(QString::fromUtf16(item))->Enabled());
    }
}

// The apparatus pages kept on another disk, reached through a link: the book's page is read there,
// and the verse's page, which cannot be written there, is kept in memory at its address, where the
// view goes.
TEST_F(ApparatusTest, AFolderOnAnotherDiskShowsTheEntryUnwritten) {
    writeScratchLines(u"\\modules\\TC\\3Jnb.htm"_s, {u"<b>>1:1<</b> third letter of John \u00e9"_s});
    const QString outside = tree.moveOutside(u"modules/TC"_s);
    open(u"3 Jean"_s, u"1"_s, u"1"_s);
    EXPECT_EQ(viewerCalls(),
              QStringList{u"Navigate "_s + installPath(u"\\modules\\TC\\temp.htm"_s) + u" [hidden]"_s});
    EXPECT_EQ(pageBody(TextFile(u"\\modules\\TC\\temp.htm"_s).bytes()),
              "<b>>1:1<</b> third letter of John \xe9\r\n");
    // Hidden files are listed too, so that a leftover of an attempted write would also show up
    // here.
    EXPECT_EQ(QDir(outside).entryList(QDir::Files | QDir::Hidden), QStringList{u"3Jnb.htm"_s});
}

}  // namespace
}  // namespace kestrin::test
