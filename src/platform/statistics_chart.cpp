#include "platform/statistics_chart.h"

#include <xlsxwriter.h>

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QValueAxis>
#include <algorithm>
#include <cstdio>

#include "platform/services.h"

using namespace Qt::StringLiterals;

namespace kestrin {

namespace {

QChart* barChart(const QStringList& labels, const QList<double>& values) {
    auto* set = new QBarSet(QString());
    double top = 0;
    for (double v : values) {
        *set << v;
        top = std::max(top, v);
    }
    auto* series = new QBarSeries;
    series->append(set);
    auto* chart = new QChart;
    chart->addSeries(series);
    chart->legend()->hide();
    auto* categories = new QBarCategoryAxis;
    categories->append(labels);
    categories->setLabelsAngle(-90);  // upward: read from the bottom
    chart->addAxis(categories, Qt::AlignBottom);
    series->attachAxis(categories);
    auto* axis = new QValueAxis;
    axis->setRange(0, top > 0 ? top : 1);
    axis->setLabelFormat(u"%d"_s);
    chart->addAxis(axis, Qt::AlignLeft);
    series->attachAxis(axis);
    return chart;
}

class RealStatisticsCharts : public StatisticsCharts {
public:
    void openChart(const QStringList& labels, const QList<double>& values, ChartShow show) override {
        auto* view = new QChartView;
        view->setAttribute(Qt::WA_DeleteOnClose);
        view->setWindowTitle(kProgramTitle);
        view->resize(900, 600);
        if (show == ChartShow::MinimisedAtOnce) view->showMinimized();
        if (show == ChartShow::AtOnce) view->show();
        view->setChart(barChart(labels, values));
        if (show == ChartShow::OnceFilled) view->show();
        windows_ << view;
    }
    void maximiseChart() override {
        if (!windows_.isEmpty() && windows_.back()) windows_.back()->showMaximized();
    }
    bool saveWorkbook(const QString& realPath, const QStringList& labels,
                      const QList<double>& values) override {
        return writeStatisticsWorkbook(realPath, labels, values);
    }
    void closeCharts() override {
        for (const QPointer<QChartView>& w : std::as_const(windows_))
            if (w) w->close();
        windows_.clear();
    }

private:
    QList<QPointer<QChartView>> windows_;
};

RealStatisticsCharts gReal;
StatisticsCharts* gCharts = nullptr;

}  // namespace

StatisticsCharts& statisticsCharts() { return gCharts ? *gCharts : gReal; }
void setStatisticsCharts(StatisticsCharts* charts) { gCharts = charts; }

bool writeStatisticsWorkbook(const QString& realPath, const QStringList& labels,
                             const QList<double>& values) {
    const QFileInfo target(realPath);
    if (realPath.isEmpty() || !target.dir().exists()) return false;
    const QString temporary = target.dir().filePath(u".~"_s + target.fileName() + u".tmp"_s);
    const QByteArray tmpName = QFile::encodeName(temporary);
    QFile::remove(temporary);

    lxw_workbook* book = workbook_new(tmpName.constData());
    if (!book) return false;
    lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
    const int n = std::min(labels.size(), values.size());
    for (int r = 0; r < n; ++r) {
        worksheet_write_string(sheet, r, 0, labels[r].toUtf8().constData(), nullptr);
        worksheet_write_number(sheet, r, 1, values[r], nullptr);
    }
    lxw_chart* chart = workbook_add_chart(book, LXW_CHART_COLUMN);
    if (n > 0) {
        const QByteArray categories = u"=Sheet1!$A$1:$A$%1"_s.arg(n).toUtf8();
        const QByteArray numbers = u"=Sheet1!$B$1:$B$%1"_s.arg(n).toUtf8();
        chart_add_series(chart, categories.constData(), numbers.constData());
    }
    chart_legend_set_position(chart, LXW_CHART_LEGEND_NONE);
    chart_axis_set_label_align(chart->x_axis, LXW_CHART_AXIS_LABEL_ALIGN_CENTER);
    lxw_chart_font upward{};
    upward.rotation = -90;  // upward: read from the bottom
    chart_axis_set_num_font(chart->x_axis, &upward);
    lxw_chartsheet* chartSheet = workbook_add_chartsheet(book, nullptr);
    chartsheet_set_chart(chartSheet, chart);
    if (workbook_close(book) != LXW_NO_ERROR) {
        QFile::remove(temporary);
        return false;
    }
    if (std::rename(tmpName.constData(), QFile::encodeName(realPath).constData()) != 0) {
        QFile::remove(temporary);
        return false;
    }
    return true;
}

}  // namespace kestrin
