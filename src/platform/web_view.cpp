#include "platform/web_view.h"

#include <QApplication>
#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QMenu>
#include <QPointer>
#include <QQuickWidget>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QShortcut>
#include <QTimer>
#include <QWebEngineContextMenuRequest>
#include <QWebEngineHistory>
#include <QWebEngineLoadingInfo>
#include <QWebEngineScript>
#include <QWindow>
#include <algorithm>
#include <memory>
#include <utility>

#include "common/html_page.h"
#include "common/install_folder.h"
#include "platform/kept_pages.h"
#include "platform/loading_line.h"
#include "platform/ready_pages.h"

using namespace Qt::StringLiterals;

namespace kestrin {
namespace {

WebViewFactory& factory() {
    static WebViewFactory f;
    return f;
}

bool isSoundAddress(const QString& address) { return address.endsWith(u".mp3", Qt::CaseInsensitive); }

// True when two addresses name one page, whatever their anchors.
bool samePage(const QUrl& a, const QUrl& b) {
    return a.adjusted(QUrl::RemoveFragment) == b.adjusted(QUrl::RemoveFragment);
}

// True when the engine asked for `a` asks for the page at `b`.
bool sameAddress(const QUrl& a, const QUrl& b) { return engineForm(a) == engineForm(b); }

// The value of one part of an IPv4 address as web addresses write it (decimal, octal after a "0",
// hexadecimal after "0x"); -1 when the text is no number.
qint64 ipv4Part(const QString& text) {
    int base = 10;
    QString digits = text;
    if (digits.startsWith(u"0x", Qt::CaseInsensitive)) {
        base = 16;
        digits = digits.mid(2);
        if (digits.isEmpty()) return 0;
    } else if (digits.size() > 1 && digits.startsWith(u'0')) {
        base = 8;
        digits = digits.mid(1);
    }
    if (digits.isEmpty() || digits.size() > 12) return -1;
    bool ok = false;
    const qint64 value = digits.toLongLong(&ok, base);
    return ok && value >= 0 ? value : -1;
}

// True when a web address's host can be reached: not empty, and, when its last label is a number, an
// IPv4 address of one to four parts.
bool hostCanBeReached(const QString& host) {
    if (host.isEmpty()) return false;
    // An IPv6 address (written in brackets), which the address's parser has checked.
    if (host.contains(u':')) return true;
    QStringList labels = host.split(u'.');
    if (labels.size() > 1 && labels.last().isEmpty()) labels.removeLast();
    if (ipv4Part(labels.last()) < 0) return true;
    if (labels.size() > 4) return false;
    for (qsizetype i = 0; i < labels.size(); ++i) {
        const qint64 v = ipv4Part(labels[i]);
        const qint64 limit = i + 1 < labels.size() ? 256 : (qint64(1) << (8 * (5 - labels.size())));
        if (v < 0 || v >= limit) return false;
    }
    return true;
}

// Gives the focus to `to` when `from` (or what it draws in) had it.
void passFocus(QWidget* from, QWidget* to) {
    if (!from || !to || from == to) return;
    const QWidget* focused = QApplication::focusWidget();
    if (focused && (focused == from || from->isAncestorOf(focused))) to->setFocus(Qt::OtherFocusReason);
}

}  // namespace

WebView* createWebView(QWidget* parent) {
    if (factory()) return factory()(parent);
    return new QtWebView(parent);
}

void setWebViewFactory(WebViewFactory f) { factory() = std::move(f); }

void WebView::GoToPage(const QString& path, const QString& page) {
    html::writeScratchPage(path, page);
    Navigate(installPath(path));
}

QtWebView::QtWebView(QWidget* parent) : WebView(parent) {
    serveKeptPages();
    // The window draws through Qt Quick, as the pages' views do, from its first showing: a shown window
    // given its first Qt Quick widget (the view of its first page) is made anew by the window system,
    // and goes black a moment where it stood.
    (new QQuickWidget(this))->hide();
    // Blank, as an engine page with no document is, until the first page comes.
    QPalette blank = palette();
    blank.setColor(QPalette::Window, Qt::white);
    setPalette(blank);
    setAutoFillBackground(true);
    line_ = new LoadingLine(this);
    // The keys of a browser, in the page as on the line over it.
    const auto key = [this](QKeySequence keys, auto action) {
        auto* shortcut = new QShortcut(keys, this, action);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    };
    key(QKeySequence(Qt::Key_F5), [this] { reload(); });
    key(QKeySequence(Qt::ALT | Qt::Key_Left), [this] { GoBack(); });
}

QtWebView::~QtWebView() { stopSound(); }

WebPage::Hooks QtWebView::pageHooks() {
    return {
        .accept = [this](WebPage* p, const QUrl& url,
                         QWebEnginePage::NavigationType type) { return accept(p, url, type); },
        .ended = [this](WebPage* p, WebPage::End end, const QUrl& url) { ended(p, end, url); },
        .urlChanged =
            [this](WebPage* p, const QUrl& url) {
                // A move within the page ends once the page stands at the address asked for.
                if (now_.phase == Phase::Moving && p == now_.page && url == now_.target)
                    QTimer::singleShot(0, this, [this, n = generation_] {
                        if (n == generation_ && now_.phase == Phase::Moving) finish();
                    });
            },
        .drawn = [this](WebPage* p) { drawn(p); },
        .gone = [this](WebPage* p) { gone(p); },
        .menu = [this](WebPage* p, const QPoint& at) { showMenu(p, at); },
        .reported =
            [this](WebPage* p, const QWebEngineLoadingInfo& info) {
                if (engineReported) engineReported(p, info);
            },
    };
}

WebPage* QtWebView::newPage() {
    WebPage* page = ReadyPages::take(this, pageHooks());
    page->setGeometry(rect());
    // Beneath the page in view and the line.
    page->lower();
    return page;
}

void QtWebView::resizeEvent(QResizeEvent* e) {
    WebView::resizeEvent(e);
    for (QWidget* child : findChildren<WebPage*>(Qt::FindDirectChildrenOnly)) child->setGeometry(rect());
    if (line_->state() != LoadingLine::State::Off) line_->setGeometry(rect());
    if (rect().isEmpty()) lostSight();
}

void QtWebView::showEvent(QShowEvent* e) {
    WebView::showEvent(e);
    // A view shown before its first navigation has the page kept ready beneath it when none is ready
    // elsewhere (its first navigation otherwise takes the one ready in another view), so that its
    // first page finds a renderer running.
    if (!shown_ && now_.phase == Phase::Idle) ReadyPages::atRest(this);
}

void QtWebView::hideEvent(QHideEvent* e) {
    // Hidden, or its window minimised (a hide event of the window system's own).
    WebView::hideEvent(e);
    lostSight();
}

void QtWebView::changeEvent(QEvent* e) {
    WebView::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange) lostSight();
}

