// The per-book statistics of the search window and their chart. The input's first byte chooses the
// statistics version (NA27, TM, LSG); the rest up to its first NUL byte is the reference list, one
// reference a line, and what follows the NUL, when there is one, is the version's label file in
// the tools folder (the sample's otherwise). The count file holds, for each book of the version, a
// blank and the number of references whose text before their first blank is that book's code in
// any case; with a label for every book the chart window shows one bar a book, each on the axis,
// each of that count, under the book's label from the label file, in order.
#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChartView>
#include <QGraphicsSimpleTextItem>

#include "common/cp1252.h"
#include "fuzz_support.h"
#include "plain_rules.h"
#include "platform/statistics_chart.h"
#include "search/fct_graph.h"
#include "search/frm_recherche.h"

using namespace Qt::StringLiterals;

namespace kestrin::fuzz::statistics {
namespace {

const char* const kTarget = "statistics";

QList<QChartView*> chartWindows() {
    QList<QChartView*> out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* view = qobject_cast<QChartView*>(w)) out << view;
    return out;
}

void checkChart(QChartView* view, const QList<int>& counts, const QStringList& labels) {
    QChart* chart = view->chart();
    const auto series = chart->series();
    auto* bars = series.size() == 1 ? qobject_cast<QBarSeries*>(series[0]) : nullptr;
    if (!bars || bars->barSets().size() != 1) {
        fail(kTarget, u"the chart has no single set of bars"_s);
        return;
    }
    QList<int> shown;
    for (int i = 0; i < bars->barSets()[0]->count(); ++i) shown << int(bars->barSets()[0]->at(i));
    if (shown != counts) fail(kTarget, u"the chart's bars are not the counts of the references"_s);
    const auto axes = chart->axes(Qt::Horizontal);
    auto* axis = axes.size() == 1 ? qobject_cast<QBarCategoryAxis*>(axes[0]) : nullptr;
    if (!axis || axis->count() != counts.size())
        fail(kTarget, u"the chart's axis has %1 places for %2 bars"_s.arg(axis ? axis->count() : -1)
                          .arg(counts.size()));
    QStringList texts;
    for (QGraphicsItem* item : chart->childItems())
        if (auto* text = dynamic_cast<QGraphicsSimpleTextItem*>(item)) texts << text->text();
    if (texts != labels) fail(kTarget, u"the names under the bars are not the label file's lines"_s);
}

}  // namespace

int fuzzOne(const uint8_t* data, size_t size) {
    static ScratchInstall install({u"/tools"_s});
    if (size < 1 || !install.isValid()) return 0;
    const GraphMember* const members[] = {&graphNT(), &graphAT(), &graphLSG()};
    const GraphMember& member = *members[data[0] % 3];
    const QString labelFile = QString::fromUtf16(member.labelFile).replace(u'\\', u'/');
    const QByteArray rest(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    const qsizetype nul = rest.indexOf('\0');
    const QByteArray references = nul < 0 ? rest : rest.left(nul);
    if (nul < 0)
        install.restore(labelFile);
    else if (!install.write(labelFile, rest.mid(nul + 1)))
        return 0;
    QFile::remove(install.path() + u"/tools/lstntvalue.txt"_s);
    QFile::remove(install.path() + u"/tools/stats.xls"_s);
    QuietRun run(install.path());

    FrmRecherche& w = *frmRecherche;
    w.List1->Clear();
    const QList<QByteArray> lines = plainLines(references);
    for (const QByteArray& line : lines) w.List1->AddItem(cp1252::decode(line));
    w.cboversion->setText(QString::fromUtf16(member.version));
    const QList<QChartView*> before = chartWindows();
    w.btnStats_Click();

    const QStringList codes = statisticsBookCodes().mid(member.firstBook, member.bookCount);
    QList<int> counts(member.bookCount, 0);
    QList<QByteArray> countLines;
    for (const QByteArray& line : lines) {
        const QString reference = cp1252::decode(line);
        const qsizetype blank = reference.indexOf(u' ');
        const qsizetype book = blank > 0 ? codes.indexOf(reference.left(blank).toLower()) : -1;
        if (book >= 0) ++counts[book];
    }
    for (int c : counts) countLines << " " + QByteArray::number(c);
    if (plainLines(install.read(u"/tools/lstntvalue.txt"_s)) != countLines)
        fail(kTarget, u"the count file is not the count of the references per book"_s);

    QStringList labels;
    for (const QByteArray& line : plainLines(install.read(labelFile))) labels << cp1252::decode(line);
    QList<QChartView*> opened;
    for (QChartView* view : chartWindows())
        if (!before.contains(view)) opened << view;
    if (labels.size() < member.bookCount) {
        if (!opened.isEmpty()) fail(kTarget, u"a chart without a label for every book"_s);
    } else if (opened.size() != 1) {
        fail(kTarget, u"%1 chart windows opened"_s.arg(opened.size()));
    } else {
        checkChart(opened[0], counts, labels.mid(0, member.bookCount));
        if (!QFile::exists(install.path() + u"/tools/stats.xls"_s)) fail(kTarget, u"no workbook"_s);
    }
    statisticsCharts().closeCharts();  // deleted when the run ends
    return 0;
}

}  // namespace kestrin::fuzz::statistics
