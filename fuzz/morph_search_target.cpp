// The morphological search scan against a plain reading of its rule: the input's first line is the
// request, the rest the module text; every line holding the request (a "*" of the code standing
// for one character other than ")") gives its verse key, in file order, and each key reads back as
// the book, chapter and verse it spells.
#include "common/cp1252.h"
#include "fuzz_targets.h"
#include "morphology_greek/morph_search.h"
#include "plain_rules.h"

using namespace Qt::StringLiterals;

namespace kestrin::fuzz::morphsearch {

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
    QList<MorphHitReference> references;
    for (const QByteArray& line : plainLines(text)) {
        if (!plainHoldsMorphRequest(line, requestBytes)) continue;
        const qsizetype pair = line.indexOf("  ");
        expected << (pair < 0 ? QString() : cp1252::decode(line.left(pair + 1)));
        references << plainMorphReference(pair < 0 ? QByteArray() : line.left(pair + 1));
    }
    const MorphSearchResult r = searchMorphText(text, request);
    if (r.items != expected) fail("morphsearch", u"hits differ for "_s + request);
    if (r.count != r.items.size()) fail("morphsearch", u"count differs from the list"_s);
    for (qsizetype i = 0; i < std::min(r.items.size(), references.size()); ++i) {
        const MorphHitReference got = morphHitReference(r.items[i]), want = references[i];
        if (got.book != want.book || got.chapter != want.chapter || got.verse != want.verse)
            fail("morphsearch", u"the reference of \"%1\" is \"%2\" \"%3\" \"%4\""_s.arg(
                                    r.items[i], got.book, got.chapter, got.verse));
    }
    return 0;
}

}  // namespace kestrin::fuzz::morphsearch
