#include <gtest/gtest.h>
#include <unistd.h>

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QLegend>
#include <QTemporaryDir>
#include <optional>

#include "common/book_tables.h"
#include "common/text_file.h"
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

// An unknown version or a label table that is missing or too short stops the run before the chart;
// a scratch file that cannot be written does not.
TEST_F(StatisticsTest, OnlyAnUnknownVersionOrAFaultyLabelTableStopsBeforeTheChart) {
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

    // A count file that cannot be written (a folder in its place) is kept in memory: the run goes on
    // to the chart.
    QFile::remove(tree.root() + u"/tools/lstntvalue.txt"_s);
    QDir(tree.root()).mkpath(u"tools/lstntvalue.txt"_s);
    press({u"Gen 1:1"_s}, u"LSG"_s);
    QList<int> first(66, 0);
    first[0] = 1;
    EXPECT_EQ(TextFile(u"\\tools\\lstntvalue.txt"_s).bytes(), countLines(first));
    EXPECT_EQ(charts.calls,
              (QStringList{u"open, shown once filled"_s, u"save "_s + workbookPath(), u"maximise"_s}));
    EXPECT_EQ(charts.values, QList<double>(first.begin(), first.end()));
    charts.calls.clear();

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

// The reference and count files are kept in memory in place of the folder outside, so the chart is
// made; the workbook, which is no scratch file, is not saved there.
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
    EXPECT_EQ(TextFile(u"\\tools\\temp.txt"_s).bytes(), "Gen 1:1\r\n");
    // The workbook's path is refused: the save fails and nothing is kept in its place.
    EXPECT_EQ(charts.calls, (QStringList{u"open, shown once filled"_s, u"save "_s, u"maximise"_s}));
    EXPECT_EQ(charts.values.size(), 66);
    EXPECT_EQ(charts.values.front(), 1);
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

// The chart windows opened by the real implementation and still shown.
QList<QChartView*> shownChartViews() {
    QList<QChartView*> out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* v = qobject_cast<QChartView*>(w); v && v->isVisible()) out << v;
    return out;
}

// The texts drawn in a chart's scene, with where they are drawn (scene coordinates); empty ones
// (the titles the chart leaves empty) are left out.
struct DrawnText {
    QString text;
    QRectF box;
};
QList<DrawnText> drawnTexts(QChartView* view) {
    QList<DrawnText> out;
    for (QGraphicsItem* item : view->scene()->items()) {
        if (!item->isVisible()) continue;
        if (auto* t = dynamic_cast<QGraphicsSimpleTextItem*>(item); t && t->text().isEmpty()) continue;
        if (auto* t = dynamic_cast<QGraphicsTextItem*>(item); t && t->toPlainText().isEmpty()) continue;
        if (auto* t = dynamic_cast<QGraphicsSimpleTextItem*>(item))
            out.append({t->text(), t->sceneBoundingRect()});
        if (auto* t = dynamic_cast<QGraphicsTextItem*>(item))
            out.append({t->toPlainText(), t->sceneBoundingRect()});
    }
    return out;
}

// Opens one real chart window of `labels` and `values` and lays it out at `size`.
QChartView* openRealChart(const QStringList& labels, const QList<double>& values, QSize size) {
    setStatisticsCharts(nullptr);
    statisticsCharts().closeCharts();
    statisticsCharts().openChart(labels, values, ChartShow::AtOnce);
    const QList<QChartView*> views = shownChartViews();
    if (views.size() != 1) return nullptr;
    QChartView* view = views.front();
    if (size.isValid()) view->resize(size);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    return view;
}

