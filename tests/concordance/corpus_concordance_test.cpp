// The corpus concordances: their steps around the scan, what a hit is, and what each hit lists.
#include <QFileInfo>
#include <QRegularExpression>
#include <random>

#include "common/byte_search.h"
#include "common/cp1252.h"
#include "common/text_file.h"
#include "common/verse_lines.h"
#include "common/word_bounds.h"
#include "concordance/concordance_scan.h"
#include "concordance_test_support.h"
#include "plain_rules.h"

using namespace Qt::StringLiterals;

namespace kestrin::test {

namespace {

// What each procedure leaves in the window after one hit, on a fresh window (version "LSG", full
// list, result box shown, hit list hidden).
struct StepsCase {
    // Key for corpusConcordanceOf(), which gives the table row whose procedure is run. Rows may
    // stand in any order, since nothing pairs them with the table by position.
    const char16_t* version;
    const char16_t* corpus;
    // Written as the second line of the corpus, after "Gen 1:2 nothing here", which lacks the
    // word. A procedure that listed every line would therefore give a wrong list and a wrong
    // count.
    const char16_t* hitLine;
    const char16_t* listed;  // the hit list's line, or the result box's text
    const char16_t* label;
    bool listShown, resultBoxShown;
    // Text of the version box after the run. It stays "LSG", the fresh window's value, where the
    // procedure does not set it.
    const char16_t* versionText;
    // 28 is the size of the full version list; 0 means the run leaves the box with no entries,
    // though its text may still be set, as for "WH+" and "LXX".
    int versionEntries;
    const char16_t* font;  // nullptr: left as it was
    // Compared with the font's size only when `font` is set; the rows with nullptr hold 0 here,
    // which is not an expected size.
    double size;
    bool windowShown;
};

// The rows differ where the procedures do. Homère writes to the result box and ends its line with
// "\r\n"; Tresmontant turns the key "Mt 5-3-" into "Mt 5:3 "; NET and LSG list the verse's text
// and label a single hit "Hapax legomenon !", where the others give a count. The LXX line holds
// the word twice and still counts as one passage.
const StepsCase kSteps[] = {
    {u"NA27", u"modules/NA27/na27.txt", u"Mat 5:3 makarioi kestrel", u"Mat 5:3 ", u"1 passages trouvés.",
     true, false, u"NA27", 28, u"Bwgrkn", 14, true},
    {u"WH+", u"modules/WHpars/wh.txt", u"Joh 1:1 kestrel", u"Joh 1:1 ", u"1 passages trouvés.", true, false,
     u"WH+", 0, u"Bwgrkn", 14, true},
    {u"BHS", u"modules/BHSv/wtt.txt", u"Gen 1:1 kestrel", u"Gen 1:1 ", u"1 passages trouvés.", true, false,
     u"LSG", 28, u"Bwhebb", 16, false},
    {u"LXX", u"modules/LXX/lxx.txt", u"Gen 1:1 kestrel kestrel (N-NSM)", u"Gen 1:1 ", u"1 passages trouvés.",
     true, false, u"LXX", 0, u"Bwgrkn", 14, true},
    {u"APF-G", u"modules/APF/apfg.txt", u"HML 1:1 kestrel", u"HML 1:1 ", u"1 passages trouvés.", true, false,
     u"LSG", 28, u"Bwgrkn", 14, false},
    {u"Homère", u"modules/HHG/hhg.txt", u"Il 1:1 kestrel", u"Il 1:1 \r\n", u"1 passages trouvés.", false,
     true, u"LSG", 28, u"Grenet", 12, true},
    {u"Flavius Josèphe", u"modules/JOS/jos.txt", u"Ant 3:4 kestrel", u"Ant 3:4 ", u"1 passages trouvés.",
     true, false, u"LSG", 28, u"Bwgrkn", 14, true},
    {u"Tischendorf+", u"modules/TIS/tis.txt", u"Mat 1:1 kestrel", u"Mat 1:1 ", u"1 passages trouvés.", true,
     false, u"LSG", 28, u"Bwgrkn", 14, true},
    {u"ANF", u"modules/ANF/ANF.txt", u"JAP 1:1 kestrel", u"JAP 1:1 ", u"1 passages trouvés.", true, false,
     u"ANF", 0, u"MS Sans Serif", 10, true},
    {u"Tresmontant", u"modules/TRES/Tresmontant.txt", u"Mt 5-3- Heureux le kestrel", u"Mt 5:3 ",
     u"1 passages trouvés.", true, false, u"Tresmontant", 0, nullptr, 0, true},
    {u"APF-E", u"modules/APF/ape.txt", u"1Cl 1:1 kestrel", u"1Cl 1:1 ", u"1 passages trouvés.", true, false,
     u"LSG", 28, u"MS Sans Serif", 10, false},
    {u"Lightfoot", u"modules/APF/Lightfoot.txt", u"Did 1:1 kestrel", u"Did 1:1 ", u"1 passages trouvés.",
     true, false, u"LSG", 28, u"MS Sans Serif", 10, false},
    {u"Flavius Josèphe - En", u"modules/JOS/joe.txt", u"Jwr 2:1 kestrel", u"Jwr 2:1 ", u"1 passages trouvés.",
     true, false, u"LSG", 28, u"MS Sans Serif", 10, false},
    {u"NET", u"modules/NET/net.txt", u"Gen 1:1 The Kestrel flew.", u"Gen 1:1 The Kestrel flew....",
     u"Hapax legomenon !", true, false, u"LSG", 28, nullptr, 0, false},
    {u"LSG", u"modules/lsg/lsgfr.txt", u"Gen 1:1 Le Kestrel vola.", u"Gen 1:1 Le Kestrel vola....",
     u"Hapax legomenon !", true, false, u"LSG", 28, nullptr, 0, false},
};

using CorpusTest = ConcordanceTest;

// Runs every row of kSteps through its procedure and compares the whole state of the window
// afterwards. Each pass resets the forms first, because list, label, fonts and visibility are all
// left changed by a run and would otherwise carry over into the next row's expectations.
TEST_F(CorpusTest, EachProcedureSetsTheWindowForItsCorpus) {
    // A corpus added to the table without a row in kSteps stops the test here, so new procedures
    // cannot go by unchecked.
    ASSERT_EQ(corpusConcordances().size(), std::size(kSteps));
    for (const StepsCase& c : kSteps) {
        const QString version = QString::fromUtf16(c.version);
        SCOPED_TRACE(version.toStdString());
        FormHandleBase::resetAll();
        frmBible.get();
        corpus(QString::fromUtf16(c.corpus), {u"Gen 1:2 nothing here"_s, QString::fromUtf16(c.hitLine)});
        const CorpusConcordance* row = corpusConcordanceOf(version);
        ASSERT_NE(row, nullptr);
        // Must be read before the run: rows with no font of their own expect the search box to
        // keep exactly this one.
        const QFont before = window().txtRecherche->font();
        // A fresh variable for each row, as the procedure takes the word by reference and some
        // write it back trimmed. The leading blank is how the window hands a word on.
        QString mot = u" kestrel"_s;
        row->run(mot);
        // The hit goes to one of two places. Homère is the one row that shows the result box; for
        // the others the list must hold exactly one entry.
        if (c.resultBoxShown) {
            EXPECT_EQ(window().Text1->Text(), QString::fromUtf16(c.listed));
        } else {
            EXPECT_EQ(hits(), QStringList{QString::fromUtf16(c.listed)});
        }
        EXPECT_EQ(label(), QString::fromUtf16(c.label));
        EXPECT_EQ(listShown(), c.listShown);
        EXPECT_EQ(resultBoxShown(), c.resultBoxShown);
        EXPECT_EQ(window().cboversion->Text(), QString::fromUtf16(c.versionText));
        EXPECT_EQ(window().cboversion->ListCount(), c.versionEntries);
        if (c.font) {
            EXPECT_EQ(window().txtRecherche->font().family(), QString::fromUtf16(c.font));
            EXPECT_EQ(window().txtRecherche->font().pointSizeF(), c.size);
        } else {
            EXPECT_EQ(window().txtRecherche->font(), before);
        }
        EXPECT_EQ(window().isVisible(), c.windowShown);
        EXPECT_FALSE(window().Timer1->Enabled()) << "the deferred search would search again";
    }
}

// Checks that the dispatch table and the corpus table agree. A row either names a module to scan
// and has no procedure, or has no module and must point to the very function that
// corpusConcordances() holds for that version; 14 rows of the first kind and 15 of the second make
// up the 29.
TEST_F(CorpusTest, DispatchTableSendsEachVersionToItsWork) {
    const auto& rows = concordanceDispatchTable();
    ASSERT_EQ(rows.size(), 29u);
    QStringList plain;
    for (const ConcordanceDispatchRow& r : rows) {
        const QString version = QString::fromUtf16(r.version);
        // The module pointer decides the kind of row, so a row that had both a module and a
        // procedure would be caught by the check below.
        if (r.module) {
            EXPECT_EQ(r.procedure, nullptr) << version.toStdString();
            plain << version;
        } else {
            const CorpusConcordance* c = corpusConcordanceOf(version);
            ASSERT_NE(c, nullptr) << version.toStdString();
            EXPECT_EQ(r.procedure, c->run) << version.toStdString();
        }
    }
    // The comparison is ordered: the scanned versions must come in this sequence in the dispatch
    // table, so moving a row there means moving it here too.
    EXPECT_EQ(plain,
              (QStringList{u"Darby"_s, u"JER"_s, u"TOB"_s, u"BFC"_s, u"Vulgate"_s, u"ASV"_s, u"KJV"_s,
                           u"DIAGLOTT"_s, u"YLT"_s, u"WEB"_s, u"BBE"_s, u"DR"_s, u"WBST"_s, u"JPS"_s}));
    const QStringList& list = concordanceVersionList();
    ASSERT_EQ(list.size(), 28);
    EXPECT_EQ(list.first(), u"BHS"_s);
    EXPECT_EQ(list.last(), u"Flavius Josèphe - En"_s);
    // Every entry but the separators has its row.
    for (const QString& v : list) {
        // "--" is a separator in the version list and has no work to dispatch.
        if (v == u"--") continue;
        bool found = false;
        // The check runs one way: a list entry without a row fails, while a row whose version is
        // not in the list is accepted.
        for (const ConcordanceDispatchRow& r : rows) found = found || QStringView(r.version) == v;
        EXPECT_TRUE(found) << v.toStdString();
    }
}

// Each corpus and each scanned module names the shape of the verse keys its lines open with: the
// first line of its module in the sample install folder opens with a key in that shape.
TEST(CorpusKeys, EachRowNamesTheShapeOfItsSampleModule) {
    // Common form for the two tables, whose rows name their file differently (`corpus` in one,
    // `module` in the other), so that one loop can check both.
    struct Row {
        const char16_t* version;
        const char16_t* module;
        VerseKeys keys;
    };
    std::vector<Row> rows;
    for (const CorpusConcordance& c : corpusConcordances()) rows.push_back({c.version, c.corpus, c.keys});
    // Rows without a module are the corpora, already added from their own table; taking them again
    // would give a null path.
    for (const ConcordanceDispatchRow& d : concordanceDispatchTable())
        if (d.module) rows.push_back({d.version, d.module, d.keys});
    ASSERT_EQ(rows.size(), 29u);  // 15 corpora and 14 scanned modules

    // This is a plain TEST with no fixture, so it makes its own install tree and fills it with the
    // sample modules.
    InstallTree tree;
    tree.copySample(u"modules"_s);
    for (const Row& r : rows) {
        const QString module = QString::fromUtf16(r.module);
        SCOPED_TRACE(QString::fromUtf16(r.version).toStdString() + " " + module.toStdString());
        // Module paths are matched without regard to case, as the program opens them ("ANF.txt").
        if (!QFileInfo(resolvePath(installPath(module))).isFile()) {
            // Reported without stopping, so one run names every module that has no sample instead
            // of just the first.
            ADD_FAILURE() << "no sample module";
            continue;
        }
        QByteArray first;
        // Returning false ends the reading after one line, so large modules are not read through.
        // The line is copied because the view is good only during the callback.
        TextFile(installPath(module)).forEachLine([&](QByteArrayView line) {
            first = line.toByteArray();
            return false;
        });
        // A length of 0 means that the line does not open with a key of this shape. A row with the
        // wrong shape fails here; in the scans it would let a bounded word be found inside the
        // keys.
        EXPECT_GT(verseKeyLength(first, verseKeyShape(r.keys)), 0) << first.toStdString();
    }
}

// The word as the window hands it on (a leading blank) or as the analysis window does (none).
struct HitCase {
    const char* name;
    const char16_t* version;
    const char16_t* corpus;
    // Lines of the corpus in file order; the order matters for Tresmontant, where a line without a
    // key belongs to the last key above it.
    std::vector<const char16_t*> lines;
    const char16_t* mot;
    // Expected entries of the hit list, in order. An empty string is a hit that is listed and
    // counted but has no key to show.
    std::vector<const char16_t*> listed;
    // The wording depends on the procedure as well as on the count: NET gives "2 passages trouvés"
    // without a full stop, where NA27 gives "2 passages trouvés.".
    const char16_t* label;
};

// In the Tresmontant continuation case, "sans clef pauvres" comes before any key and lists "",
// "les pauvres" takes "Mt 5:3 " from the line above, and "et les pauvres" takes "Mt 5:4 ", which
// makes three hits. In the carried case "c pauvres" gets "Mc 2:4 ", since a key line replaces the
// former key even when it lacks the word. The 50 characters of the extract include the reference:
// "Gen 1:1 " takes 8 of them, and "..." is added to shorter verses too.
const HitCase kHits[] = {
    {"blank key finds a word's start",
     u"NA27",
     u"modules/NA27/na27.txt",
     {u"Joh 1:1 o` lo,goj h=n", u"Joh 1:2 to.n qeo,n"},
     u" lo",
     {u"Joh 1:1 "},
     u"1 passages trouvés."},
    {"blank key misses a word's end",
     u"NA27",
     u"modules/NA27/na27.txt",
     {u"Joh 1:1 o` lo,goj h=n"},
     u" goj",
     {},
     u"0 passages trouvés."},
    {"no blank finds a word's end",
     u"NA27",
     u"modules/NA27/na27.txt",
     {u"Joh 1:1 o` lo,goj h=n"},
     u"goj",
     {u"Joh 1:1 "},
     u"1 passages trouvés."},
    {"LXX trims the key",
     u"LXX",
     u"modules/LXX/lxx.txt",
     {u"Gen 1:1 evpoi,hsen poie,w (V-AAI-3S)"},
     u" oi,h",
     {u"Gen 1:1 "},
     u"1 passages trouvés."},
    {"LXX finds a lemma only",
     u"LXX",
     u"modules/LXX/lxx.txt",
     {u"Gen 1:1 evpoi,hsen poie,w (V-AAI-3S)", u"Gen 1:2 h` gh/ (N-NSF)"},
     u" poie,w",
     {u"Gen 1:1 "},
     u"1 passages trouvés."},
    {"Tresmontant trims the key",
     u"Tresmontant",
     u"modules/TRES/Tresmontant.txt",
     {u"Mt 5-3- Heureux les pauvres"},
     u" eureux",
     {u"Mt 5:3 "},
     u"1 passages trouvés."},
    {"Tresmontant continuation lines",
     u"Tresmontant",
     u"modules/TRES/Tresmontant.txt",
     {u"sans clef pauvres", u"Mt 5-3- Heureux", u"les pauvres", u"Mt 5-4- Heureux les doux",
      u"et les pauvres"},
     u" pauvres",
     {u"", u"Mt 5:3 ", u"Mt 5:4 "},
     u"3 passages trouvés."},
    {"Tresmontant key line ending with its verse",
     u"Tresmontant",
     u"modules/TRES/Tresmontant.txt",
     {u"Mt 5-3", u"Heureux les pauvres"},
     u"pauvres",
     {u"Mt 5:3 "},
     u"1 passages trouvés."},
    {"Tresmontant key carried past lines without the word",
     u"Tresmontant",
     u"modules/TRES/Tresmontant.txt",
     {u"x pauvres", u"y pauvres", u"Mt 5-3- a", u"Mc 2-4- b", u"", u"c pauvres", u"Lc 6-20- les pauvres",
      u"Jn 12-8- a", u"d", u"e pauvres"},
     u"pauvres",
     {u"", u"", u"Mc 2:4 ", u"Lc 6:20 ", u"Jn 12:8 "},
     u"5 passages trouvés."},
    {"a word twice in a verse",
     u"NA27",
     u"modules/NA27/na27.txt",
     {u"Joh 1:1 o` lo,goj kai. o` lo,goj"},
     u" lo,goj",
     {u"Joh 1:1 "},
     u"1 passages trouvés."},
    {"NA27 compares case",
     u"NA27",
     u"modules/NA27/na27.txt",
     {u"Joh 1:1 Logos"},
     u" logos",
     {},
     u"0 passages trouvés."},
    {"NET ignores case",
     u"NET",
     u"modules/NET/net.txt",
     {u"Gen 1:1 God said", u"Gen 1:2 And God saw"},
     u" god",
     {u"Gen 1:1 God said...", u"Gen 1:2 And God saw..."},
     u"2 passages trouvés"},
    {"LSG ignores case of accented letters",
     u"LSG",
     u"modules/lsg/lsgfr.txt",
     {u"Gen 1:1 Élohim créa"},
     u" élohim",
     {u"Gen 1:1 Élohim créa..."},
     u"Hapax legomenon !"},
    {"extract cut at 50 characters",
     u"NET",
     u"modules/NET/net.txt",
     {u"Gen 1:1 In the beginning God created the heavens and the earth."},
     u" God",
     {u"Gen 1:1 In the beginning God created the heavens a..."},
     u"Hapax legomenon !"},
    {"a line without colon is skipped",
     u"NA27",
     u"modules/NA27/na27.txt",
     {u"Joh 1:1 lo,goj", u"sans clef lo,goj", u"Joh 1:3 lo,goj"},
     u" lo,goj",
     {u"Joh 1:1 ", u"Joh 1:3 "},
     u"2 passages trouvés."},
    {"no blank after the colon lists an empty line",
     u"NA27",
     u"modules/NA27/na27.txt",
     {u"Joh 1:1lo,goj"},
     u"lo,goj",
     {u""},
     u"1 passages trouvés."},
    {"a word with no Windows-1252 byte finds nothing",
     u"NA27",
     u"modules/NA27/na27.txt",
     {u"Joh 1:1 lo,goj"},
     u" λόγος",
     {},
     u"0 passages trouvés."},
};

// Runs each case of kHits on a reset window and compares the list and the label together, so a hit
// that is counted but not listed, or the reverse, shows up.
TEST_F(CorpusTest, HitsAndListLines) {
    for (const HitCase& c : kHits) {
        SCOPED_TRACE(c.name);
        FormHandleBase::resetAll();
        frmBible.get();
        QStringList lines;
        for (const char16_t* l : c.lines) lines << QString::fromUtf16(l);
        corpus(QString::fromUtf16(c.corpus), lines);
        // Has to be a variable of its own, not the case's text: the procedures take a QString they
        // may change.
        QString mot = QString::fromUtf16(c.mot);
        corpusConcordanceOf(QString::fromUtf16(c.version))->run(mot);
        QStringList expected;
        for (const char16_t* l : c.listed) expected << QString::fromUtf16(l);
        EXPECT_EQ(hits(), expected);
        EXPECT_EQ(label(), QString::fromUtf16(c.label));
    }
}

// The word is passed by reference, and the procedures differ in what they do to it: LXX strips the
// blanks at both ends and the caller sees the result, while NA27 leaves both its argument and the
// search box with the blanks. Callers that use the word after the call depend on this.
TEST_F(CorpusTest, TrimmingProceduresWriteTheWordBack) {
    corpus(u"modules/LXX/lxx.txt"_s, {u"Gen 1:1 a"_s});
    QString mot = u"  poie,w "_s;
    fctConcordanceLXX(mot);
    EXPECT_EQ(mot, u"poie,w"_s);
    QString other = u" lo,goj "_s;
    fctConcordanceNA27(other);
    EXPECT_EQ(other, u" lo,goj "_s);
    EXPECT_EQ(window().txtRecherche->Text(), u" lo,goj "_s);
}

// Homère adds its hits after the text already in the result box and leaves an entry already in the
// hit list alone. Both are filled beforehand, since on empty ones appending could not be told from
// replacing. The two hits add "Il 1:1 \r\n" and "Il 1:2 \r\n" after "avant\r\n".
TEST_F(CorpusTest, HomerAppendsToTheResultBoxAndLeavesTheList) {
    corpus(u"modules/HHG/hhg.txt"_s, {u"Il 1:1 mhnin aeide"_s, u"Il 1:2 oulomenhn mhnin"_s});
    window().lstResultat->AddItem(u"Mat 1:1 "_s);
    window().Text1->setText(u"avant\r\n"_s);
    QString mot = u" mhnin"_s;
    fctConcordanceHomere(mot);
    EXPECT_EQ(window().Text1->Text(), u"avant\r\nIl 1:1 \r\nIl 1:2 \r\n"_s);
    EXPECT_EQ(hits(), QStringList{u"Mat 1:1 "_s});
    EXPECT_FALSE(listShown());
}

// A corpus that is absent, empty or oddly formed must still end in a normal result: a count in the
// label, the window shown and no dialog raised.
TEST_F(CorpusTest, BadCorporaGiveNoHitAndNoMessage) {
    struct Bad {
        const char* name;
        QByteArray bytes;  // empty with `missing`: no file
        // Needed beside `bytes`, because an empty array alone also describes a file that exists
        // with no content, which is a case of its own.
        bool missing;
        const char16_t* mot;
        int count;
    };
    // A line of over a million bytes (1 << 20 is 1,048,576) with the word at its very end: the
    // single hit is found only if the line is read whole and not in pieces.
    const QByteArray longLine = "Joh 1:1 " + QByteArray(1 << 20, 'a') + " lo,goj\r\n";
    // Hits are counted by line: the one-blank word stands twice in "Joh 1:1 a b" but counts once,
    // which with "Joh 1:2 c" makes 2. The empty word is held by any line, yet the blank line
    // between the two verses adds nothing, as it has no colon to take a reference from, so the
    // count is again 2.
    const Bad cases[] = {
        {"missing corpus", {}, true, u" lo,goj", 0},
        {"empty corpus", {}, false, u" lo,goj", 0},
        {"1 MB line", longLine, false, u" lo,goj", 1},
        {"LF-only lines", "Joh 1:1 lo,goj\nJoh 1:2 a\nJoh 1:3 lo,goj\n", false, u" lo,goj", 2},
        {"lone CR lines", "Joh 1:1 lo,goj\rJoh 1:2 lo,goj", false, u" lo,goj", 2},
        {"a key of one blank", "Joh 1:1 a b\r\nJoh 1:2 c\r\n", false, u" ", 2},
        {"an empty word", "Joh 1:1 a\r\n\r\nJoh 1:2 c\r\n", false, u"", 2},
    };
    for (const Bad& c : cases) {
        SCOPED_TRACE(c.name);
        FormHandleBase::resetAll();
        frmBible.get();
        if (!c.missing)
            tree.write(u"modules/NA27/na27.txt"_s, c.bytes);
        else if (tree.exists(u"modules/NA27/na27.txt"_s))
            QFile::remove(tree.root() + u"/modules/NA27/na27.txt"_s);
        QString mot = QString::fromUtf16(c.mot);
        fctConcordanceNA27(mot);
        EXPECT_EQ(window().lstResultat->ListCount(), c.count);
        EXPECT_EQ(label(), QString::number(c.count) + u" passages trouvés."_s);
        EXPECT_TRUE(window().isVisible());
        EXPECT_TRUE(dialogs.shown().empty());
    }
}

// Checks the scan by fields with an unbounded ScanWord, made from the word alone. Its blanks are
// then ordinary characters to match: " Au" is not found in "Gen-1-1-Au commencement", because a
// hyphen stands before it, and " ab" is not found in "x,  ab", because the blanks before a field
// are skipped and do not belong to it.
TEST(ConcordanceScan, FieldsHoldTheWordWithinTheirText) {
    struct FieldCase {
        const char* name;
        // Held as UTF-8 like the source and turned into the modules' byte coding by ansi() before
        // the scan.
        QByteArray text;
        const char* word;
        Letters letters;
        QStringList fields;
    };
    const FieldCase cases[] = {
        {"one field per record",
         "Gen-1-1-Au commencement,Gen-1-2-La terre\r\n",
         " terre",
         Letters::Exact,
         {u"Gen-1-2-La terre"_s}},
        {"a word opening the text is not after a blank",
         "Gen-1-1-Au commencement\r\n",
         " Au",
         Letters::Exact,
         {}},
        {"once per field", "Gen-1-1- a a a, b a\r\n", " a", Letters::Exact, {u"Gen-1-1- a a a"_s, u"b a"_s}},
        {"across a comma is no hit", "x ab,cd\r\n", "b,c", Letters::Exact, {}},
        {"leading blanks are not in the field", "x,  ab\r\n", " ab", Letters::Exact, {}},
        {"a quoted field holds commas",
         "\"Gen-1-1- a, b\",c\r\n",
         " b",
         Letters::Exact,
         {u"Gen-1-1- a, b"_s}},
        {"case ignored", "Gen-1-1- DIEU dit\nGen-1-2- Ève\n", " ève", Letters::AnyCase, {u"Gen-1-2- Ève"_s}},
        {"case ignored, several lines",
         "A dieu\r\nB Dieu\rC DIEU",
         " dieu",
         Letters::AnyCase,
         {u"A dieu"_s, u"B Dieu"_s, u"C DIEU"_s}},
        {"across a line end is no hit", "a b\r\nc d", "b\r\nc", Letters::Exact, {}},
    };
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList got;
        // The converted text is a temporary that lives until the call ends, and the fields are
        // views into it, so the callback must copy them. Latin-1 maps each byte to one character,
        // which keeps the comparison byte for byte.
        forEachFieldHolding(ansi(QString::fromUtf8(c.text)), ScanWord(QString::fromUtf8(c.word)), c.letters,
                            [&](QByteArrayView f) { got << QString::fromLatin1(f.data(), f.size()); });
        QStringList expected;
        // Expected fields take the same way through ansi() and Latin-1 as the found ones;
        // comparing them directly would fail on characters whose Windows-1252 byte differs from
        // their Latin-1 code.
        for (const QString& f : c.fields) expected << QString::fromLatin1(ansi(f));
        EXPECT_EQ(got, expected);
    }
}

// The text splits into "ab ab", "", "ab", "x" and "ab", by CR LF, LF and a lone CR, with no line
// end after the last. Three lines hold the word, and the first is given once although the word
// stands in it twice.
TEST(ConcordanceScan, LinesHoldTheWordOnce) {
    QStringList got;
    forEachLineHolding("ab ab\r\n\r\nab\nx\rab", ScanWord(u"ab"_s), Letters::Exact,
                       [&](QByteArrayView l, qsizetype) { got << QString::fromLatin1(l.data(), l.size()); });
    EXPECT_EQ(got, (QStringList{u"ab ab"_s, u"ab"_s, u"ab"_s}));
}

// The blanks around a word ask for its bounds, from the word bounds of the text's coding; a bounded
// word is never found in the verse key that opens a line in its module's shape, and is found
// anywhere in a line that opens with none. Each case lists the lines found (and the fields, one a
// line where the text holds no comma); the module's lines are reference verse lines unless the case
// says otherwise.
TEST(ConcordanceScan, BlanksAroundTheWordAskForItsBounds) {
    // The cases below point to these sets, so they must be declared first and stay alive through
    // the loop.
    const ByteSet latin = wordBounds(), greek = wordBounds(u"Bwgrkn"), hebrew = wordBounds(u"Bwhebb");
    const struct {
        const char* name;
        const char* text;
        const char* mot;
        const ByteSet* bounds;
        std::vector<const char*> lines;
        // Default for the cases that leave it out; it has to stay the last member so that they can
        // simply stop before it.
        VerseKeys keys = VerseKeys::ReferenceLines;
    } cases[] = {
        {"a word's start after an apostrophe, of either kind",
         "Psa 23:1 L'\xC9ternel\r\nPsa 23:6 l\x92\xC9ternel\r\nPsa 23:7 \xC9ternels\r\nPsa 23:8 x\xC9ternel",
         " \xC9ternel",
         &latin,
         {"Psa 23:1 L'\xC9ternel", "Psa 23:6 l\x92\xC9ternel", "Psa 23:7 \xC9ternels"}},
        {"a word's start after (, quotes and -",
         "A 1:1 (Dieu)\r\nA 1:2 \xAB"
         "Dieu\xBB\r\nA 1:3 \"Dieu\"\r\nA 1:4 au-Dieu\r\nA 1:5 aDieu",
         " Dieu",
         &latin,
         {"A 1:1 (Dieu)",
          "A 1:2 \xAB"
          "Dieu\xBB",
          "A 1:3 \"Dieu\"", "A 1:4 au-Dieu"}},
        {"a whole word before a stored comma, a mark or the verse's end",
         "J 1:7 la lumi\xE8re~ afin\r\nJ 1:8 la lumi\xE8re.\r\nJ 1:9 lumi\xE8re\r\nJ 1:10 lumi\xE8res",
         " lumi\xE8re ",
         &latin,
         {"J 1:7 la lumi\xE8re~ afin", "J 1:8 la lumi\xE8re.", "J 1:9 lumi\xE8re"}},
        {"a word's end only",
         "J 1:1 ab\r\nJ 1:2 xab y\r\nJ 1:3 abc",
         "ab ",
         &latin,
         {"J 1:1 ab", "J 1:2 xab y"}},
        {"never in the key",
         "Gen 1:1 Genre\r\nGen 1:2 a\r\nGen 1:3 Genre\r\nLev 1:1 Gen",
         " Gen",
         &latin,
         {"Gen 1:1 Genre", "Gen 1:3 Genre", "Lev 1:1 Gen"}},
        {"digits of the key are no word",
         "Gen 1:1 a\r\nGen 2:1 1 b\r\nNum 1:46 603 550",
         " 1",
         &latin,
         {"Gen 2:1 1 b"}},
        {"digits of a coded record's key are no word",
         "Gen-1-1-a\r\nGen-2-1-1 b",
         " 1",
         &latin,
         {"Gen-2-1-1 b"},
         VerseKeys::CodedRecords},
        {"a key of another shape is text", "Gen-1-1-a\r\nGen 2:1 b", " 1", &latin, {"Gen-1-1-a"}},
        {"a line that carries a verse on starts a word",
         "Joh 1:1 In the\r\nand the Word",
         " and",
         &latin,
         {"and the Word"}},
        {"a reference near the start of a line that carries a verse on is no key",
         "Did 1:1 There are two ways\r\nas in Isa 53:4 life comes\r\nIsa 53:4 life",
         " Isa",
         &latin,
         {"as in Isa 53:4 life comes", "Isa 53:4 life"},
         VerseKeys::ApostolicFathers},
        {"nor an hour",
         "Gen 1-1 Au commencement\r\nIl y a 3-4 jours\r\nAt 10:30 the",
         " Il",
         &latin,
         {"Il y a 3-4 jours"},
         VerseKeys::SpacedRecords},
        {"the Greek coding's comma and full stop bound words; its accents do not",
         "Joh 1:1 lo,goj(\r\nJoh 1:2 lo,goj\xC5\r\nJoh 1:3 lo,goj.\r\nJoh 1:4 (lo,goj",
         " lo,goj ",
         &greek,
         {"Joh 1:1 lo,goj(", "Joh 1:2 lo,goj\xC5", "Joh 1:4 (lo,goj"}},
        {"the Hebrew maqaf bounds words",
         "Gen 1:2 yneP.\x83l[; x\r\nGen 1:3 ynp-l[\r\nGen 1:4 xl[",
         " l[",
         &hebrew,
         {"Gen 1:2 yneP.\x83l[; x", "Gen 1:3 ynp-l["}},
        {"blanks alone are sought as they stand", "A 1:1 a  b\r\nA 1:2 c", "  ", &latin, {"A 1:1 a  b"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Besides the word, the scan needs the bounds and the key shape here; without them the
        // blanks would be matched as plain characters, as in the tests above.
        const ScanWord word(cp1252::decode(c.mot), *c.bounds, verseKeyShape(c.keys));
        QList<QByteArray> lines, fields;
        forEachLineHolding(c.text, word, Letters::Exact,
                           [&](QByteArrayView l, qsizetype) { lines << l.toByteArray(); });
        forEachFieldHolding(c.text, word, Letters::Exact,
                            [&](QByteArrayView f) { fields << f.toByteArray(); });
        QList<QByteArray> expected;
        for (const char* l : c.lines) expected << QByteArray(l);
        EXPECT_EQ(lines, expected);
        // With no comma in the text each line is a single field, so both scans must find the same.
        // A comma would cut the line into shorter fields, and the expected lines would no longer
        // fit.
        if (!QByteArrayView(c.text).contains(',')) EXPECT_EQ(fields, expected);
    }
    // Without regard to case, a field after a comma (and the blanks skipped before it) starts a word.
    QList<QByteArray> fields;
    // The first "and" opens a line, and the "And" follows a comma whose blank is skipped. Neither
    // field contains a blank before its word, so both hits depend on the bound being read from the
    // line and not from the field.
    forEachFieldHolding("John 1:1 In the beginning was the Word,\r\nand the Word was with God, And the Word",
                        ScanWord(u" and"_s, latin, verseKeyShape(VerseKeys::Diaglott)), Letters::AnyCase,
                        [&](QByteArrayView f) { fields << f.toByteArray(); });
    EXPECT_EQ(fields, (QList<QByteArray>{"and the Word was with God", "And the Word"}));
}

// Each field of a line read plainly, as where its text begins and ends: cut at its commas, blanks
// and tabs before it skipped, a quoted field ending at the next quote of its line.
template <typename OnField>
void forEachPlainField(QByteArrayView line, OnField&& onField) {
    // Leaves by the return below when no further comma is found. An empty line thus gives one
    // empty field, and a comma at the end of the line gives a last empty field.
    for (qsizetype i = 0;;) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        // In "\"a, b\",c" the first field runs from 1 to 5, inside the quotes, so its comma does
        // not cut it; the next comma is at 6 and the second field is "c".
        const bool quoted = i < line.size() && line[i] == '"';
        const qsizetype begin = quoted ? i + 1 : i;
        qsizetype end = line.indexOf(quoted ? '"' : ',', begin);
        // A quote that is not closed on its line takes the rest of the line, commas included.
        if (end < 0) end = line.size();
        // Passes positions, not a slice, so that a caller can also look at the bytes of the line
        // on either side of the field.
        onField(begin, end);
        // Searched from the field's end, so whatever stands between a closing quote and the next
        // comma belongs to no field.
        const qsizetype comma = line.indexOf(',', end);
        if (comma < 0) return;
        i = comma + 1;
    }
}

// The scans compare the lower-case form only around the word's anchors; what they find is what a
// plain reading of the lower-cased text finds: each line, and each field of a line (cut at its
// commas, a quoted field ending at the next quote of its line), that holds the word.
TEST(ConcordanceScan, FindsWhatThePlainReadingOfTheLowerCasedTextFinds) {
    // Holds upper and lower case pairs that lie at different distances in Windows-1252: c9/e9 are
    // 0x20 apart as in ASCII, 8a/9a 0x10 and 9f/ff 0x60. Commas, quotes, blanks and line ends are
    // as likely as letters, which makes odd fields and lines frequent.
    const QByteArray alphabet = "aAbB \xe9\xc9\x8a\x9a\x9f\xff,\"\t\r\n";
    // The fixed seed gives the same texts on every run, so a failure can be repeated.
    std::mt19937 random(71);
    auto pick = [&] { return alphabet[qsizetype(random() % alphabet.size())]; };
    for (int round = 0; round < 3000; ++round) {
        QByteArray text;
        for (int i = int(random() % 60); i > 0; --i) text += pick();
        QByteArray word;
        // One to three characters from the same alphabet, so the word may itself hold a blank,
        // comma, quote or line end. With a line end in it, no line may be found.
        for (int i = int(random() % 3) + 1; i > 0; --i) word += pick();
        const Letters letters = round % 2 ? Letters::AnyCase : Letters::Exact;
        // Applied to text and word alike; under Letters::Exact it merely copies.
        auto folded = [&](QByteArrayView b) {
            return letters == Letters::AnyCase ? lowerCaseBytes(b) : b.toByteArray();
        };
        const QByteArray sought = folded(word);
        QList<QByteArray> lines, fields;
        forEachLineOf(text, [&](QByteArrayView line) {
            if (folded(line).contains(sought)) lines << line.toByteArray();
            forEachPlainField(line, [&](qsizetype begin, qsizetype end) {
                if (folded(line.sliced(begin, end - begin)).contains(sought))
                    fields << line.sliced(begin, end - begin).toByteArray();
            });
            return true;
        });
        QList<QByteArray> gotLines, gotFields;
        // The word is given without bounds, so a blank in it counts as a character, just as
        // `contains` treats it in the plain reading.
        forEachLineHolding(text, ScanWord(cp1252::decode(word)), letters,
                           [&](QByteArrayView l, qsizetype) { gotLines << l.toByteArray(); });
        forEachFieldHolding(text, ScanWord(cp1252::decode(word)), letters,
                            [&](QByteArrayView f) { gotFields << f.toByteArray(); });
        ASSERT_EQ(gotFields, fields) << "text [" << text.toStdString() << "] word [" << word.toStdString()
                                     << "]";
        ASSERT_EQ(gotLines, lines) << "text [" << text.toStdString() << "] word [" << word.toStdString()
                                   << "]";
    }
}

// A word with blanks around it, looked for in random text of keys, words and bounds: each line and
// each field is found where a plain reading finds the word in its verse text with a bound (or the
// line's start or end) on each side that asks for one.
TEST(ConcordanceScan, BoundedWordsAreFoundWhereThePlainReadingFindsThem) {
    // Mixes letters with marks, digits and hyphens, so that bounds and pieces that look like keys
    // come up often.
    const QByteArray alphabet = "aAb \xe9\xc9(-:~,\"12\r\n";
    const VerseKeys shapes[] = {VerseKeys::ReferenceLines, VerseKeys::CodedRecords,
                                VerseKeys::ApostolicFathers};
    // Has no blank, comma, quote or line end: the sole blanks in the sought word are those added
    // around it to ask for bounds.
    const QByteArray wordAlphabet = "aAb\xe9(-1";
    const ByteSet bounds[] = {wordBounds(), wordBounds(u"Bwgrkn")};
    std::mt19937 random(54);
    auto pick = [&](const QByteArray& from) { return from[qsizetype(random() % from.size())]; };
    // Lines that open with a verse key of one shape or another, or with a reference near their start.
    const QByteArray keys[] = {"Gen 1:2 ",
                               "Gen-1-2-",
                               "1Cl 12:1 ",
                               "Samun-3-4-",
                               "Gen 1-1 ",
                               "as in Isa 5:3",
                               "Gen 1:",
                               "b 1:",
                               "1 Gen 2:1",
                               "Did 1:2 a:",
                               "Gen 12:3a",
                               "Gen-1-2",
                               "Gen 12:" + QByteArray(53, '1') + " ",
                               "Gen 12:" + QByteArray(54, '1') + " "};
    for (int round = 0; round < 4000; ++round) {
        QByteArray text;
        // One to four lines, as the count goes down to 0 inclusive. The random bytes may hold line
        // ends of their own and split these further.
        for (int line = int(random() % 4); line >= 0; --line) {
            if (random() % 2) text += keys[random() % std::size(keys)];
            if (random() % 8 == 0) text += QByteArray(int(random() % 80), 'a');  // past a key's reach
            for (int i = int(random() % 24); i > 0; --i) text += pick(alphabet);
            text += "\r\n";
        }
        QByteArray core;
        for (int i = int(random() % 3) + 1; i > 0; --i) core += pick(wordAlphabet);
        // At least one side is bounded: when `before` is false, `after` is true. A word without
        // blanks would be an unbounded search, which the previous test covers.
        const bool before = random() % 2, after = !before || random() % 2;
        // The bounds go by round modulo 2, the key shape modulo 3 and the letter case by pairs of
        // rounds, so any 12 rounds in a row cover all 12 combinations.
        const ByteSet& bound = bounds[round % 2];
        const VerseKeys keyShape = shapes[round % std::size(shapes)];
        const Letters letters = (round / 2) % 2 ? Letters::AnyCase : Letters::Exact;
        auto folded = [&](QByteArrayView b) {
            return letters == Letters::AnyCase ? lowerCaseBytes(b) : b.toByteArray();
        };
        const QByteArray sought = folded(core);
        // Whether line[begin, end) holds the word where the scans may find it.
        auto holds = [&](const QByteArray& line, qsizetype begin, qsizetype end) {
            // Positions found in the folded copy are used on the line itself, which holds as long
            // as folding changes bytes one for one and keeps the length.
            const QByteArray f = folded(line);
            // Worked out by the plain rule rather than by verseKeyLength(), so the scans' handling
            // of keys is compared with a separate reading. A hit must begin at or after this
            // position.
            const qsizetype verse = fuzz::plainVerseTextStart(line, verseKeyShape(keyShape));
            // Goes on one byte further after an occurrence that fails its bounds. In "aAb b" with
            // "b" bounded before, the one at 2 follows 'A' and is refused, but the one at 4
            // follows a blank and counts.
            for (qsizetype at = f.indexOf(sought, begin); at >= 0 && at + sought.size() <= end;
                 at = f.indexOf(sought, at + 1)) {
                const qsizetype e = at + sought.size();
                // The neighbours are taken from the whole line, so a field's word may be bounded
                // by a quote or a skipped blank that lies outside the field. The comma before a
                // field counts only if the set in use has it as a bound. The tests for 0 and for
                // the line's size come first and keep the index within the line.
                if (at >= verse && (!before || at == 0 || bound[uchar(line[at - 1])]) &&
                    (!after || e == line.size() || bound[uchar(line[e])]))
                    return true;
            }
            return false;
        };
        QList<QByteArray> lines, fields;
        forEachLineOf(text, [&](QByteArrayView view) {
            const QByteArray line = view.toByteArray();
            if (holds(line, 0, line.size())) lines << line;
            // The field is handed on as positions in its line, because both the key and the bounds
            // are judged on the line; a slice would make every field's edge look like the line's
            // start or end.
            forEachPlainField(line, [&](qsizetype begin, qsizetype end) {
                if (holds(line, begin, end)) fields << line.sliced(begin, end - begin);
            });
            return true;
        });
        // Puts back the blanks that `holds` is told of through `before` and `after`, so both
        // readings are asked for the same bounds.
        const ScanWord word(
            QString(before ? u" "_s : QString()) + cp1252::decode(core) + (after ? u" "_s : QString()), bound,
            verseKeyShape(keyShape));
        QList<QByteArray> gotLines, gotFields;
        forEachLineHolding(text, word, letters,
                           [&](QByteArrayView l, qsizetype) { gotLines << l.toByteArray(); });
        forEachFieldHolding(text, word, letters, [&](QByteArrayView f) { gotFields << f.toByteArray(); });
        // Stops at the first difference and prints all that is needed to repeat it by hand: the
        // text, the word, which sides are bounded and the key shape.
        ASSERT_EQ(gotLines, lines) << "text [" << text.toStdString() << "] word [" << core.toStdString()
                                   << "] " << before << after << " shape " << int(keyShape);
        ASSERT_EQ(gotFields, fields) << "text [" << text.toStdString() << "] word [" << core.toStdString()
                                     << "] " << before << after;
    }
}

}  // namespace
}  // namespace kestrin::test
