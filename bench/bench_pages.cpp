// The LSG word-concordance page on a full-size text (31,102 verses), from the click on "chercher !"
// until the page is whole in the window's real web view and the engine has drawn a frame of it: the
// page written to the install folder, and the same page kept in memory in its place (the folder
// refuses the write, as a read-only install folder does). Four words give pages of about 0.5, 1, 2
// and 8 MB. Each runs in the window kept open on its start page ("show/"), and in a window just
// opened that shows no page yet ("fresh/"); the table after the usual one gives each kept page's time over
// the written one's.
//
// Then the first sight of a page ("sight/"), written or kept: from the navigation until the view
// shows the page (its background colour, new at each round, on the control's widget), for pages of
// 1 KB, 64 KB and 8 MB; a large written page may show its first part long before it is whole. And
// the first results of the LSG concordance of "et" (31,102 passages, three times in each, 8.9 MB):
// from the click on "chercher !" until a word marked in red is on the control's widget ("first/").
// And list pages of 64 KB, 1 MB, 6.4 MB and 8.9 MB, and pages of 5 MB of paragraphs and of a table,
// written or kept ("whole/"): from the navigation until the whole page is in view and drawn, and
// (counter "first_ms") until its first results are.
//
// Then a wheel turn on a long page while it grows in view ("input/"), written or kept: the list of 5 MB
// of the "whole/" runs turned three times, 300, 700 and 1,100 ms after its first results are on the
// control's widget; from each turn until the lines the widget shows (its scroll bar aside) have
// changed. The run's time is each load's median turn; the counters give the median and the longest of
// all turns.
//
// Then a view just made asked for a port where nothing listens ("closed/"), in a plain event loop
// and in a busy one (10 ms of work on the main thread between turns): the time until the view is no
// longer busy, and the engine pages it made.
//
// Then a small page through the control against the same page in a plain engine view that keeps its
// renderer ("versus/"): 1 KB and 64 KB, written and kept, in one process, the two loads of a round one
// after the other (which goes first alternates), each round half a second after the last and each page
// of a new colour; from the navigation until its colour is on the widget. The run's time is the
// control's; the counters give both medians and their ratio.
//
// Then pages one after the other ("backtoback/"): a written page of 1 KB of a new colour asked for
// as soon as the one before is on the control's widget ("shown", as a user clicking the next link the
// moment a page appears), or once the control is no longer busy and 0, 50, 200 or 1,000 ms more have
// passed (the events running meanwhile); from the navigation until its colour is on the widget. The
// counters give the median, the 90th percentile and the longest navigation.
//
// Then the engine alone ("engine/"): the first sight of a written page of 1 KB or 64 KB in an engine
// page that held the page before ("reused": its renderer runs already) or in a page made for it
// ("new": its renderer starts), the page before let go; what a page of its own costs a navigation.
//
// Then a page that writes to its console without pause ("flood/"): in one window, its script logs 10,
// 50 or 200 lines every 10 ms (0: its timer runs and logs nothing); in a second window, written pages
// of 1 KB of a new title one after the other; from the navigation until the control reports the end of
// its download with that page in view. The counters give the median and the longest navigation, and the
// flooding page's timer turns a second over the run (100 when it keeps its rate).
//
// The module is an hour old, as an installed one is; no file is kept from one search to the next.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QColor>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QImage>
#include <QSet>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QWheelEvent>
#include <QWindow>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/frm_bible.h"
#include "app/start_up.h"
#include "bench_files.h"
#include "common/book_tables.h"
#include "common/cp1252.h"
#include "common/file_cache.h"
#include "common/html_page.h"
#include "common/install_folder.h"
#include "common/text_file.h"
#include "concordance/frm_concord.h"
#include "platform/kept_pages.h"
#include "platform/services.h"
#include "platform/web_view.h"
#include "ratio_reporter.h"

using namespace Qt::StringLiterals;

using namespace kestrin;

