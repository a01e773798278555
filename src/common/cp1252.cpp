/*
 * Converts between Windows-1252 bytes and UTF-16 in both directions, one byte to one code unit, so
 * lengths never change. Both directions rest on one table for bytes 0x80 to 0x9F: toChar indexes
 * it, and byteOf searches it backwards for the encoding and the checks. Decoding cannot fail,
 * whereas encoding puts '?' for a unit without a byte, so hasBytes has to be asked beforehand
 * where loss matters.
 */
#include "common/cp1252.h"

#include <array>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kestrin::cp1252 {
namespace {

// 0x80..0x9F; the other bytes are their own code points.
constexpr char16_t kHigh[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

int byteOf(char16_t u) {
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return u;
    // U+20AC stands at index 0 and gives 0x80; U+0080 is not in the table and gives -1.
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == u) return 0x80 + i;
    return -1;
}

}  // namespace

QChar toChar(unsigned char byte) {
    if (byte >= 0x80 && byte < 0xA0) return QChar(kHigh[byte - 0x80]);
    return QChar(char16_t(byte));
}

char toByte(QChar c) {
    int b = byteOf(c.unicode());
    // A real '?' gives the same byte, so the result alone does not show a loss.
    return b < 0 ? '?' : char(b);
}

bool hasByte(QChar c) { return byteOf(c.unicode()) >= 0; }

bool hasBytes(QStringView text) {
    for (QChar c : text)
        if (!hasByte(c)) return false;
    return true;
}

void decodeInto(QByteArrayView bytes, QChar* out) {
    const auto* s = reinterpret_cast<const unsigned char*>(bytes.data());
    auto* d = reinterpret_cast<char16_t*>(out);
    const qsizetype n = bytes.size();
    qsizetype i = 0;
#if defined(__SSE2__)
    // Sixteen bytes at a time: without a byte of 0x80..0x9F, each byte is its own code point.
    const __m128i k80 = _mm_set1_epi8(char(0x80)), k1F = _mm_set1_epi8(0x1F), zero = _mm_setzero_si128();
    for (; i + 16 <= n; i += 16) {
        const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        const __m128i high = _mm_sub_epi8(c, k80);
        // The subtraction wraps modulo 256: 0x80..0x9F become 0..0x1F, which the minimum leaves
        // unchanged, while 0x41 becomes 0xC1 and 0xA0 becomes 0x20, both cut to 0x1F and so
        // unequal.
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_min_epu8(high, k1F), high))) {
            for (qsizetype j = i; j < i + 16; ++j) d[j] = toChar(s[j]).unicode();
            continue;
        }
        // Interleaving with zero bytes widens each byte to a little-endian 16-bit unit, eight here
        // and eight below.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), _mm_unpacklo_epi8(c, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i + 8), _mm_unpackhi_epi8(c, zero));
    }
#endif
    // The last n % 16 bytes, or all of them without SSE2.
    for (; i < n; ++i) d[i] = toChar(s[i]).unicode();
}

QString decode(QByteArrayView bytes) {
    QString out(bytes.size(), Qt::Uninitialized);
    decodeInto(bytes, out.data());
    return out;
}

QByteArray encode(const QString& text) {
    QByteArray out(text.size(), Qt::Uninitialized);
    const auto* s = reinterpret_cast<const char16_t*>(text.constData());
    char* d = out.data();
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Most characters are their own byte; the others are looked up.
        const char16_t u = s[i];
        d[i] = u < 0x80 || (u >= 0xA0 && u <= 0xFF) ? char(u) : toByte(QChar(u));
    }
    return out;
}

}  // namespace kestrin::cp1252
