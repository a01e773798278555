#pragma once
#include <QList>
#include <QString>
#include <QStringList>

namespace kestrin {

// How a new chart window is shown while its bars are filled in (it is maximised at the end).
enum class ChartShow {
    MinimisedAtOnce,  // shown minimised before the bars are filled
    AtOnce,           // shown in its normal state before the bars are filled
    OnceFilled,       // hidden until the bars are filled
};

// The statistics charts: a workbook file with a sheet of labels and values and a column chart of
// them, and chart windows showing the same bars. Labels and values go one bar per entry, in order.
class StatisticsCharts {
public:
    virtual ~StatisticsCharts() = default;
    // Opens a new chart window (earlier ones stay open): one bar per label, no legend, the labels
    // turned upward.
    virtual void openChart(const QStringList& labels, const QList<double>& values, ChartShow show) = 0;
    // Maximises the chart window opened last.
    virtual void maximiseChart() = 0;
    // Writes the workbook at `realPath` (a file-system path below the install folder): sheet 1
    // holds the labels as text in column A and the values as numbers in column B, rows 1 to N; a
    // chart sheet follows with a column chart of them, no legend, category labels centred and
    // turned upward. The file is written as the program writes every file (common/text_file.h):
    // under a temporary name in the same folder and renamed, so a failed save leaves no
    // half-written file, and never in a folder outside the install folder. Returns false when the
    // workbook could not be saved.
    virtual bool saveWorkbook(const QString& realPath, const QStringList& labels,
                              const QList<double>& values) = 0;
    // Closes every chart window still open.
    virtual void closeCharts() = 0;
};

StatisticsCharts& statisticsCharts();
// Replaces the implementation (tests); nullptr restores the real one. Not owned.
void setStatisticsCharts(StatisticsCharts* charts);

// The workbook writer of the real implementation, usable on its own: a path below the install folder
// is written as the program writes every file there; a path elsewhere in the folder it names.
bool writeStatisticsWorkbook(const QString& realPath, const QStringList& labels, const QList<double>& values);

}  // namespace kestrin
