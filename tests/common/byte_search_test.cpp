// Line ends found sixteen bytes at a time, and the key search that compares folded bytes only
// around its anchors.
#include "common/byte_search.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

using namespace kestrin;

namespace {

// Where the key occurs in the folded text, the plain way: the whole text folded, then searched.
qsizetype foldedThenSearched(const QByteArray& text, const QByteArray& key, const ByteTable& table,
                             qsizetype from) {
    return mapBytes(text, table).indexOf(key, from);
}

// Where the key occurs as a whole word, the plain way: the first place from `from` where the folded
// text holds it with a byte of `bounds` or the text's start before it, and a byte of `bounds` or the
// text's end after it (only the side `sides` asks for; anywhere, without bounds).
qsizetype wholeWordThenSearched(const QByteArray& text, const QByteArray& key, const ByteTable& table,
                                const ByteSet* bounds, qsizetype from, BoundSides sides = BoundSides::Both) {
    const QByteArray folded = mapBytes(text, table);
    for (qsizetype at = folded.indexOf(key, from); at >= 0; at = folded.indexOf(key, at + 1)) {
        if (!bounds) return at;
        const qsizetype end = at + key.size();
        if ((sides == BoundSides::After || at == 0 || (*bounds)[uchar(text[at - 1])]) &&
            (sides == BoundSides::Before || end == text.size() || (*bounds)[uchar(text[end])]))
            return at;
    }
    return -1;
}

// Windows-1252 letters of both cases (accented ones, Š/š, Œ/œ, Ž/ž, Ÿ/ÿ), marks and line ends.
const QByteArray kAlphabet = "aAeEsSzZ \r\n.,;\xe9\xc9\xe0\xc0\x8a\x9a\x8c\x9c\x8e\x9e\x9f\xff\xdf\xd7\xf7-";
const QByteArray kLetters =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
    "\xe9\xc9\xe0\xc0\x8a\x9a\x8c\x9c\x8e\x9e\x9f\xff\xdf";

ByteSet setOf(const QByteArray& bytes, bool in) {
    ByteSet set{};
    for (int b = 0; b < 256; ++b) set[size_t(b)] = bytes.contains(char(b)) == in;
    return set;
}
// Two sets of bounding bytes: every byte but the letters above (as in a French text), and only a
// blank and the line ends (so that the marks belong to words, as in a legacy coding).
const ByteSet kNotLetters = setOf(kLetters, false);
const ByteSet kBlanks = setOf(" \r\n", true);

}  // namespace

TEST(LineEnds, FoundForwardAndBackwardAcrossBlocks) {
    const struct {
        QByteArray text;
        qsizetype from;
        qsizetype end;    // findLineEnd from `from`
        qsizetype start;  // findLineStart before `from`
    } cases[] = {
        {"", 0, 0, 0},
        {"abc", 1, 3, 0},
        {"ab\r\ncd", 4, 6, 4},
        {"ab\ncd\rx", 3, 5, 3},
        // a line end beyond the first sixteen bytes, and lines longer than sixteen bytes
        {QByteArray(40, 'x') + "\r\n" + QByteArray(40, 'y'), 5, 40, 0},
        {QByteArray(40, 'x') + "\n" + QByteArray(40, 'y'), 70, 81, 41},
        {QByteArray(17, 'x') + "\r" + QByteArray(3, 'y') + "\n" + QByteArray(30, 'z'), 40, 52, 22},
        // the position itself is a line end
        {"ab\ncd", 2, 2, 0},
    };
    for (const auto& c : cases) {
        const char* p = c.text.constData();
        EXPECT_EQ(findLineEnd(p + c.from, p + c.text.size()) - p, c.end) << c.text.toStdString();
        EXPECT_EQ(findLineStart(p, p + c.from) - p, c.start) << c.text.toStdString();
    }
}

TEST(FoldedSearch, FindsWhatTheFoldedTextHolds) {
    const QByteArray text = "Le Faucon, le FAUCON; \xc9T\xc9 \x8a\x9a \x9f\xff fin";
    const struct {
        QByteArray key;  // folded
        qsizetype from;
        qsizetype at;
    } cases[] = {
        {"faucon", 0, 3},
        {"faucon", 4, 14},
        {"faucon", 15, -1},
        {"\xe9t\xe9", 0, 22},
        {"\x9a\x9a", 0, 26},  // Š and š
        {"\xff\xff", 0, 29},  // Ÿ and ÿ
        {"", 5, 5},
        {"", 35, 35},
        {"", 36, -1},
        // no byte folds to a capital: such a key is never found
        {"Le", 0, -1},
        {"fin", 0, 32},
        {"fine", 0, -1},
    };
    for (const auto& c : cases) {
        const FoldedSearch search(c.key, lowerCaseTable(), text);
        EXPECT_EQ(search.indexIn(text, c.from), c.at) << c.key.toStdString() << " from " << c.from;
    }
}

