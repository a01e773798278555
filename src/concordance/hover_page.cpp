#include "concordance/hover_page.h"

#include <vector>

#include "common/file_error.h"
#include "common/html_page.h"
#include "common/install_folder.h"

namespace kestrin::hover {

QString styleBlock(const QString& top, const QString& background) {
    const QStringList lines = {
        u"<style>"_qs,
        u"a.info {"_qs,
        u"position: relative;"_qs,
        u"text-decoration: none;"_qs,
        u"color: black;"_qs,
        u"border-bottom: none;"_qs,
        u"}"_qs,
        u"a.info span {"_qs,
        u"display: none;"_qs,
        u"}"_qs,
        u"a.info:hover {"_qs,
        u"background: none; /* correction d'un bug IE */"_qs,
        u"z-index: 500;"_qs,
        u"}"_qs,
        u"a.info:hover span {"_qs,
        u"display: inline;"_qs,
        u"position: absolute;"_qs,
        u"top: "_qs + top + u';',
        u"left: 1em;"_qs,
        u"background: "_qs + background + u';',
        u"text-align: left;"_qs,
        u"color: black;"_qs,
        u"padding: 2px;"_qs,
        u"}"_qs,
        u"</style>"_qs,
    };
    return lines.join(u"\r\n"_qs);
}

namespace {

// A layout as its literal pieces: the values go between them, escaped, in order.
struct ClassLayout {
    Layout layout;
    std::vector<const char16_t*> pieces;  // one more than the values
};

const std::vector<ClassLayout> kClassLayouts = {
    {Layout::NA27,
     {u"<a class='info' href='#'><font face = 'Bwgrkn' size ='4'>",
      u"</font> <span><font face='Arial' size ='2'>Vient de : </font><font face='Bwgrkn'><strong>",
      u"</strong></font><br><font face='Arial' size ='1'>Définition: <i>", u"</i><br>Analyse : ",
      u"...</font></span></a>"}},
    {Layout::LXX,
     {u"<a class='info' href='#'><font face = 'Bwgrkn' size ='4'>",
      u"</font> <span><font face='Arial' size ='2'>Vient de : </font><font face='Bwgrkn'>",
      u"</font><br><font face='Arial' size ='1'>Définition: <i>", u"</i><br>Analyse : ",
      u"...</font></span></a>"}},
    {Layout::BHS,
     {u"<a class='info' href='#'><font face='Bwhebb' size='6'> ",
      u" </font><span><font face='Arial' size ='1'>Vient de : <font face = 'Bwhebb' size ='5'>",
      u"</font><br><font face='Arial' size='1'>Analyse : ", u"<br>Definition : ", u"</font></span></a>"}},
    {Layout::BHSLXX,
     {u"<a class='info' href='#'><font face='OLBHEB' size='4'> ",
      u" </font><span><font face='Grenet' size ='3'>", u"</font></span></a>"}},
};

}  // namespace

QString classItem(Layout layout, const QStringList& values) {
    for (const ClassLayout& l : kClassLayouts) {
        if (l.layout != layout) continue;
        QString item;
        qsizetype i = 0;
        for (const char16_t* piece : l.pieces) {
            if (i > 0) item += html::text(i - 1 < values.size() ? values[i - 1] : QString());
            item += QString::fromUtf16(piece);
            ++i;
        }
        return item;
    }
    return {};
}

QString titleItem(TitleLayout layout, const QString& tooltip, const QString& word) {
    QString tip = tooltip;
    tip.replace(u'\'', u' ');
    QString item = u"<a href='#' title='"_qs + html::attribute(tip) + u"'>"_qs;
    switch (layout) {
        case TitleLayout::BHSP:
            return item + u"<font face= 'Bwhebb' size='5'>"_qs + html::text(word) + u" </font>"_qs;
        case TitleLayout::WHP:
        case TitleLayout::LXX2:
            return item + u"<font face= 'OLBGRK' size='4'>"_qs + html::text(word) + u" </font>"_qs;
        case TitleLayout::Vulgate:
            return item + html::text(word) + u" </a>"_qs;
    }
    return item;
}

QString assemble(const QString& style, const QStringList& items, Direction direction) {
    QString row;
    for (const QString& item : items)
        row = direction == Direction::LeftToRight ? row + u' ' + item : item + u' ' + row;
    return style + row;
}

bool writeSetPage(const QString& fileName, const QString& page) {
    return runStep(
        [&] { html::writePage(installPath(u"\\modules\\TC\\"_qs + fileName), page + u"\r\n"_qs); });
}

}  // namespace kestrin::hover
