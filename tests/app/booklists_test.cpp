// The book box's list, rebuilt from the version name when the box gets the focus.
#include <gtest/gtest.h>

#include <QApplication>

#include "app/frm_bible.h"
#include "common/book_tables.h"
#include "support/test_env.h"

using namespace Qt::StringLiterals;

namespace kestrin::test {
namespace {

// One group of versions that share a book list, with the state expected once the book box has had
// the focus. An empty defaultBook means that the box ends up with no text.
struct GroupCase {
    QStringList versions;
    int count;
    const char16_t* first;
    const char16_t* last;
    const char16_t* defaultBook;
    bool hidesVoice;
    bool rightToLeft;
};

// Copies the box's entries in order, so that a test can compare, count and search them as one
// list.
QStringList listOf(ComboBox* box) {
    QStringList out;
    for (int i = 0; i < box->ListCount(); ++i) out << box->List(i);
    return out;
}

class BookListGroups : public WindowTest, public ::testing::WithParamInterface<GroupCase> {};

// Each version starts from fresh windows and from a state that the rebuild has to change: a stray
// entry, a preset book and the voice control shown. The focus handler is called directly, so no
// real focus is needed.
TEST_P(BookListGroups, FocusRebuildsTheListOfTheVersion) {
    const GroupCase& g = GetParam();
    for (const QString& version : g.versions) {
        // Names the version in a failure message, since a whole group runs inside one test.
        SCOPED_TRACE(version.toStdString());
        FormHandleBase::resetAll();
        // The start-up may load a Hebrew passage, which turns right-to-left on.
        frmBible->txtPassage->setRightToLeft(false);
        frmBible->sortievocale->show();
        // If the rebuild added to the list instead of replacing it, this entry would make the
        // count one too high.
        frmBible->cbolivre->AddItem(u"old item"_s);
        frmBible->cbolivre->setText(u"Exode"_s);
        frmBible->cboversion->setText(version);
        frmBible->cboLivre_GotFocus();
        QStringList list = listOf(frmBible->cbolivre);
        // An assertion rather than an expectation: first() and last() below must not be called on
        // an empty list. A wrong count also ends the test for the group's remaining versions.
        ASSERT_EQ(list.size(), g.count);
        EXPECT_EQ(list.first(), QString::fromUtf16(g.first));
        EXPECT_EQ(list.last(), QString::fromUtf16(g.last));
        // removeDuplicates returns how many entries it dropped, so 0 means that no name is listed
        // twice.
        EXPECT_EQ(list.removeDuplicates(), 0);
        EXPECT_EQ(frmBible->cbolivre->Text(), QString::fromUtf16(g.defaultBook));
        // isHidden tells whether the control itself was hidden, whether or not its window is on
        // screen; show() above makes sure that a true value comes from the handler.
        EXPECT_EQ(frmBible->sortievocale->isHidden(), g.hidesVoice);
        EXPECT_EQ(frmBible->txtPassage->RightToLeft(), g.rightToLeft);
    }
}

// Each row becomes a test of its own. Rows may expect the same values and still be separate
// groups, like the two of 66 books; only the BHS row expects right-to-left text.
INSTANTIATE_TEST_SUITE_P(
    BookLists, BookListGroups,
    ::testing::Values(
        GroupCase{{u"LXX"_s, u"BHS/LXX"_s}, 53, u"Genèse", u"Bel et Draco", u"", true, false},
        GroupCase{{u"Homère"_s}, 2, u"Iliade", u"Odyssée", u"", false, false},
        GroupCase{{u"Tresmontant"_s}, 4, u"Jean", u"Luc", u"Jean", false, false},
        GroupCase{{u"Flavius Josèphe"_s, u"Flavius Josèphe - En"_s, u"Flavius Josèphe - Fr"_s},
                  4,
                  u"Antiquités judaïques",
                  u"Contre Apion",
                  u"Antiquités judaïques",
                  false,
                  false},
        GroupCase{{u"APF-G"_s, u"APF-F"_s, u"APF-E"_s, u"Lightfoot"_s},
                  41,
                  u"1ère de Clément",
                  u"Hermas - Similitudes 10",
                  u"1ère de Clément",
                  false,
                  false},
        GroupCase{{u"ANF"_s},
                  74,
                  u"Justin - Apologie",
                  u"Anonyme - Canon de Muratori",
                  u"Justin - Apologie",
                  false,
                  false},
        GroupCase{{u"Fillion"_s}, 72, u"Genèse", u"Révélation", u"", true, false},
        GroupCase{{u"ASV"_s, u"KJV"_s, u"YLT"_s, u"WEB"_s, u"BBE"_s, u"JPS"_s, u"DR"_s, u"WBST"_s, u"NEG+"_s,
                   u"LSG+"_s, u"LSG & Strong"_s, u"Chouraqui"_s, u"TMN"_s, u"NET"_s},
                  66,
                  u"Genèse",
                  u"Révélation",
                  u"",
                  true,
                  false},
        GroupCase{{u"BHS"_s, u"TM"_s, u"WHM"_s, u"BHS+"_s}, 39, u"Genèse", u"Malachie", u"", true, true},
        GroupCase{{u"NT Annoté"_s}, 7, u"Tite", u"Jude", u"", true, false},
        GroupCase{{u"NA27"_s, u"WH+"_s, u"SG"_s, u"Tischendorf+"_s, u"DIAGLOTT"_s, u"NA26+"_s, u"Stephanus"_s,
                   u"Scrivener"_s, u"W/H & Strong"_s},
                  27,
                  u"Matthieu",
                  u"Révélation",
                  u"Matthieu",
                  true,
                  false},
        GroupCase{{u"The Emphatic Diaglott"_s}, 27, u"Matthew", u"Revelation", u"", true, false},
        GroupCase{{u"Vulgate"_s, u"LSG"_s, u"NBS"_s, u"TOB"_s, u"JER"_s, u"Darby"_s, u"BFC"_s, u"Martin"_s,
                   u"Ostervald"_s, u"Crampon"_s},
                  66,
                  u"Genèse",
                  u"Révélation",
                  u"",
                  true,
                  false}));

// Checks single entries inside the lists, where the group test sees just the count and both ends.
// Indexes count from 0, so index 22 is the 23rd book. Pairs of probes also pin the length of a
// run: "Précepte 1" at 19 and "Précepte 12" at 30 leave room for exactly the ten between them.
TEST_F(WindowTest, ListsHoldTheirNamesInOrder) {
    struct Probe {
        const char16_t* version;
        int index;
        const char16_t* entry;
    };
    const Probe probes[] = {
        {u"LSG", 22, u"Esaïe"},
        {u"LXX", 34, u"Micah"},
        {u"LXX", 44, u"Isaïe"},
        {u"LXX", 38, u"Nahum"},
        {u"LXX", 39, u"Habbacuc"},
        {u"APF-G", 14, u"Hermas - Vision 1"},
        {u"APF-G", 19, u"Hermas - Précepte 1"},
        {u"APF-G", 30, u"Hermas - Précepte 12"},
        {u"APF-G", 31, u"Hermas - Similitudes 1"},
        {u"ANF", 6, u"Irénée - Contre les Hérésies Livre 1"},
        {u"ANF", 10, u"Irénée - Contre les Hérésies Livre 5"},
        {u"ANF", 26, u"Clément d'Alexandrie - Stromates Livre 8"},
        {u"ANF", 66, u"Origène - De Principiis Livre 1"},
        {u"Fillion", 43, u"Ezékiel"},
        {u"Fillion", 45, u"Matthieu"},
        {u"NT Annoté", 3, u"1 Jean"},
        {u"The Emphatic Diaglott", 17, u"Philemon"},
    };
    // The same window serves all the probes without a reset, so each list is also checked as the
    // successor of the one before it.
    for (const Probe& p : probes) {
        frmBible->cboversion->setText(QString::fromUtf16(p.version));
        frmBible->cboLivre_GotFocus();
        EXPECT_EQ(frmBible->cbolivre->List(p.index), QString::fromUtf16(p.entry))
            << QString::fromUtf16(p.version).toStdString() << " #" << p.index;
    }
    frmBible->cboversion->setText(u"LSG"_s);
    frmBible->cboLivre_GotFocus();
    // The LSG list is compared whole, in order and length, with the shared table of French names.
    EXPECT_EQ(listOf(frmBible->cbolivre), frenchMasterList());
}

// A version name that belongs to no group must change nothing, so the test first builds a known
// state from "Darby": 66 books and a hidden voice control.
TEST_F(WindowTest, VersionsInNoGroupLeaveTheBookBoxAlone) {
    frmBible->cboversion->setText(u"Darby"_s);
    frmBible->cboLivre_GotFocus();
    // Set after the rebuild, which would have emptied the box; the voice control is shown again
    // for the same reason. Any later rebuild would undo one or the other.
    frmBible->cbolivre->setText(u"Exode"_s);
    frmBible->sortievocale->show();
    // "lsg" and "LSG " show that names are matched exactly, with case and trailing blanks
    // counting; an empty name matches no group either.
    for (const char16_t* v : {u"WLC", u"--", u"lsg", u"LSG ", u""}) {
        frmBible->cboversion->setText(QString::fromUtf16(v));
        frmBible->cboLivre_GotFocus();
        EXPECT_EQ(frmBible->cbolivre->ListCount(), 66);
        EXPECT_EQ(frmBible->cbolivre->Text(), u"Exode");
        EXPECT_FALSE(frmBible->sortievocale->isHidden());
    }
}

// The Hebrew versions turn right-to-left on, and the handler does not turn it off again for LSG. A
// change that made it do so would fail here.
TEST_F(WindowTest, RightToLeftStaysOnAfterLeavingTheHebrewVersions) {
    frmBible->txtPassage->setRightToLeft(false);
    frmBible->cboversion->setText(u"LSG"_s);
    frmBible->cboLivre_GotFocus();
    EXPECT_FALSE(frmBible->txtPassage->RightToLeft());
    frmBible->cboversion->setText(u"BHS"_s);
    frmBible->cboLivre_GotFocus();
    EXPECT_TRUE(frmBible->txtPassage->RightToLeft());
    frmBible->cboversion->setText(u"LSG"_s);
    frmBible->cboLivre_GotFocus();
    EXPECT_TRUE(frmBible->txtPassage->RightToLeft());
    // 66 books instead of the 39 of BHS prove that the handler did rebuild the list for LSG, so
    // the direction was kept during a real change of version.
    EXPECT_EQ(frmBible->cbolivre->ListCount(), 66);
}

// The other tests call the handler themselves; this one checks that it is connected to the box's
// focus event. The window has to be shown and active before the box can take the focus.
TEST_F(WindowTest, TheFocusEventOfTheBookBoxRebuildsTheList) {
    frmBible->Show();
    frmBible->cboversion->setText(u"Tresmontant"_s);
    frmBible->activateWindow();
    frmBible->cbolivre->setFocus(Qt::OtherFocusReason);
    // Activation and focus may arrive as queued events, so they are handled before the result is
    // read. Where the platform grants no focus, the test is skipped, as it could prove nothing.
    QApplication::processEvents();
    if (!frmBible->cbolivre->hasFocus()) GTEST_SKIP() << "the platform gave no focus";
    EXPECT_EQ(frmBible->cbolivre->ListCount(), 4);
    EXPECT_EQ(frmBible->cbolivre->Text(), u"Jean");
}

// A book written into the box before it gets the focus is not kept: the rebuild puts the group's
// default in its place, even when the version was already chosen.
TEST_F(WindowTest, APresetBookIsReplacedByTheDefault) {
    frmBible->cboversion->setText(u"APF-G"_s);
    frmBible->cbolivre->setText(u"Lettre à Diognète"_s);
    frmBible->cboLivre_GotFocus();
    EXPECT_EQ(frmBible->cbolivre->Text(), u"1ère de Clément");
    EXPECT_EQ(frmBible->cbolivre->ListCount(), 41);
}

}  // namespace
}  // namespace kestrin::test
