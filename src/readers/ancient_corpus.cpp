/*
 * Looks up a verse in a text module by comparing encoded bytes, decodes only the lines it keeps
 * and joins the continuation lines to them.
 */
#include <vector>

#include "common/cp1252.h"
#include "common/file_error.h"
#include "common/text_file.h"
#include "readers/readers_ancient.h"

namespace kestrin {
namespace {

bool encodable(const QString& s) {
    for (QChar c : s)
        if (!cp1252::hasByte(c)) return false;
    return true;
}

}  // namespace

std::optional<QString> findContinuedVerse(const QString& path, const QString& key, const QString& workCode,
                                          const QString& joiner, Match match) {
    const TextFile file(path);
    // The first line read of an empty file fails.
    if (file.bytes().isEmpty()) throw FileError(path, QStringLiteral("no line"));
    // A character with no byte in the code page cannot stand in the file, so such a key is
    // answered as not found.
    if (!encodable(key) || !encodable(workCode)) return std::nullopt;
    const QByteArray k = cp1252::encode(key);
    const QByteArray code = cp1252::encode(workCode);

    std::vector<QByteArrayView> lines;
    file.forEachLine([&](QByteArrayView line) {
        lines.push_back(line);
        return true;
    });
    std::optional<QString> found;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (!lines[i].startsWith(k)) continue;
        QString text = cp1252::decode(lines[i].sliced(k.size()));
        // An empty code starts every line, so the verse then gets no continuation lines.
        size_t next = i + 1;
        for (; next < lines.size() && !lines[next].startsWith(code); ++next)
            text += joiner + cp1252::decode(lines[next]);
        // Assigned rather than appended, so under Match::Last a later match replaces the earlier
        // one.
        found = text;
        if (match == Match::First) break;
        // The line that ended the continuation is not tested against the key.
        i = next;
    }
    return found;
}

}  // namespace kestrin
