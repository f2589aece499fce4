// The tee mixer's equations: how many each block makes, and the residuals of each block at points
// computed by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <tuple>

#include "models/tee/teemixer.h"
#include "support/built_model.h"
#include "support/component_lists.h"
#include "support/links.h"
#include "support/tee_points.h"
#include "support/tool_run.h"

namespace teemixer_equations_test {

using kt::Names;
using kt::Settings;

const kt::Ports kPorts = {{"IN_F", {"S1"}}, {"IN_LEG", {"S2"}}, {"OUT_P", {"S3"}}};
const Settings kReverse = {{"GLOBALRFLOW", "true"}, {"GLOBALPDRIVEN", "true"}};

// The mixer with its assignments run, before its equations are built.
std::unique_ptr<kt::Built> Assigned(const Settings& values, const Names& components = {"A", "B"}, const Settings& listOptions = {}) {
    auto b = std::make_unique<kt::Built>("TEEMIXER", components);
    for (const auto& [option, literal] : listOptions) b->fs.SetComponentListOption("Default", option, EQL_StrSetValue(literal.c_str()));
    for (const auto& [port, streams] : kPorts) b->Connect(port, streams);
    b->Assign(values);
    return b;
}

std::unique_ptr<kt::Built> Mixer(const Settings& values, const Names& components = {"A", "B"}, const Settings& listOptions = {}) {
    auto b = Assigned(values, components, listOptions);
    b->fs.BuildEquations();
    return b;
}

size_t InGroups(kt::Built& b, int first, int last) { return kt::EquationsAndGroups<EQL_TEEMIXER>(b, first, last).size(); }

// One polymer, two segments; `attributes` the polymer attributes selected, `sites` the number of
// catalyst sites; the catalyst components and attributes, none unless given.
Settings PolymerList(const char* attributes, const char* sites = "0\"", const char* catalyst = "", const char* catalystAttributes = "") {
    return {{"POLYMER", "A\""}, {"SEGMENTS", "S1\"S2\""}, {"POLY-ATT", attributes},
            {"SITES", sites},   {"CATALYST", catalyst},   {"CATA-ATT", catalystAttributes}};
}

// Counts with n components, "Liquid-Only", no polymer or catalyst: the whole mixer and its blocks.
// Forward the balances emit the n + 1 ELSE equations of their conditions on the indices of the THEN
// equations, and in reverse-flow mode the leg fluid's n + 2; the ramp is one equation.
TEST(TeeMixerEquations, TheBlocksCountAsTheirFormulasSay) {
    for (const Names& comps : {Names{"A", "B"}, Names{"A", "B", "C"}}) {
        const int n = static_cast<int>(comps.size());
        SCOPED_TRACE(n);
        const Settings liquid = {{"VALIDPHASES", "Liquid-Only"}};
        const struct {
            Settings mode;
            int count, balances, hydraulics;
        } cases[] = {{liquid, 6 * n + 40, 4 * n + 8, n + 18},
                     {kt::With(liquid, {{"GLOBALPDRIVEN", "true"}}), 6 * n + 39, 4 * n + 8, n + 17},
                     {kt::With(liquid, kReverse), 7 * n + 47, 4 * n + 13, (n + 19) + (n + 2)},
                     {kt::With(liquid, {{"GLOBALRFLOW", "true"}}), 6 * n + 40, 4 * n + 8, n + 18}};
        for (const auto& c : cases) {
            auto b = Mixer(c.mode, comps);
            EXPECT_EQ(b->As<EQL_TEEMIXER>().m_localEqnCount, c.count);
            EXPECT_EQ(InGroups(*b, 77, 80), static_cast<size_t>(c.balances));
            EXPECT_EQ(InGroups(*b, 83, 98), static_cast<size_t>(c.hydraulics));
        }
        const struct {
            const char* phases;
            int equations;
        } blocks[] = {
            {"Vapor-Only", 13 + 2 * n}, {"Liquid-Only", 15 + 2 * n}, {"Vapor-Liquid", 25 + 4 * n}, {"Vapor-Liquid-Liquid", 34 + 5 * n}};
        for (const auto& p : blocks) {
            auto b = Mixer({{"VALIDPHASES", p.phases}}, comps);
            EXPECT_EQ(InGroups(*b, 1, 76) + InGroups(*b, 81, 82), static_cast<size_t>(p.equations)) << p.phases;
        }
    }
}

// The straight-line feed's polymer, one polymer component, two segments, no sites: the property
// model's moments, the feed's attributes, the product's, and the scaled moments, in this order;
// without "SMOM" selected the second moment is fixed at zero.
TEST(TeeMixerEquations, TheFeedsPolymerAttributesInOrder) {
    const Settings feed = {{"VALIDPHASES", "Liquid-Only"}, {"POLYMER_IN_FEED", "Yes"}};
    auto both = Mixer(feed, {"A", "B"}, PolymerList("SMOM\"ZMOM\"SFLOW\""));
    const Names twoMoments = kt::Cat({kt::Eq(176, 99), kt::Eq(177, 99, 2), kt::Eq(178, 99), kt::Eq(183, 99, 2), kt::Eq(184, 99, 2),
                                      kt::Eq(189, 99, 2), kt::Eq(190, 99, 2), kt::Eq(191, 99), kt::Eq(192, 99, 2), kt::Eq(193, 99)});
    EXPECT_EQ(kt::EquationsAndGroups<EQL_TEEMIXER>(*both, 99, 99), twoMoments);
    auto zeroth = Mixer(feed, {"A", "B"}, PolymerList("ZMOM\"SFLOW\""));
    const Names oneMoment = kt::Cat({kt::Eq(176, 99), kt::Eq(177, 99, 2), kt::Eq(178, 99), kt::Eq(183, 99), kt::Eq(184, 99, 2),
                                     kt::Eq(189, 99, 2), kt::Eq(190, 99), kt::Eq(191, 99), kt::Eq(192, 99, 2), kt::Eq(194, 99)});
    EXPECT_EQ(kt::EquationsAndGroups<EQL_TEEMIXER>(*zeroth, 99, 99), oneMoment);
    zeroth->Set("SMOMC", "2.5");
    EXPECT_NEAR(zeroth->ResidualOf("EQL_Eqn194"), 2.5, 1e-15);
}

// A feed with polymer whose attribute set or scales' set, given by hand, leaves out a moment the
// scaled moments read has no equation for it: the zeroth moment and the segment flows, or with
// sites their per-site counterparts.
TEST(TeeMixerEquations, AFeedWithPolymerNeedsTheScaledMoments) {
    const struct {
        const char* sites;
        Settings given;
        const char *attribute, *set;
    } cases[] = {
        {"0\"", {{"ATTS", "{SMOM}"}}, "ZMOM", "ATTS"},
        {"0\"", {{"POLSCALESET", "{SFLOW, SMOM}"}}, "ZMOM", "ATTS"},
        {"0\"", {{"SEGATTS", "{}"}}, "SFLOW", "SEGATTS"},
        {"0\"", {{"POLSCALESET", "{ZMOM, SMOM}"}}, "SFLOW", "SEGATTS"},
        {"2\"", {{"SITEATTS", "{}"}}, "SZMOM", "SITEATTS"},
        {"2\"", {{"POLSCALESET", "{SSFLOW}"}}, "SZMOM", "SITEATTS"},
        {"2\"", {{"SITESEGATTS", "{}"}}, "SSFLOW", "SITESEGATTS"},
        {"2\"", {{"POLSCALESET", "{SZMOM}"}}, "SSFLOW", "SITESEGATTS"},
    };
    for (const auto& c : cases) {
        const std::string named =
            std::string("the attribute \"") + c.attribute + "\" is not among the selected " + c.set + " and scaled attributes";
        try {
            Mixer(kt::With({{"VALIDPHASES", "Liquid-Only"}, {"POLYMER_IN_FEED", "Yes"}}, c.given), {"A", "B"},
                  PolymerList("ZMOM\"SFLOW\"SMOM\"SZMOM\"SSFLOW\"SSMOM\"", c.sites, "B\"", "CPSFLOW\""));
            ADD_FAILURE() << "built without " << c.attribute << " in " << c.set;
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find(named), std::string::npos) << e.what();
        }
    }
}

