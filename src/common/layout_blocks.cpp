#include "common/layout_blocks.h"

#include <QStringView>
#include <algorithm>
#include <iterator>
#include <vector>

namespace kestrin::html {
namespace {

bool isAsciiLetter(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
bool isBlank(QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f'; }
char16_t lowerAscii(QChar c) {
    const char16_t u = c.unicode();
    return u >= u'A' && u <= u'Z' ? char16_t(u + (u'a' - u'A')) : u;
}

// Tag names are compared as the engine's parser reads them: ASCII capitals as small letters, with no
// lower-case copy of the name. Ordered by length, then by their characters.
int compareNames(QStringView a, QStringView b) {
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    for (qsizetype i = 0; i < a.size(); ++i) {
        const char16_t x = lowerAscii(a[i]), y = lowerAscii(b[i]);
        if (x != y) return x < y ? -1 : 1;
    }
    return 0;
}
bool sameName(QStringView a, QStringView b) { return compareNames(a, b) == 0; }

// What the pass needs to know of an element.
enum : unsigned {
    Void = 1 << 0,         // no content, no end tag
    RawText = 1 << 1,      // its content is text up to its own end tag
    Formatting = 1 << 2,   // reopened by the engine when markup closes it out of order
    Reopenable = 1 << 3,   // formatting with no box of its own: closed and opened again, it shows the same
    Phrasing = 1 << 4,     // stands within a line
    Replaced = 1 << 5,     // puts something in the line it stands in
    Document = 1 << 6,     // the document's own elements, below all others wherever their tags stand
    HoldsBlocks = 1 << 7,  // where an empty block may stand (besides the body)
    ClosesP = 1 << 8,      // its start tag closes an open paragraph (a table's does not, in quirks mode)
    BoundsScope = 1 << 9,  // an end tag's search for its element stops at it
    Known = 1 << 10,       // one of the kinds below (its name then is the kind's own)
    // Elements the pass treats one by one.
    Break = 1 << 11,       // br
    Plaintext = 1 << 12,   // plaintext: the rest of the page is its text
    Cell = 1 << 13,        // td, th
    Row = 1 << 14,         // tr
    Table = 1 << 15,       // table
    Item = 1 << 16,        // li, dd, dt
    KeepsItem = 1 << 17,   // address, div, p: an item's start tag closes an item open around them
    Paragraph = 1 << 18,   // p
    Button = 1 << 19,      // button
    NoNesting = 1 << 20,   // a, nobr: one opened inside another is repaired in a way not followed here
    Span = 1 << 21,        // span
    Marker = 1 << 22,      // formatting closed out of order before it is not reopened inside it
    Section = 1 << 23,     // tbody, thead, tfoot
    InTable = 1 << 24,     // col, script, style: may stand in a table outside its cells
    Unfollowed = 1 << 25,  // its content is read by rules the pass does not follow: it stops there
};

struct Kind {
    QStringView name;
    unsigned flags;
};

constexpr unsigned kFormatting = Formatting | Reopenable | Phrasing;

constexpr Kind kKinds[] = {
    {u"a", Formatting | Phrasing | NoNesting},
    {u"abbr", Phrasing},
    {u"address", ClosesP | KeepsItem},
    {u"applet", BoundsScope | Marker},
    {u"area", Void},
    {u"article", ClosesP},
    {u"aside", ClosesP},
    {u"audio", Replaced},
    {u"b", kFormatting},
    {u"base", Void},
    {u"basefont", Void},
    {u"bdi", Phrasing},
    {u"bdo", Phrasing},
    {u"bgsound", Void},
    {u"big", kFormatting},
    {u"blockquote", ClosesP | HoldsBlocks},
    {u"body", Document},
    {u"br", Void | Phrasing | Break},
    {u"button", Replaced | Button},
    {u"canvas", Replaced},
    {u"caption", Unfollowed},
    {u"center", ClosesP | HoldsBlocks},
    {u"cite", Phrasing},
    {u"code", kFormatting},
    {u"col", Void | InTable},
    {u"colgroup", Unfollowed},
    {u"data", Phrasing},
    {u"dd", ClosesP | HoldsBlocks | Item},
    {u"details", ClosesP},
    {u"dfn", Phrasing},
    {u"dialog", ClosesP},
    {u"dir", ClosesP},
    {u"div", ClosesP | HoldsBlocks | KeepsItem},
    {u"dl", ClosesP},
    {u"dt", ClosesP | Item},
    {u"em", kFormatting},
    {u"embed", Void | Replaced},
    {u"fieldset", ClosesP},
    {u"figcaption", ClosesP},
    {u"figure", ClosesP},
    {u"font", kFormatting},
    {u"footer", ClosesP},
    {u"form", ClosesP},
    {u"frame", Void},
    {u"frameset", Unfollowed},
    {u"h1", ClosesP},
    {u"h2", ClosesP},
    {u"h3", ClosesP},
    {u"h4", ClosesP},
    {u"h5", ClosesP},
    {u"h6", ClosesP},
    {u"head", Document},
    {u"header", ClosesP},
    {u"hgroup", ClosesP},
    {u"hr", Void | ClosesP},
    {u"html", Document | BoundsScope},
    {u"i", kFormatting},
    {u"iframe", RawText | Replaced},
    {u"img", Void | Replaced},
    {u"input", Void | Replaced},
    {u"kbd", Phrasing},
    {u"keygen", Void},
    {u"label", Phrasing},
    {u"li", ClosesP | HoldsBlocks | Item},
    {u"link", Void},
    {u"listing", ClosesP},
    {u"main", ClosesP},
    {u"mark", Phrasing},
    {u"marquee", BoundsScope | Marker},
    {u"math", Replaced | Unfollowed},
    {u"menu", ClosesP},
    {u"meta", Void},
    {u"nav", ClosesP},
    {u"nobr", Formatting | Phrasing | NoNesting},
    {u"noembed", RawText},
    {u"noframes", RawText},
    {u"noscript", RawText},
    {u"object", Replaced | BoundsScope | Marker},
    {u"ol", ClosesP},
    {u"p", ClosesP | KeepsItem | Paragraph},
    {u"param", Void},
    {u"plaintext", ClosesP | Plaintext},
    {u"pre", ClosesP},
    {u"q", Phrasing},
    {u"s", kFormatting},
    {u"samp", Phrasing},
    {u"script", RawText | InTable},
    {u"section", ClosesP},
    {u"select", Replaced | Unfollowed},
    {u"small", kFormatting},
    {u"source", Void},
    {u"span", Phrasing | Span},
    {u"strike", kFormatting},
    {u"strong", kFormatting},
    {u"style", RawText | InTable},
    {u"sub", Phrasing},
    {u"summary", ClosesP},
    {u"sup", Phrasing},
    {u"svg", Replaced | Unfollowed},
    {u"table", BoundsScope | Table},
    {u"tbody", Section},
    {u"td", HoldsBlocks | BoundsScope | Cell | Marker},
    {u"template", Unfollowed},
    {u"textarea", RawText | Replaced},
    {u"tfoot", Section},
    {u"th", HoldsBlocks | BoundsScope | Cell | Marker},
    {u"thead", Section},
    {u"time", Phrasing},
    {u"title", RawText},
    {u"tr", Row},
    {u"track", Void},
    {u"tt", kFormatting},
    {u"u", kFormatting},
    {u"ul", ClosesP},
    {u"var", Phrasing},
    {u"video", Replaced},
    {u"wbr", Void | Phrasing},
    {u"xmp", RawText | ClosesP},
};

// The element named `name` (in any case); an element of no kind keeps its name with no flags.
Kind kindOf(QStringView name) {
    static const std::vector<Kind> kinds = [] {
        std::vector<Kind> all(std::begin(kKinds), std::end(kKinds));
        for (Kind& k : all) k.flags |= Known;
        std::sort(all.begin(), all.end(),
                  [](const Kind& a, const Kind& b) { return compareNames(a.name, b.name) < 0; });
        return all;
    }();
    const auto k = std::lower_bound(kinds.begin(), kinds.end(), name,
                                    [](const Kind& a, QStringView n) { return compareNames(a.name, n) < 0; });
    if (k != kinds.end() && sameName(k->name, name)) return *k;
    return {name, 0};
}

// Past this many open elements the engine's parser nests no longer as written; the pass stops there.
constexpr qsizetype kMaxDepth = 64;
// No split where more formatting elements than this are open: reopening them at each split would cost
// more than the block saves.
constexpr qsizetype kMaxReopened = 6;
// The engine keeps no more than three like formatting elements to reopen.
constexpr qsizetype kMaxAlike = 3;

// Attributes that show the same on two copies of an element as on one.
bool showsOnceInTwoCopies(QStringView attribute) {
    for (const QStringView plain : {u"face", u"size", u"color", u"title", u"lang"})
        if (sameName(attribute, plain)) return true;
    return false;
}

struct Element {
    QStringView name;  // the kind's name, or the tag's as written
    unsigned flags;
    QStringView startTag;  // as written in the page, to open it again

    // A known kind's name is the kind's own string: the same string, the same name.
    bool is(const Kind& kind) const {
        if (flags & kind.flags & Known) return name.utf16() == kind.name.utf16();
        return !((flags | kind.flags) & Known) && sameName(name, kind.name);
    }
};

// Markup read from a '<'.
struct Tag {
    qsizetype start = 0;  // its '<'
    qsizetype end = -1;   // past it; -1 when the page ends inside it (the engine then drops it)
    QStringView name;     // a tag's name; empty for a comment or a document type
    bool endTag = false, isText = false, doctype = false;
    int attributes = 0;
    bool plainAttributes = true;  // none that a second copy would show twice
};

class Splitter {
public:
    Splitter(const QString& page, qsizetype every) : whole_(page), page_(page), every_(every) {}

    QString run() {
        qsizetype at = 0;
        while (at < page_.size()) {
            const qsizetype lt = page_.indexOf(u'<', at);
            if (lt < 0) break;
            if (lt > at) sawText(at, lt);
            at = stopped_ ? page_.size() : tagAt(lt);
        }
        // A page with no split is the page itself, not a copy.
        if (copied_ == 0) return whole_;
        out_ += page_.sliced(copied_);
        return out_;
    }

private:
    // Reads the markup at `lt` (a '<'); returns where reading goes on.
    qsizetype tagAt(qsizetype lt) {
        const Tag tag = read(lt);
        // A document type may put the page out of quirks mode, whose rules the pass follows.
        if (tag.end < 0 || tag.doctype) return stop();
        if (tag.isText) {
            sawText(lt, tag.end);
            return tag.end;
        }
        if (tag.name.isEmpty()) return tag.end;
        const Kind kind = kindOf(tag.name);
        if (!(kind.flags & Phrasing)) lineHasContent_ = false;
        if (tag.endTag) {
            if (kind.flags & Break) {
                // "</br>" is a line break; the pass makes no block of it.
                sawText();
                lineHasContent_ = false;
            } else {
                closed(kind);
            }
            return stopped_ ? page_.size() : tag.end;
        }
        opened(kind, tag);
        if (stopped_) return page_.size();
        if (kind.flags & Replaced) lineHasContent_ = true;
        if (kind.flags & Break) {
            if (tag.end - lastSplit_ >= every_ && lineHasContent_ && tag.attributes == 0 && canSplit() &&
                lineGoesOn(tag.end))
                split(lt, tag.end);
            lineHasContent_ = false;
        }
        if (kind.flags & Plaintext) return stop();
        if (kind.flags & RawText) return rawTextEnd(kind.name, tag.end);
        return tag.end;
    }

    // The markup at `lt`, read as the engine's tokenizer reads it.
    Tag read(qsizetype lt) const {
        const qsizetype n = page_.size();
        Tag tag;
        tag.start = lt;
        const QChar next = lt + 1 < n ? page_[lt + 1] : QChar();
        if (next == u'!' && page_.sliced(lt).startsWith(u"<!--")) {
            tag.end = commentEnd(lt + 4);
            return tag;
        }
        const bool endTag = next == u'/';
        if (next == u'!' || next == u'?' || (endTag && !(lt + 2 < n && isAsciiLetter(page_[lt + 2])))) {
            tag.doctype = next == u'!' && page_.sliced(lt + 2).startsWith(u"doctype", Qt::CaseInsensitive);
            const qsizetype end = page_.indexOf(u'>', lt + 1);
            tag.end = end < 0 ? n : end + 1;
            return tag;
        }
        if (!endTag && !isAsciiLetter(next)) {
            tag.isText = true;
            tag.end = lt + 1;
            return tag;
        }
        qsizetype at = lt + (endTag ? 2 : 1);
        const qsizetype nameStart = at;
        while (at < n && !isBlank(page_[at]) && page_[at] != u'/' && page_[at] != u'>') ++at;
        tag.name = page_.sliced(nameStart, at - nameStart);
        tag.endTag = endTag;
        readAttributes(at, tag);
        return tag;
    }

    // A comment's end, from just past its "<!--": "<!-->" and "<!--->" end at once, others at "-->"
    // or "--!>", or at the page's end.
    qsizetype commentEnd(qsizetype at) const {
        const qsizetype n = page_.size();
        if (at < n && page_[at] == u'>') return at + 1;
        if (at + 1 < n && page_[at] == u'-' && page_[at + 1] == u'>') return at + 2;
        for (qsizetype dashes = page_.indexOf(u"--", at); dashes >= 0;
             dashes = page_.indexOf(u"--", dashes + 1)) {
            if (dashes + 2 < n && page_[dashes + 2] == u'>') return dashes + 3;
            if (dashes + 3 < n && page_[dashes + 2] == u'!' && page_[dashes + 3] == u'>') return dashes + 4;
        }
        return n;
    }

    // Reads a tag's attributes from `at`, past its name, to the '>' that ends it: a quote opens a value
    // only where a value starts; an '=' where a name starts is part of the name.
    void readAttributes(qsizetype at, Tag& tag) const {
        const qsizetype n = page_.size();
        for (;;) {
            while (at < n && (isBlank(page_[at]) || page_[at] == u'/')) ++at;
            if (at >= n) return;
            if (page_[at] == u'>') {
                tag.end = at + 1;
                return;
            }
            const qsizetype nameStart = at++;
            while (at < n && !isBlank(page_[at]) && page_[at] != u'/' && page_[at] != u'>' &&
                   page_[at] != u'=')
                ++at;
            ++tag.attributes;
            if (!showsOnceInTwoCopies(page_.sliced(nameStart, at - nameStart))) tag.plainAttributes = false;
            while (at < n && isBlank(page_[at])) ++at;
            if (at >= n || page_[at] != u'=') continue;
            ++at;
            while (at < n && isBlank(page_[at])) ++at;
            if (at >= n) return;
            const QChar quote = page_[at];
            if (quote == u'"' || quote == u'\'') {
                const qsizetype close = page_.indexOf(quote, at + 1);
                if (close < 0) return;
                at = close + 1;
            } else {
                while (at < n && !isBlank(page_[at]) && page_[at] != u'>') ++at;
            }
        }
    }

    // Where the raw text of `name`, opened before `from`, ends: at its end tag, or the page's end.
    qsizetype rawTextEnd(QStringView name, qsizetype from) {
        const qsizetype n = page_.size();
        for (qsizetype at = page_.indexOf(u"</", from); at >= 0; at = page_.indexOf(u"</", at + 2)) {
            const qsizetype after = at + 2 + name.size();
            if (after > n || !sameName(page_.sliced(at + 2, name.size()), name)) continue;
            if (after == n || isBlank(page_[after]) || page_[after] == u'/' || page_[after] == u'>') {
                // In a script, "<!--" may hide the end tag that follows from the engine.
                if (name == u"script" && page_.sliced(from, at - from).contains(u"<!--")) return stop();
                return at;
            }
        }
        return n;
    }

    qsizetype stop() {
        stopped_ = true;
        return page_.size();
    }

    // Whether a <br> that ends at `at` is followed by more of its run of lines (text, an image, another
    // line break) before any block starts or ends. Before a block's start or end (or the page's end) a
    // <br> gives the text a script reads an empty line, which a block would not.
    bool lineGoesOn(qsizetype at) const {
        const qsizetype n = page_.size();
        while (at < n) {
            const QChar c = page_[at];
            if (isBlank(c)) {
                ++at;
            } else if (c == u'&') {
                const qsizetype after = blankReferenceEnd(at);
                if (after < 0) return true;
                at = after;
            } else if (c != u'<') {
                return true;
            } else {
                const Tag tag = read(at);
                if (tag.end < 0 || tag.doctype) return false;
                if (tag.isText) return true;
                if (!tag.name.isEmpty()) {
                    const unsigned flags = kindOf(tag.name).flags;
                    if ((flags & Break) || ((flags & Replaced) && !tag.endTag)) return true;
                    if (!(flags & Phrasing)) return false;
                }
                at = tag.end;
            }
        }
        return false;
    }

    // The end of a character reference at `at` that stands for a blank, or -1.
    qsizetype blankReferenceEnd(qsizetype at) const {
        const QStringView rest = page_.sliced(at);
        for (const QStringView name : {u"&Tab;", u"&NewLine;"})
            if (rest.startsWith(name)) return at + name.size();
        if (!rest.startsWith(u"&#")) return -1;
        const bool hex = rest.size() > 2 && (rest[2] == u'x' || rest[2] == u'X');
        qsizetype i = hex ? 3 : 2;
        uint value = 0;
        for (; i < rest.size() && value <= 0x10ffff; ++i) {
            const char16_t l = lowerAscii(rest[i]);
            if (l >= u'0' && l <= u'9')
                value = value * (hex ? 16 : 10) + uint(l - u'0');
            else if (hex && l >= u'a' && l <= u'f')
                value = value * 16 + uint(l - u'a' + 10);
            else
                break;
        }
        if (i == (hex ? 3 : 2)) return -1;
        if (value != 9 && value != 10 && value != 12 && value != 13 && value != 32) return -1;
        return at + i + (i < rest.size() && rest[i] == u';' ? 1 : 0);
    }

    // Whether the innermost open element is a table, a row or a section, outside the cells.
    bool inTable() const { return !open_.empty() && (open_.back().flags & (Table | Section | Row)); }

    // Text reopens the formatting elements that markup closed out of order, but not in a cell they were
    // closed outside of. In a table outside its cells, the engine moves text before the table.
    void sawText() {
        const qsizetype from = afterLastMarker();
        if (from == qsizetype(lost_.size())) return;
        if (qsizetype(open_.size() + lost_.size()) - from > kMaxDepth) {
            stop();
            return;
        }
        open_.insert(open_.end(), lost_.begin() + from, lost_.end());
        lost_.resize(from);
    }
    void sawText(qsizetype from, qsizetype to) {
        bool blank = true;
        for (qsizetype i = from; i < to && blank; ++i) blank = isBlank(page_[i]);
        if (inTable()) {
            if (!blank) stop();
            return;
        }
        sawText();
        if (!blank) lineHasContent_ = true;
    }

    // Where, in the formatting to reopen, that of the innermost cell starts.
    qsizetype afterLastMarker() const {
        qsizetype at = qsizetype(lost_.size());
        while (at > 0 && !(lost_[at - 1].flags & Marker)) --at;
        return at;
    }

    // The innermost open element of `kind`, within the scope that `bounds` closes; -1 if none.
    template <typename Bounds>
    qsizetype find(const Kind& kind, Bounds bounds) const {
        for (qsizetype i = qsizetype(open_.size()) - 1; i >= 0; --i) {
            if (open_[i].is(kind)) return i;
            if (bounds(open_[i])) return -1;
        }
        return -1;
    }
    qsizetype findInScope(const Kind& kind) const {
        return find(kind, [](const Element& e) { return e.flags & BoundsScope; });
    }

    // Closes the elements from `at` up. The formatting elements among them are kept to reopen at the
    // next text, except those in a cell (or another marked element) closed with them.
    void popTo(qsizetype at) {
        std::vector<Element> reopened;
        qsizetype markers = 0;
        for (qsizetype i = at; i < qsizetype(open_.size()); ++i) {
            const Element& e = open_[i];
            if (e.flags & Marker)
                ++markers;
            else if (i > at && markers == 0 && (e.flags & Formatting))
                reopened.push_back(e);
        }
        open_.resize(at);
        for (; markers > 0; --markers) {
            while (!lost_.empty() && !(lost_.back().flags & Marker)) lost_.pop_back();
            if (!lost_.empty()) lost_.pop_back();
        }
        if (reopened.empty()) return;
        const qsizetype first = afterLastMarker();
        lost_.insert(lost_.begin() + first, reopened.begin(), reopened.end());
        if (qsizetype(lost_.size()) - first > kMaxReopened) {
            stop();
            return;
        }
        // Past three like elements the engine forgets the first: not followed here.
        for (const Element& e : reopened) {
            const auto alike = [&](const Element& o) {
                return (o.flags & Formatting) && sameName(o.name, e.name);
            };
            if (std::count_if(open_.begin(), open_.end(), alike) +
                    std::count_if(lost_.begin(), lost_.end(), alike) >
                kMaxAlike) {
                stop();
                return;
            }
        }
    }

    void opened(const Kind& kind, const Tag& tag) {
        unsigned flags = kind.flags;
        // The document's own elements stand below all others, wherever their tags are written.
        if (flags & Document) return;
        if ((flags & Unfollowed) || (inTable() && !(flags & (Cell | Row | Section | InTable)))) {
            stop();
            return;
        }
        if (flags & ClosesP) {
            static const Kind p = kindOf(u"p");
            const qsizetype at = find(p, [](const Element& e) { return e.flags & (BoundsScope | Button); });
            if (at >= 0) popTo(at);
        } else if (flags & (Cell | Row | Section)) {
            // A new cell closes the open cell of its row; a new row, the open row and its cell; a new
            // section, all three. Outside a table, the engine ignores them.
            qsizetype outer = -1, table = -1;
            for (qsizetype i = qsizetype(open_.size()) - 1; i >= 0 && table < 0; --i) {
                const unsigned f = open_[i].flags;
                if (f & Table)
                    table = i;
                else if ((f & Cell) || ((flags & (Row | Section)) && (f & Row)) ||
                         ((flags & Section) && (f & Section)))
                    outer = i;
            }
            if (table < 0) return;
            if (outer >= 0) popTo(outer);
            // A row or a cell written straight in a table stands in a section, a cell in a row.
            static const Kind section = kindOf(u"tbody"), row = kindOf(u"tr");
            if ((flags & (Row | Cell)) && (open_.back().flags & Table))
                open_.push_back({section.name, section.flags, {}});
            if ((flags & Cell) && (open_.back().flags & Section)) open_.push_back({row.name, row.flags, {}});
        } else if (!(flags & (Table | RawText))) {
            sawText();
        }
        if (flags & Item) {
            // An open item of the same list closes first (li closes li; dd and dt close either).
            const bool listItem = kind.name == u"li";
            for (qsizetype i = qsizetype(open_.size()) - 1; i >= 0; --i) {
                const Element& e = open_[i];
                if ((e.flags & Item) && (listItem == (e.name == u"li"))) {
                    popTo(i);
                    break;
                }
                if (!(e.flags & (Formatting | KeepsItem))) break;
            }
        }
        if ((flags & NoNesting) &&
            (find(kind, [](const Element&) { return false; }) >= 0 ||
             std::any_of(lost_.begin(), lost_.end(), [&](const Element& e) { return e.is(kind); })))
            stop();
        if (stopped_ || (flags & Void)) return;
        if (qsizetype(open_.size()) >= kMaxDepth) {
            stop();
            return;
        }
        // A copy of an element with an id, a class or a style would show it twice.
        if (!tag.plainAttributes) flags &= ~Reopenable;
        open_.push_back({kind.name, flags, page_.sliced(tag.start, tag.end - tag.start)});
        if (flags & Marker) lost_.push_back({kind.name, Marker, {}});
    }

    void closed(const Kind& kind) {
        if (kind.flags & (Void | Document)) return;
        // A table's parts are closed within the table, cells included.
        const qsizetype at = (kind.flags & (Table | Section | Row | Cell))
                                 ? find(kind, [](const Element& e) { return e.flags & Table; })
                                 : findInScope(kind);
        if (at < 0) {
            // A formatting element's end tag closes it in the list of those to reopen.
            const auto first = lost_.begin() + afterLastMarker();
            const auto it =
                std::find_if(std::make_reverse_iterator(lost_.end()), std::make_reverse_iterator(first),
                             [&](const Element& e) { return e.is(kind); });
            if (it != std::make_reverse_iterator(first)) lost_.erase(std::next(it).base());
            return;
        }
        if (kind.flags & Formatting) {
            // Out of order around a block, the engine moves elements about.
            for (qsizetype i = at + 1; i < qsizetype(open_.size()); ++i)
                if (!(open_[i].flags & (Formatting | Span))) {
                    stop();
                    return;
                }
        }
        popTo(at);
    }

    // After a <br>: nothing open but a few formatting elements above a place that holds blocks, and
    // none closed out of order waiting for the next text.
    bool canSplit() const {
        if (afterLastMarker() != qsizetype(lost_.size())) return false;
        qsizetype reopened = 0;
        for (qsizetype i = qsizetype(open_.size()) - 1; i >= 0; --i) {
            if (!(open_[i].flags & Reopenable)) return open_[i].flags & HoldsBlocks;
            if (++reopened > kMaxReopened) return false;
        }
        return true;
    }

    // Puts, in place of the <br> from `from` to `to`, the formatting elements open there closed, an
    // empty block (which ends the line as the <br> did, and adds no line to the page's text) and the
    // same elements opened again; not where the page would grow past its bound.
    void split(qsizetype from, qsizetype to) {
        static constexpr QStringView block = u"<div></div>";
        qsizetype first = qsizetype(open_.size());
        while (first > 0 && (open_[first - 1].flags & Reopenable)) --first;
        qsizetype growth = block.size() - (to - from);
        for (qsizetype i = first; i < qsizetype(open_.size()); ++i)
            growth += open_[i].name.size() + 3 + open_[i].startTag.size();
        if (to + grown_ + growth > layoutBlocksMaxSize(to)) return;
        if (copied_ == 0) out_.reserve(page_.size() + page_.size() / std::max<qsizetype>(every_, 1) * 96);
        out_ += page_.sliced(copied_, from - copied_);
        for (qsizetype i = qsizetype(open_.size()) - 1; i >= first; --i) {
            out_ += u"</";
            out_ += open_[i].name;
            out_ += u'>';
        }
        out_ += block;
        for (qsizetype i = first; i < qsizetype(open_.size()); ++i) out_ += open_[i].startTag;
        grown_ += growth;
        copied_ = lastSplit_ = to;
    }

    const QString& whole_;
    QStringView page_;
    qsizetype every_;
    QString out_;
    qsizetype copied_ = 0, lastSplit_ = 0, grown_ = 0;
    // The open elements, innermost last; the formatting elements closed out of order, which the engine
    // opens again at the next text, with a marker for each open cell (and other marked elements).
    std::vector<Element> open_, lost_;
    // Set where the pass can no longer be sure of what the engine builds: it makes no split after.
    bool stopped_ = false;
    // Whether the line under way holds something: a <br> then ends it, and a block may stand for it.
    bool lineHasContent_ = false;
};

}  // namespace

QString inLayoutBlocks(const QString& page, qsizetype every) {
    if (page.size() < every) return page;
    return Splitter(page, every).run();
}

}  // namespace kestrin::html
