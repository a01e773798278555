#pragma once
#include <QString>

namespace kestrin {

// The not-found text of the lexicon look-ups.
inline const QString kPasDeDefinition = QStringLiteral("Pas de définition disponible");

// The French gloss of a Greek headword of \tools\lexiquegr.txt (lines "headword,gloss", the
// headword in the lexicon key notation). `mot` comes back with every "c" turned into "x"; the
// first line whose lower-cased headword equals it gives the gloss ("~" shown as ",", "*" as ";"),
// else `definition` is the not-found text. A missing file throws FileError and leaves
// `definition` as it was.
void fctDefinirGrec(QString& mot, QString& definition);

// The Greek headword of a French gloss of \tools\lexiquegr.txt, read field by field (headword, then
// gloss): the last entry whose gloss as stored ("~" and "*" included) equals `mot` without regard
// to case gives its headword as stored, else `definition` is the not-found text. `mot` is only
// read. A missing file throws FileError and leaves `definition` as it was.
void fctDefinirFrancais(QString& mot, QString& definition);

}  // namespace kestrin
