// The key search of the reader core against a plain reading of its rules: the records are the
// lines or the fields of the file; a record matches when it begins with the key; the verse is the
// rest of the first or of the last matching record.
#include <QFile>
#include <QTemporaryDir>

#include "common/cp1252.h"
#include "common/file_error.h"
#include "common/install_folder.h"
#include "fuzz_targets.h"
#include "plain_rules.h"
#include "readers/reader_core.h"

using namespace Qt::StringLiterals;

namespace kestrin::fuzz::keys {

int fuzzOne(const uint8_t* data, size_t size) {
    static QTemporaryDir dir(scratchFolderTemplate());
    if (size < 2) return 0;
    // Byte 0: the record kind, the match and whether the key holds a character with no byte;
    // byte 1: the key length; then the key and the file.
    const RecordRead read = (data[0] & 1) ? RecordRead::Field : RecordRead::Line;
    const Match match = (data[0] & 2) ? Match::Last : Match::First;
    const bool unencodable = data[0] & 4;
    const qsizetype keyLength = qMin(qsizetype(data[1] % 16), qsizetype(size - 2));
    const QByteArray keyBytes(reinterpret_cast<const char*>(data + 2), keyLength);
    const QByteArray bytes(reinterpret_cast<const char*>(data + 2 + keyLength),
                           qsizetype(size - 2 - keyLength));
    QString key = cp1252::decode(keyBytes);
    if (unencodable) key += QChar(0x0100);
    {
        QFile f(dir.path() + u"/m.txt"_s);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size()) return 0;
    }
    const QString previous = installFolder();
    setInstallFolder(dir.path());

    std::optional<QString> expected;
    if (!keyBytes.isEmpty() && !unencodable) {
        for (const QByteArray& r : read == RecordRead::Line ? plainLines(bytes) : plainFields(bytes)) {
            if (!r.startsWith(keyBytes)) continue;
            expected = cp1252::decode(r.mid(keyBytes.size()));
            if (match == Match::First) break;
        }
    }
    try {
        const std::optional<QString> got = findVerse(u"\\m.txt"_s, key, read, match);
        if (bytes.isEmpty()) fail("keys", u"an empty file gave no error"_s);
        if (got != expected)
            fail("keys", u"key \"%1\": got \"%2\", expected \"%3\""_s.arg(
                             key.left(20), got.value_or(u"(none)"_s).left(40),
                             expected.value_or(u"(none)"_s).left(40)));
    } catch (const FileError&) {
        if (!bytes.isEmpty()) fail("keys", u"a file with records failed"_s);
    }
    setInstallFolder(previous);
    return 0;
}

}  // namespace kestrin::fuzz::keys
