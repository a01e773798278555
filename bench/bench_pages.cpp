// The LSG word-concordance page on a full-size text (31,102 verses), from the click on "chercher !"
// until the page is whole in the window's real web view and the engine has drawn a frame of it: the
// page written to the install folder, and the same page kept in memory in its place (the folder
// refuses the write, as a read-only install folder does). Four words give pages of about 0.5, 1, 2
// and 8 MB; the table after the usual one gives each kept page's time over the written one's.
//
// The module is an hour old, as an installed one is; no file is kept from one search to the next.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <cerrno>
#include <cstdio>
#include <deque>
#include <map>
#include <string>

#include "app/frm_bible.h"
#include "app/start_up.h"
#include "bench_files.h"
#include "common/book_tables.h"
#include "common/cp1252.h"
#include "common/file_cache.h"
#include "common/install_folder.h"
#include "common/text_file.h"
#include "concordance/frm_concord.h"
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

// Runs the events until `done` holds; false when it does not within five minutes.
template <typename Done>
bool waitFor(Done done) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > 300000) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

std::map<std::string, qint64>& pageBytes() {
    static std::map<std::string, qint64> all;
    return all;
}

// One search as the user runs it: the word typed, "chercher !", then the page's load and a frame
// drawn after it (two animation frames asked for by the page, once loaded, and seen through its
// title).
void BM_Show(benchmark::State& state, const Word* word, bool kept, const char* name) {
    FrmConcord& w = *frmConcord;
    auto* view = dynamic_cast<QtWebView*>(w.ctlResultat);
    if (!view) {
        state.SkipWithError("no real web view");
        return;
    }
    int round = 0;
    for (auto _ : state) {
        file_cache::clear();
        const QString drawn = u"drawn "_s + QString::number(++round);
        bool loaded = false, framed = false;
        QMetaObject::Connection title;
        // The page has come and taken the view's place: two frames more, seen through its title.
        view->NavigateComplete = [&] {
            loaded = true;
            QWebEnginePage* page = view->page();
            title = QObject::connect(page, &QWebEnginePage::titleChanged,
                                     [&](const QString& t) { framed = t == drawn; });
            page->runJavaScript(
                u"requestAnimationFrame(function() { requestAnimationFrame(function() { "
                u"document.title = '"_s +
                drawn + u"'; }); });"_s);
        };
        WriteFolder::simulateFailure(kept ? EROFS : 0);
        w.cboChoix->setText(u"LSG"_s);
        w.txtMots->setText(QString::fromLatin1(word->word));
        w.btnChercher_Click();
        WriteFolder::simulateFailure(0);
        const bool shown = waitFor([&] { return loaded && framed; });
        QObject::disconnect(title);
        view->NavigateComplete = nullptr;
        if (!shown) state.SkipWithError("the page was not shown within five minutes");
    }
    const QString shown = u"\\modules\\TC\\temp.htm"_s;
    if (kept != keptScratchBytes(resolveNativePath(shown)).has_value())
        state.SkipWithError(kept ? "the page was written" : "the page was kept");
    pageBytes()[name] = TextFile(shown).bytes().size();
    state.counters["MB"] = double(pageBytes()[name]) / 1e6;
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
        std::printf("\n%-12s %10s %14s %14s %8s\n", "word", "page (MB)", "written (ms)", "kept (ms)",
                    "ratio");
        for (const Word& w : kWords) {
            const std::string word = w.word;
            const double written = timeOf("show/written/" + word), kept = timeOf("show/kept/" + word);
            if (written <= 0 || kept <= 0) continue;
            std::printf("%-12s %10.2f %14.1f %14.1f %8.2f\n", word.c_str(),
                        double(pageBytes()["kept/" + word]) / 1e6, written, kept, kept / written);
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
    frmConcord->Show();
    waitFor([] { return !frmConcord->ctlResultat->Busy(); });
    for (const Word& w : kWords) {
        for (const bool kept : {false, true}) {
            static std::deque<std::string> names;
            const std::string state = kept ? "kept" : "written";
            const char* name = names.emplace_back(state + '/' + w.word).c_str();
            benchmark::RegisterBenchmark(("show/" + state + '/' + w.word).c_str(), BM_Show, &w, kept, name)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime()
                ->Iterations(w.every == 1 ? 3 : 10);
        }
    }
    waitUntilModulesSettled();
    benchmark::Initialize(&argc, argv);
    PageRatios reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    frmConcord.reset();
    frmBible.reset();
    setDialogs(nullptr);
    return 0;
}
