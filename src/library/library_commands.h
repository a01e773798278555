#pragma once
#include <QString>
#include <functional>
#include <vector>

namespace kestrin {

class FrmBible;

// The command of one menu item of the reference library, run on the main window.
struct LibraryCommand {
    QString item;
    std::function<void(FrmBible&)> run;
};

// Every item command of the reference library (lexicon letters, PDF and DjVu books, commentaries,
// fixed links, verse-keyed references, chapter audio), by item name.
const std::vector<LibraryCommand>& libraryCommands();

// The families, each built from its own catalogue.
std::vector<LibraryCommand> letterCommands();
std::vector<LibraryCommand> pdfBookCommands();
std::vector<LibraryCommand> djvuBookCommands();
std::vector<LibraryCommand> commentaryCommands();
std::vector<LibraryCommand> linkCommands();
std::vector<LibraryCommand> verseReferenceCommands();
std::vector<LibraryCommand> audioCommands();

}  // namespace kestrin
