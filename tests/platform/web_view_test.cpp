// The real web viewer on local pages. Each test starts the web engine (about half a second);
// they run headless on the offscreen platform, as ctest sets it.
#include "platform/web_view.h"

#include <signal.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEngineHistory>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <memory>

#include "common/cp1252.h"
#include "common/html_page.h"
#include "common/install_folder.h"
#include "common/text_file.h"
#include "library/frm_browser.h"
#include "platform/loading_line.h"
#include "support/loopback_server.h"
#include "support/page_script.h"
#include "support/test_env.h"
#include "support/web_views.h"

using namespace Qt::StringLiterals;

namespace kestrin::test {
namespace {

class WebViewTest : public WindowTest {
protected:
    InstallTree tree;
};

// The name of the page in view at the moment the loading line goes.
struct LineGoes : QObject {
    QtWebView& view;
    QString name;
    explicit LineGoes(QtWebView& v) : view(v) { view.loadingLine()->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Hide) name = view.LocationName();
        return false;
    }
};

TEST_F(WebViewTest, LocalPageTitleFollowsBusyThenThePageScriptInWindows1252) {
    // A generated page: Windows-1252 bytes, no declared encoding, a script that sets the title.
    tree.write(u"\\modules\\TC\\temp.htm"_s,
               ansi(u"<html><head><title>Genèse</title></head><body><p>Ésaïe</p>"
                    "<script>document.title = 'Page ' + document.title;</script>"
                    "</body></html>"_s));
    frmBrowser->cboAddress->setText(installPath(u"\\modules\\tc\\TEMP.htm"_s));
    EXPECT_TRUE(frmBrowser->Visible());
    EXPECT_EQ(frmBrowser->Caption(), QString());
    frmBrowser->timTimer_Timer();
    EXPECT_EQ(frmBrowser->Caption(), u"Traitement en cours..."_s);
    EXPECT_TRUE(waitUntil([] { return frmBrowser->Caption() == u"Page Genèse"; }, kPlatformWait))
        << frmBrowser->Caption().toStdString();
    EXPECT_TRUE(waitUntil([] { return !frmBrowser->timTimer->Enabled(); }, kPlatformWait));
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
    const QString address = u"http://127.0.0.1:9/livre?a=1&b=<2>"_s;
    view.Navigate(address);
    ASSERT_TRUE(waitUntil([&] { return downloads > 0 && !view.Busy(); }, kPlatformWait));
    EXPECT_EQ(scriptValue(view, u"document.body.innerText"_s).toString().trimmed(),
              u"La page http://127.0.0.1:9/livre?a=1&b=%3C2%3E n'a pas pu être chargée."_s);
    EXPECT_EQ(downloads, 1);
    EXPECT_EQ(view.LocationURL(), u"http://127.0.0.1:9/livre?a=1&b=%3C2%3E"_s);

    // A long address wraps within the view: the page is no wider than the view.
    const QString longAddress = u"http://127.0.0.1:9/"_s + QString(300, u'x') + u".htm"_s;
    view.Navigate(longAddress);
    ASSERT_TRUE(waitUntil([&] { return downloads > 1 && !view.Busy(); }, kPlatformWait));
    ASSERT_EQ(scriptValue(view, u"document.body.innerText"_s).toString().trimmed(),
              u"La page "_s + longAddress + u" n'a pas pu être chargée."_s);
    const QVariant overflow =
        scriptValue(view, u"document.documentElement.scrollWidth - document.documentElement.clientWidth"_s);
    EXPECT_LE(overflow.toInt(), 0) << "the page is wider than the view by " << overflow.toInt() << " pixels";
}

// A page that the system refuses to write (here a read-only file system) is kept in memory and shown
// at its address: it reads as Windows-1252, and what it links to is found beside that address.
TEST_F(WebViewTest, APageKeptInMemoryShowsAtItsAddress) {
    tree.write(u"\\modules\\TC\\titre.js"_s, "document.title = 'Page ' + document.title;");
    InstallView view;
    view.show();
    int completed = 0;
    view.NavigateComplete = [&] { ++completed; };
    showKept(view,
             u"<html><head><title>Genèse</title></head><body><p>Ésaïe</p>"
             u"<script src='titre.js'></script></body></html>"_s);
    EXPECT_TRUE(view.Busy());
    ASSERT_TRUE(waitUntil([&] { return view.LocationName() == u"Page Genèse"; }, kPlatformWait))
        << view.LocationName().toStdString();
    EXPECT_TRUE(waitUntil([&] { return !view.Busy() && completed > 0; }, kPlatformWait));
    EXPECT_EQ(completed, 1);
    // Out of view while it loads, the page is back in view once loaded.
    EXPECT_TRUE(view.view()->page()->isVisible());
    EXPECT_EQ(scriptValue(view, u"document.visibilityState"_s).toString(), u"visible"_s);
    EXPECT_EQ(view.LocationURL(), QUrl::fromLocalFile(resolvePath(u"\\modules\\TC\\temp.htm"_s)).toString());
    EXPECT_FALSE(tree.exists(u"modules/TC/temp.htm"_s));
}

// A page loads out of sight while the page before stays in view, a large page written or kept in
// memory alike: laid out as it loads (its first script, at the start of the load, finds it visible)
// and in view once drawn. Clicks and keys aimed at the view before then reach neither the page shown
// before nor the page that loads; the focus goes to the page once it is in view.
TEST_F(WebViewTest, APageLoadsOutOfViewBehindTheLineUntilItIsDrawn) {
    const QString script =
        u"<script>document.title = document.visibilityState; window.keys = 0; window.clicks = 0;"
        u"document.addEventListener('keydown', function() { ++window.keys; });"
        u"document.addEventListener('mousedown', function() { ++window.clicks; });</script>"_s;
    for (const bool kept : {false, true}) {
        SCOPED_TRACE(kept ? "kept page" : "written page");
        InstallView view;
        view.resize(400, 300);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view, kPlatformWait));
        int completed = 0;
        view.NavigateComplete = [&] { ++completed; };
        // The page before answers a key or a click by its title.
        goToPage(view, false, u"\\modules\\TC\\avant.htm"_s,
                 u"<html><head><title>Avant</title></head><body><script>"
                 u"document.addEventListener('keydown', function() { document.title = 'Avant touche'; });"
                 u"document.addEventListener('mousedown', function() { document.title = 'Avant clic'; });"
                 u"</script><p>Avant</p></body></html>"_s);
        ASSERT_TRUE(
            waitUntil([&] { return completed == 1 && view.LocationName() == u"Avant"; }, kPlatformWait));
        view.view()->setFocus();
        QStringList titles, before;
        QObject::connect(view.page(), &QWebEnginePage::titleChanged, &view,
                         [&](const QString& t) { before << t; });
        QString page = largePage(u"Grande"_s);
        page.replace(u"<body>"_s, u"<body>"_s + script);
        goToPage(view, kept, u"\\modules\\TC\\temp.htm"_s, page);
        ASSERT_NE(view.loadingView(), nullptr);
        QObject::connect(view.loadingView()->page(), &QWebEnginePage::titleChanged, &view,
                         [&](const QString& t) {
                             titles << t;
                             if (t != u"hidden" && t != u"visible") return;
                             // The page's first script has run: the page is loading. Click in the view and
                             // press End.
                             EXPECT_EQ(view.LocationName(), u"Avant"_s);
                             const QPoint middle(view.width() / 2, view.height() / 2);
                             QWidget* under = view.childAt(middle);
                             ASSERT_NE(under, nullptr);
                             QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFrom(&view, middle));
                             ASSERT_NE(QApplication::focusWidget(), nullptr);
                             QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
                         });
        ASSERT_TRUE(waitUntil([&] { return !view.Busy() && completed > 1; }, kPlatformWait));
        EXPECT_EQ(titles.value(titles.indexOf(u"Grande"_s) + 1, titles.last()), u"visible"_s)
            << titles.join(u", "_s).toStdString();
        EXPECT_FALSE(before.contains(u"Avant touche"_s) || before.contains(u"Avant clic"_s))
            << before.join(u", "_s).toStdString();
        // In view once loaded (and drawn), at its own address and title; the line gone.
        EXPECT_TRUE(lineOff(view));
        EXPECT_TRUE(view.view()->isVisible());
        EXPECT_EQ(scriptValue(view, u"document.visibilityState"_s).toString(), u"visible"_s);
        EXPECT_EQ(view.LocationName(), u"visible"_s);
        EXPECT_TRUE(view.LocationURL().endsWith(u"/modules/TC/temp.htm"_s))
            << view.LocationURL().toStdString();
        EXPECT_EQ(completed, 2);
        {
            // The click and the key went to the line: the page got neither and was not scrolled.
            EXPECT_EQ(
                scriptValue(view, u"window.keys + ' ' + window.clicks + ' ' + window.scrollY"_s).toString(),
                u"0 0 0"_s);
            EXPECT_TRUE(view.view()->focusProxy()->hasFocus());
        }
    }
}

