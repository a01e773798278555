#include "concordance/concordance_scan.h"

#include <array>
#include <cstring>

#include "common/cp1252.h"
#include "common/vbstring.h"

namespace kestrin {
namespace {

bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

const std::array<char, 256>& lowerTable() {
    static const std::array<char, 256> table = [] {
        std::array<char, 256> t{};
        for (int b = 0; b < 256; ++b) {
            const QChar lower = vb::LCaseChar(cp1252::toChar(static_cast<unsigned char>(b)));
            t[b] = cp1252::hasByte(lower) ? cp1252::toByte(lower) : static_cast<char>(b);
        }
        return t;
    }();
    return table;
}

// The next place at or after `from` where `word` occurs in `hay`, or -1.
qsizetype find(const QByteArray& hay, const QByteArray& word, qsizetype from) {
    if (from > hay.size()) return -1;
    if (word.isEmpty()) return from;
    const void* at =
        memmem(hay.constData() + from, size_t(hay.size() - from), word.constData(), size_t(word.size()));
    return at ? static_cast<const char*>(at) - hay.constData() : -1;
}

}  // namespace

ScanWord::ScanWord(const QString& word) {
    for (QChar c : word)
        if (!cp1252::hasByte(c)) representable = false;
    bytes = cp1252::encode(word);
}

QByteArray lowerCaseBytes(QByteArrayView bytes) {
    const auto& t = lowerTable();
    QByteArray out(bytes.size(), Qt::Uninitialized);
    char* o = out.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) o[i] = t[static_cast<unsigned char>(bytes[i])];
    return out;
}

void forEachLineHolding(const QByteArray& text, const ScanWord& word, Letters letters,
                        const std::function<void(QByteArrayView line, qsizetype lineBegin)>& onLine) {
    if (!word.representable) return;
    const bool fold = letters == Letters::AnyCase;
    const QByteArray hay = fold ? lowerCaseBytes(text) : text;
    const QByteArray needle = fold ? lowerCaseBytes(word.bytes) : word.bytes;
    const char* p = text.constData();
    const qsizetype n = text.size();
    const qsizetype k = needle.size();
    qsizetype floor = 0;  // a line starts here, at or before the line of `from`
    qsizetype from = 0;
    while (from < n) {
        const qsizetype at = find(hay, needle, from);
        if (at < 0 || at >= n) return;
        qsizetype begin = at;
        while (begin > floor && !isLineEnd(p[begin - 1])) --begin;
        qsizetype end = at;
        while (end < n && !isLineEnd(p[end])) ++end;
        if (at + k > end) {  // the word runs over the line end: no line holds it here
            floor = begin;
            from = at + 1;
            continue;
        }
        onLine(QByteArrayView(p + begin, end - begin), begin);
        qsizetype next = end;
        if (next < n && p[next] == '\r') ++next;
        if (next < n && p[next] == '\n') ++next;
        floor = from = next;
    }
}

void forEachFieldHolding(const QByteArray& text, const ScanWord& word, Letters letters,
                         const std::function<void(QByteArrayView field)>& onField) {
    if (!word.representable) return;
    const bool fold = letters == Letters::AnyCase;
    const QByteArray hay = fold ? lowerCaseBytes(text) : text;
    const QByteArray needle = fold ? lowerCaseBytes(word.bytes) : word.bytes;
    const char* p = text.constData();
    const qsizetype n = text.size();
    const qsizetype k = needle.size();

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
        const qsizetype at = find(hay, needle, from);
        if (at < 0 || at >= n) return;
        if (lineBegin < 0 || at > lineEnd) {
            qsizetype begin = at;
            while (begin > floor && !isLineEnd(p[begin - 1])) --begin;
            qsizetype end = at;
            while (end < n && !isLineEnd(p[end])) ++end;
            lineBegin = begin;
            lineEnd = end;
            readField(begin);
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
