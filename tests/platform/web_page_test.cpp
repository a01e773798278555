// The real web viewer's pages: each report of the engine's belongs to the load it reports, however
// the page that carries it was used before; what the engine stops with no document of its own; and
// what is on screen, drawn and offered while a page loads.
#include "platform/web_page.h"

#include <signal.h>

#include <QApplication>
#include <QFileInfo>
#include <QMenu>
#include <QPointer>
#include <QStandardPaths>
#include <QTest>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>
#include <functional>
#include <memory>

#include "common/install_folder.h"
#include "platform/loading_line.h"
#include "platform/web_view.h"
#include "support/loopback_server.h"
#include "support/test_env.h"
#include "support/web_views.h"

using namespace Qt::StringLiterals;

namespace kestrin::test {
namespace {

class WebViewPages : public WindowTest {
protected:
    InstallTree tree;
};

QString pagePath(const QString& title) { return u"\\modules\\TC\\"_s + title.toLower() + u".htm"_s; }

// Waits until the view is idle with `ends` ends reported in all, then checks that it stays so, on
// the page named `title`, its line gone, holding at most two pages.
void expectIdleOn(QtWebView& view, DownloadCount& count, const QString& title, int ends) {
    ASSERT_TRUE(waitUntil([&] { return !view.Busy() && count.ends >= ends; }, kPlatformWait))
        << "busy: " << view.Busy() << ", ends: " << count.ends << " of " << ends;
    ASSERT_NO_FATAL_FAILURE(settle(view));
    EXPECT_EQ(count.ends, ends);
    EXPECT_FALSE(view.Busy());
    EXPECT_EQ(view.LocationName(), title);
    EXPECT_TRUE(lineOff(view));
    EXPECT_LE(view.pageCount(), 2);
}

// Has the view go to the small page `title`, written or kept, and waits for it: the `ends`th end.
void showPage(QtWebView& view, DownloadCount& count, bool kept, const QString& title, int ends) {
    goToPage(view, kept, pagePath(title), smallPage(title));
    ASSERT_NO_FATAL_FAILURE(expectIdleOn(view, count, title, ends));
}

// A view of 400 × 300 pixels on screen, and the ends it reports.
struct ShownView {
    ShownView() : count(view) {
        view.resize(400, 300);
        view.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&view, kPlatformWait));
    }
    InstallView view;
    DownloadCount count;
};

// Has the view show the pages Un then Deux, written or kept: two ends.
void showUnThenDeux(QtWebView& view, DownloadCount& count, bool kept) {
    ASSERT_NO_FATAL_FAILURE(showPage(view, count, kept, u"Un"_s, 1));
    ASSERT_NO_FATAL_FAILURE(showPage(view, count, kept, u"Deux"_s, 2));
}

// Chooses the entry `text` of the menu of the page in view.
void choose(QtWebView& view, const QString& text) {
    const std::unique_ptr<QMenu> menu(view.pageMenu());
    for (QAction* a : menu->actions())
        if (a->text() == text) a->trigger();
}

// Has the view go to the page Quatre in the very turn the engine reports `status` of a load of the
// page Trois, right after the control has heard it (once).
struct QuatreWhenReported {
    QuatreWhenReported(QtWebView& v, bool kept, QWebEngineLoadingInfo::LoadStatus status) : view(v) {
        view.engineReported = [this, kept, status](QWebEngineView*, const QWebEngineLoadingInfo& info) {
            if (asked || info.status() != status || !info.url().path().endsWith(u"trois.htm"_s)) return;
            asked = true;
            goToPage(view, kept, pagePath(u"Quatre"_s), smallPage(u"Quatre"_s));
        };
    }
    ~QuatreWhenReported() { view.engineReported = nullptr; }
    QtWebView& view;
    bool asked = false;
};

