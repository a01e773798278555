// The encyclopedia look-ups on full-size files: an ISBE.txt of 30 MB and an FBD.txt of 8 MB, the
// last article looked up through the window's "ok", against the floor of reading the same file
// and scanning its bytes once (bench_files.h).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <map>
#include <string>

#include "bench_files.h"
#include "common/cp1252.h"
#include "common/file_cache.h"
#include "common/install_folder.h"
#include "dictionaries/frm_fbd.h"
#include "dictionaries/frm_isbe.h"
#include "ratio_reporter.h"

using namespace Qt::StringLiterals;

using namespace kestrin;

namespace {

// Created on first call and kept until the program exits, when Qt deletes the folder and the
// generated files with it.
QTemporaryDir* installDir() {
    static QTemporaryDir dir;
    return &dir;
}

QString folder() { return installDir()->path() + u"/modules/dictionnaires/"_s; }

// Stops the program when the file can't be opened or takes fewer bytes than given, so no timing is
// made on a truncated file.
void writeFile(const QString& name, const QByteArray& bytes) {
    QDir().mkpath(folder());
    QFile out(folder() + name);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size()) std::abort();
}

// BM_LookUp recognises a found article by the first words of this text, so the two must change
// together.
const QByteArray kText =
    "The word has several senses in the Old and the New Testament. 1. The whole world, as in the "
    "heavens and the earth. 2. The dry land, as opposed to the seas. 3. The ground that brings forth "
    "grass, herb and tree, each after its kind.";

// Padding to six digits gives equal lengths up to 999,999, so no title is the start of another:
// title(42) is "Article000042".
QString title(int n) { return u"Article"_s + QString::number(n).rightJustified(6, u'0'); }

struct Generated {
    QString path;
    QString lastTitle;
};
std::map<std::string, Generated>& generated() {
    static std::map<std::string, Generated> all;
    return all;
}

// Articles of about 700 bytes until the file reaches `megabytes`.
void generateIsbe(int megabytes) {
    QByteArray bytes, list;
    int n = 0;
    // The size is tested before each article, so the file ends on a whole article at or just past
    // the target: 30 gives at least 30,000,000 bytes. After the loop n is the number of the last
    // article.
    while (bytes.size() < megabytes * 1000000) {
        ++n;
        // The file holds the title in capitals between backslashes, while the list keeps its mixed
        // case; a "$$" line closes each article.
        bytes += "\\" + cp1252::encode(title(n).toUpper()) + "\\\r\n";
        for (int k = 0; k < 3; ++k) bytes += kText + "\r\n";
        bytes += "$$\r\n";
        list += cp1252::encode(title(n)) + "\r\n";
    }
    writeFile(u"ISBE.txt"_s, bytes);
    writeFile(u"liste_ISBE.txt"_s, list);
    // The last title is recorded because its article stands at the very end of the file, the
    // furthest a scan from the start has to go.
    generated()["ISBE"] = {folder() + u"ISBE.txt"_s, title(n)};
}

void generateFbd(int megabytes) {
    QByteArray bytes, list;
    int n = 0;
    while (bytes.size() < megabytes * 1000000) {
        ++n;
        bytes += cp1252::encode(title(n).toUpper()) + "\r\n";
        for (int k = 0; k < 3; ++k) bytes += kText + "\r\n";
        list += "??" + cp1252::encode(title(n)) + "\r\n";
    }
    list += "---\r\n";
    writeFile(u"FBD.txt"_s, bytes);
    writeFile(u"liste_FBD.txt"_s, list);
    generated()["FBD"] = {folder() + u"FBD.txt"_s, title(n)};
}

// The window name is both the key into generated() and the choice of form, so it must be one that
// a generator has filled in.
void BM_LookUp(benchmark::State& state, const char* window) {
    const Generated& g = generated()[window];
    FrmEncyclopedia* w =
        std::string(window) == "ISBE" ? static_cast<FrmEncyclopedia*>(frmISBE.get()) : frmFBD.get();
    // Each look-up reads its file, as the first one does: no file is kept from the last.
    for (auto _ : state) {
        file_cache::clear();
        w->txtMot->setText(g.lastTitle);
        w->btnGo_Click();
    }
    // Checked once after the loop, outside the timing, on what the last look-up left in the
    // window.
    if (!w->txtResultat->Text().startsWith(u"The word has"_s))
        state.SkipWithError("the last article was not found");
}

void BM_Floor(benchmark::State& state, const char* window) {
    const QString path = generated()[window].path;
    for (auto _ : state) {
        if (!readAndScanOnce(path)) state.SkipWithError("cannot read");
    }
}

// Finds the times by run name, so the "lookup/" and "floor/" prefixes must match those registered
// in main.
class DictionaryRatios : public RatioReporter {
    void printRatios() override {
        std::printf("\n%-8s %10s %14s %14s %8s\n", "window", "file (MB)", "look-up (ms)", "floor (ms)",
                    "ratio");
        for (const char* w : {"ISBE", "FBD"}) {
            const double lookUp = time("lookup/" + std::string(w)), floor = time("floor/" + std::string(w));
            const double mb = QFile(generated()[w].path).size() / 1e6;
            if (floor > 0)
                std::printf("%-8s %10.2f %14.3f %14.3f %8.2f\n", w, mb, lookUp, floor, lookUp / floor);
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    // Must come before QApplication is built, which reads the variable; a platform already chosen
    // in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    setInstallFolder(installDir()->path());
    generateIsbe(30);
    generateFbd(8);
    // The runs keep the bare pointer w, which stays valid because it points to a string literal.
    for (const char* w : {"ISBE", "FBD"}) {
        benchmark::RegisterBenchmark(("lookup/" + std::string(w)).c_str(), BM_LookUp, w)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("floor/" + std::string(w)).c_str(), BM_Floor, w)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    DictionaryRatios reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The windows are destroyed here while app still exists, since widgets must not outlive the
    // QApplication.
    frmISBE.reset();
    frmFBD.reset();
    return 0;
}
