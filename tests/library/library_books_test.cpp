// The lexicon letters, PDF books and DjVu books of the menus, through recording viewer controls.
#include <QFile>
#include <span>

#include "app/frm_bible.h"
#include "common/install_folder.h"
#include "library/frm_browser.h"
#include "library/frm_djvu.h"
#include "library/frm_pdf.h"
#include "library/web_hosts.h"
#include "support/recorders.h"

using namespace Qt::StringLiterals;

namespace kestrin::test {

namespace {

// Marks a call made while the viewer window is not yet shown. A new PDF or DjVu viewer gets its
// book before it appears, so its calls carry the suffix; the calls to a viewer already open do
// not.
const QString kHidden = u" [hidden]"_s;

// Writes every book of the menus into the tree (the recording viewers never read them).
void installEveryBook(InstallTree& tree);

// Runs menu items against viewer controls that record what they are asked instead of showing a
// book. The tables below give the expected caption, file, page and title for each item; a test
// chooses the item and compares the recorded calls with its row. Placeholder book files exist from
// the start, because an item whose file is absent shows a message and opens no viewer.
class LibraryBooksTest : public RecorderTest {
protected:
    void SetUp() override {
        RecorderTest::SetUp();
        // The files must be in place before an item is chosen. The main window is then created,
        // and whatever was recorded up to that point is dropped so that each test starts with an
        // empty list.
        installEveryBook(tree);
        frmBible.get();
        viewerCalls().clear();
    }
    // Chooses a menu item as the user does; items hidden by design are run through their command.
    void choose(const QString& name) {
        MenuItem* item = frmBible->menuItem(name);
        // A failed ASSERT in this helper leaves choose() only; the calling test goes on with its
        // next statement.
        ASSERT_NE(item, nullptr) << name.toStdString();
        // Two hidden items are disabled by design: their command is run directly.
        const bool disabledByDesign = name == u"mnuAntiquites" || name == u"mnuGeseniusLexicon";
        // The check works both ways: the two named items must be disabled and the others enabled,
        // so a change of state in either direction fails the test.
        ASSERT_EQ(item->Enabled(), !disabledByDesign) << name.toStdString();
        ASSERT_TRUE(bool(item->Click)) << name.toStdString();
        // click() runs the command whatever the enabled state, which is how the two disabled items
        // can still be tested.
        item->click();
    }
    // Back to no viewer window and no recorded call, the main window kept.
    void resetViewers() {
        // Asking exists() first keeps the reset from touching a viewer that was never opened. The
        // list is cleared last because closing a viewer can itself record a call.
        if (frmPDF.exists()) frmPDF.Unload();
        if (frmDJVU.exists()) frmDJVU.Unload();
        if (frmBrowser.exists()) frmBrowser.Unload();
        viewerCalls().clear();
    }
    // The temporary install folder that holds the placeholder books; tests remove files from it to
    // play a missing book.
    InstallTree tree;
};

// What a new PDF viewer is asked for a book: its file, then its page when it has one (0: none).
QStringList pdfCalls(const QString& file, int page) {
    // The file part begins with a backslash, so it can be appended directly to the install folder.
    // For mnuBeta the result is a LoadFile of \ref\bailly\Bailly.pdf followed by "setCurrentPage
    // 146", both with the hidden suffix.
    QStringList calls{"LoadFile " + installFolder() + file + kHidden};
    // Zero means that no page call is expected at all, which differs from page 1: mnuRosetta has 1
    // and must produce the second call.
    if (page) calls << "setCurrentPage " + QString::number(page) + kHidden;
    return calls;
}

// One row per menu item. The strings are UTF-8 and must go through QString::fromUtf8, since
// captions, titles and even item names such as mnuPé hold accents.
struct PdfCase {
    const char* item;
    const char* caption;  // in the menu
    // A path from the install folder with a leading backslash. The viewer receives it in this
    // form, while the message for a missing book shows it with forward slashes and without the
    // first one.
    const char* file;
    int page;
    // A null title and an empty one differ: null leaves the window title alone, "" blanks it. The
    // difference shows only when a viewer is already open, since a new one has an empty title
    // anyway.
    const char* title;  // of the viewer window
};

const char* const kBaillyTitle = "Anatole Bailly - Abrégé du Dictionnaire grec-français [984p.]";
const char* const kBdbTitle = "The Abridged Brown-Driver-Briggs";
// The doubled backslashes are C++ escapes; the text itself reads \ref\bailly\Bailly.pdf.
const char* const kBailly = "\\ref\\bailly\\Bailly.pdf";
const char* const kBdb = "\\ref\\bdb.pdf";

// Two lexicons share this table, each beginning with an item that opens the whole book without a
// page. Dzêta and Eta both open page 398. Aleph has page 0 and so expects the same calls as the
// whole book, whereas Alpha asks for page 2.
const PdfCase kLetterCases[] = {
    {"mnuBaillyTout", "Bailly [tout]", kBailly, 0, kBaillyTitle},
    {"mnuAlpha", "Alpha", kBailly, 2, kBaillyTitle},
    {"mnuBeta", "Bêta", kBailly, 146, kBaillyTitle},
    {"mnuGamma", "Gamma", kBailly, 163, kBaillyTitle},
    {"mnuDelta", "Delta", kBailly, 179, kBaillyTitle},
    {"mnuEpsilonn", "Epsilonn", kBailly, 239, kBaillyTitle},
    {"mnuDzeta", "Dzêta", kBailly, 398, kBaillyTitle},
    {"mnuEta", "Eta", kBailly, 398, kBaillyTitle},
    {"mnuTheta", "Thêta", kBailly, 411, kBaillyTitle},
    {"mnuIota", "Iota", kBailly, 429, kBaillyTitle},
    {"mnuKappa", "Kappa", kBailly, 445, kBaillyTitle},
    {"mnuLambda", "Lambda", kBailly, 523, kBaillyTitle},
    {"mnuMu", "Mu", kBailly, 544, kBaillyTitle},
    {"mnuNu", "Nu", kBailly, 584, kBaillyTitle},
    {"mnuXi", "Xi", kBailly, 597, kBaillyTitle},
    {"mnuOmicronn", "Omicronn", kBailly, 600, kBaillyTitle},
    {"mnuPi", "Pi", kBailly, 642, kBaillyTitle},
    {"mnuRho", "Rhô", kBailly, 773, kBaillyTitle},
    {"mnuSigma", "Sigma", kBailly, 780, kBaillyTitle},
    {"mnuTau", "Tau", kBailly, 852, kBaillyTitle},
    {"mnuUpsilonn", "Upsilonn", kBailly, 892, kBaillyTitle},
    {"mnuPhi", "Phi", kBailly, 922, kBaillyTitle},
    {"mnuKhi", "Khi", kBailly, 949, kBaillyTitle},
    {"mnuPsi", "Psi", kBailly, 972, kBaillyTitle},
    {"mnuOmega", "Omêga", kBailly, 977, kBaillyTitle},
    {"mnuBDBT", "BDB [tout]", kBdb, 0, kBdbTitle},
    {"mnuA", "Aleph", kBdb, 0, kBdbTitle},
    {"mnuBeth", "Beth", kBdb, 146, kBdbTitle},
    {"mnuGim", "Gimel", kBdb, 230, kBdbTitle},
    {"mnuDalet", "Daleth", kBdb, 284, kBdbTitle},
    {"mnuHe", "Hé", kBdb, 319, kBdbTitle},
    {"mnuWaw", "Wav", kBdb, 353, kBdbTitle},
    {"mnuZa", "Zayin", kBdb, 359, kBdbTitle},
    {"mnuHeth", "Heth", kBdb, 392, kBdbTitle},
    {"mnuThet", "Thet", kBdb, 512, kBdbTitle},
    {"mnuYod", "Yod", kBdb, 531, kBdbTitle},
    {"mnuKaf", "Kaf", kBdb, 639, kBdbTitle},
    {"mnuLamed", "Lamed", kBdb, 710, kBdbTitle},
    {"mnuMem", "Mem", kBdb, 762, kBdbTitle},
    {"mnuNun", "Nun", kBdb, 996, kBdbTitle},
    {"mnuSamek", "Samek", kBdb, 1092, kBdbTitle},
    {"mnuAyin", "Ayin", kBdb, 1133, kBdbTitle},
    {"mnuPé", "Pé", kBdb, 1265, kBdbTitle},
    {"mnuTsadé", "Tsadé", kBdb, 1326, kBdbTitle},
    {"mnuQof", "Qof", kBdb, 1378, kBdbTitle},
    {"mnuRech", "Rech", kBdb, 1436, kBdbTitle},
    {"mnuSin", "Sin/Schin", kBdb, 1506, kBdbTitle},
    {"mnuTaw", "Taw", kBdb, 1656, kBdbTitle},
};

// Title nullptr: the item sets none.
const PdfCase kPdfBookCases[] = {
    {"mnuCAF", "Crouzet/Andraud/Font - Dictionnaire grec-français", "\\ref\\Dicogr\\LMG.pdf", 0,
     "P. Crouzet, P. Andraud, A. Font - Dictionnaire grec-français [Méthode grecque, 1927]"},
    {"mnuAntiquites", "Paris/Roques - Lexique des Antiquités grecques et latines",
     "\\ref\\grk\\AGrecques.pdf", 0, "P. Paris/G. Roques, Lexique des Antiquités grecques et latines (1909)"},
    {"mnuSouter", "Souter - A Pocket Lexicon to the Greek New Testament", "\\ref\\Dicogr\\Souter.pdf", 0,
     "A. Souter - A Pocket Lexicon to the Greek New Testament"},
    {"mnuGeseniusLexicon", "Gesenius - Lexicon Manuale Hebraicum [heb/lat]",
     "\\ref\\ges\\GeseniusLexicon.pdf", 0,
     "Gesenius - Lexicon manuale Hebraicum et Chaldaicum in Veteris Testamentis Libros"},
    {"mnuVocMacchi", "Macchi - Vocabulaire d'hébreu biblique", "\\ref\\Dicoheb\\vocheb.pdf", 0,
     "Macchi - Vocabulaire d'hébreu biblique [termes apparaissant plus de 70 fois]"},
    {"mnuRosetta", "The Rosetta Stone Hebrew Lexicon", "\\ref\\Dicoheb\\ROS.pdf", 1,
     "The Rosetta Stone Hebrew Lexicon"},
    {"mnuVincentNT", "Vincent NT Word Studies vol. I & II", "\\ref\\vin\\Vin_nt12.pdf", 0,
     "Marvin R.Vincent - Word Studies in the New Testament, vol. I & II"},
    {"mnuVincentNT2", "Vincent NT Word Studies vol. III & IV ", "\\ref\\vin\\Vin_nt34.pdf", 0,
     "Marvin R.Vincent - Word Studies in the New Testament, vol. III & IV"},
    {"mnuAuvray", "Auvray - Initiation à l'hébreu biblique", "\\ref\\auv\\auvray.pdf", 0, nullptr},
    {"mnuCellerier", "Cellerier - Elemens de grammaire hébraïque", "\\ref\\cel\\cellerier.pdf", 0,
     "Cellerier - Elements de grammaire hébraïque"},
    {"mnuGesenius", "Gesenius - Hebrew Grammar", "\\ref\\ges\\gesenius.pdf", 0, "Gesenius's Hebrew Grammar"},
    {"mnuWilson", "Wilson - Analytical Heb. & Ch. Lexicon Paradigms", "\\ref\\wilson\\wilson.pdf", 0,
     "Wilson -Analytical Hebrew and Chaldee Lexicon (Paradigms)"},
    {"mnuBoxus", "Boxus - Précis de grammaire grecque", "\\ref\\boxus\\boxus.pdf", 0,
     "Anne-Marie Boxus, Précis de grammaire grecque"},
    {"mnuBurnouf", "Burnouf - Grammaire grecque", "\\ref\\grk\\Burnouf.pdf", 0,
     "Burnouf - Méthode pour étudier la langue grecque"},
    {"mnuEulalie", "Reinach - Eulalie, le grec sans larmes", "\\ref\\grk\\Eulalie.pdf", 0,
     "S. Reinach - Eulalie, le grec sans larmes"},
    {"mnuGG", "Wallace / Mounce Compilation", "\\ref\\gg\\GG.pdf", 0,
     "Wallace / Mounce Greek Grammar [Compilation]"},
    {"mnuSmithGG", "Smith - Greek Grammar", "\\ref\\smith\\smith.pdf", 0, "Smith - Greek Grammar"},
    {"mnuGoodwinG", "Goodwin - Greek Grammar", "\\ref\\goodw\\GoodwinG.pdf", 0, "Goodwin - Greek Grammar"},
    {"mnuGoodwinS", "Goodwin - Syntax Moods/Tenses Greek Verb", "\\ref\\goodw\\GoodwinS.pdf", 0,
     "Goodwin - Syntax of the Moods and Tenses of the Greek Verb"},
    {"mnuBurton2", "Burton - Moods/Tenses of New Testament Greek", "\\ref\\burton\\burton.pdf", 6,
     "Burton - Moods and Tenses of New Testament Greek"},
    {"mnuConybeare", "Conybeare - A Grammar of Septuagint Greek", "\\ref\\cony\\conybeare.pdf", 0,
     "Conybeare - A Grammar of Septuagint Greek"},
    {"mnuApparatus", "Apparat critique : Terry/Marlowe/Willker", "\\ref\\grk\\Apparat.pdf", 0, ""},
};

// Checks the outcome of an item that has just been chosen. It expects the calls of a new viewer,
// with the hidden suffix, and no other viewer window, so resetViewers() must run before the
// choice.
void expectPdfItem(const PdfCase& c) {
    const QString item = QString::fromUtf8(c.item);
    EXPECT_EQ(frmBible->menuItem(item)->Caption(), QString::fromUtf8(c.caption));
    EXPECT_EQ(viewerCalls(), pdfCalls(QString::fromUtf8(c.file), c.page));
    EXPECT_TRUE(frmPDF->Visible());
    // A new viewer's title is empty; an item without a title leaves it so.
    EXPECT_EQ(frmPDF->Caption(), c.title ? QString::fromUtf8(c.title) : QString());
    EXPECT_FALSE(frmBrowser.exists());
    EXPECT_FALSE(frmDJVU.exists());
}

TEST_F(LibraryBooksTest, EachLetterOpensItsLexiconAtItsPage) {
    for (const PdfCase& c : kLetterCases) {
        SCOPED_TRACE(c.item);
        // Without the reset, the second item would find the viewer open, its calls would lack the
        // hidden suffix, and the title of the row before could linger.
        resetViewers();
        choose(QString::fromUtf8(c.item));
        expectPdfItem(c);
    }
}

TEST_F(LibraryBooksTest, EachPdfBookOpensWithItsPageAndTitle) {
    for (const PdfCase& c : kPdfBookCases) {
        SCOPED_TRACE(c.item);
        resetViewers();
        // The table includes mnuAntiquites and mnuGeseniusLexicon, the two items that choose()
        // expects to be disabled and still runs.
        choose(QString::fromUtf8(c.item));
        expectPdfItem(c);
    }
}

TEST_F(LibraryBooksTest, GreekLetterOperationsActAsTheirItems) {
    using Op = void (FrmBible::*)();
    // Pairs each letter's member function with its page. These calls bypass the menu item, so its
    // caption and enabled state play no part; the pages repeat those of the letter table and must
    // change together with them.
    const std::pair<Op, int> ops[] = {
        {&FrmBible::mnuAlpha_Click, 2},      {&FrmBible::mnuBeta_Click, 146},
        {&FrmBible::mnuGamma_Click, 163},    {&FrmBible::mnuDelta_Click, 179},
        {&FrmBible::mnuEpsilonn_Click, 239}, {&FrmBible::mnuDzeta_Click, 398},
        {&FrmBible::mnuEta_Click, 398},      {&FrmBible::mnuTheta_Click, 411},
        {&FrmBible::mnuIota_Click, 429},     {&FrmBible::mnuKappa_Click, 445},
        {&FrmBible::mnuLambda_Click, 523},   {&FrmBible::mnuMu_Click, 544},
        {&FrmBible::mnuNu_Click, 584},       {&FrmBible::mnuXi_Click, 597},
        {&FrmBible::mnuOmicronn_Click, 600}, {&FrmBible::mnuPi_Click, 642},
        {&FrmBible::mnuRho_Click, 773},      {&FrmBible::mnuSigma_Click, 780},
        {&FrmBible::mnuTau_Click, 852},      {&FrmBible::mnuUpsilonn_Click, 892},
        {&FrmBible::mnuPhi_Click, 922},      {&FrmBible::mnuKhi_Click, 949},
        {&FrmBible::mnuPsi_Click, 972},      {&FrmBible::mnuOmega_Click, 977},
    };
    for (const auto& [op, page] : ops) {
        // The page identifies the failing letter in the output, except 398, which stands for both
        // Dzêta and Eta.
        SCOPED_TRACE(page);
        resetViewers();
        (*frmBible.*op)();
        EXPECT_EQ(viewerCalls(), pdfCalls(QString::fromUtf8(kBailly), page));
        EXPECT_TRUE(frmPDF->Visible());
        EXPECT_EQ(frmPDF->Caption(), QString::fromUtf8(kBaillyTitle));
    }
}

TEST_F(LibraryBooksTest, AnOpenViewerTakesTheNextBookAndItsTitle) {
    // Another book, then a letter: same window, the lexicon's title; the same letter again reloads.
    choose(u"mnuBoxus"_s);
    // The address is kept to show that the later choices reuse this window rather than create
    // another.
    QWidget* window = frmPDF.get();
    viewerCalls().clear();
    choose(u"mnuBeta"_s);
    choose(u"mnuBeta"_s);
    EXPECT_EQ(frmPDF.get(), window);
    // No hidden suffix here: the window has been on screen since the first book.
    const QString load = "LoadFile " + installFolder() + "\\ref\\bailly\\Bailly.pdf";
    // Choosing the same letter twice must load the file and set the page twice, so four calls are
    // expected. The outer parentheses keep the commas of the braced list from splitting the
    // macro's arguments.
    EXPECT_EQ(viewerCalls(), (QStringList{load, "setCurrentPage 146", load, "setCurrentPage 146"}));
    EXPECT_EQ(frmPDF->Caption(), QString::fromUtf8(kBaillyTitle));

    // The one item without a title keeps the title of the book shown before.
    choose(u"mnuSouter"_s);
    choose(u"mnuAuvray"_s);
    // Auvray has no page, so its LoadFile is the last call recorded.
    EXPECT_EQ(viewerCalls().last(), "LoadFile " + installFolder() + "\\ref\\auv\\auvray.pdf");
    EXPECT_EQ(frmPDF->Caption(), u"A. Souter - A Pocket Lexicon to the Greek New Testament"_s);

    // The apparatus blanks it.
    choose(u"mnuApparatus"_s);
    // This item's title is "" rather than null, so it replaces the Souter title that Auvray had
    // left standing.
    EXPECT_EQ(frmPDF->Caption(), QString());
}

TEST_F(LibraryBooksTest, TheOnlineLexiconLeavesThePdfViewerAlone) {
    // Opens the PDF viewer first, so that there is a window and a title the online item could
    // disturb.
    choose(u"mnuGamma"_s);
    viewerCalls().clear();
    choose(u"mnuBaillyEnligne"_s);
    EXPECT_EQ(frmBible->menuItem(u"mnuBaillyEnligne"_s)->Caption(), u"[en ligne]"_s);
    // Navigate carries no hidden suffix: the browser is already visible when it loads the page,
    // unlike a new PDF viewer. Comparing the whole list also shows that the PDF viewer received
    // nothing.
    EXPECT_EQ(viewerCalls(), QStringList{"Navigate http://" + web_hosts::kGreekLexiconOnline +
                                         "/tabularium/bailly/index.html"});
    EXPECT_TRUE(frmBrowser->Visible());
    EXPECT_EQ(frmPDF->Caption(), QString::fromUtf8(kBaillyTitle));
}

// One row per DjVu item. There is no title field because these items leave the window title empty.
struct DjVuCase {
    const char* item;
    const char* caption;
    const char* file;
    // Kept as text because it is only joined into the expected "page" call. Unlike the PDF rows,
    // there is no value for "no page": the first page is written "1".
    const char* page;
};

// Item names are looked up exactly as written, lnuJob included. In the Bullinger caption, "&&" is
// the menu notation for one visible ampersand, and the caption is compared in that raw form.
const DjVuCase kDjVuCases[] = {
    {"mnuAbbottS", "Abbott-Smith - A Manual Greek Lexicon of the New Testament", "\\ref\\djvu\\Abbott.djvu",
     "1"},
    {"mnuRobinson", "Robinson - A Greek and English Lexicon of the New Testament",
     "\\ref\\djvu\\Robinson.djvu", "15"},
    {"mnuBullingerCL", "Bullinger's Critical Lexicon && Concordance English/Greek NT",
     "\\ref\\djvu\\Bullinger.djvu", "1"},
    {"mnuSchrevelius", "Schrevelius - Greek Lexicon", "\\ref\\djvu\\Schrevelius.djvu", "13"},
    {"mnuDicoST", "Dictionnaire hébreu-français Sander-Trenel", "\\ref\\djvu\\SanderTrenel.djvu", "1"},
    {"mnuvol1", "vol I.    A - C", "\\ref\\djvu\\Migne\\Migne_vol1.djvu", "1"},
    {"mnuvol2", "vol II.   D - K", "\\ref\\djvu\\Migne\\Migne_vol2.djvu", "1"},
    {"mnuvol3", "vol III.  L - Q", "\\ref\\djvu\\Migne\\Migne_vol3.djvu", "1"},
    {"mnuvol4", "vol. IV. R - Z", "\\ref\\djvu\\Migne\\Migne_vol4.djvu", "1"},
    {"mnuCExode", "Exode", "\\ref\\djvu\\Cahen\\Cahen_Exode.djvu", "1"},
    {"mnuLevitiqueC", "Lévitique", "\\ref\\djvu\\Cahen\\Cahen_Levitique.djvu", "1"},
    {"mnuNombresC", "Nombres", "\\ref\\djvu\\Cahen\\Cahen_Nombres.djvu", "1"},
    {"mnuDeuteronome", "Deutéronome", "\\ref\\djvu\\Cahen\\Cahen_Deuteronome.djvu", "1"},
    {"mnuRois", "Rois", "\\ref\\djvu\\Cahen\\Cahen_Rois.djvu", "1"},
    {"lnuJob", "Job", "\\ref\\djvu\\Cahen\\Cahen_Job.djvu", "1"},
    {"mnuJeremie", "Jérémie", "\\ref\\djvu\\Cahen\\Cahen_Jeremie.djvu", "1"},
    {"mnuEzechielC", "Ezéchiel", "\\ref\\djvu\\Cahen\\Cahen_Ezechiel.djvu", "1"},
    {"mnuDaniel", "Daniel, Ezra, Nehémia", "\\ref\\djvu\\Cahen\\Cahen_Daniel.djvu", "1"},
    {"mnuAbel", "Abel - Grammaire du grec biblique", "\\ref\\djvu\\abel.djvu", "1"},
    {"mnuViteau", "Viteau - Etude sur le grec du NT comparé à la LXX", "\\ref\\djvu\\Viteau.djvu", "3"},
    {"mnuWiner", "G.B.Winer - A Grammar of the New Testament Diction", "\\ref\\djvu\\Winer.djvu", "6"},
    {"mnuDanaMantey", "Dana/Mantey - A Manual Grammar of Greew New Testament", "\\ref\\djvu\\DanaMantey.djvu",
     "1"},
    {"mnuHewet", "Hewett - New Testament Greek, Beginner/Intermediate Grammar", "\\ref\\djvu\\Hewett.djvu",
     "3"},
    {"mnuMerk", "Merk - Novum Testamentum Graece et Latine", "\\ref\\djvu\\Merk.djvu", "29"},
};

// Spans let one loop walk two arrays of different lengths. They refer to the tables without
// copying them, so a PDF table added here is both installed and covered by the missing-book test.
const std::span<const PdfCase> kPdfCatalogues[] = {kLetterCases, kPdfBookCases};

// Declared near the top for the fixture and defined here because it needs the tables. Several rows
// name the same file, which is then simply written again.
void installEveryBook(InstallTree& tree) {
    for (std::span<const PdfCase> cases : kPdfCatalogues)
        for (const PdfCase& c : cases) tree.write(QString::fromUtf8(c.file), "%PDF-1.4\n");
    // The short contents only make the file exist; no test depends on what is in it.
    for (const DjVuCase& c : kDjVuCases) tree.write(QString::fromUtf8(c.file), "AT&TFORM");
}

// Every item whose book the install folder lacks names the file (relative to the install folder,
// with "/") and opens no viewer.
TEST_F(LibraryBooksTest, AMissingBookIsNamedAndOpensNoViewer) {
    // The PDF and DjVu rows have different types, so their item and file names are copied into one
    // list that a single loop can handle.
    std::vector<std::pair<QString, QString>> items;  // item, file
    for (std::span<const PdfCase> cases : kPdfCatalogues)
        for (const PdfCase& c : cases)
            items.emplace_back(QString::fromUtf8(c.item), QString::fromUtf8(c.file));
    for (const DjVuCase& c : kDjVuCases)
        items.emplace_back(QString::fromUtf8(c.item), QString::fromUtf8(c.file));
    for (const auto& [item, file] : items) {
        SCOPED_TRACE(item.toStdString());
        // Files stay removed for the rest of the test. The letters share two books, so for many
        // rows the file has already gone and the failed removal is ignored; what matters is that
        // it is absent.
        QFile::remove(resolvePath(file));
        resetViewers();
        // Starts the dialog record afresh, so that the single message counted below belongs to
        // this item.
        dialogs.clear();
        dialogs.answer(vbOK);
        choose(item);
        ASSERT_EQ(dialogs.shown().size(), 1u);
        // Drops the leading backslash and turns the others round: \ref\bdb.pdf is shown as
        // ref/bdb.pdf.
        const QString shown = file.mid(1).replace(u'\\', u'/');
        EXPECT_EQ(dialogs.shown()[0].prompt, u"Ce livre n'est pas installé : le fichier "_s + shown +
                                                 u" est absent du dossier d'installation."_s);
        EXPECT_EQ(dialogs.shown()[0].style, vbOKOnly + vbExclamation);
        EXPECT_FALSE(frmPDF.exists());
        EXPECT_FALSE(frmDJVU.exists());
        // The missing file must be noticed before a viewer is asked for anything, so not even a
        // LoadFile may be recorded.
        EXPECT_EQ(viewerCalls(), QStringList());
    }
}

// A viewer already open keeps its book when the next one is missing.
TEST_F(LibraryBooksTest, AMissingBookLeavesTheOpenViewerAsItWas) {
    // Opens one viewer of each kind, so that both commands are tested against a window already
    // showing a book.
    choose(u"mnuSouter"_s);
    choose(u"mnuRobinson"_s);
    viewerCalls().clear();
    QFile::remove(resolvePath(u"\\ref\\boxus\\boxus.pdf"_s));
    QFile::remove(resolvePath(u"\\ref\\djvu\\Merk.djvu"_s));
    // One answer is queued for each of the two message boxes, before the choices that raise them.
    dialogs.answer(vbOK);
    dialogs.answer(vbOK);
    choose(u"mnuBoxus"_s);
    choose(u"mnuMerk"_s);
    ASSERT_EQ(dialogs.shown().size(), 2u);
    // The messages come in the order of the choices, PDF then DjVu. Their text is written out in
    // full here instead of being derived from the path.
    EXPECT_EQ(
        dialogs.shown()[0].prompt,
        u"Ce livre n'est pas installé : le fichier ref/boxus/boxus.pdf est absent du dossier d'installation."_s);
    EXPECT_EQ(
        dialogs.shown()[1].prompt,
        u"Ce livre n'est pas installé : le fichier ref/djvu/Merk.djvu est absent du dossier d'installation."_s);
    // With no call recorded, both viewers still hold the books loaded before, and the title must
    // still be Souter's.
    EXPECT_EQ(viewerCalls(), QStringList());
    EXPECT_TRUE(frmPDF->Visible());
    EXPECT_EQ(frmPDF->Caption(), u"A. Souter - A Pocket Lexicon to the Greek New Testament"_s);
    EXPECT_TRUE(frmDJVU->Visible());
}

TEST_F(LibraryBooksTest, EachDjVuBookOpensAtItsPage) {
    for (const DjVuCase& c : kDjVuCases) {
        SCOPED_TRACE(c.item);
        resetViewers();
        choose(QString::fromUtf8(c.item));
        EXPECT_EQ(frmBible->menuItem(QString::fromUtf8(c.item))->Caption(), QString::fromUtf8(c.caption));
        // The order is part of the check: address, then display mode, then page. The suffix on all
        // three shows that the window appears only after they have been made.
        EXPECT_EQ(viewerCalls(),
                  (QStringList{"address file://" + installFolder() + QString::fromUtf8(c.file) + kHidden,
                               "mode Page" + kHidden, "page " + QString::fromUtf8(c.page) + kHidden}));
        EXPECT_TRUE(frmDJVU->Visible());
        // These items set no title, so a new window keeps its empty one.
        EXPECT_EQ(frmDJVU->Caption(), QString());
        EXPECT_FALSE(frmPDF.exists());
    }
}

TEST_F(LibraryBooksTest, TwoDjVuBooksShareTheViewer) {
    choose(u"mnuRobinson"_s);
    QWidget* window = frmDJVU.get();
    viewerCalls().clear();
    choose(u"mnuMerk"_s);
    EXPECT_EQ(frmDJVU.get(), window);
    // The second book repeats the same three calls with its own page, 29 for Merk, in the window
    // already on screen, hence without the hidden suffix.
    EXPECT_EQ(viewerCalls(), (QStringList{"address file://" + installFolder() + "\\ref\\djvu\\Merk.djvu",
                                          "mode Page", "page 29"}));
}

}  // namespace
}  // namespace kestrin::test
