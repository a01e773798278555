// The user lexicons as a user's disk may hold them: a last line left without its line end, and
// something that is not a regular file in the lexicon's place.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include "lexicons/frm_dico_hebreu.h"
#include "lexicons/frm_lexique_nt.h"
#include "lexicons/hebrew_lexicon.h"
#include "lexicons/user_lexicons.h"
#include "support/test_env.h"

namespace kestrin::test {
namespace {

using namespace Qt::StringLiterals;

class UserLexiconFiles : public WindowTest {
public:
    InstallTree tree;
    // Adds the Hebrew entry "hwhy" through the window's "+" button.
    void addHebrew() {
        FrmDicoHebreu& d = *frmDicoHebreu;
        d.txtHebreu->setText(u"hwhy"_s);
        d.txtPrononciation->setText(u"YHWH"_s);
        d.txtFrancais->setText(u"l'Éternel"_s);
        d.txtNotes->setText(u"S 3068"_s);
        d.btnAjouter_Click();
    }
    // Looks a Hebrew word up in the window; the notes box says what was found.
    QString lookUpHebrew(const QString& word) {
        FrmDicoHebreu& d = *frmDicoHebreu;
        d.txtFrancais->setText(QString());
        d.txtNotes->setText(QString());
        d.txtHebreu->setText(word);
        d.btnGo_Click();
        return d.txtNotes->Text();
    }
    void addGreek() {
        FrmLexiqueNT& d = *frmLexiqueNT;
        d.mnuEdition_Click();
        d.txtGrec->setText(u"r(h=ma"_s);
        d.txtFrancais->setText(u"parole"_s);
        d.btnAjouter_Click();
    }
};

const QByteArray kHebrewRecord = ansi(u"\"hwhy1/YHWH2/l'Éternel3/S 3068\"\r\n"_s);

TEST_F(UserLexiconFiles, AnEntryStartsALineOfItsOwnAfterALastLineWithoutLineEnd) {
    const struct {
        const char* description;
        QByteArray before;
        QByteArray between;  // what the append puts before the record
    } cases[] = {
        {"last line ended with CR LF", "\"rbd1/davar2/parole3/S 1697\"\r\n", ""},
        {"last line ended with LF", "\"rbd1/davar2/parole3/S 1697\"\n", ""},
        {"last line without line end", "\"rbd1/davar2/parole3/S 1697\"", "\r\n"},
        {"last line ended with CR alone", "\"rbd1/davar2/parole3/S 1697\"\r", "\r\n"},
        {"a line end then a last line without one", "\"a1/b2/c3/\"\r\n\"rbd1/davar2/parole3/S 1697\"",
         "\r\n"},
        {"empty file", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.description);
        tree.write(u"tools/lexiqueheb.dic"_s, c.before);
        addHebrew();
        EXPECT_TRUE(dialogs.shown().empty());
        EXPECT_EQ(tree.read(u"tools/lexiqueheb.dic"_s), c.before + c.between + kHebrewRecord);
        // Both the new entry and the old last one are found again.
        EXPECT_EQ(lookUpHebrew(u"hwhy"_s), u"S 3068"_s);
        EXPECT_EQ(frmDicoHebreu->txtFrancais->Text(), u"l'Éternel"_s);
        if (!c.before.isEmpty()) EXPECT_EQ(lookUpHebrew(u"rbd"_s), u"S 1697"_s);
        frmDicoHebreu.Unload();
    }

    // The NT lexicon's own file the same way.
    tree.write(u"tools/lexiquegr.dic"_s, "\"lo/goj  parole    3/\"");
    addGreek();
    EXPECT_EQ(tree.read(u"tools/lexiquegr.dic"_s),
              "\"lo/goj  parole    3/\"\r\n\"r(h=ma  parole    3/\"\r\n");
    EXPECT_TRUE(dialogs.shown().empty());
}

// Opens the read end of a named pipe if nobody has said, within a few seconds, that the writer is
// done: a writer that waits for a reader is then let go, and the test sees that it had waited.
class PipeReaderOfLastResort {
public:
    explicit PipeReaderOfLastResort(const QByteArray& pipe)
        : thread_([this, pipe] {
              std::unique_lock lock(mutex_);
              if (!done_.wait_for(lock, std::chrono::seconds(5), [this] { return finished_; })) {
                  neededReader = true;
                  fd_ = ::open(pipe.constData(), O_RDONLY | O_NONBLOCK);
                  done_.wait(lock, [this] { return finished_; });
              }
          }) {}
    ~PipeReaderOfLastResort() { finish(); }
    void finish() {
        {
            std::lock_guard lock(mutex_);
            finished_ = true;
        }
        done_.notify_all();
        if (thread_.joinable()) thread_.join();
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }
    bool neededReader = false;

private:
    std::mutex mutex_;
    std::condition_variable done_;
    bool finished_ = false;
    int fd_ = -1;
    std::thread thread_;
};

TEST_F(UserLexiconFiles, ANamedPipeInTheLexiconsPlaceIsAFailedAddThatDoesNotWait) {
    const struct {
        const char* file;
        std::function<void(UserLexiconFiles&)> add;
        std::function<bool()> boxesKept;
    } cases[] = {
        {"tools/lexiqueheb.dic", [](UserLexiconFiles& t) { t.addHebrew(); },
         [] { return frmDicoHebreu->txtHebreu->Text() == u"hwhy"_s; }},
        {"tools/lexiquegr.dic", [](UserLexiconFiles& t) { t.addGreek(); },
         [] { return frmLexiqueNT->txtGrec->Text() == u"r(h=ma"_s; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        dialogs.clear();
        const QByteArray pipe = QFile::encodeName(tree.root() + u'/' + QString::fromUtf8(c.file));
        QDir(tree.root()).mkpath(u"tools"_s);
        ASSERT_EQ(::mkfifo(pipe.constData(), 0644), 0);
        PipeReaderOfLastResort reader(pipe);
        dialogs.answer(vbOK);
        c.add(*this);
        reader.finish();
        EXPECT_FALSE(reader.neededReader) << "the add waited for a reader of the pipe";
        ASSERT_EQ(dialogs.shown().size(), 1u);
        EXPECT_EQ(dialogs.shown()[0].prompt, kAjoutImpossible);
        EXPECT_EQ(dialogs.shown()[0].style, vbOKOnly + vbExclamation);
        EXPECT_TRUE(c.boxesKept());
        struct stat st;
        ASSERT_EQ(::lstat(pipe.constData(), &st), 0);
        EXPECT_TRUE(S_ISFIFO(st.st_mode));
    }
}

}  // namespace
}  // namespace kestrin::test