// A page reused for its renderer carries nothing of its past: whatever it did before (a link it
// refused, a blank page it loaded, a script that never returns, a renderer that ended), each
// navigation ends once on the page it asked for, written or kept alike.
TEST_F(WebViewPages, EachNavigationEndsOnItsOwnPageWhateverItsPageDidBefore) {
    LoopbackServer server;
    server.page("/resultat?q=1", "<html><head><title>GET</title></head><body>GET</body></html>");
    server.page("/envoi", "<html><head><title>POST</title></head><body>POST</body></html>");
    // A local page's form does not reach the web (the engine denies it): forms are web pages'.
    server.page("/formulaire.htm",
                "<html><head><title>Formulaire</title></head><body>"
                "<form id='g' action='/resultat' method='get'><input name='q' value='1'></form>"
                "<form id='p' action='/envoi' method='post'><input name='q' value='2'></form></body></html>");
    struct Case {
        const char* name;
        std::function<void(QtWebView&, DownloadCount&, bool kept)> run;
    };
    const Case cases[] = {
        {"a link clicked, then Actualiser, the same address again, and the page's own reload",
         [](QtWebView& view, DownloadCount& count, bool kept) {
             putPage(kept, pagePath(u"Lien"_s), smallPage(u"Lien"_s));
             goToPage(view, kept, pagePath(u"Un"_s),
                      u"<html><head><title>Un</title></head><body><a id='l' href='lien.htm'>lien</a>"
                      u"</body></html>"_s);
             ASSERT_NO_FATAL_FAILURE(expectIdleOn(view, count, u"Un"_s, 1));
             view.page()->runJavaScript(u"document.getElementById('l').click()"_s);
             ASSERT_NO_FATAL_FAILURE(expectIdleOn(view, count, u"Lien"_s, 2));
             choose(view, u"Actualiser"_s);
             ASSERT_NO_FATAL_FAILURE(expectIdleOn(view, count, u"Lien"_s, 3));
             view.Navigate(installPath(pagePath(u"Lien"_s)));
             ASSERT_NO_FATAL_FAILURE(expectIdleOn(view, count, u"Lien"_s, 4));
             view.page()->runJavaScript(u"location.reload()"_s);
             ASSERT_NO_FATAL_FAILURE(expectIdleOn(view, count, u"Lien"_s, 5));
         }},
        {"a navigation asked for in the turn the engine reports the end of a load a step back stopped",
         [](QtWebView& view, DownloadCount& count, bool kept) {
             ASSERT_NO_FATAL_FAILURE(showUnThenDeux(view, count, kept));
             const QuatreWhenReported quatre(view, kept, QWebEngineLoadingInfo::LoadStoppedStatus);
             goToPage(view, kept, pagePath(u"Trois"_s), largePage(u"Trois"_s));
             ASSERT_TRUE(waitUntilLoading(view, u"trois.htm"_s));
             view.GoBack();
             ASSERT_NO_FATAL_FAILURE(expectIdleOn(view, count, u"Quatre"_s, 5));
             EXPECT_TRUE(quatre.asked);
         }},
        {"a load stopped, then its address asked for again in the same turn",
         [](QtWebView& view, DownloadCount& count, bool kept) {
             ASSERT_NO_FATAL_FAILURE(showPage(view, count, kept, u"Un"_s, 1));
             goToPage(view, kept, pagePath(u"Deux"_s), largePage(u"Deux"_s));
             ASSERT_TRUE(waitUntilLoading(view, u"deux.htm"_s));
             view.Stop();
             goToPage(view, kept, pagePath(u"Deux"_s), smallPage(u"Deux"_s));
             ASSERT_NO_FATAL_FAILURE(expectIdleOn(view, count, u"Deux"_s, 3));
             EXPECT_EQ(scriptValue(view, u"document.body.innerText"_s).toString().trimmed(), u"Deux"_s);
         }},
        {"a navigation asked for in the turn the engine reports that the page asked for has come",
         [](QtWebView& view, DownloadCount& count, bool kept) {
             ASSERT_NO_FATAL_FAILURE(showUnThenDeux(view, count, kept));
             const QuatreWhenReported quatre(view, kept, QWebEngineLoadingInfo::LoadSucceededStatus);
             goToPage(view, kept, pagePath(u"Trois"_s), smallPage(u"Trois"_s));
             ASSERT_NO_FATAL_FAILURE(expectIdleOn(view, count, u"Quatre"_s, 4));
             EXPECT_TRUE(quatre.asked);
         }},
        {"a page whose script never returns, held as the page before, then two navigations",
         [](QtWebView& view, DownloadCount& count, bool kept) {
             ASSERT_NO_FATAL_FAILURE(showPage(view, count, kept, u"Un"_s, 1));
             const QPointer<QWebEnginePage> un = view.page();
             ASSERT_NO_FATAL_FAILURE(showPage(view, count, kept, u"Deux"_s, 2));
             un->runJavaScript(u"setTimeout(function () { for (;;) {} }, 0)"_s);
             ASSERT_NO_FATAL_FAILURE(showPage(view, count, kept, u"Trois"_s, 3));
             ASSERT_NO_FATAL_FAILURE(showPage(view, count, kept, u"Quatre"_s, 4));
         }},
        {"a held page whose renderer is killed, then a step back",
         [](QtWebView& view, DownloadCount& count, bool kept) {
             ASSERT_NO_FATAL_FAILURE(showPage(view, count, kept, u"Un"_s, 1));
             const QPointer<QWebEnginePage> un = view.page();
             ASSERT_NO_FATAL_FAILURE(showPage(view, count, kept, u"Deux"_s, 2));
             const qint64 pid = un->renderProcessPid();
             ASSERT_GT(pid, 0);
             ASSERT_NE(pid, view.page()->renderProcessPid());
             bool ended = false;
             QObject::connect(un, &QWebEnginePage::renderProcessTerminated, &view, [&] { ended = true; });
             ::kill(pid_t(pid), SIGKILL);
             ASSERT_TRUE(waitUntil([&] { return ended; }, kPlatformWait));
             view.GoBack();
             ASSERT_NO_FATAL_FAILURE(expectIdleOn(view, count, u"Un"_s, 3));
             EXPECT_EQ(scriptValue(view, u"document.body.innerText"_s).toString().trimmed(), u"Un"_s);
         }},
        {"a form of a web page sent, by GET then by POST, each followed by a step back",
         [&server](QtWebView& view, DownloadCount& count, bool kept) {
             ASSERT_NO_FATAL_FAILURE(showPage(view, count, kept, u"Un"_s, 1));
             view.Navigate(server.address(u"/formulaire.htm"_s));
             ASSERT_NO_FATAL_FAILURE(expectIdleOn(view, count, u"Formulaire"_s, 2));
             view.page()->runJavaScript(u"document.getElementById('g').submit()"_s);
             ASSERT_NO_FATAL_FAILURE(expectIdleOn(view, count, u"GET"_s, 3));
             view.GoBack();
             ASSERT_NO_FATAL_FAILURE(expectIdleOn(view, count, u"Formulaire"_s, 4));
             view.page()->runJavaScript(u"document.getElementById('p').submit()"_s);
             ASSERT_NO_FATAL_FAILURE(expectIdleOn(view, count, u"POST"_s, 5));
             view.GoBack();
             ASSERT_NO_FATAL_FAILURE(expectIdleOn(view, count, u"Formulaire"_s, 6));
             view.GoBack();
             ASSERT_NO_FATAL_FAILURE(expectIdleOn(view, count, u"Un"_s, 7));
         }},
    };
    for (const Case& c : cases) {
        for (const bool kept : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (kept ? ", kept pages" : ", written pages"));
            ShownView onScreen;
            QtWebView& view = onScreen.view;
            DownloadCount& count = onScreen.count;
            c.run(view, count, kept);
            if (HasFatalFailure()) return;
        }
    }
}

