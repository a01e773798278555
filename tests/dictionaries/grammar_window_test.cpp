// The grammar help window: the search, the category and book choices, the timer, the close
// operation and the three ways it is opened.
#include <QImage>
#include <QKeyEvent>

#include "app/frm_bible.h"
#include "app/main_menu.h"
#include "common/install_folder.h"
#include "dictionaries/frm_grammaire.h"
#include "dictionaries/grammar_help.h"
#include "dictionaries_test_support.h"
#include "library/frm_browser.h"
#include "library/frm_pdf.h"
#include "morphology_greek/frm_analyse_morphologique.h"
#include "platform/menu.h"
#include "support/drawn_text.h"
#include "support/recorders.h"

using namespace Qt::StringLiterals;

namespace kestrin::test {
namespace {

const QString kAbel = u"Abel, Grammaire du grec biblique"_s;
const QString kBoxus = u"Boxus, Grammaire grecque"_s;
const QString kWallace = u"Wallace/Mounce, Greek Grammar Compilation"_s;
const QString kSmyth = u"Smyth - Greek Grammar for Colleges"_s;
const QString kBurnouf = u"Burnouf - Méthode pour étudier la langue grecque"_s;
const QString kCox = u"Jeffrey A. Rydberg-Cox, Overview of Greek Syntax"_s;
const QString kGildersleeve = u"Basil Lanneau Gildersleeve, Syntax of Classical Greek"_s;
const QString kBurton = u"Burton - Moods and Tenses of New Testament Greek"_s;
const QString kConybeare = u"Conybeare - Grammar of Septuagint Greek"_s;
const QString kGesenius = u"Gesenius - Hebrew Grammar"_s;
const QString kCellerier = u"Cellerier - Eléments de grammaire hébraïque"_s;
const QString kAuvray = u"Auvray - Initiation à l'hébreu biblique"_s;

const QString kGreekAnalysis = u"verbe (v) indicatif (i) 3ème personne (3) singulier (s)"_s;
const QString kHebrewAnalysis = u"verbe (v) qal (q) parfait [accompli] (p) 3e pers. masc. sing. (3ms)"_s;

// The Greek morphology window as the grammar window sees it: an analysis label and a window that
// counts how often it is shown.
class FakeGreekAnalysis : public Form {
public:
    FakeGreekAnalysis() { lblAnalyse = new Label(client()); }
    Label* lblAnalyse;
    int shown = 0;
};
FormHandle<FakeGreekAnalysis> fakeGreek;

QStringList entries(const ListBox* l) {
    QStringList out;
    for (int i = 0; i < l->ListCount(); ++i) out << l->List(i);
    return out;
}

// A PDF viewer control that records its window's caption at each call, to show the order of steps.
class TitleRecordingPdfView : public RecordingPdfView {
public:
    using RecordingPdfView::RecordingPdfView;
    QString caption() const { return static_cast<const Form*>(window())->Caption(); }
    bool LoadFile(const QString& p) override {
        record(this, u"LoadFile "_s + p + u" title="_s + caption());
        return true;
    }
    void setCurrentPage(int n) override {
        record(this, u"setCurrentPage "_s + QString::number(n) + u" title="_s + caption());
    }
};

class GrammarWindowTest : public RecorderTest {
protected:
    void SetUp() override {
        RecorderTest::SetUp();
        setGreekAnalysisWindow({[] { return fakeGreek->lblAnalyse->Caption(); },
                                [] {
                                    ++fakeGreek->shown;
                                    fakeGreek->Show();
                                }});
    }
    void TearDown() override {
        setGreekAnalysisWindow({});
        fakeGreek.reset();
        RecorderTest::TearDown();
    }
    FrmGrammaire& w() { return *frmGrammaire; }
    // The search on a typed analysis.
    void search(const QString& analyse, bool exact = false) {
        w().txtAnalyse->setText(analyse);
        w().chkExact->setValue(exact);
        w().btnGo_Click();
    }
    void chooseBook(const QString& title) {
        const int i = int(entries(w().lstGrammaires).indexOf(title));
        ASSERT_GE(i, 0) << title.toStdString();
        w().lstGrammaires->setListIndex(i);
    }
    InstallTree tree;
};

// A search in split mode: the categories, the one selected and the Greek books it lists.
// The check box reaches past the window's right edge: its caption is drawn whole in what is left
// in view, on its peach background.
TEST_F(GrammarWindowTest, TheExactCheckBoxShowsItsWholeCaption) {
    const DrawnColumns columns = drawnColumns(w().chkExact);
    EXPECT_LT(columns.inView, w().chkExact->width());
    EXPECT_TRUE(drawnWhole(columns)) << columns.lastInk << " of " << columns.inView;
    EXPECT_EQ(w().chkExact->grab().toImage().pixel(columns.inView - 1, 0), qRgb(255, 224, 192));
}

TEST_F(GrammarWindowTest, SplitSearch) {
    struct Case {
        QString analyse;
        QStringList categories;
        int selected;  // -1: none
        QStringList books;
    };
    const Case cases[] = {
        {kGreekAnalysis,
         {u"verbe"_s, u"indicatif"_s, u"singulier"_s},
         1,
         {kAbel, kBoxus, kWallace, kSmyth, kCox, kGildersleeve, kBurton}},
        {kHebrewAnalysis,
         {u"verbe"_s, u"qal"_s, u"parfait"_s, u"accompli"_s, u"personne"_s, u"masculin"_s, u"singulier"_s,
          u"ms"_s},
         1,
         {}},
        {u"présent,actif"_s,
         {u"présent"_s, u"actif"_s},
         1,
         {kAbel, kWallace, kSmyth, kBurnouf, kCox, kGildersleeve, kBurton}},
        {u"nom nom"_s, {u"nom"_s, u"nom"_s}, 0, {kBurnouf, kGildersleeve, kConybeare}},
        // a line typed with Enter, in each of its forms
        {u"verbe\r\ngénitif"_s,
         {u"verbe"_s, u"génitif"_s},
         1,
         {kAbel, kBoxus, kWallace, kSmyth, kBurnouf, kCox, kGildersleeve, kConybeare}},
        {u"verbe\ngénitif"_s,
         {u"verbe"_s, u"génitif"_s},
         1,
         {kAbel, kBoxus, kWallace, kSmyth, kBurnouf, kCox, kGildersleeve, kConybeare}},
        {u"verbe\rgénitif"_s,
         {u"verbe"_s, u"génitif"_s},
         1,
         {kAbel, kBoxus, kWallace, kSmyth, kBurnouf, kCox, kGildersleeve, kConybeare}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.analyse.toStdString());
        search(c.analyse);
        EXPECT_EQ(entries(w().List1), c.categories);
        EXPECT_EQ(w().List1->ListIndex(), c.selected);
        EXPECT_EQ(entries(w().lstGrammaires), c.books);
    }
}

// The categories drawn from an analysis, the quoted fields and the edge cases of the splitting.
TEST_F(GrammarWindowTest, Categories) {
    const std::pair<QString, QStringList> cases[] = {
        {u"pronom personnel"_s, {u"pronom"_s}},
        {QString(), {}},
        {u",,,,"_s, {}},
        {u"a,b c\r\nd"_s, {}},
        {u"\tverbe,\t\tnom"_s, {u"verbe"_s, u"nom"_s}},
        {u"1ère personne, 2ème personne"_s, {}},
        {u"fém. plur."_s, {u"féminin"_s, u"pluriel"_s}},
        {u"aoriste 0 45"_s, {u"aoriste"_s, u"45"_s}},
        // quoted fields: to the next quote, line breaks and commas included; the rest of the field
        // after the closing quote is dropped; a quote never closed runs to the end
        {u"\"actif,passif\",moyen"_s, {u"actif,passif"_s, u"moyen"_s}},
        {u"\"futur du parfait\""_s, {u"futur\r\ndu\r\nparfait"_s}},
        {u"\"nom\"inatif,datif"_s, {u"nom"_s, u"datif"_s}},
        {u"datif,\"génitif,nom"_s, {u"datif"_s, u"génitif,nom"_s}},
        {u"\"\",\"x\",\"ab\""_s, {u"ab"_s}},
    };
    for (const auto& [analyse, categories] : cases)
        EXPECT_EQ(grammarCategories(analyse), categories) << analyse.toStdString();
}

// One word, or none, selects nothing: the book list keeps the books of the previous category.
TEST_F(GrammarWindowTest, SearchWithoutSecondEntryKeepsTheBooks) {
    search(kGreekAnalysis);
    const QStringList books = entries(w().lstGrammaires);
    ASSERT_FALSE(books.isEmpty());
    for (const QString& analyse : {u"aoriste"_s, QString()}) {
        search(analyse);
        EXPECT_EQ(w().List1->ListIndex(), -1);
        EXPECT_EQ(entries(w().lstGrammaires), books);
    }
    EXPECT_EQ(entries(w().List1), QStringList());
}

TEST_F(GrammarWindowTest, ExactMode) {
    search(u"futur du parfait"_s, true);
    EXPECT_EQ(entries(w().List1), QStringList{u"futur du parfait"_s});
    EXPECT_EQ(w().List1->ListIndex(), -1);
    w().List1->setListIndex(0);
    EXPECT_EQ(entries(w().lstGrammaires), (QStringList{kBoxus, kCox, kGildersleeve, kConybeare}));
    search(QString(), true);
    EXPECT_EQ(entries(w().List1), QStringList{QString()});
    EXPECT_EQ(w().List1->ListIndex(), -1);
}

// "hébreu" exactly selects the three Hebrew grammars; any other text the Greek ones.
TEST_F(GrammarWindowTest, Mode) {
    const std::pair<QString, QStringList> cases[] = {
        {u"hébreu"_s, {kGesenius, kCellerier, kAuvray}},
        {u"Hébreu"_s, {}},
        {u"Text1"_s, {}},
        {QString(), {}},
    };
    for (const auto& [mode, books] : cases) {
        w().Text1->setText(mode);
        search(kHebrewAnalysis);
        EXPECT_EQ(entries(w().lstGrammaires), books) << mode.toStdString();
    }
    w().Text1->setText(u"hébreu"_s);
    search(u"verbe parfait"_s);
    EXPECT_EQ(entries(w().lstGrammaires), QStringList{kGesenius});
}

// A PDF grammar opens at its page under its title, the title set before the page.
TEST_F(GrammarWindowTest, PdfBookOpensAtItsPage) {
    tree.write(u"ref/abel/abel.pdf"_s, "%PDF-1.4\n");
    tree.write(u"ref/boxus/Boxus.pdf"_s, "%PDF-1.4\n");
    setPdfViewFactory([](QWidget* p) { return new TitleRecordingPdfView(p); });
    search(kGreekAnalysis);
    chooseBook(kAbel);
    EXPECT_EQ(viewerCalls(),
              (QStringList{u"LoadFile "_s + installPath(u"\\ref\\abel\\abel.pdf"_s) + u" title= [hidden]"_s,
                           u"setCurrentPage 150 title="_s + kAbel + u" [hidden]"_s}));
    EXPECT_TRUE(frmPDF->isVisible());
    EXPECT_EQ(frmPDF->Caption(), kAbel);
    // The arrow keys open each book reached.
    viewerCalls().clear();
    w().lstGrammaires->setFocus();
    typeKey(w().lstGrammaires, Qt::Key_Down);
    EXPECT_EQ(w().lstGrammaires->Text(), kBoxus);
    EXPECT_EQ(viewerCalls(),
              (QStringList{u"LoadFile "_s + installPath(u"\\ref\\boxus\\Boxus.pdf"_s) + u" title="_s + kAbel,
                           u"setCurrentPage 140 title="_s + kBoxus}));
    EXPECT_EQ(frmPDF->Caption(), kBoxus);
}

TEST_F(GrammarWindowTest, WebBookGoesToItsSection) {
    search(kGreekAnalysis);
    chooseBook(kGildersleeve);
    EXPECT_EQ(
        viewerCalls(),
        QStringList{
            u"Navigate http://www.perseus.tufts.edu/cgi-bin/ptext?doc=Perseus%3Atext%3A1999.04.0074&query=head%3D%23306"_s});
    EXPECT_TRUE(frmBrowser->isVisible());
    // A hidden viewer is sent there without being shown.
    frmBrowser->Hide();
    viewerCalls().clear();
    chooseBook(kCox);
    EXPECT_EQ(
        viewerCalls(),
        QStringList{
            u"Navigate http://www.perseus.tufts.edu/hopper/text.jsp?doc=Perseus:text:1999.04.0052:chapter=4:form=ind [hidden]"_s});
    EXPECT_FALSE(frmBrowser->isVisible());
    EXPECT_FALSE(frmPDF.exists());
}

// No category selected, or an entry that is no book's title: nothing opens.
TEST_F(GrammarWindowTest, BookChoiceWithoutAnswerOpensNothing) {
    search(kGreekAnalysis);
    w().List1->setCurrentRow(-1);
    w().lstGrammaires->Clear();
    for (const QString& b : {kAbel, kCox, u"Inconnu"_s, QString()}) w().lstGrammaires->AddItem(b);
    for (int i = 0; i < 4; ++i) w().lstGrammaires->setListIndex(i);
    search(u"verbe accusatif"_s);
    w().lstGrammaires->AddItem(u"Abel, Grammaire du grec biblique "_s);
    chooseBook(u"Abel, Grammaire du grec biblique "_s);
    EXPECT_EQ(viewerCalls(), QStringList());
    EXPECT_FALSE(frmPDF.exists());
    EXPECT_FALSE(frmBrowser.exists());
}

// The timer waits for the Greek analysis label, searches once on the window's own box, then stops.
TEST_F(GrammarWindowTest, TimerSearchesOnceTheGreekLabelHoldsAnAnalysis) {
    w().txtAnalyse->setText(kGreekAnalysis);
    w().Timer1_Timer();
    EXPECT_TRUE(w().Timer1->Enabled());
    EXPECT_EQ(w().List1->ListCount(), 0);
    EXPECT_FALSE(fakeGreek->isVisible()) << "reading the label creates the window hidden";
    fakeGreek->lblAnalyse->setCaption(u"nom (n) génitif (g)"_s);
    w().Timer1_Timer();
    EXPECT_FALSE(w().Timer1->Enabled());
    EXPECT_EQ(entries(w().List1), (QStringList{u"verbe"_s, u"indicatif"_s, u"singulier"_s}));
    EXPECT_EQ(w().List1->Text(), u"indicatif"_s);
}

TEST_F(GrammarWindowTest, TimerRunsAlsoOnAnEmptyBox) {
    fakeGreek->lblAnalyse->setCaption(kGreekAnalysis);
    w().List1->AddItem(u"ancien"_s);
    w().Timer1_Timer();
    EXPECT_EQ(w().List1->ListCount(), 0);
    EXPECT_FALSE(w().Timer1->Enabled());
}

// Closing: the Greek morphology window comes back only when its label holds an analysis, and once.
TEST_F(GrammarWindowTest, Close) {
    for (const bool withAnalysis : {false, true}) {
        SCOPED_TRACE(withAnalysis);
        fakeGreek->lblAnalyse->setCaption(withAnalysis ? kGreekAnalysis : QString());
        fakeGreek->shown = 0;
        w().Show();
        w().btnFermer_Click();
        EXPECT_FALSE(frmGrammaire.exists());
        EXPECT_EQ(fakeGreek->shown, withAnalysis ? 1 : 0);
    }
    // Escape in the analysis box.
    fakeGreek->shown = 0;
    w().Show();
    w().txtAnalyse->setFocus();
    typeKey(w().txtAnalyse, Qt::Key_Escape);
    EXPECT_FALSE(frmGrammaire.exists());
    EXPECT_EQ(fakeGreek->shown, 1);
    // The close box unloads without bringing the morphology window back.
    fakeGreek->shown = 0;
    w().Show();
    FrmGrammaire* window = frmGrammaire.get();
    window->close();
    QCoreApplication::processEvents();
    EXPECT_FALSE(frmGrammaire.exists());
    EXPECT_EQ(fakeGreek->shown, 0);
}

// Enter in the analysis box starts a new line; the next opening starts afresh.
TEST_F(GrammarWindowTest, EnterStartsANewLineAndReopeningStartsAfresh) {
    w().Show();
    w().txtAnalyse->setFocus();
    for (const QChar ch : u"nom"_s) {
        QKeyEvent k(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(w().txtAnalyse, &k);
    }
    typeKey(w().txtAnalyse, Qt::Key_Return);
    for (const QChar ch : u"datif"_s) {
        QKeyEvent k(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(w().txtAnalyse, &k);
    }
    EXPECT_TRUE(frmGrammaire.exists());
    EXPECT_EQ(w().txtAnalyse->Text(), u"nom\r\ndatif"_s);
    w().btnGo_Click();
    EXPECT_EQ(entries(w().List1), (QStringList{u"nom"_s, u"datif"_s}));
    w().Text1->setText(u"hébreu"_s);
    w().chkExact->setValue(true);
    frmGrammaire.reset();
    EXPECT_EQ(w().txtAnalyse->Text(), QString());
    EXPECT_EQ(w().Text1->Text(), u"Text1"_s);
    EXPECT_FALSE(w().chkExact->Value());
    EXPECT_EQ(w().List1->ListCount(), 0);
    EXPECT_TRUE(w().Timer1->Enabled());
    EXPECT_EQ(w().Caption(), u" Aide grammaticale ..."_s);
    EXPECT_EQ(w().client()->size(), QSize(284, 299));
}

// The scratch file of other windows stays as it is, and the search needs no tools folder.
TEST_F(GrammarWindowTest, SearchLeavesTheScratchFileAlone) {
    const QByteArray bhs = ansi(u"Bre)$iyt\r\nbaRaA)\r\n)\"lohiym\r\n"_s);
    tree.write(u"tools/temp.txt"_s, bhs);
    search(kGreekAnalysis);
    EXPECT_EQ(tree.read(u"tools/temp.txt"_s), bhs);
    EXPECT_EQ(w().List1->ListCount(), 3);
    InstallTree bare;
    search(kHebrewAnalysis);
    EXPECT_FALSE(bare.exists(u"tools"_s));
    EXPECT_EQ(w().List1->ListCount(), 8);
}

TEST_F(GrammarWindowTest, BadInputNeitherFailsNorShowsAMessage) {
    const QString huge = QString(u"génitif, datif "_s).repeated(6667);
    ASSERT_GE(huge.size(), 100000);
    search(huge);
    EXPECT_EQ(w().List1->ListCount(), 2 * 6667);
    EXPECT_EQ(w().List1->Text(), u"datif"_s);
    for (const QString& t : {u",,,"_s, u"\""_s, u"\"abc"_s, QString(100000, u'x')}) search(t);
    w().Text1->setText(u"\\..\\..\\etc"_s);
    search(kGreekAnalysis);
    EXPECT_EQ(w().lstGrammaires->ListCount(), 7);
    EXPECT_TRUE(dialogs.shown().empty());
}

// A grammar the install folder lacks is named in a message and opens no empty viewer; the open
// viewer keeps the book it shows.
TEST_F(GrammarWindowTest, AMissingPdfIsNamedAndOpensNoViewer) {
    search(kGreekAnalysis);
    dialogs.answer(vbOK);
    chooseBook(kWallace);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(
        dialogs.shown()[0].prompt,
        u"Ce livre n'est pas installé : le fichier ref/GG/gg.pdf est absent du dossier d'installation."_s);
    EXPECT_EQ(viewerCalls(), QStringList());
    EXPECT_FALSE(frmPDF.exists());

    tree.write(u"ref/abel/abel.pdf"_s, "%PDF-1.4\n");
    chooseBook(kAbel);
    viewerCalls().clear();
    dialogs.answer(vbOK);
    chooseBook(kWallace);
    EXPECT_EQ(dialogs.shown().size(), 2u);
    EXPECT_EQ(viewerCalls(), QStringList());
    EXPECT_EQ(frmPDF->Caption(), kAbel);
    EXPECT_TRUE(frmPDF->isVisible());
}

// The openers: the menu item, the Greek and the Hebrew morphology windows.
TEST_F(GrammarWindowTest, MenuItemOpensTheWindowEmpty) {
    EXPECT_FALSE(menuItemsWithoutCommand().contains(u"mnuAG"_s));
    fakeGreek->lblAnalyse->setCaption(kGreekAnalysis);
    MenuItem* item = frmBible->menuItem(u"mnuAG"_s);
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->Enabled());
    item->click();
    ASSERT_TRUE(frmGrammaire.exists());
    EXPECT_TRUE(w().isVisible());
    EXPECT_EQ(w().txtAnalyse->Text(), QString());
    w().Timer1_Timer();
    EXPECT_EQ(w().List1->ListCount(), 0);
    EXPECT_FALSE(w().Timer1->Enabled());
}

TEST_F(GrammarWindowTest, GreekMorphologyWindowHandsOverItsAnalysis) {
    fakeGreek->lblAnalyse->setCaption(kGreekAnalysis);
    fakeGreek->Show();
    showGrammarHelpForGreekAnalysis(fakeGreek->lblAnalyse->Caption(), *fakeGreek);
    EXPECT_FALSE(fakeGreek->isVisible());
    EXPECT_TRUE(w().isVisible());
    EXPECT_EQ(w().txtAnalyse->Text(), kGreekAnalysis);
    EXPECT_EQ(w().List1->ListCount(), 0) << "the timer searches, not the opener";
    w().Timer1_Timer();
    EXPECT_EQ(w().List1->Text(), u"indicatif"_s);
    // Opened again while open with its timer stopped: the box changes, the categories do not.
    showGrammarHelpForGreekAnalysis(u"nom (n) génitif (g)"_s, *fakeGreek);
    EXPECT_EQ(w().txtAnalyse->Text(), u"nom (n) génitif (g)"_s);
    EXPECT_EQ(w().List1->Text(), u"indicatif"_s);
}

// From the Hebrew morphology window: Hebrew mode, a search at once and another by the timer.
TEST_F(GrammarWindowTest, HebrewMorphologyWindowHandsOverItsAnalysis) {
    fakeGreek->lblAnalyse->setCaption(kGreekAnalysis);
    showGrammarHelpForHebrewAnalysis(kHebrewAnalysis);
    EXPECT_TRUE(w().isVisible());
    EXPECT_EQ(w().Text1->Text(), u"hébreu"_s);
    const QStringList categories = entries(w().List1);
    EXPECT_EQ(w().List1->Text(), u"qal"_s);
    EXPECT_EQ(entries(w().lstGrammaires), (QStringList{kGesenius, kCellerier, kAuvray}));
    w().Timer1_Timer();
    EXPECT_EQ(entries(w().List1), categories);
    EXPECT_EQ(entries(w().lstGrammaires), (QStringList{kGesenius, kCellerier, kAuvray}));
    // A Greek analysis handed to the still open window is looked up in the Hebrew grammars.
    showGrammarHelpForGreekAnalysis(u"verbe (v) participe (p)"_s, *fakeGreek);
    w().btnGo_Click();
    EXPECT_EQ(w().List1->Text(), u"participe"_s);
    EXPECT_EQ(entries(w().lstGrammaires), (QStringList{kGesenius, kCellerier, kAuvray}));
}

// The Greek morphology window's analysis label and grammar picture lead here and back.
TEST_F(GrammarWindowTest, GreekMorphologyWindowLinks) {
    setGreekAnalysisWindow({});
    for (const bool picture : {false, true}) {
        SCOPED_TRACE(picture);
        FrmAnalyseMorphologique& m = *frmAnalyseMorphologique;
        m.lblAnalyse->setCaption(kGreekAnalysis);
        m.Show();
        (picture ? m.pctAideGrammaticale->Click : m.lblAnalyse->Click)();
        EXPECT_FALSE(m.isVisible());
        EXPECT_TRUE(w().isVisible());
        EXPECT_EQ(w().txtAnalyse->Text(), kGreekAnalysis);
        w().Timer1_Timer();
        EXPECT_EQ(w().List1->Text(), u"indicatif"_s);
        EXPECT_FALSE(w().Timer1->Enabled());
        w().btnFermer_Click();
        EXPECT_FALSE(frmGrammaire.exists());
        EXPECT_TRUE(m.isVisible());
    }
}

}  // namespace
}  // namespace kestrin::test
