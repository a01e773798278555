#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QStringView>
#include <array>
#include <optional>
#include <vector>

// Where a stored verse line's reference ends, in its two readings, each named for what reads it.
//
// The reference shown: what the hit lists show and read back (the concordance window's hit-list
// lines, the lemma searches', a word-concordance page's reference, the word search's hits and the
// references of its statistics) runs from the line's start up to and including the first blank at
// or after the line's first ":". It is read on any line and knows nothing of a module's key: "as in
// Isa 53:4 life", a line that carries a verse on, shows "as in Isa 53:4 ", and "Gen-1-1-Au
// commencement", a coded verse record, holds no ":" at all.
//
// The verse key: what opens a verse in its module's own shape ("Gen 1:1 ", "Gen-1-1-", "Mt 5-3-"),
// which the concordances never search for a word that must stand whole. Only a line that begins
// with a book or work code that the module's reader knows, then the chapter and the verse as that
// module writes them, has one; any other line has none and all its words are searched. So "as in
// Isa 53:4 life" of the Apostolic Fathers (whose codes are their works') has no key, and its "Isa"
// is found, while its shown reference is the same.
namespace kestrin {

// Past the blank that ends the reference shown for `line`: the first blank at or after its first
// ":", or at or after its start when it holds none; -1 when no blank follows. A byte line or a
// decoded one (one character per byte) give the same place.
template <typename Line>
qsizetype shownReferenceEnd(Line line) {
    qsizetype i = 0;
    while (i < line.size() && line[i] != u':') ++i;
    if (i == line.size()) i = 0;
    while (i < line.size() && line[i] != u' ') ++i;
    return i < line.size() ? i + 1 : -1;
}

template <typename Line>
bool holdsColon(Line line) {
    for (qsizetype i = 0; i < line.size(); ++i)
        if (line[i] == u':') return true;
    return false;
}

// The length of a concordance window's hit-list line (and a lemma search's): the reference shown,
// empty when no blank follows the ":"; none for a line without ":", which is no verse line to them.
template <typename Line>
std::optional<qsizetype> hitListReferenceLength(Line line) {
    if (!holdsColon(line)) return std::nullopt;
    const qsizetype end = shownReferenceEnd(line);
    return end < 0 ? 0 : end;
}

// The length of a word-concordance page's reference: the reference shown, the whole line when no
// blank follows the ":"; none for a line without ":", which is no verse line to the pages.
template <typename Line>
std::optional<qsizetype> pageReferenceLength(Line line) {
    if (!holdsColon(line)) return std::nullopt;
    const qsizetype end = shownReferenceEnd(line);
    return end < 0 ? line.size() : end;
}

// The length of the word search's reference, which its hits show and which it never searches: the
// reference shown; the whole line when no blank ends it.
template <typename Line>
qsizetype searchReferenceLength(Line line) {
    const qsizetype end = shownReferenceEnd(line);
    return end < 0 ? line.size() : end;
}

// How the lines of one module open with their verse key: one of its book or work codes, then
// `beforeChapter`, the chapter's digits, `beforeVerse`, the verse's digits, then `afterVerse` (part
// of the key) or the line's end. A code of `versesOnly` may also be followed by the verse alone
// ("Jude 5 " of the Diaglott). A key lies within the line's first kVerseKeyReach bytes.
inline constexpr qsizetype kVerseKeyReach = 64;
struct VerseKeyShape {
    VerseKeyShape(const std::vector<QByteArray>& codes, char beforeChapter, char beforeVerse, char afterVerse,
                  std::vector<QByteArray> versesOnly = {});
    char beforeChapter, beforeVerse, afterVerse;
    std::vector<QByteArray> codes;  // each once
    std::vector<QByteArray> versesOnly;
    // The codes by their first byte, each with its first eight bytes as a number and the mask of
    // those it has, so that a line's first eight bytes, read once, are compared with each code at one
    // step.
    struct Code {
        quint64 head, mask;
        qsizetype size;
        QByteArray bytes;
    };
    std::array<std::vector<Code>, 256> codesByFirstByte;
};

// The length of the verse key that opens `line` in `shape`, 0 when the line opens with none (a line
// that carries a verse on, or one of another shape).
qsizetype verseKeyLength(QByteArrayView line, const VerseKeyShape& shape);

// The key shapes of the modules that the concordances search, each with the codes its reader knows.
enum class VerseKeys {
    // "Gen 1:1 ": the three-letter codes of the 66 books and of the books beyond the Bible that the
    // concordance's hit lines name (the Septuagint's further books, the works of Josephus).
    ReferenceLines,
    CodedRecords,      // "Gen-1-1-": the coded verse records' codes ("Samun", "UnCo")
    SpacedRecords,     // "Gen 1-1 ": the three-letter codes of the 66 books
    Diaglott,          // "John 1:1 ", "1 John 1:1 ", "Jude 5 ": the English names
    Tresmontant,       // "Mt 5-3-": the four gospels' codes
    ApostolicFathers,  // "Did 1:1 ", "1Cl 1:1 ": the works' codes
    AnteNiceneFathers,
    Josephus,
    Homer,
};
const VerseKeyShape& verseKeyShape(VerseKeys keys);

}  // namespace kestrin
