// The equation statements of the reboiler stage, in the order of its equation section: one walk for
// both passes (counting with incidence, and emission). Group k of a statement is the stored group
// base + k, k = 1 to 83; every block below sets the groups of its own statements, and the blocks run
// in the fixed order of the section:
//
//   1-24    links of the stage's flashes (equilibrium flash, Murphree entering vapour, liquid)
//   25-27   phase holdups and volumes, the overall holdup, the component balances
//   28-29   energy balance and the thermal-efficiency bypass flows
//   30-36   the non-equilibrium vapour's properties and the vapour leaving the stage
//   37-43   the vapour outlet port
//   44-54   the liquid thermal efficiency and the bottoms outlet
//   55-60   component holdups, internal energy, liquid head and outlet pressures
//   61-62   liquid volume and draw fractions
//   63-64   heating duty and heat loss to the environment
//   65-73   overflows, draws, free water and relief
//   74-83   feeds from above and on-stage feeds
#include "frame/expr/tie.h"
#include "models/column/parts/column_draw_equations.h"
#include "models/column/parts/column_feed_equations.h"
#include "models/column/parts/column_holdup_equations.h"
#include "models/column/parts/column_liquid_outlet_equations.h"
#include "models/column/parts/column_lists.h"
#include "models/column/parts/column_pressure_equations.h"
#include "models/column/parts/column_relief_equations.h"
#include "models/column/parts/column_stage_equations.h"
#include "models/column/reboilerzuk.h"
#include "models/column/reboilerzuk_options.h"
#include "models/column/stagezuk_options.h"
#include "models/common/heat_duty.h"
#include "models/common/phases.h"
#include "models/common/vessel_calls.h"
#include "models/common/yes_no.h"

namespace common = kestrel::common;

using namespace kestrel::expr;
using kestrel::HeatingOption;
using kestrel::Phases;
using kestrel::column::ThermalEfficiency;
using namespace kestrel::column;

