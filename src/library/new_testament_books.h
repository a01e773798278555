#pragma once
#include <QString>

namespace kestrin {

// A New Testament book as the verse-keyed reference sites key it.
struct NewTestamentBook {
    const char16_t* name;     // the French name, as the book list shows it
    int number;               // its place in the New Testament, from 1
    const char16_t* vincent;  // the word studies' book code
    const char16_t* eCatena;  // the e-Catena page name (sent in lower case)
    // The critical apparatus numbers the books after the 46 books before Matthew.
    int apparatusNumber() const { return number + 46; }
};

// The book of that French name (compared exactly), or nullptr outside the New Testament.
const NewTestamentBook* newTestamentBook(const QString& name);

}  // namespace kestrin
