#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "common/byte_search.h"
#include "common/cp1252.h"
#include "common/vbstring.h"
#include "concordance/concordance_scan.h"
#include "search/fct_rech_lsg.h"

using namespace Qt::StringLiterals;

namespace kestrin {
namespace {

bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

// Past the line end at `end` (CR LF, a lone CR or a lone LF).
qsizetype afterLineEnd(const char* p, qsizetype n, qsizetype end) {
    if (end < n && p[end] == '\r') ++end;
    if (end < n && p[end] == '\n') ++end;
    return end;
}

// The working line's bytes: ".", "," and ";" become blanks; with `lower` the letters are lower-cased
// (Windows-1252 letters, accented ones included).
struct WorkingTable {
    std::array<char, 256> folded{}, blanked{}, lowered{};
    WorkingTable() {
        QByteArray all(256, Qt::Uninitialized);
        for (int b = 0; b < 256; ++b) all[b] = static_cast<char>(b);
        const QByteArray lower = lowerCaseBytes(all);
        for (int b = 0; b < 256; ++b) {
            const bool mark = b == '.' || b == ',' || b == ';';
            folded[b] = mark ? ' ' : lower[b];
            blanked[b] = mark ? ' ' : static_cast<char>(b);
            lowered[b] = lower[b];
        }
    }
};
const WorkingTable& workingTable() {
    static const WorkingTable t;
    return t;
}

// Folds `n` bytes into `out`: lower-cased letters (Windows-1252, accented capitals included), with
// `blankMarks` ".", "," and ";" as blanks; the same mapping as the working tables, sixteen bytes at
// a time.
void foldInto(const char* in, qsizetype n, char* out, bool blankMarks) {
    const auto& table = blankMarks ? workingTable().folded : workingTable().lowered;
    qsizetype i = 0;
#if defined(__SSE2__)
    const __m128i keepMarks = blankMarks ? _mm_set1_epi8(char(0xFF)) : _mm_setzero_si128();
    const __m128i kA = _mm_set1_epi8('A'), k25 = _mm_set1_epi8(25);
    const __m128i kC0 = _mm_set1_epi8(char(0xC0)), k30 = _mm_set1_epi8(30), kD7 = _mm_set1_epi8(char(0xD7));
    const __m128i k8A = _mm_set1_epi8(char(0x8A)), k15 = _mm_set1_epi8(0x15);
    const __m128i k32 = _mm_set1_epi8(32), kBlank = _mm_set1_epi8(' ');
    const __m128i kDot = _mm_set1_epi8('.'), kComma = _mm_set1_epi8(','), kSemi = _mm_set1_epi8(';');
    for (; i + 16 <= n; i += 16) {
        const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
        const __m128i a = _mm_sub_epi8(c, kA);
        const __m128i upperAscii = _mm_cmpeq_epi8(_mm_min_epu8(a, k25), a);
        const __m128i l = _mm_sub_epi8(c, kC0);
        const __m128i upperAccented =
            _mm_andnot_si128(_mm_cmpeq_epi8(c, kD7), _mm_cmpeq_epi8(_mm_min_epu8(l, k30), l));
        __m128i r = _mm_add_epi8(c, _mm_and_si128(_mm_or_si128(upperAscii, upperAccented), k32));
        const __m128i mark = _mm_and_si128(
            keepMarks, _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(c, kDot), _mm_cmpeq_epi8(c, kComma)),
                                    _mm_cmpeq_epi8(c, kSemi)));
        r = _mm_or_si128(_mm_andnot_si128(mark, r), _mm_and_si128(mark, kBlank));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), r);
        // Š, Œ, Ž and Ÿ (0x8A to 0x9F): rare, taken from the table.
        const __m128i s = _mm_sub_epi8(c, k8A);
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_min_epu8(s, k15), s)))
            for (int j = 0; j < 16; ++j) out[i + j] = table[static_cast<unsigned char>(in[i + j])];
    }
#endif
    for (; i < n; ++i) out[i] = table[static_cast<unsigned char>(in[i])];
}

bool contains(QByteArrayView hay, const QByteArray& needle) {
    if (needle.isEmpty()) return true;
    if (needle.size() > hay.size()) return false;
    return memmem(hay.data(), size_t(hay.size()), needle.constData(), size_t(needle.size())) != nullptr;
}

