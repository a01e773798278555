#include <gtest/gtest.h>
#include <unistd.h>

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChartView>
#include <QLegend>
#include <QTemporaryDir>
#include <optional>

#include "search/fct_graph.h"
#include "search/search_test_support.h"
#include "support/chart_recorder.h"
#include "support/zip_entries.h"

using namespace Qt::StringLiterals;

namespace kestrin::test {
namespace {

// The count file's expected text: `counts` lines, each " n" ended by CR LF.
QByteArray countLines(const QList<int>& counts) {
    QByteArray out;
    for (int c : counts) out += ' ' + QByteArray::number(c) + "\r\n";
    return out;
}

QStringList numberedLabels(int n, const QString& prefix) {
    QStringList out;
    for (int i = 1; i <= n; ++i) out << prefix + QString::number(i);
    return out;
}

class StatisticsTest : public SearchTest {
protected:
    void SetUp() override {
        SearchTest::SetUp();
        // Label files with one extra line each: only the list's books are charted.
        tree.write(u"tools/lstnt.txt"_s, ansi((numberedLabels(27, u"NT "_s) << u"extra"_s).join(u"\r\n"_s)));
        tree.write(u"tools/lstat.txt"_s, ansi((numberedLabels(39, u"AT "_s) << u"extra"_s).join(u"\r\n"_s)));
        tree.write(u"tools/lstlsg.txt"_s,
                   ansi((numberedLabels(65, u"Livre "_s) << u"Révélation"_s << u"extra"_s).join(u"\r\n"_s)));
    }
    // Presses the statistics button with these references in the list and this version.
    void press(const QStringList& references, const QString& version) {
        FrmRecherche& w = window();
        w.List1->Clear();
        w.List1->addItems(references);
        w.cboversion->setText(version);
        w.btnStats_Click();
    }
    QString workbookPath() { return resolvePath(installPath(u"\\tools\\stats.xls"_s)); }
    ChartRecorder charts;
};

// The 66 codes as the text modules write them (Gen, 1Sa ...).
QString moduleCode(const QString& code) { return code.left(1).toUpper() + code.mid(1); }

TEST_F(StatisticsTest, ReferenceAndCountFilesPerVersion) {
    QStringList everyOldTestamentBook;  // book k of the Old Testament gets k hits
    QList<int> rising;
    for (int k = 1; k <= 39; ++k) {
        for (int i = 0; i < k; ++i)
            everyOldTestamentBook << moduleCode(statisticsBookCodes()[k - 1]) + u" 1:"_s +
                                         QString::number(i + 1);
        rising << k;
    }
    auto zerosWith = [](int n, int at, int value) {
        QList<int> c(n, 0);
        c[at] = value;
        return c;
    };
    struct Case {
        const char* name;
        QStringList references;
        QString version;
        QList<int> counts;
    };
    const Case cases[] = {
        {"no hit", {}, u"LSG"_s, QList<int>(66, 0)},
        {"no hit, Greek", {}, u"NA27"_s, QList<int>(27, 0)},
        {"one book", {u"Rut 1:1"_s, u"Rut 2:3"_s, u"Rut 4:22"_s}, u"LSG"_s, zerosWith(66, 7, 3)},
        {"every Old Testament book", everyOldTestamentBook, u"TM"_s, rising},
        {"capitals count, no blank or a leading blank counts nowhere",
         {u"GEN 1:1"_s, u"Gen1:2"_s, u" Gen 1:3"_s, u"gen 1:4"_s},
         u"TM"_s,
         zerosWith(39, 0, 2)},
        {"version switched: Old Testament hits count nowhere in the Greek list",
         {u"Gen 1:1"_s, u"Mat 1:1"_s, u"Rev 22:21"_s, u"Rev 1:8"_s},
         u"NA27"_s,
         [] {
             QList<int> c(27, 0);
             c[0] = 1;
             c[26] = 2;
             return c;
         }()},
        {"last book of the whole Bible", {u"Rev 1:8"_s}, u"LSG"_s, zerosWith(66, 65, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        press(c.references, c.version);
        const QByteArray temp =
            c.references.isEmpty() ? QByteArray("\r\n") : ansi(c.references.join(u"\r\n"_s) + u"\r\n"_s);
        EXPECT_EQ(tree.read(u"tools/temp.txt"_s), temp);
        EXPECT_EQ(tree.read(u"tools/lstntvalue.txt"_s), countLines(c.counts));
        EXPECT_EQ(charts.values, QList<double>(c.counts.begin(), c.counts.end()));
        EXPECT_EQ(charts.labels.size(), c.counts.size());
        // The last reference stays selected.
        EXPECT_EQ(window().List1->ListIndex(), int(c.references.size()) - 1);
    }
    // A later run of a shorter list leaves only its own lines.
    press({u"Jud 1:1"_s}, u"NA27"_s);
    EXPECT_EQ(tree.read(u"tools/lstntvalue.txt"_s).count("\r\n"), 27);
}

TEST_F(StatisticsTest, ChartStepsAndLabelsPerVersion) {
    const struct {
        QString version, show, firstLabel, lastLabel;
        qsizetype n;
    } cases[] = {
        {u"NA27"_s, u"minimised at once"_s, u"NT 1"_s, u"NT 27"_s, 27},
        {u"TM"_s, u"at once"_s, u"AT 1"_s, u"AT 39"_s, 39},
        {u"LSG"_s, u"once filled"_s, u"Livre 1"_s, u"Révélation"_s, 66},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version.toStdString());
        charts.calls.clear();
        press({u"Mat 1:1"_s}, c.version);
        EXPECT_EQ(charts.calls,
                  (QStringList{u"open, shown "_s + c.show, u"save "_s + workbookPath(), u"maximise"_s}));
        ASSERT_EQ(charts.labels.size(), c.n);
        EXPECT_EQ(charts.labels.front(), c.firstLabel);
        EXPECT_EQ(charts.labels.back(), c.lastLabel);
    }
}

TEST_F(StatisticsTest, FailuresStopBeforeTheChart) {
    // A version text other than the three: the references are written, the old workbook deleted.
    tree.write(u"tools/stats.xls"_s, "old");
    press({u"Gen 1:1"_s}, u"KJV"_s);
    EXPECT_EQ(tree.read(u"tools/temp.txt"_s), "Gen 1:1\r\n");
    EXPECT_FALSE(tree.exists(u"tools/stats.xls"_s));
    EXPECT_FALSE(tree.exists(u"tools/lstntvalue.txt"_s));
    EXPECT_TRUE(charts.calls.isEmpty());

    // A label file shorter than the list: the counts are written, no chart, no workbook.
    tree.write(u"tools/lstat.txt"_s, ansi(numberedLabels(38, u"AT "_s).join(u"\r\n"_s)));
    press({u"Gen 1:1"_s}, u"TM"_s);
    QList<int> genesis(39, 0);
    genesis[0] = 1;
    EXPECT_EQ(tree.read(u"tools/lstntvalue.txt"_s), countLines(genesis));
    EXPECT_TRUE(charts.calls.isEmpty());

    // A missing label file: the same.
    QFile::remove(tree.root() + u"/tools/lstnt.txt"_s);
    press({u"Mat 1:1"_s}, u"NA27"_s);
    QList<int> matthew(27, 0);
    matthew[0] = 1;
    EXPECT_EQ(tree.read(u"tools/lstntvalue.txt"_s), countLines(matthew));
    EXPECT_TRUE(charts.calls.isEmpty());

    // A count file that cannot be written stops the run before the chart.
    QFile::remove(tree.root() + u"/tools/lstntvalue.txt"_s);
    QDir(tree.root()).mkpath(u"tools/lstntvalue.txt"_s);
    press({u"Gen 1:1"_s}, u"LSG"_s);
    EXPECT_TRUE(charts.calls.isEmpty());

    // A reference file that cannot be written: the counts still come from the list.
    QDir(tree.root() + u"/tools/lstntvalue.txt"_s).removeRecursively();
    QFile::remove(tree.root() + u"/tools/temp.txt"_s);
    QDir(tree.root()).mkpath(u"tools/temp.txt"_s);
    press({u"Gen 1:1"_s, u"Exo 1:1"_s}, u"LSG"_s);
    QList<int> expected(66, 0);
    expected[0] = expected[1] = 1;
    EXPECT_EQ(tree.read(u"tools/lstntvalue.txt"_s), countLines(expected));
    EXPECT_EQ(charts.calls.size(), 3);
}

TEST_F(StatisticsTest, AToolsFolderLinkedOutsideIsNeitherWrittenNorCleared) {
    // The tools folder lives elsewhere, reached through a symbolic link; it holds an old workbook.
    tree.write(u"tools/stats.xls"_s, "old");
    QTemporaryDir outside;
    ASSERT_TRUE(QDir().rename(tree.root() + u"/tools"_s, outside.path() + u"/tools"_s));
    ASSERT_EQ(::symlink(QFile::encodeName(outside.path() + u"/tools"_s).constData(),
                        QFile::encodeName(tree.root() + u"/tools"_s).constData()),
              0);
    const QStringList before = QDir(outside.path() + u"/tools"_s).entryList(QDir::Files | QDir::Hidden);
    press({u"Gen 1:1"_s}, u"LSG"_s);
    EXPECT_EQ(QDir(outside.path() + u"/tools"_s).entryList(QDir::Files | QDir::Hidden), before);
    EXPECT_EQ(tree.read(u"tools/stats.xls"_s), "old");
    // No count file, so no chart and no workbook.
    EXPECT_TRUE(charts.calls.isEmpty());
}

TEST_F(StatisticsTest, SearchThenPressesOpenChartsThatTheCloseLabelCloses) {
    FrmRecherche& w = window();
    w.Show();
    w.optAT->setValue(true);
    w.txtMots->setText(u"Dieu"_s);
    w.btnGo_Click();
    const QStringList refs = references();
    ASSERT_FALSE(refs.isEmpty());
    for (const QString& r : refs) EXPECT_TRUE(r.startsWith(u"Gen "_s)) << r.toStdString();
    QTest::mouseClick(w.btnStats, Qt::LeftButton);
    QTest::mouseClick(w.btnStats, Qt::LeftButton);
    EXPECT_EQ(charts.openWindows, 2);
    QList<double> expected(66, 0);
    expected[0] = refs.size();
    EXPECT_EQ(charts.values, expected);

    // The close box leaves the charts open; the close label closes them, then the window.
    w.close();
    QCoreApplication::processEvents();
    EXPECT_FALSE(frmRecherche.exists());
    EXPECT_EQ(charts.openWindows, 2);
    window().Show();
    QTest::mouseClick(window().btnFermer, Qt::LeftButton);
    EXPECT_EQ(charts.openWindows, 0);
    EXPECT_EQ(charts.calls.back(), u"close charts"_s);
    EXPECT_FALSE(frmRecherche.exists());
}

// The real workbook writer, read back as the ZIP of XML parts it is.
TEST(StatisticsWorkbook, WritesLabelsNumbersAndAChartSheet) {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"stats.xls"_s);
    ASSERT_TRUE(writeStatisticsWorkbook(path, {u"Genèse"_s, u"Exode"_s, u"Lévitique"_s}, {3, 0, 12}));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"stats.xls"_s});
    auto part = [&](const QString& name) {
        const std::optional<QByteArray> bytes = zipEntry(path, name);
        EXPECT_TRUE(bytes.has_value()) << name.toStdString();
        return QString::fromUtf8(bytes.value_or(QByteArray()));
    };
    const QString sheet = part(u"xl/worksheets/sheet1.xml"_s);
    const QString strings = part(u"xl/sharedStrings.xml"_s);
    EXPECT_TRUE(strings.contains(u"<t>Genèse</t>"_s)) << strings.toStdString();
    EXPECT_TRUE(strings.contains(u"<t>Lévitique</t>"_s));
    // Column A text cells, column B numbers, rows 1 to 3, nothing else.
    for (const QString& cell :
         {u"<c r=\"A1\" t=\"s\">"_s, u"<c r=\"A3\" t=\"s\">"_s, u"<c r=\"B1\"><v>3</v>"_s,
          u"<c r=\"B2\"><v>0</v>"_s, u"<c r=\"B3\"><v>12</v>"_s})
        EXPECT_TRUE(sheet.contains(cell)) << cell.toStdString() << "\n" << sheet.toStdString();
    EXPECT_EQ(sheet.count(u"<c r="_s), 6);
    EXPECT_FALSE(part(u"xl/chartsheets/sheet1.xml"_s).isEmpty());
    const QString chart = part(u"xl/charts/chart1.xml"_s);
    EXPECT_TRUE(chart.contains(u"<c:barDir val=\"col\"/>"_s));
    EXPECT_TRUE(chart.contains(u"Sheet1!$A$1:$A$3"_s));
    EXPECT_TRUE(chart.contains(u"Sheet1!$B$1:$B$3"_s));
    EXPECT_FALSE(chart.contains(u"<c:legend>"_s));
    EXPECT_TRUE(chart.contains(u"<c:lblAlgn val=\"ctr\"/>"_s));
    EXPECT_TRUE(chart.contains(u"<c:lblOffset val=\"100\"/>"_s));
    EXPECT_TRUE(chart.contains(u"rot=\"-5400000\""_s)) << chart.toStdString();

