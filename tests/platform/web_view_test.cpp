// The real web viewer on local pages. Each test starts the web engine (about half a second);
// they run headless on the offscreen platform, as ctest sets it.
#include "platform/web_view.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>

#include "common/install_folder.h"
#include "library/frm_browser.h"
#include "support/test_env.h"

namespace kestrin::test {
namespace {

class WebViewTest : public WindowTest {
protected:
    InstallTree tree;
};

TEST_F(WebViewTest, LocalPageTitleFollowsBusyThenThePageScriptInWindows1252) {
    // A generated page: Windows-1252 bytes, no declared encoding, a script that sets the title.
    tree.write(QStringLiteral("\\modules\\TC\\temp.htm"),
               ansi(QStringLiteral("<html><head><title>Genèse</title></head><body><p>Ésaïe</p>"
                                   "<script>document.title = 'Page ' + document.title;</script>"
                                   "</body></html>")));
    frmBrowser->cboAddress->setText(installPath(QStringLiteral("\\modules\\tc\\TEMP.htm")));
    EXPECT_TRUE(frmBrowser->Visible());
    EXPECT_EQ(frmBrowser->Caption(), QString());
    frmBrowser->timTimer_Timer();
    EXPECT_EQ(frmBrowser->Caption(), QStringLiteral("Traitement en cours..."));
    EXPECT_TRUE(QTest::qWaitFor([] { return frmBrowser->Caption() == u"Page Genèse"; }, 20000))
        << frmBrowser->Caption().toStdString();
    EXPECT_TRUE(QTest::qWaitFor([] { return !frmBrowser->timTimer->Enabled(); }, 5000));
    EXPECT_EQ(frmBrowser->cboAddress->ListCount(), 0);
}

// Without a network (here: a port nobody listens on), the viewer shows a short French page and
// keeps the address it was asked for.
TEST_F(WebViewTest, AnAddressThatCannotBeLoadedShowsAFrenchPage) {
    QtWebView view(nullptr);
    view.resize(400, 300);
    view.show();
    int downloads = 0;
    view.DownloadComplete = [&] { ++downloads; };
    const QString address = QStringLiteral("http://127.0.0.1:9/livre?a=1&b=<2>");
    view.Navigate(address);
    ASSERT_TRUE(QTest::qWaitFor([&] { return downloads > 0 && !view.Busy(); }, 20000));
    QString text;
    bool read = false;
    auto readText = [&] {
        read = false;
        view.view()->page()->toPlainText([&](const QString& t) {
            text = t;
            read = true;
        });
        return QTest::qWaitFor([&] { return read; }, 5000);
    };
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return readText() && text.contains(u"n'a pas pu être chargée"); }, 10000))
        << text.toStdString();
    EXPECT_EQ(text.trimmed(),
              QStringLiteral("La page http://127.0.0.1:9/livre?a=1&b=%3C2%3E n'a pas pu être chargée."));
    EXPECT_EQ(downloads, 1);
    EXPECT_EQ(view.LocationURL(), QStringLiteral("http://127.0.0.1:9/livre?a=1&b=%3C2%3E"));
}

TEST_F(WebViewTest, AddressesMapToWebOrToFilesBelowTheInstallFolder) {
    QtWebView view(nullptr);
    view.resolveLocalPath = [](const QString& p) { return resolvePath(p); };
    const QString root = installFolder();
    struct Case {
        QString address;
        QString url;  // empty: refused
    };
    const Case cases[] = {
        {QStringLiteral("http://example.org/words.pl?strongs=3056&page=1"),
         QStringLiteral("http://example.org/words.pl?strongs=3056&page=1")},
        {QStringLiteral("https://example.org/a%20b.htm"), QStringLiteral("https://example.org/a%20b.htm")},
        {installPath(QStringLiteral("\\modules\\dictionnaires\\West\\atlas1.jpg")),
         QUrl::fromLocalFile(root + QStringLiteral("/modules/dictionnaires/West/atlas1.jpg"))
             .toString(QUrl::FullyEncoded)},
        {QStringLiteral("javascript:alert(1)"),
         QUrl::fromLocalFile(root + QStringLiteral("/javascript:alert(1)")).toString(QUrl::FullyEncoded)},
        {installPath(QStringLiteral("\\..\\secret.htm")), QString()},
        {QStringLiteral("file://") + installPath(QStringLiteral("\\..\\secret.htm")), QString()},
        {QStringLiteral("C:\\Windows\\win.ini"), QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(view.urlFor(c.address).toString(QUrl::FullyEncoded), c.url) << c.address.toStdString();

    // A refused address shows an empty page, not the file.
    const QString outsideName = QFileInfo(tree.root()).fileName() + QStringLiteral("-secret.htm");
    const QString outside = QFileInfo(tree.root()).path() + u'/' + outsideName;
    QFile f(outside);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<html><head><title>Secret</title></head></html>");
    f.close();
    view.Navigate(installPath(QStringLiteral("\\..\\") + outsideName));
    EXPECT_TRUE(view.Busy());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !view.Busy(); }, 20000));
    EXPECT_EQ(view.LocationURL(), QStringLiteral("about:blank"));
    EXPECT_NE(view.LocationName(), QStringLiteral("Secret"));
    QFile::remove(outside);
}

TEST_F(WebViewTest, SoundAddressPlaysWithoutLeavingThePageAndStopsWithTheWindow) {
    tree.write(QStringLiteral("\\modules\\TC\\temp.htm"), ansi(QStringLiteral("<title>Lecture</title>")));
    tree.write(QStringLiteral("\\audio\\01_genesis_001.mp3"), QByteArray("not really audio"));
    frmBrowser->setVisible(false);
    frmBrowser->setVisible(false);
    frmBrowser->cboAddress->setText(installPath(QStringLiteral("\\modules\\TC\\temp.htm")));
    ASSERT_TRUE(QTest::qWaitFor([] { return frmBrowser->Caption() == u"Lecture"; }, 20000));

    auto* view = dynamic_cast<QtWebView*>(frmBrowser->brwWebBrowser);
    ASSERT_NE(view, nullptr);
    const QString sound = installPath(QStringLiteral("\\audio\\01_genesis_001.mp3"));
    frmBrowser->cboAddress->setText(sound);
    frmBrowser->setVisible(false);
    EXPECT_FALSE(frmBrowser->Visible());
    EXPECT_EQ(view->soundSource(),
              QUrl::fromLocalFile(tree.root() + QStringLiteral("/audio/01_genesis_001.mp3")));
    EXPECT_FALSE(view->Busy());
    EXPECT_EQ(view->LocationName(), sound);
    EXPECT_TRUE(QTest::qWaitFor(
        [] { return frmBrowser->Caption() == installPath(QStringLiteral("\\audio\\01_genesis_001.mp3")); },
        5000));

    // A new address ends the sound; so does unloading the window.
    frmBrowser->cboAddress->setText(installPath(QStringLiteral("\\modules\\TC\\temp.htm")));
    EXPECT_TRUE(view->soundSource().isEmpty());
    frmBrowser->cboAddress->setText(sound);
    EXPECT_FALSE(view->soundSource().isEmpty());
    frmBrowser.Unload();
    EXPECT_TRUE(view->soundSource().isEmpty());
}

}  // namespace
}  // namespace kestrin::test
