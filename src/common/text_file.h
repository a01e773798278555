#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

namespace kestrin {

// A text file below the install folder, read whole in one go. Files are Windows-1252 bytes; a
// line ends at CR LF, at a lone CR or at a lone LF, and the last line needs no line end.
class TextFile {
public:
    // `path` as the data writes it ("\modules\lsg\lsgfr.txt", or install folder + that). Throws
    // FileError when the file cannot be opened or read, and for anything but a regular file (a
    // folder, a named pipe, a device). A symbolic link is followed.
    explicit TextFile(const QString& path);

    const QByteArray& bytes() const { return bytes_; }
    QString realPath() const { return realPath_; }

    // Calls f(line) for each line, as raw bytes without its line end; f returns false to stop.
    template <typename F>
    void forEachLine(F&& f) const {
        const char* p = bytes_.constData();
        const char* end = p + bytes_.size();
        while (p < end) {
            const char* e = p;
            while (e < end && *e != '\r' && *e != '\n') ++e;
            if (!f(QByteArrayView(p, e - p))) return;
            if (e < end && *e == '\r') ++e;
            if (e < end && *e == '\n') ++e;
            p = e;
        }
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
// fails leaves the old file as it was. They throw FileError.
// Writes a file whole: each line ended with CR LF.
void writeLines(const QString& path, const QStringList& lines);
// Writes text as it stands (line ends included), Windows-1252.
void writeText(const QString& path, const QString& text);
// Appends text as it stands, as one record: written, flushed and checked, and on failure the file
// is cut back to its old size. A symbolic link at the path is refused. Throws FileError.
void appendText(const QString& path, const QString& text);

bool fileExists(const QString& path);

}  // namespace kestrin
