/*
 * Takes punctuation off a word in place, in two separate ways. fctEnleverPonctuation deletes a
 * fixed set of characters anywhere in the word and then elided articles at its start, unless the
 * version is exempt. trimDrawnPunctuation touches only the two ends and goes by the font.
 */
#include <QStringList>

#include "common/cp1252.h"
#include "common/legacy_fonts.h"
#include "common/word_cleaning.h"

using namespace Qt::StringLiterals;

namespace kestrin {
namespace {

// Versions whose words keep their punctuation.
const QStringList& versionsKeepingPunctuation() {
    static const QStringList list = {
        u"NA27"_s,  u"LXX"_s,          u"BHS"_s,         u"BHS+"_s,
        u"NA26+"_s, u"W/H & Strong"_s, u"Tischendorf"_s, u"Flavius Josèphe"_s,
        u"WH+"_s,
    };
    return list;
}

// Deleted everywhere in the word, one character after the other.
const QString& punctuation() {
    static const QString chars = u",;.!?*§%"_s + cp1252::toChar(0x80) + u"()[]"_s;
    return chars;
}

// Elided articles tested in this order, each once, on the word as the earlier tests left it.
const QStringList& elisions() {
    static const QStringList list = [] {
        const QChar apostrophe = cp1252::toChar(0x92);
        QStringList l;
        for (const char* p : {"l", "d", "s", "L", "D", "S"}) l << QString::fromLatin1(p) + u'\'';
        for (const char* p : {"l", "d", "s", "L", "D", "S"}) l << QString::fromLatin1(p) + apostrophe;
        return l;
    }();
    return list;
}

}  // namespace

// The match is exact, capitals included: "na27" is not exempt.
bool keepsItsPunctuation(const QString& version) { return versionsKeepingPunctuation().contains(version); }

void trimDrawnPunctuation(QString& mot, const QString& fontName) {
    const QString coding = codingPunctuation(fontName);
    const auto drawnAsPunctuation = [&](QChar c) {
        return isLegacyFontFamily(fontName) ? coding.contains(c) : c.isPunct();
    };
    qsizetype first = 0, end = mot.size();
    while (first < end && drawnAsPunctuation(mot[first])) ++first;
    while (end > first && drawnAsPunctuation(mot[end - 1])) --end;
    // A word of punctuation alone leaves first equal to end and becomes empty.
    mot = mot.mid(first, end - first);
}

void fctEnleverPonctuation(QString& mot, const QString& version) {
    if (keepsItsPunctuation(version)) return;
    // This must precede the elision tests: in "(l'homme" the bracket would hide the article.
    for (QChar c : punctuation()) mot.remove(c);
    // Each prefix is two characters long. The loop goes on after a match, so "l'd'or" ends as
    // "or", but "d'l'or" as "l'or", its "l'" having been tested already.
    for (const QString& prefix : elisions())
        if (mot.startsWith(prefix)) mot.remove(0, 2);
}

}  // namespace kestrin
