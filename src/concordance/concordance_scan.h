#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <functional>

// Whole-text scans of the concordances: one pass of a byte search over a module's raw bytes, each
// place where the word occurs checked against the record (line or field) that holds it; only the
// records kept are decoded by the caller. A record is reported once, however often it holds the
// word: the search goes on after its end. A search without regard to case compares the lower-case
// form of the bytes only around the places where the word's two rarest bytes fit (FoldedSearch of
// common/byte_search.h); the text itself is never lower-cased.
//
// Lines end at CR LF, at a lone CR or at a lone LF; the last line needs no line end. Fields are the
// concordance's own reading of one line, not the shared field parser's (fieldAt of
// common/text_file.h, whose quoted fields run across line ends): a field never runs past its line.
// A line is cut at its commas, blanks before a field are skipped, and a field that begins with a
// double quote runs to the next double quote on its line (to the line end when there is none);
// what follows the closing quote up to the next comma is dropped.
namespace kestrin {

enum class Letters { Exact, AnyCase };

// A word as the bytes of the module would hold it; empty optional-like state when the word holds a
// character that Windows-1252 has no byte for (such a word matches nothing).
struct ScanWord {
    explicit ScanWord(const QString& word);
    QByteArray bytes;
    bool representable = true;
};

// Calls onLine(line) once for each line that holds `word`, in file order, however often the line
// holds it. With Letters::AnyCase the Windows-1252 letters compare without regard to case.
void forEachLineHolding(const QByteArray& text, const ScanWord& word, Letters letters,
                        const std::function<void(QByteArrayView line, qsizetype lineBegin)>& onLine);

// Calls onField(field) once for each field that holds `word` inside its text, in file order.
void forEachFieldHolding(const QByteArray& text, const ScanWord& word, Letters letters,
                         const std::function<void(QByteArrayView field)>& onField);

}  // namespace kestrin
