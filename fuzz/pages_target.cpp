// The generated pages. The input's first byte chooses a page builder, the rest (cut at LF) gives
// the values taken from module text, lexicons or decoders. A value never changes a page's
// structure: the page is parsed (a plain HTML tokenizer) and its element tree compared with the one
// the builder gives for plain values; a script string in a link stays one string.
#include <optional>

#include "common/cp1252.h"
#include "common/html_page.h"
#include "common/word_bounds.h"
#include "concordance/hover_page.h"
#include "concordance/parallel_version_pages.h"
#include "concordance/word_concordance_pages.h"
#include "fuzz_targets.h"
#include "page_tree.h"

using namespace Qt::StringLiterals;

namespace kestrin::fuzz::pages {
namespace {

const char* const kTarget = "pages";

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

// The line with every character outside the occurrences of `word` (overlapping ones included)
// replaced by one that the word does not hold, so that the same occurrences stand in it, the same
// way: for a word that must be bounded, its line's verse key kept as it stands, and past it a byte
// that bounds words by another that does, any other by another that does not (the digits, blanks,
// "-" and ":" kept). None when the word holds every such character.
std::optional<QString> keepingOccurrences(const QString& line, const ScanWord& word) {
    const QString sought = cp1252::decode(word.bytes);
    const auto bounds = [&](QChar c) { return cp1252::hasByte(c) && word.bounds[uchar(cp1252::toByte(c))]; };
    // A filler of the kind asked for (one that bounds words in the word's coding, or not), which
    // neither the word nor a verse key holds.
    auto filler = [&](QStringView from, bool bounding) -> QChar {
        for (QChar c : from)
            if (!sought.contains(c) && bounds(c) == bounding) return c;
        return QChar();
    };
    const QChar letter = filler(u"xyzqk", false), bound = filler(u"!#$%*+/=?@^_|(\u00C5~", true);
    if (letter.isNull() || (word.bounded() && bound.isNull())) return std::nullopt;
    QString out(line.size(), letter);
    const qsizetype key = word.verseTextStart(cp1252::encode(line.left(kVerseKeyReach + 1)));
    for (qsizetype i = 0; i < key; ++i) out[i] = line[i];
    for (qsizetype i = key; i < line.size(); ++i) {
        const QChar c = line[i];
        if (!word.bounded()) continue;
        if (c.isDigit() || c == u' ' || c == u'-' || c == u':')
            out[i] = c;
        else if (bounds(c))
            out[i] = bound;
    }
    if (sought.isEmpty()) return out;
    for (qsizetype at = line.indexOf(sought); at >= 0; at = line.indexOf(sought, at + 1))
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
        case 4: {  // a piece of a verse line with the sought word in red: anywhere, or bounded
            const QString& line = values[0];
            const QString& sought = values[1];
            const int sides = choice / 7 % 4;
            const QString mot = (sides & 1 ? u" "_s : QString()) + sought + (sides & 2 ? u" "_s : QString());
            const ScanWord word = sides ? ScanWord(mot, wordBounds(a & 1 ? u"Bwgrkn" : u""),
                                                   verseKeyShape(VerseKeys::ReferenceLines))
                                        : ScanWord(sought);
            const std::optional<QString> plainLine = keepingOccurrences(line, word);
            if (!plainLine) break;
            compare("highlighted piece", highlightedPiece(line, a, a + b, word, before, after),
                    highlightedPiece(*plainLine, a, a + b, word, before, after));
            break;
        }
        case 5: {  // the LSG word-concordance page
            const QString& mot = values[0];
            const QStringList lines = values.mid(1);
            const ScanWord word(mot, wordBounds(), verseKeyShape(VerseKeys::ReferenceLines));
            QStringList plainLines;
            for (const QString& l : lines) {
                const std::optional<QString> plainLine = keepingOccurrences(l, word);
                if (!plainLine) break;
                plainLines << *plainLine;
            }
            if (plainLines.size() < lines.size()) break;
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
