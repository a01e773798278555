// The one line splitter, field parser and channel writer that every module reader goes through.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "common/file_error.h"
#include "common/install_folder.h"
#include "common/text_file.h"
#include "support/test_env.h"

using namespace Qt::StringLiterals;

using namespace kestrin;
using kestrin::test::ansi;
using kestrin::test::InstallTree;

namespace {

// Raw field values, as bytes, one after the other.
QList<QByteArray> fieldBytes(const QByteArray& bytes) {
    QList<QByteArray> out;
    forEachFieldOf(bytes, [&](const FieldSpan& f) {
        out << bytes.mid(f.begin, f.end - f.begin);
        return true;
    });
    return out;
}

std::string show(const QList<QByteArray>& l) {
    std::string s = "{";
    for (const QByteArray& b : l) s += "[" + b.toStdString() + "]";
    return s + "}";
}

}  // namespace

TEST(LineSplitter, EndsLinesAtCrLfLoneCrAndLoneLf) {
    const struct {
        QByteArray bytes;
        QStringList lines;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\rb\nc", {"a", "b", "c"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"\n\r", {"", ""}},
        {"\xe9t\xe9\r\n", {u"été"_s}},
    };
    for (const auto& c : cases) EXPECT_EQ(splitLines(c.bytes), c.lines) << c.bytes.toStdString();
}

TEST(FieldParser, FollowsTheFieldReadRules) {
    const struct {
        QByteArray bytes;
        QList<QByteArray> fields;
    } cases[] = {
        {"", {}},
        {"a,b\r\nc", {"a", "b", "c"}},
        // blanks and tabs before a field are skipped, not those after it
        {"  a , \tb", {"a ", "b"}},
        // an empty line gives an empty field; a comma before a line end or the end leaves one
        {"a\r\n\r\nb,\r\nc,", {"a", "", "b", "", "c", ""}},
        // a quoted field holds commas; what follows its closing quote up to the comma is dropped
        {"\"a,b\"xyz,c", {"a,b", "c"}},
        // a quoted field runs to the next double quote across line ends, which stay in its value
        {"\"Gen-1-2-first line\r\nGen-1-3-second line\"\r\nGen-1-4-x",
         {"Gen-1-2-first line\r\nGen-1-3-second line", "Gen-1-4-x"}},
        {"\"a\rb\nc\",d", {"a\rb\nc", "d"}},
        // an unclosed quote runs to the end of the file
        {"x,\"a\r\nb", {"x", "a\r\nb"}},
        {"\"\"", {""}},
    };
    for (const auto& c : cases) EXPECT_EQ(fieldBytes(c.bytes), c.fields) << show(fieldBytes(c.bytes));
}

TEST(FieldParser, SplitFieldsDecodesEachValue) {
    EXPECT_EQ(splitFields("\"\xe9,a\r\nb\",c"), (QStringList{u"é,a\r\nb"_s, u"c"_s}));
}

TEST(ChannelWriter, WritesTheTextThenCrLfInWindows1252) {
    InstallTree tree;
    tree.write(u"tools/temp2.txt"_s, "older and longer content");
    writeScratchChannel(installPath(u"\\tools\\temp2.txt"_s), u"été\r\n(a)"_s);
    EXPECT_EQ(tree.read(u"tools/temp2.txt"_s), QByteArray("\xe9t\xe9\r\n(a)\r\n"));
    writeScratchChannel(installPath(u"\\tools\\temp2.txt"_s), QString());
    EXPECT_EQ(tree.read(u"tools/temp2.txt"_s), QByteArray("\r\n"));
}

namespace {

// What lstat finds at a path below the tree, or 0 when nothing is there.
mode_t modeAt(const InstallTree& tree, const QString& relative) {
    struct stat st;
    if (::lstat(QFile::encodeName(tree.root() + u'/' + relative).constData(), &st) != 0) return 0;
    return st.st_mode;
}

}  // namespace

