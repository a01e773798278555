#include "app/menu_commands.h"

namespace kestrin {

// The menu items of the word search windows.
MenuCommands searchCommands() { return {}; }

}  // namespace kestrin
