#include "common/text_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "common/cp1252.h"
#include "common/file_error.h"
#include "common/install_folder.h"

namespace kestrin {
namespace {

QString resolvedOrThrow(const QString& path) {
    QString real = resolvePath(path);
    if (real.isEmpty()) throw FileError(path, QStringLiteral("path outside the install folder"));
    return real;
}

void writeBytes(const QString& path, const QByteArray& bytes, QIODevice::OpenMode mode) {
    const QString real = resolvedOrThrow(path);
    QFile f(real);
    if (!f.open(mode)) throw FileError(path, QStringLiteral("cannot write"));
    if (f.write(bytes) != bytes.size()) throw FileError(path, QStringLiteral("cannot write"));
    if (!f.flush()) throw FileError(path, QStringLiteral("cannot write"));
}

}  // namespace

TextFile::TextFile(const QString& path) {
    realPath_ = resolvedOrThrow(path);
    QFile f(realPath_);
    if (QFileInfo(realPath_).isDir() || !f.open(QIODevice::ReadOnly))
        throw FileError(path, QStringLiteral("cannot open"));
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
    QString real = resolvePath(path);
    return !real.isEmpty() && QFileInfo(real).isFile();
}

}  // namespace kestrin
