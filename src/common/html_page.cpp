/*
 * Escapes single values for element content, attributes and script strings, and writes finished
 * pages. writeScratchPage does no escaping: it splits the page into layout blocks, adds the coding
 * declaration and encodes the result.
 */
#include "common/html_page.h"

#include "common/cp1252.h"
#include "common/layout_blocks.h"
#include "common/text_file.h"

using namespace Qt::StringLiterals;

namespace kestrin::html {

QString text(const QString& value) {
    QString out;
    out.reserve(value.size());
    for (QChar c : value) {
        // Text that is already escaped is escaped again: "&lt;" becomes "&amp;lt;".
        if (c == u'&')
            out += u"&amp;";
        else if (c == u'<')
            out += u"&lt;";
        else
            out += c;
    }
    return out;
}

QString attribute(const QString& value, QChar quote) {
    QString out;
    out.reserve(value.size());
    // text runs first; run afterwards, it would escape the "&" of the quote's own entity.
    for (QChar c : text(value)) {
        if (c == quote)
            out += quote == u'"' ? u"&quot;"_s : u"&#39;"_s;
        else
            out += c;
    }
    return out;
}

QString scriptString(const QString& value) {
    QString out;
    for (QChar c : value) {
        const char16_t u = c.unicode();
        const bool plain = (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') ||
                           u == u' ' || u == u':';
        // Works on UTF-16 units, so a character above U+FFFF becomes two escapes, its surrogate
        // pair.
        if (plain)
            out += c;
        else
            out += u"\\u%1"_s.arg(unsigned(u), 4, 16, QLatin1Char('0'));
    }
    return out;
}

QString withCodingDeclared(const QString& page) {
    // "<!DOCTYPE ...>", after any blanks and line ends, keeps the page out of quirks mode only where
    // it comes first.
    qsizetype at = 0;
    while (at < page.size() &&
           (page[at] == u' ' || page[at] == u'\t' || page[at] == u'\r' || page[at] == u'\n'))
        ++at;
    if (QStringView(page).sliced(at).startsWith(u"<!DOCTYPE", Qt::CaseInsensitive)) {
        const qsizetype end = page.indexOf(u'>', at);
        // With no closing ">", the declaration goes at the very end of the page.
        at = end < 0 ? page.size() : end + 1;
    } else {
        // Without a document type the skipped blanks do not count, and the declaration precedes
        // them.
        at = 0;
    }
    return page.first(at) + QString::fromUtf16(kCodingDeclaration) + page.sliced(at);
}

void writeScratchPage(const QString& path, const QString& page) {
    writeScratchCreatingFolders(path, cp1252::encode(withCodingDeclared(inLayoutBlocks(page))));
}

}  // namespace kestrin::html
