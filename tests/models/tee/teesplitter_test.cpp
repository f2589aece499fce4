// The tee splitter with its three ports connected: what its assignments set in each configuration,
// how many equations each block makes, and the residuals of each block at points computed by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <tuple>

#include "models/tee/teesplitter.h"
#include "support/built_model.h"
#include "support/links.h"
#include "support/tee_points.h"

namespace teesplitter_test {

using kt::Names;
using kt::Settings;

const kt::Ports kPorts = {{"IN_F", {"S1"}}, {"OUT_P", {"S2"}}, {"OUT_LEG", {"S3"}}};
const Settings kReverse = {{"GLOBALRFLOW", "true"}, {"GLOBALPDRIVEN", "true"}};

std::unique_ptr<kt::Built> Splitter(const Settings& values, const Names& components = {"A", "B"}, const Settings& listOptions = {}) {
    auto b = std::make_unique<kt::Built>("TEESPLITTER", components);
    for (const auto& [option, literal] : listOptions) b->fs.SetComponentListOption("Default", option, EQL_StrSetValue(literal.c_str()));
    for (const auto& [port, streams] : kPorts) b->Connect(port, streams);
    b->Run(values);
    return b;
}

std::string SetOf(kt::Built& b, const std::string& path) { return kt::Property(b, path).v().ToText(); }

// The polymer configuration of the list: one polymer, two segments, every scaled attribute.
Settings PolymerList(const char* sites, const char* attributes = "ZMOM\"SFLOW\"SMOM\"SZMOM\"SSFLOW\"SSMOM\"",
                     const char* segments = "S1\"S2\"") {
    return {{"POLYMER", "A\""}, {"SEGMENTS", segments}, {"CATALYST", "B\""}, {"POLY-ATT", attributes}, {"CATA-ATT", "CPSFLOW\"CVSFLOW\""},
            {"SITES", sites}};
}

TEST(TeeSplitterAssignments, WithoutUserValuesTheFlashesExistAndTheProductsAreNamed) {
    auto b = Splitter({});
    for (const char* set : {"EQL_PFLASH2_SET1", "EQL_PFLASH2LEG_SET1"}) EXPECT_EQ(SetOf(*b, set), "{1}") << set;
    for (const char* set : {"EQL_PVAP_SET1", "EQL_PLIQ_SET1", "EQL_PFLASH3_SET1", "EQL_PVAPLEG_SET1", "EQL_PLIQLEG_SET1",
                            "EQL_PFLASH3LEG_SET1", "EQL_RARRAY_SET1"})
        EXPECT_EQ(SetOf(*b, set), "{}") << set;
    for (const char* set : {"EQL_FMASS_SET1", "EQL_FOUT_SET1", "EQL_FVLSTD_SET1", "EQL_FVOL_SET1", "EQL_SF_SET1", "EQL_RHOML_STD_SET1"})
        EXPECT_EQ(SetOf(*b, set), "{leg, product}") << set;
    kt::ExpectSpec(*b, {"SF(leg)", EQL_SpecType_Fixed, 87});
    kt::ExpectSpec(*b, {"SF(product)", EQL_SpecType_Free, 88});
    auto driven = Splitter({{"GLOBALPDRIVEN", "true"}});
    kt::ExpectSpec(*driven, {"SF(leg)", EQL_SpecType_Free, 89});
    kt::ExpectSpec(*driven, {"SF(product)", EQL_SpecType_Free, 89});
    auto vapour = Splitter({{"VALIDPHASES", "vapor-ONLY"}});
    for (const char* set : {"EQL_PVAP_SET1", "EQL_PVAPLEG_SET1"}) EXPECT_EQ(SetOf(*vapour, set), "{1}") << set;
}

// 10^(i/20) truncated for "UPPER" 100000 over 100 points: 89 distinct points, each bounded below.
TEST(TeeSplitterAssignments, TheDistributionSamplesItsPointsAndRefusesAnUpperBoundWithoutLogarithm) {
    const Settings on = {{"DISTRIBUTION", "On"}, {"POLYMER_IN_FEED", "Yes"}, {"NPTSMWD", "100"}, {"UPPER", "100000"}};
    auto b = Splitter(on, {"A", "B"}, PolymerList("0\""));
    for (int i : {1, 6}) kt::ExpectAssigned(*b, {"RARRAY(" + std::to_string(i) + ")", "1", 113});
    kt::ExpectAssigned(*b, {"RARRAY(7)", "2", 113});
    kt::ExpectAssigned(*b, {"RARRAY(20)", "10", 113});
    kt::ExpectAssigned(*b, {"RARRAY(100)", "100000", 113});
    EXPECT_EQ(kt::Property(*b, "RSET").v().SetSize(), 89);
    EXPECT_EQ(kt::Property(*b, "EQL_RARRAY_SET1").v().SetSize(), 100);
    kt::ExpectAssigned(*b, {"W(2).LOWER", "-1", 115});
    // The union of the points 5, 2, 5.
    auto& m = b->As<EQL_TEESPLITTER>();
    b->Set("NPTSMWD", "3").Set("RARRAY(1)", "5").Set("RARRAY(2)", "2").Set("RARRAY(3)", "5");
    const EQL_SetValue& points = m.UnionFn232477768();
    EXPECT_EQ(points.SetSize(), 2);
    EXPECT_TRUE(In(2, points) && In(5, points)) << points.ToText();
    for (const char* upper : {"0", "-1"}) {
        SCOPED_TRACE(upper);
        try {
            Splitter(kt::With(on, {{"UPPER", upper}}), {"A", "B"}, PolymerList("0\""));
            ADD_FAILURE() << "an UPPER of " << upper << " was taken";
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find("UPPER"), std::string::npos) << e.what();
        }
    }
}

