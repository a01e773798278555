#pragma once
#include <QString>

namespace kestrin {

// The commentary site's address parts: `chapitre` and `verset` become three-digit numbers, and
// `livre` (a French book name) becomes the site's book code, or stays as it is when the code
// table has no row for it.
void fctConvStudyLight(QString& livre, QString& chapitre, QString& verset);

// Opens the e-Catena page of a New Testament chapter in the web viewer; for a book outside the New
// Testament, shows that e-Catena serves the New Testament only. The arguments are not changed.
void fcteCatena(QString& livre, QString& chapitre);

}  // namespace kestrin
