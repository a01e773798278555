// Pages under a Content-Security-Policy in the real web view: the check that a page is drawn leaves
// nothing in a page or on its site whatever its policy (no violation, no report, no request, no
// resource the page can see), and a policy that forbids the check's picture does not keep it from
// telling when the page is drawn.
#include <QEvent>
#include <QFile>
#include <QTest>
#include <QWebEngineView>
#include <string>
#include <vector>

#include "common/install_folder.h"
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

class WebViewPolicies : public WindowTest {
protected:
    InstallTree tree;
};

// Where a page's policy stands.
enum class PolicyIn { Meta, Header };

// The head of a page under `policy` given in a <meta> (none for a policy in the header, or none).
QString policyMeta(PolicyIn in, const QString& policy) {
    if (in == PolicyIn::Header || policy.isEmpty()) return {};
    return u"<meta http-equiv='Content-Security-Policy' content=\""_s + policy + u"\">"_s;
}

// The page's own script: it notes each violation of its policy that it hears of (what was blocked) in
// `window.violations`, and each resource its performance observer sees in `window.resources`.
constexpr char16_t kPageWatch[] =
    u"<script>window.violations = []; window.resources = [];"
    u"addEventListener('securitypolicyviolation', function (e) { window.violations.push(e.blockedURI); });"
    u"new PerformanceObserver(function (list) { list.getEntries().forEach(function (e) {"
    u" window.resources.push(e.name); }); }).observe({type: 'resource', buffered: true});"
    u"</script>";

// A white page under a policy that forbids pictures of other sites or all pictures, given in a <meta>
// or in the header (with a report address there): after each of several loads, the page's own
// listener has heard of no violation but the one the page itself made (a picture of another site,
// which also tells that its listener and the site's report address are heard), its resources hold
// nothing but its own (its icon, its reports), neither as the engine lists them nor as its observer
// saw them, and its site got nothing but the page's own requests and that one report.
TEST_F(WebViewPolicies, TheDrawingCheckLeavesNothingInAPageOrOnItsSite) {
    const struct {
        const char* name;
        PolicyIn in;
        QString policy;
    } ways[] = {
        {"pictures of its own site, in a meta", PolicyIn::Meta, u"img-src 'self'"_s},
        {"no picture, in a meta", PolicyIn::Meta, u"img-src 'none'"_s},
        {"pictures of its own site, in the header", PolicyIn::Header, u"img-src 'self'"_s},
        {"no picture, in the header", PolicyIn::Header, u"img-src 'none'"_s},
        {"nothing but its inline script, in the header", PolicyIn::Header,
         u"default-src 'none'; script-src 'unsafe-inline'"_s},
    };
    constexpr int kLoads = 3;
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        LoopbackServer server;
        ShownView onScreen;
        QtWebView& view = onScreen.view;
        for (int load = 0; load < kLoads; ++load) {
            SCOPED_TRACE("load " + std::to_string(load));
            const std::string page = "/page" + std::to_string(load) + ".htm";
            const std::string report = "/report" + std::to_string(load);
            const QString title = u"Page "_s + QString::number(load);
            server.page(page,
                        (u"<html><head><title>"_s + title + u"</title>"_s + policyMeta(way.in, way.policy) +
                         QString::fromUtf16(kPageWatch) + u"</head><body></body></html>"_s)
                            .toLatin1());
            if (way.in == PolicyIn::Header)
                server.headers(page, "Content-Security-Policy: " + way.policy.toLatin1() + "; report-uri " +
                                         QByteArray::fromStdString(report) + "\r\n");
            view.Navigate(server.address(QString::fromStdString(page)));
            ASSERT_NO_FATAL_FAILURE(waitIdleOn(view, onScreen.count, title, load + 1));
            // A picture of another site (the same server under another name), which the policy forbids.
            const QString other = server.address(u"/other.png"_s).replace(u"127.0.0.1"_s, u"localhost"_s);
            scriptValue(view, u"(function () { new Image().src = '%1'; return true; })()"_s.arg(other));
            ASSERT_TRUE(waitUntil(
                [&] { return scriptValue(view, u"window.violations.length"_s).toInt() > 0; }, kPlatformWait));
            // Its event comes after any event of the check, which ran before the page was drawn.
            EXPECT_EQ(scriptValue(view, u"window.violations"_s).toStringList(), QStringList{other});
            // The page's resources: its icon and its reports at most.
            const QStringList own{server.address(u"/favicon.ico"_s),
                                  server.address(QString::fromStdString(report))};
            const auto others = [&](QStringList names) {
                names.removeIf([&](const QString& name) { return own.contains(name); });
                return names;
            };
            EXPECT_EQ(others(scriptValue(view,
                                         u"performance.getEntriesByType('resource').map("
                                         u"function (e) { return e.name; })"_s)
                                 .toStringList()),
                      QStringList{});
            EXPECT_EQ(others(scriptValue(view, u"window.resources"_s).toStringList()), QStringList{});
            if (way.in == PolicyIn::Header) {
                // The report of the page's own violation, sent after any report of the check.
                ASSERT_TRUE(waitUntil(
                    [&] {
                        for (const LoopbackServer::Request& r : server.requests())
                            if (r.path == report && r.body.contains("other.png")) return true;
                        return false;
                    },
                    kPlatformWait));
            }
        }
        std::vector<std::string> unexpected;
        int reports = 0;
        for (const LoopbackServer::Request& r : server.requests()) {
            const bool ownPage = r.method == "GET" && r.path.starts_with("/page");
            const bool icon = r.method == "GET" && r.path == "/favicon.ico";
            const bool ownReport =
                r.method == "POST" && r.path.starts_with("/report") && r.body.contains("other.png");
            if (ownReport) ++reports;
            if (!ownPage && !icon && !ownReport)
                unexpected.push_back(r.method + ' ' + r.path + ' ' + r.body.toStdString());
        }
        EXPECT_EQ(unexpected, std::vector<std::string>{});
        EXPECT_EQ(reports, way.in == PolicyIn::Header ? kLoads : 0);
    }
}

