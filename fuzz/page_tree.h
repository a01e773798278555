#pragma once
#include <QString>
#include <QStringList>

// Generated pages read as a browser reads them, for the targets that check that a value never
// changes a page's structure.
namespace kestrin::fuzz {

using namespace Qt::StringLiterals;

inline bool isAsciiLetter(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
inline bool isSpace(QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f'; }

// An attribute value as the browser hands it on: character references ("&#39;", "&#x27;", "&amp;",
// "&lt;", "&gt;", "&quot;", "&apos;") decoded.
inline QString decodedReferences(const QString& value) {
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
inline QString scriptShape(const QString& script) {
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
inline QStringList elementTree(const QString& page) {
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

// The text a browser shows of a page: what lies outside its tags, character references decoded.
// A tag begins at "<" before a letter, "/" or "!" and ends at the next ">" outside a quoted value.
inline QString pageText(const QString& page) {
    QString text;
    const qsizetype n = page.size();
    for (qsizetype i = 0; i < n; ++i) {
        const bool tag = page[i] == u'<' && i + 1 < n &&
                         (isAsciiLetter(page[i + 1]) || page[i + 1] == u'/' || page[i + 1] == u'!');
        if (!tag) {
            text += page[i];
            continue;
        }
        QChar quote;
        for (++i; i < n && (page[i] != u'>' || !quote.isNull()); ++i)
            if (quote.isNull() && (page[i] == u'\'' || page[i] == u'"'))
                quote = page[i];
            else if (page[i] == quote)
                quote = QChar();
    }
    return decodedReferences(text);
}

}  // namespace kestrin::fuzz
