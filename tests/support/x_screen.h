#pragma once
// An X server of a test's own, and what its screen shows, for the tests that check drawing as a
// desktop shows it (the offscreen platform of the other tests draws without a screen or GL).
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>
#include <QStringList>
#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace kestrin::test {

// An X server of this test's own, with the GL of the system's driver as a desktop has it, and a window
// manager on it when asked for. On a busy machine it may take a while to start: it is waited for as
// long as it takes (the test's own time limit holds). Its display is empty, and `error` says why,
// when it could not start.
class OwnXServer {
public:
    explicit OwnXServer(bool windowManager = false);
    ~OwnXServer();
    OwnXServer(const OwnXServer&) = delete;
    OwnXServer& operator=(const OwnXServer&) = delete;

    QString display() const { return display_; }
    const std::string& error() const { return error_; }

private:
    QProcess server_;
    QProcess manager_;
    QString display_;
    std::string error_;
};

// Runs the test that calls it again, as a child process on the X server `x` (Qt's X platform), with
// `childMark` set in its environment, and checks that the child passed; its output goes in the
// failure's message. `env` is the child's environment to start from.
void runOnScreen(const OwnXServer& x, const char* childMark, QProcessEnvironment env = {});

// What the X server holds in a rectangle of its screen, read without end from a thread of its own
// (with a connection of its own, whatever the program's main thread does) until it is destroyed. Each
// reading is told by what it shows: one colour all over ("#rrggbb"), or "mixed".
class ScreenWatch {
public:
    // `display` empty: the one in DISPLAY.
    explicit ScreenWatch(const QRect& area, const QString& display = {});
    ~ScreenWatch();
    ScreenWatch(const ScreenWatch&) = delete;
    ScreenWatch& operator=(const ScreenWatch&) = delete;

    // A mark of the readings so far, to ask what came after it.
    qsizetype mark();
    // What the readings after `from` showed, each change once (the same as the one before is left
    // out).
    QStringList shownSince(qsizetype from);
    // The last reading; empty before the first.
    QString last();
    // The number of readings so far.
    qsizetype count();
    // Empty when the watch reads; else why it cannot.
    const std::string& error() const { return error_; }

private:
    void watch(QString display);

    QRect area_;
    std::atomic<bool> stop_{false};
    std::mutex mutex_;
    std::vector<QString> readings_;
    std::string error_;
    std::thread thread_;
};

}  // namespace kestrin::test