namespace {

constexpr int kVerses = 31102;
constexpr int kVersesPerChapter = 30;

QTemporaryDir* installDir() {
    static QTemporaryDir dir;
    return &dir;
}

// A word and the verses that hold it: every verse whose number is a multiple of `every`.
struct Word {
    const char* word;
    int every;
};
const Word kWords[] = {{"faucon", 16}, {"aigle", 8}, {"colombe", 4}, {"terre", 1}};

// Writes the LSG text: the 66 books in turn, 30 verses a chapter, about 140 bytes a verse ("terre"
// in each), and the other words of the list in the verses their frequency gives.
void generate() {
    const QString text =
        u"Et la terre était informe et vide~ et il y avait des ténèbres à la surface de l'abîme~ et "
        "l'esprit de Dieu se mouvait au-dessus des eaux."_s;
    const QStringList& books = frenchMasterList();
    const int perBook = kVerses / books.size();
    QByteArray bytes;
    bytes.reserve(kVerses * 170);
    for (int i = 0; i < kVerses; ++i) {
        const int b = std::min<int>(i / perBook, books.size() - 1);
        const int inBook = i - b * perBook;
        QString verse = bookCode(QString::fromUtf16(kStyleE3), books[b]) + u' ' +
                        QString::number(inBook / kVersesPerChapter + 1) + u':' +
                        QString::number(inBook % kVersesPerChapter + 1) + u' ';
        for (const Word& w : kWords)
            if (w.every > 1 && i % w.every == 0) verse += QString::fromLatin1(w.word) + u' ';
        bytes += cp1252::encode(verse + text) + "\r\n";
    }
    writeInstalledModule(installDir()->path() + u"/modules/lsg/lsgfr.txt"_s, bytes);
}

// One turn of the events, as the program's event loop runs them: the objects let go of meanwhile
// (the pages a view no longer holds among them) go too, which processEvents alone leaves.
void turn() {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Runs the events until `done` holds; false when it does not within `limitMs` (five minutes unless
// told).
template <typename Done>
bool waitFor(Done done, qint64 limitMs = 300000) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > limitMs) return false;
        turn();
    }
    return true;
}

std::map<std::string, qint64>& pageBytes() {
    static std::map<std::string, qint64> all;
    return all;
}

// Opens the window: as "Parallel Kestrin" does, its start page (absent here) asked for, then shown,
// or, as the passage's "Concordance..." does, shown with no page yet. Returns once the start page's
// navigation has ended.
void openWindow(bool startPage) {
    FrmConcord& w = *frmConcord;
    if (startPage) w.ctlResultat->Navigate(installPath(u"\\modules\\TC\\accueil.htm"_s));
    w.Show();
    waitFor([&] { return !w.ctlResultat->Busy(); });
}

// Sees a page come whole: once its navigation has ended (it has come and taken the view's place),
// two animation frames more, asked for by the page and seen through its title.
struct ComesWhole {
    QtWebView& view;
    const QString drawn;
    bool loaded = false, framed = false;
    QMetaObject::Connection title;
    ComesWhole(QtWebView& v, int round) : view(v), drawn(u"drawn "_s + QString::number(round)) {
        view.NavigateComplete = [this] {
            loaded = true;
            QWebEnginePage* page = view.view()->page();
            title = QObject::connect(page, &QWebEnginePage::titleChanged,
                                     [this](const QString& t) { framed = t == drawn; });
            page->runJavaScript(
                u"requestAnimationFrame(function() { requestAnimationFrame(function() { "
                u"document.title = '"_s +
                drawn + u"'; }); });"_s);
        };
    }
    ~ComesWhole() {
        QObject::disconnect(title);
        view.NavigateComplete = nullptr;
    }
    bool whole() const { return loaded && framed; }
};

// One search as the user runs it: a pause of a second (not counted), the word typed, "chercher !",
// then the page's load and a frame drawn after it (two animation frames asked for by the page, once
// loaded, and seen through its title). `fresh`: in a window opened anew before each search, with no
// page yet (not counted). The pause is the user's: the events run meanwhile, as they do while a user
// reads a page and types the next word.
void BM_Show(benchmark::State& state, const Word* word, bool kept, bool fresh, const char* name) {
    int round = 0;
    for (auto _ : state) {
        if (fresh) {
            frmConcord.Unload();
            openWindow(false);
        }
        FrmConcord& w = *frmConcord;
        auto* view = dynamic_cast<QtWebView*>(w.ctlResultat);
        if (!view) {
            state.SkipWithError("no real web view");
            return;
        }
        QElapsedTimer pause;
        pause.start();
        waitFor([&] { return pause.elapsed() >= 1000; });
        QElapsedTimer clock;
        clock.start();
        file_cache::clear();
        ComesWhole page(*view, ++round);
        WriteFolder::simulateFailure(kept ? EROFS : 0);
        w.cboChoix->setText(u"LSG"_s);
        w.txtMots->setText(QString::fromLatin1(word->word));
        w.btnChercher_Click();
        WriteFolder::simulateFailure(0);
        const bool shown = waitFor([&] { return page.whole(); });
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        if (!shown) state.SkipWithError("the page was not shown within five minutes");
    }
    const QString shown = u"\\modules\\TC\\temp.htm"_s;
    if (kept != keptScratchBytes(resolveNativePath(shown)).has_value())
        state.SkipWithError(kept ? "the page was written" : "the page was kept");
    pageBytes()[name] = TextFile(shown).bytes().size();
    state.counters["MB"] = double(pageBytes()[name]) / 1e6;
}

