#pragma once
#include <QStringView>

#include "common/byte_search.h"

// What bounds a word in module text, by the text's coding: the one rule of every search that finds
// whole words or the starts of words (the word search, the concordances).
namespace kestrin {

// The bytes that bound words in a text of the coding that `codingFont` draws. For Windows-1252 text
// (no font, or a font of no legacy coding): every byte that is neither a letter nor a digit (a blank,
// an apostrophe of either kind, the marks, the stored comma "~", "(", quotes, "-"). For a legacy
// coding: a blank and the bytes its font draws as punctuation (codingPunctuation: Bwgrkn's comma "("
// and full stop, Bwhebb's maqaf), and ".", "," and ";" with `marksBound` (a search that reads them as
// blanks). A line end bounds words in every coding.
ByteSet wordBounds(QStringView codingFont = {}, bool marksBound = false);

}  // namespace kestrin
