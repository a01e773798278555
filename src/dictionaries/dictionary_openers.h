#pragma once
#include <QString>

namespace kestrin {

// How the main window hands a word to the dictionaries.

// The Westphal window on a word: load it, write the word into its word box, run one look-up,
// show it. For the passage double-click of the French Bibles ("LSG", "Darby", "Crampon",
// "Martin", "Ostervald", "Tresmontant") with the cleaned word, and for the French context item.
void westphalLookUp(const QString& mot);

// The English dictionaries window on a word: load it, write the word into its word box, select
// its Easton option, run its look-up in the dictionary its list shows, show it. For the double-
// click dispatch of the English versions with the cleaned word, and for the English context item
// with the selection as it stands.
void englishDictionariesLookUp(const QString& mot);

}  // namespace kestrin