// Waits until `shows` holds of what the widget `view` shows, looking at each turn of the events and
// at each drawing of its window (the moment the window shows it, which other work of that turn may
// follow before the turn ends). Returns the milliseconds from `clock`'s start until it first held, or
// -1 when it did not within five minutes.
double timeUntilShown(QWidget* view, const QElapsedTimer& clock, const std::function<bool()>& shows) {
    struct AtDrawing : QObject {
        const std::function<bool()>& shows;
        const QElapsedTimer& clock;
        double at = -1;
        AtDrawing(const std::function<bool()>& s, const QElapsedTimer& c) : shows(s), clock(c) {}
        void look() {
            if (at < 0 && shows()) at = double(clock.nsecsElapsed()) / 1e6;
        }
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::UpdateRequest) look();
            return false;
        }
    } watch(shows, clock);
    QWidget* window = view->window();
    window->installEventFilter(&watch);
    if (window->windowHandle()) window->windowHandle()->installEventFilter(&watch);
    waitFor([&] {
        watch.look();
        return watch.at >= 0;
    });
    window->removeEventFilter(&watch);
    if (window->windowHandle()) window->windowHandle()->removeEventFilter(&watch);
    return watch.at;
}

// The colour of the control's widget at a point below any line drawn over its top.
QRgb colourShown(QWidget* view) {
    const QPoint at(view->width() / 2, view->height() - 8);
    return view->grab(QRect(at, QSize(1, 1))).toImage().pixel(0, 0);
}

// A written page of about `bytes` bytes whose background is `colour`.
QString colouredPage(qsizetype bytes, const QColor& colour, const QString& title = u"vue"_s) {
    QString page = u"<html><head><title>"_s + title + u"</title></head><body style='background: "_s +
                   colour.name() + u"'>"_s;
    const QString line = u"<p>Genèse 1:1 Au commencement, Dieu créa les cieux et la terre.</p>"_s;
    while (page.size() < bytes) page += line;
    return page + u"</body></html>"_s;
}

// The first sight of a written page: from the navigation until the control's widget shows the page's
// colour; the page's load then ends, not counted. A user does not ask for a page the moment the last
// one has come: each round begins half a second after it (not counted).
void BM_FirstSight(benchmark::State& state, qsizetype bytes, bool kept) {
    FrmConcord& w = *frmConcord;
    WebView* view = w.ctlResultat;
    int round = 0;
    for (auto _ : state) {
        ++round;
        const QColor colour = QColor::fromHsv((round * 47) % 360, 200, 200);
        const QString page = colouredPage(bytes, colour);
        QElapsedTimer idle;
        idle.start();
        waitFor([&] { return idle.elapsed() >= 500; });
        QElapsedTimer clock;
        clock.start();
        WriteFolder::simulateFailure(kept ? EROFS : 0);
        view->GoToPage(u"\\modules\\TC\\temp.htm"_s, page);
        WriteFolder::simulateFailure(0);
        const double ms = timeUntilShown(view, clock, [&] { return colourShown(view) == colour.rgb(); });
        state.SetIterationTime(ms / 1e3);
        if (ms < 0) state.SkipWithError("the page was not seen within five minutes");
        waitFor([&] { return !view->Busy(); });
    }
}

// The first sight of a written page in the engine alone, in a page of its own (`fresh`) or in the page
// that showed the page before: from the load until the view shows the page's colour. The window is
// the size of the concordance window's view; each round begins half a second after the last.
void BM_EnginePage(benchmark::State& state, qsizetype bytes, bool fresh) {
    QWidget window;
    window.resize(frmConcord->ctlResultat->size());
    window.show();
    const QString path = installDir()->path() + u"/modules/TC/moteur.htm"_s;
    QWebEngineView* view = nullptr;
    const auto newView = [&] {
        auto* v = new QWebEngineView(&window);
        v->setGeometry(window.rect());
        v->show();
        return v;
    };
    view = newView();
    int round = 0;
    for (auto _ : state) {
        ++round;
        const QColor colour = QColor::fromHsv((round * 53) % 360, 200, 200);
        writeInstalledModule(path, cp1252::encode(colouredPage(bytes, colour)));
        QElapsedTimer idle;
        idle.start();
        waitFor([&] { return idle.elapsed() >= 500; });
        QElapsedTimer clock;
        clock.start();
        QWebEngineView* loading = view;
        if (fresh) {
            loading = newView();
            loading->lower();
        }
        loading->load(QUrl::fromLocalFile(path));
        const double ms =
            timeUntilShown(loading, clock, [&] { return colourShown(loading) == colour.rgb(); });
        state.SetIterationTime(ms / 1e3);
        if (ms < 0) state.SkipWithError("the page was not seen within five minutes");
        if (loading != view) {
            loading->raise();
            delete std::exchange(view, loading);
        }
    }
}

