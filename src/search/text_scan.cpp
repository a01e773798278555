#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "common/byte_search.h"
#include "common/cp1252.h"
#include "common/vbstring.h"
#include "common/verse_lines.h"
#include "common/word_bounds.h"
#include "search/fct_rech_lsg.h"

using namespace Qt::StringLiterals;

namespace kestrin {
namespace {

bool isMark(int b) { return b == '.' || b == ',' || b == ';'; }

// The working line's tables: lower case with ".", "," and ";" as blanks; ".", "," and ";" as
// blanks with the case kept.
struct WorkingTables {
    ByteTable folded{}, blanked{};
    WorkingTables() {
        const ByteTable& lower = lowerCaseTable();
        for (int b = 0; b < 256; ++b) {
            folded[size_t(b)] = isMark(b) ? ' ' : lower[size_t(b)];
            blanked[size_t(b)] = isMark(b) ? ' ' : static_cast<char>(b);
        }
    }
};
const WorkingTables& workingTables() {
    static const WorkingTables t;
    return t;
}

// The bytes that bound a member's words: those of its text's coding (common/word_bounds.h).
ByteSet memberBounds(const TextScanMember& member) {
    return wordBounds(member.codingFont ? QStringView(member.codingFont) : QStringView(), member.blankMarks);
}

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

// Where the verse text of a stored line starts: after its reference, which is never searched
// (common/verse_lines.h).
qsizetype verseBegin(QByteArrayView line) { return searchReferenceLength(line); }

// The bytes of hitReference of the decoded line: what comes before its verse text (which starts at
// `begin`), without the blanks around it.
QByteArrayView referenceOf(QByteArrayView line, qsizetype begin) {
    QByteArrayView kept = line.first(begin);
    while (!kept.isEmpty() && kept.front() == ' ') kept = kept.sliced(1);
    while (!kept.isEmpty() && kept.back() == ' ') kept.chop(1);
    return kept;
}

bool contains(QByteArrayView hay, const QByteArray& needle) {
    if (needle.isEmpty()) return true;
    if (needle.size() > hay.size()) return false;
    return memmem(hay.data(), size_t(hay.size()), needle.constData(), size_t(needle.size())) != nullptr;
}

// Of several keys that every hit holds, the one whose byte search has the fewest places to check.
const FoldedSearch& rarest(const std::vector<const FoldedSearch*>& keys) {
    const FoldedSearch* best = keys.front();
    for (const FoldedSearch* key : keys)
        if (key->expectedPlaces() < best->expectedPlaces() ||
            (key->expectedPlaces() == best->expectedPlaces() && key->size() > best->size()))
            best = key;
    return *best;
}

// One member's scan of one text for one query.
class TextScan {
public:
    TextScan(const QByteArray& text, const TextScanMember& member, const SearchQuery& query)
        : text_(text), member_(member), query_(query), bounds_(memberBounds(member)) {
        wholeWords_ = member.kind == SearchKind::ExactPhrase || !query.partiel;
        const WorkingTables& tables = workingTables();
        fold_ = member.blankMarks ? &tables.folded : &lowerCaseTable();
        keptCase_ = member.blankMarks ? &tables.blanked : &sameBytesTable();
        if (member.range == SearchRange::OldTestament) regionEnd_ = newTestamentStart(text);
        if (member.range == SearchRange::NewTestament) regionBegin_ = newTestamentStart(text);
        exclusion_ =
            cp1252::hasBytes(query.exclure) ? std::optional(cp1252::encode(query.exclure)) : std::nullopt;
        if (exclusion_ && member.exclusionAnyCase) *exclusion_ = lowerCaseBytes(*exclusion_);
        if (cp1252::hasBytes(query.range)) bookPrefix_ = cp1252::encode(query.range + u' ');
    }

