#include "library/library_commands.h"

namespace kestrin {

// Every item command of the reference library (lexicon letters, PDF and DjVu books, commentaries,
// fixed links, verse-keyed references, chapter audio).
MenuCommands libraryCommands() {
    MenuCommands rows;
    for (auto family : {letterCommands, pdfBookCommands, djvuBookCommands, commentaryCommands, linkCommands,
                        verseReferenceCommands, audioCommands}) {
        MenuCommands more = family();
        rows.insert(rows.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
    }
    return rows;
}

}  // namespace kestrin