// Random texts and keys over letters of both cases, marks and line ends, searched without regard to
// case, as they stand, and with ".", "," and ";" read as blanks: every place is the one the folded
// text gives.
TEST(FoldedSearch, AgreesWithSearchingTheFoldedText) {
    ByteTable marksAsBlanks = lowerCaseTable();
    for (char mark : {'.', ',', ';'}) marksAsBlanks[static_cast<unsigned char>(mark)] = ' ';
    const ByteTable* tables[] = {&lowerCaseTable(), &sameBytesTable(), &marksAsBlanks};
    std::mt19937 random(1213);
    auto pick = [&] { return kAlphabet[qsizetype(random() % kAlphabet.size())]; };
    for (int round = 0; round < 4000; ++round) {
        QByteArray text;
        for (int i = int(random() % 200); i > 0; --i) text += pick();
        const ByteTable& table = *tables[round % 3];
        QByteArray key;
        for (int i = int(random() % 4) + 1; i > 0; --i) key += pick();
        key = mapBytes(key, table);
        const FoldedSearch search(key, table, text);
        for (qsizetype from = 0; from <= text.size(); from += 13)
            ASSERT_EQ(search.indexIn(text, from), foldedThenSearched(text, key, table, from))
                << "text [" << text.toStdString() << "] key [" << key.toStdString() << "] from " << from;
    }
}

// A few words, short and long, of letters and marks, that a text repeats so that a key is found
// often: a whole word's bounds are then tested in the vector steps.
const QByteArray kWords[] = {"a",   "E",     "es",    "\xe9s",           "ase",
                             "a.e", "zAzAz", "sEsa-", "\xc9t\xe9s,\x8a", "aeszaesza"};

// The search tests 64 places at a time where the processor has AVX2, then 16 with SSE2, then 8 in a
// 64-bit register, and ends one place at a time; each width is asked for here: on texts long enough
// for every path, with keys whose anchors fall late in the key and
// matches near the start and the end of the text, each width finds what the folded text gives,
// anywhere, as a whole word, a word's start or a word's end. Half the texts are random bytes, half a few
// words repeated between random bytes, where a key (short or long) is frequent enough for its bounds to be
// tested in the vector steps; some keys are searched without a sample.
TEST(FoldedSearch, EveryWidthFindsTheSamePlaces) {
    using Width = FoldedSearch::Width;
    std::mt19937 random(3607);
    auto pick = [&] { return kAlphabet[qsizetype(random() % kAlphabet.size())]; };
    auto word = [&] { return kWords[random() % std::size(kWords)]; };
    const ByteSet* const boundSets[] = {nullptr, &kNotLetters, &kBlanks};
    for (int round = 0; round < 4000; ++round) {
        const bool ofWords = round % 4 >= 2;
        QByteArray text;
        for (int i = 60 + int(random() % 400); i > 0; --i)
            text += ofWords && random() % 3 ? word() : QByteArray(1, pick());
        QByteArray key;
        const ByteSet* bounds = boundSets[round % 3];
        const auto sides = BoundSides((round / 12) % 3);
        if (ofWords)
            key = word();
        else
            for (int i = int(random() % 8) + 1; i > 0; --i) key += pick();
        // Half the random keys are taken from the text (often from its first or last bytes), so that
        // they are found.
        if (!ofWords && round % 2) {
            const qsizetype at = round % 8 == 1   ? text.size() - key.size()
                                 : round % 8 == 5 ? 0
                                                  : qsizetype(random() % text.size());
            key = text.mid(at, key.size());
        }
        key = mapBytes(key, lowerCaseTable());
        const FoldedSearch search(key, lowerCaseTable(), round % 5 ? QByteArrayView(text) : QByteArrayView(),
                                  bounds, sides);
        for (qsizetype from = 0; from <= text.size(); from += 1 + qsizetype(random() % 40)) {
            const qsizetype expected =
                wholeWordThenSearched(text, key, lowerCaseTable(), bounds, from, sides);
            for (Width width : {Width::Widest, Width::Sixteen, Width::Eight})
                ASSERT_EQ(search.indexIn(text, from, width), expected)
                    << "width " << int(width) << " text [" << text.toStdString() << "] key ["
                    << key.toStdString() << "] from " << from << " bounds " << round % 3 << " sides "
                    << int(sides);
        }
    }
}

