#include "library/library_commands.h"

namespace kestrin {

const std::vector<LibraryCommand>& libraryCommands() {
    static const std::vector<LibraryCommand> all = [] {
        std::vector<LibraryCommand> rows;
        for (auto family : {letterCommands, pdfBookCommands, djvuBookCommands, commentaryCommands, linkCommands,
                            verseReferenceCommands, audioCommands}) {
            std::vector<LibraryCommand> more = family();
            rows.insert(rows.end(), more.begin(), more.end());
        }
        return rows;
    }();
    return all;
}

}  // namespace kestrin
