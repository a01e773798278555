// Folders that are symbolic links: a file is written only where its folder really lies inside the
// install folder, however the path reaches it; reads follow the links.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdio.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <atomic>
#include <functional>
#include <string_view>
#include <thread>

#include "common/file_error.h"
#include "common/html_page.h"
#include "common/install_folder.h"
#include "common/record_append.h"
#include "common/text_file.h"
#include "support/test_env.h"

using namespace Qt::StringLiterals;

using namespace kestrin;
using kestrin::test::folderContents;
using kestrin::test::InstallTree;

namespace {

void makeLink(const QString& target, const QString& at) {
    QDir().mkpath(QFileInfo(at).absolutePath());
    ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(at).constData()), 0)
        << at.toStdString();
}

// The ways the program writes a file: a channel file, a whole list of lines, a page (scratch files,
// kept in memory where they cannot be written), an append to a user's file (which fails there).
struct Writer {
    const char* name;
    std::function<void(const QString&)> write;
    QByteArray scratch;  // the bytes a scratch write leaves; empty for the append
};
const Writer kWriters[] = {
    {"channel file", [](const QString& p) { writeScratchChannel(p, u"canal"_s); }, "canal\r\n"},
    {"lines",
     [](const QString& p) {
         writeScratchLines(p, {u"un"_s, u"deux"_s});
     },
     "un\r\ndeux\r\n"},
    {"page", [](const QString& p) { html::writeScratchPage(p, u"<html>page</html>"_s); },
     "<meta charset=\"windows-1252\"><html>page</html>"},
    {"append", [](const QString& p) { appendRecord(p, u"\"entrée\"\r\n"_s); }, {}},
};

// Runs a write where it cannot land: a scratch write is kept in memory in the file's place and
// read from there; an append fails.
void writeWhereRefused(const Writer& w, const QString& file) {
    if (w.scratch.isEmpty()) {
        EXPECT_THROW(w.write(file), FileError);
        return;
    }
    w.write(file);
    EXPECT_EQ(TextFile(file).bytes(), w.scratch);
    EXPECT_TRUE(fileExists(file));
}

TEST(LinkedFolders, AFolderThatLinksOutsideTakesNoWrite) {
    const struct {
        const char* link;  // made a link to the outside folder
        const char* file;  // written through it
    } cases[] = {
        {"tools", "\\tools\\temp.txt"},
        {"tools", "\\tools\\lexiqueheb.dic"},
        {"tools", "\\tools\\stats.xls"},
        {"modules/TC", "\\modules\\TC\\temp.htm"},
        {"modules/TC", "\\modules\\TC\\na27.htm"},
        {"modules/WHM", "\\modules\\WHM\\temp3.txt"},
        {"modules/WLC", "\\modules\\WLC\\temp.htm"},
        {"modules/WHpars", "\\modules\\WHpars\\morphwh.txt"},
        {"modules/LXX", "\\modules\\LXX\\temp.txt"},
        // A link further up: every folder below it is outside too, those still to be made included.
        {"modules", "\\modules\\TC\\temp.htm"},
        {"modules", "\\modules\\WHM\\temp.txt"},
    };
    for (const auto& c : cases) {
        for (const Writer& w : kWriters) {
            SCOPED_TRACE(std::string(c.link) + " " + c.file + " " + w.name);
            QTemporaryDir outside;
            InstallTree tree;
            // What the outside folder holds: the file the write would have reached.
            const QString below = QString::fromUtf8(c.file).section(u'\\', 1, -1).replace(u'\\', u'/');
            const QString inOutside = below.mid(QString::fromUtf8(c.link).size() + 1);
            QDir(outside.path()).mkpath(QFileInfo(outside.path() + u'/' + inOutside).path());
            QFile keep(outside.path() + u'/' + inOutside);
            ASSERT_TRUE(keep.open(QIODevice::WriteOnly));
            keep.write("secret\r\n");
            keep.close();
            makeLink(outside.path(), tree.root() + u'/' + QString::fromUtf8(c.link));
            const auto before = folderContents(outside.path());

            writeWhereRefused(w, QString::fromUtf8(c.file));
            EXPECT_TRUE(resolveWritePath(QString::fromUtf8(c.file)).isEmpty());
            EXPECT_EQ(folderContents(outside.path()), before);
            // The file outside is read through the link again once nothing is kept in its place.
            forgetKeptScratchFiles();
            EXPECT_EQ(readLines(QString::fromUtf8(c.file)), QStringList{u"secret"_s});
        }
    }
}

