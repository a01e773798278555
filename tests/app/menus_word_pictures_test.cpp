// The word-pictures items open the commentary window at the main window's passage.
#include <gtest/gtest.h>

#include "app/frm_bible.h"
#include "parallel/frm_rwp.h"
#include "support/test_env.h"

using namespace Qt::StringLiterals;

namespace kestrin::test {
namespace {

// A commentary page for Jean 3:16 is written into the test's install tree, then three menu items
// are clicked in turn with that passage in the main window's boxes. After each click the
// commentary window must be visible, hold the same book, chapter and verse, and show text from the
// page.
class WordPicturesItems : public WindowTest {
protected:
    InstallTree tree;
};

TEST_F(WordPicturesItems, EachItemFillsTheWindowAtThePassageAndShowsIt) {
    tree.write("\\modules\\RWP\\RWP.txt",
               ansi(u"Jean 3:16 (rwp)\r\n{For God so loved} the world.\r\n<hr>\r\n"_s));
    struct Case {
        const char* item;
    } cases[] = {{"mnuRWP"}, {"mnuRWPCont"}, {"mnuFrRWP"}};
    for (const Case& c : cases) {
        // Without this reset the commentary window opened by the previous item would still exist,
        // and an item that did nothing could pass.
        FormHandleBase::resetAll();
        FrmBible& w = *frmBible;
        w.cboversion->setText(u"--"_s);
        w.cbolivre->setText(u"Jean"_s);
        w.txtChapitre->setText(u"3"_s);
        w.txtVerset->setText(u"16"_s);
        MenuItem* item = w.menuItem(QString::fromLatin1(c.item));
        ASSERT_NE(item, nullptr) << c.item;
        EXPECT_TRUE(item->Enabled()) << c.item;
        item->click();
        ASSERT_TRUE(frmRWP.exists()) << c.item;
        EXPECT_EQ(frmRWP->cbolivre->Text(), u"Jean"_s) << c.item;
        EXPECT_EQ(frmRWP->txtChapitre->Text(), u"3"_s) << c.item;
        EXPECT_EQ(frmRWP->txtVerset->Text(), u"16"_s) << c.item;
        EXPECT_TRUE(frmRWP->txtResultat->Text().contains(u"the world"_s)) << c.item;
        EXPECT_TRUE(frmRWP->isVisible()) << c.item;
        // The main window's passage is read, never written.
        EXPECT_EQ(w.txtVerset->Text(), u"16"_s);
    }
}

}  // namespace
}  // namespace kestrin::test
