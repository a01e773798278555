/*
 * Checks how stored paths, with backslashes and in whatever letter case, lead to files on disk,
 * and how those files are read, decoded, split into lines, written and appended to. Each test
 * builds an InstallTree first, because the paths resolve below its root. Fixtures are mostly put
 * down and results read back as raw bytes through the tree, so the text functions are not checked
 * against themselves.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <cstdio>

#include "common/file_error.h"
#include "common/install_folder.h"
#include "common/text_file.h"
#include "support/test_env.h"

using namespace Qt::StringLiterals;

using namespace kestrin;
using kestrin::test::ansi;
using kestrin::test::InstallTree;

TEST(PathResolver, MatchesComponentsWithoutRegardToCase) {
    InstallTree tree;
    tree.write("modules/lsg/lsgfr.txt", "x");
    tree.write("modules/Darby/darby.txt", "x");
    tree.write("modules/BHSv/wtt.txt", "x");
    struct Case {
        QString path;
        QString expected;  // relative to the tree, or empty for refused
    } cases[] = {
        {"\\modules\\lsg\\lsgfr.txt", "/modules/lsg/lsgfr.txt"},
        {"\\modules\\LSG\\LSGFR.TXT", "/modules/lsg/lsgfr.txt"},
        {"\\MODULES\\darby\\Darby.txt", "/modules/Darby/darby.txt"},
        {"modules/bhsv/WTT.txt", "/modules/BHSv/wtt.txt"},
        {"\\modules\\new\\file.txt", "/modules/new/file.txt"},
        {"\\modules\\..\\..\\etc\\passwd", ""},
        {"..\\..\\etc", ""},
        {"C:\\Windows\\win.ini", ""},
        {"\\modules\\.\\lsg\\lsgfr.txt", "/modules/lsg/lsgfr.txt"},
    };
    for (const Case& c : cases) {
        // A component with no match on disk keeps the spelling it was given, so a file still to be
        // made has a path too: \modules\new\file.txt gives /modules/new/file.txt.
        const QString got = resolvePath(c.path);
        // Refusal is an empty string, not an exception: ..\..\etc climbs above the install folder
        // and C:\Windows\win.ini names a drive.
        if (c.expected.isEmpty())
            EXPECT_TRUE(got.isEmpty()) << c.path.toStdString() << " -> " << got.toStdString();
        else
            EXPECT_EQ(got, tree.root() + c.expected) << c.path.toStdString();
    }
    // The install folder followed by a stored path resolves the same way.
    EXPECT_EQ(resolvePath(installPath("\\modules\\LSG\\lsgfr.txt")), tree.root() + "/modules/lsg/lsgfr.txt");
}

TEST(PathResolver, MatchesAccentedNamesInUtf8AndWindows1252) {
    InstallTree tree;
    tree.write(u"modules/Genèse.txt"_s, "utf8");
    // A file whose name is stored on disk as Windows-1252 bytes.
    const QByteArray rawName = tree.root().toUtf8() + "/modules/Exode\xe9.txt";
    {
        // The C call takes the name as bytes; a QString name would be encoded on the way and the
        // lone E9 lost.
        FILE* f = std::fopen(rawName.constData(), "wb");
        ASSERT_NE(f, nullptr);
        std::fputs("ansi", f);
        std::fclose(f);
    }
    EXPECT_EQ(TextFile(u"\\modules\\genèse.txt"_s).bytes(), QByteArray("utf8"));
    EXPECT_EQ(TextFile(u"\\modules\\Exodeé.txt"_s).bytes(), QByteArray("ansi"));
    // The temporary folder cannot remove a name that is not UTF-8: the test removes it.
    std::remove(rawName.constData());
}

TEST(TextFileTest, SplitsLinesAtCrLfCrAndLf) {
    InstallTree tree;
    // CR LF ends one line, not two, so the doubled pair gives a single empty line, and "last"
    // counts without a line end.
    tree.write("a.txt", QByteArray("one\r\ntwo\nthree\rfour\r\n\r\nlast"));
    EXPECT_EQ(readLines("\\a.txt"), (QStringList{"one", "two", "three", "four", "", "last"}));
    tree.write("b.txt", QByteArray());
    EXPECT_TRUE(readLines("\\b.txt").isEmpty());
    // The length is given because the text holds a zero byte, where a plain C string would stop.
    tree.write("c.txt", QByteArray("a\0b\r\n", 5));
    EXPECT_EQ(readLines("\\c.txt").first(), QString(u"a"_s + QChar(0) + u"b"_s));
}

TEST(TextFileTest, DecodesWindows1252) {
    InstallTree tree;
    tree.write("a.txt", ansi(u"Genèse 1:1 Au commencement~ Dieu\r\n"_s));
    EXPECT_EQ(readLines("\\a.txt"), QStringList{u"Genèse 1:1 Au commencement~ Dieu"_s});
}

TEST(TextFileTest, FailuresThrowFileError) {
    InstallTree tree;
    EXPECT_THROW(TextFile("\\missing.txt"), FileError);
    // The folder has to exist, so that the read fails for being a folder and not for being
    // missing.
    QDir(tree.root()).mkpath("adir");
    EXPECT_THROW(TextFile("\\adir"), FileError);
    EXPECT_THROW(TextFile("\\..\\outside.txt"), FileError);
    EXPECT_THROW(writeBytes("\\nofolder\\x.txt", "x"), FileError);
    EXPECT_THROW(writeScratchText("\\..\\x.txt", "x"), FileError);
    EXPECT_FALSE(runStep([] { TextFile("\\missing.txt"); }));
    EXPECT_TRUE(runStep([] {}));
}

TEST(TextFileTest, WritesWholeFilesAndAppends) {
    InstallTree tree;
    QDir(tree.root()).mkpath("tools");
    // Each line gets its own CR LF, the last included, and é becomes the one byte E9.
    writeScratchLines("\\tools\\temp.txt", {u"été"_s, u"b"_s});
    EXPECT_EQ(tree.read("tools/temp.txt"), QByteArray("\xe9t\xe9\r\nb\r\n"));
    writeScratchLines("\\tools\\temp.txt", {u"c"_s});
    EXPECT_EQ(tree.read("tools/temp.txt"), QByteArray("c\r\n"));
    // The other letter case must reach the existing temp.txt; a second file would leave the first
    // without the added line.
    appendText("\\tools\\TEMP.txt", u"d\r\n"_s);
    EXPECT_EQ(tree.read("tools/temp.txt"), QByteArray("c\r\nd\r\n"));
    EXPECT_TRUE(fileExists("\\tools\\temp.txt"));
    EXPECT_FALSE(fileExists("\\tools"));
}
