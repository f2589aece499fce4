// The tank-reactor base: its options and registrations, assignments by option, the equation structure of
// each configuration, and residuals at hand-computed points (with time and delays through the
// evaluator's context).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Lathe51/procedures.h"
#include "models/reactor/reactorbase.h"
#include "procedures/procedure_fixture.h"
#include "support/built_model.h"

namespace reactorbase_test {

using kt::Cat;
using kt::Numbered;
using kt::NumberOf;
using kt::ResidualAt;
using Values = kt::Settings;
using kt::With;
using Streams = std::vector<std::string>;

// What distinguishes one reactor under test from the next. The defaults give one feed, components
// A and B, no heat streams and an unconnected heat outlet, so a test names just what it changes.
// Designated initialisers must follow the declaration order, so reordering these fields breaks the
// callers.
struct Config {
    // Keyed by option name or by variable path, such as "RTYPE" or "IN_F(S1).P", with the value as
    // text.
    Values values;
    Streams feeds = {"S1"};
    Streams heat = {};
    std::vector<std::string> components = {"A", "B"};
    // Kept apart from the stream lists because the outlet port is marked connected directly,
    // without a stream behind it.
    bool outletHeatConnected = false;
};

// Builds, connects and runs in that order, because the specifications and equations chosen during
// the run depend on the connections. The caller owns the result and must keep it alive while using
// a reference taken from As.
std::unique_ptr<kt::Built> Reactor(const Config& s) {
    auto b = std::make_unique<kt::Built>("REACTORBASE", s.components);
    // The list may be empty; the configuration without a feed is built this way and still expects
    // the reactor's full set of equations.
    b->Connect("IN_F", s.feeds);
    b->Connect("IN_HS", s.heat);
    // Must come before Run: with an entering heat stream under constant duty, this flag decides
    // whether QR is left free (statement 53) or fixed (statement 54).
    if (s.outletHeatConnected) b->As<EQL_REACTORBASE>().OUT_HS.SetConnected(true);
    b->Run(s.values);
    return b;
}

// The names of the model's own equations (numbers from 10 on), every branch included, in emission order.
std::vector<std::string> OwnEquations(kt::Built& b) {
    // The mixer's equations end at "EQL_Eqn9", so the threshold of 10 drops them and the expected
    // lists need not change with the number of feeds.
    return kt::EquationNames(b, [](int n) { return n >= 10; });
}

// A procedure call's equations, one per output.
std::vector<std::string> Call(int number, int outputs) {
    std::vector<std::string> out;
    // Outputs count from 1: Call(58, 2) gives "EQL_Eqn58[1]" and "EQL_Eqn58[2]", while an ordinary
    // equation has no bracket.
    for (int o = 1; o <= outputs; ++o) out.push_back("EQL_Eqn" + std::to_string(number) + "[" + std::to_string(o) + "]");
    return out;
}

// Reduces heat transfer to the single equation "EQL_Eqn80", so tests of other parts of the reactor
// need no duty ramp or heating-medium data.
const Values kConstantTemperature = {{"HEATOPT", "Constant temperature"}};

// ---- options and registration ----

TEST(ReactorBase, TheReactorTypeOption) {
    // The reactor-type option: "Instantaneous" until assigned, three valid values, defaults shared.
    EQL_REACTORTYPE_REACTORBASE fresh(true), other(true);
    EXPECT_STREQ(fresh.String(), "Instantaneous");
    const ZQValue& valid = fresh.EQL_VALIDValue();
    EXPECT_EQ(valid.SetSize(), 3);
    // On a set value, >= asks whether the set contains the name. Together with the size of 3
    // checked above, this pins the set exactly.
    for (const char* v : {"CSTR", "Instantaneous", "PFR"}) EXPECT_TRUE(valid >= v) << v;
    EXPECT_EQ(fresh.EQL_DefaultVALID(), other.EQL_DefaultVALID());
    EXPECT_EQ(fresh.EQL_DefaultVALUE(), other.EQL_DefaultVALUE());
}

// Positions are taken relative to "IN_F", the last of the mixer's properties, so the reactor's own
// entries are checked as one block that follows the inherited ones.
TEST(ReactorBase, PropertiesFollowTheMixersAndPortsAreMarked) {
    auto bp = Reactor({});
    auto& r = bp->As<EQL_REACTORBASE>();
    const auto& entries = r.Properties();
    // Zero stands for "not found". The loop keeps the last match, and the assertion after it stops
    // the test before positions are derived from a missing entry.
    size_t mixerLast = 0;
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i].name == "IN_F") mixerLast = i;
    ASSERT_GT(mixerLast, 0u);
    EXPECT_EQ(entries[mixerLast - 8].name, "EPS");
    // An assertion rather than an expectation, because the lookups below index past mixerLast;
    // with 127 entries behind it, mixerLast + 16 is in range.
    ASSERT_EQ(entries.size() - mixerLast - 1, 127u);
    EXPECT_EQ(entries[mixerLast + 1].name, "DEL_PL");
    EXPECT_EQ(entries[mixerLast + 1].kind, EQL_PropertyEntry::Global);
    EXPECT_EQ(entries[mixerLast + 16].name, "TIMESCALER");
    EXPECT_EQ(entries.back().name, "OUTPUTSIGNAL2");
    for (const auto& e : entries) {
        // The two heat ports share a port kind and differ in direction, so both properties are
        // checked on the same entry.
        if (e.name == "IN_HS" || e.name == "OUT_HS") {
            EXPECT_EQ(dynamic_cast<EQL_Type*>(e.object)->PortKind(), EQL_HostPortType_Heat) << e.name;
            EXPECT_EQ(e.direction, e.name == "IN_HS" ? EQL_Direction_Input : EQL_Direction_Output);
        }
        // The second signal ports are registered like the other properties but must stay out of
        // the export.
        if (e.name == "INPUTSIGNAL2" || e.name == "OUTPUTSIGNAL2") {
            EXPECT_FALSE(dynamic_cast<EQL_Type*>(e.object)->IsToBeExported()) << e.name;
        }
        if (e.name == "F_MAX") {
            EXPECT_EQ(e.description, "Flow rate upper limit (kmol/hr)");
        }
        if (e.name == "H") {
            EXPECT_EQ(e.description, "Total molar enthalpy");
        }
    }
}

// ---- assignments ----

TEST(ReactorBase, StartValuesParametersAndGlobals) {
    // Four components make the even start fraction 1 / 4 = 0.25, a value that differs from what
    // the default two components would give. The global time unit is set so that its arrival in
    // TIMESCALER can be seen below.
    auto bp = Reactor({.values = {{"GLOBALTIMESCALER", "60"}}, .components = {"A", "B", "C", "D"}});
    auto& r = bp->As<EQL_REACTORBASE>();
    // "A" and "D" are the first and last components, so an assignment that misses either end of
    // the set is caught.
    for (auto* array : {&r.ZTANK, &r.X, &r.X1, &r.X2, &r.Y, &r.YIN, &r.XIN, &r.X1IN, &r.X2IN, &r.ZDELAY, &r.Z_OUT})
        for (const char* c : {"A", "D"}) EXPECT_DOUBLE_EQ((*array)(c).Real(), 0.25) << array->Name() << "(" << c << ")";
    // Provenance records which numbered statement of the model made the assignment. Inserting or
    // reordering statements in the model therefore changes these expectations even where the
    // values stay the same.
    EXPECT_EQ(r.ZTANK("A").Provenance().statement, 25);
    EXPECT_EQ(r.ZDELAY("B").Provenance().statement, 34);
    EXPECT_EQ(r.Z_OUT("C").Provenance().statement, 36);
    // "AV" follows the global set of phase names, matched without regard to case.
    EXPECT_EQ(r.AV.ElementCount(), 3);
    for (const char* p : {"Liquid", "SOLID", "vapor"}) EXPECT_DOUBLE_EQ(r.AV(p).Real(), 1.0) << p;
    // Taken over from GLOBALTIMESCALER, set to 60 above.
    EXPECT_DOUBLE_EQ(r.TIMESCALER.Real(), 60.0);
    EXPECT_DOUBLE_EQ(r.MJ_TO_GJ.Real(), 0.001);
    EXPECT_STREQ(r.VSTYPE.String(), "Vertical");
    EXPECT_STREQ(r.HTYPE.String(), "Elliptical");
    // Together with the "Instantaneous" reactor type below, this is what a reactor built with no
    // settings gets; tests that omit HEATOPT rely on the constant duty.
    EXPECT_STREQ(r.HEATOPT.String(), "Constant duty");
    EXPECT_STREQ(r.LMTDSPEC.String(), "Countercurrent");
    EXPECT_STREQ(r.RTYPE.String(), "Instantaneous");
    EXPECT_EQ(r.UOM.Integer(), 1);
    // The negative sign matters: the draw tests below treat such a band as a fraction of the
    // volume range, so -0.001 is a thousandth of it.
    EXPECT_DOUBLE_EQ(r.DEL_VL.Real(), -0.001);
    EXPECT_DOUBLE_EQ(r.DEL_VU.Real(), -0.001);
    EXPECT_DOUBLE_EQ(r.AV_OUT.Real(), 1.0);
    // The bounds are symmetric because heat may flow either way; a lower bound of zero would
    // exclude cooling.
    EXPECT_DOUBLE_EQ(r.QHT.EQL_LOWERValue(), -1e10);
    EXPECT_DOUBLE_EQ(r.QHT.EQL_UPPERValue(), 1e10);
    // The model's own constant has six decimals. Expected values for equations that use it must be
    // computed with 3.141593, as the plug-flow geometry check does, since a tolerance of 1e-12
    // would expose full-precision pi.
    EXPECT_DOUBLE_EQ((*r.PI).Real(), 3.141593);
    // Slightly below zero, so the volume range starts under an empty tank. The draw tests choose
    // volumes such as 9.999 and 0.999 to make up for it and get round fractions.
    EXPECT_DOUBLE_EQ((*r.V_HEEL).Real(), -0.001);
    // Multiplies UA and a temperature difference in the heat-transfer equations: 200 * 0.0036 * 50
    // = 36.
    EXPECT_DOUBLE_EQ((*r.UCF6).Real(), 0.0036);
    // The base's assignments run one level lower.
    EXPECT_EQ(r.PDRIVEN.Provenance().level + 1, r.MJ_TO_GJ.Provenance().level);

    // No components: nothing to assign, and no division.
    auto ep = Reactor({.values = {}, .feeds = {}, .components = {}});
    // The start fraction divides by the number of components, so an empty set must leave the
    // arrays without elements and finish the run normally.
    EXPECT_EQ(ep->As<EQL_REACTORBASE>().ZTANK.ElementCount(), 0);
    EXPECT_EQ(ep->As<EQL_REACTORBASE>().MC.ElementCount(), 0);
}

