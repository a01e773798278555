/*
 * Reads dictionary files whole and gives line access to their raw bytes. A caller loads the bytes
 * once, gets a line's offset from findLine, and passes it to lineText or nextLine. Nothing is kept
 * between calls, so an offset is good only for the bytes it came from.
 */
#include "dictionaries/dictionary_files.h"

#include "common/cp1252.h"
#include "common/file_error.h"
#include "common/text_file.h"

namespace kestrin {

bool readDictionaryLines(const QString& path, QStringList& lines) {
    // Emptied before the read, so a reused list holds no old lines after a failure.
    lines.clear();
    try {
        lines = TextFile(path).lines();
        return true;
    } catch (const FileError&) {
        return false;
    }
}

bool readDictionaryBytes(const QString& path, QByteArray& bytes) {
    bytes.clear();
    try {
        bytes = TextFile(path).bytes();
        return true;
    } catch (const FileError&) {
        return false;
    }
}

qsizetype lineEnd(const QByteArray& bytes, qsizetype start) {
    const char* p = bytes.constData();
    return findLineEnd(p + start, p + bytes.size()) - p;
}

qsizetype nextLine(const QByteArray& bytes, qsizetype start) {
    return afterLineEnd(bytes.constData(), bytes.size(), lineEnd(bytes, start));
}

QString lineText(const QByteArray& bytes, qsizetype start) {
    return cp1252::decode(QByteArrayView(bytes.constData() + start, lineEnd(bytes, start) - start));
}

qsizetype findLine(const QByteArray& bytes, qsizetype from, const QString& text, bool whole) {
    if (!cp1252::hasBytes(text)) return -1;
    const QByteArray key = cp1252::encode(text);
    const qsizetype n = bytes.size();
    if (key.isEmpty()) {
        // Every line starts with the empty key; only an empty line equals it.
        for (qsizetype s = from; s < n; s = nextLine(bytes, s))
            if (!whole || lineEnd(bytes, s) == s) return s;
        return -1;
    }
    qsizetype at = from;
    // With "Abba\r\nAb", key "Ab" and `whole`, the hit at 0 fails because "b" follows it; the
    // search resumes at 1 and returns 6, where the key ends the file.
    while (at < n) {
        const qsizetype hit = bytes.indexOf(key, at);
        if (hit < 0) return -1;
        const bool atLineStart = hit == 0 || isLineEnd(bytes[hit - 1]);
        const qsizetype after = hit + key.size();
        const bool endsThere = after == n || isLineEnd(bytes[after]);
        if (atLineStart && (!whole || endsThere)) return hit;
        at = hit + 1;
    }
    return -1;
}

}  // namespace kestrin
