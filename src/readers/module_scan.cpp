#include "readers/module_scan.h"

#include <cstring>

#include "common/cp1252.h"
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

QByteArray moduleText(const QString& path, EmptyModule empty) { return moduleBytes(path, empty); }

QByteArrayView lineAt(QByteArrayView text, qsizetype start) {
    const char* p = text.data();
    return QByteArrayView(p + start, findLineEnd(p + start, p + text.size()) - (p + start));
}

qsizetype nextLine(QByteArrayView text, qsizetype start) { return afterLine(text, lineAt(text, start)); }

qsizetype afterLine(QByteArrayView text, QByteArrayView line) {
    const char* p = text.data();
    const qsizetype n = text.size();
    qsizetype e = line.data() + line.size() - p;
    if (e < n && p[e] == '\r') ++e;
    if (e < n && p[e] == '\n') ++e;
    return e;
}

bool LinesHolding::holds(QByteArrayView line) {
    if (needle_.isEmpty()) return true;
    const qsizetype begin = line.data() - text_.data(), end = begin + line.size();
    if (from_ < 0 || begin < from_ || begin > next_) {
        from_ = begin;
        const void* at = memmem(text_.data() + begin, size_t(text_.size() - begin), needle_.data(),
                                size_t(needle_.size()));
        next_ = at ? static_cast<const char*>(at) - text_.data() : text_.size();
    }
    // The first occurrence from the line's start: the line holds the needle when it ends there.
    return next_ < text_.size() && next_ + needle_.size() <= end;
}

LineNames::LineNames(const QStringList& names, Comparison comparison) : comparison_(comparison) {
    for (const QString& name : names) {
        std::optional<QByteArray> bytes = moduleBytesOf(name);
        if (!bytes) continue;
        if (comparison_ == AnyCase) *bytes = mapBytes(*bytes, lowerCaseTable());
        const size_t length = size_t(bytes->size());
        if (byLength_.size() <= length) {
            byLength_.resize(length + 1);
            firstBytes_.resize(length + 1);
        }
        byLength_[length].push_back(*bytes);
        if (length > 0) firstBytes_[length][static_cast<unsigned char>(bytes->at(0))] = true;
    }
}

bool LineNames::contains(QByteArrayView line) const {
    const size_t length = size_t(line.size());
    if (length >= byLength_.size() || byLength_[length].empty()) return false;
    const ByteTable& fold = comparison_ == AnyCase ? lowerCaseTable() : sameBytesTable();
    if (length > 0 &&
        !firstBytes_[length][static_cast<unsigned char>(fold[static_cast<unsigned char>(line[0])])])
        return false;
    for (const QByteArray& name : byLength_[size_t(line.size())]) {
        qsizetype i = 0;
        while (i < line.size() && fold[static_cast<unsigned char>(line[i])] == name[i]) ++i;
        if (i == line.size()) return true;
    }
    return false;
}

bool isChapterHeaderLine(QByteArrayView line, const LineNames& names) {
    // The digits at the end of the line, then the blank before them (the last blank of the line).
    qsizetype blank = line.size() - 1;
    while (blank >= 0 && line[blank] >= '0' && line[blank] <= '9') --blank;
    if (blank <= 0 || line[blank] != ' ' || blank == line.size() - 1) return false;
    return names.contains(line.first(blank));
}

std::optional<QByteArray> moduleBytesOf(const QString& text) {
    for (QChar c : text)
        if (!cp1252::hasByte(c)) return std::nullopt;
    return cp1252::encode(text);
}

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
