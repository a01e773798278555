#pragma once

namespace kestrin {

// The usual Windows text faces the windows name, mapped to free faces of the same metrics or
// look where the system lacks them.
void installFontSubstitutes();

}  // namespace kestrin