// Under each bar of a whole-Bible chart its book name is drawn whole, upward, in a slot of its own
// and inside the window, at the size the window opens at and at a usual screen's width; the
// chart's own cut labels ("...") are not drawn.
TEST(StatisticsChartWindow, EveryBookNameIsDrawnWholeUnderItsBar) {
    const QStringList books = frenchMasterList().mid(0, 66);
    QList<double> values;
    for (int i = 0; i < 66; ++i) values << i % 4;
    for (const QSize size : {QSize(), QSize(1280, 720), QSize(1600, 950)}) {
        SCOPED_TRACE(size.width());
        QChartView* view = openRealChart(books, values, size);
        ASSERT_NE(view, nullptr);
        const QRectF plot = view->chart()->plotArea();
        const QRectF shown = view->mapToScene(view->viewport()->rect()).boundingRect();
        QList<DrawnText> names;
        for (const DrawnText& t : drawnTexts(view)) {
            EXPECT_FALSE(t.text.contains(u"..."_s) || t.text.contains(u'…')) << t.text.toStdString();
            if (t.box.top() >= plot.bottom()) names << t;
        }
        std::sort(names.begin(), names.end(), [](const DrawnText& a, const DrawnText& b) {
            return a.box.center().x() < b.box.center().x();
        });
        QStringList texts;
        for (const DrawnText& t : names) texts << t.text;
        ASSERT_EQ(texts, books);
        const double slot = plot.width() / 66;
        for (int i = 0; i < 66; ++i) {
            SCOPED_TRACE(books[i].toStdString());
            const QRectF box = names[i].box;
            EXPECT_GT(box.height(), box.width());  // turned upward
            EXPECT_TRUE(shown.contains(box));
            EXPECT_GE(box.left(), plot.left() + i * slot - 0.5);
            EXPECT_LE(box.right(), plot.left() + (i + 1) * slot + 0.5);
            if (i > 0) EXPECT_LE(names[i - 1].box.right(), box.left() + 0.5);
        }
    }
    // At a usual screen's width the names keep a readable size.
    QChartView* view = openRealChart(books, values, QSize(1280, 720));
    ASSERT_NE(view, nullptr);
    for (QGraphicsItem* item : view->scene()->items())
        if (auto* t = dynamic_cast<QGraphicsSimpleTextItem*>(item)) EXPECT_GE(t->font().pointSizeF(), 7.5);
    statisticsCharts().closeCharts();
}

// Repeated and empty names, as a damaged label file gives them, still give every bar its place on
// the axis, and each name is drawn under its own bar.
TEST(StatisticsChartWindow, RepeatedNamesKeepEveryBar) {
    const QStringList labels = {u"Matthieu"_s, u"Matthieu"_s, QString(), QString(), u"Marc"_s, u"Matthieu"_s};
    QChartView* view = openRealChart(labels, {1, 2, 3, 4, 5, 6}, QSize(900, 600));
    ASSERT_NE(view, nullptr);
    auto* axis = qobject_cast<QBarCategoryAxis*>(view->chart()->axes(Qt::Horizontal).front());
    ASSERT_NE(axis, nullptr);
    EXPECT_EQ(axis->count(), 6);
    const QRectF plot = view->chart()->plotArea();
    const double slot = plot.width() / 6;
    QList<DrawnText> names;
    for (const DrawnText& t : drawnTexts(view))
        if (t.box.top() >= plot.bottom()) names << t;
    std::sort(names.begin(), names.end(),
              [](const DrawnText& a, const DrawnText& b) { return a.box.center().x() < b.box.center().x(); });
    ASSERT_EQ(names.size(), 4);  // the empty names draw nothing
    for (const auto& [at, bar] : {std::pair{0, 0}, {1, 1}, {2, 4}, {3, 5}}) {
        EXPECT_EQ(names[at].text, labels[bar]);
        EXPECT_NEAR(names[at].box.center().x(), plot.left() + (bar + 0.5) * slot, slot / 2);
    }
    statisticsCharts().closeCharts();
}

// The value axis counts in whole numbers: its ticks read 0, then rise by one whole step to at
// least the highest count, each number once.
TEST(StatisticsChartWindow, TheCountAxisShowsEachWholeNumberOnce) {
    const struct Case {
        double highest;
        int step;
    } cases[] = {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {7, 1}, {12, 2}, {150, 20}, {1234, 200}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.highest);
        QChartView* view =
            openRealChart({u"Matthieu"_s, u"Marc"_s, u"Luc"_s}, {0, c.highest, 1}, QSize(900, 600));
        ASSERT_NE(view, nullptr);
        const QRectF plot = view->chart()->plotArea();
        QList<DrawnText> ticks;
        for (const DrawnText& t : drawnTexts(view))
            if (t.box.right() <= plot.left()) ticks << t;
        std::sort(ticks.begin(), ticks.end(), [](const DrawnText& a, const DrawnText& b) {
            return a.box.center().y() > b.box.center().y();
        });
        ASSERT_GE(ticks.size(), 2);
        QList<int> numbers;
        for (const DrawnText& t : ticks) {
            bool whole = false;
            numbers << t.text.toInt(&whole);
            EXPECT_TRUE(whole) << t.text.toStdString();
        }
        EXPECT_EQ(numbers.front(), 0);
        EXPECT_GE(numbers.back(), c.highest);
        for (int i = 1; i < numbers.size(); ++i) EXPECT_EQ(numbers[i] - numbers[i - 1], c.step) << i;
    }
    statisticsCharts().closeCharts();
}

}  // namespace
}  // namespace kestrin::test
