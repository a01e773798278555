/*
 * Builds the HTML of a verse page whose words reveal details under the mouse, and writes it out. A
 * caller makes one item per word, with classItem for a styled panel or titleItem for the browser's
 * own tooltip, then joins them behind the style block with assemble and passes the result to
 * writeSetPage. Escaping happens only while an item is built; the later steps take their text as
 * finished markup.
 */
#include "concordance/hover_page.h"

#include <vector>

#include "common/file_error.h"
#include "common/html_page.h"
#include "common/install_folder.h"

using namespace Qt::StringLiterals;

namespace kestrin::hover {

// Both arguments go into the CSS verbatim and must be valid values there. The relative position on
// the link makes the panel's top and left count from the hovered word.
QString styleBlock(const QString& top, const QString& background) {
    const QStringList lines = {
        u"<style>"_s,
        u"a.info {"_s,
        u"position: relative;"_s,
        u"text-decoration: none;"_s,
        u"color: black;"_s,
        u"border-bottom: none;"_s,
        u"}"_s,
        u"a.info span {"_s,
        u"display: none;"_s,
        u"}"_s,
        u"a.info:hover {"_s,
        u"background: none; /* correction d'un bug IE */"_s,
        u"z-index: 500;"_s,
        u"}"_s,
        u"a.info:hover span {"_s,
        u"display: inline;"_s,
        u"position: absolute;"_s,
        u"top: "_s + top + u';',
        u"left: 1em;"_s,
        // The panel is placed inside the hovered word, which alone would make it as narrow.
        u"min-width: 16em;"_s,
        u"background: "_s + background + u';',
        u"text-align: left;"_s,
        u"color: black;"_s,
        u"padding: 2px;"_s,
        u"}"_s,
        u"</style>"_s,
    };
    return lines.join(u"\r\n"_s);
}

namespace {

// A layout as its literal pieces: the values go between them, escaped, in order.
struct ClassLayout {
    Layout layout;
    // Pieces open and close the markup around the values, so NA27 with its four values has five
    // pieces. Adding a value means splitting a piece at the right place.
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
            // Value i - 1 goes just before piece i. Missing values become empty text and surplus
            // ones are ignored: BHSLXX given one value still writes its three pieces, with an
            // empty panel.
            if (i > 0) item += html::text(i - 1 < values.size() ? values[i - 1] : QString());
            item += QString::fromUtf16(piece);
            ++i;
        }
        return item;
    }
    // Reached only when a layout has no row in the table; the word then yields an empty item.
    return {};
}

QString titleItem(TitleLayout layout, const QString& tooltip, const QString& word) {
    QString item = u"<a href='#' title='"_s + html::attribute(tooltip) + u"'>"_s;
    switch (layout) {
        case TitleLayout::BHSP:
            return item + u"<font face= 'Bwhebb' size='5'>"_s + html::text(word) + u" </font>"_s;
        case TitleLayout::WHP:
        case TitleLayout::LXX2:
            return item + u"<font face= 'OLBGRK' size='4'>"_s + html::text(word) + u" </font>"_s;
        case TitleLayout::Vulgate:
            return item + html::text(word) + u" </a>"_s;
    }
    return item;
}

QString assemble(const QString& style, const QStringList& items, Direction direction) {
    QString row;
    for (const QString& item : items)
        row = direction == Direction::LeftToRight ? row + u' ' + item : item + u' ' + row;
    // Items a, b, c become " a b c" left to right and "c b a " right to left, where each new item
    // goes in front so that the verse starts at the right-hand end.
    return style + row;
}

bool writeSetPage(const QString& fileName, const QString& page) {
    // The closing CR LF is added here, so the page should arrive without one.
    return runStep(
        [&] { html::writeScratchPage(installPath(u"\\modules\\TC\\"_s + fileName), page + u"\r\n"_s); });
}

}  // namespace kestrin::hover
