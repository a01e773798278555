// Folders that are symbolic links: a file is written only where its folder really lies inside the
// install folder, however the path reaches it; reads follow the links.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <functional>

#include "common/file_error.h"
#include "common/html_page.h"
#include "common/install_folder.h"
#include "common/record_append.h"
#include "common/text_file.h"
#include "support/test_env.h"

using namespace Qt::StringLiterals;

using namespace kestrin;
using kestrin::test::InstallTree;

namespace {

void makeLink(const QString& target, const QString& at) {
    QDir().mkpath(QFileInfo(at).absolutePath());
    ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(at).constData()), 0)
        << at.toStdString();
}

// Every file below `folder` with its bytes, hidden ones and links' targets included.
QMap<QString, QByteArray> contents(const QString& folder) {
    QMap<QString, QByteArray> out;
    QDirIterator it(folder, QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        out[QDir(folder).relativeFilePath(path)] = f.open(QIODevice::ReadOnly) ? f.readAll() : "<folder>";
    }
    return out;
}

// The ways the program writes a file: a channel file, a whole list of lines, a page, an append.
struct Writer {
    const char* name;
    std::function<void(const QString&)> write;
};
const Writer kWriters[] = {
    {"channel file", [](const QString& p) { writeChannel(p, u"canal"_s); }},
    {"lines",
     [](const QString& p) {
         writeLines(p, {u"un"_s, u"deux"_s});
     }},
    {"page", [](const QString& p) { html::writePage(p, u"<html>page</html>"_s); }},
    {"append", [](const QString& p) { appendRecord(p, u"\"entrée\"\r\n"_s); }},
};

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
            const auto before = contents(outside.path());

            EXPECT_THROW(w.write(QString::fromUtf8(c.file)), FileError);
            EXPECT_TRUE(resolveWritePath(QString::fromUtf8(c.file)).isEmpty());
            EXPECT_EQ(contents(outside.path()), before);
            // The same file is still read through the link.
            EXPECT_EQ(readLines(QString::fromUtf8(c.file)), QStringList{u"secret"_s});
        }
    }
}

TEST(LinkedFolders, LinksThatStayInsideAreWrittenThrough) {
    const struct {
        const char* description;
        std::function<void(InstallTree&)> arrange;
        const char* file;
        const char* lands;  // where the bytes are found, below the install folder
    } cases[] = {
        {"a folder linked to another inside",
         [](InstallTree& t) {
             QDir(t.root()).mkpath(u"data/outils"_s);
             makeLink(t.root() + u"/data/outils"_s, t.root() + u"/tools"_s);
         },
         "\\tools\\temp.txt", "data/outils/temp.txt"},
        {"a relative link inside",
         [](InstallTree& t) {
             QDir(t.root()).mkpath(u"modules/pages"_s);
             makeLink(u"pages"_s, t.root() + u"/modules/TC"_s);
         },
         "\\modules\\TC\\temp.htm", "modules/pages/temp.htm"},
    };
    for (const auto& c : cases) {
        for (const Writer& w : kWriters) {
            SCOPED_TRACE(std::string(c.description) + " " + w.name);
            InstallTree tree;
            c.arrange(tree);
            w.write(QString::fromUtf8(c.file));
            EXPECT_FALSE(tree.read(QString::fromUtf8(c.lands)).isEmpty());
        }
    }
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
    EXPECT_EQ(tree.read(u"tools/temp.txt"_s), QByteArray("<html>page</html>\r\n\"entr\xe9"
                                                         "e\"\r\n"));
}

}  // namespace