    SearchHits allWords();
    SearchHits anyWord();
    SearchHits phrase();

private:
    // The byte search of a word through `table` (its bytes folded the same way); none when
    // Windows-1252 has no byte for one of its characters. A word looked for only within the lines
    // found (one that keeps its case) chooses its anchors without sampling the text.
    std::optional<FoldedSearch> searchOf(const QString& word, const ByteTable& table) const {
        if (!inLine(word)) return std::nullopt;
        return searchOfBytes(mapBytes(cp1252::encode(word), table), table);
    }
    // The byte search of folded bytes: found only as a whole word unless words may stand inside
    // longer ones, so that the byte search itself passes over the places where a short word's
    // letters stand inside longer words.
    FoldedSearch searchOfBytes(QByteArray folded, const ByteTable& table) const {
        return FoldedSearch(std::move(folded), table, &table == fold_ ? region() : QByteArrayView(),
                            wholeWords_ ? &bounds_ : nullptr);
    }
    // A word that Windows-1252 cannot write, or that holds a line end, stands in no line.
    static bool inLine(const QString& word) {
        return cp1252::hasBytes(word) && !word.contains(u'\r') && !word.contains(u'\n');
    }
    QByteArrayView region() const {
        return QByteArrayView(text_.constData() + regionBegin_, regionEnd_ - regionBegin_);
    }
    // Every line of the range that a key found by `find` stands in, in order; a key of no bytes
    // stands in every line.
    template <typename Find, typename OnLine>
    void forEachCandidate(Find&& find, OnLine&& onLine) const {
        forEachLineFound(QByteArrayView(text_), regionBegin_, regionEnd_, find, onLine);
    }
    // Every line of the range that holds the rarest of `keys` (at least one), with that key and where
    // in the line it was found first.
    template <typename OnLine>
    void forEachLineWithRarest(const std::vector<const FoldedSearch*>& keys, OnLine&& onLine) const {
        const FoldedSearch& driver = rarest(keys);
        const QByteArrayView text(text_);
        forEachCandidate(
            [&](qsizetype from) {
                return FoundKey{driver.indexIn(text, from), driver.size()};
            },
            [&](QByteArrayView line, qsizetype at) { onLine(line, driver, at); });
    }
    // The range's book and the exclusion; the word tests come after.
    bool mayHold(QByteArrayView line) const {
        if (member_.range == SearchRange::Book && (!bookPrefix_ || !line.startsWith(*bookPrefix_)))
            return false;
        if (query_.exclure.isEmpty() || !exclusion_) return true;
        if (member_.exclusionAnyCase) return !contains(lowerCaseBytes(line), *exclusion_);
        return !contains(line, *exclusion_);
    }
    bool bounded(QByteArrayView line, qsizetype begin, qsizetype at, qsizetype end) const {
        return (at == begin || bounds_[static_cast<unsigned char>(line[at - 1])]) &&
               (end == line.size() || bounds_[static_cast<unsigned char>(line[end])]);
    }
    // Whether the verse text (from `begin`) holds the word: anywhere when words may stand inside
    // longer ones, else as a whole word. The word is tried first at `at`, where the search found its
    // key (most often it stands there), then looked for from `from` on.
    bool holds(const FoldedSearch& word, QByteArrayView line, qsizetype begin, qsizetype at,
               qsizetype from) const {
        if (standsAt(word, line, begin, at)) return true;
        for (at = word.indexIn(line, std::max(begin, from)); at >= 0; at = word.indexIn(line, at + 1))
            if (standsAt(word, line, begin, at)) return true;
        return false;
    }
    bool standsAt(const FoldedSearch& word, QByteArrayView line, qsizetype begin, qsizetype at) const {
        return at >= begin && word.occursAt(line, at) &&
               (query_.partiel || bounded(line, begin, at, at + word.size()));
    }
    // Whether the verse text (from `begin`) holds the phrase's words one after the other: tried first
    // with word `j` at `at`, where the search found it (most often the phrase stands there).
    bool holdsPhrase(const std::vector<FoldedSearch>& words, QByteArrayView line, qsizetype begin, size_t j,
                     qsizetype at) const;
    // Whether the phrase stands with its word `j` at `at`.
    bool phraseAt(const std::vector<FoldedSearch>& words, size_t j, QByteArrayView line, qsizetype begin,
                  qsizetype at) const;
    // A hit as hitLine and hitReference give it for the decoded line, decoding only what they keep.
    // `begin` is where the line's verse text starts.
    void record(QByteArrayView line, qsizetype begin, bool whole) {
        const QByteArrayView reference = referenceOf(line, begin);
        QChar* row = hits_.references.appendRow(reference.size());
        cp1252::decodeInto(reference, row);
        // A hit listed by its reference copies the row just decoded.
        hits_.lines << (member_.referenceHits ? QString(row, reference.size())
                        : whole               ? cp1252::decode(line)
                                              : extractOf(line, 55));
    }