// One point of the defaults ("Vapor-Liquid", forward, flow driven), every value distinct, and the
// residual of equations of the property ties and the mixture properties computed by hand: the
// product's property model takes the mixer's pressure, the leg feed's its port's.
TEST(TeeMixerEquations, ThePhasePropertiesAtAPointComputedByHand) {
    const Settings point = {{"H", "3"},         {"PFLASH2(1).H", "2"},
                            {"P", "6"},         {"P_IN", "6.5"},
                            {"OUT_P.P", "7"},   {"PFLASH2(1).P", "5"},
                            {"IN_LEG.P", "4"},  {"PFLASH2LEG(1).P", "4.5"},
                            {"ZLEG(B)", "0.3"}, {"PFLASH2LEG(1).Z(B)", "0.7"},
                            {"RHO", "2"},       {"LF", "0.25"},
                            {"VF", "0.75"},     {"RHOL", "10"},
                            {"RHOV", "0.5"},    {"MW", "30"},
                            {"MWL", "40"},      {"MWV", "20"},
                            {"RHOML", "390"},   {"LF_LEG", "0.6"},
                            {"VF_LEG", "0.4"},  {"MWL_LEG", "50"},
                            {"MWV_LEG", "25"},  {"MW_LEG", "41"},
                            {"RHOL_LEG", "8"},  {"RHOML_LEG", "401"}};
    auto b = Mixer(point);
    const struct {
        const char* name;
        int nth;
        double residual;
    } cases[] = {
        {"EQL_Eqn13", 0, 2 - 3},
        {"EQL_Eqn14", 0, 5 - 6},
        {"EQL_Eqn57", 0, 4.5 - 4},
        {"EQL_Eqn58", 1, 0.7 - 0.3},  // the second component
        {"RhoVLeq", 0, 1 - 2 * (0.25 / 10 + 0.75 / 0.5)},
        {"MwVLeq", 0, 30 - (0.25 * 40 + 0.75 * 20)},
        {"RhomlVLeq", 0, 390 - 10 * 40},
        {"MwlegVL", 0, 41 - (0.6 * 50 + 0.4 * 25)},
        {"RhomllegVL", 0, 401 - 8 * 50},
    };
    for (const auto& c : cases) EXPECT_NEAR(b->ResidualOf(c.name, c.nth), c.residual, 1e-12) << c.name;
}

// Forward, the two feeds mix by their flows while the total is above EPS and as their plain mean at
// or below it; the product takes the larger availability.
TEST(TeeMixerEquations, TheFeedsMixForward) {
    auto b = Mixer({});
    b->Set("IN_F.F", "2").Set("IN_F.Z(A)", "0.5").Set("IN_F.H", "-3").Set("IN_F.AV", "0.4");
    b->Set("IN_LEG.F", "1").Set("IN_LEG.Z(A)", "0.2").Set("IN_LEG.H", "6").Set("IN_LEG.AV", "0.7");
    b->Set("F_IN", "3").Set("Z_IN(A)", "0.4").Set("H_IN", "0").Set("OUT_P.F", "3.5").Set("OUT_P.AV", "0.6");
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn82"), 3 - (2 + 1), 1e-12);
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn83"), 3 * 0.4 - (2 * 0.5 + 1 * 0.2), 1e-12);
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn92"), 0.0, 1e-12);  // 2 of -3 and 1 of 6 mix to 0
    b->Set("H_IN", "1");
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn92"), 3 * 1 - (2 * -3 + 1 * 6), 1e-12);
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn85"), 3.5 - 3, 1e-12);
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn103"), 0.6 - 0.7, 1e-12);
    b->Set("IN_F.AV", "0.8");
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn103"), 0.6 - 0.8, 1e-12);
    // Just above EPS, the flow-weighted mean still.
    b->Set("F_IN", "0.1");
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn83"), 0.1 * 0.4 - (2 * 0.5 + 1 * 0.2), 1e-12);
    // At a total of EPS the plain means.
    b->Set("F_IN", "1e-05");
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn84"), 2 * 0.4 - (0.5 + 0.2), 1e-12);
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn93"), 2 * 1 - (-3 + 6), 1e-12);
    EXPECT_THROW(b->ResidualOf("EQL_Eqn83"), EQL_HostError);
}

