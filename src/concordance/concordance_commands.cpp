#include "app/menu_commands.h"

namespace kestrin {

// The menu items of the concordance windows.
MenuCommands concordanceCommands() { return {}; }

}  // namespace kestrin
