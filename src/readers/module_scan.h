#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <array>
#include <cstring>
#include <optional>
#include <vector>

#include "common/byte_search.h"

// Line and field access for the readers whose modules are scanned as a sequence of lines or
// fields: the tagged, Strong-tagged and chapter-structured modules. (The verse-key readers use
// findVerse of reader_core.h instead.)
namespace kestrin {

// What the scan makes of a module file that holds nothing: most scans read before they test for
// the end of the file, so their first read fails; others find the end of the file at once and go
// on with their finishing step.
enum class EmptyModule { Fails, HasNoLines };

// The decoded lines of a module file (CR LF, lone CR or lone LF end a line; the last line needs
// no line end). Throws FileError when the file cannot be opened or read, and for an empty file
// when `empty` is EmptyModule::Fails.
QStringList moduleLines(const QString& path, EmptyModule empty = EmptyModule::Fails);

// The fields of a module file, as the field-read primitive gives them one after the other
// (fieldAt of common/text_file.h: a quoted field runs to the next double quote, across line ends).
// Throws as moduleLines.
QStringList moduleFields(const QString& path, EmptyModule empty = EmptyModule::Fails);

// The raw bytes of a module file, for the scans that compare bytes and decode only the lines they
// keep. Throws as moduleLines.
QByteArray moduleText(const QString& path, EmptyModule empty = EmptyModule::Fails);

// The line of `text` that starts at `start`, without its line end (as moduleLines gives it), and
// where the line after it starts (text.size() after the last line); afterLine gives the same for a
// line that lineAt gave. Inline, since the chapter searches call them for every line they pass.
inline QByteArrayView lineAt(QByteArrayView text, qsizetype start) {
    const char* p = text.data();
    return QByteArrayView(p + start, findLineEnd(p + start, p + text.size()) - (p + start));
}
inline qsizetype afterLine(QByteArrayView text, QByteArrayView line) {
    const char* p = text.data();
    const qsizetype n = text.size();
    return afterLineEnd(p, n, line.data() + line.size() - p);
}
inline qsizetype nextLine(QByteArrayView text, qsizetype start) {
    return afterLine(text, lineAt(text, start));
}

// The chapter search of the tagged modules, over the lines of `text`. Each line for which
// opens(line) holds starts a search of the lines after it, up to the next line for which
// closes(line) holds (or the end of the text), for the first line for which holds(line) holds:
// found(start) gets where that line starts and returns whether the scan goes on after it. A search
// that finds nothing resumes the scan at the line where it stopped, since a line it passed over
// would start a search of the same lines and find nothing either: the scan costs about one pass of
// the text however many lines start a search.
template <typename Opens, typename Closes, typename Holds, typename Found>
void searchChapters(QByteArrayView text, Opens&& opens, Closes&& closes, Holds&& holds, Found&& found) {
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        const QByteArrayView opening = lineAt(text, i);
        i = afterLine(text, opening);
        if (!opens(opening)) continue;
        qsizetype j = i;
        bool closed = false, held = false;
        while (j < n) {
            const QByteArrayView line = lineAt(text, j);
            if ((closed = closes(line)) || (held = holds(line))) break;
            j = afterLine(text, line);
        }
        if (!held) {
            i = j;
            continue;
        }
        if (!found(j)) return;
        i = nextLine(text, j);
    }
}

// Whether `line` begins with `prefix`: a comparison the chapter searches make on every line they
// pass, kept inline; the first byte settles most lines without a call.
inline bool lineBeginsWith(QByteArrayView line, QByteArrayView prefix) {
    if (prefix.isEmpty()) return true;
    return line.size() >= prefix.size() && line[0] == prefix[0] &&
           std::memcmp(line.data() + 1, prefix.data() + 1, size_t(prefix.size() - 1)) == 0;
}

// Whether lines of `text` hold `needle`, for a scan that asks about its lines in file order: one
// byte search finds the next place the needle occurs from a line on and answers for every line up to
// that place. A line asked about out of order searches again from its start.
class LinesHolding {
public:
    LinesHolding(QByteArrayView text, QByteArrayView needle)
        : text_(text), needle_(needle), search_(needle.toByteArray(), sameBytesTable(), text) {}
    // `line` lies within the text; the answer is line.contains(needle).
    bool holds(QByteArrayView line);

private:
    QByteArrayView text_, needle_;
    FoldedSearch search_;
    qsizetype from_ = -1;  // where the last search started
    qsizetype next_ = 0;   // the first place at or after from_ where the needle occurs, or the text size
};

// Names a whole line may be, as module bytes: compared exactly, or without regard to case
// (Windows-1252 letters, as the program's case comparison gives it). A name with a character that
// has no Windows-1252 byte is no line.
class LineNames {
public:
    enum Comparison { Exact, AnyCase };
    LineNames(const QStringList& names, Comparison comparison);
    bool contains(QByteArrayView line) const;

private:
    // A name of one length, with a test every line equal to it passes: its first and its last
    // eight bytes (all of them when shorter, the two overlapping), each byte of the line or'ed with
    // the bits in which the bytes that fold to the name's byte differ, equal the name's bytes or'ed
    // the same way. A line that passes is compared byte by byte.
    struct Name {
        QByteArray folded;
        quint64 headMask, headValue, tailMask, tailValue;
    };
    // The names of one length, listed under each byte a line equal to them may begin with (a name
    // under each byte that folds to its first): names[from[b], from[b + 1]) for a line that begins
    // with b. Most lines are settled by their length and first byte, the rest by a name or two.
    struct Bucket {
        std::vector<Name> names;
        std::array<quint32, 257> from{};
    };
    const ByteTable* fold_;
    bool emptyName_ = false;
    std::vector<Bucket> byLength_;
};

// Whether `line` is a chapter header "<name> <number>": a name of `names`, one blank and a chapter
// number made of digits only, as isChapterHeader gives it for the decoded line.
bool isChapterHeaderLine(QByteArrayView line, const LineNames& names);

// A text as the bytes of a module would hold it, or nothing when it holds a character that has no
// Windows-1252 byte (such a text is in no line).
std::optional<QByteArray> moduleBytesOf(const QString& text);

// Whether `line` is a chapter header "<name> <number>": a name of `names`, one blank and a
// chapter number made of digits only.
bool isChapterHeader(const QString& line, const QStringList& names);

// Whether `line` begins with the verse number `number` as a whole number: the line starts with
// it and the character after it, if any, is not a digit ("2" matches "2 Au" and "2." but not
// "20 Il").
bool beginsWithNumber(const QString& line, const QString& number);

// Every character of `text` but the digits 0 to 9.
QString withoutDigits(const QString& text);

}  // namespace kestrin
