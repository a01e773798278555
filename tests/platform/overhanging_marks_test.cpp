// A breathing or accent stored before a capital is drawn over the place before it; at the start
// of a line that place must still be inside the box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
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
        setClientSizeTwips(6000, 10500);
        rich = new RichTextBox(client());
        rich->setGeometry(0, 0, 380, 120);
        box = new TextBox(client());
        box->setGeometry(0, 130, 380, 50);
        label = new Label(client());
        label->setGeometry(0, 190, 380, 50);
        // Too narrow for the texts below.
        narrowBox = new TextBox(client());
        narrowBox->setGeometry(0, 370, 70, 50);
        narrowLabel = new Label(client());
        narrowLabel->setGeometry(100, 370, 40, 50);
        // Room enough left of its text for any mark.
        roomyLabel = new QLabel(client());
        roomyLabel->setTextFormat(Qt::PlainText);
        roomyLabel->setContentsMargins(40, 0, 0, 0);
        roomyLabel->setGeometry(0, 430, 380, 50);
        list = new ListBox(client());
        list->setGeometry(0, 490, 380, 80);
        combo = new ComboBox(client());
        combo->setGeometry(0, 580, 380, 50);
        // The toolkit's own controls, set up as the controls above, to compare with.
        plainBox = new QLineEdit(client());
        plainBox->setGeometry(0, 250, 380, 50);
        plainLabel = new QLabel(client());
        plainLabel->setAttribute(Qt::WA_TranslucentBackground);
        plainLabel->setTextFormat(Qt::PlainText);
        plainLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        plainLabel->setGeometry(0, 310, 380, 50);
        plainList = new QListWidget(client());
        plainList->setGeometry(0, 640, 380, 80);
        plainCombo = new QComboBox(client());
        plainCombo->setEditable(true);
        plainCombo->setInsertPolicy(QComboBox::NoInsert);
        plainCombo->setCompleter(nullptr);
        plainCombo->setMaxVisibleItems(16);
        plainCombo->setGeometry(0, 730, 380, 50);
    }
    RichTextBox* rich;
    TextBox* box;
    Label* label;
    TextBox* narrowBox;
    Label* narrowLabel;
    QLineEdit* plainBox;
    QLabel* plainLabel;
    QLabel* roomyLabel;
    ListBox* list;
    ComboBox* combo;
    QListWidget* plainList;
    QComboBox* plainCombo;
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
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w, test::kPlatformWait));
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

// A one-line box, a label or a list of the window, with a way to write its text and read it back.
struct OneLineControl {
    const char* name;
    QWidget* (*control)(FrmMarks&);
    void (*write)(FrmMarks&, const QString&);
    QString (*read)(FrmMarks&);
    // What shows the text when it is not the control itself (a combo box's drop-down list).
    QWidget* (*shown)(FrmMarks&) = nullptr;
};

// A list holding only `t` as its one row, none selected.
void fillList(FrmMarks& w, const QString& t) {
    w.list->Clear();
    w.list->AddItem(t);
    w.list->setCurrentRow(-1);
}

// The combo box's drop-down list, open, with `t` as its only row and none selected.
void fillDropDown(FrmMarks& w, const QString& t) {
    w.combo->hidePopup();
    w.combo->Clear();
    w.combo->AddItem(t);
    w.combo->setCurrentIndex(-1);
    static_cast<QComboBox*>(w.combo)->showPopup();
}

const OneLineControl kOneLineControls[] = {
    {"TextBox", [](FrmMarks& w) -> QWidget* { return w.box; },
     [](FrmMarks& w, const QString& t) { w.box->setText(t); }, [](FrmMarks& w) { return w.box->Text(); }},
    // Scrolled back to its start, as the Home key leaves it.
    {"narrow TextBox", [](FrmMarks& w) -> QWidget* { return w.narrowBox; },
     [](FrmMarks& w, const QString& t) {
         w.narrowBox->setText(t);
         w.narrowBox->setCursorPosition(0);
     },
     [](FrmMarks& w) { return w.narrowBox->Text(); }},
    {"Label", [](FrmMarks& w) -> QWidget* { return w.label; },
     [](FrmMarks& w, const QString& t) { w.label->setCaption(t); },
     [](FrmMarks& w) { return w.label->Caption(); }},
    {"narrow Label", [](FrmMarks& w) -> QWidget* { return w.narrowLabel; },
     [](FrmMarks& w, const QString& t) { w.narrowLabel->setCaption(t); },
     [](FrmMarks& w) { return w.narrowLabel->Caption(); }},
    {"ListBox", [](FrmMarks& w) -> QWidget* { return w.list; }, fillList,
     [](FrmMarks& w) { return w.list->List(0); }},
    {"ComboBox edit", [](FrmMarks& w) -> QWidget* { return w.combo; },
     [](FrmMarks& w, const QString& t) {
         w.combo->Clear();
         w.combo->setText(t);
     },
     [](FrmMarks& w) { return w.combo->Text(); }},
    {"ComboBox list", [](FrmMarks& w) -> QWidget* { return w.combo; }, fillDropDown,
     [](FrmMarks& w) { return w.combo->List(0); }, [](FrmMarks& w) -> QWidget* { return w.combo->view(); }},
};

QWidget* shownBy(FrmMarks& w, const OneLineControl& c) { return c.shown ? c.shown(w) : c.control(w); }

QImage grabWith(FrmMarks& w, const OneLineControl& c, const QString& text) {
    c.write(w, text);
    QApplication::processEvents();
    return shownBy(w, c)->grab().toImage();
}