// The page "image.htm", white, that its picture "image.png" (red, 3000 × 2250 pixels, whose decoding
// as the engine draws it takes long) fills, under `policy` given in the way `in`.
QString latePicturePage(PolicyIn in, const QString& policy) {
    return u"<html style='height: 100%'><head><title>Image</title>"_s + policyMeta(in, policy) +
           u"</head><body style='margin: 0; height: 100%'><img src='image.png'"
           u" style='display: block; width: 100%; height: 100%'></body></html>"_s;
}
QByteArray largeRed() { return picture(QColor(u"#c00000"_s), QSize(3000, 2250)); }

// Notes whether the page that takes the view's place (the line over the page in view goes then) is
// white all over as it does.
struct TheSwap : QObject {
    explicit TheSwap(QtWebView& v) : view(v) { view.loadingLine()->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Hide && !swapped) {
            swapped = true;
            blank = !holdsContent(view.view()->grab().toImage());
        }
        return false;
    }
    QtWebView& view;
    bool swapped = false;
    bool blank = false;
};

// The colour the view shows in the page's margin.
QString colourOnScreen(QtWebView& view) {
    const QImage image = view.grab().toImage();
    return QColor(image.pixel(3, image.height() - 5)).name();
}

// A white page whose large picture comes as its load ends, under a policy that forbids the check's
// picture (pictures of its own place only, or nothing of other places), given in a <meta> or in the
// header of a web page (its picture held back until then), or in a <meta> of a page written or kept
// by the program (its picture beside it, read with the page), and a written page under no policy:
// the page takes the view with its picture (on a busy machine, the first part of it), never white all
// over.
TEST_F(WebViewPolicies, AWhitePageWhoseLargePictureComesAsItsLoadEndsTakesTheViewWithItUnderAPolicy) {
    enum class Page { Web, Written, Kept };
    const struct {
        const char* name;
        Page page;
        PolicyIn in;
        QString policy;
    } ways[] = {
        {"web page, pictures of its own site, in a meta", Page::Web, PolicyIn::Meta, u"img-src 'self'"_s},
        {"web page, pictures of its own site, in the header", Page::Web, PolicyIn::Header,
         u"img-src 'self'; report-uri /csp"_s},
        {"web page, its own site only, in the header", Page::Web, PolicyIn::Header,
         u"default-src 'self'; style-src 'unsafe-inline'"_s},
        {"written page, no policy", Page::Written, PolicyIn::Meta, u""_s},
        {"written page, local pictures, in a meta", Page::Written, PolicyIn::Meta, u"img-src file:"_s},
        {"kept page, pictures beside it, in a meta", Page::Kept, PolicyIn::Meta, u"img-src kestrin-file:"_s},
    };
    constexpr int kRounds = 3;
    for (const auto& way : ways) {
        for (int round = 0; round < kRounds; ++round) {
            SCOPED_TRACE(std::string(way.name) + ", round " + std::to_string(round));
            LoopbackServer server;
            ShownView onScreen;
            QtWebView& view = onScreen.view;
            goToPage(
                view, false, u"\\modules\\TC\\un.htm"_s,
                u"<html><head><title>Un</title></head><body style='background: #00c000'>Un</body></html>"_s);
            ASSERT_NO_FATAL_FAILURE(waitIdleOn(view, onScreen.count, u"Un"_s, 1));
            TheSwap swap(view);
            if (way.page == Page::Web) {
                server.hold("/image.png");
                server.page("/image.png", largeRed());
                if (way.in == PolicyIn::Header)
                    server.headers("/image.htm",
                                   "Content-Security-Policy: " + way.policy.toLatin1() + "\r\n");
                server.page("/image.htm", latePicturePage(way.in, way.policy).toLatin1());
                ASSERT_NO_FATAL_FAILURE(navigateUntilAsked(view, server, "/image.htm", "/image.png"));
                server.release();
            } else {
                QFile file(resolvePath(u"\\modules\\TC\\image.png"_s));
                const QByteArray red = largeRed();
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                ASSERT_EQ(file.write(red), red.size());
                file.close();
                goToPage(view, way.page == Page::Kept, u"\\modules\\TC\\image.htm"_s,
                         latePicturePage(way.in, way.policy));
            }
            ASSERT_TRUE(waitUntil([&] { return swap.swapped; }, kPlatformWait));
            EXPECT_FALSE(swap.blank);
            EXPECT_TRUE(waitUntil([&] { return colourOnScreen(view) == u"#c00000"_s; }, kPlatformWait));
            ASSERT_NO_FATAL_FAILURE(waitIdleOn(view, onScreen.count, u"Image"_s, 2));
        }
    }
}

}  // namespace
}  // namespace kestrin::test