// An address the engine stops with no document of its own (a file it would download, an address
// whose scheme it does not serve) ends once on its French page, named after it, in a new view and
// after two pages; nothing is saved.
TEST_F(WebViewPages, AnAddressTheEngineStopsWithNoDocumentShowsItsFrenchPage) {
    for (const char* file : {"archive.zip", "donnees.bin", "livre.pdf"})
        tree.write(u"\\ref\\"_s + QString::fromLatin1(file),
                   QByteArray("%PDF-1.4\n\x01\x02\x03 PK\x03\x04", 16));
    const QString downloads = QWebEngineProfile::defaultProfile()->downloadPath();
    const auto local = [](const char* file) {
        const QString path = installPath(u"\\ref\\"_s + QString::fromLatin1(file));
        return std::pair{path, QUrl::fromLocalFile(resolvePath(path)).toDisplayString()};
    };
    const std::pair<QString, QString> addresses[] = {local("archive.zip"),
                                                     local("donnees.bin"),
                                                     local("livre.pdf"),
                                                     {u"ftp://127.0.0.1:9/"_s, u"ftp://127.0.0.1:9/"_s}};
    for (const bool afterTwoPages : {false, true}) {
        for (const auto& [address, name] : addresses) {
            SCOPED_TRACE(address.toStdString() + (afterTwoPages ? ", after two pages" : ", in a new view"));
            ShownView onScreen;
            QtWebView& view = onScreen.view;
            DownloadCount& count = onScreen.count;
            int ends = 0;
            if (afterTwoPages) {
                ASSERT_NO_FATAL_FAILURE(showPage(view, count, false, u"Un"_s, ++ends));
                ASSERT_NO_FATAL_FAILURE(showPage(view, count, false, u"Deux"_s, ++ends));
            }
            view.Navigate(address);
            EXPECT_TRUE(view.Busy());
            ASSERT_NO_FATAL_FAILURE(expectIdleOn(view, count, name, ++ends));
            EXPECT_EQ(scriptValue(view, u"document.body.innerText"_s).toString().trimmed(),
                      u"La page "_s + name + u" n'a pas pu être chargée."_s);
            if (afterTwoPages) {
                view.GoBack();
                ASSERT_NO_FATAL_FAILURE(expectIdleOn(view, count, u"Deux"_s, ++ends));
            }
            for (const char* file : {"archive.zip", "donnees.bin", "livre.pdf"})
                EXPECT_FALSE(QFileInfo::exists(downloads + u'/' + QString::fromLatin1(file))) << file;
        }
    }
}

