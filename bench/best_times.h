#pragma once

// The console output of a benchmark run, keeping the best time of each
// benchmark (by name, when repeated) for a table at the end.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <initializer_list>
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
    // For each kind, the best time of "kind/arg" and how many times the
    // baseline's time it is; dashes where it did not run.
    void PrintTimes(std::initializer_list<const char*> kinds, int arg, double baseline) const {
        for (const char* kind : kinds) {
            const double ms = Best(kind, arg);
            if (ms == 0)
                std::printf(" %10s %6s", "-", "-");
            else
                std::printf(" %7.1f ms %5.1fx", ms, baseline / ms);
        }
        std::printf("\n");
    }

    // The best time of the benchmark "kind/arg" in milliseconds; 0 when it did not run.
    double Best(const std::string& kind, int arg) const {
        const auto it = best_.find(kind + "/" + std::to_string(arg));
        return it == best_.end() ? 0.0 : it->second;
    }

private:
    std::map<std::string, double> best_;
};

// Runs the benchmarks registered, reporting through a Reporter; the
// program's exit status.
template <class Reporter>
int RunBenchmarks(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

}  // namespace tessalune::bench
