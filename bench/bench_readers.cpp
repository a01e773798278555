// The readers on full-size modules: 31,102 verses in each format, the last verse requested through
// the main window's load-passage operation, against the floor of reading the same file and finding
// the same key with a plain byte search.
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
#include "common/file_cache.h"
#include "common/install_folder.h"
#include "ratio_reporter.h"
#include "readers/tagged_greek.h"

using namespace Qt::StringLiterals;

using namespace kestrin;

double bhsModuleMegabytes();  // bench_bhs.cpp

namespace {

constexpr int kVerses = 31102;
constexpr int kVersesPerChapter = 30;

struct Format {
    const char* name;       // also the version name of the request
    const char* file;       // below the install folder
    const char16_t* style;  // book codes of the module
    // The record of one verse, and the key the reader looks for.
    QString (*record)(const QString& code, int chapter, int verse, const QString& text);
    QString (*key)(const QString& code, int chapter, int verse);
    const char16_t* book;  // the book name of the request
};

QString lineKey(const QString& code, int c, int v) {
    return code + u' ' + QString::number(c) + u':' + QString::number(v) + u' ';
}
QString codedKey(const QString& code, int c, int v) {
    return code + u'-' + QString::number(c) + u'-' + QString::number(v) + u'-';
}
QString paddedKey(const QString& code, int c, int v) {
    return code + u'-' + QString::number(c).rightJustified(2, u'0') + u'-' +
           QString::number(v).rightJustified(2, u'0') + u' ';
}
QString lineRecord(const QString& code, int c, int v, const QString& t) { return lineKey(code, c, v) + t; }
QString codedRecord(const QString& code, int c, int v, const QString& t) { return codedKey(code, c, v) + t; }
QString paddedRecord(const QString& code, int c, int v, const QString& t) {
    return paddedKey(code, c, v) + t;
}

const Format kFormats[] = {
    {"LSG", "modules/lsg/lsgfr.txt", u"E3", lineRecord, lineKey, u"Révélation"},
    {"Darby", "modules/Darby/darby.txt", u"F3", codedRecord, codedKey, u"Révélation"},
    {"NA26+", "modules/NA26/na26.txt", u"F3", paddedRecord, paddedKey, u"Révélation"},
    {"Stephanus", "modules/TR1550/stephanos.txt", u"F3", codedRecord, codedKey, u"Révélation"},
};

QTemporaryDir* installDir() {
    static QTemporaryDir dir;
    return &dir;
}

struct Generated {
    QString path;
    QByteArray lastKey;
    int lastChapter = 0;
    int lastVerse = 0;
};

// Writes the module: the 66 books in turn, 30 verses a chapter, about 140 bytes a verse.
Generated generate(const Format& f) {
    const QString text =
        u"Et la terre était informe et vide~ et il y avait des ténèbres à la surface de l'abîme~ et "
        "l'esprit de Dieu se mouvait au-dessus des eaux."_s;
    const QStringList& books = frenchMasterList();
    QByteArray bytes;
    bytes.reserve(kVerses * 160);
    Generated g;
    const int perBook = kVerses / books.size();
    for (int i = 0; i < kVerses; ++i) {
        const int b = std::min<int>(i / perBook, books.size() - 1);
        const int inBook = i - b * perBook;
        const int c = inBook / kVersesPerChapter + 1, v = inBook % kVersesPerChapter + 1;
        const QString code = bookCode(QString::fromUtf16(f.style), books[b]);
        bytes += cp1252::encode(f.record(code, c, v, text));
        bytes += "\r\n";
        if (i == kVerses - 1) {
            g.lastKey = cp1252::encode(f.key(code, c, v));
            g.lastChapter = c;
            g.lastVerse = v;
        }
    }
    g.path = installDir()->path() + u'/' + QString::fromLatin1(f.file);
    QDir().mkpath(QFileInfo(g.path).path());
    QFile out(g.path);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size()) std::abort();
    return g;
}

std::map<std::string, Generated>& generated() {
    static std::map<std::string, Generated> all;
    return all;
}

void BM_Load(benchmark::State& state, const Format* f) {
    const Generated& g = generated()[f->name];
    frmBible->cboversion->setText(QString::fromLatin1(f->name));
    frmBible->cbolivre->setText(QString::fromUtf16(f->book));
    frmBible->txtChapitre->setText(QString::number(g.lastChapter));
    frmBible->txtVerset->setText(QString::number(g.lastVerse));
    // Each load reads its file, as the first load of a module does: no file is kept from the last.
    for (auto _ : state) {
        file_cache::clear();
        frmBible->btnGo_Click();
    }
    if (frmBible->txtPassage->Text().isEmpty()) state.SkipWithError("the last verse was not found");
}

void BM_Floor(benchmark::State& state, const Format* f) {
    const Generated& g = generated()[f->name];
    for (auto _ : state) {
        QFile in(g.path);
        if (!in.open(QIODevice::ReadOnly)) state.SkipWithError("cannot open");
        const QByteArray bytes = in.readAll();
        benchmark::DoNotOptimize(
            memmem(bytes.constData(), size_t(bytes.size()), g.lastKey.constData(), size_t(g.lastKey.size())));
    }
}