// A right click on the page in view shows the page's French menu; F5 asks for the page again and
// Alt+Left steps back, through the control, as the menu's entries do.
TEST_F(WebViewPages, TheMenuAndKeysOfAPageGoThroughTheControl) {
    ShownView onScreen;
    QtWebView& view = onScreen.view;
    DownloadCount& count = onScreen.count;
    ASSERT_NO_FATAL_FAILURE(showPage(view, count, false, u"Un"_s, 1));
    ASSERT_NO_FATAL_FAILURE(showPage(view, count, false, u"Deux"_s, 2));
    ASSERT_NO_FATAL_FAILURE(showPage(view, count, false, u"Trois"_s, 3));
    QStringList shown;
    // The menu, once shown, is read and closed.
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, &view, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        for (const QAction* a : menu->actions())
            if (!a->isSeparator()) shown << a->text() + (a->isEnabled() ? u""_s : u" (grisé)"_s);
        menu->close();
    });
    look.start(5);
    QWidget* page = view.view()->focusProxy();
    ASSERT_NE(page, nullptr);
    QTest::mouseClick(page, Qt::RightButton, {}, QPoint(100, 100));
    ASSERT_TRUE(waitUntil([&] { return !shown.isEmpty(); }, kPlatformWait));
    look.stop();
    EXPECT_EQ(shown,
              QStringList({u"Précédent"_s, u"Actualiser"_s, u"Copier (grisé)"_s, u"Tout sélectionner"_s}));

    tree.write(pagePath(u"Deux"_s), ansi(smallPage(u"Deux à nouveau"_s)));
    // Shortcuts act in the active window.
    view.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view, kPlatformWait));
    view.view()->setFocus();
    QTest::keyClick(view.view()->focusProxy(), Qt::Key_Left, Qt::AltModifier);
    ASSERT_NO_FATAL_FAILURE(expectIdleOn(view, count, u"Deux"_s, 4));
    view.view()->setFocus();
    QTest::keyClick(view.view()->focusProxy(), Qt::Key_F5);
    EXPECT_TRUE(view.Busy());
    ASSERT_NO_FATAL_FAILURE(expectIdleOn(view, count, u"Deux à nouveau"_s, 5));
}