    const QByteArray& text_;
    const TextScanMember& member_;
    const SearchQuery& query_;
    const ByteSet bounds_;       // a line end among them
    bool wholeWords_;            // words found only whole (not inside longer ones)
    const ByteTable* fold_;      // the first word's table (every word's but fctRechLSG3's later ones)
    const ByteTable* keptCase_;  // the table of later words that keep their case
    qsizetype regionBegin_ = 0, regionEnd_ = text_.size();
    std::optional<QByteArray> exclusion_, bookPrefix_;
    SearchHits hits_;
};

// Every word of the word loop: the first in any case, the later ones in any case or as typed.
SearchHits TextScan::allWords() {
    // Word i of the loop: with one word, that word again; past the end of the list, the last.
    const int n = query_.nbMots == 1 ? 2 : query_.nbMots;
    const qsizetype lastWord = query_.words.size() - 1;
    struct Wanted {
        QString word;
        const ByteTable* table;
    };
    std::vector<Wanted> wanted = {{query_.words[0], fold_}};
    for (int i = 1; i < n; ++i)
        wanted.push_back(
            {query_.words[std::min<qsizetype>(i, lastWord)], member_.laterWordsKeepCase ? keptCase_ : fold_});

    // The words a hit must hold, each once.
    std::vector<FoldedSearch> words;
    auto among = [](const std::vector<FoldedSearch>& list, const FoldedSearch& search) {
        return std::any_of(list.begin(), list.end(), [&](const FoldedSearch& s) {
            return s.key() == search.key() && &s.table() == &search.table();
        });
    };
    for (const Wanted& w : wanted) {
        std::optional<FoldedSearch> search = searchOf(w.word, *w.table);
        if (!search) return {};
        if (!among(words, *search)) words.push_back(*std::move(search));
    }
    // The keys that can drive the search: a word that keeps its case drives in its lower-case form.
    std::vector<FoldedSearch> lowered;
    for (const FoldedSearch& word : words) {
        if (&word.table() == fold_) continue;
        FoldedSearch search = searchOfBytes(mapBytes(word.key(), *fold_), *fold_);
        if (!among(words, search) && !among(lowered, search)) lowered.push_back(std::move(search));
    }
    std::vector<const FoldedSearch*> drivers;
    for (const FoldedSearch& s : words)
        if (&s.table() == fold_) drivers.push_back(&s);
    for (const FoldedSearch& s : lowered) drivers.push_back(&s);
    forEachLineWithRarest(drivers, [&](QByteArrayView line, const FoldedSearch& driver, qsizetype at) {
        if (!mayHold(line)) return;
        const qsizetype begin = verseBegin(line);
        for (const FoldedSearch& word : words)
            // The driving word's first place in the line is where it was found.
            if (!holds(word, line, begin, at, &word == &driver ? at + 1 : begin)) return;
        record(line, begin, false);
    });
    return std::move(hits_);
}

// The first word or the second (a third is never looked for); over the Old and New Testaments a
// line that holds the first is listed whole.
SearchHits TextScan::anyWord() {
    const std::optional<FoldedSearch> first = searchOf(query_.words[0], *fold_);
    if (!first) return {};
    const std::optional<FoldedSearch> second =
        query_.words.size() > 1 ? searchOf(query_.words[1], *fold_) : first;
    const QByteArrayView text(text_);
    forEachCandidate(
        [&](qsizetype from) -> FoundKey {
            if (!second) return {first->indexIn(text, from), first->size()};
            // Both words looked for in one pass.
            const FoldedSearch::Either found = FoldedSearch::indexOfEither(*first, *second, text, from);
            return {found.at, found.which == 1 ? second->size() : first->size()};
        },
        [&](QByteArrayView line, qsizetype at) {
            if (!mayHold(line)) return;
            const qsizetype begin = verseBegin(line);
            // Neither word stands in the line before the place where one of them was found.
            const bool holdsFirst = holds(*first, line, begin, at, at);
            if (holdsFirst || (second && holds(*second, line, begin, at, at)))
                record(line, begin, holdsFirst && member_.firstWordHitWholeLine);
        });
    return std::move(hits_);
}

bool TextScan::phraseAt(const std::vector<FoldedSearch>& words, size_t j, QByteArrayView line,
                        qsizetype begin, qsizetype at) const {
    if (at < begin || !words[j].occursAt(line, at)) return false;
    auto bound = [&](qsizetype i) { return bounds_[static_cast<unsigned char>(line[i])]; };
    qsizetype end = at + words[j].size();
    for (size_t i = j + 1; i < words.size(); ++i) {
        const qsizetype gap = end;
        while (end < line.size() && bound(end)) ++end;
        if (end == gap || !words[i].occursAt(line, end)) return false;
        end += words[i].size();
    }
    qsizetype start = at;
    for (size_t i = j; i-- > 0;) {
        const qsizetype gap = start;
        while (start > begin && bound(start - 1)) --start;
        start -= words[i].size();
        if (start + words[i].size() == gap || start < begin || !words[i].occursAt(line, start)) return false;
    }
    return bounded(line, begin, start, end);
}

bool TextScan::holdsPhrase(const std::vector<FoldedSearch>& words, QByteArrayView line, qsizetype begin,
                           size_t j, qsizetype at) const {
    if (phraseAt(words, j, line, begin, at)) return true;
    // The first word stands nowhere before the place where it drove the search.
    const FoldedSearch& first = words.front();
    for (qsizetype from = first.indexIn(line, j == 0 ? at + 1 : begin); from >= 0;
         from = first.indexIn(line, from + 1))
        if (phraseAt(words, 0, line, begin, from)) return true;
    return false;
}

// The words of the phrase one after the other, whatever bounds them in the text and as typed.
SearchHits TextScan::phrase() {
    if (!inLine(query_.mots)) return {};
    std::vector<FoldedSearch> words;
    const QByteArray typed = cp1252::encode(query_.mots);
    for (qsizetype i = 0; i < typed.size();) {
        if (bounds_[static_cast<unsigned char>(typed[i])]) {
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < typed.size() && !bounds_[static_cast<unsigned char>(typed[end])]) ++end;
        words.push_back(searchOfBytes(mapBytes(typed.sliced(i, end - i), *fold_), *fold_));
        i = end;
    }
    // A phrase of no word finds nothing (the search window runs none).
    if (words.empty()) return {};
    std::vector<const FoldedSearch*> drivers;
    for (const FoldedSearch& w : words) drivers.push_back(&w);
    forEachLineWithRarest(drivers, [&](QByteArrayView line, const FoldedSearch& driver, qsizetype at) {
        const size_t j = size_t(&driver - words.data());
        if (!mayHold(line)) return;
        const qsizetype begin = verseBegin(line);
        if (holdsPhrase(words, line, begin, j, at)) record(line, begin, false);
    });
    return std::move(hits_);
}

}  // namespace

QString hitReference(const QString& line) {
    return vb::Trim(line.left(searchReferenceLength(QStringView(line))));
}

QString hitLine(const QString& line) { return line.left(55) + u"..."_s; }

QStringList splitSearchWords(const QString& mots, const TextScanMember* member, bool partiel) {
    QStringList words = mots.split(u' ', Qt::SkipEmptyParts);
    if (!member || (partiel && member->kind != SearchKind::ExactPhrase)) return words;
    const ByteSet bounds = memberBounds(*member);
    const auto boundsOnly = [&](const QString& word) {
        return std::all_of(word.begin(), word.end(), [&](QChar c) {
            return cp1252::hasByte(c) && bounds[static_cast<unsigned char>(cp1252::toByte(c))];
        });
    };
    if (std::all_of(words.begin(), words.end(), boundsOnly)) words.clear();
    return words;
}

SearchHits scanTextLines(const QByteArray& text, const TextScanMember& member, const SearchQuery& query) {
    if (query.words.isEmpty()) return {};
    TextScan scan(text, member, query);
    switch (member.kind) {
        case SearchKind::AllWords:
            return scan.allWords();
        case SearchKind::AnyWord:
            return scan.anyWord();
        case SearchKind::ExactPhrase:
            return scan.phrase();
    }
    return {};
}

}  // namespace kestrin
