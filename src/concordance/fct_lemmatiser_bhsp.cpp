// The BHS+ lemmatiser: the BHS words of a verse, each with the French gloss of the Strong number
// that the BHS+ text gives at the same position.
#include <algorithm>

#include "app/frm_bible.h"
#include "common/cp1252.h"
#include "common/file_error.h"
#include "common/install_folder.h"
#include "common/text_file.h"
#include "common/vbstring.h"
#include "concordance/ancient_lemmatisers.h"
#include "concordance/frm_concord.h"
#include "concordance/hover_page.h"

using namespace Qt::StringLiterals;

namespace kestrin {

void fctLemmatiserBHSP(const QString& livre, const QString& chapitre, const QString& verset, QString& html) {
    const QString style = hover::styleBlock(u"3em"_s, u"#FFFFCE"_s);
    FrmConcord& lists = *frmConcord;
    lists.lstStrong->Clear();
    lists.lstTxt->Clear();
    lists.lstBHS->Clear();

    // The BHS+ tokens the reader left: "<", the number, ">", the form and maybe " (note)". A missing
    // token file gives no token.
    runStep([&] {
        for (const QString& line : readLines(u"\\tools\\bhsplus.txt"_s)) {
            if (!line.startsWith(u'<')) continue;
            const qsizetype close = line.indexOf(u'>');
            QString numero = line.left(close + 1);
            numero.remove(u'<').remove(u'>');
            QString form = line.mid(close + 1);
            const qsizetype note = form.indexOf(u'(');
            if (note >= 0) form.truncate(note);
            lists.lstTxt->AddItem(form);
            lists.lstBHS->AddItem(form);
            lists.lstStrong->AddItem(numero);
        }
    });

    // The BHS verse: its load rewrites the word list when the text has the verse.
    FrmBible& bible = *frmBible;
    bible.cboversion->setText(u"BHS"_s);
    bible.cbolivre->setText(livre);
    bible.txtChapitre->setText(chapitre);
    bible.txtVerset->setText(verset);
    runStep([&] { bible.btnGo_Click(); });

    // One word per line: words joined by a maqaf (stored "ƒ", shown "-") become separate entries.
    // The list is rewritten so; a rewrite that fails does not lose the words.
    lists.lstBHS->Clear();
    QStringList entries;
    runStep([&] {
        QString words = readLines(u"\\tools\\temp.txt"_s).join(u"\r\n"_s);
        words.replace(u'-', u"\r\n"_s).replace(u'ƒ', u"\r\n"_s);
        entries = splitLines(cp1252::encode(words + u"\r\n"_s));
        writeScratchChannel(u"\\tools\\temp.txt"_s, words);
    });
    for (const QString& line : entries) {
        const QString word = vb::Trim(line);
        if (word.size() >= 3) lists.lstBHS->AddItem(word);
    }

    // Position by position, up to the shorter list.
    QStringList items;
    const int count = std::min(lists.lstTxt->ListCount(), lists.lstBHS->ListCount());
    for (int i = 0; i < count; ++i) {
        QString gloss = lists.lstStrong->List(i);
        fctDefStrongAT(gloss);
        gloss.replace(u'\'', u' ');
        items << hover::titleItem(hover::TitleLayout::BHSP, gloss, lists.lstBHS->List(i));
    }
    html = hover::assemble(QString(), items, hover::Direction::LeftToRight);
    hover::writeSetPage(u"bhsp.htm"_s, style + html);
}

}  // namespace kestrin
