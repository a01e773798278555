// The French-text scans: which lines each member finds, the hit lines and references, ranges and
// exclusion; read through the raw bytes of a small text.
#include "search_test_support.h"

namespace kestrin::test {
namespace {

const TextScanMember& member(int n) { return frenchScanMembers()[size_t(n - 1)]; }

QByteArray frenchBytes() { return ansi(kFrenchText.join(u"\r\n"_qs) + u"\r\n"_qs); }

QStringList referencesOf(const std::vector<SearchHit>& hits) {
    QStringList out;
    for (const SearchHit& h : hits) out << h.reference;
    return out;
}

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
    const QStringList gen = {u"Gen 1:1"_qs, u"Gen 1:2"_qs, u"Gen 1:3"_qs, u"Gen 1:27"_qs};
    const std::vector<ScanCase> cases = {
        // Whole words bounded by blanks, ".", "," or ";"; not before "~", "!" or ":" nor after "'";
        // the first word of a verse follows the reference's blank; the last word of a line has none.
        {"whole word", 1, query(u"dieu"_qs), gen + QStringList{u"Phm 1:4"_qs}},
        {"partial", 1, query(u"dieu"_qs, true),
         gen + QStringList{u"Psa 119:106"_qs, u"Joh 1:1"_qs, u"Joh 1:6"_qs, u"Phm 1:4"_qs, u"Rev 1:8"_qs}},
        {"capital typed", 1, query(u"DIEU"_qs), gen + QStringList{u"Phm 1:4"_qs}},
        {"semicolon is a blank", 1, query(u"mouvait"_qs), {u"Gen 1:2"_qs}},
        {"comma is a blank", 1, query(u"timothée"_qs), {u"Phi 1:1"_qs}},
        {"stored comma is not", 1, query(u"commencement"_qs), {u"Joh 1:1"_qs}},
        {"exclamation is not", 1, query(u"soit"_qs), {}},
        {"elision", 1, query(u"homme"_qs), {u"Joh 1:6"_qs}},
        {"first word of a verse", 1, query(u"abraham"_qs), {u"Mat 1:2"_qs}},
        {"two words any order", 1, query(u"terre dieu"_qs), {u"Gen 1:1"_qs, u"Gen 1:2"_qs}},
        {"exclusion is exact", 1, query(u"dieu"_qs, false, u"Créa"_qs), gen + QStringList{u"Phm 1:4"_qs}},
        {"exclusion", 1, query(u"dieu"_qs, false, u"créa"_qs), {u"Gen 1:2"_qs, u"Gen 1:3"_qs, u"Phm 1:4"_qs}},
        {"exclusion of a reference", 1, query(u"dieu"_qs, false, u"Gen"_qs), {u"Phm 1:4"_qs}},
        // Old Testament: reading stops at the first line of Matthew 1.
        {"old testament", 2, query(u"dieu"_qs), gen},
        {"old testament with the boundary excluded", 2, query(u"abraham"_qs, false, u"Mat 1"_qs), {}},
        // New Testament from Matthew 1:1; the later words (and a single word) need the typed case.
        {"new testament typed case", 3, query(u"Dieu"_qs), {u"Phm 1:4"_qs}},
        {"new testament lower case", 3, query(u"dieu"_qs), {}},
        {"new testament start", 3, query(u"Généalogie"_qs), {u"Mat 1:1"_qs}},
        {"new testament second word case", 3, query(u"Parole avec"_qs), {u"Joh 1:1"_qs}},
        {"new testament second word lower", 3, query(u"avec parole"_qs), {}},
        // One book: later words need only the blank after them; exclusion ignores case.
        {"book", 4, query(u"dieu"_qs, false, {}, u"Gen"_qs), gen},
        {"book later word ends a word",
         4,
         query(u"dieu éa"_qs, false, {}, u"Gen"_qs),
         {u"Gen 1:1"_qs, u"Gen 1:27"_qs}},
        {"whole Bible later word must stand alone", 1, query(u"dieu éa"_qs), {}},
        {"book exclusion ignores case",
         4,
         query(u"dieu"_qs, false, u"CRÉA"_qs, u"Gen"_qs),
         {u"Gen 1:2"_qs, u"Gen 1:3"_qs}},
        {"unknown book", 4, query(u"dieu"_qs, false, {}, u"Genèse"_qs), {}},
        // Any word: the first or the second word; a third is never looked for.
        {"any word", 5, query(u"lampe abraham"_qs), {u"Psa 119:105"_qs, u"Mat 1:2"_qs}},
        {"any word third ignored",
         5,
         query(u"lampe abraham timothée"_qs),
         {u"Psa 119:105"_qs, u"Mat 1:2"_qs}},
        {"any word old testament", 6, query(u"lampe abraham"_qs), {u"Psa 119:105"_qs}},
        {"any word book", 8, query(u"lampe famine"_qs, false, {}, u"Rut"_qs), {u"Rut 1:1"_qs}},
        // Exact phrase: bounded by blanks, any case; the partial box does not change it.
        {"phrase", 9, query(u"la lumière"_qs), {u"Gen 1:3"_qs}},
        {"phrase any case", 9, query(u"MON dieu"_qs), {u"Phm 1:4"_qs}},
        {"phrase before a stored comma", 9, query(u"fils de david"_qs), {}},
        {"phrase partial unchanged", 9, query(u"mon die"_qs, true), {}},
        {"phrase old testament", 10, query(u"généalogie de"_qs), {}},
        {"phrase new testament", 11, query(u"généalogie de"_qs), {u"Mat 1:1"_qs}},
        {"phrase book", 12, query(u"le mal"_qs, false, {}, u"Rom"_qs), {u"Rom 12:21"_qs}},
        {"phrase other book", 12, query(u"le mal"_qs, false, {}, u"Rut"_qs), {}},
        // An empty word (two blanks in a row) is two blanks: found only where a ";" met a blank.
        {"empty later word", 1, query(u"dieu  vide"_qs), {u"Gen 1:2"_qs}},
        {"empty later word elsewhere", 1, query(u"dieu  créa"_qs), {}},
        {"unrepresentable word", 1, query(u"θεος"_qs), {}},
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
    auto hits = scanTextLines(text, member(1), query(u"seigneur"_qs));
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].line, u"Rev 1:8 Je suis l'alpha et l'oméga~ dit le Seigneur Die..."_qs);
    EXPECT_EQ(hits[0].reference, u"Rev 1:8"_qs);
    hits = scanTextLines(text, member(1), query(u"grâces"_qs));
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].line, u"Phm 1:4 Je rends continuellement grâces à mon Dieu...."_qs);
    // Any word over the New Testament: a line found by its first word is shown whole.
    hits = scanTextLines(text, member(7), query(u"abraham paul"_qs));
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].line, kFrenchText[8]);
    EXPECT_EQ(hits[1].line, u"Phi 1:1 Paul et Timothée, serviteurs de Jésus-Christ~ à..."_qs);

    for (const auto& [line, reference] : std::vector<std::pair<QString, QString>>{
             {u"Psa 119:105 Ta parole"_qs, u"Psa 119:105"_qs},
             {u"Rev 1:8 Dieu: 12:00 celui"_qs, u"Rev 1:8"_qs},
             {u"Gen 1:1"_qs, u"Gen 1:1"_qs},
             {u"sans deux-points ici"_qs, u"sans"_qs},
             {u""_qs, u""_qs},
         })
        EXPECT_EQ(hitReference(line), reference);
}

