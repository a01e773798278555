// Where a stored line's reference ends, against plain readings of its two rules: the verse key of
// each module shape (a regular expression built from the shape's codes) and the reference the hit
// lists show (to the first blank at or after the first ":"), on bytes and on the decoded line alike.
#include <QRegularExpression>

#include "common/cp1252.h"
#include "common/verse_lines.h"
#include "fuzz_targets.h"
#include "plain_rules.h"

using namespace Qt::StringLiterals;

namespace kestrin::fuzz::verselines {
namespace {

constexpr const char* kTarget = "verselines";

// The reference shown, read plainly: its end past the blank, -1 when none.
qsizetype plainShownReferenceEnd(const QByteArray& line) {
    static const QRegularExpression withColon(u"^[^:]*:[^ ]* "_s), withoutColon(u"^[^ ]* "_s);
    const QString text = QString::fromLatin1(line);
    const QRegularExpressionMatch m = (line.contains(':') ? withColon : withoutColon).match(text);
    return m.hasMatch() ? m.capturedEnd() : -1;
}

}  // namespace

int fuzzOne(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    // Byte 0: the module shape; the rest: a line (a line end is not part of one).
    const auto keys = VerseKeys(data[0] % (int(VerseKeys::Homer) + 1));
    const QByteArray line(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    if (line.contains('\r') || line.contains('\n')) return 0;
    const VerseKeyShape& shape = verseKeyShape(keys);

    const qsizetype key = verseKeyLength(line, shape);
    const qsizetype plainKey = plainVerseTextStart(line, shape);
    if (key != plainKey)
        fail(kTarget, u"shape %1, line \"%2\": the verse key is %3 bytes, read plainly %4"_s.arg(int(keys))
                          .arg(cp1252::decode(line.left(70)))
                          .arg(key)
                          .arg(plainKey));

    const qsizetype shown = plainShownReferenceEnd(line);
    const bool colon = line.contains(':');
    const QString text = cp1252::decode(line);
    const std::optional<qsizetype> hitList = colon ? std::optional(shown < 0 ? 0 : shown) : std::nullopt;
    const std::optional<qsizetype> page =
        colon ? std::optional(shown < 0 ? line.size() : shown) : std::nullopt;
    const qsizetype search = shown < 0 ? line.size() : shown;
    if (hitListReferenceLength(QByteArrayView(line)) != hitList ||
        hitListReferenceLength(QStringView(text)) != hitList)
        fail(kTarget,
             u"line \"%1\": the hit-list reference differs from its plain reading"_s.arg(text.left(70)));
    if (pageReferenceLength(QByteArrayView(line)) != page || pageReferenceLength(QStringView(text)) != page)
        fail(kTarget, u"line \"%1\": the page reference differs from its plain reading"_s.arg(text.left(70)));
    if (searchReferenceLength(QByteArrayView(line)) != search ||
        searchReferenceLength(QStringView(text)) != search)
        fail(kTarget,
             u"line \"%1\": the search's reference differs from its plain reading"_s.arg(text.left(70)));
    return 0;
}

}  // namespace kestrin::fuzz::verselines
