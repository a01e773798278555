#pragma once
#include <QString>

#include "common/codings.h"

namespace kestrin {

// Strips French punctuation and a leading elided article ("l'", "d'", "s'"...) from a selected
// word, unless the main window's version is one of the texts whose punctuation is part of the word.
void fctEnleverPonctuation(QString& mot);

// The New Testament book test: a French New Testament book name becomes "nt"; any other text is
// left unchanged. Callers pass a copy of the book name and compare it with "nt".
void fctVerseKestrinFr(QString& livre);

}  // namespace kestrin