TEST(TeeSplitterAssignments, TheFeedSwitchesGiveThePortsTheirSets) {
    auto b = Splitter({{"POLYMER_IN_FEED", "Yes"}, {"CATALYST_IN_FEED", "No"}}, {"A", "B"}, PolymerList("2\""));
    const char* feed[] = {"SEGMENTS", "RSET", "SITES", "ATTS", "SEGATTS", "SITEATTS", "SITESEGATTS"};
    for (int k = 0; k < 7; ++k) kt::ExpectAssigned(*b, {std::string("IN_F.") + feed[k], SetOf(*b, feed[k]), 116 + k});
    const char* product[] = {"SEGMENTS", "RSET", "SITES", "ATTS", "SEGATTS", "SITEATTS", "SITESEGATTS", "CATATTS", "CATSITEATTS"};
    for (int k = 0; k < 9; ++k) {
        kt::ExpectAssigned(*b, {std::string("OUT_P.") + product[k], SetOf(*b, product[k]), 132 + k});
        kt::ExpectAssigned(*b, {std::string("OUT_LEG.") + product[k], SetOf(*b, product[k]), 141 + k});
    }
    EXPECT_EQ(SetOf(*b, "IN_F.CATATTS"), "{}");
    kt::ExpectAssigned(*b, {"PFLASH2(1).POLYMER", "\"yes\"", 152});
    // Only the scales the selection names.
    auto two = Splitter({}, {"A", "B"}, PolymerList("0\"", "ZMOM\"SMOM\""));
    EXPECT_EQ(SetOf(*two, "POLSCALESET"), "{SMOM, ZMOM}");
    kt::ExpectAssigned(*two, {"POLSCALES(ZMOM)", "0.001", 106});
    kt::ExpectAssigned(*two, {"POLSCALES(SMOM)", "1", 108});
}

// Counts with n components, "Liquid-Only", no polymer or catalyst: the whole splitter and its blocks.
TEST(TeeSplitterEquations, TheBlocksCountAsTheirFormulasSay) {
    for (const Names& comps : {Names{"A", "B"}, Names{"A", "B", "C"}}) {
        const int n = static_cast<int>(comps.size());
        SCOPED_TRACE(n);
        auto forward = Splitter({{"VALIDPHASES", "Liquid-Only"}}, comps);
        EXPECT_EQ(forward->As<EQL_TEESPLITTER>().m_localEqnCount, 7 * n + 51);
        EXPECT_EQ(kt::EquationsAndGroups<EQL_TEESPLITTER>(*forward, 77, 81).size(), static_cast<size_t>(4 * n + 12));
        auto reverse = Splitter(kt::With(kReverse, {{"VALIDPHASES", "Liquid-Only"}}), comps);
        EXPECT_EQ(reverse->As<EQL_TEESPLITTER>().m_localEqnCount, 7 * n + 54);
        EXPECT_EQ(kt::EquationsAndGroups<EQL_TEESPLITTER>(*reverse, 77, 81).size(), static_cast<size_t>(4 * n + 14));
        const struct {
            const char* phases;
            int equations;
        } blocks[] = {
            {"Vapor-Only", 13 + 2 * n}, {"Liquid-Only", 15 + 2 * n}, {"Vapor-Liquid", 25 + 4 * n}, {"Vapor-Liquid-Liquid", 34 + 5 * n}};
        for (const auto& p : blocks) {
            auto b = Splitter({{"VALIDPHASES", p.phases}}, comps);
            const size_t phase =
                kt::EquationsAndGroups<EQL_TEESPLITTER>(*b, 1, 76).size() + kt::EquationsAndGroups<EQL_TEESPLITTER>(*b, 82, 83).size();
            EXPECT_EQ(phase, static_cast<size_t>(p.equations)) << p.phases;
        }
    }
    // The polymer block, two segments, with every port set the splitter's: without sites
    // 3 nA + 3 nG nGA + nG + 2 and the property model's 2 + nG; with two sites and catalyst
    // 3 (nS nSA + nG nS nSGA + nS nCS + nC) + nG + 2 and 2 + nG. The selection gives nA = 2 ("ZMOM",
    // "SMOM"), nGA = 1, nSA = 2, nSGA = 1, nC = 1 and nCS = 1.
    auto none = Splitter({{"VALIDPHASES", "Liquid-Only"}, {"POLYMER_IN_FEED", "Yes"}}, {"A", "B"}, PolymerList("0\""));
    EXPECT_EQ(kt::EquationsAndGroups<EQL_TEESPLITTER>(*none, 108, 108).size(), static_cast<size_t>((3 * 2 + 3 * 2 * 1 + 2 + 2) + (2 + 2)));
    auto sites =
        Splitter({{"VALIDPHASES", "Liquid-Only"}, {"POLYMER_IN_FEED", "Yes"}, {"CATALYST_IN_FEED", "Yes"}}, {"A", "B"}, PolymerList("2\""));
    EXPECT_EQ(kt::EquationsAndGroups<EQL_TEESPLITTER>(*sites, 108, 108).size(),
              static_cast<size_t>(3 * (2 * 2 + 2 * 2 * 1 + 2 * 1 + 1) + 2 + 2 + (2 + 2)));
}