// The median of `times`.
double median(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    return times.empty() ? 0 : times[times.size() / 2];
}

// A page of `bytes` through the control (the concordance window's view) against the same page in a
// plain engine view beside it that keeps its renderer (its first page loaded before the rounds).
void BM_AgainstEngine(benchmark::State& state, qsizetype bytes, bool kept) {
    WebView* control = frmConcord->ctlResultat;
    QWidget window;
    window.resize(control->size());
    window.show();
    auto* engine = new QWebEngineView(&window);
    engine->setGeometry(window.rect());
    engine->show();
    const QString path = u"\\modules\\TC\\moteur.htm"_s;
    const auto put = [&](const QColor& colour) {
        WriteFolder::simulateFailure(kept ? EROFS : 0);
        html::writeScratchPage(path, colouredPage(bytes, colour));
        WriteFolder::simulateFailure(0);
    };
    const QUrl file = QUrl::fromLocalFile(resolveNativePath(path));
    const QUrl engineUrl = kept ? keptPageUrl(file) : file;
    put(Qt::gray);
    engine->load(engineUrl);
    waitFor([&] { return colourShown(engine) == QColor(Qt::gray).rgb(); });
    std::vector<double> viaControl, viaEngine;
    int round = 0;
    for (auto _ : state) {
        ++round;
        double controlTime = 0;
        const bool controlFirst = round % 2 == 1;
        for (const bool throughControl : {controlFirst, !controlFirst}) {
            const QColor colour = QColor::fromHsv((round * 47 + (throughControl ? 0 : 180)) % 360, 200, 200);
            QElapsedTimer idle;
            idle.start();
            waitFor([&] { return idle.elapsed() >= 500; });
            QElapsedTimer clock;
            clock.start();
            QWidget* shown = throughControl ? static_cast<QWidget*>(control) : engine;
            if (throughControl) {
                WriteFolder::simulateFailure(kept ? EROFS : 0);
                control->GoToPage(path, colouredPage(bytes, colour));
                WriteFolder::simulateFailure(0);
            } else {
                put(colour);
                engine->load(engineUrl);
            }
            const double ms =
                timeUntilShown(shown, clock, [&] { return colourShown(shown) == colour.rgb(); });
            (throughControl ? viaControl : viaEngine).push_back(ms);
            if (throughControl) controlTime = ms;
            if (ms < 0) state.SkipWithError("the page was not seen within five minutes");
            waitFor([&] { return !control->Busy(); });
        }
        state.SetIterationTime(controlTime / 1e3);
    }
    state.counters["control_ms"] = median(viaControl);
    state.counters["engine_ms"] = median(viaEngine);
    state.counters["ratio"] = median(viaControl) / median(viaEngine);
}

// Written pages of 1 KB one after the other in the concordance window's view, each `pauseMs` after the
// one before has come.
void BM_BackToBack(benchmark::State& state, int pauseMs) {
    WebView* control = frmConcord->ctlResultat;
    const QString path = u"\\modules\\TC\\suite.htm"_s;
    int round = 0;
    std::vector<double> times;
    for (auto _ : state) {
        const QColor colour = QColor::fromHsv((++round * 53) % 360, 200, 200);
        // As soon as shown: the page before may still be ending its load, as when a user clicks the
        // next link the moment a page appears.
        if (pauseMs >= 0) waitFor([&] { return !control->Busy(); });
        QElapsedTimer pause;
        pause.start();
        waitFor([&] { return pause.elapsed() >= pauseMs; });
        QElapsedTimer clock;
        clock.start();
        control->GoToPage(path, colouredPage(1024, colour));
        const double ms =
            timeUntilShown(control, clock, [&] { return colourShown(control) == colour.rgb(); });
        if (ms < 0) state.SkipWithError("the page was not seen within five minutes");
        state.SetIterationTime(ms / 1e3);
        times.push_back(ms);
    }
    waitFor([&] { return !control->Busy(); });
    std::sort(times.begin(), times.end());
    state.counters["median_ms"] = median(times);
    state.counters["p90_ms"] = times.empty() ? 0 : times[std::min(times.size() - 1, times.size() * 9 / 10)];
    state.counters["max_ms"] = times.empty() ? 0 : times.back();
}

