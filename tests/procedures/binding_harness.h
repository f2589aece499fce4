// Harness for library bindings in tests: argument lists described once and passed alike in every
// pass, a binding bound into a model of its own, a numerical Jacobian of its residuals, and a spy
// routine that decodes whatever a binding packs for it.
#pragma once

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "procedures/procedure_fixture.h"

namespace pt {

// The arguments of one call, inputs then outputs. Every element is owned by the list.
class ArgList {
public:
    // Scalars by reference: a free real variable (a solver variable), a fixed one, an integer or a
    // string parameter.
    ArgList& Real(double value);
    ArgList& Fixed(double value);
    ArgList& Int(int value);
    ArgList& Text(const char* value);
    // Arrays by reference, the values listed first index fastest: reals (free or fixed variables)
    // and integer parameters.
    ArgList& Reals(std::vector<int> dims, const std::vector<double>& values, bool fixed = false);
    ArgList& Ints(std::vector<int> dims, const std::vector<int>& values);
    // By value.
    ArgList& Value(double value);
    ArgList& Value(int value);
    ArgList& Value(const char* value);

    int Size() const { return static_cast<int>(args_.size()); }
    // Element i of argument k (0-based).
    EQL_VarParam& At(int k, int i = 0) const { return *args_[static_cast<size_t>(k)].elements[static_cast<size_t>(i)]; }
    EQL_REALVARIABLE& RealAt(int k, int i = 0) const { return static_cast<EQL_REALVARIABLE&>(At(k, i)); }
    void SetReal(int k, double value, int i = 0) const { At(k, i).SetCurrentValue(value); }
    void SetInt(int k, int value) const;
    void SetText(int k, const char* value) const;

    // One argument pass, not closed.
    template <class B>
    void Pass(B& b) const {
        for (const Arg& a : args_) {
            switch (a.kind) {
                case Arg::Scalar: b.Argument(*a.elements[0]); break;
                case Arg::Array:
                    b.Argument();
                    for (int n : a.dims) b.SetDimensionSize(n);
                    for (EQL_VarParam* e : a.elements) b.Element(*e);
                    break;
                case Arg::ByValueReal: b.Argument(a.real); break;
                case Arg::ByValueInteger: b.Argument(a.integer); break;
                case Arg::ByValueText: b.Argument(a.text.c_str()); break;
            }
        }
    }

private:
    struct Arg {
        enum Kind { Scalar, Array, ByValueReal, ByValueInteger, ByValueText } kind = Scalar;
        std::vector<int> dims;
        std::vector<EQL_VarParam*> elements;
        double real = 0.0;
        int integer = 0;
        std::string text;
    };
    EQL_VarParam& Own(std::unique_ptr<EQL_VarParam> element);
    // Appends an argument of this kind and returns it.
    Arg& Add(typename Arg::Kind kind, std::vector<int> dims = {});
    std::vector<Arg> args_;
    std::vector<std::unique_ptr<EQL_VarParam>> owned_;
};

// A call binding after both passes, its equations created in a model of its own; the model keeps the
// binding (the test's reference is released). The argument list must outlive it.
template <class B>
class Bound {
public:
    Bound(B* binding, const ArgList& args, int group = 1, const char* name = "EQL_Eqn1", int callSiteId = 1, int flag = 0)
        : b_(binding) {
        for (int pass = 0; pass < 2; ++pass) {
            args.Pass(*b_);
            b_->LastArgument();
        }
        model_.BeginEmission(8192);
        int* rows = model_.PatternRows();
        int* cols = model_.PatternCols();
        b_->CreateEquationsAndSetGroup(group, callSiteId, rows, cols, eqnIndex_, &model_, name, flag);
        b_->Release();
    }
    Bound(const Bound&) = delete;
    Bound& operator=(const Bound&) = delete;

    B* operator->() const { return b_; }
    B& Binding() const { return *b_; }
    EQL_ModelTypeEx& Model() { return model_; }
    int Equations() const { return eqnIndex_; }

