#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace kestrin {

class FrmBible;

// The command of one item of the main window's menus (menu bar and context menus), run on the
// main window when the item is chosen.
struct MenuCommand {
    QString item;
    std::function<void(FrmBible&)> run;
};
using MenuCommands = std::vector<MenuCommand>;

// Each subsystem registers the commands of its items from its own commands file.
MenuCommands appCommands();               // src/app/app_commands.cpp
MenuCommands lexiconCommands();           // src/lexicons/lexicons_commands.cpp
MenuCommands greekMorphologyCommands();   // src/morphology_greek/morphology_greek_commands.cpp
MenuCommands hebrewMorphologyCommands();  // src/morphology_hebrew/morphology_hebrew_commands.cpp
MenuCommands searchCommands();            // src/search/search_commands.cpp
MenuCommands concordanceCommands();       // src/concordance/concordance_commands.cpp
MenuCommands parallelCommands();          // src/parallel/parallel_commands.cpp
MenuCommands dictionaryCommands();        // src/dictionaries/dictionaries_commands.cpp
MenuCommands libraryCommands();           // src/library/library_commands.cpp

// Every registered command, all subsystems together.
const MenuCommands& registeredMenuCommands();

}  // namespace kestrin
