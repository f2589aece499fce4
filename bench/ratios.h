// The comparisons the benchmark program prints after its runs. Each compares the CPU time of one
// benchmark with that of another measured in the same process (its floor), per iteration or per
// unit of work (a token), so that the machine's speed cancels out.
#pragma once

#include <benchmark/benchmark.h>

#include <string>

namespace kb {

struct Comparison {
    std::string title;     // what is compared, as printed
    std::string measured;  // benchmark name, with its arguments as Google Benchmark names it
    std::string floor;     // benchmark name of what it is compared with
    double goal = 0.0;     // the largest acceptable ratio (or counter value); 0 when for information
    bool perUnit = false;  // divide each median time by its benchmark's units per iteration first
    // Not a ratio: the value of this counter of the measured benchmark (floor unused), checked
    // against the goal as a ratio is.
    std::string counter;
};

// The largest acceptable ratio of a model's build to the recorder's work for it, for every model.
inline constexpr double kBuildGoal = 5.0;

// Adds a comparison to the table printed after the runs.
void Compare(Comparison comparison);

// The units of work of one iteration (tokens), kept for the comparisons; Google Benchmark also
// prints the time per unit.
inline void SetUnits(benchmark::State& state, double units) {
    state.counters["units"] = units;
    state.counters["per_unit"] = benchmark::Counter(units, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

}  // namespace kb
