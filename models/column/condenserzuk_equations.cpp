// The equation statements of the petroleum condenser stage: one walk for both passes (counting with
// incidence, and emission). Group k of a statement is the stored group base + k; the blocks run in
// the fixed order of the equation section:
//
//   1-38    links of the stage's flashes (mixed inflow or equilibrium, with or without free water)
//   39-62   links of the subcooled liquid's and the outlet vapour's properties
//   63-66   the subcooled temperature and the product ports
//   67      the outlet balances, at equilibrium or with the vapour thermal efficiency
//   68      the vapour entering, for the Murphree efficiency
//   69-75   the liquid product's molar volume, pressure and temperature; the stage pressure and the
//           orifice law of the entering vapour
//   76-80   the feeds flashed on the stage
//   81-82   the products' mass flows
//   83      the stage temperature at equilibrium under the vapour thermal efficiency
//   84      the duty law
//   85      the liquid's molar weight, the phase fractions and the mixture's molar weight
//   86      the law of the overall heat-transfer coefficient
//
// Every choice is made when the equations are built: no statement is conditional at run time.
#include "frame/expr/tie.h"
#include "models/column/condenserzuk.h"
#include "models/column/condenserzuk_options.h"
#include "models/column/parts/column_coefficient.h"
#include "models/column/parts/column_feed_equations.h"
#include "models/column/parts/column_hydraulics_equations.h"
#include "models/column/parts/column_hydraulics_vapour_equations.h"
#include "models/column/parts/column_lists.h"
#include "models/column/parts/column_stage_equations.h"
#include "models/column/stagezuk_options.h"
#include "models/common/heat_duty.h"
#include "models/common/phases.h"
#include "models/common/yes_no.h"

namespace common = kestrel::common;

using namespace kestrel::expr;
using kestrel::Phases;
using kestrel::WithElement1;
using kestrel::YesNo;
using kestrel::column::CondenserHeating;
using kestrel::column::LiquidFeeds;
using kestrel::column::ThermalEfficiency;

