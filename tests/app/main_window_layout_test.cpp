// The main window's layout: where its controls sit, its fixed size, what a click reaches, the
// text-size labels.
#include <gtest/gtest.h>

#include <QTest>

#include "app/frm_bible.h"
#include "main_window_fixture.h"
#include "platform/twips.h"

using namespace Qt::StringLiterals;

using namespace kestrin;
using test::MainWindowTest;

// The arrows are on top wherever they are drawn, though the reference label runs under their
// lower part, and the text-size labels are on top of the passage box: a click on them reaches them.
TEST_F(MainWindowTest, ArrowsAndTextSizeLabelsAreClickableAllOver) {
    FrmBible& w = *frmBible;
    w.Show();
    w.txtVerset->setText("3");
    for (Label* l : {w.lblprecedent, w.lblsuivant}) {
        const QRect r = l->geometry();
        for (const QPoint p : {r.topLeft(), r.center(), r.bottomLeft(), r.bottomRight()})
            EXPECT_EQ(w.client()->childAt(p), l)
                << l->text().toStdString() << " at " << p.x() << "," << p.y();
    }
    for (Label* l : {w.Label5, w.Label6}) {
        const QRect r = l->geometry();
        for (const QPoint p : {r.topLeft(), r.center(), QPoint(r.left(), r.bottom() - 1)})
            EXPECT_EQ(w.client()->childAt(p), l)
                << l->text().toStdString() << " at " << p.x() << "," << p.y();
    }
    // A click on the lower part of ">", where the reference label runs under it.
    const QRect r = w.lblsuivant->geometry();
    QWidget* hit = w.client()->childAt(r.center().x(), r.bottom() - 2);
    ASSERT_NE(hit, nullptr);
    QTest::mouseClick(hit, Qt::LeftButton, {},
                      hit->mapFrom(w.client(), QPoint(r.center().x(), r.bottom() - 2)));
    EXPECT_EQ(w.txtVerset->Text(), "4");
}

TEST_F(MainWindowTest, TextSizeLabelsStepByTwoWithinBounds) {
    FrmBible& w = *frmBible;
    w.txtPassage->setFontSize(12);
    for (int i = 0; i < 3; ++i) w.Label5_Click();
    EXPECT_DOUBLE_EQ(w.txtPassage->FontSize(), 18);
    w.txtPassage->setFontSize(FrmBible::kLargestTextSize);
    w.Label5_Click();
    EXPECT_DOUBLE_EQ(w.txtPassage->FontSize(), FrmBible::kLargestTextSize);
    w.txtPassage->setFontSize(5);
    w.Label6_Click();
    EXPECT_DOUBLE_EQ(w.txtPassage->FontSize(), 5);  // 3 would be below the smallest size
    w.txtPassage->setFontSize(6);
    w.Label6_Click();
    EXPECT_DOUBLE_EQ(w.txtPassage->FontSize(), FrmBible::kSmallestTextSize);
    EXPECT_GT(FrmBible::kSmallestTextSize, 0);
    // A real click on "+".
    w.Show();
    QTest::mouseClick(w.Label5, Qt::LeftButton);
    EXPECT_DOUBLE_EQ(w.txtPassage->FontSize(), FrmBible::kSmallestTextSize + 2);
}

TEST_F(MainWindowTest, SizeRuleUndoesMaximiseAndKeepsTheClientArea) {
    FrmBible& w = *frmBible;
    w.Show();
    const QSize normal = w.size();
    EXPECT_EQ(w.client()->size(), QSize(tw(7140), tw(5145)));
    w.showMaximized();
    QApplication::processEvents();
    EXPECT_FALSE(w.isMaximized());
    w.resize(900, 900);
    QApplication::processEvents();
    EXPECT_EQ(w.client()->size(), QSize(tw(7140), tw(5145)));
    EXPECT_EQ(w.size(), normal);
}

TEST_F(MainWindowTest, ControlsSitAtTheirPlaces) {
    FrmBible& w = *frmBible;
    struct Case {
        QWidget* control;
        int l, t, wd, h;
    } cases[] = {
        {w.cboversion, 240, 1080, 2295, 315},  {w.cbolivre, 240, 1560, 2295, 315},
        {w.txtChapitre, 2880, 1560, 975, 285}, {w.txtVerset, 3960, 1560, 975, 285},
        {w.btnGo, 5160, 1680, 1215, 375},      {w.btnQuitter, 6240, 4680, 855, 375},
        {w.txtPassage, 360, 2760, 6135, 1815}, {w.lblchapitre, 240, 2400, 6135, 375},
        {w.lblprecedent, 360, 2280, 375, 375}, {w.lblsuivant, 6240, 2280, 375, 375},
        {w.Label5, 6480, 2760, 255, 255},      {w.Label6, 6480, 3000, 255, 255},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.control->geometry(), twRect(c.l, c.t, c.wd, c.h)) << c.l << "," << c.t;
    EXPECT_EQ(w.Label6->toolTip(), u"Réduire  le texte d'une taille"_s);
    EXPECT_EQ(w.btnGo->text(), "&Rechercher");
    EXPECT_FALSE(w.sortievocale->isVisibleTo(&w));
    EXPECT_FALSE(w.chkstrong->isVisibleTo(&w));
}
