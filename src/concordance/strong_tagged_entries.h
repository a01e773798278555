#pragma once
#include <QString>
#include <optional>

// The Greek words of the Strong-tagged channel lines as the hover pages show them, and the parts
// of those lines: the W/H word list \tools\corrwh.txt and the analytic Septuagint text.
namespace kestrin {

// The OLBGRK coding of a Greek word of these texts: every "§" becomes "q", nothing else changes.
inline QString olbgrkCoding(QString word) { return word.replace(u'§', u'q'); }

// One word of a line: the word, its Strong number ("-" for none in the analytic text) and its
// morphology code, each without blanks at its ends.
struct StrongTaggedEntry {
    QString word;
    QString numero;
    QString code;
};

// A line of \tools\corrwh.txt: the word, its Strong number (after a blank, or glued to the word;
// of two numbers the first, at most four characters) and its code in braces (braces removed).
// None for an empty line, a line without a blank or one whose code has no "{".
std::optional<StrongTaggedEntry> whEntry(const QString& line);

// A line of the analytic Septuagint text: the word (up to the first blank; none without a
// blank), the Strong number between "<" and ">" (at most four characters; "-" without "<") and the
// code (after the first ">", or else after the first "{"; "}" removed).
StrongTaggedEntry analyticLxxEntry(const QString& line);

}  // namespace kestrin
