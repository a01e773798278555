// A breathing or accent stored before a capital is drawn over the place before it; at the start
// of a line that place must still be inside the box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTextBlock>

#include "platform/controls.h"
#include "platform/form.h"
#include "support/test_env.h"

using namespace Qt::StringLiterals;

using namespace kestrin;

namespace {

class FrmMarks : public Form {
public:
    FrmMarks() {
        setClientSizeTwips(6000, 2000);
        rich = new RichTextBox(client());
        rich->setGeometry(0, 0, 380, 120);
    }
    RichTextBox* rich;
};

FormHandle<FrmMarks> frmMarks;

class OverhangingMarksTest : public test::WindowTest {};

// Whether any pixel of `img` within `area` differs from the background at its top-left corner.
bool inked(const QImage& img, const QRect& area) {
    const QColor background = img.pixelColor(area.topLeft());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (img.pixelColor(x, y) != background) return true;
    return false;
}

TEST_F(OverhangingMarksTest, AMarkBeforeACapitalAtTheStartOfALineIsDrawn) {
    FrmMarks& w = *frmMarks;
    w.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    RichTextBox* r = w.rich;
    r->setFontName(u"Bwgrkn"_s);
    r->setFontSize(24);
    r->setText(u"VEn avrch/|"_s);
    QApplication::processEvents();
    // The capital's left edge, and the box's inside edge (its frame excluded).
    QTextCursor c(r->document());
    c.setPosition(1);
    const QRect capital = r->cursorRect(c);
    const int inside = r->viewport()->geometry().left();
    const QImage img = r->grab().toImage();
    const int capitalLeft = inside + capital.left();
    ASSERT_GT(capitalLeft, inside);
    const QRect before(inside, inside + capital.top(), capitalLeft - inside, capital.height());
    EXPECT_TRUE(inked(img, before)) << "no ink in the " << before.width() << " pixels left of the capital";

    // The same stored text without the mark leaves that place blank: the ink is the mark's.
    r->setText(u"En avrch/|"_s);
    QApplication::processEvents();
    c = QTextCursor(r->document());
    const QRect bare = r->cursorRect(c);
    const QImage plain = r->grab().toImage();
    EXPECT_FALSE(inked(plain, QRect(inside, inside + bare.top(), bare.left(), bare.height())));
}

}  // namespace
