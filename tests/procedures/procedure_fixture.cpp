#include "procedures/procedure_fixture.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace pt {

EQL_PROCEDURE_DEFINE(TMix, "ZQ55IF_tmix", "TestLib", (1, 1, 0, 0), (4, 4, 2, 5, 4, 4), (0, 1, 0, 0, 0, 1))
EQL_PROCEDURE_DEFINE(TMixD, "ZQ55IF_tmix", "TestLib", (1, 1, 0, 0), (4, 4, 2, 5, 4, 4), (0, 1, 0, 0, 0, 1))
EQL_PROCEDURE_DEFINE(TMixAlways, "ZQ55IF_tmix", "TestLib", (1, 1, 0, 0), (4, 4, 2, 5, 4, 4), (0, 1, 0, 0, 0, 1))
EQL_PROCEDURE_DEFINE_LIST(TMixList, "ZQ55IF_tmix", "testlib", (1, 1, 0, 0), (4, 4, 2, 5, 4, 4), (0, 1, 0, 0, 0, 1))
EQL_PROCEDURE_DEFINE(TNoInputs, "ZQ55IF_tcount", "TestLib", (), (4), ())
EQL_PROCEDURE_TABLES_(TCStrings, "ZQ55IF_tcount", "TestLib", (1), (5, 4), (1, 2))
EQL_PROCEDURE_DEFINE(TMissing, "ZQ55IF_tmix", "NoSuchLibrary", (1), (4, 4), ())

Knobs& Routine() {
    static Knobs knobs;
    return knobs;
}

namespace {

double ReadReal(const double* block, int offset, int i = 0) { return eqx::LoadReal(block + offset - 1 + i); }

void TMixRoutine(double* in, int* inDims, double* out, int* outDims, int* inOff, int* outOff, int* iFail, int*, double*, int*,
                 double* derivs, int* nOutputElems, int* nInputValues, int* callType) {
    Knobs& k = Routine();
    ++k.calls;
    k.typeSeen.push_back(*callType);
    if (k.list) k.openPropertiesCalls = k.list->OpenPropertiesCalls();
    const double x = ReadReal(in, inOff[0]);
    k.xSeen.push_back(x);
    const int n = inDims[0];
    const int m = outDims[0];
    std::vector<double> v(static_cast<size_t>(n));
    double sum = 0.0;
    for (int i = 0; i < n; ++i) sum += v[static_cast<size_t>(i)] = ReadReal(in, inOff[1], i);
    const int c = eqx::LoadInteger(in + inOff[2] - 1);
    std::string text(reinterpret_cast<const char*>(in + inOff[3] - 1), 40);
    text.erase(text.find_last_not_of(' ') + 1);
    k.lastText = text;
    if (!std::isnan(k.scribble)) eqx::StoreReal(in + inOff[1] - 1, x + k.scribble);
    if (k.fail || x == k.failAtX) return;
    double y = x * x + sum + c + (x != k.jumpBase ? k.yJump : 0.0);
    if (k.nanOutput) y = std::nan("");
    eqx::StoreReal(out + outOff[0] - 1, y);
    for (int j = 0; j < m; ++j) eqx::StoreReal(out + outOff[1] - 1 + j, j < n ? x * v[static_cast<size_t>(j)] : 0.0);
    if (*callType == 4 && derivs) {
        // Columns: x, v_1..v_n, c, s.
        const int cols = *nInputValues;
        derivs[0] = 2.0 * x;
        for (int i = 0; i < n; ++i) derivs[1 + i] = 1.0;
        derivs[1 + n] = 1.0;
        for (int j = 0; j < m && j < n; ++j) {
            derivs[(1 + j) * cols + 0] = v[static_cast<size_t>(j)];
            derivs[(1 + j) * cols + 1 + j] = x;
        }
    }
    if (k.corrupt) {
        *nOutputElems = 99;
        *nInputValues = -7;
        inOff[0] = 1000;
        outOff[0] = -5;
        inDims[0] = 12345;
    }
    *iFail = 0;
}

// One output: the number of calls so far.
void TCountRoutine(double*, int*, double* out, int*, int*, int* outOff, int* iFail, int*, double*, int*, double*, int*, int*, int*) {
    Knobs& k = Routine();
    ++k.calls;
    eqx::StoreReal(out + outOff[0] - 1, k.calls);
    *iFail = 0;
}

}  // namespace

