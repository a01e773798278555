#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <functional>

// Whole-text scans of the concordances: one pass of a byte search over a module's raw bytes, each
// place where the word occurs checked against the record (line or field) that holds it; only the
// records kept are decoded by the caller.
//
// Lines end at CR LF, at a lone CR or at a lone LF; the last line needs no line end. Fields are read
// as the field-read primitive gives them (readers/module_scan.h): separated by commas and line ends,
// blanks before a field skipped, a field that begins with a double quote runs to the next double
// quote on its line.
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

// The Windows-1252 lower-case form of every byte (letters, accented ones included).
QByteArray lowerCaseBytes(QByteArrayView bytes);

}  // namespace kestrin
