#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace kestrin {

// The files of the dictionaries, below the install folder ("\modules\dictionnaires\..."). A file
// that is missing or cannot be read gives false and leaves the output empty: the windows never
// show a message for it.
bool readDictionaryLines(const QString& path, QStringList& lines);
bool readDictionaryBytes(const QString& path, QByteArray& bytes);

// Line access over the raw bytes of a file (Windows-1252; a line ends at CR LF, CR or LF). These
// let the long files be searched with one byte search for the key, checking only where it occurs.
// Offsets are byte offsets; a line is named by the offset of its first byte.
qsizetype lineEnd(const QByteArray& bytes, qsizetype start);
// The start of the line after the one starting at `start`, or bytes.size() at the end of the file.
qsizetype nextLine(const QByteArray& bytes, qsizetype start);
QString lineText(const QByteArray& bytes, qsizetype start);
// The first line starting at or after `from` whose first characters are `key` (or that is exactly
// `key` when `whole`), or -1. `from` must be the start of a line. A key holding a character that
// Windows-1252 has no byte for begins no line.
qsizetype findLine(const QByteArray& bytes, qsizetype from, const QString& key, bool whole);

}  // namespace kestrin
