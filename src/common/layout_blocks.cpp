#include "common/layout_blocks.h"

#include <QStringView>
#include <algorithm>
#include <deque>
#include <iterator>
#include <vector>

using namespace Qt::StringLiterals;

namespace kestrin::html {
namespace {

bool isAsciiLetter(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
bool isBlank(QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f'; }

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
    ClosesP = 1 << 8,      // its start tag closes an open paragraph
    BoundsScope = 1 << 9,  // an end tag's search for its element stops at it
    Known = 1 << 10,       // one of the kinds below (its name then is the kind's own)
    // Elements the pass treats one by one.
    Break = 1 << 11,      // br
    Plaintext = 1 << 12,  // plaintext: the rest of the page is its text
    Cell = 1 << 13,       // td, th
    Row = 1 << 14,        // tr
    Table = 1 << 15,      // table
    Item = 1 << 16,       // li, dd, dt
    KeepsItem = 1 << 17,  // address, div, p: an item's start tag closes an item open around them
    Paragraph = 1 << 18,  // p
    Button = 1 << 19,     // button
    NoNesting = 1 << 20,  // a, nobr: one opened inside another is repaired in a way not followed here
    Span = 1 << 21,       // span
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
    {u"applet", BoundsScope},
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
    {u"caption", BoundsScope},
    {u"center", ClosesP | HoldsBlocks},
    {u"cite", Phrasing},
    {u"code", kFormatting},
    {u"col", Void},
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
    {u"marquee", BoundsScope},
    {u"math", Replaced},
    {u"menu", ClosesP},
    {u"meta", Void},
    {u"nav", ClosesP},
    {u"nobr", Formatting | Phrasing | NoNesting},
    {u"noembed", RawText},
    {u"noframes", RawText},
    {u"noscript", RawText},
    {u"object", Replaced | BoundsScope},
    {u"ol", ClosesP},
    {u"p", ClosesP | KeepsItem | Paragraph},
    {u"param", Void},
    {u"plaintext", ClosesP | Plaintext},
    {u"pre", ClosesP},
    {u"q", Phrasing},
    {u"s", kFormatting},
    {u"samp", Phrasing},
    {u"script", RawText},
    {u"section", ClosesP},
    {u"select", Replaced},
    {u"small", kFormatting},
    {u"source", Void},
    {u"span", Phrasing | Span},
    {u"strike", kFormatting},
    {u"strong", kFormatting},
    {u"style", RawText},
    {u"sub", Phrasing},
    {u"summary", ClosesP},
    {u"sup", Phrasing},
    {u"svg", Replaced},
    {u"table", ClosesP | BoundsScope | Table},
    {u"td", HoldsBlocks | BoundsScope | Cell},
    {u"template", BoundsScope},
    {u"textarea", RawText | Replaced},
    {u"th", HoldsBlocks | BoundsScope | Cell},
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

// Names ordered by length, then by their characters: quick to compare.
bool before(QStringView a, QStringView b) {
    if (a.size() != b.size()) return a.size() < b.size();
    return std::char_traits<char16_t>::compare(a.utf16(), b.utf16(), size_t(a.size())) < 0;
}

// The element named `name` (in lower case); an element of no kind keeps its name with no flags.
Kind kindOf(QStringView name) {
    static const std::vector<Kind> kinds = [] {
        std::vector<Kind> all(std::begin(kKinds), std::end(kKinds));
        for (Kind& k : all) k.flags |= Known;
        std::sort(all.begin(), all.end(),
                  [](const Kind& a, const Kind& b) { return before(a.name, b.name); });
        return all;
    }();
    const auto k = std::lower_bound(kinds.begin(), kinds.end(), name,
                                    [](const Kind& a, QStringView n) { return before(a.name, n); });
    if (k != kinds.end() && !before(name, k->name)) return *k;
    return {name, 0};
}

// A line break with no attribute (one with some may clear floats, which a block would not).
bool isPlainBreak(QStringView tag) {
    QString plain;
    for (QChar c : tag)
        if (!isBlank(c) && c != u'/') plain += c.toLower();
    return plain == u"<br>";
}

struct Element {
    QStringView name;  // the kind's name, or one held by the pass
    unsigned flags;
    QStringView startTag;  // as written in the page, to open it again

    // A known kind's name is the kind's own string: the same string, the same name.
    bool is(const Kind& kind) const {
        if (flags & kind.flags & Known) return name.utf16() == kind.name.utf16();
        return !((flags | kind.flags) & Known) && name == kind.name;
    }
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
            at = tagAt(lt);
        }
        // A page with no split is the page itself, not a copy.
        if (copied_ == 0) return whole_;
        out_ += page_.sliced(copied_);
        return out_;
    }

private:
    // Reads the markup at `lt` (a '<'); returns where reading goes on.
    qsizetype tagAt(qsizetype lt) {
        const qsizetype n = page_.size();
        const QChar next = lt + 1 < n ? page_[lt + 1] : QChar();
        if (next == u'!' && page_.sliced(lt).startsWith(u"<!--")) {
            const qsizetype end = page_.indexOf(u"-->", lt + 4);
            return end < 0 ? n : end + 3;
        }
        const bool endTag = next == u'/';
        if (next == u'!' || next == u'?' || (endTag && !(lt + 2 < n && isAsciiLetter(page_[lt + 2])))) {
            const qsizetype end = page_.indexOf(u'>', lt);
            return end < 0 ? n : end + 1;
        }
        if (!endTag && !isAsciiLetter(next)) {
            sawText(lt, lt + 1);
            return lt + 1;
        }
        qsizetype at = lt + (endTag ? 2 : 1);
        const qsizetype nameStart = at;
        bool upper = false;
        while (at < n && !isBlank(page_[at]) && page_[at] != u'/' && page_[at] != u'>') {
            upper = upper || (page_[at] >= u'A' && page_[at] <= u'Z');
            ++at;
        }
        const Kind kind = kindOf(nameOf(page_.sliced(nameStart, at - nameStart), upper));
        const qsizetype end = tagEnd(at);
        if (end < 0) return stop();  // the page ends inside the tag, which the engine drops
        if (!(kind.flags & Phrasing)) lineHasContent_ = false;
        if (endTag) {
            closed(kind);
            return end;
        }
        const QStringView tag = page_.sliced(lt, end - lt);
        opened(kind, tag);
        if (kind.flags & Replaced) lineHasContent_ = true;
        if (kind.flags & Break) {
            if (end - lastSplit_ >= every_ && lineHasContent_ && isPlainBreak(tag) && canSplit())
                split(lt, end);
            lineHasContent_ = false;
        }
        if (kind.flags & Plaintext) return stop();
        if (kind.flags & RawText) return rawTextEnd(kind.name, end);
        return end;
    }

    // A tag's name in lower case: a view of the page, or of a copy the pass holds.
    QStringView nameOf(QStringView name, bool upper) {
        if (!upper) return name;
        return names_.emplace_back(name.toString().toLower());
    }

    // The end of a tag whose name ends at `at`: past its '>', its attributes' quoted values read over;
    // -1 when the page ends first.
    qsizetype tagEnd(qsizetype at) const {
        const qsizetype n = page_.size();
        while (at < n) {
            const QChar c = page_[at];
            if (c == u'>') return at + 1;
            if (c != u'=') {
                ++at;
                continue;
            }
            ++at;
            while (at < n && isBlank(page_[at])) ++at;
            if (at < n && (page_[at] == u'"' || page_[at] == u'\'')) {
                const qsizetype close = page_.indexOf(page_[at], at + 1);
                if (close < 0) return -1;
                at = close + 1;
            }
        }
        return -1;
    }

    // Where the raw text of `name`, opened before `from`, ends: at its end tag, or the page's end.
    qsizetype rawTextEnd(QStringView name, qsizetype from) const {
        const QString close = u"</"_s + name.toString();
        for (qsizetype at = page_.indexOf(close, from, Qt::CaseInsensitive); at >= 0;
             at = page_.indexOf(close, at + 1, Qt::CaseInsensitive)) {
            const qsizetype after = at + close.size();
            if (after >= page_.size() || isBlank(page_[after]) || page_[after] == u'/' ||
                page_[after] == u'>')
                return at;
        }
        return page_.size();
    }

    qsizetype stop() {
        unsure_ = true;
        return page_.size();
    }

    // Text reopens the formatting elements that markup closed out of order.
    void sawText() {
        for (const Element& e : lost_) open_.push_back(e);
        lost_.clear();
    }
    void sawText(qsizetype from, qsizetype to) {
        sawText();
        if (!lineHasContent_)
            for (qsizetype i = from; i < to; ++i)
                if (!isBlank(page_[i])) {
                    lineHasContent_ = true;
                    break;
                }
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

    // Closes the elements from `at` up; those the engine would reopen at the next text are kept for it
    // unless `keep` is false.
    void popTo(qsizetype at, bool keep = true) {
        std::vector<Element> reopened;
        for (qsizetype i = at + 1; i < qsizetype(open_.size()); ++i)
            if (open_[i].flags & Formatting) reopened.push_back(open_[i]);
        open_.resize(at);
        if (!keep) {
            // Closing a cell or a table forgets the formatting opened in it, and only that.
            if (!lost_.empty()) unsure_ = true;
            return;
        }
        lost_.insert(lost_.begin(), reopened.begin(), reopened.end());
    }

    void opened(const Kind& kind, QStringView tag) {
        const unsigned flags = kind.flags;
        // The document's own elements stand below all others, wherever their tags are written.
        if (flags & Document) return;
        if (flags & ClosesP) {
            static const Kind p = kindOf(u"p");
            const qsizetype at = find(p, [](const Element& e) { return e.flags & (BoundsScope | Button); });
            if (at >= 0) popTo(at);
        } else if (flags & (Cell | Row)) {
            // A new cell closes the open cell of its row; a new row, the open row and its cell.
            qsizetype outer = -1;
            for (qsizetype i = qsizetype(open_.size()) - 1; i >= 0 && !(open_[i].flags & Table); --i)
                if ((open_[i].flags & Cell) || ((flags & Row) && (open_[i].flags & Row))) outer = i;
            if (outer >= 0) popTo(outer, false);
        } else {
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
            unsure_ = true;
        if (!(flags & Void)) open_.push_back({kind.name, flags, tag});
    }

    void closed(const Kind& kind) {
        if (kind.flags & (Void | Document)) return;
        const qsizetype at = findInScope(kind);
        if (at < 0) {
            // A formatting element's end tag closes it in the list of those to reopen.
            const auto it =
                std::find_if(lost_.rbegin(), lost_.rend(), [&](const Element& e) { return e.is(kind); });
            if (it != lost_.rend()) lost_.erase(std::next(it).base());
            return;
        }
        if (kind.flags & Formatting) {
            // Out of order around a block, the engine moves elements about.
            for (qsizetype i = at + 1; i < qsizetype(open_.size()); ++i)
                if (!(open_[i].flags & (Formatting | Span))) unsure_ = true;
        }
        popTo(at, !(kind.flags & BoundsScope));
    }

    // After a <br>: nothing open but formatting elements above a place that holds blocks.
    bool canSplit() const {
        if (unsure_ || !lost_.empty()) return false;
        for (qsizetype i = qsizetype(open_.size()) - 1; i >= 0; --i) {
            if (open_[i].flags & Reopenable) continue;
            return open_[i].flags & HoldsBlocks;
        }
        return true;
    }

    // Puts, in place of the <br> from `from` to `to`, the formatting elements open there closed, an
    // empty block (which ends the line as the <br> did, and adds no line to the page's text) and the
    // same elements opened again.
    void split(qsizetype from, qsizetype to) {
        if (copied_ == 0) out_.reserve(page_.size() + page_.size() / std::max<qsizetype>(every_, 1) * 96);
        out_ += page_.sliced(copied_, from - copied_);
        qsizetype first = qsizetype(open_.size());
        while (first > 0 && (open_[first - 1].flags & Reopenable)) --first;
        for (qsizetype i = qsizetype(open_.size()) - 1; i >= first; --i) {
            out_ += u"</";
            out_ += open_[i].name;
            out_ += u'>';
        }
        out_ += u"<div></div>";
        for (qsizetype i = first; i < qsizetype(open_.size()); ++i) out_ += open_[i].startTag;
        copied_ = lastSplit_ = to;
    }

    const QString& whole_;
    QStringView page_;
    qsizetype every_;
    QString out_;
    qsizetype copied_ = 0, lastSplit_ = 0;
    std::vector<Element> open_, lost_;
    // The names written with capitals, in lower case (a deque: views of them stay valid).
    std::deque<QString> names_;
    bool unsure_ = false;
    // Whether the line under way holds something: a <br> then ends it, and a block may stand for it.
    bool lineHasContent_ = false;
};

}  // namespace

QString inLayoutBlocks(const QString& page, qsizetype every) {
    if (page.size() < every) return page;
    return Splitter(page, every).run();
}

}  // namespace kestrin::html
