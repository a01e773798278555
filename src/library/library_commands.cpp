#include "library/library_commands.h"

#include "app/frm_bible.h"
#include "app/menu_commands.h"

namespace kestrin {
namespace {

LibraryPassage currentPassage(FrmBible& w) {
    return {w.cboversion->Text(), w.cbolivre->Text(), w.txtChapitre->Text(), w.txtVerset->Text()};
}

}  // namespace

// Every item command of the reference library (lexicon letters, PDF and DjVu books, commentaries,
// fixed links, verse-keyed references), and the items whose command is a main-window operation
// (the chapter audio, the critical apparatus; app/library_menu.cpp).
MenuCommands libraryCommands() {
    MenuCommands rows;
    for (auto family : {letterItems, pdfBookItems, djvuBookItems, commentaryItems, linkItems, verseReferenceItems}) {
        for (LibraryItem& i : family())
            rows.push_back({i.item, [run = std::move(i.run)](FrmBible& w) { run(currentPassage(w)); }});
    }
    rows.push_back({QStringLiteral("mnuApparatCritique"), [](FrmBible& w) { w.mnuApparatCritique_Click(); }});
    rows.push_back({QStringLiteral("mnuAudioHebrew"), [](FrmBible& w) { w.mnuAudioHebrew_Click(); }});
    return rows;
}

}  // namespace kestrin
