// Module scans over the shared field parser: quoted fields across line ends, the Diaglott verse
// end at an empty verse, and the tagged readers' scans that resume where a search stopped.
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "common/cp1252.h"
#include "common/text_file.h"
#include "common/vbstring.h"
#include "morphology_greek/frm_parse2.h"
#include "readers/module_scan.h"
#include "readers/reader_core.h"
#include "readers/readers_test_util.h"
#include "readers/tagged_greek.h"

using namespace Qt::StringLiterals;

namespace kestrin::test {
namespace {

// A stored verse whose quoted text spans two lines; its second line looks like another record.
const QByteArray kQuotedModule =
    "Gen-1-3-real\r\n"
    "\"Gen-1-2-first line\r\nGen-1-3-intruder\"\r\n"
    "Gen-1-4-after, with a comma\r\n";

TEST(QuotedFields, RunToTheNextQuoteAcrossLineEnds) {
    InstallTree tree;
    tree.write(u"\\modules\\Darby\\darby.txt"_s, kQuotedModule);
    const QString path = u"\\modules\\Darby\\darby.txt"_s;
    const struct {
        const char* key;
        Match match;
        std::optional<QString> text;
    } cases[] = {
        {"Gen-1-2-", Match::First, u"first line\r\nGen-1-3-intruder"_s},
        // the line inside the quoted field starts no record
        {"Gen-1-3-", Match::Last, u"real"_s},
        {"Gen-1-4-", Match::Last, u"after"_s},
        // blanks before a field are skipped; a key inside a field matches nothing
        {"with", Match::First, u" a comma"_s},
        {"a comma", Match::First, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(findVerse(path, QString::fromLatin1(c.key), RecordRead::Field, c.match), c.text) << c.key;
    // A whole-line read is not concerned: each line is a record.
    EXPECT_EQ(findVerse(path, u"Gen-1-3-"_s, RecordRead::Line, Match::Last), u"intruder\""_s);
}

// The scan anchors on the key with a byte search and reads fields only around each place it
// occurs: a place inside a quoted field, or in what is dropped after its closing quote, starts no
// record however the lines before it look.
TEST(QuotedFields, AKeyInsideAQuotedFieldMatchesNothing) {
    InstallTree tree;
    const QString path = u"\\modules\\Darby\\darby.txt"_s;
    const struct {
        const char* what;
        QByteArray module;
        std::optional<QString> text;  // of "Gen-1-1-", the last record
    } cases[] = {
        {"after a comma and a line end inside the quotes", "\"a,\r\nGen-1-1-inside\"\r\n", std::nullopt},
        {"after blanks on a later line inside the quotes", "x,\"a\r\nb\r\n  Gen-1-1-inside\r\nc\"\r\n",
         std::nullopt},
        {"the quoted field itself", "x, \"Gen-1-1-quoted,\r\nline\"tail\r\n", u"quoted,\r\nline"_s},
        {"in the text dropped after the closing quote", "\"a\" Gen-1-1-dropped\r\n", std::nullopt},
        {"a quote in the dropped text opens nothing", "\"a\"x\"y,Gen-1-1-next\r\n", u"next"_s},
        {"an unclosed quote runs to the end", "Gen-1-1-before\r\n\"a\r\nGen-1-1-after\r\n", u"before"_s},
        {"a quote inside an unquoted field is a byte", "a \"b\r\nGen-1-1-next\r\n", u"next"_s},
        {"a quote after blanks opens a field", "a,  \"b\r\nGen-1-1-inside\"\r\n", std::nullopt},
        {"a field after a closed quoted field", "\"a\r\nb\",Gen-1-1-after\r\n", u"after"_s},
    };
    for (const auto& c : cases) {
        tree.write(path, c.module);
        EXPECT_EQ(findVerse(path, u"Gen-1-1-"_s, RecordRead::Field, Match::Last), c.text) << c.what;
    }
}

// The records the anchored scan finds are those the field parser gives, on small modules made of
// the bytes that delimit fields.
TEST(QuotedFields, TheAnchoredScanFindsWhatTheFieldParserGives) {
    InstallTree tree;
    const QString path = u"\\modules\\Darby\\darby.txt"_s;
    const char alphabet[] = {'K', 'K', 'K', 'x', ',', '"', ' ', '\t', '\r', '\n'};
    std::mt19937 random(20261213);
    auto pick = [&] { return alphabet[random() % sizeof alphabet]; };
    for (int round = 0; round < 800; ++round) {
        QByteArray module;
        for (int i = int(random() % 24) + 1; i > 0; --i) module += pick();
        QByteArray key;
        for (int i = int(random() % 3) + 1; i > 0; --i) key += pick();
        const Match match = round % 2 ? Match::First : Match::Last;
        std::optional<QString> expected;
        forEachFieldOf(module, [&](const FieldSpan& f) {
            const QByteArrayView value = QByteArrayView(module).sliced(f.begin, f.end - f.begin);
            if (!value.startsWith(key)) return true;
            expected = QString::fromLatin1(value.sliced(key.size()));
            return match == Match::Last;
        });
        tree.write(path, module);
        ASSERT_EQ(findVerse(path, QString::fromLatin1(key), RecordRead::Field, match), expected)
            << "module [" << module.toStdString() << "] key [" << key.toStdString() << "]";
    }
}

// The chapter search of the tagged readers: lines that open a search ("K"), lines that close one
// ("H") and lines that hold the verse ("v..."). A search that finds nothing resumes the scan where
// it stopped, so each line is looked at about once however many lines open a search.
TEST(ChapterSearch, ResumesWhereASearchStoppedAndLooksAtEachLineAboutOnce) {
    const QByteArray kAndNothing = QByteArray("K\r\n").repeated(2000) + "x\r\n";
    const struct {
        const char* what;
        QByteArray text;
        QList<qsizetype> found;  // where the lines found start
        qsizetype mostLooks;     // closes() and holds() calls at most
    } cases[] = {
        {"2,000 lines that open a search that finds nothing", kAndNothing, {}, 2 * 2001},
        {"the verse after them", kAndNothing + "v1\r\n", {6003}, 2 * 2002},
        {"a header ends each search", QByteArray("K\r\nK\r\nH\r\nv1\r\nK\r\nv2\r\n"), {16}, 2 * 6},
        {"each chapter of the key gives its verse", QByteArray("K\r\nv1\r\nH\r\nK\nx\nv2"), {3, 14}, 2 * 6},
        {"headers between the lines that open a search",
         (QByteArray("K\r\n").repeated(500) + "H\r\n").repeated(4) + "v1\r\n",
         {},
         2 * 2005},
    };
    for (const auto& c : cases) {
        qsizetype looks = 0;
        QList<qsizetype> found;
        searchChapters(
            c.text, [](QByteArrayView line) { return line == "K"; },
            [&](QByteArrayView line) {
                ++looks;
                return line == "H";
            },
            [&](QByteArrayView line) {
                ++looks;
                return line.startsWith('v');
            },
            [&](qsizetype at) {
                found << at;
                return true;
            });
        EXPECT_EQ(found, c.found) << c.what;
        EXPECT_LE(looks, c.mostLooks) << c.what;
    }
}

// A scan's question "does this line hold the marker", answered from one byte search for the lines
// up to the next place the marker occurs: on random lines (the marker within a line, across a line
// end, at the text's end), asked in file order with some lines asked twice and some jumps back, every
// answer is the line's own.
TEST(LinesHolding, AnswersAsTheLineItself) {
    std::mt19937 random(421);
    const QByteArray pieces[] = {"ab", "(1:2)", "(1:", "2)", "x", " ", "\r\n", "\n", "\r"};
    const QByteArray markers[] = {"(1:2)", "2)", "x", ""};
    for (int round = 0; round < 500; ++round) {
        QByteArray text;
        for (int i = int(random() % 40); i > 0; --i) text += pieces[random() % std::size(pieces)];
        std::vector<QByteArrayView> lines;
        for (qsizetype at = 0; at < text.size(); at = nextLine(text, at)) lines.push_back(lineAt(text, at));
        const QByteArray& marker = markers[round % std::size(markers)];
        LinesHolding holding(text, marker);
        for (size_t i = 0; i < lines.size(); ++i) {
            const size_t asked =
                random() % 5 == 0 && i > 0 ? random() % i : i;  // now and then an earlier line
            for (int again = 0; again < 2; ++again)
                ASSERT_EQ(holding.holds(lines[asked]), lines[asked].contains(marker))
                    << "text [" << text.toStdString() << "] marker [" << marker.toStdString() << "] line "
                    << asked;
        }
    }
}

// Chapter headers read from the module's bytes as from the decoded line: a name, one blank, digits
// only; on random lines of names, blanks, digits and other bytes.
TEST(ChapterHeaders, TheBytesAnswerAsTheDecodedLine) {
    const QStringList names = {u"Gen\u00e8se"_s, u"1 Rois"_s, u"Job"_s};
    const LineNames exact(names, LineNames::Exact);
    const QByteArray pieces[] = {"Gen\xe8se", "1 Rois", "Job", " ", "1", "23", "a", "Jo", "b"};
    std::mt19937 random(97);
    for (int round = 0; round < 3000; ++round) {
        QByteArray line;
        for (int i = int(random() % 5); i > 0; --i) line += pieces[random() % std::size(pieces)];
        ASSERT_EQ(isChapterHeaderLine(line, exact), isChapterHeader(cp1252::decode(line), names))
            << "[" << line.toStdString() << "]";
    }
}

TEST(LineBeginsWith, ComparesThePrefixWhole) {
    const struct {
        QByteArray line, prefix;
        bool begins;
    } cases[] = {
        {"1 Au commencement", "1 ", true},
        {"1 ", "1 ", true},
        {"1", "1 ", false},
        {"1x", "1 ", false},
        {"12 Il", "1 ", false},
        {"x1 ", "1 ", false},
        {"", "1 ", false},
        {"abc", "", true},
        {"", "", true},
        {"1:1 a", "1:1 ", true},
        {"1:2 a", "1:1 ", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(lineBeginsWith(c.line, c.prefix), c.begins)
            << c.line.toStdString() << " / " << c.prefix.toStdString();
}

// Whole-line names read from the module's bytes as from the decoded line, exactly or without regard
// to case: on random lines of names short and long (past eight bytes, where the line is tested in
// two overlapping words), their upper-case forms, letters whose case pairs differ in more than one
// bit (Ÿ and ÿ, Š and š), bytes that agree with ÿ outside those bits (ß, ¿) and bytes that differ
// from a letter in its case bit alone ("@" and "`").
TEST(LineNamesTest, TheBytesAnswerAsTheDecodedLine) {
    const QStringList names = {u"Gen\u00e8se"_s, u"1 Rois"_s,  u"Job"_s,      u""_s,
                               u"\u00ffa"_s,     u"\u0161x"_s, u"Ezéchiel"_s, u"Cantique des cantiques"_s,
                               u"a@"_s};
    const QByteArray pieces[] = {"Gen\xe8se",
                                 "GEN\xc8SE",
                                 "1 Rois",
                                 "1 ROIS",
                                 "Job",
                                 "JOB",
                                 "jo",
                                 "b",
                                 "\xff",
                                 "\x9f",
                                 "\xdf",
                                 "\xbf",
                                 "\x8a",
                                 "\x9a",
                                 "x",
                                 "X",
                                 "a",
                                 "A",
                                 "@",
                                 "`",
                                 "Ez\xe9"
                                 "chiel",
                                 "EZ\xc9"
                                 "CHIEL",
                                 "Cantique des ",
                                 "cantiques",
                                 "CANTIQUES"};
    const LineNames exact(names, LineNames::Exact), anyCase(names, LineNames::AnyCase);
    std::mt19937 random(1913);
    for (int round = 0; round < 20000; ++round) {
        QByteArray line;
        for (int i = int(random() % 4); i > 0; --i) line += pieces[random() % std::size(pieces)];
        const QString decoded = cp1252::decode(line);
        bool same = false, sameNoCase = false;
        for (const QString& n : names) {
            same = same || decoded == n;
            sameNoCase = sameNoCase || vb::LCase(decoded) == vb::LCase(n);
        }
        ASSERT_EQ(exact.contains(line), same) << "[" << line.toStdString() << "]";
        ASSERT_EQ(anyCase.contains(line), sameNoCase) << "[" << line.toStdString() << "]";
    }
}

class ScanRules : public WindowTest {
protected:
    InstallTree tree;
    void SetUp() override {
        WindowTest::SetUp();
        tree.write(u"\\tools\\placeholder"_s, {});
    }
};

TEST_F(ScanRules, ACodedReaderShowsTheWholeQuotedVerse) {
    tree.write(u"\\modules\\Darby\\darby.txt"_s, kQuotedModule);
    loadPassageOf(u"Darby"_s, u"Genèse"_s, u"1"_s, u"2"_s);
    EXPECT_EQ(passageText(), u"first line\r\nGen-1-3-intruder"_s);
    loadPassageOf(u"Darby"_s, u"Genèse"_s, u"1"_s, u"3"_s);
    EXPECT_EQ(passageText(), u"real"_s);
}

TEST_F(ScanRules, AnEmptyDiaglottVerseEndsTheVerseBeforeIt) {
    tree.write(u"\\modules\\Diaglott\\Diaglott.txt"_s,
               "Matthew 1:1 The book of the generation of Jesus Christ,\r\n"
               "of Judea\r\n"
               "Matthew 1:2\r\n"
               "Abraham begat Isaac\r\n"
               "Matthew 1:3 And Judas\r\n"
               "Jude 1\r\n"
               "Jude 2 Mercy to you\r\n");
    const struct {
        const char16_t* book;
        const char16_t* verse;
        const char16_t* passage;
    } cases[] = {
        {u"Matthieu", u"1", u"The book of the generation of Jesus Christ, of Judea"},
        {u"Matthieu", u"2", u""},
        {u"Matthieu", u"3", u"And Judas"},
        {u"Jude", u"1", u""},
        {u"Jude", u"2", u"Mercy to you"},
    };
    for (const auto& c : cases) {
        loadPassageOf(u"DIAGLOTT"_s, QString::fromUtf16(c.book), u"1"_s, QString::fromUtf16(c.verse));
        EXPECT_EQ(passageText(), QString::fromUtf16(c.passage)) << QString::fromUtf16(c.verse).toStdString();
    }
}

// Lines equal to the typed book that start no search of their own: the scan goes on past them and
// still finds the verse after them, or the later header.
TEST_F(ScanRules, WestcottHortFindsTheVerseAfterLinesEqualToTheBook) {
    tree.write(u"\\modules\\WHpars\\whpar.whp"_s,
               "prologue\r\nPROLOGUE\r\nx\r\nprologue\r\n1:2 abraam 11 {N-PRI}\r\n"
               "Marc\r\n1:1 arch 746 {N-NSF}\r\nLuc\r\nprologue\r\n1:1 tou 3588 {T-GSM}\r\n");
    const struct {
        const char16_t* book;
        const char16_t* verse;
        const char16_t* buffer;
    } cases[] = {
        {u"Prologue", u"2", u"1:2 abraam 11 {N-PRI}"},
        // the first search stops at the header "Marc"; the scan resumes there and finds the later book
        {u"Prologue", u"1", u"1:1 tou 3588 {T-GSM}"},
        {u"Marc", u"1", u"1:1 arch 746 {N-NSF}"},
        {u"Prologue", u"5", u""},
    };
    for (const auto& c : cases) {
        loadPassageOf(u"W/H & Strong"_s, QString::fromUtf16(c.book), u"1"_s, QString::fromUtf16(c.verse));
        EXPECT_EQ(frmParse2->Text1->Text(), QString::fromUtf16(c.buffer))
            << QString::fromUtf16(c.verse).toStdString();
    }
}

TEST_F(ScanRules, LsgStrongFindsTheVerseAfterLinesEqualToTheChapterKey) {
    // "Genèse 1a" is no chapter header: each such line starts a search that runs to the next header.
    tree.write(u"\\modules\\LSG\\lsgstrongs.txt"_s,
               ansi(u"Genèse 1a\r\nGenèse 1a\r\n1 Au commencement <07225>\r\nGenèse 2\r\n"
                    u"2 La terre <0776>\r\nGenèse 1a\r\n2 Dieu dit <0559>\r\n"_s));
    const struct {
        const char16_t* verse;
        const char16_t* buffer;
    } cases[] = {
        {u"1", u"Au commencement <07225>"},
        // the verse of the later "Genèse 1a", not the one under "Genèse 2"
        {u"2", u"Dieu dit <0559>"},
        {u"3", u""},
    };
    for (const auto& c : cases) {
        loadPassageOf(u"LSG & Strong"_s, u"Genèse"_s, u"1a"_s, QString::fromUtf16(c.verse));
        EXPECT_EQ(frmParse2->Text1->Text(), QString::fromUtf16(c.buffer))
            << QString::fromUtf16(c.verse).toStdString();
    }
}

// "1a" makes no chapter header: each line equal to the chapter key starts a search that runs to
// the next header. The verse found is that of the last chapter of the key, never one under another
// header; a verse the key's chapters lack gives nothing.
TEST_F(ScanRules, BhsPlusAndTheAnalyticSeptuagintFindTheVerseAfterLinesEqualToTheChapterKey) {
    // What the reader leaves for a verse of "Genèse" 1a: BHS+'s verse buffer, the Septuagint's result.
    auto bhsPlus = [](const QString& verse) {
        loadPassageOf(u"BHS+"_s, u"Genèse"_s, u"1a"_s, verse);
        return frmParse2->Text1->Text();
    };
    auto septuagint = [](const QString& verse) {
        QString livre = u"Genèse"_s, chapitre = u"1a"_s, verset = verse, resultat;
        fctAnalyticLXX(livre, chapitre, verset, resultat);
        return resultat;
    };
    const struct {
        const char16_t* module;
        QByteArray bytes;
        std::function<QString(const QString&)> read;
        const char16_t* verse;
        const char16_t* result;
    } cases[] = {
        {u"\\modules\\bhs\\olb.txt",
         "Genesis 1a\r\nGenesis 1a\r\n(1a:1) <07225> tysarb\r\nGenesis 2\r\n(1a:2) <0776> Urahw\r\n"
         "Genesis 1a\r\n(1a:2) <0430> Myhla\r\n",
         bhsPlus, u"1", u"(1a:1) <07225> tysarb"},
        {u"\\modules\\bhs\\olb.txt", {}, bhsPlus, u"2", u"(1a:2) <0430> Myhla"},
        {u"\\modules\\bhs\\olb.txt", {}, bhsPlus, u"3", u""},
        {u"\\modules\\LXX\\lxxm.dat",
         "Genesis 1a\r\nGenesis 1a\r\n1 en{P} arch|{N-DSF}\r\nGenesis 2\r\n2 h{RA-NSF}\r\n"
         "Genesis 1a\r\n2 de{X}\r\n",
         septuagint, u"1", u"en{P}\r\narch|{N-DSF}"},
        {u"\\modules\\LXX\\lxxm.dat", {}, septuagint, u"2", u"de{X}"},
        {u"\\modules\\LXX\\lxxm.dat", {}, septuagint, u"3", u""},
    };
    for (const auto& c : cases) {
        if (!c.bytes.isEmpty()) tree.write(QString::fromUtf16(c.module), c.bytes);
        EXPECT_EQ(c.read(QString::fromUtf16(c.verse)), QString::fromUtf16(c.result))
            << QString::fromUtf16(c.module).toStdString() << " verse "
            << QString::fromUtf16(c.verse).toStdString();
    }
}

}  // namespace
}  // namespace kestrin::test
