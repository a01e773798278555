/*
 * Finds how many bytes at the start of a stored line make up its verse key, by the key shape of
 * the module it comes from. The code lists come from the book and work tables, are turned into
 * Windows-1252 bytes and go into a VerseKeyShape, built once for each kind of key and then only
 * read. To measure a line, its first byte picks the candidate codes, a masked comparison of eight
 * bytes rejects most mismatches cheaply, and the chapter and verse are then walked digit by digit.
 * A result of 0 means that the line opens with no key.
 */
#include "common/verse_lines.h"

#include <QtEndian>
#include <algorithm>
#include <cstring>

#include "common/book_tables.h"
#include "common/cp1252.h"
#include "common/work_titles.h"

using namespace Qt::StringLiterals;

namespace kestrin {
namespace {

// One comparison covers both ends of the range: a byte below '0' goes negative and wraps to a
// large unsigned value, as '/' does to 255.
bool isDigit(char c) { return static_cast<unsigned char>(c - '0') < 10; }

// Past the digits from `i` (at least one) and the byte `after` that follows them, or at the line's
// end when the line ends with them; -1 otherwise.
qsizetype pastNumber(QByteArrayView line, qsizetype i, char after, bool lineEndAfter) {
    // Remembers where the number should begin; if i has not moved after the loop, there was no
    // digit.
    const qsizetype digits = i;
    while (i < line.size() && isDigit(line[i])) ++i;
    if (i == digits) return -1;
    if (i == line.size()) return lineEndAfter ? i : -1;
    return line[i] == after ? i + 1 : -1;
}

// Past the key that `code` (which begins the line) opens: chapter and verse, or the verse alone.
qsizetype keyEnd(QByteArrayView line, qsizetype codeEnd, const VerseKeyShape& shape, bool verseOnly) {
    if (codeEnd >= line.size() || line[codeEnd] != shape.beforeChapter) return -1;
    if (verseOnly) return pastNumber(line, codeEnd + 1, shape.afterVerse, true);
    const qsizetype verse = pastNumber(line, codeEnd + 1, shape.beforeVerse, false);
    return verse < 0 ? -1 : pastNumber(line, verse, shape.afterVerse, true);
}

// Codes with no Windows-1252 form are dropped, as they could not stand in a line of bytes. Empty
// ones must go as well, because VerseKeyShape reads the first byte of every code.
std::vector<QByteArray> encoded(const QStringList& codes) {
    std::vector<QByteArray> out;
    for (const QString& code : codes)
        if (!code.isEmpty() && cp1252::hasBytes(code)) out.push_back(cp1252::encode(code));
    return out;
}

std::vector<QByteArray> codesOf(const char16_t* style) {
    return encoded(bookCodes(QString::fromUtf16(style)));
}

// Takes the codes of unlisted works too, and may return one code twice; VerseKeyShape removes the
// repeats.
std::vector<QByteArray> workCodes(WorkCorpus corpus) {
    QStringList codes;
    for (const WorkTitle& row : workTitles())
        if (row.corpus == corpus) codes << QString::fromUtf16(row.code);
    return encoded(codes);
}

std::vector<QByteArray> referenceLineCodes() {
    QStringList codes = bookCodes(QString::fromUtf16(kStyleE3));
    for (const BeyondTheBibleRow& row : booksBeyondTheBible()) codes << QString::fromUtf16(row.code);
    return encoded(codes);
}

// The first eight bytes of `bytes` (fewer when it is shorter, the rest zero) as one number.
quint64 headOf(QByteArrayView bytes) {
    quint64 head = 0;
    std::memcpy(&head, bytes.data(), size_t(std::min<qsizetype>(8, bytes.size())));
    return qFromLittleEndian(head);  // the first byte in the low bits, whatever the processor
}

}  // namespace

VerseKeyShape::VerseKeyShape(const std::vector<QByteArray>& allCodes, char chapter, char verse, char after,
                             std::vector<QByteArray> verses)
    : beforeChapter(chapter), beforeVerse(verse), afterVerse(after), versesOnly(std::move(verses)) {
    codes = allCodes;
    // std::unique drops only equal neighbours, so the sort has to come first.
    std::sort(codes.begin(), codes.end());
    codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
    for (const QByteArray& code : codes) {
        const qsizetype known = std::min<qsizetype>(8, code.size());
        // The mask covers just the bytes that the code has: three bytes give 0xFFFFFF. Eight bytes
        // are handled apart because shifting a 64-bit number by 64 is undefined.
        const quint64 mask = known == 8 ? ~quint64(0) : (quint64(1) << (8 * known)) - 1;
        // The cast keeps the index between 0 and 255 where char is signed and an accented first
        // letter would be negative.
        codesByFirstByte[static_cast<unsigned char>(code[0])].push_back(
            {headOf(code), mask, code.size(), code});
    }
}

// For "Gen 1:1 In the" in the shape of the reference lines this returns 8. A code that matches but
// is not followed by a well-formed chapter and verse does not end the search; the next code is
// tried.
qsizetype verseKeyLength(QByteArrayView line, const VerseKeyShape& shape) {
    if (line.isEmpty()) return 0;
    const quint64 head = headOf(line);
    // A code may begin another ("Jud" and "Jude" could): each is tried.
    for (const VerseKeyShape::Code& code : shape.codesByFirstByte[static_cast<unsigned char>(line[0])]) {
        const qsizetype size = code.size;
        // The size test has to stand before memcmp, which would otherwise read past a short line.
        // Only codes over eight bytes need memcmp: for one of 13 bytes it compares the last five.
        if ((head & code.mask) != code.head || size > line.size() ||
            (size > 8 && std::memcmp(line.data() + 8, code.bytes.constData() + 8, size_t(size - 8)) != 0))
            continue;
        // The full form is tried first. "Jude 5 " fails it because a blank follows the 5 where a
        // colon is wanted, and the second try, with the verse alone, gives 7.
        qsizetype end = keyEnd(line, size, shape, false);
        if (end < 0 &&
            std::find(shape.versesOnly.begin(), shape.versesOnly.end(), code.bytes) != shape.versesOnly.end())
            end = keyEnd(line, size, shape, true);
        if (end > 0 && end <= kVerseKeyReach) return end;
    }
    return 0;
}

// The shapes are local statics, so the returned reference stays valid while the program runs, and
// the language guarantees that each is built once even if several threads ask together.
const VerseKeyShape& verseKeyShape(VerseKeys keys) {
    // Each shape is made the first time it is asked for.
    switch (keys) {
        case VerseKeys::ReferenceLines: {
            static const VerseKeyShape shape(referenceLineCodes(), ' ', ':', ' ');
            return shape;
        }
        case VerseKeys::CodedRecords: {
            static const VerseKeyShape shape(codesOf(kStyleF3), '-', '-', '-');
            return shape;
        }
        case VerseKeys::SpacedRecords: {
            static const VerseKeyShape shape(codesOf(kStyleE3), ' ', '-', ' ');
            return shape;
        }
        case VerseKeys::Diaglott: {
            // A verses-only code must also be in the code list with the same bytes, since it is
            // looked up only after a listed code has matched.
            static const VerseKeyShape shape(codesOf(kStyleENNT), ' ', ':', ' ', {"Jude"});
            return shape;
        }
        case VerseKeys::Tresmontant: {
            static const VerseKeyShape shape(codesOf(kStyleTMN), ' ', '-', '-');
            return shape;
        }
        case VerseKeys::ApostolicFathers: {
            static const VerseKeyShape shape(workCodes(WorkCorpus::ApostolicFathers), ' ', ':', ' ');
            return shape;
        }
        case VerseKeys::AnteNiceneFathers: {
            static const VerseKeyShape shape(workCodes(WorkCorpus::AnteNiceneFathers), ' ', ':', ' ');
            return shape;
        }
        case VerseKeys::Josephus: {
            static const VerseKeyShape shape(workCodes(WorkCorpus::Josephus), ' ', ':', ' ');
            return shape;
        }
        case VerseKeys::Homer: {
            static const VerseKeyShape shape(workCodes(WorkCorpus::Homer), ' ', ':', ' ');
            return shape;
        }
    }
    // Reached only for a value outside the enum; the call takes the first case and returns, so it
    // does not recurse further.
    return verseKeyShape(VerseKeys::ReferenceLines);
}

}  // namespace kestrin