// Pages written together (a page and the pages it links to) in a folder that lies outside the
// install folder: none is written, and a link from the page shown reaches the page kept in memory in
// its place, not an old file of that name in the folder outside.
TEST_F(WebViewTest, ALinkToAPageThatCouldNotBeWrittenShowsItsBytes) {
    tree.write(u"\\modules\\TC\\lie.htm"_s, "<html><head><title>Ancienne</title></head></html>");
    const QString outside = tree.moveOutside(u"modules/TC"_s);
    html::writeScratchPage(u"\\modules\\TC\\lie.htm"_s,
                           u"<html><head><title>Liée à Ésaïe</title></head></html>"_s);
    InstallView view;
    view.GoToPage(
        u"\\modules\\TC\\temp.htm"_s,
        u"<html><head><title>Page</title></head><body><a id='l' href='lie.htm'>lie</a></body></html>"_s);
    ASSERT_TRUE(waitUntil([&] { return view.LocationName() == u"Page"; }, kPlatformWait));
    view.view()->page()->runJavaScript(u"document.getElementById('l').click()"_s);
    ASSERT_TRUE(waitUntil([&] { return view.LocationName() == u"Liée à Ésaïe"; }, kPlatformWait))
        << view.LocationName().toStdString();
    EXPECT_TRUE(view.LocationURL().endsWith(u"/modules/TC/lie.htm"_s)) << view.LocationURL().toStdString();
    // The address of the page kept in memory also shows it when asked for directly.
    view.Navigate(u"about:blank"_s);
    ASSERT_TRUE(waitUntil([&] { return view.LocationURL() == u"about:blank"; }, kPlatformWait));
    view.Navigate(installPath(u"\\modules\\TC\\lie.htm"_s));
    EXPECT_TRUE(waitUntil([&] { return view.LocationName() == u"Liée à Ésaïe"; }, kPlatformWait))
        << view.LocationName().toStdString();
    EXPECT_EQ(QDir(outside).entryList(QDir::Files | QDir::Hidden), QStringList{u"lie.htm"_s});
    EXPECT_EQ(tree.read(u"modules/TC/lie.htm"_s), "<html><head><title>Ancienne</title></head></html>");
}

// A link from a kept page to a page that is neither kept nor on the disk shows the error page under
// the address of that page's file, as from a written page.
TEST_F(WebViewTest, AMissingPageLinkedFromAKeptPageIsNamedByItsFile) {
    InstallView view;
    view.show();
    int downloads = 0;
    view.DownloadComplete = [&] { ++downloads; };
    showKept(
        view,
        u"<html><head><title>Page</title></head><body><a id='l' href='absent.htm'>absent</a></body></html>"_s);
    ASSERT_TRUE(waitUntil([&] { return !view.Busy() && downloads == 1; }, kPlatformWait));
    view.view()->page()->runJavaScript(u"document.getElementById('l').click()"_s);
    const QString file = QUrl::fromLocalFile(resolvePath(u"\\modules\\TC\\absent.htm"_s)).toDisplayString();
    ASSERT_TRUE(waitUntil([&] { return !view.Busy() && downloads == 2; }, kPlatformWait));
    EXPECT_EQ(scriptValue(view, u"document.body.innerText"_s).toString().trimmed(),
              u"La page "_s + file + u" n'a pas pu être chargée."_s);
    EXPECT_EQ(view.LocationName(), file);
    EXPECT_EQ(view.LocationURL(),
              QUrl::fromLocalFile(resolvePath(u"\\modules\\TC\\absent.htm"_s)).toString());
}

// A kept page of several megabytes (a word concordance of a frequent word) shows whole, as the same
// page written to the disk does.
TEST_F(WebViewTest, AKeptPageOfAnySizeShowsWhole) {
    const QString page = largePage(u"Grande"_s);
    ASSERT_GT(page.size(), 2 * 1024 * 1024);
    InstallView view;
    showKept(view, page);
    ASSERT_TRUE(waitUntil([&] { return view.LocationName() == u"Grande" && !view.Busy(); }, kPlatformWait))
        << view.LocationName().toStdString();
    EXPECT_EQ(scriptValue(view,
                          u"document.getElementById('fin').textContent + ' ' + "
                          u"document.getElementsByTagName('p').length"_s)
                  .toString(),
              u"Fin é 40001"_s);
}

// `count` lines of a list, from `first` on, each after a <br> (or as `shape` puts it, "%1" standing for
// the line), its word marked in bold red.
QString listLines(int first, int count, const QString& shape = u"<br>%1"_s) {
    QString lines;
    for (int i = first; i < first + count; ++i)
        lines += QString(shape).replace(
            u"%1"_s, u"&#8226; Ge 1:"_s + QString::number(i) +
                         u" Au commencement, Dieu <font color='red'><strong>cr\u00e9a</strong></font> les "
                         u"cieux et la terre."_s);
    return lines;
}

// A page written with its long runs of lines in blocks shows as the page as it stands would: the same
// text (as a script reads it, and copied), the same height, the same pixels at its top, and each
// marked word at the same place down to the list's end. Each page ends in a plain list, in blocks.
TEST_F(WebViewTest, AListInBlocksShowsAsWritten) {
    const QString list = listLines(1, 3000);
    struct Page {
        const char* what;
        QString body;
    };
    const Page pages[] = {
        {"a list whose header closes its bold out of order",
         u"<font face='Arial' size='2'><font face ='Arial'>R\u00e9sultats pour cr\u00e9a dans la Vulgate : "
         u"<b> "
         u"3000 passages </font></b><hr>"_s +
             list + u"</font>"_s},
        {"a list in a table's cell",
         u"<table border=1><tr><td>Gauche</td><td><i>"_s + list + u"</i></td></tr></table>"_s},
        // A table does not close a paragraph in quirks mode: the lines after it stay in the paragraph.
        {"lines after a table in a paragraph",
         u"<p>D\u00e9but<table><tr><td>Case</td></tr></table>"_s + listLines(5001, 1500) + u"</p>"_s + list},
        {"a cell after bold closed before its table",
         u"<div><b>gras</div><table><tr><td>"_s + list + u"</td></tr></table>"_s},
        {"lines in a paragraph after a comment closed at once",
         u"<!--><p>D\u00e9but<!-- -->"_s + listLines(5001, 1500) + u"</p>"_s + list},
        {"lines in a paragraph after a comment of one dash",
         u"<!---><p>D\u00e9but<!-- -->"_s + listLines(5001, 1500) + u"</p>"_s + list},
        // Where a <br> stands before a block's start or end, the text keeps its empty line.
        {"lines that each end in a division",
         listLines(5001, 1500, u"<div>%1<br></div>"_s) + u"<br>"_s + list},
        {"lines that each stand before a rule", listLines(5001, 1500, u"%1<br><hr>"_s) + u"<br>"_s + list},
        {"lines that each end an item",
         u"<ul>"_s + listLines(5001, 1500, u"<li>%1<br></li>"_s) + u"</ul>"_s + list},
        {"lines in a font with an id and a border",
         u"<font id='cadre' style='border: 1px solid blue'>"_s + listLines(5001, 1500) + u"</font>"_s + list},
    };
    for (const Page& p : pages) {
        SCOPED_TRACE(p.what);
        const QString page =
            u"<html><head><title>Liste</title></head><body>"_s + p.body + u"</body></html>"_s;
        html::writeScratchPage(u"\\modules\\TC\\blocs.htm"_s, page);
        ASSERT_GT(tree.read(u"\\modules\\TC\\blocs.htm"_s).count("<div></div>"), 10);
        tree.write(u"\\modules\\TC\\brut.htm"_s, cp1252::encode(html::withCodingDeclared(page)));
        struct Shown {
            QString text, marks;
            int height = 0;
            QImage top;
        };
        const auto show = [&](const QString& path) {
            Shown shown;
            InstallView view;
            view.resize(500, 400);
            view.show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&view, kPlatformWait));
            view.Navigate(installPath(path));
            EXPECT_TRUE(
                waitUntil([&] { return !view.Busy() && view.LocationName() == u"Liste"; }, kPlatformWait));
            shown.text = scriptValue(view, u"document.body.innerText"_s).toString();
            shown.height = scriptValue(view, u"document.documentElement.scrollHeight"_s).toInt();
            shown.marks =
                scriptValue(
                    view,
                    u"Array.from(document.getElementsByTagName('strong')).map(function (e) {"
                    u" var r = e.getBoundingClientRect(); return r.left + ',' + r.top; }).join(' ')"_s)
                    .toString();
            waitForFrames(view.page(), 2);
            shown.top = view.grab().toImage();
            return shown;
        };
        const Shown split = show(u"\\modules\\TC\\blocs.htm"_s),
                    asWritten = show(u"\\modules\\TC\\brut.htm"_s);
        EXPECT_GT(asWritten.height, 3000 * 10);
        EXPECT_EQ(split.height, asWritten.height);
        EXPECT_TRUE(split.text == asWritten.text);
        EXPECT_TRUE(split.top == asWritten.top);
        EXPECT_EQ(asWritten.marks.count(u' ') + 1, page.count(u"<strong>"_s));
        EXPECT_TRUE(split.marks == asWritten.marks);
    }
}