TEST(FrenchScan, OddFilesDoNotBreakTheScan) {
    // LF-only lines, a line without ":", no final line end, a 1 MB line.
    QByteArray text = "Gen 1:1 Dieu dit\nsans reference Dieu ici\nJoh 1:1 Au commencement Dieu";
    EXPECT_EQ(referencesOf(scanTextLines(text, member(1), query(u"dieu"_qs))),
              (QStringList{u"Gen 1:1"_qs, u"sans"_qs}));
    EXPECT_EQ(referencesOf(scanTextLines(text, member(1), query(u"dieu"_qs, true))),
              (QStringList{u"Gen 1:1"_qs, u"sans"_qs, u"Joh 1:1"_qs}));
    QByteArray big = "Gen 1:1 " + QByteArray(1 << 20, 'a') + " Dieu \r\nGen 1:2 rien\r\n";
    const auto hits = scanTextLines(big, member(9), query(u"dieu"_qs));
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].line.size(), 58);
    EXPECT_TRUE(scanTextLines(QByteArray(), member(1), query(u"dieu"_qs)).empty());
}

TEST(FrenchScan, SetRangeTurnsExactNamesIntoCodes) {
    const std::vector<std::pair<QString, QString>> cases = {
        {u"Genèse"_qs, u"Gen"_qs},
        {u"Jean"_qs, u"Joh"_qs},
        {u"1 Jean"_qs, u"1Jo"_qs},
        {u"Cantique des cantiques"_qs, u"Sol"_qs},
        {u"Philippiens"_qs, u"Phi"_qs},
        {u"Philémon"_qs, u"Phm"_qs},
        {u"Révélation"_qs, u"Rev"_qs},
        {u"genèse"_qs, u"genèse"_qs},
        {u"Genese"_qs, u"Genese"_qs},
        {u"Gen"_qs, u"Gen"_qs},
        {u""_qs, u""_qs},
    };
    for (const auto& [in, out] : cases) {
        QString livre = in;
        fctSetRange(livre);
        EXPECT_EQ(livre, out);
    }
}

}  // namespace
}  // namespace kestrin::test
