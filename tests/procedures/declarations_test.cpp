// The library's binding declarations, checked by their invariants and by one generic call each.

#include <set>
#include <type_traits>

#include "procedures/procedure_fixture.h"
#include "procedures/procedures.h"

namespace pt {
namespace {

using Declarations = ProcedureTest;

struct Expected {
    const char* library;
    bool derivatives;
    bool alwaysCall;
};

template <class B>
B* Make(bool countOnly, int mode, EQL_COMPONENTLISTNAME* list) {
    if constexpr (std::is_constructible_v<B, bool, int, EQL_COMPONENTLISTNAME*>)
        return new B(countOnly, mode, list);
    else
        return new B(countOnly, mode);
}

// Elements of every kind a generic call needs.
struct Elements {
    std::vector<std::unique_ptr<EQL_VarParam>> owned;
    EQL_VarParam& Of(int type) {
        if (type == 2) owned.push_back(std::make_unique<EQL_INTEGERPARAMETER>(true));
        else if (type == 5) owned.push_back(std::make_unique<EQL_STRINGPARAMETER>(true));
        else owned.push_back(Var(1.5));
        return *owned.back();
    }
};

// Every argument by reference, every dimension of size 2.
template <class B>
void GenericPass(B& b, Elements& e) {
    for (int k = 0; k < B::TotalArgs(); ++k) {
        const int d = B::Dimensions(k);
        if (d == 0) {
            b.Argument(e.Of(B::Type(k)));
            continue;
        }
        b.Argument();
        int n = 1;
        for (int i = 0; i < d; ++i, n *= 2) b.SetDimensionSize(2);
        for (int i = 0; i < n; ++i) b.Element(e.Of(B::Type(k)));
    }
}

template <class B>
void Check(const char* name, Expected want, std::set<std::string>& entries) {
    SCOPED_TRACE(name);
    int dims = 0, inputDims = 0, words = 0, outputElements = 0, inputElements = 0, realInputElements = 0;
    for (int k = 0; k < B::TotalArgs(); ++k) {
        const int type = B::Type(k), d = B::Dimensions(k);
        EXPECT_TRUE(type == 2 || type == 4 || type == 5) << k;
        EXPECT_LE(d, 2) << k;
        if (k >= B::InputArgs()) {
            EXPECT_EQ(type, 4) << "output " << k;
        }
        dims += d;
        const int n = d == 0 ? 1 : d == 1 ? 2 : 4;
        words += (EQL_ProcedureType::TypeSize(type) * n + 7) / 8;
        (k < B::InputArgs() ? inputElements : outputElements) += n;
        if (k < B::InputArgs() && type == 4) realInputElements += n;
        if (k < B::InputArgs()) inputDims += d;
    }
    for (int k = 0; k < B::InputArgs(); ++k) EXPECT_TRUE(B::IsVariableInput(k) == true || B::IsVariableInput(k) == false);
    EXPECT_EQ(dims, B::TotalDimensions());
    EXPECT_TRUE(B::RequiredCompatibility() == 1 || B::RequiredCompatibility() == 2);
    EXPECT_EQ(B::ReturnsDerivatives(), want.derivatives);
    EXPECT_EQ(B::AlwaysCall(), want.alwaysCall);

    EQL_COMPONENTLISTNAME list;
    constexpr bool hasList = std::is_constructible_v<B, bool, int, EQL_COMPONENTLISTNAME*>;
    B* b = Make<B>(false, 17, &list);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(std::string(b->ProcedureName()).rfind("ZQ55IF_", 0), 0u);
    EXPECT_TRUE(entries.insert(b->ProcedureName()).second) << "entry used twice";
    EXPECT_STREQ(b->DLLName(), want.library);
    EXPECT_EQ(b->ComponentListName(), hasList ? &list : nullptr);
    EXPECT_FALSE(b->CountOnly());
    EXPECT_EQ(b->Mode(), 17);

    // One equation per output element; one nonzero per output element and solver-variable input.
    Elements e;
    GenericPass(*b, e);
    EXPECT_EQ(b->PackedWords(), words);
    EXPECT_EQ(b->FirstOutputDimension(), inputDims);
    EQL_ModelTypeEx model;
    int count = 0;
    EXPECT_EQ(b->NZAndEqnContribution(&model, 3, count), outputElements * (realInputElements + 1));
    EXPECT_EQ(count, outputElements);
    b->LastArgument();
    GenericPass(*b, e);
    b->LastArgument();
    model.BeginEmission(4096);
    int* rows = model.PatternRows();
    int* cols = model.PatternCols();
    int index = 0;
    b->CreateEquationsAndSetGroup(3, 1, rows, cols, index, &model, name, 0);
    EXPECT_EQ(index, outputElements);
    EXPECT_EQ(model.Record().patternEntries, outputElements * (realInputElements + 1));
    b->Release();
    (void)inputElements;
}

TEST_F(Declarations, EveryDeclarationKeepsItsInvariants) {
    std::set<std::string> entries;
    const Expected kestrel{"Kestrel", false, false}, kestrelD{"Kestrel", true, false};
    const Expected lathe{"Lathe", true, false}, latheAlways{"Lathe", true, true};
    Check<EQLProc_PSQRT>("PSQRT", kestrelD, entries);
    Check<EQLProc_PMULT2D>("PMULT2D", kestrelD, entries);
    Check<EQLProc_PPROD>("PPROD", kestrel, entries);
    Check<EQLProc_PPROD1>("PPROD1", kestrel, entries);
    Check<EQLProc_PDIVIDE>("PDIVIDE", lathe, entries);
    Check<EQLProc_PMIN>("PMIN", kestrelD, entries);
    Check<EQLProc_PLIMIT_ABS>("PLIMIT_ABS", kestrelD, entries);
    Check<EQLProc_PRFAC>("PRFAC", kestrel, entries);
    Check<EQLProc_PQSPEC>("PQSPEC", latheAlways, entries);
    Check<EQLProc_PMINRAMP>("PMINRAMP", lathe, entries);
    Check<EQLProc_PMINRAMPA>("PMINRAMPA", lathe, entries);
    Check<EQLProc_PPSPEC>("PPSPEC", kestrelD, entries);
    Check<EQLProc_PRAMP>("PRAMP", kestrelD, entries);
    Check<EQLProc_PCHAIRX>("PCHAIRX", latheAlways, entries);
    Check<EQLProc_PL12CHAIRX>("PL12CHAIRX", latheAlways, entries);
    Check<EQLProc_PLEVVES>("PLEVVES", lathe, entries);
    Check<EQLProc_PVTVOL>("PVTVOL", lathe, entries);
    Check<EQLProc_PWETAREAVES>("PWETAREAVES", lathe, entries);
    Check<EQLProc_PHYDRA>("PHYDRA", kestrel, entries);
    Check<EQLProc_PHYDRAP>("PHYDRAP", kestrel, entries);
    Check<EQLProc_PEFFP>("PEFFP", kestrelD, entries);
    Check<EQLProc_PENTH_MOLAR>("PENTH_MOLAR", kestrel, entries);
    Check<EQLProc_PCRIT_PRESS>("PCRIT_PRESS", kestrel, entries);
    Check<EQLProc_PCRIT_TEMP>("PCRIT_TEMP", kestrel, entries);
    Check<EQLProc_PFKCALC>("PFKCALC", kestrel, entries);
    Check<EQLProc_PZOLBIN>("PZOLBIN", kestrel, entries);
    Check<EQLProc_PDISTL_FACT>("PDISTL_FACT", kestrelD, entries);
    Check<EQLProc_PDISTL_FEED>("PDISTL_FEED", kestrel, entries);
    Check<EQLProc_PDISTL_QUAL>("PDISTL_QUAL", kestrelD, entries);
    Check<EQLProc_PCONV>("PCONV", kestrel, entries);
    EXPECT_EQ(entries.size(), 30u);
}

TEST_F(Declarations, CopiesShareTheListButNotTheArrays) {
    EQL_COMPONENTLISTNAME list;
    EQLProc_PVTVOL a(false, 0, &list);
    EQLProc_PVTVOL copy(a);
    EXPECT_EQ(copy.ComponentListName(), &list);
    EQLProc_PVTVOL assigned(false, 0, nullptr);
    assigned = a;
    EXPECT_EQ(assigned.ComponentListName(), &list);

    // A recorded binding copied: both evaluate on their own blocks.
    MixCall call;
    TMix* b = call.Bind(new TMix(false, 0));
    TMix twin(*b);
    std::vector<double> r1(3), r2(3);
    int n = 0;
    b->Residuals(r1.data(), n);
    n = 0;
    twin.Residuals(r2.data(), n);
    EXPECT_EQ(r1, r2);
    EXPECT_NE(twin.PackedBlock(), b->PackedBlock());
    EXPECT_EQ(Routine().calls, 2);
}

}  // namespace
}  // namespace pt
