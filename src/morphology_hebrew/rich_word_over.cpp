#include "morphology_hebrew/rich_word_over.h"

#include <cmath>

#include "platform/controls.h"
#include "platform/twips.h"

namespace kestrin {
namespace {

bool isWordCharacter(QChar c) {
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || u == u'_';
}

// Twips to pixels: the twips rounded to the nearest whole number (halves to even), then divided
// by the twips-per-pixel factor, truncating.
int pixelsOf(float twips) { return static_cast<int>(std::nearbyint(twips)) / kTwipsPerPixel; }

}  // namespace

QString wordHoldingCharacter(const QString& text, qsizetype index) {
    if (index < 0 || index >= text.size() || !isWordCharacter(text[index])) return {};
    qsizetype start = index, end = index + 1;
    while (start > 0 && isWordCharacter(text[start - 1])) --start;
    while (end < text.size() && isWordCharacter(text[end])) ++end;
    return text.mid(start, end - start);
}

QString RichWordOver(RichTextBox& box, float x, float y) {
    const int at = box.CharFromPos(QPoint(pixelsOf(x), pixelsOf(y)));
    if (at < 0) return {};
    return wordHoldingCharacter(box.Text(), at);
}

}  // namespace kestrin
