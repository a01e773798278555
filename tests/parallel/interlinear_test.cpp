// The interlinear window (golden pages of its five cases on the sample install folder, the main
// window put back afterwards, the page kept while the window is open), the BHS/LXX row of the
// load-passage operation and the menu items that open the window.
#include <QFile>
#include <QTest>

#include "app/main_menu.h"
#include "common/cp1252.h"
#include "common/install_folder.h"
#include "parallel/frm_bhslxx.h"
#include "parallel/frm_interlineaire.h"
#include "parallel_test_support.h"

using namespace Qt::StringLiterals;

namespace kestrin::test {
namespace {

const QString kRefusal = u"Le module BHS/LXX n'est disponible que pour l'Ancien Testament."_s;

class InterlinearTest : public ParallelTest {
protected:
    void SetUp() override {
        ParallelTest::SetUp();
        for (const char16_t* folder : {u"modules", u"tools", u"lex"})
            tree.copySample(QString::fromUtf16(folder));
    }
    QString shownPage() {
        if (!tree.exists(u"modules/TC/temp.htm"_s)) return {};
        return cp1252::decode(pageBody(tree.read(u"modules/TC/temp.htm"_s)));
    }
    QString navigation() { return u"Navigate "_s + installPath(u"\\modules\\TC\\temp.htm"_s); }
    static QString golden(const QString& name) {
        QFile f(QStringLiteral(KESTRIN_FIXTURES_DIR) + u"/interlinear/"_s + name);
        if (!f.open(QIODevice::ReadOnly)) return u"(missing golden page "_s + name + u')';
        return cp1252::decode(f.readAll());
    }
    // The main window loaded on a passage of a version, as the user leaves it.
    void show(const QString& version, const QString& livre, const QString& chapitre, const QString& verset) {
        passage(version, livre, chapitre, verset);
        frmBible->btnGo_Click();
    }
    struct MainWindow {
        QString version, livre, chapitre, verset, text;
        bool operator==(const MainWindow&) const = default;
    };
    MainWindow mainWindow() {
        FrmBible& w = *frmBible;
        return {w.cboversion->Text(), w.cbolivre->Text(), w.txtChapitre->Text(), w.txtVerset->Text(),
                w.txtPassage->Text()};
    }
};

// "Verse Kestrin" (F7) on each kind of version: the page, the title, the main window afterwards.
TEST_F(InterlinearTest, ThePageOfEachVersionAndTheMainWindowAfterwards) {
    const struct {
        const char16_t* version;
        const char16_t* livre;
        const char16_t* golden;
        const char16_t* title;
    } cases[] = {
        {u"Vulgate", u"Genèse", u"vulgate_genese_1_1.htm", u""},
        {u"BHS/LXX", u"Genèse", u"bhslxx_genese_1_1.htm", u"Genèse 1:1"},
        {u"LXX", u"Genèse", u"lxx_genese_1_1.htm", u"Genèse 1:1"},
        {u"LSG", u"Jean", u"wh_jean_1_1.htm", u"Jean 1:1"},
        {u"LSG", u"Genèse", u"bhsp_genese_1_1.htm", u"Genèse 1:1"},
    };
    for (const auto& c : cases) {
        const QString name = QString::fromUtf16(c.golden);
        SCOPED_TRACE(name.toStdString());
        show(QString::fromUtf16(c.version), QString::fromUtf16(c.livre), u"1"_s, u"1"_s);
        // The load of "BHS/LXX" has opened the window already: closed, it is opened from the menu.
        if (frmInterlineaire.exists()) frmInterlineaire->Command1_Click();
        const MainWindow before = mainWindow();
        viewerCalls().clear();
        frmBible->menuItem(u"mnuAutomatos"_s)->click();
        ASSERT_TRUE(frmInterlineaire.exists());
        FrmInterlineaire& w = *frmInterlineaire;
        EXPECT_EQ(shownPage(), golden(name));
        EXPECT_TRUE(w.Visible());
        EXPECT_EQ(w.Caption(), QString::fromUtf16(c.title));
        EXPECT_EQ(viewerCalls(), QStringList{navigation() + u" [hidden]"_s});
        EXPECT_EQ(mainWindow(), before);
        // The BHS/LXX window is a work window: filled, never shown.
        EXPECT_FALSE(frmBHSLXX.exists() && frmBHSLXX->Visible());
        w.Command1->click();
        EXPECT_FALSE(frmInterlineaire.exists());
    }
}

// The Latin page is made from the text the main window shows, which is not reloaded.
TEST_F(InterlinearTest, TheLatinPageTakesThePassageBoxAsItStands) {
    show(u"Vulgate"_s, u"Genèse"_s, u"1"_s, u"1"_s);
    frmBible->txtPassage->setText(u"Deus <b>"_s);
    frmBible->mnuAutomatos_Click();
    EXPECT_EQ(frmBible->txtPassage->Text(), u"Deus <b>"_s);
    EXPECT_TRUE(shownPage().contains(u"Deus"_s));
    EXPECT_FALSE(shownPage().contains(u"<b>"_s)) << "the verse goes into the page escaped";
    EXPECT_EQ(frmInterlineaire->Caption(), QString());
}

// While the window is open, asking for it again only shows it: the page stays the one it was built
// with, even after the main window has moved on.
TEST_F(InterlinearTest, OpenedAgainWhileOpenItKeepsItsPage) {
    show(u"LSG"_s, u"Genèse"_s, u"1"_s, u"1"_s);
    frmBible->mnuAutomatos_Click();
    const QString page = shownPage();
    FrmInterlineaire* first = frmInterlineaire.get();
    show(u"LSG"_s, u"Jean"_s, u"1"_s, u"1"_s);
    viewerCalls().clear();
    for (const char16_t* item : {u"mnuAutomatos", u"mnuVerseKestrinFr"})
        frmBible->menuItem(QString::fromUtf16(item))->click();
    EXPECT_EQ(frmInterlineaire.get(), first);
    EXPECT_EQ(shownPage(), page);
    EXPECT_TRUE(viewerCalls().isEmpty());
    EXPECT_EQ(first->Caption(), u"Genèse 1:1"_s);
    // Closed, it builds the new verse's page when opened again.
    first->Command1_Click();
    frmBible->mnuAutomatos_Click();
    EXPECT_EQ(frmInterlineaire->Caption(), u"Jean 1:1"_s);
    EXPECT_NE(shownPage(), page);
}

// The version "BHS/LXX" is served by the BHS/LXX command: for an Old Testament book it opens the
// interlinear window (whose own reload asks for it again while it loads); for a New Testament book
// it only says why not.
TEST_F(InterlinearTest, TheBhsLxxVersionOpensThePageForTheOldTestamentOnly) {
    dialogs.answer(vbOK);
    show(u"BHS/LXX"_s, u"Matthieu"_s, u"1"_s, u"1"_s);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].prompt, kRefusal);
    EXPECT_EQ(dialogs.shown()[0].style, vbInformation + vbOKOnly);
    EXPECT_FALSE(frmInterlineaire.exists());
    EXPECT_FALSE(frmBHSLXX.exists());
    EXPECT_TRUE(viewerCalls().isEmpty());

