#pragma once
// Helpers for the tests that show pages in the real web view.
#include <QColor>
#include <QSize>
#include <QString>
#include <QVariant>
#include <string>

#include "common/install_folder.h"
#include "platform/web_view.h"

class QWebEnginePage;

namespace kestrin::test {

class LoopbackServer;

// A web view that finds its local pages below the test's install folder.
struct InstallView : QtWebView {
    InstallView() : QtWebView(nullptr) {
        resolveLocalPath = [](const QString& p) { return resolvePath(p); };
    }
};

// Writes `page` at `path` (relative to the install folder), or keeps it in memory in its place
// (`kept`: the write is refused, as on a read-only file system), without going to it.
void putPage(bool kept, const QString& path, const QString& page);
// Has the view go to `page` written at `path`, or kept in memory in its place (`kept`).
void goToPage(QtWebView& view, bool kept, const QString& path, const QString& page);
// Has the view go to `page` as the shown page, kept in memory in its place.
void showKept(QtWebView& view, const QString& page);

// A page of some megabytes (a word concordance of a frequent word): the engine takes a while over
// it, so that a navigation asked for while it loads overtakes its load.
QString largePage(const QString& title);
// A list page as the word concordances write it: a header, then `passages` lines under one font, each
// after a <br>, its word marked in red and bold (<strong>).
QString listPage(const QString& title, int passages);
// A page whose title and text are `title`.
QString smallPage(const QString& title);

// A picture of one colour, `size`, as PNG bytes.
QByteArray picture(const QColor& colour, QSize size);
// How a page shows its picture: an image of its own, or its background.
enum class PictureAs { Image, Background };
// Has `server` answer "/image.htm", a page that its picture "/image.png" (red, `size`) fills, as an
// image or as its background, on the background colour `background` (none when empty), and hold the
// picture back until the server is released. The page's own script notes in `window.seen`, at its
// DOMContentLoaded and its load, the style sheets adopted by its document and what its root's
// `::after` holds ("0 none" for a document left as it was written).
void serveLatePicture(LoopbackServer& server, const QString& background = {}, QSize size = QSize(40, 30),
                      PictureAs as = PictureAs::Image);

// Waits until the renderer of `page` has begun `frames` frames from now on, as its own animation
// frames see them.
void waitForFrames(QWebEnginePage* page, int frames);
// Waits past the time the engine holds back the frames of a new document in `page` that has painted
// nothing (half a second): 60 of its animation frames, a second at least at the display's rate.
void waitPastHeldFrames(QWebEnginePage* page);

// The engine's page that the navigation under way loads into: out of sight, or, once it has taken
// the view's place, the page in view.
QWebEnginePage* loadingPage(QtWebView& view);
// Waits until the control goes to the page of `path` (its address) and the engine loads it.
bool waitUntilLoading(QtWebView& view, const QString& path);
// Has the view go to the page `path` of `server` and waits until the server has been asked for
// `awaited` (the page itself, or what it asks for in turn).
void navigateUntilAsked(QtWebView& view, LoopbackServer& server, const std::string& path,
                        const std::string& awaited);
// True when the engine has committed the page whose address ends with `path` (its history's current
// entry), in view or out of sight, and still loads it.
bool committedAndLoading(QtWebView& view, const QString& path);

bool lineOff(QtWebView& view);

// The value of a script run in the page the view shows; an invalid value when none came in time.
QVariant scriptValue(QtWebView& view, const QString& script);

// Lets everything posted until now (the engine's reports among them) be handled.
void settle(QObject& context);

// Counts the ends of downloads the view reports, and sees the end of a last navigation to a blank
// page: one that leaves the view idle on that page.
struct DownloadCount {
    explicit DownloadCount(QtWebView& view);
    int ends = 0;
    bool blankEnded = false;
};

// A view of 400 × 300 pixels on screen, and the ends it reports.
struct ShownView {
    ShownView();
    InstallView view;
    DownloadCount count;
};

// Waits until the view is idle with `ends` ends reported in all, then checks that it stays so, on the
// page named `title`, its line gone.
void waitIdleOn(QtWebView& view, DownloadCount& count, const QString& title, int ends);

// Waits until the engine pages alive in `view` are at most `pages` (the pages let go are destroyed at
// a later turn); true if they come to that.
bool pagesAtMost(QtWebView& view, int pages);

// The ends reported for the navigations asked for so far: a last navigation goes (and overtakes
// any still under way), and its own end comes after theirs. -1 when it did not end.
int allEnds(QtWebView& view, DownloadCount& count);

// Has the view go to a small written page named `title` ("\modules\TC\<title in lower case>.htm")
// and waits until it is shown and its end reported: the `ends`th end counted so far.
void showSmallPage(QtWebView& view, DownloadCount& count, const QString& title, int ends);

}  // namespace kestrin::test