// A link on the way is followed while it stays inside the install folder and is relative: each
// write reaches its folder from the install folder with openat2(RESOLVE_BENEATH), which refuses an
// absolute link even where it points inside.
TEST(LinkedFolders, OnlyRelativeLinksThatStayInsideAreWrittenThrough) {
    const struct {
        const char* description;
        std::function<void(InstallTree&, const QString& outside)> arrange;
        const char* file;
        const char* lands;  // where the bytes are found, below the install folder; nullptr: refused
    } cases[] = {
        {"a relative link inside",
         [](InstallTree& t, const QString&) {
             QDir(t.root()).mkpath(u"modules/pages"_s);
             makeLink(u"pages"_s, t.root() + u"/modules/TC"_s);
         },
         "\\modules\\TC\\temp.htm", "modules/pages/temp.htm"},
        {"a relative link that goes up and stays inside",
         [](InstallTree& t, const QString&) {
             QDir(t.root()).mkpath(u"data/pages"_s);
             makeLink(u"../data/pages"_s, t.root() + u"/modules/TC"_s);
         },
         "\\modules\\TC\\temp.htm", "data/pages/temp.htm"},
        {"an absolute link that points inside",
         [](InstallTree& t, const QString&) {
             QDir(t.root()).mkpath(u"data/outils"_s);
             makeLink(t.root() + u"/data/outils"_s, t.root() + u"/tools"_s);
         },
         "\\tools\\temp.txt", nullptr},
        {"a relative link that leaves the install folder",
         [](InstallTree& t, const QString& outside) {
             makeLink(QDir(t.root()).relativeFilePath(outside), t.root() + u"/tools"_s);
         },
         "\\tools\\temp.txt", nullptr},
    };
    for (const auto& c : cases) {
        for (const Writer& w : kWriters) {
            SCOPED_TRACE(std::string(c.description) + " " + w.name);
            QTemporaryDir outside;
            InstallTree tree;
            c.arrange(tree, outside.path());
            const auto before = folderContents(tree.root());
            if (c.lands) {
                w.write(QString::fromUtf8(c.file));
                EXPECT_FALSE(tree.read(QString::fromUtf8(c.lands)).isEmpty());
            } else {
                writeWhereRefused(w, QString::fromUtf8(c.file));
                EXPECT_TRUE(resolveWritePath(QString::fromUtf8(c.file)).isEmpty());
                EXPECT_EQ(folderContents(tree.root()), before);
                EXPECT_TRUE(folderContents(outside.path()).isEmpty());
            }
        }
    }
}

// A second thread that swaps the install folder's `tools` (a real folder) with `swapped` (a link to
// `outside`) again and again, from its start to stop().
class FolderSwapper {
public:
    FolderSwapper(const InstallTree& tree, const QString& outside)
        : tools_(QFile::encodeName(tree.root() + u"/tools"_s)),
          swapped_(QFile::encodeName(tree.root() + u"/swapped"_s)) {
        QDir(tree.root()).mkpath(u"tools"_s);
        makeLink(outside, tree.root() + u"/swapped"_s);
        thread_ = std::thread([this] {
            while (!stop_)
                if (::renameat2(AT_FDCWD, tools_.constData(), AT_FDCWD, swapped_.constData(),
                                RENAME_EXCHANGE) == 0)
                    ++swaps_;
        });
    }
    ~FolderSwapper() { stop(); }
    // Stops swapping; returns how many swaps were made.
    int stop() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
        return swaps_;
    }

