#include "platform/statistics_chart.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <xlsxwriter.h>

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGraphicsSimpleTextItem>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <optional>

#include "common/file_error.h"
#include "common/install_folder.h"
#include "common/text_file.h"
#include "platform/services.h"

using namespace Qt::StringLiterals;

namespace kestrin {

namespace {

// The value axis of counts runs in whole steps of 1, 2 or 5 times a power of ten, at most ten
// of them, and ends on a step: no two ticks show the same whole number.
struct CountScale {
    int top;
    int step;
};

CountScale countScale(double highest) {
    const double h = std::max(1.0, std::ceil(highest));
    for (qint64 base = 1;; base *= 10)
        for (qint64 m : {1, 2, 5}) {
            const qint64 step = m * base;
            const qint64 steps = qint64(std::ceil(h / double(step)));
            if (steps <= 10) return {int(steps * step), int(step)};
        }
}

constexpr double kLabelGap = 6;  // pixels between the axis and the end of a label

// The book names under the bars, turned upward, each drawn whole. The chart's own category labels
// are cut to "..." once a bar's slot is narrower than their padded height, which a chart of the
// whole Bible always is; these take the largest size, up to the axis's usual one, that fits the
// slot, and end just below the axis.
class UpwardLabels : public QObject {
public:
    UpwardLabels(QChart* chart, QBarCategoryAxis* axis, const QStringList& labels)
        : QObject(chart), chart_(chart), font_(axis->labelsFont()) {
        for (const QString& text : labels) {
            auto* item = new QGraphicsSimpleTextItem(text, chart);
            item->setBrush(axis->labelsBrush());
            item->setRotation(-90);
            items_ << item;
        }
        connect(chart, &QChart::plotAreaChanged, this, &UpwardLabels::place);
    }

private:
    void place(const QRectF& plot) {
        if (items_.isEmpty()) return;
        const double slot = plot.width() / items_.size();
        QFont font = font_;
        while (QFontMetricsF(font).height() > slot && font.pointSizeF() > kSmallestPoints)
            font.setPointSizeF(font.pointSizeF() - 0.5);
        double longest = 0;
        for (int i = 0; i < items_.size(); ++i) {
            QGraphicsSimpleTextItem* item = items_[i];
            item->setFont(font);
            const QRectF box = item->boundingRect();
            longest = std::max(longest, box.width());
            // Turned a quarter upward about its origin, the text's end (w, h/2) lands at (h/2, -w).
            const double centre = plot.left() + (i + 0.5) * slot;
            item->setPos(centre - box.height() / 2, plot.bottom() + kLabelGap + box.width());
        }
        // Room below the axis for the longest name; the chart lays itself out again once.
        QMargins margins = chart_->margins();
        const int bottom = int(std::ceil(longest + kLabelGap));
        if (margins.bottom() != bottom) {
            margins.setBottom(bottom);
            chart_->setMargins(margins);
        }
    }

    static constexpr double kSmallestPoints = 6;
    QChart* chart_;
    QFont font_;
    QList<QGraphicsSimpleTextItem*> items_;
};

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
    // The axis takes each category once and drops a repeated one, and the bar of its place with it:
    // a repeated (or empty) label gets a stand-in of its own. The axis's own labels are hidden; the
    // names drawn under the bars are the labels as given.
    QStringList places;
    for (QString place : labels) {
        if (place.isEmpty()) place = QChar(0x200B);
        while (places.contains(place)) place += QChar(0x200B);
        places << place;
    }
    auto* categories = new QBarCategoryAxis;
    categories->append(places);
    categories->setLabelsAngle(-90);  // upward: read from the bottom
    categories->setLabelsVisible(false);
    chart->addAxis(categories, Qt::AlignBottom);
    series->attachAxis(categories);
    new UpwardLabels(chart, categories, labels);
    const CountScale scale = countScale(top);
    auto* axis = new QValueAxis;
    axis->setRange(0, scale.top);
    axis->setTickType(QValueAxis::TicksFixed);
    axis->setTickCount(scale.top / scale.step + 1);
    axis->setLabelFormat(u"%d"_s);
    chart->addAxis(axis, Qt::AlignLeft);
    series->attachAxis(axis);
    return chart;
}

// A chart window wide enough for a readable name under each bar, within the screen.
QSize chartWindowSize(qsizetype bars) {
    QSize size(std::max<qsizetype>(900, bars * 18 + 160), 600);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size());
    return size;
}

class RealStatisticsCharts : public StatisticsCharts {
public:
    void openChart(const QStringList& labels, const QList<double>& values, ChartShow show) override {
        auto* view = new QChartView;
        view->setAttribute(Qt::WA_DeleteOnClose);
        view->setWindowTitle(kProgramTitle);
        view->resize(chartWindowSize(labels.size()));
        if (show == ChartShow::MinimisedAtOnce) view->showMinimized();
        if (show == ChartShow::AtOnce) view->show();
        // The view gives up the empty chart it was built with without deleting it.
        QChart* empty = view->chart();
        view->setChart(barChart(labels, values));
        delete empty;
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

namespace {

// The workbook's bytes, or none when it cannot be made. libxlsxwriter writes only to a file name: it
// is given an anonymous file in memory, reached through /proc, so that the workbook itself is
// written below the install folder as every other file is (common/text_file.h).
std::optional<QByteArray> workbookBytes(const QStringList& labels, const QList<double>& values) {
    const int fd = ::memfd_create("stats.xls", MFD_CLOEXEC);
    if (fd < 0) return std::nullopt;
    const QByteArray name = "/proc/self/fd/" + QByteArray::number(fd);
    lxw_workbook* book = workbook_new(name.constData());
    if (!book) {
        ::close(fd);
        return std::nullopt;
    }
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
    std::optional<QByteArray> bytes;
    struct stat st;
    if (workbook_close(book) == LXW_NO_ERROR && ::fstat(fd, &st) == 0) {
        QByteArray read(qsizetype(st.st_size), Qt::Uninitialized);
        if (::pread(fd, read.data(), size_t(read.size()), 0) == ssize_t(read.size())) bytes = read;
    }
    ::close(fd);
    return bytes;
}

}  // namespace

bool writeStatisticsWorkbook(const QString& realPath, const QStringList& labels,
                             const QList<double>& values) {
    if (realPath.isEmpty()) return false;
    const std::optional<QByteArray> bytes = workbookBytes(labels, values);
    if (!bytes) return false;
    // The program's workbook, below the install folder: its folder is reached beneath the install
    // folder, as for every file the program writes.
    if (realPath.startsWith(installPath(QString()) + u'/'))
        return runStep([&] { writeBytes(realPath, *bytes); });
    // Elsewhere (the writer used on its own): in the folder the path names, held open.
    const QFileInfo target(realPath);
    const int folder = ::open(QFile::encodeName(target.path()).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return false;
    const bool saved =
        runStep([&] { writeBytesInFolder(folder, QFile::encodeName(target.fileName()), *bytes, realPath); });
    ::close(folder);
    return saved;
}

}  // namespace kestrin