    show(u"BHS/LXX"_s, u"Genèse"_s, u"1"_s, u"1"_s);
    EXPECT_EQ(dialogs.shown().size(), 1u);
    ASSERT_TRUE(frmInterlineaire.exists());
    EXPECT_TRUE(frmInterlineaire->Visible());
    EXPECT_EQ(viewerCalls(), QStringList{navigation() + u" [hidden]"_s}) << "the page is built once";
    EXPECT_EQ(shownPage(), golden(u"bhslxx_genese_1_1.htm"_s));
    ASSERT_TRUE(frmBHSLXX.exists());
    EXPECT_FALSE(frmBHSLXX->Visible());
    EXPECT_EQ(frmBHSLXX->cbolivre->Text(), u"Genèse"_s);
    EXPECT_EQ(frmBHSLXX->txtChapitre->Text(), u"1"_s);
    EXPECT_EQ(frmBHSLXX->txtVerset->Text(), u"1"_s);
    EXPECT_EQ(frmBible->cboversion->Text(), u"BHS/LXX"_s);
}

// The LXX reader appends a blank to the verse it is given: the main window's verse is left as it was.
TEST_F(InterlinearTest, TheSeptuagintPageLeavesTheVerseBoxAsItWas) {
    show(u"LXX"_s, u"Genèse"_s, u"1"_s, u"1"_s);
    frmBible->mnuAutomatos_Click();
    EXPECT_EQ(frmBible->txtVerset->Text(), u"1"_s);
    EXPECT_EQ(frmInterlineaire->Caption(), u"Genèse 1:1"_s);
}

