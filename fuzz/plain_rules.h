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

// The fields of one line: separated by commas; blanks before a field are skipped; a field that
// begins with a double quote runs to the next double quote on its line and may hold commas (the
// quotes are not part of it, and what follows the closing quote up to the next comma is dropped);
// any other field runs to the next comma. An empty line gives one empty field.
inline QList<QByteArray> plainFieldsOfLine(const QByteArray& line) {
    QList<QByteArray> fields;
    qsizetype i = 0;
    while (true) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        if (i < line.size() && line[i] == '"') {
            const qsizetype close = line.indexOf('"', i + 1);
            fields << line.mid(i + 1, (close < 0 ? line.size() : close) - i - 1);
            i = close < 0 ? line.size() : close;
        } else {
            const qsizetype comma = line.indexOf(',', i);
            fields << line.mid(i, (comma < 0 ? line.size() : comma) - i);
            i = comma < 0 ? line.size() : comma;
        }
        const qsizetype comma = line.indexOf(',', i);
        if (comma < 0) return fields;
        i = comma + 1;
    }
}

inline QList<QByteArray> plainFields(const QByteArray& bytes) {
    QList<QByteArray> fields;
    for (const QByteArray& line : plainLines(bytes)) fields += plainFieldsOfLine(line);
    return fields;
}

}  // namespace kestrin::fuzz
