#pragma once
#include <QString>
#include <functional>
#include <vector>

// The reference library's menu items. Each catalogue file gives its items as library items, run
// on the current passage; library_commands.cpp, the library's only way to the main window, reads
// the passage there and registers them as menu commands (app/menu_commands.h).
namespace kestrin {

// The current passage of the main window, as the library's items read it.
struct LibraryPassage {
    QString version;
    QString livre;
    QString chapitre;
    QString verset;
};

struct LibraryItem {
    QString item;
    std::function<void(const LibraryPassage&)> run;
};
using LibraryItems = std::vector<LibraryItem>;

// The families of the reference library's items, each built from its own catalogue.
LibraryItems letterItems();
LibraryItems pdfBookItems();
LibraryItems djvuBookItems();
LibraryItems commentaryItems();
LibraryItems linkItems();
LibraryItems verseReferenceItems();

// An item that acts on the word selected in the passage box, given as it is selected.
struct LibraryWordItem {
    QString item;
    std::function<void(const QString& selection)> run;
};
using LibraryWordItems = std::vector<LibraryWordItem>;

// The word look-ups on the web of the passage box's context menus.
LibraryWordItems wordLookUpItems();

// The hidden Targum dictionary item: its site in the system's own browser.
void openTargumDictionary();

}  // namespace kestrin
