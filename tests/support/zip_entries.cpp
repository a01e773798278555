/*
 * Reads one entry out of a ZIP file held whole in memory. The search goes from the end record to
 * the central directory, along its headers to the wanted name, and from there to the entry's local
 * header and data. Stored data is returned as it is and deflated data goes through zlib; in both
 * cases the length must match the directory's size.
 */
#include "support/zip_entries.h"

#include <zlib.h>

#include <QFile>

namespace kestrin::test {
namespace {

// Reads a little-endian number by starting from its last byte: 34 12 gives 0x1234. The range is
// not checked here, so callers make sure that it lies inside `b`.
quint32 le(const QByteArray& b, qsizetype at, int bytes) {
    quint32 v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
    return v;
}

std::optional<QByteArray> inflateRaw(const QByteArray& data, qsizetype size) {
    QByteArray out(size, Qt::Uninitialized);
    z_stream z{};
    // Negative window bits mean a bare deflate stream, as ZIP stores it, without zlib's header and
    // checksum.
    if (inflateInit2(&z, -MAX_WBITS) != Z_OK) return std::nullopt;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    z.avail_in = uInt(data.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = uInt(out.size());
    const int result = inflate(&z, Z_FINISH);
    inflateEnd(&z);
    // Both tests are needed: the stream must have reached its end, and have filled the buffer
    // exactly, as it began uninitialized.
    if (result != Z_STREAM_END || qsizetype(z.total_out) != size) return std::nullopt;
    return out;
}

}  // namespace

std::optional<QByteArray> zipEntry(const QString& zipPath, const QString& name) {
    QFile file(zipPath);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray zip = file.readAll();
    // The end of central directory record: 22 bytes and a comment, at the end of the file.
    qsizetype end = zip.lastIndexOf(QByteArray("PK\x05\x06", 4));
    if (end < 0 || end + 22 > zip.size()) return std::nullopt;
    const quint32 entries = le(zip, end + 10, 2);
    qsizetype at = le(zip, end + 16, 4);
    const QByteArray wanted = name.toUtf8();
    for (quint32 i = 0; i < entries; ++i) {
        if (at + 46 > zip.size() || le(zip, at, 4) != 0x02014b50) return std::nullopt;
        const quint32 method = le(zip, at + 10, 2);
        const qsizetype packed = le(zip, at + 20, 4), size = le(zip, at + 24, 4);
        const qsizetype nameLength = le(zip, at + 28, 2), extra = le(zip, at + 30, 2),
                        comment = le(zip, at + 32, 2);
        const qsizetype local = le(zip, at + 42, 4);
        if (zip.mid(at + 46, nameLength) == wanted) {
            if (local + 30 > zip.size() || le(zip, local, 4) != 0x04034b50) return std::nullopt;
            // The name and extra lengths are read again from the local header, because its extra
            // field may differ in length from the directory's. With a 5-byte name and no extra
            // field, the data begins 35 bytes after `local`.
            const qsizetype data = local + 30 + le(zip, local + 26, 2) + le(zip, local + 28, 2);
            if (data + packed > zip.size()) return std::nullopt;
            const QByteArray bytes = zip.mid(data, packed);
            if (method == 0) return bytes.size() == size ? std::optional(bytes) : std::nullopt;
            if (method == 8) return inflateRaw(bytes, size);
            return std::nullopt;
        }
        // Steps over the fixed 46 bytes and the three variable fields to the next directory
        // header, whose signature is checked at the top of the loop.
        at += 46 + nameLength + extra + comment;
    }
    return std::nullopt;
}

}  // namespace kestrin::test