bool representable(const QString& s) {
    for (QChar c : s)
        if (!cp1252::hasByte(c)) return false;
    return true;
}

// A key in the module's bytes; a key with a character Windows-1252 has no byte for matches nothing.
struct Key {
    QByteArray bytes;
    bool valid = true;
};
Key keyOf(const QString& text, bool lower) {
    if (!representable(text)) return {{}, false};
    return {cp1252::encode(lower ? vb::LCase(text) : text), true};
}

QString padded(const QString& word, bool partiel) { return partiel ? word : u' ' + word + u' '; }

// The first line that begins with "Mat 1": where the New Testament starts (the end when none).
qsizetype newTestamentStart(const QByteArray& text) {
    static const char kMat[] = "Mat 1";
    const char* p = text.constData();
    const qsizetype n = text.size();
    qsizetype from = 0;
    while (from + 5 <= n) {
        const void* at = memmem(p + from, size_t(n - from), kMat, 5);
        if (!at) break;
        const qsizetype i = static_cast<const char*>(at) - p;
        if (i == 0 || isLineEnd(p[i - 1])) return i;
        from = i + 1;
    }
    return n;
}

// The bytes of hitReference of the decoded line.
QByteArrayView referenceOf(QByteArrayView line) {
    const qsizetype colon = line.indexOf(':');
    const qsizetype blank = line.indexOf(' ', colon < 0 ? 0 : colon);
    QByteArrayView kept = blank < 0 ? line : line.first(blank + 1);
    while (!kept.isEmpty() && kept.front() == ' ') kept = kept.sliced(1);
    while (!kept.isEmpty() && kept.back() == ' ') kept.chop(1);
    return kept;
}

}  // namespace

QString hitReference(const QString& line) {
    const qsizetype colon = line.indexOf(u':');
    const qsizetype blank = line.indexOf(u' ', colon < 0 ? 0 : colon);
    return vb::Trim(blank < 0 ? line : line.left(blank + 1));
}

QString hitLine(const QString& line) { return line.left(55) + u"..."_s; }

