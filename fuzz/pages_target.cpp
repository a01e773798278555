// The generated pages. The input's first byte chooses a page builder, the rest (cut at LF) gives
// the values taken from module text, lexicons or decoders. A value never changes a page's
// structure: the page is parsed (a plain HTML tokenizer) and its element tree compared with the one
// the builder gives for plain values; a script string in a link stays one string.
#include "common/cp1252.h"
#include "common/html_page.h"
#include "concordance/hover_page.h"
#include "concordance/parallel_version_pages.h"
#include "concordance/word_concordance_pages.h"
#include "fuzz_targets.h"

using namespace Qt::StringLiterals;

namespace kestrin::fuzz::pages {
namespace {

const char* const kTarget = "pages";

bool isAsciiLetter(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
bool isSpace(QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f'; }

// An attribute value as the browser hands it on: character references ("&#39;", "&#x27;", "&amp;",
// "&lt;", "&gt;", "&quot;", "&apos;") decoded.
QString decodedReferences(const QString& value) {
    QString out;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const qsizetype semi = value[i] == u'&' ? value.indexOf(u';', i) : -1;
        if (semi < 0) {
            out += value[i];
            continue;
        }
        const QString name = value.mid(i + 1, semi - i - 1);
        bool ok = false;
        uint code = 0;
        if (name.startsWith(u"#x"_s, Qt::CaseInsensitive))
            code = name.mid(2).toUInt(&ok, 16);
        else if (name.startsWith(u'#'))
            code = name.mid(1).toUInt(&ok, 10);
        const struct {
            const char16_t* name;
            char16_t c;
        } named[] = {{u"amp", u'&'}, {u"lt", u'<'}, {u"gt", u'>'}, {u"quot", u'"'}, {u"apos", u'\''}};
        for (const auto& r : named)
            if (name == QStringView(r.name)) {
                code = r.c;
                ok = true;
            }
        if (!ok || code == 0 || code > 0xFFFF) {
            out += value[i];
            continue;
        }
        out += QChar(char16_t(code));
        i = semi;
    }
    return out;
}

// The shape of a script text: every string literal ('...' or "...", backslash escapes) becomes
// one "S", the rest stays.
QString scriptShape(const QString& script) {
    QString shape;
    for (qsizetype i = 0; i < script.size(); ++i) {
        const QChar q = script[i];
        if (q != u'\'' && q != u'"') {
            shape += q;
            continue;
        }
        ++i;
        while (i < script.size() && script[i] != q) i += script[i] == u'\\' ? 2 : 1;
        shape += u'S';
    }
    return shape;
}

// The element tree of a page as its sequence of start and end tags: each start tag with its
// attribute names (and the script shape of a "javascript:" value), text and entities left out.
// Tags are read as a browser reads them: "<" starts a tag only before a letter, "/" or "!"; an
// attribute value runs to its closing quote; script and style contents are raw text up to their
// end tag.
QStringList elementTree(const QString& page) {
    QStringList tree;
    const qsizetype n = page.size();
    qsizetype i = 0;
    while (i < n) {
        if (page[i] != u'<' || i + 1 >= n) {
            ++i;
            continue;
        }
        const QChar next = page[i + 1];
        if (page.mid(i, 4) == u"<!--") {
            const qsizetype end = page.indexOf(u"-->"_s, i + 4);
            tree << u"<!-->"_s;
            i = end < 0 ? n : end + 3;
            continue;
        }
        if (next == u'!' || next == u'?' || (next == u'/' && i + 2 < n && !isAsciiLetter(page[i + 2]))) {
            const qsizetype end = page.indexOf(u'>', i + 2);  // a bogus comment
            tree << u"<!>"_s;
            i = end < 0 ? n : end + 1;
            continue;
        }
        const bool closing = next == u'/';
        if (!closing && !isAsciiLetter(next)) {
            ++i;
            continue;
        }
        i += closing ? 2 : 1;
        QString name;
        while (i < n && !isSpace(page[i]) && page[i] != u'/' && page[i] != u'>') name += page[i++].toLower();
        QString tag = (closing ? u"</"_s : u"<"_s) + name;
        while (i < n && page[i] != u'>') {
            if (isSpace(page[i]) || page[i] == u'/') {
                ++i;
                continue;
            }
            QString attribute;
            while (i < n && !isSpace(page[i]) && page[i] != u'/' && page[i] != u'>' && page[i] != u'=')
                attribute += page[i++].toLower();
            while (i < n && isSpace(page[i])) ++i;
            QString value;
            if (i < n && page[i] == u'=') {
                ++i;
                while (i < n && isSpace(page[i])) ++i;
                if (i < n && (page[i] == u'\'' || page[i] == u'"')) {
                    const QChar q = page[i++];
                    const qsizetype end = page.indexOf(q, i);
                    value = page.mid(i, (end < 0 ? n : end) - i);
                    i = end < 0 ? n : end + 1;
                } else {
                    while (i < n && !isSpace(page[i]) && page[i] != u'>') value += page[i++];
                }
            }
            tag += u' ' + attribute;
            value = decodedReferences(value);
            if (value.startsWith(u"javascript:"_s, Qt::CaseInsensitive)) tag += u'=' + scriptShape(value);
        }
        tree << tag + u'>';
        i = i < n ? i + 1 : n;
        if (!closing && (name == u"script" || name == u"style")) {
            const qsizetype end = page.indexOf(u"</"_s + name, i, Qt::CaseInsensitive);
            tree << u"script:"_s + scriptShape(page.mid(i, (end < 0 ? n : end) - i));
            i = end < 0 ? n : end;
        }
    }
    return tree;
}

void compare(const char* builder, const QString& page, const QString& plainPage) {
    const QStringList tree = elementTree(page), plainTree = elementTree(plainPage);
    if (tree == plainTree) return;
    qsizetype at = 0;
    while (at < tree.size() && at < plainTree.size() && tree[at] == plainTree[at]) ++at;
    fail(kTarget, u"%1: a value changed the page's structure at \"%2\" (a plain value gives \"%3\")"_s.arg(
                      QLatin1String(builder), tree.value(at).left(60), plainTree.value(at).left(60)));
}

// A plain value of the same length: only ASCII letters.
QString plain(const QString& value) { return QString(value.size(), u'x'); }

QStringList plainValues(const QStringList& values) {
    QStringList out;
    for (const QString& v : values) out << plain(v);
    return out;
}

// The line with every character outside the occurrences of `sought` (left to right, never
// overlapping) replaced by one that `sought` does not hold: the occurrences stay where they are.
QString keepingOccurrences(const QString& line, const QString& sought) {
    QChar filler = u'x';
    while (sought.contains(filler)) filler = QChar(filler.unicode() + 1);
    QString out(line.size(), filler);
    if (sought.isEmpty()) return out;
    for (qsizetype at = line.indexOf(sought); at >= 0; at = line.indexOf(sought, at + sought.size()))
        for (qsizetype k = 0; k < sought.size(); ++k) out[at + k] = sought[k];
    return out;
}

}  // namespace

int fuzzOne(const uint8_t* data, size_t size) {
    if (size < 3) return 0;
    const uint8_t choice = data[0], a = data[1], b = data[2];
    QStringList values =
        cp1252::decode(QByteArray(reinterpret_cast<const char*>(data + 3), qsizetype(size - 3))).split(u'\n');
    while (values.size() < 5) values << QString();
    const QString before = u"<font color='red'><strong>"_s, after = u"</strong></font>"_s;
    switch (choice % 7) {
        case 0: {  // the escaping helpers in element content and in both kinds of attribute
            const auto page = [](const QString& v) {
                return u"<p title='"_s + html::attribute(v) + u"' alt=\""_s + html::attribute(v, u'"') +
                       u"\">"_s + html::text(v) + u"</p><a href=\"javascript:LookUp('"_s +
                       html::scriptString(v) + u"');\">x</a>"_s;
            };
            compare("escaping", page(values[0]), page(plain(values[0])));
            break;
        }
        case 1: {
            const auto layout = hover::Layout(a % 4);
            compare("hover class item", hover::classItem(layout, values),
                    hover::classItem(layout, plainValues(values)));
            break;
        }
        case 2: {
            const auto layout = hover::TitleLayout(a % 4);
            compare("hover title item", hover::titleItem(layout, values[0], values[1]),
                    hover::titleItem(layout, plain(values[0]), plain(values[1])));
            break;
        }
        case 3: {
            const auto direction = a & 1 ? hover::Direction::RightToLeft : hover::Direction::LeftToRight;
            const QString style = hover::styleBlock(u"2em"_s, u"#FFFFCE"_s);
            QStringList items, plainItems;
            for (const QString& v : values) {
                items << hover::titleItem(hover::TitleLayout::Vulgate, v, v);
                plainItems << hover::titleItem(hover::TitleLayout::Vulgate, plain(v), plain(v));
            }
            compare("hover page", hover::assemble(style, items, direction),
                    hover::assemble(style, plainItems, direction));
            break;
        }
        case 4: {  // a piece of a verse line with the sought word in red
            const QString& line = values[0];
            const QString& sought = values[1];
            compare("highlighted piece", highlightedPiece(line, a, a + b, sought, before, after),
                    highlightedPiece(keepingOccurrences(line, sought), a, a + b, sought, before, after));
            break;
        }
        case 5: {  // the LSG word-concordance page
            const QString& mot = values[0];
            const QStringList lines = values.mid(1);
            QStringList plainLines;
            for (const QString& l : lines) plainLines << keepingOccurrences(l, mot);
            compare("concordance page lines", wordConcordancePageLSG(mot, lines),
                    wordConcordancePageLSG(mot, plainLines));
            compare("concordance page word", wordConcordancePageLSG(mot, {}),
                    wordConcordancePageLSG(plain(mot), {}));
            break;
        }
        case 6:
            compare("TMN link", parallel_page::tmnLink(values[0]), parallel_page::tmnLink(plain(values[0])));
            break;
    }
    return 0;
}

}  // namespace kestrin::fuzz::pages
