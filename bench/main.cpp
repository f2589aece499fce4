// Runs every benchmark, then prints the table of comparisons: each ratio of median CPU times, its
// goal, and whether the goal holds. Exits with 1 when a goal does not hold.
//
// Unless the command line says otherwise, every benchmark is repeated and the repetitions of all
// benchmarks are interleaved at random, so that a change in the machine's load falls on both sides
// of a ratio alike.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "ratios.h"

namespace kb {
namespace {

std::vector<Comparison>& Comparisons() {
    static std::vector<Comparison> all;
    return all;
}

struct Median {
    double cpu = 0.0;    // per iteration, in nanoseconds
    double units = 0.0;  // per iteration; 0 when the benchmark reports none
};

double Nanoseconds(double value, benchmark::TimeUnit unit) {
    switch (unit) {
        case benchmark::kSecond: return value * 1e9;
        case benchmark::kMillisecond: return value * 1e6;
        case benchmark::kMicrosecond: return value * 1e3;
        default: return value;
    }
}

// Passes everything on to the console and keeps the median of each benchmark's repetitions (the
// single run when there is only one).
class Collector : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred) {
                failed_.push_back(run.benchmark_name() + ": " + run.error_message);
                continue;
            }
            const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (!single && !median) continue;
            Median m;
            m.cpu = Nanoseconds(run.GetAdjustedCPUTime(), run.time_unit);
            auto units = run.counters.find("units");
            if (units != run.counters.end()) m.units = units->second.value;
            medians_[run.run_name.function_name + (run.run_name.args.empty() ? "" : "/" + run.run_name.args)] = m;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    const std::map<std::string, Median>& Medians() const { return medians_; }
    const std::vector<std::string>& Failed() const { return failed_; }

private:
    std::map<std::string, Median> medians_;
    std::vector<std::string> failed_;
};

std::string Time(double ns) {
    char text[32];
    if (ns >= 1e6)
        std::snprintf(text, sizeof text, "%.2f ms", ns / 1e6);
    else if (ns >= 1e3)
        std::snprintf(text, sizeof text, "%.2f us", ns / 1e3);
    else
        std::snprintf(text, sizeof text, "%.1f ns", ns);
    return text;
}

// Prints the table; returns the number of goals that do not hold.
int PrintComparisons(const Collector& collector) {
    int missed = 0;
    std::printf("\n%-58s %12s %12s %7s %6s  %s\n", "comparison", "measured", "floor", "ratio", "goal", "");
    for (const Comparison& c : Comparisons()) {
        auto a = collector.Medians().find(c.measured);
        auto b = collector.Medians().find(c.floor);
        if (a == collector.Medians().end() || b == collector.Medians().end()) {
            std::printf("%-58s %12s %12s %7s %6s  (not run)\n", c.title.c_str(), "-", "-", "-", "-");
            continue;
        }
        double x = a->second.cpu, y = b->second.cpu;
        if (c.perUnit) {
            x /= a->second.units > 0 ? a->second.units : 1.0;
            y /= b->second.units > 0 ? b->second.units : 1.0;
        }
        const double ratio = x / y;
        char goal[16] = "info";
        const char* verdict = "";
        if (c.goal > 0) {
            std::snprintf(goal, sizeof goal, "%.2f", c.goal);
            const bool holds = ratio <= c.goal;
            verdict = holds ? "holds" : "MISSED";
            if (!holds) ++missed;
        }
        std::printf("%-58s %12s %12s %7.2f %6s  %s\n", c.title.c_str(), (Time(x) + (c.perUnit ? "/u" : "")).c_str(),
                    (Time(y) + (c.perUnit ? "/u" : "")).c_str(), ratio, goal, verdict);
    }
    return missed;
}

bool Given(int argc, char** argv, const char* flag) {
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], flag, std::strlen(flag)) == 0) return true;
    return false;
}

}  // namespace

void Compare(Comparison comparison) { Comparisons().push_back(std::move(comparison)); }

}  // namespace kb

int main(int argc, char** argv) {
    std::vector<char*> args(argv, argv + argc);
    std::string repetitions = "--benchmark_repetitions=9";
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    std::string aggregates = "--benchmark_display_aggregates_only=true";
    if (!kb::Given(argc, argv, "--benchmark_repetitions")) args.push_back(repetitions.data());
    if (!kb::Given(argc, argv, "--benchmark_enable_random_interleaving")) args.push_back(interleave.data());
    if (!kb::Given(argc, argv, "--benchmark_display_aggregates_only")) args.push_back(aggregates.data());
    int count = static_cast<int>(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 2;
    kb::Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    benchmark::Shutdown();
    for (const std::string& f : collector.Failed()) std::fprintf(stderr, "failed: %s\n", f.c_str());
    const int missed = kb::PrintComparisons(collector);
    if (!collector.Failed().empty()) return 1;
    if (missed > 0) {
        std::printf("\n%d goal%s not met\n", missed, missed == 1 ? "" : "s");
        return 1;
    }
    return 0;
}
