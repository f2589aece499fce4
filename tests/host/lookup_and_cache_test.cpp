// The host's quick paths give the answers of the plain ones: lookups of ports and array elements in
// any order and case, arrays that keep their elements while their sets stay as they were, walks that
// read only the members through which they may find a model, model values of attributes taken back,
// and bindings that follow the routine registry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "eqxexp/procedure_template.h"
#include "frame/arrays/arrays.h"
#include "support/host_fixture.h"
#include "support/joiner.h"

namespace lookup_and_cache_test {

// ---- ports ----

TEST(QuickLookups, PortsAreFoundInAnyOrderAndCaseWhileConnectionsChange) {
    eqx::Flowsheet fs;
    fs.SetComponents({"A"});
    fs.RegisterFactory("PROBE", [] {
        auto* p = new kt::ProbeModel;
        p->AddRef();
        return p;
    });
    auto& m = static_cast<kt::ProbeModel&>(fs.Create("PROBE", "M1"));
    for (const char* s : {"S1", "S2", "S3", "S4", "S5"}) fs.Connect("M1.IN_F", s);
    auto portOf = [&](const char* name) -> std::string {
        EQL_Type* p = m.IN_F.TryPort(name);
        return p ? p->Path() : "none";
    };
    const std::vector<std::vector<const char*>> orders = {
        {"S1", "S1", "S2", "S2", "S3", "S4", "S5"}, {"S5", "S4", "S3", "S2", "S1"}, {"s3", "S1", "s5", "s5", "S2", "s4"}};
    for (const auto& order : orders)
        for (const char* name : order) {
            std::string expected = std::string("M1.IN_F(S") + name[1] + ")";
            EXPECT_EQ(portOf(name), expected) << name;
        }
    m.IN_F.Disconnect("s2");
    m.IN_F.Disconnect("S4");
    for (const char* name : {"S1", "S3", "S5", "s3", "S1"}) EXPECT_EQ(portOf(name), std::string("M1.IN_F(S") + name[1] + ")");
    EXPECT_EQ(portOf("S2"), "none");
    EXPECT_EQ(portOf("S4"), "none");
    EXPECT_EQ(portOf("S"), "none");
    fs.Connect("M1.IN_F", "s2");
    EXPECT_EQ(portOf("S2"), "M1.IN_F(s2)");
    EXPECT_THROW(m.IN_F.Port("S9"), EQL_HostError);
}

// ---- walks ----

// The walk entries of an object, as the names of its properties.
std::vector<std::string> WalkedNames(EQL_Container& object) {
    std::vector<std::string> names;
    for (const auto& w : object.WalkEntries())
        for (const auto& e : object.Properties())
            if (e.object == w.object) names.push_back(e.name);
    return names;
}

TEST(Walks, ReadOnlyTheMembersThroughWhichTheyMayFindAModel) {
    // An array whose type makes values only is passed by before it has an element; one that may
    // make models, or of the host's own base, is read.
    struct Case {
        const char* array;
        EQL_ArrayBase* made;
        bool models;
    };
    LatheArrayS<EQL_MOLEFRACTION> fractions;
    LatheArray<EQL_TEMPERATURE, 2> temperatures;
    EQL_ARRAY_S<EQL_MOLEFRACTION> libraryFractions;
    LatheArrayS<EQL_GENERICMODEL> models;
    struct RealsByName : EQL_BASE_S {
        EQL_Type* NewElement() override { return new EQL_REALPARAMETER(true); }
    } hostBase;
    for (const Case& c : std::vector<Case>{{"port fractions", &fractions, false},
                                           {"port temperatures", &temperatures, false},
                                           {"library fractions", &libraryFractions, false},
                                           {"sub-models", &models, true},
                                           {"host base", &hostBase, true}})
        EXPECT_EQ(c.made->ElementsCanBeModels(), c.models) << c.array;

    // A model's ports and multiports are walked, its values not; a port (its values and its array of
    // fractions) holds nothing a walk reads, connected or not.
    eqx::Flowsheet fs;
    fs.SetComponents({"A", "B"});
    auto* joiner = new kt::Joiner;
    joiner->AddRef();
    fs.Adopt(joiner, "J1");
    fs.SetValue("J1.DRAWJOIN", "true");
    fs.Build();
    EXPECT_EQ(WalkedNames(*joiner), (std::vector<std::string>{"OUT_A", "IN_B", "OUT_D", "DRAW", "HA", "HB"}));
    EXPECT_TRUE(WalkedNames(joiner->OUT_A).empty());
    ASSERT_EQ(joiner->DRAW.PortCount(), 1);
    EXPECT_TRUE(WalkedNames(static_cast<EQL_Container&>(joiner->DRAW.PortAt(0))).empty());
    // The walks still find every port, the multiport's among them.
    std::vector<std::string> found;
    for (EQL_ModelType* m : fs.ModelObjects()) found.push_back(m->Path());
    EXPECT_EQ(found, (std::vector<std::string>{"J1", "J1.OUT_A", "J1.IN_B", "J1.OUT_D", "J1.DRAW(OUT_D)", "J1.HA", "J1.HB"}));
}

TEST(Walks, PassAVirtualMemberThatStandsForAValueUntilItIsBoundAnew) {
    eqx::Flowsheet fs;
    auto* section = new EQL_SECTIONDATAMODEL(true);
    section->AddRef();
    fs.Adopt(section, "S1");
    EXPECT_EQ(WalkedNames(*section), (std::vector<std::string>{"STARTLOCATION", "PREFERREDSPACING", "SPACING"}));
    EXPECT_EQ(fs.ModelObjects(), std::vector<EQL_ModelType*>{section});
    // Each of the three stands for a real parameter: the walk passes them by from now on.
    EXPECT_TRUE(WalkedNames(*section).empty());
    EXPECT_EQ(fs.ModelObjects(), std::vector<EQL_ModelType*>{section});
    // Bound to a model, a member is walked again, and the model found through it.
    auto* model = new EQL_GENERICMODEL(true);
    model->AddRef();
    section->SPACING.SetVirtual(model);
    EXPECT_EQ(WalkedNames(*section), (std::vector<std::string>{"STARTLOCATION", "PREFERREDSPACING", "SPACING"}));
    EXPECT_EQ(fs.ModelObjects(), (std::vector<EQL_ModelType*>{section, model}));
    EXPECT_EQ(WalkedNames(*section), std::vector<std::string>{"SPACING"});
    EXPECT_EQ(fs.ModelObjects(), (std::vector<EQL_ModelType*>{section, model}));
    section->SPACING.SetVirtual(nullptr);
    model->Release();
}

// ---- arrays ----

struct RealsByInteger : EQL_BASE_I {
    EQL_Type* NewElement() override { return new EQL_REALPARAMETER(true); }
};

void AssignSet(EQL_Set& set, const char* literal) {
    const EQL_IntSetValue contents(literal);
    EQL_Value value(contents, eqx::kUserSource);
    ASSERT_EQ(set.Assign(&value), EQL_Assign_Ok);
}

TEST(QuickLookups, ArrayElementsAreFoundByTheirKeysInAnyOrder) {
    EQL_INTEGERSET keys(true);
    AssignSet(keys, "-3\"0\"7\"12\"");
    RealsByInteger a;
    a.SetDim(keys);
    ASSERT_EQ(a.ElementCount(), 4);
    auto keyOf = [&](int k) { return a.Find(k)->KeyText(); };
    for (const std::vector<int>& order : {std::vector<int>{-3, 0, 7, 12}, {12, 7, 0, -3}, {7, 7, -3, 12, 0, 0}})
        for (int k : order) EXPECT_EQ(keyOf(k), "(" + std::to_string(k) + ")");
    EXPECT_THROW(a.Find(5), EQL_HostError);
    EXPECT_THROW(a.Find(-30), EQL_HostError);
    // A key made without a value is the integer 0.
    const EQL_ArrayKey zero;
    EXPECT_EQ(a.TryFindKeys(&zero, 1), a.Find(0));

    // The same elements again: the array keeps every element.
    std::vector<EQL_Type*> before;
    for (int k : {-3, 0, 7, 12}) before.push_back(a.Find(k));
    AssignSet(keys, "-3\"0\"7\"12\"");
    EXPECT_EQ(a.Find(-3), before[0]);
    EXPECT_EQ(a.Find(12), before[3]);
    // Other elements: the surviving keys keep theirs, in the set's new order.
    AssignSet(keys, "7\"9\"0\"");
    ASSERT_EQ(a.ElementCount(), 3);
    EXPECT_EQ(a.Find(7), before[2]);
    EXPECT_EQ(a.Find(0), before[1]);
    EXPECT_EQ(a.ElementKeyText(1), "(9)");
    EXPECT_THROW(a.Find(-3), EQL_HostError);
}

TEST(QuickLookups, ArraysOfEverySizeFindEachElementByItsKey) {
    // Arrays of few elements are read in order, larger ones through their index; the keys run from
    // below zero to past the integers whose texts the host keeps in a table of its own.
    for (int count : {16, 17, 40}) {
        EQL_INTEGERSET keys(true);
        std::string literal;
        for (int i = 0; i < count; ++i) literal += std::to_string(i * 7 - 20) + "\"";
        AssignSet(keys, literal.c_str());
        RealsByInteger a;
        a.SetDim(keys);
        ASSERT_EQ(a.ElementCount(), count);
        for (int i = count - 1; i >= 0; i -= 3) EXPECT_EQ(a.Find(i * 7 - 20), a.ElementAt(i)) << count;
        for (int i = 0; i < count; ++i) EXPECT_EQ(a.Find(i * 7 - 20)->KeyText(), "(" + std::to_string(i * 7 - 20) + ")") << count;
        for (int missing : {-19, 2, count * 7 - 20}) EXPECT_THROW(a.Find(missing), EQL_HostError) << count << " " << missing;
        const EQL_ArrayKey named = EQL_ArrayKey::S("1");
        EXPECT_EQ(a.TryFindKeys(&named, 1), nullptr) << count;  // a name is not an integer
    }
}

TEST(QuickLookups, ArraysOverRangesFindEachElementAsTheirSetsChange) {
    // Elements over a range are found at their place in it; a set with a gap, out of order or
    // shortened at its front leaves other elements at those places, found through the index.
    auto range = [](int first, int last, int step) {
        std::string literal;
        for (int k = first; step > 0 ? k <= last : k >= last; k += step) literal += std::to_string(k) + "\"";
        return literal;
    };
    EQL_INTEGERSET keys(true);
    RealsByInteger a;
    AssignSet(keys, range(-5, 34, 1).c_str());
    a.SetDim(keys);
    struct Case {
        const char* sets;
        std::string literal;
        std::vector<int> present, missing;
    };
    for (const Case& c : std::vector<Case>{{"-5 to 34", range(-5, 34, 1), {-5, 0, 1, 34, 17, 16}, {-6, 35}},
                                           {"1 to 40", range(1, 40, 1), {1, 40, 2, 20, 39}, {0, -5, 41}},
                                           {"20 to 60 without 30", range(20, 29, 1) + range(31, 60, 1), {20, 29, 31, 60, 45}, {30, 19, 61}},
                                           {"60 down to 1", range(60, 1, -1), {60, 1, 30, 31, 2}, {0, 61}},
                                           {"10 to 70 by 3", range(10, 70, 3), {10, 13, 70, 43}, {11, 12, 71, 7}}}) {
        AssignSet(keys, c.literal.c_str());
        for (int k : c.present) {
            EQL_Type* found = a.Find(k);
            ASSERT_NE(found, nullptr) << c.sets << " " << k;
            EXPECT_EQ(found->KeyText(), "(" + std::to_string(k) + ")") << c.sets;
        }
        for (int i = 0; i < a.ElementCount(); i += 5) EXPECT_EQ(a.Find(std::stoi(a.ElementKeyText(i).substr(1))), a.ElementAt(i)) << c.sets;
        for (int k : c.missing) EXPECT_THROW(a.Find(k), EQL_HostError) << c.sets << " " << k;
    }
}

TEST(QuickLookups, AStandInsArrayMakesEachElementItIsAddressedAtUntilSetsSizeIt) {
    // As a tool's stand-in for an enclosing model's array over sets it does not have.
    RealsByInteger a;
    a.MakeElementsWhenAddressed();
    EQL_Type* nine = a.Find(9);
    ASSERT_NE(nine, nullptr);
    EXPECT_EQ(nine->KeyText(), "(9)");
    for (int k = 100; k >= 1; --k) a.Find(k);  // enough to make the index grow
    EXPECT_EQ(a.ElementCount(), 100);
    EXPECT_EQ(a.Find(9), nine);  // the same element again, not a second one
    for (int k = 1; k <= 100; ++k) EXPECT_EQ(a.Find(k)->KeyText(), "(" + std::to_string(k) + ")");
    EXPECT_EQ(a.ElementCount(), 100);
    EXPECT_EQ(a.ElementKeyText(0), "(9)");
    EXPECT_EQ(a.ElementKeyText(1), "(100)");
    // Sized by a set, it holds the set's elements alone.
    EQL_INTEGERSET keys(true);
    AssignSet(keys, "1\"2\"");
    a.SetDim(keys);
    EXPECT_EQ(a.ElementCount(), 2);
    EXPECT_THROW(a.Find(9), EQL_HostError);
}

TEST(QuickLookups, StringKeysMatchWithoutRegardToCaseWhateverTheOrder) {
    eqx::Flowsheet fs;
    fs.SetComponents({"Water", "Methanol", "Ethanol"});
    fs.RegisterFactory("PROBE", [] {
        auto* p = new kt::ProbeModel;
        p->AddRef();
        return p;
    });
    auto& m = static_cast<kt::ProbeModel&>(fs.Create("PROBE", "M1"));
    fs.Build();
    const std::vector<std::pair<const char*, const char*>> lookups = {
        {"Water", "(Water)"},     {"Methanol", "(Methanol)"}, {"ETHANOL", "(Ethanol)"},  {"water", "(Water)"},
        {"Ethanol", "(Ethanol)"}, {"ethanol", "(Ethanol)"},   {"METHANOL", "(Methanol)"}};
    for (const auto& [key, text] : lookups) EXPECT_EQ(m.ZIN.Find(key)->KeyText(), text) << key;
    EXPECT_EQ(m.ZIN.TryFindKeys(nullptr, 0), nullptr);
    const EQL_ArrayKey wrong = EQL_ArrayKey::I(1);
    EXPECT_EQ(m.ZIN.TryFindKeys(&wrong, 1), nullptr);  // an integer is not a component's name
}

TEST(QuickLookups, AnArrayAssignedFromAnotherTakesEachValueAtItsKeys) {
    // The target's set holds the source's names in the other order, in other case, and one name
    // more: each element takes the value of the source's element at its key, the extra one keeps
    // its own. Sources of few elements are read in order, larger ones through their index.
    struct RealsByName : EQL_BASE_S {
        EQL_Type* NewElement() override { return new EQL_REALPARAMETER(true); }
    };
    auto valueAt = [](RealsByName& a, const std::string& key) { return static_cast<EQL_VarParamProp*>(a.Find(key.c_str()))->Real(); };
    for (int count : {2, 40}) {
        std::vector<std::string> names, otherOrder{"EXTRA"};
        for (int k = 0; k < count; ++k) names.push_back(std::string(1, static_cast<char>('A' + k % 26)) + std::to_string(k));
        for (auto it = names.rbegin(); it != names.rend(); ++it) {
            std::string lower = *it;
            lower[0] = static_cast<char>(lower[0] - 'A' + 'a');
            otherOrder.push_back(lower);
        }
        EQL_STRINGSET sourceKeys(true), targetKeys(true);
        EQL_Value sourceNames(ZQValue::StringSetOf(names), eqx::kUserSource),
            targetNames(ZQValue::StringSetOf(otherOrder), eqx::kUserSource);
        ASSERT_EQ(sourceKeys.Assign(&sourceNames), EQL_Assign_Ok);
        ASSERT_EQ(targetKeys.Assign(&targetNames), EQL_Assign_Ok);
        RealsByName source, target;
        source.SetDim(sourceKeys);
        target.SetDim(targetKeys);
        ASSERT_EQ(target.ElementCount(), count + 1);
        for (int k = 0; k < count; ++k) {
            EQL_Value v(10.0 * k + 1.5, eqx::kUserSource);
            ASSERT_EQ(static_cast<EQL_VarParamProp*>(source.Find(names[static_cast<size_t>(k)].c_str()))->Assign(&v), EQL_Assign_Ok);
        }
        for (const std::string& key : otherOrder) {
            EQL_Value v(-7.0, eqx::kUserSource);
            ASSERT_EQ(static_cast<EQL_VarParamProp*>(target.Find(key.c_str()))->Assign(&v), EQL_Assign_Ok);
        }
        target = source;
        for (int k = 0; k < count; ++k) EXPECT_EQ(valueAt(target, names[static_cast<size_t>(k)]), 10.0 * k + 1.5) << count << " " << k;
        EXPECT_EQ(valueAt(target, "EXTRA"), -7.0) << count;
        EXPECT_EQ(target.ElementCount(), count + 1);
        EXPECT_EQ(valueAt(source, names.back()), 10.0 * (count - 1) + 1.5) << count;  // the source as it was
    }
}

TEST(SideRecords, ACopyTakesTheRenamesAndEachObjectKeepsItsOwn) {
    EQL_REALPARAMETER a(true);
    a.ExternalsMap("X\0Y\0");
    EQL_REALPARAMETER b(a);
    EQL_REALPARAMETER c(true);
    c = a;
    a.ExternalsMap(nullptr);
    EXPECT_STREQ(a.RenamedExternal("X"), "X");
    EXPECT_STREQ(b.RenamedExternal("x"), "Y");
    EXPECT_STREQ(c.RenamedExternal("X"), "Y");
    c = a;  // an object without renames clears them
    EXPECT_STREQ(c.RenamedExternal("X"), "X");
    EXPECT_STREQ(b.RenamedExternal("X"), "Y");
}

// ---- taking back model values ----

// Fixes X and sets its lower bound while `fix` holds.
class Switching : public EQL_GENERICMODEL {
public:
    Switching() : EQL_GENERICMODEL(false), X(true) {
        EQL_GENERICMODEL::Construct();
        X.AddProperty(this, "X", nullptr, EQL_Direction_None, false);
    }
    int ExecuteAssignments(int level, int source) override {
        if (fix) {
            EQL_Value fixed(EQL_SpecType_Fixed, source, level, 1);
            X.SPEC().Assign(&fixed);
            EQL_Value lower(1.5, source, level, 2);
            X.LOWER().Assign(&lower);
        }
        return 0;
    }
    bool fix = true;
    EQL_PRESSURE X;
};

TEST(TakingBack, AttributeValuesOfAnAssignmentNoLongerMadeGoBackToTheirDefaults) {
    eqx::Flowsheet fs;
    fs.RegisterFactory("SWITCHING", [] {
        auto* p = new Switching;
        p->AddRef();
        return p;
    });
    auto& m = static_cast<Switching&>(fs.Create("SWITCHING", "M1"));
    const double defaultLower = m.X.EQL_LOWERValue();
    fs.SetValue("M1.X.UPPER", "40");
    for (bool fix : {true, false, true, true, false, false}) {
        m.fix = fix;
        fs.ExecuteAssignments();
        EXPECT_EQ(m.X.CurrSpec(), fix ? EQL_SpecType_Fixed : EQL_SpecType_Free) << fix;
        EXPECT_DOUBLE_EQ(m.X.EQL_LOWERValue(), fix ? 1.5 : defaultLower) << fix;
        EXPECT_DOUBLE_EQ(m.X.EQL_UPPERValue(), 40.0);  // the user's value stays
    }
}

TEST(TakingBack, ACopiedVariableKeepsItsOwnAttributes) {
    EQL_PRESSURE a(true);
    EQL_Value lower(2.0, eqx::kUserSource);
    a.LOWER().Assign(&lower);
    EQL_PRESSURE b(a);
    EXPECT_DOUBLE_EQ(b.EQL_LOWERValue(), 2.0);
    EXPECT_NE(&b.LOWER(), &a.LOWER());
    EQL_Value other(3.0, eqx::kUserSource);
    b.LOWER().Assign(&other);
    EXPECT_DOUBLE_EQ(a.EQL_LOWERValue(), 2.0);
    EXPECT_DOUBLE_EQ(b.EQL_LOWERValue(), 3.0);
    EQL_PRESSURE c(true);
    c = b;
    EXPECT_DOUBLE_EQ(c.EQL_LOWERValue(), 3.0);
    EXPECT_NE(&c.LOWER(), &b.LOWER());
}

// Gives A a value and copies it into B while `copy` holds.
class Copying : public EQL_GENERICMODEL {
public:
    Copying() : EQL_GENERICMODEL(false), A(true), B(true) {
        EQL_GENERICMODEL::Construct();
        A.AddProperty(this, "A", nullptr, EQL_Direction_None, false);
        B.AddProperty(this, "B", nullptr, EQL_Direction_None, false);
    }
    int ExecuteAssignments(int level, int source) override {
        if (copy) {
            EQL_Value seven(7.0, source, level, 1);
            A.Assign(&seven);
            B = A;
        }
        return 0;
    }
    bool copy = true;
    EQL_REALPARAMETER A, B;
};

TEST(TakingBack, AModelsValueCopiedInAnAssignmentNoLongerMadeGoesBackToTheDefault) {
    eqx::Flowsheet fs;
    fs.RegisterFactory("COPYING", [] {
        auto* p = new Copying;
        p->AddRef();
        return p;
    });
    auto& m = static_cast<Copying&>(fs.Create("COPYING", "M1"));
    const double before = m.B.Real();
    ASSERT_NE(before, 7.0);
    for (bool copy : {true, false, true, true, false, false}) {
        m.copy = copy;
        fs.ExecuteAssignments();
        EXPECT_DOUBLE_EQ(m.A.Real(), copy ? 7.0 : before) << copy;
        EXPECT_DOUBLE_EQ(m.B.Real(), copy ? 7.0 : before) << copy;
    }
}

// ---- the routine registry ----

class OneInOneOut : public EQL_ProcedureTemplate<OneInOneOut, 1, 1, 0, EQL_ProcedureType_F, 1> {
    EQL_PROCEDURE_DECLARE(OneInOneOut)
};
EQL_PROCEDURE_DEFINE(OneInOneOut, "ZQ55IF_registryprobe", "RegistryProbeLib", (1), (4, 4), ())

template <int shift>
void AddShift(double* in, int*, double* out, int*, int* inOff, int* outOff, int* iFail, int*, double*, int*, double*, int*, int*, int*) {
    eqx::StoreReal(out + outOff[0] - 1, eqx::LoadReal(in + inOff[0] - 1) + shift);
    *iFail = 0;
}

TEST(RoutineRegistry, ABindingCallsWhatTheRegistryHoldsAtTheTime) {
    EQL_REALVARIABLE x(true), y(true);
    EQL_ModelTypeEx model;
    auto* b = new OneInOneOut(false, 0);
    for (int pass = 0; pass < 2; ++pass) {
        b->Argument(x);
        b->Argument(y);
        b->LastArgument();
    }
    model.BeginEmission(4);
    int* rows = model.PatternRows();
    int* cols = model.PatternCols();
    int index = 0;
    b->CreateEquationsAndSetGroup(1, 1, rows, cols, index, &model, "EQL_Eqn1", 0);
    b->Release();

    // Each step moves x, so that the binding calls again, then changes the registry.
    struct Step {
        void (*change)();
        int result;    // 0, or the failure the call reports
        double shift;  // y - residual - x when the call succeeds
    };
    const Step steps[] = {
        {[] {}, eqx::kProcNotAvailable, 0},
        {[] { eqx::RegisterProcedure("RegistryProbeLib", "ZQ55IF_registryprobe", &AddShift<1>); }, 0, 1},
        {[] {}, 0, 1},
        {[] { eqx::RegisterProcedure("registryprobelib", "ZQ55IF_registryprobe", &AddShift<2>); }, 0, 2},
        {[] { eqx::SetProcedureLibraryCompatibility("RegistryProbeLib", 0); }, eqx::kProcNotAvailable, 0},
        {[] { eqx::SetProcedureLibraryCompatibility("RegistryProbeLib", 2); }, 0, 2},
        {[] { eqx::UnregisterProcedure("RegistryProbeLib", "ZQ55IF_registryprobe"); }, eqx::kProcNotAvailable, 0},
        {[] { eqx::RegisterProcedure("RegistryProbeLib", "ZQ55IF_registryprobe", &AddShift<3>); }, 0, 3},
    };
    double at = 1.0;
    for (const Step& s : steps) {
        s.change();
        at += 1.0;
        x.SetCurrentValue(at);
        double residual = 0.0;
        int n = 0;
        EXPECT_EQ(b->Residuals(&residual, n), s.result) << at;
        if (s.result == 0) {
            EXPECT_DOUBLE_EQ(y.Real() - residual - at, s.shift) << at;
        }
    }
    eqx::UnregisterProcedure("RegistryProbeLib", "ZQ55IF_registryprobe");
}

}  // namespace lookup_and_cache_test
