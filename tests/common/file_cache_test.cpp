// Files read whole are kept in memory for the next read while they are unchanged on disk: a change
// of any kind, even within the same second and at the same size, reads them anew.
#include "common/file_cache.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <QFile>
#include <ctime>
#include <functional>

#include "common/install_folder.h"
#include "common/text_file.h"
#include "support/test_env.h"

using namespace Qt::StringLiterals;

using namespace kestrin;
using kestrin::test::InstallTree;

namespace {

// A full-size module is kept; one of 100 KiB stands for it.
QByteArray content(char c) { return QByteArray(100 * 1024, c); }

// An hour ago, as installed modules are: old enough to be kept.
const time_t kAnHourAgo = std::time(nullptr) - 3600;

void setModified(const QString& path, time_t seconds, long nanoseconds) {
    const timespec times[2] = {{seconds, nanoseconds}, {seconds, nanoseconds}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
}

class KeptFiles : public ::testing::Test {
public:
    InstallTree tree;
    void SetUp() override { file_cache::clear(); }
    void TearDown() override { file_cache::clear(); }

    QString path(const QString& name) const { return installPath(u"\\modules\\x\\"_s + name); }
    // Writes the file in place (same inode when it exists) with the given modification time.
    void write(const QString& name, const QByteArray& bytes, time_t seconds, long nanoseconds) {
        tree.write(u"modules/x/"_s + name, bytes);
        setModified(tree.root() + u"/modules/x/"_s + name, seconds, nanoseconds);
    }
    // Reads the file through TextFile; returns how many reads went to the disk.
    quint64 read(const QString& name, const QByteArray& expected) {
        const quint64 before = file_cache::readsFromDisk();
        EXPECT_EQ(TextFile(path(name)).bytes(), expected) << name.toStdString();
        return file_cache::readsFromDisk() - before;
    }
};

}  // namespace

TEST_F(KeptFiles, AFileUnchangedOnDiskIsReadFromDiskOnce) {
    write(u"a.txt"_s, content('a'), kAnHourAgo, 100);
    EXPECT_EQ(read(u"a.txt"_s, content('a')), 1u);
    EXPECT_EQ(read(u"a.txt"_s, content('a')), 0u);
    EXPECT_EQ(read(u"a.txt"_s, content('a')), 0u);
}

TEST_F(KeptFiles, AFileChangedOnDiskIsReadAnew) {
    const struct {
        const char* change;
        std::function<void(KeptFiles&)> apply;
        QByteArray after;
    } cases[] = {
        {"rewritten in place at the same size, in the same second",
         [](KeptFiles& t) { t.write(u"a.txt"_s, content('b'), kAnHourAgo, 200); }, content('b')},
        {"replaced by another file of the same size and the same times",
         [](KeptFiles& t) {
             t.write(u"b.txt"_s, content('b'), kAnHourAgo, 100);
             ASSERT_EQ(::rename(QFile::encodeName(t.tree.root() + u"/modules/x/b.txt"_s).constData(),
                                QFile::encodeName(t.tree.root() + u"/modules/x/a.txt"_s).constData()),
                       0);
         },
         content('b')},
        {"rewritten in place at the same size with the same times",
         [](KeptFiles& t) { t.write(u"a.txt"_s, content('b'), kAnHourAgo, 100); }, content('b')},
        {"grown, with the same times",
         [](KeptFiles& t) { t.write(u"a.txt"_s, content('a') + "x", kAnHourAgo, 100); }, content('a') + "x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        write(u"a.txt"_s, content('a'), kAnHourAgo, 100);
        read(u"a.txt"_s, content('a'));
        ASSERT_EQ(read(u"a.txt"_s, content('a')), 0u);
        c.apply(*this);
        EXPECT_EQ(read(u"a.txt"_s, c.after), 1u);
        EXPECT_EQ(read(u"a.txt"_s, c.after), 0u);
    }
}

TEST_F(KeptFiles, RecentAndSmallFilesAreReadEachTime) {
    const struct {
        const char* what;
        QByteArray bytes;
        time_t modified;
    } cases[] = {
        // a write within the file system's time resolution could leave its times as they were
        {"modified just now", content('a'), std::time(nullptr)},
        {"smaller than 64 KiB", QByteArray(1000, 'a'), kAnHourAgo},
    };
    for (const auto& c : cases) {
        write(u"a.txt"_s, c.bytes, c.modified, 0);
        EXPECT_EQ(read(u"a.txt"_s, c.bytes), 1u) << c.what;
        EXPECT_EQ(read(u"a.txt"_s, c.bytes), 1u) << c.what;
    }
}

TEST_F(KeptFiles, OnlyTheFourFilesReadLastAreKept) {
    const QString names[] = {u"1.txt"_s, u"2.txt"_s, u"3.txt"_s, u"4.txt"_s, u"5.txt"_s};
    for (int i = 0; i < 5; ++i) write(names[i], content(char('1' + i)), kAnHourAgo, 0);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(read(names[i], content(char('1' + i))), 1u);
    // The first went when the fifth came; reading it again drops the second.
    EXPECT_EQ(read(names[4], content('5')), 0u);
    EXPECT_EQ(read(names[0], content('1')), 1u);
    EXPECT_EQ(read(names[2], content('3')), 0u);
    EXPECT_EQ(read(names[1], content('2')), 1u);
}