namespace {

// Runs its work at the turn after the window has drawn itself anew (once), then goes; at once should
// the control or its window be hidden, or the control leave its window, before that drawing.
class AfterDrawing : public QObject {
public:
    AfterDrawing(QWidget* control, std::function<void()> work)
        : QObject(control), control_(control), window_(control->window()), work_(std::move(work)) {
        control_->installEventFilter(this);
        window_->installEventFilter(this);
        if (window_->windowHandle()) window_->windowHandle()->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* e) override {
        // Hidden, or gone from its window, the control draws nothing more where the work waited.
        const bool drawnOrGone = e->type() == QEvent::UpdateRequest ||
                                 (e->type() == QEvent::Hide && (watched == control_ || watched == window_)) ||
                                 (e->type() == QEvent::ParentChange && watched == control_);
        if (work_ && drawnOrGone) {
            QTimer::singleShot(0, parent(), std::exchange(work_, {}));
            deleteLater();
        }
        return false;
    }

private:
    QWidget* control_;
    QWidget* window_;
    std::function<void()> work_;
};

}  // namespace

void QtWebView::afterDrawing(std::function<void()> work) {
    if (!canBeSeen()) {
        work();
        return;
    }
    new AfterDrawing(this, std::move(work));
    update();
}

void QtWebView::cover() {
    line_->begin();
    // Out of the focus chain too: Tab from the line passes over it.
    if (shown_) shown_->setInView(false);
}

void QtWebView::uncover() {
    if (shown_) shown_->setInView(true);
    line_->end(shown_);
}

bool QtWebView::canBeSeen() const { return isVisible() && !window()->isMinimized() && !rect().isEmpty(); }