// A page asked for while a large one loads overtakes its load (left alone, the engine would report
// both as one load, with no start of the second page's own). The control is busy until the second
// page is shown, written or kept in memory alike, and each navigation's download ends once.
TEST_F(WebViewTest, ANavigationThatOvertakesALoadIsBusyUntilItsPageIsShown) {
    for (const bool kept : {false, true}) {
        SCOPED_TRACE(kept ? "kept pages" : "written pages");
        InstallView view;
        view.show();
        // The page shown at each end of a download, and at each page that arrived.
        QStringList downloads, completed;
        view.DownloadComplete = [&] { downloads << view.LocationName(); };
        view.NavigateComplete = [&] { completed << view.LocationName(); };
        goToPage(view, kept, u"\\modules\\TC\\temp.htm"_s, largePage(u"Grande"_s));
        ASSERT_TRUE(waitUntilLoading(view, u"/modules/TC/temp.htm"_s));
        goToPage(view, kept, u"\\modules\\TC\\petite.htm"_s, smallPage(u"Petite"_s));
        EXPECT_TRUE(view.Busy());
        // Busy until the second page is shown, and no longer.
        ASSERT_TRUE(waitUntil([&] { return !view.Busy(); }, kPlatformWait));
        EXPECT_EQ(view.LocationName(), u"Petite"_s);
        EXPECT_TRUE(view.LocationURL().endsWith(u"/modules/TC/petite.htm"_s))
            << view.LocationURL().toStdString();
        // Each navigation's download ends once: the large page's (stopped, or whole if it came
        // first), then the second page's.
        ASSERT_TRUE(waitUntil([&] { return downloads.size() >= 2; }, kPlatformWait))
            << downloads.join(u", ").toStdString();
        EXPECT_EQ(downloads.size(), 2) << downloads.join(u", ").toStdString();
        EXPECT_EQ(downloads.last(), u"Petite"_s);
        ASSERT_FALSE(completed.isEmpty());
        EXPECT_LE(completed.size(), 2) << completed.join(u", ").toStdString();
        EXPECT_EQ(completed.last(), u"Petite"_s);
        EXPECT_TRUE(view.view()->page()->isVisible());
    }
}

// The browser window's caption says "Traitement en cours..." while the view is busy, then gives the
// page's title: a second address typed while a large page loads ends it on the second page's title.
TEST_F(WebViewTest, TheBrowserCaptionEndsOnThePageThatOvertookALoad) {
    tree.write(u"\\modules\\TC\\temp.htm"_s, ansi(largePage(u"Grande"_s)));
    tree.write(u"\\modules\\TC\\petite.htm"_s, ansi(smallPage(u"Petite"_s)));
    auto* view = dynamic_cast<QtWebView*>(frmBrowser->brwWebBrowser);
    ASSERT_NE(view, nullptr);
    frmBrowser->cboAddress->setText(installPath(u"\\modules\\TC\\temp.htm"_s));
    ASSERT_TRUE(waitUntilLoading(*view, u"/modules/TC/temp.htm"_s));
    frmBrowser->cboAddress->setText(installPath(u"\\modules\\TC\\petite.htm"_s));
    ASSERT_TRUE(view->Busy());
    frmBrowser->timTimer_Timer();
    EXPECT_EQ(frmBrowser->Caption(), u"Traitement en cours..."_s);
    ASSERT_TRUE(waitUntil([] { return !frmBrowser->timTimer->Enabled(); }, kPlatformWait))
        << frmBrowser->Caption().toStdString();
    EXPECT_EQ(frmBrowser->Caption(), u"Petite"_s);
}

// Stop during a large page's load ends it: the control is no longer busy, the download ends once, and
// the page in view stays, in a new view (none) as after a page.
TEST_F(WebViewTest, StopEndsALoadUnderWay) {
    for (const bool afterAPage : {false, true}) {
        for (const bool kept : {false, true}) {
            SCOPED_TRACE(std::string(kept ? "kept page" : "written page") +
                         (afterAPage ? ", after a page" : ", in a new view"));
            InstallView view;
            view.show();
            DownloadCount count(view);
            if (afterAPage) ASSERT_NO_FATAL_FAILURE(showSmallPage(view, count, u"Avant"_s, 1));
            QWebEngineView* shown = view.view();
            goToPage(view, kept, u"\\modules\\TC\\temp.htm"_s, largePage(u"Grande"_s));
            ASSERT_TRUE(waitUntilLoading(view, u"/modules/TC/temp.htm"_s));
            view.Stop();
            EXPECT_FALSE(view.Busy());
            EXPECT_EQ(view.view(), shown);
            EXPECT_EQ(view.LocationName(), afterAPage ? u"Avant"_s : QString());
            // Nothing more comes of the stopped load, and its page goes: the last page asked for (a
            // blank one), the page before it (after a page) and the page kept ready stay.
            EXPECT_EQ(allEnds(view, count), afterAPage ? 2 : 1);
            EXPECT_TRUE(pagesAtMost(view, afterAPage ? 3 : 2)) << view.pageCount();
        }
    }
}

// GoBack goes back to the page before. A step back with nothing to go to (nothing before, or only an
// entry that a page's script added without a click) leaves the control idle at once, and a step back
// within the page (from a link to "#") loads nothing and is over when the address is. Asked for while
// a large page loads, it leaves the page before in view, idle at once.
TEST_F(WebViewTest, GoBackShowsThePageBefore) {
    for (const bool kept : {false, true}) {
        SCOPED_TRACE(kept ? "kept pages" : "written pages");
        InstallView view;
        view.resize(400, 300);
        view.show();
        view.GoBack();
        EXPECT_FALSE(view.Busy());
        goToPage(view, kept, u"\\modules\\TC\\petite.htm"_s,
                 u"<html><head><title>Petite</title></head><body style='margin: 0'>"
                 u"<a id='l' href='#' style='display: block; height: 100px'>l</a></body></html>"_s);
        ASSERT_TRUE(
            waitUntil([&] { return !view.Busy() && view.LocationName() == u"Petite"; }, kPlatformWait));
        // An entry a script adds, then one a click adds: the step back from the second goes to the first,
        // within the page; from the first, wherever the engine goes, the step back ends.
        view.page()->runJavaScript(u"history.pushState(null, '', '#script')"_s);
        ASSERT_TRUE(waitUntil([&] { return view.LocationURL().endsWith(u"#script"_s); }, kPlatformWait));
        QTest::mouseClick(view.view()->focusProxy(), Qt::LeftButton, {}, QPoint(5, 20));
        ASSERT_TRUE(waitUntil([&] { return view.LocationURL().endsWith(u"petite.htm#"_s); }, kPlatformWait))
            << view.LocationURL().toStdString();
        view.GoBack();
        EXPECT_TRUE(view.Busy());
        ASSERT_TRUE(waitUntil([&] { return !view.Busy(); }, kPlatformWait));
        EXPECT_TRUE(view.LocationURL().endsWith(u"petite.htm#script"_s)) << view.LocationURL().toStdString();
        view.GoBack();
        EXPECT_TRUE(waitUntil([&] { return !view.Busy(); }, kPlatformWait));
        EXPECT_TRUE(view.LocationURL().contains(u"petite.htm"_s)) << view.LocationURL().toStdString();

        goToPage(view, kept, u"\\modules\\TC\\temp.htm"_s, largePage(u"Grande"_s));
        ASSERT_TRUE(waitUntilLoading(view, u"/modules/TC/temp.htm"_s));
        view.GoBack();
        EXPECT_FALSE(view.Busy());
        EXPECT_EQ(view.LocationName(), u"Petite"_s);
        EXPECT_TRUE(view.LocationURL().contains(u"/modules/TC/petite.htm"_s))
            << view.LocationURL().toStdString();
        EXPECT_TRUE(view.page()->isVisible());
    }
}

// The scheme of the kept pages serves nothing outside the install folder, however a kept page names
// it: what it names inside is served, a file outside is not.
TEST_F(WebViewTest, AKeptPageReachesNothingOutsideTheInstallFolder) {
    tree.write(u"\\modules\\TC\\titre.js"_s, "document.title += ' inside';");
    QTemporaryDir outside;
    QFile script(outside.path() + u"/outside.js"_s);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("document.title += ' outside';");
    script.close();
    const QString up =
        QDir(tree.root() + u"/modules/TC"_s).relativeFilePath(outside.path() + u"/outside.js"_s);
    InstallView view;
    int completed = 0;
    view.NavigateComplete = [&] { ++completed; };
    showKept(view, u"<html><head><title>Page</title></head><body><script src='titre.js'></script>"_s +
                       u"<script src='"_s + up + u"'></script><script src='kestrin-file:"_s + outside.path() +
                       u"/outside.js'></script></body></html>"_s);
    ASSERT_TRUE(waitUntil([&] { return completed > 0 && !view.Busy(); }, kPlatformWait));
    EXPECT_EQ(view.LocationName(), u"Page inside"_s);
}

