/*
 * Keeps benchmark timings while printing them, so that medians can be compared afterwards.
 * ReportRuns files each iteration run's time under its function name, and medianMicroseconds reads
 * from that store once the runs are in.
 */
#include "bench/Ratios.h"

#include <algorithm>
#include <cstdio>

void RatioReporter::ReportRuns(const std::vector<Run>& runs)
{
    // Repetitions show only as their aggregates.
    std::vector<Run> shown;
    for (const Run& run : runs) {
        if (run.error_occurred) {
            m_failed = true;
            shown.push_back(run);
            continue;
        }
        if (run.run_type == Run::RT_Iteration) {
            const double factor = benchmark::GetTimeUnitMultiplier(run.time_unit);
            // The factor is units per second: 2.5 ms becomes 2.5 / 1000 * 1e6 = 2500 microseconds.
            m_times[run.run_name.function_name].push_back(run.GetAdjustedRealTime() / factor * 1e6);
        }
        if (run.repetitions <= 1 || run.run_type == Run::RT_Aggregate)
            shown.push_back(run);
    }
    if (!shown.empty())
        ConsoleReporter::ReportRuns(shown);
}

double RatioReporter::medianMicroseconds(const std::string& name) const
{
    const auto it = m_times.find(name);
    if (it == m_times.end() || it->second.empty())
        return -1;
    // Sorts a copy, leaving the store untouched. Times 1, 2, 4, 9 give 3.
    std::vector<double> t = it->second;
    std::sort(t.begin(), t.end());
    const std::size_t n = t.size();
    return n % 2 ? t[n / 2] : (t[n / 2 - 1] + t[n / 2]) / 2;
}

void PrintRatio(const Ratio& ratio)
{
    std::printf("ratio %s %.3f goal %.2f\n", ratio.name.c_str(), ratio.value, ratio.goal);
}