// While a page loads out of sight, the page on screen is the page in view: the one raised over the
// others, and the one whose colour the view shows beneath the line. A page takes the view's place
// once drawn: the moment it is raised, the view shows it (a kept page, laid out whole when shown, is
// drawn some frames after its first one has begun).
TEST_F(WebViewPages, ThePageOnScreenIsThePageInViewAndIsDrawn) {
    LoopbackServer server;
    server.hold("/lente.htm");
    ShownView onScreen;
    QtWebView& view = onScreen.view;
    DownloadCount& count = onScreen.count;
    const auto coloured = [](QString page, const char* colour) {
        return page.replace(u"<body>"_s,
                            u"<body style='background: "_s + QString::fromLatin1(colour) + u"'>"_s);
    };
    const auto colourOnScreen = [&] {
        const QImage image = view.grab().toImage();
        // In the page's margin, beneath the line and beside any text.
        return QColor(image.pixel(3, image.height() - 5)).name();
    };
    const auto raisedPage = [&] {
        // The children are in their order of stacking, the highest last.
        QWebEngineView* top = nullptr;
        for (QObject* child : view.children())
            if (auto* page = dynamic_cast<QWebEngineView*>(child); page && page->isVisible()) top = page;
        return top;
    };
    int ends = 0;
    goToPage(view, false, pagePath(u"Verte"_s), coloured(smallPage(u"Verte"_s), "#00ff00"));
    ASSERT_NO_FATAL_FAILURE(expectIdleOn(view, count, u"Verte"_s, ++ends));
    ASSERT_TRUE(waitUntil([&] { return colourOnScreen() == u"#00ff00"_s; }, kPlatformWait))
        << colourOnScreen().toStdString();

    // A kept page loads hidden: the page in view stays on screen until it is drawn.
    const struct {
        const char* name;
        bool kept;
        QString page;
    } loads[] = {
        {"a large kept page", true, coloured(largePage(u"Rouge"_s), "#ff0000")},
        {"a small written page", false, coloured(smallPage(u"Rouge"_s), "#ff0000")},
        {"a large written page", false, coloured(largePage(u"Rouge"_s), "#ff0000")},
    };
    for (const auto& load : loads) {
        SCOPED_TRACE(load.name);
        QWebEngineView* was = view.view();
        goToPage(view, load.kept, pagePath(u"Rouge"_s), load.page);
        if (load.kept) {
            ASSERT_TRUE(waitUntilLoading(view, u"rouge.htm"_s));
            EXPECT_EQ(raisedPage(), view.view());
            EXPECT_EQ(colourOnScreen(), u"#00ff00"_s);
        }
        ASSERT_TRUE(waitUntil([&] { return view.view() != was; }, kPlatformWait));
        EXPECT_EQ(colourOnScreen(), u"#ff0000"_s);
        EXPECT_EQ(raisedPage(), view.view());
        ASSERT_NO_FATAL_FAILURE(expectIdleOn(view, count, u"Rouge"_s, ++ends));
        goToPage(view, false, pagePath(u"Verte"_s), coloured(smallPage(u"Verte"_s), "#00ff00"));
        ASSERT_NO_FATAL_FAILURE(expectIdleOn(view, count, u"Verte"_s, ++ends));
    }

    // A web page whose answer is held.
    ASSERT_NO_FATAL_FAILURE(navigateUntilAsked(view, server, "/lente.htm", "/lente.htm"));
    EXPECT_TRUE(view.Busy());
    EXPECT_EQ(raisedPage(), view.view());
    EXPECT_EQ(colourOnScreen(), u"#00ff00"_s);
    server.release();
    ASSERT_TRUE(waitUntil([&] { return !view.Busy(); }, kPlatformWait));
    EXPECT_EQ(raisedPage(), view.view());
}