TEST_F(WebViewTest, AddressesMapToWebOrToFilesBelowTheInstallFolder) {
    InstallView view;
    const QString root = installFolder();
    struct Case {
        QString address;
        QString url;  // empty: refused
    };
    const Case cases[] = {
        {u"http://example.org/words.pl?strongs=3056&page=1"_s,
         u"http://example.org/words.pl?strongs=3056&page=1"_s},
        {u"https://example.org/a%20b.htm"_s, u"https://example.org/a%20b.htm"_s},
        {installPath(u"\\modules\\dictionnaires\\West\\atlas1.jpg"_s),
         QUrl::fromLocalFile(root + u"/modules/dictionnaires/West/atlas1.jpg"_s)
             .toString(QUrl::FullyEncoded)},
        {u"javascript:alert(1)"_s,
         QUrl::fromLocalFile(root + u"/javascript:alert(1)"_s).toString(QUrl::FullyEncoded)},
        {installPath(u"\\..\\secret.htm"_s), QString()},
        {u"file://"_s + installPath(u"\\..\\secret.htm"_s), QString()},
        {u"C:\\Windows\\win.ini"_s, QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(view.urlFor(c.address).toString(QUrl::FullyEncoded), c.url) << c.address.toStdString();

    // A refused address shows an empty page, not the file.
    const QString outsideName = QFileInfo(tree.root()).fileName() + u"-secret.htm"_s;
    const QString outside = QFileInfo(tree.root()).path() + u'/' + outsideName;
    QFile f(outside);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<html><head><title>Secret</title></head></html>");
    f.close();
    view.Navigate(installPath(u"\\..\\"_s + outsideName));
    EXPECT_TRUE(view.Busy());
    EXPECT_TRUE(waitUntil([&] { return !view.Busy(); }, kPlatformWait));
    EXPECT_EQ(view.LocationURL(), u"about:blank"_s);
    EXPECT_NE(view.LocationName(), u"Secret"_s);
    QFile::remove(outside);
}

TEST_F(WebViewTest, SoundAddressPlaysWithoutLeavingThePageAndStopsWithTheWindow) {
    tree.write(u"\\modules\\TC\\temp.htm"_s, ansi(u"<title>Lecture</title>"_s));
    tree.write(u"\\audio\\01_genesis_001.mp3"_s, QByteArray("not really audio"));
    frmBrowser->setVisible(false);
    frmBrowser->setVisible(false);
    frmBrowser->cboAddress->setText(installPath(u"\\modules\\TC\\temp.htm"_s));
    ASSERT_TRUE(waitUntil([] { return frmBrowser->Caption() == u"Lecture"; }, kPlatformWait));

    auto* view = dynamic_cast<QtWebView*>(frmBrowser->brwWebBrowser);
    ASSERT_NE(view, nullptr);
    const QString sound = installPath(u"\\audio\\01_genesis_001.mp3"_s);
    frmBrowser->cboAddress->setText(sound);
    frmBrowser->setVisible(false);
    EXPECT_FALSE(frmBrowser->Visible());
    EXPECT_EQ(view->soundSource(), QUrl::fromLocalFile(tree.root() + u"/audio/01_genesis_001.mp3"_s));
    EXPECT_FALSE(view->Busy());
    EXPECT_EQ(view->LocationName(), sound);
    EXPECT_TRUE(
        waitUntil([] { return frmBrowser->Caption() == installPath(u"\\audio\\01_genesis_001.mp3"_s); },
                  kPlatformWait));

    // A new address ends the sound; so does unloading the window.
    frmBrowser->cboAddress->setText(installPath(u"\\modules\\TC\\temp.htm"_s));
    EXPECT_TRUE(view->soundSource().isEmpty());
    frmBrowser->cboAddress->setText(sound);
    EXPECT_FALSE(view->soundSource().isEmpty());
    frmBrowser.Unload();
    EXPECT_TRUE(view->soundSource().isEmpty());
}

// The browser's caption follows the page in view once the control is no longer busy. A page that
// cannot be loaded is replaced by the error page, whose title the caption then reads, in a new
// browser and after a page alike, whatever kept it from loading.
TEST_F(WebViewTest, TheBrowserCaptionNamesTheErrorPageOfAnAddressThatCannotLoad) {
    tree.write(u"\\modules\\ANF\\abbr.htm"_s, ansi(smallPage(u"ANF - liste des abréviations"_s)));
    const QString missing = installPath(u"\\modules\\ANF\\absent.htm"_s);
    const QString closed = u"http://127.0.0.1:%1/absent.htm"_s.arg(closedPort());
    const struct {
        const char* kind;
        QString address;
        QString title;  // the error page's
    } failures[] = {
        {"a port the engine refuses", u"http://127.0.0.1:9/absent.htm"_s, u"http://127.0.0.1:9/absent.htm"_s},
        {"a port where nothing listens", closed, closed},
        {"an unknown host", u"http://absent.invalid/commentaire.htm"_s,
         u"http://absent.invalid/commentaire.htm"_s},
        {"a missing local file", missing, QUrl::fromLocalFile(resolvePath(missing)).toDisplayString()},
        {"an address without a host", u"http://"_s, u"http://"_s},
    };
    for (const bool afterAPage : {false, true}) {
        for (const auto& f : failures) {
            SCOPED_TRACE(std::string(f.kind) + (afterAPage ? ", after a page" : ", in a new browser"));
            if (!afterAPage) frmBrowser.Unload();
            if (afterAPage) {
                frmBrowser->cboAddress->setText(installPath(u"\\modules\\ANF\\abbr.htm"_s));
                ASSERT_TRUE(waitUntil([] { return !frmBrowser->timTimer->Enabled(); }, kPlatformWait));
                ASSERT_EQ(frmBrowser->Caption(), u"ANF - liste des abréviations"_s);
            }
            frmBrowser->cboAddress->setText(f.address);
            ASSERT_TRUE(waitUntil([] { return !frmBrowser->timTimer->Enabled(); }, kPlatformWait));
            EXPECT_EQ(frmBrowser->Caption(), f.title);
            EXPECT_EQ(frmBrowser->brwWebBrowser->LocationName(), f.title);
        }
    }
}

// A step back asked for while a navigation is under way ends that navigation and goes at once to the
// page before the one it asked for, however far its load has come: the page asked for, loading out
// of sight, goes and the page before stays in view, or, had the page asked for taken the view's
// place, the page before comes back into it. The control is idle at once, the page asked for never
// comes, and each navigation reports its end once.
TEST_F(WebViewTest, AStepBackDuringALoadGoesAtOnceToThePageBefore) {
    LoopbackServer server;
    server.hang("/attente.png");
    server.hang("/jamais.htm");
    // A page that asks for a picture that never comes: it never ends its load.
    const QString endless = u"<html><head><title>Quatre</title></head><body><p>Quatre</p><img src='"_s +
                            server.address(u"/attente.png"_s) + u"'></body></html>"_s;
    const QString quatre = u"\\modules\\TC\\quatre.htm"_s;
    server.page("/quatre.htm", ansi(endless));
    // A large page that never ends its load either, whatever the machine's speed: a step back always
    // comes while it loads.
    QString largeEndless = largePage(u"Quatre"_s);
    largeEndless.replace(u"</body>"_s, u"<img src='"_s + server.address(u"/attente.png"_s) + u"'></body>"_s);
    // Steps back once the engine reports the end (`status`) of a load of the page asked for, right
    // after the control has heard it.
    const auto onReport = [](QtWebView& view, QWebEngineLoadingInfo::LoadStatus status, bool& done) {
        view.engineReported = [&view, status, &done](QWebEngineView*, const QWebEngineLoadingInfo& info) {
            if (done || info.status() != status || !info.url().path().endsWith(u"quatre.htm"_s)) return;
            done = true;
            view.GoBack();
        };
        ASSERT_TRUE(waitUntil([&] { return done; }, kPlatformWait));
        view.engineReported = nullptr;
    };
    struct Case {
        const char* name;
        // Asks for the page, then steps back at the moment the case is about.
        std::function<void(QtWebView&)> askThenStepBack;
    };
    const Case cases[] = {
        {"a written page, in the same turn",
         [&](QtWebView& view) {
             goToPage(view, false, quatre, smallPage(u"Quatre"_s));
             view.GoBack();
         }},
        {"a kept page, in the same turn",
         [&](QtWebView& view) {
             goToPage(view, true, quatre, smallPage(u"Quatre"_s));
             view.GoBack();
         }},
        {"a web page whose server never answers",
         [&](QtWebView& view) {
             ASSERT_NO_FATAL_FAILURE(navigateUntilAsked(view, server, "/jamais.htm", "/jamais.htm"));
             view.GoBack();
         }},
        {"a large written page as the engine loads it",
         [&](QtWebView& view) {
             goToPage(view, false, quatre, largeEndless);
             ASSERT_TRUE(waitUntilLoading(view, u"quatre.htm"_s));
             view.GoBack();
         }},
        {"a web page that has taken the view's place and never ends loading",
         [&](QtWebView& view) {
             view.Navigate(server.address(u"/quatre.htm"_s));
             ASSERT_TRUE(waitUntil([&] { return view.LocationName() == u"Quatre"; }, kPlatformWait));
             ASSERT_TRUE(committedAndLoading(view, u"quatre.htm"_s));
             view.GoBack();
         }},
        {"a large kept page as the engine loads it",
         [&](QtWebView& view) {
             goToPage(view, true, quatre, largeEndless);
             ASSERT_TRUE(waitUntilLoading(view, u"quatre.htm"_s));
             view.GoBack();
         }},
        {"a large kept page out of sight, its document begun and still loading",
         [&](QtWebView& view) {
             goToPage(view, true, quatre, largePage(u"Quatre"_s));
             ASSERT_TRUE(
                 waitUntil([&] { return committedAndLoading(view, u"quatre.htm"_s); }, kPlatformWait));
             view.GoBack();
         }},
        // A page with content may take the view with its first content before the engine reports
        // its load's end; a page that paints nothing takes it only after that report.
        {"a kept page whose load has ended, before it is drawn",
         [&](QtWebView& view) {
             goToPage(view, true, quatre, u"<html><head><title>Quatre</title></head><body></body></html>"_s);
             bool done = false;
             onReport(view, QWebEngineLoadingInfo::LoadSucceededStatus, done);
         }},
        {"the error page of an address that cannot load, as it loads",
         [&](QtWebView& view) {
             view.Navigate(u"http://127.0.0.1:%1/quatre.htm"_s.arg(closedPort()));
             bool done = false;
             onReport(view, QWebEngineLoadingInfo::LoadFailedStatus, done);
         }},
    };
    InstallView view;
    view.resize(400, 300);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view, kPlatformWait));
    DownloadCount count(view);
    QStringList came;
    view.NavigateComplete = [&] { came << view.LocationName(); };
    ASSERT_NO_FATAL_FAILURE(showSmallPage(view, count, u"Un"_s, 1));
    ASSERT_NO_FATAL_FAILURE(showSmallPage(view, count, u"Deux"_s, 2));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = count.ends;
        ASSERT_NO_FATAL_FAILURE(c.askThenStepBack(view));
        EXPECT_FALSE(view.Busy());
        EXPECT_EQ(view.LocationName(), u"Deux"_s);
        ASSERT_TRUE(waitUntil([&] { return count.ends == before + 2; }, kPlatformWait))
            << count.ends - before;
        settle(view);
        EXPECT_EQ(count.ends, before + 2);
        EXPECT_FALSE(view.Busy());
        EXPECT_EQ(view.LocationName(), u"Deux"_s);
        EXPECT_TRUE(view.LocationURL().endsWith(u"/modules/TC/deux.htm"_s))
            << view.LocationURL().toStdString();
        EXPECT_EQ(scriptValue(view, u"document.body.innerText"_s).toString().trimmed(), u"Deux"_s);
        EXPECT_TRUE(lineOff(view));
        EXPECT_TRUE(view.view()->isVisible());
        EXPECT_EQ(came, QStringList({u"Un"_s, u"Deux"_s}));
        EXPECT_LE(view.pageCount(), 3);
    }
    EXPECT_EQ(allEnds(view, count), 2 + 2 * int(std::size(cases)));
}

