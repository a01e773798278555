// The real web viewer's pages: each navigation ends once on its own page, whatever the pages before
// it did; what the engine cannot load or stops with no document of its own; what is on screen at the
// moment a page takes the view, and in a view that cannot be seen; what is offered while a page loads.
#include "platform/web_page.h"

#include <signal.h>

#include <QApplication>
#include <QChildEvent>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QVBoxLayout>
#include <QWebEngineHistory>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>
#include <functional>
#include <memory>
#include <optional>

#include "common/install_folder.h"
#include "common/text_file.h"
#include "platform/loading_line.h"
#include "platform/page_drawing.h"
#include "platform/web_view.h"
#include "support/loopback_server.h"
#include "support/page_script.h"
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

// The engine pages of `view`, each with its role, address and state, for a failure to name them.
QString enginePagesOf(QtWebView& view) {
    QStringList pages;
    for (QObject* child : view.children()) {
        auto* page = dynamic_cast<QWebEngineView*>(child);
        if (!page) continue;
        const QString role = page == view.view()             ? u"in view"_s
                             : page == view.loadingView()    ? u"loading"_s
                             : page->history()->count() == 0 ? u"no document (ready?)"_s
                                                             : u"held or let go"_s;
        pages << u"%1 %2 %3 lifecycle %4"_s
                     .arg(role, page->url().toString(), page->isHidden() ? u"hidden"_s : u"shown"_s)
                     .arg(int(page->page()->lifecycleState()));
    }
    return u"%1 pages: "_s.arg(pages.size()) + pages.join(u"; "_s);
}

// Waits until the view is idle with `ends` ends reported in all, then checks that it stays so, on
// the page named `title`, its line gone, with nothing of the control's left in its document, and
// that it comes to hold at most three engine pages (the page in view, the page before and the page
// kept ready): the pages let go during the load go once the window has drawn the page that came,
// which on a busy machine may be after the end is reported.
void expectIdleOn(QtWebView& view, DownloadCount& count, const QString& title, int ends) {
    ASSERT_NO_FATAL_FAILURE(waitIdleOn(view, count, title, ends));
    EXPECT_EQ(scriptValue(view,
                          u"(function () { var r = document.documentElement;"
                          u" return document.adoptedStyleSheets.length + ' '"
                          u" + (r ? getComputedStyle(r, '::after').content : 'none'); })()"_s)
                  .toString(),
              u"0 none"_s);
    EXPECT_TRUE(pagesAtMost(view, 3)) << enginePagesOf(view).toStdString();
}

// Has the view go to the small page `title`, written or kept, and waits for it: the `ends`th end.
void showPage(QtWebView& view, DownloadCount& count, bool kept, const QString& title, int ends) {
    goToPage(view, kept, pagePath(title), smallPage(title));
    ASSERT_NO_FATAL_FAILURE(expectIdleOn(view, count, title, ends));
}

// Has the view show the pages Un then Deux, written or kept: two ends.
void showUnThenDeux(QtWebView& view, DownloadCount& count, bool kept) {
    ASSERT_NO_FATAL_FAILURE(showPage(view, count, kept, u"Un"_s, 1));
    ASSERT_NO_FATAL_FAILURE(showPage(view, count, kept, u"Deux"_s, 2));
}

// Counts the engine pages that a view gives a load from now on: those that report one (a page kept
// ready for the next navigation is given none).
struct PagesLoaded {
    explicit PagesLoaded(QtWebView& view) {
        view.engineReported = [this](QWebEngineView* page, const QWebEngineLoadingInfo&) {
            if (!pages.contains(page)) pages << page;
        };
    }
    int count() const { return int(pages.size()); }
    QList<const QWebEngineView*> pages;
};

// Keeps the main thread busy for `ms` milliseconds, as a program at work does.
void workFor(int ms) {
    QElapsedTimer work;
    work.start();
    while (work.elapsed() < ms) {
    }
}

// Runs the event loop a turn at a time, with 10 ms of work on the main thread between turns (a busy
// program), until `done` holds; false when it does not within the platform's wait.
bool runSlowly(const std::function<bool()>& done) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > kPlatformWait) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        workFor(10);
    }
    return true;
}

// Has `act` run once, in the very turn the engine reports `status` of a load of the page whose path
// ends with `path`, right after the control has heard it.
struct WhenReported {
    WhenReported(QtWebView& v, const QString& path, QWebEngineLoadingInfo::LoadStatus status,
                 std::function<void()> act)
        : view(v) {
        view.engineReported = [this, path, status, act](QWebEngineView*, const QWebEngineLoadingInfo& info) {
            if (done || info.status() != status || !info.url().path().endsWith(path)) return;
            done = true;
            act();
        };
    }
    ~WhenReported() { view.engineReported = nullptr; }
    QtWebView& view;
    bool done = false;
};

// Kills the renderer of `page` and waits until the engine says so.
void killRenderer(QWebEnginePage* page) {
    const qint64 pid = page->renderProcessPid();
    ASSERT_GT(pid, 0);
    bool ended = false;
    QObject::connect(page, &QWebEnginePage::renderProcessTerminated, page, [&] { ended = true; });
    ::kill(pid_t(pid), SIGKILL);
    ASSERT_TRUE(waitUntil([&] { return ended; }, kPlatformWait));
}

// Kills the renderer of `page` and waits, handling no event (so the engine cannot say so yet), until
// its process has ended.
void killRendererUnheard(QWebEnginePage* page) {
    const qint64 pid = page->renderProcessPid();
    ASSERT_GT(pid, 0);
    ::kill(pid_t(pid), SIGKILL);
    QElapsedTimer clock;
    clock.start();
    while (rendererRuns(pid)) {
        ASSERT_LT(clock.elapsed(), kPlatformWait) << "the renderer did not end";
        QThread::usleep(500);
    }
}

// Chooses the entry `text` of the menu of the page in view.
void choose(QtWebView& view, const QString& text) {
    const std::unique_ptr<QMenu> menu(view.pageMenu());
    for (QAction* a : menu->actions())
        if (a->text() == text) a->trigger();
}

// Has the view go to the page Quatre in the very turn the engine reports `status` of a load of the
// page Trois, right after the control has heard it (once).
struct QuatreWhenReported : WhenReported {
    QuatreWhenReported(QtWebView& v, bool kept, QWebEngineLoadingInfo::LoadStatus status)
        : WhenReported(v, u"trois.htm"_s, status,
                       [&v, kept] { goToPage(v, kept, pagePath(u"Quatre"_s), smallPage(u"Quatre"_s)); }) {}
};

// Un then Deux written at one address (as every result page of the word concordances is), Deux
// holding a link to "#".
void showUnThenDeuxAtOneAddress(QtWebView& view, DownloadCount& count, bool kept) {
    const QString path = pagePath(u"Temp"_s);
    goToPage(view, kept, path, smallPage(u"Un"_s));
    ASSERT_NO_FATAL_FAILURE(expectIdleOn(view, count, u"Un"_s, 1));
    goToPage(view, kept, path,
             u"<html><head><title>Deux</title></head><body style='margin: 0'>"
             u"<a id='l' href='#' style='display: block; height: 100px'>Deux</a></body></html>"_s);
    ASSERT_NO_FATAL_FAILURE(expectIdleOn(view, count, u"Deux"_s, 2));
}

// Clicks the link to "#" of the page in view and waits until the page stands at it.
void clickTheLinkToItsTop(QtWebView& view) {
    QTest::mouseClick(view.view()->focusProxy(), Qt::LeftButton, {}, QPoint(5, 20));
    ASSERT_TRUE(
        waitUntil([&] { return view.view()->url().toString().endsWith(u"temp.htm#"_s); }, kPlatformWait))
        << view.view()->url().toString().toStdString();
}

