#include "readers/module_scan.h"

#include "common/file_error.h"
#include "common/text_file.h"

using namespace Qt::StringLiterals;

namespace kestrin {
namespace {

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

QByteArray moduleBytes(const QString& path, EmptyModule empty) {
    const TextFile file(path);
    if (file.bytes().isEmpty() && empty == EmptyModule::Fails)
        throw FileError(path, u"read past the end of the file"_s);
    return file.bytes();
}

}  // namespace

QStringList moduleLines(const QString& path, EmptyModule empty) {
    return splitLines(moduleBytes(path, empty));
}

QStringList moduleFields(const QString& path, EmptyModule empty) {
    return splitFields(moduleBytes(path, empty));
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
