#include "platform/line_breaking.h"

#include <utility>

namespace kestrin {

WrappedText wrapFromRight(const QString& text, double room, const std::function<double(QChar)>& advance) {
    WrappedText out;
    int start = 0;
    while (start <= text.size()) {
        // One paragraph: up to the next line end.
        int end = start;
        while (end < text.size() && text[end] != u'\r' && text[end] != u'\n') ++end;
        // Lines from the right end of the paragraph, each as long as the room allows, broken at a
        // blank.
        std::vector<std::pair<int, int>> lines;
        int right = end;
        while (true) {
            double width = 0;
            int blank = -1;
            bool full = false;
            for (int i = right - 1; i >= start; --i) {
                if (text[i] == u' ') {
                    if (width > room) {
                        // What follows this blank does not fit: break at the blank before, or here
                        // when a single word is wider than the room.
                        if (blank < 0) blank = i;
                        full = true;
                        break;
                    }
                    blank = i;
                }
                width += advance(text[i]);
            }
            if (!full && (width <= room || blank < 0)) {
                lines.emplace_back(start, right);
                break;
            }
            lines.emplace_back(blank + 1, right);
            right = blank;
        }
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

}  // namespace kestrin