// Whatever the pages before did (a link refused, a load stopped, a script that never returns, a
// renderer that ended, a move within the page, their own reload), each navigation ends once on the page
// it asked for, written or kept alike.
TEST_F(WebViewPages, EachNavigationEndsOnItsOwnPageWhateverThePagesBeforeDid) {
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
             EXPECT_TRUE(quatre.done);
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
             EXPECT_TRUE(quatre.done);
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
        {"a white page whose script never yields after its load, then a step back and a stop",
         [](QtWebView& view, DownloadCount& count, bool kept) {
             ASSERT_NO_FATAL_FAILURE(showPage(view, count, kept, u"Un"_s, 1));
             const QString loop =
                 u"<html><head><title>Boucle</title><script>addEventListener('load', function () {"
                 u" setTimeout(function () { for (;;) {} }); });</script></head><body></body></html>"_s;
             const auto loopUntilItsLoadHasEnded = [&] {
                 goToPage(view, kept, pagePath(u"Boucle"_s), loop);
                 return waitUntil(
                     [&] {
                         const QWebEngineView* v = view.loadingView();
                         return v && v->url().path().endsWith(u"boucle.htm"_s) && !v->page()->isLoading();
                     },
                     kPlatformWait);
             };
             // The engine says nothing more of such a page: its navigation goes on, the page before
             // in view, until a step back (the browser's "Précédent", Alt+Left) or a stop ends it at
             // once.
             ASSERT_TRUE(loopUntilItsLoadHasEnded());
             EXPECT_TRUE(view.Busy());
             view.GoBack();
             ASSERT_NO_FATAL_FAILURE(expectIdleOn(view, count, u"Un"_s, 3));
             ASSERT_TRUE(loopUntilItsLoadHasEnded());
             EXPECT_TRUE(view.Busy());
             view.Stop();
             ASSERT_NO_FATAL_FAILURE(expectIdleOn(view, count, u"Un"_s, 4));
         }},
        {"a held page whose renderer is killed, then a step back",
         [](QtWebView& view, DownloadCount& count, bool kept) {
             ASSERT_NO_FATAL_FAILURE(showPage(view, count, kept, u"Un"_s, 1));
             const QPointer<QWebEnginePage> un = view.page();
             ASSERT_NO_FATAL_FAILURE(showPage(view, count, kept, u"Deux"_s, 2));
             ASSERT_NE(un->renderProcessPid(), view.page()->renderProcessPid());
             ASSERT_NO_FATAL_FAILURE(killRenderer(un));
             view.GoBack();
             ASSERT_NO_FATAL_FAILURE(expectIdleOn(view, count, u"Un"_s, 3));
             EXPECT_EQ(scriptValue(view, u"document.body.innerText"_s).toString().trimmed(), u"Un"_s);
         }},
        {"a held page whose renderer has ended, then a step back before the engine says so",
         [](QtWebView& view, DownloadCount& count, bool kept) {
             ASSERT_NO_FATAL_FAILURE(showPage(view, count, kept, u"Un"_s, 1));
             const QPointer<QWebEnginePage> un = view.page();
             ASSERT_NO_FATAL_FAILURE(showPage(view, count, kept, u"Deux"_s, 2));
             ASSERT_NO_FATAL_FAILURE(killRendererUnheard(un));
             view.GoBack();
             ASSERT_NO_FATAL_FAILURE(expectIdleOn(view, count, u"Un"_s, 3));
             EXPECT_EQ(scriptValue(view, u"document.body.innerText"_s).toString().trimmed(), u"Un"_s);
         }},
        {"the page in view's renderer killed, then a step back while a large page loads",
         [](QtWebView& view, DownloadCount& count, bool kept) {
             ASSERT_NO_FATAL_FAILURE(showUnThenDeux(view, count, kept));
             ASSERT_NO_FATAL_FAILURE(killRenderer(view.page()));
             goToPage(view, kept, pagePath(u"Trois"_s), largePage(u"Trois"_s));
             ASSERT_TRUE(waitUntilLoading(view, u"trois.htm"_s));
             view.GoBack();
             ASSERT_NO_FATAL_FAILURE(expectIdleOn(view, count, u"Deux"_s, 4));
             EXPECT_EQ(scriptValue(view, u"document.body.innerText"_s).toString().trimmed(), u"Deux"_s);
         }},
        {"a move within the page (a link to \"#\"), then Actualiser, F5 and the same address again",
         [](QtWebView& view, DownloadCount& count, bool kept) {
             ASSERT_NO_FATAL_FAILURE(showUnThenDeuxAtOneAddress(view, count, kept));
             ASSERT_NO_FATAL_FAILURE(clickTheLinkToItsTop(view));
             choose(view, u"Actualiser"_s);
             ASSERT_NO_FATAL_FAILURE(expectIdleOn(view, count, u"Deux"_s, 3));
             ASSERT_NO_FATAL_FAILURE(clickTheLinkToItsTop(view));
             view.activateWindow();
             ASSERT_TRUE(QTest::qWaitForWindowActive(&view, kPlatformWait));
             view.view()->setFocus();
             QTest::keyClick(view.view()->focusProxy(), Qt::Key_F5);
             ASSERT_NO_FATAL_FAILURE(expectIdleOn(view, count, u"Deux"_s, 4));
             ASSERT_NO_FATAL_FAILURE(clickTheLinkToItsTop(view));
             view.Navigate(installPath(pagePath(u"Temp"_s)));
             ASSERT_NO_FATAL_FAILURE(expectIdleOn(view, count, u"Deux"_s, 5));
             // The address asked for again is a page of the list: the page before is the one left.
             view.GoBack();
             ASSERT_NO_FATAL_FAILURE(expectIdleOn(view, count, u"Deux"_s, 6));
             EXPECT_TRUE(view.LocationURL().endsWith(u"temp.htm#"_s)) << view.LocationURL().toStdString();
         }},
        {"the page's own reload, then a step back",
         [](QtWebView& view, DownloadCount& count, bool kept) {
             ASSERT_NO_FATAL_FAILURE(showUnThenDeux(view, count, kept));
             view.page()->runJavaScript(u"location.reload()"_s);
             ASSERT_NO_FATAL_FAILURE(expectIdleOn(view, count, u"Deux"_s, 3));
             choose(view, u"Précédent"_s);
             ASSERT_NO_FATAL_FAILURE(expectIdleOn(view, count, u"Un"_s, 4));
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

// A new view's first navigation to an address that cannot load, or that the engine stops with no
// document, is asked of the engine once: it ends once on its French page, with two engine pages given
// a load at most (the page that failed and its French page), in a plain event loop as in a busy
// program's.
TEST_F(WebViewPages, AFirstNavigationThatCannotLoadEndsOnceOnItsFrenchPage) {
    tree.write(u"\\ref\\archive.zip"_s, QByteArray("PK\x03\x04 archive", 12));
    const auto local = [](const QString& path) {
        return std::pair{installPath(path),
                         QUrl::fromLocalFile(resolvePath(installPath(path))).toDisplayString()};
    };
    const QString closed = u"http://127.0.0.1:%1/absent.htm"_s.arg(closedPort());
    const struct {
        const char* name;
        std::pair<QString, QString> address;  // asked for, and named on its French page
    } cases[] = {
        {"a port where nothing listens", {closed, closed}},
        {"a missing file", local(u"\\ref\\absent.htm"_s)},
        {"a .zip file", local(u"\\ref\\archive.zip"_s)},
        {"an ftp address", {u"ftp://127.0.0.1:9/"_s, u"ftp://127.0.0.1:9/"_s}},
    };
    for (const bool busy : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (busy ? ", a busy event loop" : ", a plain event loop"));
            ShownView onScreen;
            QtWebView& view = onScreen.view;
            DownloadCount& count = onScreen.count;
            PagesLoaded made(view);
            const auto [address, name] = c.address;
            view.Navigate(address);
            const auto ended = [&] { return !view.Busy() && count.ends > 0; };
            ASSERT_TRUE(busy ? runSlowly(ended) : waitUntil(ended, kPlatformWait))
                << "pages loaded: " << made.count();
            ASSERT_NO_FATAL_FAILURE(expectIdleOn(view, count, name, 1));
            EXPECT_LE(made.count(), 2);
            EXPECT_EQ(scriptValue(view, u"document.body.innerText"_s).toString().trimmed(),
                      u"La page "_s + name + u" n'a pas pu être chargée."_s);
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

// The colour the view shows in the page's margin, beneath the line and beside any text.
QString colourOnScreen(QtWebView& view) {
    const QImage image = view.grab().toImage();
    return QColor(image.pixel(3, image.height() - 5)).name();
}

// The page `title` with the background `colour`.
QString coloured(QString page, const QString& colour) {
    return page.replace(u"<body>"_s, u"<body style='background: "_s + colour + u"'>"_s);
}

// Has the view show the small page Un in green, written, as its first page.
void showGreenUn(QtWebView& view, DownloadCount& count) {
    goToPage(view, false, pagePath(u"Un"_s), coloured(smallPage(u"Un"_s), u"#00c000"_s));
    ASSERT_NO_FATAL_FAILURE(expectIdleOn(view, count, u"Un"_s, 1));
}

// The view raised over the others: the one on screen (where the view can be seen).
QWebEngineView* raisedPage(QtWebView& view) {
    // The children are in their order of stacking, the highest last.
    QWebEngineView* top = nullptr;
    for (QObject* child : view.children())
        if (auto* page = dynamic_cast<QWebEngineView*>(child); page && !page->isHidden()) top = page;
    return top;
}

// The colours the view shows from the moment a page takes its place (the line over the page in view
// goes then) and at each turn of the event loop for 300 ms after it.
struct ColoursFromTheSwap : QObject {
    explicit ColoursFromTheSwap(QtWebView& v) : view(v) { view.loadingLine()->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Hide && atSwap.isEmpty()) {
            atSwap = colourOnScreen(view);
            swappedTo = view.view();
            blankAtSwap = !holdsContent(swappedTo->grab().toImage());
        }
        return false;
    }
    // Waits for the swap, then watches.
    QStringList watch() {
        if (!waitUntil([&] { return !atSwap.isEmpty(); }, kPlatformWait)) return {};
        QStringList seen{atSwap};
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 300) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            seen << colourOnScreen(view);
        }
        seen.removeDuplicates();
        return seen;
    }
    QtWebView& view;
    QString atSwap;
    QWebEngineView* swappedTo = nullptr;
    // The page that took the view was white all over as it did.
    bool blankAtSwap = false;
};

// From its making on, has each frame that a page of a view draws hold the main thread for `ms` after
// it: a program slow to draw, whose engine may hand a page a newer frame before the turn that follows
// a drawing.
struct SlowDrawing : QObject {
    explicit SlowDrawing(int ms) : ms(ms) { qApp->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::ChildPolished) return false;
        auto* page = qobject_cast<QQuickWidget*>(static_cast<QChildEvent*>(e)->child());
        if (!page || page->property("slowDrawing").toBool()) return false;
        page->setProperty("slowDrawing", true);
        ++slowed;
        QObject::connect(
            page->quickWindow(), &QQuickWindow::afterRendering, this, [this] { workFor(ms); },
            Qt::DirectConnection);
        return false;
    }
    int ms;
    // The pages slowed.
    int slowed = 0;
};

