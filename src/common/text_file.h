#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <optional>

#include "common/byte_search.h"
#include "common/file_error.h"

namespace kestrin {

template <typename F>
void forEachLineOf(QByteArrayView bytes, F&& f);

// A text file below the install folder, read whole in one go. Files are Windows-1252 bytes; a
// line ends at CR LF, at a lone CR or at a lone LF, and the last line needs no line end.
class TextFile {
public:
    // `path` as the data writes it ("\modules\lsg\lsgfr.txt", or install folder + that). Throws
    // FileError when the file cannot be opened or read, and for anything but a regular file (a
    // folder, a named pipe, a device). A symbolic link is followed. A scratch file whose last write
    // did not reach the disk reads as the bytes kept in its place.
    explicit TextFile(const QString& path);

    const QByteArray& bytes() const { return bytes_; }
    QString realPath() const { return realPath_; }

    // Calls f(line) for each line, as raw bytes without its line end; f returns false to stop.
    template <typename F>
    void forEachLine(F&& f) const {
        forEachLineOf(bytes_, f);
    }

    QStringList lines() const;

private:
    QString realPath_;
    QByteArray bytes_;
};

// Reads every line of a file, decoded.
QStringList readLines(const QString& path);

// The writes below write the whole file under a temporary name in the same folder and rename it
// over the old one: a symbolic link at the path is replaced, never written through, and a write that
// fails leaves the old file as it was. Each step names the file relative to a descriptor of its
// folder, reached beneath the install folder (WriteFolder in install_folder.h): a file whose folder
// is really outside the install folder (a folder on the way links elsewhere) is not written, not
// even when a folder is swapped for such a link while the write runs.
//
// Scratch files (the channel files that one step writes and a later step reads back, and the
// generated pages) are the program's own: their write never fails for the caller. When the system
// refuses it, for whatever reason (a folder outside the install folder, a read-only or full file
// system, access denied), the bytes are kept in memory in the file's place, and every later read of
// that path (TextFile, readLines, fileExists, the web view) gets them, until a later write of the
// path reaches the disk. One copy is kept per path, replaced at each write; each write kept so
// leaves one debug line in the program's log (common/program_log.h) with the file and the system's
// reason. The scratch writes all bear the name writeScratch... (html::writeScratchPage for a page);
// only a path that cannot name a file below the install folder at all (a ".." step, a U+0000)
// makes one throw FileError.
//
// Writes a scratch file whole: each line ended with CR LF.
void writeScratchLines(const QString& path, const QStringList& lines);
// Writes a scratch file: text as it stands (line ends included), Windows-1252.
void writeScratchText(const QString& path, const QString& text);
// Writes a scratch file, bytes as they stand, making the file's folders that are missing first (a
// generated page).
void writeScratchCreatingFolders(const QString& path, const QByteArray& bytes);
// The bytes kept in memory for a scratch file whose last write did not reach the disk, by its
// resolved path (resolveNativePath's form); none when its last write went to the disk.
std::optional<QByteArray> keptScratchBytes(const QByteArray& native);
// Forgets every scratch file kept in memory (for tests that start afresh).
void forgetKeptScratchFiles();

// A file that is no scratch file (the statistics workbook, the user's own): its write fails
// with FileError, and WriteRefused for a folder outside the install folder.
class WriteRefused : public FileError {
public:
    using FileError::FileError;
};
// Writes bytes as they stand.
void writeBytes(const QString& path, const QByteArray& bytes);
// Writes bytes whole at `name` in a folder held open (`folder`, a descriptor), as the writes above do
// once they hold the file's folder; `path` names the file in a FileError.
void writeBytesInFolder(int folder, const QByteArray& name, const QByteArray& bytes, const QString& path);
// Appends text as one record, as appendRecord does (record_append.h): on a line of its own,
// written, flushed and checked, and on failure the file is cut back to its old size. Throws
// FileError.
void appendText(const QString& path, const QString& text);
// Removes a file below the install folder, through its folder reached beneath the install folder
// as the writes reach it: a folder that lies outside is left alone. Returns whether a file was
// removed.
bool removeFile(const QString& path);

// Whether a regular file (or a scratch file kept in memory) is at the path.
bool fileExists(const QString& path);

// ---- Module access: the one line splitter, field parser and channel writer -------------------

// Calls f(line) for each line of `bytes`, as raw bytes without its line end; f returns false to
// stop. A line ends at CR LF, at a lone CR or at a lone LF; the last line needs no line end.
template <typename F>
void forEachLineOf(QByteArrayView bytes, F&& f) {
    const char* p = bytes.data();
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n;) {
        const qsizetype e = findLineEnd(p + i, p + n) - p;
        if (!f(QByteArrayView(p + i, e - i))) return;
        i = afterLineEnd(p, n, e);
    }
}

// The decoded lines of `bytes`.
QStringList splitLines(QByteArrayView bytes);

// One field of a field-read file: its value is bytes [begin, end); `next` is where the following
// field starts, or -1 when this field is the last of the file.
struct FieldSpan {
    qsizetype begin = 0;
    qsizetype end = 0;
    qsizetype next = -1;
};

// The field that starts at `from` (0 <= from <= size). Fields are separated by commas and by line
// ends; blanks and tabs before a field are skipped; a field that begins with a double quote runs to
// the next double quote, across commas and line ends alike, the quotes not being part of the value
// (what follows the closing quote up to the next comma or line end is dropped); any other field
// runs to the next comma or line end. A comma followed by a line end or by the end of the file
// leaves an empty field there; an empty line gives an empty field.
FieldSpan fieldAt(QByteArrayView bytes, qsizetype from);

// Calls f(span) for each field of `bytes` in turn (none for an empty file); f returns false to stop.
template <typename F>
void forEachFieldOf(QByteArrayView bytes, F&& f) {
    if (bytes.isEmpty()) return;
    for (qsizetype from = 0; from >= 0;) {
        const FieldSpan field = fieldAt(bytes, from);
        if (!f(field)) return;
        from = field.next;
    }
}

// The decoded fields of `bytes`.
QStringList splitFields(QByteArrayView bytes);

// Writes a channel file (a scratch file) whole: `text` followed by CR LF, Windows-1252.
void writeScratchChannel(const QString& path, const QString& text);

// Writes `text` to a scratch channel file and reads its lines back (a write the system refuses reads
// back the bytes kept in its place). When the path names no file below the install folder, or the
// file cannot be read, the lines of `text` itself, never what the file held before.
QStringList linesThroughScratchChannel(const QString& path, const QString& text);

}  // namespace kestrin
