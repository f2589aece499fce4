// The exchanger dynamic volume's assignments: which property sub-model and interval sets exist, the
// start values of the volume and of its sub-model, the chemistry, the outlet-flow bounds, the
// chain-length distribution and the solids specifications.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "models/exchanger_volume/ondrixdynvol.h"
#include "support/built_model.h"

namespace ondrixdynvol_assignments_test {

using kt::Names;
using kt::Settings;

using ListOptions = std::vector<std::pair<std::string, std::string>>;

std::unique_ptr<kt::Built> Volume(const Settings& values = {}, const Names& components = {"A", "B"}, const ListOptions& listOptions = {}) {
    auto b = std::make_unique<kt::Built>("ONDRIXDYNVOL", components);
    b->fs.SetComponents({"C1", "C2"}, "NC1");
    b->fs.SetComponents({"D1"}, "CI1");
    for (const auto& [option, literal] : listOptions) b->fs.SetComponentListOption("Default", option, EQL_StrSetValue(literal.c_str()));
    b->Run(values);
    return b;
}

std::string SetOf(kt::Built& b, const std::string& path) { return kt::Property(b, path).v().ToText(); }

bool AssignedByModel(kt::Built& b, const std::string& path) { return kt::Property(b, path).Provenance().kind == eqx::Provenance::Model; }

const char* const kSubModelSets[] = {"EQL_PSOL_SET1",    "EQL_PVAP_SET1",     "EQL_PLIQ_SET1",     "EQL_PELIQ_SET1",  "EQL_PLIQW_SET1",
                                     "EQL_PFLASH2_SET1", "EQL_PEFLASH2_SET1", "EQL_PFLASH2W_SET1", "EQL_PFLASH3_SET1"};

// Every sub-model set: {1} for `selected`, {} for the others.
void ExpectOnlySubModel(kt::Built& b, const std::string& selected, const std::string& label) {
    for (const char* set : kSubModelSets) EXPECT_EQ(SetOf(b, set), set == selected ? "{1}" : "{}") << label << ": " << set;
}

// With the defaults the vapour-liquid flash exists alone and starts from the volume's state.
TEST(ExchangerVolumeAssignments, TheDefaultFlashStartsFromTheVolume) {
    auto b = Volume({{"H", "-1.5"},
                     {"VF", "0.25"},
                     {"LF", "0.75"},
                     {"HV", "-0.5"},
                     {"HL", "-2"},
                     {"RHOV", "0.03"},
                     {"RHOL", "12"},
                     {"Z(A)", "0.4"},
                     {"Z(B)", "0.6"}});
    ExpectOnlySubModel(*b, "EQL_PFLASH2_SET1", "defaults");
    kt::ExpectAssigned(*b, {"VALIDPHASES", "\"Vapor-Liquid\"", 52});
    kt::ExpectAssigned(*b, {"TRUECOMPS", "\"No\"", 100});
    const kt::Assigned starts[] = {{"PFLASH2(1).Z(A)", "0.4", 137}, {"PFLASH2(1).Y(B)", "0.6", 138}, {"PFLASH2(1).X(A)", "0.4", 139},
                                   {"PFLASH2(1).H", "-1.5", 140},   {"PFLASH2(1).VF", "0.25", 141},  {"PFLASH2(1).LF", "0.75", 142},
                                   {"PFLASH2(1).HV", "-0.5", 143},  {"PFLASH2(1).HL", "-2", 144},    {"PFLASH2(1).RHOV", "0.03", 145},
                                   {"PFLASH2(1).RHOL", "12", 146}};
    for (const auto& s : starts) kt::ExpectAssigned(*b, s);
}

// Every composition of the volume and its streams starts at 1/3 for three components.
TEST(ExchangerVolumeAssignments, CompositionsStartEven) {
    auto b = Volume({}, {"A", "B", "C"});
    const struct {
        const char* array;
        int statement;
    } starts[] = {{"X1", 61},        {"X2", 62},      {"Y", 63},          {"Z", 66},       {"IN_F_Z", 69},
                  {"IN_F_ZREV", 73}, {"OUT_P_Z", 77}, {"OUT_P_ZREV", 81}, {"OUT_WD_Z", 85}};
    for (const auto& s : starts)
        for (const char* c : {"A", "B", "C"}) {
            const std::string path = std::string(s.array) + "(" + c + ")";
            EXPECT_DOUBLE_EQ(kt::Property(*b, path).v().Real(), 1.0 / 3) << path;
            EXPECT_EQ(kt::Property(*b, path).Provenance().statement, s.statement) << path;
        }
}

// The interval sets count from 1 to the flowsheet's number of intervals.
TEST(ExchangerVolumeAssignments, IntervalSetsCountTheIntervals) {
    auto b = Volume({{"NINTERVALSNC", "3"}});
    for (const kt::Assigned& set : {kt::Assigned{"EQL_WM_NC_SET1", "{1, 2, 3}", 45}, kt::Assigned{"EQL_OUT_P_PSD_NC_SET1", "{1, 2, 3}", 46},
                                    kt::Assigned{"EQL_SIGMAFMPSD_NC_SET1", "{1, 2, 3}", 47}})
        kt::ExpectAssigned(*b, set);
    // The CI sets keep the flowsheet's default of 10.
    for (const char* set : {"EQL_WM_CI_SET1", "EQL_OUT_P_PSD_CI_SET1", "EQL_SIGMAFPSD_CI_SET1"})
        EXPECT_EQ(kt::Property(*b, set).v().SetSize(), 10) << set;
}

// The component list's chemistry and approach decide whether the flash works on true components.
TEST(ExchangerVolumeAssignments, TheChemistryChoosesTheTrueComponentFlash) {
    const struct {
        const char* chemistry;
        const char* phases;
        const char* trueComps;
        const char* selected;
    } cases[] = {{"GLCHEM\"", "Vapor-Liquid", "\"Yes\"", "EQL_PEFLASH2_SET1"},
                 {"GLCHEM\"", "Liquid-Only", "\"Yes\"", "EQL_PELIQ_SET1"},
                 {"<none>\"", "Vapor-Liquid", "\"No\"", "EQL_PFLASH2_SET1"},
                 {"GLCHEM\"", "Vapor-Liquid-Liquid", "\"No\"", "EQL_PFLASH3_SET1"}};
    for (const auto& c : cases) {
        auto b = Volume({{"VALIDPHASES", c.phases}}, {"A", "B"}, {{"TRUE-COMP", "Yes\""}, {"CHEMISTRY", c.chemistry}});
        const std::string label = std::string(c.chemistry) + " " + c.phases;
        EXPECT_EQ(SetOf(*b, "TRUECOMPS"), c.trueComps) << label;
        ExpectOnlySubModel(*b, c.selected, label);
    }
    auto b = Volume({}, {"A", "B"}, {{"TRUE-COMP", "Yes\""}, {"CHEMISTRY", "GLCHEM\""}});
    kt::ExpectAssigned(*b, {"CHEMID", "\"Chemistry.GLCHEM\"", 96});
    kt::ExpectAssigned(*b, {"CHEMISTRYNAME", "\"Chemistry.GLCHEM\"", 97});
    kt::ExpectAssigned(*b, {"TRUECOMPS", "\"Yes\"", 99});
    // On true components the temperature carries the initial condition, not the holdups.
    kt::ExpectSpec(*b, {"MC(A)", EQL_SpecType_Free, 193});
    kt::ExpectSpec(*b, {"E", EQL_SpecType_Free, 194});
    kt::ExpectSpec(*b, {"T", EQL_SpecType_Initial, 195});
    kt::ExpectSpec(*b, {"MCP(B)", EQL_SpecType_Initial, 93});
}

// Every call enters with "TRUECOMPS" as it stands before the volume's statements ("No" unless the
// user gave it), and statement 99 turns it "Yes" within the call. The true-component sub-model it
// selects is made before its statements reach it: the first call gives it its phases, chemistry and
// start values, and a second call ends the same. With the user's "Yes" it exists from the start.
TEST(ExchangerVolumeAssignments, TheTrueComponentSubModelTakesItsStatementsOnTheFirstCall) {
    const ListOptions chemistry = {{"TRUE-COMP", "Yes\""}, {"CHEMISTRY", "GLCHEM\""}};
    const struct {
        Settings given;
        const char* set;
        std::vector<kt::Assigned> assigned;
    } cases[] = {
        {{{"H", "-1.5"}, {"RHOL", "12"}},
         "EQL_PEFLASH2_SET1",
         {{"PEFLASH2(1).VALIDPHASES", "\"Vapor-Liquid\"", 147},
          {"PEFLASH2(1).CHEMISTRY", "\"Chemistry.GLCHEM\"", 148},
          {"PEFLASH2(1).T", "25", 149},
          {"PEFLASH2(1).H", "-1.5", 154},
          {"PEFLASH2(1).RHOL", "12", 160}}},
        {{{"VALIDPHASES", "Liquid-Only"}, {"H", "-2.5"}, {"RHOL", "11"}},
         "EQL_PELIQ_SET1",
         {{"PELIQ(1).VALIDPHASES", "\"Liquid-Only\"", 116},
          {"PELIQ(1).CHEMISTRY", "\"Chemistry.GLCHEM\"", 117},
          {"PELIQ(1).T", "25", 118},
          {"PELIQ(1).HL", "-2.5", 121},
          {"PELIQ(1).RHOL", "11", 122}}},
        {{{"TRUECOMPS", "Yes"}, {"H", "-1.5"}, {"RHOL", "12"}},
         "EQL_PEFLASH2_SET1",
         {{"PEFLASH2(1).VALIDPHASES", "\"Vapor-Liquid\"", 147},
          {"PEFLASH2(1).CHEMISTRY", "\"Chemistry.GLCHEM\"", 148},
          {"PEFLASH2(1).H", "-1.5", 154}}},
    };
    for (const auto& c : cases) {
        kt::Built b("ONDRIXDYNVOL", {"A", "B"});
        for (const auto& [option, literal] : chemistry) b.fs.SetComponentListOption("Default", option, EQL_StrSetValue(literal.c_str()));
        for (const auto& [path, value] : c.given) b.fs.SetValue(b.prefix + path, value);
        b.fs.SetDims();
        for (const char* call : {"first call", "second call"}) {
            b.fs.ExecuteAssignments();
            const std::string label = std::string(c.set) + ", " + call;
            ExpectOnlySubModel(b, c.set, label);
            for (const auto& a : c.assigned) kt::ExpectAssigned(b, a, label);
        }
    }
    // The sub-model's compositions start from the volume's once the host has dimensioned it.
    auto b = Volume({{"Z(A)", "0.4"}, {"Z(B)", "0.6"}}, {"A", "B"}, chemistry);
    kt::ExpectAssigned(*b, {"PEFLASH2(1).Z(B)", "0.6", 151});
    kt::ExpectAssigned(*b, {"PEFLASH2(1).X(A)", "0.4", 153});
}

// Without reverse flow (either switch off) the outlet flows do not fall below zero.
TEST(ExchangerVolumeAssignments, OutletFlowsAreBoundedAtZeroUnlessFlowMayReverse) {
    const struct {
        const char* reverse;
        const char* pressureDriven;
        bool bounded;
    } cases[] = {{"false", "true", true}, {"true", "false", true}, {"true", "true", false}};
    const char* flows[] = {"F_OUTR", "FL_OUT", "FL1_OUT", "FL2_OUT", "FV_OUT"};
    for (const auto& c : cases) {
        auto b = Volume({{"GLOBALRFLOW", c.reverse}, {"GLOBALPDRIVEN", c.pressureDriven}});
        for (int k = 0; k < 5; ++k) {
            const std::string path = std::string(flows[k]) + ".LOWER";
            if (c.bounded)
                kt::ExpectAssigned(*b, {path, "0", 196 + k});
            else
                EXPECT_FALSE(AssignedByModel(*b, path)) << path;
        }
    }
}

// W(r) = r tau^2 exp(-r tau), largest at r = 1/tau.
TEST(ExchangerVolumeAssignments, TheDistributionStartsMostProbable) {
    auto b = Volume({{"DISTRIBUTION", "On"}, {"RSET", "{1,5000,10000}"}});
    const struct {
        const char* point;
        double value;
    } cases[] = {{"OUT_P_W(1)", 3.999200080e-08}, {"OUT_P_W(5000)", 7.357588823e-05}, {"OUT_P_W(10000)", 5.413411329e-05}};
    for (const auto& c : cases) {
        EXPECT_NEAR(kt::Property(*b, c.point).v().Real(), c.value, c.value * 1e-9) << c.point;
        EXPECT_EQ(kt::Property(*b, c.point).Provenance().statement, 247) << c.point;
        kt::ExpectSpec(*b, {c.point, EQL_SpecType_Initial, 246});
        kt::ExpectAssigned(*b, {std::string(c.point) + ".LOWER", "-1", 215});
    }
}

// A polymer in a three-phase volume reaches its flash.
TEST(ExchangerVolumeAssignments, ThePolymerReachesTheSelectedFlash) {
    auto b = Volume({{"POLYMERPROP", "true"}, {"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"ZMOMC", "2.5"}, {"SFLOWC(S2)", "0.75"}}, {"A", "B"},
                    {{"SEGMENTS", "S1\"S2\""}});
    // The host dimensions the flash the user's phases chose after the pass that made it.
    b->fs.ExecuteAssignments();
    kt::ExpectAssigned(*b, {"SEGMENTS", "{S1, S2}", 203});
    kt::ExpectAssigned(*b, {"PFLASH3(1).POLYMER", "\"yes\"", 226});
    kt::ExpectAssigned(*b, {"PFLASH3(1).SEGMENTS", "{S1, S2}", 227});
    kt::ExpectAssigned(*b, {"PFLASH3(1).ZMOM", "2.5", 228});
    kt::ExpectAssigned(*b, {"PFLASH3(1).SFLOW(S2)", "0.75", 229});
}

// With solids present, the NC holdups alone become initial states, the proximate analysis without
// its ash.
TEST(ExchangerVolumeAssignments, PresentSolidsMakeTheirHoldupsInitialStates) {
    auto b = Volume({{"SOLIDSPRESENT", "Yes"},
                     {"NCSOLID", "{1}"},
                     {"NCSOLIDS", "NC1"},
                     {"CISOLIDS", "CI1"},
                     {"PROXANALCOMPS", "{C1}"},
                     {"ULTANALCOMPS", "{C1}"},
                     {"SULFANALCOMPS", "{C1}"}});
    kt::ExpectSpec(*b, {"M_NC(C2)", EQL_SpecType_Initial, 255});
    kt::ExpectSpec(*b, {"WM_NC(10)", EQL_SpecType_Initial, 256});
    for (const char* a : {"FC", "MOISTURE", "VM"}) kt::ExpectSpec(*b, {std::string("MPROX(C1,") + a + ")", EQL_SpecType_Initial, 257});
    auto& ash = dynamic_cast<EQL_Variable&>(b->fs.Resolve("B1.MPROX(C1,ASH)"));
    EXPECT_NE(ash.SPEC().Provenance().kind, eqx::Provenance::Model);
    kt::ExpectAssigned(*b, {"WM_CI(3).LOWER", "-1", 254});
    // Without CI substreams the CI holdups stay as they were.
    EXPECT_NE(dynamic_cast<EQL_Variable&>(b->fs.Resolve("B1.M_CI(D1)")).SPEC().Provenance().kind, eqx::Provenance::Model);
    auto none = Volume({{"NCSOLID", "{1}"}, {"NCSOLIDS", "NC1"}});
    EXPECT_NE(dynamic_cast<EQL_Variable&>(none->fs.Resolve("B1.M_NC(C1)")).SPEC().Provenance().kind, eqx::Provenance::Model);
}

}  // namespace ondrixdynvol_assignments_test
