// The tank reactor with solids, its fluid statements: the property sub-models each configuration
// links, the stirred tank's component balances and holdups, the plug flow's residence time and
// delays, the overflow control; residuals at hand-computed points.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "models/reactor/reactorbase2.h"
#include "support/built_model.h"

namespace reactorbase2_balances_test {

using kt::NumberOf;
using kt::ResidualAt;
using Values = kt::Settings;
using kt::With;

std::unique_ptr<kt::Built> Reactor(const Values& values, const std::vector<std::string>& feeds = {"S1", "S2"}) {
    auto b = std::make_unique<kt::Built>("REACTORBASE2", std::vector<std::string>{"A", "B"});
    b->Connect("IN_F", feeds);
    b->Run(values);
    return b;
}

// Values from a list of path=value.
Values Point(const std::string& list) {
    Values out;
    std::istringstream in(list);
    for (std::string item; in >> item;) {
        const auto eq = item.find('=');
        out.emplace_back(item.substr(0, eq), item.substr(eq + 1));
    }
    return out;
}

// The fluid statements of these blocks (numbers 10 to 264 and the overflow control, 271 to 279),
// every branch included, in emission order.
std::vector<std::string> FluidEquations(kt::Built& b) {
    return kt::EquationNames(b, [](int n) { return (n >= 10 && n <= 264) || (n >= 271 && n <= 279); });
}

// Statement names from a compact list: "75" one statement, "75x2" one per component of two,
// "80-85" a run, "192[1]" output 1 of a call.
std::vector<std::string> Expand(const std::string& list) {
    std::vector<std::string> out;
    std::istringstream in(list);
    for (std::string item; in >> item;) {
        const auto dash = item.find('-');
        const auto times = item.find('x');
        if (dash != std::string::npos) {
            for (int n = std::stoi(item.substr(0, dash)); n <= std::stoi(item.substr(dash + 1)); ++n)
                out.push_back("EQL_Eqn" + std::to_string(n));
        } else if (times != std::string::npos) {
            for (int k = 0; k < std::stoi(item.substr(times + 1)); ++k) out.push_back("EQL_Eqn" + item.substr(0, times));
        } else {
            out.push_back("EQL_Eqn" + item);
        }
    }
    return out;
}

// ---- which statements each configuration has ----

TEST(ReactorBase2Fluid, StatementsOfEachConfigurationInOrder) {
    struct Case {
        const char* label;
        Values values;
        std::vector<std::string> feeds;
        const char* expected;
    } cases[] = {
        // Inlet flash, outlet flash, mixed liquid, residence time, delays, feed density.
        {"plug flow, vapour and free water, two feeds",
         {{"RTYPE", "pfr"}, {"VALIDPHASES", "Vapor-Liquid-FreeWater"}},
         {"S1", "S2"},
         "73 74 75x2 76 77x2 78x2 79x2 80-85 166 167 168x2 169x2 170x2 171x2 172-183 192[1] 193 194x2 195-197 "
         "249 250[1] 251-257 258x2 259 260 264"},
        // Outlet sub-model, mixed liquid, tank volume, balances, holdups, overflow control.
        {"stirred tank, liquid and free water, pressure setting",
         {{"RTYPE", "CSTR"}, {"VALIDPHASES", "Liquid-FreeWater"}, {"PFLAG", "true"}},
         {"S1", "S2"},
         "107 108 109x2 110x2 111x2 112-120 187 188 189x2 190 191 198 213x2 214x2 215 229-233 275[1] 275[2] 276"},
        {"plug flow, vapour only, one feed",
         {{"RTYPE", "PFR"}, {"VALIDPHASES", "Vapor-Only"}},
         {"S1"},
         "91 92 93x2 94 95 185 249 250[1] 251-257 258x2 259 260 261"},
        {"stirred tank, vapour and liquid on true components",
         {{"RTYPE", "CSTR"}, {"VALIDPHASES", "Vapor-Liquid"}, {"TRUECOMPS", "Yes"}},
         {"S1", "S2"},
         "134 135 136x2 137x2 138x2 139-146 147x2 199 216x2 217x2 218x2 219 234-238 277[1] 277[2] 278[1] 278[2] 279"},
        // Options compared without regard to case.
        {"plug flow, vapour and liquid in lower case, two feeds",
         {{"RTYPE", "pfr"}, {"VALIDPHASES", "vapor-liquid"}, {"TRUECOMPS", "NO"}},
         {"S1", "S2"},
         "40 41 42x2 43 44x2 45x2 46-49 121 122 123x2 124x2 125x2 126-133 249 250[1] 251-257 258x2 259 260 263"},
        {"instantaneous, solids only", {{"VALIDPHASES", "Solid-Only"}}, {"S1", "S2"}, "86 87 88x2 89 90 184"},
        {"stirred tank, no phase set", {{"RTYPE", "CSTR"}, {"VALIDPHASES", "Liquid-Liquid"}}, {"S1", "S2"}, "199"},
    };
    for (const auto& c : cases) {
        auto bp = Reactor(c.values, c.feeds);
        EXPECT_EQ(FluidEquations(*bp), Expand(c.expected)) << c.label;
        // Groups: one per link statement, then one per topic.
        const int base = bp->As<EQL_REACTORBASE2>().m_groupBase;
        eqx::EquationSet set = bp->Equations();
        for (const auto& e : set.Equations()) {
            const int n = NumberOf(e.name);
            if (n < 10 || (n > 264 && n < 271) || n > 279) continue;
            const int k = n <= 183 ? n - 9 : n <= 186 ? 175 : n <= 197 ? 176 : n <= 199 ? 177 : n <= 264 ? 178 : 179;
            EXPECT_EQ(e.group - base, k) << c.label << " " << e.name;
        }
    }
}

// A path below the reactor split into the sub-model that holds it ("" for the reactor's own), the
// member and its component ("B1.PFLASH3I(1).X1(A)": "PFLASH3I", "X1", "A").
struct Operand {
    std::string owner, member, component;
};
Operand Split(const std::string& path) {
    std::string rest = path.substr(path.find('.') + 1);
    Operand o;
    const auto dot = rest.find(").");
    if (dot != std::string::npos && rest.find('(') < dot) {
        o.owner = rest.substr(0, rest.find('('));
        rest = rest.substr(dot + 2);
    }
    const auto open = rest.find('(');
    o.member = rest.substr(0, open);
    if (open != std::string::npos) o.component = rest.substr(open + 1, rest.size() - open - 2);
    return o;
}

// The reactor's member a property sub-model's member stands for. The outlet's sub-models give the
// member of the same name, the inlet's (named with a final "I") the same name with "IN"; the
// exceptions: the outlet's overall composition and enthalpy, and a solid's enthalpy and density, and
// at the inlet every enthalpy and the density of a single phase.
std::string LinkedMember(const Operand& sub) {
    const bool inlet = sub.owner.back() == 'I';
    static const std::map<std::string, std::string> outlet = {
        {"Z", "Z_OUT"}, {"ZT", "Z_OUT"}, {"H", "H_OUT"}, {"HS", "H"}, {"RHOS", "RHO"}};
    static const std::map<std::string, std::string> single = {{"PSOLI", "RHOS"}, {"PVAPI", "RHOV"}, {"PLIQI", "RHOL"}, {"PELIQI", "RHOL"}};
    if (!inlet) {
        if (sub.owner == "PELIQ" && sub.member == "X") return "Z_OUT";  // the electrolyte liquid is the outlet
        const auto it = outlet.find(sub.member);
        return it == outlet.end() ? sub.member : it->second;
    }
    if (sub.member == "H" || sub.member == "HS" || sub.member == "HV" || sub.member == "HL") return "HIN";
    const auto it = single.find(sub.owner);
    if (it != single.end() && it->second == sub.member) return "RHOIN";
    return sub.member + "IN";
}

TEST(ReactorBase2Fluid, EachLinkTiesASubModelMemberToTheReactorMemberItStandsFor) {
    // A plug flow of two feeds has its inlet sub-model and its outlet one: every phase set, and the
    // electrolyte flashes on true components.
    const struct {
        const char* phases;
        const char* trueComponents;
        int links;  // with two components
    } cases[] = {
        {"Solid-Only", "No", 6 + 6},
        {"Vapor-Only", "No", 6 + 6},
        {"Liquid-Only", "No", 6 + 6},
        {"Liquid-Only", "Yes", 6 + 8},
        {"Liquid-FreeWater", "No", 13 + 17},
        {"Vapor-Liquid", "No", 13 + 16},
        {"Vapor-Liquid", "Yes", 13 + 18},
        {"Vapor-Liquid-Liquid", "No", 17 + 22},
        {"Vapor-Liquid-FreeWater", "No", 17 + 22},
    };
    for (const auto& c : cases) {
        auto bp = Reactor({{"RTYPE", "PFR"}, {"VALIDPHASES", c.phases}, {"TRUECOMPS", c.trueComponents}});
        const std::string label = std::string(c.phases) + (std::string(c.trueComponents) == "Yes" ? ", true components" : "");
        eqx::EquationSet set = bp->Equations();
        int links = 0;
        for (int e : eqx::InForce(set)) {
            const auto& view = set.Equations()[static_cast<size_t>(e)];
            const int n = NumberOf(view.name);
            if (n < 10 || n > 183) continue;
            ++links;
            std::vector<EQL_VarParam*> operands;
            for (const auto& t : view.program.tokens)
                if (t.kind == eqx::Token::Var) operands.push_back(t.var);
            ASSERT_EQ(operands.size(), 2u) << label << " " << view.name;
            const Operand sub = Split(operands[0]->Path()), own = Split(operands[1]->Path());
            const std::string at = label + " " + view.name + ": " + operands[0]->Path() + " - " + operands[1]->Path();
            EXPECT_FALSE(sub.owner.empty()) << at;
            EXPECT_TRUE(own.owner.empty()) << at;
            if (sub.owner.empty() || !own.owner.empty()) continue;
            EXPECT_EQ(own.member, LinkedMember(sub)) << at;
            EXPECT_EQ(own.component, sub.component) << at;
            // The sub-model's member less the reactor's: a step of each moves the residual by it.
            const double at0 = eqx::Residual(set, e);
            operands[0]->SetCurrentValue(operands[0]->Real() + 0.5);
            EXPECT_NEAR(eqx::Residual(set, e) - at0, 0.5, 1e-9) << at;
            operands[1]->SetCurrentValue(operands[1]->Real() + 2.0);
            EXPECT_NEAR(eqx::Residual(set, e) - at0, 0.5 - 2.0, 1e-9) << at;
        }
        EXPECT_EQ(links, c.links) << label;
    }
}

// ---- residuals at hand-computed points ----

// A stirred tank in time units of 60 s: the holdups' derivatives (per time unit) count 3600 / 60
// times per hour.
TEST(ReactorBase2Fluid, StirredTankComponentBalances) {
    const Values point = Point(
        "RTYPE=CSTR GLOBALTIMESCALER=60 F_OUT=4 FOUT=5 ZOUT(A)=0.4 Z_OUT(A)=0.3 Z_OUT(B)=0.6 FS_OVERFLOW=0.5 "
        "FV_OVERFLOW=0.25 FL_OVERFLOW=0.7 FL_OUT=1 FV_OUT=1.5 X(A)=0.2 Y(A)=0.5 ML=3 MV=1 M=4 MC(A)=1 MC(B)=2 "
        "MCP(A)=0.8 GEN(A)=0.05");
    const double dMC = 0.02 * 60, dMCP = 0.01 * 60;
    const double ktc = 100, tol = 1e-10;  // the globals' defaults
    struct Case {
        const char* phases;
        const char* trueComponents;
        const char* equation;
        double residual;
    } cases[] = {
        {"Solid-Only", "No", "EQL_Eqn200", dMC + ((4 + 0.5) * 0.3 - 5 * 0.4)},
        {"Solid-Only", "No", "EQL_Eqn201", 1 - 4 * 0.3},
        {"Solid-Only", "No", "EQL_Eqn202", -1.0 + (0.3 + 0.6)},
        {"Vapor-Only", "No", "EQL_Eqn203", dMC + ((4 + 0.25) * 0.3 - 5 * 0.4)},
        {"Vapor-Only", "No", "EQL_Eqn204", 1 - 4 * 0.3},
        {"Vapor-Only", "No", "EQL_Eqn205", -1.0 + (0.3 + 0.6)},
        {"Liquid-Only", "No", "EQL_Eqn211", 1 - 4 * 0.3},
        {"Liquid-Only", "No", "EQL_Eqn212", -1.0 + (0.3 + 0.6)},
        {"Liquid-Only", "Yes", "EQL_Eqn209", -1.0 + (0.3 + 0.6)},
        {"Liquid-FreeWater", "No", "EQL_Eqn214", 1 - 4 * 0.3},
        {"Liquid-FreeWater", "No", "EQL_Eqn215", -1.0 + (0.3 + 0.6)},
        {"Vapor-Liquid", "Yes", "EQL_Eqn217", 1 - (0.8 * (1.0 + 0.05) + tol * 0.05)},
        {"Vapor-Liquid", "No", "EQL_Eqn221", 1 - (3 * 0.2 + 1 * 0.5)},
        {"Vapor-Liquid", "No", "EQL_Eqn222", 4 - (1 + 2)},
        {"Vapor-Liquid-Liquid", "No", "EQL_Eqn224", 1 - (3 * 0.2 + 1 * 0.5)},
        {"Liquid-Only", "No", "EQL_Eqn210", dMC + ((4 + 0.7) * 0.3 - 5 * 0.4)},
        {"Liquid-FreeWater", "No", "EQL_Eqn213", dMC + ((4 + 0.7) * 0.3 - 5 * 0.4)},
        {"Liquid-Only", "Yes", "EQL_Eqn206", dMCP - (5 * 0.4 - (4 + 0.7) * 0.3 + ktc * 4 * 0.05)},
        {"Liquid-Only", "Yes", "EQL_Eqn207", 1 - (0.8 * (1.0 + 0.05) + tol * 0.05)},
        {"Liquid-Only", "Yes", "EQL_Eqn208", 1 - 4 * 0.3},
        {"Vapor-Liquid", "Yes", "EQL_Eqn216", dMCP - (5 * 0.4 - (1.5 + 0.25) * 0.5 - (1 + 0.7) * 0.2 + ktc * 4 * 0.05)},
        {"Vapor-Liquid", "Yes", "EQL_Eqn218", 1 - (3 * 0.2 + 1 * 0.5)},
        {"Vapor-Liquid", "Yes", "EQL_Eqn219", 4 - (1 + 2)},
        {"Vapor-Liquid", "No", "EQL_Eqn220", dMC + ((1 + 0.7) * 0.2 + ((1.5 + 0.25) * 0.5 - 5 * 0.4))},
        {"Vapor-Liquid-Liquid", "No", "EQL_Eqn223", dMC + ((1 + 0.7) * 0.2 + ((1.5 + 0.25) * 0.5 - 5 * 0.4))},
        {"Vapor-Liquid-FreeWater", "No", "EQL_Eqn225", 4 - (1 + 2)},
    };
    for (const auto& c : cases) {
        auto bp = Reactor(With(point, {{"VALIDPHASES", c.phases}, {"TRUECOMPS", c.trueComponents}}));
        auto& r = bp->As<EQL_REACTORBASE2>();
        ASSERT_DOUBLE_EQ(r.TIMESCALER.Real(), 60.0);
        r.MC("A").DERIVATIVE().SetCurrentValue(0.02);
        r.MCP("A").DERIVATIVE().SetCurrentValue(0.01);
        EXPECT_NEAR(bp->ResidualOf(c.equation), c.residual, 1e-12) << c.phases << " " << c.equation;
    }
}

TEST(ReactorBase2Fluid, HoldupsMixedLiquidAndLinks) {
    const Values point = Point(
        "M=10 ML=6 ML1=4 ML2=1.5 MV=3 LF=0.55 LF1=0.4 LF2=0.2 VF=0.35 RHOL=8 RHOL1=10 RHOL2=50 RHOV=0.1 VL=0.9 VL1=0.3 "
        "VL2=0.05 VV=20 V=25 VSOLID=2 VS=3 RHO=2 BETA=0.7 X(A)=0.45 X1(A)=0.6 X2(A)=0.1 HL=-30 HL1=-20 HL2=-50 MWL=30 "
        "MWL1=40 MWL2=18 H_OUT=-25 H=-26 HV=-10 V_TANK=27 T=340");
    struct Case {
        Values options;
        const char* equation;
        double residual;
    } cases[] = {
        {{{"RTYPE", "CSTR"}, {"VALIDPHASES", "Solid-Only"}}, "EQL_Eqn226", 10 - 2 * 3},
        {{{"RTYPE", "CSTR"}, {"VALIDPHASES", "Vapor-Only"}}, "EQL_Eqn227", 10 - 0.1 * 25},
        {{{"RTYPE", "CSTR"}, {"VALIDPHASES", "Liquid-Only"}}, "EQL_Eqn228", 10 - 8 * 0.9},
        {{{"RTYPE", "CSTR"}, {"VALIDPHASES", "Liquid-FreeWater"}}, "EQL_Eqn229", 4 - 10 * 0.3},
        {{{"RTYPE", "CSTR"}, {"VALIDPHASES", "Liquid-FreeWater"}}, "EQL_Eqn230", 1.5 - 50 * 0.05},
        {{{"RTYPE", "CSTR"}, {"VALIDPHASES", "Liquid-FreeWater"}, {"LF1", "0.3"}}, "EQL_Eqn231", 4 - 0.3 * 10},
        {{{"RTYPE", "CSTR"}, {"VALIDPHASES", "Liquid-FreeWater"}}, "EQL_Eqn232", 1.5 - 0.2 * 10},
        {{{"RTYPE", "CSTR"}, {"VALIDPHASES", "Liquid-FreeWater"}}, "EQL_Eqn233", 0.9 - (0.3 + 0.05)},
        {{{"RTYPE", "CSTR"}, {"VALIDPHASES", "Vapor-Liquid"}}, "EQL_Eqn234", 6 - 8 * 0.9},
        {{{"RTYPE", "CSTR"}, {"VALIDPHASES", "Vapor-Liquid"}}, "EQL_Eqn235", 3 - 0.1 * 20},
        {{{"RTYPE", "CSTR"}, {"VALIDPHASES", "Vapor-Liquid"}}, "EQL_Eqn237", 6 - 0.55 * 10},
        {{{"RTYPE", "CSTR"}, {"VALIDPHASES", "Vapor-Liquid"}}, "EQL_Eqn238", 3 - 0.35 * 10},
        {{{"RTYPE", "CSTR"}, {"VALIDPHASES", "Vapor-Liquid-Liquid"}}, "EQL_Eqn239", 6 - 8 * 0.9},
        {{{"RTYPE", "CSTR"}, {"VALIDPHASES", "Vapor-Liquid-Liquid"}}, "EQL_Eqn240", 3 - 0.1 * 20},
        {{{"RTYPE", "CSTR"}, {"VALIDPHASES", "Vapor-Liquid-Liquid"}}, "EQL_Eqn241", 4 - 10 * 0.3},
        {{{"RTYPE", "CSTR"}, {"VALIDPHASES", "Vapor-Liquid-Liquid"}}, "EQL_Eqn242", 1.5 - 50 * 0.05},
        {{{"RTYPE", "CSTR"}, {"VALIDPHASES", "Vapor-Liquid-Liquid"}}, "EQL_Eqn243", 25 - (0.9 + 20 + 2)},
        {{{"RTYPE", "CSTR"}, {"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"LF1", "0.3"}}, "EQL_Eqn245", 4 - 0.3 * 10},
        {{{"RTYPE", "CSTR"}, {"VALIDPHASES", "Vapor-Liquid-Liquid"}}, "EQL_Eqn246", 1.5 - 0.2 * 10},
        {{{"RTYPE", "CSTR"}, {"VALIDPHASES", "Vapor-Liquid-FreeWater"}}, "EQL_Eqn247", 3 - 0.35 * 10},
        {{{"RTYPE", "CSTR"}, {"VALIDPHASES", "Vapor-Liquid"}}, "EQL_Eqn236", 25 - (0.9 + 20 + 2)},
        {{{"RTYPE", "CSTR"}, {"VALIDPHASES", "Vapor-Liquid-Liquid"}}, "EQL_Eqn244", 6 - (4 + 1.5)},
        {{{"RTYPE", "CSTR"}, {"VALIDPHASES", "Vapor-Liquid-FreeWater"}}, "EQL_Eqn248", 6 - 0.55 * 10},
        // The outlet enthalpy of one phase, the mixed liquid, the tank's volume.
        {{{"VALIDPHASES", "Solid-Only"}}, "EQL_Eqn184", -25 - -26},
        {{{"VALIDPHASES", "Vapor-Only"}}, "EQL_Eqn185", -25 - -10},
        {{{"VALIDPHASES", "Liquid-Only"}}, "EQL_Eqn186", -25 - -30},
        {{{"VALIDPHASES", "Liquid-FreeWater"}, {"X(A)", "0.5"}}, "EQL_Eqn189", 0.5 - (0.7 * 0.6 + (1 - 0.7) * 0.1)},
        {{{"VALIDPHASES", "Liquid-FreeWater"}}, "EQL_Eqn190", -30 - (0.7 * -20 + (1 - 0.7) * -50)},
        {{{"VALIDPHASES", "Liquid-FreeWater"}}, "EQL_Eqn191", 30 - (0.7 * 40 + (1 - 0.7) * 18)},
        {{{"VALIDPHASES", "Vapor-Liquid-Liquid"}}, "EQL_Eqn192[1]", 0.7 - 0.4 / 0.55},  // BETA = LF1 / LF
        {{{"VALIDPHASES", "Vapor-Liquid-Liquid"}}, "EQL_Eqn193", 1.0 - 8 * (0.7 / 10 + (1 - 0.7) / 50)},
        {{{"VALIDPHASES", "Liquid-FreeWater"}}, "EQL_Eqn187", 0.7 - 0.4},
        {{{"VALIDPHASES", "Liquid-FreeWater"}}, "EQL_Eqn188", 1.0 - 8 * (0.7 / 10 + (1 - 0.7) / 50)},
        {{{"VALIDPHASES", "Vapor-Liquid-Liquid"}}, "EQL_Eqn194", 0.45 - (0.7 * 0.6 + (1 - 0.7) * 0.1)},
        {{{"VALIDPHASES", "Vapor-Liquid-FreeWater"}}, "EQL_Eqn195", -30 - (0.7 * -20 + (1 - 0.7) * -50)},
        {{{"VALIDPHASES", "Vapor-Liquid-FreeWater"}}, "EQL_Eqn196", 30 - (0.7 * 40 + (1 - 0.7) * 18)},
        {{{"VALIDPHASES", "Vapor-Liquid-Liquid"}}, "EQL_Eqn197", 0.55 + (-1.0 + 0.35)},
        {{{"RTYPE", "CSTR"}, {"PFLAG", "true"}}, "EQL_Eqn198", 27 - 1.05 * 25},
        {{{"RTYPE", "CSTR"}, {"PFLAG", "false"}}, "EQL_Eqn199", 27 - 25},
        // Links: the sub-model's member less the reactor's variable.
        {{{"VALIDPHASES", "Vapor-Liquid"}, {"PFLASH2(1).T", "350"}}, "EQL_Eqn121", 350 - 340},
        {{{"VALIDPHASES", "Vapor-Liquid"}, {"PFLASH2(1).X(A)", "0.25"}}, "EQL_Eqn124", 0.25 - 0.45},
        {{{"VALIDPHASES", "Liquid-FreeWater"}, {"PLIQW(1).H", "-24"}}, "EQL_Eqn116", -24 - -25},
        {{{"RTYPE", "PFR"}, {"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"PFLASH3I(1).LF2", "0.3"}, {"LF2IN", "0.25"}},
         "EQL_Eqn69",
         0.3 - 0.25},
    };
    for (const auto& c : cases) {
        auto bp = Reactor(With(point, c.options));
        EXPECT_NEAR(bp->ResidualOf(c.equation), c.residual, 1e-12) << c.equation;
    }
}

TEST(ReactorBase2Fluid, PlugFlowResidenceTimeDelaysAndFeedDensity) {
    // Time unit of 60 s; residence time 0.05 hr, so the delays reach back 3 time units.
    const Values point = Point(
        "RTYPE=PFR VALIDPHASES=Vapor-Liquid GLOBALTIMESCALER=60 TAU=0.05 V=2 DIAM=1.2 L=1.5 VCUM=20 VCUM_OLD=13 FVOL=3 "
        "FVOL0=2.5 ZIN(A)=0.6 ZDELAY(A)=0.5 HIN=-10 HDELAY=-12 FIN=6 RHOIN=1.5 SOLMODE=0 LFIN=0.8 VFIN=0.2 RHOLIN=40 "
        "RHOVIN=0.5 IN_F(S1).V=0.5");
    auto bp = Reactor(point);
    auto& r = bp->As<EQL_REACTORBASE2>();
    eqx::EvalContext at;
    at.time = 10.0;
    at.Record(r.VCUM, 0.0, 0.0);
    at.Record(r.VCUM, 5.0, 10.0);  // then linearly to 20 at time 10: 14 at time 7
    at.Record(r.ZIN("A"), 0.0, 0.3);
    at.Record(r.HIN, 0.0, -20.0);
    at.Record(r.FVOL, 0.0, 2.0);
    r.VCUM.DERIVATIVE().SetCurrentValue(0.1);

    const struct {
        const char* equation;
        double residual;
    } rows[] = {
        {"EQL_Eqn249", 4 * 2.0 - 3.141593 * 1.2 * (1.2 * 1.5)},
        {"EQL_Eqn252", 0.1 * 60 - 3.0},  // solution mode 0: VCUM integrates FVOL
        {"EQL_Eqn253", 13.0 - 14.0},
        {"EQL_Eqn254", 2.5 - 2.0},            // the flow of time zero
        {"EQL_Eqn255", 2.0 + (13.0 - 20.0)},  // 10 / 60 hr elapsed, more than the residence time
        {"EQL_Eqn258", 0.5 - (0.3 + 0.7 * 0.3)},
        {"EQL_Eqn259", -12.0 - (-20.0 + 0.7 * 10.0)},
        {"EQL_Eqn260", 6.0 - 3.0 * 1.5},
        {"EQL_Eqn263", 1.0 - 1.5 * (0.8 / 40 + 0.2 / 0.5)},
    };
    for (const auto& row : rows) EXPECT_NEAR(ResidualAt(*bp, row.equation, at), row.residual, 1e-12) << row.equation;

    // Earlier (time 2, 1/30 hr): what has passed plus the flow of time zero over the remaining hours;
    // with no flow then, TAU = V / EPS.
    eqx::EvalContext early;
    early.time = 2.0;
    EXPECT_NEAR(ResidualAt(*bp, "EQL_Eqn256", early), 2.0 - (20.0 - 13.0 + 2.5 * (0.05 - 2.0 * (0.0002777777777777778 * 60))), 1e-12);
    r.FVOL0.SetCurrentValue(0.0);
    EXPECT_NEAR(ResidualAt(*bp, "EQL_Eqn257", early), 0.05 - 2.0 / 1e-5, 1e-6);
    // Solution mode 1: VCUM relaxes towards zero.
    r.SOLMODE.SetCurrentValue(1.0);
    EXPECT_NEAR(ResidualAt(*bp, "EQL_Eqn251", at), 0.1 + 20.0, 1e-12);

    // Two liquids, with or without a vapour: LF1IN 0.6 of density 20, LF2IN 0.25 of density 50.
    for (const auto& [phases, equation, residual] :
         {std::tuple{"Liquid-FreeWater", "EQL_Eqn262", 1.0 - 1.5 * (0.6 / 20 + 0.25 / 50)},
          std::tuple{"Vapor-Liquid-Liquid", "EQL_Eqn264", 1.0 - 1.5 * (0.6 / 20 + 0.25 / 50 + 0.2 / 0.5)},
          std::tuple{"Vapor-Liquid-FreeWater", "EQL_Eqn264", 1.0 - 1.5 * (0.6 / 20 + 0.25 / 50 + 0.2 / 0.5)}}) {
        auto two =
            Reactor(With(point, {{"VALIDPHASES", phases}, {"LF1IN", "0.6"}, {"LF2IN", "0.25"}, {"RHOL1IN", "20"}, {"RHOL2IN", "50"}}));
        EXPECT_NEAR(ResidualAt(*two, equation, at), residual, 1e-12) << phases;
    }

    // One feed: the density is the feed's.
    auto one = Reactor(point, {"S1"});
    EXPECT_NEAR(one->ResidualOf("EQL_Eqn261"), 1.0 - 0.5 * 1.5, 1e-12);
}

TEST(ReactorBase2Fluid, OverflowControlOfTheStirredTank) {
    // A pressure well inside its limits: the vapour fully available, no vent.
    // The liquid volume (VL 0.9) well inside V_HEEL and the reactor's (25) or the tank's (27): the
    // liquid fully available, no overflow.
    const Values point = {{"RTYPE", "CSTR"}, {"AV_OUT", "0.7"}, {"P", "3"},       {"FV_OVERFLOW", "0.5"},
                          {"VL", "0.9"},     {"V", "25"},       {"V_TANK", "27"}, {"FL_OVERFLOW", "0.2"}};
    struct Case {
        const char* phases;
        const char* equation;
        double residual;
    } cases[] = {
        {"Vapor-Only", "EQL_Eqn273[1]", 0.7 - 1.0},  // availability
        {"Vapor-Only", "EQL_Eqn273[2]", 0.5 - 0.0},  // vent
        {"Vapor-Only", "EQL_Eqn274", 0.7 - 0.4},
        {"Solid-Only", "EQL_Eqn272", 0.7 - 0.2},
        {"Liquid-FreeWater", "EQL_Eqn276", 0.7 - 0.9},
        {"Vapor-Liquid-FreeWater", "EQL_Eqn277[2]", 0.5 - 0.0},  // vent of the two-phase tank
        {"Vapor-Liquid", "EQL_Eqn279", 0.7 - 0.9},
        {"Liquid-FreeWater", "EQL_Eqn275[1]", 0.7 - 1.0},
        {"Liquid-FreeWater", "EQL_Eqn275[2]", 0.2 - 0.0},
        {"Vapor-Liquid", "EQL_Eqn277[1]", 0.4 - 1.0},
        {"Vapor-Liquid", "EQL_Eqn278[1]", 0.9 - 1.0},
        {"Vapor-Liquid", "EQL_Eqn278[2]", 0.2 - 0.0},
    };
    for (const auto& c : cases) {
        auto bp = Reactor(With(point, {{"VALIDPHASES", c.phases}}));
        auto& r = bp->As<EQL_REACTORBASE2>();
        r.AV("LIQUID").SetCurrentValue(0.9);
        r.AV("vapor").SetCurrentValue(0.4);
        r.AV("Solid").SetCurrentValue(0.2);
        EXPECT_NEAR(bp->ResidualOf(c.equation), c.residual, 1e-12) << c.phases << " " << c.equation;
    }
}

TEST(ReactorBase2Fluid, OverflowControlWithinTheBandsOfTheLimits) {
    // Limits 10 apart: V_HEEL -0.001 and a vessel of 9.999; bands of 0.2 (DEL_VL, DEL_VU). A holdup
    // a tenth up the range is drawn at S(0.1 / 0.2) = 0.5; one a tenth above the top overflows at
    // S(0.1 / 0.2) = 0.5 of F_MAX (1e6).
    const Values point = {{"RTYPE", "CSTR"},  {"AV_OUT", "0.7"}, {"V", "9.999"},         {"V_TANK", "9.999"},    {"DEL_VL", "-0.2"},
                          {"DEL_VU", "-0.2"}, {"P", "3"},        {"FL_OVERFLOW", "0.2"}, {"FS_OVERFLOW", "0.3"}, {"FV_OVERFLOW", "0.5"}};
    struct Case {
        const char* phases;
        Values holdup;
        const char* equation;
        double residual;
    } cases[] = {
        {"Solid-Only", {{"VS", "0.999"}}, "EQL_Eqn271[1]", 0.7 - 0.5},
        {"Solid-Only", {{"VS", "10.999"}}, "EQL_Eqn271[2]", 0.3 - 0.5e6},
        {"Liquid-FreeWater", {{"VL", "0.999"}}, "EQL_Eqn275[1]", 0.7 - 0.5},
        {"Liquid-FreeWater", {{"VL", "10.999"}}, "EQL_Eqn275[2]", 0.2 - 0.5e6},
        {"Vapor-Liquid", {{"VL", "0.999"}}, "EQL_Eqn278[1]", 0.9 - 0.5},
        {"Vapor-Liquid", {{"VL", "10.999"}}, "EQL_Eqn278[2]", 0.2 - 0.5e6},
        // The pressure twice into its range (P_MIN 1e-5, P_MAX 500): vented at S(1 / 5) = 0.104 of
        // F_MAX, DEL_PU being 5.
        {"Vapor-Only", {{"P", "999.99999"}}, "EQL_Eqn273[2]", 0.5 - 0.104e6},
        {"Vapor-Liquid", {{"P", "999.99999"}}, "EQL_Eqn277[2]", 0.5 - 0.104e6},
    };
    for (const auto& c : cases) {
        auto bp = Reactor(With(With(point, {{"VALIDPHASES", c.phases}}), c.holdup));
        bp->As<EQL_REACTORBASE2>().AV("LIQUID").SetCurrentValue(0.9);
        EXPECT_NEAR(bp->ResidualOf(c.equation), c.residual, 1e-6) << c.phases << " " << c.equation;
    }
}

}  // namespace reactorbase2_balances_test
