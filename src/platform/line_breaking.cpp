#include "platform/line_breaking.h"

#include <utility>

namespace kestrin {
namespace {

enum class From { Left, Right };

// Cuts the paragraph text[start, end) into lines at blanks, reading it from `from`: each line takes
// words while they fit in the room, and a word wider than the room gets a line of its own. The
// blank right before the next line's first word is left out (the line break stands for it); other
// blanks stay where they are, at the end of a line. Returns the lines as stored ranges, in the
// order they are read.
std::vector<std::pair<int, int>> paragraphLines(const QString& text, int start, int end, double room,
                                                const std::function<double(QChar)>& advance, From from) {
    const int n = end - start;
    // The k-th character in reading order.
    auto at = [&](int k) { return text[from == From::Left ? start + k : end - 1 - k]; };
    // A range [a, b) in reading order as a stored range.
    auto stored = [&](int a, int b) {
        return from == From::Left ? std::pair(start + a, start + b) : std::pair(end - b, end - a);
    };
    std::vector<std::pair<int, int>> lines;
    int first = 0;
    while (true) {
        double width = 0;
        bool taken = false;  // a word is on the line
        int k = first;
        int next = n;  // the first word of the next line
        while (k < n) {
            int word = k;
            while (word < n && at(word) == u' ') ++word;
            if (word == n) {
                k = n;
                break;
            }
            int wordEnd = word;
            while (wordEnd < n && at(wordEnd) != u' ') ++wordEnd;
            // The word with the blanks before it.
            double wordWidth = 0;
            for (int i = k; i < wordEnd; ++i) wordWidth += advance(at(i));
            if (taken && width + wordWidth > room) {
                next = word;
                break;
            }
            width += wordWidth;
            taken = true;
            k = wordEnd;
        }
        if (k == n) {
            lines.push_back(stored(first, n));
            break;
        }
        lines.push_back(stored(first, next - 1));
        first = next;
    }
    return lines;
}

WrappedText wrap(const QString& text, double room, const std::function<double(QChar)>& advance, From from) {
    WrappedText out;
    int start = 0;
    while (start <= text.size()) {
        // One paragraph: up to the next line end.
        int end = start;
        while (end < text.size() && text[end] != u'\r' && text[end] != u'\n') ++end;
        const auto lines = paragraphLines(text, start, end, room, advance, from);
        for (size_t k = 0; k < lines.size(); ++k) {
            if (k) out.shown += QChar::LineSeparator;
            out.segments.push_back({int(out.shown.size()), lines[k].first, lines[k].second - lines[k].first});
            out.shown += QStringView(text).mid(lines[k].first, lines[k].second - lines[k].first);
        }
        if (end >= text.size()) break;
        // The line end itself: CR LF or LF becomes one paragraph break.
        int next = end + 1;
        if (text[end] == u'\r' && next < text.size() && text[next] == u'\n') ++next;
        out.shown += u'\n';
        start = next;
    }
    return out;
}

}  // namespace

WrappedText wrapFromRight(const QString& text, double room, const std::function<double(QChar)>& advance) {
    return wrap(text, room, advance, From::Right);
}

WrappedText wrapFromLeft(const QString& text, double room, const std::function<double(QChar)>& advance) {
    return wrap(text, room, advance, From::Left);
}

}  // namespace kestrin
