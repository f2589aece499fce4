// Building a model, as a host does each time its flowsheet changes: dimensions, assignments,
// counting and emission, for the forward-flow inlet mixer with N feeds and C components. Its floor
// is the same calls handed to the host's recorder directly, without the model (RecorderReplay).
//
// Comparisons: the build against its floor at every size (goal 5), and the time per token at
// N=400 C=200 against that at N=200 C=100 (goal 1.5: no growth faster than the work). Both sizes lie
// beyond the processor's caches, so their ratio shows the work's growth alone; from N=100 C=50 to
// N=200 C=100 the build leaves the caches, and that step is printed for information.

#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

#include "mixer_flowsheet.h"
#include "ratios.h"
#include "recorder_replay.h"

namespace kb {
namespace {

void MixerBuild(benchmark::State& state) {
    MixerFlowsheet& m = Mixer(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        // The flowsheet changed: the arrays follow their sets again.
        eqx::TouchSets();
        benchmark::DoNotOptimize(m.fs.Build());
    }
    SetUnits(state, m.Tokens());
}

void MixerBuildFloor(benchmark::State& state) {
    MixerFlowsheet& m = Mixer(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    RecorderReplay replay(m.fs);
    replay.Run();  // the recorders' storage is in place, as the model objects' is
    for (auto _ : state) replay.Run();
    SetUnits(state, m.Tokens());
}

const std::vector<std::pair<int, int>> kSizes = {{2, 2}, {20, 10}, {200, 10}, {20, 100}, {100, 50}, {200, 100}, {400, 200}};
// The middle of the ranges of N and C, the largest size of the ranges, and one four times its work.
const std::pair<int, int> kMiddle = {100, 50};
const std::pair<int, int> kSmall = {20, 10};
const std::pair<int, int> kLarge = {200, 100};
const std::pair<int, int> kLargest = {400, 200};

std::string Name(const char* benchmark, std::pair<int, int> size) {
    return std::string(benchmark) + "/N:" + std::to_string(size.first) + "/C:" + std::to_string(size.second);
}

std::string Size(std::pair<int, int> size) { return "N=" + std::to_string(size.first) + " C=" + std::to_string(size.second); }

int Register() {
    for (auto size : kSizes) {
        for (auto* b : {benchmark::RegisterBenchmark("MixerBuild", MixerBuild), benchmark::RegisterBenchmark("MixerBuildFloor", MixerBuildFloor)})
            b->Args({size.first, size.second})->ArgNames({"N", "C"})->Unit(benchmark::kMicrosecond)->MinTime(0.2);
        Compare({"mixer build / recorder, " + Size(size), Name("MixerBuild", size), Name("MixerBuildFloor", size), kBuildGoal, true});
    }
    Compare({"mixer build per token, " + Size(kLargest) + " / " + Size(kLarge), Name("MixerBuild", kLargest), Name("MixerBuild", kLarge), 1.5, true});
    // A small build works in the processor's caches, a large one in memory: the recorder alone
    // shows how much of the growth from a small size is the memory's.
    Compare({"  the same, " + Size(kLarge) + " / " + Size(kMiddle) + " (information)", Name("MixerBuild", kLarge), Name("MixerBuild", kMiddle), 0.0, true});
    Compare({"  the same, " + Size(kLarge) + " / " + Size(kSmall) + " (information)", Name("MixerBuild", kLarge), Name("MixerBuild", kSmall), 0.0, true});
    Compare({"  the recorder alone, the same sizes (information)", Name("MixerBuildFloor", kLarge), Name("MixerBuildFloor", kSmall), 0.0, true});
    return 0;
}
const int registered = Register();

}  // namespace
}  // namespace kb
