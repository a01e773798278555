// Writes that fail part-way: a size limit makes the system refuse the bytes past it, as a full disk
// would. A whole-file write leaves the old file as it was; an append is cut back to the old size.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QDir>
#include <csignal>

#include "common/file_error.h"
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

TEST(WriteFaults, AFailedWriteLeavesTheOldFileAndNoTemporaryFile) {
    InstallTree tree;
    tree.write("tools/temp.txt", "old content");
    {
        FileSizeLimit limit(5);
        EXPECT_THROW(writeText("\\tools\\temp.txt", u"new content"_s), FileError);
        EXPECT_THROW(writeLines("\\tools\\temp.txt", {u"new content"_s}), FileError);
        EXPECT_THROW(writeChannel("\\tools\\temp.txt", u"new content"_s), FileError);
    }
    EXPECT_EQ(tree.read("tools/temp.txt"), QByteArray("old content"));
    EXPECT_EQ(QDir(tree.root() + "/tools").entryList(QDir::Files | QDir::Hidden), QStringList{"temp.txt"});
    writeText("\\tools\\temp.txt", u"new content"_s);
    EXPECT_EQ(tree.read("tools/temp.txt"), QByteArray("new content"));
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
