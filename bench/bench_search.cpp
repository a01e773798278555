// The word search on full-size modules (the French Bible, 31,102 verses, about 4.5 MB; the Greek New
// Testament; the Hebrew Old Testament): searches over the whole text run through the search button,
// a word found in one verse of 31, against the floor of reading the same file and scanning its bytes
// once for a key it does not hold.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include "app/frm_bible.h"
#include "common/book_tables.h"
#include "common/cp1252.h"
#include "common/install_folder.h"
#include "concordance/frm_tamo_graphe.h"
#include "platform/services.h"
#include "ratio_reporter.h"
#include "search/fct_rech_lsg.h"
#include "search/frm_recherche.h"

using namespace Qt::StringLiterals;

using namespace kestrin;

namespace {

constexpr int kVerses = 31102;
constexpr int kVersesPerChapter = 30;
constexpr int kRareEvery = 31;  // "faucon" in one verse of 31: 1,003 verses

QTemporaryDir* installDir() {
    static QTemporaryDir dir;
    return &dir;
}

QString frenchPath() { return installDir()->path() + u"/modules/lsg/lsgfr.txt"_s; }
QString greekPath() { return installDir()->path() + u"/modules/NA27/na27.txt"_s; }
QString hebrewPath() { return installDir()->path() + u"/modules/bhs/tm.txt"_s; }

// `verses` verses of the books from `firstBook` on, 30 verses a chapter; `rare` in one verse of 31.
void generate(const QString& path, int firstBook, int verses, const QString& text, const QString& rare) {
    const QStringList& books = frenchMasterList();
    QByteArray bytes;
    bytes.reserve(qsizetype(verses) * 160);
    const int bookCount = int(books.size()) - firstBook;
    const int perBook = verses / bookCount;
    for (int i = 0; i < verses; ++i) {
        const int b = firstBook + std::min(i / perBook, bookCount - 1);
        const int inBook = i - (b - firstBook) * perBook;
        const int c = inBook / kVersesPerChapter + 1, v = inBook % kVersesPerChapter + 1;
        const QString code = bookCode(QString::fromUtf16(kStyleE3), books[b]);
        bytes += cp1252::encode(code + u' ' + QString::number(c) + u':' + QString::number(v) + u' ' +
                                (i % kRareEvery == kRareEvery - 1 ? rare : text));
        bytes += "\r\n";
    }
    QDir().mkpath(QFileInfo(path).path());
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size()) std::abort();
}

// The French Bible (31,102 verses, about 145 bytes each), the Greek New Testament (7,957 verses) and
// the Hebrew Old Testament (23,145 verses).
void generate() {
    generate(frenchPath(), 0, kVerses,
             u"Et la terre était informe et vide~ et il y avait des ténèbres à la surface de "
             "l'abîme; et l'esprit de Dieu se mouvait au-dessus des eaux."_s,
             u"Et la terre était informe et vide~ et il y avait des ténèbres à la surface de "
             "l'abîme; et le faucon de Dieu se mouvait au-dessus des eaux."_s);
    generate(greekPath(), kOldTestamentBooks, 7957,
             u"VEn avrch/| h=n o` lo,goj( kai. o` lo,goj h=n pro.j to.n qeo,n( kai. qeo.j h=n o` "
             "lo,goj kai. h` zwh. h=n to. fw/j tw/n avnqrw,pwnÅ"_s,
             u"VEn avrch/| h=n o` lo,goj( kai. o` lo,goj h=n pro.j to.n qeo,n( kai. qeo.j h=n o` "
             "lo,goj kai. h` zwh. h=n to. fw/j tou/ ko,smou avnqrw,pwnÅ"_s);
    generate(hebrewPath(), 0, 23145,
             u"~ymh ynp-l[ tpxrm ~yhla xwrw ~wht ynp-l[ $vxw whbw wht htyh #rahw rwa-yhyw rwa yhy "
             "~yhla rmayw"_s,
             u"~ymh ynp-l[ tpxrm ~yhla xwrw ~wht ynp-l[ $vxw whbw wht htyh #rahw rwa-yhyw rwa yhy "
             "~yhla rqb rmayw"_s);
}

