/*
 * Gives a test an X server of its own, runs the test again on it in a child process, and samples
 * what its screen shows. The constructor starts Xvfb and, when asked, openbox, and sets the
 * display name last. runOnScreen refuses an empty display, then hands the name to the child
 * through DISPLAY. A ScreenWatch fills a list of readings from its own thread, and its other
 * methods read that list under a mutex. A test takes a mark, lets something be drawn, then asks
 * what was shown since.
 */
#include "support/x_screen.h"

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <cstdlib>
#include <cstring>
#include <memory>

using namespace Qt::StringLiterals;

namespace kestrin::test {
namespace {

// The window manager's home: its caches and settings stay out of the user's folders.
QTemporaryDir& managerHome() {
    // Made at the first call and kept until the process ends, so that the managers of several
    // servers share one folder, which is then removed.
    static QTemporaryDir home;
    return home;
}

// Waits until a window manager runs on `display`: it names its check window on the root window.
bool managerRuns(const QString& display) {
    // Looks for the property again every 10 ms until it has a value or the connection fails; the
    // second case gives false.
    const QByteArray name = display.toLatin1();
    xcb_connection_t* c = xcb_connect(name.constData(), nullptr);
    if (xcb_connection_has_error(c)) {
        // A connection in error is still an object to be released, so it is disconnected on this
        // path too.
        xcb_disconnect(c);
        return false;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    static const char atomName[] = "_NET_SUPPORTING_WM_CHECK";
    // The 0 asks the server to create the atom if it does not exist yet, so that the wait can
    // begin before the manager has set anything.
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof atomName - 1, atomName), nullptr), &std::free);
    bool runs = false;
    while (atom && !runs && !xcb_connection_has_error(c)) {
        std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> value(
            xcb_get_property_reply(c, xcb_get_property(c, 0, root, atom->atom, XCB_ATOM_WINDOW, 0, 1),
                                   nullptr),
            &std::free);
        runs = value && xcb_get_property_value_length(value.get()) > 0;
        if (!runs) QThread::msleep(10);
    }
    xcb_disconnect(c);
    return runs;
}

}  // namespace

OwnXServer::OwnXServer(bool windowManager) {
    const QString xvfb = QStandardPaths::findExecutable(u"Xvfb"_s);
    if (xvfb.isEmpty()) {
        error_ = "Xvfb is not installed (scripts/install-deps installs it)";
        return;
    }
    // With -displayfd the server picks a free display and writes its number once it is ready.
    server_.start(xvfb,
                  {u"-displayfd"_s, u"1"_s, u"-screen"_s, u"0"_s, u"800x600x24"_s, u"-nolisten"_s, u"tcp"_s});
    if (!server_.waitForStarted(-1)) {
        error_ = "Xvfb did not start: " + server_.errorString().toStdString();
        return;
    }
    QByteArray number;
    // The number may come in pieces; the line end tells that it is whole. "99\n" gives the display
    // ":99".
    while (!number.endsWith('\n')) {
        // With no time limit, false here means that the server has ended or its output is closed,
        // and not that it is slow.
        if (!server_.waitForReadyRead(-1)) {
            error_ = "Xvfb ended before it was ready: " + server_.readAllStandardError().toStdString();
            return;
        }
        number += server_.readAllStandardOutput();
    }
    const QString display = u":"_s + QString::fromLatin1(number.trimmed());
    if (windowManager) {
        const QString openbox = QStandardPaths::findExecutable(u"openbox"_s);
        if (openbox.isEmpty()) {
            error_ = "openbox is not installed (scripts/install-deps installs it)";
            return;
        }
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"DISPLAY"_s, display);
        for (const char* name :
             {"HOME", "XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"})
            env.insert(QString::fromLatin1(name), managerHome().path());
        manager_.setProcessEnvironment(env);
        manager_.setProcessChannelMode(QProcess::MergedChannels);
        manager_.start(openbox, {});
        if (!manager_.waitForStarted(-1) || !managerRuns(display)) {
            error_ = "openbox did not start: " + manager_.readAll().toStdString();
            return;
        }
    }
    // Set last, so that each early return above leaves the display empty, with the reason in
    // error_.
    display_ = display;
}

OwnXServer::~OwnXServer() {
    // The manager goes first, while the server it is a client of still runs. Each is asked to end,
    // given ten seconds, then killed and waited for, since a QProcess should not be destroyed
    // while its process runs.
    for (QProcess* p : {&manager_, &server_}) {
        if (p->state() == QProcess::NotRunning) continue;
        p->terminate();
        if (!p->waitForFinished(10000)) p->kill();
        p->waitForFinished(10000);
    }
}

