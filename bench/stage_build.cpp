// Building a column stage, as a host does each time its flowsheet changes: dimensions, assignments,
// counting and emission, for a middle stage of five with C components, liquid from the stage above
// (LIQIN), vapour from the stage below (VAPIN), both outlets, one feed on the stage (FON) and one
// liquid draw (LIQDRAW). Its floor is the same calls handed to the host's recorder directly, without
// the model (RecorderReplay), as for the mixer.
//
// Comparisons: the build against its floor at C=10 and C=50 (the mixer's goal), the time per token
// at C=50 against C=10 (goal 1.5), and, for information, the host blocks a built stage holds per
// token it emitted.

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

#include "eqxexp/core.h"
#include "eqxexp/flowsheet.h"
#include "ratios.h"
#include "recorder_replay.h"

extern "C" EQL_Type* STAGEFactory();

namespace kb {
namespace {

struct StageFlowsheet {
    explicit StageFlowsheet(int components);
    eqx::Flowsheet fs;
    int tokens = 0;
    long blocks = 0;       // host blocks live after the build that were not before the stage was made
    long buildBlocks = 0;  // of those, the blocks the four phases of the build made
};

StageFlowsheet::StageFlowsheet(int components) {
    std::vector<std::string> names;
    for (int c = 1; c <= components; ++c) names.push_back("C" + std::to_string(c));
    fs.SetComponents(names);
    fs.RegisterFactory("STAGE", &STAGEFactory);
    eqx::TrackLiveBlocks(true);
    const long empty = eqx::LiveBlocks();
    fs.Create("STAGE", "B1");
    fs.Connect("B1.LIQIN", "L2");
    fs.Connect("B1.VAPIN", "V4");
    fs.Connect("B1.LIQOUT", "L3");
    fs.Connect("B1.VAPOUT", "V3");
    fs.Connect("B1.FON", "F1");
    fs.Connect("B1.LIQDRAW", "D1");
    // Values as a user gives them: the sizes first, then the values of the arrays they size.
    fs.SetDims();
    fs.ExecuteAssignments();
    fs.SetValue("B1.STAGENUMBER", "3");
    fs.SetValue("B1.NSTAGE", "5");
    fs.SetValue("B1.ONS", "{F1}");
    fs.ExecuteAssignments();
    const long made = eqx::LiveBlocks();
    fs.Build();
    const long built = eqx::LiveBlocks();
    eqx::TrackLiveBlocks(false);
    tokens = Tokens(fs);
    blocks = built - empty;
    buildBlocks = built - made;
}

StageFlowsheet& Stage(int components) {
    static std::map<int, std::unique_ptr<StageFlowsheet>> made;
    auto& slot = made[components];
    if (!slot) slot = std::make_unique<StageFlowsheet>(components);
    return *slot;
}

void StageBuild(benchmark::State& state) {
    StageFlowsheet& s = Stage(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // The flowsheet changed: the arrays follow their sets again.
        eqx::TouchSets();
        benchmark::DoNotOptimize(s.fs.Build());
    }
    SetUnits(state, s.tokens);
    state.counters["blocks_per_unit"] = static_cast<double>(s.blocks) / s.tokens;
    state.counters["build_blocks_per_unit"] = static_cast<double>(s.buildBlocks) / s.tokens;
}

void StageBuildFloor(benchmark::State& state) {
    StageFlowsheet& s = Stage(static_cast<int>(state.range(0)));
    std::unique_ptr<RecorderReplay> replay;
    try {
        replay = std::make_unique<RecorderReplay>(s.fs);
    } catch (const EQL_HostError& e) {
        state.SkipWithError(e.what());
        return;
    }
    replay->Run();  // the recorders' storage is in place, as the model objects' is
    if (replay->Tokens() != s.tokens) {
        const std::string why =
            "the replay recorded " + std::to_string(replay->Tokens()) + " tokens, the build " + std::to_string(s.tokens);
        state.SkipWithError(why.c_str());
        return;
    }
    for (auto _ : state) replay->Run();
    SetUnits(state, s.tokens);
}

std::string Name(const char* benchmark, int components) { return std::string(benchmark) + "/C:" + std::to_string(components); }

int Register() {
    const int sizes[] = {10, 50};
    for (int c : sizes) {
        for (auto* b :
             {benchmark::RegisterBenchmark("StageBuild", StageBuild), benchmark::RegisterBenchmark("StageBuildFloor", StageBuildFloor)})
            b->Arg(c)->ArgName("C")->Unit(benchmark::kMicrosecond)->MinTime(0.2);
        Compare({"stage build / recorder, C=" + std::to_string(c), Name("StageBuild", c), Name("StageBuildFloor", c), kBuildGoal, true});
    }
    Compare({"stage build per token, C=50 / C=10", Name("StageBuild", 50), Name("StageBuild", 10), 1.5, true});
    for (int c : sizes) {
        Compare({"  host blocks a built stage holds per token, C=" + std::to_string(c), Name("StageBuild", c), "", 0.0, false,
                 "blocks_per_unit"});
        Compare({"  of those, made by the build's four phases, C=" + std::to_string(c), Name("StageBuild", c), "", 0.0, false,
                 "build_blocks_per_unit"});
    }
    return 0;
}
const int registered = Register();

}  // namespace
}  // namespace kb
