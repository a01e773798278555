#pragma once
#include <QString>
#include <optional>

namespace kestrin {

// A New Testament book as the verse-keyed reference sites key it.
struct NewTestamentBook {
    QString name;     // the French name, as the book list shows it
    int number = 0;   // its place in the New Testament, from 1
    QString vincent;  // the word studies' book code (style VINCENT of the book table set)
    QString eCatena;  // the e-Catena page name, sent in lower case (style ECATENA)
    // The critical apparatus numbers the books after the 46 books before Matthew.
    int apparatusNumber() const { return number + 46; }
};

// The book of that French name (compared exactly), or nothing outside the New Testament.
std::optional<NewTestamentBook> newTestamentBook(const QString& name);

}  // namespace kestrin
