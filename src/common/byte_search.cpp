#include "common/byte_search.h"

#include <algorithm>
#include <vector>
#if defined(__x86_64__)
#include <immintrin.h>
#elif defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "common/cp1252.h"
#include "common/vbstring.h"

namespace kestrin {

const char* findLineEnd(const char* p, const char* end) {
#if defined(__SSE2__)
    const __m128i cr = _mm_set1_epi8('\r'), lf = _mm_set1_epi8('\n');
    for (; end - p >= 16; p += 16) {
        const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const unsigned bits =
            unsigned(_mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(c, cr), _mm_cmpeq_epi8(c, lf))));
        if (bits) return p + __builtin_ctz(bits);
    }
#endif
    while (p < end && *p != '\r' && *p != '\n') ++p;
    return p;
}

const char* findLineStart(const char* begin, const char* p) {
#if defined(__SSE2__)
    const __m128i cr = _mm_set1_epi8('\r'), lf = _mm_set1_epi8('\n');
    for (; p - begin >= 16; p -= 16) {
        const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p - 16));
        const unsigned bits =
            unsigned(_mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(c, cr), _mm_cmpeq_epi8(c, lf))));
        if (bits) return p - 16 + (31 - __builtin_clz(bits)) + 1;
    }
#endif
    while (p > begin && p[-1] != '\r' && p[-1] != '\n') --p;
    return p;
}

const ByteTable& sameBytesTable() {
    static const ByteTable table = [] {
        ByteTable t{};
        for (int b = 0; b < 256; ++b) t[size_t(b)] = static_cast<char>(b);
        return t;
    }();
    return table;
}

const ByteTable& lowerCaseTable() {
    static const ByteTable table = [] {
        ByteTable t{};
        for (int b = 0; b < 256; ++b) {
            const QChar lower = vb::LCaseChar(cp1252::toChar(static_cast<unsigned char>(b)));
            t[size_t(b)] = cp1252::hasByte(lower) ? cp1252::toByte(lower) : static_cast<char>(b);
        }
        return t;
    }();
    return table;
}

FoldClass foldClassOf(const ByteTable& table, char folded) {
    FoldClass c;
    int first = -1;
    unsigned mask = 0;
    for (int b = 0; b < 256; ++b) {
        if (table[size_t(b)] != folded) continue;
        if (first < 0) first = b;
        mask |= unsigned(b ^ first);
    }
    if (first < 0) return c;
    c.mask = static_cast<unsigned char>(mask);
    c.value = static_cast<unsigned char>(unsigned(first) | mask);
    c.found = true;
    return c;
}

QByteArray mapBytes(QByteArrayView bytes, const ByteTable& table) {
    QByteArray out(bytes.size(), Qt::Uninitialized);
    char* o = out.data();
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    for (qsizetype i = 0; i < bytes.size(); ++i) o[i] = table[in[i]];
    return out;
}

QByteArray lowerCaseBytes(QByteArrayView bytes) { return mapBytes(bytes, lowerCaseTable()); }

QString extractOf(QByteArrayView line, qsizetype length) {
    const qsizetype n = std::min(length, line.size());
    QString out(n + 3, Qt::Uninitialized);
    QChar* o = out.data();
    cp1252::decodeInto(line.first(n), o);
    o[n] = o[n + 1] = o[n + 2] = u'.';
    return out;
}

