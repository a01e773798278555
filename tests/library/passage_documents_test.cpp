// The two versions of the main window that open a book in a viewer instead of a passage.
#include "app/frm_bible.h"
#include "common/install_folder.h"
#include "library/frm_browser.h"
#include "library/frm_pdf.h"
#include "support/recorders.h"

using namespace Qt::StringLiterals;

namespace kestrin::test {
namespace {

// Checks what the Go button does for the two versions that open a book in a viewer. A test
// prepares the install tree and the dialog answers, calls loadPassage(), and then compares the
// recorded viewer calls, the dialogs and the main window. APF-F asks this question and opens
// either a local PDF or an online page; the Josephus version opens its PDF without asking and
// jumps to the page of the chosen work. The last test runs outside the fixture, against the real
// PDF control.
const QString kApfQuestion =
    u"Souhaitez-vous consulter la version locale [PDF] : cliquez 'Oui',\n"
    "ou celle des éd. du Cerf (en ligne) : cliquez 'Non' ?"_s;

// Tests fill the answers and write their files before calling loadPassage(), which uses both.
class PassageDocumentsTest : public RecorderTest {
protected:
    // Loads the passage of a version; the main window's own start-up runs first.
    void loadPassage(const QString& version, const QString& book) {
        frmBible.get();
        // Marker values: without them the later check could not tell a kept heading from one that
        // was never set, or an emptied passage box from one that was always empty.
        frmBible->lblchapitre->setCaption(u"Genèse 1:1"_s);
        frmBible->txtPassage->setText(u"Au commencement"_s);
        frmBible->cboversion->setText(version);
        frmBible->cbolivre->setText(book);
        viewerCalls().clear();
        dialogs.clear();
        // Given after the recorder is cleared and in the order the dialogs come up.
        for (int a : answers) dialogs.answer(a);
        frmBible->btnGo_Click();
    }
    // The heading must survive, but the passage box is expected to be empty: the marker text put
    // there by loadPassage() has to be gone.
    void expectMainWindowUntouched() {
        EXPECT_EQ(frmBible->txtPassage->Text(), QString());
        EXPECT_EQ(frmBible->lblchapitre->Caption(), u"Genèse 1:1"_s);
    }
    std::vector<int> answers;
    // Stands for the install folder; a book not written here counts as not installed.
    InstallTree tree;
};

TEST_F(PassageDocumentsTest, ApostolicFathersYesOpensTheLocalPdfWithoutTitle) {
    tree.write(u"modules/APF/PeresAposto.pdf"_s, "%PDF-1.4\n");
    answers = {vbYes};
    loadPassage(u"APF-F"_s, u"Genèse"_s);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].prompt, kApfQuestion);
    EXPECT_EQ(dialogs.shown()[0].style, vbYesNo + vbQuestion);
    EXPECT_EQ(dialogs.shown()[0].title, kProgramTitle);
    // The tree is written with slashes, but the viewer receives backslashes. The mark shows that
    // the file is loaded before the window appears.
    EXPECT_EQ(viewerCalls(),
              QStringList{"LoadFile " + installFolder() + "\\modules\\APF\\PeresAposto.pdf [hidden]"});
    EXPECT_TRUE(frmPDF->Visible());
    EXPECT_EQ(frmPDF->Caption(), QString());
    EXPECT_FALSE(frmBrowser.exists());
    expectMainWindowUntouched();
}

TEST_F(PassageDocumentsTest, ApostolicFathersNoOpensTheOnlineEdition) {
    // No file is written, because the online choice does not depend on the local book.
    answers = {vbNo};
    loadPassage(u"APF-F"_s, u"Genèse"_s);
    EXPECT_EQ(viewerCalls(), QStringList{"Navigate http://www.editionsducerf.fr/par%20page/5524/TM.htm"});
    EXPECT_TRUE(frmBrowser->Visible());
    EXPECT_FALSE(frmPDF.exists());
    expectMainWindowUntouched();
}

