#pragma once

// The console output of a benchmark run, keeping the best time of each
// benchmark (by name, when repeated) for a table at the end.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace tessalune::bench {

class BestTimeReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
            const double ms = run.GetAdjustedRealTime() * benchmark::GetTimeUnitMultiplier(benchmark::kMillisecond) /
                              benchmark::GetTimeUnitMultiplier(run.time_unit);
            auto [it, inserted] = best_.try_emplace(run.run_name.function_name, ms);
            if (!inserted) it->second = std::min(it->second, ms);
        }
    }

protected:
    // The best time of the benchmark "kind/arg" in milliseconds; 0 when it did not run.
    double Best(const std::string& kind, int arg) const {
        const auto it = best_.find(kind + "/" + std::to_string(arg));
        return it == best_.end() ? 0.0 : it->second;
    }

private:
    std::map<std::string, double> best_;
};

}  // namespace tessalune::bench
