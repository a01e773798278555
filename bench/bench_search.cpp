// The word search on full-size modules (the French Bible, 31,102 verses, about 4.5 MB; the Greek New
// Testament; the Hebrew Old Testament): searches over the whole text run through the search button,
// which also loads the first hit into the main window. A word found in one verse of 31 (about 1,000
// verses) is set against the floor of reading the same file and scanning its bytes once for a key it
// does not hold; a search that finds every verse also against a second floor: the same read and scan,
// then the hit list emptied and filled in one call with as many lines of the same length.
//
// The modules are an hour old, as installed ones are, and no file is kept from one search to the
// next: each search reads its text once, and the load of its first hit finds it kept.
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
#include "bench_files.h"
#include "common/book_tables.h"
#include "common/byte_search.h"
#include "common/cp1252.h"
#include "common/file_cache.h"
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
constexpr int kOtherEvery = 5;  // the French text's second verse in one of 5 (not a "faucon" one)

QTemporaryDir* installDir() {
    static QTemporaryDir dir;
    return &dir;
}

QString frenchPath() { return installDir()->path() + u"/modules/lsg/lsgfr.txt"_s; }
QString greekPath() { return installDir()->path() + u"/modules/NA27/na27.txt"_s; }
QString hebrewPath() { return installDir()->path() + u"/modules/bhs/tm.txt"_s; }

// `verses` verses of the books from `firstBook` on, 30 verses a chapter; `rare` in one verse of 31,
// `other` (when given) in one verse of 5 of the others.
void generate(const QString& path, int firstBook, int verses, const QString& text, const QString& rare,
              const QString& other = {}) {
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
        const QString& verse = i % kRareEvery == kRareEvery - 1                         ? rare
                               : !other.isEmpty() && i % kOtherEvery == kOtherEvery - 1 ? other
                                                                                        : text;
        bytes += cp1252::encode(code + u' ' + QString::number(c) + u':' + QString::number(v) + u' ' + verse);
        bytes += "\r\n";
    }
    writeInstalledModule(path, bytes);
}