// A page takes the view's place with its own frame: from that moment on the view shows the new page,
// never the page before, the page two back or a white view, whatever the page (small or large,
// written or kept) and however slowly the program draws. Until then, the page on screen is the page
// in view: the one raised over the others, whose colour the view shows beneath the line.
TEST_F(WebViewPages, APageTakesTheViewWithItsOwnFrame) {
    LoopbackServer server;
    server.hold("/lente.htm");
    ShownView onScreen;
    QtWebView& view = onScreen.view;
    DownloadCount& count = onScreen.count;
    // Each page its own colour.
    int pages = 0;
    const auto colourOf = [](int n) { return QColor::fromHsv((n * 67) % 360, 255, 230).name(); };
    const auto show = [&](bool kept, const QString& page) {
        const QString colour = colourOf(++pages);
        goToPage(view, kept, pagePath(u"Page"_s), coloured(page, colour));
        return colour;
    };
    ASSERT_NO_FATAL_FAILURE(show(false, smallPage(u"Page"_s)));
    ASSERT_NO_FATAL_FAILURE(expectIdleOn(view, count, u"Page"_s, 1));
    ASSERT_NO_FATAL_FAILURE(show(true, smallPage(u"Page"_s)));
    ASSERT_NO_FATAL_FAILURE(expectIdleOn(view, count, u"Page"_s, 2));
    const struct {
        const char* name;
        bool kept;
        QString page;
    } loads[] = {
        {"a small written page", false, smallPage(u"Page"_s)},
        {"a small kept page", true, smallPage(u"Page"_s)},
        {"a large written page", false, largePage(u"Page"_s)},
        {"a large kept page", true, largePage(u"Page"_s)},
        {"a small written page after a large one", false, smallPage(u"Page"_s)},
    };
    int ends = 2;
    // Drawn at once, then by a program slow to draw.
    std::optional<SlowDrawing> slow;
    for (const bool slowly : {false, true}) {
        if (slowly) slow.emplace(30);
        for (const auto& load : loads) {
            SCOPED_TRACE(std::string(load.name) + (slowly ? ", drawn slowly" : ""));
            const QString before = colourOnScreen(view);
            ColoursFromTheSwap swap(view);
            const QString colour = show(load.kept, load.page);
            if (load.kept) {
                // A kept page loads hidden: the page in view stays on screen until the new one is drawn.
                ASSERT_TRUE(waitUntilLoading(view, u"page.htm"_s));
                EXPECT_EQ(raisedPage(view), view.view());
                EXPECT_EQ(colourOnScreen(view), before);
            }
            EXPECT_EQ(swap.watch(), QStringList{colour});
            EXPECT_EQ(swap.swappedTo, raisedPage(view));
            ASSERT_NO_FATAL_FAILURE(expectIdleOn(view, count, u"Page"_s, ++ends));
        }
    }
    EXPECT_GE(slow->slowed, int(std::size(loads)));

    // A web page whose answer is held: the page in view stays on screen.
    const QString before = colourOnScreen(view);
    ASSERT_NO_FATAL_FAILURE(navigateUntilAsked(view, server, "/lente.htm", "/lente.htm"));
    EXPECT_TRUE(view.Busy());
    EXPECT_EQ(raisedPage(view), view.view());
    EXPECT_EQ(colourOnScreen(view), before);
    server.release();
    ASSERT_TRUE(waitUntil([&] { return !view.Busy(); }, kPlatformWait));
    EXPECT_EQ(raisedPage(view), view.view());
}

// A view that cannot be seen (its window minimised or hidden, or the view of no size) draws nothing:
// a navigation ends as soon as its page has come (a kept page whole), whether it loads or waits to be
// drawn then, and the page shows when the view does.
TEST_F(WebViewPages, AViewThatCannotBeSeenEndsANavigationOnceItsPageHasCome) {
    const struct {
        const char* name;
        std::function<void(QtWebView&)> hide, show;
    } ways[] = {
        {"a minimised window", [](QtWebView& v) { v.showMinimized(); }, [](QtWebView& v) { v.showNormal(); }},
        {"a hidden window", [](QtWebView& v) { v.hide(); }, [](QtWebView& v) { v.show(); }},
        {"a view of no size", [](QtWebView& v) { v.resize(0, 0); }, [](QtWebView& v) { v.resize(400, 300); }},
    };
    const struct {
        const char* name;
        bool kept;
        // When the view is hidden: as the navigation is asked for, or once its page has come.
        bool once;
    } moments[] = {
        {"a written page loading", false, false},
        {"a kept page loading", true, false},
        {"a kept page come, waiting to be drawn", true, true},
    };
    for (const auto& way : ways) {
        for (const auto& moment : moments) {
            SCOPED_TRACE(std::string(way.name) + ", " + moment.name);
            ShownView onScreen;
            QtWebView& view = onScreen.view;
            DownloadCount& count = onScreen.count;
            ASSERT_NO_FATAL_FAILURE(showPage(view, count, false, u"Un"_s, 1));
            std::optional<WhenReported> come;
            if (moment.once)
                come.emplace(view, u"deux.htm"_s, QWebEngineLoadingInfo::LoadSucceededStatus,
                             [&] { way.hide(view); });
            goToPage(view, moment.kept, pagePath(u"Deux"_s), smallPage(u"Deux"_s));
            if (!moment.once) way.hide(view);
            ASSERT_TRUE(waitUntil([&] { return !view.Busy(); }, kPlatformWait));
            if (come) EXPECT_TRUE(come->done);
            ASSERT_NO_FATAL_FAILURE(expectIdleOn(view, count, u"Deux"_s, 2));
            EXPECT_EQ(raisedPage(view), view.view());
            way.show(view);
            EXPECT_TRUE(view.view()->isVisible());
            EXPECT_EQ(scriptValue(view, u"document.body.innerText"_s).toString().trimmed(), u"Deux"_s);
        }
    }
}

