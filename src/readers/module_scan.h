#pragma once
#include <QString>
#include <QStringList>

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
