#pragma once
#include <QString>

namespace kestrin {

class RichTextBox;

// The word of `text` that holds the character at the 0-based `index`: the run of letters "a" to
// "z" and "A" to "Z", digits and "_" around it. Empty when the index is outside the text or the
// character there is not a word character (a blank, punctuation, an accented letter, a coding sign).
QString wordHoldingCharacter(const QString& text, qsizetype index);

// The word of a rich-text box under a point given in twips in the box's mouse coordinates (the
// values its mouse events deliver), as wordHoldingCharacter finds it; empty over no character.
// The windows whose verse box shows the word under the pointer share it.
QString RichWordOver(RichTextBox& box, float x, float y);

}  // namespace kestrin
