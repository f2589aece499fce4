// The relief device with both ports connected: which conditional sub-models its options give an
// element, the values its assignments give, and the statements that would reach an element its
// arrays do not hold.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "models/relief/psv_base.h"
#include "support/built_model.h"

namespace psv_base_test {

using kt::Names;
using kt::Settings;

std::unique_ptr<kt::Built> Device(const Settings& values, const Names& components = {"A", "B"}, const Settings& listOptions = {}) {
    auto b = std::make_unique<kt::Built>("PSV_BASE", components);
    for (const auto& [option, literal] : listOptions) b->fs.SetComponentListOption("Default", option, EQL_StrSetValue(literal.c_str()));
    b->Connect("IN_F", {"S1"}).Connect("OUT_P", {"S2"});
    b->Run(values);
    return b;
}

std::string SetOf(kt::Built& b, const std::string& path) { return kt::Property(b, path).v().ToText(); }

// Every conditional sub-model array of the device.
const char* const kArrays[] = {"PVAPIN", "PLIQIN",   "PELIQIN",   "PFLASH2IN", "PEFLASH2IN", "PFLASH3IN", "PVAP",
                               "PLIQ",   "PELIQ",    "PFLASH2",   "PEFLASH2",  "PFLASH3",    "PVAPO",     "PLIQO",
                               "PELIQO", "PFLASH2O", "PEFLASH2O", "PFLASH3O",  "PPURGE",     "FSIMPLE",   "FVAP",
                               "FSW",    "FHFF",     "FHEMD",     "FHEMS",     "FDIENER",    "FSC",       "FHEMS_STAG"};

const Settings kChemistry = {{"CHEMISTRY", "C1\""}, {"TRUE-COMP", "Yes\""}};

// The arrays that hold element 1 for each case of the options; every other array is empty.
TEST(PsvBaseAssignments, TheOptionsChooseTheSubModels) {
    const struct {
        const char* label;
        Settings values;
        Names components;
        Settings listOptions;
        std::set<std::string> held;
    } cases[] = {
        {"defaults", {}, {"A", "B"}, {}, {"PFLASH2", "PFLASH2O", "FSIMPLE"}},
        {"three phases, static inlet, stagnation by HEM",
         {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"INLETSTAGPRESSURE", "No"}, {"STAGCALC", "ideal hem (simpson)"}},
         {"A", "B"},
         {},
         {"PFLASH3IN", "PFLASH3", "PFLASH3O", "FSIMPLE", "FHEMS_STAG"}},
        {"two phases, stagnation by HEM with the pressure given",
         {{"STAGCALC", "Ideal HEM (Simpson)"}},
         {"A", "B"},
         {},
         {"PFLASH2", "PFLASH2O", "FSIMPLE"}},
        {"vapour with nitrogen", {{"VALIDPHASES", "Vapor-Only"}}, {"A", "B", "N2"}, {}, {"PVAP", "PVAPO", "PPURGE", "FSIMPLE"}},
        {"vapour, static inlet",
         {{"VALIDPHASES", "Vapor-Only"}, {"INLETSTAGPRESSURE", "No"}},
         {"A", "B"},
         {},
         {"PVAPIN", "PVAP", "PVAPO", "FSIMPLE"}},
        {"liquid with nitrogen", {{"VALIDPHASES", "Liquid-Only"}}, {"A", "B", "N2"}, {}, {"PLIQ", "PLIQO", "FSIMPLE"}},
        {"Diener in capitals", {{"FLOW_CALC", "DIENER"}}, {"A", "B"}, {}, {"PFLASH2", "PFLASH2O", "FDIENER"}},
        {"compressible", {{"FLOW_CALC", "Compressible Fluid"}}, {"A", "B"}, {}, {"PFLASH2", "PFLASH2O", "FVAP"}},
        {"Schmidt-Westphal", {{"FLOW_CALC", "Schmidt-Westphal"}}, {"A", "B"}, {}, {"PFLASH2", "PFLASH2O", "FSW"}},
        {"Henry-Fauske", {{"FLOW_CALC", "Henry-Fauske Frozen"}}, {"A", "B"}, {}, {"PFLASH2", "PFLASH2O", "FHFF"}},
        {"HEM (DIERS)", {{"FLOW_CALC", "Ideal HEM (DIERS)"}}, {"A", "B"}, {}, {"PFLASH2", "PFLASH2O", "FHEMD"}},
        {"Leung-Grolmes", {{"FLOW_CALC", "Leung-Grolmes"}}, {"A", "B"}, {}, {"PFLASH2", "PFLASH2O", "FSC"}},
        {"HEM (Simpson)", {{"FLOW_CALC", "Ideal HEM (Simpson)"}}, {"A", "B"}, {}, {"PFLASH2", "PFLASH2O", "FHEMS"}},
        {"liquid on true components, static inlet",
         {{"VALIDPHASES", "Liquid-Only"}, {"INLETSTAGPRESSURE", "No"}},
         {"A", "B"},
         kChemistry,
         {"PELIQIN", "PELIQ", "PELIQO", "FSIMPLE"}},
        {"two phases on true components, static inlet",
         {{"INLETSTAGPRESSURE", "No"}},
         {"A", "B"},
         kChemistry,
         {"PEFLASH2IN", "PEFLASH2", "PEFLASH2O", "FSIMPLE"}},
        {"three phases keep apparent components",
         {{"VALIDPHASES", "Vapor-Liquid-Liquid"}},
         {"A", "B"},
         kChemistry,
         {"PFLASH3", "PFLASH3O", "FSIMPLE"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        auto b = Device(c.values, c.components, c.listOptions);
        for (const char* array : kArrays)
            EXPECT_EQ(SetOf(*b, std::string("EQL_") + array + "_SET1"), c.held.count(array) ? "{1}" : "{}") << array;
    }
    // A trailing blank (the option's valid list widened to take it, as the host's texts trim one) names
    // no method: no flow method at all.
    auto blank = Device({});
    blank->fs.SetValueOf(blank->prefix + "FLOW_CALC.VALID", ZQValue(EQL_StrSetValue("Diener \"Diener\"")));
    blank->fs.SetValueOf(blank->prefix + "FLOW_CALC", ZQValue("Diener "));
    blank->fs.ExecuteAssignments();
    ASSERT_EQ(SetOf(*blank, "FLOW_CALC"), "\"Diener \"");
    for (const char* array : {"FSIMPLE", "FVAP", "FSW", "FHFF", "FHEMD", "FHEMS", "FDIENER", "FSC"})
        EXPECT_EQ(SetOf(*blank, std::string("EQL_") + array + "_SET1"), "{}") << array;
}

// Four components start every composition at a quarter; the distribution samples its points
// logarithmically; the attribute selection gives the sets and the scales it names.
TEST(PsvBaseAssignments, TheStatementsGiveTheirValues) {
    auto b = Device({}, {"A", "B", "C", "D"});
    const struct {
        const char* array;
        int statement;
    } fractions[] = {{"Z", 91}, {"Z_OUT", 94}, {"X", 98}, {"X1", 99}, {"X2", 100}, {"Y", 101}, {"Z_PURGE", 108}, {"Z_TRACE", 109}};
    for (const auto& f : fractions)
        for (const char* c : {"A", "D"}) kt::ExpectAssigned(*b, {std::string(f.array) + "(" + c + ")", "0.25", f.statement});
    kt::ExpectSpec(*b, {"CD", EQL_SpecType_Free, 161});
    kt::ExpectSpec(*b, {"IN_F.F", EQL_SpecType_Free, 180});

    const Settings polymer = {{"POLYMER", "A\""}, {"SEGMENTS", "S1\""}, {"POLY-ATT", "ZMOM\"SFLOW\"SSMOM\"LCB\""}};
    auto d = Device({{"DISTRIBUTION", "On"}, {"POLYMER_IN_FEED", "Yes"}, {"NPTSMWD", "100"}, {"UPPER", "100000"}}, {"A", "B"}, polymer);
    kt::ExpectAssigned(*d, {"RARRAY(1)", "1", 204});
    kt::ExpectAssigned(*d, {"RARRAY(7)", "2", 204});
    kt::ExpectAssigned(*d, {"RARRAY(100)", "100000", 204});
    EXPECT_EQ(kt::Property(*d, "RSET").v().SetSize(), 89);
    EXPECT_EQ(SetOf(*d, "POLSCALESET"), "{SFLOW, SSMOM, ZMOM}");
    EXPECT_EQ(SetOf(*d, "ATTS"), "{ZMOM, LCB}");
    EXPECT_EQ(SetOf(*d, "SITEATTS"), "{SSMOM}");
    kt::ExpectAssigned(*d, {"POLSCALES(ZMOM)", "0.001", 197});
    kt::ExpectAssigned(*d, {"POLSCALES(SFLOW)", "0.001", 198});
    kt::ExpectAssigned(*d, {"POLSCALES(SSMOM)", "1", 202});
    // The feed and the product take the device's sets; the property models and the flow method that
    // carry polymer are switched on.
    kt::ExpectAssigned(*d, {"IN_F.ATTS", "{ZMOM, LCB}", 209});
    kt::ExpectAssigned(*d, {"OUT_P.RSET", SetOf(*d, "RSET"), 220});
    kt::ExpectAssigned(*d, {"PFLASH2(1).POLYMER", "\"yes\"", 238});
    kt::ExpectAssigned(*d, {"PFLASH2O(1).SEGMENTS", "{S1}", 241});

    // Each device's union is its own points', read before the next device's call.
    auto other = Device({{"DISTRIBUTION", "On"}, {"POLYMER_IN_FEED", "Yes"}, {"NPTSMWD", "2"}}, {"A", "B"}, polymer);
    d->Set("NPTSMWD", "3").Set("RARRAY(1)", "5").Set("RARRAY(2)", "2").Set("RARRAY(3)", "5");
    other->Set("RARRAY(1)", "7").Set("RARRAY(2)", "7");
    const std::string first = d->As<EQL_PSV_BASE>().UnionFn171979992().ToText();
    const std::string second = other->As<EQL_PSV_BASE>().UnionFn171979992().ToText();
    EXPECT_EQ(first, "{5, 2}");
    EXPECT_EQ(second, "{7}");
}

// The feed's molar flow is free while the device stays connected, in any letter case, and fixed once
// it is disconnected.
TEST(PsvBaseAssignments, DisconnectingTheDeviceFixesTheFeedFlow) {
    const struct {
        const char* connection;
        EQL_SpecType spec;
        int statement;
    } rows[] = {{"connected", EQL_SpecType_Free, 180}, {"Disconnected", EQL_SpecType_Fixed, 181}};
    for (const auto& r : rows) {
        auto b = Device({{"FLOW_CONNECTED", r.connection}});
        kt::ExpectSpec(*b, {"IN_F.F", r.spec, r.statement});
    }
}

// Without polymer a catalyst feed gives both ports its three sets and no sub-model a switch.
TEST(PsvBaseAssignments, ACatalystFeedWithoutPolymerGivesThePortsTheCatalystSets) {
    auto b = Device({{"CATALYST_IN_FEED", "Yes"}}, {"A", "B"}, {{"SITES", "2\""}, {"CATA-ATT", "CPSFLOW\"CVSFLOW\""}});
    const struct {
        const char* path;
        int statement;
    } sets[] = {{"IN_F.SITES", 213},    {"IN_F.CATATTS", 214}, {"IN_F.CATSITEATTS", 215},
                {"OUT_P.CATATTS", 216}, {"OUT_P.SITES", 217},  {"OUT_P.CATSITEATTS", 218}};
    for (const auto& s : sets) {
        const std::string own = std::string(s.path).substr(std::string(s.path).find('.') + 1);
        kt::ExpectAssigned(*b, {s.path, SetOf(*b, own), s.statement});
    }
    EXPECT_EQ(SetOf(*b, "SITES"), "{1, 2}");
    EXPECT_EQ(SetOf(*b, "OUT_P.SEGMENTS"), "{}");
    kt::ExpectAssigned(*b, {"PFLASH2(1).POLYMER", "\"No\"", 0});
}

// A polymer feed on true components: the statements of the switches address the apparent models,
// which the device does not hold; they are left out and the build ends without a host error.
// The electrolyte models the chemistry chose within the first call hold their element before their
// settings are given, so that the first call ends as a second would.
TEST(PsvBaseAssignments, NoStatementReachesAMissingElement) {
    for (const char* phases : {"Liquid-Only", "Vapor-Liquid"}) {
        SCOPED_TRACE(phases);
        auto b = Device({{"VALIDPHASES", phases}, {"INLETSTAGPRESSURE", "No"}, {"POLYMER_IN_FEED", "Yes"}}, {"A", "B"},
                        kt::With(kChemistry, {{"POLY-ATT", "ZMOM\"SFLOW\""}}));
        EXPECT_EQ(SetOf(*b, "TRUECOMPS"), "\"Yes\"");
        for (const char* set :
             {"EQL_PLIQIN_SET1", "EQL_PLIQ_SET1", "EQL_PLIQO_SET1", "EQL_PFLASH2IN_SET1", "EQL_PFLASH2_SET1", "EQL_PFLASH2O_SET1"})
            EXPECT_EQ(SetOf(*b, set), "{}") << set;
    }
    // The first call alone: the defaults ("Vapor-Liquid") found "TRUECOMPS" "No" on entry.
    kt::Built first("PSV_BASE", {"A", "B"});
    for (const auto& [option, literal] : kChemistry) first.fs.SetComponentListOption("Default", option, EQL_StrSetValue(literal.c_str()));
    first.Connect("IN_F", {"S1"}).Connect("OUT_P", {"S2"});
    first.fs.SetDims();
    first.fs.ExecuteAssignments();
    EXPECT_EQ(SetOf(first, "EQL_PFLASH2_SET1"), "{}");
    kt::ExpectAssigned(first, {"PEFLASH2(1).CHEMISTRY", "\"Chemistry.C1\"", 141});
    kt::ExpectAssigned(first, {"PEFLASH2O(1).APPARENTIN", "\"Yes\"", 150});
}

}  // namespace psv_base_test
