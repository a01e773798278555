/*
 * Loads module files as raw bytes, lines or fields and answers the questions that scans ask of
 * each line. One loader serves all three forms, so they treat an empty file alike. The byte-level
 * tests work on views into the loaded bytes and spare the scan from decoding lines it drops; the
 * others take decoded text. A name set is folded and indexed once, then asked about many lines,
 * while the needle search carries its last hit from one call to the next.
 */
#include "readers/module_scan.h"

#include <algorithm>
#include <cstring>

#include "common/cp1252.h"
#include "common/file_error.h"
#include "common/text_file.h"

using namespace Qt::StringLiterals;

namespace kestrin {
namespace {

// ASCII digits only; QChar::isDigit would also accept the decimal digits of other scripts.
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

QByteArray moduleBytes(const QString& path, EmptyModule empty) {
    const TextFile file(path);
    if (file.bytes().isEmpty() && empty == EmptyModule::Fails)
        throw FileError(path, u"read past the end of the file"_s);
    return file.bytes();
}

}  // namespace

QByteArray moduleText(const QString& path, EmptyModule empty) { return moduleBytes(path, empty); }

bool LinesHolding::holds(QByteArrayView line) {
    if (needle_.isEmpty()) return true;
    // The offsets come from pointer subtraction, so the line must be a view into text_ itself, not
    // a copy of its bytes.
    const qsizetype begin = line.data() - text_.data(), end = begin + line.size();
    // The last hit stays valid for a line starting anywhere from from_ to next_. With needle "ab"
    // in "xx\nyab", the line at 0 searches and sets next_ to 4; the line at 3 reuses it and holds
    // the needle, as 4 + 2 does not pass its end, 6. Without a hit next_ is the text size, so
    // later lines need no search.
    if (from_ < 0 || begin < from_ || begin > next_) {
        from_ = begin;
        const qsizetype at = search_.indexIn(text_, begin);
        next_ = at >= 0 ? at : text_.size();
    }
    // The first occurrence from the line's start: the line holds the needle when it ends there.
    return next_ < text_.size() && next_ + needle_.size() <= end;
}

namespace {

// Up to eight bytes from `p`, the first in the lowest byte: one load for eight.
inline quint64 loadUpTo8(const char* p, qsizetype n) {
    quint64 v = 0;
    if (n >= 8) {
        std::memcpy(&v, p, 8);
        return v;
    }
    // The unsigned cast keeps bytes from 0x80 up from being sign-extended over the higher
    // positions; positions past n stay zero.
    for (qsizetype i = 0; i < n; ++i) v |= quint64(static_cast<unsigned char>(p[i])) << (8 * i);
    return v;
}

}  // namespace

LineNames::LineNames(const QStringList& names, Comparison comparison)
    : fold_(comparison == AnyCase ? &lowerCaseTable() : &sameBytesTable()) {
    const ByteTable& fold = *fold_;
    std::vector<std::vector<Name>> byLength;
    for (const QString& name : names) {
        std::optional<QByteArray> bytes = moduleBytesOf(name);
        // A name without module bytes can equal no line, so leaving it out changes no answer.
        if (!bytes) continue;
        Name n{mapBytes(*bytes, fold), 0, 0, 0, 0};
        const qsizetype length = n.folded.size();
        if (length == 0) {
            emptyName_ = true;
            continue;
        }
        // For each byte of the name: the bits in which the bytes that fold to it differ, and the
        // value they all have with those bits set.
        QByteArray masks(length, '\0'), values(length, '\0');
        for (qsizetype i = 0; i < length; ++i) {
            const FoldClass fc = foldClassOf(fold, n.folded[i]);
            masks[i] = char(fc.mask);
            values[i] = char(fc.value);
        }
        // A name of 10 bytes has its tail at 2: the head covers bytes 0 to 7 and the tail 2 to 9.
        // Beyond 16 bytes the middle is in neither, which leaves it to the byte comparison in
        // contains.
        const qsizetype tail = std::max<qsizetype>(0, length - 8);
        n.headMask = loadUpTo8(masks.constData(), length);
        n.headValue = loadUpTo8(values.constData(), length);
        n.tailMask = loadUpTo8(masks.constData() + tail, length - tail);
        n.tailValue = loadUpTo8(values.constData() + tail, length - tail);
        if (byLength.size() <= size_t(length)) byLength.resize(size_t(length) + 1);
        byLength[size_t(length)].push_back(std::move(n));
    }
    byLength_.resize(byLength.size());
    for (size_t length = 0; length < byLength.size(); ++length) {
        Bucket& bucket = byLength_[length];
        // A name is copied under each first byte that folds to its own, so contains can look up
        // the line's raw first byte without folding it. The closing from[256] gives byte 255 an
        // end to its range.
        for (int b = 0; b < 256; ++b) {
            bucket.from[size_t(b)] = quint32(bucket.names.size());
            for (const Name& n : byLength[length])
                if (fold[size_t(b)] == n.folded[0]) bucket.names.push_back(n);
        }
        bucket.from[256] = quint32(bucket.names.size());
    }
}

bool LineNames::contains(QByteArrayView line) const {
    const qsizetype length = line.size();
    // Answered apart because the empty name is in no bucket and line[0] below needs a byte to
    // read.
    if (length == 0) return emptyName_;
    if (size_t(length) >= byLength_.size()) return false;
    const Bucket& bucket = byLength_[size_t(length)];
    const auto first = static_cast<unsigned char>(line[0]);
    const quint32 begin = bucket.from[first], end = bucket.from[first + 1];
    if (begin == end) return false;
    const qsizetype tail = std::max<qsizetype>(0, length - 8);
    const quint64 head = loadUpTo8(line.data(), length);
    const quint64 last = loadUpTo8(line.data() + tail, length - tail);
    const ByteTable& fold = *fold_;
    for (quint32 k = begin; k < end; ++k) {
        const Name& name = bucket.names[k];
        // Passing this test is necessary but not sufficient, so the folded comparison below still
        // decides.
        if ((head | name.headMask) != name.headValue || (last | name.tailMask) != name.tailValue) continue;
        qsizetype i = 0;
        while (i < length && fold[static_cast<unsigned char>(line[i])] == name.folded[i]) ++i;
        if (i == length) return true;
    }
    return false;
}

bool isChapterHeaderLine(QByteArrayView line, const LineNames& names) {
    // The digits at the end of the line, then the blank before them (the last blank of the line).
    qsizetype blank = line.size() - 1;
    while (blank >= 0 && line[blank] >= '0' && line[blank] <= '9') --blank;
    // For "Genesis 12" the walk stops at 7 and the name is the first 7 bytes. A line of digits
    // alone ends at -1, one with nothing before the blank at 0, and one without final digits at
    // its last byte; all three are refused.
    if (blank <= 0 || line[blank] != ' ' || blank == line.size() - 1) return false;
    return names.contains(line.first(blank));
}

std::optional<QByteArray> moduleBytesOf(const QString& text) {
    if (!cp1252::hasBytes(text)) return std::nullopt;
    return cp1252::encode(text);
}

QStringList moduleLines(const QString& path, EmptyModule empty) {
    return splitLines(moduleBytes(path, empty));
}

QStringList moduleFields(const QString& path, EmptyModule empty) {
    return splitFields(moduleBytes(path, empty));
}

// Names are compared exactly here, whereas isChapterHeaderLine follows the comparison its
// LineNames was built with.
bool isChapterHeader(const QString& line, const QStringList& names) {
    const qsizetype blank = line.lastIndexOf(u' ');
    if (blank <= 0 || blank == line.size() - 1) return false;
    for (qsizetype i = blank + 1; i < line.size(); ++i)
        if (!isDigit(line[i])) return false;
    return names.contains(line.left(blank));
}

// An empty number matches any line that does not begin with a digit, the empty line included.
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