// In reverse-flow mode with all three flows zero the junction is the plain mean of what could enter,
// each stream weighted EPS / NS; with the product flowing back in and the leg feed flowing out, the
// product weighs its flow and the leg feed EPS / NS. The availability is the largest that enters.
TEST(TeeMixerEquations, TheJunctionMixesWhatEntersInReverse) {
    auto b = Mixer(kReverse);
    for (const char* f : {"IN_F.F", "IN_LEG.F", "OUT_P.F"}) b->Set(f, "0");
    b->Set("IN_F.Z(A)", "0.2").Set("IN_LEG.Z(A)", "0.5").Set("OUT_P.ZREV(A)", "0.8");
    b->Set("IN_F.H", "-3").Set("IN_LEG.H", "6").Set("OUT_P.HREV", "12");
    const double e = 1e-05 / 3;
    b->Set("Z(A)", "0.5").Set("H", "5");
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn77"), 0.0, 1e-15);
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn88"), 0.0, 1e-15);
    b->Set("Z(A)", "0.6").Set("H", "6");
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn77"), e * 3 * 0.1, 1e-15);
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn88"), e * 3 * 1.0, 1e-15);
    // The feed flows in at 4, 1 comes back through the product, 2 leave into the leg.
    b->Set("IN_F.F", "4").Set("OUT_P.F", "-1").Set("IN_LEG.F", "-2").Set("Z(A)", "0.5");
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn77"), 0.5 * (4 + e + 1) - (4 * 0.2 + e * 0.5 + 1 * 0.8), 1e-12);
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn78"), (4 - 2) - (-1), 1e-12);
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn88"), 6 * (4 + e + 1) - (4 * -3 + e * 6 + 1 * 12), 1e-12);
    // Each of the three the largest in turn.
    for (const auto& [feed, leg, product] :
         {std::tuple{"0.3", "0.9", "0.5"}, std::tuple{"0.9", "0.5", "0.3"}, std::tuple{"0.5", "0.3", "0.9"}}) {
        b->Set("IN_F_AV", feed).Set("IN_LEG_AV", leg).Set("OUT_P_AVREV", product).Set("AV", "0.4");
        EXPECT_NEAR(b->ResidualOf("EQL_Eqn99"), 0.4 - 0.9, 1e-12) << feed << " " << leg << " " << product;
    }
}

