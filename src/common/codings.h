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

}  // namespace kestrin