void QtWebView::lostSight() {
    // Nothing is drawn out of sight: a page that has come takes the view's place at once, and shows
    // when the view does.
    if (now_.phase == Phase::Loaded && !canBeSeen()) {
        bringIntoView();
        finish();
    }
}

void QtWebView::release(WebPage* page) {
    if (!page) return;
    if (page == before_) before_ = nullptr;
    page->forget();
    page->setInView(false);
    page->hide();
    // Destroying an engine page holds the main thread some milliseconds, which a load under way would
    // wait for: the pages let go during a load go once it has ended. Until then such a page's script
    // would run on (one that never yields, for as long as that load lasts): its document is discarded
    // now, which ends its renderer (the engine ends a renderer once no page uses it).
    if (now_.phase == Phase::Loading || now_.phase == Phase::Loaded || now_.phase == Phase::InView) {
        page->page()->setLifecycleState(QWebEnginePage::LifecycleState::Discarded);
        leaving_ << page;
    } else {
        page->deleteLater();
    }
}

void QtWebView::letGo() {
    for (WebPage* page : std::exchange(leaving_, {})) page->deleteLater();
}

void QtWebView::load(const QUrl& address, qsizetype keep) {
    ++generation_;
    now_ = {.phase = Phase::Loading, .address = address, .keep = keep};
    cover();
    // Only the page in view is needed while the page loads: a step back meanwhile stays on it.
    release(before_);
    start(newPage());
}

void QtWebView::start(WebPage* page) {
    const QUrl address = now_.address;
    now_.phase = Phase::Loading;
    now_.page = page;
    if (!canBeAPage(address)) {
        fail(address, false);
        return;
    }
    // A kept page is drawn as it comes, as a written one: its long runs of lines are in blocks that the
    // engine lays out one by one (common/layout_blocks.h).
    const QUrl url = isKeptFile(address) ? keptPageUrl(address) : address;
    page->load(url);
    // The engine takes an address at once, as the page it asks for (in its own form: a host's final
    // dot dropped), but one with an anchor in a view it has given no size yet, which it takes at its
    // next turn; it takes nothing for an address it holds invalid, and reports nothing of it.
    if (page->page()->requestedUrl().isEmpty() && !url.hasFragment()) fail(address, false);
}

void QtWebView::fail(const QUrl& address, bool engineTookAddress) {
    // The page that failed goes, unless it is the page in view (a form's load, or a page whose renderer
    // ended in view).
    if (now_.page != shown_) release(now_.page);
    WebPage* page = newPage();
    now_.phase = Phase::Loading;
    now_.page = page;
    // A kept page is named by the address of its file, as the page written would be. The engine shows
    // no page under an address it took nothing for: that page stands under a blank one's.
    const QUrl shown = fileUrlOf(address), base = engineTookAddress ? shown : QUrl(u"about:blank"_s);
    page->loadErrorPage(shown, errorPage(shown.toDisplayString()), base);
}

void QtWebView::reportEndsLater(int ends) {
    for (int i = 0; i < ends; ++i)
        QTimer::singleShot(0, this, [this] {
            if (DownloadComplete) DownloadComplete();
        });
}

void QtWebView::drop(bool stopPageInView) {
    // A step back whose page has not answered yet ends as what comes after it begins.
    if (std::exchange(back_, nullptr)) reportEndsLater(1);
    if (now_.phase == Phase::Idle) return;
    reportEndsLater(1 + std::exchange(stepsBack_, 0));
    ++generation_;
    const Navigation was = std::exchange(now_, {});
    letGo();
    switch (was.phase) {
        case Phase::Loading:
        case Phase::Loaded:
            release(was.page);
            break;
        case Phase::InView:
        case Phase::Own:
            // The page in view stays as far as it came.
            was.page->forget(stopPageInView);
            break;
        case Phase::Idle:
        case Phase::Moving:
            break;
    }
    uncover();
}

