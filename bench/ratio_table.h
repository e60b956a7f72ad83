#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace bench
{

// Registers a benchmark and names the benchmark it is compared with in the ratio table; an empty
// reference shows only the share of a frame.
benchmark::internal::Benchmark* addCompared(const std::string& name, const std::string& against,
                                            std::function<void(benchmark::State&)> body);

// The same for a benchmark that times itself (manual time), in microseconds.
benchmark::internal::Benchmark* addTimed(const std::string& name, const std::string& against,
                                         std::function<void(benchmark::State&)> body);

// The console output, remembered so that the ratios can be printed after the last run.
class RatioTable : public benchmark::ConsoleReporter
{
  public:
    void ReportRuns(const std::vector<Run>& runs) override;

    // Per benchmark: its time (the median of repetitions when there are any), the reference's,
    // the ratio, and the share of a 16 ms frame.
    void print(std::ostream& out) const;

  private:
    struct Times {
        std::vector<double> iterationNs;
        double medianNs = -1;
        std::string error;
    };
    double timeOf(const std::string& name) const;

    std::vector<std::string> m_order;
    std::map<std::string, Times> m_times;
};

} // namespace bench
