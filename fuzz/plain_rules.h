#pragma once
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QRegularExpression>
#include <QStringList>
#include <array>
#include <functional>
#include <utility>

#include "common/cp1252.h"
#include "common/vbstring.h"
#include "common/verse_lines.h"
#include "morphology_greek/morph_search.h"

// The line and field rules of the module files, read plainly (slow and simple), for the fuzz
// targets to check the fast readers against.
namespace kestrin::fuzz {

// A line ends at CR LF, at a lone CR or at a lone LF; the last line needs no line end.
inline QList<QByteArray> plainLines(const QByteArray& bytes) {
    QList<QByteArray> lines;
    QByteArray line;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '\r' || c == '\n') {
            lines << line;
            line.clear();
            if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        } else {
            line += c;
        }
    }
    if (!line.isEmpty()) lines << line;
    return lines;
}

// The fields of a file: separated by commas and by line ends (CR, LF or CR LF); blanks and tabs
// before a field are skipped; a field that begins with a double quote runs to the next double
// quote, across commas and line ends alike (the quotes are not part of it, and what follows the
// closing quote up to the next comma or line end is dropped); any other field runs to the next
// comma or line end. A comma before a line end or the end of the file leaves an empty field; an
// empty line gives an empty field; an empty file has no field.
inline QList<QByteArray> plainFields(const QByteArray& bytes) {
    QList<QByteArray> fields;
    const qsizetype n = bytes.size();
    auto isEnd = [&](qsizetype i) { return bytes[i] == ',' || bytes[i] == '\r' || bytes[i] == '\n'; };
    qsizetype i = 0;
    while (n > 0) {
        while (i < n && (bytes[i] == ' ' || bytes[i] == '\t')) ++i;
        if (i < n && bytes[i] == '"') {
            const qsizetype close = bytes.indexOf('"', i + 1);
            fields << bytes.mid(i + 1, (close < 0 ? n : close) - i - 1);
            i = close < 0 ? n : close + 1;
            while (i < n && !isEnd(i)) ++i;
        } else {
            const qsizetype start = i;
            while (i < n && !isEnd(i)) ++i;
            fields << bytes.mid(start, i - start);
        }
        if (i < n && bytes[i] == ',') {
            ++i;
            continue;
        }
        if (i < n && bytes[i] == '\r') ++i;
        if (i < n && bytes[i] == '\n') ++i;
        if (i >= n) break;
    }
    return fields;
}

// The fields of one line as the concordance reads them, as where each field's text begins and
// ends: separated by commas; blanks and tabs before a field skipped; a field that begins with a
// double quote is the text up to the next double quote of the line (or the line's end), and what
// follows it up to the next comma is dropped.
inline QList<std::pair<qsizetype, qsizetype>> concordanceFieldSpans(const QByteArray& line) {
    QList<std::pair<qsizetype, qsizetype>> fields;
    qsizetype i = 0;
    const qsizetype n = line.size();
    while (true) {
        while (i < n && (line[i] == ' ' || line[i] == '\t')) ++i;
        qsizetype end;
        if (i < n && line[i] == '"') {
            const qsizetype close = line.indexOf('"', i + 1);
            end = close < 0 ? n : close;
            fields.append({i + 1, end});
            end = line.indexOf(',', end);
            if (end < 0) end = n;
        } else {
            end = line.indexOf(',', i);
            if (end < 0) end = n;
            fields.append({i, end});
        }
        if (end >= n) break;
        i = end + 1;
    }
    return fields;
}

// The fields' texts.
inline QList<QByteArray> concordanceFields(const QByteArray& line) {
    QList<QByteArray> fields;
    for (const auto& [begin, end] : concordanceFieldSpans(line)) fields << line.mid(begin, end - begin);
    return fields;
}

