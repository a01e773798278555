#include "readers/module_scan.h"

#include "common/cp1252.h"
#include "common/file_error.h"
#include "common/text_file.h"

namespace kestrin {
namespace {

bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

QByteArray moduleBytes(const QString& path, EmptyModule empty) {
    const TextFile file(path);
    if (file.bytes().isEmpty() && empty == EmptyModule::Fails)
        throw FileError(path, QStringLiteral("read past the end of the file"));
    return file.bytes();
}

}  // namespace

QStringList moduleLines(const QString& path, EmptyModule empty) {
    const QByteArray bytes = moduleBytes(path, empty);
    QStringList out;
    const char* p = bytes.constData();
    const char* end = p + bytes.size();
    while (p < end) {
        const char* e = p;
        while (e < end && !isLineEnd(*e)) ++e;
        out << cp1252::decode(QByteArrayView(p, e - p));
        if (e < end && *e == '\r') ++e;
        if (e < end && *e == '\n') ++e;
        p = e;
    }
    return out;
}

QStringList moduleFields(const QString& path, EmptyModule empty) {
    const QByteArray bytes = moduleBytes(path, empty);
    QStringList out;
    const char* p = bytes.constData();
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    while (i < n) {
        while (i < n && (p[i] == ' ' || p[i] == '\t')) ++i;
        qsizetype begin = i;
        qsizetype end = i;
        if (i < n && p[i] == '"') {
            begin = i + 1;
            end = begin;
            while (end < n && p[end] != '"' && !isLineEnd(p[end])) ++end;
            i = end;
            while (i < n && p[i] != ',' && !isLineEnd(p[i])) ++i;
        } else {
            while (end < n && p[end] != ',' && !isLineEnd(p[end])) ++end;
            i = end;
        }
        out << cp1252::decode(QByteArrayView(p + begin, end - begin));
        if (i < n && p[i] == ',') {
            ++i;
            if (i < n && !isLineEnd(p[i])) continue;
            // A comma at the end of a line leaves an empty field before the line end.
            out << QString();
        }
        if (i < n && p[i] == '\r') ++i;
        if (i < n && p[i] == '\n') ++i;
    }
    return out;
}

void writeChannel(const QString& path, const QString& text) {
    writeText(path, text + QStringLiteral("\r\n"));
}

bool isChapterHeader(const QString& line, const QStringList& names) {
    const qsizetype blank = line.lastIndexOf(u' ');
    if (blank <= 0 || blank == line.size() - 1) return false;
    for (qsizetype i = blank + 1; i < line.size(); ++i)
        if (!isDigit(line[i])) return false;
    return names.contains(line.left(blank));
}

bool beginsWithNumber(const QString& line, const QString& number) {
    if (!line.startsWith(number)) return false;
    return line.size() == number.size() || !isDigit(line[number.size()]);
}

QString withoutDigits(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (QChar c : text)
        if (!isDigit(c)) out += c;
    return out;
}

}  // namespace kestrin
