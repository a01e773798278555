// The program's start-up: with a fresh home, it and a page drawn in the web view leave nothing in
// the user's folders (the GL driver's shader cache included).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDirIterator>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>
#include <string>

#include "platform/web_view.h"
#include "support/test_env.h"
#include "support/x_screen.h"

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

// The test program runs itself again as the child, on the X server, in an environment whose home
// and cache, configuration, data and state folders are one empty folder, and without the variables
// that the start-up sets, so that the child's own start-up is what keeps that folder empty.
TEST(WebViewStartUp, APageDrawnInTheWebViewLeavesNothingInTheUsersFolders) {
    if (qEnvironmentVariableIsSet(kChild)) {
        drawLocalPage();
        return;
    }
    OwnXServer x;
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(u"FONTCONFIG_FILE"_s);
    env.insert(u"HOME"_s, home.path());
    env.insert(u"XDG_CACHE_HOME"_s, home.path() + u"/.cache"_s);
    env.insert(u"XDG_CONFIG_HOME"_s, home.path() + u"/.config"_s);
    env.insert(u"XDG_DATA_HOME"_s, home.path() + u"/.local/share"_s);
    env.insert(u"XDG_STATE_HOME"_s, home.path() + u"/.local/state"_s);
    ASSERT_NO_FATAL_FAILURE(runOnScreen(x, kChild, env));
    EXPECT_EQ(entriesBelow(home.path()), QStringList());
}

}  // namespace
}  // namespace kestrin::test
