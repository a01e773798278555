// The BHS/LXX hover page: each Hebrew unit of the verse, in OLBHEB, over its aligned Greek unit,
// read through the parallel window frmBHSLXX and laid out right to left.
#include "common/codings.h"
#include "common/file_error.h"
#include "concordance/ancient_lemmatisers.h"
#include "concordance/hover_page.h"
#include "parallel/frm_bhslxx.h"

using namespace Qt::StringLiterals;

namespace kestrin {

void fctLemmatiserBHSLXX(const QString& livre, const QString& chapitre, const QString& verset,
                         QString& html) {
    const QString style = hover::styleBlock(u"2em"_s, u"#FFFFCE"_s);
    FrmBHSLXX& w = *frmBHSLXX;
    w.setWindowState(Qt::WindowMinimized);
    w.cbolivre->setText(livre);
    w.txtChapitre->setText(chapitre);
    w.txtVerset->setText(verset);
    w.btnGo_Click();

    // A reference the window refuses (an empty box) leaves the previous verse in its lists: that
    // verse is not the one asked for, so the page holds no word.
    const bool refused =
        w.cbolivre->Text().isEmpty() || w.txtChapitre->Text().isEmpty() || w.txtVerset->Text().isEmpty();
    QStringList items;
    for (int i = 0; !refused && i < w.lstHebreu->ListCount(); ++i) {
        // A word that fails is passed over; the page goes on with the next.
        runStep([&] {
            w.lstHebreu->setListIndex(i);
            QString hebreu = w.lstHebreu->Text();
            QString grec = w.lblmot->Caption();
            if (grec.endsWith(u's')) grec[grec.size() - 1] = u'j';
            fctBWtoOLB(hebreu);
            items << hover::classItem(hover::Layout::BHSLXX, {hebreu, grec});
        });
    }
    html = hover::assemble(style, items, hover::Direction::RightToLeft);
    hover::writeSetPage(u"bhslxx.htm"_s, html);
}

}  // namespace kestrin
