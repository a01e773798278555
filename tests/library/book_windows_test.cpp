// The PDF and DjVu viewer windows driven by their callers, with recording viewer controls.
#include <QTest>

#include "app/frm_bible.h"
#include "common/install_folder.h"
#include "library/frm_djvu.h"
#include "library/frm_pdf.h"
#include "platform/twips.h"
#include "support/recorders.h"

using namespace Qt::StringLiterals;

namespace kestrin::test {
namespace {

// Drives the PDF and DjVu windows through the steps their callers use and checks the window state
// and the calls recorded by the viewer controls. A window is created hidden on first use, its
// control is loaded, and the window is then shown. Later openings reuse that window until Unload
// discards it, so a title that is not set again carries over. Recorded calls end in "[hidden]"
// when they were made before the window was visible.
class BookWindowTest : public RecorderTest {
protected:
    InstallTree tree;
};

void openPdf(const QString& file, int page, const QString& title) {
    frmPDF.get();
    frmPDF->pdfmain->LoadFile(installPath(file));
    // Page 0 stands for a caller without a page step; no setCurrentPage call is then recorded.
    if (page > 0) frmPDF->pdfmain->setCurrentPage(page);
    frmPDF->setCaption(title);
    frmPDF->Show();
}

TEST_F(BookWindowTest, PdfLoadSizesTheControlAndDoesNotShow) {
    frmPDF.get();
    EXPECT_FALSE(frmPDF->Visible());
    EXPECT_EQ(frmPDF->Caption(), QString());
    // The expected sizes are in twips, converted to pixels by tw; the control fills the whole
    // inner area.
    EXPECT_EQ(frmPDF->pdfmain->geometry(), QRect(0, 0, tw(9900), tw(8850)));
    EXPECT_EQ(frmPDF->client()->size(), QSize(tw(9900), tw(8850)));
}

TEST_F(BookWindowTest, PdfOpeningsReplaceTheBookInTheSameWindow) {
    openPdf(u"\\ref\\burton\\burton.pdf"_s, 6, u"Burton - Moods and Tenses"_s);
    FrmPDF* first = frmPDF.get();
    EXPECT_TRUE(frmPDF->Visible());
    EXPECT_EQ(frmPDF->Caption(), u"Burton - Moods and Tenses"_s);

    openPdf(u"\\ref\\Dicogr\\Souter.pdf"_s, 0, u"A. Souter"_s);
    EXPECT_EQ(frmPDF.get(), first);
    EXPECT_EQ(frmPDF->Caption(), u"A. Souter"_s);

    // A caller without a title step keeps the previous book's title.
    frmPDF->pdfmain->LoadFile(installPath(u"\\ref\\auv\\auvray.pdf"_s));
    frmPDF->Show();
    EXPECT_EQ(frmPDF->Caption(), u"A. Souter"_s);

    const QString root = installFolder();
    // The first opening loads the book and sets its page before Show, hence the "[hidden]" marks;
    // the later ones find the window already visible.
    EXPECT_EQ(viewerCalls(), (QStringList{
                                 "LoadFile " + root + "\\ref\\burton\\burton.pdf [hidden]",
                                 "setCurrentPage 6 [hidden]",
                                 "LoadFile " + root + "\\ref\\Dicogr\\Souter.pdf",
                                 "LoadFile " + root + "\\ref\\auv\\auvray.pdf",
                             }));
}

TEST_F(BookWindowTest, PdfWithoutTitleStepInANewWindowHasAnEmptyTitleAndUnloadStartsAfresh) {
    openPdf(u"\\ref\\grk\\Apparat.pdf"_s, 0, u"Apparat"_s);
    frmPDF.Unload();
    EXPECT_FALSE(frmPDF.exists());
    // After Unload this access creates a new window, so the title "Apparat" is gone.
    frmPDF->pdfmain->LoadFile(installPath(u"\\ref\\auv\\auvray.pdf"_s));
    frmPDF->Show();
    EXPECT_TRUE(frmPDF->Visible());
    EXPECT_EQ(frmPDF->Caption(), QString());
}

TEST_F(BookWindowTest, ADjVuBookOfTheMenusSetsTheViewerWhileHiddenThenShows) {
    tree.write(u"ref/djvu/Merk.djvu"_s, "AT&TFORM");
    frmDJVU.get();
    EXPECT_FALSE(frmDJVU->Visible());
    frmBible->menuItem(u"mnuMerk"_s)->click();
    EXPECT_TRUE(frmDJVU->Visible());
    EXPECT_EQ(frmDJVU->Caption(), QString());
    const QString address = u"file://"_s + installFolder() + u"\\ref\\djvu\\Merk.djvu"_s;
    // The order counts: the book's address comes first, then the page mode, then the page, all
    // before the window shows.
    EXPECT_EQ(viewerCalls(),
              (QStringList{"address " + address + " [hidden]", "mode Page [hidden]", "page 29 [hidden]"}));
    EXPECT_EQ(frmDJVU->ctldjvu->geometry(), QRect(0, 0, tw(12495), tw(8415)));
    EXPECT_EQ(frmDJVU->ctldjvu->toolTip(), u"Entrée > Page Suivante; Clic droit > Menu de Navigation"_s);
}

}  // namespace
}  // namespace kestrin::test
