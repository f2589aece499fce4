// The generic check of one library binding against the invariants of its tables, shared by the
// parts of the binding catalogue test: tables, identity, counting, equations, one call through a spy
// routine, derivatives and pre-call. Each family of bindings is checked in a source of its own, so
// that the heavy instantiations spread over several translation units.
#pragma once

#include <set>
#include <strings.h>
#include <type_traits>

#include "procedures/binding_harness.h"
#include "procedures/procedures.h"

namespace pt::catalogue {

template <class B>
constexpr bool kHasList = std::is_constructible_v<B, bool, int, EQL_COMPONENTLISTNAME*>;

template <class B>
B* Make(bool countOnly, int mode, EQL_COMPONENTLISTNAME* list) {
    if constexpr (kHasList<B>)
        return new B(countOnly, mode, list);
    else
        return new B(countOnly, mode);
}

// Every argument by reference, every dimension of size 2: free reals at 1.5, integer parameters at
// 1, string parameters "abc".
template <class B>
ArgList GenericArgs() {
    ArgList args;
    for (int k = 0; k < B::TotalArgs(); ++k) {
        const int d = B::Dimensions(k), type = B::Type(k);
        const int n = 1 << d;
        if (d == 0) {
            if (type == 2) args.Int(1);
            else if (type == 5) args.Text("abc");
            else args.Real(1.5);
        } else {
            EXPECT_NE(type, 5) << "string arrays are not generated";
            if (type == 2) args.Ints(std::vector<int>(static_cast<size_t>(d), 2), std::vector<int>(static_cast<size_t>(n), 1));
            else args.Reals(std::vector<int>(static_cast<size_t>(d), 2), std::vector<double>(static_cast<size_t>(n), 1.5));
        }
    }
    return args;
}

// What the catalogue as a whole must show.
struct Facts {
    std::set<std::string> entries;
    std::set<std::string> notPlainKestrel;  // library not spelt "Kestrel"
    std::set<std::string> derivatives;      // ReturnsDerivatives()
    std::set<std::string> precall;          // Precall calls the routine
    std::set<std::string> partlyVariable;   // some input not a variable input
};

// Checks binding B, named `name`, and notes in `facts` what it adds to the catalogue as a whole.
template <class B>
void Check(const std::string& name, Facts& facts) {
    SCOPED_TRACE(name);
    // Tables: known codes, real outputs, the dimension total, the layout of the packed block.
    int dims = 0, words = 0, inputDims = 0, outputElements = 0, realInputElements = 0, inputValues = 0;
    for (int k = 0; k < B::TotalArgs(); ++k) {
        const int type = B::Type(k), d = B::Dimensions(k), n = 1 << d;
        EXPECT_TRUE(type == 2 || type == 4 || type == 5) << k;
        EXPECT_LE(d, 2) << k;
        dims += d;
        words += (EQL_ProcedureType::TypeSize(type) * n + 7) / 8;
        if (k >= B::InputArgs()) {
            EXPECT_EQ(type, 4) << "output " << k;
            outputElements += n;
            continue;
        }
        inputDims += d;
        inputValues += n;
        if (type == 4) realInputElements += n;
    }
    EXPECT_EQ(dims, B::TotalDimensions());
    EXPECT_TRUE(B::RequiredCompatibility() == 1 || B::RequiredCompatibility() == 2);
    EXPECT_FALSE(B::AlwaysCall());
    for (int k = 0; k < B::InputArgs(); ++k)
        if (!B::IsVariableInput(k)) facts.partlyVariable.insert(name);
    if (B::ReturnsDerivatives()) facts.derivatives.insert(name);

    EQL_COMPONENTLISTNAME list;
    const ArgList args = GenericArgs<B>();
    {
        // Counting object: one pass, equations and nonzeros counted, nothing finalised.
        std::unique_ptr<B> counting(Make<B>(true, 17, &list));
        EXPECT_TRUE(counting->CountOnly());
        args.Pass(*counting);
        EXPECT_EQ(counting->PackedWords(), words);
        EXPECT_EQ(counting->FirstOutputDimension(), inputDims);
        EQL_ModelTypeEx model;
        int count = 0;
        EXPECT_EQ(counting->NZAndEqnContribution(&model, 3, count), outputElements * (realInputElements + 1));
        EXPECT_EQ(count, outputElements);
        EXPECT_EQ(counting->PackedBlock(), nullptr);
        counting.release()->Release();
    }

    B* b = Make<B>(false, 17, &list);
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(b->CountOnly());
    EXPECT_EQ(b->Mode(), 17);
    EXPECT_EQ(std::string(b->ProcedureName()).rfind("ZQ55IF_", 0), 0u);
    EXPECT_TRUE(facts.entries.insert(b->ProcedureName()).second) << "entry used twice";
    EXPECT_EQ(strcasecmp(b->DLLName(), "Kestrel"), 0);
    if (std::string(b->DLLName()) != "Kestrel") facts.notPlainKestrel.insert(name);
    EXPECT_EQ(b->ComponentListName(), kHasList<B> ? &list : nullptr);
    if constexpr (kHasList<B>) {
        B copy(*b);
        EXPECT_EQ(copy.ComponentListName(), &list);
        B assigned(false, 0, nullptr);
        assigned = *b;
        EXPECT_EQ(assigned.ComponentListName(), &list);
    }

    Spy() = SpyState{};
    Spy().list = &list;
    SpyOn(*b);
    Bound<B> bound(b, args, 3, name.c_str());
    EXPECT_EQ(bound.Equations(), outputElements);
    EXPECT_EQ(bound.Model().Record().patternEntries, outputElements * (realInputElements + 1));
    // One equation per output element, labelled by output and element.
    std::vector<std::string> labels;
    for (int k = B::InputArgs(); k < B::TotalArgs(); ++k)
        for (int i = 1; i <= (1 << B::Dimensions(k)); ++i)
            labels.push_back(name + "[" + std::to_string(k - B::InputArgs() + 1) +
                             (B::Dimensions(k) ? "_" + std::to_string(i) : std::string()) + "]");
    EXPECT_EQ(bound.EquationNames(), labels);

    // One value call: what the routine saw, and the output minus its value.
    int status = -1;
    const std::vector<double> res = bound.Residuals(&status);
    EXPECT_EQ(status, 0);
    ASSERT_EQ(Spy().calls, 1);
    EXPECT_EQ(Spy().types.back(), B::ReturnsDerivatives() ? 4 : 0);
    EXPECT_EQ(Spy().openPropertiesCalls, kHasList<B> ? 1 : 0);
    EXPECT_EQ(list.OpenPropertiesCalls(), 0);
    EXPECT_EQ(Spy().inputValues, inputValues);
    EXPECT_EQ(Spy().outputElements, outputElements);
    for (const SeenArg& a : Spy().inputs) {
        EXPECT_EQ(a.dims, std::vector<int>(a.dims.size(), 2));
        for (double v : a.reals) EXPECT_EQ(v, 1.5);
        for (int v : a.integers) EXPECT_EQ(v, 1);
        for (const std::string& t : a.texts) EXPECT_EQ(t, "abc");
    }
    for (int o = 0; o < outputElements; ++o) EXPECT_DOUBLE_EQ(res[static_cast<size_t>(o)], 1.5 - SpyState::Value(o));

    // Derivatives: the routine's, negated, for the bindings that take them; otherwise differenced
    // (the spy's outputs do not move).
    const std::vector<double> jac = bound.Jacobian(&status);
    EXPECT_EQ(status, 0);
    const int width = b->VariableInputs() + 1;
    for (int o = 0; o < outputElements; ++o) {
        EXPECT_EQ(jac[static_cast<size_t>(o * width)], 1.0);
        int column = 0, value = 0;
        for (int k = 0; k < B::InputArgs(); ++k)
            for (int i = 0; i < (1 << B::Dimensions(k)); ++i, ++value) {
                if (B::Type(k) != 4) continue;
                const double want = B::ReturnsDerivatives() ? -SpyState::Derivative(o, value) : 0.0;
                EXPECT_DOUBLE_EQ(jac[static_cast<size_t>(o * width + ++column)], want) << "output " << o << " value " << value;
            }
    }

    // The pre-call: the routine with call type 1, or the host's default, which calls nothing.
    const int before = Spy().calls;
    EXPECT_EQ(b->Precall(true), 0);
    if (Spy().calls > before) {
        facts.precall.insert(name);
        EXPECT_EQ(Spy().types.back(), 1);
    }
}

// The families, each checked in a source of its own (catalogue_<family>.cpp).
void CheckTankAndStageKinetics(Facts& facts);
void CheckPlugFlowKinetics(Facts& facts);
void CheckPipesAndHoldups(Facts& facts);
void CheckReliefAndCurves(Facts& facts);

}  // namespace pt::catalogue
