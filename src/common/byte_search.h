#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <array>

// Byte searches over module text, sixteen or sixty-four bytes at a time: line ends, a key found as
// a byte table folds the text (without regard to case, say) without folding the text itself, and
// the lines in which such a key stands; with the byte helpers of the scans (a byte table's form of
// some bytes, a hit list's extract of a line).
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
// agrees with the bytes that fold to it outside the bits in which they differ, so sixteen places at
// a time are tested with a mask and a comparison each, and the span is folded and compared only
// where both anchors fit. The anchors are the key's two rarest bytes in a sample of the text, so a
// key is found faster than a plain byte search (memmem) finds it, its case folded or not.
class FoldedSearch {
public:
    // `key` is in folded form; `sample` is text like the one searched (32 KiB of it are looked at).
    FoldedSearch(QByteArray key, const ByteTable& table, QByteArrayView sample);

    // How many places are tested at a time, by the one-key and the two-key search alike: 64 with
    // AVX2 where the processor has it (chosen when the program runs), then 16 with SSE2 (every
    // x86-64 processor) while 16 places fit, then one at a time to the end. Widest takes every path
    // it can, Sixteen starts at the SSE2 one, One takes only the last: tests compare them, and the
    // benchmark shows what a processor without AVX2 spends.
    enum class Width { Widest, Sixteen, One };

    // The first place at or after `from` where the key occurs whole within `text`, or -1. An empty
    // key occurs everywhere (at `from`, when from <= text.size()).
    qsizetype indexIn(QByteArrayView text, qsizetype from, Width width = Width::Widest) const;
    qsizetype size() const { return key_.size(); }
    // Whether the key occurs whole at `at` of `text`.
    bool occursAt(QByteArrayView text, qsizetype at) const {
        return at >= 0 && at + key_.size() <= text.size() && matchesAt(text.data() + at);
    }
    const QByteArray& key() const { return key_; }
    const ByteTable& table() const { return *table_; }
    // How often the key may be expected in the sample: the places that pass both anchor tests, as the
    // counts of their bytes give them (0 for a key that cannot occur, the sample's size for an empty
    // key). Of several keys that a match must all hold, the one with the fewest is the one to drive.
    qsizetype expectedPlaces() const { return expected_; }

    // The first place at or after `from` where the key of `a` or of `b` occurs whole within `text`,
    // in one pass for both: `which` is 0 for `a` (also when both occur there), 1 for `b`; `at` is -1
    // when neither occurs.
    struct Either {
        qsizetype at = -1;
        int which = -1;
    };
    static Either indexOfEither(const FoldedSearch& a, const FoldedSearch& b, QByteArrayView text,
                                qsizetype from, Width width = Width::Widest);

private:
    bool anchorsAt(const char* at) const {
        return (static_cast<unsigned char>(at[a1_]) | mask1_) == value1_ &&
               (static_cast<unsigned char>(at[a2_]) | mask2_) == value2_;
    }
    bool matchesAt(const char* at) const;
    // The places among the 64 from `at` where both anchors pass their tests, as bits (AVX2), with
    // the tests spread over 32 bytes once per search.
    struct Anchors32;
    Anchors32 anchors32() const;
    static quint64 anchorBits(const Anchors32& anchors, const char* at);
    // The same among the 16 from `at` (SSE2, which every x86-64 processor has), with the anchors'
    // tests spread over sixteen bytes once per search.
    struct Anchors16;
    Anchors16 anchors16() const;
    static unsigned anchorBits16(const Anchors16& anchors, const char* at);
    qsizetype wideFrom(const char* p, qsizetype s, qsizetype last) const;
    static qsizetype eitherWideFrom(const FoldedSearch& a, const FoldedSearch& b, const char* p, qsizetype s,
                                    qsizetype last, int& which);

    QByteArray key_;
    const ByteTable* table_;
    bool never_ = false;  // a key byte that no byte folds to
    qsizetype expected_ = 0;
    qsizetype a1_ = 0, a2_ = 0;
    unsigned char mask1_ = 0, value1_ = 0, mask2_ = 0, value2_ = 0;
};

// Where a search found a key, and the key's size; `at` is -1 when it found none.
struct FoundKey {
    qsizetype at = -1;
    qsizetype size = 0;
};

// Each line of text[begin, end) that holds a place found by `find`, once, in order: find(from)
// gives the first place at or after `from` where a key occurs, and onLine(line, at) is called with
// the line (without its line end) and where in it that key starts. A key that runs over its line's
// end is no place of that line. `begin` is the start of a line.
template <typename Find, typename OnLine>
void forEachLineFound(QByteArrayView text, qsizetype begin, qsizetype end, Find&& find, OnLine&& onLine) {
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
        onLine(QByteArrayView(p + b, e - b), found.at - b);
        from = lineBegin = afterLineEnd(p, end, e);
    }
}

}  // namespace kestrin
