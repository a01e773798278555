// The real DjVu viewer control on a book made at test time with djvulibre's tools.
#include "platform/djvu_view.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QScrollArea>
#include <QTest>
#include <QWheelEvent>

#include "common/install_folder.h"
#include "support/page_keys.h"
#include "support/test_env.h"

using namespace Qt::StringLiterals;

namespace kestrin::test {
namespace {

// The drawing and the sampling below both divide a page into three, so this count cannot change
// without them: bandPage has 450 rows, 150 for each third.
constexpr int kPages = 3;

// Page n (from 1) is white with a black band across its n-th third.
QImage bandPage(int n) {
    QImage img(300, 450, QImage::Format_Mono);
    img.setColor(0, qRgb(255, 255, 255));
    img.setColor(1, qRgb(0, 0, 0));
    img.fill(0);
    // The band keeps 30 rows clear at both ends of its third: page 2 is black from row 180 to row
    // 269, so the middle of the third, row 225, lies well inside it.
    for (int y = (n - 1) * 150 + 30; y < n * 150 - 30; ++y)
        for (int x = 20; x < 280; ++x) img.setPixel(x, y, 1);
    return img;
}

bool run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    // False covers a tool that cannot be started, one still running after 30 seconds, a crash and
    // a non-zero exit code, so a machine without djvulibre's tools fails in SetUp.
    return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// Builds a bundled DjVu document of kPages band pages at `path`.
bool makeBook(const QString& path) {
    // Saving an image does not create folders, so the book's folder has to exist before the first
    // page is written beside it.
    QDir().mkpath(QFileInfo(path).path());
    QStringList pages;
    for (int n = 1; n <= kPages; ++n) {
        const QString pbm = path + u".p%1.pbm"_s.arg(n);
        const QString djvu = path + u".p%1.djvu"_s.arg(n);
        if (!bandPage(n).save(pbm, "PBM")) return false;
        if (!run(u"cjb2"_s, {pbm, djvu})) return false;
        pages << djvu;
    }
    // djvm binds the pages in the order of its arguments, so page n of the book carries band n and
    // the picture alone tells which page is shown.
    return run(u"djvm"_s, QStringList{u"-c"_s, path} + pages);
}

// Which third of the shown picture holds the black band (1 to 3), 0 when none.
int bandShown(const QImage& img) {
    if (img.isNull()) return 0;
    for (int third = 1; third <= 3; ++third) {
        // Samples the centre of each third whatever the scale: in a picture 300 high, rows 50, 150
        // and 250. The limit on lightness below still accepts a black that scaling has turned dark
        // grey.
        const QColor c = img.pixelColor(img.width() / 2, (2 * third - 1) * img.height() / 6);
        if (c.lightness() < 80) return third;
    }
    return 0;
}

class DjVuViewTest : public WindowTest {
protected:
    // A failed assertion here skips the test body, so the tests can count on the book being there.
    // The height of 300 is used again in TheStartPageFillsTheViewBeforeItIsShown.
    void SetUp() override {
        WindowTest::SetUp();
        ASSERT_TRUE(makeBook(tree.root() + u"/ref/djvu/Bands.djvu"_s));
        view.resolveLocalPath = [](const QString& p) { return resolvePath(p); };
        view.resize(400, 300);
    }
    // The address as callers write it: "file://", the install folder, the Windows-style path.
    static QString address(const QString& relative) { return u"file://"_s + installFolder() + relative; }
    InstallTree tree;
    // Declared after the tree, so the view is destroyed first and never outlives the folder its
    // book came from.
    DjVuLibreView view{nullptr};
};

TEST_F(DjVuViewTest, StartPageTextChoosesThePageShown) {
    view.setDocumentAddress(address(u"\\ref\\djvu\\Bands.djvu"_s));
    ASSERT_EQ(view.pageCount(), kPages);
    EXPECT_EQ(view.currentPage(), 1);
    view.setPageMode(u"Page"_s);
    struct Case {
        const char* text;
        int shown;
    };
    // Numbers past the end stop at the last page, so "29" shows page 3; zero, negative, empty and
    // non-numeric texts show page 1. StartPage still gives back the text as it was set, "29" and
    // not "3".
    const Case cases[] = {{"2", 2}, {"3", 3}, {"1", 1}, {"29", 3}, {"0", 1}, {"-1", 1}, {"", 1}, {"abc", 1}};
    for (const Case& c : cases) {
        view.setStartPage(QString::fromLatin1(c.text));
        EXPECT_EQ(view.currentPage(), c.shown) << c.text;
        EXPECT_EQ(bandShown(view.shownImage()), c.shown) << c.text;
        EXPECT_EQ(view.StartPage(), QString::fromLatin1(c.text));
    }
}

TEST_F(DjVuViewTest, PageModeFitsTheWholePageAndEnterPagesOn) {
    // The letter case differs from the file on disk, as Windows-style paths allow, and the book
    // must still open.
    view.setDocumentAddress(address(u"\\REF\\DJVU\\bands.djvu"_s));
    view.setPageMode(u"Page"_s);
    view.setStartPage(u"1"_s);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view, kPlatformWait));
    // Set again now that the window is on screen, so that the picture is fitted to the viewport
    // size measured next.
    view.setPageMode(u"Page"_s);
    const QSize area = view.scrollArea()->viewport()->size();
    const QImage img = view.shownImage();
    EXPECT_EQ(view.PageMode(), u"Page"_s);
    EXPECT_LE(img.height(), area.height());
    EXPECT_LE(img.width(), area.width());
    // Together with the two limits above, this asks for the largest picture that still fits whole:
    // one side touches the viewport and neither exceeds it.
    EXPECT_TRUE(img.height() == area.height() || img.width() == area.width());

