// The column stage end to end: a plain tray in the middle of a column (liquid from the stage above,
// vapour from the stage below, both outlets connected, two components, the default simple weir and
// weeping, constant duty, no draws, feeds, reactions or hydraulics option) put at a steady state
// computed by hand from the stand-in property laws, for each flash the stage holds: vapour and
// liquid on apparent or on true components, two liquids, or a liquid and free water (B being the
// water). Every equation in force of every object the host built for it, procedure equations and
// the stage's own flash (its equilibrium and phase properties) included, is then zero to rounding;
// a value moved one step away gives, in the equations that hold it, the residuals the step
// accounts for.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "support/steady_state.h"

namespace stage_end_to_end_test {

namespace law = proplaw;

using kt::Expected;
using kt::Found;
using kt::LiquidDensity;
using kt::LiquidEnthalpy;
using kt::Mix;
using kt::MolWeight;
using kt::Read;
using kt::SetPoint;
using kt::Values;
using kt::VapourEnthalpy;
using kt::Vec;

const std::vector<std::string> kComponents = {"A", "B"};

// The phases of the stage's flash: vapour and liquid (on apparent or on true components), two
// liquids that the flash tells apart by the distribution law, or a liquid and free water.
enum class Phases { VapourLiquid, TrueComponents, TwoLiquids, FreeWater };

// The structural options of the configuration; every other option keeps its default.
std::vector<std::pair<std::string, std::string>> Options(Phases phases) {
    return {
        {"STAGENUMBER", "2"},  // a middle stage of three: no liquid head, the vapour outlet carries the stage's state
        {"NSTAGE", "3"},
        {"VALIDPHASES", phases == Phases::TwoLiquids  ? "Vapor-Liquid-Liquid"
                        : phases == Phases::FreeWater ? "Vapor-Liquid-FreeWater"
                                                      : "Vapor-Liquid"},
        {"TRUECOMPS", phases == Phases::TrueComponents ? "Yes" : "No"},
    };
}

std::unique_ptr<kt::Built> BuildStage(Phases phases = Phases::VapourLiquid) {
    auto b = std::make_unique<kt::Built>("STAGE", kComponents);
    b->Connect("LIQIN", {"L1"}).Connect("VAPIN", {"V1"}).Connect("LIQOUT", {"L2"}).Connect("VAPOUT", {"V2"});
    b->Run(Options(phases));
    return b;
}

// The consistent point. The stage is at T, P with its liquid at the bubble point: for two
// components x_A = (1 - K_B) / (K_A - K_B), y = K x. With two liquids, liquid 1 is the one whose
// second liquid x2 = D x1 (D = 0.25, 1.25) also sums to one, x1 = (0.25, 0.75), at its bubble
// pressure P = sum Psat_k x1_k; with free water, liquid 1 is A alone and liquid 2 the water B,
// each at its vapour pressure, P = Psat_A + Psat_B. The liquids share the liquid volume 0.6 to
// 0.4, and the stage's liquid mixes them by liquid 1's share BETA. The stage's flash ties its vapour to its liquid
// (y = K x, sum y = sum x), its liquid and vapour fractions, the phase enthalpies and the vapour's
// density and molecular weight to the same laws, so that these values are the ones its equations
// hold. The liquid level above the weir gives the liquid outflow; the vapour outflow is chosen; the
// liquid from above is richer and cooler, the vapour from below hotter, and the balances at steady
// state give the inlet flows and the inlet vapour's composition.
struct Point {
    Values values;
    // Values read back by the stepped cases.
    Vec x{}, y{}, k{};
    double t = 0.0, hv = 0.0, mwv = 0.0, p = 0.0, effo = 0.0, ucf13 = 0.0;
    double ml = 0.0, mv = 0.0, vOut = 0.0, rhol = 0.0;
    double beta = 0.0, rhol2 = 0.0;
};

Point ConsistentPoint(kt::Built& b, Phases phases = Phases::VapourLiquid) {
    // The stage's constants as its assignments gave them.
    const double ucf13 = Read(b, "UCF13"), uec7 = Read(b, "UEC7"), ucf2 = Read(b, "UCF2"), eps = Read(b, "EPS");
    const double area = Read(b, "STAGEAREA"), weirLength = Read(b, "L_WEIR"), weirHeight = Read(b, "HT_WEIR"), effo = Read(b, "EFFO");
    const double height = Read(b, "HT"), diameter = Read(b, "DIAM"), weepOnset = Read(b, "COF_WEEP_PT");

    const bool two = phases == Phases::TwoLiquids || phases == Phases::FreeWater, water = phases == Phases::FreeWater;
    const bool trueComponents = phases == Phases::TrueComponents;
    const double t = 26.85;  // C
    const Vec x1 = water ? Vec{1.0, 0.0} : Vec{0.25, 0.75}, x2 = water ? Vec{0.0, 1.0} : Vec{0.25 * x1[0], 1.25 * x1[1]};
    const double pA = law::VapourPressure(0, t), pB = law::VapourPressure(1, t);
    const double p = water ? pA + pB : two ? pA * x1[0] + pB * x1[1] : 1.5;  // bar
    const Vec k = {law::KValue(0, t, p), law::KValue(1, t, p)};
    const double xa = (1.0 - k[1]) / (k[0] - k[1]);
    const Vec xOne = two ? x1 : Vec{xa, 1.0 - xa};  // the liquid the vapour is in equilibrium with
    const Vec y = {k[0] * xOne[0], water ? k[1] : k[1] * xOne[1]};
    const double hv = VapourEnthalpy(y, t);
    const double rhov = law::VapourDensity(t, p), mwv = MolWeight(y);

    // Volumes: a vertical vessel with flat heads, V_ = pi D^2 / 4 HT, of which the stage is EFFO;
    // the liquid stands LEVEL high on the active area, the real tray's level is VL EFFO / area.
    const double pi = std::acos(-1.0);
    const double vesselVolume = pi * diameter * diameter / 4.0 * height;
    const double volume = vesselVolume / effo;
    const double level = 0.06;  // m, above the 0.05 m weir
    const double vl = level * area, vv = volume - vl;
    const double levelTray = vl * effo / area;
    const double vl1 = 0.6 * vl, vl2 = vl - vl1;
    const double rhol1 = LiquidDensity(x1), rhol2 = LiquidDensity(x2), ml1 = vl1 * rhol1, ml2 = vl2 * rhol2;
    const double mv = vv * rhov;
    const double mTwo = ml1 + ml2 + mv;  // the holdup with two liquids
    // Liquid 1's share, BETA = 1 - LF2 / (1e-10 + LF1 + LF2) as the stage keeps it finite, mixes
    // the liquids' properties into the stage's liquid.
    const double beta = 1.0 - (ml2 / mTwo) / (1e-10 + (ml1 / mTwo + ml2 / mTwo));
    auto mixed = [&](double a, double b) { return beta * a + (1.0 - beta) * b; };
    const Vec x = two ? Vec{mixed(x1[0], x2[0]), mixed(x1[1], x2[1])} : xOne;
    const double hl = two ? mixed(LiquidEnthalpy(x1, t), LiquidEnthalpy(x2, t)) : LiquidEnthalpy(x, t);
    const double rhol = two ? 1.0 / mixed(1.0 / rhol1, 1.0 / rhol2) : LiquidDensity(x);
    const double mwl = two ? mixed(MolWeight(x1), MolWeight(x2)) : MolWeight(x), rhoml = rhol * mwl;
    // Francis weir: QL = UEC7 L_WEIR ((LEVEL_TRAY - HT_WEIR) UCF2)^1.5 (m3/h); no weeping (the
    // vapour inflow is above the onset), so the liquid outflow is QL RHOL.
    const double ql = uec7 * weirLength * std::pow((levelTray - weirHeight) * ucf2, 1.5);
    const double lOut = ql * rhol;
    const double vOut = 200.0;  // kmol/h

    // Holdups and the internal energy E = MV HV + ML HL - UCF13 P V.
    const double ml = two ? ml1 + ml2 : vl * rhol, m = ml + mv;
    const Vec mc = {mv * y[0] + ml * x[0], mv * y[1] + ml * x[1]};
    const double e = mv * hv + ml * hl - ucf13 * p * volume;

    // Inlets: liquid from above at x0, t0; vapour from below at tIn. With no duty and no heat loss
    // the energy balance is linear in the liquid inflow once the vapour inflow's components are
    // written from the component balances, V0 y0_k = L x_k + V y_k - L0 x0_k:
    //   L0 (h0 - sum x0_k hv_k(tIn)) = L HL + V HV - sum (L x_k + V y_k) hv_k(tIn).
    const Vec x0 = {x[0] + 0.05, x[1] - 0.05};
    const double t0 = t - 2.0, tIn = t + 2.0;
    const double h0 = LiquidEnthalpy(x0, t0);
    const Vec lv = {lOut * x[0] + vOut * y[0], lOut * x[1] + vOut * y[1]};
    const double lIn =
        (lOut * hl + vOut * hv - Mix(lv, [tIn](int c) { return law::VapourEnthalpy(c, tIn); })) / (h0 - VapourEnthalpy(x0, tIn));
    const double vIn = lOut + vOut - lIn;
    const Vec yIn = {(lv[0] - lIn * x0[0]) / vIn, (lv[1] - lIn * x0[1]) / vIn};
    const double hIn = VapourEnthalpy(yIn, tIn);

    // The vapour inlet is P_DIFF above the stage, its drop the orifice law
    // P_DIFFVP RHOVIN = FV_INP (FV_INP + EPS) C0 (C1 = 0: no liquid head in the drop), with the
    // coefficient C0 of a 0.01 bar drop at this inflow.
    const double pDiff = 0.01, pIn = p + pDiff;
    const double rhovIn = law::VapourDensity(tIn, pIn);
    const double c0 = pDiff * rhovIn / (vIn * (vIn + eps));
    // Weeping: the onset ratio against the normal inflow, limited to [0, 1]; 1 drains nothing.
    const double ratioX = vIn / ((vIn + eps) * weepOnset);

    Point pt;
    pt.x = x;
    pt.y = y;
    pt.k = k;
    pt.t = t;
    pt.ml = ml;
    pt.mv = mv;
    pt.vOut = vOut;
    pt.rhol = rhol;
    pt.beta = beta;
    pt.rhol2 = rhol2;
    pt.hv = hv;
    pt.mwv = mwv;
    pt.p = p;
    pt.effo = effo;
    pt.ucf13 = ucf13;
    Values& v = pt.values;
    auto perComponent = [&](const std::string& name, const Vec& value) {
        for (int c = 0; c < 2; ++c) v.emplace_back(name + "(" + kComponents[c] + ")", value[c]);
    };
    // The stage's state and its phases.
    v.insert(v.end(), {{"T", t}, {"P", p}, {"HL", hl}, {"HV", hv}, {"RHOL", rhol}, {"MWL", mwl}, {"RHOML", rhoml}});
    v.insert(v.end(), {{"RHOV", rhov}, {"MWV", mwv}, {"MW_VAPOUT", mwv}});
    perComponent("X", x);
    perComponent("Y", y);
    perComponent("Z", {mc[0] / m, mc[1] / m});
    if (two) {
        // The two liquids, their split and their properties, which the stage's flash computes.
        const double rhoml1 = rhol1 * MolWeight(x1), rhoml2 = rhol2 * MolWeight(x2);
        perComponent("X1", x1);
        perComponent("X2", x2);
        v.insert(v.end(), {{"BETA", beta}, {"ML1", ml1}, {"ML2", ml2}, {"LF1", ml1 / m}, {"LF2", ml2 / m}});
        v.insert(v.end(), {{"VL1", vl1}, {"VL2", vl2}, {"LEVELL2", vl2 / area}});
        v.insert(v.end(), {{"HL1", LiquidEnthalpy(x1, t)}, {"HL2", LiquidEnthalpy(x2, t)}, {"RHOL1", rhol1}, {"RHOL2", rhol2}});
        v.insert(v.end(), {{"MWL1", MolWeight(x1)}, {"MWL2", MolWeight(x2)}, {"RHOML1", rhoml1}, {"RHOML2", rhoml2}});
        const std::string flash = water ? "PFLASH2W(1)." : "PFLASH3(1).";
        v.insert(v.end(), {{flash + "RHOL1", rhol1}, {flash + "RHOL2", rhol2}, {flash + "MWL1", MolWeight(x1)}});
        v.insert(v.end(), {{flash + "MWL2", MolWeight(x2)}, {flash + "RHOML1", rhoml1}, {flash + "RHOML2", rhoml2}});
    } else if (trueComponents) {
        // The electrolyte flash: no generation (the true holdups are the apparent ones), the
        // holdup's molar enthalpy and the liquid properties, on X.
        perComponent("MCP", mc);
        perComponent("$MCP", {0.0, 0.0});
        perComponent("RATEELEC", {0.0, 0.0});
        v.insert(v.end(), {{"PEFLASH2(1).H", (ml * hl + mv * hv) / m}, {"PEFLASH2(1).RHOL", rhol}, {"PEFLASH2(1).MWL", mwl}});
        v.insert(v.end(), {{"PEFLASH2(1).RHOML", rhoml}});
    } else {
        // The liquid properties of the stage's own flash, on X.
        v.insert(v.end(), {{"PFLASH2(1).RHOL", rhol}, {"PFLASH2(1).MWL", mwl}, {"PFLASH2(1).RHOML", rhoml}});
    }
    // Volumes, level and weir.
    v.insert(v.end(), {{"V", volume}, {"V_", vesselVolume}, {"VL", vl}, {"VV", vv}, {"LEVEL", level}, {"LEVEL_TRAY", levelTray}});
    v.insert(v.end(), {{"QL_OUT", ql}, {"FL_WEEP", 0.0}, {"FV_IN_NORM", vIn}, {"RATIO_FV_INX", ratioX}, {"RATIO_FV_IN", 1.0}});
    // Holdups at steady state.
    v.insert(v.end(), {{"M", m}, {"ML", ml}, {"MV", mv}, {"LF", ml / m}, {"VF", mv / m}, {"E", e}, {"$E", 0.0}});
    perComponent("MC", mc);
    perComponent("$MC", {0.0, 0.0});
    perComponent("RATE", {0.0, 0.0});
    // Outlets.
    v.insert(v.end(), {{"LIQOUT.F", lOut},
                       {"LIQOUT.H", hl},
                       {"LIQOUT.T", t},
                       {"LIQOUT.P", p},
                       {"LIQOUT.V", 1.0 / rhol},
                       {"LIQOUT.FRAC", 1.0},
                       {"FML_OUT", lOut * mwl},
                       {"PHEAD", 0.0}});
    perComponent("LIQOUT.Z", x);
    v.insert(v.end(), {{"FV_OUT", vOut},
                       {"VAPOUT.F", vOut},
                       {"VAPOUT.H", hv},
                       {"VAPOUT.T", t},
                       {"VAPOUT.P", p},
                       {"VAPOUT.V", 1.0 / rhov},
                       {"VAPOUT.FRAC", 1.0},
                       {"FMV_OUT", vOut * mwv}});
    perComponent("VAPOUT.Z", y);
    // Inlets; vapour turning back down through the inlet would leave with the outlet's state.
    v.insert(v.end(), {{"LIQIN.F", lIn}, {"LIQIN.H", h0}, {"LIQIN.T", t0}, {"LIQIN.P", p}, {"LIQIN.V", 1.0 / LiquidDensity(x0)}});
    perComponent("LIQIN.Z", x0);
    v.insert(v.end(), {{"VAPIN.F", vIn},
                       {"VAPIN.H", hIn},
                       {"VAPIN.T", tIn},
                       {"VAPIN.P", pIn},
                       {"VAPIN.V", 1.0 / rhovIn},
                       {"VAPIN.HR", hv},
                       {"VAPIN.TR", t},
                       {"VAPIN.FR", 1.0}});
    perComponent("VAPIN.Z", yIn);
    perComponent("VAPIN.ZR", y);
    // The vapour pressure drop.
    v.insert(v.end(), {{"P_DIFF", pDiff},
                       {"P_DIFFV", pDiff},
                       {"P_DIFFVP", pDiff},
                       {"FV_INP", vIn},
                       {"RHOVIN", rhovIn},
                       {"MWVIN", MolWeight(yIn)},
                       {"C0", c0}});
    // No duty, no heat loss.
    v.insert(v.end(), {{"QR", 0.0}, {"Q", 0.0}, {"QENV", 0.0}, {"OUT_HS.Q", 0.0}});
    return pt;
}

// The residuals' scale: the point's largest terms (the liquid mass flow, some 6e3 kg/h) round to
// well below 1e-9, and its smallest quantities (enthalpies of order 1e-3 GJ/kmol) need no looser.
constexpr double kScale = 1.0;

// The stage's equations in force, in the order of its equation section.
const std::vector<std::string> kStageEquations = {
    "EQL_Eqn3",      "EQL_Eqn4",   "EQL_Eqn4",      "EQL_Eqn8",   "EQL_Eqn19",  "EQL_Eqn19",  "EQL_Eqn20",     "EQL_Eqn95[1]", "EQL_Eqn96",
    "EQL_Eqn97",     "EQL_Eqn98",  "EQL_Eqn99",     "EQL_Eqn115", "EQL_Eqn115", "EQL_Eqn116", "EQL_Eqn117",    "EQL_Eqn118",   "EQL_Eqn119",
    "EQL_Eqn120",    "EQL_Eqn121", "EQL_Eqn147",    "EQL_Eqn148", "EQL_Eqn150", "EQL_Eqn151", "EQL_Eqn156",    "EQL_Eqn157",   "EQL_Eqn158",
    "EQL_Eqn159",    "EQL_Eqn160", "EQL_Eqn161",    "EQL_Eqn191", "EQL_Eqn193", "EQL_Eqn195", "EQL_Eqn196",    "EQL_Eqn244",   "EQL_Eqn245",
    "EQL_Eqn246[1]", "EQL_Eqn247", "EQL_Eqn248[1]", "EQL_Eqn249", "EQL_Eqn340", "EQL_Eqn340", "EQL_Eqn343[1]", "EQL_Eqn344",   "EQL_Eqn377",
    "EQL_Eqn522",    "EQL_Eqn523", "EQL_Eqn523",    "EQL_Eqn524", "EQL_Eqn525", "EQL_Eqn526", "EQL_Eqn527",    "EQL_Eqn528",   "EQL_Eqn528",
    "EQL_Eqn529",    "EQL_Eqn532", "EQL_Eqn533"};

// The stage's flash: one equilibrium statement per component and nine of the phases; with two
// liquids also one distribution statement per component, and fourteen others; with free water one
// free-water statement per component, and fourteen others; on true components one generation
// statement per component, and ten others.
constexpr int kFlashEquations = 2 + 9, kTwoLiquidFlashEquations = 2 + 2 + 14, kTrueComponentFlashEquations = 2 + 2 + 10;
// With two liquids the stage's phase statements are those of the liquids' split and mixing.
constexpr int kTwoLiquidStageEquations = 73;

TEST(StageEndToEnd, TheConfigurationHoldsTheStagesOwnFlashAndThePlainTrayStatements) {
    auto b = BuildStage();
    std::vector<std::string> names;
    eqx::EquationSet set = b->Equations();
    for (int e : eqx::InForce(set)) names.push_back(set.Equations()[static_cast<size_t>(e)].name);
    EXPECT_EQ(names, kStageEquations);
    // Below the stage only its ports, the distillate connections and its own flash have equations,
    // and only the flash any at all: y = K x per component and nine more.
    std::map<std::string, int> below;
    for (const Found& f : kt::AllResiduals(*b))
        if (f.object != "B1") ++below[f.object];
    EXPECT_EQ(below, (std::map<std::string, int>{{"B1.PFLASH2(1)", kFlashEquations}}));
}

TEST(StageEndToEnd, EveryEquationInForceIsZeroAtTheConsistentPoint) {
    const struct {
        Phases phases;
        const char* flash;
        int stageEquations, flashEquations;
    } cases[] = {
        {Phases::VapourLiquid, "B1.PFLASH2(1)", static_cast<int>(kStageEquations.size()), kFlashEquations},
        // On true components the stage balances the true holdups and links the apparent ones to them.
        {Phases::TrueComponents, "B1.PEFLASH2(1)", static_cast<int>(kStageEquations.size()) + 2, kTrueComponentFlashEquations},
        {Phases::TwoLiquids, "B1.PFLASH3(1)", kTwoLiquidStageEquations, kTwoLiquidFlashEquations},
        {Phases::FreeWater, "B1.PFLASH2W(1)", kTwoLiquidStageEquations, kTwoLiquidFlashEquations},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flash);
        auto b = BuildStage(c.phases);
        SetPoint(*b, ConsistentPoint(*b, c.phases).values);
        std::map<std::string, int> checked;
        for (const Found& f : kt::AllResiduals(*b)) {
            ++checked[f.object];
            EXPECT_LE(std::fabs(f.residual), 1e-9 * kScale) << f.object << " " << f.name << " residual " << f.residual;
        }
        EXPECT_EQ(checked, (std::map<std::string, int>{{"B1", c.stageEquations}, {c.flash, c.flashEquations}}));
    }
}