namespace {

using Reboiler = EQL_REBOILERZUK;
using Options = ReboilerZukOptions;
using kestrel::WithElement1;

// ---- groups 1 to 24: flash links ----

// The vapour entering the reboiler is that of its side feeds: the vapour of the flashed ones
// ("ONS") and the vapour feeds ("ONSVAP"). With the Murphree efficiency the flash in force gets its
// flow-weighted composition (23), for every component of the stage.
template <class Flash, class Fractions>
void EnteringVapour(Walk& w, Reboiler& r, const char* name, Flash&, Fractions& entering) {
    for (auto c : Each(*r.ComponentList())) {
        auto flashedFlow = Sigma(
            r.ONS, [p = &r](const char* o) -> auto& { return p->FV_ON(o); });
        auto feedFlow = Sigma(
            r.ONSVAP, [p = &r](const char* k) -> auto& { return p->FON(k).F; });
        auto flashed = Sigma(r.ONS, [p = &r, c](const char* o) { return p->FV_ON(o) * p->Y_ON(c, o); });
        auto feeds = Sigma(r.ONSVAP, [p = &r, c](const char* k) { return p->FON(k).F * p->FON(k).Z(c); });
        w.Equation(name, entering(c) * (flashedFlow + feedFlow), flashed + feeds);
    }
}

void FlashLinks(Walk& w, Reboiler& r, const Options& o) {
    const bool twoPhase = o.phases == Phases::VaporLiquid;
    const bool freeWater = o.phases == Phases::VaporLiquidFreeWater;
    const bool atEquilibrium = o.thermal == ThermalEfficiency::None;

    EquilibriumFlashLinks(w, r, twoPhase, freeWater, atEquilibrium);

    w.Group(23);
    if (o.MurphreeOfFeeds()) {
        // Any phase set but the two-phase one is taken for free water; a flash that does not exist
        // gets no link.
        if (atEquilibrium && twoPhase)
            WithElement1(r.PFLASH2, r.EQL_PFLASH2_SET1, [&](EQL_PROPS_FLASH2_EXT& f) { EnteringVapour(w, r, "EQL_Eqn23", f, f.Z); });
        else if (atEquilibrium)
            WithElement1(r.PFLASH2W, r.EQL_PFLASH2W_SET1, [&](EQL_PROPS_FLASH2W_EXT& f) { EnteringVapour(w, r, "EQL_Eqn24", f, f.Z); });
        else if (twoPhase)
            WithElement1(r.PFLASH2EQ, r.EQL_PFLASH2EQ_SET1, [&](EQL_PROPS_FLASH2& f) { EnteringVapour(w, r, "EQL_Eqn25", f, f.YIN); });
        else
            WithElement1(r.PFLASH2WEQ, r.EQL_PFLASH2WEQ_SET1, [&](EQL_PROPS_FLASH2W& f) { EnteringVapour(w, r, "EQL_Eqn26", f, f.YIN); });
    }

    // The liquid's properties from the flash in force: the outlet liquid's at equilibrium, the
    // equilibrium liquid's with a thermal efficiency. A free-water stage's mass density is mixed (58).
    w.Group(24);
    if (atEquilibrium) {
        WithElement1(r.PFLASH2, r.EQL_PFLASH2_SET1, twoPhase, [&](EQL_PROPS_FLASH2_EXT& f) {
            Tie tie(w, f, r);
            tie(24, "EQL_Eqn27", f.RHOML, r.RHOML);
            tie(24, "EQL_Eqn28", f.RHOL, r.RHOL);
            tie(24, "EQL_Eqn29", f.MWL, r.MWL);
        });
        WithElement1(r.PFLASH2W, r.EQL_PFLASH2W_SET1, freeWater, [&](EQL_PROPS_FLASH2W_EXT& f) {
            Tie tie(w, f, r);
            tie(24, "EQL_Eqn30", f.RHOL1, r.RHOL1);
            tie(24, "EQL_Eqn31", f.RHOL2, r.RHOL2);
            tie(24, "EQL_Eqn32", f.MWL1, r.MWL1);
            tie(24, "EQL_Eqn33", f.MWL2, r.MWL2);
        });
    } else {
        WithElement1(r.PFLASH2EQ, r.EQL_PFLASH2EQ_SET1, twoPhase, [&](EQL_PROPS_FLASH2& f) {
            Tie tie(w, f, r);
            tie(24, "EQL_Eqn34", f.RHOML, r.RHOML_EQ);
            tie(24, "EQL_Eqn35", f.RHOL, r.RHOL_EQ);
            tie(24, "EQL_Eqn36", f.MWL, r.MWL_EQ);
        });
        WithElement1(r.PFLASH2WEQ, r.EQL_PFLASH2WEQ_SET1, freeWater, [&](EQL_PROPS_FLASH2W& f) {
            Tie tie(w, f, r);
            tie(24, "EQL_Eqn37", f.RHOL1, r.RHOL1_EQ);
            tie(24, "EQL_Eqn38", f.RHOL2, r.RHOL2_EQ);
            tie(24, "EQL_Eqn39", f.MWL1, r.MWL1_EQ);
            tie(24, "EQL_Eqn40", f.MWL2, r.MWL2_EQ);
        });
    }
}

// ---- groups 25 to 27: holdups and volumes, the component balances ----

// The holdup of each phase from its fraction, its volume and its density; with free water "BETA" is
// liquid 1's share of the liquid, and the vessel holds the three phases at their molar volumes.
void HoldupsAndBalances(Walk& w, Reboiler& r, const Options& o) {
    w.Group(25);
    const HoldupMembers h = HoldupMembers::Of(r);
    const Phases phases = o.phases;
    if (phases == Phases::VaporLiquid) {
        OneLiquidHoldups(w, h,
                         {.holdup = "EQL_Eqn41",
                          .liquidFraction = "EQL_Eqn42",
                          .liquidVolume = "EQL_Eqn43",
                          .vapourVolume = "EQL_Eqn44",
                          .volume = "EQL_Eqn45"});
    } else if (phases == Phases::VaporLiquidFreeWater) {
        LiquidSplit(w, h, *r.ComponentList(), {.beta = "EQL_Eqn46", .x = "EQL_Eqn47", .hl = "EQL_Eqn48"});
        TwoLiquidHoldups(w, h,
                         {.holdup = "EQL_Eqn49",
                          .liquid = "EQL_Eqn50",
                          .liquidFraction = "EQL_Eqn51",
                          .liquid1Fraction = "EQL_Eqn52",
                          .liquid2Fraction = "EQL_Eqn53",
                          .molecularWeight = "EQL_Eqn54",
                          .liquid1Volume = "EQL_Eqn55",
                          .liquid2Volume = "EQL_Eqn56",
                          .density = "EQL_Eqn57",
                          .massDensity = "EQL_Eqn58",
                          .vapourVolume = "EQL_Eqn59",
                          .liquidVolume = "EQL_Eqn60"});
        w.Equation("EQL_Eqn61", r.V, r.M * (r.LF1 / r.RHOL1 + r.LF2 / r.RHOL2 + r.VF / r.RHOV));
    }
    w.Group(26);
    w.Equation("EQL_Eqn62", r.M, Sigma(*r.ComponentList(), r.MC));
    // Accumulation plus outflows less inflows: the liquid from above, every side feed whole and the
    // liquid of the feeds from above come in.
    w.Group(27);
    const BalanceTerms<Reboiler> t{r};
    for (auto c : Each(*r.ComponentList())) {
        auto inflow = r.IN_LIQ.F * r.IN_LIQ.Z(c) + t.Feeds(c) + t.Above(c);
        w.Equation("EQL_Eqn63", t.Relief(c) + t.Accumulation(c) + (r.FV_OUT * r.Y(c) + (r.FL_OUT * r.X(c) - inflow)));
    }
}

// ---- groups 28 and 29: energy balance and bypass flows ----

void EnergyBalance(Walk& w, Reboiler& r) {
    w.Group(28);
    const BalanceTerms<Reboiler> t{r};
    auto net = r.Q - r.QENV + r.IN_LIQ.F * r.IN_LIQ.H - r.FL_OUT * r.HL - r.FV_OUT * r.HV + t.FeedEnthalpy() + t.AboveEnthalpy();
    w.Equation("EQL_Eqn64", t.EnergyAccumulation() + (t.ReliefFlow() * r.HV - net));
}

// The share 1 - efficiency of the phase that the efficiency concerns bypasses the equilibrium: of
// the vapour entering (the flashed feeds' vapour, the vapour feeds) or of the liquid entering (the
// inlet, the flashed feeds' liquid, the feeds above' liquid, the liquid feeds).
void Bypass(Walk& w, Reboiler& r, ThermalEfficiency efficiency) {
    w.Group(29);
    auto feedFlows = [&](StringRange names) {
        return Sigma(
            names, [p = &r](const char* k) -> auto& { return p->FON(k).F; });
    };
    switch (efficiency) {
        case ThermalEfficiency::Vapor: {
            auto flashed = Sigma(r.ONS, r.FV_ON);
            w.Equation("EQL_Eqn65", r.FV_BYPASS, (1.0 - r.EFF_THERMAL_VAP) * (flashed + feedFlows(Each(r.ONSVAP))));
            w.Equation("EQL_Eqn66", r.FL_BYPASS);
            break;
        }
        case ThermalEfficiency::Liquid: {
            auto flashed = Sigma(r.ONS, r.FL_ON);
            auto above = Sigma(r.ABOVES, r.FL_AB);
            w.Equation("EQL_Eqn67", r.FL_BYPASS, (1.0 - r.EFF_THERMAL_LIQ) * (r.IN_LIQ.F + flashed + (above + feedFlows(LiquidFeeds(r)))));
            w.Equation("EQL_Eqn68", r.FV_BYPASS);
            break;
        }
        case ThermalEfficiency::None:
            w.Equation("EQL_Eqn69", r.FV_BYPASS);
            w.Equation("EQL_Eqn70", r.FL_BYPASS);
            break;
        case ThermalEfficiency::Other: break;
    }
}

// ---- groups 30 to 36: the vapour leaving the stage ----

// With a vapour efficiency the vapour leaving mixes the equilibrium vapour with the bypass, at the
// bypass's enthalpy and composition ("EPS" keeps the composition defined without flow), and has its
// properties at its own temperature "TV_OUT"; with a liquid efficiency it is the equilibrium vapour.
void VapourLeaving(Walk& w, Reboiler& r, ThermalEfficiency efficiency) {
    WithElement1(r.PVAPOUT, r.EQL_PVAPOUT_SET1, efficiency == ThermalEfficiency::Vapor, [&](EQL_PROPS_VAPOR& m) {
        Tie tie(w, m, r);
        tie(30, "EQL_Eqn71", m.T, r.TV_OUT);
        tie(31, "EQL_Eqn72", m.P, r.P);
        tie.Each(32, "EQL_Eqn73", m.Z, r.Y);
        tie(33, "EQL_Eqn74", m.HV, r.HV);
        tie(34, "EQL_Eqn75", m.RHOV, r.RHOV);
        tie(35, "EQL_Eqn76", m.MWV, r.MWV);
    });
    w.Group(36);
    if (efficiency == ThermalEfficiency::Vapor) {
        w.Equation("EQL_Eqn77", r.FV_OUT, r.FV_OUT_EQ + r.FV_BYPASS);
        auto flashedH = Sigma(r.ONS, [&](const char* o) { return r.FV_ON(o) * r.HV_ON(o); });
        auto feedsH = Sigma(r.ONSVAP, [&](const char* k) { return r.FON(k).F * r.FON(k).H; });
        w.Equation("EQL_Eqn78", r.FV_OUT * r.HV, r.FV_OUT_EQ * r.HV_EQ + (1 - r.EFF_THERMAL_VAP) * (flashedH + feedsH));
        for (auto c : Each(*r.ComponentList())) {
            auto flashed = Sigma(r.ONS, [&](const char* o) { return r.FV_ON(o) * r.Y_ON(c, o); });
            auto feeds = Sigma(r.ONSVAP, [&](const char* k) { return r.FON(k).F * r.FON(k).Z(c); });
            w.Equation("EQL_Eqn79", (r.FV_OUT + *r.EPS) * r.Y(c),
                       (r.FV_OUT_EQ + *r.EPS) * r.Y_EQ(c) + (1 - r.EFF_THERMAL_VAP) * (flashed + feeds));
        }
    } else if (efficiency == ThermalEfficiency::Liquid) {
        w.Equation("EQL_Eqn80", r.FV_OUT, r.FV_OUT_EQ);
        for (auto c : Each(*r.ComponentList())) w.Equation("EQL_Eqn81", r.Y(c), r.Y_EQ(c));
        w.Equation("EQL_Eqn82", r.HV, r.HV_EQ);
        w.Equation("EQL_Eqn83", r.RHOV, r.RHOV_EQ);
        w.Equation("EQL_Eqn84", r.MWV, r.MWV_EQ);
        w.Equation("EQL_Eqn85", r.TV_OUT, r.T_EQ);
    }
}

void BypassAndVapourLeaving(Walk& w, Reboiler& r, const Options& o) {
    Bypass(w, r, o.thermal);
    VapourLeaving(w, r, o.thermal);
}

// ---- groups 37 to 43: the vapour outlet ----

// The outlet carries the stage's vapour less the vapour draws; with feeds above, also the feeds'
// vapour, and a property sub-model of its own gives the mixture's state. Without, the outlet has the
// stage vapour's state at the temperature of the phase that leaves.
void VapourOutlet(Walk& w, Reboiler& r, const Options& o) {
    auto& out = r.OUT_VAP;
    const bool feedsAbove = o.feedsAbove;
    WithElement1(r.PVAPOUT2, r.EQL_PVAPOUT2_SET1, feedsAbove, [&](EQL_PROPS_VAPOR& m) {
        Tie tie(w, m, out);
        tie(37, "EQL_Eqn86", m.T, out.T);
        tie(38, "EQL_Eqn87", m.P, r.P);
        tie.Each(39, "EQL_Eqn88", m.Z, out.Z);
        tie(40, "EQL_Eqn89", m.HV, out.H);
        tie(41, "EQL_Eqn90", m.RHOV, r.RHO_OUT_VAP);
        tie(42, "EQL_Eqn91", m.MWV, r.MW_OUT_VAP);
    });
    w.Group(43);
    auto drawn = [&] {
        return Sigma(
            r.VAPDRAW, [p = &r](const char* d) -> auto& { return p->VAPDRAW(d).F; });
    };
    if (feedsAbove) {
        auto feedVapour = Sigma(
            r.ABOVES, [p = &r](const char* a) -> auto& { return p->FV_AB(a); });
        w.Equation("EQL_Eqn92", out.F + (drawn() - (r.FV_OUT + feedVapour)));
        for (auto c : Each(*r.ComponentList())) {
            auto carried = Sigma(r.ABOVES, [p = &r, c](const char* a) { return p->FV_AB(a) * p->Y_AB(c, a); });
            w.Equation("EQL_Eqn93", out.F * out.Z(c), (r.FV_OUT - drawn()) * r.Y(c) + carried);
        }
        auto carriedH = Sigma(r.ABOVES, [p = &r](const char* a) { return p->FV_AB(a) * p->HV_AB(a); });
        w.Equation("EQL_Eqn94", (out.F + *r.EPS) * out.H, (r.FV_OUT - drawn()) * r.HV + carriedH);
        w.Equation("EQL_Eqn95", 1.0, out.V * r.RHO_OUT_VAP);
        return;
    }
    switch (o.thermal) {
        case ThermalEfficiency::Vapor: w.Equation("EQL_Eqn96", out.T, r.TV_OUT); break;
        case ThermalEfficiency::Liquid: w.Equation("EQL_Eqn97", out.T, r.T_EQ); break;
        case ThermalEfficiency::None:
        case ThermalEfficiency::Other: w.Equation("EQL_Eqn98", out.T, r.T); break;
    }
    w.Equation("EQL_Eqn99", out.F + (drawn() - r.FV_OUT));
    for (auto c : Each(Intersect(*out.ComponentList(), *r.ComponentList()))) w.Equation("EQL_Eqn100", out.Z(c), r.Y(c));
    w.Equation("EQL_Eqn101", out.H, r.HV);
    w.Equation("EQL_Eqn102", 1.0, out.V * r.RHOV);
}

// ---- groups 44 to 54: the liquid leaving and the bottoms outlet ----

// The liquid leaving with a thermal efficiency (models/column/column_liquid_outlet_equations.h);
// the bottoms' temperature; the bottoms carry liquid 1 when the free water is drawn apart and the
// whole liquid otherwise, and with the liquid draws, their overflows (and the water draw with its
// overflow) take all the liquid leaving; the phase fractions out of equilibrium.
void LiquidOutlet(Walk& w, Reboiler& r, const Options& o) {
    const ThermalEfficiency efficiency = o.thermal;
    WithElement1(r.PLIQOUT, r.EQL_PLIQOUT_SET1, efficiency == ThermalEfficiency::Liquid, [&](EQL_PROPS_LIQUID& m) {
        Tie tie(w, m, r);
        tie(44, "EQL_Eqn103", m.T, r.TL_OUT);
        tie(45, "EQL_Eqn104", m.P, r.P);
        tie.Each(46, "EQL_Eqn105", m.Z, r.X);
        tie(47, "EQL_Eqn106", m.HL, r.HL);
        tie(48, "EQL_Eqn107", m.RHOL, r.RHOL);
        tie(49, "EQL_Eqn108", m.MWL, r.MWL);
        tie(50, "EQL_Eqn109", m.RHOML, r.RHOML);
    });
    LiquidLeaving(w, r, efficiency, 51,
                  {.mixing = {.flow = "EQL_Eqn110", .hl = "EQL_Eqn111", .x = "EQL_Eqn112"},
                   .equilibrium = {.x = "EQL_Eqn113",
                                   .flow = "EQL_Eqn114",
                                   .t = "EQL_Eqn115",
                                   .rhol = "EQL_Eqn116",
                                   .rhoml = "EQL_Eqn117",
                                   .hl = "EQL_Eqn118",
                                   .mwl = "EQL_Eqn119"}});
    auto& bottoms = r.OUT_B;
    w.Group(52);
    LiquidOutletTemperature(w, r, bottoms.T, efficiency, {.liquid = "EQL_Eqn120", .vapour = "EQL_Eqn121", .stage = "EQL_Eqn122"});
    w.Group(53);
    if (r.OUT_WD.ISCONNECTED.Logical()) {
        LiquidOutflow(w, r, bottoms, true, "EQL_Eqn123");
        CarriedLiquid(w, r, bottoms, true, {.h = "EQL_Eqn124", .z = "EQL_Eqn125", .density = "EQL_Eqn126"});
    } else {
        LiquidOutflow(w, r, bottoms, false, "EQL_Eqn127");
        CarriedLiquid(w, r, bottoms, false, {.h = "EQL_Eqn128", .z = "EQL_Eqn129", .density = "EQL_Eqn130"});
    }
    w.Group(54);
    PhaseFractionEfficiency(w, r, o.phases, efficiency,
                            {.oneLiquid = {.vapour = "EQL_Eqn131", .liquid = "EQL_Eqn132", .sum = "EQL_Eqn133"},
                             .twoLiquids = {.vapour = "EQL_Eqn134", .liquids = "EQL_Eqn135", .split = "EQL_Eqn136", .sum = "EQL_Eqn137"}});
}

// ---- groups 55 to 60: holdups, internal energy, liquid head and outlet pressures ----

// The bottoms leave at the stage's pressure and the head of the liquid above them, where asked
// for; the vapour at the stage's pressure, all of it (draw fraction 1).
void HoldupsEnergyAndPressures(Walk& w, Reboiler& r, const Options& o) {
    ComponentHoldupsAndEnergy(w, r, o.equipment, 55,
                              {.holdups = "EQL_Eqn138", .energy = "EQL_Eqn139", .energyWithEquipment = "EQL_Eqn140"});
    w.Group(57);
    LiquidHeadPressure(w, LiquidHead::Of(r), o.liquidHead == kestrel::YesNo::Yes, {.withHead = "EQL_Eqn141", .none = "EQL_Eqn142"});
    w.Group(58);
    w.Equation("EQL_Eqn143", r.OUT_B.P, r.P + r.PHEAD);
    w.Group(59);
    w.Equation("EQL_Eqn144", r.OUT_VAP.P, r.P);
    w.Group(60);
    w.Equation("EQL_Eqn145", -1.0 + r.OUT_VAP.FRAC);
}

// ---- groups 61 and 62: liquid volume, the bottoms' draw fraction, the stage temperature ----

constexpr int kVesselSite = 153624592;
constexpr int kBottomsDrawSite = 153624720;
constexpr int kVesselLiquid1Site = 153624848;
constexpr int kVesselLiquid2Site = 153624976;
constexpr int kBottomsTwoLiquidsDrawSite = 153625168;

// The liquid volume from the level in the vessel's shape, one volume per liquid with free water (the
// level is then the sum of the two); the bottoms deliver the share of their stream that the volume
// allows between the heel and the vessel's volume, and overflow the rest. With a thermal efficiency
// the stage is at its equilibrium temperature.
void LiquidVolumeAndDrawFractions(Walk& w, Reboiler& r, const Options& o) {
    w.Group(61);
    const common::Vessel vessel = common::Vessel::Of(r);
    const DrawLimits limits = DrawLimits::Of(r);
    if (o.phases == Phases::VaporLiquid) {
        common::LiquidVolume(w, vessel, "EQL_Eqn146", kVesselSite, r.LEVEL, r.VL);
        LiquidDrawSplit(w, limits, "EQL_Eqn147", kBottomsDrawSite, r.VL, r.OUT_B.FRAC, r.BOTTOMS_LIQ_OVER);
    } else {
        common::LiquidVolume(w, vessel, "EQL_Eqn148", kVesselLiquid1Site, r.LEVELL1, r.VL1);
        LiquidVolume(w, vessel, "EQL_Eqn149", kVesselLiquid2Site, r.LEVELL2, r.VL2);
        w.Equation("EQL_Eqn150", r.LEVEL, r.LEVELL1 + r.LEVELL2);
        TwoLiquidDrawSplit(w, limits, "EQL_Eqn151", kBottomsTwoLiquidsDrawSite, r.VL1, r.VL2, r.DEL_VL1, r.OUT_B.FRAC, r.BOTTOMS_LIQ_OVER);
    }
    w.Group(62);
    if (o.thermal != ThermalEfficiency::None) w.Equation("EQL_Eqn152", r.T, r.T_EQ);
}

// ---- groups 63 and 64: heating duty and heat loss ----

constexpr int kDutyLimitSite = 153625808;
constexpr int kLogMeanSite = 153626896;

// The duty by the heating option. The heat outlet, when connected, carries the incoming heat less
// the duty: the specified one with a constant duty, the actual one with the other options.
void Duty(Walk& w, Reboiler& r, const Options& o) {
    const common::HeatExchange h = common::HeatExchange::Of(r);
    const bool outlet = r.OUT_HS.ISCONNECTED.Logical();
    w.Group(63);
    switch (o.heating) {
        case HeatingOption::ConstantDuty:
            // Heat streams that only come in set the duty, and the outlet carries nothing.
            if (common::HeatOnlyEnters(r.IN_HS, r.OUT_HS)) {
                w.Equation("EQL_Eqn153", r.QR,
                           Sigma(
                               r.IN_HS, [p = &r](const char* j) -> auto& { return p->IN_HS(j).Q; }));
                w.Equation("EQL_Eqn154", r.OUT_HS.Q);
            }
            common::LimitedDuty(w, h.Limits(), "EQL_Eqn155", kDutyLimitSite, r.Q);
            if (outlet) common::HeatPortBalance(w, "EQL_Eqn156", r.OUT_HS, r.IN_HS, r.QR);
            break;
        case HeatingOption::ConstantTemperature:
            common::ConstantTemperatureDuty(w, h, {.specified = "EQL_Eqn158", .transfer = "EQL_Eqn159", .ports = "EQL_Eqn160"}, outlet);
            break;
        case HeatingOption::LMTD:
            // The process from the liquid coming in to the stage, the medium from its inlet to its outlet.
            common::LogMeanDuty(w, h,
                                {.specified = "EQL_Eqn161",
                                 .transfer = "EQL_Eqn162",
                                 .medium = "EQL_Eqn163",
                                 .logMean = "EQL_Eqn164",
                                 .site = kLogMeanSite,
                                 .ports = "EQL_Eqn165"},
                                r.IN_LIQ.T, r.T, outlet);
            break;
        case HeatingOption::Dynamic:
            common::DynamicMediumDuty(w, h, common::MediumHoldup::Of(r),
                                      {.specified = "EQL_Eqn166", .transfer = "EQL_Eqn167", .balance = "EQL_Eqn168", .ports = "EQL_Eqn169"},
                                      outlet);
            break;
        case HeatingOption::Condensing:
            common::CondensingDuty(
                w, h,
                {.specified = "EQL_Eqn170", .transfer = "EQL_Eqn171", .latent = "EQL_Eqn172", .duty = "EQL_Eqn173", .ports = "EQL_Eqn174"},
                outlet);
            break;
        case HeatingOption::Adiabatic:
        case HeatingOption::Evaporating:
        case HeatingOption::Other: break;
    }
}

// The heat lost through the vessel's shell and both heads to the surroundings at "TAMB".
void HeatLoss(Walk& w, Reboiler& r, const Options& o) {
    w.Group(64);
    if (o.environment == kestrel::YesNo::Yes) {
        common::ShellAndHeads(w, common::VesselArea::Of(r),
                              {.flat = "EQL_Eqn175", .elliptical = "EQL_Eqn176", .hemispherical = "EQL_Eqn177"});
        w.Equation("EQL_Eqn178", r.QENV, r.UENV * r.AENV * (*r.UCF6 * (r.T - *r.TAMB)));
    } else {
        w.Equation("EQL_Eqn179", r.QENV);
    }
}

void HeatTransfer(Walk& w, Reboiler& r, const Options& o) {
    Duty(w, r, o);
    HeatLoss(w, r, o);
}

// ---- groups 65 to 73: liquid draws, free water, vapour draws and relief ----

constexpr int kLiquidDrawSite = 153628816;
constexpr int kLiquid1DrawSite = 153628944;
constexpr int kWaterDrawSite = 153629648;
constexpr int kVapourDrawSite = 153630096;

// A side draw of the stage's liquid, vapour or free water: its composition over the components the
// port and the stage share, then the temperature, the pressure when named, the enthalpy and the
// molar volume.
struct DrawnPhase {
    EQL_ARRAY_S<EQL_MOLEFRACTION, EQL_MOLEFRACTION>& z;
    EQL_VarParam& h;
    EQL_VarParam& density;
};
struct DrawPortNames {
    const char* z;
    const char* t;
    const char* p = nullptr;  // none: the draw's pressure is stated elsewhere
    const char* h;
    const char* density;
};
void DrawPort(Walk& w, Reboiler& r, EQL_MATERIALPORT& port, const DrawnPhase& phase, const DrawPortNames& n) {
    for (auto c : Intersect(*port.ComponentList(), *r.ComponentList())) w.Equation(n.z, port.Z(c), phase.z(c));
    w.Equation(n.t, port.T, r.T);
    if (n.p != nullptr) w.Equation(n.p, port.P, r.P);
    w.Equation(n.h, port.H, phase.h);
    w.Equation(n.density, 1.0, port.V * phase.density);
}

void DrawsAndRelief(Walk& w, Reboiler& r, const Options& o) {
    const DrawLimits limits = DrawLimits::Of(r);
    const bool freeWater = r.OUT_WD.ISCONNECTED.Logical();
    // The liquid draws leave with the liquid head; with free water drawn apart they carry liquid 1.
    w.Group(65);
    for (auto d : Each(r.LIQDRAW)) {
        EQL_MATERIALPORT& port = r.LIQDRAW(d);
        w.Equation("EQL_Eqn180", port.P, r.P + r.PHEAD);
        if (o.phases == Phases::VaporLiquid)
            LiquidDrawSplit(w, limits, "EQL_Eqn181", kLiquidDrawSite, r.VL, port.FRAC, r.FL_OVER(d));
        else
            TwoLiquidDrawSplit(w, limits, "EQL_Eqn182", kLiquid1DrawSite, r.VL1, r.VL2, r.DEL_VL1, port.FRAC, r.FL_OVER(d));
        if (freeWater)
            DrawPort(w, r, port, {.z = r.X1, .h = r.HL1, .density = r.RHOL1},
                     {.z = "EQL_Eqn183", .t = "EQL_Eqn187", .h = "EQL_Eqn184", .density = "EQL_Eqn185"});
        else
            DrawPort(w, r, port, {.z = r.X, .h = r.HL, .density = r.RHOL},
                     {.z = "EQL_Eqn186", .t = "EQL_Eqn187", .h = "EQL_Eqn188", .density = "EQL_Eqn189"});
    }
    // The free water, at the stage pressure.
    w.Group(66);
    if (freeWater) {
        TwoLiquidDrawSplit(w, limits, "EQL_Eqn190", kWaterDrawSite, r.VL2, r.VL1, r.DEL_VL2, r.OUT_WD.FRAC, r.WD_OVER);
        DrawPort(w, r, r.OUT_WD, {.z = r.X2, .h = r.HL2, .density = r.RHOL2},
                 {.z = "EQL_Eqn191", .t = "EQL_Eqn192", .p = "EQL_Eqn193", .h = "EQL_Eqn194", .density = "EQL_Eqn195"});
    }
    // The vapour draws, their split holding the stage pressure between its limits.
    w.Group(67);
    for (auto k : Each(r.VAPDRAW)) {
        EQL_MATERIALPORT& port = r.VAPDRAW(k);
        PressureDrawSplit(w, limits, "EQL_Eqn196", kVapourDrawSite, port.FRAC, r.FV_OVER(k));
        DrawPort(w, r, port, {.z = r.Y, .h = r.HV, .density = r.RHOV},
                 {.z = "EQL_Eqn197", .t = "EQL_Eqn198", .p = "EQL_Eqn199", .h = "EQL_Eqn200", .density = "EQL_Eqn201"});
    }
    Relief(w, ReliefMembers::Of(r),
           {.factor = "EQL_Eqn202", .fraction = "EQL_Eqn203", .z = "EQL_Eqn204", .t = "EQL_Eqn205", .p = "EQL_Eqn206", .h = "EQL_Eqn207"},
           68);
}

// ---- groups 74 to 83: feeds from above and on-stage feeds ----

constexpr int kFeedLiquidSplitSite = 153632464;

// Each feed is flashed at its own enthalpy and composition and at its share of the stage pressure,
// by the flash that "FEEDVALIDPHASES" names; with any other value only the split is stated. The
// feeds from above get the share of liquid 1 in their liquid from the division routine, the feeds
// on the stage from the fractions themselves.
void Feeds(Walk& w, Reboiler& r, const Options& o) {
    FlashedFeeds(w, FeedGroup::Above(r), o.feedPhases,
                 {.splitGroup = 74,
                  .split = {.fl = "EQL_Eqn208", .fv = "EQL_Eqn209", .h = "EQL_Eqn210", .p = "EQL_Eqn211"},
                  .flashGroup = 78,
                  .twoPhase = {.t = "EQL_Eqn212",
                               .p = "EQL_Eqn213",
                               .z = "EQL_Eqn214",
                               .y = "EQL_Eqn215",
                               .x = "EQL_Eqn216",
                               .hl = "EQL_Eqn217",
                               .hv = "EQL_Eqn218",
                               .h = "EQL_Eqn219",
                               .lf = "EQL_Eqn220",
                               .vf = "EQL_Eqn221"},
                  .freeWater = {.t = "EQL_Eqn222",
                                .p = "EQL_Eqn223",
                                .z = "EQL_Eqn224",
                                .y = "EQL_Eqn225",
                                .x = "EQL_Eqn226",
                                .beta = "EQL_Eqn228",
                                .lf = "EQL_Eqn227",
                                .vf = "EQL_Eqn232",
                                .hl = "EQL_Eqn229",
                                .hv = "EQL_Eqn230",
                                .h = "EQL_Eqn231"},
                  .shareSite = kFeedLiquidSplitSite});
    FlashedFeeds(w, FeedGroup::On(r), o.feedPhases,
                 {.splitGroup = 79,
                  .split = {.fl = "EQL_Eqn233", .fv = "EQL_Eqn234", .h = "EQL_Eqn235", .p = "EQL_Eqn236"},
                  .flashGroup = 83,
                  .twoPhase = {.t = "EQL_Eqn237",
                               .p = "EQL_Eqn238",
                               .z = "EQL_Eqn239",
                               .y = "EQL_Eqn240",
                               .x = "EQL_Eqn241",
                               .hl = "EQL_Eqn242",
                               .hv = "EQL_Eqn243",
                               .h = "EQL_Eqn244",
                               .lf = "EQL_Eqn245",
                               .vf = "EQL_Eqn246"},
                  .freeWater = {.t = "EQL_Eqn247",
                                .p = "EQL_Eqn248",
                                .z = "EQL_Eqn249",
                                .y = "EQL_Eqn250",
                                .x = "EQL_Eqn251",
                                .beta = "EQL_Eqn252",
                                .lf = "EQL_Eqn257",
                                .vf = "EQL_Eqn253",
                                .hl = "EQL_Eqn254",
                                .hv = "EQL_Eqn255",
                                .h = "EQL_Eqn256"}});
}

}  // namespace

void EQL_REBOILERZUK::Equations(Walk& w) {
    const Options o = Options::Of(*this);
    FlashLinks(w, *this, o);
    HoldupsAndBalances(w, *this, o);
    EnergyBalance(w, *this);
    BypassAndVapourLeaving(w, *this, o);
    VapourOutlet(w, *this, o);
    LiquidOutlet(w, *this, o);
    HoldupsEnergyAndPressures(w, *this, o);
    LiquidVolumeAndDrawFractions(w, *this, o);
    HeatTransfer(w, *this, o);
    DrawsAndRelief(w, *this, o);
    Feeds(w, *this, o);
}