// The French Bible (31,102 verses, about 145 bytes each; "a" stands as a word in 6,020 of them, and
// neither "e" nor "es" in any), the Greek New Testament (7,957 verses) and the Hebrew Old Testament
// (23,145 verses).
void generate() {
    generate(frenchPath(), 0, kVerses,
             u"Et la terre était informe et vide~ et il y avait des ténèbres à la surface de "
             "l'abîme; et l'esprit de Dieu se mouvait au-dessus des eaux."_s,
             u"Et la terre était informe et vide~ et il y avait des ténèbres à la surface de "
             "l'abîme; et le faucon de Dieu se mouvait au-dessus des eaux."_s,
             u"Et la terre était informe et vide~ et il y avait des ténèbres à la surface de "
             "l'abîme; et l'esprit de Dieu a plané au-dessus des eaux."_s);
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

enum class Kind { AllWords, ExactPhrase, AnyWord };

// The hit lists of the last run of each search, for its list floor.
std::map<std::string, QStringList>& lastHits() {
    static std::map<std::string, QStringList> all;
    return all;
}

struct SearchCase {
    std::string name;  // after "search/": the version, then what is searched
    const char* version;
    Kind kind;
    bool partial;
    const char* words;
    bool everyVerse;     // measured against the list floor too
    bool noHit = false;  // the text holds no hit
    // The widest step of the byte search ("/16" and "/8" at the end of the name: what a processor
    // without AVX2, or without a vector unit, spends).
    FoldedSearch::Width width = FoldedSearch::Width::Widest;
};

// The search as the user runs it: the words typed, the kind chosen (and the partial box), Enter.
void BM_Search(benchmark::State& state, const SearchCase* c) {
    const char* version = c->version;
    const Kind kind = c->kind;
    const char* words = c->words;
    FrmRecherche& w = *frmRecherche;
    w.cboversion->setText(QString::fromLatin1(version));
    w.cboversion_LostFocus();
    OptionButton* option = kind == Kind::AllWords ? w.optTous : kind == Kind::AnyWord ? w.optUn : w.optExact;
    option->setValue(true);
    kind == Kind::AllWords ? w.optTous_Click() : kind == Kind::AnyWord ? w.optUn_Click() : w.optExact_Click();
    w.chkPartiel->setValue(c->partial);
    FoldedSearch::setWidestStep(c->width);
    quint64 reads = 0;
    for (auto _ : state) {
        file_cache::clear();
        const quint64 before = file_cache::readsFromDisk();
        w.txtMots->setText(QString::fromUtf8(words));
        w.btnGo_Click();
        reads += file_cache::readsFromDisk() - before;
    }
    FoldedSearch::setWidestStep(FoldedSearch::Width::Widest);
    if ((w.lstResultats->ListCount() == 0) != c->noHit)
        state.SkipWithError(c->noHit ? "found what the text does not hold" : "nothing found");
    state.counters["hits"] = double(w.lstResultats->ListCount());
    state.counters["reads"] = double(reads) / double(state.iterations());
    QStringList& hits = lastHits()[c->name];
    hits.clear();
    for (int i = 0; i < w.lstResultats->ListCount(); ++i) hits << w.lstResultats->List(i);
}

// The list floor of a search: its file read and scanned once, then its hit list emptied and filled
// in one call with the lines of the search's last run.
void BM_ListFloor(benchmark::State& state, const char* search, QString (*path)()) {
    const QStringList& lines = lastHits()[search];
    ListBox* list = frmRecherche->lstResultats;
    for (auto _ : state) {
        if (!readAndScanOnce(path())) state.SkipWithError("cannot read");
        list->Clear();
        list->addItems(lines);
    }
    if (lines.isEmpty()) state.SkipWithError("the search did not run");
    state.counters["lines"] = double(lines.size());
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

// The byte search alone over the French text, at one width: every place of one key ("faucon", in one
// verse of 31), or of either of two keys in one pass ("faucon", "milan"), as the word search drives
// it; the narrower widths are what a processor without AVX2 (or without a vector unit) spends.
void BM_ByteSearch(benchmark::State& state, FoldedSearch::Width width, bool twoKeys) {
    QFile in(frenchPath());
    if (!in.open(QIODevice::ReadOnly)) state.SkipWithError("cannot open");
    const QByteArray text = in.readAll();
    const FoldedSearch faucon("faucon", lowerCaseTable(), text), milan("milan", lowerCaseTable(), text);
    qsizetype places = 0;
    for (auto _ : state) {
        places = 0;
        for (qsizetype at = 0;; ++at) {
            at = twoKeys ? FoldedSearch::indexOfEither(faucon, milan, text, at, width).at
                         : faucon.indexIn(text, at, width);
            if (at < 0) break;
            ++places;
        }
    }
    state.counters["places"] = double(places);
}

void BM_Floor(benchmark::State& state, QString (*path)()) {
    for (auto _ : state) {
        if (!readAndScanOnce(path())) state.SkipWithError("cannot read");
    }
}

QString pathOf(const std::string& version) {
    return version == "LSG" ? frenchPath() : version == "NA27" ? greekPath() : hebrewPath();
}

// Prints each search beside the floor (and the list floor when it has one) after the usual table.
class SearchRatios : public RatioReporter {
    void printRatios() override {
        std::printf("\n%-64s %9s %11s %10s %7s %11s %7s\n", "search", "file (MB)", "search (ms)",
                    "floor (ms)", "ratio", "list floor", "ratio");
        for (const auto& [name, t] : times()) {
            if (name.rfind("search/", 0) != 0) continue;
            const std::string version = name.substr(7, name.find('/', 7) - 7);
            const double floor = time("floor/" + version);
            const double listFloor = time("list floor/" + name.substr(7));
            if (floor <= 0) continue;
            std::printf("%-64s %9.2f %11.3f %10.3f %7.2f", name.c_str(),
                        QFileInfo(pathOf(version)).size() / 1e6, t, floor, t / floor);
            if (listFloor > 0) std::printf(" %11.3f %7.2f", listFloor, t / listFloor);
            std::printf("\n");
        }
        // The byte search by width, beside the floor of the French text (read and scanned once).
        std::printf("\n%-38s %11s %11s %11s %10s\n", "byte search (LSG)", "widest (ms)", "16 (ms)", "8 (ms)",
                    "floor (ms)");
        for (const char* keys : {"one key", "two keys"}) {
            const std::string name = std::string("bytes/") + keys;
            std::printf("%-38s %11.3f %11.3f %11.3f %10.3f\n", name.c_str(), time(name + "/widest"),
                        time(name + "/16"), time(name + "/8"), time("floor/LSG"));
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    setInstallFolder(installDir()->path());
    generate();
    waitUntilModulesSettled();
    frmBible->cboversion->setText(u"LSG"_s);
    using Width = FoldedSearch::Width;
    static std::vector<SearchCase> searches = {
        {"LSG/exact phrase", "LSG", Kind::ExactPhrase, false, "le faucon", false},
        {"LSG/all words", "LSG", Kind::AllWords, false, "dieu faucon", false},
        {"LSG/any word", "LSG", Kind::AnyWord, false, "faucon milan", false},
        {"NA27/exact phrase", "NA27", Kind::ExactPhrase, false, "tou/ ko,smou", false},
        {"NA27/all words", "NA27", Kind::AllWords, false, "fw/j ko,smou", false},
        {"NA27/any word", "NA27", Kind::AnyWord, false, "ko,smou ko,smoj", false},
        {"TM/exact phrase", "TM", Kind::ExactPhrase, false, "~yhla rqb", false},
        {"TM/all words", "TM", Kind::AllWords, false, "~yhla rqb", false},
        // A hit in every verse.
        {"LSG/every verse, all words", "LSG", Kind::AllWords, false, "dieu", true},
        {"LSG/every verse, exact phrase", "LSG", Kind::ExactPhrase, false, "de dieu", true},
        {"LSG/every verse, any word", "LSG", Kind::AnyWord, false, "dieu faucon", true},
        {"LSG/every verse, partial s", "LSG", Kind::AllWords, true, "s", true},
        {"NA27/every verse, all words", "NA27", Kind::AllWords, false, "lo,goj", true},
        {"TM/every verse, all words", "TM", Kind::AllWords, false, "~yhla", true},
    };
    // Short common words as whole words, at each width of the byte search: a letter where the text
    // holds it nowhere and where it stands in 6,020 verses (a list to fill), and two letters that
    // are often side by side; with a rare word, as they should cost.
    const struct {
        const char* name;
        const char* words;
        bool everyVerse, noHit;
    } shortWords[] = {
        {"a rare word", "faucon", false, false},
        {"one common letter as a whole word, no hit", "e", false, true},
        {"one common letter as a whole word, thousands of hits", "a", true, false},
        {"a two-letter word", "es", false, true},
    };
    for (const auto& word : shortWords)
        for (const auto& [width, suffix] :
             {std::pair{Width::Widest, ""}, std::pair{Width::Sixteen, "/16"}, std::pair{Width::Eight, "/8"}})
            searches.push_back({std::string("LSG/") + word.name + suffix, "LSG", Kind::AllWords, false,
                                word.words, word.everyVerse, word.noHit, width});
    for (const SearchCase& c : searches) {
        benchmark::RegisterBenchmark((std::string("search/") + c.name).c_str(), BM_Search, &c)
            ->Unit(benchmark::kMillisecond);
        if (c.everyVerse)
            benchmark::RegisterBenchmark((std::string("list floor/") + c.name).c_str(), BM_ListFloor,
                                         c.name.c_str(),
                                         std::string(c.version) == "LSG"    ? frenchPath
                                         : std::string(c.version) == "NA27" ? greekPath
                                                                            : hebrewPath)
                ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("scan/exact phrase", BM_Scan, 9, "le faucon")->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("scan/all words", BM_Scan, 1, "dieu faucon")->Unit(benchmark::kMillisecond);
    for (const auto& [keys, two] : {std::pair{"one key", false}, std::pair{"two keys", true}})
        for (const auto& [width, label] : {std::pair{Width::Widest, "widest"},
                                           std::pair{Width::Sixteen, "16"}, std::pair{Width::Eight, "8"}})
            benchmark::RegisterBenchmark((std::string("bytes/") + keys + "/" + label).c_str(), BM_ByteSearch,
                                         width, two)
                ->Unit(benchmark::kMillisecond);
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
