#include "concordance/concordance_scan.h"

#include <array>

#include "common/byte_search.h"
#include "common/cp1252.h"

namespace kestrin {
namespace {

// The search for `word` in the raw bytes: as they stand, or as their lower-case form holds it.
FoldedSearch searchFor(const QByteArray& text, const ScanWord& word, Letters letters) {
    if (letters == Letters::Exact) return FoldedSearch(word.bytes, sameBytesTable(), text);
    return FoldedSearch(lowerCaseBytes(word.bytes), lowerCaseTable(), text);
}

}  // namespace

ScanWord::ScanWord(const QString& word)
    : bytes(cp1252::encode(word)), representable(cp1252::hasBytes(word)) {}

void forEachLineHolding(const QByteArray& text, const ScanWord& word, Letters letters,
                        const std::function<void(QByteArrayView line, qsizetype lineBegin)>& onLine) {
    if (!word.representable) return;
    const FoldedSearch search = searchFor(text, word, letters);
    forEachLineFound(
        text, 0, text.size(),
        [&](qsizetype from) {
            return FoundKey{search.indexIn(text, from), search.size()};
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

    // The line being read and its field read last: its text and its end (a comma or the line end).
    qsizetype lineBegin = -1, lineEnd = -1;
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
            readField(lineBegin);
        }
        while (rawEnd < at) readField(rawEnd + 1);  // the comma at rawEnd belongs to no field
        floor = lineBegin;
        if (at >= textBegin && at + k <= textEnd) {
            onField(QByteArrayView(p + textBegin, textEnd - textBegin));
            from = rawEnd + 1;  // the next field, or past this line's end
        } else {
            from = at + 1;
        }
    }
}

}  // namespace kestrin
