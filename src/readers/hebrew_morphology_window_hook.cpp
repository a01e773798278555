#include "readers/readers.h"

namespace kestrin {

// The Hebrew morphology window is not part of the program yet; when it comes, this answers whether
// it is visible.
bool isHebrewMorphologyWindowVisible() { return false; }

}  // namespace kestrin
