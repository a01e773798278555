// The morphological search scan against a plain reading of its rule: the input's first line is the
// request, the rest the module text; every line holding the request (a "*" of the code standing
// for one character other than ")") gives its verse key, in file order.
#include "common/cp1252.h"
#include "common/vbstring.h"
#include "fuzz_targets.h"
#include "morphology_greek/morph_search.h"
#include "plain_rules.h"

using namespace Qt::StringLiterals;

namespace kestrin::fuzz::morphsearch {
namespace {

bool plainHolds(const QByteArray& line, const QByteArray& request) {
    const qsizetype open = request.lastIndexOf('(');
    const qsizetype codeStart = open < 0 ? request.size() : open + 1;
    for (qsizetype p = 0; p + request.size() <= line.size(); ++p) {
        bool match = true;
        for (qsizetype j = 0; j < request.size() && match; ++j) {
            const bool wild = j >= codeStart && request[j] == '*';
            match = wild ? line[p + j] != ')' : line[p + j] == request[j];
        }
        if (match) return true;
    }
    return false;
}

}  // namespace

int fuzzOne(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype eol = bytes.indexOf('\n');
    if (eol < 0) return 0;
    QByteArray requestBytes = bytes.left(eol);
    if (requestBytes.contains('\r') || requestBytes.isEmpty()) return 0;
    const QString request = cp1252::decode(requestBytes);
    if (cp1252::encode(request) != requestBytes) return 0;
    const QByteArray text = bytes.mid(eol + 1);

    QStringList expected;
    for (const QByteArray& line : plainLines(text)) {
        if (!plainHolds(line, requestBytes)) continue;
        const qsizetype pair = line.indexOf("  ");
        expected << (pair < 0 ? QString() : cp1252::decode(line.left(pair + 1)));
    }
    const MorphSearchResult r = searchMorphText(text, request);
    if (r.items != expected) fail("morphsearch", u"hits differ for "_s + request);
    if (r.count != r.items.size()) fail("morphsearch", u"count differs from the list"_s);
    for (const QString& item : r.items) {
        const MorphHitReference ref = morphHitReference(item);
        // The item is trimmed of blanks only, as the program trims.
        if (!vb::Trim(item).startsWith(ref.book)) fail("morphsearch", u"book code"_s);
    }
    return 0;
}

}  // namespace kestrin::fuzz::morphsearch
