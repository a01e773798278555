#include "common/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>

#include "common/cp1252.h"
#include "common/file_error.h"
#include "common/install_folder.h"
#include "common/record_append.h"

using namespace Qt::StringLiterals;

namespace kestrin {
namespace {

QByteArray resolvedOrThrow(const QString& path) {
    QByteArray real = resolveNativePath(path);
    if (real.isEmpty()) throw FileError(path, u"path outside the install folder"_s);
    return real;
}

// Writes all of `bytes` to `fd`; false on any failure (a full disk, a size limit, an I/O error).
bool writeAll(int fd, const QByteArray& bytes) {
    const char* p = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, size_t(left));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        left -= n;
    }
    return true;
}

// Writes a file whole under a temporary name beside it, then renames it over the old file. The
// rename replaces the directory entry itself, so a symbolic link at the path is replaced, never
// followed, and a write that fails part-way leaves the old file as it was. A folder that is really
// outside the install folder is refused before anything is written.
void writeWhole(const QString& path, const QByteArray& bytes) {
    const QByteArray native = resolveNativeWritePath(path);
    if (native.isEmpty()) throw FileError(path, u"folder outside the install folder"_s);
    const qsizetype slash = native.lastIndexOf('/');
    QByteArray temp = native.left(slash + 1) + '.' + native.mid(slash + 1) + ".XXXXXX";
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) throw FileError(path, u"cannot open"_s);
    mode_t mode = 0644;
    struct stat st;
    if (::lstat(native.constData(), &st) == 0 && S_ISREG(st.st_mode)) mode = st.st_mode & 07777;
    const bool written = ::fchmod(fd, mode) == 0 && writeAll(fd, bytes);
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || ::rename(temp.constData(), native.constData()) != 0) {
        ::unlink(temp.constData());
        throw FileError(path, u"cannot write"_s);
    }
}

// Reads a regular file whole. Anything else (a folder, a named pipe, a device) cannot be read: it
// is opened without blocking, so a pipe nobody writes to does not stop the program.
QByteArray readWhole(const QString& path, const QByteArray& native) {
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) throw FileError(path, u"cannot open"_s);
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        throw FileError(path, u"not a regular file"_s);
    }
    QByteArray out;
    out.reserve(qsizetype(st.st_size));
    char buffer[65536];
    while (true) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            throw FileError(path, u"cannot read"_s);
        }
        if (n == 0) break;
        out.append(buffer, n);
    }
    ::close(fd);
    return out;
}

}  // namespace

TextFile::TextFile(const QString& path) {
    const QByteArray native = resolvedOrThrow(path);
    realPath_ = QFile::decodeName(native);
    bytes_ = readWhole(path, native);
}

QStringList TextFile::lines() const {
    QStringList out;
    forEachLine([&](QByteArrayView line) {
        out << cp1252::decode(line);
        return true;
    });
    return out;
}

QStringList readLines(const QString& path) { return TextFile(path).lines(); }

void writeLines(const QString& path, const QStringList& lines) {
    QByteArray bytes;
    for (const QString& l : lines) {
        bytes += cp1252::encode(l);
        bytes += "\r\n";
    }
    writeWhole(path, bytes);
}

void writeText(const QString& path, const QString& text) { writeWhole(path, cp1252::encode(text)); }

void appendText(const QString& path, const QString& text) { appendRecord(path, text); }

bool fileExists(const QString& path) {
    const QByteArray native = resolveNativePath(path);
    struct stat st;
    return !native.isEmpty() && ::stat(native.constData(), &st) == 0 && S_ISREG(st.st_mode);
}

// ---- Module access ----------------------------------------------------------------------------

namespace {

bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

}  // namespace

QStringList splitLines(QByteArrayView bytes) {
    QStringList out;
    forEachLineOf(bytes, [&](QByteArrayView line) {
        out << cp1252::decode(line);
        return true;
    });
    return out;
}

FieldSpan fieldAt(QByteArrayView bytes, qsizetype from) {
    const char* p = bytes.data();
    const qsizetype n = bytes.size();
    qsizetype i = from;
    while (i < n && (p[i] == ' ' || p[i] == '\t')) ++i;
    FieldSpan f;
    qsizetype e = i;
    if (i < n && p[i] == '"') {
        f.begin = i + 1;
        const void* close = std::memchr(p + f.begin, '"', size_t(n - f.begin));
        f.end = close ? static_cast<const char*>(close) - p : n;
        e = close ? f.end + 1 : n;
        while (e < n && p[e] != ',' && !isLineEnd(p[e])) ++e;
    } else {
        f.begin = i;
        while (e < n && p[e] != ',' && !isLineEnd(p[e])) ++e;
        f.end = e;
    }
    if (e < n && p[e] == ',') {
        f.next = e + 1;
    } else {
        if (e < n && p[e] == '\r') ++e;
        if (e < n && p[e] == '\n') ++e;
        f.next = e < n ? e : -1;
    }
    return f;
}

QStringList splitFields(QByteArrayView bytes) {
    QStringList out;
    forEachFieldOf(bytes, [&](const FieldSpan& f) {
        out << cp1252::decode(bytes.sliced(f.begin, f.end - f.begin));
        return true;
    });
    return out;
}

void writeChannel(const QString& path, const QString& text) { writeText(path, text + u"\r\n"_s); }

QStringList linesThroughChannel(const QString& path, const QString& text) {
    QStringList lines;
    if (runStep([&] {
            writeChannel(path, text);
            lines = readLines(path);
        }))
        return lines;
    return splitLines(cp1252::encode(text + u"\r\n"_s));
}

}  // namespace kestrin