// The search as the user runs it: the words typed, the kind chosen, Enter.
void BM_Search(benchmark::State& state, const char* version, bool exact, const char* words) {
    FrmRecherche& w = *frmRecherche;
    w.cboversion->setText(QString::fromLatin1(version));
    w.cboversion_LostFocus();
    (exact ? w.optExact : w.optTous)->setValue(true);
    (exact ? w.optExact_Click() : w.optTous_Click());
    for (auto _ : state) {
        w.txtMots->setText(QString::fromUtf8(words));
        w.btnGo_Click();
    }
    if (w.lstResultats->ListCount() == 0) state.SkipWithError("nothing found");
    state.counters["hits"] = double(w.lstResultats->ListCount());
}

// The scan alone: the file read and scanned, no window.
void BM_Scan(benchmark::State& state, int member, const char* words) {
    SearchQuery q;
    q.mots = QString::fromUtf8(words);
    q.words = q.mots.split(u' ');
    q.nbMots = int(q.words.size());
    size_t hits = 0;
    for (auto _ : state) {
        QFile in(frenchPath());
        if (!in.open(QIODevice::ReadOnly)) state.SkipWithError("cannot open");
        hits = scanTextLines(in.readAll(), frenchScanMembers()[size_t(member - 1)], q).size();
    }
    state.counters["hits"] = double(hits);
}

void BM_Floor(benchmark::State& state, QString (*path)()) {
    const QByteArray absent =
        "\x01"
        "absent";
    for (auto _ : state) {
        QFile in(path());
        if (!in.open(QIODevice::ReadOnly)) state.SkipWithError("cannot open");
        const QByteArray bytes = in.readAll();
        benchmark::DoNotOptimize(
            memmem(bytes.constData(), size_t(bytes.size()), absent.constData(), size_t(absent.size())));
    }
}

// Prints each search beside the floor after the usual table.
class SearchRatios : public RatioReporter {
    void printRatios() override {
        std::printf("\n%-28s %10s %12s %12s %8s\n", "search", "file (MB)", "search (ms)", "floor (ms)",
                    "ratio");
        for (const auto& [name, t] : times()) {
            if (name.rfind("search/", 0) != 0) continue;
            const std::string version = name.substr(7, name.find('/', 7) - 7);
            const double floor = time("floor/" + version);
            const QString path = version == "LSG"    ? frenchPath()
                                 : version == "NA27" ? greekPath()
                                                     : hebrewPath();
            if (floor > 0)
                std::printf("%-28s %10.2f %12.3f %12.3f %8.2f\n", name.c_str(), QFileInfo(path).size() / 1e6,
                            t, floor, t / floor);
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    setInstallFolder(installDir()->path());
    generate();
    frmBible->cboversion->setText(u"LSG"_s);
    benchmark::RegisterBenchmark("search/LSG/exact phrase", BM_Search, "LSG", true, "le faucon")
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("search/LSG/all words", BM_Search, "LSG", false, "dieu faucon")
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("search/NA27/exact phrase", BM_Search, "NA27", true, "tou/ ko,smou")
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("search/NA27/all words", BM_Search, "NA27", false, "fw/j ko,smou")
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("search/TM/exact phrase", BM_Search, "TM", true, "~yhla rqb")
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("search/TM/all words", BM_Search, "TM", false, "~yhla rqb")
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("scan/exact phrase", BM_Scan, 9, "le faucon")->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("scan/all words", BM_Scan, 1, "dieu faucon")->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("floor/LSG", BM_Floor, frenchPath)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("floor/NA27", BM_Floor, greekPath)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("floor/TM", BM_Floor, hebrewPath)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    SearchRatios reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    frmRecherche.reset();
    frmTamoGraphe.reset();
    frmBible.reset();
    return 0;
}