// A feed with polymer whose selection lacks the zeroth moment has no equation for it; nor has one
// whose attribute set or scales' set, given by hand, leaves out a moment the scaled moments read:
// the zeroth moment and the segment flows, or with sites their per-site counterparts.
TEST(TeeSplitterEquations, AFeedWithPolymerNeedsTheScaledMoments) {
    const char* every = "ZMOM\"SFLOW\"SMOM\"SZMOM\"SSFLOW\"SSMOM\"";
    const struct {
        const char* sites;
        const char* attributes;  // selected
        Settings given;
        const char *attribute, *set;
    } cases[] = {
        {"0\"", "SMOM\"SFLOW\"", {}, "ZMOM", "ATTS"},
        {"0\"", every, {{"ATTS", "{SMOM}"}}, "ZMOM", "ATTS"},
        {"0\"", every, {{"POLSCALESET", "{SFLOW, SMOM}"}}, "ZMOM", "ATTS"},
        {"0\"", every, {{"SEGATTS", "{}"}}, "SFLOW", "SEGATTS"},
        {"0\"", every, {{"POLSCALESET", "{ZMOM, SMOM}"}}, "SFLOW", "SEGATTS"},
        {"2\"", every, {{"SITEATTS", "{}"}}, "SZMOM", "SITEATTS"},
        {"2\"", every, {{"POLSCALESET", "{SSFLOW}"}}, "SZMOM", "SITEATTS"},
        {"2\"", every, {{"SITESEGATTS", "{}"}}, "SSFLOW", "SITESEGATTS"},
        {"2\"", every, {{"POLSCALESET", "{SZMOM}"}}, "SSFLOW", "SITESEGATTS"},
    };
    for (const auto& c : cases) {
        const std::string named =
            std::string("the attribute \"") + c.attribute + "\" is not among the selected " + c.set + " and scaled attributes";
        try {
            Splitter(kt::With({{"POLYMER_IN_FEED", "Yes"}}, c.given), {"A", "B"}, PolymerList(c.sites, c.attributes));
            ADD_FAILURE() << "built without " << c.attribute << " in " << c.set;
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find(named), std::string::npos) << e.what();
        }
    }
}

// One point of the defaults ("Vapor-Liquid", forward), every value distinct, and the residual of an
// equation of each block computed by hand.
TEST(TeeSplitterEquations, ResidualsAtAPointComputedByHand) {
    const Settings point = {{"H", "3"},
                            {"PFLASH2(1).H", "2"},
                            {"OUT_LEG.P", "4"},
                            {"PFLASH2LEG(1).P", "4.5"},
                            {"ZLEG(B)", "0.3"},
                            {"PFLASH2LEG(1).Z(B)", "0.7"},
                            {"RHO", "2"},
                            {"LF", "0.25"},
                            {"VF", "0.75"},
                            {"RHOL", "10"},
                            {"RHOV", "0.5"},
                            {"MW", "30"},
                            {"MWL", "40"},
                            {"MWV", "20"},
                            {"RHOML", "390"},
                            {"P_DROP", "0.2"},
                            {"P_IN", "5"},
                            {"FVLSTD(leg)", "1"},
                            {"FOUT(leg)", "2"},
                            {"FVLSTD(product)", "1.5"},
                            {"FOUT(product)", "3"},
                            {"RHOML_STD(leg)", "110"},
                            {"RHOML_STD(product)", "140"},
                            {"FMASS(leg)", "100"},
                            {"FMASS(product)", "230"},
                            {"Z(A)", "0.4"},
                            {"Z(B)", "0.6"},
                            {"VLSTDC(A)", "0.1"},
                            {"VLSTDC(B)", "0.2"},
                            {"OUT_P.SLIP", "1.5"},
                            {"OUT_LEG.SLIP", "1.25"}};
    auto b = Splitter(point);
    const struct {
        const char* name;
        double residual;
    } cases[] = {
        {"EQL_Eqn13", 2 - 3},
        {"EQL_Eqn57", 4.5 - 4},
        {"EQL_Eqn58", 0.7 - 0.3},  // the second component
        {"RhoVLeq", 1 - 2 * (0.25 / 10 + 0.75 / 0.5)},
        {"MwVLeq", 30 - (0.25 * 40 + 0.75 * 20)},
        {"RhomlVLeq", 390 - 10 * 40},
        {"OutlegP", 4 + (0.2 - 5)},
        {"FvllegFmass", 1 - 2 * (0.4 * 0.1 + 0.6 * 0.2) / (0.4 + 0.6)},
        {"FvlPFmass", 1.5 - 3 * (0.4 * 0.1 + 0.6 * 0.2) / (0.4 + 0.6)},
        {"FvlPRho", 1.5 * 140 - 230},  // each outlet its own standard density and mass flow
        {"FvllegRho", 1 * 110 - 100},
        {"OutPslip", -1 + 1.5},
        {"Outlegslip", -1 + 1.25},
    };
    for (const auto& c : cases) EXPECT_NEAR(b->ResidualOf(c.name, std::string(c.name) == "EQL_Eqn58" ? 1 : 0), c.residual, 1e-12) << c.name;
}