void QtWebView::finish() {
    const Navigation was = std::exchange(now_, {});
    ++generation_;
    // Once the window has drawn the page that came, the pages let go are destroyed (work that would
    // otherwise hold the main thread before that drawing), and the next page is made ready: only now,
    // with the page drawn and its load over, does a renderer starting compete with nothing of it.
    afterDrawing([this, leaving = std::exchange(leaving_, {})] {
        for (WebPage* page : leaving) page->deleteLater();
        // A navigation asked for meanwhile still loads: the program is not at rest yet (that
        // navigation's own end comes to rest).
        if (!Busy()) ReadyPages::atRest(this);
    });
    uncover();
    if (was.phase == Phase::Own) {
        // The form's result is a page of the list, after the form's page, which is no longer held:
        // the page before the result is the form's page, asked for again by a step back.
        release(before_);
        entries_.resize(was.keep);
        entries_.append(was.page->address());
    }
    // The page's history starts at its own entry: a step back within it, or its script's, goes no
    // further (a page that showed a form keeps no entry of it).
    if (was.phase != Phase::Moving) {
        was.page->history()->clear();
        was.page->setFirstEntry(was.page->history()->currentItemIndex());
    }
    const int stepsBack = std::exchange(stepsBack_, 0);
    // The window's handlers may end the window, and this control with it.
    const QPointer<QtWebView> alive(this);
    const bool arrived = was.phase != Phase::Moving && !was.page->showsErrorPage();
    if (arrived && NavigateComplete) NavigateComplete();
    for (int i = 0; i <= stepsBack && alive; ++i)
        if (DownloadComplete) DownloadComplete();
}

void QtWebView::bringIntoView() {
    WebPage* page = now_.page;
    WebPage* old = shown_;
    const bool forward = now_.keep >= entries_.size();
    // The page left is asked for again where it stood (at the anchor it had moved to).
    if (forward && !entries_.isEmpty() && old) entries_.last() = old->address();
    // The page held before stays the page before only when the page in view is asked for again.
    if (!forward && now_.keep != entries_.size() - 1) release(before_);
    entries_.resize(now_.keep);
    entries_.append(now_.address);
    shown_ = page;
    page->setInView(true);
    page->raise();
    line_->end(page);
    passFocus(old, page);
    page->setFirstEntry(page->history()->currentItemIndex());
    if (!old || old == page) return;
    // The page left is the page before, held until a later navigation begins; a page stepped back
    // from, or one whose renderer has ended, goes.
    if (forward && entries_.size() >= 2 && old->alive()) {
        release(before_);
        before_ = old;
        before_->setInView(false);
    } else {
        release(old);
    }
}

void QtWebView::showPageBefore() {
    WebPage* old = shown_;
    shown_ = std::exchange(before_, nullptr);
    shown_->setInView(true);
    shown_->raise();
    entries_.removeLast();
    passFocus(old, shown_);
    release(old);
}

void QtWebView::goToEntry(qsizetype index) {
    if (index == entries_.size() - 1 && shown_->alive() && sameAddress(shown_->address(), entries_[index])) {
        // The page asked for is in view: it stays.
        reportEndsLater(1);
        ReadyPages::atRest(this);
    } else if (index == entries_.size() - 2 && before_ && before_->alive()) {
        showPageBefore();
        // Its renderer, running when read, may end in the next instant: the step back ends once that
        // renderer has answered a question, asked after the page came back. Should the engine report
        // it ended first, the page is loaded anew as this step back's navigation (gone()).
        back_ = shown_;
        ++generation_;
        shown_->page()->runJavaScript(
            u"1"_s, QWebEngineScript::ApplicationWorld,
            [self = QPointer<QtWebView>(this), page = back_, n = generation_](const QVariant& answer) {
                // The engine gives an empty answer for a page that goes or a renderer that ended.
                if (!self || !answer.isValid() || !page || self->back_ != page || self->generation_ != n)
                    return;
                self->back_ = nullptr;
                self->reportEndsLater(1);
            });
        ReadyPages::atRest(this);
    } else {
        load(entries_[index], index);
    }
}

bool QtWebView::stepBackWithinPage() {
    QWebEngineHistory* history = shown_->history();
    const int at = history->currentItemIndex();
    if (at <= shown_->firstEntry() || !samePage(history->itemAt(at - 1).url(), shown_->url())) return false;
    history->back();
    const int to = history->currentItemIndex();
    // The engine passes over the entries that a page's script added without a click: when it takes
    // no step, the step back goes to the page before.
    if (to == at) return false;
    now_ = {.phase = Phase::Moving, .page = shown_, .target = history->itemAt(to).url()};
    now_.address = fileUrlOf(now_.target);
    ++generation_;
    return true;
}

