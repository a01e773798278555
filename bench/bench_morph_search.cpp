// The morphological search on a full-size tagged New Testament (7,957 verses over 27 books, about
// 138,000 entries "form lemma (code)"): a request found in no verse, in a few and in most, against
// the floor of reading the file and counting the lines that hold the request with a plain byte
// search, and against a list floor: that floor, then the hit list emptied and filled in one call with
// the search's lines; and "Ok" end to end, which also loads the first hit's verse.
//
// The module is an hour old, as an installed one is; no file is kept from one run to the next.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

#include "app/frm_bible.h"
#include "bench_files.h"
#include "common/file_cache.h"
#include "common/install_folder.h"
#include "morphology_greek/frm_assistant.h"
#include "morphology_greek/morph_search.h"

using namespace Qt::StringLiterals;

using namespace kestrin;

namespace {

constexpr int kVerses = 7957;
const char* const kBooks[27] = {"Mat", "Mar", "Luk", "Joh", "Act", "Rom", "1Co", "2Co", "Gal",
                                "Eph", "Phi", "Col", "1Th", "2Th", "1Ti", "2Ti", "Tit", "Phm",
                                "Heb", "Jam", "1Pe", "2Pe", "1Jo", "2Jo", "3Jo", "Jud", "Rev"};

QTemporaryDir* installDir() {
    static QTemporaryDir dir;
    return &dir;
}

QString modulePath() { return installDir()->path() + u"/modules/NA27/na27p.txt"_s; }

// About 17 entries a verse; every 1,600th verse holds the rare lemma.
void generate() {
    const QByteArray entries =
        "VEn evn (pd) avrch/| avrch, (ndfsc) h=n eivmi, (viia3s) o` o` (dnms) lo,goj lo,goj (nnmsc) "
        "kai. kai, (cc) o` o` (dnms) lo,goj lo,goj (nnmsc) h=n eivmi, (viia3s) pro.j pro,j (pa) to.n "
        "o` (dams) qeo,n qeo,j (namsc) kai. kai, (cc) qeo.j qeo,j (nnmsc) h=n eivmi, (viia3s) o` o` "
        "(dnms) lo,goj lo,goj (nnmsc)";
    QByteArray bytes;
    bytes.reserve(kVerses * 420);
    for (int i = 0; i < kVerses; ++i) {
        bytes += QByteArray(kBooks[i * 27 / kVerses]) + ' ' + QByteArray::number(i / 30 % 28 + 1) + ':' +
                 QByteArray::number(i % 30 + 1) + "  " + entries;
        if (i % 1600 == 7) bytes += " spa,nioj spa,nioj (anmsn)";
        bytes += "\r\n";
    }
    QDir().mkpath(installDir()->path() + u"/modules/WHpars"_s);
    writeInstalledModule(modulePath(), bytes);
    std::printf("module: %d verses, %lld bytes\n", kVerses, static_cast<long long>(bytes.size()));
}

// The best of several runs, in milliseconds; each reads its file.
double best(const std::function<void()>& f) {
    double b = 1e9;
    for (int i = 0; i < 7; ++i) {
        file_cache::clear();
        QElapsedTimer t;
        t.start();
        f();
        b = std::min(b, t.nsecsElapsed() / 1e6);
    }
    return b;
}

int floorCount(const QByteArray& request) {
    QFile in(modulePath());
    if (!in.open(QIODevice::ReadOnly)) std::abort();
    const QByteArray bytes = in.readAll();
    int lines = 0;
    const char* p = bytes.constData();
    const char* end = p + bytes.size();
    while (p < end) {
        const char* eol = static_cast<const char*>(std::memchr(p, '\n', size_t(end - p)));
        if (!eol) eol = end;
        if (memmem(p, size_t(eol - p), request.constData(), size_t(request.size()))) ++lines;
        p = eol + 1;
    }
    return lines;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    setInstallFolder(installDir()->path());
    generate();
    waitUntilModulesSettled();
    frmBible->cboversion->setText(u"NA27"_s);
    const struct {
        const char* name;
        QByteArray request;
        double aim;
    } cases[] = {{"none", "lo,goj (vpaanms)", 2}, {"few", "spa,nioj (anmsn)", 2}, {"most", "kai, (cc)", 3}};
    // The ratio table comes last: each case's times are kept until the end-to-end run is done.
    struct Row {
        const char* name;
        double search, floor, listFloor, aim;
        QString hits;
        int floorLines;
        qsizetype listLines;
    };
    std::vector<Row> rows;
    for (const auto& c : cases) {
        const QString request = QString::fromLatin1(c.request);
        const double search = best([&] { fctRechercheMorphologique(request, {}); });
        const QString hits = frmAssistant->lblOcc->Caption();
        QFile in(modulePath());
        if (!in.open(QIODevice::ReadOnly)) std::abort();
        const QByteArray bytes = in.readAll();
        const double scan = best([&] { searchMorphText(bytes, request); });
        int floorLines = 0;
        const double floor = best([&] { floorLines = floorCount(c.request); });
        QStringList items;
        for (int i = 0; i < frmAssistant->lstPassages->ListCount(); ++i)
            items << frmAssistant->lstPassages->List(i);
        const double listFloor = best([&] {
            floorCount(c.request);
            frmAssistant->lstPassages->Clear();
            frmAssistant->lstPassages->addItems(items);
        });
        std::printf("%-5s scan alone %.2f ms\n", c.name, scan);
        rows.push_back({c.name, search, floor, listFloor, c.aim, hits, floorLines, items.size()});
    }
    FrmAssistant& a = *frmAssistant;
    a.txtRecherche->setText(u"lo,goj"_s);
    const QString labels[] = {u"nom (n)"_s, u"nominatif (n)"_s, u"masculin (m)"_s, u"singulier (s)"_s,
                              u", nom commun (c)"_s};
    for (int i = 0; i < 5; ++i) a.boxes()[size_t(i)]->setText(labels[i]);
    const double ok = best([&] { a.Command2_Click(); });
    std::printf("Ok    end to end %8.2f ms  %s\n", ok, qPrintable(a.lblOcc->Caption()));

    std::printf("\n%-6s %11s %10s %7s %5s %11s %7s %5s  %s\n", "case", "search (ms)", "floor (ms)", "ratio",
                "aim", "list floor", "ratio", "aim", "hits / floor lines / list lines");
    for (const Row& r : rows)
        std::printf("%-6s %11.3f %10.3f %7.2f %5.0f %11.3f %7.2f %5d  %s / %d / %lld\n", r.name, r.search,
                    r.floor, r.search / r.floor, r.aim, r.listFloor, r.search / r.listFloor, 2,
                    qPrintable(r.hits), r.floorLines, static_cast<long long>(r.listLines));
    frmAssistant.reset();
    frmBible.reset();
    return 0;
}
