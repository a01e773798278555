// Writes that fail part-way: a size limit makes the system refuse the bytes past it, as a full disk
// would. A whole-file write leaves the old file as it was; an append is cut back to the old size.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <csignal>
#include <functional>

#include "common/file_error.h"
#include "common/html_page.h"
#include "common/install_folder.h"
#include "common/text_file.h"
#include "support/test_env.h"

using namespace Qt::StringLiterals;

using namespace kestrin;
using kestrin::test::InstallTree;

namespace {

// Limits the size of any file this process writes while it lives.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limit = previous_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
};

// A scratch file (a channel file, a page) that the full disk refuses is kept in memory in its place:
// the old file stays on the disk as it was, no temporary file is left, and every read gets the bytes
// kept until a write of the file lands. Any other file's write fails.
TEST(WriteFaults, AFailedWriteLeavesTheOldFileAndNoTemporaryFile) {
    InstallTree tree;
    tree.write("tools/temp.txt", "old content");
    const struct {
        const char* what;
        std::function<void()> write;
        QByteArray kept;
    } cases[] = {
        {"text", [] { writeScratchText("\\tools\\temp.txt", u"new content"_s); }, "new content"},
        {"lines", [] { writeScratchLines("\\tools\\temp.txt", {u"new content"_s}); }, "new content\r\n"},
        {"channel file", [] { writeScratchChannel("\\tools\\temp.txt", u"new content é"_s); },
         "new content \xe9\r\n"},
        {"page", [] { html::writeScratchPage("\\tools\\temp.txt", u"<p>new content</p>"_s); },
         "<meta charset=\"windows-1252\"><p>new content</p>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        {
            FileSizeLimit limit(5);
            c.write();
        }
        EXPECT_EQ(TextFile("\\tools\\temp.txt").bytes(), c.kept);
        EXPECT_EQ(readLines("\\TOOLS\\Temp.txt"), splitLines(c.kept));
        EXPECT_EQ(tree.read("tools/temp.txt"), QByteArray("old content"));
        EXPECT_EQ(QDir(tree.root() + "/tools").entryList(QDir::Files | QDir::Hidden),
                  QStringList{"temp.txt"});
    }
    {
        FileSizeLimit limit(5);
        EXPECT_THROW(writeBytes("\\tools\\stats.xls", "a workbook"), FileError);
    }
    EXPECT_FALSE(fileExists("\\tools\\stats.xls"));
    writeScratchText("\\tools\\temp.txt", u"newer"_s);
    EXPECT_EQ(tree.read("tools/temp.txt"), QByteArray("newer"));
    EXPECT_EQ(TextFile("\\tools\\temp.txt").bytes(), QByteArray("newer"));
}

// Whatever makes the system refuse a scratch file's write, the bytes are kept in memory in its place
// and read from there, a second refused write replaces them, and the first write that lands ends
// it; each write kept leaves one debug line in the log. The user's files fail and nothing is kept
// for them.
TEST(WriteFaults, AScratchFileTheSystemRefusesIsReadFromMemoryUntilAWriteLands) {
    const struct {
        const char* what;
        std::function<void(InstallTree&)> refuse;  // makes the writes below fail
        std::function<void(InstallTree&)> allow;   // lets them land again
    } cases[] = {
        {"a read-only file system", [](InstallTree&) { WriteFolder::simulateFailure(EROFS); },
         [](InstallTree&) { WriteFolder::simulateFailure(0); }},
        {"a full disk", [](InstallTree&) { WriteFolder::simulateFailure(ENOSPC); },
         [](InstallTree&) { WriteFolder::simulateFailure(0); }},
        {"access denied", [](InstallTree&) { WriteFolder::simulateFailure(EACCES); },
         [](InstallTree&) { WriteFolder::simulateFailure(0); }},
        {"no such folder", [](InstallTree& t) { QDir(t.root() + u"/tools"_s).removeRecursively(); },
         [](InstallTree& t) { QDir(t.root()).mkpath(u"tools"_s); }},
        {"the folder on another disk", [](InstallTree& t) { t.moveOutside(u"tools"_s); },
         [](InstallTree& t) {
             QFile::remove(t.root() + u"/tools"_s);
             QDir(t.root()).mkpath(u"tools"_s);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        InstallTree tree;
        tree.write("tools/temp.txt", "old");
        tree.write("tools/lexiqueheb.dic", "\"entry\"\r\n");
        c.refuse(tree);
        test::LogRecorder log;
        writeScratchChannel("\\tools\\temp.txt", u"first"_s);
        EXPECT_EQ(TextFile("\\tools\\temp.txt").bytes(), QByteArray("first\r\n"));
        writeScratchChannel("\\tools\\temp.txt", u"second"_s);
        EXPECT_EQ(readLines("\\tools\\temp.txt"), QStringList{u"second"_s});
        // A file that never was on the disk.
        writeScratchText("\\tools\\temp2.txt", u"new"_s);
        EXPECT_TRUE(fileExists("\\tools\\temp2.txt"));
        EXPECT_EQ(TextFile("\\tools\\temp2.txt").bytes(), QByteArray("new"));
        // The user's files are no scratch files.
        EXPECT_THROW(appendText("\\tools\\lexiqueheb.dic", u"\"added\"\r\n"_s), FileError);
        EXPECT_THROW(writeBytes("\\tools\\stats.xls", "a workbook"), FileError);
        EXPECT_FALSE(fileExists("\\tools\\stats.xls"));
        // Checked without leaving the case early: the writes below let the folder be written again.
        EXPECT_EQ(log.logged.size(), 3u);
        for (const auto& [line, file] : {std::pair{0, "temp.txt"}, {1, "temp.txt"}, {2, "temp2.txt"}}) {
            if (size_t(line) >= log.logged.size()) break;
            const test::LogRecorder::Logged& logged = log.logged[size_t(line)];
            EXPECT_EQ(logged.type, QtDebugMsg);
            EXPECT_EQ(logged.category, u"kestrin"_s);
            EXPECT_TRUE(logged.message.contains(u"kept in memory"_s) &&
                        logged.message.contains(u"tools\\\\"_s + QLatin1String(file)))
                << logged.message.toStdString();
        }
        c.allow(tree);
        EXPECT_FALSE(tree.exists("tools/temp2.txt"));
        writeScratchChannel("\\tools\\temp.txt", u"third"_s);
        EXPECT_EQ(log.logged.size(), 3u);  // a write that lands says nothing
        EXPECT_EQ(tree.read("tools/temp.txt"), QByteArray("third\r\n"));
        EXPECT_EQ(TextFile("\\tools\\temp.txt").bytes(), QByteArray("third\r\n"));
    }
}

TEST(WriteFaults, AFailedAppendIsCutBackToTheOldSize) {
    InstallTree tree;
    tree.write("lex/mine.txt", "one\r\n");
    {
        FileSizeLimit limit(8);
        EXPECT_THROW(appendText("\\lex\\mine.txt", u"two two two\r\n"_s), FileError);
    }
    EXPECT_EQ(tree.read("lex/mine.txt"), QByteArray("one\r\n"));
    appendText("\\lex\\mine.txt", u"two\r\n"_s);
    EXPECT_EQ(tree.read("lex/mine.txt"), QByteArray("one\r\ntwo\r\n"));
}

}  // namespace
