// The Vulgate lemmatiser: every word of a Latin verse with the Latin analysis of the word as its
// tooltip.
#include "common/cp1252.h"
#include "common/file_error.h"
#include "common/text_file.h"
#include "concordance/ancient_lemmatisers.h"
#include "concordance/frm_concord.h"
#include "concordance/hover_page.h"
#include "morphology_greek/latin_morphology.h"

using namespace Qt::StringLiterals;

namespace kestrin {

void fctLemmatiserVulgate(QString& texte) {
    FrmConcord& lists = *frmConcord;
    lists.lstTxt->Clear();

    // One word per line through the scratch file; every blank makes a line, so two blanks in a row
    // give an empty word.
    texte.replace(u' ', u"\r\n"_s);
    const QStringList lines = linesThroughScratchChannel(u"\\tools\\temp.txt"_s, texte);
    for (const QString& line : lines) lists.lstTxt->AddItem(line);

    texte.clear();
    for (int i = 0; i < lists.lstTxt->ListCount(); ++i) {
        const QString word = lists.lstTxt->List(i);
        QString mot = word;
        QString analyse;
        runStep([&] { fctMorphoLat(mot, analyse); });
        texte += hover::titleItem(hover::TitleLayout::Vulgate, analyse, word);
    }
}

}  // namespace kestrin
