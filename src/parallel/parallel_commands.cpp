#include "app/menu_commands.h"

namespace kestrin {

// The menu items of the parallel and critical text windows.
MenuCommands parallelCommands() { return {}; }

}  // namespace kestrin