// The leg at 3 m/s, 1.2 velocity heads from the leg into the tee and 1.8 back out of it.
TEST(TeeMixerEquations, TheLegHydraulicsAtHandComputedPoints) {
    const struct {
        Settings mode;
        kt::tee::LegPoint at;
    } cases[] = {{{}, {"848.23011", "3", "1.2", "0.010800036"}}, {kReverse, {"-848.23011", "-3", "1.8", "-0.016200054"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.at.heads);
        kt::tee::ExpectLegAt(*Mixer(c.mode), "IN_LEG.F", c.at);
    }
    kt::tee::ExpectLegDropWithEps(*Mixer({}));
    // The heads and the leg's fluid by the sign of the leg flow in reverse-flow mode.
    auto b = Mixer(kReverse);
    b->Set("KH", "1.5").Set("HLEG", "2").Set("IN_LEG.H", "3").Set("IN_LEG.HREV", "7").Set("P_DROPC", "0.3").Set("P_DROP", "0.1");
    b->Set("IN_LEG.F", "0");
    EXPECT_NEAR(b->ResidualOf("Khforw"), 1.5 - 1.2, 1e-12);
    EXPECT_NEAR(b->ResidualOf("hlegforw"), 2 - 3, 1e-12);
    b->Set("IN_LEG.F", "-1");
    EXPECT_NEAR(b->ResidualOf("Khrev"), 1.5 - 1.8, 1e-12);
    EXPECT_NEAR(b->ResidualOf("hlegrev"), 2 - 7, 1e-12);
    EXPECT_NEAR(b->ResidualOf("P_dropC_eq_rflow"), 0.3 - 0.1, 1e-12);
}

// The pressures: flow driven, the lower of what the two feeds bring to the tee; pressure driven, the
// straight-line feed's, with the leg feed higher by the drop.
TEST(TeeMixerEquations, ThePressuresAtTheTee) {
    auto flow = Mixer({});
    flow->Set("IN_F.P", "5").Set("IN_LEG.P", "5.3").Set("P_DROP", "0.2");
    flow->Set("PLEG", "5.1").Set("PSTRAIGHT", "5").Set("P_IN", "5").Set("P", "5").Set("OUT_P.P", "5");
    for (const char* name : {"FDPleg", "FDPstraight", "FDPin", "Pintee", "straightP"})
        EXPECT_NEAR(flow->ResidualOf(name), 0.0, 1e-12) << name;
    flow->Set("IN_LEG.P", "5.1").Set("PLEG", "4.9");
    EXPECT_NEAR(flow->ResidualOf("FDPleg"), 0.0, 1e-12);
    EXPECT_NEAR(flow->ResidualOf("FDPin"), 5 - 4.9, 1e-12);
    flow->Set("P_IN", "4.9").Set("P", "4.8").Set("OUT_P.P", "4.5");
    EXPECT_NEAR(flow->ResidualOf("FDPin"), 0.0, 1e-12);
    EXPECT_NEAR(flow->ResidualOf("Pintee"), 4.8 - 4.9, 1e-12);
    EXPECT_NEAR(flow->ResidualOf("straightP"), 4.5 - 4.8, 1e-12);
    auto driven = Mixer({{"GLOBALPDRIVEN", "true"}});
    driven->Set("IN_F.P", "5").Set("IN_LEG.P", "5.3").Set("P_IN", "4.9").Set("P_DROP", "0.2");
    EXPECT_NEAR(driven->ResidualOf("PDInP"), 5 - 4.9, 1e-12);
    EXPECT_NEAR(driven->ResidualOf("PDInlegP"), 5.3 - (4.9 + 0.2), 1e-12);
    // Forward the applied drop is the ramp's: the correlated drop while the pressure is well above the
    // lowest.
    flow->Set("P", "5").Set("P_DROPC", "0.3").Set("P_DROP", "0.3");
    EXPECT_NEAR(flow->ResidualOf("P_dropC_eq[1]"), 0.0, 1e-12);
    flow->Set("P_DROP", "0.1");
    EXPECT_NEAR(std::abs(flow->ResidualOf("P_dropC_eq[1]")), 0.2, 1e-12);
    // At the lowest pressure, "P_MIN", the tee's pressure (not the inlet's) ramps the drop to none.
    flow->Set("P", "1e-05").Set("P_IN", "5").Set("P_DROP", "0");
    EXPECT_NEAR(flow->ResidualOf("P_dropC_eq[1]"), 0.0, 1e-12);
    // With the lowest pressure at 2: no drop at 2, the whole from 4 on.
    flow->fs.SetValue("P_MIN", "2");
    flow->Set("P", "2").Set("P_DROP", "0.1");
    EXPECT_NEAR(flow->ResidualOf("P_dropC_eq[1]"), 0.1, 1e-12);
    flow->Set("P", "4");
    EXPECT_NEAR(flow->ResidualOf("P_dropC_eq[1]"), 0.1 - 0.3, 1e-12);
}

// The product's flow measures, temperature and molar volume.
TEST(TeeMixerEquations, TheProductsFlowMeasures) {
    auto b = Mixer({});
    b->Set("OUT_P.F", "6").Set("FVOL", "2").Set("RHO", "2.5").Set("FOUT", "5").Set("MW", "30").Set("FMASS", "170");
    b->Set("FVLSTD", "1").Set("Z(A)", "0.4").Set("Z(B)", "0.6").Set("VLSTDC(A)", "0.1").Set("VLSTDC(B)", "0.2").Set("RHOML_STD", "150");
    b->Set("OUT_P.T", "80").Set("T", "85").Set("OUT_P.V", "0.5").Set("OUT_P.SLIP", "1.5");
    const struct {
        const char* name;
        double residual;
    } cases[] = {
        {"OutPFvol", 6 - 2 * 2.5},   {"OutPFout", 6 - 5},
        {"OutPFmass", 6 * 30 - 170}, {"OutFvlstd", 1 - 5 * (0.4 * 0.1 + 0.6 * 0.2) / (0.4 + 0.6)},
        {"OutFmass", 1 * 150 - 170}, {"EQL_Eqn155", 80 - 85},
        {"molarvol", 1 - 0.5 * 2.5}, {"EQL_Eqn104", -1 + 1.5},
    };
    for (const auto& c : cases) EXPECT_NEAR(b->ResidualOf(c.name), c.residual, 1e-12) << c.name;
}

// Both feeds with polymer, no sites: the feed at 2 with half its moles the polymer and an attribute
// 10, the leg feed at 4 a quarter polymer with 4; the polymer flows 1 and 1 weigh the attribute to 7 and
// the distribution's fractions 0.2 and 0.6 at its first point, 10, to 0.4.
TEST(TeeMixerEquations, BothFeedsPolymerMixesByThePolymerFlows) {
    auto b = Mixer({{"POLYMER_IN_FEED", "Yes"}, {"POLYMER_IN_LEG", "Yes"}, {"DISTRIBUTION", "On"}, {"NPTSMWD", "3"}, {"UPPER", "1000"}},
                   {"A", "B"}, PolymerList("ZMOM\"SFLOW\""));
    b->Set("IN_F.F", "2").Set("IN_F.Z(A)", "0.5").Set("IN_F.POLSCALAR(ZMOM)", "10").Set("IN_F.W(10)", "0.2");
    b->Set("IN_LEG.F", "4").Set("IN_LEG.Z(A)", "0.25").Set("IN_LEG.POLSCALAR(ZMOM)", "4").Set("IN_LEG.W(10)", "0.6");
    b->Set("F_IN", "6").Set("Z_IN(A)", "0.3333333333333333").Set("POLSCALAR_IN(ZMOM)", "7").Set("W(10)", "0.4");
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn187"), 0.0, 1e-12);
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn182"), 0.0, 1e-12);
    b->Set("POLSCALAR_IN(ZMOM)", "8").Set("W(10)", "0.5");
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn187"), 8 * 2 - (10 + 4), 1e-12);
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn182"), 1000 * (2 * 0.5 - (0.2 + 0.6)), 1e-9);
    // The inlet's scaled zeroth moment and its copy on the product.
    b->Set("ZMOMC", "5").Set("POLSCALES(ZMOM)", "0.001").Set("OUT_P.POLSCALAR(ZMOM)", "9");
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn191"), 5 - 8, 1e-12);
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn190"), 9 - 8, 1e-12);
}

// Both feeds with polymer and sites, neither with catalyst: the catalyst scalars are mixed over the
// mixer's own attributes, which neither feed was given, and the build names the feed and the element.
TEST(TeeMixerEquations, AMixtureOfAnElementAFeedLacksIsRefused) {
    try {
        Mixer({{"POLYMER_IN_FEED", "Yes"}, {"POLYMER_IN_LEG", "Yes"}}, {"A", "B"},
              PolymerList("ZMOM\"SFLOW\"SZMOM\"SSFLOW\"", "2\"", "B\"", "CPSFLOW\""));
        ADD_FAILURE() << "built with catalyst attributes no feed holds";
    } catch (const std::exception& e) {
        const std::string what = e.what();
        for (const char* named : {"\"EQL_Eqn206\"", "CATSCALAR at \"CPSFLOW\"", "\"IN_F\"", "its CATATTS"})
            EXPECT_NE(what.find(named), std::string::npos) << what;
    }
    // With the catalyst in both feeds the same selection builds.
    auto b = Mixer({{"POLYMER_IN_FEED", "Yes"}, {"POLYMER_IN_LEG", "Yes"}, {"CATALYST_IN_FEED", "Yes"}, {"CATALYST_IN_LEG", "Yes"}},
                   {"A", "B"}, PolymerList("ZMOM\"SFLOW\"SZMOM\"SSFLOW\"", "2\"", "B\"", "CPSFLOW\""));
    EXPECT_NO_THROW(b->ResidualOf("EQL_Eqn206"));
}

// Each mixture of both feeds reads every feed at the mixer's own elements: a feed whose component
// list or attribute set, given by hand after the assignments, lacks one is refused by the equations,
// naming the mixture, the array, the element, the feed and its set.
TEST(TeeMixerEquations, EachMixtureRefusesAFeedWithoutItsElement) {
    const Settings both = {{"POLYMER_IN_FEED", "Yes"}, {"POLYMER_IN_LEG", "Yes"}, {"CATALYST_IN_FEED", "Yes"}, {"CATALYST_IN_LEG", "Yes"}};
    const Settings distributed = kt::With(both, {{"DISTRIBUTION", "On"}, {"NPTSMWD", "3"}, {"UPPER", "1000"}});
    const Settings catalystOnly = {{"CATALYST_IN_FEED", "Yes"}, {"CATALYST_IN_LEG", "Yes"}};
    const Settings withoutSites = PolymerList("ZMOM\"SFLOW\"", "0\"", "B\"", "CPSFLOW\"");
    const Settings withSites = PolymerList("ZMOM\"SFLOW\"SZMOM\"SSFLOW\"", "2\"", "B\"", "CPSFLOW\"CVSFLOW\"");
    // A polymer the mixer does not list: its balances read the feeds over the mixer's list only.
    const Settings elsewhere = kt::With(withoutSites, {{"POLYMER", "P\""}});
    const struct {
        Settings options, selection;
        kt::NameLists lists;  // the feeds' own component lists
        Settings sets;        // the feeds' sets
        const char *mixture, *array, *element, *feed, *set;
    } cases[] = {
        {both, elsewhere, {}, {}, "EQL_Eqn187", "Z", "P", "IN_F", ""},
        {both, elsewhere, {{"IN_F", {"A", "B", "P"}}}, {}, "EQL_Eqn187", "Z", "P", "IN_LEG", ""},
        {both, withoutSites, {}, {{"IN_F.ATTS", "{}"}}, "EQL_Eqn187", "POLSCALAR", "ZMOM", "IN_F", "ATTS"},
        {both, withoutSites, {}, {{"IN_LEG.SEGMENTS", "{S1}"}}, "EQL_Eqn188", "POLSEG", "S2", "IN_LEG", "SEGMENTS"},
        {both, withoutSites, {}, {{"IN_F.SEGATTS", "{}"}}, "EQL_Eqn188", "POLSEG", "SFLOW", "IN_F", "SEGATTS"},
        {distributed, withoutSites, {}, {{"IN_LEG.RSET", "{1}"}}, "EQL_Eqn182", "W", "10", "IN_LEG", "RSET"},
        {distributed, elsewhere, {{"IN_F", {"A", "B", "P"}}}, {}, "EQL_Eqn182", "Z", "P", "IN_LEG", ""},
        {both, withSites, {}, {{"IN_F.SITES", "{1}"}}, "EQL_Eqn199", "POLSITE", "2", "IN_F", "SITES"},
        {both, withSites, {}, {{"IN_LEG.SITEATTS", "{}"}}, "EQL_Eqn199", "POLSITE", "SZMOM", "IN_LEG", "SITEATTS"},
        {both, withSites, {}, {{"IN_F.SEGMENTS", "{S1}"}}, "EQL_Eqn200", "POLSITESEG", "S2", "IN_F", "SEGMENTS"},
        {both, withSites, {}, {{"IN_LEG.SITESEGATTS", "{}"}}, "EQL_Eqn200", "POLSITESEG", "SSFLOW", "IN_LEG", "SITESEGATTS"},
        {catalystOnly, withSites, {}, {{"IN_LEG.SITES", "{1}"}}, "EQL_Eqn165", "CATSITE", "2", "IN_LEG", "SITES"},
        {catalystOnly, withSites, {}, {{"IN_F.CATSITEATTS", "{}"}}, "EQL_Eqn165", "CATSITE", "CVSFLOW", "IN_F", "CATSITEATTS"},
        {catalystOnly, withSites, {}, {{"IN_LEG.CATATTS", "{}"}}, "EQL_Eqn166", "CATSCALAR", "CPSFLOW", "IN_LEG", "CATATTS"},
    };
    for (const auto& c : cases) {
        const std::string named = std::string("the mixture \"") + c.mixture + "\" of both feeds reads " + c.array + " at \"" + c.element +
                                  "\" of the feed \"" + c.feed + "\", which does not hold \"" + c.element + "\" in its " + c.set;
        SCOPED_TRACE(named);
        auto b = Assigned(kt::With({{"VALIDPHASES", "Liquid-Only"}}, c.options), {"A", "B"}, c.selection);
        for (const auto& [port, list] : c.lists) kt::ListOwnComponents(*b, port, list);
        for (const auto& [path, value] : c.sets) b->Set(path, value);
        try {
            b->fs.BuildEquations();
            ADD_FAILURE() << "built";
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find(named), std::string::npos) << e.what();
        }
    }
}