std::unique_ptr<EQL_REALVARIABLE> Var(double value) {
    auto v = std::make_unique<EQL_REALVARIABLE>(true);
    v->SetCurrentValue(value);
    return v;
}

void Fix(EQL_VarParam& v) {
    EQL_Value fixed(EQL_SpecType_Fixed, eqx::kUserSource);
    static_cast<EQL_Variable&>(v).SPEC().Assign(&fixed);
}

void Free(EQL_VarParam& v) {
    EQL_Value free(EQL_SpecType_Free, eqx::kUserSource);
    static_cast<EQL_Variable&>(v).SPEC().Assign(&free);
}

void Bounds(EQL_REALVARIABLE& v, double lower, double upper) {
    EQL_Value lo(lower, eqx::kUserSource), up(upper, eqx::kUserSource);
    v.LOWER().Assign(&lo);
    v.UPPER().Assign(&up);
}

MixCall::MixCall() : x(Var(2.0)), v1(Var(0.5)), v2(Var(-3.0)), y(Var(10.0)), z1(Var(1.0)), z2(Var(-6.0)), s(true), cRef(true) {
    EQL_Value text("abc", eqx::kUserSource);
    s.Assign(&text);
    EQL_Value three(3, eqx::kUserSource);
    cRef.Assign(&three);
}

double MixCall::Y() const { return x->Real() * x->Real() + v1->Real() + v2->Real() + 3; }
double MixCall::Z(int j) const { return x->Real() * (j == 0 ? v1->Real() : v2->Real()); }

void ProcedureTest::SetUp() {
    Routine() = Knobs{};
    eqx::RegisterProcedure("TestLib", "ZQ55IF_tmix", &TMixRoutine);
    eqx::RegisterProcedure("TestLib", "ZQ55IF_tcount", &TCountRoutine);
    eqx::SetProcedureLibraryCompatibility("TestLib", 2);
}

void ProcedureTest::TearDown() {
    eqx::UnregisterProcedure("TestLib", "ZQ55IF_tmix");
    eqx::UnregisterProcedure("TestLib", "ZQ55IF_tcount");
    EQL_ProcedureType::SetAlwaysCall(false);
    EQL_ProcedureType::SetPresetOutputs(false);
    EQL_ProcedureType::SetPostsetInputs(true);
    EQL_ProcedureType::SetUpdateController(nullptr);
    eqx::FailNextAllocations(0);
}

DirectCall CallDirect(EQL_ProcedureEntry routine, const std::vector<ScalarArg>& inputs, int outputs, int callType) {
    // A routine that was not found fails the test that asked for it, and only that test.
    if (routine == nullptr) {
        ADD_FAILURE() << "no routine to call";
        DirectCall none;
        none.outputs.assign(static_cast<size_t>(outputs), std::nan(""));
        none.derivatives.assign(static_cast<size_t>(outputs) * inputs.size(), std::nan(""));
        return none;
    }
    // Every scalar takes one word, a text five.
    std::vector<int> offsets;
    int words = 0;
    for (const auto& a : inputs) {
        offsets.push_back(words + 1);
        words += a.kind == 5 ? 5 : 1;
    }
    std::vector<int> outOffsets;
    for (int o = 0; o < outputs; ++o) outOffsets.push_back(words + 1 + o);
    std::vector<double> block(static_cast<size_t>(words + outputs), 0.0);
    for (size_t i = 0; i < inputs.size(); ++i) {
        double* at = block.data() + offsets[i] - 1;
        if (inputs[i].kind == 4) eqx::StoreReal(at, inputs[i].real);
        if (inputs[i].kind == 2) eqx::StoreInteger(at, inputs[i].integer);
        if (inputs[i].kind == 5) {
            char text[40];
            std::memset(text, ' ', sizeof text);
            std::memcpy(text, inputs[i].text.data(), std::min(inputs[i].text.size(), sizeof text));
            std::memcpy(at, text, sizeof text);
        }
    }
    DirectCall result;
    result.derivatives.assign(static_cast<size_t>(outputs) * inputs.size(), 0.0);
    int dims[1] = {0};
    int arg8 = 0, nWork = 0;
    int nOut = outputs, nIn = static_cast<int>(inputs.size());
    routine(block.data(), dims, block.data(), dims, offsets.data(), outOffsets.data(), &result.iFail, &arg8, nullptr, &nWork,
            result.derivatives.data(), &nOut, &nIn, &callType);
    for (int o = 0; o < outputs; ++o) result.outputs.push_back(block[static_cast<size_t>(words + o)]);
    return result;
}

