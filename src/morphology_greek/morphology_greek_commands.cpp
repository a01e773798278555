#include "app/menu_commands.h"

namespace kestrin {

// The menu items of the Greek and Latin morphology windows.
MenuCommands greekMorphologyCommands() { return {}; }

}  // namespace kestrin
