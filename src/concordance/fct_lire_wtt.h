#pragma once
#include <QString>

namespace kestrin {

// The Masoretic text \modules\bhs\tm.txt (Bwhebb, fields of reference verse lines): the verse of
// the book name, chapter and verse goes into the main window's passage box, the last matching field
// winning; the box is not emptied first, so a verse the file lacks (or a book with no E3 code, or a
// file that cannot be read) leaves it as it was. The box is then set to Bwhebb 14 and the reference
// label to "livre chapitre:verset" in every case. No message; the version box is not touched.
void fctLireWTT(const QString& livre, const QString& chapitre, const QString& verset);

}  // namespace kestrin