    // A folder that does not exist: no file, failure reported.
    EXPECT_FALSE(writeStatisticsWorkbook(dir.filePath(u"missing/stats.xls"_s), {u"a"_s}, {1}));
}

// The real chart windows: bars, labels, no legend, upward labels, window steps.
TEST(StatisticsChartWindow, ShowsTheBarsAndStepsItsWindow) {
    setStatisticsCharts(nullptr);
    auto chartViews = [] {
        QList<QChartView*> out;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* v = qobject_cast<QChartView*>(w); v && v->isVisible()) out << v;
        return out;
    };
    StatisticsCharts& charts = statisticsCharts();
    charts.openChart({u"Matthieu"_s, u"Marc"_s}, {4, 1}, ChartShow::MinimisedAtOnce);
    ASSERT_EQ(chartViews().size(), 1);
    QChartView* first = chartViews().front();
    EXPECT_TRUE(first->isMinimized());
    EXPECT_FALSE(first->chart()->legend()->isVisible());
    auto* series = qobject_cast<QBarSeries*>(first->chart()->series().front());
    ASSERT_NE(series, nullptr);
    ASSERT_EQ(series->barSets().size(), 1);
    EXPECT_EQ(series->barSets().front()->at(0), 4);
    EXPECT_EQ(series->barSets().front()->at(1), 1);
    auto* axis = qobject_cast<QBarCategoryAxis*>(first->chart()->axes(Qt::Horizontal).front());
    ASSERT_NE(axis, nullptr);
    EXPECT_EQ(axis->categories(), (QStringList{u"Matthieu"_s, u"Marc"_s}));
    EXPECT_EQ(axis->labelsAngle(), -90);
    charts.maximiseChart();
    EXPECT_TRUE(first->isMaximized());

    charts.openChart({u"Genèse"_s}, {0}, ChartShow::AtOnce);
    EXPECT_EQ(chartViews().size(), 2);
    charts.closeCharts();
    QCoreApplication::processEvents();
    EXPECT_TRUE(chartViews().isEmpty());
}

}  // namespace
}  // namespace kestrin::test
