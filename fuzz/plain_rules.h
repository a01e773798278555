#pragma once
#include <QByteArray>
#include <QList>

// The line and field rules of the module files, read plainly (slow and simple), for the fuzz
// targets to check the fast readers against.
namespace kestrin::fuzz {

// A line ends at CR LF, at a lone CR or at a lone LF; the last line needs no line end.
inline QList<QByteArray> plainLines(const QByteArray& bytes) {
    QList<QByteArray> lines;
    QByteArray line;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '\r' || c == '\n') {
            lines << line;
            line.clear();
            if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        } else {
            line += c;
        }
    }
    if (!line.isEmpty()) lines << line;
    return lines;
}

// The fields of a file: separated by commas and by line ends (CR, LF or CR LF); blanks and tabs
// before a field are skipped; a field that begins with a double quote runs to the next double
// quote, across commas and line ends alike (the quotes are not part of it, and what follows the
// closing quote up to the next comma or line end is dropped); any other field runs to the next
// comma or line end. A comma before a line end or the end of the file leaves an empty field; an
// empty line gives an empty field; an empty file has no field.
inline QList<QByteArray> plainFields(const QByteArray& bytes) {
    QList<QByteArray> fields;
    const qsizetype n = bytes.size();
    auto isEnd = [&](qsizetype i) { return bytes[i] == ',' || bytes[i] == '\r' || bytes[i] == '\n'; };
    qsizetype i = 0;
    while (n > 0) {
        while (i < n && (bytes[i] == ' ' || bytes[i] == '\t')) ++i;
        if (i < n && bytes[i] == '"') {
            const qsizetype close = bytes.indexOf('"', i + 1);
            fields << bytes.mid(i + 1, (close < 0 ? n : close) - i - 1);
            i = close < 0 ? n : close + 1;
            while (i < n && !isEnd(i)) ++i;
        } else {
            const qsizetype start = i;
            while (i < n && !isEnd(i)) ++i;
            fields << bytes.mid(start, i - start);
        }
        if (i < n && bytes[i] == ',') {
            ++i;
            continue;
        }
        if (i < n && bytes[i] == '\r') ++i;
        if (i < n && bytes[i] == '\n') ++i;
        if (i >= n) break;
    }
    return fields;
}

}  // namespace kestrin::fuzz
