#pragma once
#include <benchmark/benchmark.h>

#include <map>
#include <string>

// The usual console table, then a table of ratios that each benchmark program prints from the
// mean real time of every run, by benchmark name ("search/LSG/Dieu", "floor/LSG").
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration) times_[r.benchmark_name()] = r.GetAdjustedRealTime();
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        printRatios();
    }

protected:
    virtual void printRatios() = 0;
    // The time of a run, or 0 when it did not run.
    double time(const std::string& name) const {
        const auto it = times_.find(name);
        return it == times_.end() ? 0 : it->second;
    }
    const std::map<std::string, double>& times() const { return times_; }

private:
    std::map<std::string, double> times_;
};
