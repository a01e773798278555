// Windows-1252: every byte string decodes to as many characters, each the one of its byte, and
// encodes back to itself; a character has a byte exactly when it comes back from that byte.
#include <cstring>

#include "common/cp1252.h"
#include "fuzz_targets.h"

using namespace Qt::StringLiterals;

namespace kestrin::fuzz::codec {

int fuzzOne(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString text = cp1252::decode(bytes);
    if (text.size() != bytes.size()) fail("codec", u"decoded length differs"_s);
    // Decoded a block at a time, each character still the one of its byte alone.
    for (qsizetype i = 0; i < bytes.size(); ++i)
        if (text[i] != cp1252::toChar(uchar(bytes[i])))
            fail("codec", u"byte %1 at %2 decoded wrongly"_s.arg(uchar(bytes[i])).arg(i));
    if (cp1252::encode(text) != bytes) fail("codec", u"bytes do not come back"_s);

    // The same input read as UTF-16 characters, any of them.
    QString chars(qsizetype(size / 2), Qt::Uninitialized);
    std::memcpy(chars.data(), data, size / 2 * 2);
    const QByteArray encoded = cp1252::encode(chars);
    if (encoded.size() != chars.size()) fail("codec", u"encoded length differs"_s);
    for (qsizetype i = 0; i < chars.size(); ++i) {
        const QChar c = chars[i];
        const bool back = cp1252::toChar(uchar(cp1252::toByte(c))) == c;
        if (cp1252::hasByte(c) != back)
            fail("codec", u"U+%1: has a byte and comes back disagree"_s.arg(c.unicode(), 4, 16));
        if (encoded[i] != (cp1252::hasByte(c) ? cp1252::toByte(c) : '?'))
            fail("codec", u"U+%1 encoded wrongly"_s.arg(c.unicode(), 4, 16));
    }
    return 0;
}

}  // namespace kestrin::fuzz::codec
