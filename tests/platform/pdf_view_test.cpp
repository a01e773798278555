// The real PDF viewer control on PDF files drawn at test time.
#include "platform/pdf_view.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPdfView>
#include <QPdfWriter>
#include <QTest>
#include <QWheelEvent>

#include "common/install_folder.h"
#include "library/frm_pdf.h"
#include "support/page_keys.h"
#include "support/test_env.h"

using namespace Qt::StringLiterals;

namespace kestrin::test {
namespace {

// Draws a PDF whose pages can be told apart by colour, then checks which page the viewer reports
// and which one it draws. The fixture writes the file into an install tree and gives the view its
// path resolver, so each test starts with a view that has loaded nothing. Page numbers and
// captions are read at once, while drawn pages are polled by the colour at the middle of a grab.
// Page numbers count from 1, but this table counts from 0: page 2 is entry 1.
const QColor kPageColors[] = {Qt::red, Qt::green, Qt::blue};

// A 3-page PDF, each page filled with its own colour.
void writeThreePages(const QString& path) {
    // The painter is declared after the writer and so destroyed first, which ends the drawing and
    // completes the file before the function returns.
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A6));
    QPainter p(&writer);
    for (int i = 0; i < 3; ++i) {
        // The writer already starts on a page, so a new one is begun only before the second and
        // third; otherwise the file would open with a blank page.
        if (i > 0) writer.newPage();
        p.fillRect(QRect(QPoint(0, 0), QSize(writer.width(), writer.height())), kPageColors[i]);
    }
}

// The colour at the middle of the view as it is drawn on screen.
QColor shownColour(QtPdfView& v) {
    const QImage img = v.grab().toImage();
    return img.pixelColor(img.width() / 2, img.height() / 2);
}

// Compares channel by channel, leaving room for small shifts in rendering. The page colours differ
// by 255 in two channels, so no two of them can pass as the same.
bool near(const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) < 40 && std::abs(a.green() - b.green()) < 40 &&
           std::abs(a.blue() - b.blue()) < 40;
}

class PdfViewTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        QDir().mkpath(tree.root() + u"/ref"_s);
        writeThreePages(tree.root() + u"/ref/three.pdf"_s);
        // Needed before any load: the tests pass install paths, which this turns into local ones.
        view.resolveLocalPath = [](const QString& p) { return resolvePath(p); };
        view.resize(300, 400);
    }
    // Declared before the view, so the tree outlives it on destruction.
    InstallTree tree;
    QtPdfView view{nullptr};
};

TEST_F(PdfViewTest, PagesCountFromOneAndStayWithinTheDocument) {
    ASSERT_TRUE(view.LoadFile(installPath(u"\\ref\\three.pdf"_s)));
    EXPECT_EQ(view.pageCount(), 3);
    EXPECT_EQ(view.currentPage(), 1);
    struct Case {
        int asked, shown;
    };
    // Each case starts from the page the last one left: 4 is asked for on page 1 and gives 3, so a
    // number past the end is clamped, not ignored.
    const Case cases[] = {{2, 2}, {3, 3}, {1, 1}, {0, 1}, {-4, 1}, {4, 3}, {1318, 3}};
    for (const Case& c : cases) {
        view.setCurrentPage(c.asked);
        EXPECT_EQ(view.currentPage(), c.shown) << "asked " << c.asked;
    }
}

