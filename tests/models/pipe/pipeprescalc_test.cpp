// The pipe pressure-drop element, built alone over stand-ins of its nine externals: which equations
// each phase option, version and holdup correlation makes, its residuals at points computed by hand,
// its assignments, and a point where every equation in force holds under the stand-in routine's law.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <tuple>
#include <utility>

#include "models/pipe/pipe_links.h"
#include "models/pipe/pipeprescalc.h"
#include "support/built_model.h"

namespace pipeprescalc_test {

using kt::Names;
using kt::Settings;

constexpr double kPi = 3.14159265358979323846;

std::unique_ptr<kt::Built> Element(const Settings& values) {
    auto b = std::make_unique<kt::Built>("PIPEPRESCALC", Names{"A", "B"}, std::vector<inspect::ExternalChoice>{}, kt::Built::StandIns::Every);
    b->Run(values);
    return b;
}

std::string Num(double x) { return kt::Num(x); }

bool Has(const Names& names, const std::string& name) { return std::find(names.begin(), names.end(), name) != names.end(); }

// The equations of each phase group: 10 with a vapour-only or vapour-liquid option, 9 with a liquid
// option, 8 with any other valid value.
TEST(PipePresCalc, ThePhaseOptionChoosesTheViscosityAndGasVelocity) {
    const struct {
        const char* phases;
        int count;
        Names own;  // the equations of group 1
    } cases[] = {
        {"Vapor-Only", 10, {"EQL_Eqn1", "EQL_Eqn2"}},
        {"Liquid-Only", 9, {"EQL_Eqn3"}},
        {"Liquid-FreeWater", 9, {"EQL_Eqn3"}},
        {"Vapor-Liquid", 10, {"EQL_Eqn4", "EQL_Eqn5"}},
        {"Vapor-Liquid-Liquid", 10, {"EQL_Eqn4", "EQL_Eqn5"}},
        {"vapor-liquid-freewater", 10, {"EQL_Eqn4", "EQL_Eqn5"}},
        {"Liquid-Liquid", 8, {}},
        {"Solid-Only", 8, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.phases);
        auto b = Element({{"VALIDPHASES", c.phases}});
        EXPECT_EQ(b->As<EQL_PIPEPRESCALC>().m_localEqnCount, c.count);
        const Names all = kt::EquationNames(*b);
        Names group1;
        for (const char* name : {"EQL_Eqn1", "EQL_Eqn2", "EQL_Eqn3", "EQL_Eqn4", "EQL_Eqn5"})
            if (Has(all, name)) group1.push_back(name);
        EXPECT_EQ(group1, c.own);
        // Groups 2 to 7 whatever the phases; the Lockhart-Martinelli pair counts once.
        const Names rest(all.end() - 9, all.end());
        EXPECT_EQ(rest, (Names{"EQL_Eqn6", "EQL_Eqn7", "EQL_Eqn8[1]", "EQL_Eqn8[2]", "EQL_Eqn8[3]", "EQL_Eqn10[1]", "EQL_Eqn11",
                               "EQL_Eqn12", "EQL_Eqn15"}));
    }
}

// The leading integer of "BLOCKVERSION" chooses the routine: below 20 the 15-input one.
TEST(PipePresCalc, TheVersionChoosesTheRoutine) {
    const struct {
        const char* version;
        const char* call;
        std::size_t inputs;
    } cases[] = {
        {"13.2", "EQL_Eqn8", 15}, {"19.9", "EQL_Eqn8", 15}, {"", "EQL_Eqn8", 15},     {"abc", "EQL_Eqn8", 15},
        {"20", "EQL_Eqn9", 18},   {"20.0", "EQL_Eqn9", 18}, {"21.1", "EQL_Eqn9", 18},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        auto b = Element({{"BLOCKVERSION", c.version}});
        const eqx::EquationSet set = b->Equations();
        int calls = 0;
        for (const auto& call : set.Calls()) {
            ASSERT_NE(call.binding, nullptr);
            ASSERT_FALSE(call.equations.empty());
            const std::string name = set.Equations()[static_cast<std::size_t>(call.equations[0])].name;
            if (name == "EQL_Eqn10[1]") continue;
            ++calls;
            EXPECT_EQ(name, std::string(c.call) + "[1]");
            EXPECT_EQ(static_cast<std::size_t>(call.binding->InputElements()), c.inputs);
        }
        EXPECT_EQ(calls, 1);
    }
    auto defaults = Element({});
    kt::ExpectAssigned(*defaults, {"BLOCKVERSION", "\"13.2\"", 7});
}

// The packed-bed inputs are fixed; "DIA_PART" has no value of its own and keeps the default of its
// type, 1 m, never an unset value.
TEST(PipePresCalc, ThePackedBedInputsAreFixedAndTheParticleDiameterStartsAtItsTypesDefault) {
    auto b = Element({{"BLOCKVERSION", "20"}});
    kt::ExpectSpec(*b, {"VOIDAGE", EQL_SpecType_Fixed, 8});
    kt::ExpectSpec(*b, {"DIA_PART", EQL_SpecType_Fixed, 10});
    kt::ExpectSpec(*b, {"SPHERICITY", EQL_SpecType_Fixed, 11});
    kt::ExpectAssigned(*b, {"VOIDAGE", "1", 9});
    kt::ExpectAssigned(*b, {"SPHERICITY", "1", 12});
    EQL_VarParamProp& dia = kt::Property(*b, "DIA_PART");
    EXPECT_EQ(dia.v().ValueType(), ZQValue::VT_Real);
    EXPECT_EQ(dia.v().Real(), 1.0);
    EXPECT_EQ(dia.Provenance().kind, eqx::Provenance::TypeDefault);
    for (const char* bounded : {"REYNO.LOWER", "VEL.LOWER", "VEL_GAS.LOWER"})
        EXPECT_EQ(kt::Property(*b, bounded).v().Real(), 0.0) << bounded;
}

// The flowsheet's limits and constants, each from its own statement, when the element is built alone.
TEST(PipePresCalc, TheFlowsheetLimitsAndConstantsComeFromTheirStatements) {
    auto b = Element({});
    const kt::Assigned statements[] = {{"DPMAX", "5000", 1}, {"DPMIN", "0", 2},      {"EPS", "1e-05", 3},
                                       {"GLOBALPDRIVEN", "false", 4}, {"UCF3", "100000", 5}, {"UEC1", "9.80665", 6}};
    for (const auto& s : statements) kt::ExpectAssigned(*b, s);
}

// The packed-bed routine reads the voidage, the particle diameter and the sphericity in their places:
// with a sphericity of 0.8 and particles of 3 mm the empty pipe's law holds (its voidage 1 in place),
// and a voidage below 1 is refused. A liquid section of 0.1 m, 10 m, at 3 m/s: the holdup is the
// liquid volume fraction 1.
TEST(PipePresCalc, ThePackedBedRoutineReadsTheVoidageInItsPlace) {
    const Settings section = {{"VALIDPHASES", "Liquid-Only"}, {"BLOCKVERSION", "20"}, {"SPHERICITY", "0.8"}, {"DIA_PART", "0.003"},
                              {"DIAM", "0.1"},   {"DX", "10"},   {"VEL", "3"},    {"LFVOL", "1"},  {"RHOML", "800"},
                              {"RHOMV", "5"},    {"VISL", "1"},  {"VISG", "0.01"}, {"ML_FAC", "1"}, {"DP_ACC", "0"}};
    EXPECT_NEAR(Element(section)->ResidualOf("EQL_Eqn9[1]"), 0.0, 1e-12);
    EXPECT_NEAR(Element(section)->ResidualOf("EQL_Eqn9[3]"), 0.0, 1e-12);
    EXPECT_THROW(Element(kt::With(section, {{"VOIDAGE", "0.9"}}))->ResidualOf("EQL_Eqn9[1]"), EQL_HostError);
}

// The elements each routine reads, in argument order, the two correlations last: the particle diameter and the sphericity, the efficiency and the inclination do not enter the stand-in
// routine's law, so only their places show them.
TEST(PipePresCalc, EachRoutineReadsItsInputsInOrder) {
    const std::vector<std::string> flow = {"VEL", "P_OUT", "LFVOL", "RHOML", "RHOMV", "SIGMA1", "VISL", "VISG", "HLDTYP", "FRICTYP"};
    const std::vector<std::string> section = {"DIAM", "DX", "EFF", "ANGLE", "RELRUF"};
    std::vector<std::string> plain = section, packed = section;
    plain.insert(plain.end(), flow.begin(), flow.end());
    packed.insert(packed.end(), {"VOIDAGE", "DIA_PART", "SPHERICITY"});
    packed.insert(packed.end(), flow.begin(), flow.end());
    EXPECT_EQ(kt::pipe::CallInputs(*Element({}), "EQL_Eqn8[1]"), plain);
    EXPECT_EQ(kt::pipe::CallInputs(*Element({{"BLOCKVERSION", "20"}}), "EQL_Eqn9[1]"), packed);
    EXPECT_EQ(kt::pipe::CallInputs(*Element({}), "EQL_Eqn10[1]"), (std::vector<std::string>{"DP_FRIC_C", "DPMIN", "DPMAX"}));
}

// A point with every input distinct, where each plain equation's residual is computed by hand.
const Settings kPoint = {{"VISMX", "0.7"}, {"VISG", "0.02"},  {"VISL", "1.5"}, {"VEL_GAS", "1.1"}, {"VEL", "2.5"},         {"LFVOL", "0.3"},
                         {"RHOML", "700"}, {"RHOL", "12"},    {"MWL", "60"},   {"RHOMV", "9"},     {"RHOV", "0.4"},        {"MWV", "20"},
                         {"RHOM", "600"},  {"ML_FAC", "0.2"}, {"DP_ELV", "1"}, {"DX", "10"},       {"ANGLE", Num(kPi / 6)}};

TEST(PipePresCalc, ResidualsOfThePlainEquations) {
    const struct {
        Settings options;
        const char* name;
        double residual;
    } cases[] = {
        {{{"VALIDPHASES", "Vapor-Only"}}, "EQL_Eqn1", 0.7 - 0.02},
        {{{"VALIDPHASES", "Vapor-Only"}}, "EQL_Eqn2", 1.1 - 2.5},
        {{{"VALIDPHASES", "Liquid-Only"}}, "EQL_Eqn3", 0.7 - 1.5},
        {{{"VALIDPHASES", "Vapor-Liquid"}}, "EQL_Eqn4", 0.7 - (0.3 * 1.5 + 0.7 * 0.02)},
        {{{"VALIDPHASES", "Vapor-Liquid"}}, "EQL_Eqn5", 1.1 - 0.7 * 2.5},
        {{}, "EQL_Eqn6", 700 - 12 * 60},
        {{}, "EQL_Eqn7", 9 - 0.4 * 20},
        // Lockhart-Martinelli: the holdup factor 0.2 is below the liquid volume fraction 0.3.
        {{{"HLDTYP", "Lockhart-Martinelli"}}, "EQL_Eqn11", 600 - (0.3 * 700 + 0.7 * 9)},
        {{{"HLDTYP", "Lockhart-Martinelli"}, {"ML_FAC", "0.3"}}, "EQL_Eqn12", 600 - (0.3 * 700 + 0.7 * 9)},
        {{{"HLDTYP", "lockhart-martinelli"}, {"ML_FAC", "0.45"}}, "EQL_Eqn12", 600 - (0.45 * 700 + 0.55 * 9)},
        {{{"HLDTYP", "Slack"}}, "EQL_Eqn13", 600 - (0.2 * 700 + 0.8 * 9)},
        {{{"HLDTYP", "No-Slip"}}, "EQL_Eqn13", 600 - (0.2 * 700 + 0.8 * 9)},
        // The elevation drop of 10 m at 30 degrees with 1000 kg/m3 is 0.4903325 bar.
        {{{"RHOM", "1000"}}, "EQL_Eqn15", 1 - 10 * 9.80665 * 1000 * 0.5 / 1e5},
        {{{"RHOM", "1000"}, {"DP_ELV", "0.4903325"}}, "EQL_Eqn15", 0.0},
        {{{"RHOM", "1000"}, {"HLDTYP", "Slack"}}, "EQL_Eqn14", 1.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto b = Element(kt::With(kPoint, c.options));
        EXPECT_NEAR(b->ResidualOf(c.name), c.residual, 1e-9);
    }
}

// "Slack" makes the elevation drop zero for every inclination; the Lockhart-Martinelli pair holds
// one branch at a time.
TEST(PipePresCalc, SlackFlowHasNoElevationDropAndTheDensityPairHoldsOneBranch) {
    auto slack = Element(kt::With(kPoint, {{"HLDTYP", "Slack"}, {"DP_ELV", "0"}, {"ANGLE", "1.2"}}));
    EXPECT_EQ(slack->ResidualOf("EQL_Eqn14"), 0.0);
    const Names slackNames = kt::EquationNames(*slack);
    EXPECT_FALSE(Has(slackNames, "EQL_Eqn15"));
    EXPECT_FALSE(Has(slackNames, "EQL_Eqn11"));

    for (const auto& [mlFac, inForce, notInForce] :
         {std::tuple{"0.2", "EQL_Eqn11", "EQL_Eqn12"}, std::tuple{"0.3", "EQL_Eqn12", "EQL_Eqn11"}}) {
        auto b = Element(kt::With(kPoint, {{"HLDTYP", "Lockhart-Martinelli"}, {"ML_FAC", mlFac}}));
        const eqx::EquationSet set = b->Equations();
        Names active;
        for (int e : eqx::InForce(set)) active.push_back(set.Equations()[static_cast<std::size_t>(e)].name);
        EXPECT_TRUE(Has(active, inForce)) << mlFac;
        EXPECT_FALSE(Has(active, notInForce)) << mlFac;
    }
}

// The routine's law (homogeneous no-slip flow, Churchill's factor): the holdup, the frictional drop
// 4 f (L/D) rho v^2 / 2 / 1e5 and no acceleration drop.
double Churchill(double re, double e) {
    const double a = std::pow(2.457 * std::log(1.0 / (std::pow(7.0 / re, 0.9) + 0.27 * e)), 16.0);
    const double b = std::pow(37530.0 / re, 16.0);
    return 2.0 * std::pow(std::pow(8.0 / re, 12.0) + std::pow(a + b, -1.5), 1.0 / 12.0);
}

struct Flow {
    double diam, dx, relruf, vel, lfvol, rhoml, rhomv, visl, visg;
    double Rho() const { return lfvol * rhoml + (1 - lfvol) * rhomv; }
    double Drop() const {
        const double re = Rho() * vel * diam / (1e-3 * (lfvol * visl + (1 - lfvol) * visg));
        return 4 * Churchill(re, relruf) * (dx / diam) * Rho() * vel * vel / 2 / 1e5;
    }
};

// A consistent point: the inputs chosen, every computed variable from its equation and the routine's
// law; then every residual in force is zero, for each routine, and the frictional drop above the
// upper limit is bounded in DP_FR and not in DP_FRIC_C.
TEST(PipePresCalc, EveryEquationHoldsAtAPointOfTheRoutinesLaw) {
    const Flow f{0.1, 250.0, 1e-4, 3.0, 0.4, 800.0, 12.0, 1.2, 0.015};
    const double angle = 0.1, rhoL = 800.0 / 60.0, rhoV = 12.0 / 20.0;
    const double drop = f.Drop();
    ASSERT_GT(drop, 0.5);
    for (const auto& [version, dpmax] : {std::pair{"13.2", 5000.0}, std::pair{"21.1", 5000.0}, std::pair{"13.2", 0.5}}) {
        SCOPED_TRACE(std::string(version) + " " + Num(dpmax));
        const double bounded = std::min(drop, dpmax);
        auto b = Element({{"VALIDPHASES", "Vapor-Liquid"},
                          {"HLDTYP", "Lockhart-Martinelli"},
                          {"FRICTYP", "Churchill"},
                          {"BLOCKVERSION", version},
                          {"DPMAX", Num(dpmax)},
                          {"DIAM", Num(f.diam)},
                          {"DX", Num(f.dx)},
                          {"RELRUF", Num(f.relruf)},
                          {"ANGLE", Num(angle)},
                          {"VEL", Num(f.vel)},
                          {"LFVOL", Num(f.lfvol)},
                          {"RHOL", Num(rhoL)},
                          {"MWL", "60"},
                          {"RHOV", Num(rhoV)},
                          {"MWV", "20"},
                          {"VISL", Num(f.visl)},
                          {"VISG", Num(f.visg)},
                          {"VISMX", Num(f.lfvol * f.visl + (1 - f.lfvol) * f.visg)},
                          {"VEL_GAS", Num((1 - f.lfvol) * f.vel)},
                          {"RHOML", Num(f.rhoml)},
                          {"RHOMV", Num(f.rhomv)},
                          {"ML_FAC", Num(f.lfvol)},
                          {"DP_FRIC_C", Num(drop)},
                          {"DP_ACC", "0"},
                          {"DP_FR", Num(bounded)},
                          {"RHOM", Num(f.Rho())},
                          {"DP_ELV", Num(f.dx * 9.80665 * f.Rho() * std::sin(angle) / 1e5)}});
        const eqx::EquationSet set = b->Equations();
        const auto residuals = eqx::Residuals(set);
        EXPECT_EQ(residuals.size(), 10u);
        for (const auto& r : residuals)
            EXPECT_NEAR(r.value, 0.0, 1e-9 * std::max(1.0, drop)) << set.Equations()[static_cast<std::size_t>(r.equation)].name;
        // The holdup factor equals the liquid volume fraction: the ELSE branch holds.
        EXPECT_NEAR(b->ResidualOf("EQL_Eqn12"), 0.0, 1e-9);
    }
}

// A section the routine's law does not cover, and one whose drop overflows, reach the user as a
// report naming the call, the routine and what went wrong, never as a residual.
TEST(PipePresCalc, ARoutineThatFailsOrReturnsNoFiniteNumberIsReportedByName) {
    const struct {
        const char* diam;
        const char* vel;
        const char* says;
    } cases[] = {
        {"0", "3", "routine ZQ55IF_SPPINT of library Kestrel reported a failure (code -2)"},
        {"0.1", "1e200", "routine ZQ55IF_SPPINT of library Kestrel returned an output or a derivative that is not a finite number (code -3)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.vel);
        auto b = Element({{"VALIDPHASES", "Liquid-Only"},
                          {"DIAM", c.diam},
                          {"DX", "10"},
                          {"VEL", c.vel},
                          {"LFVOL", "1"},
                          {"RHOL", "13"},
                          {"MWL", "60"},
                          {"VISL", "1"},
                          {"VISG", "0.01"}});
        try {
            b->ResidualOf("EQL_Eqn8[1]");
            ADD_FAILURE() << "no report";
        } catch (const EQL_HostError& e) {
            EXPECT_NE(std::string(e.what()).find(std::string("procedure equation EQL_Eqn8[1]: ") + c.says), std::string::npos) << e.what();
        }
    }
}

}  // namespace pipeprescalc_test