// A navigation whose page loses its renderer before it is drawn, or in view while it still loads,
// ends once on the French page of its address.
TEST_F(WebViewPages, ANavigationWhosePageLosesItsRendererEndsOnItsFrenchPage) {
    LoopbackServer server;
    server.hang("/attente.png");
    server.page(
        "/longue.htm",
        "<html><head><title>Longue</title></head><body><p>Longue</p><img src='/attente.png'></body></html>");
    const auto killNow = [](QWebEnginePage* page) {
        ASSERT_GT(page->renderProcessPid(), 0);
        ::kill(pid_t(page->renderProcessPid()), SIGKILL);
    };
    const QString kept = QUrl::fromLocalFile(resolvePath(installPath(pagePath(u"Deux"_s)))).toDisplayString();
    const QString web = server.address(u"/longue.htm"_s);
    for (const bool inView : {false, true}) {
        SCOPED_TRACE(inView ? "a web page in view, still loading" : "a kept page come, before it is drawn");
        ShownView onScreen;
        QtWebView& view = onScreen.view;
        DownloadCount& count = onScreen.count;
        ASSERT_NO_FATAL_FAILURE(showPage(view, count, false, u"Un"_s, 1));
        QWebEngineView* un = view.view();
        if (inView) {
            view.Navigate(web);
            ASSERT_TRUE(waitUntil([&] { return view.view() != un; }, kPlatformWait));
            ASSERT_TRUE(view.Busy());
            ASSERT_NO_FATAL_FAILURE(killNow(view.page()));
        } else {
            const WhenReported drawing(view, u"deux.htm"_s, QWebEngineLoadingInfo::LoadSucceededStatus,
                                       [&] { killNow(loadingPage(view)); });
            goToPage(view, true, pagePath(u"Deux"_s), smallPage(u"Deux"_s));
            ASSERT_TRUE(waitUntil([&] { return drawing.done; }, kPlatformWait));
        }
        const QString name = inView ? web : kept;
        ASSERT_NO_FATAL_FAILURE(expectIdleOn(view, count, name, 2));
        EXPECT_EQ(scriptValue(view, u"document.body.innerText"_s).toString().trimmed(),
                  u"La page "_s + name + u" n'a pas pu être chargée."_s);
        view.GoBack();
        ASSERT_NO_FATAL_FAILURE(expectIdleOn(view, count, u"Un"_s, 3));
    }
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

// The list page Liste of `passages` lines (listPage), halted after its first `before` lines by a
// script that `server` holds back until it is released: meanwhile the engine draws the lines before
// the script but parses none after it, and the list's load cannot end, however fast the machine.
QString listHeldBack(LoopbackServer& server, int passages, int before) {
    server.hold("/suite.js");
    QString list = listPage(u"Liste"_s, passages);
    qsizetype at = list.lastIndexOf(u"</font>"_s);
    if (before < passages) {
        // Each line starts with its <br>.
        at = -1;
        for (int line = 0; line <= before; ++line) at = list.indexOf(u"<br>"_s, at + 1);
    }
    return list.insert(at, u"<script src='"_s + server.address(u"/suite.js"_s) + u"'></script>"_s);
}

// A long list, written or kept in memory in its place, takes the view's place with its first part,
// while it still loads, and then grows to the whole list; a step back while it grows is at once. The
// list halts at its middle until the test lets it go on, so that it still loads when it takes the view.
TEST_F(WebViewPages, AListShowsItsFirstPartWhileItLoadsThenGrowsWhole) {
    constexpr int kPassages = 30000;
    const QString marked = u"document.getElementsByTagName('strong').length"_s;
    for (const bool kept : {false, true}) {
        SCOPED_TRACE(kept ? "kept list" : "written list");
        // The servers of the list's rest: for a step back while it loads, then to see it grow whole.
        LoopbackServer stepBack, growing;
        ShownView onScreen;
        QtWebView& view = onScreen.view;
        DownloadCount& count = onScreen.count;
        ASSERT_NO_FATAL_FAILURE(showPage(view, count, kept, u"Un"_s, 1));
        // Goes to the list; true once it has taken the view's place, its load not ended by then.
        const auto listInViewWhileLoading = [&](LoopbackServer& rest) {
            QWebEngineView* before = view.view();
            goToPage(view, kept, pagePath(u"Liste"_s), listHeldBack(rest, kPassages, kPassages / 2));
            if (!view.loadingView()) return false;
            bool loaded = false;
            const QMetaObject::Connection finished = QObject::connect(
                view.loadingView()->page(), &QWebEnginePage::loadFinished, &view, [&] { loaded = true; });
            const bool inView = waitUntil([&] { return view.view() != before; }, kPlatformWait);
            QObject::disconnect(finished);
            EXPECT_FALSE(loaded);
            return inView && !loaded;
        };
        ASSERT_TRUE(listInViewWhileLoading(stepBack));
        EXPECT_TRUE(view.Busy());
        // Named by its title, or by its address until the engine has that title.
        const QString name = view.LocationName();
        EXPECT_TRUE(name == u"Liste" || name == view.LocationURL()) << name.toStdString();
        view.GoBack();
        EXPECT_FALSE(view.Busy());
        EXPECT_EQ(view.LocationName(), u"Un"_s);
        ASSERT_NO_FATAL_FAILURE(expectIdleOn(view, count, u"Un"_s, 3));

        ASSERT_TRUE(listInViewWhileLoading(growing));
        const int first = scriptValue(view, marked).toInt();
        EXPECT_GT(first, 0);
        EXPECT_LT(first, kPassages);
        growing.release();
        ASSERT_NO_FATAL_FAILURE(expectIdleOn(view, count, u"Liste"_s, 4));
        EXPECT_EQ(scriptValue(view, marked).toInt(), kPassages);
        // The whole list is laid out: its last line at the page's foot.
        EXPECT_EQ(
            scriptValue(
                view,
                u"(function () { var s = document.getElementsByTagName('strong');"
                u" var last = s[s.length - 1].getBoundingClientRect();"
                u" return document.documentElement.scrollHeight - (last.bottom + window.scrollY) < 40; })()"_s)
                .toBool(),
            true);
    }
}

// A kept page that grows in view is drawn each time the engine has read a further half mebibyte of it,
// not after each piece of 64 KiB the engine reads (each frame's work grows with the page), and whole
// at its end. A script at the list's end, held back until the list is in view, keeps its load from
// ending before then, however fast the machine.
TEST_F(WebViewPages, AKeptPageGrowingInViewIsDrawnOnlyNowAndThen) {
    constexpr int kPassages = 30000;
    LoopbackServer rest;
    ShownView onScreen;
    QtWebView& view = onScreen.view;
    ASSERT_NO_FATAL_FAILURE(showPage(view, onScreen.count, true, u"Un"_s, 1));
    QWebEngineView* before = view.view();
    goToPage(view, true, pagePath(u"Liste"_s), listHeldBack(rest, kPassages, kPassages));
    QWebEngineView* list = view.loadingView();
    ASSERT_TRUE(list);
    bool loaded = false;
    int frames = 0;
    QObject::connect(list->page(), &QWebEnginePage::loadFinished, &view, [&] { loaded = true; });
    for (QQuickWidget* widget : list->findChildren<QQuickWidget*>())
        QObject::connect(
            widget->quickWindow(), &QQuickWindow::afterRendering, &view,
            [&] {
                if (view.view() == list && !loaded) ++frames;
            },
            Qt::DirectConnection);
    ASSERT_TRUE(waitUntil([&] { return view.view() != before; }, kPlatformWait));
    ASSERT_FALSE(loaded) << "the list came whole before it took the view";
    rest.release();
    ASSERT_NO_FATAL_FAILURE(expectIdleOn(view, onScreen.count, u"Liste"_s, 2));
    EXPECT_EQ(scriptValue(view, u"document.getElementsByTagName('strong').length"_s).toInt(), kPassages);
    const qint64 bytes = TextFile(pagePath(u"Liste"_s)).bytes().size();
    ASSERT_GT(bytes, qint64(2) << 20);
    // A frame at each step, and a few as the engine, the page read, lays out its last part.
    EXPECT_LE(frames, bytes / (qint64(512) << 10) + 6);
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
    // The host with its final dot two pages after the same host without it (the page that asked for
    // it being the page before then): the engine asks for both alike.
    for (const QString& host : {u"127.0.0.1"_s, u"[::ffff:127.0.0.1]"_s, u"127.0.0.1."_s}) {
        SCOPED_TRACE(host.toStdString());
        EXPECT_TRUE(QtWebView::canBeAPage(QUrl(u"http://"_s + host + u':' + port + u"/page.htm"_s)));
        view.Navigate(u"http://"_s + host + u':' + port + u"/page.htm"_s);
        ASSERT_NO_FATAL_FAILURE(expectIdleOn(view, count, u"Servie"_s, ++ends));
    }
}

// A web address with an anchor, in a view of no size, ends on its page at that anchor, as its
// first navigation and after a page: the engine takes such an address only some turns after it is
// asked for, when the address is not refused.
TEST_F(WebViewPages, AnAddressWithAnAnchorInAViewOfNoSizeEndsOnItsPage) {
    LoopbackServer server;
    server.page("/ancre.htm", ansi(smallPage(u"Ancre"_s)));
    for (const bool first : {true, false}) {
        SCOPED_TRACE(first ? "a first navigation" : "after a page");
        ShownView onScreen;
        QtWebView& view = onScreen.view;
        int ends = 0;
        if (!first) ASSERT_NO_FATAL_FAILURE(showPage(view, onScreen.count, false, u"Un"_s, ++ends));
        view.resize(0, 0);
        view.Navigate(server.address(u"/ancre.htm#b"_s));
        ASSERT_NO_FATAL_FAILURE(expectIdleOn(view, onScreen.count, u"Ancre"_s, ++ends));
        EXPECT_EQ(view.LocationURL(), server.address(u"/ancre.htm#b"_s));
    }
}

// A document whose load has ended and that can paint nothing takes the view as it stands, and its
// navigation ends once, written or kept, whatever way its root paints nothing: not displayed, hidden,
// transparent, filtered, scaled or clipped to nothing, its content skipped; an SVG file with nothing
// in it, a root that the page's script hides at its load; and a blank document.
TEST_F(WebViewPages, APageThatCanPaintNothingEndsOnceAsItStands) {
    const auto html = [](const char* root, const char* head) {
        return ansi(u"<html%1><head><title>Rien</title>%2</head><body><p>Rien</p></body></html>"_s.arg(
            QString::fromLatin1(root), QString::fromLatin1(head)));
    };
    const struct {
        const char* name;
        const char* file;
        QByteArray bytes;
    } pages[] = {
        {"a root not displayed", "rien.htm", html(" style='display: none'", "")},
        {"a root hidden", "rien.htm", html(" style='visibility: hidden'", "")},
        {"an empty SVG file", "rien.svg", "<svg xmlns='http://www.w3.org/2000/svg'></svg>"},
        {"a root its script hides at its load", "rien.htm",
         html("",
              "<script>addEventListener('load', function () {"
              " document.documentElement.style.display = 'none'; });</script>")},
        {"a blank document", "rien.htm", "<html><head><title>Rien</title></head><body></body></html>"},
        {"a root all but transparent", "rien.htm", html(" style='opacity: 0.001'", "")},
        {"a root filtered to nothing", "rien.htm", html(" style='filter: opacity(0)'", "")},
        {"a root scaled to nothing", "rien.htm", html(" style='transform: scale(0)'", "")},
        {"a root clipped to nothing", "rien.htm", html(" style='clip-path: inset(50%)'", "")},
        {"a root whose content is skipped", "rien.htm", html(" style='content-visibility: hidden'", "")},
        {"a white root whose content is skipped", "rien.htm",
         html(" style='background: white; content-visibility: hidden'", "")},
    };
    for (const bool kept : {false, true}) {
        for (const auto& page : pages) {
            SCOPED_TRACE(std::string(page.name) + (kept ? ", kept" : ", written"));
            ShownView onScreen;
            QtWebView& view = onScreen.view;
            DownloadCount& count = onScreen.count;
            ASSERT_NO_FATAL_FAILURE(showPage(view, count, false, u"Un"_s, 1));
            const QString path = u"\\modules\\TC\\"_s + QString::fromLatin1(page.file);
            if (kept) {
                RefusedWrites readOnly;
                writeScratchCreatingFolders(path, page.bytes);
            } else {
                tree.write(path, page.bytes);
            }
            view.Navigate(installPath(path));
            ASSERT_TRUE(waitUntil([&] { return !view.Busy() && count.ends >= 2; }, kPlatformWait));
            ASSERT_NO_FATAL_FAILURE(settle(view));
            EXPECT_EQ(count.ends, 2);
            EXPECT_TRUE(view.LocationURL().endsWith(QString::fromLatin1(page.file)))
                << view.LocationURL().toStdString();
            EXPECT_TRUE(view.view()->url().path().endsWith(QString::fromLatin1(page.file)));
            EXPECT_EQ(raisedPage(view), view.view());
            EXPECT_TRUE(lineOff(view));
        }
    }
}

// A page whose content comes after its document (here a picture the server holds back) takes the
// view with its first content, however long the rest takes: a page of its own colour with that
// colour, while its picture loads; a white page with its picture, the page before in view meanwhile
// (its own document drawn white beneath). Its own script finds its document as it wrote it throughout.
TEST_F(WebViewPages, APageWhoseContentComesAfterItsDocumentTakesTheViewWithIt) {
    for (const QString& background : {u"#0000c0"_s, QString()}) {
        SCOPED_TRACE(background.isEmpty() ? "a white page" : "a page of its own colour");
        LoopbackServer server;
        serveLatePicture(server, background);
        ShownView onScreen;
        QtWebView& view = onScreen.view;
        DownloadCount& count = onScreen.count;
        ASSERT_NO_FATAL_FAILURE(showGreenUn(view, count));
        QWebEngineView* un = view.view();
        ColoursFromTheSwap swap(view);
        ASSERT_NO_FATAL_FAILURE(navigateUntilAsked(view, server, "/image.htm", "/image.png"));
        if (!background.isEmpty()) {
            EXPECT_EQ(swap.watch(), QStringList{background});
            EXPECT_TRUE(view.Busy());
            server.release();
            EXPECT_TRUE(waitUntil([&] { return colourOnScreen(view) == u"#c00000"_s; }, kPlatformWait));
        } else {
            QWebEngineView* image = view.loadingView();
            ASSERT_NE(image, nullptr);
            ASSERT_TRUE(waitUntil(
                [&] {
                    return pageScriptValue(image->page(), u"document.readyState"_s).toString() !=
                           u"loading"_s;
                },
                kPlatformWait));
            ASSERT_NO_FATAL_FAILURE(waitPastHeldFrames(image->page()));
            EXPECT_TRUE(view.Busy());
            EXPECT_EQ(view.view(), un);
            EXPECT_EQ(raisedPage(view), un);
            EXPECT_EQ(colourOnScreen(view), u"#00c000"_s);
            server.release();
            EXPECT_EQ(swap.watch(), QStringList{u"#c00000"_s});
        }
        ASSERT_NO_FATAL_FAILURE(expectIdleOn(view, count, u"Image"_s, 2));
        EXPECT_EQ(scriptValue(view, u"window.seen.join(', ')"_s).toString(), u"0 none, 0 none"_s);
    }
}

// Holds back the frames that the Qt Quick widgets of `page` would draw (their drawing is run by a timer
// of theirs), as a program too busy to draw does, until it is released: meanwhile the engine's
// compositor keeps the last frame it drew for them, and draws no other.
struct DrawingHeldBack : QObject {
    explicit DrawingHeldBack(QWebEngineView* page) {
        for (QQuickWidget* w : page->findChildren<QQuickWidget*>()) {
            w->installEventFilter(this);
            widgets << w;
        }
    }
    ~DrawingHeldBack() override { release(); }
    bool eventFilter(QObject*, QEvent* e) override { return held && e->type() == QEvent::Timer; }
    void release() {
        held = false;
        for (QQuickWidget* w : std::as_const(widgets))
            if (w) w->quickWindow()->update();
    }
    bool held = true;
    QList<QPointer<QQuickWidget>> widgets;
};

// A page decided by the engine's word (its load ends before a frame with its content has been drawn)
// takes the view with the engine's frame of it, never with an older one that the engine's compositor
// still held: a white page whose picture comes as its load ends shows its picture from the swap on,
// whether the program takes the engine's frames at once, slowly, or none for a while from the load's
// end (the engine's word may then come while its compositor holds a frame drawn before the picture);
// and whether the picture is small, or large (its decoding, as the engine draws the frame that shows
// it, takes long), as an image or as the page's background. A large picture on a busy machine may be
// drawn a part at a time: the page then takes the view with its first part, never white all over.
TEST_F(WebViewPages, AWhitePageWhosePictureComesAsItsLoadEndsTakesTheViewWithIt) {
    const struct {
        const char* name;
        QSize size;
        PictureAs as;
        int slowness;
        bool heldAfterTheLoad;
        int rounds;
        bool mayComeInParts;
    } ways[] = {
        {"frames taken at once", QSize(40, 30), PictureAs::Image, 0, false, 4, false},
        {"frames taken slowly", QSize(40, 30), PictureAs::Image, 30, false, 4, false},
        {"no frame taken a while from the load's end", QSize(40, 30), PictureAs::Image, 0, true, 4, false},
        {"a large picture", QSize(3000, 2250), PictureAs::Image, 0, false, 3, true},
        {"a large background", QSize(3000, 2250), PictureAs::Background, 0, false, 3, true},
    };
    for (const auto& way : ways) {
        std::optional<SlowDrawing> slow;
        if (way.slowness > 0) slow.emplace(way.slowness);
        for (int round = 0; round < way.rounds; ++round) {
            SCOPED_TRACE(std::string(way.name) + ", round " + std::to_string(round));
            LoopbackServer server;
            serveLatePicture(server, {}, way.size, way.as);
            ShownView onScreen;
            QtWebView& view = onScreen.view;
            DownloadCount& count = onScreen.count;
            ASSERT_NO_FATAL_FAILURE(showGreenUn(view, count));
            ColoursFromTheSwap swap(view);
            ASSERT_NO_FATAL_FAILURE(navigateUntilAsked(view, server, "/image.htm", "/image.png"));
            if (way.heldAfterTheLoad) {
                QWebEngineView* image = view.loadingView();
                ASSERT_NE(image, nullptr);
                // The document drawn white first, its picture still to come.
                ASSERT_NO_FATAL_FAILURE(waitPastHeldFrames(image->page()));
                std::optional<DrawingHeldBack> held;
                WhenReported ended(view, u"image.htm"_s, QWebEngineLoadingInfo::LoadSucceededStatus,
                                   [&] { held.emplace(image); });
                server.release();
                ASSERT_TRUE(waitUntil([&] { return held.has_value(); }, kPlatformWait));
                QTest::qWait(300);
                held->release();
            } else {
                server.release();
            }
            if (!way.mayComeInParts) {
                EXPECT_EQ(swap.watch(), QStringList{u"#c00000"_s});
            } else {
                ASSERT_TRUE(waitUntil([&] { return swap.swappedTo; }, kPlatformWait));
                EXPECT_FALSE(swap.blankAtSwap);
                EXPECT_TRUE(waitUntil([&] { return colourOnScreen(view) == u"#c00000"_s; }, kPlatformWait));
            }
            ASSERT_NO_FATAL_FAILURE(expectIdleOn(view, count, u"Image"_s, 2));
        }
    }
}

// Many small pages of their own colours one after the other, written and kept in turn, each asked for
// as soon as the one before has ended or after a pause, by a program that draws at once or slowly:
// from the moment each takes the view, the view shows its colour and nothing else (never white, never
// the page before).
TEST_F(WebViewPages, ManyPagesOneAfterTheOtherEachTakeTheViewWithTheirOwnColour) {
    ShownView onScreen;
    QtWebView& view = onScreen.view;
    DownloadCount& count = onScreen.count;
    int ends = 0;
    std::optional<SlowDrawing> slow;
    for (const bool slowly : {false, true}) {
        if (slowly) slow.emplace(30);
        for (int n = 0; n < 28; ++n) {
            const bool kept = n % 2 == 1;
            const bool pause = n % 7 == 6;
            SCOPED_TRACE("page " + std::to_string(n) + (kept ? ", kept" : ", written") +
                         (pause ? ", after a pause" : "") + (slowly ? ", drawn slowly" : ""));
            if (pause) QTest::qWait(300);
            const QString colour = QColor::fromHsv((n * 47) % 360, 255, 200 + n % 3 * 20).name();
            ColoursFromTheSwap swap(view);
            goToPage(view, kept, pagePath(u"Page"_s), coloured(smallPage(u"Page"_s), colour));
            EXPECT_EQ(swap.watch(), QStringList{colour});
            ASSERT_NO_FATAL_FAILURE(expectIdleOn(view, count, u"Page"_s, ++ends));
        }
    }
}

// A page that writes to its console without pause costs nothing outside its own view: while it writes
// 50 lines every 10 ms in one window, the small pages of another window each come and end. The engine
// hands each line to the main thread, so there is a rate past which no window keeps up (README): 200
// lines came near it in the sanitizer's build on a machine loaded past its cores.
TEST_F(WebViewPages, APageWritingToItsConsoleWithoutPauseStopsNoOtherView) {
    ShownView flooding;
    goToPage(flooding.view, false, pagePath(u"Bavard"_s),
             u"<html><head><title>Bavard</title><script>setInterval(function () {"
             u" for (var i = 0; i < 50; ++i) console.log('ligne ' + i); }, 10);</script></head>"
             u"<body><p>Bavard</p></body></html>"_s);
    ASSERT_NO_FATAL_FAILURE(expectIdleOn(flooding.view, flooding.count, u"Bavard"_s, 1));
    ShownView other;
    for (int n = 1; n <= 8; ++n) {
        SCOPED_TRACE("page " + std::to_string(n));
        const QString title = u"Page %1"_s.arg(n);
        goToPage(other.view, false, pagePath(u"Page"_s), smallPage(title));
        ASSERT_NO_FATAL_FAILURE(expectIdleOn(other.view, other.count, title, n));
    }
    // The flooding page's own navigation away ends too.
    goToPage(flooding.view, false, pagePath(u"Calme"_s), smallPage(u"Calme"_s));
    ASSERT_NO_FATAL_FAILURE(expectIdleOn(flooding.view, flooding.count, u"Calme"_s, 2));
}

// What a page's own script writes on the console says nothing to the control: a small kept page and a
// large written page take the view with their own first frame, whatever their first script writes.
TEST_F(WebViewPages, APageScriptCannotSayThatItsPageIsDrawn) {
    const QString script = u"<script>console.log('kestrin: painted');</script>"_s;
    for (const bool kept : {false, true}) {
        SCOPED_TRACE(kept ? "a small kept page" : "a large written page");
        ShownView onScreen;
        QtWebView& view = onScreen.view;
        DownloadCount& count = onScreen.count;
        ASSERT_NO_FATAL_FAILURE(showGreenUn(view, count));
        ColoursFromTheSwap swap(view);
        QString page = coloured(kept ? smallPage(u"Deux"_s) : largePage(u"Deux"_s), u"#0000c0"_s);
        page.replace(u"</title>"_s, u"</title>"_s + script);
        goToPage(view, kept, pagePath(u"Deux"_s), page);
        EXPECT_EQ(swap.watch(), QStringList{u"#0000c0"_s});
        ASSERT_NO_FATAL_FAILURE(expectIdleOn(view, count, u"Deux"_s, 2));
        EXPECT_EQ(raisedPage(view), view.view());
        EXPECT_TRUE(view.view()->isVisible());
        EXPECT_EQ(colourOnScreen(view), u"#0000c0"_s);
    }
}

// A renderer's state is read from its process's line in the process list: ended once the process is
// a zombie or gone; running while it runs, and where the list cannot be read at all (the engine's
// own report decides there).
TEST(RendererState, IsReadFromTheProcessListWhereItCanBeRead) {
    const struct {
        const char* name;
        bool listed;
        const char* line;
        bool self;
        bool runs;
    } cases[] = {
        {"running", true, "4242 (QtWebEngineProc) S 1 2 3", true, true},
        {"a name with a parenthesis", true, "4242 (a) Z (b) R 1 2 3", true, true},
        {"a zombie", true, "4242 (QtWebEngineProc) Z 1 2 3", true, false},
        {"dead", true, "4242 (QtWebEngineProc) X 1 2 3", true, false},
        {"gone from the list", false, "", true, false},
        {"no list to read", false, "", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir proc;
        ASSERT_TRUE(proc.isValid());
        const auto put = [&](const QString& dir, const QByteArray& line) {
            ASSERT_TRUE(QDir(proc.path()).mkpath(dir));
            QFile f(proc.path() + u'/' + dir + u"/stat"_s);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(line);
        };
        if (c.self) ASSERT_NO_FATAL_FAILURE(put(u"self"_s, "1 (test) R 0"));
        if (c.listed) ASSERT_NO_FATAL_FAILURE(put(u"4242"_s, c.line));
        EXPECT_EQ(rendererRuns(4242, proc.path()), c.runs);
        // Not started yet: runs.
        EXPECT_TRUE(rendererRuns(0, proc.path()));
    }
}

// True when the renderer of `page` runs.
bool rendererStarted(QWebEnginePage* page) {
    return page->renderProcessPid() > 0 && rendererRuns(page->renderProcessPid());
}

// The page a control keeps ready for the next navigation: one shown with no document, other than a
// page that loads; or null.
QWebEngineView* pageKeptReady(QtWebView& view) {
    for (QObject* child : view.children())
        if (auto* page = dynamic_cast<QWebEngineView*>(child);
            page && page != view.view() && page != view.loadingView() && !page->isHidden() &&
            page->history()->count() == 0)
            return page;
    return nullptr;
}

// Waits, as a user pauses after a page has come, until the page kept ready in `view` has its renderer
// running.
void pauseUntilReady(QtWebView& view) {
    ASSERT_TRUE(waitUntil(
        [&] {
            QWebEngineView* ready = pageKeptReady(view);
            return ready && rendererStarted(ready->page());
        },
        kPlatformWait));
    // Its renderer answers a script (after the control's own, asked before).
    pageScriptValue(pageKeptReady(view)->page(), u"1"_s);
}

// Has `view` go to the small page `title` after a user's pause and checks that the page it loads into
// has its renderer running as the navigation begins (kept ready in `readyIn`); then waits for its end,
// the `ends`th, and checks that the page's document is its own.
void showWithRendererRunning(QtWebView& view, QtWebView& readyIn, DownloadCount& count, const QString& title,
                             int ends) {
    ASSERT_NO_FATAL_FAILURE(pauseUntilReady(readyIn));
    goToPage(view, false, pagePath(title), smallPage(title));
    ASSERT_NE(view.loadingView(), nullptr);
    EXPECT_TRUE(rendererStarted(view.loadingView()->page()));
    ASSERT_NO_FATAL_FAILURE(expectIdleOn(view, count, title, ends));
    EXPECT_EQ(scriptValue(view, u"String(document.body.getAttribute('style'))"_s).toString(), u"null"_s);
    EXPECT_EQ(scriptValue(view, u"document.body.innerText"_s).toString().trimmed(), title);
}

// A navigation finds the renderer of its page running, started as its view was shown (its first
// navigation) or as the navigation before it ended: in the same control, in another control, and once
// the control that ended it has gone.
TEST_F(WebViewPages, ANavigationFindsTheRendererOfItsPageRunning) {
    auto first = std::make_unique<ShownView>();
    ASSERT_NO_FATAL_FAILURE(showWithRendererRunning(first->view, first->view, first->count, u"Un"_s, 1));
    ASSERT_NO_FATAL_FAILURE(showWithRendererRunning(first->view, first->view, first->count, u"Deux"_s, 2));
    auto second = std::make_unique<ShownView>();
    ASSERT_NO_FATAL_FAILURE(showWithRendererRunning(second->view, first->view, second->count, u"Trois"_s, 1));
    // The page kept ready is shown in the second control, which goes.
    ASSERT_NO_FATAL_FAILURE(pauseUntilReady(second->view));
    second.reset();
    ShownView third;
    goToPage(third.view, false, pagePath(u"Quatre"_s), smallPage(u"Quatre"_s));
    ASSERT_NE(third.view.loadingView(), nullptr);
    EXPECT_TRUE(rendererStarted(third.view.loadingView()->page()));
    ASSERT_NO_FATAL_FAILURE(expectIdleOn(third.view, third.count, u"Quatre"_s, 1));
    ASSERT_NO_FATAL_FAILURE(showWithRendererRunning(first->view, third.view, first->count, u"Cinq"_s, 3));
}

// A navigation finds the renderer of its page running however the navigation before it ended: stopped,
// or stepped back from during its load. (One that overtakes a load makes its page then: no page is
// made ready while a page loads, where its renderer's start would compete with that load.)
TEST_F(WebViewPages, ANavigationAfterOneThatDidNotComeFindsItsRendererRunning) {
    const struct {
        const char* name;
        std::function<void(QtWebView&)> end;
        // The ends reported once the next page has come: the first page's, the slow one's, the step
        // back's own, the next page's.
        int ends;
    } ends[] = {
        {"stopped", [](QtWebView& view) { view.Stop(); }, 3},
        {"stepped back from", [](QtWebView& view) { view.GoBack(); }, 4},
    };
    for (const auto& end : ends) {
        SCOPED_TRACE(end.name);
        LoopbackServer server;
        server.hold("/lente.htm");
        server.page("/lente.htm", ansi(smallPage(u"Lente"_s)));
        ShownView onScreen;
        QtWebView& view = onScreen.view;
        ASSERT_NO_FATAL_FAILURE(showPage(view, onScreen.count, false, u"Un"_s, 1));
        ASSERT_NO_FATAL_FAILURE(navigateUntilAsked(view, server, "/lente.htm", "/lente.htm"));
        end.end(view);
        ASSERT_NO_FATAL_FAILURE(showWithRendererRunning(view, view, onScreen.count, u"Deux"_s, end.ends));
        server.release();
    }
}

// Pages asked for one right after the other, each as the control reports the end of the one before
// (before its window has drawn it), find a page kept ready from the second on: the one made as the
// navigation before began. After a pause, the next page takes the page made at rest and has none made
// beside its own load.
TEST_F(WebViewPages, PagesAskedForOneRightAfterTheOtherFindAPageReady) {
    ShownView onScreen;
    QtWebView& view = onScreen.view;
    ASSERT_NO_FATAL_FAILURE(showPage(view, onScreen.count, false, u"Un"_s, 1));
    ASSERT_NO_FATAL_FAILURE(pauseUntilReady(view));
    const QStringList titles{u"Deux"_s, u"Trois"_s, u"Quatre"_s, u"Cinq"_s};
    // For each page, whether it loads in the page kept ready as it was asked for.
    QStringList found;
    const auto next = [&] {
        QWebEngineView* ready = pageKeptReady(view);
        const QString& title = titles[found.size()];
        goToPage(view, false, pagePath(title), smallPage(title));
        // And whether the next page is made ready as it begins, beside its load.
        found << (ready && view.loadingView() == ready ? u"ready"_s : u"made"_s) +
                     (pageKeptReady(view) ? u", next made"_s : u""_s);
    };
    view.DownloadComplete = [&] {
        ++onScreen.count.ends;
        if (found.size() < titles.size()) next();
    };
    next();
    ASSERT_NO_FATAL_FAILURE(expectIdleOn(view, onScreen.count, u"Cinq"_s, 5));
    // The first right after an end finds none: the program had not come to rest. From then on each
    // has the next page made as it begins.
    EXPECT_EQ(found,
              QStringList({u"ready"_s, u"made, next made"_s, u"ready, next made"_s, u"ready, next made"_s}));
    view.DownloadComplete = [&] { ++onScreen.count.ends; };
    ASSERT_NO_FATAL_FAILURE(pauseUntilReady(view));
    QWebEngineView* ready = pageKeptReady(view);
    goToPage(view, false, pagePath(u"Six"_s), smallPage(u"Six"_s));
    EXPECT_EQ(view.loadingView(), ready);
    EXPECT_EQ(pageKeptReady(view), nullptr);
    ASSERT_NO_FATAL_FAILURE(expectIdleOn(view, onScreen.count, u"Six"_s, 6));
}

// The pages let go during a navigation go however the control's window goes as that navigation ends:
// hidden, or the control moved to another window; a page is ready for the next navigation.
TEST_F(WebViewPages, ThePagesLetGoGoWhenTheWindowGoesAsTheirNavigationEnds) {
    for (const bool moved : {false, true}) {
        SCOPED_TRACE(moved ? "the control moved to another window" : "the window hidden");
        QWidget other;
        other.resize(400, 300);
        other.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&other, kPlatformWait));
        ShownView onScreen;
        QtWebView& view = onScreen.view;
        ASSERT_NO_FATAL_FAILURE(showPage(view, onScreen.count, false, u"Un"_s, 1));
        const QPointer<QWebEngineView> un = view.view();
        ASSERT_NO_FATAL_FAILURE(showPage(view, onScreen.count, false, u"Deux"_s, 2));
        // Un, the page before Deux, is let go as the next navigation begins.
        view.NavigateComplete = [&] {
            if (moved) {
                view.setParent(&other);
                view.show();
            } else {
                view.hide();
            }
        };
        goToPage(view, false, pagePath(u"Trois"_s), smallPage(u"Trois"_s));
        ASSERT_TRUE(waitUntil([&] { return !view.Busy() && onScreen.count.ends >= 3; }, kPlatformWait));
        view.NavigateComplete = {};
        EXPECT_TRUE(waitUntil([&] { return un.isNull(); }, kPlatformWait));
        EXPECT_NE(pageKeptReady(view), nullptr);
        if (moved) view.setParent(nullptr);
    }
}

