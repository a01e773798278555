#pragma once
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QtGlobal>
#include <cerrno>
#include <deque>
#include <functional>
#include <memory>
#include <ostream>
#include <vector>

#include "platform/services.h"

// Readable failure messages for Qt strings.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) {
    *os << '{';
    for (qsizetype i = 0; i < l.size(); ++i) *os << (i ? ", \"" : "\"") << l[i].toStdString() << '"';
    *os << '}';
}

namespace kestrin::test {

// Message boxes and input boxes answered from a script. A box nobody scripted fails the test.
class ScriptedDialogs : public Dialogs {
public:
    struct Shown {
        QString prompt;
        int style;
        QString title;
        bool masked = false;  // the password box
    };
    // Queue the answer of the next message box (vbYes, vbNo, vbOK...).
    void answer(int result) { answers_.push_back(result); }
    void answerInput(const QString& text) { inputs_.push_back(text); }
    const std::vector<Shown>& shown() const { return shown_; }
    void clear();
    int msgBox(const QString& prompt, int style, const QString& title) override;
    QString inputBox(const QString& prompt, const QString& title, const QString& defaultText) override;
    // Answered from the same queue as inputBox (answerInput); the answer is never recorded.
    QString passwordBox(const QString& prompt, const QString& title) override;

private:
    std::deque<int> answers_;
    std::deque<QString> inputs_;
    std::vector<Shown> shown_;
};

// Records beeps, the end of the program, the clipboard and the system browser.
class RecordingServices : public Services {
public:
    int beeps = 0;
    int programEnds = 0;
    QString clipboard;
    QStringList opened;
    void beep() override { ++beeps; }
    void endProgram() override { ++programEnds; }
    void clipboardClear() override { clipboard.clear(); }
    void clipboardSetText(const QString& t) override { clipboard = t; }
    QString clipboardText() override { return clipboard; }
    void openInSystemBrowser(const QString& a) override { opened << a; }
};

ScriptedDialogs& scriptedDialogs();
RecordingServices& recordingServices();

// Installs the scripted services and resets every window before and after each test.
class Environment : public ::testing::Environment {
public:
    void SetUp() override;
};

// A temporary install folder for one test; the install folder points at it while it lives.
class InstallTree {
public:
    InstallTree();
    ~InstallTree();
    QString root() const { return dir_.path(); }
    // Writes a file below the tree (relative path with "/" or "\"), creating its folders.
    void write(const QString& relative, const QByteArray& bytes);
    // Copies a folder of the sample install folder into the tree.
    void copySample(const QString& relativeInSample);
    QByteArray read(const QString& relative) const;
    bool exists(const QString& relative) const;
    // Moves a folder of the tree (made when missing) to a temporary folder outside it, and puts a
    // symbolic link to it in its place: a module folder kept on another disk. Returns where the
    // folder now lies; it goes with the tree.
    QString moveOutside(const QString& relative);

private:
    QTemporaryDir dir_;
    QString previous_;
    std::vector<std::unique_ptr<QTemporaryDir>> outside_;
};

// While it lives, every write below the install folder fails with `error` before touching the disk,
// as on a read-only (EROFS) or full (ENOSPC) file system.
class RefusedWrites {
public:
    explicit RefusedWrites(int error = EROFS);
    ~RefusedWrites();
    RefusedWrites(const RefusedWrites&) = delete;
    RefusedWrites& operator=(const RefusedWrites&) = delete;
};

// Every file and folder below `folder`, hidden ones included, by relative path: a file's bytes, a
// folder as "<folder>". Links are listed, not followed.
QMap<QString, QByteArray> folderContents(const QString& folder);

// Windows-1252 bytes of a text (test sources are UTF-8).
QByteArray ansi(const QString& text);

// A page as the program built it: the bytes written (or kept in memory) for it without the
// declaration of its coding that opens every page the program writes, which this checks is there.
QByteArray pageBody(const QByteArray& written);

// The longest a test waits for what the platform does in its own time (a page the web engine shows,
// a PDF page drawn, a timer's tick, a window shown): a few seconds on a quiet machine, and this
// holds on one that runs twice its cores' work. A wait ends as soon as what it waits for holds.
inline constexpr int kPlatformWait = 90000;

// Runs the events until `done` holds, looking every two milliseconds; false when it does not within
// `ms`. Unlike QTest::qWaitFor, it never sleeps between passes: the web engine does its work on this
// thread in many short steps, and with a pause of up to 10 ms after each, a page of 50 ms took over
// a second to come.
bool waitUntil(const std::function<bool()>& done, int ms = kPlatformWait);

// Records the messages logged through Qt while it lives, in place of their output.
class LogRecorder {
public:
    struct Logged {
        QtMsgType type;
        QString category;
        QString message;
    };
    LogRecorder();
    ~LogRecorder();
    std::vector<Logged> logged;

private:
    QtMessageHandler previous_;
};

// Waits until the file at `path` has a status-change time more than three seconds old, as the
// kept files need (common/file_cache.h). A test cannot set that time; it dates the modification
// time back itself.
void waitUntilSettled(const QString& path);

// A base fixture: scripted dialogs cleared, services recorded, every window reset.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    ScriptedDialogs& dialogs = scriptedDialogs();
    RecordingServices& services = recordingServices();
};

}  // namespace kestrin::test