// Right after a page has come, a step back brings the page before back at once, however large either
// page; a further step back loads its page as any navigation does.
TEST_F(WebViewTest, AStepBackAfterAPageHasComeShowsThePageBeforeAtOnce) {
    InstallView view;
    view.resize(400, 300);
    view.show();
    DownloadCount count(view);
    goToPage(view, false, u"\\modules\\TC\\un.htm"_s, largePage(u"Un"_s));
    ASSERT_TRUE(waitUntil([&] { return !view.Busy() && count.ends == 1; }, kPlatformWait));
    goToPage(view, true, u"\\modules\\TC\\deux.htm"_s, largePage(u"Deux"_s));
    ASSERT_TRUE(waitUntil([&] { return !view.Busy() && count.ends == 2; }, kPlatformWait));
    ASSERT_NO_FATAL_FAILURE(showSmallPage(view, count, u"Trois"_s, 3));
    EXPECT_TRUE(pagesAtMost(view, 3)) << view.pageCount();
    view.GoBack();
    EXPECT_FALSE(view.Busy());
    EXPECT_EQ(view.LocationName(), u"Deux"_s);
    EXPECT_TRUE(view.LocationURL().endsWith(u"/modules/TC/deux.htm"_s)) << view.LocationURL().toStdString();
    ASSERT_TRUE(waitUntil([&] { return count.ends == 4; }, kPlatformWait));
    // Un is no longer held: it loads again, the page in view staying until it has come.
    view.GoBack();
    EXPECT_TRUE(view.Busy());
    EXPECT_EQ(view.LocationName(), u"Deux"_s);
    ASSERT_TRUE(waitUntil([&] { return !view.Busy() && count.ends == 5; }, kPlatformWait));
    EXPECT_EQ(view.LocationName(), u"Un"_s);
    EXPECT_EQ(scriptValue(view, u"document.getElementById('fin').textContent"_s).toString(), u"Fin é"_s);
    // Nothing before Un: ignored.
    view.GoBack();
    EXPECT_FALSE(view.Busy());
    EXPECT_EQ(allEnds(view, count), 6);
    EXPECT_LE(view.pageCount(), 3);
}

// A navigation stopped leaves the page in view as it was, and the control names it.
TEST_F(WebViewTest, AStoppedNavigationLeavesThePageInView) {
    LoopbackServer server;
    server.hang("/jamais.htm");
    InstallView view;
    view.show();
    DownloadCount count(view);
    ASSERT_NO_FATAL_FAILURE(showSmallPage(view, count, u"Deux"_s, 1));
    ASSERT_NO_FATAL_FAILURE(navigateUntilAsked(view, server, "/jamais.htm", "/jamais.htm"));
    // While it loads, the address asked for.
    EXPECT_EQ(view.LocationURL(), server.address(u"/jamais.htm"_s));
    view.Stop();
    EXPECT_FALSE(view.Busy());
    EXPECT_TRUE(view.LocationURL().endsWith(u"/modules/TC/deux.htm"_s)) << view.LocationURL().toStdString();
    EXPECT_EQ(view.LocationName(), u"Deux"_s);
    EXPECT_EQ(allEnds(view, count), 2);
}

// An address that cannot be a page fails before it reaches the engine, whatever else is under way:
// its French page comes, named after it, and each navigation ends once.
TEST_F(WebViewTest, AnAddressThatCannotBeAPageFailsWhateverIsUnderWay) {
    LoopbackServer server;
    server.hang("/jamais.htm");
    const struct {
        const char* name;
        std::function<void(QtWebView&)> before;
    } cases[] = {
        {"behind a page that loads",
         [&](QtWebView& view) {
             ASSERT_NO_FATAL_FAILURE(navigateUntilAsked(view, server, "/jamais.htm", "/jamais.htm"));
         }},
        {"in the same turn as a written page",
         [](QtWebView& view) { goToPage(view, false, u"\\modules\\TC\\un.htm"_s, smallPage(u"Un"_s)); }},
        {"in the same turn as a kept page",
         [](QtWebView& view) { goToPage(view, true, u"\\modules\\TC\\un.htm"_s, smallPage(u"Un"_s)); }},
    };
    InstallView view;
    view.show();
    DownloadCount count(view);
    for (const QString& address : {u"http://"_s, u"about:"_s}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(address.toStdString() + ", " + c.name);
            const int before = count.ends;
            ASSERT_NO_FATAL_FAILURE(c.before(view));
            view.Navigate(address);
            ASSERT_TRUE(waitUntil([&] { return !view.Busy() && count.ends >= before + 2; }, kPlatformWait));
            settle(view);
            EXPECT_EQ(count.ends, before + 2);
            EXPECT_EQ(view.LocationName(), address);
            EXPECT_EQ(scriptValue(view, u"document.body.innerText"_s).toString().trimmed(),
                      u"La page "_s + address + u" n'a pas pu être chargée."_s);
        }
    }
}

