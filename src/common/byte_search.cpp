#include "common/byte_search.h"

#include <QtEndian>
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

FoldedSearch::FoldedSearch(QByteArray key, const ByteTable& table, QByteArrayView sample,
                           const ByteSet* bounds, BoundSides sides)
    : key_(std::move(key)),
      table_(&table),
      boundBefore_(bounds && sides != BoundSides::After),
      boundAfter_(bounds && sides != BoundSides::Before) {
    if (bounds) bounds_ = *bounds;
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
    if (!bounds) return;

    // The vector steps test the bounds only for a key whose anchors pass more than once in 64 bytes
    // (a word of one or two common letters): for a rarer one each place that passes them is checked
    // whole at less cost. The ranges of bytes that bound no word which they test: the runs of such
    // bytes that the sample holds most, up to three, each holding at least one byte in 64 of the
    // sample; a byte outside them may bound a word and is looked at.
    struct Run {
        int low, high;
        qsizetype seen;
    };
    std::vector<Run> runs;
    for (int b = 0; b < 256; ++b) {
        if (bounds_[size_t(b)]) continue;
        if (runs.empty() || runs.back().high != b - 1) runs.push_back({b, b, 0});
        runs.back().high = b;
        runs.back().seen += seen[size_t(b)];
    }
    std::stable_sort(runs.begin(), runs.end(), [](const Run& x, const Run& y) {
        return x.seen != y.seen ? x.seen > y.seen : x.high - x.low > y.high - y.low;
    });
    const bool frequent = expected_ * 64 > sampled;
    for (const Run& r : runs) {
        if (!frequent || ranges_ == int(low_.size()) || r.seen * 64 < sampled) break;
        low_[size_t(ranges_)] = static_cast<unsigned char>(r.low);
        span_[size_t(ranges_)] = static_cast<unsigned char>(r.high - r.low);
        ++ranges_;
    }
    // A whole word is expected where the sample holds it, counted up to a number that only a word of
    // most verses reaches (the count only tells a rarer key from a more frequent one).
    constexpr qsizetype kEnough = 256;
    expected_ = 0;
    for (qsizetype start = 0; start < sample.size() && expected_ < kEnough; start += step) {
        const QByteArrayView slice = sample.sliced(start, std::min(sample.size(), start + kSlice) - start);
        for (qsizetype at = indexIn(slice, 0); at >= 0 && expected_ < kEnough; at = indexIn(slice, at + 1))
            ++expected_;
    }
}

bool FoldedSearch::matchesAt(const char* at) const {
    const ByteTable& t = *table_;
    const char* key = key_.constData();
    for (qsizetype i = 0; i < key_.size(); ++i)
        if (t[static_cast<unsigned char>(at[i])] != key[i]) return false;
    return true;
}

// A key this long or shorter finds the bytes after its places among a block's own bytes and the
// few that follow it; a longer one tests them apart.
constexpr qsizetype kShortAfter = 4;

// Of the `width` places from `at` (16 or 64), those whose byte before and, for a short key, byte
// after may bound a word, as bits, from the same bits of the bytes themselves (`own`, from the
// vector test of the ranges): each place's byte before is the byte of the place before it, and its
// byte after lies `after` bytes on. The byte before the block and the bytes after it are read from
// the exact set. Only the sides that `Sides` names are tested (kBoundBefore, kBoundAfter).
template <int Sides, typename Anchors>
__attribute__((always_inline)) inline quint64 boundBits(const Anchors& k, quint64 own, const char* at,
                                                        int width) {
    const quint64 all = width == 64 ? ~quint64(0) : (quint64(1) << width) - 1;
    quint64 before = all;
    if constexpr ((Sides & FoldedSearch::kBoundBefore) != 0)
        before = (own << 1 | quint64(k.bounds[static_cast<unsigned char>(at[-1])])) & all;
    if ((Sides & FoldedSearch::kBoundAfter) == 0 || k.after > kShortAfter) return before;
    quint64 after = own >> k.after;
    for (qsizetype j = 0; j < k.after; ++j)
        after |= quint64(k.bounds[static_cast<unsigned char>(at[width + j])]) << (width - k.after + j);
    return before & after;
}