// The turns of the flooding page's timer so far and its clock (ms), as its own script reads them;
// nothing when it does not answer within a minute.
std::optional<std::pair<double, double>> timerTurns(QtWebView& view) {
    auto read = std::make_shared<std::optional<std::pair<double, double>>>();
    auto answered = std::make_shared<bool>(false);
    view.view()->page()->runJavaScript(u"[turns, performance.now()]"_s, [read, answered](const QVariant& v) {
        const QVariantList both = v.toList();
        if (both.size() == 2) *read = std::pair{both[0].toDouble(), both[1].toDouble()};
        *answered = true;
    });
    waitFor([&] { return *answered; }, 60000);
    return *read;
}

// Small written pages one after the other in one window while a page in another writes `lines` lines
// to its console every 10 ms. Each navigation may take a minute; past that the run fails.
void BM_Flood(benchmark::State& state, int lines) {
    const auto openView = [](QtWebView& view) {
        view.resolveLocalPath = [](const QString& p) { return resolvePath(p); };
        view.resize(frmConcord->ctlResultat->size());
        view.show();
    };
    QtWebView flooding(nullptr), other(nullptr);
    openView(flooding);
    openView(other);
    flooding.GoToPage(u"\\modules\\TC\\bavard.htm"_s,
                      u"<html><head><title>Bavard</title><script>var turns = 0; setInterval(function () {"
                      u" ++turns; for (var i = 0; i < %1; ++i) console.log('ligne ' + i); }, 10);</script>"
                      u"</head><body><p>Bavard</p></body></html>"_s.arg(lines));
    if (!waitFor([&] { return !flooding.Busy() && flooding.LocationName() == u"Bavard"_s; }, 60000)) {
        state.SkipWithError("the flooding page was not shown within a minute");
        return;
    }
    const auto turnsBefore = timerTurns(flooding);
    const QString path = u"\\modules\\TC\\flot.htm"_s;
    std::vector<double> times;
    int round = 0;
    for (auto _ : state) {
        ++round;
        const QString title = u"Page "_s + QString::number(round);
        const QColor colour = QColor::fromHsv((round * 53) % 360, 200, 200);
        double endedMs = -1;
        QElapsedTimer clock;
        other.DownloadComplete = [&] {
            if (endedMs < 0) endedMs = double(clock.nsecsElapsed()) / 1e6;
        };
        clock.start();
        other.GoToPage(path, colouredPage(1024, colour, title));
        const bool ended = waitFor([&] { return endedMs >= 0; }, 60000);
        times.push_back(ended ? endedMs : double(clock.nsecsElapsed()) / 1e6);
        state.SetIterationTime(times.back() / 1e3);
        if (!ended)
            state.SkipWithError("the navigation did not end within a minute");
        else if (other.Busy() || other.LocationName() != title)
            state.SkipWithError("the navigation ended with another page in view");
    }
    other.DownloadComplete = nullptr;
    state.counters["median_ms"] = median(times);
    state.counters["max_ms"] = times.empty() ? 0 : *std::max_element(times.begin(), times.end());
    const auto turnsAfter = timerTurns(flooding);
    if (turnsBefore && turnsAfter)
        state.counters["turns_per_s"] =
            (turnsAfter->first - turnsBefore->first) / ((turnsAfter->second - turnsBefore->second) / 1e3);
    else
        state.SkipWithError("the flooding page did not say how often its timer ran");
}

// True when the control's widget shows a word marked in red.
bool redShown(QWidget* view) {
    const QImage image = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qRed(line[x]) > 180 && qGreen(line[x]) < 80 && qBlue(line[x]) < 80) return true;
    }
    return false;
}

// Has `view` show a small blue page, then lets half a second go by, as a user's pause.
void showBlueAndPause(WebView* view) {
    view->GoToPage(u"\\modules\\TC\\accueil.htm"_s, colouredPage(1024, Qt::blue));
    waitFor([&] { return !view->Busy(); });
    QElapsedTimer idle;
    idle.start();
    waitFor([&] { return idle.elapsed() >= 500; });
}

// The concordance of "et" as the user asks for it, in the window kept open on a page of another
// colour: from the click until its first results are on screen; the load then ends, not counted.
void BM_FirstResults(benchmark::State& state, bool kept) {
    FrmConcord& w = *frmConcord;
    WebView* view = w.ctlResultat;
    for (auto _ : state) {
        showBlueAndPause(view);
        QElapsedTimer clock;
        clock.start();
        file_cache::clear();
        WriteFolder::simulateFailure(kept ? EROFS : 0);
        w.cboChoix->setText(u"LSG"_s);
        w.txtMots->setText(u"et"_s);
        w.btnChercher_Click();
        WriteFolder::simulateFailure(0);
        const double ms = timeUntilShown(view, clock, [&] { return redShown(view); });
        state.SetIterationTime(ms / 1e3);
        if (ms < 0) state.SkipWithError("no result was seen within five minutes");
        waitFor([&] { return !view->Busy(); });
    }
}

