// The BHS/LXX parallel texts: the alignment codes stripped from a pair line, the Hebrew and Greek
// conversions, the book table with its keys and files, and the reading of one verse of a file.
#include <gtest/gtest.h>

#include "common/install_folder.h"
#include "parallel/bhslxx_books.h"
#include "parallel/bhslxx_notes.h"
#include "parallel/bhslxx_reader.h"
#include "parallel/frm_bhslxx.h"
#include "parallel_test_support.h"

using namespace Qt::StringLiterals;

namespace kestrin::test {
namespace {

QString notes(const QString& line) {
    QString t = line;
    fctNotesBHSLXX(t, 1);
    return t;
}

TEST(BhsLxxNotes, TheCodesOfALineAreStripped) {
    const struct {
        const char16_t* line;
        const char16_t* expected;
    } cases[] = {
        {u"[[]]", u""},
        // Only the first note code present goes in the first step; "..a" is no mark.
        {u"{#}W/)T ..a\tKAI\\", u"W/)T ..a\tKAI\\"},
        // "}" then "---" go as marks, "{x" stays.
        {u"{#}MLK\tLOGOS ---{x}", u"MLK\tLOGOS {x"},
        {u"~~~MLK\tLOGOS ~", u"MLK\tLOGOS "},
        // "[[]]" comes before "[]": the "[]" left over is no mark.
        {u"X[[]]Y[]", u"XY[]"},
        // "[]" comes before "{...}", which the marks then take apart: "{..", then "}".
        {u"A{...}B[]", u"A.B"},
        {u"MLK{..d}\tLOGOS=%vap", u"MLK\tLOGOS"},
        {u"MLK=%p+\tLOGOS=@...a", u"MLK\tLOGOS"},
        // "=@...a" goes whole, and is not taken for the note "..a".
        {u"MLK..a\tLOGOS=@...a", u"MLK\tLOGOS"},
        {u"{#}X=@...a", u"X"},
        {u"X...a", u"X."},
        {u"M1L2K\tLO34GOS 567890", u"MLK\tLOGOS "},
        {u"<sp>MLK\t<nuLOGOS>''", u"MLK\tLOGOS"},
        {u"\"MLK\"\t[.LOGOS.]^?", u"MLK\tLOGOS"},
        // Case counts: "=V" and ".RD" are not marks.
        {u"MLK=V\tLOGOS.RD", u"MLK=V\tLOGOS.RD"},
        {u"B/R)$YT\tE)N A)RXH=|", u"B/R)$YT\tE)N A)RXH=|"},
        {u"", u""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(notes(QString::fromUtf16(c.line)), QString::fromUtf16(c.expected))
            << QString::fromUtf16(c.line).toStdString();
    // The pair's number does not change the result.
    QString a = u"{#}M1LK\tLOGOS"_s, b = a;
    fctNotesBHSLXX(a, 1);
    fctNotesBHSLXX(b, 40);
    EXPECT_EQ(a, b);
}

TEST(BhsLxxNotes, EachCodeAndEachMarkGoesWhole) {
    const std::vector<QString>& codes = bhsLxxNoteCodes();
    const std::vector<QString>& marks = bhsLxxMarks();
    ASSERT_EQ(codes.size(), 12u);
    ASSERT_EQ(marks.size(), 57u);
    EXPECT_EQ(codes.front(), u"{#}");
    EXPECT_EQ(codes.back(), u"~");
    EXPECT_EQ(marks.front(), u"\"");
    EXPECT_EQ(marks[39], u"0");
    EXPECT_EQ(marks[48], u"9");
    EXPECT_EQ(marks.back(), u"[.");
    for (const QString& code : codes)
        EXPECT_EQ(notes(u"MLK"_s + code + u"\tLOGOS"_s), u"MLK\tLOGOS") << code.toStdString();
    for (const QString& mark : marks)
        EXPECT_EQ(notes(u"MLK\tLO"_s + mark + u"GOS"_s), u"MLK\tLOGOS") << mark.toStdString();
    // A longer mark comes before every shorter mark it holds, so that it goes whole.
    for (size_t i = 0; i < marks.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            EXPECT_FALSE(marks[i].contains(marks[j]) && marks[i] != marks[j])
                << marks[i].toStdString() << " after " << marks[j].toStdString();
}

TEST(BhsLxxConversions, HebrewUnitsToBwhebb) {
    const struct {
        const char16_t* reversed;  // the unit as the reader hands it over, last character first
        const char16_t* expected;
    } cases[] = {
        {u"KLM", u"$lm"},            // MLK
        {u"MYM$H T)", u"~ymvh ta"},  // )T H$MYM
        {u"CR)", u"#ra"},            // )RC
        {u"TY$)R/B", u"tyvarb"},
        {u"NB", u"!b"},
        {u"PWS", u"@ws"},
        {u"MWY NB", u"~wy !b"},  // a final form for every word's last letter
        {u"NB CR) M(", u"!b #ra ~["},
        {u"KLM KLM", u"$lm klm"},  // final kaph only at the very start
        {u"*+#&=.", u"jxf"},
        {u"  KLM ", u"klm"},  // trimmed after the first-character rule
        {u"mlk", u"~lk"},
        {u"", u""},
    };
    for (const auto& c : cases) {
        QString t = QString::fromUtf16(c.reversed);
        fctConvBHSLXX(t);
        EXPECT_EQ(t, QString::fromUtf16(c.expected)) << QString::fromUtf16(c.reversed).toStdString();
    }
}

TEST(BhsLxxConversions, GreekUnitsTakeTheirFinalSigma) {
    const struct {
        const char16_t* text;
        const char16_t* expected;
    } cases[] = {
        {u"logos", u"logoj"},
        {u"touj logouj", u"touj logouj"},
        {u"tous logous", u"touj logouj"},
        {u"logos ", u"logoj"},
        {u"sos", u"soj"},
        {u"s", u"j"},
        {u"  kai\\  ", u"kai\\"},
        {u"o( qeo\\s", u"o( qeo\\j"},
        {u"", u""},
    };
    for (const auto& c : cases) {
        QString t = QString::fromUtf16(c.text);
        fctConvBHSLXXGrec(t);
        EXPECT_EQ(t, QString::fromUtf16(c.expected)) << QString::fromUtf16(c.text).toStdString();
    }
}

TEST(BhsLxxBooks, TheListInSeptuagintOrder) {
    const QStringList books = bhsLxxBooks();
    ASSERT_EQ(books.size(), 45);
    EXPECT_EQ(books.mid(0, 10),
              (QStringList{u"Genèse"_s, u"Exode"_s, u"Lévitique"_s, u"Nombres"_s, u"Deutéronome"_s,
                           u"Josué [B]"_s, u"Josué [A]"_s, u"Juges [A]"_s, u"Juges [B]"_s, u"Ruth"_s}));
    EXPECT_EQ(books.mid(19, 7), (QStringList{u"Psaumes"_s, u"Psaume 151"_s, u"Proverbes"_s, u"Ecclésiaste"_s,
                                             u"Cantique des cantiques"_s, u"Job"_s, u"Siracide"_s}));
    EXPECT_EQ(books.mid(26, 12),
              (QStringList{u"Osée"_s, u"Amos"_s, u"Michée"_s, u"Joël"_s, u"Abdias"_s, u"Jonas"_s, u"Nahum"_s,
                           u"Habbacuc"_s, u"Sophonie"_s, u"Aggée"_s, u"Zacharie"_s, u"Malachie"_s}));
    EXPECT_EQ(books.mid(38), (QStringList{u"Esaïe"_s, u"Jérémie"_s, u"Baruch"_s, u"Lamentations"_s,
                                          u"Ezéchiel"_s, u"Daniel"_s, u"Daniel Th"_s}));
    QStringList distinct = books;
    EXPECT_EQ(distinct.removeDuplicates(), 0);
}

TEST(BhsLxxBooks, KeysAndFiles) {
    InstallTree tree;
    const struct {
        const char16_t *livre, *chapitre, *verset, *cle, *fichier;
    } cases[] = {
        {u"Genèse", u"1", u"1", u"Gen 1:1", u"Genese"},
        {u"Josué [B]", u"2", u"3", u"JoshB 2:3", u"Josue"},
        {u"Josué [A]", u"2", u"3", u"JoshA 2:3", u"JoshA"},
        {u"Juges [A]", u"1", u"1", u"JudgA 1:1", u"JudgesA"},
        {u"Juges [B]", u"1", u"1", u"JudgB 1:1", u"Juges"},
        {u"1 Rois", u"8", u"12", u"1/3Kgs 8:12", u"1Rois"},
        {u"Psaume 151", u"1", u"3", u"Ps151 3", u"Ps151"},
        {u"Abdias", u"1", u"5", u"Obad 5", u"Abdias"},
        {u"Ezéchiel", u"1", u"1", u"Ezek 1:1", u"Ezekiel"},
        {u"Daniel Th", u"3", u"24", u"DanTh 3:24", u"DanielTh"},
        // The boxes as they stand.
        {u"Genèse", u"01", u" 1", u"Gen 01: 1", u"Genese"},
    };
    for (const auto& c : cases) {
        QString cle, fichier;
        fctBhsLxxDefFichier(QString::fromUtf16(c.livre), QString::fromUtf16(c.chapitre),
                            QString::fromUtf16(c.verset), cle, fichier);
        EXPECT_EQ(cle, QString::fromUtf16(c.cle));
        EXPECT_EQ(fichier, installPath(u"\\modules\\parallel\\"_s + QString::fromUtf16(c.fichier)));
    }
    // Names outside the table set nothing.
    for (const char16_t* livre : {u"Josué", u"Isaïe", u"Micah", u"genèse", u"Genèse ", u"Matthieu", u""}) {
        QString cle = u"c"_s, fichier = u"f"_s;
        fctBhsLxxDefFichier(QString::fromUtf16(livre), u"1"_s, u"1"_s, cle, fichier);
        EXPECT_EQ(cle, u"c");
        EXPECT_EQ(fichier, u"f");
    }
}

QStringList verse(const QByteArray& file, const QString& cle) {
    QStringList out;
    for (const BhsLxxPair& p : bhsLxxVerse(file, cle)) out << p.hebreu + u'|' + p.grec;
    return out;
}

TEST(BhsLxxReader, OneVerseOfAFile) {
    const QByteArray file =
        "Gen 1:10\r\nWYQR)\tKAI\\ E)KA/LESEN\r\n\r\n"
        "Gen 1:1 (first)\r\nMLK\tLOGOS\r\n)T H$MYM{..d}\tTOUS LOGOUS\r\n\r\n"
        "Gen 1:2\r\n\r\nMLK\tLOGOS\r\n\r\n"
        "Gen 1:3\r\n)RC\r\nMLK\tA\tB\r\n\r\n"
        "Gen 1:1\r\nDUPLICATE\tLATER\r\n\r\n"
        "Gen 1:4\r\n)RC\tGH=\r\nMLK\tLOGOS";
    const struct {
        const char16_t* cle;
        QStringList pairs;
    } cases[] = {
        // The first reference line of the key, not that of 1:10, nor the later duplicate.
        {u"Gen 1:1", {u"$lm|logoj"_s, u"~ymvh ta|touj logouj"_s}},
        {u"Gen 1:10", {u"arqyw|kai\\ e)ka/lesen"_s}},
        // An empty line at once: no pair.
        {u"Gen 1:2", {}},
        // No TAB: an empty Greek unit; the Greek runs to the end of the line, TABs included.
        {u"Gen 1:3", {u"#ra|"_s, u"$lm|a\tb"_s}},
        // The pairs that run to the end of the file are kept.
        {u"Gen 1:4", {u"#ra|gh="_s, u"$lm|logoj"_s}},
        {u"Gen 1:5", {}},
        {u"Gen 01:1", {}},
        {u"Gen 1:1\u05d0", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(verse(file, QString::fromUtf16(c.cle)), c.pairs) << QString::fromUtf16(c.cle).toStdString();

    // 1:1 missing: its key must not open 1:10 or 1:11.
    EXPECT_EQ(verse("Gen 1:10\r\nA\tB\r\n\r\nGen 1:11\r\nC\tD\r\n", u"Gen 1:1"_s), QStringList());
    // The reference line as the file's last line, with or without its line end.
    EXPECT_EQ(verse("Gen 1:1\r\n", u"Gen 1:1"_s), QStringList());
    EXPECT_EQ(verse("Gen 1:1", u"Gen 1:1"_s), QStringList());
    // A blank after the key is no digit.
    EXPECT_EQ(verse("Ps151 3 \nMLK\tLOGOS\n", u"Ps151 3"_s), QStringList{u"$lm|logoj"_s});
    EXPECT_EQ(verse("Ps151 30\nMLK\tLOGOS\n", u"Ps151 3"_s), QStringList());
}

class BhsLxxReading : public ParallelTest {};

TEST_F(BhsLxxReading, TheWindowsListsHoldTheVerse) {
    writeScratchLines(u"modules/parallel/Genese"_s, {u"Gen 1:1"_s, u"MLK\tLOGOS"_s, u")RC\tGH=N"_s, u""_s});
    FrmBHSLXX& w = *frmBHSLXX;
    w.lblmot->setCaption(u"old"_s);
    fctLectureBhsLxx(installPath(u"\\modules\\parallel\\Genese"_s), u"Gen 1:1"_s);
    ASSERT_EQ(w.lstHebreu->ListCount(), 2);
    ASSERT_EQ(w.lstGrec->ListCount(), 2);
    EXPECT_EQ(w.lstHebreu->List(1), u"#ra");
    EXPECT_EQ(w.lstGrec->List(1), u"gh=n");
    EXPECT_EQ(w.lblmot->Caption(), u"");

    // An empty file name, a missing file and a folder empty the lists and read nothing.
    for (const QString& fichier :
         {QString(), installPath(u"\\modules\\parallel\\Exode"_s), installPath(u"\\modules\\parallel"_s)}) {
        fctLectureBhsLxx(installPath(u"\\modules\\parallel\\Genese"_s), u"Gen 1:1"_s);
        w.lblmot->setCaption(u"old"_s);
        fctLectureBhsLxx(fichier, u"Gen 1:1"_s);
        EXPECT_EQ(w.lstHebreu->ListCount(), 0);
        EXPECT_EQ(w.lstGrec->ListCount(), 0);
        EXPECT_EQ(w.lblmot->Caption(), u"");
    }
    EXPECT_TRUE(dialogs.shown().empty());
}

}  // namespace
}  // namespace kestrin::test