RoutineArg RoutineArg::Reals(std::vector<int> dims, std::vector<double> values) {
    RoutineArg a(0.0);
    a.reals = std::move(values);
    a.array = true;
    a.dims = std::move(dims);
    return a;
}

RoutineArg RoutineArg::Ints(std::vector<int> dims, std::vector<int> values) {
    RoutineArg a(0);
    a.integers = std::move(values);
    a.array = true;
    a.dims = std::move(dims);
    return a;
}

DirectCall CallRoutine(const char* library, const char* entry, const RoutineCall& call) {
    int level = 0;
    EQL_ProcedureEntry routine = eqx::FindProcedure(library, entry, &level);
    DirectCall result;
    if (routine == nullptr) {
        ADD_FAILURE() << "no routine " << entry << " in " << library;
        result.outputs.assign(static_cast<size_t>(call.outputs), std::nan(""));
        return result;
    }
    std::vector<double> block;
    std::vector<int> offsets, dims;
    int inputValues = 0;
    for (const RoutineArg& a : call.inputs) {
        offsets.push_back(static_cast<int>(block.size()) + 1);
        int values = 1;
        if (a.array) {
            dims.insert(dims.end(), a.dims.begin(), a.dims.end());
            for (int n : a.dims) values *= n;
        }
        inputValues += values;
        if (a.isText) {
            char text[40];
            std::memset(text, ' ', sizeof text);
            std::memcpy(text, a.text.data(), std::min(a.text.size(), sizeof text));
            block.resize(block.size() + 5, 0.0);
            std::memcpy(&block[block.size() - 5], text, sizeof text);
        } else if (a.integer) {
            const size_t words = (a.integers.size() + 1) / 2, at = block.size();
            block.resize(at + std::max<size_t>(words, 1), 0.0);
            auto* bytes = reinterpret_cast<unsigned char*>(&block[at]);
            for (size_t i = 0; i < a.integers.size(); ++i) eqx::StoreInteger(bytes + 4 * i, a.integers[i]);
        } else {
            for (double v : a.reals) block.push_back(0.0), eqx::StoreReal(&block.back(), v);
            if (a.reals.empty()) block.push_back(0.0);
        }
    }
    const int inputWords = static_cast<int>(block.size());
    block.resize(static_cast<size_t>(inputWords + 2 * call.outputs + 2), 0.0);  // room for a routine that writes too many
    std::vector<int> outOffsets, outDims = {call.outputs};
    if (call.outputSizes.empty()) {
        for (int o = 0; o < call.outputs; ++o) outOffsets.push_back(inputWords + 1 + o);
    } else {
        int at = inputWords + 1;
        for (int size : call.outputSizes) outOffsets.push_back(at), at += size;
    }
    if (dims.empty()) dims.push_back(0);
    int nOut = call.outputs + call.outputShift, nIn = inputValues + call.inputShift, callType = call.callType;
    result.derivatives.assign(static_cast<size_t>((call.outputs + 2) * (inputValues + 2)), 0.0);
    int arg8 = 0, nWork = 0;
    routine(block.data(), dims.data(), block.data(), outDims.data(), offsets.data(), outOffsets.data(), &result.iFail, &arg8, nullptr,
            &nWork, result.derivatives.data(), &nOut, &nIn, &callType);
    result.derivatives.resize(static_cast<size_t>(std::max(nOut, 0) * std::max(nIn, 0)));
    for (int o = 0; o < call.outputs; ++o) result.outputs.push_back(block[static_cast<size_t>(inputWords + o)]);
    return result;
}

int ValueIndex(const RoutineCall& call, int k) {
    int value = 0;
    for (int a = 0; a < k; ++a) {
        int values = 1;
        for (int n : call.inputs[static_cast<size_t>(a)].dims) values *= n;
        value += values;
    }
    return value;
}

}  // namespace pt
