// Files read whole are kept in memory for the next read while they are unchanged on disk: a change
// of any kind, even within the same second and at the same size, reads them anew. A file is kept
// only once its modification and status-change times are both settled.
#include "common/file_cache.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <ctime>
#include <functional>

#include "common/install_folder.h"
#include "common/text_file.h"
#include "support/test_env.h"

using namespace Qt::StringLiterals;

using namespace kestrin;
using kestrin::test::InstallTree;
using kestrin::test::waitUntilSettled;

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
    QString native(const QString& name) const { return tree.root() + u"/modules/x/"_s + name; }
    // Writes the file in place (same inode when it exists) with the given modification time.
    void write(const QString& name, const QByteArray& bytes, time_t seconds, long nanoseconds) {
        tree.write(u"modules/x/"_s + name, bytes);
        setModified(native(name), seconds, nanoseconds);
    }
    // Reads the file through TextFile; returns how many reads went to the disk.
    quint64 read(const QString& name, const QByteArray& expected) {
        const quint64 before = file_cache::readsFromDisk();
        EXPECT_EQ(TextFile(path(name)).bytes(), expected) << name.toStdString();
        return file_cache::readsFromDisk() - before;
    }
};

// A small ext2 file system mounted from an image file while it lives. ext2 takes a file's
// status-change time from the kernel's coarse clock, so two writes a few milliseconds apart leave
// the same time. Mounting needs root, mkfs.ext2 and a loop device; `error` says what failed.
class Ext2Image {
public:
    Ext2Image() {
        const QString image = dir_.filePath(u"ext2.img"_s);
        QFile file(image);
        if (!dir_.isValid() || !file.open(QIODevice::WriteOnly) || !file.resize(8 * 1024 * 1024)) {
            error = "cannot make the image file";
            return;
        }
        file.close();
        mountPoint_ = dir_.filePath(u"mnt"_s);
        QDir().mkpath(mountPoint_);
        mounted_ = run(u"mkfs.ext2"_s, {u"-q"_s, u"-F"_s, image}) &&
                   run(u"mount"_s, {u"-o"_s, u"loop"_s, image, mountPoint_});
    }
    ~Ext2Image() {
        if (mounted_) run(u"umount"_s, {mountPoint_});
    }
    // The mounted file system's root, or empty.
    QString path() const { return mounted_ ? mountPoint_ : QString(); }
    std::string error;

private:
    bool run(const QString& program, const QStringList& arguments) {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(program, arguments);
        if (p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0)
            return true;
        error =
            (program + u": "_s + p.errorString() + u' ' + QString::fromLocal8Bit(p.readAll())).toStdString();
        return false;
    }
    QTemporaryDir dir_;
    QString mountPoint_;
    bool mounted_ = false;
};

// The module folder on the temporary folder's file system, or on an ext2 image (modules on another
// disk: the folder is a link to it).
class KeptFilesOn : public KeptFiles, public ::testing::WithParamInterface<const char*> {
public:
    void SetUp() override {
        KeptFiles::SetUp();
        if (QByteArray(GetParam()) != "Ext2Image") return;
        ext2_ = std::make_unique<Ext2Image>();
        if (ext2_->path().isEmpty()) GTEST_SKIP() << "no ext2 image mounted: " << ext2_->error;
        QDir().mkpath(tree.root() + u"/modules"_s);
        ASSERT_TRUE(QFile::link(ext2_->path(), tree.root() + u"/modules/x"_s));
    }
    void TearDown() override {
        KeptFiles::TearDown();
        ext2_.reset();
    }

private:
    std::unique_ptr<Ext2Image> ext2_;
};

}  // namespace

TEST_F(KeptFiles, AFileUnchangedOnDiskIsReadFromDiskOnce) {
    write(u"a.txt"_s, content('a'), kAnHourAgo, 100);
    waitUntilSettled(native(u"a.txt"_s));
    EXPECT_EQ(read(u"a.txt"_s, content('a')), 1u);
    EXPECT_EQ(read(u"a.txt"_s, content('a')), 0u);
    EXPECT_EQ(read(u"a.txt"_s, content('a')), 0u);
}

