// How the main window opens the dictionary windows: its menu items and the two word hand-overs.
#include "app/frm_bible.h"
#include "app/main_menu.h"
#include "dictionaries/dictionary_openers.h"
#include "dictionaries/frm_dictionnaires.h"
#include "dictionaries/frm_fbd.h"
#include "dictionaries/frm_isbe.h"
#include "dictionaries/frm_westphal.h"
#include "dictionaries_test_support.h"
#include "platform/menu.h"

using namespace Qt::StringLiterals;

namespace kestrin::test {
namespace {

// Clicks menu items of the main window and calls the two look-up functions, then checks the window
// that each one opens through its global holder. The fixture loads the main window before each
// test. The menu tests check which window shows, which dictionary it is set to and that nothing
// has been searched yet. The look-up tests first write small dictionary files into the install
// tree, so the result box can be compared to the letter.
class OpenersTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // Called for its effect: the holder creates the window on first access, and the items
        // belong to that window.
        frmBible.get();
    }
    // A failed ASSERT leaves only this helper, so the calling test runs on with the item
    // unclicked.
    void choose(const QString& name) {
        MenuItem* item = frmBible->menuItem(name);
        ASSERT_NE(item, nullptr) << name.toStdString();
        ASSERT_TRUE(item->Enabled()) << name.toStdString();
        item->click();
    }
    InstallTree tree;
};

TEST_F(OpenersTest, TheDictionaryItemsHaveTheirCommands) {
    for (const char16_t* item :
         {u"mnuWestphal", u"mnuIBE", u"mnuFausset", u"mnuVine", u"mnuDicEaston", u"mnuDictSmith", u"mnuATSBD",
          u"mnuNuttall", u"mnuWebster", u"mnuHitch", u"mnuWace"})
        EXPECT_FALSE(menuItemsWithoutCommand().contains(QString::fromUtf16(item)))
            << QString::fromUtf16(item).toStdString();
}

TEST_F(OpenersTest, EachChooserOpensTheEnglishWindowOnItsDictionary) {
    const struct {
        const char16_t* item;
        const char16_t* dictionary;
        // Expected option buttons. Only the Easton and Smith rows turn one on; the other six rows
        // need both off.
        bool easton, smith;
    } cases[] = {
        {u"mnuVine", u"Vine", false, false},       {u"mnuDicEaston", u"Easton", true, false},
        {u"mnuDictSmith", u"Smith", false, true},  {u"mnuATSBD", u"ATSBD", false, false},
        {u"mnuNuttall", u"Nuttall", false, false}, {u"mnuWebster", u"Webster", false, false},
        {u"mnuHitch", u"Hitchcock", false, false}, {u"mnuWace", u"Wace", false, false},
    };
    for (const auto& c : cases) {
        // Each row starts from a new window, so the option set by the Easton row cannot carry over
        // to the Smith row.
        frmDictionnaires.reset();
        choose(QString::fromUtf16(c.item));
        FrmDictionnaires& w = *frmDictionnaires;
        EXPECT_TRUE(w.isVisible()) << QString::fromUtf16(c.item).toStdString();
        EXPECT_EQ(w.cboEncyclo->Text(), QString::fromUtf16(c.dictionary));
        EXPECT_EQ(w.optEaston->Value(), c.easton) << QString::fromUtf16(c.item).toStdString();
        EXPECT_EQ(w.optSmith->Value(), c.smith) << QString::fromUtf16(c.item).toStdString();
        EXPECT_EQ(w.txtResultat->Text(), QString());  // no look-up
    }
    // An open window keeps its contents; only the dictionary changes.
    frmDictionnaires->txtRecherche->setText(u"light"_s);
    // The loop ended on Wace, so Vine is a real change of dictionary here.
    choose(u"mnuVine"_s);
    EXPECT_EQ(frmDictionnaires->txtRecherche->Text(), u"light");
    EXPECT_EQ(frmDictionnaires->cboEncyclo->Text(), u"Vine");
}

TEST_F(OpenersTest, TheWestphalAndEncyclopediaItemsOpenTheirWindows) {
    choose(u"mnuWestphal"_s);
    EXPECT_TRUE(frmWestphal->isVisible());
    EXPECT_EQ(frmWestphal->Caption(), u"A. Westphal -Dictionnaire encyclopédique de la Bible");
    // Placed before the item is chosen, because the new window is centred when it opens. The
    // centre to meet is (549, 399).
    frmBible->setGeometry(100, 80, 900, 640);
    choose(u"mnuIBE"_s);
    EXPECT_TRUE(frmISBE->isVisible());
    // Centred on the main window.
    const QPoint offset = frmISBE->geometry().center() - frmBible->geometry().center();
    // The sum of both distances counts: an offset of (2, 2) passes, (3, 2) fails.
    EXPECT_LE(offset.manhattanLength(), 4) << offset.x() << ", " << offset.y();
    choose(u"mnuFausset"_s);
    EXPECT_TRUE(frmFBD->isVisible());
    EXPECT_EQ(frmFBD->txtResultat->Text(), QString());
}

TEST_F(OpenersTest, TheFrenchDoubleClickLooksTheWordUpOnceInWestphal) {
    writeDictionary(tree, u"West/t.txt"_s,
                    {u"TABLE"_s, u"TERRE"_s, u"TERRE PROMISE"_s, u"***"_s, u"TABLE"_s, u"Meuble."_s,
                     u"TERRE"_s, u"Le sol."_s, u"TERRE PROMISE"_s, u"Canaan."_s});
    // The word is an entry and also begins TERRE PROMISE, so a first look-up lists both. A second
    // one would find the flag set and put the article in place of the list.
    westphalLookUp(u"terre"_s);
    FrmWestphal& w = *frmWestphal;
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.txtMot->Text(), u"terre");
    // One look-up: the candidate list, with the flag set for the next one.
    EXPECT_EQ(w.txtResultat->Text(),
              u"Choisissez parmi les résultats suivants :\r\nTERRE\r\nTERRE PROMISE"_s);
    EXPECT_EQ(w.lblRech2->Caption(), u"ok");
    // The three index lines above "***"; the headings below it do not count.
    EXPECT_EQ(w.cboContenu->ListCount(), 3);
    // With the flag at "ok" the unchanged word is matched exactly, so TERRE PROMISE drops out.
    w.btnGo_Click();
    EXPECT_EQ(w.txtResultat->Text(), u"TERRE\r\n Le sol."_s);
}

TEST_F(OpenersTest, TheEnglishDoubleClickLooksTheWordUpInTheListedDictionary) {
    writeDictionary(tree, u"easton.txt"_s, {u"\\Light\\"_s, u"Created first."_s, u"$$"_s});
    writeDictionary(tree, u"Vine.txt"_s, {u"Light <,5457,>"_s, u"phos."_s});
    englishDictionariesLookUp(u"light"_s);
    FrmDictionnaires& w = *frmDictionnaires;
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.optEaston->Value());
    // The heading loses its backslashes and is put in capitals, and the closing "$$" is not shown.
    EXPECT_EQ(w.txtResultat->Text(), u"LIGHT :\r\nCreated first."_s);
    // The next look-up has to follow the list's text and not return to Easton.
    w.cboEncyclo->setText(u"Vine"_s);
    englishDictionariesLookUp(u"light"_s);
    EXPECT_EQ(w.txtResultat->Text(), u"Light \r\n<,5457,>\r\n phos."_s);
}

}  // namespace
}  // namespace kestrin::test
