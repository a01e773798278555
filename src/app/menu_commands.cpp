/*
 * Joins the subsystems' command lists into one table, built on the first call and kept for later
 * ones. Rows follow the order in which the subsystems are listed, and duplicate items are kept.
 */
#include "app/menu_commands.h"

namespace kestrin {

const MenuCommands& registeredMenuCommands() {
    static const MenuCommands all = [] {
        MenuCommands rows;
        for (auto subsystem :
             {appCommands, lexiconCommands, greekMorphologyCommands, hebrewMorphologyCommands, searchCommands,
              concordanceCommands, parallelCommands, dictionaryCommands, libraryCommands}) {
            MenuCommands more = subsystem();
            rows.insert(rows.end(), std::make_move_iterator(more.begin()),
                        std::make_move_iterator(more.end()));
        }
        return rows;
    }();
    return all;
}

}  // namespace kestrin