const kt::tee::MixtureEquations kMainMixture = {.mwV = "MwVeq",
                                                .rhoV = "RhoVeq",
                                                .mwL = "MwLeq",
                                                .rhoL = "RhoLeq",
                                                .rhomlL = "RhomLeq",
                                                .rhoVL = "RhoVLeq",
                                                .mwVL = "MwVLeq",
                                                .rhomlVL = "RhomlVLeq",
                                                .rhoVLL = "RhoVLLeq",
                                                .mwVLL = "MwVLLeq",
                                                .rhoml1VLL = "Rhoml1VLLeq",
                                                .rhoml2VLL = "Rhoml2VLLeq"};
const kt::tee::MixtureEquations kLegMixture = {.mwV = "MwlegV",
                                               .rhoV = "RholegV",
                                               .mwL = "MwlegL",
                                               .rhoL = "RholegL",
                                               .rhomlL = "RhomlegL",
                                               .rhoVL = "RholegVL",
                                               .mwVL = "MwlegVL",
                                               .rhomlVL = "RhomllegVL",
                                               .rhoVLL = "RholegVLL",
                                               .mwVLL = "MwlegVLL",
                                               .rhoml1VLL = "Rhoml1legVLL",
                                               .rhoml2VLL = "Rhoml2legVLL"};

// Each phase set: every tie of the product's and the leg feed's property models (the product's at
// the mixer's pressure, the leg feed's at its port's), and the mixture equations of both streams,
// at points where every value differs.
TEST(TeeMixerEquations, EveryPropertyTieAndMixtureEquationOfEachPhaseSet) {
    for (const char* phases : {"Vapor-Only", "Liquid-Only", "Vapor-Liquid", "Vapor-Liquid-Liquid"}) {
        SCOPED_TRACE(phases);
        auto b = Mixer({{"VALIDPHASES", phases}});
        kt::ExpectLinks(*b, kt::tee::PropertyTies(phases, "P", "IN_LEG.P"));
        kt::tee::ExpectMixtureProperties(*b, phases, kMainMixture, kLegMixture);
    }
}

