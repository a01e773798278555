#pragma once
#include <QString>

// Conversions between the legacy 8-bit codings of the Hebrew texts.
namespace kestrin {

// The BHS letter table applied to a reversed bhs.txt verse (letters match in either case): the
// verse in the OLBHEB coding.
QString bhsToOlbheb(const QString& reversedVerse);

// Turns a Hebrew word of the Bwhebb coding into its bare letters: no vowel points, accents or
// cantillation marks; "A" becomes "w", letters go to lower case and "ƒ" becomes "-".
void fctEnleverCantillation(QString& mot);

// Turns one word of the WHM transliteration, in place, into Bwhebb letters: dots after the first
// position and digits go, vowel signs go, other signs become their Bwhebb letters, and the first
// character takes its final form (the WHM reader passes words reversed, last letter first).
void fctWHMtoBW(QString& texte);

// Rewrites a Bwhebb text, in place, in the OLBHEB coding (final forms become capitals, "s"
// becomes "o" and "f" and "v" become "s", dots go).
void fctBWtoOLB(QString& texte);

}  // namespace kestrin