    QTest::keyClick(&view, Qt::Key_Return);
    EXPECT_EQ(view.currentPage(), 2);
    EXPECT_EQ(bandShown(view.shownImage()), 2);
    // From page 2, the keypad's Enter leads to page 3, and the Return after it must stay there, as
    // there is no page to follow.
    QTest::keyClick(&view, Qt::Key_Enter);
    QTest::keyClick(&view, Qt::Key_Return);
    EXPECT_EQ(view.currentPage(), 3);
}

// The keys and the wheel of the PDF viewer turn the pages here too.
TEST_F(DjVuViewTest, KeysAndTheWheelTurnThePages) {
    view.setDocumentAddress(address(u"\\ref\\djvu\\Bands.djvu"_s));
    view.setPageMode(u"Page"_s);
    view.setStartPage(u"1"_s);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view, kPlatformWait));
    // The cases form one sequence: each starts from the page the last one left, and the wheel
    // cases go on from the final key. Their order therefore matters.
    for (const PageKeyCase& c : pageKeyCases()) {
        QTest::keyClick(&view, c.key, c.modifiers);
        EXPECT_EQ(view.currentPage(), c.shown) << QKeySequence(c.key | c.modifiers).toString().toStdString();
        EXPECT_EQ(bandShown(view.shownImage()), c.shown);
    }
    auto turn = [&](int angle) {
        QWidget* viewport = view.scrollArea()->viewport();
        const QPointF at(50, 50);
        QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        // Sent to the viewport, the widget under the pointer when a user turns the wheel, and
        // handled before sendEvent returns, so the page can be checked at once.
        QApplication::sendEvent(viewport, &wheel);
    };
    for (const auto& [angle, shown] : pageWheelCases()) {
        turn(angle);
        EXPECT_EQ(view.currentPage(), shown) << angle;
        EXPECT_EQ(bandShown(view.shownImage()), shown);
    }
}

// The start page set before the window is first shown is drawn at the size of the page mode at
// once, not as a thumbnail until the next page change.
TEST_F(DjVuViewTest, TheStartPageFillsTheViewBeforeItIsShown) {
    view.setDocumentAddress(address(u"\\ref\\djvu\\Bands.djvu"_s));
    view.setPageMode(u"Page"_s);
    view.setStartPage(u"2"_s);
    // The frame takes its width at the top and at the bottom, so the picture has the 300 set in
    // SetUp less both.
    const int frame = 2 * view.scrollArea()->frameWidth();
    // The page is taller than wide: it fills the height of the view.
    EXPECT_EQ(view.shownImage().height(), 300 - frame);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view, kPlatformWait));
    EXPECT_EQ(view.shownImage().height(), view.scrollArea()->viewport()->height());
    EXPECT_EQ(bandShown(view.shownImage()), 2);
}

TEST_F(DjVuViewTest, DocumentsThatCannotBeShownLeaveAnEmptyViewer) {
    tree.write(u"\\ref\\djvu\\empty.djvu"_s, QByteArray());
    // The length is given because the bytes include zeros, at which the text would otherwise end.
    // The literal is split because "\x10D" would be read as a single escape.
    tree.write(u"\\ref\\djvu\\corrupt.djvu"_s, QByteArray("AT&TFORM\x00\x00\x00\x10"
                                                          "DJVUgarbage!",
                                                          24));
    // A sound copy of the book placed beside the install tree, reached through "..": only its
    // location can be the reason it is not shown.
    const QString outsideName = QFileInfo(tree.root()).fileName() + u"-outside.djvu"_s;
    const QString outside = QFileInfo(tree.root()).path() + u'/' + outsideName;
    ASSERT_TRUE(QFile::copy(tree.root() + u"/ref/djvu/Bands.djvu"_s, outside));
    const QString addresses[] = {
        address(u"\\ref\\djvu\\missing.djvu"_s), address(u"\\ref\\djvu\\empty.djvu"_s),
        address(u"\\ref\\djvu\\corrupt.djvu"_s), address(u"\\..\\"_s + outsideName),
        u"http://example.org/Bands.djvu"_s,
    };
    for (const QString& a : addresses) {
        // Loading the good book first each time proves that a failed address clears the pages and
        // picture already there, rather than merely adding none.
        view.setDocumentAddress(address(u"\\ref\\djvu\\Bands.djvu"_s));
        ASSERT_EQ(view.pageCount(), kPages);
        view.setDocumentAddress(a);
        view.setPageMode(u"Page"_s);
        view.setStartPage(u"2"_s);
        EXPECT_EQ(view.pageCount(), 0) << a.toStdString();
        EXPECT_EQ(view.currentPage(), 0) << a.toStdString();
        EXPECT_TRUE(view.shownImage().isNull()) << a.toStdString();
        // The address stays readable as it was set, even though nothing was opened from it.
        EXPECT_EQ(view.DocumentAddress(), a);
    }
    // The copy lies outside the tree, so the test removes it itself.
    QFile::remove(outside);
}

}  // namespace
}  // namespace kestrin::test
