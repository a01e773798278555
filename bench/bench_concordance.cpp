// The concordances on full-size modules: 31,102 verses each, a word found in the last verse only
// (a rare word) or in every verse (a common word, and a blank-only word, which searches for a blank),
// against the floor of reading the same file and scanning its bytes once for a key it does not hold.
// The Tresmontant text also finds the common word in every line of its introduction, before its
// first verse key. A search that finds every verse is also set against a second floor: the same
// read and scan, then the window's result list (or result box) emptied and filled in one call with
// the same lines.
//
// The modules are an hour old, as installed ones are; no file is kept from one search to the next.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>
#include <deque>
#include <map>
#include <string>

#include "app/frm_bible.h"
#include "bench_files.h"
#include "common/book_tables.h"
#include "common/cp1252.h"
#include "common/file_cache.h"
#include "common/install_folder.h"
#include "concordance/fct_concordance.h"
#include "concordance/frm_tamo_graphe.h"
#include "platform/services.h"
#include "ratio_reporter.h"

using namespace Qt::StringLiterals;

using namespace kestrin;

namespace {

constexpr int kVerses = 31102;
constexpr int kVersesPerChapter = 30;

// How the verses are keyed: reference verse lines ("Gen 1:1 "), coded verse records ("Gen-1-1-"), or
// the gospel key lines of the Tresmontant text ("Mt 1-1-"), each verse continued on a line without
// key, after an introduction of lines without key.
enum class Keys { Reference, Coded, Gospel };

struct Module {
    const char* name;  // the version searched
    const char* file;  // below the install folder
    Keys keys;
};

const Module kModules[] = {
    {"NA27", "modules/NA27/na27.txt", Keys::Reference},
    {"NET", "modules/NET/net.txt", Keys::Reference},
    {"Darby", "modules/Darby/darby.txt", Keys::Coded},
    {"Tresmontant", "modules/TRES/Tresmontant.txt", Keys::Gospel},
};

// Lines without key before the first gospel key line.
constexpr int kIntroduction = 3000;

QTemporaryDir* installDir() {
    static QTemporaryDir dir;
    return &dir;
}

std::map<std::string, QString>& paths() {
    static std::map<std::string, QString> all;
    return all;
}

// Writes the module: the 66 books in turn, 30 verses a chapter, about 140 bytes a verse; the rare
// word "faucon" is in the last verse only.
void generate(const Module& m) {
    const QString text =
        u"Et la terre était informe et vide~ et il y avait des ténèbres à la surface de l'abîme~ et "
        "l'esprit de Dieu se mouvait au-dessus des eaux."_s;
    const QStringList& books = frenchMasterList();
    const QString gospels[] = {u"Mt"_s, u"Mc"_s, u"Lc"_s, u"Jn"_s};
    QByteArray bytes;
    bytes.reserve(kVerses * 160);
    if (m.keys == Keys::Gospel)
        for (int i = 0; i < kIntroduction; ++i) bytes += cp1252::encode(text) + "\r\n";
    const int perBook = kVerses / books.size();
    for (int i = 0; i < kVerses; ++i) {
        const int b = std::min<int>(i / perBook, books.size() - 1);
        const int inBook = i - b * perBook;
        const int c = inBook / kVersesPerChapter + 1, v = inBook % kVersesPerChapter + 1;
        const QString last = i == kVerses - 1 ? u" Le faucon."_s : QString();
        QString key;
        switch (m.keys) {
            case Keys::Reference:
                key = bookCode(QString::fromUtf16(kStyleE3), books[b]) + u' ' + QString::number(c) + u':' +
                      QString::number(v) + u' ';
                break;
            case Keys::Coded:
                key = bookCode(QString::fromUtf16(kStyleF3), books[b]) + u'-' + QString::number(c) + u'-' +
                      QString::number(v) + u'-';
                break;
            case Keys::Gospel:
                // Half the verse on its key line, the rest on the next line.
                bytes += cp1252::encode(gospels[b % 4] + u' ' + QString::number(c) + u'-' +
                                        QString::number(v) + u"- "_s + text.left(70)) +
                         "\r\n";
                bytes += cp1252::encode(text.mid(70) + last) + "\r\n";
                continue;
        }
        bytes += cp1252::encode(key + text + last);
        bytes += "\r\n";
    }
    const QString path = installDir()->path() + u'/' + QString::fromLatin1(m.file);
    writeInstalledModule(path, bytes);
    paths()[m.name] = path;
}

// What the last run of each search left in the window: its hit list, or the text of its result box.
struct Shown {
    bool inBox = false;
    QStringList items;
    QString box;
};
std::map<std::string, Shown>& lastShown() {
    static std::map<std::string, Shown> all;
    return all;
}

// The search as the user runs it: the word typed, the version chosen, Enter.
void BM_Search(benchmark::State& state, const Module* m, const char* word, const char* name) {
    FrmTamoGraphe& w = *frmTamoGraphe;
    for (auto _ : state) {
        file_cache::clear();
        w.txtRecherche->setText(QString::fromUtf8(word));
        w.cboversion->setText(QString::fromLatin1(m->name));
        w.btnRechercher_Click();
    }
    if (w.lblResultat->Caption().startsWith(u'0')) state.SkipWithError("nothing found");
    Shown& shown = lastShown()[name];
    shown.inBox = !w.Text1->isHidden();
    shown.box = w.Text1->Text();
    shown.items.clear();
    for (int i = 0; i < w.lstResultat->ListCount(); ++i) shown.items << w.lstResultat->List(i);
    state.counters["hits"] = shown.inBox ? double(shown.box.count(u'\n') + 1) : double(shown.items.size());
}

// The list floor of a search: the module read and scanned once, then the control the search fills
// emptied and filled in one call with what the search's last run left there.
void BM_ListFloor(benchmark::State& state, const Module* m, const char* name) {
    const Shown& shown = lastShown()[name];
    FrmTamoGraphe& w = *frmTamoGraphe;
    for (auto _ : state) {
        if (!readAndScanOnce(paths()[m->name])) state.SkipWithError("cannot read");
        if (shown.inBox) {
            w.Text1->setText(QString());
            w.Text1->setText(shown.box);
        } else {
            w.lstResultat->Clear();
            w.lstResultat->addItems(shown.items);
        }
    }
    state.counters["lines"] = shown.inBox ? double(shown.box.count(u'\n') + 1) : double(shown.items.size());
}

void BM_Floor(benchmark::State& state, const Module* m) {
    for (auto _ : state) {
        if (!readAndScanOnce(paths()[m->name])) state.SkipWithError("cannot read");
    }
}

// Message boxes answer at once (a search that finds nothing would show one).
class SilentDialogs : public Dialogs {
public:
    int msgBox(const QString&, int, const QString&) override { return vbOK; }
    QString inputBox(const QString&, const QString&, const QString&) override { return {}; }
};

// Prints each search beside its module's floor (and its list floor when it has one) after the usual
// table.
class ConcordanceRatios : public RatioReporter {
    void printRatios() override {
        std::printf("\n%-28s %10s %12s %12s %8s %11s %7s\n", "search", "file (MB)", "search (ms)",
                    "floor (ms)", "ratio", "list floor", "ratio");
        for (const auto& [name, t] : times()) {
            if (name.rfind("search/", 0) != 0) continue;
            const std::string module = name.substr(7, name.find('/', 7) - 7);
            const double floor = time("floor/" + module);
            const double listFloor = time("list floor/" + name.substr(7));
            const double mb = QFileInfo(paths()[module]).size() / 1e6;
            if (floor <= 0) continue;
            std::printf("%-28s %10.2f %12.3f %12.3f %8.2f", name.c_str(), mb, t, floor, t / floor);
            if (listFloor > 0) std::printf(" %11.3f %7.2f", listFloor, t / listFloor);
            std::printf("\n");
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    setInstallFolder(installDir()->path());
    SilentDialogs silent;
    setDialogs(&silent);
    for (const Module& m : kModules) {
        generate(m);
        const std::string name = m.name;
        // The word typed, and whether every verse holds it.
        static const struct {
            const char* what;
            const char* word;
            bool everyVerse;
        } words[] = {{"rare", "faucon", false}, {"common", "terre", true}, {"blank", " ", true}};
        for (const auto& word : words) {
            // The names live as long as the program: the benchmarks keep pointers to them.
            static std::deque<std::string> names;
            const char* searched = names.emplace_back(name + '/' + word.what).c_str();
            benchmark::RegisterBenchmark(("search/" + name + '/' + word.what).c_str(), BM_Search, &m,
                                         word.word, searched)
                ->Unit(benchmark::kMillisecond);
            if (word.everyVerse)
                benchmark::RegisterBenchmark(("list floor/" + name + '/' + word.what).c_str(), BM_ListFloor,
                                             &m, searched)
                    ->Unit(benchmark::kMillisecond);
        }
        benchmark::RegisterBenchmark(("floor/" + name).c_str(), BM_Floor, &m)->Unit(benchmark::kMillisecond);
    }
    waitUntilModulesSettled();
    benchmark::Initialize(&argc, argv);
    ConcordanceRatios reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    frmTamoGraphe.reset();
    frmBible.reset();
    setDialogs(nullptr);
    return 0;
}