inline qsizetype FoldedSearch::firstOfEither(const FoldedSearch& a, const FoldedSearch& b, const char* p,
                                             qsizetype n, qsizetype s, quint64 inA, quint64 inB, int shift,
                                             int& which) {
    for (quint64 bits = inA | inB; bits; bits &= bits - 1) {
        const qsizetype at = s + (__builtin_ctzll(bits) >> shift);
        const quint64 place = bits & -bits;
        if ((inA & place) && a.foundAt(p, n, at)) {
            which = 0;
            return at;
        }
        if ((inB & place) && b.foundAt(p, n, at)) {
            which = 1;
            return at;
        }
    }
    return -1;
}

#if defined(__SSE2__)
struct FoldedSearch::Anchors16 {
    qsizetype a1, a2;
    __m128i m1, v1, m2, v2;
    // The bounds: tested with `ranges` ranges (none: not tested), at the byte before a place and at
    // `after` bytes past it; `bounds` is the exact set, for the bytes just outside the block.
    int ranges;
    qsizetype after;
    const bool* bounds;
    __m128i low[3], span[3];
};

__attribute__((always_inline)) inline FoldedSearch::Anchors16 FoldedSearch::anchors16() const {
    Anchors16 a{a1_,
                a2_,
                _mm_set1_epi8(char(mask1_)),
                _mm_set1_epi8(char(value1_)),
                _mm_set1_epi8(char(mask2_)),
                _mm_set1_epi8(char(value2_)),
                ranges_,
                key_.size(),
                bounds_.data(),
                {},
                {}};
    for (size_t i = 0; i < 3; ++i) {
        a.low[i] = _mm_set1_epi8(char(low_[i]));
        a.span[i] = _mm_set1_epi8(char(span_[i]));
    }
    return a;
}

// The bytes from `at` that lie in none of the ranges of bytes that bound no word, as bits.
__attribute__((always_inline)) inline unsigned mayBound16(const __m128i* low, const __m128i* span, int ranges,
                                                          const char* at) {
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    auto in = [&](int i) {
        const __m128i d = _mm_sub_epi8(x, low[i]);
        return _mm_cmpeq_epi8(_mm_min_epu8(d, span[i]), d);
    };
    __m128i inAny = in(0);
    if (ranges > 1) inAny = _mm_or_si128(inAny, in(1));
    if (ranges > 2) inAny = _mm_or_si128(inAny, in(2));
    return ~unsigned(_mm_movemask_epi8(inAny)) & 0xFFFFu;
}

template <int Blocks, int Sides>
__attribute__((always_inline)) inline quint64 FoldedSearch::anchorBits16(const Anchors16& k, const char* at) {
    quint64 bits = 0;
#pragma GCC unroll 4
    for (int b = 0; b < Blocks; ++b) {
        const char* h = at + 16 * b;
        const __m128i x = _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(h + k.a1)), k.m1);
        const __m128i y = _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(h + k.a2)), k.m2);
        bits |= quint64(unsigned(
                    _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(x, k.v1), _mm_cmpeq_epi8(y, k.v2)))))
                << (16 * b);
    }
    if (Sides != 0 && k.ranges && bits) {
        auto bytes = [&](const char* q) {
            quint64 may = 0;
#pragma GCC unroll 4
            for (int b = 0; b < Blocks; ++b)
                may |= quint64(mayBound16(k.low, k.span, k.ranges, q + 16 * b)) << (16 * b);
            return may;
        };
        bits &= boundBits<Sides>(k, bytes(at), at, 16 * Blocks);
        if ((Sides & kBoundAfter) != 0 && k.after > kShortAfter) bits &= bytes(at + k.after);
    }
    return bits;
}

// Sixty-four places at a time (four vectors of sixteen), then sixteen.
template <int Sides>
qsizetype FoldedSearch::sixteenFrom(const char* p, qsizetype s, qsizetype last, qsizetype n) const {
    const Anchors16 anchors = anchors16();
    auto step = [&](quint64 bits) {
        for (; bits; bits &= bits - 1)
            if (foundAt(p, n, s + __builtin_ctzll(bits))) return s + __builtin_ctzll(bits);
        return qsizetype(-1);
    };
    for (; s + 63 <= last; s += 64)
        if (const qsizetype at = step(anchorBits16<4, Sides>(anchors, p + s)); at >= 0) return -at - 1;
    for (; s + 15 <= last; s += 16)
        if (const qsizetype at = step(anchorBits16<1, Sides>(anchors, p + s)); at >= 0) return -at - 1;
    return s;
}

