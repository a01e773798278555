// Reading never depends on writing: every version of the version list shows the same passages
// whether the install folder takes the program's scratch files (channel files, pages) or not: with
// `modules` or `tools` on another disk (a link to a folder outside), with every write refused, and
// on a read-only file system where the test may mount one. Nothing outside the install folder is
// created or changed.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <cstring>
#include <functional>
#include <optional>

#include "app/frm_bible.h"
#include "app/version_list.h"
#include "common/install_folder.h"
#include "morphology_hebrew/frm_whm.h"
#include "support/recorders.h"

using namespace Qt::StringLiterals;

namespace kestrin::test {
namespace {

// Answers every message box "OK" and keeps its prompt, so that a version that refuses a passage
// shows the same box in every case.
class AnsweringDialogs : public Dialogs {
public:
    QStringList prompts;
    int msgBox(const QString& prompt, int, const QString&) override {
        prompts << prompt;
        return vbOK;
    }
    QString inputBox(const QString& prompt, const QString&, const QString&) override {
        prompts << prompt;
        return {};
    }
};

// What a load leaves on the screen.
struct Shown {
    QString load;  // "LSG Jean 1:1"
    QString passage, font;
    double size = 0;
    QString reference, book;
    QString whm;  // the Hebrew morphology window's verse, for "WHM"
    QStringList boxes, viewers;
    bool operator==(const Shown&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Shown& s) {
    return os << s.load.toStdString() << ": [" << s.passage.toStdString() << "] " << s.font.toStdString()
              << ' ' << s.size << " [" << s.reference.toStdString() << "] [" << s.book.toStdString() << "] ["
              << s.whm.toStdString() << "] boxes " << s.boxes.join(u" | "_s).toStdString() << " viewers "
              << s.viewers.join(u" | "_s).toStdString();
}

// Genèse 1:1, Matthieu 1:1 and Jean 1:1 in every version of the list, in turn, through the main
// window's boxes as a user picks them.
std::vector<Shown> loadEveryVersion() {
    AnsweringDialogs answering;
    setDialogs(&answering);
    std::vector<Shown> out;
    for (const QString& version : versionList()) {
        if (version == u"--") continue;
        for (const char16_t* book : {u"Genèse", u"Matthieu", u"Jean"}) {
            answering.prompts.clear();
            viewerCalls().clear();
            FrmBible& w = *frmBible;
            w.cboversion->setText(version);
            w.cbolivre->setText(QString::fromUtf16(book));
            w.txtChapitre->setText(u"1"_s);
            w.txtVerset->setText(u"1"_s);
            w.btnGo_Click();
            Shown s;
            s.load = version + u' ' + QString::fromUtf16(book) + u" 1:1"_s;
            s.passage = w.txtPassage->Text();
            s.font = w.txtPassage->FontName();
            s.size = w.txtPassage->FontSize();
            s.reference = w.lblchapitre->Caption();
            s.book = w.cbolivre->Text();
            if (frmWHM.exists()) s.whm = frmWHM->RichTextBox1->Text();
            s.boxes = answering.prompts;
            // Each case has an install folder of its own: the viewers are compared below it.
            for (const QString& call : std::as_const(viewerCalls()))
                s.viewers << QString(call).replace(installFolder(), u"<install>"_s);
            out.push_back(s);
        }
    }
    setDialogs(&scriptedDialogs());
    return out;
}

class UnwritableInstall : public RecorderTest {
protected:
    // The sample install folder copied into `tree`.
    static void copySample(InstallTree& tree) {
        for (const char16_t* folder : {u"modules", u"tools", u"lex", u"ref"})
            tree.copySample(QString::fromUtf16(folder));
    }
    // The loads on a fresh copy of the sample folder, arranged by `arrange`, which returns the folders
    // that must be left as they were (the folders outside, or the whole install folder); `undo`
    // runs once they are checked.
    std::vector<Shown> loadsWith(const std::function<QStringList(InstallTree&)>& arrange,
                                 const std::function<void(InstallTree&)>& undo = {}) {
        FormHandleBase::resetAll();
        InstallTree tree;
        copySample(tree);
        const QStringList untouched = arrange(tree);
        QMap<QString, QMap<QString, QByteArray>> before;
        for (const QString& folder : untouched) before[folder] = folderContents(folder);
        std::vector<Shown> shown = loadEveryVersion();
        FormHandleBase::resetAll();
        for (const QString& folder : untouched)
            EXPECT_EQ(folderContents(folder), before[folder]) << "changed: " << folder.toStdString();
        if (undo) undo(tree);
        return shown;
    }
    static void expectSame(const std::vector<Shown>& expected, const std::vector<Shown>& seen,
                           const char* way) {
        ASSERT_EQ(seen.size(), expected.size()) << way;
        int differing = 0;
        for (size_t i = 0; i < seen.size(); ++i)
            if (!(seen[i] == expected[i])) {
                ++differing;
                ADD_FAILURE() << way << "\n  writable: " << expected[i] << "\n  " << way << ": " << seen[i];
            }
        EXPECT_EQ(differing, 0) << way << ": " << differing << " of " << seen.size() << " loads differ";
    }
};

TEST_F(UnwritableInstall, EveryVersionShowsTheSamePassagesWhateverTheFolderTakes) {
    const std::vector<Shown> writable = loadsWith([](InstallTree&) { return QStringList(); });
    ASSERT_EQ(writable.size(), size_t(versionList().size() - versionList().count(u"--"_s)) * 3);
    // The sample folder does show text: the comparison is not one of empty boxes.
    EXPECT_GT(
        std::count_if(writable.begin(), writable.end(), [](const Shown& s) { return !s.passage.isEmpty(); }),
        40);

    expectSame(writable, loadsWith([](InstallTree& t) { return QStringList{t.moveOutside(u"modules"_s)}; }),
               "modules on another disk");
    expectSame(writable, loadsWith([](InstallTree& t) { return QStringList{t.moveOutside(u"tools"_s)}; }),
               "tools on another disk");
    expectSame(writable,
               loadsWith([](InstallTree& t) { return QStringList{t.moveOutside(u"modules/WHpars"_s)}; }),
               "modules/WHpars on another disk");
    std::optional<RefusedWrites> refused;
    expectSame(writable,
               loadsWith(
                   [&](InstallTree& t) {
                       refused.emplace(EROFS);
                       return QStringList{t.root()};
                   },
                   [&](InstallTree&) { refused.reset(); }),
               "every write refused");
}

// A read-only file system mounted in a mount namespace of the test's own: it needs the right to
// mount (root, or a user namespace that grants it); without it the case is skipped.
TEST_F(UnwritableInstall, EveryVersionShowsTheSamePassagesOnAReadOnlyFileSystem) {
    const std::vector<Shown> writable = loadsWith([](InstallTree&) { return QStringList(); });
    if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        GTEST_SKIP() << "no mount namespace here: " << std::strerror(errno);
    const std::vector<Shown> readOnly = loadsWith(
        [](InstallTree& t) {
            const QByteArray root = QFile::encodeName(t.root());
            // The copy made, the folder is bound onto itself and made read-only.
            if (::mount(root.constData(), root.constData(), nullptr, MS_BIND | MS_REC, nullptr) != 0 ||
                ::mount(nullptr, root.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0)
                ADD_FAILURE() << "cannot mount the copy read-only: " << std::strerror(errno);
            return QStringList{t.root()};
        },
        // Unmounted again, so that the copy can be removed.
        [](InstallTree& t) { ::umount2(QFile::encodeName(t.root()).constData(), MNT_DETACH); });
    expectSame(writable, readOnly, "read-only file system");
}

}  // namespace
}  // namespace kestrin::test
