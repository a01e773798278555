#pragma once
#include <QString>

#include "common/codings.h"

namespace kestrin {

// Strips French punctuation and a leading elided article ("l'", "d'", "s'"...) from a selected
// word, unless `version` (the main window's version, which the caller passes) is one of the texts
// whose punctuation is part of the word.
void fctEnleverPonctuation(QString& mot, const QString& version);

// Whether fctEnleverPonctuation leaves the words of `version` as they are.
bool keepsItsPunctuation(const QString& version);

// Removes from both ends of a word the punctuation that `fontName` draws there: in a coding font
// the bytes it draws as punctuation (the accents and breathings it stores as punctuation bytes
// stay), in any other font the punctuation characters. For the versions whose word is taken as
// typed: the selection runs from blank to blank and so holds the comma after a word.
void trimDrawnPunctuation(QString& mot, const QString& fontName);

// The New Testament book test: a French New Testament book name becomes "nt"; any other text is
// left unchanged. Callers pass a copy of the book name and compare it with "nt".
void fctVerseKestrinFr(QString& livre);

}  // namespace kestrin