// A list page of about `bytes` bytes as the word concordances write it: a header, then a passage a line,
// each after a <br>, its word marked in red.
QString listPage(qsizetype bytes) {
    QString page =
        u"<font face='Arial' size='2'><font face='Arial' size='2'>Résultats pour \"<i>et</i>\""
        u" dans LSG : <b> 0 passages </b><hr>"_s;
    for (int i = 0; page.size() < bytes; ++i)
        page += u"<br>&#8226; Ge "_s + QString::number(i / 30 + 1) + u':' + QString::number(i % 30 + 1) +
                u" Au commencement, Dieu créa les cieux <font color='red'><strong>et</strong></font> la"
                u" terre. La terre était informe et vide..."_s;
    return page + u"</font></font>"_s;
}

// The shapes of a long page: a list (lines after <br>, one run for the engine), paragraphs (a line a
// paragraph, as the Hebrew lists are written) and a table (a line a row).
enum class Shape { List, Paragraphs, Table };

// A page of about `bytes` bytes of the same passages as listPage, a paragraph or a table row each.
QString shapedPage(qsizetype bytes, Shape shape) {
    if (shape == Shape::List) return listPage(bytes);
    const bool table = shape == Shape::Table;
    QString page = u"<html><head><title>et</title></head><body><font face='Arial' size='2'>"_s +
                   (table ? u"<table>"_s : QString());
    for (int i = 0; page.size() < bytes; ++i)
        page += (table ? u"<tr><td>"_s : u"<p>"_s) + u"Ge "_s + QString::number(i / 30 + 1) + u':' +
                QString::number(i % 30 + 1) +
                u" Au commencement, Dieu créa les cieux <font color='red'><strong>et</strong></font> la"
                u" terre. La terre était informe et vide..."_s +
                (table ? u"</td></tr>"_s : u"</p>"_s);
    return page + (table ? u"</table>"_s : QString()) + u"</font></body></html>"_s;
}

// A long page of `bytes` and `shape`, written or kept, in the window kept open on a page of another
// colour: from the navigation until the page is whole in view and the engine has drawn a frame of it
// (two animation frames asked for once it has come); the counter "first_ms" gives the median time until
// its first results (a word marked in red) are on the control's widget.
void BM_WholeList(benchmark::State& state, qsizetype bytes, bool kept, Shape shape) {
    auto* view = dynamic_cast<QtWebView*>(frmConcord->ctlResultat);
    if (!view) {
        state.SkipWithError("no real web view");
        return;
    }
    const QString list = shapedPage(bytes, shape);
    std::vector<double> first;
    int round = 0;
    for (auto _ : state) {
        showBlueAndPause(view);
        ComesWhole page(*view, ++round);
        QElapsedTimer clock;
        clock.start();
        WriteFolder::simulateFailure(kept ? EROFS : 0);
        view->GoToPage(u"\\modules\\TC\\temp.htm"_s, list);
        WriteFolder::simulateFailure(0);
        first.push_back(timeUntilShown(view, clock, [&] { return redShown(view); }));
        const bool whole = waitFor([&] { return page.whole(); });
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        if (!whole || first.back() < 0) state.SkipWithError("the page was not shown within five minutes");
    }
    state.counters["first_ms"] = median(first);
    state.counters["MB"] = double(TextFile(u"\\modules\\TC\\temp.htm"_s).bytes().size()) / 1e6;
}

// The lines the control's widget shows: all of it but its right edge, where the scroll bar of a
// growing page changes as it grows.
QImage linesShown(QWidget* view) {
    return view->grab(QRect(0, 0, view->width() - 24, view->height())).toImage();
}

