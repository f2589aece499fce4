// The distributed pipe, second version: its point sets and one property model per point chosen by the
// phase set, its assignments with their statement numbers and the specifications they leave per
// option, the polymer members it switches on in its property models, the refusal of a pipe without
// an interior point, and its list helpers.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "models/pipe/pipe_int2.h"
#include "support/built_model.h"

namespace pipe_int2_test {

using kt::Names;
using kt::Settings;

// The pipe alone, every external a stand-in, with `values` after four intervals and no staged start;
// `segments` (when given) are the default component list's polymer segments.
std::unique_ptr<kt::Built> Pipe(const Settings& values, const Names& components = {"A", "B", "C"}, const Names& segments = {}) {
    auto b = std::make_unique<kt::Built>("PIPE_INT2", components, std::vector<inspect::ExternalChoice>{}, kt::Built::StandIns::Every);
    if (!segments.empty()) b->fs.SetComponentListOption("Default", "SEGMENTS", ZQValue::StringSetOf(segments));
    Settings all = {{"INITIALIZE", "No"}};
    all.insert(all.end(), values.begin(), values.end());
    b->Given({{"NPTS", "4"}}).Run(all);
    return b;
}

EQL_VarParamProp& Member(kt::Built& b, const std::string& path) { return kt::Property(b, path); }

// The chosen array holds points 0 to NPTS with their statement, the other five none; the two phase
// sets the pipe has no property model for choose none. "NPOINTS" holds the interior points.
TEST(PipeInt2, EachPhaseSetChoosesOnePropertyModelPerPoint) {
    const struct {
        const char* array;
        const char* phases;
        int statement;
    } models[] = {{"PVAP_", "Vapor-Only", 22},
                  {"PLIQ_", "Liquid-Only", 23},
                  {"PLIQW_", "Liquid-FreeWater", 24},
                  {"PFLASH2_", "Vapor-Liquid", 25},
                  {"PFLASH2W_", "Vapor-Liquid-FreeWater", 26},
                  {"PFLASH3_", "Vapor-Liquid-Liquid", 27}};
    std::vector<const char*> phaseSets;
    for (const auto& m : models) phaseSets.push_back(m.phases);
    phaseSets.push_back("Solid-Only");
    phaseSets.push_back("Liquid-Liquid");
    phaseSets.push_back("vapor-LIQUID");
    for (const char* phases : phaseSets) {
        SCOPED_TRACE(phases);
        auto b = Pipe({{"VALIDPHASES", phases}});
        for (const auto& m : models) {
            const bool chosen = ZQValue::CompareCI(m.phases, phases) == 0;
            EQL_VarParamProp& set = Member(*b, std::string("EQL_") + m.array + "_SET1");
            EXPECT_EQ(set.v().ToText(), chosen ? "{0, 1, 2, 3, 4}" : "{}") << m.array;
            EXPECT_EQ(set.Provenance().statement, m.statement) << m.array;
            EXPECT_EQ(b->Exists(std::string(m.array) + "(0).T"), chosen) << m.array;
            EXPECT_EQ(b->Exists(std::string(m.array) + "(4).T"), chosen) << m.array;
            EXPECT_FALSE(b->Exists(std::string(m.array) + "(5).T")) << m.array;
        }
        kt::ExpectAssigned(*b, {"NPOINTS", "{1, 2, 3}", 33});
        kt::ExpectAssigned(*b, {"NRANGE", "{0, 1, 2, 3, 4}", 34});
    }
}

// A pipe needs an interior point: NPTS below 2 ends the assignments in an error that names it,
// before any set is given.
TEST(PipeInt2, FewerThanTwoIntervalsAreRefused) {
    for (const char* npts : {"1", "0"}) {
        SCOPED_TRACE(npts);
        kt::Built b("PIPE_INT2", {"A", "B"}, std::vector<inspect::ExternalChoice>{}, kt::Built::StandIns::Every);
        try {
            b.Given({{"NPTS", npts}}).Run();
            ADD_FAILURE() << "no error";
        } catch (const EQL_HostError& e) {
            EXPECT_NE(std::string(e.what()).find("NPTS' is " + std::string(npts) + ", below 2"), std::string::npos) << e.what();
        }
        EXPECT_EQ(Member(b, "NRANGE").v().ToText(), "{}");
        EXPECT_EQ(Member(b, "EQL_PFLASH2__SET1").v().ToText(), "{}");
        EXPECT_FALSE(b.Exists("P_(0)"));
    }
}

// Statements that hold whatever the options, by their numbers.
TEST(PipeInt2, AssignmentsGiveTheirValuesWithTheirStatementNumbers) {
    auto b = Pipe({{"GLOBALTIMESCALER", "60"}}, {"A", "B", "C"}, {"SA", "SB"});
    kt::ExpectAssigned(*b, {"TIMESCALER", "60", 28});
    kt::ExpectAssigned(*b, {"POLYMERPROP", "\"No\"", 29});
    kt::ExpectAssigned(*b, {"PROPUSER_VAPVISC", "\"No\"", 31});
    kt::ExpectAssigned(*b, {"UOM", "1", 32});
    kt::ExpectAssigned(*b, {"DPIN", "0", 36});
    kt::ExpectAssigned(*b, {"MC_(3,B)", "0", 40});
    kt::ExpectSpec(*b, {"VISCB", EQL_SpecType_Fixed, 53});
    kt::ExpectSpec(*b, {"TWALL_(4)", EQL_SpecType_Initial, 49});
    EXPECT_EQ(Member(*b, "SLIP_(0).UPPER").Real(), 1e6);
    EXPECT_EQ(Member(*b, "SLIP_(0).UPPER").Provenance().statement, 47);
    EXPECT_EQ(Member(*b, "T_(4).RECORD").Provenance().statement, 48);
    const struct {
        const char* element;
        int statement;
    } fractions[] = {{"X_(0,A)", 54},   {"X1_(4,C)", 55},     {"X2_(2,A)", 56},   {"Y_(1,B)", 57},      {"Z_(4,C)", 58},
                     {"IN_F_Z(A)", 59}, {"IN_F_ZREV(C)", 62}, {"OUT_P_Z(B)", 64}, {"OUT_P_ZREV(A)", 67}};
    for (const auto& f : fractions) {
        EXPECT_DOUBLE_EQ(Member(*b, f.element).Real(), 1.0 / 3.0) << f.element;
        EXPECT_EQ(Member(*b, f.element).Provenance().statement, f.statement) << f.element;
    }
    for (const auto& [end, statement] : {std::pair{"IN_F_AV", 60}, std::pair{"IN_F_SLIP", 61}, std::pair{"IN_F_AVREV", 63},
                                         std::pair{"OUT_P_AV", 65}, std::pair{"OUT_P_SLIP", 66}, std::pair{"OUT_P_AVREV", 68}})
        kt::ExpectAssigned(*b, {end, "1", statement});
    kt::ExpectAssigned(*b, {"PS(SA)", "181.8", 102});
    kt::ExpectAssigned(*b, {"PS(SB)", "181.8", 102});
}

// The specifications the options leave, with the statements that set them last.
TEST(PipeInt2, OptionsLeaveTheirSpecifications) {
    constexpr EQL_SpecType F = EQL_SpecType_Fixed, R = EQL_SpecType_RateInitial, V = EQL_SpecType_Free;
    const struct {
        const char* label;
        Settings values;
        std::vector<kt::Specified> specs;
    } cases[] = {
        {"defaults: steady, separated, adiabatic, not pressure driven",
         {},
         {{"MC_(1,A)", R, 79}, {"E_(3)", R, 82}, {"MOM_(1)", V, 92}, {"DPIN", V, 95}, {"OUT_P_P", F, 96}, {"QR_(2)", F, 0}}},
        {"Stage1", {{"INITIALIZE", "Stage1"}, {"MOMTYPE", "Dynamic"}}, {{"MC_(2,C)", V, 80}, {"E_(1)", V, 83}, {"MOM_(3)", V, 93}}},
        {"Stage3, homogeneous, dynamic",
         {{"INITIALIZE", "stage3"}, {"MOMCALC", "Homogeneous"}, {"MOMTYPE", "Dynamic"}},
         {{"MC_(2,C)", R, 78}, {"E_(1)", R, 81}, {"MOM_(3)", R, 89}}},
        {"No, dynamic, separated", {{"INITIALIZE", "No"}, {"MOMTYPE", "Dynamic"}}, {{"MOM_(1)", R, 90}}},
        {"single phase counts as homogeneous", {{"VALIDPHASES", "Liquid-FreeWater"}}, {{"MC_(1,A)", R, 78}, {"MOM_(1)", V, 91}}},
        {"pressure driven", {{"PDRIVEN", "true"}}, {{"DPIN", F, 94}}},
        {"thermal, ambient and flux", {{"HTOPT", "Thermal"}, {"HTSPEC", "Yes"}, {"HFLUX", "Yes"}}, {{"QR_(0)", V, 85}}},
        {"thermal, ambient", {{"HTOPT", "Thermal"}, {"HTSPEC", "Yes"}}, {{"QR_(4)", V, 86}}},
        {"thermal, flux", {{"HTOPT", "Thermal"}, {"HFLUX", "Yes"}}, {{"QR_(1)", V, 87}}},
        {"thermal, neither", {{"HTOPT", "Thermal"}}, {{"QR_(0)", F, 88}}},
        {"constant temperature", {{"HTOPT", "Constant temperature"}}, {{"QR_(3)", F, 88}}},
    };
    for (const auto& c : cases) {
        auto b = Pipe(c.values);
        for (const auto& s : c.specs) {
            if (s.statement == 0) {
                EXPECT_EQ(Member(*b, std::string(s.path) + ".SPEC").Provenance().statement, 0) << c.label << " " << s.path;
                continue;
            }
            kt::ExpectSpec(*b, s, c.label);
        }
    }
    // The OUT_P_P of a pressure-driven pipe is the block's to give.
    auto driven = Pipe({{"PDRIVEN", "true"}});
    EXPECT_EQ(Member(*driven, "OUT_P_P.SPEC").Provenance().statement, 0);
}

// The wall starts at the fluid's temperature only when it stores heat under ambient transfer; a
// phase the set lacks gets a wide density bound.
TEST(PipeInt2, WallTemperatureAndMissingPhaseDensityBounds) {
    auto wall = Pipe({{"HTOPT", "Thermal"}, {"HTSPEC", "Yes"}, {"EQHEATCAP", "Yes"}, {"T_(2)", "80"}});
    EXPECT_EQ(Member(*wall, "TWALL_(2)").Real(), 80);
    EXPECT_EQ(Member(*wall, "TWALL_(2)").Provenance().statement, 84);
    auto noWall = Pipe({{"HTOPT", "Thermal"}, {"HTSPEC", "Yes"}, {"T_(2)", "80"}});
    EXPECT_EQ(Member(*noWall, "TWALL_(2)").Provenance().statement, 0);
    const struct {
        const char* phases;
        const char* bound;
        double value;
        int statement;
    } bounds[] = {{"Vapor-Only", "RHOML_(3).UPPER", 1000, 97},
                  {"Liquid-Only", "RHOMV_(0).UPPER", 500000, 98},
                  {"Liquid-FreeWater", "RHOMV_(4).UPPER", 500000, 99}};
    for (const auto& c : bounds) {
        auto b = Pipe({{"VALIDPHASES", c.phases}});
        EXPECT_EQ(Member(*b, c.bound).Real(), c.value) << c.phases;
        EXPECT_EQ(Member(*b, c.bound).Provenance().statement, c.statement) << c.phases;
    }
    auto both = Pipe({});
    EXPECT_EQ(Member(*both, "RHOMV_(0).UPPER").Provenance().statement, 0);
}

// The flows and velocities of every point and both ends are bounded below by 0 unless the pipe runs
// in reverse-flow mode.
TEST(PipeInt2, FlowsAreBoundedBelowUnlessReverseFlowIsPossible) {
    const struct {
        const char* globalReverse;
        const char* pressureDriven;
        bool bounded;
    } cases[] = {{"false", "false", true}, {"true", "false", true}, {"false", "true", true}, {"true", "true", false}};
    const struct {
        const char* flow;
        int statement;
    } flows[] = {{"F_(0)", 69},    {"FL_(4)", 70},   {"FM_(2)", 71}, {"FV_(1)", 72}, {"VEL_(3)", 73},
                 {"VELL_(0)", 74}, {"VELV_(4)", 75}, {"IN_F_F", 76}, {"OUT_P_F", 77}};
    for (const auto& c : cases) {
        auto b = Pipe({{"GLOBALRFLOW", c.globalReverse}, {"PDRIVEN", c.pressureDriven}});
        for (const auto& f : flows) {
            EQL_VarParamProp& lower = Member(*b, std::string(f.flow) + ".LOWER");
            EXPECT_EQ(lower.Provenance().statement, c.bounded ? f.statement : 0) << c.globalReverse << c.pressureDriven << f.flow;
            if (c.bounded) {
                EXPECT_EQ(lower.Real(), 0.0) << f.flow;
            }
        }
    }
}

// "POLYMERPROP" switches on the polymer members of every point's property model with the pipe's
// segments, and makes the attribute holdups states; the vapour models carry none.
TEST(PipeInt2, PolymerPropertiesSwitchOnThePolymerMembersOfEveryPoint) {
    auto b = Pipe({{"POLYMERPROP", "Yes"}}, {"A", "B"}, {"SA", "SB"});
    for (int i = 0; i <= 4; ++i) {
        const std::string element = "PFLASH2_(" + std::to_string(i) + ")";
        kt::ExpectAssigned(*b, {element + ".POLYMER", "\"yes\"", 113});
        EQL_VarParamProp& segments = Member(*b, element + ".SEGMENTS");
        EXPECT_EQ(segments.v().ToText(), Member(*b, "SEGMENTS").v().ToText());
        EXPECT_EQ(segments.Provenance().statement, 114);
    }
    kt::ExpectSpec(*b, {"MZMOM_(0)", EQL_SpecType_RateInitial, 103});
    kt::ExpectSpec(*b, {"MSEG_(4,SB)", EQL_SpecType_RateInitial, 105});
    auto staged = Pipe({{"POLYMERPROP", "Yes"}, {"INITIALIZE", "Stage2"}, {"VALIDPHASES", "Vapor-Liquid-Liquid"}}, {"A"}, {"SA"});
    kt::ExpectSpec(*staged, {"MSMOM_(2)", EQL_SpecType_Free, 107});
    kt::ExpectAssigned(*staged, {"PFLASH3_(3).POLYMER", "\"yes\"", 117});
    auto vapour = Pipe({{"POLYMERPROP", "Yes"}, {"VALIDPHASES", "Vapor-Only"}}, {"A"}, {"SA"});
    kt::ExpectSpec(*vapour, {"MZMOM_(1)", EQL_SpecType_RateInitial, 103});
    EXPECT_EQ(Member(*vapour, "PVAP_(2).POLYMER").Provenance().statement, 0);
    auto off = Pipe({{"VALIDPHASES", "Liquid-FreeWater"}}, {"A"}, {"SA"});
    EXPECT_EQ(Member(*off, "PLIQW_(0).POLYMER").Provenance().statement, 0);
    EXPECT_EQ(Member(*off, "MZMOM_(0).SPEC").Provenance().statement, 0);
}

// The sums of a point's fractions and holdups, of the drop increments over their ranges of points,
// and of a point's segment flows, at their current values.
TEST(PipeInt2, ListHelpersSumTheirTerms) {
    Settings values = {{"Z_(2,A)", "0.25"},    {"Z_(2,B)", "0.5"},     {"MC_(1,A)", "3"}, {"MC_(1,B)", "4"},
                       {"SFLOWC_(3,S1)", "2"}, {"SFLOWC_(3,S2)", "3"}, {"PS(S2)", "10"}};
    for (int k = 0; k <= 4; ++k) {
        values.push_back({"DP_ACC_(" + std::to_string(k) + ")", std::to_string(1 << k)});
        values.push_back({"DP_FR_(" + std::to_string(k) + ")", std::to_string(10 * (1 << k))});
        values.push_back({"DP_ELV_(" + std::to_string(k) + ")", std::to_string(100 * (1 << k))});
    }
    auto b = Pipe(values, {"A", "B"}, {"S1", "S2"});
    auto& pipe = b->As<EQL_PIPE_INT2>();
    EQL_IntegerSetIter points(pipe.NRANGE);
    for (int k = 0; k < 2; ++k) points.Next();
    EXPECT_EQ(points.Integer(), 2);
    EXPECT_DOUBLE_EQ(pipe.Sigma236995000(points), 0.75);
    EQL_IntegerSetIter first(pipe.NPOINTS);
    EXPECT_DOUBLE_EQ(pipe.Sigma236995224(first), 7);
    // Increments 1, 2, 4, 8, 16 at points 0..4 (ten and a hundred times for friction and elevation).
    EXPECT_DOUBLE_EQ(pipe.Sigma237589568(), 15);
    EXPECT_DOUBLE_EQ(pipe.Sigma237589792(), 150);
    EXPECT_DOUBLE_EQ(pipe.Sigma237590016(), 1500);
    EXPECT_DOUBLE_EQ(pipe.Sigma237590240(), 31);
    EXPECT_DOUBLE_EQ(pipe.Sigma237590464(), 310);
    EXPECT_DOUBLE_EQ(pipe.Sigma237590688(), 3100);
    EXPECT_DOUBLE_EQ(pipe.Sigma237591264(), 14);
    EXPECT_DOUBLE_EQ(pipe.Sigma237591488(), 140);
    EXPECT_DOUBLE_EQ(pipe.Sigma237591712(), 1400);
    EXPECT_DOUBLE_EQ(pipe.Sigma237591936(), 30);
    EXPECT_DOUBLE_EQ(pipe.Sigma237592160(), 300);
    EXPECT_DOUBLE_EQ(pipe.Sigma237592384(), 3000);
    EXPECT_DOUBLE_EQ(pipe.Sigma237592608(), 15);
    EXPECT_DOUBLE_EQ(pipe.Sigma237592832(), 150);
    EXPECT_DOUBLE_EQ(pipe.Sigma237593056(), 1500);
    EQL_IntegerSetIter third(pipe.NRANGE);
    for (int k = 0; k < 3; ++k) third.Next();
    EQL_StringSetIter any(pipe.SEGMENTS);
    EXPECT_DOUBLE_EQ(pipe.Sigma237503688(third, any), 2 * 181.8 + 3 * 10);
    EXPECT_DOUBLE_EQ(pipe.Sigma237504128(third, any), 5);
    EXPECT_DOUBLE_EQ(pipe.Sigma237505888(third, any), 2 * 181.8 + 3 * 10);
    EXPECT_DOUBLE_EQ(pipe.Sigma237506328(third, any), 5);
}

}  // namespace pipe_int2_test
