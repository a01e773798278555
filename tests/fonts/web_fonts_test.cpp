// The generated pages name the legacy families; the web view must draw them with our fonts.
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>

#include "platform/web_view.h"
#include "support/test_env.h"

using namespace Qt::StringLiterals;

using namespace kestrin;

namespace {

int inkPixels(const QImage& img) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 128) ++n;
    return n;
}

QImage renderPage(test::InstallTree& tree, const QString& family) {
    const QString html =
        u"<html><head><title>done</title></head><body style='margin:0;background:#fff'>"
        "<p style=\"font-family:'%1';font-size:40px;color:#000\">pa,nta de. dokima,zete(</p></body></html>"_s
            .arg(family);
    tree.write("page.htm", test::ansi(html));
    QtWebView view(nullptr);
    view.resize(700, 150);
    view.show();
    bool done = false;
    view.NavigateComplete = [&] { done = true; };
    view.Navigate(tree.root() + "/page.htm");
    EXPECT_TRUE(test::waitUntil([&] { return done && view.LocationName() == u"done"; }, test::kPlatformWait));
    // The page's frame reaches the widget in the engine's own time: drawn once it holds ink.
    QImage image;
    EXPECT_TRUE(test::waitUntil(
        [&] {
            image = view.grab().toImage();
            return inkPixels(image) > 100;
        },
        test::kPlatformWait));
    return image;
}

}  // namespace

TEST(WebViewFonts, PagesDrawTheGreekCodingWithOurFont) {
    test::InstallTree tree;
    const QImage greek = renderPage(tree, "Bwgrkn");
    const QImage latin = renderPage(tree, "DejaVu Sans");
    ASSERT_GT(inkPixels(latin), 100) << "the web view drew nothing";
    EXPECT_GT(inkPixels(greek), 100);
    EXPECT_NE(greek, latin);
}
