#pragma once
#include "app/menu_commands.h"

namespace kestrin {

// The families of the reference library's item commands, each built from its own catalogue;
// libraryCommands() (app/menu_commands.h) joins them.
MenuCommands letterCommands();
MenuCommands pdfBookCommands();
MenuCommands djvuBookCommands();
MenuCommands commentaryCommands();
MenuCommands linkCommands();
MenuCommands verseReferenceCommands();
MenuCommands audioCommands();

}  // namespace kestrin
