// The French-text scans: which lines each member finds, the hit lines and references, ranges and
// exclusion; read through the raw bytes of a small text.
#include <random>

#include "common/cp1252.h"
#include "common/text_file.h"
#include "common/vbstring.h"
#include "search_test_support.h"

using namespace Qt::StringLiterals;

namespace kestrin::test {
namespace {

const TextScanMember& member(int n) { return frenchScanMembers()[size_t(n - 1)]; }

QByteArray frenchBytes() { return ansi(kFrenchText.join(u"\r\n"_s) + u"\r\n"_s); }

QStringList referencesOf(const SearchHits& hits) { return hits.references.toList(); }

// A query as the search button hands it over: one word per blank-separated part.
SearchQuery query(const QString& mots, bool partiel = false, const QString& exclure = {},
                  const QString& range = {}) {
    SearchQuery q;
    q.mots = mots;
    q.words = mots.split(u' ');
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
    const std::vector<ScanCase> cases = {
        // Whole words bounded by blanks, ".", "," or ";"; not before "~", "!" or ":" nor after "'";
        // the first word of a verse follows the reference's blank; the last word of a line has none.
        {"whole word", 1, query(u"dieu"_s), gen + QStringList{u"Phm 1:4"_s}},
        {"partial", 1, query(u"dieu"_s, true),
         gen + QStringList{u"Psa 119:106"_s, u"Joh 1:1"_s, u"Joh 1:6"_s, u"Phm 1:4"_s, u"Rev 1:8"_s}},
        {"capital typed", 1, query(u"DIEU"_s), gen + QStringList{u"Phm 1:4"_s}},
        {"semicolon is a blank", 1, query(u"mouvait"_s), {u"Gen 1:2"_s}},
        {"comma is a blank", 1, query(u"timothée"_s), {u"Phi 1:1"_s}},
        {"stored comma is not", 1, query(u"commencement"_s), {u"Joh 1:1"_s}},
        {"exclamation is not", 1, query(u"soit"_s), {}},
        {"elision", 1, query(u"homme"_s), {u"Joh 1:6"_s}},
        {"first word of a verse", 1, query(u"abraham"_s), {u"Mat 1:2"_s}},
        {"two words any order", 1, query(u"terre dieu"_s), {u"Gen 1:1"_s, u"Gen 1:2"_s}},
        {"exclusion is exact", 1, query(u"dieu"_s, false, u"Créa"_s), gen + QStringList{u"Phm 1:4"_s}},
        {"exclusion", 1, query(u"dieu"_s, false, u"créa"_s), {u"Gen 1:2"_s, u"Gen 1:3"_s, u"Phm 1:4"_s}},
        {"exclusion of a reference", 1, query(u"dieu"_s, false, u"Gen"_s), {u"Phm 1:4"_s}},
        // Old Testament: reading stops at the first line of Matthew 1.
        {"old testament", 2, query(u"dieu"_s), gen},
        // The Testaments part at the first line of Matthew 1 even when the exclusion skips that line:
        // the Old Testament does not run on into the New, and the New still begins there.
        {"old testament with the boundary excluded", 2, query(u"abraham"_s, false, u"Mat 1"_s), {}},
        {"old testament with Matthew excluded", 2, query(u"dieu"_s, false, u"Mat"_s), gen},
        {"new testament with Matthew excluded", 3, query(u"Dieu"_s, false, u"Mat"_s), {u"Phm 1:4"_s}},
        // New Testament from Matthew 1:1; the later words (and a single word) need the typed case.
        {"new testament typed case", 3, query(u"Dieu"_s), {u"Phm 1:4"_s}},
        {"new testament lower case", 3, query(u"dieu"_s), {}},
        {"new testament start", 3, query(u"Généalogie"_s), {u"Mat 1:1"_s}},
        {"new testament second word case", 3, query(u"Parole avec"_s), {u"Joh 1:1"_s}},
        {"new testament second word lower", 3, query(u"avec parole"_s), {}},
        // One book: later words need only the blank after them; exclusion ignores case.
        {"book", 4, query(u"dieu"_s, false, {}, u"Gen"_s), gen},
        {"book later word ends a word",
         4,
         query(u"dieu éa"_s, false, {}, u"Gen"_s),
         {u"Gen 1:1"_s, u"Gen 1:27"_s}},
        {"whole Bible later word must stand alone", 1, query(u"dieu éa"_s), {}},
        {"book exclusion ignores case",
         4,
         query(u"dieu"_s, false, u"CRÉA"_s, u"Gen"_s),
         {u"Gen 1:2"_s, u"Gen 1:3"_s}},
        {"unknown book", 4, query(u"dieu"_s, false, {}, u"Genèse"_s), {}},
        // Any word: the first or the second word; a third is never looked for.
        {"any word", 5, query(u"lampe abraham"_s), {u"Psa 119:105"_s, u"Mat 1:2"_s}},
        {"any word third ignored", 5, query(u"lampe abraham timothée"_s), {u"Psa 119:105"_s, u"Mat 1:2"_s}},
        {"any word old testament", 6, query(u"lampe abraham"_s), {u"Psa 119:105"_s}},
        {"any word book", 8, query(u"lampe famine"_s, false, {}, u"Rut"_s), {u"Rut 1:1"_s}},
        // Exact phrase: bounded by blanks, any case; the partial box does not change it.
        {"phrase", 9, query(u"la lumière"_s), {u"Gen 1:3"_s}},
        {"phrase any case", 9, query(u"MON dieu"_s), {u"Phm 1:4"_s}},
        {"phrase before a stored comma", 9, query(u"fils de david"_s), {}},
        {"phrase partial unchanged", 9, query(u"mon die"_s, true), {}},
        {"phrase old testament", 10, query(u"généalogie de"_s), {}},
        {"phrase new testament", 11, query(u"généalogie de"_s), {u"Mat 1:1"_s}},
        {"phrase book", 12, query(u"le mal"_s, false, {}, u"Rom"_s), {u"Rom 12:21"_s}},
        {"phrase other book", 12, query(u"le mal"_s, false, {}, u"Rut"_s), {}},
        // An empty word (two blanks in a row) is two blanks: found only where a ";" met a blank.
        {"empty later word", 1, query(u"dieu  vide"_s), {u"Gen 1:2"_s}},
        {"empty later word elsewhere", 1, query(u"dieu  créa"_s), {}},
        {"unrepresentable word", 1, query(u"θεος"_s), {}},
    };
    const QByteArray text = frenchBytes();
    for (const ScanCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(referencesOf(scanTextLines(text, member(c.member), c.q)), c.expected);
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
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits.lines[0], kFrenchText[8]);
    EXPECT_EQ(hits.lines[1], u"Phi 1:1 Paul et Timothée, serviteurs de Jésus-Christ~ à..."_s);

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
              (QStringList{u"Gen 1:1"_s, u"sans"_s}));
    EXPECT_EQ(referencesOf(scanTextLines(text, member(1), query(u"dieu"_s, true))),
              (QStringList{u"Gen 1:1"_s, u"sans"_s, u"Joh 1:1"_s}));
    QByteArray big = "Gen 1:1 " + QByteArray(1 << 20, 'a') + " Dieu \r\nGen 1:2 rien\r\n";
    const auto hits = scanTextLines(big, member(9), query(u"dieu"_s));
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits.lines[0].size(), 58);
    EXPECT_TRUE(scanTextLines(QByteArray(), member(1), query(u"dieu"_s)).empty());
}