    std::vector<double> Residuals(int* status = nullptr) {
        std::vector<double> values(static_cast<size_t>(b_->OutputValues()), std::nan(""));
        int n = 0;
        const int r = b_->Residuals(values.data(), n);
        EXPECT_EQ(n, b_->OutputValues());
        if (status) *status = r;
        return values;
    }
    // Per output element: the output's own entry, then one per solver-variable input element.
    std::vector<double> Jacobian(int* status = nullptr) {
        std::vector<double> values(static_cast<size_t>(b_->OutputValues() * (b_->VariableInputs() + 1)), std::nan(""));
        int n = 0;
        const int r = b_->Jacobian(values.data(), n);
        EXPECT_EQ(n, static_cast<int>(values.size()));
        if (status) *status = r;
        return values;
    }
    // The same layout by central differences of the residuals.
    std::vector<double> NumericalJacobian() {
        const int outputs = b_->OutputValues(), width = b_->VariableInputs() + 1;
        std::vector<double> values(static_cast<size_t>(outputs * width), 0.0);
        for (int o = 0; o < outputs; ++o) values[static_cast<size_t>(o * width)] = 1.0;
        int column = 0;
        for (int i = 0; i < b_->InputElements(); ++i) {
            EQL_VarParam* e = b_->RecordedElement(i);
            if (!e->IsSolverVariable()) continue;
            ++column;
            const double x = e->Real(), h = 1e-6 * std::max(1.0, std::fabs(x));
            e->SetCurrentValue(x + h);
            const std::vector<double> up = Residuals();
            e->SetCurrentValue(x - h);
            const std::vector<double> down = Residuals();
            e->SetCurrentValue(x);
            for (int o = 0; o < outputs; ++o)
                values[static_cast<size_t>(o * width + column)] = (up[static_cast<size_t>(o)] - down[static_cast<size_t>(o)]) / (2 * h);
        }
        return values;
    }
    // The names of the procedure equations, in order.
    std::vector<std::string> EquationNames() const {
        std::vector<std::string> names;
        for (const auto& e : model_.Record().emit)
            if (e.kind == eqx::EmitEvent::ProcEquation) names.push_back(e.equation->Name());
        return names;
    }

private:
    EQL_ModelTypeEx model_;
    B* b_;
    int eqnIndex_ = 0;
};

// What the spy routine saw of one argument.
struct SeenArg {
    int type = 0;
    std::vector<int> dims;
    std::vector<double> reals;
    std::vector<int> integers;
    std::vector<std::string> texts;
};

// What the spy routine saw and does.
struct SpyState {
    int calls = 0;
    std::vector<int> types;               // call type of every call
    std::vector<SeenArg> inputs;          // the inputs of the last call, decoded
    std::vector<int> outputDims;          // the output dimension sizes of the last call
    int inputValues = 0, outputElements = 0;
    EQL_COMPONENTLISTNAME* list = nullptr;
    int openPropertiesCalls = -1;         // open property calls of `list` during the last call
    bool fail = false;
    double scribble = 0.0;                // added to every real and integer input slot
    // Output element k gets Value(k); for call type 4 d(output k)/d(input value c) is Derivative(k, c).
    static double Value(int k) { return 0.25 * (k + 1); }
    static double Derivative(int k, int c) { return 1.0 + k + 0.5 * c; }
};
SpyState& Spy();

// Decodes a call by the argument tables of B.
template <class B>
void SpyRoutine(double* in, int* inDims, double* out, int* outDims, int* inOff, int* outOff, int* iFail, int*, double*, int*,
                double* derivs, int* nOutputElems, int* nInputValues, int* callType) {
    SpyState& s = Spy();
    ++s.calls;
    s.types.push_back(*callType);
    s.inputValues = *nInputValues;
    s.outputElements = *nOutputElems;
    s.inputs.assign(static_cast<size_t>(B::InputArgs()), SeenArg{});
    if (s.list) s.openPropertiesCalls = s.list->OpenPropertiesCalls();
    auto* bytes = reinterpret_cast<unsigned char*>(in);
    int dim = 0;
    for (int k = 0; k < B::InputArgs(); ++k) {
        SeenArg& a = s.inputs[static_cast<size_t>(k)];
        a.type = B::Type(k);
        int n = 1;
        for (int d = 0; d < B::Dimensions(k); ++d, ++dim) {
            a.dims.push_back(inDims[dim]);
            n *= inDims[dim];
        }
        unsigned char* at = bytes + 8 * (inOff[k] - 1);
        for (int i = 0; i < n; ++i) {
            if (a.type == 4) {
                a.reals.push_back(eqx::LoadReal(at + 8 * i));
                eqx::StoreReal(at + 8 * i, a.reals.back() + s.scribble);
            } else if (a.type == 2) {
                a.integers.push_back(eqx::LoadInteger(at + 4 * i));
                eqx::StoreInteger(at + 4 * i, a.integers.back() + static_cast<int>(s.scribble));
            } else {
                std::string text(reinterpret_cast<const char*>(at + 40 * i), 40);
                text.erase(text.find_last_not_of(' ') + 1);
                a.texts.push_back(text);
            }
        }
    }
    s.outputDims.clear();
    int outDim = 0;
    for (int k = B::InputArgs(); k < B::TotalArgs(); ++k)
        for (int d = 0; d < B::Dimensions(k); ++d) s.outputDims.push_back(outDims[outDim++]);
    if (s.fail) return;
    for (int o = 0; o < *nOutputElems; ++o) eqx::StoreReal(out + outOff[0] - 1 + o, SpyState::Value(o));
    if (*callType == 4 && derivs)
        for (int o = 0; o < *nOutputElems; ++o)
            for (int c = 0; c < *nInputValues; ++c) derivs[o * *nInputValues + c] = SpyState::Derivative(o, c);
    *iFail = 0;
}

class BindingTest : public ProcedureTest {
protected:
    void SetUp() override;
    void TearDown() override;
};

void RememberSpy(const std::string& library, const std::string& entry);

// Registers the spy under the binding's entry and library; BindingTest unregisters it again.
template <class B>
void SpyOn(const B& binding) {
    eqx::RegisterProcedure(binding.DLLName(), binding.ProcedureName(), &SpyRoutine<B>);
    RememberSpy(binding.DLLName(), binding.ProcedureName());
}

}  // namespace pt
