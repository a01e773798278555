#include "concordance/concordance_scan.h"

#include <algorithm>
#include <array>

#include "common/byte_search.h"
#include "common/cp1252.h"

namespace kestrin {
namespace {

// The search for `word` in the raw bytes: as they stand, or as their lower-case form holds it; a
// word that must be bounded, only where its bounds stand.
FoldedSearch searchFor(const QByteArray& text, const ScanWord& word, Letters letters) {
    const ByteSet* bounds = word.bounded() ? &word.bounds : nullptr;
    if (letters == Letters::Exact)
        return FoldedSearch(word.bytes, sameBytesTable(), text, bounds, word.sides());
    return FoldedSearch(lowerCaseBytes(word.bytes), lowerCaseTable(), text, bounds, word.sides());
}

}  // namespace

ScanWord::ScanWord(const QString& word)
    : bytes(cp1252::encode(word)), representable(cp1252::hasBytes(word)) {}

ScanWord::ScanWord(const QString& mot, const ByteSet& wordBounds, const VerseKeyShape& verseKeys)
    : ScanWord(mot) {
    qsizetype begin = 0, end = mot.size();
    while (begin < end && mot[begin] == u' ') ++begin;
    while (end > begin && mot[end - 1] == u' ') --end;
    if (begin == end) return;  // blanks alone
    bytes = cp1252::encode(mot.sliced(begin, end - begin));
    boundBefore = begin > 0;
    boundAfter = end < mot.size();
    bounds = wordBounds;
    keys = &verseKeys;
}

void forEachLineHolding(const QByteArray& text, const ScanWord& word, Letters letters,
                        const std::function<void(QByteArrayView line, qsizetype lineBegin)>& onLine) {
    if (!word.representable) return;
    const FoldedSearch search = searchFor(text, word, letters);
    forEachLineFound(
        text, 0, text.size(),
        [&](qsizetype from) {
            return FoundKey{search.indexIn(text, from), search.size()};
        },
        // A bounded word is never taken in the verse key that begins its line, which lies in the
        // line's first bytes.
        [&](QByteArrayView line, qsizetype at) {
            return !word.bounded() || at >= kVerseKeyReach || at >= word.verseTextStart(line);
        },
        [&](QByteArrayView line, qsizetype) { onLine(line, line.data() - text.constData()); });
}

void forEachFieldHolding(const QByteArray& text, const ScanWord& word, Letters letters,
                         const std::function<void(QByteArrayView field)>& onField) {
    if (!word.representable) return;
    const FoldedSearch search = searchFor(text, word, letters);
    const char* p = text.constData();
    const qsizetype n = text.size();
    const qsizetype k = search.size();

    // The line being read, where its verse text starts, and its field read last: its text and its
    // end (a comma or the line end).
    qsizetype lineBegin = -1, lineEnd = -1, verseText = 0;
    qsizetype textBegin = 0, textEnd = 0, rawEnd = 0;
    auto readField = [&](qsizetype start) {
        qsizetype i = start;
        while (i < lineEnd && (p[i] == ' ' || p[i] == '\t')) ++i;
        if (i < lineEnd && p[i] == '"') {
            textBegin = textEnd = i + 1;
            while (textEnd < lineEnd && p[textEnd] != '"') ++textEnd;
            rawEnd = textEnd;
            while (rawEnd < lineEnd && p[rawEnd] != ',') ++rawEnd;
        } else {
            textBegin = textEnd = i;
            while (textEnd < lineEnd && p[textEnd] != ',') ++textEnd;
            rawEnd = textEnd;
        }
    };

    qsizetype floor = 0;
    qsizetype from = 0;
    while (from < n) {
        const qsizetype at = search.indexIn(text, from);
        if (at < 0 || at >= n) return;
        if (lineBegin < 0 || at > lineEnd) {
            lineBegin = findLineStart(p + floor, p + at) - p;
            lineEnd = findLineEnd(p + at, p + n) - p;
            verseText = lineBegin + word.verseTextStart(QByteArrayView(p + lineBegin, lineEnd - lineBegin));
            readField(lineBegin);
        }
        while (rawEnd < at) readField(rawEnd + 1);  // the comma at rawEnd belongs to no field
        floor = lineBegin;
        if (at >= textBegin && at >= verseText && at + k <= textEnd) {
            onField(QByteArrayView(p + textBegin, textEnd - textBegin));
            from = rawEnd + 1;  // the next field, or past this line's end
        } else {
            from = at + 1;
        }
    }
}

}  // namespace kestrin