// A book no table knows or a verse a text lacks: a page with no words and the main window back on
// its version and passage. The only message is the BHS+ reader's own for a book it does not know (a
// message box nobody scripted fails the test).
TEST_F(InterlinearTest, UnknownBooksAndMissingVersesGiveAnEmptyPage) {
    const struct {
        const char16_t* version;
        const char16_t* livre;
        const char16_t* chapitre;
        const char16_t* page;
        int messages;
    } cases[] = {
        {u"LSG", u"Livre inconnu", u"1", u"<p align='right'></p>\r\n", 1},
        {u"LSG", u"Jean", u"99", u"<p align='left'></p>\r\n", 0},
        {u"LSG", u"Genèse", u"99", u"<p align='right'></p>\r\n", 0},
    };
    for (const auto& c : cases) {
        const QString livre = QString::fromUtf16(c.livre);
        SCOPED_TRACE(livre.toStdString());
        show(QString::fromUtf16(c.version), livre, QString::fromUtf16(c.chapitre), u"1"_s);
        const MainWindow before = mainWindow();
        dialogs.clear();
        for (int i = 0; i < c.messages; ++i) dialogs.answer(vbOK);
        frmBible->mnuAutomatos_Click();
        EXPECT_EQ(int(dialogs.shown().size()), c.messages);
        for (const auto& box : dialogs.shown())
            EXPECT_EQ(box.prompt, u"Vous n'avez pas sélectionné de livre !"_s);
        const QString page = shownPage();
        EXPECT_TRUE(page.endsWith(QString::fromUtf16(c.page))) << page.toStdString();
        EXPECT_EQ(mainWindow(), before);
        frmInterlineaire->Command1_Click();
    }
}

// Enter and Escape close the window.
TEST_F(InterlinearTest, EnterAndEscapeCloseTheWindow) {
    show(u"LSG"_s, u"Genèse"_s, u"1"_s, u"1"_s);
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        frmBible->mnuAutomatos_Click();
        ASSERT_TRUE(frmInterlineaire.exists());
        QTest::keyClick(frmInterlineaire->ctlResultat, key);
        EXPECT_FALSE(frmInterlineaire.exists()) << key;
    }
}

// The menu items that open the window have their command now, and every one opens it.
TEST_F(InterlinearTest, TheInterlinearItemsOpenTheWindow) {
    show(u"LSG"_s, u"Jean"_s, u"1"_s, u"1"_s);
    EXPECT_FALSE(menuItemsWithoutCommand().contains(u"mnuBHSLXX"_s));
    for (const char16_t* item :
         {u"mnuAutomatos", u"mnuVerseKestrinNA27", u"mnuVerseKestrin", u"mnuVerseKestrinFr"}) {
        const QString name = QString::fromUtf16(item);
        EXPECT_FALSE(menuItemsWithoutCommand().contains(name)) << name.toStdString();
        frmBible->menuItem(name)->click();
        ASSERT_TRUE(frmInterlineaire.exists()) << name.toStdString();
        EXPECT_TRUE(frmInterlineaire->Visible());
        frmInterlineaire.Unload();
    }
    // The hidden BHS/LXX item: Jean is a New Testament book.
    dialogs.answer(vbOK);
    frmBible->menuItem(u"mnuBHSLXX"_s)->click();
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].prompt, kRefusal);
}

}  // namespace
}  // namespace kestrin::test