FoldedSearch::FoldedSearch(QByteArray key, const ByteTable& table, QByteArrayView sample)
    : key_(std::move(key)), table_(&table) {
    const qsizetype k = key_.size();
    // The bytes of the sample counted in sixteen slices of 2 KiB spread over it (all of it when it
    // is smaller): the start of a module is often one book, not the whole text. Four tables take
    // turns, so that a run of one byte does not wait on its own count.
    constexpr qsizetype kSlices = 16, kSlice = 2048;
    const qsizetype step = sample.size() > kSlices * kSlice ? sample.size() / kSlices : kSlice;
    qsizetype sampled = 0;
    for (qsizetype start = 0; start < sample.size(); start += step)
        sampled += std::min(sample.size(), start + kSlice) - start;
    if (k == 0) {
        expected_ = sampled;
        return;
    }
    std::array<std::array<quint32, 256>, 4> counts{};
    const auto* s = reinterpret_cast<const unsigned char*>(sample.data());
    for (qsizetype start = 0; start < sample.size(); start += step) {
        const qsizetype end = std::min(sample.size(), start + kSlice);
        qsizetype i = start;
        for (; i + 4 <= end; i += 4) {
            ++counts[0][s[i]];
            ++counts[1][s[i + 1]];
            ++counts[2][s[i + 2]];
            ++counts[3][s[i + 3]];
        }
        for (; i < end; ++i) ++counts[0][s[i]];
    }
    std::array<qsizetype, 256> seen{};
    for (size_t b = 0; b < 256; ++b)
        seen[b] = qsizetype(counts[0][b]) + counts[1][b] + counts[2][b] + counts[3][b];

    // For each key byte: the bits in which the bytes that fold to it differ, the value they all have
    // with those bits set, and how many bytes of the sample pass that test.
    std::vector<unsigned char> masks(static_cast<size_t>(k)), values(static_cast<size_t>(k));
    std::vector<qsizetype> passing(static_cast<size_t>(k));
    for (qsizetype i = 0; i < k; ++i) {
        const FoldClass fc = foldClassOf(table, key_[i]);
        if (!fc.found) {
            never_ = true;
            return;
        }
        masks[size_t(i)] = fc.mask;
        values[size_t(i)] = fc.value;
        for (int b = 0; b < 256; ++b)
            if ((unsigned(b) | fc.mask) == fc.value) passing[size_t(i)] += seen[size_t(b)];
    }
    // The rarest byte first; the second the rarest of the others, the last one among equals.
    a1_ = 0;
    for (qsizetype i = 1; i < k; ++i)
        if (passing[size_t(i)] < passing[size_t(a1_)]) a1_ = i;
    a2_ = a1_;
    for (qsizetype i = 0; i < k; ++i)
        if (i != a1_ && (a2_ == a1_ || passing[size_t(i)] <= passing[size_t(a2_)])) a2_ = i;
    // Both anchors taken as independent of each other, rounded up so that a key whose anchors both
    // occur is never expected nowhere.
    const qsizetype p1 = passing[size_t(a1_)], p2 = passing[size_t(a2_)];
    expected_ = k == 1 ? p1 : sampled == 0 ? 0 : (p1 * p2 + sampled - 1) / sampled;
    mask1_ = masks[size_t(a1_)];
    value1_ = values[size_t(a1_)];
    mask2_ = masks[size_t(a2_)];
    value2_ = values[size_t(a2_)];
}

bool FoldedSearch::matchesAt(const char* at) const {
    const ByteTable& t = *table_;
    const char* key = key_.constData();
    for (qsizetype i = 0; i < key_.size(); ++i)
        if (t[static_cast<unsigned char>(at[i])] != key[i]) return false;
    return true;
}

#if defined(__SSE2__)
struct FoldedSearch::Anchors16 {
    qsizetype a1, a2;
    __m128i m1, v1, m2, v2;
};

inline FoldedSearch::Anchors16 FoldedSearch::anchors16() const {
    return {a1_,
            a2_,
            _mm_set1_epi8(char(mask1_)),
            _mm_set1_epi8(char(value1_)),
            _mm_set1_epi8(char(mask2_)),
            _mm_set1_epi8(char(value2_))};
}

inline unsigned FoldedSearch::anchorBits16(const Anchors16& k, const char* at) {
    const __m128i x = _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(at + k.a1)), k.m1);
    const __m128i y = _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(at + k.a2)), k.m2);
    return unsigned(_mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(x, k.v1), _mm_cmpeq_epi8(y, k.v2))));
}
#endif

#if defined(__x86_64__)
struct FoldedSearch::Anchors32 {
    qsizetype a1, a2;
    __m256i m1, v1, m2, v2;
};

__attribute__((target("avx2"))) inline FoldedSearch::Anchors32 FoldedSearch::anchors32() const {
    return {a1_,
            a2_,
            _mm256_set1_epi8(char(mask1_)),
            _mm256_set1_epi8(char(value1_)),
            _mm256_set1_epi8(char(mask2_)),
            _mm256_set1_epi8(char(value2_))};
}

__attribute__((target("avx2"))) inline quint64 FoldedSearch::anchorBits(const Anchors32& k, const char* at) {
    auto half = [&](const char* h) __attribute__((target("avx2"))) {
        const __m256i x =
            _mm256_or_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(h + k.a1)), k.m1);
        const __m256i y =
            _mm256_or_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(h + k.a2)), k.m2);
        return quint64(unsigned(
            _mm256_movemask_epi8(_mm256_and_si256(_mm256_cmpeq_epi8(x, k.v1), _mm256_cmpeq_epi8(y, k.v2)))));
    };
    return half(at) | half(at + 32) << 32;
}

// Sixty-four places at a time, where the processor has AVX2; returns where it stopped (the caller
// goes on from there) or, as a negative number minus one, the place found.
__attribute__((target("avx2"))) qsizetype FoldedSearch::wideFrom(const char* p, qsizetype s,
                                                                 qsizetype last) const {
    const Anchors32 anchors = anchors32();
    for (; s + 63 <= last; s += 64) {
        for (quint64 bits = anchorBits(anchors, p + s); bits; bits &= bits - 1) {
            const qsizetype at = s + __builtin_ctzll(bits);
            if (matchesAt(p + at)) return -at - 1;
        }
    }
    return s;
}

