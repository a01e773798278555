// Long runs of lines split into blocks, on any page. The input is the page (UTF-16). A block only ever
// stands for a <br> between a line's text and the next, with the formatting open there closed and
// opened again: the page's text, read outside its markup, stays the same, a page with no <br> stays
// as it is, and so does a page shorter than a block; no page grows past its bound.
#include <cstring>

#include "common/layout_blocks.h"
#include "fuzz_targets.h"

using namespace Qt::StringLiterals;

namespace kestrin::fuzz::layoutblocks {
namespace {

const char* const kTarget = "layoutblocks";

// The characters outside "<...>" (a '<' not followed by '/', '!' or a letter is text).
QString textOutsideTags(const QString& page) {
    QString text;
    for (qsizetype i = 0; i < page.size(); ++i) {
        const QChar next = i + 1 < page.size() ? page[i + 1] : QChar();
        if (page[i] == u'<' && (next == u'/' || next == u'!' || next.isLetter())) {
            const qsizetype end = page.indexOf(u'>', i);
            if (end < 0) break;
            i = end;
            continue;
        }
        text += page[i];
    }
    return text;
}

}  // namespace

int fuzzOne(const uint8_t* data, size_t size) {
    QString page(qsizetype(size / 2), Qt::Uninitialized);
    std::memcpy(page.data(), data, size / 2 * 2);
    const QString split = html::inLayoutBlocks(page, 8);
    if (html::inLayoutBlocks(page, page.size() + 1) != page)
        fail(kTarget, u"a page shorter than a block changed"_s);
    if (split.size() > html::layoutBlocksMaxSize(page.size()))
        fail(kTarget, u"the page grew past its bound"_s);
    if (!page.contains(u"<br"_s, Qt::CaseInsensitive) && split != page)
        fail(kTarget, u"a page with no line break changed"_s);
    // Quoted attribute values may hold '>', which the plain reading above does not follow: compare
    // the text only where the page has no quotes.
    if (!page.contains(u'"') && !page.contains(u'\'') && textOutsideTags(split) != textOutsideTags(page))
        fail(kTarget, u"the page's text changed"_s);
    return 0;
}

}  // namespace kestrin::fuzz::layoutblocks
