#pragma once
#include <QString>

namespace kestrin {

// The analysis of a word of the "NA26+" text for the NT lexicon window: `mot` (capitals, final
// sigma "S") is found in the form list \tools\greeknt.txt (fields "FORM<code>LEMMA", asterisks
// ignored), its code in the descriptions \tools\packard.txt; the window's boxes get the word and
// the lemma in lower case (final "S" as "j"), the code and its description. `mot` comes back with
// a final "S" turned into "j". A missing file counts as an empty one.
void fctLexiqueNTMorph(QString& mot);

}  // namespace kestrin