// One value moved a step away from the point: the equations that hold it show the step, every
// other equation stays zero.
struct Stepped {
    std::string path;
    double step;
    // The residuals expected of the equations that hold the value, in order of emission.
    std::vector<Expected> (*expected)(const Point& p, double step);
    Phases phases = Phases::VapourLiquid;
};

const std::string kStage = "B1", kFlash = "B1.PFLASH2(1)", kTrueComponentFlash = "B1.PEFLASH2(1)", kTwoLiquidFlash = "B1.PFLASH3(1)",
                  kFreeWaterFlash = "B1.PFLASH2W(1)";

const Stepped kSteps[] = {
    // The stage's vapour flow leaves the component balances (- FV_OUT Y(i)) and the energy balance
    // (- FV_OUT HV inside the net inflow, which the statement subtracts), and the outlet port's link.
    {"FV_OUT", 0.5,
     [](const Point& p, double d) -> std::vector<Expected> {
         return {{kStage, "EQL_Eqn4", d * p.y[0]},
                 {kStage, "EQL_Eqn4", d * p.y[1], 1},
                 {kStage, "EQL_Eqn8", d * p.hv},
                 {kStage, "EQL_Eqn522", -d}};
     }},
    // The outlet port's flow: its link to FV_OUT and the vapour mass flow.
    {"VAPOUT.F", 0.5,
     [](const Point& p, double d) -> std::vector<Expected> {
         return {{kStage, "EQL_Eqn148", -d * p.mwv}, {kStage, "EQL_Eqn522", d}};
     }},
    // The stage's volume: the internal energy's P V term, the vessel's share and the phase volumes.
    {"V", 0.01,
     [](const Point& p, double d) -> std::vector<Expected> {
         return {{kStage, "EQL_Eqn20", p.ucf13 * p.p * d}, {kStage, "EQL_Eqn96", -d * p.effo}, {kStage, "EQL_Eqn121", d}};
     }},
    // The vapour's A: the stage's balance and holdup of A and the outlet port's A; the flash's
    // equilibrium of A, the fractions' sums, the vapour's enthalpy and molecular weight.
    {"Y(A)", 1e-3,
     [](const Point& p, double d) -> std::vector<Expected> {
         return {{kStage, "EQL_Eqn4", p.vOut * d},
                 {kStage, "EQL_Eqn19", -p.mv * d},
                 {kStage, "EQL_Eqn523", -d},
                 {kFlash, "EQL_Eqn1", d},
                 {kFlash, "EQL_Eqn2", d},
                 {kFlash, "EQL_Eqn5", -law::VapourEnthalpy(0, p.t) * d},
                 {kFlash, "EQL_Eqn9", -law::MolWeight(0) * d}};
     }},
    // The liquid's B: the stage's holdup of B and the liquid outlet's B; the flash's equilibrium of
    // B (through K_B), the sums, the liquid's enthalpy, density and molecular weight.
    {"X(B)", 1e-3,
     [](const Point& p, double d) -> std::vector<Expected> {
         return {{kStage, "EQL_Eqn19", -p.ml * d, 1},
                 {kStage, "EQL_Eqn115", -d, 1},
                 {kFlash, "EQL_Eqn1", -p.k[1] * d, 1},
                 {kFlash, "EQL_Eqn2", -d},
                 {kFlash, "EQL_Eqn4", -law::LiquidEnthalpy(1, p.t) * d},
                 {kFlash, "EQL_Eqn6", p.rhol * d / law::LiquidDensity(1)},
                 {kFlash, "EQL_Eqn8", -law::MolWeight(1) * d}};
     }},
    // The vapour's enthalpy: the energy balance (the vapour outflow), the internal energy, the
    // outlet port's enthalpy and the flash's vapour enthalpy.
    {"HV", 1e-4,
     [](const Point& p, double d) -> std::vector<Expected> {
         return {{kStage, "EQL_Eqn8", p.vOut * d}, {kStage, "EQL_Eqn20", -p.mv * d}, {kStage, "EQL_Eqn524", -d}, {kFlash, "EQL_Eqn5", d}};
     }},
    // The vapour fraction, which only the flash's LF + VF = 1 holds.
    {"VF", 0.01,
     [](const Point&, double d) -> std::vector<Expected> {
         return {{kFlash, "EQL_Eqn3", d}};
     }},
    // The vapour's enthalpy on true components: the energy balance and the outlet port's enthalpy
    // as before; the holdup's enthalpy is the flash's, LF HL + VF HV, which takes it at VF.
    {"HV", 1e-4,
     [](const Point& p, double d) -> std::vector<Expected> {
         return {{kStage, "EQL_Eqn8", p.vOut * d},
                 {kStage, "EQL_Eqn524", -d},
                 {kTrueComponentFlash, "EQL_Eqn6", d},
                 {kTrueComponentFlash, "EQL_Eqn7", -p.mv / (p.ml + p.mv) * d}};
     },
     Phases::TrueComponents},
    // Liquid 2's B, with two liquids: the stage's liquid mixes it in at 1 - BETA; the flash's
    // distribution of B, the liquids' sums, liquid 2's enthalpy, density and molecular weight.
    {"X2(B)", 1e-3,
     [](const Point& p, double d) -> std::vector<Expected> {
         return {{kStage, "EQL_Eqn123", -(1.0 - p.beta) * d, 1},
                 {kTwoLiquidFlash, "EQL_Eqn2", d, 1},
                 {kTwoLiquidFlash, "EQL_Eqn4", d},
                 {kTwoLiquidFlash, "EQL_Eqn7", -law::LiquidEnthalpy(1, p.t) * d},
                 {kTwoLiquidFlash, "EQL_Eqn10", p.rhol2 * d / law::LiquidDensity(1)},
                 {kTwoLiquidFlash, "EQL_Eqn13", -law::MolWeight(1) * d}};
     },
     Phases::TwoLiquids},
    // The vapour's water, over free water: the stage's balance and holdup of B and the outlet's B;
    // the flash's vapour pressure of the water, the sums, the vapour's enthalpy and molecular weight.
    {"Y(B)", 1e-3,
     [](const Point& p, double d) -> std::vector<Expected> {
         return {{kStage, "EQL_Eqn4", p.vOut * d, 1},
                 {kStage, "EQL_Eqn19", -p.mv * d, 1},
                 {kStage, "EQL_Eqn523", -d, 1},
                 {kFreeWaterFlash, "EQL_Eqn2", d, 1},
                 {kFreeWaterFlash, "EQL_Eqn4", d},
                 {kFreeWaterFlash, "EQL_Eqn8", -law::VapourEnthalpy(1, p.t) * d},
                 {kFreeWaterFlash, "EQL_Eqn14", -law::MolWeight(1) * d}};
     },
     Phases::FreeWater},
};

TEST(StageEndToEnd, AValueMovedOneStepShowsInTheEquationsThatHoldIt) {
    for (const Stepped& c : kSteps) {
        SCOPED_TRACE(c.path);
        auto b = BuildStage(c.phases);
        Point p = ConsistentPoint(*b, c.phases);
        SetPoint(*b, p.values);
        b->Set(c.path, kt::Num(Read(*b, c.path) + c.step));
        kt::ExpectStep(*b, c.expected(p, c.step), 1e-9 * kScale);
    }
}

}  // namespace stage_end_to_end_test