// Reactor type, phases and pressure drive together decide whether the pressure P and the specified
// drop P_DROPR are fixed. The lower-case "cstr" row also shows that option values match without
// regard to case: taken as the default type, it would have P fixed.
TEST(ReactorBase, SpecificationsByReactorTypeAndPhases) {
    struct Case {
        const char* rtype;
        const char* phases;
        // Drives the global, from which the model takes its own flag. It has no effect on the
        // instantaneous reactor's drop, which stays free even when this is true.
        bool pdriven;
        bool pFixed, dropFixed;
        // The statement expected to have set P's specification; 0 skips that check, as in the rows
        // where P stays free.
        int pStatement;
    } cases[] = {
        {"Instantaneous", "Vapor-Liquid", true, true, false, 49}, {"cstr", "Vapor-Liquid", false, false, false, 0},
        {"CSTR", "Vapor-Liquid", true, false, true, 0},           {"CSTR", "Liquid-Only", false, true, false, 50},
        {"CSTR", "Liquid-FreeWater", true, true, true, 50},       {"PFR", "Vapor-Only", false, false, true, 0},
    };
    for (const auto& c : cases) {
        // A fresh reactor for each row, because the specifications are settled during the run and
        // a changed option would not be seen afterwards.
        auto bp = Reactor({.values = {{"RTYPE", c.rtype}, {"VALIDPHASES", c.phases}, {"GLOBALPDRIVEN", c.pdriven ? "true" : "false"}}});
        auto& r = bp->As<EQL_REACTORBASE>();
        const std::string label = std::string(c.rtype) + " " + c.phases + (c.pdriven ? " pdriven" : "");
        EXPECT_EQ(r.P.CurrSpec(), c.pFixed ? EQL_SpecType_Fixed : EQL_SpecType_Free) << label;
        EXPECT_EQ(r.P_DROPR.CurrSpec(), c.dropFixed ? EQL_SpecType_Fixed : EQL_SpecType_Free) << label;
        if (c.pStatement) {
            EXPECT_EQ(r.P.SPEC().Provenance().statement, c.pStatement) << label;
        }
        // A fixed specified drop selects the ramp; otherwise the drop is tied to it.
        const auto names = OwnEquations(*bp);
        // The drop equation follows the specification: a fixed P_DROPR feeds the ramp call
        // "EQL_Eqn95[1]", and a free one is determined by "EQL_Eqn96". Exactly one occurrence is
        // expected, so a duplicate fails as well as an omission.
        EXPECT_EQ(std::count(names.begin(), names.end(), c.dropFixed ? "EQL_Eqn95[1]" : "EQL_Eqn96"), 1) << label;
    }
}

// Under constant duty QR is fixed, unless heat streams enter and the outlet is unconnected; then
// the streams supply the duty and QR must be free. The dynamic option makes TMED_OUT an initial
// condition, because its balance contains that variable's derivative.
TEST(ReactorBase, SpecificationsByHeatTransferOption) {
    struct Case {
        const char* option;
        Streams heat;
        bool outletConnected;
        EQL_SpecType qr, tmedOut;
        // Zero means that no statement is checked, for the options that leave QR as it was.
        int qrStatement;
    } cases[] = {
        {"Constant duty", {}, false, EQL_SpecType_Fixed, EQL_SpecType_Free, 54},
        {"Constant duty", {"H1"}, false, EQL_SpecType_Free, EQL_SpecType_Free, 53},
        {"Constant duty", {"H1"}, true, EQL_SpecType_Fixed, EQL_SpecType_Free, 54},
        {"LMTD", {"H1"}, false, EQL_SpecType_Free, EQL_SpecType_Free, 0},
        {"Dynamic", {}, false, EQL_SpecType_Free, EQL_SpecType_Initial, 0},
    };
    for (const auto& c : cases) {
        auto bp = Reactor({.values = {{"HEATOPT", c.option}}, .heat = c.heat, .outletHeatConnected = c.outletConnected});
        auto& r = bp->As<EQL_REACTORBASE>();
        const std::string label =
            std::string(c.option) + " heat streams " + std::to_string(c.heat.size()) + (c.outletConnected ? " outlet" : "");
        EXPECT_EQ(r.QR.CurrSpec(), c.qr) << label;
        if (c.qrStatement) {
            EXPECT_EQ(r.QR.SPEC().Provenance().statement, c.qrStatement) << label;
        }
        EXPECT_EQ(r.TMED_OUT.CurrSpec(), c.tmedOut) << label;
        // The data of the heating medium stay fixed whichever option is chosen; the options differ
        // here in what they do to QR and TMED_OUT.
        for (auto* v : std::initializer_list<EQL_Variable*>{&r.T_MED, &r.UA, &r.TMED_IN, &r.HEATCP, &r.FL_MED, &r.MASS_MED, &r.LAMBDA_HEAT})
            EXPECT_EQ(v->CurrSpec(), EQL_SpecType_Fixed) << label << " " << v->Name();
    }
}

// ---- equation structure ----

TEST(ReactorBase, EquationsAndGroupsContinueAfterTheMixers) {
    // The stirred tank with vapour and liquid is used because its equations fill eight groups,
    // which gives the numbering something to carry over.
    auto bp = Reactor({.values = With(kConstantTemperature, {{"RTYPE", "CSTR"}, {"VALIDPHASES", "Vapor-Liquid"}})});
    auto& r = bp->As<EQL_REACTORBASE>();
    // The base and the derived class each keep a member named m_localEqnCount and one named
    // m_groupBase. The cast selects the mixer's copies; through r the same names give the
    // reactor's, hence 5 here against 28 below.
    auto& mixer = static_cast<EQL_INLETMIXERFWD&>(r);
    eqx::EquationSet set = bp->Equations();
    // One feed, two components: the mixer's five equations, then the reactor's from "EQL_Eqn10".
    ASSERT_GT(set.Equations().size(), 5u);
    EXPECT_EQ(set.Equations()[4].name, "EQL_Eqn9");
    EXPECT_EQ(set.Equations()[5].name, "EQL_Eqn10");
    // Indices start from zero and run on across the two classes, so the first reactor equation
    // takes 5 after the mixer's 0 to 4.
    EXPECT_EQ(set.Equations()[5].index, 5);
    EXPECT_EQ(mixer.m_localEqnCount, 5);

    // 2n + 24 equations: 2n + 6 in group 1, 10 in group 2, 2 in group 3, one each in groups 4 to 7,
    // 2 in group 8.
    EXPECT_EQ(r.m_localEqnCount, 2 * 2 + 24);
    // The recorded total covers both classes: the mixer's 5 and the reactor's 28 make 33.
    EXPECT_EQ(eqx::RecordedResults(r).counted, 5 + 28);
    // Nine slots let the group numbers 1 to 8 serve directly as indices; slot 0 stays zero.
    std::vector<int> perGroup(9, 0);
    for (const auto& e : set.Equations()) {
        if (NumberOf(e.name) < 10) {
            // A mixer equation must lie within the mixer's four groups and not beyond the base
            // from which the reactor numbers its own. Overlapping groups would break one of the
            // two bounds.
            EXPECT_LE(e.group, mixer.m_groupBase + 4) << e.name;
            EXPECT_LE(e.group, r.m_groupBase) << e.name;
            continue;
        }
        const int k = e.group - r.m_groupBase;
        // Must stop the test on failure, since k indexes perGroup on the next step.
        ASSERT_TRUE(k >= 1 && k <= 8) << e.name << " in group " << e.group;
        ++perGroup[static_cast<size_t>(k)];
    }
    // With two components the first group holds 2 * 2 + 6 = 10 equations, and the sum 10 + 10 + 2
    // + 1 + 1 + 1 + 1 + 2 gives the 28 counted above.
    EXPECT_EQ(perGroup, (std::vector<int>{0, 2 * 2 + 6, 10, 2, 1, 1, 1, 1, 2}));
    // The conformance check returns a list of findings that should be empty; reporting them one by
    // one shows the text of each instead of a bare count.
    for (const auto& finding : bp->Conformance()) ADD_FAILURE() << finding;
}