// Where a line's verse text starts, read plainly: past the verse key of `shape` that opens it (one
// of its codes, its separator, the chapter's digits, its separator, the verse's digits, then its
// closing byte or the line's end; for a code that may take the verse alone, the verse's digits after
// the first separator), when it ends within the line's first 64 bytes; at 0 when there is none.
inline QRegularExpression plainVerseKey(const kestrin::VerseKeyShape& shape) {
    const auto sep = [](char c) { return QRegularExpression::escape(QString(QChar::fromLatin1(c))); };
    const auto alternatives = [](const auto& codes) {
        QStringList out;
        for (const QByteArray& code : codes) out << QRegularExpression::escape(QString::fromLatin1(code));
        return out.join(u'|');
    };
    const QString codes = alternatives(shape.codes);
    const QString end = QStringLiteral("(?:") + sep(shape.afterVerse) + QStringLiteral("|$)");
    QString pattern = QStringLiteral("^(?:(?:") + codes + QStringLiteral(")") + sep(shape.beforeChapter) +
                      QStringLiteral("[0-9]+") + sep(shape.beforeVerse) + QStringLiteral("[0-9]+") + end;
    if (!shape.versesOnly.empty())
        pattern += QStringLiteral("|(?:") + alternatives(shape.versesOnly) + QStringLiteral(")") +
                   sep(shape.beforeChapter) + QStringLiteral("[0-9]+") + end;
    return QRegularExpression(pattern + QStringLiteral(")"));
}
inline qsizetype plainVerseTextStart(const QByteArray& line, const kestrin::VerseKeyShape& shape) {
    static QHash<const kestrin::VerseKeyShape*, QRegularExpression> keys;
    if (!keys.contains(&shape)) keys.insert(&shape, plainVerseKey(shape));
    const QRegularExpressionMatch m = keys.value(&shape).match(QString::fromLatin1(line));
    return m.hasMatch() && m.capturedEnd() <= 64 ? m.capturedEnd() : 0;
}

// Whether line[begin, end) holds `mot` where a concordance finds it. Blanks before the word ask for
// the start of a word, blanks after it for the end of one: a byte of `bounds` or the line's start or
// end on that side, in the line's verse text (past the verse key of `keys` that opens it). A word
// without such blanks, or of blanks alone, is found anywhere. With `anyCase` letters compare without
// regard to case.
inline bool plainHoldsConcordanceWord(const QByteArray& line, qsizetype begin, qsizetype end,
                                      const QByteArray& mot, const std::array<bool, 256>& bounds,
                                      bool anyCase, const kestrin::VerseKeyShape& keys) {
    qsizetype lead = 0, trail = mot.size();
    while (lead < trail && mot[lead] == ' ') ++lead;
    while (trail > lead && mot[trail - 1] == ' ') --trail;
    const bool bounded = lead < trail && (lead > 0 || trail < mot.size());
    const QByteArray word = bounded ? mot.mid(lead, trail - lead) : mot;
    auto folded = [&](const QByteArray& b) {
        return anyCase ? cp1252::encode(vb::LCase(cp1252::decode(b))) : b;
    };
    const QByteArray f = folded(line), w = folded(word);
    const qsizetype text = bounded ? plainVerseTextStart(line, keys) : 0;
    for (qsizetype at = f.indexOf(w, begin); at >= 0 && at + w.size() <= end; at = f.indexOf(w, at + 1)) {
        const qsizetype e = at + w.size();
        if (!bounded) return true;
        if (at >= text && (lead == 0 || at == 0 || bounds[uchar(line[at - 1])]) &&
            (trail == mot.size() || e == line.size() || bounds[uchar(line[e])]))
            return true;
    }
    return false;
}

// Whether a line holds a morphological request: a "*" of the code (after the request's last "(")
// stands for one character other than ")"; everything else compares exactly.
inline bool plainHoldsMorphRequest(const QByteArray& line, const QByteArray& request) {
    const qsizetype open = request.lastIndexOf('(');
    const qsizetype codeStart = open < 0 ? request.size() : open + 1;
    for (qsizetype p = 0; p + request.size() <= line.size(); ++p) {
        bool match = true;
        for (qsizetype j = 0; j < request.size() && match; ++j) {
            const bool wild = j >= codeStart && request[j] == '*';
            match = wild ? line[p + j] != ')' : line[p + j] == request[j];
        }
        if (match) return true;
    }
    return false;
}

