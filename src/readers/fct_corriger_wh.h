#pragma once
#include <QString>

namespace kestrin {

// The second half of reading a "W/H & Strong" verse. `passage` holds the verse as its reader found
// it, starting with chapter ":" verse. Cuts as many leading characters as the main window's
// chapter box, ":" and verse box hold, trims the rest, writes its entries one per line (a line
// break after every "}") to \tools\corrwh.txt, rebuilds the main window's passage box from the
// word of each entry in the "Symbol" font, and returns in `passage` the passage box's text without
// digits. Throws FileError when the channel file cannot be written (the passage box is untouched).
void fctCorrigerWH(QString& passage);

}  // namespace kestrin
