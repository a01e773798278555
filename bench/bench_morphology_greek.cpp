// The Apostolic Fathers analysis on a full-size tagged Septuagint (31,102 verse lines): the word
// stands only in the last verse, so the whole file is scanned; against the floor of reading the
// file and finding the word with a plain byte search.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>

#include "common/file_cache.h"
#include "common/install_folder.h"
#include "morphology_greek/frm_analyse_morphologique.h"
#include "morphology_greek/greek_morphology.h"
#include "ratio_reporter.h"

using namespace Qt::StringLiterals;

using namespace kestrin;

namespace {

constexpr int kVerses = 31102;
const QByteArray kWord = "zzfinal,";

QTemporaryDir* installDir() {
    static QTemporaryDir dir;
    return &dir;
}

QString septuagintPath() { return installDir()->path() + u"/modules/LXX/lxx.txt"_s; }

// About 330 bytes a verse, as the tagged module: key, two blanks, entries "form lemma (code)".
void generate() {
    const QByteArray entries =
        "VEn evn (pd) avrch/\\ avrch, (ndfsc) evpoi,hsen poie,w (viaa3s) o` o` (dnms) qeo.j qeo,j (nnmsc) "
        "to.n o` (dams) ouvrano.n ouvrano,j (namsc) kai. kai, (cc) th.n o` (dafs) gh/n gh/ (nafsc)";
    QByteArray bytes;
    bytes.reserve(kVerses * 340);
    for (int i = 0; i < kVerses; ++i) {
        bytes += "Gen " + QByteArray::number(i / 30 + 1) + ':' + QByteArray::number(i % 30 + 1) + "  ";
        bytes += entries;
        if (i == kVerses - 1) bytes += ' ' + kWord + " zzfinal, (b)";
        bytes += "\r\n";
    }
    QDir().mkpath(installDir()->path() + u"/modules/LXX"_s);
    QDir().mkpath(installDir()->path() + u"/tools"_s);
    QFile out(septuagintPath());
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size()) std::abort();
    QFile lexicon(installDir()->path() + u"/tools/lexiquegr.txt"_s);
    if (!lexicon.open(QIODevice::WriteOnly) || lexicon.write("zzfinal/,mot\r\n") < 0) std::abort();
}

void BM_Analysis(benchmark::State& state) {
    // Each analysis reads its file, as the first one does: no file is kept from the last.
    for (auto _ : state) {
        file_cache::clear();
        QString mot = QString::fromLatin1(kWord);
        fctRechercheMorphAPFG(mot);
    }
    if (frmAnalyseMorphologique->lblvientde->Caption() != QString::fromLatin1(kWord))
        state.SkipWithError("the word was not found");
}

void BM_Floor(benchmark::State& state) {
    const QByteArray key = kWord + ' ';
    for (auto _ : state) {
        QFile in(septuagintPath());
        if (!in.open(QIODevice::ReadOnly)) state.SkipWithError("cannot open");
        const QByteArray bytes = in.readAll();
        benchmark::DoNotOptimize(
            memmem(bytes.constData(), size_t(bytes.size()), key.constData(), size_t(key.size())));
    }
}

// Prints the analysis beside its floor after the usual table.
class AnalysisRatios : public RatioReporter {
    void printRatios() override {
        const double analysis = time("analysis/APF-G"), floor = time("floor/APF-G");
        std::printf("\n%-10s %10s %14s %12s %8s\n", "text", "file (MB)", "analysis (ms)", "floor (ms)",
                    "ratio");
        if (analysis > 0 && floor > 0)
            std::printf("%-10s %10.2f %14.3f %12.3f %8.2f\n", "APF-G",
                        QFileInfo(septuagintPath()).size() / 1e6, analysis, floor, analysis / floor);
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    setInstallFolder(installDir()->path());
    generate();
    benchmark::RegisterBenchmark("analysis/APF-G", BM_Analysis)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("floor/APF-G", BM_Floor)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    AnalysisRatios reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    frmAnalyseMorphologique.reset();
    return 0;
}
