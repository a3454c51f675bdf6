#pragma once
// Runs the registered benchmarks and prints, after the usual table, how a subject compares
// with the reference measured in the same run.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace bench {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
            auto rate = run.counters.find("items_per_second");
            if (rate != run.counters.end()) itemsPerSecond[run.run_name.function_name] = rate->second;
            seconds[run.run_name.function_name] = run.GetAdjustedRealTime() /
                                                  benchmark::GetTimeUnitMultiplier(run.time_unit);
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // By benchmark function name; 0 for one that did not run.
    double Rate(const std::string& name) const { return Find(itemsPerSecond, name); }
    double Seconds(const std::string& name) const { return Find(seconds, name); }

private:
    static double Find(const std::map<std::string, double>& figures, const std::string& name) {
        auto found = figures.find(name);
        return found == figures.end() ? 0.0 : found->second;
    }

    std::map<std::string, double> itemsPerSecond;  // the median where there are repetitions
    std::map<std::string, double> seconds;         // real time of one iteration
};

// Runs everything; `print` then writes the figures from the reporter.
template <typename Print>
int RunAndCompare(int argc, char** argv, Print print) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    print(reporter);
    return 0;
}

}  // namespace bench
