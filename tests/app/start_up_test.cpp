// The program's start-up: with a fresh home, it and a page drawn in the web view leave nothing in
// the user's folders (the GL driver's shader cache included).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDirIterator>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <string>

#include "platform/web_view.h"
#include "support/test_env.h"

using namespace Qt::StringLiterals;

namespace kestrin::test {
namespace {

// Set in the environment of the child process that draws the page.
constexpr char kChild[] = "KESTRIN_TEST_DRAW_PAGE";

// What this test does as the child process: the test main has run the start-up; a local page is
// drawn in the real web view, which is then destroyed.
void drawLocalPage() {
    InstallTree tree;
    tree.write(u"page.htm"_s,
               ansi(u"<html><head><title>done</title></head><body>"
                    "<p style=\"font-family:'Bwgrkn';font-size:40px\">pa,nta de. dokima,zete(</p>"
                    "</body></html>"_s));
    QtWebView view(nullptr);
    view.resize(600, 200);
    view.show();
    bool loaded = false;
    view.NavigateComplete = [&] { loaded = true; };
    view.Navigate(tree.root() + u"/page.htm"_s);
    ASSERT_TRUE(waitUntil([&] { return loaded && view.LocationName() == u"done"_s; }, kPlatformWait));
    // The first frames are drawn: the page's text reaches the widget.
    EXPECT_TRUE(waitUntil(
        [&] {
            const QImage image = view.grab().toImage();
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (qGray(image.pixel(x, y)) < 128) return true;
            return false;
        },
        kPlatformWait));
}

QStringList entriesBelow(const QString& folder) {
    QStringList out;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) out << it.next().mid(folder.size() + 1);
    return out;
}

// An X server of this test's own, with the GL of the system's driver as a desktop has it (the
// offscreen platform of the other tests draws without GL). On a busy machine it may take a while to
// start: it is waited for as long as it takes (the test's own time limit holds). Its display is
// empty, and `error` says why, when it could not start.
class OwnXServer {
public:
    OwnXServer() {
        const QString xvfb = QStandardPaths::findExecutable(u"Xvfb"_s);
        if (xvfb.isEmpty()) {
            error_ = "Xvfb is not installed (scripts/install-deps installs it)";
            return;
        }
        // With -displayfd the server picks a free display and writes its number once it is ready.
        server_.start(
            xvfb, {u"-displayfd"_s, u"1"_s, u"-screen"_s, u"0"_s, u"800x600x24"_s, u"-nolisten"_s, u"tcp"_s});
        if (!server_.waitForStarted(-1)) {
            error_ = "Xvfb did not start: " + server_.errorString().toStdString();
            return;
        }
        QByteArray number;
        while (!number.endsWith('\n')) {
            if (!server_.waitForReadyRead(-1)) {
                error_ = "Xvfb ended before it was ready: " + server_.readAllStandardError().toStdString();
                return;
            }
            number += server_.readAllStandardOutput();
        }
        display_ = u":"_s + QString::fromLatin1(number.trimmed());
    }
    ~OwnXServer() {
        server_.terminate();
        if (!server_.waitForFinished(10000)) server_.kill();
        server_.waitForFinished(10000);
    }
    QString display() const { return display_; }
    const std::string& error() const { return error_; }

private:
    QProcess server_;
    QString display_;
    std::string error_;
};

// The test program runs itself again as the child, on the X server, in an environment whose home
// and cache, configuration, data and state folders are one empty folder, and without the variables
// that the start-up sets, so that the child's own start-up is what keeps that folder empty.
TEST(WebViewStartUp, APageDrawnInTheWebViewLeavesNothingInTheUsersFolders) {
    if (qEnvironmentVariableIsSet(kChild)) {
        drawLocalPage();
        return;
    }
    OwnXServer x;
    ASSERT_FALSE(x.display().isEmpty()) << x.error();
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString& name : env.keys())
        if (name.startsWith(u"MESA_"_s) || name == u"FONTCONFIG_FILE"_s || name == u"XAUTHORITY"_s)
            env.remove(name);
    env.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
    env.insert(u"DISPLAY"_s, x.display());
    env.insert(u"HOME"_s, home.path());
    env.insert(u"XDG_CACHE_HOME"_s, home.path() + u"/.cache"_s);
    env.insert(u"XDG_CONFIG_HOME"_s, home.path() + u"/.config"_s);
    env.insert(u"XDG_DATA_HOME"_s, home.path() + u"/.local/share"_s);
    env.insert(u"XDG_STATE_HOME"_s, home.path() + u"/.local/state"_s);
    env.insert(QString::fromLatin1(kChild), u"1"_s);
    // Under the sanitizers the child checks no leaks: Mesa's GL driver, which drawing on the X server
    // loads, is unloaded before that check runs, so that what it keeps shows as leaks of no known
    // library. The other web-view tests check the same start-up and view for leaks.
    env.insert(u"ASAN_OPTIONS"_s, env.value(u"ASAN_OPTIONS"_s) + u":detect_leaks=0"_s);
    const ::testing::TestInfo* self = ::testing::UnitTest::GetInstance()->current_test_info();
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {u"--gtest_filter="_s + QString::fromLatin1(self->test_suite_name()) + u'.' +
                 QString::fromLatin1(self->name())});
    ASSERT_TRUE(child.waitForFinished(90000));
    const QByteArray output = child.readAll();
    ASSERT_EQ(child.exitStatus(), QProcess::NormalExit) << output.toStdString();
    ASSERT_EQ(child.exitCode(), 0) << output.toStdString();
    ASSERT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
    EXPECT_EQ(entriesBelow(home.path()), QStringList());
}

}  // namespace
}  // namespace kestrin::test
