#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

// Shows Google Benchmark's summary of each benchmark (its aggregates when
// it ran repeatedly) and keeps every repetition's time per iteration, so
// that each figure can be set against its floor once all have run.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter()
        : ConsoleReporter(OO_Tabular)
    {
    }
    void ReportRuns(const std::vector<Run>& runs) override;

    // The median time per iteration of a benchmark in microseconds, or a
    // negative value when it did not run or failed.
    double medianMicroseconds(const std::string& name) const;
    bool failed() const { return m_failed; }

private:
    std::map<std::string, std::vector<double>> m_times;
    bool m_failed = false;
};

// One figure set against its floor, printed as
// "ratio NAME VALUE goal GOAL".
struct Ratio {
    std::string name;
    double value;
    double goal;
    bool met() const { return value >= 0 && value <= goal; }
};

void PrintRatio(const Ratio& ratio);