// The scans look for a word's key with a byte search of the raw text and fold only the lines where it
// occurs; what they list is what reading every line gives: a line (of the book, without the excluded
// text) whose working form (lower case, ".", "," and ";" as blanks) holds both words' keys (all
// words), the phrase's key (exact phrase), or the first word's key or else the second's (any word;
// over the Old Testament, a line holding the first word's key is listed whole).
TEST(FrenchScan, KindsListWhatReadingEveryLineGives) {
    const char* const pieces[] = {"Gen 1:1 ", "Rut 2:3 ", "a", "b", "ab", "A", "B",    "\xe9", "\xc9", "\x8c",
                                  "\x9c",     " ",        ".", ",", ";",  "~", "\r\n", "\n",   "\r"};
    const QString words[] = {u"a"_s, u"b"_s, u"ab"_s, u"é"_s, u"A"_s, u""_s};
    const struct {
        int member;
        SearchKind kind;
        bool book;
    } members[] = {{1, SearchKind::AllWords, false},
                   {9, SearchKind::ExactPhrase, false},
                   {5, SearchKind::AnyWord, false},
                   {8, SearchKind::AnyWord, true},
                   {6, SearchKind::AnyWord, false}};
    std::mt19937 random(612);
    for (int round = 0; round < 4000; ++round) {
        const auto& m = members[round % std::size(members)];
        QByteArray text;
        for (int i = int(random() % 60); i > 0; --i) text += pieces[random() % std::size(pieces)];
        SearchQuery q =
            query(words[random() % std::size(words)] + u' ' + words[random() % std::size(words)],
                  random() % 2, round % 5 == 0 ? u"b"_s : QString(), m.book ? u"Gen"_s : QString());
        auto key = [&](const QString& w) { return ansi(vb::LCase(q.partiel ? w : u' ' + w + u' ')); };
        const QByteArray first = key(q.words[0]), second = key(q.words[1]),
                         phrase = ansi(vb::LCase(u' ' + q.mots + u' '));
        QStringList expected;
        forEachLineOf(text, [&](QByteArrayView line) {
            if (!q.exclure.isEmpty() && line.contains(QByteArrayView("b"))) return true;
            if (m.book && !line.startsWith(QByteArrayView("Gen "))) return true;
            QString working = vb::LCase(cp1252::decode(line));
            for (QChar mark : {u'.', u',', u';'}) working.replace(mark, u' ');
            const QByteArray w = ansi(working);
            const bool hit = m.kind == SearchKind::AllWords      ? w.contains(first) && w.contains(second)
                             : m.kind == SearchKind::ExactPhrase ? w.contains(phrase)
                                                                 : w.contains(first) || w.contains(second);
            const bool whole = member(m.member).firstWordHitWholeLine && w.contains(first);
            if (hit) expected << (whole ? cp1252::decode(line) : hitLine(cp1252::decode(line)));
            return true;
        });
        const SearchHits hits = scanTextLines(text, member(m.member), q);
        const QStringList got = hits.lines;
        ASSERT_EQ(hits.references.size(), got.size());
        ASSERT_EQ(got, expected) << "member " << m.member << " text [" << text.toStdString() << "] words ["
                                 << q.mots.toStdString() << "]";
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
