// The lumped pipe, third version, from its Reynolds numbers on: the friction factors, the ties to the
// two pressure-drop elements, the pressure drop with and without reverse flow, the erosion velocity,
// and the polymer group (attribute transport with and without the delay, polymer liquid properties,
// ties of the property models' polymer members), with the pairs it refuses or leaves untied.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "models/pipe/pipe_cdp3.h"
#include "support/built_model.h"

namespace pipe_cdp3_friction_test {

using kt::Names;
using kt::Settings;

Settings With(Settings values, const Settings& more) {
    values.insert(values.end(), more.begin(), more.end());
    return values;
}

// The pipe alone over stand-ins of its externals, over `components`; with `polymers` among them and
// the polymer segments `segments` when given, and a chemistry on the true components when `chemistry`
// names one.
std::unique_ptr<kt::Built> Pipe(const Settings& values, const Names& components = {"A", "P"}, const Names& polymers = {},
                                const Names& segments = {}, const char* chemistry = nullptr) {
    auto b = std::make_unique<kt::Built>("PIPE_CDP3", components, std::vector<inspect::ExternalChoice>{}, kt::Built::StandIns::Every);
    if (chemistry != nullptr) {
        b->fs.SetComponentListOption("Default", "TRUE-COMP", EQL_StrSetValue("Yes\""));
        b->fs.SetComponentListOption("Default", "CHEMISTRY", EQL_StrSetValue(chemistry));
    }
    if (!segments.empty()) b->fs.SetComponentListOption("Default", "SEGMENTS", ZQValue::StringSetOf(segments));
    if (!polymers.empty()) b->fs.SetComponentListOption("Default", "POLYMER", ZQValue::StringSetOf(polymers));
    b->Run(values);
    return b;
}

// A polymer pipe: P the polymer of the segments S1 and S2.
std::unique_ptr<kt::Built> PolymerPipe(const Settings& values, const char* chemistry = nullptr) {
    return Pipe(With({{"POLYMERPROP", "Yes"}}, values), {"A", "P"}, {"P"}, {"S1", "S2"}, chemistry);
}

// The ports' flow and pressures (the enclosing block's).
void SetPorts(EQL_PIPE_CDP3& pipe, double flow, double in = 5.1, double out = 4.2) {
    (*pipe.IN_F).F.SetCurrentValue(flow);
    (*pipe.IN_F).P.SetCurrentValue(in);
    (*pipe.OUT_P).P.SetCurrentValue(out);
}

// The equations of groups first to last in force (the active branch of each IF) at the current values.
int InForce(kt::Built& b, int first, int last) {
    const int base = b.As<EQL_PIPE_CDP3>().m_groupBase;
    const eqx::EquationSet set = b.Equations();
    int n = 0;
    for (int e : eqx::InForce(set)) {
        const int k = set.Equations()[static_cast<size_t>(e)].group - base;
        if (k >= first && k <= last) ++n;
    }
    return n;
}

// The equations numbered first to last that the pipe emits.
Names Numbered(kt::Built& b, int first, int last) {
    return kt::EquationNames(b, [&](int k) { return k >= first && k <= last; });
}

const Settings kReverse = {{"GLOBALRFLOW", "true"}, {"PDRIVEN", "true"}};

// Groups 239 to 245 add ten equations whatever the phase set and the reverse-flow mode, at either
// sign of the inlet flow; the friction section 34 in 30 groups. Counting and emission agree.
TEST(PipeCdp3Friction, ThePressureDropAddsTenAndTheFrictionSectionThirtyFour) {
    const struct {
        const char* label;
        Settings values;
    } modes[] = {
        {"plain", {}}, {"pressure driven", {{"PDRIVEN", "true"}}}, {"reverse flow", kReverse}, {"global only", {{"GLOBALRFLOW", "true"}}}};
    for (const char* phases : {"Vapor-Only", "Liquid-Only", "Liquid-FreeWater", "Vapor-Liquid", "Vapor-Liquid-Liquid", "Solid-Only"})
        for (const auto& mode : modes)
            for (const double flow : {2.0, -1.0}) {
                const std::string label = std::string(phases) + ", " + mode.label + ", flow " + std::to_string(flow);
                auto b = Pipe(With(mode.values, {{"VALIDPHASES", phases}}));
                SetPorts(b->As<EQL_PIPE_CDP3>(), flow);
                EXPECT_EQ(InForce(*b, 239, 245), 10) << label;
                EXPECT_EQ(InForce(*b, 209, 238), 34) << label;
                for (const auto& finding : b->Conformance()) ADD_FAILURE() << label << ": " << finding;
            }
}

// The polymer attributes carried through: with the delay the six statements 408 to 413 (4 + 2n
// equations for n segments), without it 414 to 416 (2 + n); outside reverse-flow mode the end ties
// 402 to 407 (4 + 2n), none in it.
TEST(PipeCdp3Friction, TheDelayAndTheReverseFlowModeChooseTheAttributeTransport) {
    for (const Names& segments : {Names{"S1"}, Names{"S1", "S2"}})
        for (const char* delay : {"Yes", "No"})
            for (const bool reverse : {false, true}) {
                const int n = static_cast<int>(segments.size());
                const std::string label = std::to_string(n) + " " + delay + " " + std::to_string(reverse);
                auto b = Pipe(With(reverse ? kReverse : Settings{}, {{"POLYMERPROP", "Yes"}, {"PFREFFECT", delay}}), {"A", "P"}, {"P"},
                              segments);
                const bool delayed = std::string(delay) == "Yes";
                EXPECT_EQ(Numbered(*b, 408, 413).size(), delayed ? 4u + 2 * n : 0u) << label;
                EXPECT_EQ(Numbered(*b, 414, 416).size(), delayed ? 0u : 2u + n) << label;
                EXPECT_EQ(Numbered(*b, 402, 407).size(), reverse ? 0u : 4u + 2 * n) << label;
                for (const auto& finding : b->Conformance()) ADD_FAILURE() << label << ": " << finding;
            }
}

// A point of the pipe's values, distinct enough that a changed operand changes a residual.
const Settings kPoint = {
    {"REYNO_IN", "1000"},    {"VISMX_IN", "0.5"},    {"RHO_IN", "2"},     {"MW", "20"},         {"VEL_IN", "1.5"},     {"DIAM", "0.2"},
    {"REYNO", "1200"},       {"VISMX", "0.4"},       {"RHO_OUT", "1.6"},  {"MW_OUT", "21"},     {"VEL", "2"},          {"P_IN", "5"},
    {"P_OUT", "4"},          {"VEL_IN_ABS", "1.25"}, {"MWL", "30"},       {"MWL_OUT", "32"},    {"RHOL_IN", "40"},     {"RHOL_OUT", "35"},
    {"REYNO_IN_ABS", "900"}, {"REYNO_ABS", "1150"},  {"DP_FR_IN", "0.3"}, {"DP_ELV_IN", "0.1"}, {"DP_ACC_IN", "0.02"}, {"DP_FR_OUT", "0.5"},
    {"DP_ELV_OUT", "0.12"},  {"DP_ACC_OUT", "0.04"}, {"PDROP1", "0.45"},  {"PDROP2", "0.6"},    {"P_DROP", "0.5"},     {"P_DROPR", "0.55"},
    {"DP_FR", "0.35"},       {"DP_ACC", "0.025"},    {"DP_ELV", "0.1"},   {"RHOM_OUT", "4"},    {"ERO_VEL", "40"},     {"CERO_VEL", "100"},
};

// Residuals at kPoint, by hand: the Reynolds numbers (1 / 999.89 the factor), element ties of both
// ends (a single-phase pipe's mixture, the outlet element with the inlet's molar weight), the outlet
// pressure, the drops forward, at an inlet flow of 0 (forward) and below 0 in reverse-flow mode
// (friction and acceleration against the flow), the drop against the ports' difference, the outlet
// mass density and the erosion velocity.
TEST(PipeCdp3Friction, ResidualsAtAPointComputedByHand) {
    const Settings liquid = {{"VALIDPHASES", "Liquid-Only"}};
    const Settings unit = {{"RHO_IN", "1"}, {"MW", "1"}, {"VEL_IN", "1"}, {"DIAM", "1"}, {"VISMX_IN", "1"}, {"REYNO_IN", "999.89"}};
    const struct {
        Settings options;
        double flow;  // the inlet port's
        const char* name;
        double residual;
    } cases[] = {
        {{}, 6, "EQL_Eqn336", 0.0010001100121013312 * (1000 * 0.5) - 2 * 20 * (1.5 * 0.2)},
        {unit, 6, "EQL_Eqn336", 0},
        {{}, 6, "EQL_Eqn337", 0.0010001100121013312 * (1200 * 0.4) - 1.6 * 21 * (2 * 0.2)},
        {{{"PCALC(1).P_OUT", "5.5"}}, 6, "EQL_Eqn340", 5.5 - 5},
        {{{"PCALC(1).VEL", "1"}}, 6, "EQL_Eqn341", 1 - 1.25},
        {With(liquid, {{"PCALC(1).MWL", "22"}}), 6, "EQL_Eqn342", 22 - 20},
        {With(liquid, {{"PCALC(1).RHOV", "2.5"}}), 6, "EQL_Eqn348", 2.5 - 2},
        {{{"PCALC(1).RHOL", "41"}}, 6, "EQL_Eqn345", 41 - 40},
        {{{"PCALC(1).REYNO", "950"}}, 6, "EQL_Eqn353", 950 - 900},
        {With(liquid, {{"PCALC(2).MWL", "25"}}), 6, "EQL_Eqn361", 25 - 20},
        {With(liquid, {{"PCALC(2).RHOL", "1.7"}}), 6, "EQL_Eqn362", 1.7 - 1.6},
        {{{"PCALC(2).MWL", "33"}}, 6, "EQL_Eqn363", 33 - 32},
        {{{"PCALC(2).REYNO", "1100"}}, 6, "EQL_Eqn372", 1100 - 1150},
        {{{"PCALC(2).DP_FR", "0.7"}}, 6, "EQL_Eqn375", 0.7 - 0.5},
        {{}, 6, "EQL_Eqn378", 4.2 + (0.55 - 5.1)},
        {{}, 6, "EQL_Eqn383", 0.45 - (0.3 + 0.1 + 0.02)},
        {{}, 6, "EQL_Eqn384", 0.6 - (0.5 + 0.12 + 0.04)},
        {kReverse, 0, "EQL_Eqn379", 0.45 - (0.3 + 0.1 + 0.02)},
        {kReverse, 0, "EQL_Eqn380", 0.6 - (0.5 + 0.12 + 0.04)},
        {kReverse, -2, "EQL_Eqn381", -(0.45 + (0.3 - 0.1 + 0.02))},
        {kReverse, -2, "EQL_Eqn382", -(0.6 + (0.5 - 0.12 + 0.04))},
        {{}, 6, "EQL_Eqn385", 0.5 - 0.5 * (0.45 + 0.6)},
        {kReverse, 0, "EQL_Eqn386", 0.35 - 0.5 * (0.3 + 0.5)},
        {kReverse, 0, "EQL_Eqn387", 0.025 - 0.5 * (0.02 + 0.04)},
        {kReverse, 0, "EQL_Eqn388", 0.1 - 0.5 * (0.1 + 0.12)},
        {kReverse, -2, "EQL_Eqn389", 0.35 + 0.5 * (0.3 + 0.5)},
        {kReverse, -2, "EQL_Eqn390", 0.025 + 0.5 * (0.02 + 0.04)},
        {kReverse, -2, "EQL_Eqn391", 0.1 - 0.5 * (0.1 + 0.12)},
        {{}, 6, "EQL_Eqn392", 0.35 - 0.5 * (0.3 + 0.5)},
        {{}, 6, "EQL_Eqn393", 0.025 - 0.5 * (0.02 + 0.04)},
        {{}, 6, "EQL_Eqn394", 0.1 - 0.5 * (0.1 + 0.12)},
        // The pipe's elevation drop apart from the inlet's.
        {With(kReverse, {{"DP_ELV", "0.13"}}), 0, "EQL_Eqn388", 0.13 - 0.5 * (0.1 + 0.12)},
        {With(kReverse, {{"DP_ELV", "0.13"}}), -2, "EQL_Eqn391", 0.13 - 0.5 * (0.1 + 0.12)},
        {{{"DP_ELV", "0.13"}}, 6, "EQL_Eqn394", 0.13 - 0.5 * (0.1 + 0.12)},
        {kReverse, -2, "EQL_Eqn395", 0.5 - 0.55},
        {{}, 6, "EQL_Eqn398", 0.5 - 0.55},
        {{}, 6, "EQL_Eqn399", 4 - 1.6 * 20},
        {{}, 6, "EQL_Eqn400", 40 * 2 - 100},
        {{{"ERO_VEL", "50"}}, 6, "EQL_Eqn400", 0},
    };
    for (const auto& c : cases) {
        auto b = Pipe(With(kPoint, c.options));
        SetPorts(b->As<EQL_PIPE_CDP3>(), c.flow);
        EXPECT_NEAR(b->ResidualOf(c.name), c.residual, 1e-9 * std::max(1.0, std::fabs(c.residual))) << c.name;
    }
}

// In reverse-flow mode, DP_FR_IN 3, DP_ELV_IN 2 and DP_ACC_IN 1 give PDROP1 = -2 flowing backwards
// (IN_F.F = -1) and 6 at IN_F.F = 0 (forward). Pressure driven without reverse flow, the drop is the
// specified one while it exceeds the elevation drop (P_DROPR 2, DP_ELV 1), and the elevation drop
// otherwise (P_DROPR 1 = DP_ELV, the condition being strict).
TEST(PipeCdp3Friction, TheBranchesOfTheDropTakeTheirEquations) {
    const struct {
        Settings options;
        double flow;
        const char* holds;       // the equation in force, zero here
        const char* notInForce;  // its alternative
    } cases[] = {
        {With(kReverse, {{"DP_FR_IN", "3"}, {"DP_ELV_IN", "2"}, {"DP_ACC_IN", "1"}, {"PDROP1", "-2"}}), -1, "EQL_Eqn381", "EQL_Eqn379"},
        {With(kReverse, {{"DP_FR_IN", "3"}, {"DP_ELV_IN", "2"}, {"DP_ACC_IN", "1"}, {"PDROP1", "6"}}), 0, "EQL_Eqn379", "EQL_Eqn381"},
        {{{"PDRIVEN", "true"}, {"P_DROPR", "2"}, {"DP_ELV", "1"}, {"P_DROP", "2"}}, 1, "EQL_Eqn396", "EQL_Eqn397"},
        {{{"PDRIVEN", "true"}, {"P_DROPR", "1"}, {"DP_ELV", "1"}, {"P_DROP", "1"}}, 1, "EQL_Eqn397", "EQL_Eqn396"},
    };
    for (const auto& c : cases) {
        auto b = Pipe(c.options);
        SetPorts(b->As<EQL_PIPE_CDP3>(), c.flow);
        EXPECT_NEAR(b->ResidualOf(c.holds), 0.0, 1e-12) << c.holds;
        EXPECT_THROW(b->ResidualOf(c.notInForce), EQL_HostError) << c.notInForce;
    }
}

// The inlet friction factor through the pipe's own call at Re 1e5 and e/D 1e-4: Colebrook's Fanning
// factor is 0.004628 (the stand-in's Churchill form gives 0.004616); the outlet call the same.
TEST(PipeCdp3Friction, FrictionFactorAgainstColebrook) {
    auto b = Pipe({{"REYNO_IN_ABS", "1e5"}, {"REYNO_ABS", "1e5"}, {"RELRUF", "1e-4"}, {"FTP_IN", "0"}, {"FTP", "0.001"}});
    EXPECT_NEAR(-b->ResidualOf("EQL_Eqn338[1]"), 0.004628, 2.5e-5);
    EXPECT_NEAR(0.001 - b->ResidualOf("EQL_Eqn339[1]"), 0.004628, 2.5e-5);
}

// The polymer group at a point: the end ties, the transport with and without the delay (at time
// zero, the delay reads the present values), the pure polymer, the polymer liquid properties against
// the stand-in laws (polymer viscosity mu_l(T, x) (1 + 0.01 SMOM / sum SFLOW), polymer density
// rhol(x) ZMOM / sum SFLOW), the parachor relation (mean parachor 250 from 100 and 300 weighted 1 and
// 3), the weight fraction on the liquid, and the ties of each phase set's models.
TEST(PipeCdp3Friction, PolymerResidualsAtAPoint) {
    const Settings point = {{"IN_F_ZMOMC", "5"},     {"ZMOMC_IN", "0.008"},  {"IN_F_SFLOWC(S2)", "3.5"},
                            {"SFLOWC_IN(S1)", "1"},  {"SFLOWC_IN(S2)", "3"}, {"OUT_P_SMOMC", "6.5"},
                            {"SMOMC_OUT", "100"},    {"ZMOMC_OUT", "0.015"}, {"SFLOWC_OUT(S1)", "2"},
                            {"SFLOWC_OUT(S2)", "2"}, {"SMOMC_IN", "200"},    {"X_P_(A)", "0.2"},
                            {"X_P_(P)", "0.9"},      {"ZMOMDELAY", "0.01"},  {"SFLOWDELAY(S1)", "0.6"},
                            {"SMOMDELAY", "150"},    {"T_IN", "125"},        {"P_IN", "2"},
                            {"X_IN(A)", "0.9"},      {"X_IN(P)", "0.1"},     {"Z_IN(A)", "0.8"},
                            {"Z_IN(P)", "0.2"},      {"PS(S1)", "100"},      {"PS(S2)", "300"},
                            {"MWC(P)", "50"},        {"RHOPOL_IN", "8"},     {"MW", "40"},
                            {"MWL", "30"},           {"WPIN", "0.3"},        {"SIGMA_P_IN", "0.0005"},
                            {"VISL_IN", "0.9"}};
    const Settings delay = {{"PFREFFECT", "Yes"}};
    const Settings mixture = {{"VALIDPHASES", "Liquid-Only"}};
    const Settings three = {{"VALIDPHASES", "Vapor-Liquid-Liquid"}};
    const double rholP = 50 / 1.5;                     // the pure polymer's stand-in liquid density (X_P_ 0, 1)
    const double sigmaPIn = 0.001 * std::pow(0.8, 4);  // 0.001 250 8 50 0.008 = 0.8
    const double in = std::exp(-1.0);                  // the liquid viscosity's temperature factor
    // The non-polymer liquids, the outlet's polymer and surface tensions.
    const Settings ends = {{"X_NP_IN(A)", "0.7"},   {"X_NP_IN(P)", "0.05"},   {"SIGMA1_IN", "0.02"},   {"SIGMA_NP_IN", "0.025"},
                           {"X_NP_OUT(A)", "0.6"},  {"X_OUT(A)", "0.75"},     {"X_OUT(P)", "0.25"},    {"Z_OUT(P)", "0.3"},
                           {"MWL_OUT", "45"},       {"MW_OUT", "42"},         {"RHOPOL_OUT", "6"},     {"SIGMA_P_OUT", "0.0003"},
                           {"WPOUT", "0.2"},        {"SIGMA1", "0.018"},      {"SIGMA_NP_OUT", "0.022"}, {"X_NP_OUT(P)", "0.04"},
                           {"Z_OUT(A)", "0.65"}};
    const double sigmaPOut = 0.001 * std::pow(0.9, 4);  // 0.001 200 6 50 0.015 = 0.9 (parachor 200 from 100 and 300 weighted 2 and 2)
    const struct {
        Settings options;
        const char* name;
        int nth;
        double residual;
    } cases[] = {
        {{}, "EQL_Eqn402", 0, 5 - 0.008},
        {{}, "EQL_Eqn403", 1, 3.5 - 3},
        {{{"IN_F_SMOMC", "7"}}, "EQL_Eqn404", 0, 7 - 200},
        {{{"OUT_P_ZMOMC", "4"}}, "EQL_Eqn405", 0, 4 - 0.015},
        {{{"OUT_P_SFLOWC(S1)", "1.5"}}, "EQL_Eqn406", 0, 1.5 - 2},
        {{}, "EQL_Eqn407", 0, 6.5 - 100},
        {delay, "EQL_Eqn410", 0, 150 - 100},
        {delay, "EQL_Eqn408", 0, 0.01 - 0.015},
        {delay, "EQL_Eqn409", 0, 0.6 - 2},
        {delay, "EQL_Eqn411", 0, 0.01 - 0.008},
        {delay, "EQL_Eqn412", 0, 0.6 - 1},
        {delay, "EQL_Eqn413", 0, 150 - 200},
        {{}, "EQL_Eqn414", 0, 0.008 - 0.015},
        {{}, "EQL_Eqn415", 0, 1 - 2},
        {{}, "EQL_Eqn416", 0, 200 - 100},
        {{}, "EQL_Eqn417", 0, 0.2},
        {{}, "EQL_Eqn418", 0, -1 + 0.9},
        {mixture, "EQL_Eqn419[1]", 0, 0.9 - (0.8 * 0.5 + 0.2 * 0.6) * in * (1 + 0.01 * 200 / 4)},
        {With(mixture, {{"X_P_(A)", "0"}, {"X_P_(P)", "1"}}), "EQL_Eqn422[1]", 0, 8 - rholP * 0.008 / 4},
        {mixture, "EQL_Eqn425", 0, 0.0005 - sigmaPIn},
        {mixture, "EQL_Eqn426", 0, 0.3 - 0.2 * 50 / 40},
        {{}, "EQL_Eqn435[1]", 0, 0.9 - (0.9 * 0.5 + 0.1 * 0.6) * in * (1 + 0.01 * 200 / 4)},
        {{}, "EQL_Eqn442", 0, 0.3 - 0.1 * 50 / 30},
        {{{"X_P_(A)", "0"}, {"X_P_(P)", "1"}}, "EQL_Eqn438[1]", 0, 8 - rholP * 0.008 / 4},
        {With(ends, {{"X_P_(A)", "0"}, {"X_P_(P)", "1"}}), "EQL_Eqn445[1]", 0, 6 - rholP * 0.015 / 4},
        {ends, "EQL_Eqn439", 0, 0.7 - 0.9},
        {ends, "EQL_Eqn440", 0, 0.05},
        {ends, "EQL_Eqn441", 0, 0.0005 - sigmaPIn},
        {ends, "EQL_Eqn443", 0, 0.02 - (0.3 * 0.0005 + 0.7 * 0.025)},
        {ends, "EQL_Eqn446", 0, 0.6 - 0.75},
        {ends, "EQL_Eqn448", 0, 0.0003 - sigmaPOut},
        {ends, "EQL_Eqn449", 0, 0.2 - 0.25 * 50 / 45},
        {ends, "EQL_Eqn450", 0, 0.018 - (0.2 * 0.0003 + 0.8 * 0.022)},
        {With(mixture, ends), "EQL_Eqn423", 0, 0.7 - 0.8},
        {With(mixture, ends), "EQL_Eqn424", 0, 0.05},
        {With(mixture, ends), "EQL_Eqn427", 0, 0.02 - (0.3 * 0.0005 + 0.7 * 0.025)},
        {With(mixture, ends), "EQL_Eqn430", 0, 0.6 - 0.65},
        {With(mixture, ends), "EQL_Eqn431", 0, 0.04},
        {ends, "EQL_Eqn447", 0, 0.04},
        {With(mixture, ends), "EQL_Eqn432", 0, 0.0003 - sigmaPOut},
        {With(mixture, ends), "EQL_Eqn433", 0, 0.2 - 0.3 * 50 / 42},
        {With(mixture, {{"PLIQI(1).ZMOM", "0.01"}}), "EQL_Eqn451", 0, 0.01 - 0.008},
        {{{"PFLASH2O(1).SFLOW(S2)", "1.5"}}, "EQL_Eqn467", 1, 1.5 - 2},
        {With(three, {{"PFLASH3O(1).SMOM", "90"}}), "EQL_Eqn480", 0, 90 - 100},
    };
    for (const auto& c : cases) {
        auto b = PolymerPipe(With(point, c.options));
        EXPECT_NEAR(b->ResidualOf(c.name, c.nth), c.residual, 1e-12) << c.name;
    }
}

// On the true components of a chemistry, a liquid or a vapour-liquid pipe has electrolyte flashes,
// which carry no polymer members, instead of the plain models: the polymer group ties no model and
// reaches no element that was not created, in either pass; the rest of the group stands.
TEST(PipeCdp3Friction, OnTrueComponentsThePolymerMembersOfNoModelAreTied) {
    for (const char* phases : {"Liquid-Only", "Vapor-Liquid"}) {
        auto b = PolymerPipe({{"VALIDPHASES", phases}}, "C1\"");
        EXPECT_STREQ(b->As<EQL_PIPE_CDP3>().TRUECOMPS.String(), "Yes") << phases;
        EXPECT_TRUE(Numbered(*b, 451, 480).empty()) << phases;
        EXPECT_EQ(Numbered(*b, 401, 401).size(), 2u) << phases;  // the component molar weights
        for (const auto& finding : b->Conformance()) ADD_FAILURE() << phases << ": " << finding;
        auto plain = PolymerPipe({{"VALIDPHASES", phases}});
        EXPECT_EQ(Numbered(*plain, 451, 480).size(), 4u + 2 * 2) << phases;
    }
}

// Polymer properties with a vapour-only pipe: refused as the equations are built, in one line that
// names both options.
TEST(PipeCdp3Friction, PolymerPropertiesWithAVapourOnlyPipeAreRefused) {
    try {
        PolymerPipe({{"VALIDPHASES", "Vapor-Only"}});
        ADD_FAILURE() << "not refused";
    } catch (const EQL_HostError& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("POLYMERPROP"), std::string::npos) << what;
        EXPECT_NE(what.find("VALIDPHASES"), std::string::npos) << what;
        EXPECT_EQ(what.find('\n'), std::string::npos) << what;
    }
}

}  // namespace pipe_cdp3_friction_test