// Whatever stands at the path, a channel write replaces it the way every whole-file write does:
// the new file takes the name, a link there is replaced and its target left alone, a folder is
// refused untouched, the file's permissions are kept, a second name of the old file keeps the old
// bytes, and no temporary file is left beside it.
TEST(ChannelWriter, ReplacesWhatStandsAtThePathAndLeavesNoTemporaryFile) {
    QTemporaryDir outside;
    const QString target = outside.path() + u"/target.txt"_s;
    const struct {
        const char* what;
        std::function<void(InstallTree&)> arrange;
        bool written;
        mode_t permissions;  // of the file written
        std::function<void(InstallTree&)> check;
    } cases[] = {
        {"nothing", [](InstallTree&) {}, true, 0644, [](InstallTree&) {}},
        {"a regular file, its permissions kept",
         [](InstallTree& t) {
             t.write(u"tools/temp.txt"_s, "old bytes");
             ::chmod(QFile::encodeName(t.root() + u"/tools/temp.txt"_s).constData(), 0600);
         },
         true, 0600, [](InstallTree&) {}},
        {"an empty file", [](InstallTree& t) { t.write(u"tools/temp.txt"_s, ""); }, true, 0644,
         [](InstallTree&) {}},
        {"a second name of the old file",
         [](InstallTree& t) {
             t.write(u"tools/other.txt"_s, "old bytes");
             ASSERT_EQ(::link(QFile::encodeName(t.root() + u"/tools/other.txt"_s).constData(),
                              QFile::encodeName(t.root() + u"/tools/temp.txt"_s).constData()),
                       0);
         },
         true, 0644,
         [](InstallTree& t) { EXPECT_EQ(t.read(u"tools/other.txt"_s), QByteArray("old bytes")); }},
        {"a link to a file outside",
         [&](InstallTree& t) {
             QFile f(target);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write("secret");
             f.close();
             QDir(t.root()).mkpath(u"tools"_s);
             ASSERT_EQ(::symlink(QFile::encodeName(target).constData(),
                                 QFile::encodeName(t.root() + u"/tools/temp.txt"_s).constData()),
                       0);
         },
         true, 0644,
         [&](InstallTree&) {
             QFile f(target);
             ASSERT_TRUE(f.open(QIODevice::ReadOnly));
             EXPECT_EQ(f.readAll(), QByteArray("secret"));
         }},
        {"a link to nothing",
         [](InstallTree& t) {
             QDir(t.root()).mkpath(u"tools"_s);
             ASSERT_EQ(
                 ::symlink("missing.txt", QFile::encodeName(t.root() + u"/tools/temp.txt"_s).constData()), 0);
         },
         true, 0644, [](InstallTree& t) { EXPECT_FALSE(t.exists(u"tools/missing.txt"_s)); }},
        {"a folder", [](InstallTree& t) { t.write(u"tools/temp.txt/inside.txt"_s, "kept"); }, false, 0,
         [](InstallTree& t) {
             EXPECT_TRUE(S_ISDIR(modeAt(t, u"tools/temp.txt"_s)));
             EXPECT_EQ(t.read(u"tools/temp.txt/inside.txt"_s), QByteArray("kept"));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        InstallTree tree;
        QDir(tree.root()).mkpath(u"tools"_s);
        c.arrange(tree);
        const QStringList before =
            QDir(tree.root() + u"/tools"_s)
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        if (c.written) {
            writeScratchChannel(installPath(u"\\tools\\temp.txt"_s), u"été"_s);
            const mode_t mode = modeAt(tree, u"tools/temp.txt"_s);
            EXPECT_TRUE(S_ISREG(mode));
            EXPECT_EQ(mode & 07777, c.permissions);
            EXPECT_EQ(tree.read(u"tools/temp.txt"_s), QByteArray("\xe9t\xe9\r\n"));
        } else {
            // Kept in memory in its place: what the folder holds stays as it was.
            writeScratchChannel(installPath(u"\\tools\\temp.txt"_s), u"été"_s);
            EXPECT_EQ(keptScratchBytes(resolveNativePath(u"\\tools\\temp.txt"_s)),
                      QByteArray("\xe9t\xe9\r\n"));
        }
        c.check(tree);
        QStringList after =
            QDir(tree.root() + u"/tools"_s)
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        QStringList expected = before;
        if (!expected.contains(u"temp.txt"_s)) expected << u"temp.txt"_s;
        expected.sort();
        after.sort();
        EXPECT_EQ(after, expected);
    }
}