// Addresses that cannot be pages: web addresses without a host, or whose host ends in a number and is
// no IPv4 address, and "about:" pages but the blank one.
TEST_F(WebViewTest, WhatCanBeAPage) {
    const struct {
        const char* address;
        bool page;
    } cases[] = {
        {"http://example.org/a.htm", true},
        {"https://example.org", true},
        {"http://127.0.0.1:9/", true},
        {"http://1.2.3/", true},
        {"http://0x7f.1/", true},
        {"http://[::1]/", true},
        {"http://example.org./", true},
        {"file:///tmp/a.htm", true},
        {"about:blank", true},
        {"about:blank#un", true},
        {"http://", false},
        {"http:", false},
        {"https:///", false},
        {"http://:80/", false},
        {"http://1.2.3.4.5/", false},
        {"http://256.1.1.1/", false},
        {"http://example.123/", false},
        {"about:", false},
        {"about:version", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QtWebView::canBeAPage(QUrl(QString::fromLatin1(c.address), QUrl::TolerantMode)), c.page)
            << c.address;
}

// Typed a character at a time in the browser's address box, each a navigation, an address that
// cannot be a page ends on its own caption.
TEST_F(WebViewTest, TheBrowserCaptionNamesTheLastAddressTyped) {
    const QString address = u"http://"_s;
    for (qsizetype n = 1; n <= address.size(); ++n) frmBrowser->cboAddress->setText(address.left(n));
    ASSERT_TRUE(waitUntil([] { return !frmBrowser->timTimer->Enabled(); }, kPlatformWait));
    EXPECT_EQ(frmBrowser->Caption(), address);
}

// The page's menu is in French and holds only what works; its step back goes through the control,
// and its reload asks for the page again.
TEST_F(WebViewTest, ThePageMenuIsFrenchAndGoesThroughTheControl) {
    InstallView view;
    view.show();
    DownloadCount count(view);
    const auto entries = [&] {
        const std::unique_ptr<QMenu> menu(view.pageMenu());
        QStringList shown;
        for (const QAction* a : menu->actions())
            if (!a->isSeparator()) shown << a->text() + (a->isEnabled() ? u""_s : u" (grisé)"_s);
        return shown;
    };
    const auto choose = [&](const QString& text) {
        const std::unique_ptr<QMenu> menu(view.pageMenu());
        for (QAction* a : menu->actions())
            if (a->text() == text) a->trigger();
    };
    ASSERT_NO_FATAL_FAILURE(showSmallPage(view, count, u"Un"_s, 1));
    EXPECT_EQ(entries(), QStringList({u"Précédent (grisé)"_s, u"Actualiser"_s, u"Copier (grisé)"_s,
                                      u"Tout sélectionner"_s}));
    ASSERT_NO_FATAL_FAILURE(showSmallPage(view, count, u"Deux"_s, 2));
    EXPECT_EQ(entries().value(0), u"Précédent"_s);
    choose(u"Précédent"_s);
    EXPECT_FALSE(view.Busy());
    EXPECT_EQ(view.LocationName(), u"Un"_s);
    tree.write(u"\\modules\\TC\\un.htm"_s, ansi(smallPage(u"Un à nouveau"_s)));
    choose(u"Actualiser"_s);
    EXPECT_TRUE(view.Busy());
    ASSERT_TRUE(
        waitUntil([&] { return !view.Busy() && view.LocationName() == u"Un à nouveau"; }, kPlatformWait))
        << view.LocationName().toStdString();
    choose(u"Tout sélectionner"_s);
    EXPECT_TRUE(waitUntil([&] { return view.view()->hasSelection(); }, kPlatformWait));
    EXPECT_EQ(entries().value(2), u"Copier"_s);
}

// Every navigation reports the end of its download once, whether its page came, or another overtook
// it before the engine took it (asked for in the same turn, or a kept page in its file's step), or a
// stop came in the same turn.
TEST_F(WebViewTest, EachNavigationEndsOnce) {
    struct Case {
        const char* name;
        std::function<void(QtWebView&)> navigate;
        int ends;
    };
    const auto pages = [](int n, bool kept) {
        return [n, kept](QtWebView& view) {
            for (int i = 0; i < n; ++i)
                goToPage(view, kept, u"\\modules\\TC\\p%1.htm"_s.arg(i), smallPage(u"P%1"_s.arg(i)));
        };
    };
    const Case cases[] = {
        {"two pages in one turn", pages(2, false), 2},
        {"three pages in one turn", pages(3, false), 3},
        {"ten pages in one turn", pages(10, false), 10},
        {"two kept pages in one turn", pages(2, true), 2},
        {"a kept page overtaken as the engine loads its file",
         [](QtWebView& view) {
             goToPage(view, true, u"\\modules\\TC\\garde.htm"_s, smallPage(u"Gardée"_s));
             ASSERT_TRUE(waitUntil([&] { return loadingPage(view)->isLoading(); }, kPlatformWait));
             goToPage(view, false, u"\\modules\\TC\\p1.htm"_s, smallPage(u"P1"_s));
         },
         2},
        {"a stop in the same turn",
         [](QtWebView& view) {
             goToPage(view, false, u"\\modules\\TC\\p1.htm"_s, smallPage(u"P1"_s));
             view.Stop();
         },
         1},
    };
    InstallView view;
    view.show();
    DownloadCount count(view);
    ASSERT_NO_FATAL_FAILURE(showSmallPage(view, count, u"Avant"_s, 1));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        count.ends = 0;
        c.navigate(view);
        ASSERT_TRUE(waitUntil([&] { return !view.Busy(); }, kPlatformWait));
        EXPECT_EQ(allEnds(view, count), c.ends);
    }
}

// The line that stands for a page slow to come stays until the engine has begun drawing the page (here
// a kept page whose first script holds it a second and a half, past the line's delay). Seen from the
// page: its first frame has begun (its script has named it) when the line goes.
TEST_F(WebViewTest, TheLoadingLineStaysUntilThePageIsDrawn) {
    InstallView view;
    view.resize(400, 300);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view, kPlatformWait));
    QString page = largePage(u"Grande"_s);
    page.replace(u"<body>"_s,
                 u"<body><script>for (var t = Date.now(); Date.now() - t < 1500;) {}"
                 u" requestAnimationFrame(function () { document.title = 'Dessinée'; });</script>"_s);
    LineGoes lineGoes(view);
    showKept(view, page);
    ASSERT_TRUE(waitUntil([&] { return !lineGoes.name.isEmpty(); }, kPlatformWait));
    EXPECT_EQ(lineGoes.name, u"Dessinée"_s);
    EXPECT_TRUE(view.view()->isVisible());
    EXPECT_TRUE(lineOff(view));
}

// A move within the page (to another anchor) loads nothing, and ends all the same. A navigation to
// the anchor the page stands at has the engine load the page again: it ends once, with that load.
TEST_F(WebViewTest, AMoveWithinThePageEndsOnce) {
    LoopbackServer server;
    server.page("/ancres.htm", ansi(smallPage(u"Ancres"_s)));
    const QString page = server.address(u"/ancres.htm"_s);
    InstallView view;
    view.show();
    DownloadCount count(view);
    // The pages that came: a load, not a move within the page.
    int loadsEnded = 0;
    view.NavigateComplete = [&] { ++loadsEnded; };
    const struct {
        QString address;
        bool loads;  // the engine loads the page (again)
    } steps[] = {
        {u"about:blank#un"_s, true}, {u"about:blank#deux"_s, false}, {u"about:blank#deux"_s, true},
        {page + u"#un"_s, true},     {page + u"#deux"_s, false},     {page + u"#deux"_s, true},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.address.toStdString());
        const int before = count.ends, loadsBefore = loadsEnded;
        view.Navigate(step.address);
        EXPECT_TRUE(view.Busy());
        ASSERT_TRUE(waitUntil([&] { return !view.Busy() && count.ends > before; }, kPlatformWait));
        if (step.loads) ASSERT_TRUE(waitUntil([&] { return loadsEnded > loadsBefore; }, kPlatformWait));
        settle(view);
        EXPECT_EQ(count.ends, before + 1);
        EXPECT_EQ(loadsEnded, loadsBefore + (step.loads ? 1 : 0));
        EXPECT_FALSE(view.Busy());
        EXPECT_EQ(view.LocationURL(), step.address);
    }
    EXPECT_EQ(allEnds(view, count), int(std::size(steps)));
}