// The reference of a hit's key ("Mt 1:1 "), blanks alone trimmed (a tab is part of the text, as
// the program reads it): the book up to the first blank, the chapter from there up to a colon after
// it, the verse after the first colon with its blanks trimmed.
inline QByteArray blanksTrimmed(QByteArray s) {
    while (s.startsWith(' ')) s.remove(0, 1);
    while (s.endsWith(' ')) s.chop(1);
    return s;
}

inline MorphHitReference plainMorphReference(const QByteArray& key) {
    const QByteArray t = blanksTrimmed(key);
    const qsizetype blank = t.indexOf(' '), colon = t.indexOf(':');
    QByteArray book = t, chapter, verse;
    if (blank >= 0) {
        book = t.left(blank);
        chapter = colon > blank ? t.mid(blank + 1, colon - blank - 1) : t.mid(blank + 1);
    }
    if (colon >= 0) verse = blanksTrimmed(t.mid(colon + 1));
    return {cp1252::decode(book), cp1252::decode(chapter), cp1252::decode(verse)};
}

inline const QByteArray kWhmKey = "k3s";

// The WHM modules, enciphered with the default key "k3s": each byte plus the key byte at its place (the key
// restarting on each line), less 255 above 255. A byte that would not come back (255, or one that enciphers
// to a line end) is written as it is.
inline QByteArray whmEnciphered(const QByteArray& module) {
    QByteArray out;
    for (const QByteArray& line : plainLines(module)) {
        QByteArray e = line;
        for (qsizetype i = 0; i < e.size(); ++i) {
            const int p = uchar(e[i]);
            int c = p + uchar(kWhmKey[i % kWhmKey.size()]);
            if (c > 255) c -= 255;
            if (p != 255 && c != '\r' && c != '\n') e[i] = char(c);
        }
        out += e + "\r\n";
    }
    return out;
}

// Each byte less the key byte at its place, plus 255 when negative.
inline QByteArray whmDeciphered(const QByteArray& line) {
    QByteArray out = line;
    for (qsizetype i = 0; i < out.size(); ++i) {
        int p = uchar(out[i]) - uchar(kWhmKey[i % kWhmKey.size()]);
        if (p < 0) p += 255;
        out[i] = char(p);
    }
    return out;
}

// The word lines of the verse: after the line that is its header, up to the next line beginning
// with ">", the lines with two blanks and an "@" after the second.
inline qsizetype plainWhmWordCount(const QByteArray& file, const QByteArray& header) {
    qsizetype count = 0;
    bool inVerse = false;
    for (const QByteArray& raw : plainLines(file)) {
        const QByteArray line = whmDeciphered(raw);
        if (!inVerse) {
            inVerse = line == header;
            continue;
        }
        if (line.startsWith('>')) break;
        const qsizetype first = line.indexOf(' ');
        const qsizetype second = first < 0 ? -1 : line.indexOf(' ', first + 1);
        if (second >= 0 && line.indexOf('@', second) >= 0) ++count;
    }
    return count;
}

// A byte's Windows-1252 lower-case form (the byte itself where that form has none).
inline char plainLower(unsigned char b) {
    const QString lower = vb::LCase(QString(cp1252::toChar(b)));
    return lower.size() == 1 && cp1252::hasBytes(lower) ? cp1252::encode(lower)[0] : char(b);
}

// The word search's rule, read plainly. How a text bounds its words and folds its letters:
struct PlainWordRule {
    std::function<bool(unsigned char)> bounds;
    std::function<char(unsigned char)> fold;
};

