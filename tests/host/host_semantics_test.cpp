// The host semantics the models rely on.
#include <gtest/gtest.h>

#include <vector>

#include "support/host_fixture.h"

namespace host_semantics_test {

struct FlowsheetWithProbe : ::testing::Test {
    eqx::Flowsheet fs;
    kt::ProbeModel* m = nullptr;
    void SetUp() override {
        fs.SetComponents({"Water", "Methanol"});
        fs.RegisterFactory("PROBE", [] { auto* p = new kt::ProbeModel; p->AddRef(); return p; });
        m = static_cast<kt::ProbeModel*>(&fs.Create("probe", "M1"));
    }
};

// ---- values and precedence ----

TEST(Precedence, UserOutranksModelAndLaterOutranksEarlierWithinOnePass) {
    using P = eqx::Provenance;
    auto model = [](unsigned source, unsigned level, int stmt) {
        P p;
        p.kind = P::Model;
        p.source = source;
        p.level = level;
        p.statement = stmt;
        return p;
    };
    P user;
    user.kind = P::User;
    P typeDefault;
    typeDefault.kind = P::TypeDefault;
    struct Case {
        P incoming, current;
        bool wins;
    } cases[] = {
        {model(7, 10, 1), typeDefault, true},      // a model default replaces the type's default
        {user, model(7, 10, 1), true},              // the user wins over a model
        {model(7, 10, 3), user, false},             // a model never replaces the user's value
        {model(7, 10, 5), model(7, 10, 2), true},   // same pass: the later assignment wins
        {model(7, 9, 5), model(7, 10, 2), false},   // a base class (one level lower) does not override
        {model(3, 10, 1), model(7, 10, 1), false},  // another model's default does not replace the first
        {model(3, 11, 1), model(7, 10, 1), true},   // an enclosing model outranks its sub-model
    };
    for (const auto& c : cases) EXPECT_EQ(eqx::Supersedes(c.incoming, c.current), c.wins);
}

TEST_F(FlowsheetWithProbe, UserValueSurvivesTheModelsDefaultAndTagsAreKept) {
    fs.SetValue("M1.FIN", "7.5");
    fs.Build();
    EXPECT_DOUBLE_EQ(m->FIN.Real(), 7.5);
    EXPECT_EQ(m->FIN.Provenance().kind, eqx::Provenance::User);
    // PIN's specification comes from statement 3 of M1's pass, tagged with M1 as the source.
    auto& spec = m->PIN.SPEC();
    EXPECT_EQ(m->PIN.CurrSpec(), EQL_SpecType_Fixed);
    EXPECT_EQ(spec.Provenance().kind, eqx::Provenance::Model);
    EXPECT_EQ(spec.Provenance().statement, 3);
    EXPECT_EQ(spec.Provenance().source, m->Serial());
}

TEST_F(FlowsheetWithProbe, ValuesOfTheWrongKindAreRefusedWithAClearError) {
    struct Case {
        const char* path;
        const char* text;
        const char* message;
    } cases[] = {
        {"M1.FIN", "lots", "wrong kind"},
        {"M1.NC", "2.5", "wrong kind"},
        {"M1.MODE", "Perhaps", "not one of the valid values"},
        {"M1.NOSUCH", "1", "has no property NOSUCH"},
        {"M2.FIN", "1", "no object or global named M2"},
        {"M1.PIN.SPEC", "Loose", "wrong kind"},
    };
    for (const auto& c : cases) {
        try {
            fs.SetValue(c.path, c.text);
            ADD_FAILURE() << c.path << " accepted " << c.text;
        } catch (const EQL_HostError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
    fs.SetValue("M1.MODE", "yes");  // valid options match without regard to case
    EXPECT_STREQ(m->MODE.String(), "yes");
    // The solver's write to a property that holds no real: taken where the value is one of its kind,
    // refused, and the value kept, where it is not.
    m->NC.SetCurrentValue(3.0);
    EXPECT_EQ(m->NC.Integer(), 3);
    try {
        m->NC.SetCurrentValue(2.5);
        ADD_FAILURE() << "an integer took 2.5";
    } catch (const EQL_HostError& e) {
        EXPECT_NE(std::string(e.what()).find("M1.NC' cannot hold the real value 2.5"), std::string::npos) << e.what();
    }
    EXPECT_EQ(m->NC.Integer(), 3);
}

// ---- case-insensitive compare and lookup ----

TEST_F(FlowsheetWithProbe, NamesAndKeysMatchWithoutRegardToCase) {
    EXPECT_EQ(ZQValue::CompareCI("Vapor", "VAPOR"), 0);
    EXPECT_NE(ZQValue::CompareCI("Vapor", "Vapour"), 0);
    EXPECT_EQ(m->FindProperty("fin"), &m->FIN);
    fs.Build();
    EXPECT_EQ(&fs.Resolve("m1.zin(WATER)"), m->ZIN.Find("water"));
    EXPECT_EQ(&fs.Resolve("M1.PIN.spec"), &m->PIN.SPEC());
}

// ---- sets ----

TEST(Sets, AlgebraAndLiterals) {
    EQL_StrSetValue a("Liquid\"Solid\"Vapor\"");
    EQL_StrSetValue b("VAPOR\"Gas\"");
    ZQValue inter = a;
    inter *= b;
    EXPECT_EQ(inter, ZQValue::StringSetOf({"Vapor"}));
    ZQValue uni = a;
    uni += b;
    EXPECT_EQ(uni.SetSize(), 4);  // "VAPOR" is already there
    ZQValue diff = a;
    diff -= b;
    EXPECT_EQ(diff, ZQValue::StringSetOf({"Liquid", "Solid"}));
    EXPECT_TRUE(a >= "solid");
    EXPECT_FALSE(a >= "Gas");
    EXPECT_EQ(ZQValue::StringSetOf({"B", "A"}), ZQValue::StringSetOf({"a", "b"}));  // order and case do not matter

    EXPECT_EQ(EQL_StrSetValue("Liquid-FreeWater\"Liquid-Liquid\"").SetSize(), 2);
    EXPECT_EQ(EQL_StrSetValue(nullptr).SetSize(), 0);
    EXPECT_EQ(EQL_IntSetValue("1\":4\"").Integers(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(EQL_IntSetValue("2\"5\":7\"").Integers(), (std::vector<int>{2, 5, 6, 7}));
    EXPECT_EQ(EQL_IntSetValue(1, 0).SetSize(), 0);
    EXPECT_EQ(EQL_IntSetValue(1, 3).Integers(), (std::vector<int>{1, 2, 3}));
    EXPECT_THROW(EQL_StrSetValue("A\"B"), EQL_HostError);     // last element without its quote
    EXPECT_THROW(EQL_IntSetValue(":4\""), EQL_HostError);     // a range without a start
    EXPECT_THROW(EQL_IntSetValue("1\"x\""), EQL_HostError);
    EXPECT_THROW(ZQValue(3) += 4, EQL_HostError);             // set algebra on a scalar
    EXPECT_THROW(a.String(3), EQL_HostError);
}

TEST(Sets, InternalIndexSetsAreFilledThroughTheContainer) {
    kt::ProbeModel m;
    EQL_INTEGERSET range;
    EQL_IntSetValue one_to_four("1\":4\"");
    EQL_Value v0(one_to_four, 9, 10, 5);
    m.InitialiseInternalIndexSet(range, &v0, 0);
    EXPECT_EQ(range.Contents().Integers(), (std::vector<int>{1, 2, 3, 4}));
    EQL_Value v1(one_to_four, 9, 10, 5);
    m.InitialiseInternalIndexSet(range, &v1, 1);  // the second round repeats the same contents
    EXPECT_EQ(range.Size(), 4);
    EXPECT_EQ(m.InternalIndexSetCalls(), 2);
    EXPECT_THROW(m.InitialiseInternalIndexSet(range, &v1, 2), EQL_HostError);
}

// ---- arrays ----

TEST_F(FlowsheetWithProbe, ArraysFollowTheirIndexSetsAndKeepSurvivingElements) {
    fs.Build();
    ASSERT_EQ(m->ZIN.ElementCount(), 2);
    fs.SetValue("M1.ZIN(Water)", "0.9");
    auto* water = m->ZIN.Find("Water");
    fs.SetComponents({"Methanol", "Water", "Ethanol"});
    EXPECT_EQ(m->ZIN.ElementCount(), 3);
    EXPECT_EQ(m->ZIN.Find("WATER"), water);  // the same element, with its value
    EXPECT_DOUBLE_EQ(m->ZIN("Water").Real(), 0.9);
    EXPECT_EQ(m->ZIN.ElementKeyText(0), "(Methanol)");  // order follows the set
    fs.SetComponents({"Ethanol"});
    EXPECT_EQ(m->ZIN.ElementCount(), 1);
}

TEST_F(FlowsheetWithProbe, AComponentListGivenANameFollowsTheFlowsheetsListOfThatName) {
    fs.SetComponents({"COAL", "ASH"}, "NC1");
    fs.SetValue("M1.ComponentList", "nc1");
    fs.Build();
    EXPECT_EQ(m->ComponentList()->ListName(), "nc1");
    ASSERT_EQ(m->ZIN.ElementCount(), 2);
    EXPECT_EQ(m->ZIN.ElementKeyText(0), "(COAL)");
    fs.SetComponents({"COAL", "ASH", "CHAR"}, "NC1");
    EXPECT_EQ(m->ZIN.ElementCount(), 3);
    EXPECT_STREQ(m->ComponentList()->String(), "nc1");  // the value shown is the name

    // A set literal is still a set of components; a list the flowsheet lacks is a clear error.
    fs.SetValueOf("M1.ComponentList", ZQValue(EQL_StrSetValue("Water\"")));
    EXPECT_EQ(m->ZIN.ElementCount(), 1);
    fs.SetValue("M1.ComponentList", "NC9");
    try {
        m->ZIN.ElementCount();
        FAIL();
    } catch (const EQL_HostError& e) {
        EXPECT_STREQ(e.what(), "the flowsheet has no component list NC9");
    }
}

TEST_F(FlowsheetWithProbe, AMissingElementIsAClearErrorNamingArrayAndKeys) {
    fs.Build();
    try {
        m->ZIN.Find("Benzene");
        FAIL();
    } catch (const EQL_HostError& e) {
        EXPECT_STREQ(e.what(), "array 'M1.ZIN' has no element (Benzene)");
    }
    LatheArrayS<EQL_MOLEFRACTION> unsized;
    EXPECT_THROW(unsized.Find("Water"), EQL_HostError);
    EXPECT_THROW(fs.Resolve("M1.IN_F(S9).F"), EQL_HostError);
}

// ---- multiports and the flowsheet fixture ----

TEST_F(FlowsheetWithProbe, StreamsConnectToAMultiportAndPortsFollowTheModelsComponents) {
    fs.Connect("M1.IN_F", "S1");
    fs.Connect("M1.IN_F", "S2");
    EXPECT_THROW(fs.Connect("M1.IN_F", "s1"), EQL_HostError);  // already connected
    fs.Build();
    EXPECT_EQ(m->NC.Integer(), 2);
    auto& s2 = m->IN_F("S2");
    EXPECT_EQ(s2.Z.ElementCount(), 2);
    EXPECT_TRUE(s2.RT.IsMatched());  // a connected port's variables are matched
    fs.SetValue("M1.IN_F(S2).F", "3");
    EXPECT_DOUBLE_EQ(s2.F.Real(), 3.0);
    EXPECT_EQ(s2.Path(), "M1.IN_F(S2)");
    m->IN_F.Disconnect("S1");
    fs.Build();
    EXPECT_EQ(m->NC.Integer(), 1);
}

TEST_F(FlowsheetWithProbe, ASinglePortIsConnectedByItsPathOnce) {
    auto* port = new EQL_HEATPORT(true);
    port->AddRef();
    fs.Adopt(port, "H1");  // the flowsheet takes the reference over
    EXPECT_FALSE(port->IsConnected());
    EXPECT_EQ(&fs.Connect("H1", "Q1"), port);
    EXPECT_TRUE(port->IsConnected());
    struct Case {
        const char* path;
        const char* stream;
        const char* message;
    } refused[] = {
        {"H1", "Q2", "port 'H1' is already connected"},
        {"M1.FIN", "Q2", "M1.FIN is neither a port nor a multiport"},
        {"M1.IN_F", "S(1)", "stream name \"S(1)\" holds '('"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.path);
        try {
            fs.Connect(c.path, c.stream);
            ADD_FAILURE() << "connected";
        } catch (const EQL_HostError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST_F(FlowsheetWithProbe, ADollarBeforeTheLastMemberNamesAVariablesTimeDerivative) {
    fs.Build();
    EXPECT_EQ(&fs.Resolve("M1.$FIN"), &m->FIN.DERIVATIVE());
    auto* water = static_cast<EQL_REALVARIABLE*>(m->ZIN.Find("Water"));
    EXPECT_EQ(&fs.Resolve("m1.$zin(WATER)"), &water->DERIVATIVE());
    fs.SetValue("M1.$FIN", "2.5");
    EXPECT_DOUBLE_EQ(m->FIN.DERIVATIVE().Real(), 2.5);
    EXPECT_DOUBLE_EQ(m->FIN.Real(), 5.0);  // the variable keeps its own value
    struct Case {
        const char* path;
        const char* message;
    } refused[] = {
        {"M1.$NC", "\"M1.$NC\" names the time derivative of 'M1.NC', which has none"},
        {"M1.$EPS", "\"M1.$EPS\" names the time derivative of 'EPS', which has none"},
        {"M1.$NOSUCH", "'M1' has no property NOSUCH"},
        {"M1.$PIN.SPEC", "only the last member may be a time derivative"},
        {"M1.$", "no variable after '$'"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.path);
        try {
            fs.SetValue(c.path, "1");
            ADD_FAILURE() << "set";
        } catch (const EQL_HostError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST_F(FlowsheetWithProbe, GlobalsAreSharedByEveryModelOfTheFlowsheet) {
    auto& second = fs.Create("PROBE", "M2");
    fs.Build();
    auto* eps = fs.FindGlobal("EPS");
    ASSERT_NE(eps, nullptr);
    EXPECT_EQ(static_cast<kt::ProbeModel&>(second).EPS.GlobalLink(), eps);
    EXPECT_EQ(m->EPS.GlobalLink(), eps);
    EXPECT_DOUBLE_EQ(static_cast<EQL_VarParamProp*>(eps)->Real(), 1e-5);
    fs.SetValue("EPS", "0.001");  // a global by its own name
    fs.Build();
    EXPECT_DOUBLE_EQ(static_cast<EQL_VarParamProp*>(eps)->Real(), 0.001);
}

TEST(Holders, UnboundHoldersRaiseInsteadOfDereferencingNull) {
    kt::ProbeModel detached;  // in no flowsheet
    EXPECT_THROW(detached.EPS.GlobalLink(), EQL_HostError);
    EQL_ExternalBase external(nullptr);
    external.AddProperty(&detached, "HOLDUP", nullptr, EQL_Direction_None, false);
    EXPECT_FALSE(external.Enclosed());
    EXPECT_THROW(external.ExternalLink(), EQL_HostError);
    EQL_VirtualBase virt(nullptr);
    EXPECT_THROW(virt.VirtualLink(), EQL_HostError);
    // An untyped reference can stand for any object, and for nothing it is not bound to.
    EXPECT_TRUE(external.Accepts(&detached));
    EXPECT_FALSE(external.Accepts(nullptr));
}

// ---- codes ----

TEST(HostCodes, DirectionsSpecificationsAndPortKindsAreTheNumbersTheHostReads) {
    // A model library hands these to the host as numbers: a library built with other ones would
    // register its ports and fix its variables wrongly.
    struct Case {
        const char* code;
        int value, number;
    };
    for (const Case& c : std::vector<Case>{{"no direction", EQL_Direction_None, 0},
                                           {"input port", EQL_Direction_Input, 4},
                                           {"output port", EQL_Direction_Output, 8},
                                           {"free", EQL_SpecType_Free, 1},
                                           {"initial", EQL_SpecType_Initial, 2},
                                           {"fixed", EQL_SpecType_Fixed, 4},
                                           {"rate initial", EQL_SpecType_RateInitial, 8},
                                           {"material port", EQL_HostPortType_Material, 0},
                                           {"material port with polymer attributes", EQL_HostPortType_MaterialPolymer, 1},
                                           {"heat port", EQL_HostPortType_Heat, 2},
                                           {"main port", EQL_HostPortType_Main, 4}})
        EXPECT_EQ(c.value, c.number) << c.code;
}

TEST(HostCodes, ValueKindsAreTheCodesTheHostReads) {
    // A model reads a value's kind as a number: bit 8 a set, 5 one string, 2 one integer.
    struct Case {
        const char* kind;
        ZQValue value;
        int code;
    };
    for (const Case& c : std::vector<Case>{{"nothing", ZQValue(), 0},
                                           {"logical", ZQValue(true), 1},
                                           {"integer", ZQValue(7), 2},
                                           {"real", ZQValue(2.5), 3},
                                           {"string", ZQValue("A"), 5},
                                           {"integer set", ZQValue::IntegerSetOf({1, 2}), 10},
                                           {"string set", ZQValue::StringSetOf({"A"}), 13},
                                           {"empty string set", ZQValue::EmptyStringSet(), 13}})
        EXPECT_EQ(c.value.ValueType(), c.code) << c.kind;
}

// ---- allocator and reference counting ----

TEST(Allocator, FailureInjectionAndCounts) {
    eqx::ResetAllocatorStats();
    eqx::FailNextAllocations(2);
    EXPECT_EQ(MyAllocate(16), nullptr);
    EXPECT_EQ(new EQL_REALPARAMETER(true), nullptr);  // a host object's new-expression reports null
    void* block = MyAllocate(0);
    EXPECT_NE(block, nullptr);
    MyFree(block);
    MyFree(nullptr);
    auto s = eqx::Allocator();
    EXPECT_EQ(s.failures, 2);
    EXPECT_EQ(s.allocations, 1);
    EXPECT_EQ(s.frees, 1);
    EXPECT_EQ(s.nullFrees, 1);
}

TEST(ReferenceCounting, TheLastReleaseDeletesThroughTheHostAllocator) {
    eqx::ResetAllocatorStats();
    auto* p = new EQL_REALPARAMETER(true);
    long made = eqx::Allocator().allocations;
    EXPECT_EQ(p->AddRef(), 1u);
    EXPECT_EQ(p->AddRef(), 2u);
    EXPECT_EQ(p->Release(), 1u);
    EXPECT_EQ(eqx::Allocator().frees, 0);
    EXPECT_EQ(p->Release(), 0u);
    EXPECT_EQ(eqx::Allocator().frees, made);  // the object and everything it allocated
    EQL_REALPARAMETER local(true);
    EXPECT_THROW(local.Release(), EQL_HostError);  // no reference to drop
}

}  // namespace host_semantics_test
