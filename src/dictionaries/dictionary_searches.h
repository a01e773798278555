#pragma once
#include <QString>

namespace kestrin {

// The searches of the English dictionaries whose files each have a layout of their own. Each
// takes the search term, empties frmDictionnaires.txtResultat and adds every entry it finds to it.
void fctRechercherATSBD(QString mot);
void fctRechercherWebster(QString mot);
void fctRechercherNuttall(QString mot);
void fctRechercherWace(QString mot);
void fctRechercherVine(QString mot);

}  // namespace kestrin
