#include "common/text_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/cp1252.h"
#include "common/file_error.h"
#include "common/install_folder.h"

namespace kestrin {
namespace {

QByteArray resolvedOrThrow(const QString& path) {
    QByteArray real = resolveNativePath(path);
    if (real.isEmpty()) throw FileError(path, QStringLiteral("path outside the install folder"));
    return real;
}

// Opens a file by its on-disk bytes (names in Windows-1252 have no QString form Qt can open).
void openNative(QFile& f, const QByteArray& native, int flags, QIODevice::OpenMode mode, const QString& path) {
    const int fd = ::open(native.constData(), flags | O_CLOEXEC, 0644);
    if (fd < 0) throw FileError(path, QStringLiteral("cannot open"));
    if (!f.open(fd, mode, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        throw FileError(path, QStringLiteral("cannot open"));
    }
}

void writeBytes(const QString& path, const QByteArray& bytes, QIODevice::OpenMode mode) {
    const QByteArray native = resolvedOrThrow(path);
    QFile f;
    const int flags = O_WRONLY | O_CREAT | ((mode & QIODevice::Append) ? O_APPEND : O_TRUNC);
    openNative(f, native, flags, mode, path);
    if (f.write(bytes) != bytes.size()) throw FileError(path, QStringLiteral("cannot write"));
    if (!f.flush()) throw FileError(path, QStringLiteral("cannot write"));
}

}  // namespace

TextFile::TextFile(const QString& path) {
    const QByteArray native = resolvedOrThrow(path);
    realPath_ = QFile::decodeName(native);
    struct stat st;
    if (::stat(native.constData(), &st) != 0 || S_ISDIR(st.st_mode)) throw FileError(path, QStringLiteral("cannot open"));
    QFile f;
    openNative(f, native, O_RDONLY, QIODevice::ReadOnly, path);
    bytes_ = f.readAll();
    if (f.error() != QFileDevice::NoError) throw FileError(path, QStringLiteral("cannot read"));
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
    writeBytes(path, bytes, QIODevice::WriteOnly | QIODevice::Truncate);
}

void writeText(const QString& path, const QString& text) {
    writeBytes(path, cp1252::encode(text), QIODevice::WriteOnly | QIODevice::Truncate);
}

void appendText(const QString& path, const QString& text) {
    writeBytes(path, cp1252::encode(text), QIODevice::WriteOnly | QIODevice::Append);
}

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

void writeChannel(const QString& path, const QString& text) {
    writeText(path, text + QStringLiteral("\r\n"));
}

}  // namespace kestrin
