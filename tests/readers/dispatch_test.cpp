// The load-passage chain: each row reaching its reader, the book-name substitutions, and bad module
// files that leave the window usable (the names of the rows are checked with the version names).
#include <gtest/gtest.h>

#include "app/load_passage.h"
#include "readers_test_util.h"

using namespace Qt::StringLiterals;

namespace kestrin::test {
namespace {

// One module per reader, each verse text naming its version, so a row that reaches the wrong
// reader shows.
struct Route {
    const char16_t* version;
    const char16_t* file;
    const char* bytes;
    const char16_t* book;
    const char16_t* expectedText;
    const char16_t* expectedReference;
    const char16_t* expectedBookBox;
};

class DispatchRoute : public WindowTest, public ::testing::WithParamInterface<Route> {};

TEST_P(DispatchRoute, VersionReachesItsReader) {
    const Route& r = GetParam();
    InstallTree tree;
    tree.write(QString::fromUtf16(r.file), r.bytes);
    loadPassageOf(QString::fromUtf16(r.version), QString::fromUtf16(r.book), u"1"_s, u"1"_s);
    EXPECT_EQ(passageText(), QString::fromUtf16(r.expectedText));
    EXPECT_EQ(reference(), QString::fromUtf16(r.expectedReference));
    EXPECT_EQ(frmBible->cbolivre->Text(), QString::fromUtf16(r.expectedBookBox));
    EXPECT_EQ(frmBible->txtPassage->alignment(), Alignment::Left);
}

INSTANTIATE_TEST_SUITE_P(
    Dispatch, DispatchRoute,
    ::testing::Values(
        Route{u"LSG", u"\\modules\\lsg\\lsgfr.txt", "Gen 1:1 lsg\r\n", u"Genèse", u"lsg", u"Genèse 1:1",
              u"Genèse"},
        Route{u"Darby", u"\\modules\\Darby\\darby.txt", "Gen-1-1-darby\r\n", u"Genèse", u"darby",
              u"Genèse 1:1", u"Genèse"},
        Route{u"Vulgate", u"\\modules\\Vg\\vulgate.txt", "Gen-1-1-vulgate\r\n", u"Genèse", u"vulgate",
              u"Genèse 1:1", u"Genèse"},
        Route{u"ASV", u"\\modules\\ASV\\asv.txt", "Gen-1-1-asv\r\n", u"Genèse", u"asv", u"Genèse 1:1",
              u"Genèse"},
        Route{u"KJV", u"\\modules\\KJV\\kjv.txt", "Gen-1-1-kjv\r\n", u"Genèse", u"kjv", u"Genèse 1:1",
              u"Genèse"},
        // "Genèse" in the book box becomes "Matthieu"; NA26+ passes Matthieu on, the other two pass Genèse
        // and their reader turns it into Matthieu.
        Route{u"NA26+", u"\\modules\\NA26\\na26.txt", "Mat-01-01 NA26\r\n", u"Genèse", u"na26",
              u"Matthieu 01:01", u"Matthieu"},
        Route{u"Stephanus", u"\\modules\\TR1550\\stephanos.txt", "Mat-1-1-steph\r\n", u"Genèse", u"steph",
              u"Matthieu 1:1", u"Matthieu"},
        Route{u"Scrivener", u"\\modules\\Scrivener\\scrivener.txt", "Mat-1-1-tr1894\r\n", u"Genèse",
              u"tr1894", u"Matthieu 1:1", u"Matthieu"},
        // Another Old Testament book is left in the box by the row; the Greek coded reader rewrites it.
        Route{u"Stephanus", u"\\modules\\TR1550\\stephanos.txt", "Mat-1-1-steph\r\n", u"Exode", u"steph",
              u"Matthieu 1:1", u"Matthieu"},
        Route{u"NA26+", u"\\modules\\NA26\\na26.txt", "Mat-01-01 NA26\r\n", u"Exode", u"", u"Exode 01:01",
              u"Exode"}));

TEST_F(WindowTest, UnservedVersionNamesShowPasDeVerset) {
    InstallTree tree;
    tree.write(u"\\modules\\lsg\\lsgfr.txt"_s, "Gen 1:1 lsg\r\n");
    for (const char16_t* v : {u"--", u"lsg", u"LSG ", u""}) {
        frmBible->lblchapitre->setCaption(u"before"_s);
        loadPassageOf(QString::fromUtf16(v), u"Genèse"_s, u"1"_s, u"1"_s);
        EXPECT_EQ(passageText(), u"Pas de verset") << QString::fromUtf16(v).toStdString();
        EXPECT_EQ(passageFont(), u"Times New Roman");
        EXPECT_EQ(reference(), u"before");
    }
}

// Bad module files, through the load-passage operation, for one reader of each format: nothing
// fails, the passage box stays empty, and the next request is served.
struct BadInput {
    const char* what;
    QByteArray bytes;  // empty with `missing`: no file at all
    bool missing;
    const char16_t* book;
    const char16_t* chapter;
    const char16_t* verse;
};

struct Format {
    const char16_t* version;
    const char16_t* file;
    const char* goodRecord;  // the record of the good request, Genèse/Matthieu 1:1
};

const Format kFormats[] = {
    {u"LSG", u"\\modules\\lsg\\lsgfr.txt", "Gen 1:1 good"},
    {u"Darby", u"\\modules\\Darby\\darby.txt", "Gen-1-1-good"},
    {u"NA26+", u"\\modules\\NA26\\na26.txt", "Mat-01-01 good"},
    {u"Stephanus", u"\\modules\\TR1550\\stephanos.txt", "Mat-1-1-good"},
};

TEST_F(WindowTest, BadModuleFilesLeaveThePassageEmptyAndTheWindowUsable) {
    const QByteArray megabyteLine = QByteArray(1 << 20, 'a');
    const BadInput cases[] = {
        {"missing file", {}, true, u"Genèse", u"1", u"2"},
        {"empty file", QByteArray(), false, u"Genèse", u"1", u"2"},
        {"LF-only, no match", "Gen 1:3 x\nGen-1-3-x\nMat-01-03 x\nMat-1-3-x\n", false, u"Genèse", u"1", u"2"},
        {"no final CRLF", "Gen 1:3 x\r\nGen-1-3-x", false, u"Genèse", u"1", u"2"},
        {"1 MB line", megabyteLine + "\r\n" + megabyteLine, false, u"Genèse", u"1", u"2"},
        {"NUL byte", QByteArray("\0\0\r\n\0", 5), false, u"Genèse", u"1", u"2"},
        {"truncated record", "Gen 1:2\r\nGen-1-2\r\nMat-01-02\r\nMat-1-2\r\n", false, u"Genèse", u"1", u"2"},
        {"unknown book", "Gen 1:2 x\r\n", false, u"Livre inconnu", u"1", u"2"},
        {"non-numeric chapter and verse", "Gen 1:2 x\r\n", false, u"Genèse", u"un", u"deux"},
    };
    for (const Format& f : kFormats) {
        for (const BadInput& c : cases) {
            SCOPED_TRACE(QString::fromUtf16(f.version).toStdString() + ": " + c.what);
            InstallTree tree;
            if (!c.missing) tree.write(QString::fromUtf16(f.file), c.bytes);
            loadPassageOf(QString::fromUtf16(f.version), QString::fromUtf16(c.book),
                          QString::fromUtf16(c.chapter), QString::fromUtf16(c.verse));
            EXPECT_EQ(passageText(), u"");
            // The window still serves a good request.
            tree.write(QString::fromUtf16(f.file), c.bytes + "\r\n" + f.goodRecord + "\r\n");
            loadPassageOf(QString::fromUtf16(f.version), u"Genèse"_s, u"1"_s, u"1"_s);
            EXPECT_EQ(passageText(), u"good");
        }
    }
}

TEST_F(WindowTest, BadRecordsAroundTheVerseStillFindIt) {
    InstallTree tree;
    const QByteArray noise = QByteArray(1 << 20, 'x') + "\r\n" + QByteArray("a\0b", 3) + "\nGen 1:1\r\n";
    tree.write(u"\\modules\\lsg\\lsgfr.txt"_s, noise + "Gen 1:1 found");
    loadPassageOf(u"LSG"_s, u"Genèse"_s, u"1"_s, u"1"_s);
    EXPECT_EQ(passageText(), u"found");
    tree.write(u"\\modules\\Darby\\darby.txt"_s, noise + "Gen-1-1-found\nGen-1-1");
    loadPassageOf(u"Darby"_s, u"Genèse"_s, u"1"_s, u"1"_s);
    EXPECT_EQ(passageText(), u"found");
}

}  // namespace
}  // namespace kestrin::test
