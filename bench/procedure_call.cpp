// A procedure call at one Newton iteration: the solver moves the 20 inputs, then asks the binding for
// the residuals of the 5 outputs and for their Jacobian, which the binding differences numerically
// (one call at the point, one per input). The floor calls the same routine directly as many times,
// on a block it packs itself, and differences the same way.
//
// The routine is the size of a small property routine: each output a weighted sum of exponentials of
// all inputs (100 exponentials per call). A second routine that only adds its inputs shows what the
// binding costs per call on its own (for information).

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "eqxexp/procedure_template.h"
#include "ratios.h"

namespace kb {
namespace {

constexpr int kInputs = 20;
constexpr int kOutputs = 5;

double Weight(int j, int i) { return 1.0 + 0.1 * j + 0.01 * i; }
double Rate(int j, int i) { return 0.05 * (1 + (i + j) % 7); }

void Exponentials(double* in, int*, double* out, int*, int* inOff, int* outOff, int* iFail, int*, double*, int*, double*, int*, int*, int*) {
    double x[kInputs];
    for (int i = 0; i < kInputs; ++i) x[i] = eqx::LoadReal(in + inOff[i] - 1);
    for (int j = 0; j < kOutputs; ++j) {
        double s = 0.0;
        for (int i = 0; i < kInputs; ++i) s += Weight(j, i) * std::exp(Rate(j, i) * x[i]);
        eqx::StoreReal(out + outOff[j] - 1, s);
    }
    *iFail = 0;
}

void Sums(double* in, int*, double* out, int*, int* inOff, int* outOff, int* iFail, int*, double*, int*, double*, int*, int*, int*) {
    double x[kInputs];
    for (int i = 0; i < kInputs; ++i) x[i] = eqx::LoadReal(in + inOff[i] - 1);
    for (int j = 0; j < kOutputs; ++j) {
        double s = 0.0;
        for (int i = 0; i < kInputs; ++i) s += Weight(j, i) * x[i];
        eqx::StoreReal(out + outOff[j] - 1, s);
    }
    *iFail = 0;
}

#define KB_TWENTY(v) v, v, v, v, v, v, v, v, v, v, v, v, v, v, v, v, v, v, v, v

class BenchExp : public EQL_ProcedureTemplate<BenchExp, kInputs, kOutputs, 0, EQL_ProcedureType_F, 1> {
    EQL_PROCEDURE_DECLARE(BenchExp)
};
class BenchSum : public EQL_ProcedureTemplate<BenchSum, kInputs, kOutputs, 0, EQL_ProcedureType_F, 1> {
    EQL_PROCEDURE_DECLARE(BenchSum)
};

EQL_PROCEDURE_DEFINE(BenchExp, "ZQ55IF_benchexp", "BenchLib", (KB_TWENTY(1)), (KB_TWENTY(4), 4, 4, 4, 4, 4), ())
EQL_PROCEDURE_DEFINE(BenchSum, "ZQ55IF_benchsum", "BenchLib", (KB_TWENTY(1)), (KB_TWENTY(4), 4, 4, 4, 4, 4), ())

// The variables of one call, the model holding its equations, and the solver's two alternating
// points.
struct Call {
    std::vector<std::unique_ptr<EQL_REALVARIABLE>> inputs, outputs;
    EQL_ModelTypeEx model;
    std::vector<double> residuals = std::vector<double>(kOutputs);
    std::vector<double> jacobian = std::vector<double>(kOutputs * (kInputs + 1));
    long iteration = 0;

