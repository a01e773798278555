// The French-text scans: which lines each member finds, the hit lines and references, ranges and
// exclusion; read through the raw bytes of a small text.
#include <random>

#include "common/cp1252.h"
#include "common/text_file.h"
#include "common/vbstring.h"
#include "plain_rules.h"
#include "search_test_support.h"

using namespace Qt::StringLiterals;

namespace kestrin::test {
namespace {

const TextScanMember& member(int n) { return frenchScanMembers()[size_t(n - 1)]; }

QByteArray frenchBytes() { return ansi(kFrenchText.join(u"\r\n"_s) + u"\r\n"_s); }

QStringList referencesOf(const SearchHits& hits) { return hits.references.toList(); }

// A query as the search button hands it over: one word per blank-separated part, the empty parts
// dropped.
SearchQuery query(const QString& mots, bool partiel = false, const QString& exclure = {},
                  const QString& range = {}) {
    SearchQuery q;
    q.mots = mots;
    q.words = splitSearchWords(mots, nullptr, partiel);
    q.nbMots = int(q.words.size());
    q.partiel = partiel;
    q.exclure = exclure;
    q.range = range;
    return q;
}

struct ScanCase {
    const char* what;
    int member;
    SearchQuery q;
    QStringList expected;
};

TEST(FrenchScan, MembersFindTheLinesTheirRulesSay) {
    const QStringList gen = {u"Gen 1:1"_s, u"Gen 1:2"_s, u"Gen 1:3"_s, u"Gen 1:27"_s};
    const QStringList dieuNT = {u"Joh 1:1"_s, u"Joh 1:6"_s, u"Phm 1:4"_s, u"Rev 1:8"_s};
    const std::vector<ScanCase> cases = {
        // A whole word of the verse text, whatever bounds it: a blank, "~", ".", ";", ":", the end.
        {"whole word", 1, query(u"dieu"_s), gen + dieuNT},
        {"partial", 1, query(u"dieu"_s, true), gen + QStringList{u"Psa 119:106"_s} + dieuNT},
        {"capital typed", 1, query(u"DIEU"_s), gen + dieuNT},
        {"before a semicolon", 1, query(u"mouvait"_s), {u"Gen 1:2"_s}},
        {"before a comma", 1, query(u"timothée"_s), {u"Phi 1:1"_s}},
        {"before a stored comma", 1, query(u"commencement"_s), {u"Gen 1:1"_s, u"Joh 1:1"_s}},
        {"before an exclamation mark", 1, query(u"soit"_s), {u"Gen 1:3"_s}},
        {"after an apostrophe", 1, query(u"homme"_s), {u"Gen 1:27"_s, u"Joh 1:6"_s}},
        {"first word of a verse", 1, query(u"abraham"_s), {u"Mat 1:1"_s, u"Mat 1:2"_s}},
        {"inside a longer word", 1, query(u"dieux"_s), {u"Psa 119:106"_s}},
        {"two words any order", 1, query(u"terre dieu"_s), {u"Gen 1:1"_s, u"Gen 1:2"_s}},
        {"exclusion is exact", 1, query(u"dieu"_s, false, u"Créa"_s), gen + dieuNT},
        {"exclusion", 1, query(u"dieu"_s, false, u"créa"_s),
         QStringList{u"Gen 1:2"_s, u"Gen 1:3"_s} + dieuNT},
        {"exclusion of a reference", 1, query(u"dieu"_s, false, u"Gen"_s), dieuNT},
        // Old Testament: reading stops at the first line of Matthew 1.
        {"old testament", 2, query(u"dieu"_s), gen},
        // The Testaments part at the first line of Matthew 1 even when the exclusion skips that line:
        // the Old Testament does not run on into the New, and the New still begins there.
        {"old testament with the boundary excluded", 2, query(u"abraham"_s, false, u"Mat 1"_s), {}},
        {"old testament with Matthew excluded", 2, query(u"dieu"_s, false, u"Mat"_s), gen},
        {"new testament with Matthew excluded", 3, query(u"Dieu"_s, false, u"Mat"_s), dieuNT},
        // New Testament from Matthew 1:1; the later words (and a single word) need the typed case.
        {"new testament typed case", 3, query(u"Dieu"_s), dieuNT},
        {"new testament lower case", 3, query(u"dieu"_s), {}},
        {"new testament start", 3, query(u"Généalogie"_s), {u"Mat 1:1"_s}},
        {"new testament second word case", 3, query(u"Parole avec"_s), {u"Joh 1:1"_s}},
        {"new testament second word lower", 3, query(u"avec parole"_s), {}},
        // One book: every word stands alone; exclusion ignores case.
        {"book", 4, query(u"dieu"_s, false, {}, u"Gen"_s), gen},
        {"book later word stands alone", 4, query(u"dieu éa"_s, false, {}, u"Gen"_s), {}},
        {"book later word, partial",
         4,
         query(u"dieu éa"_s, true, {}, u"Gen"_s),
         {u"Gen 1:1"_s, u"Gen 1:27"_s}},
        {"whole Bible later word must stand alone", 1, query(u"dieu éa"_s), {}},
        {"book exclusion ignores case",
         4,
         query(u"dieu"_s, false, u"CRÉA"_s, u"Gen"_s),
         {u"Gen 1:2"_s, u"Gen 1:3"_s}},
        {"unknown book", 4, query(u"dieu"_s, false, {}, u"Genèse"_s), {}},
        // Any word: the first or the second word; a third is never looked for.
        {"any word", 5, query(u"lampe abraham"_s), {u"Psa 119:105"_s, u"Mat 1:1"_s, u"Mat 1:2"_s}},
        {"any word third ignored",
         5,
         query(u"lampe abraham timothée"_s),
         {u"Psa 119:105"_s, u"Mat 1:1"_s, u"Mat 1:2"_s}},
        {"any word old testament", 6, query(u"lampe abraham"_s), {u"Psa 119:105"_s}},
        {"any word book", 8, query(u"lampe famine"_s, false, {}, u"Rut"_s), {u"Rut 1:1"_s}},
        // Exact phrase: its words bounded like a word, any run of blanks and punctuation between
        // them, any case; the partial box does not change it.
        {"phrase", 9, query(u"la lumière"_s), {u"Gen 1:3"_s}},
        {"phrase any case", 9, query(u"MON dieu"_s), {u"Phm 1:4"_s}},
        {"phrase before a stored comma", 9, query(u"fils de david"_s), {u"Mat 1:1"_s}},
        {"phrase across a stored comma", 9, query(u"commencement dieu"_s), {u"Gen 1:1"_s}},
        {"phrase at the start of the verse text",
         9,
         query(u"au commencement"_s),
         {u"Gen 1:1"_s, u"Joh 1:1"_s}},
        {"phrase across a hyphen", 9, query(u"jésus christ"_s), {u"Mat 1:1"_s, u"Phi 1:1"_s}},
        {"phrase typed punctuation is a blank", 9, query(u"david, fils d'abraham"_s), {u"Mat 1:1"_s}},
        {"phrase words in another order", 9, query(u"dieu commencement"_s), {}},
        {"phrase partial unchanged", 9, query(u"mon die"_s, true), {}},
        {"phrase old testament", 10, query(u"généalogie de"_s), {}},
        {"phrase new testament", 11, query(u"généalogie de"_s), {u"Mat 1:1"_s}},
        {"phrase book", 12, query(u"le mal"_s, false, {}, u"Rom"_s), {u"Rom 12:21"_s}},
        {"phrase other book", 12, query(u"le mal"_s, false, {}, u"Rut"_s), {}},
        // A blank typed twice, first or last adds no word.
        {"two blanks between words", 1, query(u"dieu  vide"_s), {u"Gen 1:2"_s}},
        {"blank last", 1, query(u"mouvait "_s), {u"Gen 1:2"_s}},
        {"blank first, any word", 5, query(u" lampe"_s), {u"Psa 119:105"_s}},
        {"blank last, new testament typed case", 3, query(u"dieu "_s), {}},
        {"unrepresentable word", 1, query(u"θεος"_s), {}},
    };
    const QByteArray text = frenchBytes();
    for (const ScanCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(referencesOf(scanTextLines(text, member(c.member), c.q)), c.expected);
    }
}

// Where a word stands in the verse text and whether each kind finds it there: all words over the
// whole Bible, the exact phrase, any word, and the one-book all-words search with the word second
// ("Or" begins every verse); with the partial box, any place of the verse text, never the reference.
TEST(FrenchScan, AWholeWordIsFoundWhereverItStandsInTheVerse) {
    const struct {
        const char* what;
        QString word;
        QString verse;
        bool whole;
        bool partial;
    } rows[] = {
        {"before a stored comma", u"âme"_s, u"Or mon âme~ loue"_s, true, true},
        {"before a full stop", u"âme"_s, u"Or mon âme."_s, true, true},
        {"before a semicolon", u"âme"_s, u"Or mon âme; loue"_s, true, true},
        {"before a colon", u"âme"_s, u"Or mon âme: loue"_s, true, true},
        {"before an exclamation mark", u"âme"_s, u"Or mon âme! loue"_s, true, true},
        {"before a question mark", u"âme"_s, u"Or mon âme? loue"_s, true, true},
        {"before a closing parenthesis", u"âme"_s, u"Or (mon âme) loue"_s, true, true},
        {"before a closing quote", u"âme"_s, u"Or «mon âme» loue"_s, true, true},
        {"between straight quotes", u"âme"_s, u"Or \"âme\" loue"_s, true, true},
        {"ending the verse", u"âme"_s, u"Or loue mon âme"_s, true, true},
        {"after an apostrophe", u"âme"_s, u"Or l'âme loue"_s, true, true},
        {"after a curly apostrophe", u"âme"_s, u"Or l’âme loue"_s, true, true},
        {"after an opening parenthesis", u"âme"_s, u"Or (âme) loue"_s, true, true},
        {"after a hyphen", u"Jean"_s, u"Or Jean-Baptiste vint"_s, true, true},
        {"another case", u"âme"_s, u"Or mon ÂME loue"_s, true, true},
        {"at the end of a longer word", u"âme"_s, u"Or sans blâme"_s, false, true},
        {"at the start of a longer word", u"âme"_s, u"Or les âmes"_s, false, true},
        {"a digit in the reference only", u"1"_s, u"Or sans nombre"_s, false, false},
        {"a digit of the verse", u"1"_s, u"Or le jour 1~ vint"_s, true, true},
        {"a digit inside a number", u"1"_s, u"Or 12 jours"_s, false, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const QByteArray text = ansi(u"Gen 1:1 "_s + row.verse + u"\r\n"_s);
        auto finds = [&](int n, const SearchQuery& q) { return !scanTextLines(text, member(n), q).empty(); };
        EXPECT_EQ(finds(1, query(row.word)), row.whole) << "all words";
        EXPECT_EQ(finds(9, query(row.word)), row.whole) << "exact phrase";
        EXPECT_EQ(finds(5, query(row.word + u" zzz"_s)), row.whole) << "any word";
        EXPECT_EQ(finds(4, query(u"or "_s + row.word, false, {}, u"Gen"_s)), row.whole)
            << "one book, second word";
        EXPECT_EQ(finds(1, query(row.word, true)), row.partial) << "partial";
    }
}

TEST(FrenchScan, HitLinesAndReferences) {
    const QByteArray text = frenchBytes();
    // 55 characters and "..." (also after a shorter line); a second ":" in the text.
    auto hits = scanTextLines(text, member(1), query(u"seigneur"_s));
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits.lines[0], u"Rev 1:8 Je suis l'alpha et l'oméga~ dit le Seigneur Die..."_s);
    EXPECT_EQ(referencesOf(hits), QStringList{u"Rev 1:8"_s});
    hits = scanTextLines(text, member(1), query(u"grâces"_s));
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits.lines[0], u"Phm 1:4 Je rends continuellement grâces à mon Dieu...."_s);
    // Any word over the New Testament: a line found by its first word is shown whole.
    hits = scanTextLines(text, member(7), query(u"abraham paul"_s));
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits.lines[0], kFrenchText[7]);
    EXPECT_EQ(hits.lines[1], kFrenchText[8]);
    EXPECT_EQ(hits.lines[2], u"Phi 1:1 Paul et Timothée, serviteurs de Jésus-Christ~ à..."_s);

