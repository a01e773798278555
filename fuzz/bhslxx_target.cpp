// The BHS/LXX parallel files: the alignment-code stripper on every line, and the verse reader
// against a plain reading of its rules. The first byte chooses the key; the rest is the file.
#include "common/cp1252.h"
#include "common/vbstring.h"
#include "fuzz_targets.h"
#include "parallel/bhslxx_notes.h"
#include "parallel/bhslxx_reader.h"
#include "plain_rules.h"

using namespace Qt::StringLiterals;

namespace kestrin::fuzz::bhslxx {
namespace {

const QStringList kKeys = {u"Gen 1:1"_s, u"Gen 1:10"_s, u"Ps151 3"_s, u"Obad 5"_s, u"1/3Kgs 8:12"_s};

// Characters that no removal can bring back once their marks have gone.
const QString kNeverLeft = u"\"?^~}<>'0123456789"_s;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

int fuzzOne(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const QString key = kKeys[data[0] % kKeys.size()];
    const QByteArray file(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    const QList<QByteArray> lines = plainLines(file);

    for (const QByteArray& raw : lines) {
        const QString line = cp1252::decode(raw);
        QString stripped = line;
        fctNotesBHSLXX(stripped, 1);
        if (stripped.size() > line.size()) fail("bhslxx", u"the stripped line grew"_s);
        for (QChar c : std::as_const(stripped))
            if (kNeverLeft.contains(c)) fail("bhslxx", u"'%1' is left in a stripped line"_s.arg(c));
    }

    // Plainly: the first line that starts with the key and goes on with no digit, then the lines
    // up to the first empty one.
    const QByteArray k = cp1252::encode(key);
    qsizetype expected = 0;
    bool found = false;
    for (const QByteArray& line : lines) {
        if (!found) {
            found = line.startsWith(k) && (line.size() == k.size() || !isDigit(line[k.size()]));
            continue;
        }
        if (line.isEmpty()) break;
        ++expected;
    }
    const std::vector<BhsLxxPair> pairs = bhsLxxVerse(file, key);
    if (qsizetype(pairs.size()) != expected)
        fail("bhslxx", u"%1 pairs read, %2 in the file"_s.arg(pairs.size()).arg(expected));
    for (const BhsLxxPair& p : pairs) {
        if (p.hebreu.contains(u'\t')) fail("bhslxx", u"a TAB in a Hebrew unit"_s);
        for (const QString& unit : {p.hebreu, p.grec}) {
            if (unit != vb::Trim(unit)) fail("bhslxx", u"a unit with blanks at an end"_s);
            if (unit != vb::LCase(unit)) fail("bhslxx", u"a unit with a capital"_s);
        }
    }
    return 0;
}

}  // namespace kestrin::fuzz::bhslxx