TEST_P(KeptFilesOn, AFileChangedOnDiskIsReadAnew) {
    const struct {
        const char* change;
        std::function<void(KeptFilesOn&, const QString& name)> apply;
        QByteArray after;
    } cases[] = {
        {"rewritten in place at the same size, in the same second",
         [](KeptFilesOn& t, const QString& name) { t.write(name, content('b'), kAnHourAgo, 200); },
         content('b')},
        {"replaced by another file of the same size and the same times",
         [](KeptFilesOn& t, const QString& name) {
             t.write(u"other.txt"_s, content('b'), kAnHourAgo, 100);
             ASSERT_EQ(::rename(QFile::encodeName(t.native(u"other.txt"_s)).constData(),
                                QFile::encodeName(t.native(name)).constData()),
                       0);
         },
         content('b')},
        {"rewritten in place at the same size with the same times",
         [](KeptFilesOn& t, const QString& name) { t.write(name, content('b'), kAnHourAgo, 100); },
         content('b')},
        {"grown, with the same times",
         [](KeptFilesOn& t, const QString& name) { t.write(name, content('a') + "x", kAnHourAgo, 100); },
         content('a') + "x"},
    };
    // Changed while it is kept: each case on a file of its own, all settled together.
    for (std::size_t i = 0; i < std::size(cases); ++i)
        write(QString::number(i) + u".txt"_s, content('a'), kAnHourAgo, 100);
    waitUntilSettled(native(QString::number(std::size(cases) - 1) + u".txt"_s));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(std::string("kept, then ") + cases[i].change);
        const QString name = QString::number(i) + u".txt"_s;
        EXPECT_EQ(read(name, content('a')), 1u);
        ASSERT_EQ(read(name, content('a')), 0u);
        cases[i].apply(*this, name);
        // Its status changed just now: read anew until that settles.
        EXPECT_EQ(read(name, cases[i].after), 1u);
        EXPECT_EQ(read(name, cases[i].after), 1u);
    }
    // Changed at once after a read, a few milliseconds after it was written: on ext2 the change can
    // leave every time as it was.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("just written, then ") + c.change);
        write(u"a.txt"_s, content('a'), kAnHourAgo, 100);
        EXPECT_EQ(read(u"a.txt"_s, content('a')), 1u);
        c.apply(*this, u"a.txt"_s);
        EXPECT_EQ(read(u"a.txt"_s, c.after), 1u);
        EXPECT_EQ(read(u"a.txt"_s, c.after), 1u);
    }
}

INSTANTIATE_TEST_SUITE_P(FileSystems, KeptFilesOn, ::testing::Values("TemporaryFolder", "Ext2Image"),
                         [](const auto& info) { return std::string(info.param); });

// A file just written, whatever its modification time says, could be changed again within a tick
// of the clock of its status-change time without a trace: it is not kept.
TEST_F(KeptFiles, AFileJustWrittenIsReadEachTime) {
    const struct {
        const char* what;
        time_t modified;
    } cases[] = {
        {"modified just now", std::time(nullptr)},
        {"dated an hour back, as a copy that keeps its times", kAnHourAgo},
    };
    for (const auto& c : cases) {
        write(u"a.txt"_s, content('a'), c.modified, 0);
        EXPECT_EQ(read(u"a.txt"_s, content('a')), 1u) << c.what;
        EXPECT_EQ(read(u"a.txt"_s, content('a')), 1u) << c.what;
    }
}

TEST_F(KeptFiles, SmallFilesAreReadEachTime) {
    write(u"a.txt"_s, QByteArray(1000, 'a'), kAnHourAgo, 0);
    waitUntilSettled(native(u"a.txt"_s));
    EXPECT_EQ(read(u"a.txt"_s, QByteArray(1000, 'a')), 1u);
    EXPECT_EQ(read(u"a.txt"_s, QByteArray(1000, 'a')), 1u);
}

TEST_F(KeptFiles, OnlyTheFourFilesReadLastAreKept) {
    const QString names[] = {u"1.txt"_s, u"2.txt"_s, u"3.txt"_s, u"4.txt"_s, u"5.txt"_s};
    for (int i = 0; i < 5; ++i) write(names[i], content(char('1' + i)), kAnHourAgo, 0);
    waitUntilSettled(native(names[4]));
    for (int i = 0; i < 5; ++i) EXPECT_EQ(read(names[i], content(char('1' + i))), 1u);
    // The first went when the fifth came; reading it again drops the second.
    EXPECT_EQ(read(names[4], content('5')), 0u);
    EXPECT_EQ(read(names[0], content('1')), 1u);
    EXPECT_EQ(read(names[2], content('3')), 0u);
    EXPECT_EQ(read(names[1], content('2')), 1u);
}
