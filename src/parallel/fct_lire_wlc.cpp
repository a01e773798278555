/*
 * Cuts one verse out of the WLC page and shows it in the WLC window as a page of its own. The
 * lines are gathered as bytes, cut at the first closing span tag and decoded only at the end; when
 * nothing was gathered, a no-result sentence takes their place.
 */
#include "parallel/fct_lire_wlc.h"

#include "common/cp1252.h"
#include "common/file_error.h"
#include "common/html_page.h"
#include "common/text_file.h"
#include "parallel/frm_wlc.h"
#include "parallel/parallel_books.h"

using namespace Qt::StringLiterals;

namespace kestrin {

// The delimiters on both sides of each number make the match exact: "O-3-1-" does not occur in the
// marker of verse 12, which holds "O-3-12-".
QString wlcMarker(const QString& livre, const QString& chapitre, const QString& verset) {
    return u'>' + wlcBookNumber(livre) + u"O-"_s + chapitre + u'-' + verset + u"-<"_s;
}

QString wlcPageText(const QString& livre, const QString& chapitre, const QString& verset) {
    const QString marker = wlcMarker(livre, chapitre, verset);
    QByteArray verse;
    // A missing page finds nothing.
    if (cp1252::hasBytes(marker))
        runStep([&] {
            const QByteArray key = cp1252::encode(marker);
            bool found = false;
            TextFile(kWlcPage).forEachLine([&](QByteArrayView line) {
                if (!found) {
                    if (line.indexOf(key) < 0) return true;
                    found = true;
                    verse = line.toByteArray();
                    return true;
                }
                if (line.isEmpty()) return false;
                verse += "\r\n";
                verse += line;
                return true;
            });
        });
    const qsizetype cut = verse.indexOf("</span>");
    // Without a closing span tag the index is -1 and the lines stay whole; at 0 there is nothing
    // to drop.
    if (cut > 0) verse = verse.mid(cut);
    if (verse.isEmpty())
        return u"Pas de résultat pour "_s + html::text(livre + u' ' + chapitre + u':' + verset) + u"\r\n"_s;
    return cp1252::decode(verse) + u"\r\n"_s;
}

void fctLireWLC(const QString& livre, const QString& chapitre, const QString& verset) {
    frmWLC->ctlResultat->GoToPage(kWlcShownPage, wlcPageText(livre, chapitre, verset));
}

}  // namespace kestrin