template <int Sides>
qsizetype FoldedSearch::eitherSixteenFrom(const FoldedSearch& a, const FoldedSearch& b, const char* p,
                                          qsizetype s, qsizetype last, qsizetype n, int& which) {
    const Anchors16 ka = a.anchors16(), kb = b.anchors16();
    auto step = [&](quint64 inA, quint64 inB) { return firstOfEither(a, b, p, n, s, inA, inB, 0, which); };
    for (; s + 63 <= last; s += 64)
        if (const qsizetype at = step(anchorBits16<4, Sides>(ka, p + s), anchorBits16<4, Sides>(kb, p + s));
            at >= 0)
            return -at - 1;
    for (; s + 15 <= last; s += 16)
        if (const qsizetype at = step(anchorBits16<1, Sides>(ka, p + s), anchorBits16<1, Sides>(kb, p + s));
            at >= 0)
            return -at - 1;
    return s;
}
#endif

#if defined(__x86_64__)
struct FoldedSearch::Anchors32 {
    qsizetype a1, a2;
    __m256i m1, v1, m2, v2;
    int ranges;
    qsizetype after;
    const bool* bounds;
    __m256i low[3], span[3];
};

__attribute__((target("avx2"), always_inline)) inline FoldedSearch::Anchors32 FoldedSearch::anchors32()
    const {
    Anchors32 a{a1_,
                a2_,
                _mm256_set1_epi8(char(mask1_)),
                _mm256_set1_epi8(char(value1_)),
                _mm256_set1_epi8(char(mask2_)),
                _mm256_set1_epi8(char(value2_)),
                ranges_,
                key_.size(),
                bounds_.data(),
                {},
                {}};
    for (size_t i = 0; i < 3; ++i) {
        a.low[i] = _mm256_set1_epi8(char(low_[i]));
        a.span[i] = _mm256_set1_epi8(char(span_[i]));
    }
    return a;
}

__attribute__((target("avx2"), always_inline)) inline quint64 mayBound32(const __m256i* low,
                                                                         const __m256i* span, int ranges,
                                                                         const char* at) {
    const __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
    auto in = [&](int i) __attribute__((target("avx2"), always_inline)) {
        const __m256i d = _mm256_sub_epi8(x, low[i]);
        return _mm256_cmpeq_epi8(_mm256_min_epu8(d, span[i]), d);
    };
    __m256i inAny = in(0);
    if (ranges > 1) inAny = _mm256_or_si256(inAny, in(1));
    if (ranges > 2) inAny = _mm256_or_si256(inAny, in(2));
    return ~quint64(unsigned(_mm256_movemask_epi8(inAny))) & 0xFFFFFFFFu;
}

template <int Sides>
__attribute__((target("avx2"), always_inline)) inline quint64 FoldedSearch::anchorBits(const Anchors32& k,
                                                                                       const char* at) {
    auto half = [&](const char* h) __attribute__((target("avx2"))) {
        const __m256i x =
            _mm256_or_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(h + k.a1)), k.m1);
        const __m256i y =
            _mm256_or_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(h + k.a2)), k.m2);
        return quint64(unsigned(
            _mm256_movemask_epi8(_mm256_and_si256(_mm256_cmpeq_epi8(x, k.v1), _mm256_cmpeq_epi8(y, k.v2)))));
    };
    quint64 bits = half(at) | half(at + 32) << 32;
    if (Sides != 0 && k.ranges && bits) {
        auto bytes64 = [&](const char* q) __attribute__((target("avx2"), always_inline)) {
            return mayBound32(k.low, k.span, k.ranges, q) | mayBound32(k.low, k.span, k.ranges, q + 32) << 32;
        };
        bits &= boundBits<Sides>(k, bytes64(at), at, 64);
        if ((Sides & kBoundAfter) != 0 && k.after > kShortAfter) bits &= bytes64(at + k.after);
    }
    return bits;
}

// Sixty-four places at a time, where the processor has AVX2.
template <int Sides>
__attribute__((target("avx2"))) qsizetype FoldedSearch::wideFrom(const char* p, qsizetype s, qsizetype last,
                                                                 qsizetype n) const {
    const Anchors32 anchors = anchors32();
    for (; s + 63 <= last; s += 64) {
        for (quint64 bits = anchorBits<Sides>(anchors, p + s); bits; bits &= bits - 1) {
            const qsizetype at = s + __builtin_ctzll(bits);
            if (foundAt(p, n, at)) return -at - 1;
        }
    }
    return s;
}