// Only the page in view takes the keyboard and the mouse: Tab goes from the window's own boxes to
// the page in view and on, never into a page out of sight (the page before it, the page kept ready);
// and in a control that shows no page yet, a click, Ctrl+A and Ctrl+C copy nothing of a page.
TEST_F(WebViewPages, OnlyThePageInViewTakesTheKeyboardAndTheMouse) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* above = new QLineEdit(&window);
    auto* view = new InstallView;
    auto* below = new QLineEdit(&window);
    layout->addWidget(above);
    layout->addWidget(view, 1);
    layout->addWidget(below);
    window.resize(400, 400);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, kPlatformWait));
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window, kPlatformWait));
    DownloadCount count(*view);
    ASSERT_NO_FATAL_FAILURE(pauseUntilReady(*view));
    QWebEngineView* ready = pageKeptReady(*view);
    ASSERT_NE(ready, nullptr);
    ASSERT_NE(pageScriptValue(ready->page(), u"document.body && document.body.textContent"_s), QVariant());

    QGuiApplication::clipboard()->setText(u"rien"_s);
    QWidget* clicked = view->childAt(view->rect().center());
    ASSERT_NE(clicked, nullptr);
    QTest::mouseClick(clicked, Qt::LeftButton, {}, clicked->mapFrom(view, view->rect().center()));
    QWidget* focus = QApplication::focusWidget();
    EXPECT_FALSE(focus && ready->isAncestorOf(focus));
    if (focus) {
        QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(focus, Qt::Key_C, Qt::ControlModifier);
    }
    // What the ready page's renderer was given comes before its answer to this.
    pageScriptValue(ready->page(), u"1"_s);
    settle(*view);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"rien"_s);

    ASSERT_NO_FATAL_FAILURE(showPage(*view, count, false, u"Un"_s, 1));
    ASSERT_NO_FATAL_FAILURE(showPage(*view, count, false, u"Deux"_s, 2));
    ASSERT_NO_FATAL_FAILURE(pauseUntilReady(*view));
    above->setFocus();
    QStringList stops;
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* at = QApplication::focusWidget();
        stops << (at == above                            ? u"above"_s
                  : at == below                          ? u"below"_s
                  : at && view->view()->isAncestorOf(at) ? u"page"_s
                  : at == view->view()                   ? u"page"_s
                                                         : u"elsewhere"_s);
    }
    // The page itself may keep the keys for its own links a while: the stops are the window's boxes and
    // the page in view, in whatever order.
    EXPECT_TRUE(stops.contains(u"page"_s)) << stops.join(u' ').toStdString();
    EXPECT_FALSE(stops.contains(u"elsewhere"_s)) << stops.join(u' ').toStdString();

    // During a load, nothing under the line takes the keys: Tab passes over the page in view and the
    // page that loads, and what the keys would select and copy there is not copied.
    LoopbackServer server;
    server.hold("/lente.htm");
    view->view()->setFocus();
    ASSERT_NO_FATAL_FAILURE(navigateUntilAsked(*view, server, "/lente.htm", "/lente.htm"));
    ASSERT_TRUE(view->Busy());
    QWebEngineView* covered = view->view();
    stops.clear();
    for (int i = 0; i < 6; ++i) {
        QWidget* at = QApplication::focusWidget();
        ASSERT_NE(at, nullptr);
        QTest::keyClick(at, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(at, Qt::Key_C, Qt::ControlModifier);
        QTest::keyClick(at, Qt::Key_Tab);
        at = QApplication::focusWidget();
        stops << (at == above                                          ? u"above"_s
                  : at == below                                        ? u"below"_s
                  : at == view->loadingLine()                          ? u"line"_s
                  : at && (covered->isAncestorOf(at) || at == covered) ? u"page in view"_s
                                                                       : u"elsewhere"_s);
    }
    pageScriptValue(covered->page(), u"1"_s);
    settle(*view);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"rien"_s);
    EXPECT_FALSE(stops.contains(u"page in view"_s)) << stops.join(u' ').toStdString();
    EXPECT_FALSE(stops.contains(u"elsewhere"_s)) << stops.join(u' ').toStdString();
    server.release();
    ASSERT_TRUE(waitUntil([&] { return !view->Busy(); }, kPlatformWait));
    // Once the page has come, it takes the keys again.
    EXPECT_TRUE(view->view()->isEnabled());
}

