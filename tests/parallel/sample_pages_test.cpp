// The sample install folder's lists and pages through the three windows, and pages whose lines
// end in LF alone or run to a megabyte.
#include <QCoreApplication>

#include "parallel/fct_apparat.h"
#include "parallel/fct_lire_wlc.h"
#include "parallel/frm_apparat.h"
#include "parallel/frm_nt_papyri.h"
#include "parallel/frm_wlc.h"
#include "parallel_test_support.h"

using namespace Qt::StringLiterals;

namespace kestrin::test {
namespace {

// Runs the apparatus, papyri and WLC code on files put under the test's install tree: copied
// samples first, then pages built in memory. Each test fills the tree before it asks for a window
// or a page, then compares field texts or page text. The page functions are called directly,
// without a window; the list and closing tests go through the window handles.
class SampleTest : public ParallelTest {};

TEST_F(SampleTest, TheSampleListsGiveTheirDefaultRecords) {
    // Must precede the first use of frmNTPapyri: that use builds and loads the window, and the
    // fields checked next are filled with no further call.
    tree.copySample(u"tools"_s);
    FrmNTPapyri& w = *frmNTPapyri;
    EXPECT_EQ(w.txtDate->Text(), u"III");
    EXPECT_EQ(w.txtCategorie->Text(), u"alexandrin");
    EXPECT_EQ(w.txtcontenu->Text(), u"Mt 1:1-9; 12; 14-20");
    EXPECT_EQ(w.txtNom->Text(), u" P. Oxyrhynchus 2 Philadelphie, University of Pennsylvania Museum");

    w.cboversion->setText(u"Liste complète"_s);
    w.cboversion_LostFocus();
    EXPECT_TRUE(w.cboChoix->findText(u"0189"_s) >= 0);
    EXPECT_EQ(w.cboChoix->findText(u"Papyrus"_s), -1);
    w.btnGo_Click();
    EXPECT_EQ(w.txtcontenu->Text(), u"Jn 18:31-33, 37-38");
    EXPECT_EQ(w.txtNom->Text(), u"Nom : P. Rylands 457\r\nManchester\r\nJohn Rylands Library");

    w.cboversion->setText(u"papyri uniquement"_s);
    w.cboversion_LostFocus();
    w.txtPapyrus->setText(u"52"_s);
    EXPECT_EQ(w.txtCategorie->Text(), u"Texte de très bonne qualité, normal");
    EXPECT_EQ(w.lblNombre->Caption(), u"2");
    // The answer is queued first because the message box comes up inside the setText call below.
    dialogs.answer(vbOK);
    w.txtPapyrus->setText(u"99"_s);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].prompt, u"Le papyrus 99 n'existe pas !");
}

TEST_F(SampleTest, TheSamplePagesHoldTheirVerses) {
    tree.copySample(u"modules/TC"_s);
    tree.copySample(u"modules/WLC"_s);
    for (const char16_t* verse : {u"1", u"2", u"3", u"4", u"5"}) {
        const std::optional<QString> page = apparatusPageText(u"Jean"_s, u"1"_s, QString::fromUtf16(verse));
        // Stops the test here, since the lines below dereference the optional.
        ASSERT_TRUE(page.has_value());
        EXPECT_TRUE(page->startsWith(u"<p")) << page->toStdString();
        EXPECT_FALSE(page->contains(u"Pas d'entrée")) << page->toStdString();
        const QString wlc = wlcPageText(u"Genèse"_s, u"1"_s, QString::fromUtf16(verse));
        // A found verse is cut from "</span>" on; the not-found message begins "Pas de résultat"
        // and would fail here.
        EXPECT_TRUE(wlc.startsWith(u"</span>")) << wlc.toStdString();
        EXPECT_TRUE(wlc.contains(u"&#")) << wlc.toStdString();
    }
    EXPECT_TRUE(apparatusPageText(u"Jean"_s, u"3"_s, u"16"_s)->contains(u"monogen"));
}

TEST_F(SampleTest, LineFeedOnlyPagesAndLongLinesReadAsTheOthers) {
    const QByteArray megabyte(1 << 20, 'x');
    tree.write(u"modules/TC/jean.htm"_s,
               megabyte + "\n<b>>1:1<</b> one\nmore\n<b>>1:2<</b> two\n" + megabyte);
    tree.write(u"modules/WLC/WLC.htm"_s, megabyte + "\n<i>>01O-1-1-<</span> a\nb\n\n" + megabyte + "\n");
    // Apparatus lines are joined with nothing between them, so "one" and "more" give "onemore",
    // with one CR LF at the end.
    EXPECT_EQ(apparatusPageText(u"Jean"_s, u"1"_s, u"1"_s), u"<b>>1:1<</b> onemore\r\n"_s);
    // 16 characters of "<b>>1:2<</b> two", the megabyte joined to them, and the final CR LF: 18
    // more than 1 << 20.
    EXPECT_EQ(apparatusPageText(u"Jean"_s, u"1"_s, u"2"_s)->size(), (1 << 20) + 18);
    // The WLC reader keeps its line breaks, as CR LF, and stops at the empty line before the
    // second megabyte.
    EXPECT_EQ(wlcPageText(u"Genèse"_s, u"1"_s, u"1"_s), u"</span> a\r\nb\r\n"_s);
}

TEST_F(SampleTest, TheWlcCloseBoxLeavesTheMainWindowEmptyOnWlc) {
    tree.copySample(u"modules/WLC"_s);
    passage(u"WLC"_s, u"Genèse"_s, u"1"_s, u"1"_s);
    frmBible->btnGo_Click();
    ASSERT_TRUE(frmWLC.exists());
    frmWLC->close();
    QCoreApplication::processEvents();  // the frame's close unloads the window after its event
    EXPECT_FALSE(frmWLC.exists());
    // Unlike btnFermer_Click, closing by the frame loads no BHS text into txtPassage.
    EXPECT_EQ(frmBible->cboversion->Text(), u"WLC");
    EXPECT_EQ(frmBible->txtPassage->Text(), u"");
}

}  // namespace
}  // namespace kestrin::test
