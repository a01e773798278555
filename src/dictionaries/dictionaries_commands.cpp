#include "app/menu_commands.h"

namespace kestrin {

// The menu items of the Bible dictionary and grammar windows.
MenuCommands dictionaryCommands() { return {}; }

}  // namespace kestrin