// A long list, written or kept, turned by the wheel three times as it grows in view (see above).
void BM_HeldInput(benchmark::State& state, bool kept) {
    auto* view = dynamic_cast<QtWebView*>(frmConcord->ctlResultat);
    if (!view) {
        state.SkipWithError("no real web view");
        return;
    }
    const QString list = shapedPage(qsizetype(5000) << 10, Shape::List);
    std::vector<double> turns;
    for (auto _ : state) {
        showBlueAndPause(view);
        QElapsedTimer clock;
        clock.start();
        WriteFolder::simulateFailure(kept ? EROFS : 0);
        view->GoToPage(u"\\modules\\TC\\temp.htm"_s, list);
        WriteFolder::simulateFailure(0);
        if (timeUntilShown(view, clock, [&] { return redShown(view); }) < 0) {
            state.SkipWithError("the page was not shown within five minutes");
            return;
        }
        QElapsedTimer sinceShown;
        sinceShown.start();
        std::vector<double> load;
        for (const int at : {300, 700, 1100}) {
            waitFor([&] { return sinceShown.elapsed() >= at; });
            QWidget* page = view->view()->focusProxy();
            const QImage before = linesShown(view);
            const QPointF middle(page->width() / 2, page->height() / 2);
            QWheelEvent turn(middle, page->mapToGlobal(middle), QPoint(), QPoint(0, -120), Qt::NoButton,
                             Qt::NoModifier, Qt::NoScrollPhase, false);
            QElapsedTimer wheel;
            wheel.start();
            QCoreApplication::sendEvent(page, &turn);
            const double ms = timeUntilShown(view, wheel, [&] { return linesShown(view) != before; });
            if (ms < 0) state.SkipWithError("the wheel turn was not seen within five minutes");
            load.push_back(ms);
            turns.push_back(ms);
        }
        state.SetIterationTime(median(load) / 1e3);
        waitFor([&] { return !view->Busy(); });
    }
    state.counters["median_ms"] = median(turns);
    state.counters["longest_ms"] = turns.empty() ? 0 : *std::max_element(turns.begin(), turns.end());
}

// Counts the engine pages that a view gives a load from now on: those that report one (a page kept
// ready for the next navigation is given none).
struct PagesLoaded {
    explicit PagesLoaded(QtWebView& view) {
        view.engineReported = [this](QWebEngineView* page, const QWebEngineLoadingInfo&) {
            pages.insert(page);
        };
    }
    int count() const { return int(pages.size()); }
    QSet<const QWebEngineView*> pages;
};

// A view just made, shown, asked for a port where nothing listens: until it is no longer busy, or a
// minute. `busy`: 10 ms of work on the main thread between turns of the event loop.
void BM_ClosedPort(benchmark::State& state, bool busy) {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    const QString address = u"http://127.0.0.1:%1/absent.htm"_s.arg(probe.serverPort());
    probe.close();
    double pages = 0;
    int unended = 0;
    for (auto _ : state) {
        QtWebView view(nullptr);
        view.resize(frmConcord->ctlResultat->size());
        view.show();
        PagesLoaded loaded(view);
        QElapsedTimer clock;
        clock.start();
        view.Navigate(address);
        while (view.Busy() && clock.elapsed() < 60000) {
            turn();
            if (!busy) continue;
            QElapsedTimer work;
            work.start();
            while (work.elapsed() < 10) {
            }
        }
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        pages += loaded.count();
        if (view.Busy()) ++unended;
    }
    state.counters["pages"] = pages / double(state.iterations());
    state.counters["unended"] = unended;
}

// Message boxes answer at once (none is expected).
class SilentDialogs : public Dialogs {
public:
    int msgBox(const QString&, int, const QString&) override { return vbOK; }
    QString inputBox(const QString&, const QString&, const QString&) override { return {}; }
};

