#include "parallel/fct_apparat.h"

#include "common/cp1252.h"
#include "common/file_error.h"
#include "common/html_page.h"
#include "common/text_file.h"
#include "parallel/parallel_books.h"

namespace kestrin {
namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString kPalatino = QStringLiteral("\"Palatino Linotype\"");

// The openings of a paragraph and of its bold span put before an entry whose first line begins
// inside them (the page broke the tags there), keyed by how that line begins.
struct Opening {
    QString begins;
    QString prefix;
};

const std::vector<Opening>& openings() {
    static const std::vector<Opening> rows = [] {
        const QString paragraph =
            QStringLiteral("<p class=MsoNormal style='mso-pagination:none;mso-layout-grid-align:none;") +
            kCrLf + QStringLiteral("Text -autospace: none '><b>");
        const QString span = QStringLiteral("<span style='font-family:") + kPalatino + u';';
        const QString spanGB = QStringLiteral("<span lang=EN-GB style='font-family:") + kPalatino + u';';
        const QString bidi = QStringLiteral("mso-bidi-font-family:") + kPalatino;
        return std::vector<Opening>{
            {kPalatino + QStringLiteral("'>"),
             QStringLiteral("<p style='text-autospace:none'><b><span style='font-family:")},
            {bidi + QStringLiteral("'>"), paragraph + span},
            {bidi + QStringLiteral(";mso-ansi-language:EN-GB'>"), paragraph + spanGB},
        };
    }();
    return rows;
}

// An entry line that begins with the end of the verse reference's span tag: the tag's start, the
// paragraph and the bold span stand on the line before. It gets the opening of the second form,
// completed up to that tag end.
const QString kTagEnd = QStringLiteral("'>");
const QString kAfterReference = QStringLiteral("</span></b></p>  ");

}  // namespace

QString apparatusMarker(const QString& chapitre, const QString& verset) {
    return u'>' + chapitre + u':' + verset + u'<';
}

std::optional<QString> apparatusEntry(const QString& page, const QString& marker) {
    std::optional<QString> entry;
    // A character the page's code page cannot hold is in no line of it.
    for (QChar c : marker)
        if (!cp1252::hasByte(c)) return entry;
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
            text = openings()[1].prefix + QStringLiteral("mso-bidi-font-family:") + kPalatino + text;
    }
    for (const QString& ending : {QStringLiteral("<span style='font-family:") + kPalatino + u';',
                                  QStringLiteral("<span lang=EN-GB style='font-family:") + kPalatino + u';'})
        if (text.endsWith(ending)) text.chop(ending.size());
    return text;
}

std::optional<QString> apparatusPageText(const QString& livre, const QString& chapitre,
                                         const QString& verset) {
    const QString page = apparatusPage(livre);
    if (page.isEmpty()) return std::nullopt;
    const std::optional<QString> entry = apparatusEntry(page, apparatusMarker(chapitre, verset));
    if (entry) return repairApparatusEntry(*entry) + kCrLf;
    return QStringLiteral("Pas d'entrée pour ") + html::text(livre + u' ' + chapitre + u':' + verset) + kCrLf;
}

}  // namespace kestrin
