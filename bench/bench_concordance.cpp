// The concordances on full-size modules: 31,102 verses each, a word found in the last verse only
// (a rare word) or in every verse (a common word), against the floor of reading the same file and
// scanning its bytes once for a key it does not hold. The Tresmontant text also finds the common
// word in every line of its introduction, before its first verse key.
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
    QDir().mkpath(QFileInfo(path).path());
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size()) std::abort();
    paths()[m.name] = path;
}

// The search as the user runs it: the word typed, the version chosen, Enter.
void BM_Search(benchmark::State& state, const Module* m, const char* word) {
    FrmTamoGraphe& w = *frmTamoGraphe;
    for (auto _ : state) {
        w.txtRecherche->setText(QString::fromUtf8(word));
        w.cboversion->setText(QString::fromLatin1(m->name));
        w.btnRechercher_Click();
    }
    if (w.lblResultat->Caption().startsWith(u'0')) state.SkipWithError("nothing found");
    state.counters["hits"] =
        w.Text1->isHidden() ? double(w.lstResultat->ListCount()) : double(w.Text1->Text().count(u'\n') + 1);
}

void BM_Floor(benchmark::State& state, const Module* m) {
    const QByteArray absent =
        "\x01"
        "absent";
    for (auto _ : state) {
        QFile in(paths()[m->name]);
        if (!in.open(QIODevice::ReadOnly)) state.SkipWithError("cannot open");
        const QByteArray bytes = in.readAll();
        benchmark::DoNotOptimize(
            memmem(bytes.constData(), size_t(bytes.size()), absent.constData(), size_t(absent.size())));
    }
}

// Message boxes answer at once (a search that finds nothing would show one).
class SilentDialogs : public Dialogs {
public:
    int msgBox(const QString&, int, const QString&) override { return vbOK; }
    QString inputBox(const QString&, const QString&, const QString&) override { return {}; }
};

// Prints each search beside its module's floor after the usual table.
class ConcordanceRatios : public RatioReporter {
    void printRatios() override {
        std::printf("\n%-28s %10s %12s %12s %8s\n", "search", "file (MB)", "search (ms)", "floor (ms)",
                    "ratio");
        for (const auto& [name, t] : times()) {
            if (name.rfind("search/", 0) != 0) continue;
            const std::string module = name.substr(7, name.find('/', 7) - 7);
            const double floor = time("floor/" + module);
            const double mb = QFileInfo(paths()[module]).size() / 1e6;
            if (floor > 0)
                std::printf("%-28s %10.2f %12.3f %12.3f %8.2f\n", name.c_str(), mb, t, floor, t / floor);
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
        benchmark::RegisterBenchmark(("search/" + name + "/rare").c_str(), BM_Search, &m, "faucon")
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("search/" + name + "/common").c_str(), BM_Search, &m, "terre")
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("floor/" + name).c_str(), BM_Floor, &m)->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    ConcordanceRatios reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    frmTamoGraphe.reset();
    frmBible.reset();
    setDialogs(nullptr);
    return 0;
}
