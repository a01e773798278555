#include "parallel/fct_apparat.h"

#include "common/cp1252.h"
#include "common/file_error.h"
#include "common/html_page.h"
#include "common/text_file.h"
#include "common/vbstring.h"
#include "parallel/parallel_books.h"

using namespace Qt::StringLiterals;

namespace kestrin {
namespace {

const QString kPalatino = u"\"Palatino Linotype\""_s;

// The openings of a paragraph and of its bold span put before an entry whose first line begins
// inside them (the page broke the tags there), keyed by how that line begins.
struct Opening {
    QString begins;
    QString prefix;
};

const std::vector<Opening>& openings() {
    static const std::vector<Opening> rows = [] {
        const QString paragraph =
            u"<p class=MsoNormal style='mso-pagination:none;mso-layout-grid-align:none;"_s + kCrLf +
            u"Text -autospace: none '><b>"_s;
        const QString span = u"<span style='font-family:"_s + kPalatino + u';';
        const QString spanGB = u"<span lang=EN-GB style='font-family:"_s + kPalatino + u';';
        const QString bidi = u"mso-bidi-font-family:"_s + kPalatino;
        return std::vector<Opening>{
            {kPalatino + u"'>"_s, u"<p style='text-autospace:none'><b>"_s + span},
            {bidi + u"'>"_s, paragraph + span},
            {bidi + u";mso-ansi-language:EN-GB'>"_s, paragraph + spanGB},
        };
    }();
    return rows;
}

// An entry line that begins with the end of the verse reference's span tag: the tag's start, the
// paragraph and the bold span stand on the line before. It gets the opening of the second form,
// completed up to that tag end.
const QString kTagEnd = u"'>"_s;
const QString kAfterReference = u"</span></b></p>  "_s;

}  // namespace

QString apparatusMarker(const QString& chapitre, const QString& verset) {
    return u'>' + chapitre + u':' + verset + u'<';
}

std::optional<QString> apparatusEntry(const QString& page, const QString& marker) {
    std::optional<QString> entry;
    // A character the page's code page cannot hold is in no line of it.
    if (!cp1252::hasBytes(marker)) return entry;
    const QByteArray key = cp1252::encode(marker);
    runStep([&] {
        bool inEntry = false;
        QByteArray text;
        TextFile(page).forEachLine([&](QByteArrayView line) {
            const bool holdsMarker = line.indexOf(key) >= 0;
            if (inEntry) {
                if (line.indexOf("</b>") >= 0 && !holdsMarker) {
                    inEntry = false;
                    entry = cp1252::decode(text);
                } else {
                    text += line;
                }
            } else if (holdsMarker) {
                text = line.toByteArray();
                inEntry = true;
            }
            return true;
        });
        if (inEntry) entry = cp1252::decode(text);
    });
    return entry;
}

QString repairApparatusEntry(const QString& entry) {
    QString text = entry;
    bool opened = false;
    for (const Opening& o : openings())
        if (!opened && text.startsWith(o.begins)) {
            text = o.prefix + text;
            opened = true;
        }
    if (!opened && text.startsWith(kTagEnd)) {
        const qsizetype lt = text.indexOf(u'<');
        if (lt >= 0 && QStringView(text).mid(lt).startsWith(kAfterReference))
            text = openings()[1].prefix + u"mso-bidi-font-family:"_s + kPalatino + text;
    }
    for (const QString& ending : {u"<span style='font-family:"_s + kPalatino + u';',
                                  u"<span lang=EN-GB style='font-family:"_s + kPalatino + u';'})
        if (text.endsWith(ending)) text.chop(ending.size());
    return text;
}

std::optional<QString> apparatusPageText(const QString& livre, const QString& chapitre,
                                         const QString& verset) {
    const QString page = apparatusPage(livre);
    if (page.isEmpty()) return std::nullopt;
    const std::optional<QString> entry = apparatusEntry(page, apparatusMarker(chapitre, verset));
    if (entry) return repairApparatusEntry(*entry) + kCrLf;
    return u"Pas d'entrée pour "_s + html::text(livre + u' ' + chapitre + u':' + verset) + kCrLf;
}

}  // namespace kestrin
