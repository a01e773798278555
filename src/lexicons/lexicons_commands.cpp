#include "app/menu_commands.h"

namespace kestrin {

// The menu items of the lexicon and Strong dictionary windows.
MenuCommands lexiconCommands() { return {}; }

}  // namespace kestrin
