// Bad inputs through the path resolver and the readers, each with the state it must leave: nothing
// read or written outside the install folder, no blocking, no half-written file, and the verse
// found wherever the module still holds it.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "common/file_error.h"
#include "common/install_folder.h"
#include "common/text_file.h"
#include "platform/form.h"
#include "readers_test_util.h"
#include "support/test_env.h"

using namespace Qt::StringLiterals;

using namespace kestrin;
using namespace kestrin::test;

namespace {

// Relative to the install folder and with forward slashes, so it serves both for writing through
// the tree and for joining to its root.
const QString kLsg = u"modules/lsg/lsgfr.txt"_s;
// The literal is split after \xe9 because a hex escape takes in all hex digits that follow, and
// the "a" of "créa" is one. The key and its blank fill 8 bytes and "Au commencement" the next 15,
// so the truncated case, which keeps 23 bytes, ends just before the tilde.
const QByteArray kVerse =
    "Gen 1:1 Au commencement~ Dieu cr\xe9"
    "a les cieux et la terre.";
// What the window must show for kVerse: the key is gone, the tilde is a comma and the single byte
// e9 is read as é.
const QString kShown = u"Au commencement, Dieu créa les cieux et la terre."_s;

// Handed to the three steps of a case. The tree is held by reference, so a World must not outlive
// the loop pass that made it.
struct World {
    InstallTree& tree;
    QString outside;  // a folder beside the install folder, holding "secret.txt"
};

// One case, run as arrange, act, expect. Checks on thrown errors sit in act, since they must wrap
// the call itself; expect looks at what is left afterwards.
struct BadInput {
    const char* name;
    std::function<void(World&)> arrange;
    std::function<void(World&)> act;
    std::function<void(World&)> expect;
};

void loadLsg() { loadPassageOf(u"LSG"_s, u"Genèse"_s, u"1"_s, u"1"_s); }

// Reserves the full size first, so that appending many lines does not reallocate again and again:
// 20,000 lines of 10 bytes take 200,000 bytes.
QByteArray repeated(const QByteArray& line, int count) {
    QByteArray out;
    out.reserve(line.size() * count);
    for (int i = 0; i < count; ++i) out += line;
    return out;
}

// Has no tree of its own, because the loop below makes a new one for every case.
class BadInputTest : public WindowTest {};

TEST_F(BadInputTest, EachLeavesItsState) {
    const BadInput cases[] = {
        {"NUL after .. is refused, not cut to the parent folder", [](World&) {},
         [](World&) {
             // System calls end a path at the first NUL, so this one would be opened as "..", the
             // parent folder. It is built from a QChar to keep the NUL inside the QString.
             const QString path = u".."_s + QChar(0) + u"x"_s;
             EXPECT_TRUE(resolvePath(path).isEmpty());
             EXPECT_TRUE(resolveNativePath(u"\\modules"_s + QChar(0)).isEmpty());
             EXPECT_THROW(TextFile{path}, FileError);
             EXPECT_THROW(writeScratchText(u".."_s + QChar(0) + u"\\secret.txt"_s, "x"), FileError);
         },
         [](World& w) { EXPECT_EQ(QFile(w.outside + "/secret.txt").size(), 6); }},
        {".. is refused for reads and writes", [](World&) {},
         [](World& w) {
             // Climbs out of the install folder and down into the outside one by its name. A write
             // that got through would leave 11 bytes in secret.txt, which is why the check for 6
             // is enough.
             const QString rel = u"\\..\\"_s + QDir(w.outside).dirName() + u"\\secret.txt"_s;
             EXPECT_TRUE(resolvePath(rel).isEmpty());
             EXPECT_THROW(TextFile{rel}, FileError);
             EXPECT_THROW(writeScratchText(rel, "overwritten"), FileError);
         },
         [](World& w) { EXPECT_EQ(QFile(w.outside + "/secret.txt").size(), 6); }},
        {"a link out of the folder is followed for a read",
         [](World& w) {
             QFile out(w.outside + "/lsgfr.txt");
             ASSERT_TRUE(out.open(QIODevice::WriteOnly));
             out.write(kVerse + "\r\n");
             out.close();
             // symlink does not create parent folders, so the module folder has to exist first.
             QDir(w.tree.root()).mkpath("modules/lsg");
             ASSERT_EQ(::symlink(QFile::encodeName(w.outside + "/lsgfr.txt").constData(),
                                 QFile::encodeName(w.tree.root() + "/" + kLsg).constData()),
                       0);
         },
         [](World&) { loadLsg(); }, [](World&) { EXPECT_EQ(passageText(), kShown); }},
        {"a link out of the folder is replaced, not written through, by a channel file",
         [](World& w) {
             w.tree.copySample("modules/lsg");
             QDir(w.tree.root()).mkpath("tools");
             // The link is planted where the LSG & Strong reader writes its channel file, so a
             // plain open for writing would land in secret.txt.
             ASSERT_EQ(::symlink(QFile::encodeName(w.outside + "/secret.txt").constData(),
                                 QFile::encodeName(w.tree.root() + "/tools/temp2.txt").constData()),
                       0);
         },
         [](World&) { loadPassageOf(u"LSG & Strong"_s, u"Genèse"_s, u"1"_s, u"1"_s); },
         [](World& w) {
             EXPECT_EQ(QFile(w.outside + "/secret.txt").size(), 6);
             struct stat st;
             // lstat looks at the entry itself. stat would follow a link and report a regular file
             // even if the link were still there.
             ASSERT_EQ(::lstat(QFile::encodeName(w.tree.root() + "/tools/temp2.txt").constData(), &st), 0);
             EXPECT_TRUE(S_ISREG(st.st_mode));
             EXPECT_TRUE(w.tree.read("tools/temp2.txt").startsWith("Au commencement <07225>"));
             EXPECT_TRUE(passageText().startsWith(u"Au commencement,"_s)) << passageText().toStdString();
         }},
        {"a named pipe at a module path is a file that cannot be read",
         [](World& w) {
             QDir(w.tree.root()).mkpath("modules/lsg");
             // Opening a pipe for reading normally blocks until a writer comes, and none does
             // here. That act returns at all is therefore part of what is tested.
             ASSERT_EQ(::mkfifo(QFile::encodeName(w.tree.root() + "/" + kLsg).constData(), 0644), 0);
         },
         [](World&) {
             EXPECT_THROW(TextFile{"\\modules\\lsg\\lsgfr.txt"}, FileError);
             EXPECT_FALSE(fileExists("\\modules\\lsg\\lsgfr.txt"));
             loadLsg();
         },
         [](World&) {
             EXPECT_EQ(passageText(), QString());
             // The reference stays empty as well, unlike the next cases: here the module could not
             // be read, while a readable file without the verse still sets the reference.
             EXPECT_EQ(reference(), QString());
         }},
        {"a truncated file gives what it still holds",
         [](World& w) { w.tree.write(kLsg, "Gen 1:2 La terre\r\n" + kVerse.left(23)); },
         [](World&) { loadLsg(); }, [](World&) { EXPECT_EQ(passageText(), u"Au commencement"_s); }},
        {"a file cut inside the key has no verse",
         [](World& w) { w.tree.write(kLsg, "Gen 1:2 La terre\r\nGen 1:"); }, [](World&) { loadLsg(); },
         [](World&) {
             // The last line stops at "Gen 1:", short of the verse number, so it cannot match. The
             // file itself was read, hence the reference is set.
             EXPECT_EQ(passageText(), QString());
             EXPECT_EQ(reference(), u"Genèse 1:1"_s);
         }},
        {"a line of 1 MB before the verse",
         [](World& w) {
             // The long line starts with "Gen 1:1" but has no blank after it, so it is not the
             // verse. The search must get past its 1,048,576 filler bytes to the real line.
             w.tree.write(kLsg, "Gen 1:1" + QByteArray(1 << 20, 'x') + "\r\n" + kVerse + "\r\n");
         },
         [](World&) { loadLsg(); }, [](World&) { EXPECT_EQ(passageText(), kShown); }},
        {"a line of 1 MB that is the verse",
         [](World& w) { w.tree.write(kLsg, "Gen 1:1 " + QByteArray(1 << 20, 'x') + "\r\n"); },
         [](World&) { loadLsg(); }, [](World&) { EXPECT_EQ(passageText(), QString(1 << 20, u'x')); }},
        {"LF-only line ends",
         [](World& w) { w.tree.write(kLsg, "Gen 1:2 La terre\n" + kVerse + "\nGen 1:3 x\n"); },
         [](World&) { loadLsg(); }, [](World&) { EXPECT_EQ(passageText(), kShown); }},
        {"CR-only line ends",
         [](World& w) { w.tree.write(kLsg, "Gen 1:2 La terre\r" + kVerse + "\rGen 1:3 x\r"); },
         [](World&) { loadLsg(); }, [](World&) { EXPECT_EQ(passageText(), kShown); }},
        {"20,000 header lines before the verse",
         [](World& w) {
             w.tree.write("modules/lsg/lsgstrongs.txt",
                          repeated("Gen\xe8se 1\r\n", 20000) + "1 Au <07225> commencement <07225>.\r\n");
         },
         [](World&) { loadPassageOf(u"LSG & Strong"_s, u"Genèse"_s, u"1"_s, u"1"_s); },
         [](World& w) {
             // The verse number and its blank are dropped, and the text is broken after each tag.
             // The rest after the last tag, here a lone full stop, gets its own line.
             EXPECT_EQ(w.tree.read("tools/temp2.txt"), "Au <07225>\r\n commencement <07225>\r\n.\r\n");
         }},
    };
    for (const BadInput& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one test body, so the fixture's setup runs once for the lot; the forms
        // have to be reset here before each case, or text from the one before could satisfy a
        // check.
        FormHandleBase::resetAll();
        InstallTree tree;
        QDir(tree.root()).mkpath("tools");
        QTemporaryDir outside;
        {
            // The inner block closes the file at its end, which flushes the six bytes before a
            // case measures its size.
            QFile secret(outside.path() + "/secret.txt");
            ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
            secret.write("secret");
        }
        World w{tree, outside.path()};
        // An ASSERT that fails inside a step returns from that lambda only, so the later steps
        // still run; the trace above puts the case name on their failures too.
        c.arrange(w);
        c.act(w);
        c.expect(w);
    }
}

}  // namespace