TEST_F(PdfViewTest, ThePageSetBeforeShowingIsTheOneDrawn) {
    // The path differs in case from the file written, so the lookup has to ignore case.
    ASSERT_TRUE(view.LoadFile(installPath(u"\\REF\\Three.pdf"_s)));
    view.setCurrentPage(2);
    view.show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return near(shownColour(view), kPageColors[1]); }, kPlatformWait));
    view.setCurrentPage(3);
    EXPECT_TRUE(QTest::qWaitFor([&] { return near(shownColour(view), kPageColors[2]); }, kPlatformWait));
    // A fitted single page keeps its scroll bars off (with them on, the view never settles).
    EXPECT_EQ(view.view()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(view.view()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

// A book of many pages can be read through: keys and the wheel turn the pages, and the page
// number and count are in view.
TEST_F(PdfViewTest, KeysAndTheWheelTurnThePages) {
    ASSERT_TRUE(view.LoadFile(installPath(u"\\ref\\three.pdf"_s)));
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view, kPlatformWait));
    EXPECT_EQ(view.pageCaption(), u"Page 1 / 3"_s);
    // The cases run on from one another, and the last must end on page 1 for the caption check
    // below.
    for (const PageKeyCase& c : pageKeyCases()) {
        QTest::keyClick(view.view(), c.key, c.modifiers);
        EXPECT_EQ(view.currentPage(), c.shown) << QKeySequence(c.key | c.modifiers).toString().toStdString();
    }
    EXPECT_EQ(view.pageCaption(), u"Page 1 / 3"_s);
    auto turn = [&](int angle) {
        const QPointF at(50, 50);
        QWheelEvent wheel(at, view.view()->viewport()->mapToGlobal(at), QPoint(), QPoint(0, angle),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view.view()->viewport(), &wheel);
    };
    for (const auto& [angle, shown] : pageWheelCases()) {
        turn(angle);
        EXPECT_EQ(view.currentPage(), shown) << angle;
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return near(shownColour(view), kPageColors[0]); }, kPlatformWait));
    // A negative angle turns forward, here from page 1 to page 2.
    turn(-120);
    EXPECT_EQ(view.pageCaption(), u"Page 2 / 3"_s);
    EXPECT_TRUE(QTest::qWaitFor([&] { return near(shownColour(view), kPageColors[1]); }, kPlatformWait));
}

TEST_F(PdfViewTest, FilesThatCannotBeShownLeaveAnEmptyViewer) {
    tree.write(u"\\ref\\empty.pdf"_s, QByteArray());
    tree.write(u"\\ref\\corrupt.pdf"_s, QByteArray("%PDF-1.4\nthis is not a PDF body\n"));
    // A readable PDF next to the install folder, reached by "..".
    const QString outsideName = QFileInfo(tree.root()).fileName() + u"-outside.pdf"_s;
    // This file is a sound PDF, so only its place outside the install folder can make the load
    // fail.
    const QString outside = QFileInfo(tree.root()).path() + u'/' + outsideName;
    ASSERT_TRUE(QFile::copy(tree.root() + u"/ref/three.pdf"_s, outside));
    const QString files[] = {
        u"\\ref\\missing.pdf"_s,
        u"\\ref\\empty.pdf"_s,
        u"\\ref\\corrupt.pdf"_s,
        u"\\..\\"_s + outsideName,
    };
    for (const QString& f : files) {
        // Loading a good file first shows that the failed load drops the earlier document, leaving
        // 0 pages and current page 0.
        ASSERT_TRUE(view.LoadFile(installPath(u"\\ref\\three.pdf"_s)));
        EXPECT_FALSE(view.LoadFile(installPath(f))) << f.toStdString();
        EXPECT_EQ(view.pageCount(), 0);
        view.setCurrentPage(2);
        EXPECT_EQ(view.currentPage(), 0);
    }
    QFile::remove(outside);
}

TEST_F(PdfViewTest, ANewBookOpensAtItsFirstPage) {
    tree.copySample(u"modules/APF/PeresAposto.pdf"_s);
    ASSERT_TRUE(view.LoadFile(installPath(u"\\ref\\three.pdf"_s)));
    view.setCurrentPage(3);
    ASSERT_TRUE(view.LoadFile(installPath(u"\\modules\\APF\\PeresAposto.pdf"_s)));
    EXPECT_EQ(view.currentPage(), 1);
    // With more than one page, the 1 above cannot come from clamping the old page 3 to a shorter
    // book.
    EXPECT_GT(view.pageCount(), 1);
}

}  // namespace
}  // namespace kestrin::test