    for (const auto& [line, reference] : std::vector<std::pair<QString, QString>>{
             {u"Psa 119:105 Ta parole"_s, u"Psa 119:105"_s},
             {u"Rev 1:8 Dieu: 12:00 celui"_s, u"Rev 1:8"_s},
             {u"Gen 1:1"_s, u"Gen 1:1"_s},
             {u"sans deux-points ici"_s, u"sans"_s},
             {u""_s, u""_s},
         })
        EXPECT_EQ(hitReference(line), reference);
}

TEST(FrenchScan, OddFilesDoNotBreakTheScan) {
    // LF-only lines, a line without ":", no final line end, a 1 MB line.
    QByteArray text = "Gen 1:1 Dieu dit\nsans reference Dieu ici\nJoh 1:1 Au commencement Dieu";
    EXPECT_EQ(referencesOf(scanTextLines(text, member(1), query(u"dieu"_s))),
              (QStringList{u"Gen 1:1"_s, u"sans"_s, u"Joh 1:1"_s}));
    EXPECT_EQ(referencesOf(scanTextLines(text, member(1), query(u"dieu"_s, true))),
              (QStringList{u"Gen 1:1"_s, u"sans"_s, u"Joh 1:1"_s}));
    QByteArray big = "Gen 1:1 " + QByteArray(1 << 20, 'a') + " Dieu \r\nGen 1:2 rien\r\n";
    const auto hits = scanTextLines(big, member(9), query(u"dieu"_s));
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits.lines[0].size(), 58);
    EXPECT_TRUE(scanTextLines(QByteArray(), member(1), query(u"dieu"_s)).empty());
}

