// What built objects hold: the bytes of the heap (the host's blocks and every other allocation, the
// heap's mapped blocks included) that a built column stage holds per registered property, that a
// side stripper holds per stage it has, and that a first distributed pipe of 1,000 points holds in
// all and per point, each from before the object is made to after its build (its recordings
// included).
//
// Comparisons: the bytes per registered property of the stage (goal: under 400) and the pipe's
// total (goal: under 100 MB); the rest for information.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "eqxexp/flowsheet.h"
#include "ratios.h"

extern "C" EQL_Type* STAGEFactory();
extern "C" EQL_Type* STRIPPERFactory();
extern "C" EQL_Type* PIPE_INTFactory();

namespace kb {
namespace {

// The heap's count of bytes handed out: its arena's and its mapped blocks'.
double HeapBytes() {
    const struct mallinfo2 m = mallinfo2();
    return static_cast<double>(m.uordblks + m.hblkhd);
}

// The heap counts the freed blocks that the thread's cache keeps (up to 7 of each size to about
// 1 kB) as handed out. A reading first takes every block the cache holds, by asking 7 of each size
// of it, and counts what it took itself out: what remains is what the program holds, whatever the
// cache held before.
class CacheDrain {
public:
    CacheDrain() {
        blocks_.reserve(kSizes * kEach);
        for (size_t size = 16; size < 16 * (kSizes + 1); size += 16)
            for (int i = 0; i < kEach; ++i) blocks_.push_back(std::malloc(size - 8));
    }
    ~CacheDrain() {
        for (void* b : blocks_) std::free(b);
    }
    CacheDrain(const CacheDrain&) = delete;
    CacheDrain& operator=(const CacheDrain&) = delete;

private:
    static constexpr size_t kSizes = 65;  // blocks of 32 to 1,040 bytes
    static constexpr int kEach = 7;
    std::vector<void*> blocks_;
};

// What a drain itself adds to the heap's count, read once with the cache emptied by another.
double DrainBytes() {
    static const double bytes = [] {
        CacheDrain first;
        const double before = HeapBytes();
        CacheDrain second;
        return HeapBytes() - before;
    }();
    return bytes;
}

// Bytes the program holds.
double HeldBytes() {
    const double drain = DrainBytes();
    CacheDrain d;
    return HeapBytes() - drain;
}

// Registered properties of every object of the flowsheet (models, ports, structures).
long RegisteredProperties(eqx::Flowsheet& fs) {
    long n = 0;
    for (EQL_ModelType* m : fs.ModelObjects()) n += static_cast<long>(m->Properties().size());
    return n;
}

// The bytes a built stage with C components holds, and its registered properties.
double StageBytes(int components, long& properties) {
    const double before = HeldBytes();
    eqx::Flowsheet fs;
    std::vector<std::string> names;
    for (int c = 1; c <= components; ++c) names.push_back("C" + std::to_string(c));
    fs.SetComponents(names);
    fs.RegisterFactory("STAGE", &STAGEFactory);
    fs.Create("STAGE", "B1");
    for (const char* port : {"LIQIN", "VAPIN", "LIQOUT", "VAPOUT", "FON", "LIQDRAW"}) fs.Connect(std::string("B1.") + port, port);
    fs.SetDims();
    fs.ExecuteAssignments();
    fs.SetValue("B1.STAGENUMBER", "3");
    fs.SetValue("B1.NSTAGE", "5");
    fs.SetValue("B1.ONS", "{FON}");
    fs.Build();
    properties = RegisteredProperties(fs);
    return HeldBytes() - before;
}

// The bytes a built stage holds per registered property: the stage of the stage-build benchmark, with
// C components. A stage is built first and let go, so that what the process makes once whatever it
// builds (the library's tables, the shared texts of the stage's names) is not counted as the stage's.
void StageMemory(benchmark::State& state) {
    const int components = static_cast<int>(state.range(0));
    double bytes = 0.0;
    long properties = 0;
    StageBytes(components, properties);
    for (auto _ : state) bytes = StageBytes(components, properties);
    state.counters["bytes_per_property"] = bytes / static_cast<double>(properties);
    state.counters["properties"] = static_cast<double>(properties);
}

// The bytes a built side stripper of `stages` stages holds.
double StripperBytes(int stages) {
    const double before = HeldBytes();
    eqx::Flowsheet fs;
    fs.SetComponents({"A", "B"});
    fs.RegisterFactory("STRIPPER", &STRIPPERFactory);
    fs.Create("STRIPPER", "B1");
    fs.Connect("B1.IN_SF", "F1");
    fs.Connect("B1.IN_RHS", "H1");
    fs.SetDims();
    fs.ExecuteAssignments();
    fs.SetValue("B1.NSTAGE", std::to_string(stages));
    fs.Build();
    return HeldBytes() - before;
}

// The bytes a side stripper holds per stage: the difference between 40 stages and 10, per stage.
void StripperMemory(benchmark::State& state) {
    double perStage = 0.0;
    for (auto _ : state) perStage = (StripperBytes(40) - StripperBytes(10)) / 30.0;
    state.counters["bytes_per_stage"] = perStage;
}

// The bytes a built first distributed pipe of `points` points holds, with the default components.
double PipeBytes(int points) {
    const double before = HeldBytes();
    eqx::Flowsheet fs;
    fs.SetComponents({"A", "B"});
    fs.RegisterFactory("PIPE_INT", &PIPE_INTFactory);
    fs.Create("PIPE_INT", "B1");
    fs.Connect("B1.IN_F", "S1");
    fs.Connect("B1.OUT_P", "S2");
    fs.SetDims();
    fs.ExecuteAssignments();
    fs.SetValue("B1.NPTS", std::to_string(points));
    fs.Build();
    return HeldBytes() - before;
}

// The bytes a built pipe of P points holds, and per point. A pipe of 2 points is built first and let
// go, as for the stage; the shared texts of the larger pipe's points are counted as its own.
void PipeMemory(benchmark::State& state) {
    const int points = static_cast<int>(state.range(0));
    double bytes = 0.0;
    PipeBytes(2);
    for (auto _ : state) bytes = PipeBytes(points);
    state.counters["bytes"] = bytes;
    state.counters["bytes_per_point"] = bytes / points;
}

int Register() {
    benchmark::RegisterBenchmark("StageMemory", StageMemory)->Arg(10)->ArgName("C")->Iterations(1)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("StripperMemory", StripperMemory)->Iterations(1)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("PipeMemory", PipeMemory)->Arg(1000)->ArgName("P")->Iterations(1)->Unit(benchmark::kMillisecond);
    Compare({"bytes a built stage holds per registered property, C=10", "StageMemory/C:10", "", 400.0, false, "bytes_per_property"});
    Compare({"  bytes a built side stripper holds per stage", "StripperMemory", "", 0.0, false, "bytes_per_stage"});
    Compare({"bytes a built first distributed pipe holds, P=1000", "PipeMemory/P:1000", "", 100e6, false, "bytes"});
    Compare({"  the same per point", "PipeMemory/P:1000", "", 0.0, false, "bytes_per_point"});
    return 0;
}
const int registered = Register();

}  // namespace
}  // namespace kb
