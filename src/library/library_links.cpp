// Fixed web pages of the menus: lexicons, dictionaries, encyclopedias, grammars and the update page.
#include "library/frm_browser.h"
#include "library/library_commands.h"
#include "library/library_viewers.h"
#include "library/web_hosts.h"

namespace kestrin {
namespace {

// One link: its site and its path and query, as they are sent; `show` brings the viewer to the
// front after the address. A null host: the path is the whole address.
struct WebLink {
    const char16_t* item;
    const QString* host;
    const char16_t* path;
    bool show;
};

using namespace web_hosts;

const WebLink kWebLinks[] = {
    {u"mnuLouwNida", &kItalianBibleText, u"/greco/louwnida.php", true},
    {u"mnuHebrewChaldee", &kBibleLexiconSite, u"/cgi-bin/words.pl?strongs=01&page=1&flag_full=1", true},
    {u"mnuCompanion", &kCompanionBibleSite, u"/companion/The%20Companion%20Bible%20-%20Bullinger", false},
    {u"mnuHolman", &kBibleCommentarySite, u"/dic/hbd/", false},
    {u"mnuBaker", &kBibleStudyPortal, u"/Dictionaries/BakersEvangelicalDictionary/bed.cgi", false},
    {u"mnuEB1911", &kEncyclopedia1911, u"/", false},
    {u"mnuCE", &kCatholicEncyclopedia, u"/cathen/", false},
    {u"mnuJe", &kJewishEncyclopedia, u"/index.jsp", false},
    {u"mnuse", &kChristianClassicsLibrary, u"/s/schaff/encyc/encyc13/htm/TOC.htm", false},
    {u"mnuEBCB", &kUniversityLibrary, u"/UL/preserve/Etana/encyl_biblica_a-d/encyl_biblica_a-d.html", false},
    {u"mnuVoltaire", &kLatinFrenchTextsLibrary,
     u"/%7Eharsch/gallica/Chronologie/18siecle/Voltaire/vol_dp00.html", false},
    {u"mnuGildersleeve", &kClassicalTextsLibrary, u"/hopper/text.jsp?doc=Perseus:text:1999.04.0074", false},
    {u"mnuJRCox", &kClassicalTextsLibrary, u"/hopper/text.jsp?doc=Perseus:text:1999.04.0052", false},
    {u"mnuDavis", &kEarlyChristianWritings, u"/davis/", false},
    {u"mnuwb", nullptr, nullptr, false},
};

void openLink(const WebLink& l) {
    frmBrowser->cboAddress->setText(l.host ? webAddress(*l.host, QString::fromUtf16(l.path)) : kUpdatePage);
    if (l.show) frmBrowser->Show();
}

}  // namespace

LibraryItems linkItems() {
    LibraryItems rows;
    for (const WebLink& l : kWebLinks)
        rows.push_back({QString::fromUtf16(l.item), [&l](const LibraryPassage&) { openLink(l); }});
    return rows;
}

}  // namespace kestrin
