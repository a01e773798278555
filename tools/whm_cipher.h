#pragma once
// Enciphering of WHM module lines, the inverse of the program's line decipher: each byte plus the
// key byte at its position (the key restarting on every line), minus 255 above 255.
#include <QByteArray>
#include <optional>

namespace whm_tool {

// The enciphered line, or nothing when the line would not come back unchanged when deciphered (a
// byte 255, a byte that enciphers to CR or LF) or the key is empty.
inline std::optional<QByteArray> encipherLine(const QByteArray& plain, const QByteArray& key) {
    if (key.isEmpty()) return std::nullopt;
    QByteArray out(plain.size(), '\0');
    for (qsizetype i = 0; i < plain.size(); ++i) {
        const int p = uchar(plain[i]);
        const int k = uchar(key[i % key.size()]);
        int c = p + k;
        if (c > 255) c -= 255;
        int back = c - k;
        if (back < 0) back += 255;
        if (back != p || c == '\r' || c == '\n') return std::nullopt;
        out[i] = char(c);
    }
    return out;
}

}  // namespace whm_tool