// Both keys' tests at sixty-four places at a time.
template <int Sides>
__attribute__((target("avx2"))) qsizetype FoldedSearch::eitherWideFrom(const FoldedSearch& a,
                                                                       const FoldedSearch& b, const char* p,
                                                                       qsizetype s, qsizetype last,
                                                                       qsizetype n, int& which) {
    const Anchors32 ka = a.anchors32(), kb = b.anchors32();
    for (; s + 63 <= last; s += 64) {
        // The places are tested here, not through firstOfEither: with it the compiler no longer
        // keeps the 32-byte tests in registers across the loop (the two-key search took half as long
        // again).
        const quint64 inA = anchorBits<Sides>(ka, p + s), inB = anchorBits<Sides>(kb, p + s);
        for (quint64 bits = inA | inB; bits; bits &= bits - 1) {
            const int i = __builtin_ctzll(bits);
            if ((inA >> i & 1) && a.foundAt(p, n, s + i)) {
                which = 0;
                return -(s + i) - 1;
            }
            if ((inB >> i & 1) && b.foundAt(p, n, s + i)) {
                which = 1;
                return -(s + i) - 1;
            }
        }
    }
    return s;
}
#endif

namespace {
// The eight bytes from `at` as a 64-bit number, the first byte lowest.
inline quint64 eightBytes(const char* at) { return qFromLittleEndian<quint64>(at); }

constexpr quint64 kEachByte = 0x0101010101010101ULL, kLowSeven = 0x7F7F7F7F7F7F7F7FULL;

// The bytes of `bytes` that are zero, as their top bit (the others cleared), without a carry from
// one byte into the next.
inline quint64 zeroBytes(quint64 bytes) { return ~(((bytes & kLowSeven) + kLowSeven) | bytes | kLowSeven); }

// The place of the lowest top bit of `bits`, of the eight from `s`.
inline qsizetype placeOf(quint64 bits, qsizetype s) { return s + (__builtin_ctzll(bits) >> 3); }
}  // namespace

struct FoldedSearch::Anchors8 {
    qsizetype a1, a2;
    quint64 m1, v1, m2, v2;  // each anchor's mask and value in every byte
    // The bounds (when `ranged`): the bytes of the range that bound no word and that the sample holds
    // most (a-z, say), up to where the top bit changes, as three numbers: a byte x lies in it when
    // the top bit of x ^ flip is set and its low seven bits reach `from` but not `past`, as the carry
    // of an addition into the top bit tells. A byte outside it may bound a word and is looked at.
    bool ranged;
    qsizetype after;
    const bool* bounds;
    quint64 from, past, flip;
};

inline FoldedSearch::Anchors8 FoldedSearch::anchors8() const {
    const int low = low_[0], high = std::min(low + span_[0], low < 0x80 ? 0x7F : 0xFF);
    return {a1_,
            a2_,
            kEachByte * mask1_,
            kEachByte * value1_,
            kEachByte * mask2_,
            kEachByte * value2_,
            ranges_ > 0,
            key_.size(),
            bounds_.data(),
            kEachByte * quint64(0x80 - (low & 0x7F)),
            kEachByte * quint64(0x80 - (high & 0x7F) - 1),
            low < 0x80 ? ~kLowSeven : 0};
}

// The places that pass both anchor tests (and, with Sides, whose bytes on those sides may bound a
// word), as the top bit of their byte.
template <int Sides>
__attribute__((always_inline)) inline quint64 FoldedSearch::anchorBits8(const Anchors8& k, const char* at) {
    quint64 bits =
        zeroBytes((eightBytes(at + k.a1) | k.m1) ^ k.v1) & zeroBytes((eightBytes(at + k.a2) | k.m2) ^ k.v2);
    if (Sides != 0 && k.ranged && bits) {
        // The eight bytes from `q` that may bound a word (those outside the range), as their top bit.
        auto may = [&](const char* q) {
            const quint64 x = eightBytes(q), low = x & kLowSeven;
            return ~((low + k.from) & ~(low + k.past) & (x ^ k.flip)) & ~kLowSeven;
        };
        // Whether `c` bounds a word, exactly, as the top bit of the byte at `place`.
        auto top = [&](char c, int place) {
            return quint64(k.bounds[static_cast<unsigned char>(c)]) << (8 * place + 7);
        };
        const quint64 own = may(at);
        if constexpr ((Sides & kBoundBefore) != 0) bits &= own << 8 | top(at[-1], 0);
        if ((Sides & kBoundAfter) != 0 && k.after > kShortAfter) {
            bits &= may(at + k.after);
        } else if constexpr ((Sides & kBoundAfter) != 0) {
            quint64 after = own >> (8 * k.after);
            for (qsizetype j = 0; j < k.after; ++j) after |= top(at[8 + j], int(8 - k.after + j));
            bits &= after;
        }
    }
    return bits;
}

