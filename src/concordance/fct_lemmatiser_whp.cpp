// The W/H lemmatiser: the words of the "W/H & Strong" verse in OLBGRK, each with the French gloss
// of its Strong number and the French description of its morphology code.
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
namespace {

bool holdsDigit(const QString& s) {
    for (QChar c : s)
        if (c >= u'0' && c <= u'9') return true;
    return false;
}

}  // namespace

std::optional<StrongTaggedEntry> whEntry(const QString& raw) {
    const QString line = vb::Trim(raw);
    const qsizetype blank = line.indexOf(u' ');
    if (blank < 0) return std::nullopt;
    QString word = line.left(blank);
    QString rest;
    QString numero;
    if (!holdsDigit(word)) {
        rest = vb::Trim(line.mid(blank + 1));
    } else {
        // The number glued to the word: the rest starts where the word without its digits ends.
        word.removeIf([](QChar c) { return c >= u'0' && c <= u'9'; });
        rest = line.mid(word.size());
    }
    const qsizetype brace = rest.indexOf(u'{');
    if (brace < 0) return std::nullopt;
    // Of two numbers, the first: cut at its blank, so that a short first number does not take the
    // start of the second.
    numero = vb::Trim(rest.left(brace));
    const qsizetype between = numero.indexOf(u' ');
    if (between >= 0) numero.truncate(between);
    if (numero.size() > 4) numero.truncate(4);
    QString code = rest.mid(brace);
    code.remove(u'{').remove(u'}');
    return StrongTaggedEntry{vb::Trim(word), vb::Trim(numero), vb::Trim(code)};
}

void fctLemmatiserWHP(const QString&, const QString&, const QString&, QString& html) {
    const QString style = hover::styleBlock(u"3em"_s, u"#FFFFCE"_s);
    FrmConcord& lists = *frmConcord;
    lists.lstStrong->Clear();
    lists.lstTxt->Clear();
    lists.lstMorpho->Clear();
    lists.lstBHS->Clear();

    // The word list the W/H reader left; a missing one gives no word.
    runStep([&] {
        for (const QString& line : readLines(u"\\tools\\corrwh.txt"_s)) {
            const std::optional<StrongTaggedEntry> entry = whEntry(line);
            if (!entry) continue;
            lists.lstTxt->AddItem(entry->word);
            lists.lstStrong->AddItem(entry->numero);
            lists.lstMorpho->AddItem(entry->code);
        }
    });

    QStringList items;
    for (int i = 0; i < lists.lstTxt->ListCount(); ++i) {
        QString gloss = lists.lstStrong->List(i);
        fctDefStrongNT(gloss);
        gloss.replace(u'\'', u' ');
        QString description = lists.lstMorpho->List(i);
        fctLireComplement(description);
        items << hover::titleItem(hover::TitleLayout::WHP, gloss + u"\r\n"_s + description,
                                  olbgrkCoding(lists.lstTxt->List(i)));
    }
    html = hover::assemble(QString(), items, hover::Direction::LeftToRight);
    hover::writeSetPage(u"bhsp.htm"_s, style + html);
}

}  // namespace kestrin