    Call() {
        for (int i = 0; i < kInputs; ++i) inputs.push_back(std::make_unique<EQL_REALVARIABLE>(true));
        for (int j = 0; j < kOutputs; ++j) outputs.push_back(std::make_unique<EQL_REALVARIABLE>(true));
        eqx::RegisterProcedure("BenchLib", "ZQ55IF_benchexp", &Exponentials);
        eqx::RegisterProcedure("BenchLib", "ZQ55IF_benchsum", &Sums);
        eqx::SetProcedureLibraryCompatibility("BenchLib", 2);
        Move();
    }
    // The solver's step: every input moves.
    void Move() {
        ++iteration;
        for (int i = 0; i < kInputs; ++i) inputs[i]->SetCurrentValue(0.5 + 0.1 * i + ((iteration & 1) ? 1e-3 : -1e-3) * (i + 1));
    }
    template <class B>
    void Pass(B& b) {
        for (auto& x : inputs) b.Argument(*x);
        for (auto& y : outputs) b.Argument(*y);
        b.LastArgument();
    }
    // A binding as a model's emission pass leaves it: both argument passes, its equations created and
    // handed to the model, which keeps it.
    template <class B>
    B* Bind() {
        auto* b = new B(false, 0);
        Pass(*b);
        Pass(*b);
        model.BeginEmission(kOutputs * (kInputs + 1));
        int* rows = model.PatternRows();
        int* cols = model.PatternCols();
        int index = 0;
        b->CreateEquationsAndSetGroup(1, 1, rows, cols, index, &model, "EQL_Eqn1", 0);
        b->Release();
        return b;
    }
};

template <class B>
void BindingCall(benchmark::State& state) {
    Call call;
    B* binding = call.Bind<B>();
    const long before = binding->RoutineCalls();
    for (auto _ : state) {
        call.Move();
        int n = 0;
        if (binding->Residuals(call.residuals.data(), n) < 0) state.SkipWithError("the routine failed");
        n = 0;
        if (binding->Jacobian(call.jacobian.data(), n) < 0) state.SkipWithError("the routine failed");
        benchmark::DoNotOptimize(call.jacobian.data());
    }
    const double perIteration = static_cast<double>(binding->RoutineCalls() - before) / static_cast<double>(state.iterations());
    if (perIteration != kInputs + 1) state.SkipWithError("the binding did not call the routine once per input and once at the point");
    state.counters["calls"] = perIteration;
}

template <EQL_ProcedureEntry routine>
void DirectCall(benchmark::State& state) {
    Call call;
    // The block: the inputs, then the outputs, one word each.
    std::vector<double> block(kInputs + kOutputs);
    int inOff[kInputs], outOff[kOutputs];
    for (int i = 0; i < kInputs; ++i) inOff[i] = i + 1;
    for (int j = 0; j < kOutputs; ++j) outOff[j] = kInputs + j + 1;
    double base[kOutputs];
    auto invoke = [&] {
        int dims[1] = {0}, iFail = 1, arg8 = 0, nWork = 0, nOut = kOutputs, nIn = kInputs, type = 0;
        routine(block.data(), dims, block.data(), dims, inOff, outOff, &iFail, &arg8, nullptr, &nWork, nullptr, &nOut, &nIn, &type);
        return iFail == 0;
    };
    for (auto _ : state) {
        call.Move();
        for (int i = 0; i < kInputs; ++i) block[i] = call.inputs[i]->Real();
        if (!invoke()) state.SkipWithError("the routine failed");
        for (int j = 0; j < kOutputs; ++j) {
            base[j] = block[kInputs + j];
            call.residuals[j] = call.outputs[j]->Real() - base[j];
        }
        for (int i = 0; i < kInputs; ++i) {
            const double x = block[i];
            const double h = std::fabs(x) > 1.0 ? 1e-6 * std::fabs(x) : 1e-6;
            block[i] = x + h;
            if (!invoke()) state.SkipWithError("the routine failed");
            for (int j = 0; j < kOutputs; ++j) call.jacobian[j * (kInputs + 1) + i + 1] = -(block[kInputs + j] - base[j]) / h;
            block[i] = x;
        }
        benchmark::DoNotOptimize(call.jacobian.data());
    }
}

int Register() {
    benchmark::RegisterBenchmark("ProcedureCall", BindingCall<BenchExp>)->Unit(benchmark::kMicrosecond)->MinTime(0.2);
    benchmark::RegisterBenchmark("ProcedureCallDirect", DirectCall<Exponentials>)->Unit(benchmark::kMicrosecond)->MinTime(0.2);
    benchmark::RegisterBenchmark("ProcedureCallCheap", BindingCall<BenchSum>)->Unit(benchmark::kMicrosecond)->MinTime(0.2);
    benchmark::RegisterBenchmark("ProcedureCallCheapDirect", DirectCall<Sums>)->Unit(benchmark::kMicrosecond)->MinTime(0.2);
    Compare({"procedure call 20x5, residuals + Jacobian / direct", "ProcedureCall", "ProcedureCallDirect", 1.3});
    Compare({"  the same over a routine that only adds (information)", "ProcedureCallCheap", "ProcedureCallCheapDirect", 0.0});
    return 0;
}
const int registered = Register();

}  // namespace
}  // namespace kb