bool QtWebView::accept(WebPage* page, const QUrl& url, QWebEnginePage::NavigationType type) {
    const bool loadingPage = page == now_.page && page != shown_;
    if (loadingPage && page->loading()) {
        // The page that loads out of sight goes where it is sent (a server's redirection, its own
        // script); a local page kept in memory in place of its file is asked for under its scheme, in
        // a page of its own.
        if (!isKeptFile(url)) return true;
        QTimer::singleShot(0, this, [this, page, url, n = generation_] {
            if (n != generation_ || now_.page != page) return;
            const Navigation was = now_;
            now_ = {};
            release(page);
            load(fileUrlOf(url), was.keep);
            now_.address = was.address;
        });
        return false;
    }
    // A page held out of sight, or released, goes nowhere.
    if (page != shown_ && !loadingPage) return false;
    if (page == shown_) {
        // The page in view: a form sent loads in it, with its data, as a navigation of its own; a move
        // within it, or the form's own redirection, stays in it.
        if (type == QWebEnginePage::NavigationTypeFormSubmitted) {
            drop(false);
            now_ = {.phase = Phase::Own, .page = page, .address = url, .keep = entries_.size()};
            ++generation_;
            // Its wait is any navigation's: the line lies over the page, which takes no input meanwhile.
            cover();
            page->followOwnLoad();
            return true;
        }
        if (now_.phase == Phase::Own && page->loading()) return true;
        if (now_.phase == Phase::Moving && url == now_.target) return true;
        // The page's own reload (which the engine asks for as a redirection to where the page stands)
        // asks for it again; so does a link or a script to the page itself.
        if (type == QWebEnginePage::NavigationTypeRedirect && url == page->url())
            type = QWebEnginePage::NavigationTypeReload;
        if (type != QWebEnginePage::NavigationTypeReload && url.hasFragment() && samePage(url, page->url()))
            return true;
        if (type != QWebEnginePage::NavigationTypeBackForward && sameAddress(url, page->url()))
            type = QWebEnginePage::NavigationTypeReload;
    }
    // Anything else it asks for (a link, a script, a reload, a step of its history) goes as the
    // control's own navigation, at the next turn, not from within the engine's question.
    const bool back = type == QWebEnginePage::NavigationTypeBackForward && page->history()->canGoBack() &&
                      page->history()->backItem().url() == url;
    QTimer::singleShot(0, this, [this, url, type, back] {
        if (type == QWebEnginePage::NavigationTypeBackForward) {
            if (back) GoBack();
        } else if (type == QWebEnginePage::NavigationTypeReload) {
            reload();
        } else {
            go(url);
        }
    });
    return false;
}

void QtWebView::ended(WebPage* page, WebPage::End end, const QUrl& url) {
    if (page != now_.page) return;
    if (end != WebPage::End::Came && !page->showsErrorPage()) {
        // A load that failed, or came to nothing of its own, shows the French page of its address.
        fail(end == WebPage::End::Failed ? fileUrlOf(url) : now_.address, true);
        return;
    }
    switch (now_.phase) {
        case Phase::Loading:
            now_.phase = Phase::Loaded;
            // A page not drawn yet (with nothing to draw so far) is drawn as it stands; out of sight,
            // where nothing is drawn, it takes the view's place as it is.
            page->loadEnded();
            if (!canBeSeen()) {
                bringIntoView();
                finish();
            }
            return;
        case Phase::InView:
        case Phase::Own:
            finish();
            return;
        default:
            return;
    }
}

void QtWebView::drawn(WebPage* page) {
    if (page != now_.page) return;
    if (now_.phase == Phase::Loading) {
        bringIntoView();
        now_.phase = Phase::InView;
    } else if (now_.phase == Phase::Loaded) {
        bringIntoView();
        finish();
    }
}

void QtWebView::gone(WebPage* page) {
    // A page whose renderer has ended is not shown again: a step back to it loads its entry anew.
    if (page == before_) release(page);
    if (page == back_) {
        // Brought back by a step back that has not ended: that step back loads it anew.
        back_ = nullptr;
        load(entries_.last(), entries_.size() - 1);
        return;
    }
    if (page != now_.page || now_.phase == Phase::Idle || now_.phase == Phase::Moving) return;
    // A navigation whose page can no longer be drawn ends on the French page of its address; should
    // that page lose its renderer too, the navigation ends there, with nothing more to show.
    if (page->showsErrorPage())
        drop();
    else
        fail(now_.address, true);
}

