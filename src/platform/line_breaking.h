#pragma once
#include <QString>
#include <functional>
#include <vector>

namespace kestrin {

// A run of the laid-out text: `length` characters at `document` in the text shown, taken from
// `stored` in the text as written.
struct TextSegment {
    int document, stored, length;
    bool operator==(const TextSegment&) const = default;
};

struct WrappedText {
    QString shown;  // lines joined by U+2028, paragraphs by "\n"
    std::vector<TextSegment> segments;
};

// Lays out text stored in display order and read from the right: each paragraph (up to a CR LF,
// LF or CR) is cut into lines from its right end, each as wide as `room` allows, broken at a blank
// (a word wider than the room gets a line of its own). The line holding the end of the paragraph
// comes first. Widths add up character by character through `advance`.
WrappedText wrapFromRight(const QString& text, double room, const std::function<double(QChar)>& advance);

// The same for text read from the left: each paragraph is cut into lines from its left end, the
// first line first. Lines break at blanks only, so a letter never parts from the signs stored
// around it (the coding fonts store accents and breathings as punctuation bytes, where the
// toolkit's own line breaking would break).
WrappedText wrapFromLeft(const QString& text, double room, const std::function<double(QChar)>& advance);

}  // namespace kestrin
