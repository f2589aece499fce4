// Laying out revised domains of N sections: a flowsheet with a domain is made, its number of sections
// and its preferred spacing set and its assignments run (every section's start, length, node count,
// first node and interior, then the node locations); D such flowsheets are held at once, then taken
// down again. A section's work does not depend on how many there are, so the time per section stays
// as N grows.
//
// Each compared run lays out 100,000 sections in all (N x D), so that the sections held, and with
// them the share of the work that waits on memory rather than on the caches, are the same on both
// sides of the ratio: what the ratio shows is what grows with N. A floor of one domain of 1,000
// sections alone, built and taken down over and over, finds its 3 MB in the caches every time, which
// a domain of 100,000 sections (270 MB) cannot; that ratio is printed for information.
//
// Comparisons: the time per section at N=100000 against that at N=1000, both over 100,000 sections
// (goal 1.5); N=10000 against N=1000 and N=100000 against one domain of N=1000 alone, for
// information.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "eqxexp/flowsheet.h"
#include "ratios.h"

extern "C" EQL_Type* DOMAINREVFactory();

namespace kb {
namespace {

std::unique_ptr<eqx::Flowsheet> LaidOutDomain(int sections) {
    auto fs = std::make_unique<eqx::Flowsheet>();
    fs->SetComponents({"A", "B"});
    fs->RegisterFactory("DOMAINREV", &DOMAINREVFactory);
    fs->Create("DOMAINREV", "B1");
    fs->SetDims();
    fs->ExecuteAssignments();
    fs->SetValue("B1.NUMSECTIONS", std::to_string(sections));
    // Two node intervals a section (the fewest), so that the largest domain's nodes stay within what
    // an array of the host holds.
    fs->SetValue("B1.SPACINGPREFERENCE", std::to_string(0.5 / sections));
    fs->ExecuteAssignments();
    benchmark::DoNotOptimize(fs->Resolve("B1.ENDNODE"));
    return fs;
}

void DomainLayout(benchmark::State& state) {
    const int sections = static_cast<int>(state.range(0));
    const int domains = static_cast<int>(state.range(1));
    std::vector<std::unique_ptr<eqx::Flowsheet>> held;
    held.reserve(static_cast<size_t>(domains));
    for (auto _ : state) {
        for (int d = 0; d < domains; ++d) held.push_back(LaidOutDomain(sections));
        held.clear();
    }
    SetUnits(state, static_cast<double>(sections) * domains);
}

// More repetitions than the other benchmarks': each is one run of about a second, on which the load
// of other work on the machine falls unevenly.
constexpr int kRepetitions = 15;

int Register() {
    for (auto [sections, domains] : {std::pair{1000, 100}, {10000, 10}, {100000, 1}})
        benchmark::RegisterBenchmark("DomainLayout", DomainLayout)
            ->Args({sections, domains})
            ->ArgNames({"N", "D"})
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1)
            ->Repetitions(kRepetitions);
    benchmark::RegisterBenchmark("DomainLayout", DomainLayout)
        ->Args({1000, 1})
        ->ArgNames({"N", "D"})
        ->Unit(benchmark::kMillisecond)
        ->MinTime(0.2);
    Compare({"domain layout per section, N=100000 / N=1000", "DomainLayout/N:100000/D:1", "DomainLayout/N:1000/D:100", 1.5, true, ""});
    Compare({"  the same, N=10000 / N=1000 (information)", "DomainLayout/N:10000/D:10", "DomainLayout/N:1000/D:100", 0.0, true, ""});
    Compare(
        {"  N=100000 / one domain of N=1000 alone (information)", "DomainLayout/N:100000/D:1", "DomainLayout/N:1000/D:1", 0.0, true, ""});
    return 0;
}
const int registered = Register();

}  // namespace
}  // namespace kb