// The scans look for one key with a byte search of the raw text and read only the lines where it
// occurs; what they list is what reading every line plainly gives: a line (of the book, without the
// excluded text) whose verse text holds both words (all words), the phrase (exact phrase), or the
// first word or else the second (any word; over the Old Testament, a line holding the first word is
// listed whole), each whole unless partial; the empty parts of the query (a blank first, last or
// doubled) are no words, and a query of no word finds nothing.
TEST(FrenchScan, KindsListWhatReadingEveryLineGives) {
    const char* const pieces[] = {"Gen 1:1 ", "Rut 2:3 ", "a",    "b",    "ab", "A", "B", "\xe9",
                                  "\xc9",     "\x8c",     "\x9c", "1",    " ",  ".", ",", ";",
                                  "~",        "'",        "-",    "\r\n", "\n", "\r"};
    const QString words[] = {u"a"_s, u"b"_s, u"ab"_s, u"é"_s, u"A"_s, u"1"_s, u""_s};
    const struct {
        int member;
        SearchKind kind;
        bool book;
    } members[] = {{1, SearchKind::AllWords, false},   {9, SearchKind::ExactPhrase, false},
                   {5, SearchKind::AnyWord, false},    {8, SearchKind::AnyWord, true},
                   {6, SearchKind::AnyWord, false},    {4, SearchKind::AllWords, true},
                   {12, SearchKind::ExactPhrase, true}};
    const fuzz::PlainWordRule rule = fuzz::plainLettersRule();
    std::mt19937 random(612);
    for (int round = 0; round < 6000; ++round) {
        const auto& m = members[round % std::size(members)];
        const TextScanMember& scanned = member(m.member);
        QByteArray text;
        for (int i = int(random() % 60); i > 0; --i) text += pieces[random() % std::size(pieces)];
        SearchQuery q =
            query(words[random() % std::size(words)] + u' ' + words[random() % std::size(words)],
                  random() % 2, round % 5 == 0 ? u"B"_s : QString(), m.book ? u"Gen"_s : QString());
        const auto holds = [&](const QByteArray& line, const QString& word) {
            return fuzz::plainHoldsWords(line, fuzz::plainWordsOf(ansi(word), rule), rule, q.partiel);
        };
        // The words are the parts between blanks that are not empty; with one, it counts twice.
        QStringList typed = q.mots.split(u' ');
        typed.removeAll(QString());
        if (typed.size() == 1) typed << typed[0];
        const QList<QByteArray> phraseWords = fuzz::plainWordsOf(ansi(q.mots), rule);
        QStringList expected;
        forEachLineOf(text, [&](QByteArrayView view) {
            const QByteArray line = view.toByteArray();
            const QByteArray excluded = scanned.exclusionAnyCase ? line.toLower() : line;
            if (!q.exclure.isEmpty() && excluded.contains(scanned.exclusionAnyCase ? "b" : "B")) return true;
            if (m.book && !line.startsWith("Gen ")) return true;
            const bool first = !typed.isEmpty() && holds(line, typed[0]);
            const bool second = !typed.isEmpty() && holds(line, typed[1]);
            const bool hit = m.kind == SearchKind::AllWords ? first && second
                             : m.kind == SearchKind::ExactPhrase
                                 ? !phraseWords.isEmpty() && fuzz::plainHoldsWords(line, phraseWords, rule)
                                 : first || second;
            const bool whole = scanned.firstWordHitWholeLine && first;
            if (hit) expected << (whole ? cp1252::decode(line) : hitLine(cp1252::decode(line)));
            return true;
        });
        const SearchHits hits = scanTextLines(text, scanned, q);
        const QStringList got = hits.lines;
        ASSERT_EQ(hits.references.size(), got.size());
        ASSERT_EQ(got, expected) << "member " << m.member << " text [" << text.toStdString() << "] words ["
                                 << q.mots.toStdString() << "] partial " << q.partiel;
    }
}

TEST(FrenchScan, SetRangeTurnsExactNamesIntoCodes) {
    const std::vector<std::pair<QString, QString>> cases = {
        {u"Genèse"_s, u"Gen"_s},
        {u"Jean"_s, u"Joh"_s},
        {u"1 Jean"_s, u"1Jo"_s},
        {u"Cantique des cantiques"_s, u"Sol"_s},
        {u"Philippiens"_s, u"Phi"_s},
        {u"Philémon"_s, u"Phm"_s},
        {u"Révélation"_s, u"Rev"_s},
        {u"genèse"_s, u"genèse"_s},
        {u"Genese"_s, u"Genese"_s},
        {u"Gen"_s, u"Gen"_s},
        {u""_s, u""_s},
    };
    for (const auto& [in, out] : cases) {
        QString livre = in;
        fctSetRange(livre);
        EXPECT_EQ(livre, out);
    }
}

}  // namespace
}  // namespace kestrin::test
