#pragma once
#include <QStringList>

#include "platform/statistics_chart.h"

namespace kestrin::test {

// Statistics charts that record what they were asked, in order, and keep the last bars.
class RecordingCharts : public StatisticsCharts {
public:
    QStringList calls;
    QStringList labels;
    QList<double> values;
    int openWindows = 0;
    bool saveSucceeds = true;

    void openChart(const QStringList& l, const QList<double>& v, ChartShow show) override {
        static const char* const kShows[] = {"minimised at once", "at once", "once filled"};
        calls << QStringLiteral("open, shown ") + QLatin1String(kShows[int(show)]);
        labels = l;
        values = v;
        ++openWindows;
    }
    void maximiseChart() override { calls << QStringLiteral("maximise"); }
    bool saveWorkbook(const QString& path, const QStringList& l, const QList<double>& v) override {
        calls << QStringLiteral("save ") + path;
        if (l != labels || v != values) calls << QStringLiteral("saved bars differ from the chart's");
        return saveSucceeds;
    }
    void closeCharts() override {
        calls << QStringLiteral("close charts");
        openWindows = 0;
    }
};

// Installs a recorder for the life of the object.
class ChartRecorder : public RecordingCharts {
public:
    ChartRecorder() { setStatisticsCharts(this); }
    ~ChartRecorder() override { setStatisticsCharts(nullptr); }
};

}  // namespace kestrin::test