// French and English: a word is bounded by any character that is neither a letter nor a digit;
// letters compare in lower case, and ".", "," and ";" are blanks.
inline PlainWordRule plainLettersRule() {
    return {[](unsigned char b) {
                const QChar c = cp1252::toChar(b);
                return !c.isLetter() && !c.isDigit();
            },
            [](unsigned char b) { return b == '.' || b == ',' || b == ';' ? ' ' : plainLower(b); }};
}

// A legacy coding: a word is bounded by a blank or one of `punctuation` (and by ".", "," and ";"
// where they are blanks); letters compare in lower case, or as they stand with `keepCase`.
inline PlainWordRule plainCodingRule(const QByteArray& punctuation, bool marksAsBlanks,
                                     bool keepCase = false) {
    auto isMark = [](unsigned char b) { return b == '.' || b == ',' || b == ';'; };
    return {[=](unsigned char b) {
                return b == ' ' || punctuation.contains(char(b)) || (marksAsBlanks && isMark(b));
            },
            [=](unsigned char b) {
                if (marksAsBlanks && isMark(b)) return ' ';
                return keepCase ? char(b) : plainLower(b);
            }};
}

// The words of a typed text: its runs of bytes between bounding bytes, folded.
inline QList<QByteArray> plainWordsOf(const QByteArray& typed, const PlainWordRule& rule) {
    QList<QByteArray> words;
    QByteArray word;
    for (const char c : typed + ' ') {
        if (!rule.bounds(uchar(c))) {
            word += rule.fold(uchar(c));
        } else if (!word.isEmpty()) {
            words << word;
            word.clear();
        }
    }
    return words;
}

// The words of a query as the search takes them, read plainly: its parts between blanks that are
// not empty (a blank first, last or twice adds no word), in order. None when every part is made of
// bytes that bound words and words are found only whole (`whole`): such a query searches nothing.
inline QStringList plainQueryWords(const QString& mots, const PlainWordRule& rule, bool whole) {
    QStringList words;
    for (const QString& part : mots.split(u' '))
        if (!part.isEmpty()) words << part;
    if (!whole) return words;
    for (const QString& word : words)
        for (const QChar c : word)
            if (!cp1252::hasByte(c) || !rule.bounds(uchar(cp1252::toByte(c)))) return words;
    return {};
}

// Whether the verse text of a stored line holds `words` (folded) one after the other. The verse text
// follows the blank that ends the line's reference (the first blank at or after its first ":"); a
// line without that blank has none. The first word starts at the verse text's start or after a
// bounding byte, each next one after a run of one or more bounding bytes, and the last ends at the
// verse text's end or before a bounding byte; with `partial` a single word may stand anywhere in
// the verse text. No words at all stand in every verse; no word is empty.
inline bool plainHoldsWords(const QByteArray& line, const QList<QByteArray>& words, const PlainWordRule& rule,
                            bool partial = false) {
    if (words.isEmpty()) return true;
    const qsizetype colon = line.indexOf(':');
    const qsizetype blank = line.indexOf(' ', colon < 0 ? 0 : colon);
    const QByteArray verse = blank < 0 ? QByteArray() : line.mid(blank + 1);
    QByteArray folded;
    for (const char c : verse) folded += rule.fold(uchar(c));
    const qsizetype n = verse.size();
    auto boundAt = [&](qsizetype i) { return rule.bounds(uchar(verse[i])); };
    for (qsizetype start = 0; start <= n; ++start) {
        if (!partial && start > 0 && !boundAt(start - 1)) continue;
        qsizetype at = start;
        bool held = true;
        for (qsizetype i = 0; i < words.size() && held; ++i) {
            if (i > 0) {
                const qsizetype gap = at;
                while (at < n && boundAt(at)) ++at;
                held = at > gap;
            }
            held = held && folded.mid(at, words[i].size()) == words[i];
            at += words[i].size();
        }
        if (held && (partial || at == n || boundAt(at))) return true;
    }
    return false;
}

}  // namespace kestrin::fuzz