SearchHits scanTextLines(const QByteArray& text, const TextScanMember& member, const SearchQuery& query) {
    SearchHits hits;
    if (query.words.isEmpty() && member.kind != SearchKind::ExactPhrase) return hits;
    const WorkingTable& table = workingTable();

    // Keys built once: the first word's (or the phrase's), and those of the later words.
    const Key first = member.kind == SearchKind::ExactPhrase
                          ? keyOf(u' ' + query.mots + u' ', true)
                          : keyOf(padded(query.words[0], query.partiel), true);
    if (!first.valid) return hits;
    std::vector<Key> later;  // word k of the word list as a later-word key
    for (const QString& w : query.words) {
        if (member.bookRules)
            later.push_back(keyOf(query.partiel ? w : w + u' ', true));
        else
            later.push_back(keyOf(padded(w, query.partiel), !member.laterWordsKeepCase));
    }
    // The word tested at step i of the word loop: with one word typed, that word again; past the end
    // of the list, the last word.
    const bool oneWordTyped = !query.mots.contains(u' ');
    const int n = query.nbMots == 1 ? 2 : query.nbMots;
    const qsizetype lastWord = query.words.size() - 1;
    auto laterWord = [&](int i) -> const Key& {
        return later[size_t(oneWordTyped ? 0 : std::min<qsizetype>(i, lastWord))];
    };

    const Key exclusion = keyOf(query.exclure, member.bookRules);
    const Key bookPrefix = keyOf(query.range + u' ', false);

    const char* p = text.constData();
    const qsizetype size = text.size();
    qsizetype regionBegin = 0, regionEnd = size;
    if (member.range == SearchRange::OldTestament) regionEnd = newTestamentStart(text);
    if (member.range == SearchRange::NewTestament) regionBegin = newTestamentStart(text);

    auto excluded = [&](QByteArrayView line) {
        if (query.exclure.isEmpty() || !exclusion.valid) return false;
        if (member.bookRules) return contains(lowerCaseBytes(line), exclusion.bytes);
        return contains(line, exclusion.bytes);
    };
    auto inBook = [&](QByteArrayView line) {
        if (member.range != SearchRange::Book) return true;
        return bookPrefix.valid && line.startsWith(bookPrefix.bytes);
    };
    // A hit as hitLine and hitReference give it for the decoded line, decoding only what they keep.
    auto record = [&](QByteArrayView line, bool whole) {
        const QByteArrayView reference = referenceOf(line);
        hits.lines << (member.referenceHits ? cp1252::decode(reference)
                       : whole              ? cp1252::decode(line)
                                            : extractOf(line, 55));
        cp1252::decodeInto(reference, hits.references.appendRow(reference.size()));
    };

    if (member.kind == SearchKind::AnyWord) {
        // Lines holding the first or the second word, in file order. Both keys are looked for in one
        // pass of a byte search of the raw text (FoldedSearch: compared folded only around their
        // anchors); a line holding the first word is listed as such.
        const Key second =
            query.words.size() > 1 ? keyOf(padded(query.words[1], query.partiel), true) : first;
        const ByteTable& fold = member.blankMarks ? table.folded : table.lowered;
        const QByteArrayView region(p, regionEnd);
        const QByteArrayView sample(p + regionBegin, regionEnd - regionBegin);
        const FoldedSearch firstSearch(first.bytes, fold, sample);
        const std::optional<FoldedSearch> secondSearch =
            second.valid ? std::optional<FoldedSearch>(std::in_place, second.bytes, fold, sample)
                         : std::nullopt;
        qsizetype b = regionBegin;  // the start of the line the search is in
        qsizetype from = b;
        while (from < regionEnd) {
            const FoldedSearch::Either found =
                secondSearch ? FoldedSearch::indexOfEither(firstSearch, *secondSearch, region, from)
                             : FoldedSearch::Either{firstSearch.indexIn(region, from), 0};
            if (found.at < 0) break;
            const qsizetype e = findLineEnd(p + found.at, p + regionEnd) - p;
            if (found.at + (found.which == 0 ? firstSearch : *secondSearch).size() > e) {
                from = found.at + 1;  // the key runs over the line end: the line may hold the other one
                continue;
            }
            const qsizetype at = findLineStart(p + b, p + found.at) - p;
            const QByteArrayView line(p + at, e - at);
            if (!excluded(line) && inBook(line)) {
                // A line found by the second word may hold the first one further on.
                const bool holdsFirst =
                    found.which == 0 ||
                    (member.firstWordHitWholeLine && firstSearch.indexIn(QByteArrayView(p, e), at) >= 0);
                record(line, holdsFirst && member.firstWordHitWholeLine);
            }
            b = from = afterLineEnd(p, size, e);
        }
        return hits;
    }

    // All the words and the exact phrase. Every key is looked for in the folded working line, except
    // the later words of fctRechLSG3, which keep their case: a line is a candidate only where the
    // longest folded key occurs, so one byte search over the folded text finds them all. The text is
    // folded a block of whole lines at a time, into a buffer that stays in the cache.
    std::vector<const Key*> foldedKeys = {&first};
    if (member.kind == SearchKind::AllWords && !member.laterWordsKeepCase)
        for (int i = 1; i < n; ++i) foldedKeys.push_back(&laterWord(i));
    for (const Key* key : foldedKeys)
        if (!key->valid) return hits;
    // The driving key is the rarest in the first block of the text (the longest among equals). A later
    // word that keeps its case drives in its lower-case form: a line holding the word holds that too.
    std::vector<Key> loweredLater;
    if (member.kind == SearchKind::AllWords && member.laterWordsKeepCase)
        for (int i = 1; i < n; ++i)
            if (laterWord(i).valid) loweredLater.push_back(keyOf(cp1252::decode(laterWord(i).bytes), true));
    std::vector<const Key*> drivers = foldedKeys;
    for (const Key& key : loweredLater) drivers.push_back(&key);
    const Key* driver = drivers[0];
    if (drivers.size() > 1) {
        // The sample: sixteen slices of 1 KiB spread over the region (all of it when it is smaller),
        // folded, a line end after each so that no key is counted across two of them.
        constexpr qsizetype kSlices = 16, kSlice = 1024;
        const qsizetype regionSize = regionEnd - regionBegin;
        const qsizetype step = regionSize > kSlices * kSlice ? regionSize / kSlices : kSlice;
        QByteArray sample;
        sample.reserve(std::min(regionSize, kSlices * kSlice) + kSlices);
        for (qsizetype start = 0; start < regionSize; start += step) {
            const qsizetype length = std::min(kSlice, regionSize - start);
            const qsizetype at = sample.size();
            sample.resize(at + length);
            foldInto(p + regionBegin + start, length, sample.data() + at, member.blankMarks);
            sample += '\n';
        }
        const qsizetype sampleSize = sample.size();
        // The count stops past `limit`: a key found more often than the best so far cannot drive.
        auto occurrences = [&](const QByteArray& key, qsizetype limit) {
            if (key.isEmpty()) return sampleSize;
            qsizetype count = 0;
            for (const char* at = sample.constData(); at && count <= limit;) {
                const char* end = sample.constData() + sampleSize;
                at = static_cast<const char*>(
                    memmem(at, size_t(end - at), key.constData(), size_t(key.size())));
                if (at) {
                    ++count;
                    ++at;
                }
            }
            return count;
        };
        qsizetype best = occurrences(driver->bytes, sampleSize);
        for (size_t i = 1; i < drivers.size(); ++i) {
            const Key* key = drivers[i];
            if (key->bytes == driver->bytes) continue;  // the same count: it would not drive
            const qsizetype count = occurrences(key->bytes, best);
            if (count < best || (count == best && key->bytes.size() > driver->bytes.size())) {
                driver = key;
                best = count;
            }
        }
    }
    const QByteArray& needle = driver->bytes;
    const qsizetype k = needle.size();
    // The folded keys a candidate line is checked for: a key the driving key holds (the one word
    // typed is its own later word) is in every line the driving key is found in.
    std::vector<const QByteArray*> checked;
    for (const Key* key : foldedKeys)
        if (!needle.contains(key->bytes) &&
            std::none_of(checked.begin(), checked.end(),
                         [&](const QByteArray* c) { return *c == key->bytes; }))
            checked.push_back(&key->bytes);

    // `found`: where in the line the driving key was found.
    auto lineHits = [&](QByteArrayView line, QByteArrayView working, qsizetype found) {
        if (excluded(line) || !inBook(line)) return false;
        for (const QByteArray* key : checked)
            if (!contains(working, *key)) return false;
        if (member.kind == SearchKind::AllWords && member.laterWordsKeepCase) {
            // Without marks to blank, the line itself is the working line.
            const QByteArray blanked = member.blankMarks ? mapBytes(line, table.blanked) : QByteArray();
            const QByteArrayView keptCase = member.blankMarks ? QByteArrayView(blanked) : line;
            for (int i = 1; i < n; ++i) {
                const Key& key = laterWord(i);
                if (!key.valid) return false;
                // Most often the word stands where the driving key was found, in the case typed.
                if (keptCase.sliced(found).startsWith(key.bytes)) continue;
                if (!contains(keptCase, key.bytes)) return false;
            }
        }
        return true;
    };

    // The driving key is looked for with a byte search of the raw text (FoldedSearch: compared folded
    // only around its anchors); each line where it occurs is checked whole, once, folded first when
    // a further key is looked for in it.
    const bool foldLines = !checked.empty();
    const FoldedSearch search(needle, member.blankMarks ? table.folded : table.lowered,
                              QByteArrayView(p + regionBegin, regionEnd - regionBegin));
    const QByteArrayView region(p, regionEnd);
    QByteArray lineFolded;
    qsizetype from = regionBegin;
    while (from < regionEnd) {
        const qsizetype at = search.indexIn(region, from);
        if (at < 0) break;
        const qsizetype e = findLineEnd(p + at, p + regionEnd) - p;
        if (at + k > e) {  // the key runs over the line end: no line holds it here
            from = at + 1;
            continue;
        }
        const qsizetype b = findLineStart(p + regionBegin, p + at) - p;
        const QByteArrayView line(p + b, e - b);
        if (foldLines) {
            if (lineFolded.size() < line.size()) lineFolded.resize(line.size());
            foldInto(line.data(), line.size(), lineFolded.data(), member.blankMarks);
        }
        const QByteArrayView working(lineFolded.constData(), foldLines ? line.size() : 0);
        if (lineHits(line, working, at - b)) record(line, false);
        from = afterLineEnd(p, size, e);  // a line gives one hit
    }
    return hits;
}

}  // namespace kestrin
