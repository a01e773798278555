/*
 * Builds a table of 256 flags saying which bytes end a word, by one of two rules according to
 * whether the font has a legacy coding.
 */
#include "common/word_bounds.h"

#include "common/cp1252.h"
#include "common/legacy_fonts.h"

namespace kestrin {

ByteSet wordBounds(QStringView codingFont, bool marksBound) {
    ByteSet bounds{};
    const QString font = codingFont.toString();
    if (!isLegacyFontFamily(font)) {
        // Each byte is judged as the character it decodes to, so 0xE9 (é) counts as a letter and
        // does not split a word; marksBound has no effect here.
        for (int b = 0; b < 256; ++b) {
            const QChar c = cp1252::toChar(static_cast<unsigned char>(b));
            bounds[size_t(b)] = !c.isLetter() && !c.isDigit();
        }
        return bounds;
    }
    bounds[' '] = bounds['\r'] = bounds['\n'] = true;
    for (QChar c : codingPunctuation(font)) bounds[static_cast<unsigned char>(cp1252::toByte(c))] = true;
    if (marksBound) bounds['.'] = bounds[','] = bounds[';'] = true;
    return bounds;
}

}  // namespace kestrin