QUrl QtWebView::urlFor(const QString& address) const {
    static const QRegularExpression scheme(u"^([A-Za-z][A-Za-z0-9+.\\-]+):"_s);
    const QRegularExpressionMatch m = scheme.match(address);
    QString local = address;
    if (m.hasMatch()) {
        const QString name = m.captured(1).toLower();
        if (name == u"http" || name == u"https" || name == u"ftp" || name == u"about")
            return QUrl(address, QUrl::TolerantMode);
        if (name == u"file") {
            local = address.mid(5);
            if (local.startsWith(u"//")) local = local.mid(2);
        }
        // Any other scheme is not followed: the text is taken as a file name below the folder.
    }
    const QString path = resolveLocalPath ? resolveLocalPath(local) : local;
    if (path.isEmpty()) return {};
    return QUrl::fromLocalFile(path);
}

bool QtWebView::canBeAPage(const QUrl& url) {
    if (!url.isValid()) return false;
    const QString scheme = url.scheme().toLower();
    // The engine shows no "about:" page but the blank one.
    if (scheme == u"about") return url.path() == u"blank";
    if (scheme != u"http" && scheme != u"https" && scheme != u"ftp") return true;
    return hostCanBeReached(url.host());
}

QString QtWebView::errorPage(const QString& address) {
    // A long address has no blank to break at: it wraps anywhere rather than widen the page.
    const QString shown = address.toHtmlEscaped();
    return u"<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>"_s + shown +
           u"</title></head><body style=\"font-family: sans-serif; overflow-wrap: anywhere\"><p>La page "_s +
           shown + u" n'a pas pu être chargée.</p></body></html>"_s;
}

void QtWebView::Navigate(const QString& address) {
    stopSound();
    QUrl url = urlFor(address);
    if (isSoundAddress(address) && url.isValid() && !url.isEmpty()) {
        if (!player_) {
            // Qt 6.4's GStreamer back end crashes when the GStreamer base plug-ins are missing;
            // the FFmpeg back end needs nothing beyond the libraries Qt Multimedia brings.
            qputenv("QT_MEDIA_BACKEND", "ffmpeg");
            player_ = new QMediaPlayer(this);
            audio_ = new QAudioOutput(this);
            player_->setAudioOutput(audio_);
        }
        soundAddress_ = address;
        player_->setSource(url);
        player_->play();
        // Handed to the player, the sound is downloaded as far as the control goes; the page stays.
        reportEndsLater(1);
        return;
    }
    if (url.isEmpty() || !url.isValid()) url = QUrl(u"about:blank"_s);
    go(url);
}

void QtWebView::go(const QUrl& url) {
    drop();
    const QUrl address = fileUrlOf(url);
    // An address with another anchor of the page in view moves within it, loading nothing. Asked for
    // where the page stands (its address and anchor), the page is loaded again.
    if (address.hasFragment() && !entries_.isEmpty() && !shown_->showsErrorPage() &&
        samePage(shown_->url(), url) && url != shown_->url()) {
        now_ = {.phase = Phase::Moving, .page = shown_, .address = address, .target = url};
        ++generation_;
        shown_->QWebEngineView::load(url);
        return;
    }
    load(address, entries_.size());
}

void QtWebView::GoBack() {
    stopSound();
    if (now_.phase != Phase::Idle && now_.phase != Phase::Moving) {
        // The step goes to the page before the one the navigation under way asked for, at once.
        const qsizetype asked = now_.keep;
        if (asked < 1) {
            // No page before it: the navigation goes on, and this step back ends with it.
            ++stepsBack_;
            return;
        }
        // A form's load may have replaced the form's page in view already: that page loads anew.
        const bool formSent = now_.phase == Phase::Own;
        drop();
        if (formSent)
            load(entries_[asked - 1], asked - 1);
        else
            goToEntry(asked - 1);
        return;
    }
    // A move within the page is over: the step goes from the page in view.
    drop();
    if (shown_ && stepBackWithinPage()) return;
    if (entries_.size() >= 2) {
        goToEntry(entries_.size() - 2);
        return;
    }
    // Nothing before: the step back is ignored, and over at the next turn.
    reportEndsLater(1);
}