// An address the engine takes nothing for (a web address without a host, which it holds invalid, or
// an "about:" page it would block) fails as an address that cannot be loaded: its error page comes, named
// after it, and ends the navigation once; a step back from that page goes to the page before.
TEST_F(WebViewTest, AnAddressTheEngineTakesNothingForShowsItsErrorPage) {
    InstallView view;
    view.show();
    DownloadCount count(view);
    ASSERT_NO_FATAL_FAILURE(showSmallPage(view, count, u"Avant"_s, 1));
    const QString addresses[] = {u"http://"_s,  u"http:"_s,        u"http:/"_s,
                                 u"https://"_s, u"http:///"_s,     u"http://:80/"_s,
                                 u"about:"_s,   u"about:srcdoc"_s, u"http://1.2.3.4.5/"_s};
    for (const QString& address : addresses) {
        SCOPED_TRACE(address.toStdString());
        const int before = count.ends;
        view.Navigate(address);
        EXPECT_TRUE(view.Busy());
        ASSERT_TRUE(waitUntil([&] { return !view.Busy() && count.ends > before; }, kPlatformWait));
        EXPECT_EQ(view.LocationName(), address);
        EXPECT_EQ(view.LocationURL(), u"about:blank"_s);
        EXPECT_EQ(scriptValue(view, u"document.body.innerText"_s).toString().trimmed(),
                  u"La page "_s + address + u" n'a pas pu être chargée."_s);
        view.GoBack();
        ASSERT_TRUE(waitUntil([&] { return !view.Busy() && count.ends > before + 1; }, kPlatformWait));
        EXPECT_EQ(view.LocationName(), u"Avant"_s);
    }
    EXPECT_EQ(allEnds(view, count), 1 + 2 * int(std::size(addresses)));
}

// A stopped load that the engine still winds down (its page holds the renderer, waiting for an answer
// it asked for) is over for the control: the stop's end is reported with the control idle, and a
// navigation, a step back or a stop asked for meanwhile reports its own end, and no other.
TEST_F(WebViewTest, WhatIsAskedForWhileTheEngineWindsDownAStopEndsOnce) {
    struct Case {
        const char* name;
        std::function<void(QtWebView&)> ask;
        int ends;
        QString shown;  // the page in view at the end
    };
    const Case cases[] = {
        {"a navigation",
         [](QtWebView& view) { goToPage(view, false, u"\\modules\\TC\\apres.htm"_s, smallPage(u"Après"_s)); },
         1, u"Après"_s},
        {"a step back", [](QtWebView& view) { view.GoBack(); }, 1, u"Avant"_s},
        {"a stop", [](QtWebView& view) { view.Stop(); }, 0, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoopbackServer server;
        server.hang("/attente.png");
        server.hold("/retenue");
        server.page("/page.htm",
                    "<html><head><title>Retenue</title></head><body><img src='/attente.png'><script>"
                    "var r = new XMLHttpRequest(); r.open('GET', '/retenue', false); r.send();"
                    "</script></body></html>");
        InstallView view;
        view.show();
        DownloadCount count(view);
        ASSERT_NO_FATAL_FAILURE(showSmallPage(view, count, u"Avant"_s, 1));
        ASSERT_NO_FATAL_FAILURE(navigateUntilAsked(view, server, "/page.htm", "/retenue"));
        QList<bool> busyAtEnd;
        const Handler counting = view.DownloadComplete;
        view.DownloadComplete = [&] {
            busyAtEnd << view.Busy();
            counting();
        };
        view.Stop();
        ASSERT_TRUE(waitUntil([&] { return count.ends == 2; }, kPlatformWait));
        settle(view);
        EXPECT_EQ(busyAtEnd, QList<bool>{false});
        c.ask(view);
        server.release();
        if (!c.shown.isEmpty())
            ASSERT_TRUE(
                waitUntil([&] { return !view.Busy() && view.LocationName() == c.shown; }, kPlatformWait))
                << view.LocationName().toStdString();
        EXPECT_EQ(allEnds(view, count), 2 + c.ends);
    }
}

// A page asked for again at the address of the page shown (each result page of the word concordances
// is "temp.htm") shows its new bytes, written or kept, and each navigation ends once.
TEST_F(WebViewTest, APageAskedForAgainAtItsAddressShowsItsNewBytes) {
    for (const bool kept : {false, true}) {
        SCOPED_TRACE(kept ? "kept pages" : "written pages");
        InstallView view;
        view.show();
        DownloadCount count(view);
        for (const QString& title : {u"Premier"_s, u"Second"_s, u"Troisième"_s}) {
            SCOPED_TRACE(title.toStdString());
            const int before = count.ends;
            goToPage(view, kept, u"\\modules\\TC\\temp.htm"_s, smallPage(title));
            ASSERT_TRUE(waitUntil([&] { return !view.Busy() && count.ends > before; }, kPlatformWait));
            EXPECT_EQ(view.LocationName(), title);
            EXPECT_TRUE(view.LocationURL().endsWith(u"/modules/TC/temp.htm"_s))
                << view.LocationURL().toStdString();
        }
        EXPECT_EQ(allEnds(view, count), 3);
    }
}

// A kept page with no title of its own is named as the same page written is: by its file's name.
TEST_F(WebViewTest, AKeptPageIsNamedAsItsFileWouldBe) {
    for (const bool kept : {false, true}) {
        SCOPED_TRACE(kept ? "kept page" : "written page");
        InstallView view;
        goToPage(view, kept, u"\\modules\\TC\\temp.htm"_s, u"<html><body><p>Sans titre</p></body></html>"_s);
        ASSERT_TRUE(waitUntil([&] { return !view.Busy(); }, kPlatformWait));
        EXPECT_EQ(view.LocationName(), u"temp.htm"_s);
    }
}

// A page that takes the view while it loads is named by its title as soon as the engine has it; until
// then by its address, never by its file's name, whether its title stands in its head or comes late
// (after its first part, which the engine draws first). A page with no title is named, once loaded, by
// its file's name. The names are read as the page takes the view, at each title the engine reports
// for it, and at the end.
TEST_F(WebViewTest, APageInViewIsNamedByItsTitleOnceTheEngineHasIt) {
    const QString first = listLines(1, 10000), rest = listLines(10001, 10000);
    const struct {
        const char* what;
        QString page;
        QString named;  // once loaded
    } cases[] = {
        {"its title in its head",
         u"<html><head><title>Liste</title></head><body>"_s + first + rest + u"</body></html>"_s, u"Liste"_s},
        {"its title after its first part",
         u"<html><head></head><body>"_s + first + u"<title>Liste</title>"_s + rest + u"</body></html>"_s,
         u"Liste"_s},
        {"no title", u"<html><head></head><body>"_s + first + rest + u"</body></html>"_s, u"liste.htm"_s},
    };
    for (const bool kept : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (kept ? ", kept" : ", written"));
            InstallView view;
            view.resize(400, 300);
            view.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&view, kPlatformWait));
            DownloadCount count(view);
            ASSERT_NO_FATAL_FAILURE(showSmallPage(view, count, u"Un"_s, 1));
            LineGoes swap(view);
            goToPage(view, kept, u"\\modules\\TC\\liste.htm"_s, c.page);
            QWebEngineView* list = view.loadingView();
            ASSERT_NE(list, nullptr);
            QStringList names;
            QObject::connect(list->page(), &QWebEnginePage::titleChanged, &view, [&] {
                if (view.view() == list) names << view.LocationName();
            });
            ASSERT_TRUE(waitUntil([&] { return !view.Busy() && count.ends == 2; }, kPlatformWait));
            ASSERT_EQ(view.view(), list);
            ASSERT_FALSE(swap.name.isEmpty());
            names.prepend(swap.name);
            names << view.LocationName();
            names.removeDuplicates();
            const QString address = view.LocationURL();
            EXPECT_TRUE(address.endsWith(u"/modules/TC/liste.htm"_s)) << address.toStdString();
            EXPECT_EQ(names.last(), c.named);
            for (const QString& name : names)
                EXPECT_TRUE(name == address || name == c.named) << names.join(u" | "_s).toStdString();
        }
    }
}

// The state of process `pid` as the system reports it ('T' stopped, 'Z' ended), or 0 when it cannot
// be read.
char processState(qint64 pid) {
    QFile stat(u"/proc/%1/stat"_s.arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) return 0;
    const QByteArray line = stat.readAll();
    const qsizetype name = line.lastIndexOf(')');
    return name >= 0 && name + 2 < line.size() ? line.at(name + 2) : 0;
}

