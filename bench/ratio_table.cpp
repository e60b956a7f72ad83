/*
 * Registers benchmarks together with the benchmark each is measured against, and prints a table
 * after the run. addCompared records each name and reference pair in a process-wide list.
 * RatioTable, passed as the reporter, keeps the usual console output and also records each run's
 * iteration times, median aggregate or error, in the order the names first appear. print then
 * gives each benchmark's time, its reference's time, the ratio between them, and the share of a 16
 * ms frame.
 */
#include "ratio_table.h"

#include <algorithm>
#include <cstdio>
#include <ostream>
#include <utility>

namespace bench
{
namespace
{

// The yardstick for the "of 16 ms" column.
constexpr double kFrameNs = 16e6;

// A function-local static, built on first use, so that registrations from any translation unit can
// add to it.
std::vector<std::pair<std::string, std::string>>& references()
{
    static std::vector<std::pair<std::string, std::string>> table;
    return table;
}

double nanoseconds(double value, benchmark::TimeUnit unit)
{
    switch (unit) {
    case benchmark::kNanosecond:
        return value;
    case benchmark::kMicrosecond:
        return value * 1e3;
    case benchmark::kMillisecond:
        return value * 1e6;
    case benchmark::kSecond:
        return value * 1e9;
    }
    // Reached only for a unit the switch does not list; the value is then passed through
    // unchanged.
    return value;
}

// Picks the unit by magnitude: 850 gives "850 ns", 1500 gives "1.5 us", 2.5e6 gives "2.50 ms".
std::string readable(double ns)
{
    char text[32];
    if (ns < 1e3)
        std::snprintf(text, sizeof text, "%.0f ns", ns);
    else if (ns < 1e6)
        std::snprintf(text, sizeof text, "%.1f us", ns / 1e3);
    else
        std::snprintf(text, sizeof text, "%.2f ms", ns / 1e6);
    return text;
}

} // namespace

benchmark::internal::Benchmark* addCompared(const std::string& name, const std::string& against,
                                            std::function<void(benchmark::State&)> body)
{
    // print takes the first row with a matching name, so a duplicate name keeps its first
    // reference.
    references().emplace_back(name, against);
    return benchmark::RegisterBenchmark(name.c_str(), std::move(body));
}

benchmark::internal::Benchmark* addTimed(const std::string& name, const std::string& against,
                                         std::function<void(benchmark::State&)> body)
{
    // Manual time, because each timed body reports its own duration with SetIterationTime.
    return addCompared(name, against, std::move(body))
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
}

void RatioTable::ReportRuns(const std::vector<Run>& runs)
{
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        const std::string& name = run.run_name.function_name;
        // Several runs can share a name, for example repetitions and aggregates; m_order keeps
        // only the first appearance.
        if (!m_times.contains(name))
            m_order.push_back(name);
        Times& times = m_times[name];
        if (run.error_occurred)
            times.error = run.error_message;
        else if (run.run_type == Run::RT_Iteration)
            times.iterationNs.push_back(nanoseconds(run.GetAdjustedRealTime(), run.time_unit));
        else if (run.aggregate_name == "median")
            times.medianNs = nanoseconds(run.GetAdjustedRealTime(), run.time_unit);
    }
}

double RatioTable::timeOf(const std::string& name) const
{
    const auto it = m_times.find(name);
    if (it == m_times.end() || !it->second.error.empty())
        return -1;
    const Times& times = it->second;
    // A median aggregate, present when repetitions are run, takes precedence over the stored
    // iteration times.
    if (times.medianNs >= 0)
        return times.medianNs;
    if (times.iterationNs.empty())
        return -1;
    std::vector<double> sorted = times.iterationNs;
    std::sort(sorted.begin(), sorted.end());
    // Takes the middle element, the upper one for an even count: four sorted times give index 2.
    return sorted[sorted.size() / 2];
}

void RatioTable::print(std::ostream& out) const
{
    char line[200];
    std::snprintf(line, sizeof line, "\n%-30s %11s  %-24s %11s %8s %9s\n", "benchmark", "time",
                  "against", "its time", "ratio", "of 16 ms");
    out << line;
    for (const std::string& name : m_order) {
        const auto ref = std::find_if(references().begin(), references().end(),
                                      [&](const auto& row) { return row.first == name; });
        const std::string against = ref == references().end() ? std::string() : ref->second;
        const double ns = timeOf(name);
        if (ns < 0) {
            // An erroneous benchmark, or one with no times, gets a line of its own and no ratio.
            out << name << ": " << m_times.at(name).error << '\n';
            continue;
        }
        const double refNs = against.empty() ? -1 : timeOf(against);
        std::string ratio = "-";
        if (refNs > 0) {
            char text[32];
            // Four decimals below a tenth of the reference, so that small ratios stay visible: 50
            // ns against 10 us prints 0.0050x, not 0.01x.
            std::snprintf(text, sizeof text, ns < refNs / 10 ? "%.4fx" : "%.2fx", ns / refNs);
            ratio = text;
        }
        std::snprintf(line, sizeof line, "%-30s %11s  %-24s %11s %8s %8.2f%%\n", name.c_str(),
                      readable(ns).c_str(), against.c_str(),
                      refNs > 0 ? readable(refNs).c_str() : "-", ratio.c_str(),
                      100 * ns / kFrameNs);
        out << line;
    }
}

} // namespace bench
