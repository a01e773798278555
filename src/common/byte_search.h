#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <array>

// Byte searches over module text, sixty-four, sixteen or eight bytes at a time: line ends, a key
// found as a byte table folds the text (without regard to case, say) without folding the text
// itself, also as a whole word only, a word's start or a word's end, and the lines in which such a
// key stands; with the byte helpers of the scans (a byte table's form of some bytes, a hit list's
// extract of a line).
namespace kestrin {

inline bool isLineEnd(char c) { return c == '\r' || c == '\n'; }
// Past the line end that starts at `end` in p[0, n): CR LF, a lone CR or a lone LF (`end` itself
// when no line end starts there).
inline qsizetype afterLineEnd(const char* p, qsizetype n, qsizetype end) {
    if (end < n && p[end] == '\r') ++end;
    if (end < n && p[end] == '\n') ++end;
    return end;
}

// The first line end (CR or LF) in [p, end), or `end`.
const char* findLineEnd(const char* p, const char* end);
// Just after the last line end in [begin, p), or `begin` when there is none: the start of the line
// that holds `p` when `p` is no line end.
const char* findLineStart(const char* begin, const char* p);

// A byte table: what each byte becomes.
using ByteTable = std::array<char, 256>;
// A set of bytes: whether each byte is in it.
using ByteSet = std::array<bool, 256>;
// The sides of a key on which a byte that bounds words must stand: a whole word, the start of a
// word, the end of one.
enum class BoundSides { Both, Before, After };
// Every byte as it stands.
const ByteTable& sameBytesTable();
// The Windows-1252 lower-case form of every byte (letters, accented ones included), as the
// program's LCase gives it.
const ByteTable& lowerCaseTable();
// The bytes mapped through a table.
QByteArray mapBytes(QByteArrayView bytes, const ByteTable& table);
// The Windows-1252 lower-case form of every byte (letters, accented ones included).
QByteArray lowerCaseBytes(QByteArrayView bytes);

// The first `length` bytes of `line` (all of it when shorter) decoded, then "...": a hit list's
// extract of a line, built in one allocation.
QString extractOf(QByteArrayView line, qsizetype length);

// The raw bytes a table maps to one byte, as a bit test: the bits in which those bytes differ
// (`mask`) and the value they all have with those bits set, so that a byte the table maps there
// has (byte | mask) == value. `found` is false when no byte maps there.
struct FoldClass {
    unsigned char mask = 0, value = 0;
    bool found = false;
};
FoldClass foldClassOf(const ByteTable& table, char folded);

// A key searched in raw bytes as a table folds them: the places where the folded bytes equal the
// key. Two bytes of the key anchor the search: a raw byte can fold to a key byte only where it
// agrees with the bytes that fold to it outside the bits in which they differ, so many places at a
// time (see Width) are tested with a mask and a comparison each, and the span is folded and compared
// only where both anchors fit. The anchors are the key's two rarest bytes in a sample of the text, so a
// key is found faster than a plain byte search (memmem) finds it, its case folded or not.
//
// A key searched as a whole word is found only between two bounding bytes (as a word's start or
// end, only after or before one). Where its anchors pass often (a word of one or two common
// letters), the same vector step tests the byte before and the byte after each place, or the one of
// them its sides ask for (each step is made for the sides it tests): it passes a byte unless the
// byte lies in one of a few ranges of bytes that never bound (the letters most frequent in the
// sample, such as a-z; the eight-place step tests the first of them only). So such a word costs
// what a rare word costs: the places where its letters stand inside longer words are dropped eight,
// sixteen or sixty-four at a time, not one by one.
class FoldedSearch {
public:
    // `key` is in folded form; `sample` is text like the one searched (32 KiB of it are looked at).
    // With `bounds`, the key is found only as a whole word: where a byte of `bounds` or the start of
    // the text stands just before it, and a byte of `bounds` or the end of the text just after it;
    // `sides` asks for one of the two only (a word's start, a word's end).
    FoldedSearch(QByteArray key, const ByteTable& table, QByteArrayView sample,
                 const ByteSet* bounds = nullptr, BoundSides sides = BoundSides::Both);

    // How many places are tested at a time, by the one-key and the two-key search alike: 64 with
    // AVX2 where the processor has it (chosen when the program runs), then 16 with SSE2 (every
    // x86-64 processor) while 16 places fit, then 8 in a 64-bit register (every processor) while 8
    // fit, then one at a time to the end. Widest takes every path it can, Sixteen starts at the SSE2
    // one, Eight at the 64-bit one: tests compare them, and the benchmark shows what a processor
    // without AVX2, or without a vector unit, spends.
    enum class Width { Widest, Sixteen, Eight };
    // The widest step that every search of the program takes from now on (Widest, the program's own,
    // takes all the processor has): the benchmark narrows it to measure whole searches as a
    // processor without AVX2, or without a vector unit, runs them.
    static void setWidestStep(Width width);

