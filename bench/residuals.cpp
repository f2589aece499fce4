// Residuals of the forward-flow inlet mixer (20 feeds, 10 components) by the host's evaluator, per
// token of the equations in force, against the same formulas compiled as C++ reading the same
// variables. For information: the evaluator is the stand-in's, not the product.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

#include "eqxexp/evaluation.h"
#include "mixer_flowsheet.h"
#include "ratios.h"

namespace kb {
namespace {

constexpr int kFeeds = 20;
constexpr int kComponents = 10;

// The tokens the evaluator reads: the equations in force and every condition.
int TokensInForce(const eqx::EquationSet& set) {
    int tokens = 0;
    for (const auto& r : eqx::Residuals(set)) tokens += static_cast<int>(set.Equations()[r.equation].program.tokens.size());
    for (const auto& c : set.Conditionals()) tokens += static_cast<int>(c.condition.tokens.size());
    return tokens;
}

// The mixer's balances with the flows above EPS, written out: total flow, the flow-weighted
// compositions and enthalpy, the inlet pressure as the lowest feed pressure.
class Compiled {
public:
    explicit Compiled(MixerFlowsheet& m) {
        EQL_INLETMIXERFWD& x = *m.mixer;
        fin_ = &x.FIN;
        hin_ = &x.HIN;
        pin_ = &x.PIN;
        nc_ = &x.NC;
        eps_ = &*x.EPS;
        for (const auto& c : m.componentNames) zin_.push_back(&x.ZIN(c.c_str()));
        for (const auto& s : m.feedNames) {
            auto& feed = x.IN_F(s.c_str());
            f_.push_back(&feed.F);
            h_.push_back(&feed.H);
            p_.push_back(&feed.P);
            for (const auto& c : m.componentNames) z_.push_back(&feed.Z(c.c_str()));
        }
    }
    void Residuals(std::vector<double>& out) const {
        const size_t feeds = f_.size(), components = zin_.size();
        size_t k = 0;
        const double fin = fin_->Real();
        double total = 0.0;
        for (auto* f : f_) total += f->Real();
        out[k++] = fin - total;
        const bool flowing = fin > eps_->Real();
        for (size_t c = 0; c < components; ++c) {
            double sum = 0.0;
            if (flowing) {
                for (size_t i = 0; i < feeds; ++i) sum += f_[i]->Real() * z_[i * components + c]->Real();
                out[k++] = fin * zin_[c]->Real() - sum;
            } else {
                for (size_t i = 0; i < feeds; ++i) sum += z_[i * components + c]->Real();
                out[k++] = nc_->Integer() * zin_[c]->Real() - sum;
            }
        }
        double enthalpy = 0.0;
        for (size_t i = 0; i < feeds; ++i) enthalpy += flowing ? f_[i]->Real() * h_[i]->Real() : h_[i]->Real();
        out[k++] = (flowing ? fin : nc_->Integer()) * hin_->Real() - enthalpy;
        double lowest = DBL_MAX;
        for (auto* p : p_) lowest = std::min(lowest, p->Real());
        out[k++] = pin_->Real() - lowest;
    }

private:
    EQL_VarParam *fin_, *hin_, *pin_, *nc_, *eps_;
    std::vector<EQL_VarParam*> zin_, f_, h_, p_, z_;
};

void ResidualsEvaluator(benchmark::State& state) {
    MixerFlowsheet& m = Mixer(kFeeds, kComponents);
    eqx::EquationSet set(*m.mixer);
    for (auto _ : state) benchmark::DoNotOptimize(eqx::Residuals(set));
    SetUnits(state, TokensInForce(set));
}

void ResidualsCompiled(benchmark::State& state) {
    MixerFlowsheet& m = Mixer(kFeeds, kComponents);
    eqx::EquationSet set(*m.mixer);
    Compiled compiled(m);
    std::vector<double> out(kComponents + 3);
    // Both give the same residuals, in the same order.
    compiled.Residuals(out);
    const auto expected = eqx::Residuals(set);
    if (expected.size() != out.size()) {
        state.SkipWithError("the compiled formulas give another number of residuals than the evaluator");
        return;
    }
    for (size_t k = 0; k < out.size(); ++k)
        if (std::fabs(expected[k].value - out[k]) > 1e-9 * (1.0 + std::fabs(out[k]))) {
            state.SkipWithError("the compiled formulas disagree with the evaluator");
            return;
        }
    for (auto _ : state) {
        compiled.Residuals(out);
        benchmark::DoNotOptimize(out.data());
    }
    SetUnits(state, TokensInForce(set));
}

int Register() {
    benchmark::RegisterBenchmark("ResidualsEvaluator", ResidualsEvaluator)->Unit(benchmark::kMicrosecond)->MinTime(0.2);
    benchmark::RegisterBenchmark("ResidualsCompiled", ResidualsCompiled)->Unit(benchmark::kMicrosecond)->MinTime(0.2);
    Compare({"residuals by the host evaluator / compiled (information)", "ResidualsEvaluator", "ResidualsCompiled", 0.0, true});
    return 0;
}
const int registered = Register();

}  // namespace
}  // namespace kb
