// Laying out a revised domain of N sections: a flowsheet with the domain is made, its number of
// sections and its preferred spacing set and its assignments run (every section's start, length, node count, first node and
// interior, then the node locations), and the flowsheet is taken down again. A section's work does
// not depend on how many there are, so the time per section stays as N grows.
//
// Comparisons: the time per section at N=100000 against that at N=1000 (goal 1.5); N=10000 against
// N=1000 for information.

#include <benchmark/benchmark.h>

#include <string>

#include "eqxexp/flowsheet.h"
#include "ratios.h"

extern "C" EQL_Type* DOMAINREVFactory();

namespace kb {
namespace {

void DomainLayout(benchmark::State& state) {
    const int sections = static_cast<int>(state.range(0));
    for (auto _ : state) {
        eqx::Flowsheet fs;
        fs.SetComponents({"A", "B"});
        fs.RegisterFactory("DOMAINREV", &DOMAINREVFactory);
        fs.Create("DOMAINREV", "B1");
        fs.SetDims();
        fs.ExecuteAssignments();
        fs.SetValue("B1.NUMSECTIONS", std::to_string(sections));
        // Two node intervals a section (the fewest), so that the largest domain's nodes stay within
        // what an array of the host holds.
        fs.SetValue("B1.SPACINGPREFERENCE", std::to_string(0.5 / sections));
        fs.ExecuteAssignments();
        benchmark::DoNotOptimize(fs.Resolve("B1.ENDNODE"));
    }
    SetUnits(state, sections);
}

int Register() {
    for (int n : {1000, 10000})
        benchmark::RegisterBenchmark("DomainLayout", DomainLayout)->Arg(n)->ArgName("N")->Unit(benchmark::kMillisecond)->MinTime(0.2);
    benchmark::RegisterBenchmark("DomainLayout", DomainLayout)->Arg(100000)->ArgName("N")->Unit(benchmark::kMillisecond)->Iterations(1);
    Compare({"domain layout per section, N=100000 / N=1000", "DomainLayout/N:100000", "DomainLayout/N:1000", 1.5, true});
    Compare({"  the same, N=10000 / N=1000 (information)", "DomainLayout/N:10000", "DomainLayout/N:1000", 0.0, true});
    return 0;
}
const int registered = Register();

}  // namespace
}  // namespace kb
