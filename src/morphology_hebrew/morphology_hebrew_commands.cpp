#include "app/menu_commands.h"

namespace kestrin {

// The menu items of the Hebrew morphology windows.
MenuCommands hebrewMorphologyCommands() { return {}; }

}  // namespace kestrin