// A whole word: found only between bounding bytes, the text's start and end counting as bounds; a
// byte of the key itself never bounds it; expected where the sample holds it.
TEST(FoldedSearch, AWholeWordIsFoundBetweenBounds) {
    // A text long enough for the vector steps, the word "e" at its very start and end.
    const QByteArray text = "e terre, et vide~ e.Et, le " + QByteArray(70, 'x') + " ee \xe9 e-mail ze e";
    const qsizetype tail = 27 + 70;  // the blank after the run of "x"
    const struct {
        QByteArray key;
        const ByteSet* bounds;
        qsizetype from;
        qsizetype at;
        BoundSides sides = BoundSides::Both;
    } cases[] = {
        {"e", &kNotLetters, 0, 0},                       // the text's start
        {"e", &kNotLetters, 1, 18},                      // after a blank, before a full stop
        {"e", &kNotLetters, 19, tail + 6},               // before a hyphen, not in "Et", "ee" or "é"
        {"e", &kNotLetters, tail + 7, text.size() - 1},  // the text's end, not in "ze"
        {"e", &kBlanks, 1, text.size() - 1},             // "e." and "e-": no blank after
        {"e", nullptr, 1, 3},
        {"et", &kNotLetters, 0, 9},
        {"et", &kNotLetters, 10, 20},  // "Et,"
        {"\xe9", &kNotLetters, 0, tail + 4},
        {"x", &kNotLetters, 0, -1},                      // only inside a run of letters
        {"e", &kNotLetters, 1, 6, BoundSides::After},    // "terre,": a word's end, not "te"
        {"x", &kNotLetters, 0, 27, BoundSides::Before},  // a word's start
        {"x", &kNotLetters, 0, tail - 1, BoundSides::After},
        {"e", &kBlanks, 10, 18, BoundSides::Before},  // "e." has a blank before
    };
    for (const auto& c : cases) {
        const FoldedSearch search(c.key, lowerCaseTable(), text, c.bounds, c.sides);
        EXPECT_EQ(search.indexIn(text, c.from), c.at) << c.key.toStdString() << " from " << c.from;
    }
    // The bytes just beside the runs of letters bound a word too: a frequent word (its bounds tested
    // in the vector steps) is found against each of them, at every width.
    for (const char bound : {'@', '[', '`', '{', '\xd7', '\xf7', '0', '\xbf'}) {
        QByteArray many;
        for (int i = 0; i < 40; ++i) many += "le ";
        const QByteArray framed = many + bound + "e" + bound + many;
        const FoldedSearch search("e", lowerCaseTable(), framed, &kNotLetters);
        for (FoldedSearch::Width width :
             {FoldedSearch::Width::Widest, FoldedSearch::Width::Sixteen, FoldedSearch::Width::Eight})
            EXPECT_EQ(search.indexIn(framed, 0, width), many.size() + 1) << int(uchar(bound));
    }
    EXPECT_EQ(FoldedSearch("e", lowerCaseTable(), text, &kNotLetters).expectedPlaces(), 4);
    EXPECT_EQ(FoldedSearch("x", lowerCaseTable(), text, &kNotLetters).expectedPlaces(), 0);
    EXPECT_EQ(FoldedSearch("x", lowerCaseTable(), text).expectedPlaces(), 70);
}

