// The "BHS" reader on a full-size wtt.txt (the 23,145 Old Testament verses): the last verse
// requested through the load-passage operation, which scans the whole file and writes the BHS word
// list, against the floor of reading the file and finding the key with a plain byte search.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdlib>
#include <cstring>

#include "app/frm_bible.h"
#include "common/book_tables.h"
#include "common/cp1252.h"
#include "common/file_cache.h"
#include "common/install_folder.h"

using namespace Qt::StringLiterals;

namespace {

using namespace kestrin;

constexpr int kOldTestamentVerses = 23145;
constexpr int kVersesPerChapter = 30;

struct BhsModule {
    QString path;
    QByteArray lastKey;
    QString lastBook;
    int lastChapter = 0;
    int lastVerse = 0;
};

// Written once, below the install folder the bench program has set, with a \tools folder for the
// word list. Each verse is about 200 bytes of Bwhebb letters, with "ƒ" joins.
const BhsModule& module() {
    static const BhsModule m = [] {
        const QByteArray verse =
            "#r,a'h' taew. ~yim;V'h; tae ~yhiloa/ ar'B' tyviareB. yneP.\x83l[; tp,x,r;m. ~yhiloa/ x;Wrw. "
            "~Aht. yneP.\x83l[; $.v,xow. Whbow' Whto ht'y.h' #r,a'h'w. rAa\x83yhiy.w; rAa yhiy.";
        const QStringList& books = frenchMasterList();
        const int perBook = kOldTestamentVerses / kOldTestamentBooks;
        BhsModule out;
        QByteArray bytes;
        bytes.reserve(kOldTestamentVerses * (verse.size() + 16));
        for (int i = 0; i < kOldTestamentVerses; ++i) {
            const int b = std::min(i / perBook, kOldTestamentBooks - 1);
            const int inBook = i - b * perBook;
            const int c = inBook / kVersesPerChapter + 1, v = inBook % kVersesPerChapter + 1;
            const QString key = bookCode(QString::fromUtf16(kStyleE3), books[b]) + u' ' + QString::number(c) +
                                u':' + QString::number(v) + u' ';
            bytes += cp1252::encode(key) + verse + "\r\n";
            if (i == kOldTestamentVerses - 1) {
                out.lastKey = cp1252::encode(key);
                out.lastBook = books[b];
                out.lastChapter = c;
                out.lastVerse = v;
            }
        }
        out.path = installFolder() + u"/modules/BHSv/wtt.txt"_s;
        QDir().mkpath(QFileInfo(out.path).path());
        QDir().mkpath(installFolder() + u"/tools"_s);
        QFile f(out.path);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) std::abort();
        return out;
    }();
    return m;
}

void BM_BhsLoad(benchmark::State& state) {
    const BhsModule& m = module();
    frmBible->cboversion->setText(u"BHS"_s);
    frmBible->cbolivre->setText(m.lastBook);
    frmBible->txtChapitre->setText(QString::number(m.lastChapter));
    frmBible->txtVerset->setText(QString::number(m.lastVerse));
    for (auto _ : state) {
        file_cache::clear();
        frmBible->btnGo_Click();
    }
    if (frmBible->txtPassage->Text().isEmpty()) state.SkipWithError("the last verse was not found");
    if (!QFile::exists(installFolder() + u"/tools/temp.txt"_s)) state.SkipWithError("no word list");
}

void BM_BhsFloor(benchmark::State& state) {
    const BhsModule& m = module();
    for (auto _ : state) {
        QFile in(m.path);
        if (!in.open(QIODevice::ReadOnly)) state.SkipWithError("cannot open");
        const QByteArray bytes = in.readAll();
        benchmark::DoNotOptimize(
            memmem(bytes.constData(), size_t(bytes.size()), m.lastKey.constData(), size_t(m.lastKey.size())));
    }
}

}  // namespace

double bhsModuleMegabytes() { return QFileInfo(module().path).size() / 1e6; }

namespace {

BENCHMARK(BM_BhsLoad)->Name("load/BHS")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BhsFloor)->Name("floor/BHS")->Unit(benchmark::kMillisecond);

}  // namespace