// A page drawn as it loads takes the view's place once its first part is drawn, while it still loads
// (here a web page whose picture never comes); the page before it stays held, so that a step back
// then is at once.
TEST_F(WebViewPages, APageShowsItsFirstPartWhileItLoads) {
    LoopbackServer server;
    server.hang("/attente.png");
    server.page(
        "/longue.htm",
        "<html><head><title>Longue</title></head><body><p>Longue</p><img src='/attente.png'></body></html>");
    ShownView onScreen;
    QtWebView& view = onScreen.view;
    DownloadCount& count = onScreen.count;
    ASSERT_NO_FATAL_FAILURE(showPage(view, count, false, u"Un"_s, 1));
    QWebEngineView* before = view.view();
    view.Navigate(server.address(u"/longue.htm"_s));
    ASSERT_TRUE(waitUntil([&] { return view.view() != before; }, kPlatformWait));
    EXPECT_TRUE(view.Busy());
    EXPECT_EQ(view.LocationName(), u"Longue"_s);
    EXPECT_TRUE(lineOff(view));
    view.GoBack();
    EXPECT_FALSE(view.Busy());
    EXPECT_EQ(view.LocationName(), u"Un"_s);
    ASSERT_NO_FATAL_FAILURE(expectIdleOn(view, count, u"Un"_s, 3));
}

// A kept page in a view that shows no page yet (a window just opened) loads hidden, as in one that
// does: seen from the page, its first script finds it hidden.
TEST_F(WebViewPages, AKeptPageLoadsHiddenInAViewThatShowsNoPageYet) {
    ShownView onScreen;
    QtWebView& view = onScreen.view;
    DownloadCount& count = onScreen.count;
    showKept(view,
             u"<html><head><title>x</title><script>document.title = document.visibilityState;</script>"
             u"</head><body><p>Gardée</p></body></html>"_s);
    ASSERT_NO_FATAL_FAILURE(expectIdleOn(view, count, u"hidden"_s, 1));
    EXPECT_EQ(scriptValue(view, u"document.visibilityState"_s).toString(), u"visible"_s);
}

// Hosts the engine can reach are pages: an IPv6 address (here the loopback's, as IPv4 mapped in
// IPv6) and a host written with its final dot.
TEST_F(WebViewPages, AnIPv6HostAndAHostWithItsFinalDotArePages) {
    LoopbackServer server;
    server.page("/page.htm", "<html><head><title>Servie</title></head><body>Servie</body></html>");
    const QString port = server.address(QString()).section(u':', 2);
    InstallView view;
    view.show();
    DownloadCount count(view);
    int ends = 0;
    for (const QString& host : {u"[::ffff:127.0.0.1]"_s, u"127.0.0.1."_s}) {
        SCOPED_TRACE(host.toStdString());
        EXPECT_TRUE(QtWebView::canBeAPage(QUrl(u"http://"_s + host + u':' + port + u"/page.htm"_s)));
        view.Navigate(u"http://"_s + host + u':' + port + u"/page.htm"_s);
        ASSERT_NO_FATAL_FAILURE(expectIdleOn(view, count, u"Servie"_s, ++ends));
    }
}

}  // namespace
}  // namespace kestrin::test
