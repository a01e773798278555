// The Hebrew hover page of a verse, built by driving the Hebrew morphology window: it loads the
// verse in the WHM text, each word is analysed in turn there, and its lemma, gloss and analysis
// make the word's item.
#include <algorithm>

#include "app/frm_bible.h"
#include "common/file_error.h"
#include "common/install_folder.h"
#include "common/text_file.h"
#include "common/vbstring.h"
#include "concordance/ancient_lemmatisers.h"
#include "concordance/frm_concord.h"
#include "concordance/hover_page.h"
#include "morphology_hebrew/frm_whm.h"

using namespace Qt::StringLiterals;

namespace kestrin {

void fctLemmatiserBHS(const QString& livre, const QString& chapitre, const QString& verset) {
    const QString style = hover::styleBlock(u"3em"_s, u"#FFFFCE"_s);

    FrmWHM& w = *frmWHM;
    w.setWindowState(Qt::WindowMinimized);
    w.cbolivre->setText(livre);
    w.txtChapitre->setText(chapitre);
    w.txtVerset->setText(verset);
    runStep([&] { w.Command3_Click(); });

    // The verse's words with their codes, as the window's word list holds them, one per entry.
    ListBox* words = frmConcord->lstTxt;
    words->Clear();
    QStringList lines;
    // Without a word file (no WHM verse was ever read) the page is the style block alone.
    runStep([&] { lines = readLines(installPath(u"\\modules\\WHM\\temp3.txt"_s)); });
    for (const QString& line : std::as_const(lines))
        if (!line.isEmpty()) words->AddItem(vb::Trim(line));

    // Entry i of the work list and entry i of the window's list are paired as far as both go: a
    // verse the window could not load (no module for its book) leaves the word file of an earlier
    // verse, whose words the window's empty list does not hold.
    const int paired = std::min(words->ListCount(), w.lstWHM->ListCount());
    QStringList items;
    for (int i = 0; i < paired; ++i) {
        runStep([&] {
            w.lstWHM->setListIndex(i);
            const QString entry = words->List(i);
            const qsizetype at = entry.indexOf(u'@');
            const QString word = at < 0 ? entry : entry.left(at);
            QString code = at < 0 ? QString() : entry.mid(at + 1);
            QString analyse;
            fctDecoderWHM(code, analyse);
            items << hover::classItem(hover::Layout::BHS, {word, w.lblMotOriginal->Caption(), analyse,
                                                           w.lblDefinitionFr->Caption()});
        });
    }
    hover::writeSetPage(u"txt.htm"_s, hover::assemble(style, items, hover::Direction::RightToLeft));
    frmWHM.Unload();
    // Each word's analysis left the main window's version at "BHS+"; it reads "WHM" again, the
    // version whose verse this page shows, without loading.
    frmBible->cboversion->setText(u"WHM"_s);
}

}  // namespace kestrin
