/*
 * Opens the e-Catena page of a New Testament chapter by writing its address into the viewer's
 * address box, whose change starts the navigation. A book that newTestamentBook does not find gets
 * a message, and the viewer is left alone.
 */
#include "common/vbstring.h"
#include "library/frm_browser.h"
#include "library/library_procedures.h"
#include "library/library_viewers.h"
#include "library/new_testament_books.h"
#include "library/web_hosts.h"
#include "platform/services.h"

using namespace Qt::StringLiterals;

namespace kestrin {

void fcteCatena(QString& livre, QString& chapitre) {
    const std::optional<NewTestamentBook> book = newTestamentBook(livre);
    if (!book) {
        MsgBox(u"e-Catena n'est disponible que pour le Nouveau Testament."_s, vbOKOnly + vbInformation);
        return;
    }
    // The page name is the lower-case book name followed directly by the chapter, with no
    // separator.
    const QString name = vb::LCase(book->eCatena);
    frmBrowser->cboAddress->setText(webAddress(web_hosts::kEarlyChristianWritings,
                                               u"/e-catena/"_s + name + addressValue(chapitre) + u".html"_s));
}

}  // namespace kestrin