void QtWebView::reload() {
    if (entries_.isEmpty()) return;
    drop();
    entries_.last() = shown_->address();
    load(entries_.last(), entries_.size() - 1);
}

void QtWebView::Stop() {
    stopSound();
    drop();
    // Nothing loads now: the next navigation finds a page ready.
    ReadyPages::atRest(this);
}

bool QtWebView::Busy() const { return now_.phase != Phase::Idle; }

QString QtWebView::LocationName() const {
    if (!soundAddress_.isEmpty()) return soundAddress_;
    if (!shown_) return LocationURL();
    // The title the engine has from the document (its <title>, or one its script set): empty until the
    // renderer has told it, which may be after the frame that brought the page into view, and for a
    // page with none. title() falls back meanwhile on the engine's name for the address (a file's
    // name, or the address).
    const QString own = shown_->history()->currentItem().title();
    if (!own.isEmpty()) return own;
    // A page still loading has not said whether it has a title: named by its address, as a page with
    // no title is, rather than by a name (its file's) that its own title may replace a moment later.
    // The renderer tells its title before its load's end.
    if (shown_->page()->isLoading()) return shown_->address().toString();
    const QString t = shown_->title();
    if (t.isEmpty()) return LocationURL();
    // A kept page with no title of its own has the one the engine gives its address; written, it
    // would have the one the engine gives a file: the file's name.
    const QUrl url = shown_->url();
    if (isKeptPageUrl(url) && QUrl(t, QUrl::TolerantMode) == url) return QFileInfo(url.path()).fileName();
    return t;
}

QString QtWebView::LocationURL() const {
    if (!soundAddress_.isEmpty()) return soundAddress_;
    // While a page loads, the address asked for; a kept page is at the address of its file.
    if (loadingView()) return now_.address.toString();
    return shown_ ? fileUrlOf(shown_->url()).toString() : QString();
}

QWebEngineView* QtWebView::view() const { return shown_; }
QWebEnginePage* QtWebView::page() const { return shown_ ? shown_->page() : nullptr; }
QWebEngineView* QtWebView::loadingView() const {
    return now_.phase == Phase::Loading || now_.phase == Phase::Loaded ? now_.page : nullptr;
}
int QtWebView::pageCount() const { return int(findChildren<WebPage*>(Qt::FindDirectChildrenOnly).size()); }

void QtWebView::showMenu(WebPage* page, const QPoint& at) {
    if (!page || page != shown_) return;
    std::unique_ptr<QMenu> menu(pageMenu());
    menu->exec(at);
}

QMenu* QtWebView::pageMenu() {
    auto* menu = new QMenu(this);
    // A control that never showed a page has no page to act on.
    WebPage* page = shown_;
    const QWebEngineContextMenuRequest* request = page ? page->lastContextMenuRequest() : nullptr;
    const auto add = [menu](const QString& text, bool enabled, auto action) {
        QAction* a = menu->addAction(text, action);
        a->setEnabled(enabled);
    };
    add(u"Précédent"_s,
        entries_.size() >= 2 || (page && page->history()->currentItemIndex() > page->firstEntry()),
        [this] { GoBack(); });
    add(u"Actualiser"_s, !entries_.isEmpty(), [this] { reload(); });
    menu->addSeparator();
    const QPointer<WebPage> target(page);
    const auto pageAction = [target](QWebEnginePage::WebAction a) {
        return [target, a] {
            if (target) target->triggerPageAction(a);
        };
    };
    const bool editable = request && request->isContentEditable();
    const bool selected = page && page->hasSelection();
    if (editable) add(u"Couper"_s, selected, pageAction(QWebEnginePage::Cut));
    add(u"Copier"_s, selected, pageAction(QWebEnginePage::Copy));
    if (editable) add(u"Coller"_s, true, pageAction(QWebEnginePage::Paste));
    if (request && request->linkUrl().isValid())
        add(u"Copier l'adresse du lien"_s, true, pageAction(QWebEnginePage::CopyLinkToClipboard));
    add(u"Tout sélectionner"_s, true, pageAction(QWebEnginePage::SelectAll));
    return menu;
}

QUrl QtWebView::soundSource() const { return player_ ? player_->source() : QUrl(); }

void QtWebView::stopSound() {
    soundAddress_.clear();
    if (!player_) return;
    player_->stop();
    player_->setSource(QUrl());
}

}  // namespace kestrin