// Both keys' anchors tested at sixty-four places at a time; returns where it stopped or, as a
// negative number minus one, the place found (with `which`).
__attribute__((target("avx2"))) qsizetype FoldedSearch::eitherWideFrom(const FoldedSearch& a,
                                                                       const FoldedSearch& b, const char* p,
                                                                       qsizetype s, qsizetype last,
                                                                       int& which) {
    const Anchors32 ka = a.anchors32(), kb = b.anchors32();
    for (; s + 63 <= last; s += 64) {
        const quint64 inA = anchorBits(ka, p + s), inB = anchorBits(kb, p + s);
        for (quint64 bits = inA | inB; bits; bits &= bits - 1) {
            const int i = __builtin_ctzll(bits);
            if ((inA >> i & 1) && a.matchesAt(p + s + i)) {
                which = 0;
                return -(s + i) - 1;
            }
            if ((inB >> i & 1) && b.matchesAt(p + s + i)) {
                which = 1;
                return -(s + i) - 1;
            }
        }
    }
    return s;
}
#endif

FoldedSearch::Either FoldedSearch::indexOfEither(const FoldedSearch& a, const FoldedSearch& b,
                                                 QByteArrayView text, qsizetype from,
                                                 [[maybe_unused]] Width width) {
    const qsizetype n = text.size();
    if (from < 0 || from > n) return {};
    const qsizetype lastA = a.never_ ? -1 : n - a.size(), lastB = b.never_ ? -1 : n - b.size();
    if (a.key_.isEmpty()) return {from, 0};
    if (b.key_.isEmpty()) return {from, from <= lastA && a.matchesAt(text.data() + from) ? 0 : 1};
    // A key that cannot occur past `from` leaves the other searched alone.
    if (from > lastA || from > lastB) {
        const bool onlyA = from <= lastA;
        const qsizetype at = onlyA ? a.indexIn(text, from, width) : b.indexIn(text, from, width);
        return at < 0 ? Either{} : Either{at, onlyA ? 0 : 1};
    }
    const char* p = text.data();
    qsizetype s = from;
    const qsizetype last = std::min(lastA, lastB);  // where both keys fit
#if defined(__x86_64__)
    static const bool avx2 = __builtin_cpu_supports("avx2");
    if (avx2 && width == Width::Widest) {
        int which = -1;
        s = eitherWideFrom(a, b, p, s, last, which);
        if (s < 0) return {-s - 1, which};
    }
#endif
#if defined(__SSE2__)
    const Anchors16 ka = a.anchors16(), kb = b.anchors16();
    for (; width != Width::One && s + 15 <= last; s += 16) {
        const unsigned inA = anchorBits16(ka, p + s), inB = anchorBits16(kb, p + s);
        for (unsigned bits = inA | inB; bits; bits &= bits - 1) {
            const int i = __builtin_ctz(bits);
            if ((inA >> i & 1) && a.matchesAt(p + s + i)) return {s + i, 0};
            if ((inB >> i & 1) && b.matchesAt(p + s + i)) return {s + i, 1};
        }
    }
#endif
    for (; s <= std::max(lastA, lastB); ++s) {
        if (s <= lastA && a.anchorsAt(p + s) && a.matchesAt(p + s)) return {s, 0};
        if (s <= lastB && b.anchorsAt(p + s) && b.matchesAt(p + s)) return {s, 1};
    }
    return {};
}

qsizetype FoldedSearch::indexIn(QByteArrayView text, qsizetype from, [[maybe_unused]] Width width) const {
    const qsizetype n = text.size(), k = key_.size();
    if (from < 0 || from > n) return -1;
    if (k == 0) return from;
    if (never_ || from > n - k) return -1;
    const char* p = text.data();
    const qsizetype last = n - k;  // the last place where the key fits
    qsizetype s = from;
#if defined(__x86_64__)
    static const bool avx2 = __builtin_cpu_supports("avx2");
    if (avx2 && width == Width::Widest) {
        s = wideFrom(p, s, last);
        if (s < 0) return -s - 1;
    }
#endif
#if defined(__SSE2__)
    const Anchors16 anchors = anchors16();
    for (; width != Width::One && s + 15 <= last; s += 16)
        for (unsigned bits = anchorBits16(anchors, p + s); bits; bits &= bits - 1)
            if (matchesAt(p + s + __builtin_ctz(bits))) return s + __builtin_ctz(bits);
#endif
    for (; s <= last; ++s)
        if (anchorsAt(p + s) && matchesAt(p + s)) return s;
    return -1;
}

}  // namespace kestrin
