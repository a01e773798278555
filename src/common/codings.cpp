#include "common/codings.h"

#include <utility>
#include <vector>

#include "common/cp1252.h"
#include "common/vbstring.h"

using namespace Qt::StringLiterals;

namespace kestrin {

// ---- BHS to OLBHEB

namespace {

// The BHS letter table, in order. In the reversed verse a blank before a letter marks the last
// letter of a word and a blank after it the first letter.
const std::vector<std::pair<QString, QString>>& bhsLetterTable() {
    static const std::vector<std::pair<QString, QString>> rules = {
        {u"."_s, u" "_s}, {u"v "_s, u"w "_s}, {u"` "_s, u"a "_s}, {u" `"_s, u" a"_s}, {u" &"_s, u" U"_s},
        {u"&"_s, u"u"_s}, {u" m"_s, u" M"_s}, {u" k"_s, u" K"_s}, {u" p"_s, u" P"_s}, {u" n"_s, u" N"_s},
        {u"j"_s, u"e"_s}, {u"$"_s, u"o"_s},   {u"+"_s, u"j"_s},   {u"v"_s, u"w"_s},   {u"`"_s, u"a"_s},
    };
    return rules;
}

bool sameIgnoringCase(QChar a, QChar b) { return a == b || vb::LCaseChar(a) == vb::LCaseChar(b); }

// Replaces every occurrence of `find`, left to right without overlap, letters matching in either
// case; the replacement is written as it stands.
QString replaceEitherCase(const QString& text, const QString& find, const QString& replacement) {
    if (find.isEmpty()) return text;
    QString out;
    out.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        bool match = i + find.size() <= text.size();
        for (qsizetype k = 0; match && k < find.size(); ++k) match = sameIgnoringCase(text[i + k], find[k]);
        if (match) {
            out += replacement;
            i += find.size();
        } else {
            out += text[i++];
        }
    }
    return out;
}

}  // namespace

QString bhsToOlbheb(const QString& reversedVerse) {
    QString out = reversedVerse;
    for (const auto& r : bhsLetterTable()) out = replaceEitherCase(out, r.first, r.second);
    return out;
}

// ---- Cantillation removal

namespace {

// Vowel points, accents, cantillation marks and punctuation of the Bwhebb coding, by byte.
constexpr unsigned char kRemoved[] = {
    0x22, 0x27, 0x28, 0x29, 0x2B, 0x2C, 0x2E, 0x2F, 0x3A, 0x3B, 0x3D, 0x3E, 0x5C, 0x5D, 0x5F, 0x65,
    0x69, 0x6F, 0x75, 0x85, 0x87, 0x91, 0x92, 0x93, 0x95, 0xA5, 0xA9, 0xAA, 0xB2, 0xDF, 0xE0, 0xE4,
    0xE5, 0xE6, 0xE9, 0xEA, 0xEB, 0xEE, 0xEF, 0xF0, 0xF1, 0xF3, 0xF4, 0xF8, 0xFB, 0xFE,
};

// Two cantillation marks whose byte is an upper-case letter of the code page: they are removed
// before the lower-case step, which would otherwise turn them into other marks (0xFC, 0xFF).
constexpr unsigned char kRemovedBeforeLowerCase[] = {0xDC, 0x9F};

}  // namespace

void fctEnleverCantillation(QString& mot) {
    mot.replace(u'A', u'w');
    for (unsigned char b : kRemovedBeforeLowerCase) mot.remove(cp1252::toChar(b));
    mot = vb::LCase(mot);
    for (unsigned char b : kRemoved) mot.remove(cp1252::toChar(b));
    mot.replace(cp1252::toChar(0x83), u'-');
}

// ---- WHM transliteration to Bwhebb

void fctWHMtoBW(QString& texte) {
    texte = vb::LCase(vb::Trim(texte));
    // Dots after the first position go; the character moving into a deleted dot's place is not
    // looked at again, so of two adjacent dots the second stays.
    const qsizetype length = texte.size();
    for (qsizetype p = 1; p < length && p < texte.size(); ++p) {
        if (texte[p] == u'.') texte.remove(p, 1);
    }
    QString noDigits;
    noDigits.reserve(texte.size());
    for (QChar c : std::as_const(texte)) {
        if (c < u'0' || c > u'9') noDigits += c;
    }
    texte = vb::LCase(noDigits);
    static const std::pair<const char16_t*, const char16_t*> steps[] = {
        {u"#", u"X"},  {u".w", u"W"}, {u"e:", u""}, {u"/", u""},  {u"a:", u""}, {u"f:", u""},
        {u":", u""},   {u"a", u""},   {u"f", u""},  {u"e", u""},  {u"\"", u""}, {u"i", u""},
        {u"o", u""},   {u"u", u""},   {u"$", u"v"}, {u")", u"a"}, {u"+", u"j"}, {u"(", u"["},
        {u" p", u"@"}, {u"&", u"f"},  {u"_", u""},  {u"~", u""},
    };
    for (const auto& [find, by] : steps)
        texte.replace(QString::fromUtf16(find), QString::fromUtf16(by), Qt::CaseSensitive);
    // Final form of the first character: at most one of these applies.
    if (texte.size() > 1) {
        static const std::pair<char16_t, char16_t> finals[] = {
            {u'k', u'$'}, {u'n', u'!'}, {u'c', u'#'}, {u'm', u'~'}, {u'p', u'@'}};
        for (const auto& [letter, finalForm] : finals) {
            if (texte[0] == letter) {
                texte[0] = finalForm;
                break;
            }
        }
    }
}

// ---- Bwhebb to OLBHEB

void fctBWtoOLB(QString& texte) {
    static const std::pair<const char16_t*, const char16_t*> steps[] = {
        {u"~", u"M"}, {u"@", u"P"}, {u"#", u"U"}, {u"$", u"K"}, {u"%", u"K"},
        {u"^", u"K"}, {u"&", u"K"}, {u"[", u"e"}, {u"!", u"N"}, {u"+", u"j"},
        {u".", u""},  {u"s", u"o"}, {u"f", u"s"}, {u"c", u"u"}, {u"v", u"s"},
    };
    for (const auto& [find, by] : steps)
        texte.replace(QString::fromUtf16(find), QString::fromUtf16(by), Qt::CaseSensitive);
}

}  // namespace kestrin