template <int Sides>
qsizetype FoldedSearch::eightFrom(const char* p, qsizetype s, qsizetype last, qsizetype n) const {
    const Anchors8 anchors = anchors8();
    for (; s + 7 <= last; s += 8)
        for (quint64 bits = anchorBits8<Sides>(anchors, p + s); bits; bits &= bits - 1)
            if (const qsizetype at = placeOf(bits, s); foundAt(p, n, at)) return -at - 1;
    return s;
}

template <int Sides>
qsizetype FoldedSearch::eitherEightFrom(const FoldedSearch& a, const FoldedSearch& b, const char* p,
                                        qsizetype s, qsizetype last, qsizetype n, int& which) {
    const Anchors8 ka = a.anchors8(), kb = b.anchors8();
    for (; s + 7 <= last; s += 8) {
        const qsizetype at = firstOfEither(a, b, p, n, s, anchorBits8<Sides>(ka, p + s),
                                           anchorBits8<Sides>(kb, p + s), 3, which);
        if (at >= 0) return -at - 1;
    }
    return s;
}

namespace {
FoldedSearch::Width widestStep = FoldedSearch::Width::Widest;

// Clears the upper halves of the vector registers before the SSE2 steps, where the processor has
// AVX. Code run earlier in the process can leave them set, and then every SSE2 instruction waits on
// them: in the word search the sixteen-place steps ran two to three times slower for it. The
// clearing costs about a cycle.
#if defined(__x86_64__)
__attribute__((target("avx"))) void zeroUpperHalves() { _mm256_zeroupper(); }
#endif
void clearUpperHalves() {
#if defined(__x86_64__)
    static const bool avx = __builtin_cpu_supports("avx");
    if (avx) zeroUpperHalves();
#endif
}
// The narrower of a search's own width and the widest step set for every search.
FoldedSearch::Width narrowest(FoldedSearch::Width width) { return std::max(width, widestStep); }
}  // namespace

void FoldedSearch::setWidestStep(Width width) { widestStep = width; }

