// The viewer of the scanned pages of Gesenius's grammar.
#include <QImage>

#include "common/install_folder.h"
#include "dictionaries/frm_references.h"
#include "support/test_env.h"

using namespace Qt::StringLiterals;

namespace kestrin::test {
namespace {

// Checks the picture names and the page turning of the scan viewer. The fixture saves two pictures
// of different sizes, so a test can tell the page shown from the size of its pixmap. Changing the
// page box loads the picture; the buttons only move the number, between 0 and 581.
TEST(GeseniusScans, PictureNames) {
    // Numbers below 100 get one leading zero, whatever their length: 7 gives "07" and 42 gives
    // "042".
    const std::pair<int, QString> cases[] = {
        {0, u"\\ref\\ges\\ges_00_0001.jpg"_s},    {7, u"\\ref\\ges\\ges_07_0001.jpg"_s},
        {42, u"\\ref\\ges\\ges_042_0001.jpg"_s},  {99, u"\\ref\\ges\\ges_099_0001.jpg"_s},
        {100, u"\\ref\\ges\\ges_100_0001.jpg"_s}, {581, u"\\ref\\ges\\ges_581_0001.jpg"_s},
    };
    for (const auto& [page, name] : cases) EXPECT_EQ(geseniusScan(page), name) << page;
}

class GeseniusScansWindow : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        for (const auto& [name, size] : {std::pair{u"ref/ges/ges_01_0001.jpg"_s, QSize(30, 40)},
                                         std::pair{u"ref/ges/ges_02_0001.jpg"_s, QSize(50, 60)}}) {
            QImage img(size, QImage::Format_RGB32);
            img.fill(Qt::white);
            // The empty file creates the folders, which QImage::save does not do.
            tree.write(name, {});
            ASSERT_TRUE(img.save(tree.root() + u"/"_s + name, "JPG"));
        }
    }
    InstallTree tree;
};

TEST_F(GeseniusScansWindow, ButtonsTurnThePagesWithinTheBook) {
    FrmReferences& w = *frmReferences;
    EXPECT_EQ(w.Caption(), u" Références"_s);
    EXPECT_EQ(w.cboRef->Text(), kGeseniusScans);
    EXPECT_EQ(w.txtPage->Text(), u"1"_s);
    EXPECT_EQ(w.imgPage->pixmap().size(), QSize(30, 40));
    w.btnSuivant_Click();
    EXPECT_EQ(w.txtPage->Text(), u"2"_s);
    EXPECT_EQ(w.imgPage->pixmap().size(), QSize(50, 60));
    w.btnSuivant_Click();
    // The number moves on even when the page has no picture.
    EXPECT_EQ(w.txtPage->Text(), u"3"_s);
    EXPECT_TRUE(w.imgPage->pixmap().isNull()) << "no scan of that page";
    w.txtPage->setText(u"581"_s);
    w.btnSuivant_Click();
    EXPECT_EQ(w.txtPage->Text(), u"581"_s);
    w.txtPage->setText(u"1"_s);
    w.btnPrecedent_Click();
    EXPECT_EQ(w.txtPage->Text(), u"0"_s);
    w.btnPrecedent_Click();
    EXPECT_EQ(w.txtPage->Text(), u"0"_s);
}

// Only the number read from the page box reaches the picture's path; another book shows nothing new.
TEST_F(GeseniusScansWindow, PageBoxTextAndOtherBooks) {
    FrmReferences& w = *frmReferences;
    w.txtPage->setText(u"2 ..\\..\\x"_s);
    EXPECT_EQ(w.imgPage->pixmap().size(), QSize(50, 60));
    // Text without a number and numbers far out of range: the turns only have to end without
    // failing.
    for (const QString& t : {u"abc"_s, u"1e30"_s, u"-1e30"_s, QString()}) {
        w.txtPage->setText(t);
        w.btnSuivant_Click();
        w.btnPrecedent_Click();
    }
    // Page 1 has a scan of 30 by 40 in the first book, so that size must not appear here.
    w.cboRef->setText(u"Autre"_s);
    w.txtPage->setText(u"1"_s);
    EXPECT_NE(w.imgPage->pixmap().size(), QSize(30, 40));
}

}  // namespace
}  // namespace kestrin::test
