// The suspension PVC reactor's data model: the defaults and bounds of its parameter types, its union
// members called directly, the arrays its species sets and counts size, the binding of its kinetics
// holders' externals, and the inspector building it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "models/pvc_reactor/pvc.h"
#include "support/built_model.h"
#include "support/pvc_reactor.h"
#include "support/tool_run.h"

namespace pvc_test {

using kt::Names;
using kt::Settings;

struct RealCase {
    const char* type;
    std::function<EQL_REALPARAMETER*()> make;
    double value, lower, upper;
    const char* quantity;
    const char* unit;
    int row, column;
};

TEST(PvcParameterTypes, RealTypesFixTheirDefaultBoundsQuantityAndUnit) {
    const RealCase cases[] = {
        {"EQL_ACT_PARAM", [] { return new EQL_ACT_PARAM(true); }, 1.0, -1.0e9, 1.0e9, "MolarEnthalpy", "GJ/kmol", 39, 11},
        {"EQL_AREA_PARAM_PVC", [] { return new EQL_AREA_PARAM_PVC(true); }, 1.0, 0.0, 1.0e6, "Area", "m2", 1, 1},
        {"EQL_DUTY_PARAM_PVC", [] { return new EQL_DUTY_PARAM_PVC(true); }, 1.0, -1.0e5, 1.0e5, "HeatFlow", "GJ/hr", 13, 5},
        {"EQL_LENGTH_PARAM", [] { return new EQL_LENGTH_PARAM(true); }, 1.0, 0.0, 5.0e6, "Length", "m", 17, 1},
        {"EQL_RPM_PARAM", [] { return new EQL_RPM_PARAM(true); }, 100.0, 0.0, 1.0e5, "AngularVelocityRPM", "rpm", 28, 2},
        {"EQL_VOLUME_PARAM", [] { return new EQL_VOLUME_PARAM(true); }, 10.0, 0.0, 1.0e6, "Volume", "m3", 27, 1},
    };
    for (const RealCase& c : cases) {
        SCOPED_TRACE(c.type);
        std::unique_ptr<EQL_REALPARAMETER> p(c.make()), other(c.make());
        EXPECT_EQ(p->Real(), c.value);
        EXPECT_EQ(p->LOWER().Real(), c.lower);
        EXPECT_EQ(p->UPPER().Real(), c.upper);
        EXPECT_STREQ(p->PHYSICALQUANTITY().String(), c.quantity);
        EXPECT_STREQ(p->BASEUOMNAME().String(), c.unit);
        EXPECT_EQ(p->EQL_PQRow(), c.row);
        EXPECT_EQ(p->EQL_PQCol(), c.column);
        EXPECT_EQ(p->EQL_DefaultVALUE(), other->EQL_DefaultVALUE());
        // A value beyond a bound is refused; one at the bound is taken.
        EQL_Value below(c.lower - 1.0, eqx::kUserSource), at(c.upper, eqx::kUserSource), above(c.upper * 2.0, eqx::kUserSource);
        EXPECT_EQ(p->Assign(&below), EQL_Assign_NotValid);
        EXPECT_EQ(p->Assign(&above), EQL_Assign_NotValid);
        EXPECT_EQ(p->Real(), c.value);
        EXPECT_EQ(p->Assign(&at), EQL_Assign_Ok);
        EXPECT_EQ(p->Real(), c.upper);
    }
}

TEST(PvcParameterTypes, StringTypesHaveAnEmptyValidListOfTheirOwn) {
    EQL_VALIDSTRING names(true), again(true);
    EQL_VALIDSTRING_PVC option(true);
    EXPECT_TRUE(names.EQL_VALIDValue().Strings().empty());
    EXPECT_TRUE(option.EQL_VALIDValue().Strings().empty());
    EXPECT_EQ(names.EQL_DefaultVALID(), again.EQL_DefaultVALID());
    EXPECT_NE(static_cast<const void*>(names.EQL_DefaultVALID()), static_cast<const void*>(option.EQL_DefaultVALID()));
    EQL_Value any("Anything", eqx::kUserSource);
    EXPECT_EQ(option.Assign(&any), EQL_Assign_Ok);
}

// A reactor over A, B and C with the component list's polymer options, assigned with the values and
// each named monomer's segment: its data model alone (its equations read the kinetics that
// kt::PvcKinetics gives).
std::unique_ptr<kt::Built> Reactor(const Settings& values) {
    auto b = std::make_unique<kt::Built>("PVC", Names{"A", "B", "C"});
    for (const auto& [option, literal] : kt::PvcReactorListOptions())
        b->fs.SetComponentListOption("Default", option, EQL_StrSetValue(literal.c_str()));
    for (const auto& [name, components] : kt::PvcReactorLists({"A", "B", "C"})) b->fs.SetComponents(components, name);
    b->Assign(kt::WithMonomerSegments(values));
    return b;
}

Names Strings(const EQL_SetValue& set) { return set.Strings(); }

// Each species list, with the member that unites its names, called directly.
struct Species {
    const char* count;
    const char* names;
    const EQL_SetValue& (EQL_PVC::*united)();
};
const Species kSpecies[] = {{"NINI", "INITIATOR", &EQL_PVC::UnionFn233945912},
                            {"NAG", "AGENT", &EQL_PVC::UnionFn233947232},
                            {"NINH", "INHIBITOR", &EQL_PVC::UnionFn233948552},
                            {"NMON", "MONOMER", &EQL_PVC::UnionFn233949872},
                            {"DBNINI", "DBINITIATOR", &EQL_PVC::UnionFn234241744}};

TEST(PvcUnions, EachSpeciesListGivesItsDistinctNamesAndNoneWithoutACount) {
    for (const Species& s : kSpecies) {
        SCOPED_TRACE(s.count);
        const std::string n = s.names;
        auto empty = Reactor({{s.count, "0"}});
        EQL_PVC& none = empty->As<EQL_PVC>();
        EXPECT_TRUE(Strings((none.*s.united)()).empty());
        // A repeated name and an empty position: each distinct name once, the empty one included.
        auto four = Reactor({{s.count, "4"}, {n + "(1)", "B"}, {n + "(2)", "A"}, {n + "(3)", "B"}});
        EQL_PVC& m = four->As<EQL_PVC>();
        EXPECT_EQ(Strings((m.*s.united)()), (Names{"B", "A", ""}));
    }
}

TEST(PvcUnions, TheGridGivesItsPointsWhileTheDistributionIsOnInAnyCase) {
    const Settings points = {{"NPOINTS", "3"}, {"RARRAY(1)", "10"}, {"RARRAY(2)", "1000"}, {"RARRAY(3)", "10"}};
    for (const char* on : {"On", "on", "ON"}) {
        auto b = Reactor(kt::With(points, {{"DISTRIBUTION", on}}));
        const EQL_SetValue& grid = b->As<EQL_PVC>().UnionFn233986952();
        EXPECT_EQ(grid.ToText(), "{10, 1000}") << on;
    }
    // Off, the grid has no positions to read.
    auto off = Reactor({{"NPOINTS", "3"}, {"DISTRIBUTION", "Off"}});
    EXPECT_EQ(off->As<EQL_PVC>().UnionFn233986952().SetSize(), 0);
}

TEST(PvcUnions, TwoReactorsCallsGiveEachItsOwnSet) {
    auto first = Reactor({{"NMON", "1"}, {"MONOMER(1)", "A"}});
    auto second = Reactor({{"NMON", "2"}, {"MONOMER(1)", "B"}, {"MONOMER(2)", "C"}});
    EXPECT_EQ(Strings(first->As<EQL_PVC>().UnionFn233949872()), (Names{"A"}));
    EXPECT_EQ(Strings(second->As<EQL_PVC>().UnionFn233949872()), (Names{"B", "C"}));
    EXPECT_EQ(Strings(first->As<EQL_PVC>().UnionFn233949872()), (Names{"A"}));
}

// The arrays the species sets, the counts and the options size.
struct Sized {
    const char* label;
    Settings values;
    std::vector<std::pair<const char*, Names>> elements;  // array, the keys of its elements
};

TEST(PvcSizing, SpeciesSetsCountsAndOptionsSizeTheArrays) {
    const Sized cases[] = {
        {"two monomers",
         {{"NMON", "2"}, {"MONOMER(1)", "A"}, {"MONOMER(2)", "C"}},
         {{"CHI", {"(A)", "(C)"}}, {"SEGMON", {"(A)", "(C)"}}, {"MONOMER", {"(1)", "(2)"}}, {"Z", {"(A)", "(B)", "(C)"}}}},
        {"defaults",
         {},
         {{"PFLASH4", {"(1)"}}, {"INITIATOR", {"(1)"}}, {"AGENT", {}}, {"CHI", {}}, {"SIDERXN", {}}, {"IRXNMODEL", {}}, {"W", {}}}},
        {"initialising, in any case", {{"INIT_MODE", "yes"}}, {{"PFLASH4", {}}}},
        {"not initialising, in any case", {{"INIT_MODE", "NO"}}, {{"PFLASH4", {"(1)"}}}},
        {"two side reactions",
         {{"NSIDERXNS", "2"}},
         {{"SIDERXN", {"(1)", "(2)"}}, {"IRXNCFGMODEL", {"(1)", "(2)"}}, {"IRXNMODEL", {"(1)", "(2)"}}}},
        {"charged initiator and agent",
         {{"INITIATOR(1)", "C"}, {"NAG", "1"}, {"AGENT(1)", "A"}},
         {{"PHM", {"(C)", "(A)"}}, {"INITYPE", {"(C)"}}, {"AGENT", {"(1)"}}}},
    };
    for (const Sized& c : cases) {
        SCOPED_TRACE(c.label);
        auto b = Reactor(c.values);
        for (const auto& [array, keys] : c.elements) EXPECT_EQ(kt::ElementKeys(*b, array), keys) << array;
    }
}

// The reactor's sums, called directly at values whose every term differs: each adds its own
// summand over its own set (A, B, C; the monomer B; four segments; two feeds).
TEST(PvcSums, EachSumAddsItsSummandOverItsSet) {
    auto b = std::make_unique<kt::Built>("PVC", Names{"A", "B", "C"});
    for (const auto& [option, literal] : kt::PvcReactorListOptions())
        b->fs.SetComponentListOption("Default", option, EQL_StrSetValue(literal.c_str()));
    for (const auto& [name, components] : kt::PvcReactorLists({"A", "B", "C"})) b->fs.SetComponents(components, name);
    b->Connect("IN_F", {"S1", "S2"});
    Settings values = {{"MONOMER(1)", "B"}};
    const char* components[] = {"A", "B", "C"};
    for (int k = 0; k < 3; ++k) {
        const std::string c = std::string("(") + components[k] + ")";
        values.push_back({"MMC" + c, std::to_string(1 << k)});         // 1, 2, 4
        values.push_back({"MC" + c, std::to_string(0.5 / (1 << k))});  // 0.5, 0.25, 0.125
        values.push_back({"ZM" + c, std::to_string(0.1 * (k + 1))});   // 0.1, 0.2, 0.3
        values.push_back({"XP" + c, std::to_string(0.2 + 0.1 * k)});   // 0.2, 0.3, 0.4
    }
    const char* segments[] = {"SEGVCM", "SEGA", "SEGB", "SEGC"};
    for (int k = 0; k < 4; ++k) {
        const std::string s = segments[k];
        values.push_back({"SFRAC(" + s + ")", std::to_string(0.1 * (k + 1))});
        values.push_back({"MWSG(" + s + ")", std::to_string(10 * (k + 1))});
        values.push_back({"MSG(" + s + ",SFLOW)", std::to_string(k + 1)});
        values.push_back({"SFLOWC(" + s + ")", std::to_string(0.5 + k)});
    }
    for (const auto& [feed, f, za, h] : {std::tuple{"S1", "2", "0.25", "3"}, std::tuple{"S2", "4", "0.5", "5"}}) {
        const std::string port = std::string("IN_F(") + feed + ").";
        values.push_back({port + "F", f});
        values.push_back({port + "Z(A)", za});
        values.push_back({port + "H", h});
    }
    b->Assign(kt::WithMonomerSegments(values));
    EQL_PVC& m = b->As<EQL_PVC>();
    EQL_StringSetIter a(*m.ComponentList());
    EXPECT_DOUBLE_EQ(m.Sigma262845536(a), 2.0);  // the monomer's charge
    EXPECT_DOUBLE_EQ(m.Sigma262845760(), 0.875);
    EXPECT_DOUBLE_EQ(m.Sigma262852512(), 7.0);
    EXPECT_DOUBLE_EQ(m.Sigma262865024(), 7.0);
    EXPECT_DOUBLE_EQ(m.Sigma262852672(), 0.6);
    EXPECT_DOUBLE_EQ(m.Sigma262865184(), 0.6);
    EXPECT_DOUBLE_EQ(m.Sigma262864544(), 0.9);
    EXPECT_DOUBLE_EQ(m.Sigma262568656(), 30.0);  // 0.1·10 + 0.2·20 + 0.3·30 + 0.4·40
    EXPECT_DOUBLE_EQ(m.Sigma262592456(), 30.0);
    EXPECT_DOUBLE_EQ(m.Sigma262860960(), 10.0);  // the segment attributes are "SFLOW" alone
    EXPECT_DOUBLE_EQ(m.Sigma262861344(), 10.0);
    EXPECT_DOUBLE_EQ(m.Sigma263114728(), 10.0);
    EXPECT_DOUBLE_EQ(m.Sigma263113640(a), 8.0);
    EXPECT_DOUBLE_EQ(m.Sigma263113864(), 8.0);
    EXPECT_DOUBLE_EQ(m.Sigma263115272(), 8.0);
    EXPECT_DOUBLE_EQ(m.Sigma262571936(a), 2.5);  // 2·0.25 + 4·0.5
    EXPECT_DOUBLE_EQ(m.Sigma262577936(), 26.0);  // 2·3 + 4·5
    EXPECT_DOUBLE_EQ(m.Sigma262852160(a), 0.0);  // no side reaction
}

// Each holder's externals bind to the reactor's properties through the holder's rename list, every
// other by its own name; the holder's scalar "CHI" reaches the reactor's array over the monomers.
TEST(PvcHolders, EachHolderSeesItsOwnPhaseThroughItsRenames) {
    struct Binding {
        const char* holder;
        const char* external;
        const char* reactor;
    };
    const Binding cases[] = {{"FR_M", "X", "X1"},    {"FR_M", "RHOL", "RHOL1"}, {"FR_M", "MWS", "MWC"},      {"FR_M", "T", "T"},
                             {"FR_P", "X", "XP"},    {"FR_P", "RHOL", "RHOLP"}, {"FR_P", "MWS", "MWC"},      {"FR_P", "T", "T"},
                             {"FR_P", "CHI", "CHI"}, {"FR_M", "KTC", "KTC"},    {"FR_P", "SEGMON", "SEGMON"}};
    auto b = Reactor({{"NMON", "2"}, {"MONOMER(1)", "A"}, {"MONOMER(2)", "B"}});
    EQL_PVC& m = b->As<EQL_PVC>();
    for (const Binding& c : cases) {
        SCOPED_TRACE(std::string(c.holder) + "." + c.external);
        auto& holders = dynamic_cast<EQL_ArrayBase&>(*m.FindProperty(c.holder));
        ASSERT_EQ(holders.ElementCount(), 1);
        EQL_PVC_FREERADICAL& holder = c.holder == std::string("FR_M") ? m.FR_M(1) : m.FR_P(1);
        auto* external = dynamic_cast<EQL_ExternalBase*>(holder.FindProperty(c.external));
        ASSERT_NE(external, nullptr);
        EXPECT_EQ(external->ExternalLink(), m.FindProperty(c.reactor));
    }
}

// The component list's polymer options of the reactor (kt::PvcReactorListOptions) as the inspector
// takes them.
// With them the components A, B and VCM, VCM the monomer with termination by combination in use in
// both kinetics holders (kt::PvcKinetics), and the lists the reactor names.
const std::string kPolymerOptions =
    "--components A,B,VCM --component-option POLY-ATT=ZMOM,SFLOW,SMOM --component-option SEGMENTS=SEGVCM,SEGA,SEGB,SEGC "
    "--component-list Polymer=A,B,VCM --component-list Water=WATER --component-list DryPol=B "
    "--set 'MONOMER(1)=VCM' --set 'SEGMON(VCM)=SEGVCM' --set 'FR_M(1).REACTION(TERM-COMB)=Yes' --set 'FR_P(1).REACTION(TERM-COMB)=Yes'";

// Without the lists the reactor names, one line says which is missing and how to give it.
TEST(PvcInspector, AListTheReactorNamesButTheFlowsheetLacksIsOneClearLine) {
    const kt::Inspected shown = kt::RunInspector(
        "PVC --components A,B,VCM --component-option POLY-ATT=ZMOM,SFLOW --component-option SEGMENTS=SEGVCM "
        "--component-list Polymer=A,B --set 'MONOMER(1)=VCM' --set 'SEGMON(VCM)=SEGVCM' "
        "--set 'FR_M(1).REACTION(TERM-COMB)=Yes' --set 'FR_P(1).REACTION(TERM-COMB)=Yes' --connect IN_J=J1 --connect OUT_J=J2");
    EXPECT_EQ(shown.status, 2);
    EXPECT_NE(shown.out.find("no component list Water (--component-list Water=A,B gives one)"), std::string::npos) << shown.out;
}

TEST(PvcInspector, BuildsWithItsJacketConnectedAndShowsItsSubModelTree) {
    const kt::Inspected shown = kt::RunInspector("PVC " + kPolymerOptions + " --connect IN_J=J1 --connect OUT_J=J2");
    ASSERT_EQ(shown.status, 0) << shown.out;
    for (const char* line :
         {"Model PVC V8.0 as B1", "EQL_FR_M_SET1 = {1}", "Model PVC_FREERADICAL V8.0 as B1.FR_M(1)",
          "Model PVC_FRMECH V8.0 as B1.FR_M(1).FRM", "Model PVC_FREERADICAL V8.0 as B1.FR_P(1)", "Model PVC_FRMECH V8.0 as B1.FR_P(1).FRM",
          "Model PROPS_FLASH4 V8.0 as B1.PFLASH4(1)", "IN_J.ISCONNECTED = true", "OUT_J.Z(WATER)"})
        EXPECT_NE(shown.out.find(line), std::string::npos) << line;
    EXPECT_EQ(shown.out.find("IRXNMODEL(1)"), std::string::npos);
    // A side reaction over a configuration of the base library beside the reactor.
    const kt::Inspected side =
        kt::RunInspector("PVC " + kPolymerOptions +
                         " --connect IN_J=J1 --connect OUT_J=J2 --set NSIDERXNS=1 --structure CFG1=QOBRXNCFG --set 'SIDERXN(1)=CFG1'");
    ASSERT_EQ(side.status, 0) << side.out;
    for (const char* line : {"Model QOBRXNCFGMODEL V8.0 as B1.IRXNCFGMODEL(1)", "Model QOBRXNMODEL V8.0 as B1.IRXNMODEL(1)",
                             "Structure QOBRXNCFG V8.0 as CFG1", "IRXNMODEL(1).CFG = \"CFG1\""})
        EXPECT_NE(side.out.find(line), std::string::npos) << line;
}

}  // namespace pvc_test
