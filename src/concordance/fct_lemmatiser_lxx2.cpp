// The Septuagint lemmatiser of the analytic text: each word in OLBGRK with the French gloss of its
// Strong number and the French description of its morphology code.
#include "common/cp1252.h"
#include "common/file_error.h"
#include "common/text_file.h"
#include "common/vbstring.h"
#include "concordance/ancient_lemmatisers.h"
#include "concordance/frm_concord.h"
#include "concordance/hover_page.h"
#include "concordance/strong_tagged_entries.h"
#include "morphology_greek/greek_morphology.h"

using namespace Qt::StringLiterals;

namespace kestrin {

StrongTaggedEntry analyticLxxEntry(const QString& raw) {
    const QString line = vb::Trim(raw);
    const qsizetype blank = line.indexOf(u' ');
    const QString word = blank < 0 ? QString() : line.left(blank + 1);

    QString numero = u"-"_s;
    const qsizetype open = line.indexOf(u'<');
    if (open >= 0) {
        // At most four characters, and a short number ends at its ">" rather than taking what
        // follows it (a "{").
        numero = line.mid(open + 1, 4);
        const qsizetype close = numero.indexOf(u'>');
        if (close >= 0) numero.truncate(close);
    }

    const qsizetype close = line.indexOf(u'>');
    QString code = close >= 0 ? line.mid(close + 1) : line.mid(line.indexOf(u'{') + 1);
    code.remove(u'}');
    return {vb::Trim(word), vb::Trim(numero), vb::Trim(code)};
}

void fctLemmatiserLXX2(QString& texte) {
    // The entries go through the scratch file (linesThroughScratchChannel).
    const QStringList lines = linesThroughScratchChannel(u"\\modules\\LXX\\temp"_s, texte);
    texte = hover::styleBlock(u"2em"_s, u"#FFFFCC"_s);

    FrmConcord& lists = *frmConcord;
    lists.lstBHS->Clear();
    lists.lstStrong->Clear();
    lists.lstMorpho->Clear();
    for (const QString& line : lines) {
        const StrongTaggedEntry entry = analyticLxxEntry(line);
        lists.lstBHS->AddItem(entry.word);
        lists.lstMorpho->AddItem(entry.code);
        lists.lstStrong->AddItem(entry.numero);
    }

    QStringList items;
    for (int i = 0; i < lists.lstBHS->ListCount(); ++i) {
        QString gloss = lists.lstStrong->List(i);
        if (gloss == u"-"_s)
            gloss = u"(pas de définition)"_s;
        else
            fctDefStrongNT(gloss);
        gloss.replace(u'\'', u' ');
        QString description = lists.lstMorpho->List(i);
        fctLireComplement(description);
        items << hover::titleItem(hover::TitleLayout::LXX2, gloss + u"\r\n"_s + description,
                                  olbgrkCoding(lists.lstBHS->List(i)));
    }
    texte = hover::assemble(texte, items, hover::Direction::LeftToRight);
}

}  // namespace kestrin