namespace {

using Condenser = EQL_CONDENSERZUK;
using Options = kestrel::column::CondenserZukOptions;

// ---- groups 1 to 38: flash links ----

// The flash of the mixed inflow (1 to 3).
void TwoPhase(Walk& w, Condenser& s, EQL_PROPS_FLASH2_EXT& f) {
    Tie tie(w, f, s);
    tie(1, "EQL_Eqn1", f.MWL, s.MWL);
    tie(2, "EQL_Eqn2", f.RHOL, s.RHOL);
    tie.Each(3, "EQL_Eqn3", f.Z, s.Z);
}

// The equilibrium flash of the vapour thermal efficiency (4 to 16).
void TwoPhaseEquilibrium(Walk& w, Condenser& s, EQL_PROPS_FLASH2& f) {
    Tie tie(w, f, s);
    tie.Each(4, "EQL_Eqn4", f.Z, s.Z_EQ);
    tie(5, "EQL_Eqn5", f.T, s.T_EQ);
    tie(6, "EQL_Eqn6", f.P, s.P);
    tie.Each(7, "EQL_Eqn7", f.Y, s.Y_EQ);
    tie.Each(8, "EQL_Eqn8", f.X, s.X_EQ);
    tie(9, "EQL_Eqn9", f.HV, s.HV_EQ);
    tie(10, "EQL_Eqn10", f.HL, s.HL_EQ);
    tie(11, "EQL_Eqn11", f.LF, s.LF_EQ);
    tie(12, "EQL_Eqn12", f.VF, s.VF_EQ);
    tie(13, "EQL_Eqn13", f.MWV, s.MWV_EQ);
    tie(14, "EQL_Eqn14", f.RHOV, s.RHOV_EQ);
    tie(15, "EQL_Eqn15", f.MWL, s.MWL_EQ);
    tie(16, "EQL_Eqn16", f.RHOL, s.RHOL_EQ);
}

// The free-water flash of the mixed inflow (17 to 21).
void FreeWater(Walk& w, Condenser& s, EQL_PROPS_FLASH2W_EXT& f) {
    Tie tie(w, f, s);
    tie.Each(17, "EQL_Eqn17", f.Z, s.Z);
    tie(18, "EQL_Eqn18", f.MWL1, s.MWL1);
    tie(19, "EQL_Eqn19", f.MWL2, s.MWL2);
    tie(20, "EQL_Eqn20", f.RHOL1, s.RHOL1);
    tie(21, "EQL_Eqn21", f.RHOL2, s.RHOL2);
}

// The equilibrium free-water flash (22 to 38): the liquids are linked per phase, the vapour's
// enthalpy not at all.
void FreeWaterEquilibrium(Walk& w, Condenser& s, EQL_PROPS_FLASH2W& f) {
    Tie tie(w, f, s);
    tie.Each(22, "EQL_Eqn22", f.Z, s.Z_EQ);
    tie(23, "EQL_Eqn23", f.T, s.T_EQ);
    tie(24, "EQL_Eqn24", f.P, s.P);
    tie.Each(25, "EQL_Eqn25", f.Y, s.Y_EQ);
    tie.Each(26, "EQL_Eqn26", f.X1, s.X1_EQ);
    tie.Each(27, "EQL_Eqn27", f.X2, s.X2_EQ);
    tie(28, "EQL_Eqn28", f.HL1, s.HL1_EQ);
    tie(29, "EQL_Eqn29", f.HL2, s.HL2_EQ);
    tie(30, "EQL_Eqn30", f.LF1, s.LF1_EQ);
    tie(31, "EQL_Eqn31", f.LF2, s.LF2_EQ);
    tie(32, "EQL_Eqn32", f.VF, s.VF_EQ);
    tie(33, "EQL_Eqn33", f.MWV, s.MWV_EQ);
    tie(34, "EQL_Eqn34", f.RHOV, s.RHOV_EQ);
    tie(35, "EQL_Eqn35", f.MWL1, s.MWL1_EQ);
    tie(36, "EQL_Eqn36", f.MWL2, s.MWL2_EQ);
    tie(37, "EQL_Eqn37", f.RHOL1, s.RHOL1_EQ);
    tie(38, "EQL_Eqn38", f.RHOL2, s.RHOL2_EQ);
}

void FlashLinks(Walk& w, Condenser& s, const Options& o) {
    WithElement1(s.PFLASH2, s.EQL_PFLASH2_SET1, o.Mixed(), [&](auto& f) { TwoPhase(w, s, f); });
    WithElement1(s.PFLASH2EQ, s.EQL_PFLASH2EQ_SET1, o.Equilibrium(), [&](auto& f) { TwoPhaseEquilibrium(w, s, f); });
    WithElement1(s.PFLASH2W, s.EQL_PFLASH2W_SET1, o.MixedFreeWater(), [&](auto& f) { FreeWater(w, s, f); });
    WithElement1(s.PFLASH2WEQ, s.EQL_PFLASH2WEQ_SET1, o.EquilibriumFreeWater(), [&](auto& f) { FreeWaterEquilibrium(w, s, f); });
}

// ---- groups 39 to 62: subcooled liquid and outlet vapour ----

// The subcooled liquid: the stage liquid at the subcooled temperature (39 to 43).
void SubcooledLiquid(Walk& w, Condenser& s, EQL_PROPS_LIQUID& f) {
    Tie tie(w, f, s);
    tie(39, "EQL_Eqn39", f.T, s.TL_SUB);
    tie(40, "EQL_Eqn40", f.P, s.P);
    tie.Each(41, "EQL_Eqn41", f.Z, s.X);  // the liquid's composition
    tie(42, "EQL_Eqn42", f.HL, s.HL_SUB);
    tie(43, "EQL_Eqn43", f.RHOL, s.RHOL_SUB);
}

// The subcooled liquids with free water: the mixed inflow split at the subcooled temperature (44
// to 56).
void SubcooledFreeWater(Walk& w, Condenser& s, EQL_PROPS_LWE& f) {
    Tie tie(w, f, s);
    tie(44, "EQL_Eqn44", f.T, s.TL_SUB);
    tie(45, "EQL_Eqn45", f.P, s.P);
    tie.Each(46, "EQL_Eqn46", f.Z, s.Z);
    tie.Each(47, "EQL_Eqn47", f.X1, s.X1_SUB);
    tie.Each(48, "EQL_Eqn48", f.X2, s.X2_SUB);
    tie(49, "EQL_Eqn49", f.MWL1, s.MWL1_SUB);
    tie(50, "EQL_Eqn50", f.MWL2, s.MWL2_SUB);
    tie(51, "EQL_Eqn51", f.LF1, s.LF1_SUB);
    tie(52, "EQL_Eqn52", f.LF2, s.LF2_SUB);
    tie(53, "EQL_Eqn53", f.HL1, s.HL1_SUB);
    tie(54, "EQL_Eqn54", f.HL2, s.HL2_SUB);
    tie(55, "EQL_Eqn55", f.RHOL1, s.RHOL1_SUB);
    tie(56, "EQL_Eqn56", f.RHOL2, s.RHOL2_SUB);
}

// The vapour product at its own temperature under the vapour thermal efficiency (57 to 62).
void OutletVapour(Walk& w, Condenser& s, EQL_PROPS_VAPOR& f) {
    Tie tie(w, f, s);
    tie(57, "EQL_Eqn57", f.T, s.TV_OUT);
    tie(58, "EQL_Eqn58", f.P, s.P);
    tie.Each(59, "EQL_Eqn59", f.Z, s.Y);  // the vapour's composition
    tie(60, "EQL_Eqn60", f.HV, s.HV);
    tie(61, "EQL_Eqn61", f.RHOV, s.RHOV);
    tie(62, "EQL_Eqn62", f.MWV, s.MWV);
}

// ---- groups 63 to 66: subcooling and the product ports ----

void Products(Walk& w, Condenser& s, const Options& o) {
    const Phases phases = o.phases;
    const bool vapour = o.VapourOutlet();
    const bool subcooled = o.Subcooling();
    w.Group(63);
    if (subcooled) w.Equation("EQL_Eqn63", s.TL_SUB + (s.DELTA_T_SUB - s.T));  // TL_SUB = T - DELTA_T_SUB
    w.Group(64);
    w.Equation("EQL_Eqn64", -1.0 + s.OUT_LIQ.FRAC);
    w.Group(65);
    if (s.OUT_VAP.ISCONNECTED.Logical()) {
        w.Equation("EQL_Eqn65", -1.0 + s.OUT_VAP.FRAC);
        for (auto c : Each(Intersect(*s.OUT_VAP.ComponentList(), *s.ComponentList()))) w.Equation("EQL_Eqn66", s.OUT_VAP.Z(c), s.Y(c));
        w.Equation("EQL_Eqn67", s.OUT_VAP.H, s.HV);
        w.Equation("EQL_Eqn68", s.OUT_VAP.P, s.P);
        if (vapour)
            w.Equation("EQL_Eqn70", s.OUT_VAP.T, s.TV_OUT);
        else
            w.Equation("EQL_Eqn69", s.OUT_VAP.T, s.T);
        w.Equation("EQL_Eqn71", 1.0, s.OUT_VAP.V * s.RHOV);
    } else {
        w.Equation("EQL_Eqn72", s.VF);  // no vapour product: no vapour
    }
    w.Group(66);
    auto liquidComponents = [&] { return Each(Intersect(*s.OUT_LIQ.ComponentList(), *s.ComponentList())); };
    if (phases == Phases::VaporLiquid) {
        for (auto c : liquidComponents()) w.Equation("EQL_Eqn73", s.OUT_LIQ.Z(c), s.X(c));
        if (subcooled)
            w.Equation("EQL_Eqn74", s.OUT_LIQ.H, s.HL_SUB);
        else
            w.Equation("EQL_Eqn75", s.OUT_LIQ.H, s.HL);
    } else if (phases == Phases::VaporLiquidFreeWater && subcooled) {
        // The liquid 1 share, 1 with no liquid at all.
        w.Equation("EQL_Eqn76", s.BETA_SUB + (-1.0 + s.LF2_SUB / (1e-10 + (s.LF1_SUB + s.LF2_SUB))));
        w.Equation("EQL_Eqn77", s.HL_SUB, s.BETA_SUB * s.HL1_SUB + (1 - s.BETA_SUB) * s.HL2_SUB);
        for (auto c : Each(*s.ComponentList()))
            w.Equation("EQL_Eqn78", s.X_SUB(c), s.BETA_SUB * s.X1_SUB(c) + (1 - s.BETA_SUB) * s.X2_SUB(c));
        for (auto c : liquidComponents()) w.Equation("EQL_Eqn79", s.OUT_LIQ.Z(c), s.X_SUB(c));
        w.Equation("EQL_Eqn80", s.OUT_LIQ.H, s.HL_SUB);
    } else if (phases == Phases::VaporLiquidFreeWater) {
        if (vapour)
            w.Equation("EQL_Eqn82", s.BETA + (-1.0 + s.LF2_EQ / (1e-10 + (s.LF1_EQ + s.LF2_EQ))));
        else
            w.Equation("EQL_Eqn81", s.BETA + (-1.0 + s.LF2 / (1e-10 + (s.LF1 + s.LF2))));
        w.Equation("EQL_Eqn83", s.HL, s.BETA * s.HL1 + (1 - s.BETA) * s.HL2);
        for (auto c : Each(*s.ComponentList())) w.Equation("EQL_Eqn84", s.X(c), s.BETA * s.X1(c) + (1 - s.BETA) * s.X2(c));
        for (auto c : liquidComponents()) w.Equation("EQL_Eqn85", s.OUT_LIQ.Z(c), s.X(c));
        w.Equation("EQL_Eqn86", s.OUT_LIQ.H, s.HL);
    }
}

void SubcoolingAndProducts(Walk& w, Condenser& s, const Options& o) {
    WithElement1(s.PLIQSUB, s.EQL_PLIQSUB_SET1, o.Subcooled(), [&](auto& f) { SubcooledLiquid(w, s, f); });
    WithElement1(s.PLWSUB, s.EQL_PLWSUB_SET1, o.SubcooledFreeWater(), [&](auto& f) { SubcooledFreeWater(w, s, f); });
    WithElement1(s.PVAPOUT, s.EQL_PVAPOUT_SET1, o.VapourOutlet(), [&](auto& f) { OutletVapour(w, s, f); });
    Products(w, s, o);
}

// ---- group 67: outlet balances ----

// The whole inflow at equilibrium: the vapour from below and every feed.
void EquilibriumBalances(Walk& w, Condenser& s, Phases phases, bool subcooled) {
    auto& in = s.IN_VAP;
    auto& eps = *s.EPS;
    auto inflow = [&] {
        return in.F + Sigma(
                          s.FON, [&](const char* j) -> auto& { return s.FON(j).F; });
    };
    for (auto i : Each(*s.ComponentList()))
        w.Equation("EQL_Eqn87", s.Z(i) * inflow(),
                   in.F * in.Z(i) + Sigma(s.FON, [&, i](const char* j) { return s.FON(j).F * s.FON(j).Z(i); }));
    const bool vapourProduct = s.OUT_VAP.ISCONNECTED.Logical();
    if (vapourProduct) w.Equation("EQL_Eqn88", s.OUT_VAP.F, s.VF * inflow());
    if (phases == Phases::VaporLiquid)
        w.Equation("EQL_Eqn89", s.OUT_LIQ.F, s.LF * inflow());
    else if (phases == Phases::VaporLiquidFreeWater && subcooled)
        w.Equation("EQL_Eqn90", s.OUT_LIQ.F, (s.LF1_SUB + s.LF2_SUB) * inflow());
    else if (phases == Phases::VaporLiquidFreeWater)
        w.Equation("EQL_Eqn91", s.OUT_LIQ.F, (s.LF1 + s.LF2) * inflow());
    auto fedEnthalpy = Sigma(s.FON, [&](const char* j) { return s.FON(j).F * s.FON(j).H; });
    if (vapourProduct)
        w.Equation("EQL_Eqn92", (s.OUT_LIQ.F + eps) * s.OUT_LIQ.H + (s.OUT_VAP.F + eps) * s.OUT_VAP.H,
                   (in.F + eps) * in.H + fedEnthalpy + s.Q);
    else
        w.Equation("EQL_Eqn93", (s.OUT_LIQ.F + eps) * s.OUT_LIQ.H, (in.F + eps) * in.H + fedEnthalpy + s.Q);
}

// The vapour thermal efficiency E: the share E of the vapour entering reaches equilibrium with all
// the liquid entering; the rest joins the vapour product unchanged and exchanges no heat.
void VapourEfficiencyBalances(Walk& w, Condenser& s, Phases phases) {
    auto& in = s.IN_VAP;
    auto& eps = *s.EPS;
    auto& E = s.EFF_THERMAL_VAP;
    auto feedFlows = [&](StringRange names) {
        return Sigma(
            names, [p = &s](const char* k) -> auto& { return p->FON(k).F; });
    };
    w.Equation("EQL_Eqn94", s.FL_IN, feedFlows(LiquidFeeds(s)) + Sigma(s.ONS, s.FL_ON));
    w.Equation("EQL_Eqn95", s.FV_IN, in.F + Sigma(s.ONS, s.FV_ON) + feedFlows(Each(s.ONSVAP)));
    for (auto i : Each(*s.ComponentList())) {
        // The component flow of the vapour entering.
        auto vapourIn = [&] {
            return in.F * in.Z(i) + Sigma(s.ONS, [&, i](const char* j) { return s.FV_ON(j) * s.Y_ON(i, j); }) +
                   Sigma(s.ONSVAP, [&, i](const char* j) { return s.FON(j).F * s.FON(j).Z(i); });
        };
        w.Equation("EQL_Eqn96", s.Z_EQ(i) * (E * s.FV_IN + s.FL_IN),
                   E * vapourIn() + Sigma(LiquidFeeds(s), [&, i](const char* j) { return s.FON(j).F * s.FON(j).Z(i); }) +
                       Sigma(s.ONS, [&, i](const char* j) { return s.FL_ON(j) * s.X_ON(i, j); }));
        w.Equation("EQL_Eqn97", s.OUT_VAP.F * s.Y(i), s.FV_OUT_EQ * s.Y_EQ(i) + (1 - E) * vapourIn());
    }
    auto flashedVapourH = [&] { return Sigma(s.ONS, [&](const char* j) { return s.FV_ON(j) * s.HV_ON(j); }); };
    auto vapourFeedsH = [&] { return Sigma(s.ONSVAP, [&](const char* j) { return s.FON(j).F * s.FON(j).H; }); };
    w.Equation("EQL_Eqn98", (s.OUT_LIQ.F + eps) * s.HL + (s.FV_OUT_EQ + eps) * s.HV_EQ,
               E * ((in.F + eps) * in.H + flashedVapourH() + vapourFeedsH()) + Sigma(LiquidFeeds(s), [&](const char* j) {
                   return s.FON(j).F * s.FON(j).H;
               }) + (Sigma(s.ONS, [&](const char* j) { return s.FL_ON(j) * s.HL_ON(j); }) + s.Q));
    w.Equation("EQL_Eqn99", s.FV_OUT_EQ, s.VF_EQ * (E * s.FV_IN + s.FL_IN));
    w.Equation("EQL_Eqn100", s.OUT_VAP.F, s.FV_OUT_EQ + (1 - E) * s.FV_IN);
    w.Equation("EQL_Eqn101", s.OUT_VAP.F * s.HV, s.FV_OUT_EQ * s.HV_EQ + (1 - E) * (in.F * in.H + flashedVapourH() + vapourFeedsH()));
    // The liquid product is the equilibrium liquid.
    if (phases == Phases::VaporLiquid) {
        w.Equation("EQL_Eqn102", s.OUT_LIQ.F, s.LF_EQ * (s.FL_IN + E * s.FV_IN));
        for (auto i : Each(*s.ComponentList())) w.Equation("EQL_Eqn103", s.X(i), s.X_EQ(i));
        w.Equation("EQL_Eqn104", s.HL, s.HL_EQ);
        w.Equation("EQL_Eqn105", s.RHOL, s.RHOL_EQ);
    } else if (phases == Phases::VaporLiquidFreeWater) {
        w.Equation("EQL_Eqn106", s.OUT_LIQ.F, (s.LF1_EQ + s.LF2_EQ) * (E * s.FV_IN + s.FL_IN));
        for (auto i : Each(*s.ComponentList())) w.Equation("EQL_Eqn107", s.X1(i), s.X1_EQ(i));
        w.Equation("EQL_Eqn108", s.HL1, s.HL1_EQ);
        w.Equation("EQL_Eqn109", s.RHOL1, s.RHOL1_EQ);
        for (auto i : Each(*s.ComponentList())) w.Equation("EQL_Eqn110", s.X2(i), s.X2_EQ(i));
        w.Equation("EQL_Eqn111", s.HL2, s.HL2_EQ);
        w.Equation("EQL_Eqn112", s.RHOL2, s.RHOL2_EQ);
    }
}

void OutletBalances(Walk& w, Condenser& s, const Options& o) {
    w.Group(67);
    if (o.VapourOutlet())
        VapourEfficiencyBalances(w, s, o.phases);
    else
        EquilibriumBalances(w, s, o.phases, o.Subcooling());
}

// ---- group 68: the vapour entering, for the Murphree efficiency ----

// The vapour entering is that from below, the vapour part of the feeds flashed on the stage and the
// vapour feeds; its composition goes to the flash in force. Any phases but the two-phase ones count
// as free water; a flash the configuration lacks gets no link. The flash takes it as "YIN" (the
// flashes of the mixed inflow hold the mixed inflow in "Z").
void EnteringVapour(Walk& w, Condenser& s, const Options& o) {
    w.Group(68);
    if (!o.Murphree()) return;
    const auto entering = kestrel::column::EnteringVapourMembers::Of(s, s.IN_VAP, s.ONSVAP);
    kestrel::column::EnteringVapourFlow(w, entering, "EQL_Eqn113");
    kestrel::column::EnteringVapourComposition(w, entering, "EQL_Eqn114");
    const bool twoPhase = o.TwoPhase();
    const bool vapour = o.VapourOutlet();
    if (!vapour && twoPhase)
        WithElement1(s.PFLASH2, s.EQL_PFLASH2_SET1, [&](EQL_PROPS_FLASH2_EXT& f) { Tie(w, f, s).Each(68, "EQL_Eqn115", f.YIN, s.Y_HYT); });
    else if (!vapour)
        WithElement1(s.PFLASH2W, s.EQL_PFLASH2W_SET1,
                     [&](EQL_PROPS_FLASH2W_EXT& f) { Tie(w, f, s).Each(68, "EQL_Eqn116", f.YIN, s.Y_HYT); });
    else if (twoPhase)
        WithElement1(s.PFLASH2EQ, s.EQL_PFLASH2EQ_SET1, [&](EQL_PROPS_FLASH2& f) { Tie(w, f, s).Each(68, "EQL_Eqn117", f.YIN, s.Y_HYT); });
    else
        WithElement1(s.PFLASH2WEQ, s.EQL_PFLASH2WEQ_SET1,
                     [&](EQL_PROPS_FLASH2W& f) { Tie(w, f, s).Each(68, "EQL_Eqn118", f.YIN, s.Y_HYT); });
}

// ---- groups 69 to 75: the liquid product's volume and state, the pressure drop ----

constexpr int kPositiveDropSite = 147303696;

void LiquidProductAndPressure(Walk& w, Condenser& s, const Options& o) {
    const bool subcooled = o.Subcooling();
    auto& out = s.OUT_LIQ;
    // The liquid product's molar volume; with free water its density mixes the two liquids by
    // their molar volumes.
    w.Group(69);
    if (o.FreeWater()) {
        if (subcooled) {
            w.Equation("EQL_Eqn119", 1.0, s.RHOL_SUB * (s.BETA_SUB / s.RHOL1_SUB + (1.0 - s.BETA_SUB) / s.RHOL2_SUB));
            w.Equation("EQL_Eqn120", 1.0, out.V * s.RHOL_SUB);
        } else {
            w.Equation("EQL_Eqn121", 1.0, s.RHOL * (s.BETA / s.RHOL1 + (1.0 - s.BETA) / s.RHOL2));
            w.Equation("EQL_Eqn122", 1.0, out.V * s.RHOL);
        }
    } else if (subcooled) {
        w.Equation("EQL_Eqn123", 1.0, out.V * s.RHOL_SUB);
    } else {
        w.Equation("EQL_Eqn124", 1.0, out.V * s.RHOL);
    }
    w.Group(70);
    w.Equation("EQL_Eqn125", out.P, s.P);
    w.Group(71);
    if (subcooled)
        w.Equation("EQL_Eqn126", out.T, s.TL_SUB);
    else
        w.Equation("EQL_Eqn127", out.T, s.T);
    // The stage is P_DIFF below the vapour inlet; the whole drop drives the vapour, which passes an
    // orifice: C0 F (F + EPS) = max(P_DIFFV, 0) RHOVIN.
    w.Group(72);
    w.Equation("EQL_Eqn128", s.P + (s.P_DIFF - s.IN_VAP.P));
    w.Group(73);
    w.Equation("EQL_Eqn129", s.P_DIFFV, s.P_DIFF);
    w.Group(74);
    w.Equation("EQL_Eqn130", s.P_DIFFVP * s.RHOVIN, s.IN_VAP.F * (s.IN_VAP.F + *s.EPS) * s.C0);
    w.Group(75);
    kestrel::column::PositivePart(w, "EQL_Eqn131", kPositiveDropSite, s.P_DIFFV, *s.ZERO, *s.LARGE, s.P_DIFFVP);
}

// ---- groups 76 to 82: the feeds flashed on the stage, the products' mass flows ----

void FeedsAndMassFlows(Walk& w, Condenser& s, const Options& o) {
    kestrel::column::FlashedFeeds(w, kestrel::column::FeedGroup::On(s), o.phases,
                                  {.splitGroup = 76,
                                   .split = {.fl = "EQL_Eqn132", .fv = "EQL_Eqn133", .h = "EQL_Eqn134", .p = "EQL_Eqn135"},
                                   .flashGroup = 80,
                                   .twoPhase = {.t = "EQL_Eqn136",
                                                .p = "EQL_Eqn137",
                                                .z = "EQL_Eqn138",
                                                .y = "EQL_Eqn139",
                                                .x = "EQL_Eqn140",
                                                .hl = "EQL_Eqn141",
                                                .hv = "EQL_Eqn142",
                                                .h = "EQL_Eqn143",
                                                .lf = "EQL_Eqn144",
                                                .vf = "EQL_Eqn145"},
                                   .freeWater = {.t = "EQL_Eqn146",
                                                 .p = "EQL_Eqn147",
                                                 .z = "EQL_Eqn148",
                                                 .y = "EQL_Eqn149",
                                                 .x = "EQL_Eqn150",
                                                 .beta = "EQL_Eqn151",
                                                 .lf = "EQL_Eqn156",
                                                 .vf = "EQL_Eqn152",
                                                 .hl = "EQL_Eqn153",
                                                 .hv = "EQL_Eqn154",
                                                 .h = "EQL_Eqn155"}});
    w.Group(81);
    if (s.OUT_VAP.ISCONNECTED.Logical()) w.Equation("EQL_Eqn157", s.FMV_OUT, s.OUT_VAP.F * s.MWV);
    w.Group(82);
    w.Equation("EQL_Eqn158", s.FML_OUT, s.OUT_LIQ.F * s.MWL);
}

// ---- groups 83 to 86: the duty, the molar weights, the heat-transfer coefficient ----

constexpr int kDutyLimitSite = 147306192;
constexpr int kSubcooledDutyLimitSite = 147306320;
constexpr int kSubcooledLogMeanSite = 147307472;
constexpr int kLogMeanSite = 147307600;

// The duty laws of the condensers (models/column/heat_duty.h), the process at the subcooled
// temperature when the liquid is subcooled (but for an evaporating medium); the heat ports are tied
// only when the heat outlet is connected.
void Duty(Walk& w, Condenser& s, const Options& o) {
    using namespace kestrel::column;
    w.Group(83);
    if (o.VapourOutlet()) w.Equation("EQL_Eqn159", s.T, s.T_EQ);
    w.Group(84);
    const bool outlet = s.OUT_HS.ISCONNECTED.Logical();
    auto ports = [&](const char* name) { return outlet ? name : nullptr; };
    if (o.heating == CondenserHeating::ConstantDuty) {
        const bool plain = o.subcooled == YesNo::No;
        const common::HeatExchange h = common::HeatExchange::Of(s, plain ? s.T : s.TL_SUB);
        common::LimitedDuty(w, h.Limits(), plain ? "EQL_Eqn160" : "EQL_Eqn161", plain ? kDutyLimitSite : kSubcooledDutyLimitSite, s.Q);
        // The ports carry the specified duty.
        if (outlet) common::HeatPortBalance(w, "EQL_Eqn162", s.OUT_HS, s.IN_HS, s.QR);
    } else if (o.heating == CondenserHeating::ConstantTemperature) {
        if (o.Subcooling())
            common::ConstantTemperatureDuty(w, common::HeatExchange::Of(s, s.TL_SUB),
                                            {.specified = "EQL_Eqn163", .transfer = "EQL_Eqn164", .ports = ports("EQL_Eqn166")});
        else
            common::ConstantTemperatureDuty(w, common::HeatExchange::Of(s, s.T),
                                            {.specified = "EQL_Eqn163", .transfer = "EQL_Eqn165", .ports = ports("EQL_Eqn166")});
    } else if (o.heating == CondenserHeating::LMTD) {
        // The process from the vapour inlet to the liquid product.
        if (o.Subcooling())
            common::LogMeanDuty(w, common::HeatExchange::Of(s),
                                {.specified = "EQL_Eqn167",
                                 .transfer = "EQL_Eqn168",
                                 .medium = "EQL_Eqn169",
                                 .logMean = "EQL_Eqn170",
                                 .site = kSubcooledLogMeanSite,
                                 .ports = ports("EQL_Eqn172")},
                                s.IN_VAP.T, s.TL_SUB);
        else
            common::LogMeanDuty(w, common::HeatExchange::Of(s),
                                {.specified = "EQL_Eqn167",
                                 .transfer = "EQL_Eqn168",
                                 .medium = "EQL_Eqn169",
                                 .logMean = "EQL_Eqn171",
                                 .site = kLogMeanSite,
                                 .ports = ports("EQL_Eqn172")},
                                s.IN_VAP.T, s.T);
    } else if (o.heating == CondenserHeating::Evaporating) {
        common::EvaporatingDuty(w, common::HeatExchange::Of(s),
                                {.specified = "EQL_Eqn173",
                                 .transfer = "EQL_Eqn174",
                                 .latent = "EQL_Eqn175",
                                 .duty = "EQL_Eqn176",
                                 .ports = ports("EQL_Eqn177")});
    }
    // Any other option: no duty statement.
}

// With the vapour thermal efficiency E the vapour product is the equilibrium vapour of the share E
// of the vapour entering and all the liquid, plus the rest of the vapour: E VF = VF_EQ (1 - (1 - E)
// VF) in fractions of the stage's inflow.
void MolarWeights(Walk& w, Condenser& s, const Options& o) {
    w.Group(85);
    const bool vapour = o.VapourOutlet();
    const bool subcooled = o.Subcooling();
    auto& E = s.EFF_THERMAL_VAP;
    auto vapourFraction = [&](const char* name) { w.Equation(name, E * s.VF, s.VF_EQ * (1.0 - (1 - E) * s.VF)); };
    if (o.TwoPhase()) {
        if (vapour) {
            w.Equation("EQL_Eqn178", s.MWL, s.MWL_EQ);
            vapourFraction("EQL_Eqn179");
            w.Equation("EQL_Eqn180", s.LF + (-1.0 + s.VF));
        } else if (subcooled) {
            w.Equation("EQL_Eqn181", s.MWL, s.MWL_SUB);
        }
        w.Equation("EQL_Eqn182", s.MW, s.VF * s.MWV + s.LF * s.MWL);
    } else if (o.FreeWater()) {
        if (vapour) {
            vapourFraction("EQL_Eqn183");
            w.Equation("EQL_Eqn184", s.MWL, s.BETA * s.MWL1_EQ + (1.0 - s.BETA) * s.MWL2_EQ);
        } else if (subcooled) {
            w.Equation("EQL_Eqn185", s.MWL, s.BETA_SUB * s.MWL1_SUB + (1.0 - s.BETA_SUB) * s.MWL2_SUB);
        } else {
            w.Equation("EQL_Eqn186", s.MWL, s.BETA * s.MWL1 + (1.0 - s.BETA) * s.MWL2);
        }
        w.Equation("EQL_Eqn187", s.LF + (-1.0 + s.VF));
        w.Equation("EQL_Eqn188", s.MW, s.VF * s.MWV + s.LF * s.MWL);
    }
}

void Coefficient(Walk& w, Condenser& s, const Options& o) {
    w.Group(86);
    const bool logMean = o.heating == CondenserHeating::LMTD;
    kestrel::column::UaLaw(w, kestrel::common::CoefficientLaw::Of(s, s.IN_VAP.F, kestrel::common::CoefficientChoice::Of(s, logMean)));
}

}  // namespace

void EQL_CONDENSERZUK::Equations(Walk& w) {
    const Options o = Options::Of(*this);
    FlashLinks(w, *this, o);
    SubcoolingAndProducts(w, *this, o);
    OutletBalances(w, *this, o);
    EnteringVapour(w, *this, o);
    LiquidProductAndPressure(w, *this, o);
    FeedsAndMassFlows(w, *this, o);
    Duty(w, *this, o);
    MolarWeights(w, *this, o);
    Coefficient(w, *this, o);
}