FoldedSearch::Either FoldedSearch::indexOfEither(const FoldedSearch& a, const FoldedSearch& b,
                                                 QByteArrayView text, qsizetype from,
                                                 [[maybe_unused]] Width width) {
    width = narrowest(width);
    const qsizetype n = text.size();
    if (from < 0 || from > n) return {};
    const qsizetype lastA = a.never_ ? -1 : n - a.size(), lastB = b.never_ ? -1 : n - b.size();
    if (a.key_.isEmpty()) return {from, 0};
    if (b.key_.isEmpty()) return {from, from <= lastA && a.foundAt(text.data(), n, from) ? 0 : 1};
    // A key that cannot occur past `from` leaves the other searched alone.
    if (from > lastA || from > lastB) {
        const bool onlyA = from <= lastA;
        const qsizetype at = onlyA ? a.indexIn(text, from, width) : b.indexIn(text, from, width);
        return at < 0 ? Either{} : Either{at, onlyA ? 0 : 1};
    }
    const char* p = text.data();
    qsizetype s = from;
    // The vector steps test the bounds of a whole word only (as the word search looks for either of
    // two words); a key bounded on one side alone is tested place by place. Testing them, they read
    // the byte before each place.
    const bool wholeWords = a.boundBefore_ == a.boundAfter_ && b.boundBefore_ == b.boundAfter_;
    const bool bounds = wholeWords && (a.ranges_ > 0 || b.ranges_ > 0);
    if (s == 0 && bounds) {
        if (a.foundAt(p, n, 0)) return {0, 0};
        if (b.foundAt(p, n, 0)) return {0, 1};
        s = 1;
    }
    const qsizetype last = std::min(a.lastVectorPlace(lastA), b.lastVectorPlace(lastB));  // both keys fit
    [[maybe_unused]] int which = -1;
    [[maybe_unused]] bool upperHalvesClear = false;
#if defined(__x86_64__)
    static const bool avx2 = __builtin_cpu_supports("avx2");
    if (avx2 && width == Width::Widest) {
        s = bounds ? eitherWideFrom<kBoundBoth>(a, b, p, s, last, n, which)
                   : eitherWideFrom<0>(a, b, p, s, last, n, which);
        if (s < 0) return {-s - 1, which};
        upperHalvesClear = true;  // an AVX function clears them as it returns
    }
#endif
#if defined(__SSE2__)
    if (width != Width::Eight) {
        if (!upperHalvesClear) clearUpperHalves();
        s = bounds ? eitherSixteenFrom<kBoundBoth>(a, b, p, s, last, n, which)
                   : eitherSixteenFrom<0>(a, b, p, s, last, n, which);
        if (s < 0) return {-s - 1, which};
    }
#endif
    // Testing the bounds, the eight-place step reads the bytes around its places; then, or without,
    // it goes on to the last place of both.
    if (bounds) {
        s = eitherEightFrom<kBoundBoth>(a, b, p, s, last, n, which);
        if (s < 0) return {-s - 1, which};
    }
    s = eitherEightFrom<0>(a, b, p, s, std::min(lastA, lastB), n, which);
    if (s < 0) return {-s - 1, which};
    const ScalarAnchors anchorsA = a.scalarAnchors(), anchorsB = b.scalarAnchors();
    for (; s <= std::max(lastA, lastB); ++s) {
        if (s <= lastA && anchorsA.at(p + s) && a.foundAt(p, n, s)) return {s, 0};
        if (s <= lastB && anchorsB.at(p + s) && b.foundAt(p, n, s)) return {s, 1};
    }
    return {};
}

qsizetype FoldedSearch::indexIn(QByteArrayView text, qsizetype from, [[maybe_unused]] Width width) const {
    width = narrowest(width);
    const qsizetype n = text.size(), k = key_.size();
    if (from < 0 || from > n) return -1;
    if (k == 0) return from;
    if (never_ || from > n - k) return -1;
    const char* p = text.data();
    const qsizetype last = n - k;  // the last place where the key fits
    qsizetype s = from;
    // The vector steps read the byte before each place when they test the bounds.
    if (s == 0 && ranges_ > 0) {
        if (foundAt(p, n, 0)) return 0;
        s = 1;
    }
    const qsizetype vectorLast = lastVectorPlace(last);
    // The sides whose bounds the vector steps test, as a constant of each step.
    const int sides = ranges_ == 0 ? 0 : (boundBefore_ ? kBoundBefore : 0) | (boundAfter_ ? kBoundAfter : 0);
    auto withSides = [sides](auto step) {
        switch (sides) {
            case kBoundBefore:
                return step(std::integral_constant<int, kBoundBefore>());
            case kBoundAfter:
                return step(std::integral_constant<int, kBoundAfter>());
            case kBoundBoth:
                return step(std::integral_constant<int, kBoundBoth>());
        }
        return step(std::integral_constant<int, 0>());
    };
    [[maybe_unused]] bool upperHalvesClear = false;
#if defined(__x86_64__)
    static const bool avx2 = __builtin_cpu_supports("avx2");
    if (avx2 && width == Width::Widest) {
        s = withSides([&](auto tested) { return wideFrom<tested()>(p, s, vectorLast, n); });
        if (s < 0) return -s - 1;
        upperHalvesClear = true;  // an AVX function clears them as it returns
    }
#endif
#if defined(__SSE2__)
    if (width != Width::Eight) {
        if (!upperHalvesClear) clearUpperHalves();
        s = withSides([&](auto tested) { return sixteenFrom<tested()>(p, s, vectorLast, n); });
        if (s < 0) return -s - 1;
    }
#endif
    if (sides != 0) {
        s = withSides([&](auto tested) { return eightFrom<tested()>(p, s, vectorLast, n); });
        if (s < 0) return -s - 1;
    }
    s = eightFrom<0>(p, s, last, n);
    if (s < 0) return -s - 1;
    const ScalarAnchors anchors = scalarAnchors();
    for (const char* q = p + s; q <= p + last; ++q)
        if (anchors.at(q) && foundAt(p, n, q - p)) return q - p;
    return -1;
}

}  // namespace kestrin