// The copies of the balances, the temperatures, the pressures and the leg feed's fluid at points where
// every value differs: forward flow driven, pressure driven, and in reverse-flow mode with the leg
// feed flowing in and flowing back out of the tee.
TEST(TeeMixerEquations, EveryCopyAtDistinctValues) {
    using kt::TiesOf;
    auto forward = Mixer({});
    kt::ExpectLinks(*forward, TiesOf("", {{85, "OUT_P.F", "F_IN"},
                                          {86, "Z*", "Z_IN*"},
                                          {87, "OUT_P.Z*", "Z_IN*"},
                                          {94, "H_IN", "H"},
                                          {95, "OUT_P.H", "H_IN"},
                                          {"khflow", "KH", "KHEAD"},
                                          {148, "ZLEG*", "IN_LEG.Z*"},
                                          {149, "HLEG", "IN_LEG.H"},
                                          {"FDPstraight", "PSTRAIGHT", "IN_F.P"},
                                          {"Pintee", "P", "P_IN"},
                                          {"straightP", "OUT_P.P", "P"},
                                          {155, "OUT_P.T", "T"}}));
    auto driven = Mixer({{"GLOBALPDRIVEN", "true"}});
    kt::ExpectLinks(*driven, TiesOf("", {{"PDInP", "IN_F.P", "P_IN"}, {"Pintee", "P", "P_IN"}, {"straightP", "OUT_P.P", "P"}}));
    const std::vector<kt::Link> reverse = TiesOf("", {{79, "OUT_P.Z*", "Z*"},
                                                      {80, "IN_F.ZREV*", "Z*"},
                                                      {81, "IN_LEG.ZREV*", "Z*"},
                                                      {89, "OUT_P.H", "H"},
                                                      {90, "IN_F.HREV", "H"},
                                                      {91, "IN_LEG.HREV", "H"},
                                                      {96, "IN_F_AV", "IN_F.AV"},
                                                      {97, "IN_LEG_AV", "IN_LEG.AV"},
                                                      {98, "OUT_P_AVREV", "OUT_P.AVREV"},
                                                      {100, "IN_F.AVREV", "AV"},
                                                      {101, "IN_LEG.AVREV", "AV"},
                                                      {102, "OUT_P.AV", "AV"},
                                                      {"PDInP", "IN_F.P", "P_IN"},
                                                      {"Pintee", "P", "P_IN"},
                                                      {"straightP", "OUT_P.P", "P"},
                                                      {"P_dropC_eq_rflow", "P_DROPC", "P_DROP"},
                                                      {155, "OUT_P.T", "T"},
                                                      {"inTrev", "IN_F.TREV", "T"},
                                                      {"inlegTrev", "IN_LEG.TREV", "T"}});
    // The leg feed's fluid follows its flow's sign: flowing in at zero, its own state with "KHEAD".
    for (const char* legFlow : {"0", "-1"}) {
        SCOPED_TRACE(legFlow);
        auto b = Mixer(kt::With(kReverse, {{"IN_LEG.F", legFlow}}));
        const bool in = std::string(legFlow) == "0";
        kt::ExpectLinks(
            *b,
            kt::JoinLinks(
                {reverse,
                 in ? TiesOf("", {{"Khforw", "KH", "KHEAD"}, {"zlegforw", "ZLEG*", "IN_LEG.Z*"}, {"hlegforw", "HLEG", "IN_LEG.H"}})
                    : TiesOf("",
                             {{"Khrev", "KH", "KHEADREV"}, {"zlegrev", "ZLEG*", "IN_LEG.ZREV*"}, {"hlegrev", "HLEG", "IN_LEG.HREV"}})}));
    }
    // Ports that list the mixer's components in orders of their own: each port's copies run over its
    // own list, in its order (the product's B, C, A, the leg feed's C, A, B).
    auto b = Mixer(kReverse, {"A", "B", "C"});
    for (const auto& [port, list] : {std::pair{"OUT_P", "B\"C\"A\""}, std::pair{"IN_LEG", "C\"A\"B\""}})
        b->fs.SetValueOf(b->prefix + port + ".ComponentList", ZQValue(EQL_StrSetValue(list)));
    b->fs.BuildEquations();
    kt::ExpectLinks(
        *b, kt::JoinLinks({TiesOf("", {{79, "OUT_P.Z*", "Z*"}}, {"B", "C", "A"}), TiesOf("", {{80, "IN_F.ZREV*", "Z*"}}, {"A", "B", "C"}),
                           TiesOf("", {{81, "IN_LEG.ZREV*", "Z*"}}, {"C", "A", "B"})}));
}