    // The first place at or after `from` where the key occurs whole within `text` (and, with bounds,
    // bounded there), or -1. An empty key occurs everywhere (at `from`, when from <= text.size()),
    // bounds or not.
    qsizetype indexIn(QByteArrayView text, qsizetype from, Width width = Width::Widest) const;
    qsizetype size() const { return key_.size(); }
    // Whether the key's bytes occur whole at `at` of `text` (whatever stands around them).
    bool occursAt(QByteArrayView text, qsizetype at) const {
        return at >= 0 && at + key_.size() <= text.size() && matchesAt(text.data() + at);
    }
    const QByteArray& key() const { return key_; }
    const ByteTable& table() const { return *table_; }
    // How often the key may be expected in the sample: the places that pass both anchor tests, as the
    // counts of their bytes give them, or for a whole word the places where the sample holds it, up
    // to 256 (0 for a key that cannot occur, the sample's size for an empty key). Of several keys
    // that a match must all hold, the one with the fewest is the one to drive.
    qsizetype expectedPlaces() const { return expected_; }

    // The first place at or after `from` where the key of `a` or of `b` occurs whole within `text`,
    // in one pass for both: `which` is 0 for `a` (also when both occur there), 1 for `b`; `at` is -1
    // when neither occurs. The vector steps test the bounds of whole words (the word search's); a
    // key bounded on one side alone has its bounds tested place by place.
    struct Either {
        qsizetype at = -1;
        int which = -1;
    };
    static Either indexOfEither(const FoldedSearch& a, const FoldedSearch& b, QByteArrayView text,
                                qsizetype from, Width width = Width::Widest);

    // The sides of a place whose bytes the vector steps test (a constant of each step): none, the
    // byte before, the byte after, or both.
    enum : int { kBoundBefore = 1, kBoundAfter = 2, kBoundBoth = kBoundBefore | kBoundAfter };

private:
    // The anchors' tests one place at a time, held apart from the object so that a loop keeps them in
    // registers.
    struct ScalarAnchors {
        qsizetype a1, a2;
        unsigned char mask1, value1, mask2, value2;
        bool at(const char* p) const {
            return (static_cast<unsigned char>(p[a1]) | mask1) == value1 &&
                   (static_cast<unsigned char>(p[a2]) | mask2) == value2;
        }
    };
    ScalarAnchors scalarAnchors() const { return {a1_, a2_, mask1_, value1_, mask2_, value2_}; }
    bool matchesAt(const char* at) const;
    // Whether the bytes around the place `at` of p[0, n) bound it (always, for a key without bounds).
    bool boundedAt(const char* p, qsizetype n, qsizetype at) const {
        return (!boundBefore_ || at == 0 || bounds_[static_cast<unsigned char>(p[at - 1])]) &&
               (!boundAfter_ || at + key_.size() == n ||
                bounds_[static_cast<unsigned char>(p[at + key_.size()])]);
    }
    // Whether the key stands at `at` of p[0, n): its bounds (two bytes, which rule out most places of a
    // short common word), then its bytes.
    bool foundAt(const char* p, qsizetype n, qsizetype at) const {
        return boundedAt(p, n, at) && matchesAt(p + at);
    }
    // The places among the 64 from `at` where both anchors pass their tests and, for a whole word, the
    // bytes before and after may bound it, as bits (AVX2), with the tests spread over 32 bytes once
    // per search.
    struct Anchors32;
    Anchors32 anchors32() const;
    template <int Sides>
    static quint64 anchorBits(const Anchors32& anchors, const char* at);
    // The same among the 16 × Blocks from `at` (SSE2, which every x86-64 processor has), with the
    // tests spread over sixteen bytes once per search.
    struct Anchors16;
    Anchors16 anchors16() const;
    template <int Blocks, int Sides>
    static quint64 anchorBits16(const Anchors16& anchors, const char* at);
    // The same among the 8 from `at`, in a 64-bit register (every processor).
    struct Anchors8;
    Anchors8 anchors8() const;
    template <int Sides>
    static quint64 anchorBits8(const Anchors8& anchors, const char* at);
    // The vector steps, from `s` while the places tested end by `last`, within p[0, n): where they
    // stopped (the caller goes on from there) or, as a negative number minus one, the place found.
    // With Sides they test those sides' bounds of the keys that have ranges; without, nothing is spent
    // on them.
    template <int Sides>
    qsizetype wideFrom(const char* p, qsizetype s, qsizetype last, qsizetype n) const;
    template <int Sides>
    qsizetype sixteenFrom(const char* p, qsizetype s, qsizetype last, qsizetype n) const;
    template <int Sides>
    static qsizetype eitherWideFrom(const FoldedSearch& a, const FoldedSearch& b, const char* p, qsizetype s,
                                    qsizetype last, qsizetype n, int& which);
    template <int Sides>
    static qsizetype eitherSixteenFrom(const FoldedSearch& a, const FoldedSearch& b, const char* p,
                                       qsizetype s, qsizetype last, qsizetype n, int& which);
    // Of the places from `s` that `inA` (where `a` may stand) and `inB` hold as bits, one bit every
    // 2^`shift` bits (a bit a place for the vector steps, the top bit of each byte for the eight-place
    // ones), the first where `a` or `b` is found, with which (`a` where both are), or -1.
    static qsizetype firstOfEither(const FoldedSearch& a, const FoldedSearch& b, const char* p, qsizetype n,
                                   qsizetype s, quint64 inA, quint64 inB, int shift, int& which);
    // The eight-place steps, the same way; without Sides they read no byte around their places, so
    // that they may go on to the last place where the key fits.
    template <int Sides>
    qsizetype eightFrom(const char* p, qsizetype s, qsizetype last, qsizetype n) const;
    template <int Sides>
    static qsizetype eitherEightFrom(const FoldedSearch& a, const FoldedSearch& b, const char* p, qsizetype s,
                                     qsizetype last, qsizetype n, int& which);
    // The last place a vector step may test, of a text where the key fits up to `last`: one less when
    // it tests the bounds, since it reads the byte after each place (and it starts at 1 then, for the
    // byte before).
    qsizetype lastVectorPlace(qsizetype last) const { return last - (ranges_ > 0); }

