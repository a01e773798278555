// Word look-ups on the web: the word selected in the passage, or its Strong number, sent to a web
// dictionary, lexicon or morphological analyser and shown in the web viewer.
#include "common/file_error.h"
#include "common/install_folder.h"
#include "common/text_file.h"
#include "common/vbstring.h"
#include "lexicons/strong_dictionary.h"
#include "library/frm_browser.h"
#include "library/library_commands.h"
#include "library/library_viewers.h"
#include "library/web_hosts.h"
#include "platform/services.h"

using namespace Qt::StringLiterals;

namespace kestrin {
namespace {

using namespace web_hosts;

// The ten digits both addresses of the French dictionary server carry in their queries.
#define KESTRIN_TLF_KEY u"7018174086"

// What an item does with the word before it goes into the address.
enum class Word {
    Trimmed,         // leading and trailing blanks removed
    TrimmedOrStop,   // trimmed; an empty word stops the item
    AsSelected,      // the selection as it stands
    StrongDropZero,  // its Strong number in the verse token list, one leading "0" dropped
    StrongAsFound,   // its Strong number in the verse token list
};

// One look-up: the service's host, the fixed text before and after the word, the viewer's title
// when the item sets one, and whether the item loads and shows the viewer itself.
struct WordLookUp {
    const char16_t* item;
    Word word;
    const QString* host;
    const char16_t* before;
    const char16_t* after;
    const char16_t* title;
    bool show;
};

const WordLookUp kWordLookUps[] = {
    {u"mnuTFLI", Word::TrimmedOrStop, &kFrenchDictionaryServer,
     u"/dendien/scripts/tlfiv5/xxx.exe?mthk=1;forced=40;s=" KESTRIN_TLF_KEY ";mot=",
     u";pot=40,53,41,42,43,44,46;from=atilf,51," KESTRIN_TLF_KEY ";ru=no;", nullptr, false},
    {u"mnuAnalyseMorphoFr", Word::TrimmedOrStop, &kFrenchDictionaryServer,
     u"/dendien/scripts/hyperclick/flexion.exe?forced=43;s=" KESTRIN_TLF_KEY ";mot=",
     u";pot=40,53,41,42,43,44,46;from=atilf,51,atilf_40_" KESTRIN_TLF_KEY ";ru=no;", nullptr, false},
    {u"mnuJo", Word::Trimmed, &kLatinAnalyserServer, u"/jcoll.php?forme=m:", u"",
     u"Analyse Collatinus - Jeanneau", false},
    {u"mnuPerseusVulgate", Word::Trimmed, &kClassicalTextsLibrary, u"/hopper/morph.jsp?l=", u"&la=la",
     nullptr, false},
    {u"mnuLS", Word::AsSelected, &kClassicalTextsLibrary,
     u"/hopper/text.jsp?doc=Perseus:text:1999.04.0059:entry=", u"", nullptr, false},
    {u"mnuLG", Word::Trimmed, &kEstienneDictionaryServer, u"/cgi-bin/Estienne.sh?WORD=", u"",
     u"Robert Estienne - Dictionarium Latinogallicum", false},
    {u"mnuLexiConc", Word::AsSelected, &kBibleLexiconSearchServer, u"/search/lexiconc.cfm?ss=",
     u"&searchtype=any", nullptr, true},
    {u"mnuThayerC", Word::StrongDropZero, &kBibleLexiconSite, u"/cgi-bin/words.pl?strongs=",
     u"&page=1&flag_full=1", nullptr, false},
    {u"mnuGesHC", Word::StrongAsFound, &kBibleLexiconSite, u"/cgi-bin/words.pl?strongs=",
     u"&page=1&flag_full=1", nullptr, true},
};

#undef KESTRIN_TLF_KEY

// The Strong number of the selected word in the verse token list (\tools\temp2.txt); a list that
// cannot be read gives the empty number, as a word on no line does.
QString strongNumberInTokenList(const QString& mot) {
    QString number = mot;
    try {
        fctLireStrongC(number);
    } catch (const FileError&) {
        return {};
    }
    return number;
}

void lookUp(const WordLookUp& l, const QString& selection) {
    QString word = selection;
    switch (l.word) {
        case Word::Trimmed:
            word = vb::Trim(word);
            break;
        case Word::TrimmedOrStop:
            word = vb::Trim(word);
            if (word.isEmpty()) return;
            break;
        case Word::AsSelected:
            break;
        case Word::StrongDropZero:
            word = strongNumberInTokenList(word);
            if (word.startsWith(u'0')) word.remove(0, 1);
            break;
        case Word::StrongAsFound:
            word = strongNumberInTokenList(word);
            break;
    }
    if (l.show) frmBrowser.get();
    // Only the word is encoded: the fixed parts go out as written.
    frmBrowser->cboAddress->setText(
        webAddress(*l.host, QString::fromUtf16(l.before) + addressValue(word) + QString::fromUtf16(l.after)));
    if (l.title) frmBrowser->setCaption(QString::fromUtf16(l.title));
    if (l.show) frmBrowser->Show();
}

}  // namespace

LibraryWordItems wordLookUpItems() {
    LibraryWordItems rows;
    for (const WordLookUp& l : kWordLookUps)
        rows.push_back(
            {QString::fromUtf16(l.item), [&l](const QString& selection) { lookUp(l, selection); }});
    return rows;
}

void openTargumDictionary() {
    services().openInSystemBrowser(webAddress(kTargumDictionarySite, u"/jastrow/"_s));
}

}  // namespace kestrin
