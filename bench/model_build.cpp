// Building a model, as a host does each time its flowsheet changes: dimensions, assignments,
// counting and emission, for the forward-flow inlet mixer with N feeds and C components. Its floor
// is the same calls handed to the host's recorder directly, without the model (RecorderReplay).
//
// Comparisons: the build against its floor at every size (goal 3), and the time per token at the
// largest size against that at the middle size (goal 1.5: no growth faster than the work).

#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

#include "mixer_flowsheet.h"
#include "ratios.h"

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

const std::vector<std::pair<int, int>> kSizes = {{2, 2}, {20, 10}, {200, 10}, {20, 100}, {200, 100}};
const std::pair<int, int> kMiddle = {20, 10};
const std::pair<int, int> kLargest = {200, 100};


int Register() {
    for (auto size : kSizes) {
        for (auto* b : {benchmark::RegisterBenchmark("MixerBuild", MixerBuild), benchmark::RegisterBenchmark("MixerBuildFloor", MixerBuildFloor)})
            b->Args({size.first, size.second})->ArgNames({"N", "C"})->Unit(benchmark::kMicrosecond)->MinTime(0.2);
        Compare({"mixer build / recorder, N=" + std::to_string(size.first) + " C=" + std::to_string(size.second),
                 "MixerBuild/N:" + std::to_string(size.first) + "/C:" + std::to_string(size.second),
                 "MixerBuildFloor/N:" + std::to_string(size.first) + "/C:" + std::to_string(size.second), 3.0, true});
    }
    auto named = [](std::pair<int, int> s) { return "MixerBuild/N:" + std::to_string(s.first) + "/C:" + std::to_string(s.second); };
    Compare({"mixer build per token, N=200 C=100 / N=20 C=10", named(kLargest), named(kMiddle), 1.5, true});
    return 0;
}
const int registered = Register();

}  // namespace
}  // namespace kb
