// Reading a values file of N lines as the inspector does and building its object with them: the
// lines are read and split, each value is looked up and applied, and the object (a forward-flow
// inlet mixer with one feed, whose own build is small beside a file of ten thousand lines) is built.
// Every line costs the same whatever the file's length.
//
// Comparisons: the time per line at N=1000000 against that at N=10000 (goal 1.5).

#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "build.h"
#include "options.h"
#include "ratios.h"

extern "C" EQL_Type* INLETMIXERFactory();

namespace kb {
namespace {

// A values file of `lines` lines that give the mixer's inlet values in turn, made once per size.
std::string ValuesFile(int lines) {
    const std::string path = "/tmp/kestrel-bench-values-" + std::to_string(getpid()) + "-" + std::to_string(lines) + ".txt";
    static const char* const kLines[] = {"FIN = 2", "ZIN(A) = 0.25", "ZIN(B) = 0.75", "HIN = -10", "PIN = 5", "# a comment"};
    std::ofstream out(path, std::ios::binary);
    for (int k = 0; k < lines; ++k) out << kLines[k % 6] << '\n';
    return path;
}

void ValuesFileBuild(benchmark::State& state) {
    const int lines = static_cast<int>(state.range(0));
    const std::string path = ValuesFile(lines);
    inspect::Library lib;
    lib.factory = &INLETMIXERFactory;
    lib.make = [](const std::string& name) -> EQL_Type* {
        auto make = reinterpret_cast<inspect::Factory>(dlsym(RTLD_DEFAULT, (name + "Factory").c_str()));
        return make ? make() : nullptr;
    };
    for (auto _ : state) {
        inspect::Options o;
        o.type = "INLETMIXER";
        o.connections = {{"IN_F", {"S1"}}};
        o.values = inspect::ReadValuesFile(path);
        benchmark::DoNotOptimize(inspect::Build(o, o.type, lib, o.values.size(), true));
    }
    std::remove(path.c_str());
    SetUnits(state, lines);
}

int Register() {
    benchmark::RegisterBenchmark("ValuesFile", ValuesFileBuild)->Arg(10000)->ArgName("N")->Unit(benchmark::kMillisecond)->MinTime(0.2);
    benchmark::RegisterBenchmark("ValuesFile", ValuesFileBuild)->Arg(1000000)->ArgName("N")->Unit(benchmark::kMillisecond)->Iterations(1);
    Compare({"values file per line, N=1000000 / N=10000", "ValuesFile/N:1000000", "ValuesFile/N:10000", 1.5, true});
    return 0;
}
const int registered = Register();

}  // namespace
}  // namespace kb