// Prints, for each word, the page's size and the kept page's time over the written page's.
class PageRatios : public RatioReporter {
    // The time of the run whose name is `name` followed by its options ("/iterations:5/real_time").
    double timeOf(const std::string& name) const {
        for (const auto& [run, t] : times())
            if (run.rfind(name + '/', 0) == 0) return t;
        return time(name);
    }
    void printRatios() override {
        for (const char* window : {"show", "fresh"}) {
            std::printf("\n%s: %-12s %10s %14s %14s %8s\n", window, "word", "page (MB)", "written (ms)",
                        "kept (ms)", "ratio");
            for (const Word& w : kWords) {
                const std::string word = w.word, prefix = std::string(window) + '/';
                const double written = timeOf(prefix + "written/" + word),
                             kept = timeOf(prefix + "kept/" + word);
                if (written <= 0 || kept <= 0) continue;
                std::printf("%s: %-12s %10.2f %14.1f %14.1f %8.2f\n", window, word.c_str(),
                            double(pageBytes()["kept/" + word]) / 1e6, written, kept, kept / written);
            }
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const auto app = startApplication(argc, argv);
    setInstallFolder(installDir()->path());
    SilentDialogs silent;
    setDialogs(&silent);
    generate();
    // The window shown, as the user has it, its view sized as in the program; its start page (absent
    // here) loaded before the first search.
    openWindow(true);
    for (const bool fresh : {false, true}) {
        for (const Word& w : kWords) {
            for (const bool kept : {false, true}) {
                static std::deque<std::string> names;
                const std::string state = kept ? "kept" : "written";
                const char* name = names.emplace_back(state + '/' + w.word).c_str();
                const std::string run = std::string(fresh ? "fresh/" : "show/") + state + '/' + w.word;
                benchmark::RegisterBenchmark(run.c_str(), BM_Show, &w, kept, fresh, name)
                    ->Unit(benchmark::kMillisecond)
                    ->UseManualTime()
                    ->Iterations(w.every == 1 ? 3 : 10);
            }
        }
    }
    for (const bool kept : {false, true})
        for (const auto& [label, bytes] : {std::pair{"1KB", 1024}, {"64KB", 64 * 1024}, {"8MB", 8 << 20}})
            benchmark::RegisterBenchmark(
                (std::string("sight/") + (kept ? "kept/" : "written/") + label).c_str(), BM_FirstSight,
                qsizetype(bytes), kept)
                ->Unit(benchmark::kMillisecond)
                ->UseManualTime()
                ->Iterations(bytes > 1 << 20 ? 3 : 20);
    for (const bool kept : {false, true})
        benchmark::RegisterBenchmark((std::string("first/") + (kept ? "kept" : "written") + "/et").c_str(),
                                     BM_FirstResults, kept)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(3);
    for (const bool kept : {false, true})
        for (const auto& [label, bytes] : {std::pair{"64KB", qsizetype(64) << 10},
                                           {"1MB", qsizetype(1) << 20},
                                           {"6.4MB", qsizetype(6400) << 10},
                                           {"8.9MB", qsizetype(8900) << 10}})
            benchmark::RegisterBenchmark(
                (std::string("whole/") + (kept ? "kept/" : "written/") + label).c_str(), BM_WholeList, bytes,
                kept, Shape::List)
                ->Unit(benchmark::kMillisecond)
                ->UseManualTime()
                ->Iterations(bytes > 1 << 20 ? 3 : 10);
    for (const auto& [label, shape] : {std::pair{"paragraphs", Shape::Paragraphs}, {"table", Shape::Table}})
        for (const bool kept : {false, true})
            benchmark::RegisterBenchmark(
                (std::string("whole/") + (kept ? "kept/" : "written/") + label + "/5MB").c_str(),
                BM_WholeList, qsizetype(5000) << 10, kept, shape)
                ->Unit(benchmark::kMillisecond)
                ->UseManualTime()
                ->Iterations(3);
    for (const bool kept : {false, true})
        benchmark::RegisterBenchmark((std::string("input/") + (kept ? "kept" : "written") + "/5MB").c_str(),
                                     BM_HeldInput, kept)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(3);
    for (const bool busy : {false, true})
        benchmark::RegisterBenchmark((std::string("closed/") + (busy ? "busy" : "plain")).c_str(),
                                     BM_ClosedPort, busy)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(5);
    for (const bool kept : {false, true})
        for (const auto& [label, bytes] : {std::pair{"1KB", 1024}, {"64KB", 64 * 1024}})
            benchmark::RegisterBenchmark(
                (std::string("versus/") + (kept ? "kept/" : "written/") + label).c_str(), BM_AgainstEngine,
                qsizetype(bytes), kept)
                ->Unit(benchmark::kMillisecond)
                ->UseManualTime()
                ->Iterations(8);
    for (const int pause : {-1, 0, 50, 200, 1000})
        benchmark::RegisterBenchmark(
            ("backtoback/" + (pause < 0 ? std::string("shown") : std::to_string(pause) + "ms")).c_str(),
            BM_BackToBack, pause)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(30);
    for (const auto& [label, bytes] : {std::pair{"1KB", 1024}, {"64KB", 64 * 1024}})
        for (const bool fresh : {false, true})
            benchmark::RegisterBenchmark(
                (std::string("engine/") + (fresh ? "new/" : "reused/") + label).c_str(), BM_EnginePage,
                qsizetype(bytes), fresh)
                ->Unit(benchmark::kMillisecond)
                ->UseManualTime()
                ->Iterations(20);
    for (const int lines : {0, 10, 50, 200})
        benchmark::RegisterBenchmark(("flood/" + std::to_string(lines)).c_str(), BM_Flood, lines)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(30);
    waitUntilModulesSettled();
    benchmark::Initialize(&argc, argv);
    PageRatios reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    frmConcord.reset();
    frmBible.reset();
    setDialogs(nullptr);
    return 0;
}