TEST_F(PassageDocumentsTest, JosephusOpensThePdfAtTheFirstPageOfTheWork) {
    struct Case {
        const char* book;
        // Calls expected after LoadFile. Empty means that no page is set, as for the Vie and for
        // "contre apion", whose lower case does not match the exact title.
        QStringList pageCalls;
    };
    const Case cases[] = {
        {"Antiquités judaïques", {"setCurrentPage 603 [hidden]"}},
        {"Guerre des Juifs", {"setCurrentPage 22 [hidden]"}},
        {"Contre Apion", {"setCurrentPage 1318 [hidden]"}},
        {"Vie de Josèphe", {}},
        {"contre apion", {}},
    };
    tree.write(u"modules/JOS/jof.pdf"_s, "%PDF-1.4\n");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.book);
        // Drops the windows of the previous work, so that every case loads its own viewer.
        FormHandleBase::resetAll();
        loadPassage(u"Flavius Josèphe - Fr"_s, QString::fromUtf8(c.book));
        EXPECT_EQ(
            viewerCalls(),
            QStringList{"LoadFile " + installFolder() + "\\modules\\JOS\\jof.pdf [hidden]"} + c.pageCalls);
        EXPECT_TRUE(frmPDF->Visible());
        EXPECT_EQ(frmPDF->Caption(), u"Oeuvres complètes de Flavius Josèphe"_s);
        EXPECT_TRUE(dialogs.shown().empty());
        expectMainWindowUntouched();
    }
}

// An edition the install folder lacks is named in a message and opens no empty viewer.
TEST_F(PassageDocumentsTest, AMissingEditionIsNamedAndOpensNoViewer) {
    struct Case {
        QString version, book, file;  // the file as the message names it
        std::vector<int> answers;
    };
    // APF-F needs two answers, Yes to the question and then OK to the message; Josephus shows the
    // message alone.
    const Case cases[] = {
        {u"APF-F"_s, u"Genèse"_s, u"modules/APF/PeresAposto.pdf"_s, {vbYes, vbOK}},
        {u"Flavius Josèphe - Fr"_s, u"Guerre des Juifs"_s, u"modules/JOS/jof.pdf"_s, {vbOK}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version.toStdString());
        FormHandleBase::resetAll();
        answers = c.answers;
        loadPassage(c.version, c.book);
        // Equal counts mean that no dialog came up beyond those foreseen; the last one is the
        // message.
        ASSERT_EQ(dialogs.shown().size(), c.answers.size());
        EXPECT_EQ(dialogs.shown().back().prompt, u"Ce livre n'est pas installé : le fichier "_s + c.file +
                                                     u" est absent du dossier d'installation."_s);
        EXPECT_EQ(viewerCalls(), QStringList());
        EXPECT_FALSE(frmPDF.exists());
        expectMainWindowUntouched();
    }
}

// With the real viewer, the sample edition reaches the last work's page.
TEST(PassageDocumentsSample, JosephusSampleReachesEveryWork) {
    InstallTree tree;
    tree.copySample(u"modules/JOS/jof.pdf"_s);
    frmBible.get();
    frmBible->cboversion->setText(u"Flavius Josèphe - Fr"_s);
    // The viewer is kept between the works, so the pages are reached going backwards as well as
    // forwards.
    for (const auto& [book, page] :
         {std::pair{"Antiquités judaïques", 603}, {"Guerre des Juifs", 22}, {"Contre Apion", 1318}}) {
        frmBible->cbolivre->setText(QString::fromUtf8(book));
        frmBible->btnGo_Click();
        EXPECT_EQ(frmPDF->pdfmain->currentPage(), page) << book;
    }
    // There is no fixture to unload the windows here, so the test does it itself before the tree
    // goes out of scope.
    FormHandleBase::resetAll();
}

}  // namespace
}  // namespace kestrin::test