// Two keys in one pass: the first place where either occurs, the first key when both start there,
// as searching the folded text for each gives; keys of different lengths (one of them longer than
// what is left of the text), empty keys, keys no byte folds to and whole words included.
TEST(FoldedSearch, EitherKeyIsFoundWhereTheNearerOneIs) {
    using Width = FoldedSearch::Width;
    std::mt19937 random(4211);
    auto pick = [&] { return kAlphabet[qsizetype(random() % kAlphabet.size())]; };
    auto someKey = [&](const QByteArray& text, int round) {
        QByteArray key;
        for (int i = int(random() % 9); i > 0; --i) key += pick();
        if (round % 3 == 1 && !key.isEmpty()) key = text.mid(qsizetype(random() % text.size()), key.size());
        if (round % 3 == 2 && !key.isEmpty()) key = text.right(key.size());
        key = mapBytes(key, lowerCaseTable());
        if (round % 17 == 0) key += 'A';  // lower-casing leaves no byte that becomes 'A'
        return key;
    };
    // Each key anywhere, as a whole word, a word's start or a word's end, with the same bounds as the
    // other or not.
    const ByteSet* const boundSets[] = {nullptr, &kNotLetters, &kBlanks};
    for (int round = 0; round < 3000; ++round) {
        QByteArray text;
        for (int i = 60 + int(random() % 400); i > 0; --i) text += pick();
        const QByteArray a = someKey(text, round), b = someKey(text, round / 3);
        const ByteSet *boundsA = boundSets[round % 3], *boundsB = boundSets[(round / 3) % 3];
        const auto sidesA = BoundSides((round / 9) % 3), sidesB = BoundSides((round / 27) % 3);
        const FoldedSearch sa(a, lowerCaseTable(), text, boundsA, sidesA),
            sb(b, lowerCaseTable(), text, boundsB, sidesB);
        for (qsizetype from = 0; from <= text.size() + 1; from += 1 + qsizetype(random() % 40)) {
            const qsizetype inA = a.isEmpty() ? foldedThenSearched(text, a, lowerCaseTable(), from)
                                              : wholeWordThenSearched(text, a, lowerCaseTable(), boundsA,
                                                                      from, sidesA),
                            inB = b.isEmpty() ? foldedThenSearched(text, b, lowerCaseTable(), from)
                                              : wholeWordThenSearched(text, b, lowerCaseTable(), boundsB,
                                                                      from, sidesB);
            FoldedSearch::Either expected;
            if (inA >= 0 && (inB < 0 || inA <= inB))
                expected = {inA, 0};
            else if (inB >= 0)
                expected = {inB, 1};
            for (Width width : {Width::Widest, Width::Sixteen, Width::Eight}) {
                const FoldedSearch::Either got = FoldedSearch::indexOfEither(sa, sb, text, from, width);
                ASSERT_TRUE(got.at == expected.at && got.which == expected.which)
                    << "width " << int(width) << " text [" << text.toStdString() << "] keys ["
                    << a.toStdString() << "] [" << b.toStdString() << "] from " << from << ": " << got.at
                    << "/" << got.which << " instead of " << expected.at << "/" << expected.which;
            }
        }
    }
}

// The lines in which a key stands, walked with the byte search: each line of [begin, end) whose
// folded bytes hold the key, once, with where the key first stands in it, as reading every line
// gives; lines end at CR LF, a lone CR or a lone LF, the last needs none, and a key that runs over a
// line end stands in no line. An empty key stands in every line.
TEST(LinesWithAKey, AreTheLinesThatReadingEveryLineFinds) {
    std::mt19937 random(5303);
    auto pick = [&] { return kAlphabet[qsizetype(random() % kAlphabet.size())]; };
    for (int round = 0; round < 3000; ++round) {
        QByteArray text;
        for (int i = int(random() % 300); i > 0; --i) text += pick();
        // The walk starts and ends at line starts (the start and end of a range of a module).
        std::vector<qsizetype> starts = {0};
        for (qsizetype i = 0; i < text.size(); ++i)
            if (isLineEnd(text[i]) && !(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n'))
                starts.push_back(i + 1);
        qsizetype begin = starts[random() % starts.size()], end = starts[random() % starts.size()];
        if (round % 2 || begin > end) end = text.size();
        if (begin > end) std::swap(begin, end);
        QByteArray key;
        for (int i = int(random() % 4); i > 0; --i) key += pick();
        key = mapBytes(key, lowerCaseTable());

        std::vector<std::pair<std::string, qsizetype>> expected;
        const QByteArray range = text.mid(begin, end - begin);
        for (qsizetype at = 0; at < range.size();) {
            qsizetype e = at;
            while (e < range.size() && !isLineEnd(range[e])) ++e;
            const QByteArray line = range.mid(at, e - at);
            const qsizetype found = mapBytes(line, lowerCaseTable()).indexOf(key);
            if (found >= 0) expected.push_back({line.toStdString(), found});
            at = afterLineEnd(range.constData(), range.size(), e);
        }
        const FoldedSearch search(key, lowerCaseTable(), text);
        std::vector<std::pair<std::string, qsizetype>> got;
        forEachLineFound(
            text, begin, end,
            [&](qsizetype from) {
                return FoundKey{search.indexIn(text, from), search.size()};
            },
            [&](QByteArrayView line, qsizetype at) {
                got.push_back({line.toByteArray().toStdString(), at});
            });
        ASSERT_EQ(got, expected) << "text [" << text.toStdString() << "] from " << begin << " to " << end
                                 << " key [" << key.toStdString() << "]";
    }
}