// The bounding rectangle of the pixels at which two pictures of the same size differ.
QRect differing(const QImage& a, const QImage& b) {
    QRect r;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) r |= QRect(x, y, 1, 1);
    return r;
}

struct MarkCase {
    const char* font;
    double points;
    QString marked;  // begins with the mark that stands before the capital
    QString bare;    // the same without the mark
};

TEST_F(OverhangingMarksTest, OneLineBoxesAndLabelsDrawAMarkBeforeTheCapitalThatBeginsThem) {
    const MarkCase cases[] = {
        {"Bwgrkn", 24, u"VEn avrch/|"_s, u"En avrch/|"_s},
        {"Bwgrkn", 12, u"`O qeo.j"_s, u"O qeo.j"_s},
        {"Bwgrkn", 9, u"~Ihsou/j"_s, u"Ihsou/j"_s},
        {"Bwgrkn", 14.25, u"]Hn"_s, u"Hn"_s},
        {"Bwhebb", 20, u"'b"_s, u"b"_s},
    };
    FrmMarks& w = *frmMarks;
    w.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w, test::kPlatformWait));
    for (const OneLineControl& c : kOneLineControls) {
        for (const MarkCase& k : cases) {
            SCOPED_TRACE(std::string(c.name) + " " + k.font + " " + std::to_string(k.points) + " " +
                         k.marked.toStdString());
            setFontName(c.control(w), QString::fromLatin1(k.font));
            setFontSize(c.control(w), k.points);
            // The capital's ink, and the mark's, at the start of the text.
            const QRect capital = differing(grabWith(w, c, {}), grabWith(w, c, k.bare.left(1)));
            const QImage bare = grabWith(w, c, k.bare);
            const QImage marked = grabWith(w, c, k.marked);
            const QRect mark = differing(bare, marked);
            // The control holds the text as written.
            EXPECT_EQ(c.read(w), k.marked);
            if (capital.isEmpty() || mark.isEmpty()) {
                ADD_FAILURE() << (capital.isEmpty() ? "the capital" : "the mark") << " is not drawn";
                continue;
            }
            EXPECT_LT(mark.left(), capital.left()) << "no ink left of the capital";
            // Where the toolkit draws it with room to spare: the whole mark, at the same place
            // beside the capital.
            QLabel* roomy = w.roomyLabel;
            roomy->setFont(shownBy(w, c)->font());
            auto roomyGrab = [roomy](const QString& t) {
                roomy->setText(t);
                return roomy->grab().toImage();
            };
            const QRect capitalRoomy = differing(roomyGrab({}), roomyGrab(k.bare.left(1)));
            const QRect markRoomy = differing(roomyGrab(k.bare), roomyGrab(k.marked));
            EXPECT_EQ(mark.topLeft() - capital.topLeft(), markRoomy.topLeft() - capitalRoomy.topLeft());
            EXPECT_EQ(mark.size(), markRoomy.size());
        }
        w.combo->hidePopup();
    }
}

// Boxes in the usual faces show their text where the toolkit's own controls do.
TEST_F(OverhangingMarksTest, BoxesInOrdinaryFacesAreNotShifted) {
    const char* const faces[] = {"Times New Roman", "MS Sans Serif", "Georgia"};
    const QString texts[] = {u"Dieu"_s, u"jour"_s, u"«Au commencement»"_s};
    FrmMarks& w = *frmMarks;
    w.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w, test::kPlatformWait));
    for (const char* face : faces) {
        // A box that showed a coding font before gives its margin back.
        for (QWidget* x : std::initializer_list<QWidget*>{w.box, w.label, w.list, w.combo})
            setFontName(x, u"Bwgrkn"_s);
        for (QWidget* x : std::initializer_list<QWidget*>{w.box, w.label, w.list, w.combo, w.plainBox,
                                                          w.plainLabel, w.plainList, w.plainCombo}) {
            setFontName(x, QString::fromLatin1(face));
            setFontSize(x, 14);
        }
        for (const QString& t : texts) {
            SCOPED_TRACE(std::string(face) + " " + t.toStdString());
            w.box->setText(t);
            w.label->setCaption(t);
            w.plainBox->setText(t);
            w.plainLabel->setText(t);
            // A list with the text as its second row, the first selected.
            w.list->Clear();
            w.plainList->clear();
            for (QListWidget* l : {static_cast<QListWidget*>(w.list), w.plainList}) {
                l->addItems({u"Jean"_s, t});
                l->setCurrentRow(0);
            }
            // A drop-down list the same way, with the text in the edit field.
            w.combo->Clear();
            w.plainCombo->clear();
            for (QComboBox* b : {static_cast<QComboBox*>(w.combo), w.plainCombo}) {
                b->addItems({u"Jean"_s, t});
                b->setCurrentIndex(0);
                b->setEditText(t);
            }
            QApplication::processEvents();
            EXPECT_EQ(w.box->grab().toImage(), w.plainBox->grab().toImage());
            EXPECT_EQ(w.label->grab().toImage(), w.plainLabel->grab().toImage());
            EXPECT_EQ(w.list->grab().toImage(), w.plainList->grab().toImage());
            EXPECT_EQ(w.combo->grab().toImage(), w.plainCombo->grab().toImage());
            // Each open alone, as the one that has the focus.
            auto dropDown = [](QComboBox* b) {
                b->showPopup();
                QApplication::processEvents();
                const QImage img = b->view()->grab().toImage();
                b->hidePopup();
                return img;
            };
            EXPECT_EQ(dropDown(w.combo), dropDown(w.plainCombo));
        }
    }
}

}  // namespace