// The leg at 3 m/s, 1.8 velocity heads forward and 1.2 back into the tee.
TEST(TeeSplitterEquations, TheLegHydraulicsAtHandComputedPoints) {
    const struct {
        Settings mode;
        kt::tee::LegPoint at;
    } cases[] = {{{}, {"848.23011", "3", "1.8", "0.016200054"}}, {kReverse, {"-848.23011", "-3", "1.2", "-0.010800036"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.at.heads);
        kt::tee::ExpectLegAt(*Splitter(c.mode), "OUT_LEG.F", c.at);
    }
    kt::tee::ExpectLegDropWithEps(*Splitter({}));
}

// Forward, the flow-driven split; in reverse-flow mode with all three flows zero the junction is the
// plain mean of what could enter, each stream weighted EPS / NS.
TEST(TeeSplitterEquations, TheSplitBalancesForwardAndInReverse) {
    auto forward = Splitter({});
    forward->Set("F_IN", "10").Set("SF(leg)", "0.3").Set("SF(product)", "0.6").Set("OUT_P.F", "6.5").Set("OUT_LEG.F", "2");
    EXPECT_NEAR(forward->ResidualOf("sfPFD"), 6.5 - 0.6 * 10, 1e-12);
    EXPECT_NEAR(forward->ResidualOf("sflegFD"), 2 - 0.3 * 10, 1e-12);
    EXPECT_NEAR(forward->ResidualOf("sigmasf"), -0.1, 1e-12);
    // Pressure driven, each product's share of the fractions' sum: 0.5 and 0.25 of 0.75.
    auto driven = Splitter({{"GLOBALPDRIVEN", "true"}});
    driven->Set("F_IN", "10").Set("SF(product)", "0.5").Set("SF(leg)", "0.25").Set("OUT_P.F", "6").Set("OUT_LEG.F", "2");
    EXPECT_NEAR(driven->ResidualOf("sfPPD"), 6 * 0.75 - 0.5 * 10, 1e-12);
    EXPECT_NEAR(driven->ResidualOf("sflegPD"), 2 * 0.75 - 0.25 * 10, 1e-12);
    auto reverse = Splitter(kReverse);
    for (const char* f : {"IN_F.F", "OUT_P.F", "OUT_LEG.F"}) reverse->Set(f, "0");
    reverse->Set("IN_F.Z(A)", "0.2").Set("OUT_P.ZREV(A)", "0.5").Set("OUT_LEG.ZREV(A)", "0.8");
    reverse->Set("IN_F.H", "-3").Set("OUT_P.HREV", "6").Set("OUT_LEG.HREV", "12");
    const double e = 1e-05 / 3;
    reverse->Set("Z(A)", "0.5").Set("H", "5");
    EXPECT_NEAR(reverse->ResidualOf("EQL_Eqn77"), 0.0, 1e-15);
    EXPECT_NEAR(reverse->ResidualOf("meanh"), 0.0, 1e-15);
    reverse->Set("Z(A)", "0.6").Set("H", "6");
    EXPECT_NEAR(reverse->ResidualOf("EQL_Eqn77"), e * 3 * 0.1, 1e-15);
    EXPECT_NEAR(reverse->ResidualOf("meanh"), e * 3 * 1.0, 1e-15);
    // The feed flows in at 4, the straight line takes 1 out, 2 come back from the leg.
    reverse->Set("IN_F.F", "4").Set("OUT_P.F", "1").Set("OUT_LEG.F", "-2").Set("Z(A)", "0.5");
    EXPECT_NEAR(reverse->ResidualOf("EQL_Eqn77"), 0.5 * (4 + e + 2) - (4 * 0.2 + e * 0.5 + 2 * 0.8), 1e-12);
    EXPECT_NEAR(reverse->ResidualOf("overallbal"), 4 - (1 + -2), 1e-12);
    // Both products flow back into the tee, 1 and 2, and 3 leave through the feed.
    reverse->Set("IN_F.F", "-3").Set("OUT_P.F", "-1").Set("H", "5");
    EXPECT_NEAR(reverse->ResidualOf("EQL_Eqn77"), 0.5 * (e + 1 + 2) - (2 * 0.8 + 1 * 0.5 + e * 0.2), 1e-12);
    EXPECT_NEAR(reverse->ResidualOf("meanh"), 5 * (e + 1 + 2) - (2 * 12 + 1 * 6 + e * -3), 1e-12);
    // The availability is the largest that enters, each of the three the largest in turn.
    for (const auto& [feed, product, leg] :
         {std::tuple{"0.3", "0.9", "0.5"}, std::tuple{"0.9", "0.5", "0.3"}, std::tuple{"0.5", "0.3", "0.9"}}) {
        reverse->Set("IN_F_AV", feed).Set("OUT_P_AVREV", product).Set("OUT_LEG_AVREV", leg).Set("AV", "0.4");
        EXPECT_NEAR(reverse->ResidualOf("AvPD"), 0.4 - 0.9, 1e-12) << feed << " " << product << " " << leg;
    }
}

// Forward, the applied drop is the ramp's: the correlated drop while the pressure is well above the
// lowest.
TEST(TeeSplitterEquations, TheRampGivesTheAppliedDrop) {
    auto b = Splitter({});
    b->Set("P", "5").Set("P_DROPC", "0.3").Set("P_DROP", "0.3");
    EXPECT_NEAR(b->ResidualOf("Pdropramp[1]"), 0.0, 1e-12);
    b->Set("P_DROP", "0.1");
    EXPECT_NEAR(std::abs(b->ResidualOf("Pdropramp[1]")), 0.2, 1e-12);
    // With the lowest pressure at 2: no drop at 2, the whole from 4 on.
    b->fs.SetValue("P_MIN", "2");
    b->Set("P", "2");
    EXPECT_NEAR(b->ResidualOf("Pdropramp[1]"), 0.1, 1e-12);
    b->Set("P", "4");
    EXPECT_NEAR(b->ResidualOf("Pdropramp[1]"), 0.1 - 0.3, 1e-12);
}

// The scaled zeroth moment: 0.001 ZMOMC / POLSCALES("ZMOM") = POLSCALAR_IN("ZMOM").
TEST(TeeSplitterEquations, TheScaledZerothMoment) {
    auto b = Splitter({{"POLYMER_IN_FEED", "Yes"}}, {"A", "B"}, PolymerList("0\""));
    b->Set("ZMOMC", "5").Set("POLSCALAR_IN(ZMOM)", "4");
    const struct {
        const char* scale;
        double residual;
    } cases[] = {{"0.001", 5 - 4}, {"1.0", 0.005 - 4}};
    for (const auto& c : cases) {
        b->Set("POLSCALES(ZMOM)", c.scale);
        EXPECT_NEAR(b->ResidualOf("EQL_Eqn195"), c.residual, 1e-12) << c.scale;
    }
}

const kt::tee::MixtureEquations kMainMixture = {.mwV = "MwVeq",
                                                .rhoV = "RhoVeq",
                                                .mwL = "MwLeq",
                                                .rhoL = "RhoLeq",
                                                .rhomlL = "RhomlLeq",
                                                .rhoVL = "RhoVLeq",
                                                .mwVL = "MwVLeq",
                                                .rhomlVL = "RhomlVLeq",
                                                .rhoVLL = "RhoVLLeq",
                                                .mwVLL = "MwVLLeq",
                                                .rhoml1VLL = "Rhoml1VLLeq",
                                                .rhoml2VLL = "Rhoml2VLLeq"};
const kt::tee::MixtureEquations kLegMixture = {.mwV = "MwlegVeq",
                                               .rhoV = "RholegVeq",
                                               .mwL = "MwlegLeq",
                                               .rhoL = "RholegLeq",
                                               .rhomlL = "RhomllegLeq",
                                               .rhoVL = "RHolegVLeq",
                                               .mwVL = "MwlegVLeq",
                                               .rhomlVL = "RhomllegVLeq",
                                               .rhoVLL = "RholegVLLeq",
                                               .mwVLL = "MwlegVLLeq",
                                               .rhoml1VLL = "Rhoml1legVLLeq",
                                               .rhoml2VLL = "Rhoml2legVLLeq"};

// Each phase set: every tie of the straight line's and the leg's property models, each at its
// product's pressure, and the mixture equations of both streams, at points where every value differs.
TEST(TeeSplitterEquations, EveryPropertyTieAndMixtureEquationOfEachPhaseSet) {
    for (const char* phases : {"Vapor-Only", "Liquid-Only", "Vapor-Liquid", "Vapor-Liquid-Liquid"}) {
        SCOPED_TRACE(phases);
        auto b = Splitter({{"VALIDPHASES", phases}});
        kt::ExpectLinks(*b, kt::tee::PropertyTies(phases, "OUT_P.P", "OUT_LEG.P"));
        kt::tee::ExpectMixtureProperties(*b, phases, kMainMixture, kLegMixture);
    }
}

// The copies of the balances, the flows, temperatures and pressures and the leg's fluid at points
// where every value differs: forward, and in reverse-flow mode with the leg product flowing out and
// flowing back into the tee.
TEST(TeeSplitterEquations, EveryCopyAtDistinctValues) {
    using kt::TiesOf;
    const std::vector<kt::Link> both = TiesOf("", {{"OutPFout", "OUT_P.F", "FOUT(PRODUCT)"},
                                                   {"InFP", "IN_F.P", "P_IN"},
                                                   {"Pin", "P", "P_IN"},
                                                   {"OutPP", "OUT_P.P", "P"},
                                                   {"outPT", "OUT_P.T", "T"},
                                                   {"OutlegT", "OUT_LEG.T", "T"}});
    auto forward = Splitter({});
    kt::ExpectLinks(*forward, kt::JoinLinks({TiesOf("", {{"Fineq", "F_IN", "IN_F.F"},
                                                         {"zineq", "Z_IN*", "IN_F.Z*"},
                                                         {"zin", "Z*", "Z_IN*"},
                                                         {"outPzin", "OUT_P.Z*", "Z_IN*"},
                                                         {"outlegzin", "OUT_LEG.Z*", "Z_IN*"},
                                                         {"hinFD", "H_IN", "IN_F.H"},
                                                         {"hinFD2", "H_IN", "H"},
                                                         {"outPh", "OUT_P.H", "H_IN"},
                                                         {"outlegH", "OUT_LEG.H", "H_IN"},
                                                         {"OutPAvFD", "OUT_P.AV", "IN_F.AV"},
                                                         {"OutlegAvFD", "OUT_LEG.AV", "IN_F.AV"},
                                                         {"OutlegFout", "OUT_LEG.F", "FOUT(LEG)"},
                                                         {"khflow", "KH", "KHEAD"},
                                                         {156, "ZLEG*", "OUT_LEG.Z*"},
                                                         {157, "HLEG", "OUT_LEG.H"}}),
                                             both}));
    const std::vector<kt::Link> reverse = TiesOf("", {{"outPz", "OUT_P.Z*", "Z*"},
                                                      {"inFzrev", "IN_F.ZREV*", "Z*"},
                                                      {"OutLegz", "OUT_LEG.Z*", "Z*"},
                                                      {"OUthPD", "OUT_P.H", "H"},
                                                      {"OutlegPD", "OUT_LEG.H", "H"},
                                                      {"InfhrevPD", "IN_F.HREV", "H"},
                                                      {"InAvPD", "IN_F_AV", "IN_F.AV"},
                                                      {"OutPAvrevPD", "OUT_P_AVREV", "OUT_P.AVREV"},
                                                      {"OutlegAvrevPD", "OUT_LEG_AVREV", "OUT_LEG.AVREV"},
                                                      {"InAvrevPD", "IN_F.AVREV", "AV"},
                                                      {"OutPAvPD", "OUT_P.AV", "AV"},
                                                      {"OutlegAvPD", "OUT_LEG.AV", "AV"},
                                                      {"PdropC", "P_DROP", "P_DROPC"},
                                                      {"InFTrev", "IN_F.TREV", "T"}});
    // The leg's fluid follows the leg flow's sign: flowing out at zero, the tee's with "KHEAD".
    for (const char* legFlow : {"0", "-1"}) {
        SCOPED_TRACE(legFlow);
        auto b = Splitter(kt::With(kReverse, {{"OUT_LEG.F", legFlow}}));
        const bool out = std::string(legFlow) == "0";
        kt::ExpectLinks(
            *b, kt::JoinLinks(
                    {reverse, both,
                     out ? TiesOf("", {{"Khforw", "KH", "KHEAD"}, {150, "ZLEG*", "OUT_LEG.Z*"}, {151, "HLEG", "OUT_LEG.H"}})
                         : TiesOf("", {{"Khrev", "KH", "KHEADREV"}, {153, "ZLEG*", "OUT_LEG.ZREV*"}, {154, "HLEG", "OUT_LEG.HREV"}})}));
    }
    // Products that carry components of their own among the splitter's A, B and C: forward each
    // product's copies run over its own list (the straight line's B and C, the leg's C and A); in
    // reverse-flow mode, where every port carries them all, over each port's list in its own order.
    auto own = Splitter({}, {"A", "B", "C"});
    for (const auto& [port, list] : {std::pair{"OUT_P", "B\"C\""}, std::pair{"OUT_LEG", "C\"A\""}})
        own->fs.SetValueOf(own->prefix + port + ".ComponentList", ZQValue(EQL_StrSetValue(list)));
    own->fs.BuildEquations();
    kt::ExpectLinks(*own, kt::JoinLinks({TiesOf("", {{"outPzin", "OUT_P.Z*", "Z_IN*"}}, {"B", "C"}),
                                         TiesOf("", {{"outlegzin", "OUT_LEG.Z*", "Z_IN*"}}, {"C", "A"}),
                                         TiesOf("", {{156, "ZLEG*", "OUT_LEG.Z*"}}, {"A", "C"})}));
    auto ordered = Splitter(kReverse, {"A", "B", "C"});
    for (const auto& [port, list] : {std::pair{"OUT_P", "B\"C\"A\""}, std::pair{"IN_F", "C\"A\"B\""}})
        ordered->fs.SetValueOf(ordered->prefix + port + ".ComponentList", ZQValue(EQL_StrSetValue(list)));
    ordered->fs.BuildEquations();
    kt::ExpectLinks(*ordered, kt::JoinLinks({TiesOf("", {{"outPz", "OUT_P.Z*", "Z*"}}, {"B", "C", "A"}),
                                             TiesOf("", {{"inFzrev", "IN_F.ZREV*", "Z*"}}, {"C", "A", "B"}),
                                             TiesOf("", {{"OutLegz", "OUT_LEG.Z*", "Z*"}}, {"A", "B", "C"})}));
}

// The polymer and catalyst attributes at points where every value differs: the property model's
// moments, the distribution and the feed's attributes copied to the splitter's inlet and on to both
// products, without sites and with them; the catalyst alone; and the scaled moments by hand.
TEST(TeeSplitterEquations, EveryPolymerAndCatalystCopyAtDistinctValues) {
    using kt::LinksOver;
    using namespace kt::tee;
    const std::vector<std::string> segments = {"S1", "S2"};
    auto none =
        Splitter({{"VALIDPHASES", "Liquid-Only"}, {"POLYMER_IN_FEED", "Yes"}, {"DISTRIBUTION", "On"}, {"NPTSMWD", "3"}, {"UPPER", "1000"}},
                 {"A", "B"}, PolymerList("0\""));
    kt::ExpectLinks(
        *none,
        kt::JoinLinks({kt::TiesOf("PLIQ(1).", {{183, "ZMOM", "ZMOMC"}, {184, "SFLOW*", "SFLOWC*"}, {185, "SMOM", "SMOMC"}}, segments),
                       LinksOver("EQL_Eqn186", "OUT_P.W", "W", kPoints), LinksOver("EQL_Eqn187", "OUT_LEG.W", "W", kPoints),
                       LinksOver("EQL_Eqn188", "W", "IN_F.W", kPoints), LinksOver("EQL_Eqn189", "POLSCALAR_IN", "IN_F.POLSCALAR", kScalars),
                       LinksOver("EQL_Eqn190", "POLSEG_IN", "IN_F.POLSEG", kSegments),
                       LinksOver("EQL_Eqn191", "OUT_P.POLSEG", "POLSEG_IN", kSegments),
                       LinksOver("EQL_Eqn192", "OUT_P.POLSCALAR", "POLSCALAR_IN", kScalars),
                       LinksOver("EQL_Eqn193", "OUT_LEG.POLSEG", "POLSEG_IN", kSegments),
                       LinksOver("EQL_Eqn194", "OUT_LEG.POLSCALAR", "POLSCALAR_IN", kScalars)}));
    ExpectScaledMoments(*none, {.zeroth = "EQL_Eqn195", .segments = "EQL_Eqn196", .second = "EQL_Eqn197"});
    // Without the second moment among the attributes, with sites and without: its 0.
    auto noSecond = Splitter({{"VALIDPHASES", "Liquid-Only"}, {"POLYMER_IN_FEED", "Yes"}}, {"A", "B"}, PolymerList("0\"", "ZMOM\"SFLOW\""));
    ExpectScaledMoments(*noSecond, {.zeroth = "EQL_Eqn195", .segments = "EQL_Eqn196", .noSecond = "EQL_Eqn198"});
    auto noSiteSecond = Splitter({{"VALIDPHASES", "Liquid-Only"}, {"POLYMER_IN_FEED", "Yes"}}, {"A", "B"},
                                 PolymerList("2\"", "ZMOM\"SFLOW\"SZMOM\"SSFLOW\""));
    ExpectSiteScaledMoments(*noSiteSecond, {.zeroth = "EQL_Eqn211", .segments = "EQL_Eqn212", .noSecond = "EQL_Eqn214"});
    auto sites =
        Splitter({{"VALIDPHASES", "Liquid-Only"}, {"POLYMER_IN_FEED", "Yes"}, {"CATALYST_IN_FEED", "Yes"}}, {"A", "B"}, PolymerList("2\""));
    kt::ExpectLinks(*sites, kt::JoinLinks({LinksOver("EQL_Eqn199", "POLSITE_IN", "IN_F.POLSITE", kSites),
                                           LinksOver("EQL_Eqn200", "POLSITESEG_IN", "IN_F.POLSITESEG", kSiteSegments),
                                           LinksOver("EQL_Eqn201", "CATSITE_IN", "IN_F.CATSITE", kCatalystSites),
                                           LinksOver("EQL_Eqn202", "CATSCALAR_IN", "IN_F.CATSCALAR", kCatalystScalars),
                                           LinksOver("EQL_Eqn203", "OUT_P.POLSITE", "POLSITE_IN", kSites),
                                           LinksOver("EQL_Eqn204", "OUT_P.POLSITESEG", "POLSITESEG_IN", kSiteSegments),
                                           LinksOver("EQL_Eqn205", "OUT_P.CATSITE", "CATSITE_IN", kCatalystSites),
                                           LinksOver("EQL_Eqn206", "OUT_P.CATSCALAR", "CATSCALAR_IN", kCatalystScalars),
                                           LinksOver("EQL_Eqn207", "OUT_LEG.POLSITE", "POLSITE_IN", kSites),
                                           LinksOver("EQL_Eqn208", "OUT_LEG.POLSITESEG", "POLSITESEG_IN", kSiteSegments),
                                           LinksOver("EQL_Eqn209", "OUT_LEG.CATSITE", "CATSITE_IN", kCatalystSites),
                                           LinksOver("EQL_Eqn210", "OUT_LEG.CATSCALAR", "CATSCALAR_IN", kCatalystScalars)}));
    ExpectSiteScaledMoments(*sites, {.zeroth = "EQL_Eqn211", .segments = "EQL_Eqn212", .second = "EQL_Eqn213"});
    auto catalyst = Splitter({{"VALIDPHASES", "Liquid-Only"}, {"CATALYST_IN_FEED", "Yes"}}, {"A", "B"}, PolymerList("2\""));
    kt::ExpectLinks(*catalyst, kt::JoinLinks({LinksOver("EQL_Eqn168", "OUT_P.CATSITE", "CATSITE_IN", kCatalystSites),
                                              LinksOver("EQL_Eqn169", "OUT_P.CATSCALAR", "CATSCALAR_IN", kCatalystScalars),
                                              LinksOver("EQL_Eqn170", "OUT_LEG.CATSITE", "CATSITE_IN", kCatalystSites),
                                              LinksOver("EQL_Eqn171", "OUT_LEG.CATSCALAR", "CATSCALAR_IN", kCatalystScalars),
                                              LinksOver("EQL_Eqn172", "CATSITE_IN", "IN_F.CATSITE", kCatalystSites),
                                              LinksOver("EQL_Eqn173", "CATSCALAR_IN", "IN_F.CATSCALAR", kCatalystScalars)}));
    // The property model's moments of the other phase sets; and, with segments that are the
    // components A and B themselves, the moments of each phase set and the scaled moments, with the
    // catalyst and without: the flows of segment A and B are not the components' own.
    const struct {
        const char* phases;
        const char* model;
        int first;
    } moments[] = {{"Vapor-Only", "PVAP(1).", 174},
                   {"Vapor-Liquid", "PFLASH2(1).", 177},
                   {"Vapor-Liquid-Liquid", "PFLASH3(1).", 180},
                   {"Liquid-Only", "PLIQ(1).", 183}};
    for (const auto& m : moments)
        for (const char* catalyst : {"No", "Yes"}) {
            SCOPED_TRACE(std::string(m.phases) + ", catalyst " + catalyst);
            const Settings values = {{"VALIDPHASES", m.phases}, {"POLYMER_IN_FEED", "Yes"}, {"CATALYST_IN_FEED", catalyst}};
            auto b = Splitter(values, {"A", "B"}, PolymerList("0\""));
            const std::vector<kt::Tied> tied = {
                {m.first, "ZMOM", "ZMOMC"}, {m.first + 1, "SFLOW*", "SFLOWC*"}, {m.first + 2, "SMOM", "SMOMC"}};
            kt::ExpectLinks(*b, kt::TiesOf(m.model, tied, segments));
            auto own = Splitter(values, {"A", "B"}, PolymerList("0\"", "ZMOM\"SFLOW\"SMOM\"SZMOM\"SSFLOW\"SSMOM\"", "A\"B\""));
            kt::ExpectLinks(*own, kt::TiesOf(m.model, tied, {"A", "B"}));
            ExpectScaledMoments(*own, {.zeroth = "EQL_Eqn195", .segments = "EQL_Eqn196", .second = "EQL_Eqn197"}, "A", "B");
        }
}

}  // namespace teesplitter_test