// What the control does once a page has taken the view, in the order it comes: the window's drawing
// of that page, the making of the next page kept ready, and the end of each page let go.
struct AfterTheSwap : QObject {
    explicit AfterTheSwap(QtWebView& v) : view(v) { qApp->installEventFilter(this); }
    ~AfterTheSwap() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (!swappedTo) {
            // The line over the page in view goes as the new page takes its place.
            if (e->type() == QEvent::Hide && o == view.loadingLine()) swappedTo = view.view();
        } else if (e->type() == QEvent::Paint && o->parent() == swappedTo && !seen.contains(u"drawn"_s)) {
            seen << u"drawn"_s;
        } else if (e->type() == QEvent::ChildPolished && o == &view) {
            if (auto* page = dynamic_cast<QWebEngineView*>(static_cast<QChildEvent*>(e)->child());
                page && page != swappedTo)
                seen << u"made"_s;
        }
        return false;
    }
    // Notes the end of `page`.
    void watchEnd(QObject* page) {
        connect(page, &QObject::destroyed, this, [this] { seen << u"let go"_s; });
    }
    QtWebView& view;
    QPointer<QWebEngineView> swappedTo;
    QStringList seen;
};

// The window draws a page that has taken the view before the control's housekeeping, which would
// hold the main thread that drawing waits for: the pages let go during the load are destroyed, and the
// next page kept ready is made, only once it is drawn.
TEST_F(WebViewPages, TheWindowDrawsAPageThatTookTheViewBeforeTheControlTidiesUp) {
    ShownView onScreen;
    QtWebView& view = onScreen.view;
    ASSERT_NO_FATAL_FAILURE(showPage(view, onScreen.count, false, u"Un"_s, 1));
    QWebEngineView* un = view.view();
    ASSERT_NO_FATAL_FAILURE(showPage(view, onScreen.count, false, u"Deux"_s, 2));
    ASSERT_NO_FATAL_FAILURE(pauseUntilReady(view));
    // The page before (Un) is let go as the next navigation begins.
    AfterTheSwap after(view);
    after.watchEnd(un);
    goToPage(view, false, pagePath(u"Trois"_s), smallPage(u"Trois"_s));
    ASSERT_NO_FATAL_FAILURE(expectIdleOn(view, onScreen.count, u"Trois"_s, 3));
    ASSERT_TRUE(waitUntil([&] { return after.seen.size() >= 3; }, kPlatformWait))
        << after.seen.join(u' ').toStdString();
    EXPECT_EQ(after.seen.first(), u"drawn"_s) << after.seen.join(u' ').toStdString();
    EXPECT_EQ(after.seen.count(u"made"_s), 1) << after.seen.join(u' ').toStdString();
    EXPECT_EQ(after.seen.count(u"let go"_s), 1);
}

}  // namespace
}  // namespace kestrin::test