// Pins which equations appear and in what order, without evaluating them. The residual tests below
// then check the values of individual equations.
TEST(ReactorBase, EquationsOfEachConfiguration) {
    struct Case {
        const char* label;
        Config config;
        std::vector<std::string> names;  // own equations, every branch, in emission order
    };
    // A number repeated in a list is an equation written per component: 11, 11 stands for A and B.
    // Alternatives of a conditional are listed together, so the plug-flow rows show 39 beside 40
    // and 43 to 45 in sequence, although they belong to different conditions. The option-dependent
    // parts can be read by comparison: a pressure-driven tank has call 95 where another has 96,
    // and entering heat streams with an unconnected outlet add 79.
    const Case cases[] = {
        {"instantaneous, constant temperature", {.values = kConstantTemperature}, Numbered({57, 71, 80, 93, 94, 96})},
        {"instantaneous, no feed", {.values = kConstantTemperature, .feeds = {}}, Numbered({57, 71, 80, 93, 94, 96})},
        {"cstr vapour",
         {.values = With(kConstantTemperature, {{"RTYPE", "CSTR"}, {"VALIDPHASES", "Vapor-Only"}})},
         Cat({Numbered({10, 11, 11, 15, 15, 16}), Call(58, 2), Numbered({59, 73, 76, 80, 93, 94, 96}), Call(97, 1)})},
        {"cstr liquid and free water, pressure driven",
         {.values = With(kConstantTemperature, {{"RTYPE", "CSTR"}, {"VALIDPHASES", "Liquid-FreeWater"}, {"GLOBALPDRIVEN", "true"}})},
         Cat({Numbered({10, 13, 13, 15, 15, 18, 19, 20, 21, 22}), Call(60, 2), Numbered({61, 74, 77, 80, 93, 94}), Call(95, 1), Call(97, 1),
              Call(98, 1)})},
        {"cstr vapour, two liquids, pressure driven",
         {.values = With(kConstantTemperature, {{"RTYPE", "CSTR"}, {"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"GLOBALPDRIVEN", "true"}})},
         Cat({Numbered({10, 14, 14, 15, 15, 28, 29, 30, 31, 32, 33, 34, 35, 36}), Call(62, 2), Call(63, 2),
              Numbered({64, 65, 70, 75, 76, 80, 93, 94}), Call(95, 1), Call(97, 1), Call(98, 1), Call(99, 1)})},
        {"pfr liquid, lmtd",
         {.values = {{"RTYPE", "PFR"}, {"VALIDPHASES", "Liquid-Only"}, {"HEATOPT", "LMTD"}}},
         Cat({Numbered({37}), Call(38, 1), Numbered({39, 40, 41, 42, 43, 44, 45, 46, 47, 47, 48, 50, 57, 72, 81, 82, 83}), Call(84, 1),
              Numbered({93, 94}), Call(95, 1)})},
        {"pfr, vapour, liquid and free water, constant duty",
         {.values = {{"RTYPE", "PFR"}, {"VALIDPHASES", "Vapor-Liquid-FreeWater"}}},
         Cat({Numbered({37}), Call(38, 1), Numbered({39, 40, 41, 42, 43, 44, 45, 46, 47, 47, 48, 55, 56, 57, 72}), Call(78, 1),
              Numbered({93, 94}), Call(95, 1)})},
        {"constant duty, heat streams only entering",
         {.values = {}, .heat = {"H1", "H2"}},
         Cat({Numbered({57, 71}), Call(78, 1), Numbered({79, 93, 94, 96})})},
        {"constant duty, outlet heat port connected",
         {.values = {}, .heat = {"H1"}, .outletHeatConnected = true},
         Cat({Numbered({57, 71}), Call(78, 1), Numbered({93, 94, 96})})},
        {"condensing", {.values = {{"HEATOPT", "Condensing"}}}, Numbered({57, 71, 85, 86, 87, 93, 94, 96})},
        {"evaporating", {.values = {{"HEATOPT", "Evaporating"}}}, Numbered({57, 71, 88, 89, 90, 93, 94, 96})},
        {"dynamic", {.values = {{"HEATOPT", "Dynamic"}}}, Numbered({57, 71, 91, 92, 93, 94, 96})},
    };
    for (const auto& c : cases) {
        auto bp = Reactor(c.config);
        // The comparison covers order as well as content, so moving an equation in the model fails
        // here even if the set is unchanged.
        EXPECT_EQ(OwnEquations(*bp), c.names) << c.label;
        for (const auto& finding : bp->Conformance()) ADD_FAILURE() << c.label << ": " << finding;
    }
}

TEST(ReactorBase, PlugFlowConditionalsAndCount) {
    // Vapour only, three components: 9 + n equations in group 1, the branches of an IF sharing indices.
    auto bp = Reactor({.values = {{"RTYPE", "PFR"}, {"VALIDPHASES", "Vapor-Only"}}, .components = {"A", "B", "C"}});
    // The reactor's m_groupBase is needed below to recognise its first group.
    auto& r = bp->As<EQL_REACTORBASE>();
    eqx::EquationSet set = bp->Equations();
    int group1 = 0;
    std::vector<int> indices;
    for (const auto& e : set.Equations())
        if (NumberOf(e.name) >= 10 && e.group == r.m_groupBase + 1) indices.push_back(e.index);
    // std::unique drops adjacent duplicates, so the indices have to be sorted first.
    std::sort(indices.begin(), indices.end());
    // Counts distinct indices rather than names. Branches of one IF share an index and count once,
    // which is how many equations are in force at a time.
    group1 = static_cast<int>(std::unique(indices.begin(), indices.end()) - indices.begin());
    EXPECT_EQ(group1, 9 + 3);
    // Stops the test on a wrong count, because the three entries are indexed directly below.
    ASSERT_EQ(set.Conditionals().size(), 3u);
    EXPECT_EQ(set.Conditionals()[0].name, "EQL_If22");
    EXPECT_EQ(set.Conditionals()[0].depth, 1);
    EXPECT_EQ(set.Conditionals()[1].name, "EQL_If23");
    EXPECT_EQ(set.Conditionals()[1].depth, 1);
    // Nested in the ELSE branch of "EQL_If23", announced after its own THEN equation.
    EXPECT_EQ(set.Conditionals()[2].name, "EQL_If24");
    EXPECT_EQ(set.Conditionals()[2].depth, 2);
    // The parent is given by its position in this list, so 1 refers to "EQL_If23"; parentBranch 1
    // is its ELSE.
    EXPECT_EQ(set.Conditionals()[2].parent, 1);
    EXPECT_EQ(set.Conditionals()[2].parentBranch, 1);
}

// ---- residuals ----

TEST(ReactorBase, SimplestConfigurationResiduals) {
    // Instantaneous, constant temperature; two feeds (P 5 and 4, availability 0.3 and 0.8), two heat
    // streams in (2 and 3).
    auto bp = Reactor({.values = {{"HEATOPT", "Constant temperature"},
                                  {"IN_F(S1).P", "5"},
                                  {"IN_F(S2).P", "4"},
                                  {"IN_F(S1).AV", "0.3"},
                                  {"IN_F(S2).AV", "0.8"},
                                  {"IN_HS(H1).Q", "2"},
                                  {"IN_HS(H2).Q", "3"},
                                  {"OUT_HS.Q", "0.5"},
                                  {"FIN", "5"},
                                  {"HIN", "-16"},
                                  {"F_OUT", "4"},
                                  {"H_OUT", "-18"},
                                  {"Q", "1.5"},
                                  {"UA", "200"},
                                  {"T_MED", "150"},
                                  {"T", "100"},
                                  {"AV_OUT", "0.5"},
                                  {"P", "3"},
                                  {"P_DROP", "0.5"},
                                  {"PIN", "4"},
                                  {"P_DROPR", "0.2"}},
                       .feeds = {"S1", "S2"},
                       .heat = {"H1", "H2"}});
    // The same reactor serves the whole block: a residual is computed from the values held at the
    // time of the call, so a later Set changes the next result.
    auto& b = *bp;
    EXPECT_EQ(b.As<EQL_REACTORBASE>().P.CurrSpec(), EQL_SpecType_Fixed);
    // The larger of 0.3 and 0.8 counts, giving -0.3. The second feed wins here and the first wins
    // further down, so taking either feed by position would fail one of the two.
    EXPECT_NEAR(b.ResidualOf("EQL_Eqn57"), 0.5 - 0.8, 1e-12);                             // AV_OUT - max feed availability
    // Inflow less outflow plus duty: -80 + 72 + 1.5 = -6.5.
    EXPECT_NEAR(b.ResidualOf("EQL_Eqn71"), 5 * -16.0 - 4 * -18.0 + 1.5, 1e-12);           // steady energy balance
    EXPECT_NEAR(b.ResidualOf("EQL_Eqn80"), 1.5 - 200 * 0.0036 * (150.0 - 100.0), 1e-12);  // Q = UA UCF6 (T_MED - T)
    EXPECT_NEAR(b.ResidualOf("EQL_Eqn93"), 0.5 + (1.5 - (2.0 + 3.0)), 1e-12);             // heat streams
    EXPECT_NEAR(b.ResidualOf("EQL_Eqn94"), 3 + (0.5 - 4.0), 1e-12);                       // pressure
    EXPECT_NEAR(b.ResidualOf("EQL_Eqn96"), 0.2 - 0.5, 1e-12);                             // pressure drop
    // The first feed the better supplied: its availability is the outlet's.
    b.Set("IN_F(S1).AV", "0.9");
    // The largest is now 0.9 against 0.8, so the residual moves from -0.3 to -0.4.
    EXPECT_NEAR(b.ResidualOf("EQL_Eqn57"), 0.5 - 0.9, 1e-12);

    // With no feed the availability list is empty and the outlet availability faces the list's start value.
    auto np = Reactor({.values = kConstantTemperature, .feeds = {}});
    // The start value for the maximum is hugely negative, and subtracting it from AV_OUT leaves a
    // residual above 1e300.
    EXPECT_GT(np->ResidualOf("EQL_Eqn57"), 1e300);
}

// Checks the component, energy and internal-energy balances for the phase sets, whose equations
// differ in which overflows they subtract. The same point is used throughout, so the differences
// come from the phases alone.
TEST(ReactorBase, StirredTankBalancesInModelTimeUnits) {
    // Flows per hour, a time unit of 60 s: the holdup derivatives carry the factor 3600 / 60.
    const Values point = {{"RTYPE", "CSTR"},
                          {"GLOBALTIMESCALER", "60"},
                          {"HEATOPT", "Constant temperature"},
                          {"FIN", "5"},
                          {"ZIN(A)", "0.4"},
                          {"ZTANK(A)", "0.3"},
                          {"ZTANK(B)", "0.6"},
                          {"FOUT", "2"},
                          {"FV_OVERFLOW", "0.5"},
                          {"FL_OVERFLOW", "0.7"},
                          {"FV_OUT", "1.5"},
                          {"FL_OUT", "1.0"},
                          {"MC(A)", "1.0"},
                          {"M", "4"},
                          {"HIN", "-16"},
                          {"F_OUT", "4"},
                          {"H_OUT", "-18"},
                          {"Q", "1.5"},
                          {"HV", "-10"},
                          {"HL", "-20"},
                          {"E", "2"},
                          {"P", "3"},
                          {"V", "10"}};
    // The derivatives set below are per time unit; with 3600 / 60 = 60 units in an hour they
    // become 0.02 * 60 = 1.2 and 0.01 * 60 = 0.6 per hour.
    const double dMC = 0.02 * 60, dE = 0.01 * 60;
    // The part shared by the energy balances: -80 + 72 = -8.
    const double flowEnthalpy = 5 * -16.0 - 4 * -18.0;
    // In the vapour row the component balance is 1.2 + (0.15 + 0.6 - 2) = -0.05, and the energy
    // balance is 0.6 - (-8 + 5 + 1.5) = 2.1. Rows with both spaces take the two outflows and both
    // overflows at the tank's composition. The pressure-volume term 1e-4 * P * V, here 0.003,
    // enters the internal energy where there is a vapour space and is absent from the liquid rows.
    struct Case {
        const char* phases;
        const char* balance;
        double balanceResidual;
        const char* energy;
        double energyResidual;
        const char* internal;
        double internalResidual;
    } cases[] = {
        {"Vapor-Only", "EQL_Eqn11", dMC + (0.5 * 0.3 + (2 * 0.3 - 5 * 0.4)), "EQL_Eqn73", dE - (flowEnthalpy - 0.5 * -10.0 + 1.5),
         "EQL_Eqn76", 2 + (1e-4 * (3.0 * 10.0) - 4 * -18.0)},
        {"Liquid-Only", "EQL_Eqn12", dMC + (0.7 * 0.3 + (2 * 0.3 - 5 * 0.4)), "EQL_Eqn74", dE - (flowEnthalpy - 0.7 * -20.0 + 1.5),
         "EQL_Eqn77", 2 - 4 * -18.0},
        {"Liquid-FreeWater", "EQL_Eqn13", dMC + (0.7 * 0.3 + (2 * 0.3 - 5 * 0.4)), "EQL_Eqn74", dE - (flowEnthalpy - 0.7 * -20.0 + 1.5),
         "EQL_Eqn77", 2 - 4 * -18.0},
        {"Vapor-Liquid", "EQL_Eqn14", dMC + ((1.5 + 1.0 + (0.5 + 0.7)) * 0.3 - 5 * 0.4), "EQL_Eqn75",
         dE - (flowEnthalpy - 0.7 * -20.0 - 0.5 * -10.0 + 1.5), "EQL_Eqn76", 2 + (1e-4 * (3.0 * 10.0) - 4 * -18.0)},
        {"Vapor-Liquid-FreeWater", "EQL_Eqn14", dMC + ((1.5 + 1.0 + (0.5 + 0.7)) * 0.3 - 5 * 0.4), "EQL_Eqn75",
         dE - (flowEnthalpy - 0.7 * -20.0 - 0.5 * -10.0 + 1.5), "EQL_Eqn76", 2 + (1e-4 * (3.0 * 10.0) - 4 * -18.0)},
    };
    for (const auto& c : cases) {
        auto bp = Reactor({.values = With(point, {{"VALIDPHASES", c.phases}})});
        auto& r = bp->As<EQL_REACTORBASE>();
        // If the time unit had not arrived, the expected derivative terms would be wrong
        // throughout, so the test stops here rather than reporting misleading balances.
        ASSERT_DOUBLE_EQ(r.TIMESCALER.Real(), 60.0);
        // Derivatives are set on the built model's variables, after the run, and separately from
        // the variables' own values in the point above.
        r.MC("A").DERIVATIVE().SetCurrentValue(0.02);
        r.E.DERIVATIVE().SetCurrentValue(0.01);
        // The second argument picks among equations of the same name: the balance is written per
        // component, and 0 is A's, the component whose values the point supplies.
        EXPECT_NEAR(bp->ResidualOf(c.balance, 0), c.balanceResidual, 1e-12) << c.phases;
        EXPECT_NEAR(bp->ResidualOf(c.energy), c.energyResidual, 1e-12) << c.phases;
        EXPECT_NEAR(bp->ResidualOf(c.internal), c.internalResidual, 1e-12) << c.phases;
        // The fractions 0.3 and 0.6 deliberately do not add up to 1, leaving -0.1 to detect.
        EXPECT_NEAR(bp->ResidualOf("EQL_Eqn10"), -1.0 + (0.3 + 0.6), 1e-12) << c.phases;
        // Component holdup against total holdup times fraction: 1 - 4 * 0.3 = -0.2.
        EXPECT_NEAR(bp->ResidualOf("EQL_Eqn15", 0), 1.0 - 4 * 0.3, 1e-12) << c.phases;
    }
}

TEST(ReactorBase, HoldupsVolumesAndVesselOfEachPhaseSet) {
    // A stirred tank whose holdups, fractions, densities and volumes all differ: M 10, ML 6, MV 3,
    // ML1 4, ML2 1.5; LF 0.55, VF 0.35, LF1 0.3, LF2 0.2; RHOL 8, RHOV 0.1, RHOL1 10, RHOL2 50; V 25,
    // VL 0.9, VV 20, VL1 0.3, VL2 0.05; a vessel of L 3 and DIAM 2 with elliptical heads (a sixth of
    // the diameter's cylinder each), LEVEL 1.2 and LEVEL2 0.4.
    const Values point = {{"RTYPE", "CSTR"}, {"HEATOPT", "Constant temperature"},
                          {"M", "10"},       {"ML", "6"},
                          {"MV", "3"},       {"ML1", "4"},
                          {"ML2", "1.5"},    {"LF", "0.55"},
                          {"VF", "0.35"},    {"LF1", "0.3"},
                          {"LF2", "0.2"},    {"RHOL", "8"},
                          {"RHOV", "0.1"},   {"RHOL1", "10"},
                          {"RHOL2", "50"},   {"V", "25"},
                          {"VL", "0.9"},     {"VV", "20"},
                          {"VL1", "0.3"},    {"VL2", "0.05"},
                          {"L", "3"},        {"DIAM", "2"},
                          {"LEVEL", "1.2"},  {"LEVEL2", "0.4"}};
    // The vessel volumes need full-precision pi at this tolerance, unlike the equations that use
    // the model's rounded PI.
    const double pi = 3.14159265358979323846;
    // One elliptical head holds pi D^3 / 24, which is this area times D / 6. The whole vessel is
    // then pi * (3 + 2 / 3), about 11.52, against the V of 25.
    const double area = pi * 2 * 2 / 4;  // the vessel's cross-section, pi
    // The point does not satisfy these equations, so their residuals are not zero and an equation
    // that evaluated to nothing could not pass. The free-water and two-liquid rows share equations
    // 28 to 36, checked partly under one phase set and partly under the other.
    struct Case {
        const char* phases;
        const char* equation;
        double residual;
    } cases[] = {
        {"Vapor-Only", "EQL_Eqn16", 10 - 0.1 * 25},
        {"Liquid-Only", "EQL_Eqn17", 10 - 8 * 0.9},
        {"Liquid-FreeWater", "EQL_Eqn18", 4 - 10 * 0.3},
        {"Liquid-FreeWater", "EQL_Eqn19", 1.5 - 50 * 0.05},
        {"Liquid-FreeWater", "EQL_Eqn20", 4 - 0.3 * 10},
        {"Liquid-FreeWater", "EQL_Eqn21", 1.5 - 0.2 * 10},
        {"Liquid-FreeWater", "EQL_Eqn22", 0.9 - (0.3 + 0.05)},
        {"Vapor-Liquid", "EQL_Eqn23", 6 - 8 * 0.9},
        {"Vapor-Liquid", "EQL_Eqn24", 3 - 0.1 * 20},
        {"Vapor-Liquid", "EQL_Eqn25", 25 - (0.9 + 20)},
        {"Vapor-Liquid", "EQL_Eqn26", 6 - 0.55 * 10},
        {"Vapor-Liquid", "EQL_Eqn27", 3 - 0.35 * 10},
        {"Vapor-Liquid-FreeWater", "EQL_Eqn28", 6 - 8 * 0.9},
        {"Vapor-Liquid-FreeWater", "EQL_Eqn29", 3 - 0.1 * 20},
        {"Vapor-Liquid-FreeWater", "EQL_Eqn30", 25 - (0.9 + 20)},
        {"Vapor-Liquid-FreeWater", "EQL_Eqn31", 4 - 10 * 0.3},
        {"Vapor-Liquid-FreeWater", "EQL_Eqn32", 1.5 - 50 * 0.05},
        {"Vapor-Liquid-Liquid", "EQL_Eqn33", 4 - 0.3 * 10},
        {"Vapor-Liquid-Liquid", "EQL_Eqn34", 1.5 - 0.2 * 10},
        {"Vapor-Liquid-Liquid", "EQL_Eqn35", 3 - 0.35 * 10},
        {"Vapor-Liquid-Liquid", "EQL_Eqn36", 6 - 0.55 * 10},
        // The vessel: V less the cylinder of L and two heads; VL less the cylinder up to LEVEL and the
        // bottom head; VL2 the same up to LEVEL2.
        {"Vapor-Liquid-Liquid", "EQL_Eqn97[1]", 25 - area * (3 + 2 * 2.0 / 6)},
        {"Vapor-Liquid-Liquid", "EQL_Eqn98[1]", 0.9 - area * (1.2 + 2.0 / 6)},
        {"Vapor-Liquid-Liquid", "EQL_Eqn99[1]", 0.05 - area * (0.4 + 2.0 / 6)},
        {"Liquid-Only", "EQL_Eqn98[1]", 0.9 - area * (1.2 + 2.0 / 6)},
    };
    for (const auto& c : cases) {
        auto bp = Reactor({.values = With(point, {{"VALIDPHASES", c.phases}})});
        // Asking for an equation under a phase set also requires that the phase set contains it,
        // which the table relies on for its pairing.
        EXPECT_NEAR(bp->ResidualOf(c.equation), c.residual, 1e-12) << c.phases << " " << c.equation;
    }
}

TEST(ReactorBase, PlugFlowVolumetricFlowOfEachPhaseSet) {
    // FIN 6, FVOL 3, RHOIN 1.5; the feed's phases: RHOVIN 0.5, RHOLIN 40, RHOL1IN 20, RHOL2IN 50,
    // LFIN 0.8, VFIN 0.2, LF1IN 0.6, LF2IN 0.25.
    const Values point = {{"RTYPE", "PFR"},
                          {"HEATOPT", "Constant temperature"},
                          {"FIN", "6"},
                          {"FVOL", "3"},
                          {"RHOIN", "1.5"},
                          {"RHOVIN", "0.5"},
                          {"RHOLIN", "40"},
                          {"RHOL1IN", "20"},
                          {"RHOL2IN", "50"},
                          {"LFIN", "0.8"},
                          {"VFIN", "0.2"},
                          {"LF1IN", "0.6"},
                          {"LF2IN", "0.25"},
                          {"AV_OUT", "0.5"},
                          {"IN_F(S1).AV", "0.3"},
                          {"HDELAY", "-12"},
                          {"F_OUT", "5"},
                          {"H_OUT", "-14"},
                          {"Q", "1.5"}};
    // The feed's density follows from its phases: one over it is the sum of fraction over density,
    // written as 1 - RHOIN * sum. For two liquids the sum is 0.03 + 0.005 = 0.035 and the residual
    // 0.9475; adding the vapour's 0.2 / 0.5 gives 0.435 and 0.3475. The liquid-only row needs no
    // such sum and uses RHOLIN directly: 6 - 3 * 40 = -114.
    struct Case {
        const char* phases;
        const char* equation;
        double residual;
    } cases[] = {
        {"Liquid-Only", "EQL_Eqn50", 6 - 3 * 40},
        {"Liquid-FreeWater", "EQL_Eqn51", 1 - 1.5 * (0.6 / 20 + 0.25 / 50)},  // 1 - 1.5 * 0.035
        {"Liquid-FreeWater", "EQL_Eqn52", 6 - 3 * 1.5},
        {"Vapor-Liquid", "EQL_Eqn53", 1 - 1.5 * (0.8 / 40 + 0.2 / 0.5)},  // 1 - 1.5 * 0.42
        {"Vapor-Liquid", "EQL_Eqn54", 6 - 3 * 1.5},
        {"Vapor-Liquid-Liquid", "EQL_Eqn55", 1 - 1.5 * (0.6 / 20 + 0.25 / 50 + 0.2 / 0.5)},  // 1 - 1.5 * 0.435
        {"Vapor-Liquid-FreeWater", "EQL_Eqn56", 6 - 3 * 1.5},
        // The plug flow delivers what its feed can: AV_OUT 0.5 against the one feed's 0.3.
        {"Vapor-Liquid", "EQL_Eqn57", 0.5 - 0.3},
        // The feed's enthalpy of one residence time ago: HDELAY -12; F_OUT 5 at H_OUT -14, Q 1.5.
        {"Vapor-Liquid", "EQL_Eqn72", 6 * -12.0 - 5 * -14.0 + 1.5},
    };
    for (const auto& c : cases) {
        // The phase set is added last to the common point; RHOIN stays at 1.5 although the phase
        // densities would imply another value, which is what leaves the density residuals
        // non-zero.
        auto bp = Reactor({.values = With(point, {{"VALIDPHASES", c.phases}})});
        EXPECT_NEAR(bp->ResidualOf(c.equation), c.residual, 1e-12) << c.phases << " " << c.equation;
    }
}

TEST(ReactorBase, ASpecifiedPressureDropIsCutBackNearTheLowestPressure) {
    // P_DROPR 0.2 specified, P_DROP 0.5; P_MIN 1e-5 (the global's default): the whole drop well above
    // it, S(0.5) = 3 0.25 - 2 0.125 = 0.5 of it halfway through the band of width 1e-5 above it.
    for (const char* rtype : {"CSTR", "PFR"}) {
        const Values point = {
            {"RTYPE", rtype}, {"GLOBALPDRIVEN", "true"}, {"HEATOPT", "Constant temperature"}, {"P_DROPR", "0.2"}, {"P_DROP", "0.5"}};
        auto bp = Reactor({.values = With(point, {{"P", "3"}})});
        // At P = 3 the pressure is far above the band and the ramp is 1, so the full 0.2 is
        // expected and 0.3 remains.
        EXPECT_NEAR(bp->ResidualOf("EQL_Eqn95[1]"), 0.5 - 0.2, 1e-12) << rtype;
        auto near = Reactor({.values = With(point, {{"P", "1.5e-05"}})});
        // (1.5e-5 - 1e-5) / 1e-5 = 0.5 up the band, where the cubic gives half: 0.5 - 0.1 = 0.4.
        EXPECT_NEAR(near->ResidualOf("EQL_Eqn95[1]"), 0.5 - 0.2 * 0.5, 1e-12) << rtype;
    }
}

TEST(ReactorBase, ASpecifiedDutyIsCutBackNearTheTemperatureLimits) {
    // QR 2 heating within DELTA_T (5) of T_MAX (9726.85), QR -2 cooling within it of T_MIN
    // (-253.15): halfway through, S(0.5) = 0.5 of the duty; Q 1.5 and -1.5.
    struct Case {
        // The sign of QR chooses the limit that matters: heating is watched against T_MAX and
        // cooling against T_MIN. The last row sits in the upper band while cooling and must
        // therefore keep its whole duty.
        const char* qr;
        // The band positions are midpoints: 9726.85 - 2.5 = 9724.35 above and -253.15 + 2.5 =
        // -250.65 below.
        const char* t;
        const char* q;
        double residual;
    } cases[] = {
        {"2", "100", "1.5", 1.5 - 2.0},
        {"2", "9724.35", "1.5", 1.5 - 2.0 * 0.5},
        {"-2", "-250.65", "-1.5", -1.5 + 2.0 * 0.5},
        {"-2", "9724.35", "-1.5", -1.5 + 2.0},  // cooling far from T_MIN
    };
    for (const auto& c : cases) {
        // HEATOPT is left at its constant duty, and with no heat streams QR is fixed, so the value
        // given here reaches the ramp.
        auto bp = Reactor({.values = {{"QR", c.qr}, {"T", c.t}, {"Q", c.q}, {"H_OUT", "-18"}}});
        EXPECT_NEAR(bp->ResidualOf("EQL_Eqn78[1]"), c.residual, 1e-9) << "QR " << c.qr << " at " << c.t;
    }
}

// A negative band is a fraction of the range between V_HEEL and V. The range is 9.999 + 0.001 =
// 10, and the liquid lies (0.999 + 0.001) / 10 = 0.1 up it, halfway into a band of 0.2.
TEST(ReactorBase, TheLiquidDrawWithinTheBandOfItsLowerLimit) {
    // V_HEEL -0.001 and V 9.999: the liquid (VL 0.999) a tenth up its range, DEL_VL -0.2: drawn at
    // S(0.1 / 0.2) = 0.5; DEL_VU keeps its -0.001, far from the top.
    for (const char* phases : {"Liquid-Only", "Liquid-FreeWater"}) {
        auto bp = Reactor({.values = {{"RTYPE", "CSTR"},
                                      {"VALIDPHASES", phases},
                                      {"HEATOPT", "Constant temperature"},
                                      {"V", "9.999"},
                                      {"VL", "0.999"},
                                      {"DEL_VL", "-0.2"},
                                      {"AV_OUT", "0.7"},
                                      {"FL_OVERFLOW", "0.2"}}});
        // Output 1 is the availability of the draw and output 2 the overflow; here 0.7 is compared
        // with the ramp's 0.5.
        EXPECT_NEAR(bp->ResidualOf("EQL_Eqn60[1]"), 0.7 - 0.5, 1e-9) << phases;
        // No overflow is expected, since the volume is far below the top; the 0.2 of the point
        // remains as the residual.
        EXPECT_NEAR(bp->ResidualOf("EQL_Eqn60[2]"), 0.2 - 0.0, 1e-9) << phases;
        // A tenth above the top, with DEL_VU -0.2 too: S(0.5) = 0.5 of F_MAX (1e6) overflows.
        bp->Set("VL", "10.999");
        // The band has to be widened as well: at its default of a thousandth of the range, a
        // volume a tenth above the top would lie far outside it instead of halfway through.
        bp->Set("DEL_VU", "-0.2");
        // A looser tolerance than for the availabilities, because the expected value is of the
        // order of 5e5.
        EXPECT_NEAR(bp->ResidualOf("EQL_Eqn60[2]"), 0.2 - 0.5e6, 1e-6) << phases;
    }
}

// With both spaces present the vapour and liquid draws are separate calls, 62 on pressure and 63
// on liquid volume. The volume limit here is V_TANK, where the liquid-only draw above used V.
TEST(ReactorBase, TheTwoPhaseDrawsOverflowAboveTheirLimits) {
    // The liquid a tenth above a tank of 9.999 (V_HEEL -0.001, DEL_VU -0.2): S(0.1 / 0.2) = 0.5 of
    // F_MAX (1e6) overflows. The pressure twice into its range (P_MIN 1e-5, P_MAX 500, DEL_PU 5):
    // S(1 / 5) = 0.104 of it is vented. The vapour the better available: AV_OUT the vapour's.
    auto bp = Reactor({.values = {{"RTYPE", "CSTR"},
                                  {"VALIDPHASES", "Vapor-Liquid"},
                                  {"HEATOPT", "Constant temperature"},
                                  {"V_TANK", "9.999"},
                                  {"VL", "10.999"},
                                  {"DEL_VU", "-0.2"},
                                  {"P", "999.99999"},
                                  {"AV_OUT", "0.7"},
                                  {"FL_OVERFLOW", "0.2"},
                                  {"FV_OVERFLOW", "0.5"}}});
    auto& r = bp->As<EQL_REACTORBASE>();
    // Set after the run, which would otherwise start every phase's availability at 1. The phase
    // names match without regard to case, as the mixed spelling shows.
    r.AV("LIQUID").SetCurrentValue(0.3);
    r.AV("vapor").SetCurrentValue(0.6);
    EXPECT_NEAR(bp->ResidualOf("EQL_Eqn62[1]"), 0.6 - 1.0, 1e-9);
    // The pressure range is 499.99999 and P lies twice that above P_MIN, so it exceeds the top by
    // one range. Divided by DEL_PU this is 0.2, and 3 * 0.04 - 2 * 0.008 = 0.104 of F_MAX.
    EXPECT_NEAR(bp->ResidualOf("EQL_Eqn62[2]"), 0.5 - 0.104e6, 1e-6);
    EXPECT_NEAR(bp->ResidualOf("EQL_Eqn63[1]"), 0.3 - 1.0, 1e-9);
    EXPECT_NEAR(bp->ResidualOf("EQL_Eqn63[2]"), 0.2 - 0.5e6, 1e-6);
    // The outlet takes the larger of 0.3 and 0.6, so 0.1 remains; a rule that favoured the liquid
    // would give 0.4.
    EXPECT_NEAR(bp->ResidualOf("EQL_Eqn64"), 0.7 - 0.6, 1e-12);
}

TEST(ReactorBase, PlugFlowResidenceTimeAndDelays) {
    // Time unit of 60 s; residence time 0.05 hr, so the delays reach back 3 time units.
    auto bp = Reactor({.values = {{"RTYPE", "PFR"},
                                  {"VALIDPHASES", "Vapor-Only"},
                                  {"GLOBALTIMESCALER", "60"},
                                  {"HEATOPT", "Constant temperature"},
                                  {"TAU", "0.05"},
                                  {"V", "2"},
                                  {"DIAM", "1.2"},
                                  {"L", "1.5"},
                                  {"VCUM", "20"},
                                  {"VCUM_OLD", "13"},
                                  {"FVOL", "3"},
                                  {"FVOL0", "2.5"},
                                  {"TIN", "130"},
                                  {"TDELAY", "120"},
                                  {"ZIN(A)", "0.6"},
                                  {"ZDELAY(A)", "0.5"},
                                  {"HIN", "-10"},
                                  {"HDELAY", "-12"},
                                  {"FIN", "6"},
                                  {"RHOVIN", "1.5"},
                                  {"SOLMODE", "0"}}});
    // Needed for the histories and for the values changed between the checks below.
    auto& r = bp->As<EQL_REACTORBASE>();
    // Holds the current time and the recorded past of variables. A delayed value is interpolated
    // between records, and the variable's present value closes the last interval, so history is
    // needed just for the earlier points.
    eqx::EvalContext at;
    // In time units, not hours: 0.05 hr is 180 s, or 3 units of 60 s, so the delayed equations
    // look at time 7.
    at.time = 10.0;
    at.Record(r.VCUM, 0.0, 0.0);
    at.Record(r.VCUM, 5.0, 10.0);  // then linearly to 20 at time 10: 14 at time 7
    at.Record(r.TIN, 0.0, 100.0);  // linearly to 130 at time 10: 121 at time 7
    at.Record(r.ZIN("A"), 0.0, 0.3);
    at.Record(r.HIN, 0.0, -20.0);
    // Supplies the flow of time zero, which FVOL0 is compared with; the present FVOL of 3 must not
    // be used there.
    at.Record(r.FVOL, 0.0, 2.0);
    // Per time unit; the integration equation multiplies it by 60 to compare with the hourly flow.
    r.VCUM.DERIVATIVE().SetCurrentValue(0.1);

    // Four times the volume against PI times diameter squared times length, using the model's
    // rounded PI.
    EXPECT_NEAR(ResidualAt(*bp, "EQL_Eqn37", at), 4 * 2.0 - 3.141593 * 1.2 * (1.2 * 1.5), 1e-12);
    EXPECT_NEAR(ResidualAt(*bp, "EQL_Eqn40", at), 0.1 * 60 - 3.0, 1e-12);  // solution mode 0: VCUM integrates FVOL
    // VCUM rises from 10 to 20 between times 5 and 10, so at time 7 it is 10 + 10 * 2 / 5 = 14.
    EXPECT_NEAR(ResidualAt(*bp, "EQL_Eqn41", at), 13.0 - 14.0, 1e-12);
    EXPECT_NEAR(ResidualAt(*bp, "EQL_Eqn42", at), 2.5 - 2.0, 1e-12);  // the flow of time zero
    EXPECT_NEAR(ResidualAt(*bp, "EQL_Eqn46", at), 120.0 - 121.0, 1e-12);
    // Seven tenths of the way from 0.3 to 0.6 is 0.51, leaving -0.01.
    EXPECT_NEAR(ResidualAt(*bp, "EQL_Eqn47", at), 0.5 - (0.3 + 0.7 * 0.3), 1e-12);
    EXPECT_NEAR(ResidualAt(*bp, "EQL_Eqn48", at), -12.0 - (-20.0 + 0.7 * 10.0), 1e-12);
    EXPECT_NEAR(ResidualAt(*bp, "EQL_Eqn49", at), 6.0 - 3.0 * 1.5, 1e-12);
    // More hours have passed (10 / 60) than the residence time: the vessel holds the last TAU hours.
    EXPECT_NEAR(ResidualAt(*bp, "EQL_Eqn43", at), 2.0 + (13.0 - 20.0), 1e-12);

    // Earlier (time 2, 1/30 hr) with flow at time zero: what has passed plus the flow of time zero
    // over the remaining hours.
    eqx::EvalContext early;
    // A context without records is enough here, because the start-up equation reads present values
    // and the time alone.
    early.time = 2.0;
    // The factor 1 / 3600 times 60 converts time units to hours: 2 units are 1/30 hr, so 0.05 -
    // 1/30 = 1/60 hr is still covered by the flow of time zero, and 7 + 2.5 / 60 is set against
    // the volume.
    EXPECT_NEAR(ResidualAt(*bp, "EQL_Eqn44", early), 2.0 - (20.0 - 13.0 + 2.5 * (0.05 - 2.0 * (0.0002777777777777778 * 60))), 1e-12);
    // No flow at time zero: TAU = V / EPS.
    r.FVOL0.SetCurrentValue(0.0);
    // EPS, 1e-5, stands in for the missing flow, so the residence time becomes a large but finite
    // 200000 hr instead of a division by zero.
    EXPECT_NEAR(ResidualAt(*bp, "EQL_Eqn45", early), 0.05 - 2.0 / 1e-5, 1e-6);
    // A flow of time zero of EPS itself counts as none.
    r.FVOL0.SetCurrentValue(1e-5);
    EXPECT_NEAR(ResidualAt(*bp, "EQL_Eqn45", early), 0.05 - 2.0 / 1e-5, 1e-6);

    // Solution mode 1: VCUM relaxes towards zero; the call's equation ties SOLMODE to the runtime's mode (0 here).
    r.SOLMODE.SetCurrentValue(1.0);
    // The derivative enters unscaled here, 0.1 + 20, unlike in solution mode 0, where it is
    // multiplied by 60.
    EXPECT_NEAR(ResidualAt(*bp, "EQL_Eqn39", at), 0.1 + 20.0, 1e-12);
    EXPECT_NEAR(ResidualAt(*bp, "EQL_Eqn38[1]", at), 1.0, 1e-12);
}

TEST(ReactorBase, PhaseAvailabilityAndOutflows) {
    // Availabilities: liquid 0.9, vapour 0.4.
    const Values point = {{"RTYPE", "CSTR"},
                          {"HEATOPT", "Constant temperature"},
                          {"AV_OUT", "0.7"},
                          {"FL_OUTR", "3"},
                          {"FV_OUTR", "2"},
                          {"FL_OUT", "2.5"},
                          {"FV_OUT", "0.6"},
                          {"MWL", "18"},
                          {"FML_OUT", "40"},
                          {"FML_OUTR", "50"},
                          {"FOUT", "3.2"},
                          {"VF_OUT", "0.3"},
                          {"P", "3"},
                          {"FV_OVERFLOW", "0.5"},
                          {"VL", "0.9"},
                          {"V_TANK", "27"},
                          {"FL_OVERFLOW", "0.2"}};
    // The pressure drive chooses how the outflows are split. Without it each phase flow is its
    // requested rate times its availability, as in 3 * 0.9 = 2.7 for the liquid. With it, equation
    // 65 divides the total FOUT: 0.3 * 0.4 * 0.9 + 0.4 * (2 - 0.4 - 0.9) = 0.388 is the vapour's
    // share. With both availabilities at 1 that share is just VF_OUT, and with no liquid available
    // and full vapour it is 1.
    struct Case {
        const char* phases;
        bool pdriven;
        const char* equation;
        double residual;
    } cases[] = {
        // The vapour draw of a pressure measure well inside its limits: fully available, no vent.
        {"Vapor-Only", false, "EQL_Eqn58[1]", 0.7 - 1.0},
        {"Vapor-Only", false, "EQL_Eqn58[2]", 0.5 - 0.0},
        {"Vapor-Only", false, "EQL_Eqn59", 0.7 - 0.4},
        {"Liquid-Only", false, "EQL_Eqn61", 0.7 - 0.9},
        {"Vapor-Liquid", false, "EQL_Eqn64", 0.7 - 0.9},
        // Each draw of a vessel with both spaces against its own limits: the pressure well inside
        // P_MIN 1e-5 and P_MAX 500, the liquid volume (VL 0.9) well inside V_HEEL and V_TANK 27.
        {"Vapor-Liquid", false, "EQL_Eqn62[1]", 0.4 - 1.0},
        {"Vapor-Liquid", false, "EQL_Eqn62[2]", 0.5 - 0.0},
        {"Vapor-Liquid", false, "EQL_Eqn63[1]", 0.9 - 1.0},
        {"Vapor-Liquid", false, "EQL_Eqn63[2]", 0.2 - 0.0},
        {"Vapor-Liquid", false, "EQL_Eqn66", 2.5 - 3 * 0.9},
        {"Vapor-Liquid", false, "EQL_Eqn67", 0.6 - 2 * 0.4},
        {"Vapor-Liquid", false, "EQL_Eqn68", 40 - 2.5 * 18},
        {"Vapor-Liquid", false, "EQL_Eqn69", 50 - 3 * 18},
        {"Vapor-Liquid", false, "EQL_Eqn70", 3.2 - (2.5 + 0.6)},
        {"Vapor-Liquid-Liquid", true, "EQL_Eqn65", 0.6 - 3.2 * (0.3 * 0.4 * 0.9 + 0.4 * (2.0 - 0.4 - 0.9))},
        {"Vapor-Liquid-Liquid", true, "EQL_Eqn70", 3.2 - (2.5 + 0.6)},
    };
    for (const auto& c : cases) {
        auto bp = Reactor({.values = With(point, {{"VALIDPHASES", c.phases}, {"GLOBALPDRIVEN", c.pdriven ? "true" : "false"}})});
        auto& r = bp->As<EQL_REACTORBASE>();
        // The liquid is the better supplied, the reverse of the overflow test, so the larger of
        // the two is checked with either phase leading.
        r.AV("LIQUID").SetCurrentValue(0.9);
        r.AV("vapor").SetCurrentValue(0.4);
        EXPECT_NEAR(bp->ResidualOf(c.equation), c.residual, 1e-12) << c.phases << " " << c.equation;
    }
}

TEST(ReactorBase, HeatTransferLaws) {
    const Values point = {{"UA", "200"},       {"T_MED", "150"},    {"T", "100"},         {"Q", "1.5"},    {"QHT", "30"},
                          {"QL", "20"},        {"FL_MED", "1000"},  {"LAMBDA_HEAT", "2"}, {"HEATCP", "4"}, {"TMED_IN", "150"},
                          {"TMED_OUT", "120"}, {"MASS_MED", "500"}, {"TNORM", "60"},      {"LMTD", "50"}};
    // Condensing and evaporating differ in two places: the sign of the latent duty, 1000 * 2 *
    // 0.001 = 2, against QL, and whether Q follows QL or QHT. In the LMTD rows TNORM (60) differs
    // from T (100), so an equation that mixed them up would show it.
    struct Case {
        const char* option;
        const char* equation;
        double residual;
    } cases[] = {
        {"Condensing", "EQL_Eqn85", 30 - 200 * 0.0036 * 50.0},
        {"Condensing", "EQL_Eqn86", 20 - 1000 * 2.0 * 0.001},
        {"Condensing", "EQL_Eqn87", 1.5 - 20},
        {"Evaporating", "EQL_Eqn88", 30 - 200 * 0.0036 * 50.0},
        {"Evaporating", "EQL_Eqn89", 20 + 1000 * 2.0 * 0.001},
        {"Evaporating", "EQL_Eqn90", 1.5 - 30},
        {"LMTD", "EQL_Eqn81", 1.5 - 200 * 0.0036 * 50.0},
        {"LMTD", "EQL_Eqn82", 1.5 + 1000 * 4.0 * (120.0 - 150.0) / 1e6},
        {"LMTD", "EQL_Eqn83", 60.0 - 100.0},
        // Countercurrent: end differences 120 - 60 and 150 - 100.
        {"LMTD", "EQL_Eqn84[1]", 50 - (60.0 - 50.0) / std::log(60.0 / 50.0)},
        {"Dynamic", "EQL_Eqn91", 1.5 - 200 * 0.0036 * (120.0 - 100.0)},
        {"Dynamic", "EQL_Eqn92", 500 * 4.0 * (0.002 * 1.0) / 1e6 + (1.5 - 1000 * 4.0 * (150.0 - 120.0) / 1e6)},
    };
    for (const auto& c : cases) {
        auto bp = Reactor({.values = With(point, {{"HEATOPT", c.option}})});
        // Set for all the options, though among these equations the dynamic balance alone reads
        // it. The time unit keeps its default, where the scaling factor is 1, so the accumulation
        // term is 500 * 4 * 0.002 / 1e6 = 4e-6.
        bp->As<EQL_REACTORBASE>().TMED_OUT.DERIVATIVE().SetCurrentValue(0.002);
        EXPECT_NEAR(bp->ResidualOf(c.equation), c.residual, 1e-9) << c.option << " " << c.equation;
    }
    // The medium flow is bounded below by EPS in the LMTD balance.
    auto bp = Reactor({.values = With(point, {{"HEATOPT", "LMTD"}, {"FL_MED", "0"}})});
    // The bounded flow contributes just 1.2e-9, so the tolerance is tightened to 1e-15; at the
    // 1e-9 used above, the term could hardly be told from zero.
    EXPECT_NEAR(bp->ResidualOf("EQL_Eqn82"), 1.5 + 1e-5 * 4.0 * (120.0 - 150.0) / 1e6, 1e-15);
    // The cocurrent scheme: end differences 150 - 60 and 120 - 100.
    auto cp = Reactor({.values = With(point, {{"HEATOPT", "LMTD"}, {"LMTDSPEC", "Cocurrent"}})});
    // (90 - 20) / ln(4.5) is about 46.54, against 54.85 for the countercurrent scheme at the same
    // temperatures, so the two schemes cannot be confused.
    EXPECT_NEAR(cp->ResidualOf("EQL_Eqn84[1]"), 50 - (90.0 - 20.0) / std::log(90.0 / 20.0), 1e-9);
}

// Calls the two routines directly, outside a model, to reach results that the equations above do
// not: failures, equal end differences and derivatives.
TEST(ReactorBase, SolutionModeAndLogMeanRoutines) {
    int level = 0;
    EQL_ProcedureEntry solmode = eqx::FindProcedure("Lathe", "ZQ55IF_spsolmode", &level);
    // Must stop the test when the name is not registered, since the entry is called next.
    ASSERT_NE(solmode, nullptr);
    const pt::DirectCall mode = pt::CallDirect(solmode, {}, 1);
    EXPECT_EQ(mode.iFail, 0);
    // The mode that "EQL_Eqn38[1]" compares SOLMODE with in the plug-flow test.
    EXPECT_EQ(mode.outputs[0], 0.0);

    EQL_ProcedureEntry lmtd = eqx::FindProcedure("Lathe", "ZQ55IF_splmtd", &level);
    ASSERT_NE(lmtd, nullptr);
    struct Case {
        // The order is TNORM, TMED_IN, T, TMED_OUT and the scheme. Countercurrent takes TMED_OUT -
        // TNORM and TMED_IN - T as its ends, here 60 and 50; cocurrent takes TMED_IN - TNORM and
        // TMED_OUT - T, here 90 and 20.
        std::vector<pt::ScalarArg> inputs;
        bool fails;
        // Equal ends make the formula 0 / 0, so the routine must return the common difference: 60
        // - 100 and 40 - 80 are both -40, and four equal temperatures give 0 without failing. Ends
        // of opposite sign, such as 60 and -10, have no logarithm of their ratio and must fail, as
        // must an unknown scheme.
        double value;
    } cases[] = {
        {{60.0, 150.0, 100.0, 120.0, "Countercurrent"}, false, (60.0 - 50.0) / std::log(60.0 / 50.0)},
        {{60.0, 150.0, 100.0, 120.0, "cocurrent"}, false, 70.0 / std::log(90.0 / 20.0)},
        {{100.0, 40.0, 80.0, 60.0, "Countercurrent"}, false, -40.0},  // equal ends, cooling
        {{80.0, 80.0, 80.0, 80.0, "Countercurrent"}, false, 0.0},
        {{60.0, 150.0, 160.0, 120.0, "Countercurrent"}, true, 0.0},  // temperature cross
        {{60.0, 150.0, 100.0, 120.0, "Crossflow"}, true, 0.0},
    };
    for (const auto& c : cases) {
        const pt::DirectCall r = pt::CallDirect(lmtd, c.inputs, 1);
        // Compares failure as yes or no, so the test does not depend on which non-zero code is
        // returned.
        EXPECT_EQ(r.iFail != 0, c.fails) << c.inputs[4].text;
        if (!c.fails) {
            EXPECT_NEAR(r.outputs[0], c.value, 1e-9) << c.inputs[4].text;
        }
    }
    // Its derivatives against central differences, far from and near equal end differences.
    for (const std::vector<pt::ScalarArg>& inputs : {std::vector<pt::ScalarArg>{60.0, 150.0, 100.0, 120.0, "Countercurrent"},
                                                     std::vector<pt::ScalarArg>{60.0, 150.0, 100.0, 120.0, "Cocurrent"},
                                                     std::vector<pt::ScalarArg>{60.0, 110.0, 50.0, 120.00001, "Countercurrent"}}) {
        // The third set has end differences of 60.00001 and 60, where the plain formula loses
        // precision and the derivatives are hardest to get right.
        const pt::DirectCall at = pt::CallDirect(lmtd, inputs, 1);
        ASSERT_EQ(at.iFail, 0);
        // The four temperatures have derivatives; the fifth input is the scheme's name.
        for (size_t i = 0; i < 4; ++i) {
            const double h = 1e-4;
            // Separate copies, so that one input at a time is moved and the base point stays
            // intact.
            auto up = inputs, down = inputs;
            up[i].real += h;
            down[i].real -= h;
            // In the nearly equal case the step of 1e-4 is larger than the gap of 1e-5, so the two
            // calls straddle the point where the ends are equal. A jump in value there would spoil
            // the quotient.
            const double numeric = (pt::CallDirect(lmtd, up, 1, 0).outputs[0] - pt::CallDirect(lmtd, down, 1, 0).outputs[0]) / (2 * h);
            EXPECT_NEAR(at.derivatives[i], numeric, 1e-6) << inputs[4].text << " input " << i;
        }
    }
}

}  // namespace reactorbase_test
