/*
 * Pins down three functions that rewrite a word or a book name in place: one strips punctuation
 * and French elisions depending on the version's name, one deletes or replaces the characters of a
 * coded text, and one turns New Testament book names into the marker "nt". None of the calls here
 * uses a return value, so the tests put each input in a local string, pass it and compare what is
 * left in it. Inputs outside ASCII are written either as Unicode text or as Windows-1252 bytes
 * turned into their characters.
 */
#include <gtest/gtest.h>

#include "common/book_tables.h"
#include "common/cp1252.h"
#include "common/word_cleaning.h"

using namespace kestrin;
using namespace Qt::StringLiterals;

namespace {

// The Windows-1252 character of a byte.
QString b(unsigned char byte) { return QString(cp1252::toChar(byte)); }

// The word as the punctuation removal leaves it for a version.
QString ponctuation(const QString& version, QString mot) {
    // Works on the by-value copy of the word, so a table entry can be passed here and still be
    // printed unchanged when a check fails.
    fctEnleverPonctuation(mot, version);
    return mot;
}

// The version stays in UTF-8 until the case runs; both words are already Unicode.
struct PunctuationCase {
    const char* version;
    QString input;
    QString expected;
};

}  // namespace

TEST(CleaningTest, PunctuationRemovalCleansModernTextsAndDropsOneElisionEach) {
    // Each elision is tested once, at the start of what is then left, "l'" before "d'" and before
    // "s'". So "l'd'eau" becomes "d'eau" and then "eau", while "d'l'eau" fails the first test,
    // loses its "d'" and stops at "l'eau". A word that is only an elision ends up empty. A version
    // name that isn't on the exempt list, such as "lsg", gets the full cleaning.
    const std::vector<PunctuationCase> cases = {
        {"LSG", u"l'amour,"_s, u"amour"_s},
        {"NA27", u"l'amour,"_s, u"l'amour,"_s},
        {"Tischendorf+", u"(lo,gos)"_s, u"logos"_s},  // only "Tischendorf" is exempt
        {"WH+", u"(lo,gos)"_s, u"(lo,gos)"_s},
        {"Darby", u"(Jésus)"_s, u"Jésus"_s},
        {"LSG", u"l'"_s, u""_s},
        {"LSG", u""_s, u""_s},
        {"LSG", u"l'd'eau"_s, u"eau"_s},    // both elisions, in the order tested
        {"LSG", u"d'l'eau"_s, u"l'eau"_s},  // "l'" was tested before "d'" went
        {"LSG", u"s'l'x"_s, u"l'x"_s},
        {"LSG", u"L'Eternel"_s, u"Eternel"_s},
        {"LSG", u"S'il"_s, u"il"_s},
        {"LSG", u"D"_s + b(0x92) + u"abord"_s, u"abord"_s},  // typographic apostrophe
        {"LSG", u"l"_s + b(0x92) + u"d"_s + b(0x92) + u"x"_s, u"x"_s},
        {"LSG", u"a,b;c.d!e?f*g§h%i"_s + b(0x80) + u"j(k)l[m]n"_s, u"abcdefghijklmn"_s},
        {"LSG", u"a:b'c-d\"e"_s, u"a:b'c-d\"e"_s},  // not in the list
        {"LSG", u" mot "_s, u" mot "_s},            // blanks are the caller's business
        {"LSG", u"x l'y"_s, u"x l'y"_s},            // elision only at the start
        {"KJV", u"word,"_s, u"word"_s},
        {"lsg", u"l'amour,"_s, u"amour"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ponctuation(QString::fromUtf8(c.version), c.input), c.expected)
            << c.version << " " << c.input.toStdString();
}

TEST(CleaningTest, PunctuationRemovalLeavesTheExemptVersionsAlone) {
    // Holds an elision as well as marks, so an exempt version must skip both steps to return it
    // whole; any other version leaves "abcd".
    const QString word = u"l'(a),b;c.[d]!"_s + b(0x80);
    for (const char* v :
         {"NA27", "LXX", "BHS", "BHS+", "NA26+", "W/H & Strong", "Tischendorf", "Flavius Josèphe", "WH+"})
        EXPECT_EQ(ponctuation(QString::fromUtf8(v), word), word) << v;
    // Near misses of exempt names: case and suffix both count, and a shared beginning such as "WH"
    // is not enough.
    for (const char* v : {"Tischendorf+", "Flavius Josèphe - Fr", "nA27", "TM", "WHM"})
        EXPECT_EQ(ponctuation(QString::fromUtf8(v), word), u"abcd"_s) << v;
}

TEST(Cantillation, EveryListedByteIsDeletedWhereverItStands) {
    const unsigned char removed[] = {0x22, 0x27, 0x28, 0x29, 0x2B, 0x2C, 0x2E, 0x2F, 0x3A, 0x3B, 0x3D, 0x3E,
                                     0x5C, 0x5D, 0x5F, 0x65, 0x69, 0x6F, 0x75, 0x85, 0x87, 0x91, 0x92, 0x93,
                                     0x95, 0xA5, 0xA9, 0xAA, 0xB2, 0xDF, 0xE0, 0xE4, 0xE5, 0xE6, 0xE9, 0xEA,
                                     0xEB, 0xEE, 0xEF, 0xF0, 0xF1, 0xF3, 0xF4, 0xF8, 0xFB, 0xFE};
    // A byte lost from the list would only shorten the loop below and go unnoticed, so the count
    // is fixed first.
    ASSERT_EQ(std::size(removed), 46u);
    for (unsigned char byte : removed) {
        QString alone = b(byte);
        fctEnleverCantillation(alone);
        EXPECT_EQ(alone, u""_s) << std::hex << int(byte);
        // The byte stands at both ends and twice in a row, which would catch a deletion that skips
        // the character after the one it removed.
        QString inside = b(byte) + u"br"_s + b(byte) + b(byte) + u"k"_s + b(byte);
        fctEnleverCantillation(inside);
        EXPECT_EQ(inside, u"brk"_s) << std::hex << int(byte);
    }
}

TEST(Cantillation, RewritesLettersAndSigns) {
    struct Case {
        QString input, expected;
        const char* why;
    };
    // The outcome depends on the order of steps. "A" must turn into "w" before lower-casing, or it
    // would stay as "a", which isn't deleted. Bytes 0xDC and 0x9F must go while still upper case,
    // since their lower-case forms survive. The other deletions must also catch lowered capitals:
    // "E" goes as "e". In the mixed case the quote, "i" and "/" go, "A" gives "w" and "K" gives
    // "k", hence "lwk".
    const std::vector<Case> cases = {
        {u"A"_s, u"w"_s, "A becomes w, not a"},
        {u"bAr"_s, u"bwr"_s, "A inside a word"},
        {u"KLMN"_s, u"klmn"_s, "capitals go to lower case"},
        {u"EIOU"_s, u""_s, "capitals of removed letters are removed"},
        {b(0xDE) + b(0xDB) + u"I"_s, u""_s, "Þ, Û and I are removed through their lower case"},
        {b(0xC0), u""_s, "À becomes à, which is removed"},
        {b(0xC1), b(0xE1), "Á becomes á, which stays"},
        {b(0x8A), b(0x9A), "Š becomes š"},
        {u"["_s + b(0x94), u"["_s + b(0x94), "opening bracket and closing double quote stay"},
        {u"t"_s + b(0x83) + u"m"_s, u"t-m"_s, "maqaf sign becomes a hyphen"},
        {u"w"_s + b(0xDC) + u"y"_s + b(0x9F), u"wy"_s, "the two upper-case marks are removed"},
        {b(0xFC) + b(0xFF), b(0xFC) + b(0xFF), "their lower-case forms are not in the list"},
        {u""_s, u""_s, "empty stays empty"},
        {u"l\"Ai/K"_s, u"lwk"_s, "mixed"},
    };
    for (const auto& c : cases) {
        QString mot = c.input;
        fctEnleverCantillation(mot);
        EXPECT_EQ(mot, c.expected) << c.why;
    }
}

TEST(NewTestamentTest, OtherBookNamesStayAsTheyAre) {
    // The comparison is exact: a lower-case initial or a trailing blank is enough to leave a name
    // alone.
    for (const char* name : {"Genèse", "Malachie", "Psaumes", "Tobie", "Judith", "Actes des Apôtres",
                             "matthieu", "Jean ", "", "nt"}) {
        QString livre = QString::fromUtf8(name);
        fctVerseKestrinFr(livre);
        EXPECT_EQ(livre, QString::fromUtf8(name)) << name;
    }
}

TEST(NewTestamentTest, TheTwentySevenNamesAsWritten) {
    for (const char* name : {"Matthieu",
                             "Marc",
                             "Luc",
                             "Jean",
                             "Actes",
                             "Romains",
                             "1 Corinthiens",
                             "2 Corinthiens",
                             "Galates",
                             "Ephésiens",
                             "Philippiens",
                             "Colossiens",
                             "1 Thessaloniciens",
                             "2 Thessaloniciens",
                             "1 Timothée",
                             "2 Timothée",
                             "Tite",
                             "Philémon",
                             "Hébreux",
                             "Jacques",
                             "1 Pierre",
                             "2 Pierre",
                             "1 Jean",
                             "2 Jean",
                             "3 Jean",
                             "Jude",
                             "Révélation"}) {
        QString livre = QString::fromUtf8(name);
        fctVerseKestrinFr(livre);
        // Every name collapses to the same marker, so the string no longer tells which book it
        // was; a caller that needs the book must keep it beforehand.
        EXPECT_EQ(livre, u"nt"_s) << name;
    }
}

TEST(NewTestamentTest, OtherTextsAreLeftUnchanged) {
    // "Jean 1" stays although "1 Jean" is replaced: the number counts only as part of the listed
    // name. "Apocalypse" stays too, as that book is known here only as "Révélation".
    for (const QString& other : {u"Apocalypse"_s, u"révélation"_s, u"Révélation "_s, u" Jean"_s, u"Matthew"_s,
                                 u"Mt"_s, u"Judith"_s, u"Iliade"_s, u"Genèse"_s, u""_s, u"Jean 1"_s}) {
        QString livre = other;
        fctVerseKestrinFr(livre);
        EXPECT_EQ(livre, other);
    }
    // The marker isn't itself a listed name, so a second call changes nothing.
    QString marker = u"nt"_s;
    fctVerseKestrinFr(marker);
    EXPECT_EQ(marker, u"nt"_s);
    for (const QString& nt : {u"Jean"_s, u"1 Jean"_s, u"3 Jean"_s}) {
        QString livre = nt;
        fctVerseKestrinFr(livre);
        EXPECT_EQ(livre, u"nt"_s) << nt.toStdString();
    }
}