// The tagged readers' scans on a module of 20,000 lines equal to the typed book (or chapter key)
// that start no search of their own: each search runs to the end and finds nothing, and the scan
// must resume where it stopped, so the load costs about one pass of the file (against its floor,
// one read and one byte search of the same file).
struct RepeatedHeader {
    const char* name;     // the benchmark's name
    const char* version;  // the version name of the request
    const char* file;     // below the install folder
    const char* line;     // the line repeated, in the module's bytes
    const char16_t* book;
    const char16_t* chapter;
    // The reader called directly, for one that no version of the main window runs; the load-passage
    // operation otherwise.
    void (*reader)(QString& livre, QString& chapitre, QString& verset, QString& resultat) = nullptr;
};

const RepeatedHeader kRepeatedHeaders[] = {
    {"W/H repeated book", "W/H & Strong", "modules/WHpars/whpar.whp", "prologue", u"Prologue", u"1"},
    {"LSG&S repeated chapter", "LSG & Strong", "modules/LSG/lsgstrongs.txt", "Gen\xe8se 1a", u"Gen\u00e8se",
     u"1a"},
    {"BHS+ repeated chapter", "BHS+", "modules/bhs/olb.txt", "Genesis 1a", u"Gen\u00e8se", u"1a"},
    {"LXX analytic repeated chapter", "LXX", "modules/LXX/lxxm.dat", "Genesis 1a", u"Gen\u00e8se", u"1a",
     fctAnalyticLXX},
};

QString generateRepeated(const RepeatedHeader& r) {
    QByteArray bytes;
    for (int i = 0; i < 20000; ++i) bytes += QByteArray(r.line) + "\r\n";
    const QString path = installDir()->path() + u'/' + QString::fromLatin1(r.file);
    QDir().mkpath(QFileInfo(path).path());
    QDir().mkpath(installDir()->path() + u"/tools"_s);
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size()) std::abort();
    return path;
}

void BM_Repeated(benchmark::State& state, const RepeatedHeader* r) {
    frmBible->cboversion->setText(QString::fromLatin1(r->version));
    frmBible->cbolivre->setText(QString::fromUtf16(r->book));
    frmBible->txtChapitre->setText(QString::fromUtf16(r->chapter));
    frmBible->txtVerset->setText(u"1"_s);
    for (auto _ : state) {
        file_cache::clear();
        if (!r->reader) {
            frmBible->btnGo_Click();
            continue;
        }
        QString livre = QString::fromUtf16(r->book), chapitre = QString::fromUtf16(r->chapter),
                verset = u"1"_s, resultat;
        r->reader(livre, chapitre, verset, resultat);
    }
}

void BM_RepeatedFloor(benchmark::State& state, const RepeatedHeader* r) {
    const QString path = installDir()->path() + u'/' + QString::fromLatin1(r->file);
    for (auto _ : state) {
        QFile in(path);
        if (!in.open(QIODevice::ReadOnly)) state.SkipWithError("cannot open");
        const QByteArray bytes = in.readAll();
        benchmark::DoNotOptimize(memmem(bytes.constData(), size_t(bytes.size()), "1 ", 2));
    }
}

// Prints the ratio of each load to its floor after the usual table.
class ReaderRatios : public RatioReporter {
    void printRatios() override {
        std::printf("\n%-12s %10s %14s %14s %8s\n", "format", "file (MB)", "load (ms)", "floor (ms)",
                    "ratio");
        for (const Format& f : kFormats) {
            const double load = time("load/" + std::string(f.name));
            const double floor = time("floor/" + std::string(f.name));
            const double mb = QFileInfo(generated()[f.name].path).size() / 1e6;
            if (floor > 0)
                std::printf("%-12s %10.2f %14.3f %14.3f %8.2f\n", f.name, mb, load, floor, load / floor);
        }
        if (const double floor = time("floor/BHS"); floor > 0)
            std::printf("%-12s %10.2f %14.3f %14.3f %8.2f\n", "BHS", bhsModuleMegabytes(), time("load/BHS"),
                        floor, time("load/BHS") / floor);
        for (const RepeatedHeader& r : kRepeatedHeaders) {
            const double load = time("load/" + std::string(r.name));
            const double floor = time("floor/" + std::string(r.name));
            if (floor > 0) std::printf("%-29s %14.3f %14.3f %8.2f\n", r.name, load, floor, load / floor);
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    setInstallFolder(installDir()->path());
    for (const Format& f : kFormats) {
        generated()[f.name] = generate(f);
        benchmark::RegisterBenchmark(("load/" + std::string(f.name)).c_str(), BM_Load, &f)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("floor/" + std::string(f.name)).c_str(), BM_Floor, &f)
            ->Unit(benchmark::kMillisecond);
    }
    for (const RepeatedHeader& r : kRepeatedHeaders) {
        generateRepeated(r);
        benchmark::RegisterBenchmark(("load/" + std::string(r.name)).c_str(), BM_Repeated, &r)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("floor/" + std::string(r.name)).c_str(), BM_RepeatedFloor, &r)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    ReaderRatios reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    frmBible.reset();
    return 0;
}