private:
    const QByteArray tools_, swapped_;
    std::atomic<bool> stop_{false};
    std::atomic<int> swaps_{0};
    std::thread thread_;
};

// A second thread swaps `tools` between a real folder and a link to a folder outside while the
// writes run: each write lands in the real folder or is refused (kept in memory, for a scratch
// file), none reaches the folder outside,
// and no temporary is left anywhere.
TEST(LinkedFolders, AFolderSwappedForALinkMeanwhileTakesNoWriteOutside) {
    QTemporaryDir outside;
    InstallTree tree;
    FolderSwapper swapper(tree, outside.path());
    int written = 0;
    int refused = 0;
    for (int round = 0; round < 1000; ++round) {
        for (const Writer& w : kWriters) {
            // The appends flush to the disk: one round in ten is enough of them.
            if (std::string_view(w.name) == "append" && round % 10 != 0) continue;
            // A scratch write that did not land is kept in memory in the file's place.
            try {
                w.write(u"\\tools\\temp.txt"_s);
                if (keptScratchBytes(resolveNativePath(u"\\tools\\temp.txt"_s)))
                    ++refused;
                else
                    ++written;
            } catch (const FileError&) {
                ++refused;
            }
        }
    }
    // Both outcomes were seen: the folder really changed under the writes.
    EXPECT_GT(swapper.stop(), 0);
    EXPECT_GT(written, 0);
    EXPECT_GT(refused, 0);
    EXPECT_EQ(folderContents(outside.path()).keys(), QStringList{});
    // The real folder, under whichever name it ended, holds the file written and nothing else.
    const bool toolsIsReal = QFileInfo(tree.root() + u"/tools"_s).isSymLink() == false;
    const QString real = tree.root() + (toolsIsReal ? u"/tools"_s : u"/swapped"_s);
    EXPECT_EQ(QDir(real).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              QStringList{u"temp.txt"_s});
    EXPECT_EQ(
        QDir(tree.root()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
        (QStringList{u"swapped"_s, u"tools"_s}));
}

// The removal of a file (the statistics workbook before a new one) goes through its folder as the
// writes do: a file of the same name in the place the folder is swapped for is never removed.
TEST(LinkedFolders, AFolderSwappedForALinkMeanwhileLosesNoFileOutside) {
    QTemporaryDir outside;
    QFile kept(outside.path() + u"/stats.xls"_s);
    ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
    kept.close();
    InstallTree tree;
    FolderSwapper swapper(tree, outside.path());
    int removed = 0;
    for (int round = 0; round < 20000; ++round) {
        const QString real =
            tree.root() + (QFileInfo(tree.root() + u"/tools"_s).isSymLink() ? u"/swapped"_s : u"/tools"_s);
        QFile inside(real + u"/stats.xls"_s);
        if (inside.open(QIODevice::WriteOnly)) inside.close();
        if (removeFile(u"\\tools\\stats.xls"_s)) ++removed;
    }
    EXPECT_GT(swapper.stop(), 0);
    EXPECT_GT(removed, 0);
    EXPECT_TRUE(QFileInfo::exists(outside.path() + u"/stats.xls"_s));
}

TEST(LinkedFolders, AnInstallFolderReachedThroughALinkIsWrittenIn) {
    InstallTree tree;
    QDir(tree.root()).mkpath(u"tools"_s);
    QTemporaryDir elsewhere;
    const QString viaLink = elsewhere.path() + u"/install"_s;
    makeLink(tree.root(), viaLink);
    setInstallFolder(viaLink);
    for (const Writer& w : kWriters) {
        SCOPED_TRACE(w.name);
        w.write(u"\\tools\\temp.txt"_s);
    }
    setInstallFolder(tree.root());
    EXPECT_EQ(tree.read(u"tools/temp.txt"_s),
              QByteArray("<meta charset=\"windows-1252\"><html>page</html>\r\n\"entr\xe9"
                         "e\"\r\n"));
}

}  // namespace