// A failed assertion returns from this function alone: the calling test goes on after it, and
// should do nothing more that depends on the child.
void runOnScreen(const OwnXServer& x, const char* childMark, QProcessEnvironment env) {
    ASSERT_FALSE(x.display().isEmpty()) << x.error();
    if (env.isEmpty()) env = QProcessEnvironment::systemEnvironment();
    // keys() returns a list of its own, so removing from env inside the loop is fine. The
    // variables dropped would carry over settings meant for another screen: Mesa's overrides and
    // the authority file of the user's X server.
    for (const QString& name : env.keys())
        if (name.startsWith(u"MESA_"_s) || name == u"XAUTHORITY"_s) env.remove(name);
    env.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
    env.insert(u"DISPLAY"_s, x.display());
    env.insert(QString::fromLatin1(childMark), u"1"_s);
    // Under the sanitizers the child checks no leaks: Mesa's GL driver, which drawing on the X server
    // loads, is unloaded before that check runs, so that what it keeps shows as leaks of no known
    // library. The other web-view tests check the same start-up and view for leaks.
    env.insert(u"ASAN_OPTIONS"_s, env.value(u"ASAN_OPTIONS"_s) + u":detect_leaks=0"_s);
    const ::testing::TestInfo* self = ::testing::UnitTest::GetInstance()->current_test_info();
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    // The same program, filtered down to the running test. Finding `childMark` in its environment
    // is how the test can tell that it is the child and must not start another.
    child.start(QCoreApplication::applicationFilePath(),
                {u"--gtest_filter="_s + QString::fromLatin1(self->test_suite_name()) + u'.' +
                 QString::fromLatin1(self->name())});
    ASSERT_TRUE(child.waitForFinished(-1)) << child.errorString().toStdString();
    const QByteArray output = child.readAll();
    ASSERT_EQ(child.exitStatus(), QProcess::NormalExit) << output.toStdString();
    ASSERT_EQ(child.exitCode(), 0) << output.toStdString();
    // An exit code of 0 is not enough: a run whose filter matches nothing, or whose test is
    // skipped, ends with 0 as well.
    ASSERT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
}

ScreenWatch::ScreenWatch(const QRect& area, const QString& display) : area_(area) {
    thread_ = std::thread([this, display] { watch(display); });
}

// The flag is looked at between readings, so the join waits for the reading under way at most. It
// must come before the members go, as the thread uses them.
ScreenWatch::~ScreenWatch() {
    stop_ = true;
    thread_.join();
}

void ScreenWatch::watch(QString display) {
    const QByteArray name = display.toLatin1();
    xcb_connection_t* c = xcb_connect(display.isEmpty() ? nullptr : name.constData(), nullptr);
    if (xcb_connection_has_error(c)) {
        std::lock_guard<std::mutex> lock(mutex_);
        error_ = "no connection to the X server";
        xcb_disconnect(c);
        return;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    while (!stop_) {
        // The rectangle must lie wholly on the screen: the server refuses one that reaches
        // outside, the reply is then null and the watch ends with an error. The mask ~0u asks for
        // all colour planes.
        std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> image(
            xcb_get_image_reply(
                c,
                xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, screen->root, qint16(area_.x()),
                              qint16(area_.y()), quint16(area_.width()), quint16(area_.height()), ~0u),
                nullptr),
            &std::free);
        if (!image || screen->root_depth != 24) {
            std::lock_guard<std::mutex> lock(mutex_);
            error_ = image ? "the screen is not of 24 bits" : "the screen cannot be read";
            break;
        }
        // 32 bits a pixel, its colour in the low 24.
        const int pixels = xcb_get_image_data_length(image.get()) / 4;
        const auto* data = reinterpret_cast<const quint32*>(xcb_get_image_data(image.get()));
        const quint32 first = data[0] & 0xffffff;
        bool one = true;
        // Stops at the first pixel that differs from the first one, so a mixed screen is told
        // quickly.
        for (int i = 1; i < pixels && one; ++i) one = (data[i] & 0xffffff) == first;
        // Padded with zeros to six digits: pure blue, 0xff, becomes "#0000ff".
        const QString shown = one ? u"#%1"_s.arg(first, 6, 16, QLatin1Char('0')) : u"mixed"_s;
        {
            // Held for the append alone, so that callers are not kept waiting while the server is
            // asked for an image.
            std::lock_guard<std::mutex> lock(mutex_);
            readings_.push_back(shown);
        }
        QThread::usleep(500);
    }
    xcb_disconnect(c);
}

// The count is also the index of the next reading, which is where shownSince begins. The lock is
// left to count(), as the mutex cannot be taken twice by one thread.
qsizetype ScreenWatch::mark() { return count(); }

QStringList ScreenWatch::shownSince(qsizetype from) {
    std::lock_guard<std::mutex> lock(mutex_);
    QStringList shown;
    // Readings red, red, mixed, red give red, mixed, red: a colour that comes back is listed
    // again. A mark with no reading after it gives an empty list.
    for (size_t i = size_t(from); i < readings_.size(); ++i)
        if (shown.isEmpty() || shown.last() != readings_[i]) shown << readings_[i];
    return shown;
}

QString ScreenWatch::last() {
    std::lock_guard<std::mutex> lock(mutex_);
    return readings_.empty() ? QString() : readings_.back();
}

qsizetype ScreenWatch::count() {
    std::lock_guard<std::mutex> lock(mutex_);
    return qsizetype(readings_.size());
}

}  // namespace kestrin::test