    QByteArray key_;
    const ByteTable* table_;
    bool never_ = false;  // a key byte that no byte folds to
    qsizetype expected_ = 0;
    qsizetype a1_ = 0, a2_ = 0;
    unsigned char mask1_ = 0, value1_ = 0, mask2_ = 0, value2_ = 0;
    // A whole word: its bounding bytes, and the ranges of bytes that bound no word which the vector
    // steps test (a byte b lies in range i when b - low[i] <= span[i], counted modulo 256).
    bool boundBefore_ = false, boundAfter_ = false;  // the sides tested
    ByteSet bounds_{};
    int ranges_ = 0;
    std::array<unsigned char, 3> low_{}, span_{};
};

// Where a search found a key, and the key's size; `at` is -1 when it found none.
struct FoundKey {
    qsizetype at = -1;
    qsizetype size = 0;
};

// Each line of text[begin, end) that holds a place found by `find` and taken by `takes`, once, in
// order: find(from) gives the first place at or after `from` where a key occurs, takes(line, at)
// whether the line (without its line end) holds the key at `at` as its caller looks for it (a place
// it passes over leaves the rest of the line searched), and onLine(line, at) is called with the line
// and where in it the first place taken starts. A key that runs over its line's end is no place of
// that line. `begin` is the start of a line.
template <typename Find, typename Takes, typename OnLine>
void forEachLineFound(QByteArrayView text, qsizetype begin, qsizetype end, Find&& find, Takes&& takes,
                      OnLine&& onLine) {
    const char* p = text.data();
    qsizetype lineBegin = begin;  // a line starts here, at or before the line of `from`
    qsizetype from = begin;
    while (from < end) {
        const FoundKey found = find(from);
        if (found.at < 0 || found.at >= end) return;
        const qsizetype e = findLineEnd(p + found.at, p + end) - p;
        if (found.at + found.size > e) {
            from = found.at + 1;
            continue;
        }
        const qsizetype b = findLineStart(p + lineBegin, p + found.at) - p;
        const QByteArrayView line(p + b, e - b);
        if (!takes(line, found.at - b)) {
            from = found.at + 1;
            lineBegin = b;
            continue;
        }
        onLine(line, found.at - b);
        from = lineBegin = afterLineEnd(p, end, e);
    }
}

// The same, every place found taken.
template <typename Find, typename OnLine>
void forEachLineFound(QByteArrayView text, qsizetype begin, qsizetype end, Find&& find, OnLine&& onLine) {
    forEachLineFound(
        text, begin, end, find, [](QByteArrayView, qsizetype) { return true; }, onLine);
}

}  // namespace kestrin