// A form of a web page sent by Enter in its field or by a click on its button, by GET or by POST, to
// a server that holds its answer back: its wait is a navigation's, under the loading line, the form's
// page taking no key or click; it ends once, as its answer comes, at a step back (which asks for the
// form's page again) or at a stop.
TEST_F(WebViewTest, AFormSentWaitsForItsAnswerUnderTheLine) {
    const QByteArray form =
        "<html><head><title>Formulaire</title></head><body style='margin: 0'>"
        "<form id='f' action='/resultat' method='get'>"
        "<input id='q' name='q' value='1' style='position: absolute; left: 0; top: 0; width: 200px'>"
        "<input type='submit' value='Envoyer'"
        " style='position: absolute; left: 0; top: 60px; width: 200px; height: 60px'></form><script>"
        "window.keys = 0; window.clicks = 0;"
        "document.addEventListener('keydown', function (e) { if (e.key.length == 1) ++window.keys; });"
        "document.addEventListener('mousedown', function () { ++window.clicks; });"
        // What the form's own sending took (its key, its click) is not counted.
        "document.getElementById('f').addEventListener('submit', function () {"
        " window.keys = 0; window.clicks = 0; });</script></body></html>";
    enum class Then { Answer, StepBack, Stop };
    for (const bool post : {false, true}) {
        for (const bool byClick : {false, true}) {
            for (const Then then : {Then::Answer, Then::StepBack, Then::Stop}) {
                SCOPED_TRACE(std::string(post ? "POST" : "GET") +
                             (byClick ? ", its button clicked" : ", Enter") +
                             (then == Then::Answer     ? ", its answer"
                              : then == Then::StepBack ? ", a step back"
                                                       : ", a stop"));
                LoopbackServer server;
                const std::string held = post ? "/envoi" : "/resultat?q=1";
                server.page("/formulaire.htm", post ? QByteArray(form)
                                                          .replace("method='get'", "method='post'")
                                                          .replace("action='/resultat'", "action='/envoi'")
                                                    : form);
                server.page(held, post ? "<html><head><title>POST</title></head><body>POST</body></html>"
                                       : "<html><head><title>GET</title></head><body>GET</body></html>");
                server.hold(held);
                InstallView view;
                view.resize(400, 300);
                view.show();
                ASSERT_TRUE(QTest::qWaitForWindowExposed(&view, kPlatformWait));
                DownloadCount count(view);
                view.Navigate(server.address(u"/formulaire.htm"_s));
                ASSERT_TRUE(waitUntil([&] { return !view.Busy() && count.ends == 1; }, kPlatformWait));
                ASSERT_EQ(view.LocationName(), u"Formulaire"_s);
                const QWebEnginePage* formPage = view.page();
                view.activateWindow();
                ASSERT_TRUE(QTest::qWaitForWindowActive(&view, kPlatformWait));
                if (byClick) {
                    QTest::mouseClick(view.view()->focusProxy(), Qt::LeftButton, {}, QPoint(100, 90));
                } else {
                    ASSERT_EQ(scriptValue(
                                  view, u"document.getElementById('q').focus(); document.activeElement.id"_s)
                                  .toString(),
                              u"q"_s);
                    view.view()->setFocus();
                    QTest::keyClick(view.view()->focusProxy(), Qt::Key_Return);
                }
                ASSERT_TRUE(waitUntil([&] { return server.asked(held); }, kPlatformWait));
                // Covered from the moment the form was sent; the line shows once the wait is long.
                EXPECT_TRUE(view.Busy());
                ASSERT_NE(view.loadingLine()->state(), LoadingLine::State::Off);
                ASSERT_TRUE(waitUntil(
                    [&] { return view.loadingLine()->state() == LoadingLine::State::Shown; }, kPlatformWait));
                EXPECT_EQ(count.ends, 1);
                EXPECT_FALSE(view.view()->isEnabled());
                // Letters typed and a click go to the line, not to the form's page beneath it.
                QWidget* focused = QApplication::focusWidget();
                EXPECT_EQ(focused, view.loadingLine());
                if (focused) QTest::keyClicks(focused, u"abc"_s);
                const QPoint middle(view.width() / 2, view.height() / 2);
                QWidget* under = view.childAt(middle);
                EXPECT_EQ(under, view.loadingLine());
                if (under) QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFrom(&view, middle));
                EXPECT_EQ(scriptValue(view,
                                      u"window.keys + ' ' + window.clicks + ' ' +"
                                      u" document.getElementById('q').value"_s)
                              .toString(),
                          u"0 0 1"_s);
                EXPECT_TRUE(view.Busy());
                int ends = 2;
                QString title = u"Formulaire"_s;
                switch (then) {
                    case Then::Answer:
                        server.release();
                        title = post ? u"POST"_s : u"GET"_s;
                        break;
                    case Then::StepBack:
                        view.GoBack();
                        ends = 3;
                        break;
                    case Then::Stop:
                        view.Stop();
                        break;
                }
                ASSERT_TRUE(waitUntil([&] { return !view.Busy() && count.ends >= ends; }, kPlatformWait))
                    << count.ends;
                settle(view);
                EXPECT_EQ(count.ends, ends);
                EXPECT_EQ(view.LocationName(), title);
                EXPECT_TRUE(lineOff(view));
                EXPECT_TRUE(view.view()->isEnabled());
                EXPECT_TRUE(view.view()->focusProxy()->hasFocus());
                // A step back asks for the form's page again, in a page of its own; a stop leaves the
                // form's page as it was.
                if (then == Then::StepBack) EXPECT_NE(view.page(), formPage);
                if (then == Then::Stop) EXPECT_EQ(view.page(), formPage);
                if (then != Then::Answer)
                    EXPECT_EQ(scriptValue(view, u"document.getElementById('q').value"_s).toString(), u"1"_s);
                // An answer that comes after a step back or a stop ends nothing more.
                server.release();
                EXPECT_EQ(allEnds(view, count), ends);
            }
        }
    }
}

// A step back to the page held before, in the instant its renderer ends (running when the control
// reads it, ended right after), loads that page anew as the step back's navigation: it ends once, on
// the page before, alive, written or kept alike. A page whose renderer ends in view after its step
// back has ended stays as it is.
TEST_F(WebViewTest, AStepBackAsTheHeldPageLosesItsRendererShowsThatPageAnew) {
    for (const bool kept : {false, true}) {
        SCOPED_TRACE(kept ? "kept pages" : "written pages");
        InstallView view;
        view.resize(400, 300);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view, kPlatformWait));
        DownloadCount count(view);
        int ends = 0;
        const auto show = [&](const QString& title) {
            goToPage(view, kept, u"\\modules\\TC\\"_s + title.toLower() + u".htm"_s, smallPage(title));
            ++ends;
            return waitUntil(
                [&] { return !view.Busy() && count.ends == ends && view.LocationName() == title; },
                kPlatformWait);
        };
        for (int i = 0; i < 12; ++i) {
            SCOPED_TRACE("try " + std::to_string(i + 1));
            ASSERT_TRUE(show(u"Un"_s));
            const QPointer<QWebEnginePage> un = view.page();
            ASSERT_TRUE(show(u"Deux"_s));
            const qint64 pid = un->renderProcessPid();
            ASSERT_GT(pid, 0);
            ASSERT_NE(pid, view.page()->renderProcessPid());
            bool reported = false;
            QObject::connect(un, &QWebEnginePage::renderProcessTerminated, &view, [&] { reported = true; });
            // Stopped, the renderer still runs as the control reads it, and answers nothing; it ends
            // right after the step back.
            ::kill(pid_t(pid), SIGSTOP);
            ASSERT_TRUE(waitUntil([&] { return processState(pid) == 'T'; }, kPlatformWait));
            view.GoBack();
            ::kill(pid_t(pid), SIGKILL);
            EXPECT_EQ(view.LocationName(), u"Un"_s);
            ASSERT_TRUE(waitUntil([&] { return reported; }, kPlatformWait));
            ++ends;
            ASSERT_TRUE(waitUntil([&] { return !view.Busy() && count.ends >= ends; }, kPlatformWait))
                << count.ends << " of " << ends;
            settle(view);
            EXPECT_EQ(count.ends, ends);
            EXPECT_EQ(view.LocationName(), u"Un"_s);
            EXPECT_TRUE(lineOff(view));
            ASSERT_NE(view.page(), un.data());
            ASSERT_TRUE(rendererRuns(view.page()->renderProcessPid()));
            EXPECT_EQ(scriptValue(view, u"document.body.innerText"_s).toString().trimmed(), u"Un"_s);
            EXPECT_TRUE(view.view()->isVisible());
            EXPECT_LE(view.pageCount(), 3);
        }
        // A living page comes back at once; its renderer ending once that step back has ended leaves it
        // in view as it is, loading nothing.
        ASSERT_TRUE(show(u"Deux"_s));
        view.GoBack();
        EXPECT_FALSE(view.Busy());
        EXPECT_EQ(view.LocationName(), u"Un"_s);
        const QWebEnginePage* un = view.page();
        ++ends;
        ASSERT_TRUE(waitUntil([&] { return count.ends == ends; }, kPlatformWait));
        bool reported = false;
        QObject::connect(view.page(), &QWebEnginePage::renderProcessTerminated, &view,
                         [&] { reported = true; });
        ::kill(pid_t(view.page()->renderProcessPid()), SIGKILL);
        ASSERT_TRUE(waitUntil([&] { return reported; }, kPlatformWait));
        settle(view);
        EXPECT_FALSE(view.Busy());
        EXPECT_EQ(view.page(), un);
        EXPECT_EQ(allEnds(view, count), ends);
    }
}

}  // namespace
}  // namespace kestrin::test
