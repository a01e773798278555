#include "library/library_commands.h"

#include "app/frm_bible.h"
#include "app/menu_commands.h"
#include "common/vbstring.h"
#include "common/word_cleaning.h"
#include "dictionaries/dictionary_openers.h"

using namespace Qt::StringLiterals;

namespace kestrin {
namespace {

LibraryPassage currentPassage(FrmBible& w) {
    return {w.cboversion->Text(), w.cbolivre->Text(), w.txtChapitre->Text(), w.txtVerset->Text()};
}

}  // namespace

// Every item command of the reference library (lexicon letters, PDF and DjVu books, commentaries,
// fixed links, verse-keyed references, word look-ups on the web), the context items that hand the
// selected word to the dictionaries, and the items whose command is a main-window operation
// (the chapter audio, the critical apparatus; app/library_menu.cpp).
MenuCommands libraryCommands() {
    MenuCommands rows;
    for (auto family :
         {letterItems, pdfBookItems, djvuBookItems, commentaryItems, linkItems, verseReferenceItems}) {
        for (LibraryItem& i : family())
            rows.push_back({i.item, [run = std::move(i.run)](FrmBible& w) { run(currentPassage(w)); }});
    }
    for (LibraryWordItem& i : wordLookUpItems())
        rows.push_back({i.item, [run = std::move(i.run)](FrmBible& w) { run(w.txtPassage->SelText()); }});
    // The French dictionary takes the trimmed word without its punctuation and elided article; the
    // English dictionaries take the selection as it stands.
    rows.push_back({u"mnuFrWestphal"_s, [](FrmBible& w) {
                        QString mot = vb::Trim(w.txtPassage->SelText());
                        fctEnleverPonctuation(mot, w.cboversion->Text());
                        westphalLookUp(mot);
                    }});
    rows.push_back(
        {u"mnuDictionnairesC"_s, [](FrmBible& w) { englishDictionariesLookUp(w.txtPassage->SelText()); }});
    // Hidden and disabled: nothing reaches it.
    rows.push_back({u"mnuJastrow"_s, [](FrmBible&) { openTargumDictionary(); }});
    rows.push_back({u"mnuApparatCritique"_s, [](FrmBible& w) { w.mnuApparatCritique_Click(); }});
    rows.push_back({u"mnuAudioHebrew"_s, [](FrmBible& w) { w.mnuAudioHebrew_Click(); }});
    return rows;
}

}  // namespace kestrin