// The polymer and catalyst attributes at points where every value differs: the property model's
// moments, the distribution and each feed's attributes copied to the mixer's inlet and on to the
// product, without sites and with them; each feed's catalyst alone; and the scaled moments by hand.
TEST(TeeMixerEquations, EveryPolymerAndCatalystCopyAtDistinctValues) {
    using kt::LinksOver;
    using namespace kt::tee;
    const std::vector<std::string> segments = {"S1", "S2"};
    const Settings distribution = {{"VALIDPHASES", "Liquid-Only"}, {"DISTRIBUTION", "On"}, {"NPTSMWD", "3"}, {"UPPER", "1000"}};
    const Settings all = PolymerList("ZMOM\"SFLOW\"SMOM\"SZMOM\"SSFLOW\"SSMOM\"", "2\"", "B\"", "CPSFLOW\"CVSFLOW\"");
    const struct {
        const char* feed;      // the port whose polymer it is
        const char* names[4];  // the distribution's, the scalars', the segments' and the sites' copies
    } feeds[] = {{"IN_F", {"EQL_Eqn180", "EQL_Eqn183", "EQL_Eqn184", "EQL_Eqn195"}},
                 {"IN_LEG", {"EQL_Eqn181", "EQL_Eqn185", "EQL_Eqn186", "EQL_Eqn197"}}};
    for (const auto& f : feeds) {
        SCOPED_TRACE(f.feed);
        const std::string port = f.feed, other = port == "IN_F" ? "IN_LEG" : "IN_F";
        const std::string polymer = port == "IN_F" ? "POLYMER_IN_FEED" : "POLYMER_IN_LEG";
        auto none = Mixer(kt::With(distribution, {{polymer, "Yes"}}), {"A", "B"}, PolymerList("ZMOM\"SFLOW\"SMOM\""));
        kt::ExpectLinks(
            *none,
            kt::JoinLinks({kt::TiesOf("PLIQ(1).", {{176, "ZMOM", "ZMOMC"}, {177, "SFLOW*", "SFLOWC*"}, {178, "SMOM", "SMOMC"}}, segments),
                           LinksOver("EQL_Eqn179", "OUT_P.W", "W", kPoints), LinksOver(f.names[0], "W", port + ".W", kPoints),
                           LinksOver(f.names[1], "POLSCALAR_IN", port + ".POLSCALAR", kScalars),
                           LinksOver(f.names[2], "POLSEG_IN", port + ".POLSEG", kSegments),
                           LinksOver("EQL_Eqn189", "OUT_P.POLSEG", "POLSEG_IN", kSegments),
                           LinksOver("EQL_Eqn190", "OUT_P.POLSCALAR", "POLSCALAR_IN", kScalars)}));
        ExpectScaledMoments(*none, {.zeroth = "EQL_Eqn191", .segments = "EQL_Eqn192", .second = "EQL_Eqn193"});
        // Without the second moment among the attributes, with sites and without: its 0.
        auto noSecond = Mixer({{"VALIDPHASES", "Liquid-Only"}, {polymer, "Yes"}}, {"A", "B"}, PolymerList("ZMOM\"SFLOW\""));
        ExpectScaledMoments(*noSecond, {.zeroth = "EQL_Eqn191", .segments = "EQL_Eqn192", .noSecond = "EQL_Eqn194"});
        auto noSiteSecond =
            Mixer({{"VALIDPHASES", "Liquid-Only"}, {polymer, "Yes"}}, {"A", "B"}, PolymerList("ZMOM\"SFLOW\"SZMOM\"SSFLOW\"", "2\""));
        ExpectSiteScaledMoments(*noSiteSecond, {.zeroth = "EQL_Eqn211", .segments = "EQL_Eqn212", .noSecond = "EQL_Eqn214"});
        // With sites, this feed's polymer and the other feed's catalyst.
        const std::string catalyst = port == "IN_F" ? "CATALYST_IN_LEG" : "CATALYST_IN_FEED";
        const char* catalystNames[2] = {port == "IN_F" ? "EQL_Eqn203" : "EQL_Eqn201", port == "IN_F" ? "EQL_Eqn204" : "EQL_Eqn202"};
        auto sites = Mixer({{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {polymer, "Yes"}, {catalyst, "Yes"}}, {"A", "B"}, all);
        kt::ExpectLinks(
            *sites, kt::JoinLinks(
                        {kt::TiesOf("PFLASH3(1).", {{173, "ZMOM", "ZMOMC"}, {174, "SFLOW*", "SFLOWC*"}, {175, "SMOM", "SMOMC"}}, segments),
                         LinksOver(f.names[3], "POLSITE_IN", port + ".POLSITE", kSites),
                         LinksOver(std::string(f.names[3]) == "EQL_Eqn195" ? "EQL_Eqn196" : "EQL_Eqn198", "POLSITESEG_IN",
                                   port + ".POLSITESEG", kSiteSegments),
                         LinksOver(catalystNames[0], "CATSITE_IN", other + ".CATSITE", kCatalystSites),
                         LinksOver(catalystNames[1], "CATSCALAR_IN", other + ".CATSCALAR", kCatalystScalars),
                         LinksOver("EQL_Eqn207", "OUT_P.POLSITE", "POLSITE_IN", kSites),
                         LinksOver("EQL_Eqn208", "OUT_P.POLSITESEG", "POLSITESEG_IN", kSiteSegments),
                         LinksOver("EQL_Eqn209", "OUT_P.CATSITE", "CATSITE_IN", kCatalystSites),
                         LinksOver("EQL_Eqn210", "OUT_P.CATSCALAR", "CATSCALAR_IN", kCatalystScalars)}));
        ExpectSiteScaledMoments(*sites, {.zeroth = "EQL_Eqn211", .segments = "EQL_Eqn212", .second = "EQL_Eqn213"});
        // This feed's catalyst alone.
        const bool feed = port == "IN_F";
        auto alone = Mixer({{"VALIDPHASES", "Liquid-Only"}, {feed ? "CATALYST_IN_FEED" : "CATALYST_IN_LEG", "Yes"}}, {"A", "B"}, all);
        kt::ExpectLinks(
            *alone, kt::JoinLinks({LinksOver("EQL_Eqn159", "OUT_P.CATSITE", "CATSITE_IN", kCatalystSites),
                                   LinksOver("EQL_Eqn160", "OUT_P.CATSCALAR", "CATSCALAR_IN", kCatalystScalars),
                                   LinksOver(feed ? "EQL_Eqn161" : "EQL_Eqn163", "CATSITE_IN", port + ".CATSITE", kCatalystSites),
                                   LinksOver(feed ? "EQL_Eqn162" : "EQL_Eqn164", "CATSCALAR_IN", port + ".CATSCALAR", kCatalystScalars)}));
    }
    const struct {
        const char* phases;
        const char* model;
        int first;
    } moments[] = {{"Vapor-Only", "PVAP(1).", 167}, {"Vapor-Liquid", "PFLASH2(1).", 170}};
    for (const auto& m : moments) {
        SCOPED_TRACE(m.phases);
        auto b = Mixer({{"VALIDPHASES", m.phases}, {"POLYMER_IN_FEED", "Yes"}}, {"A", "B"}, PolymerList("ZMOM\"SFLOW\""));
        kt::ExpectLinks(
            *b, kt::TiesOf(m.model, {{m.first, "ZMOM", "ZMOMC"}, {m.first + 1, "SFLOW*", "SFLOWC*"}, {m.first + 2, "SMOM", "SMOMC"}},
                           segments));
    }
}

// The mixtures of both feeds' attributes: the inlet's weighed with the mixer's flow of the component
// equals each feed's weighed with its own flow of it. The mixer at 6 of which half is the polymer A
// and a quarter the catalyst B; the straight-line feed at 2 with 0.75 of A and 0.125 of B, the leg
// feed at 4 with 0.25 and 0.625: a polymer attribute weighs 3 (inlet), 1.5 (feed) and 1 (leg), a
// catalyst attribute 1.5, 0.25 and 2.5.
TEST(TeeMixerEquations, BothFeedsAttributesMixByTheirComponentFlows) {
    // The feeds' compositions in reverse flow their own, unread.
    const Settings point = {
        {"F_IN", "6"},           {"IN_F.F", "2"},           {"IN_LEG.F", "4"},        {"Z_IN(A)", "0.5"},       {"Z_IN(B)", "0.25"},
        {"IN_F.Z(A)", "0.75"},   {"IN_F.Z(B)", "0.125"},    {"IN_LEG.Z(A)", "0.25"},  {"IN_LEG.Z(B)", "0.625"}, {"IN_F.ZREV(A)", "0.1"},
        {"IN_F.ZREV(B)", "0.2"}, {"IN_LEG.ZREV(A)", "0.3"}, {"IN_LEG.ZREV(B)", "0.4"}};
    const Settings all = PolymerList("ZMOM\"SFLOW\"SMOM\"SZMOM\"SSFLOW\"SSMOM\"", "2\"", "B\"", "CPSFLOW\"CVSFLOW\"");
    const struct {
        Settings options;
        Settings list;
        const char* name;
        const char* attribute;  // the inlet's, at 3; the feed's at 5, the leg feed's at 7
        double residual;
    } cases[] = {
        {{{"VALIDPHASES", "Liquid-Only"}, {"POLYMER_IN_FEED", "Yes"}, {"POLYMER_IN_LEG", "Yes"}},
         PolymerList("ZMOM\"SFLOW\""),
         "EQL_Eqn187",
         "POLSCALAR(ZMOM)",
         3 * 3 - (5 * 1.5 + 7 * 1)},
        {{{"VALIDPHASES", "Liquid-Only"}, {"POLYMER_IN_FEED", "Yes"}, {"POLYMER_IN_LEG", "Yes"}},
         PolymerList("ZMOM\"SFLOW\""),
         "EQL_Eqn188",
         "POLSEG(S1,SFLOW)",
         3 * 3 - (5 * 1.5 + 7 * 1)},
        {{{"VALIDPHASES", "Vapor-Only"}, {"CATALYST_IN_FEED", "Yes"}, {"CATALYST_IN_LEG", "Yes"}},
         all,
         "EQL_Eqn165",
         "CATSITE(1,CVSFLOW)",
         3 * 1.5 - (5 * 0.25 + 7 * 2.5)},
        {{{"VALIDPHASES", "Vapor-Only"}, {"CATALYST_IN_FEED", "Yes"}, {"CATALYST_IN_LEG", "Yes"}},
         all,
         "EQL_Eqn166",
         "CATSCALAR(CPSFLOW)",
         3 * 1.5 - (5 * 0.25 + 7 * 2.5)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto b = Mixer(c.options, {"A", "B"}, c.list);
        for (const auto& [path, value] : point) b->Set(path, value);
        const std::string inlet = std::string(c.attribute).insert(std::string(c.attribute).find('('), "_IN");
        b->Set(inlet, "3").Set(std::string("IN_F.") + c.attribute, "5").Set(std::string("IN_LEG.") + c.attribute, "7");
        EXPECT_NEAR(b->ResidualOf(c.name), c.residual, 1e-12);
    }
    // With sites, polymer and catalyst in both feeds: each attribute with values of its own, forward
    // and in reverse-flow mode, where the feeds' own compositions still weigh them.
    for (const Settings& mode : {Settings{}, kReverse}) {
        SCOPED_TRACE(mode.empty() ? "forward" : "reverse flow");
        auto b = Mixer(
            kt::With(mode,
                     {{"POLYMER_IN_FEED", "Yes"}, {"POLYMER_IN_LEG", "Yes"}, {"CATALYST_IN_FEED", "Yes"}, {"CATALYST_IN_LEG", "Yes"}}),
            {"A", "B"}, all);
        for (const auto& [path, value] : point) b->Set(path, value);
        b->Set("POLSITE_IN(1,SZMOM)", "3").Set("IN_F.POLSITE(1,SZMOM)", "5").Set("IN_LEG.POLSITE(1,SZMOM)", "7");
        b->Set("POLSITESEG_IN(S1,1,SSFLOW)", "11").Set("IN_F.POLSITESEG(S1,1,SSFLOW)", "13").Set("IN_LEG.POLSITESEG(S1,1,SSFLOW)", "17");
        b->Set("CATSITE_IN(1,CVSFLOW)", "19").Set("IN_F.CATSITE(1,CVSFLOW)", "23").Set("IN_LEG.CATSITE(1,CVSFLOW)", "29");
        b->Set("CATSCALAR_IN(CPSFLOW)", "31").Set("IN_F.CATSCALAR(CPSFLOW)", "37").Set("IN_LEG.CATSCALAR(CPSFLOW)", "41");
        EXPECT_NEAR(b->ResidualOf("EQL_Eqn199"), 3 * 3 - (5 * 1.5 + 7 * 1), 1e-12);
        EXPECT_NEAR(b->ResidualOf("EQL_Eqn200"), 11 * 3 - (13 * 1.5 + 17 * 1), 1e-12);
        EXPECT_NEAR(b->ResidualOf("EQL_Eqn205"), 19 * 1.5 - (23 * 0.25 + 29 * 2.5), 1e-12);
        EXPECT_NEAR(b->ResidualOf("EQL_Eqn206"), 31 * 1.5 - (37 * 0.25 + 41 * 2.5), 1e-12);
    }
}

using kt::Inspected;

Inspected Inspect(const std::string& args) {
    return kt::RunInspector("TEEMIXER --connect IN_F=S1 --connect IN_LEG=S2 --connect OUT_P=S3 " + args);
}

// The inspector builds the mixer with its defaults, at the leg's point above with the residual of its
// drop zero, and in reverse-flow mode.
TEST(TeeMixerEquations, TheInspectorShowsTheMixer) {
    const std::string file = kt::OwnFile("teemixer_values.txt");
    {
        std::ofstream values(file);
        values << "RHO_LEG=10\nMW_LEG=20\nIN_LEG.F=848.23011\nVEL=3\nKH=1.2\nP_DROPC=0.010800036\n";
    }
    const Inspected forward = Inspect("--values " + file);
    ASSERT_EQ(forward.status, 0) << forward.out;
    for (const char* shown : {"Model TEEMIXER V8.0", "EQL_Eqn13 [", "EQL_Eqn82 [", "IF EQL_If12", "P_dropC_eq[1] [", "FDPin [",
                              "Pdrop_corr [", "conformance: counting and emission agree"})
        EXPECT_NE(forward.out.find(shown), std::string::npos) << shown;
    const size_t drop = forward.out.find("Pdrop_corr [");
    const size_t residual = forward.out.find("residual ", drop);
    ASSERT_NE(residual, std::string::npos);
    EXPECT_NEAR(std::stod(forward.out.substr(residual + 9)), 0.0, 1e-9) << forward.out.substr(drop, residual - drop + 30);
    const Inspected reverse = Inspect("--set GLOBALRFLOW=true --set PDRIVEN=true");
    ASSERT_EQ(reverse.status, 0) << reverse.out;
    for (const char* shown :
         {"EQL_Eqn77 [", "IF EQL_If26", "P_dropC_eq_rflow [", "inlegTrev [", "conformance: counting and emission agree"})
        EXPECT_NE(reverse.out.find(shown), std::string::npos) << shown;
}

}  // namespace teemixer_equations_test
