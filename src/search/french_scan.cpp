#include <array>
#include <cstring>

#include "common/cp1252.h"
#include "common/vbstring.h"
#include "concordance/concordance_scan.h"
#include "search/fct_rech_lsg.h"

namespace kestrin {
namespace {

bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

// The working line's bytes: ".", "," and ";" become blanks; with `lower` the letters are lower-cased
// (Windows-1252 letters, accented ones included).
struct WorkingTable {
    std::array<char, 256> folded{}, blanked{};
    WorkingTable() {
        QByteArray all(256, Qt::Uninitialized);
        for (int b = 0; b < 256; ++b) all[b] = static_cast<char>(b);
        const QByteArray lower = lowerCaseBytes(all);
        for (int b = 0; b < 256; ++b) {
            const bool mark = b == '.' || b == ',' || b == ';';
            folded[b] = mark ? ' ' : lower[b];
            blanked[b] = mark ? ' ' : static_cast<char>(b);
        }
    }
};
const WorkingTable& workingTable() {
    static const WorkingTable t;
    return t;
}

QByteArray mapBytes(QByteArrayView bytes, const std::array<char, 256>& table) {
    QByteArray out(bytes.size(), Qt::Uninitialized);
    char* o = out.data();
    const unsigned char* in = reinterpret_cast<const unsigned char*>(bytes.data());
    for (qsizetype i = 0; i < bytes.size(); ++i) o[i] = table[in[i]];
    return out;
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

}  // namespace

QString hitReference(const QString& line) {
    const qsizetype colon = line.indexOf(u':');
    const qsizetype blank = line.indexOf(u' ', colon < 0 ? 0 : colon);
    return vb::Trim(blank < 0 ? line : line.left(blank + 1));
}

QString hitLine(const QString& line) { return line.left(55) + u"..."_qs; }

std::vector<SearchHit> scanFrenchText(const QByteArray& text, const FrenchScanMember& member,
                                      const FrenchQuery& query) {
    std::vector<SearchHit> hits;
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
    auto record = [&](QByteArrayView line, bool whole) {
        const QString stored = cp1252::decode(line);
        hits.push_back({whole ? stored : hitLine(stored), hitReference(stored)});
    };

    if (member.kind == SearchKind::AnyWord) {
        // Lines holding the first or the second word: every line of the range is looked at.
        const Key second =
            query.words.size() > 1 ? keyOf(padded(query.words[1], query.partiel), true) : first;
        qsizetype b = regionBegin;
        while (b < regionEnd) {
            qsizetype e = b;
            while (e < regionEnd && !isLineEnd(p[e])) ++e;
            const QByteArrayView line(p + b, e - b);
            if (!excluded(line) && inBook(line)) {
                const QByteArray working = mapBytes(line, table.folded);
                if (contains(working, first.bytes))
                    record(line, member.firstWordHitWholeLine);
                else if (second.valid && contains(working, second.bytes))
                    record(line, false);
            }
            if (e < size && p[e] == '\r') ++e;
            if (e < size && p[e] == '\n') ++e;
            b = e;
        }
        return hits;
    }

    // All the words and the exact phrase: a line is a candidate only where the first key occurs in
    // the working text, so one byte search over the folded bytes finds them all.
    const QByteArray folded =
        mapBytes(QByteArrayView(p + regionBegin, regionEnd - regionBegin), table.folded);
    const char* f = folded.constData();
    const qsizetype fn = folded.size();
    const qsizetype k = first.bytes.size();
    qsizetype from = 0, floor = 0;
    while (from <= fn) {
        qsizetype at;
        if (k == 0) {
            if (from >= fn) break;
            at = from;
        } else {
            const void* hit = from + k <= fn
                                  ? memmem(f + from, size_t(fn - from), first.bytes.constData(), size_t(k))
                                  : nullptr;
            if (!hit) break;
            at = static_cast<const char*>(hit) - f;
        }
        qsizetype b = at;
        while (b > floor && !isLineEnd(f[b - 1])) --b;
        qsizetype e = at;
        while (e < fn && !isLineEnd(f[e])) ++e;
        qsizetype next = e;
        if (next < fn && f[next] == '\r') ++next;
        if (next < fn && f[next] == '\n') ++next;
        if (at + k > e) {  // the key runs over the line end: no line holds it here
            floor = b;
            from = at + 1;
            continue;
        }
        const QByteArrayView line(p + regionBegin + b, e - b);
        const QByteArrayView working(f + b, e - b);
        bool hit = !excluded(line) && inBook(line);
        if (hit && member.kind == SearchKind::AllWords) {
            const QByteArray keptCase =
                member.laterWordsKeepCase ? mapBytes(line, table.blanked) : QByteArray();
            for (int i = 1; hit && i < n; ++i) {
                const Key& key = laterWord(i);
                hit = key.valid &&
                      contains(member.laterWordsKeepCase ? QByteArrayView(keptCase) : working, key.bytes);
            }
        }
        if (hit) record(line, false);
        if (next == e) break;  // the last line
        floor = from = next;
    }
    return hits;
}

}  // namespace kestrin
