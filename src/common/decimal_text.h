#pragma once
#include <QString>

// Whole numbers of any length kept as decimal text: an optional minus sign and digits, with no
// leading zero ("0" for zero, never "-0").
namespace kestrin::decimal {

// The whole number at the start of a text: an optional minus sign and digits (no blanks); "0"
// when the text does not start with one ("12/3" gives "12", "abc" and "" give "0").
QString leadingInteger(const QString& text);

// A whole number in the form above plus or minus one.
QString addOne(const QString& number);
QString subtractOne(const QString& number);

}  // namespace kestrin::decimal
