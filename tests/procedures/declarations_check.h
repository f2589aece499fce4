// The generic check of one library binding declaration, shared by the parts of the declarations
// test: its tables, identity, counting and equations through one generic call. The bindings are
// checked family by family in sources of their own (declarations_<family>.cpp), so that the heavy
// instantiations spread over several translation units.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "procedures/procedure_fixture.h"
#include "procedures/procedures.h"

namespace pt::declarations {

// What a binding is expected to declare.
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

// Checks binding B, named `name`, against what is expected of it; its entry joins `entries`.
template <class B>
void Check(const char* name, Expected want, std::set<std::string>& entries) {
    SCOPED_TRACE(name);
    int dims = 0, inputDims = 0, words = 0, outputElements = 0, inputElements = 0, realInputElements = 0;
    for (int k = 0; k < B::TotalArgs(); ++k) {
        const int type = B::Type(k), d = B::Dimensions(k);
        EXPECT_TRUE(type == 2 || type == 4 || type == 5) << k;
        EXPECT_LE(d, 3) << k;
        if (k >= B::InputArgs()) {
            EXPECT_EQ(type, 4) << "output " << k;
        }
        dims += d;
        const int n = 1 << d;  // every dimension of size 2
        words += (EQL_ProcedureType::TypeSize(type) * n + 7) / 8;
        (k < B::InputArgs() ? inputElements : outputElements) += n;
        if (k < B::InputArgs() && type == 4) realInputElements += n;
        if (k < B::InputArgs()) inputDims += d;
    }
    for (int k = 0; k < B::InputArgs(); ++k) EXPECT_TRUE(B::IsVariableInput(k) == true || B::IsVariableInput(k) == false);
    EXPECT_EQ(dims, B::TotalDimensions());
    EXPECT_TRUE(B::RequiredCompatibility() == 1 || B::RequiredCompatibility() == 2 || B::RequiredCompatibility() == 4);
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

// The libraries and derivative kinds the declarations name.
inline const Expected kKestrel{"Kestrel", false, false}, kKestrelD{"Kestrel", true, false};
inline const Expected kLathe{"Lathe", true, false}, kLatheAlways{"Lathe", true, true};

// The families, each checked in a source of its own.
void CheckArithmeticAndSpecifications(std::set<std::string>& entries);
void CheckHoldupsVesselsAndHydraulics(std::set<std::string>& entries);
void CheckPropertiesAndDistillation(std::set<std::string>& entries);

}  // namespace pt::declarations
