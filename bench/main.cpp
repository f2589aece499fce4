// Runs every benchmark, then prints the table of comparisons: each ratio of CPU times (or counter, as
// the bytes a built object holds), its goal, and whether the goal holds. Exits with 1 when a goal does not hold.
//
// Unless the command line says otherwise, every benchmark is repeated and the repetitions of all
// benchmarks are interleaved at random, so that a change in the machine's load falls on both sides
// of a ratio alike.

#include <benchmark/benchmark.h>

#include <algorithm>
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

// What the repetitions of one benchmark took, per iteration in nanoseconds of CPU time.
struct Times {
    std::vector<double> cpu;
    double units = 0.0;                      // work units per iteration; 0 when the benchmark reports none
    std::map<std::string, double> counters;  // the last repetition's
    double Least() const { return *std::min_element(cpu.begin(), cpu.end()); }
    double Median() const {
        std::vector<double> sorted = cpu;
        std::sort(sorted.begin(), sorted.end());
        const size_t n = sorted.size();
        return n % 2 ? sorted[n / 2] : 0.5 * (sorted[n / 2 - 1] + sorted[n / 2]);
    }
};

double Nanoseconds(double value, benchmark::TimeUnit unit) {
    switch (unit) {
        case benchmark::kSecond: return value * 1e9;
        case benchmark::kMillisecond: return value * 1e6;
        case benchmark::kMicrosecond: return value * 1e3;
        default: return value;
    }
}

// Keeps the time of every repetition, and shows the console the summaries of the repetitions (or
// the single run when there is only one).
class Collector : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        std::vector<Run> shown;
        for (const Run& run : runs) {
            if (run.error_occurred) {
                failed_.push_back(run.benchmark_name() + ": " + run.error_message);
                continue;
            }
            if (run.run_type == Run::RT_Iteration) {
                Times& t = times_[run.run_name.function_name + (run.run_name.args.empty() ? "" : "/" + run.run_name.args)];
                t.cpu.push_back(Nanoseconds(run.GetAdjustedCPUTime(), run.time_unit));
                auto units = run.counters.find("units");
                if (units != run.counters.end()) t.units = units->second.value;
                for (const auto& [name, counter] : run.counters) t.counters[name] = counter.value;
            }
            if (run.run_type == Run::RT_Aggregate || run.repetitions <= 1) shown.push_back(run);
        }
        if (!shown.empty()) ConsoleReporter::ReportRuns(shown);
    }
    const std::map<std::string, Times>& All() const { return times_; }
    const std::vector<std::string>& Failed() const { return failed_; }

private:
    std::map<std::string, Times> times_;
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

// A counter's value as the table shows it: large counts (bytes) with a k or M of thousands.
std::string Quantity(double value) {
    char text[32];
    if (value >= 1e7)
        std::snprintf(text, sizeof text, "%.1fM", value / 1e6);
    else if (value >= 1e5)
        std::snprintf(text, sizeof text, "%.1fk", value / 1e3);
    else
        std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

// A row's verdict: "holds" or "MISSED" for a row with a goal (counting a miss), nothing otherwise.
const char* Verdict(double value, double goal, int& missed) {
    if (goal <= 0) return "";
    if (value <= goal) return "holds";
    ++missed;
    return "MISSED";
}

// Prints the table; returns the number of goals that do not hold. A ratio is that of the least
// times of the two benchmarks' repetitions: the load of other work on the machine only ever adds
// time. The ratio of the medians is shown beside it.
int PrintComparisons(const Collector& collector) {
    int missed = 0;
    std::printf("\n%-56s %13s %13s %7s %7s %6s\n", "comparison", "measured", "floor", "ratio", "median", "goal");
    for (const Comparison& c : Comparisons()) {
        auto a = collector.All().find(c.measured);
        if (!c.counter.empty()) {
            auto value = a == collector.All().end() ? nullptr : &a->second.counters;
            if (value == nullptr || value->find(c.counter) == value->end())
                std::printf("%-56s %13s %13s %7s %7s %6s  (not run)\n", c.title.c_str(), "-", "-", "-", "-", "-");
            else {
                const double v = value->at(c.counter);
                const std::string goal = c.goal > 0 ? Quantity(c.goal) : "info";
                const char* verdict = Verdict(v, c.goal, missed);
                std::printf("%-56s %13s %13s %7s %7s %6s  %s\n", c.title.c_str(), "", "", Quantity(v).c_str(), "", goal.c_str(), verdict);
            }
            continue;
        }
        auto b = collector.All().find(c.floor);
        if (a == collector.All().end() || b == collector.All().end()) {
            std::printf("%-56s %13s %13s %7s %7s %6s  (not run)\n", c.title.c_str(), "-", "-", "-", "-", "-");
            continue;
        }
        const double perA = c.perUnit && a->second.units > 0 ? a->second.units : 1.0;
        const double perB = c.perUnit && b->second.units > 0 ? b->second.units : 1.0;
        const double x = a->second.Least() / perA, y = b->second.Least() / perB;
        const double ratio = x / y;
        const double medianRatio = (a->second.Median() / perA) / (b->second.Median() / perB);
        char goal[16] = "info";
        if (c.goal > 0) std::snprintf(goal, sizeof goal, "%.2f", c.goal);
        const char* verdict = Verdict(ratio, c.goal, missed);
        std::printf("%-56s %13s %13s %7.2f %7.2f %6s  %s\n", c.title.c_str(), (Time(x) + (c.perUnit ? "/u" : "")).c_str(),
                    (Time(y) + (c.perUnit ? "/u" : "")).c_str(), ratio, medianRatio, goal, verdict);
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
    if (!kb::Given(argc, argv, "--benchmark_repetitions")) args.push_back(repetitions.data());
    if (!kb::Given(argc, argv, "--benchmark_enable_random_interleaving")) args.push_back(interleave.data());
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
