// The verse commentaries of the "Commentaires" menu: the page of one commentary on the Bible
// commentary site for the chapter (or verse) of the current passage.
#include "library/frm_browser.h"
#include "library/library_commands.h"
#include "library/library_procedures.h"
#include "library/library_viewers.h"
#include "library/web_hosts.h"
#include "platform/services.h"

using namespace Qt::StringLiterals;

namespace kestrin {
namespace {

// One menu item and the commentary it opens: `code` is the commentary's folder in the address, and
// the two flags add the verse or limit the item to the Gospels.
struct Commentary {
    const char16_t* item;
    const char16_t* code;
    bool toTheVerse;
    bool gospelsOnly;
};

// Only mnuJohnGill goes to the verse, and only mnuLightfoot is limited to the Gospels.
const Commentary kCommentaries[] = {
    {u"mnuAbbott", u"ain", false, false},   {u"mnuAdamClarke", u"acc", false, false},
    {u"mnuCoffman", u"bcc", false, false},  {u"mnuBarnes", u"bnn", false, false},
    {u"mnuDarby2", u"dsn", false, false},   {u"mnuJohnGill", u"geb", true, false},
    {u"mnuGenevaSB", u"gsb", false, false}, {u"mnuDavidGuzik", u"guz", false, false},
    {u"mnuLightfoot", u"jlc", false, true}, {u"mnuJFB2", u"jfb", false, false},
    {u"mnuMH2", u"mhc-com", false, false},  {u"mnuPeopleNT", u"pnt", false, false},
    {u"mnuScofield", u"srn", false, false}, {u"mnuTSKCont", u"tsk", false, false},
    {u"mnuWesley", u"wen", false, false},
};

const QStringList kGospels = {u"Matthieu"_s, u"Marc"_s, u"Luc"_s, u"Jean"_s};

void openCommentary(const LibraryPassage& p, const Commentary& c) {
    // Tested on the passage's own book name, before the conversion below can replace it with a
    // site code.
    if (c.gospelsOnly && !kGospels.contains(p.livre)) {
        MsgBox(u"Cet ouvrage n'est disponible que pour les Evangiles !"_s, vbOKOnly + vbInformation);
        return;
    }
    // Copies, because fctConvStudyLight rewrites its arguments and the passage is const.
    QString livre = p.livre;
    QString chapitre = p.chapitre;
    QString verset = p.verset;
    fctConvStudyLight(livre, chapitre, verset);
    QString address = webAddress(web_hosts::kBibleCommentarySite,
                                 u"/com/"_s + QString::fromUtf16(c.code) + u"/view.cgi?book="_s +
                                     addressValue(livre) + u"&chapter="_s + addressValue(chapitre));
    // For mnuJohnGill the path begins "/com/geb/view.cgi?book=" and ends with the chapter and this
    // verse.
    if (c.toTheVerse) address += u"&verse="_s + addressValue(verset);
    frmBrowser.get();
    frmBrowser->setVisible(false);
    // Writing the address starts the navigation while the window is hidden; it is shown
    // afterwards.
    frmBrowser->cboAddress->setText(address);
    frmBrowser->setVisible(true);
}

}  // namespace

LibraryItems commentaryItems() {
    LibraryItems rows;
    for (const Commentary& c : kCommentaries)
        rows.push_back({QString::fromUtf16(c.item), [&c](const LibraryPassage& p) { openCommentary(p, c); }});
    return rows;
}

}  // namespace kestrin
