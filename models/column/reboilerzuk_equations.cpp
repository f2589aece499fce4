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
#include "models/column/parts/column_draw_equations.h"
#include "models/column/parts/column_feed_equations.h"
#include "models/column/parts/column_holdup_equations.h"
#include "models/column/parts/column_liquid_outlet_equations.h"
#include "models/column/parts/column_lists.h"
#include "models/column/parts/column_pressure_equations.h"
#include "models/column/parts/column_relief_equations.h"
#include "models/column/parts/column_stage_equations.h"
#include "models/column/parts/column_vapour_equations.h"
#include "models/column/reboilerzuk.h"
#include "models/column/stagezuk_options.h"
#include "models/common/heat_duty.h"
#include "models/common/phases.h"
#include "models/common/vessel_calls.h"
#include "models/common/yes_no.h"

namespace common = kestrel::common;

using namespace kestrel::expr;
using kestrel::Phases;
using kestrel::column::ThermalEfficiency;
using namespace kestrel::column;

namespace {

using Reboiler = EQL_REBOILERZUK;

// The option holds `text`, compared without regard to case.
bool Is(const EQL_VarParamProp& option, const char* text) {
    const char* value = option.String();
    return value != nullptr && ZQValue::CompareCI(text, value) == 0;
}

bool NotEmpty(EQL_STRINGSET& set) { return set.Contents() != EQL_SetValue(); }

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

// The molar densities and molecular weights of the two liquids of a free-water flash, liquid 1
// before liquid 2 (24).
struct TwoLiquidLinks {
    EQL_VarParam& rhol1;
    EQL_VarParam& rhol2;
    EQL_VarParam& mwl1;
    EQL_VarParam& mwl2;
};
void TwoLiquids(Walk& w, const char* const (&names)[4], const TwoLiquidLinks& flash, const TwoLiquidLinks& stage) {
    w.Equation(names[0], flash.rhol1, stage.rhol1);
    w.Equation(names[1], flash.rhol2, stage.rhol2);
    w.Equation(names[2], flash.mwl1, stage.mwl1);
    w.Equation(names[3], flash.mwl2, stage.mwl2);
}

void FlashLinks(Walk& w, Reboiler& r) {
    const Phases phases = kestrel::ChoosePhases(r.VALIDPHASES);
    const bool twoPhase = phases == Phases::VaporLiquid;
    const bool freeWater = phases == Phases::VaporLiquidFreeWater;
    const bool atEquilibrium = ChooseThermalEfficiency(r.THERMALEFFTYPE) == ThermalEfficiency::None;

    EquilibriumFlashLinks(w, r, twoPhase, freeWater, atEquilibrium);

    w.Group(23);
    if (Is(r.EFFTYPE, "Murphree") && (NotEmpty(r.ONS) || NotEmpty(r.ONSVAP))) {
        // Any phase set but the two-phase one is taken for free water; a flash that does not exist
        // gets no link.
        if (atEquilibrium && twoPhase)
            WithFlash(r.PFLASH2, r.EQL_PFLASH2_SET1, true, [&](EQL_PROPS_FLASH2_EXT& f) { EnteringVapour(w, r, "EQL_Eqn23", f, f.Z); });
        else if (atEquilibrium)
            WithFlash(r.PFLASH2W, r.EQL_PFLASH2W_SET1, true, [&](EQL_PROPS_FLASH2W_EXT& f) { EnteringVapour(w, r, "EQL_Eqn24", f, f.Z); });
        else if (twoPhase)
            WithFlash(r.PFLASH2EQ, r.EQL_PFLASH2EQ_SET1, true, [&](EQL_PROPS_FLASH2& f) { EnteringVapour(w, r, "EQL_Eqn25", f, f.YIN); });
        else
            WithFlash(r.PFLASH2WEQ, r.EQL_PFLASH2WEQ_SET1, true,
                      [&](EQL_PROPS_FLASH2W& f) { EnteringVapour(w, r, "EQL_Eqn26", f, f.YIN); });
    }

    // The liquid's properties from the flash in force: the outlet liquid's at equilibrium, the
    // equilibrium liquid's with a thermal efficiency. A free-water stage's mass density is mixed (58).
    w.Group(24);
    if (atEquilibrium) {
        WithFlash(r.PFLASH2, r.EQL_PFLASH2_SET1, twoPhase, [&](EQL_PROPS_FLASH2_EXT& f) {
            Liquid(w, {"EQL_Eqn27", "EQL_Eqn28", "EQL_Eqn29"}, {f.RHOML, f.RHOL, f.MWL}, {r.RHOML, r.RHOL, r.MWL});
        });
        WithFlash(r.PFLASH2W, r.EQL_PFLASH2W_SET1, freeWater, [&](EQL_PROPS_FLASH2W_EXT& f) {
            TwoLiquids(w, {"EQL_Eqn30", "EQL_Eqn31", "EQL_Eqn32", "EQL_Eqn33"}, {f.RHOL1, f.RHOL2, f.MWL1, f.MWL2},
                       {r.RHOL1, r.RHOL2, r.MWL1, r.MWL2});
        });
    } else {
        WithFlash(r.PFLASH2EQ, r.EQL_PFLASH2EQ_SET1, twoPhase, [&](EQL_PROPS_FLASH2& f) {
            Liquid(w, {"EQL_Eqn34", "EQL_Eqn35", "EQL_Eqn36"}, {f.RHOML, f.RHOL, f.MWL}, {r.RHOML_EQ, r.RHOL_EQ, r.MWL_EQ});
        });
        WithFlash(r.PFLASH2WEQ, r.EQL_PFLASH2WEQ_SET1, freeWater, [&](EQL_PROPS_FLASH2W& f) {
            TwoLiquids(w, {"EQL_Eqn37", "EQL_Eqn38", "EQL_Eqn39", "EQL_Eqn40"}, {f.RHOL1, f.RHOL2, f.MWL1, f.MWL2},
                       {r.RHOL1_EQ, r.RHOL2_EQ, r.MWL1_EQ, r.MWL2_EQ});
        });
    }
}

// ---- groups 25 to 27: holdups and volumes, the component balances ----

// The holdup of each phase from its fraction, its volume and its density; with free water "BETA" is
// liquid 1's share of the liquid, and the vessel holds the three phases at their molar volumes.
void HoldupsAndBalances(Walk& w, Reboiler& r) {
    w.Group(25);
    const HoldupMembers h = HoldupMembers::Of(r);
    const Phases phases = kestrel::ChoosePhases(r.VALIDPHASES);
    if (phases == Phases::VaporLiquid) {
        OneLiquidHoldups(w, h, {"EQL_Eqn41", "EQL_Eqn42", "EQL_Eqn43", "EQL_Eqn44", "EQL_Eqn45"});
    } else if (phases == Phases::VaporLiquidFreeWater) {
        LiquidSplit(w, h, *r.ComponentList(), {"EQL_Eqn46", "EQL_Eqn47", "EQL_Eqn48"});
        TwoLiquidHoldups(w, h,
                         {"EQL_Eqn49", "EQL_Eqn50", "EQL_Eqn51", "EQL_Eqn52", "EQL_Eqn53", "EQL_Eqn54", "EQL_Eqn55", "EQL_Eqn56",
                          "EQL_Eqn57", "EQL_Eqn58", "EQL_Eqn59", "EQL_Eqn60"});
        w.Equation("EQL_Eqn61", r.V, r.M * (r.LF1 / r.RHOL1 + r.LF2 / r.RHOL2 + r.VF / r.RHOV));
    }
    w.Group(26);
    w.Equation("EQL_Eqn62", r.M,
               Sigma(
                   *r.ComponentList(), [&](const char* c) -> auto& { return r.MC(c); }));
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
            auto flashed = Sigma(
                r.ONS, [&](const char* o) -> auto& { return r.FV_ON(o); });
            w.Equation("EQL_Eqn65", r.FV_BYPASS, (1.0 - r.EFF_THERMAL_VAP) * (flashed + feedFlows(Each(r.ONSVAP))));
            w.Equation("EQL_Eqn66", r.FL_BYPASS);
            break;
        }
        case ThermalEfficiency::Liquid: {
            auto flashed = Sigma(
                r.ONS, [&](const char* o) -> auto& { return r.FL_ON(o); });
            auto above = Sigma(
                r.ABOVES, [&](const char* a) -> auto& { return r.FL_AB(a); });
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
    WithFlash(r.PVAPOUT, r.EQL_PVAPOUT_SET1, efficiency == ThermalEfficiency::Vapor, [&](EQL_PROPS_VAPOR& m) {
        VapourPropertyLinks(w, 30, m, VapourStream<decltype(r.Y)>{r.TV_OUT, r.P, *r.ComponentList(), r.Y, r.HV, r.RHOV, r.MWV},
                            {"EQL_Eqn71", "EQL_Eqn72", "EQL_Eqn73", "EQL_Eqn74", "EQL_Eqn75", "EQL_Eqn76"});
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

void BypassAndVapourLeaving(Walk& w, Reboiler& r) {
    const ThermalEfficiency efficiency = ChooseThermalEfficiency(r.THERMALEFFTYPE);
    Bypass(w, r, efficiency);
    VapourLeaving(w, r, efficiency);
}

// ---- groups 37 to 43: the vapour outlet ----

// The outlet carries the stage's vapour less the vapour draws; with feeds above, also the feeds'
// vapour, and a property sub-model of its own gives the mixture's state. Without, the outlet has the
// stage vapour's state at the temperature of the phase that leaves.
void VapourOutlet(Walk& w, Reboiler& r) {
    auto& out = r.OUT_VAP;
    const bool feedsAbove = NotEmpty(r.ABOVES);
    WithFlash(r.PVAPOUT2, r.EQL_PVAPOUT2_SET1, feedsAbove, [&](EQL_PROPS_VAPOR& m) {
        VapourPropertyLinks(w, 37, m,
                            VapourStream<decltype(out.Z)>{out.T, r.P, *out.ComponentList(), out.Z, out.H, r.RHO_OUT_VAP, r.MW_OUT_VAP},
                            {"EQL_Eqn86", "EQL_Eqn87", "EQL_Eqn88", "EQL_Eqn89", "EQL_Eqn90", "EQL_Eqn91"});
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
    switch (ChooseThermalEfficiency(r.THERMALEFFTYPE)) {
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
void LiquidOutlet(Walk& w, Reboiler& r) {
    const ThermalEfficiency efficiency = ChooseThermalEfficiency(r.THERMALEFFTYPE);
    LiquidLeaving(w, r, efficiency, 44,
                  {{"EQL_Eqn103", "EQL_Eqn104", "EQL_Eqn105", "EQL_Eqn106", "EQL_Eqn107", "EQL_Eqn108", "EQL_Eqn109"},
                   {"EQL_Eqn110", "EQL_Eqn111", "EQL_Eqn112"},
                   {"EQL_Eqn113", "EQL_Eqn114", "EQL_Eqn115", "EQL_Eqn116", "EQL_Eqn117", "EQL_Eqn118", "EQL_Eqn119"}});
    auto& bottoms = r.OUT_B;
    w.Group(52);
    LiquidOutletTemperature(w, r, bottoms.T, efficiency, {"EQL_Eqn120", "EQL_Eqn121", "EQL_Eqn122"});
    w.Group(53);
    if (r.OUT_WD.IsConnected()) {
        LiquidOutflow(w, r, bottoms, true, "EQL_Eqn123");
        CarriedLiquid(w, r, bottoms, true, {"EQL_Eqn124", "EQL_Eqn125", "EQL_Eqn126"});
    } else {
        LiquidOutflow(w, r, bottoms, false, "EQL_Eqn127");
        CarriedLiquid(w, r, bottoms, false, {"EQL_Eqn128", "EQL_Eqn129", "EQL_Eqn130"});
    }
    w.Group(54);
    PhaseFractionEfficiency(w, r, efficiency,
                            {{"EQL_Eqn131", "EQL_Eqn132", "EQL_Eqn133"}, {"EQL_Eqn134", "EQL_Eqn135", "EQL_Eqn136", "EQL_Eqn137"}});
}

// ---- groups 55 to 60: holdups, internal energy, liquid head and outlet pressures ----

// The bottoms leave at the stage's pressure and the head of the liquid above them, where asked
// for; the vapour at the stage's pressure, all of it (draw fraction 1).
void HoldupsEnergyAndPressures(Walk& w, Reboiler& r) {
    ComponentHoldupsAndEnergy(w, r, 55, {"EQL_Eqn138", "EQL_Eqn139", "EQL_Eqn140"});
    w.Group(57);
    LiquidHeadPressure(w, LiquidHead::Of(r), kestrel::ChooseYesNo(r.LIQUIDHEAD) == kestrel::YesNo::Yes, "EQL_Eqn141", "EQL_Eqn142");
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
void LiquidVolumeAndDrawFractions(Walk& w, Reboiler& r) {
    w.Group(61);
    const common::Vessel vessel = common::Vessel::Of(r);
    const DrawLimits limits = DrawLimits::Of(r);
    if (kestrel::ChoosePhases(r.VALIDPHASES) == Phases::VaporLiquid) {
        common::LiquidVolume(w, vessel, "EQL_Eqn146", kVesselSite, r.LEVEL, r.VL);
        LiquidDrawSplit(w, limits, "EQL_Eqn147", kBottomsDrawSite, r.VL, r.OUT_B.FRAC, r.BOTTOMS_LIQ_OVER);
    } else {
        common::LiquidVolume(w, vessel, "EQL_Eqn148", kVesselLiquid1Site, r.LEVELL1, r.VL1);
        LiquidVolume(w, vessel, "EQL_Eqn149", kVesselLiquid2Site, r.LEVELL2, r.VL2);
        w.Equation("EQL_Eqn150", r.LEVEL, r.LEVELL1 + r.LEVELL2);
        TwoLiquidDrawSplit(w, limits, "EQL_Eqn151", kBottomsTwoLiquidsDrawSite, r.VL1, r.VL2, r.DEL_VL1, r.OUT_B.FRAC, r.BOTTOMS_LIQ_OVER);
    }
    w.Group(62);
    if (ChooseThermalEfficiency(r.THERMALEFFTYPE) != ThermalEfficiency::None) w.Equation("EQL_Eqn152", r.T, r.T_EQ);
}

// ---- groups 63 and 64: heating duty and heat loss ----

constexpr int kDutyLimitSite = 153625808;
constexpr int kLogMeanSite = 153626896;

// The duty by the heating option. The heat outlet, when connected, carries the incoming heat less
// the duty: the specified one with a constant duty, the actual one with the other options.
void Duty(Walk& w, Reboiler& r) {
    const common::HeatExchange h = common::HeatExchange::Of(r);
    const bool outlet = r.OUT_HS.IsConnected();
    w.Group(63);
    switch (ChooseReboilerHeating(r.HEATOPT)) {
        case ReboilerHeating::ConstantDuty:
            // Heat streams that only come in set the duty, and the outlet carries nothing.
            if (common::HeatOnlyEnters(r.IN_HS, r.OUT_HS)) {
                w.Equation("EQL_Eqn153", r.QR,
                           Sigma(
                               r.IN_HS, [p = &r](const char* j) -> auto& { return p->IN_HS(j).Q; }));
                w.Equation("EQL_Eqn154", r.OUT_HS.Q);
            }
            common::LimitedDuty(w, h, "EQL_Eqn155", kDutyLimitSite, r.Q);
            if (outlet) common::HeatPortBalance(w, h, "EQL_Eqn156", r.QR);
            break;
        case ReboilerHeating::ConstantTemperature:
            common::ConstantTemperatureDuty(w, h, {.specified = "EQL_Eqn158", .transfer = "EQL_Eqn159", .ports = "EQL_Eqn160"}, outlet);
            break;
        case ReboilerHeating::LMTD:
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
        case ReboilerHeating::Dynamic:
            common::DynamicMediumDuty(w, h, common::MediumHoldup::Of(r),
                                      {.specified = "EQL_Eqn166", .transfer = "EQL_Eqn167", .balance = "EQL_Eqn168", .ports = "EQL_Eqn169"},
                                      outlet);
            break;
        case ReboilerHeating::Condensing:
            common::CondensingDuty(
                w, h,
                {.specified = "EQL_Eqn170", .transfer = "EQL_Eqn171", .latent = "EQL_Eqn172", .duty = "EQL_Eqn173", .ports = "EQL_Eqn174"},
                outlet);
            break;
        case ReboilerHeating::Other: break;
    }
}

// The heat lost through the vessel's shell and both heads to the surroundings at "TAMB".
void HeatLoss(Walk& w, Reboiler& r) {
    w.Group(64);
    if (kestrel::ChooseYesNo(r.ENVHTTRANS) == kestrel::YesNo::Yes) {
        common::ShellAndHeads(w, common::VesselArea::Of(r),
                              {.flat = "EQL_Eqn175", .elliptical = "EQL_Eqn176", .hemispherical = "EQL_Eqn177"});
        w.Equation("EQL_Eqn178", r.QENV, r.UENV * r.AENV * (*r.UCF6 * (r.T - *r.TAMB)));
    } else {
        w.Equation("EQL_Eqn179", r.QENV);
    }
}

void HeatTransfer(Walk& w, Reboiler& r) {
    Duty(w, r);
    HeatLoss(w, r);
}

// ---- groups 65 to 73: liquid draws, free water, vapour draws and relief ----

constexpr int kLiquidDrawSite = 153628816;
constexpr int kLiquid1DrawSite = 153628944;
constexpr int kWaterDrawSite = 153629648;
constexpr int kVapourDrawSite = 153630096;

// A side draw of the stage's liquid, vapour or free water: its composition over the components the
// port and the stage share, then the temperature, the pressure when given, the enthalpy and the molar
// volume, named in that order.
struct DrawnPhase {
    EQL_ARRAY_S<EQL_MOLEFRACTION, EQL_MOLEFRACTION>& z;
    EQL_VarParam& h;
    EQL_VarParam& density;
};
void DrawPort(Walk& w, Reboiler& r, EQL_MATERIALPORT& port, const DrawnPhase& phase, const char* const (&names)[5], bool pressure) {
    for (auto c : Intersect(*port.ComponentList(), *r.ComponentList())) w.Equation(names[0], port.Z(c), phase.z(c));
    w.Equation(names[1], port.T, r.T);
    if (pressure) w.Equation(names[2], port.P, r.P);
    w.Equation(names[3], port.H, phase.h);
    w.Equation(names[4], 1.0, port.V * phase.density);
}

void DrawsAndRelief(Walk& w, Reboiler& r) {
    const DrawLimits limits = DrawLimits::Of(r);
    const bool freeWater = r.OUT_WD.IsConnected();
    // The liquid draws leave with the liquid head; with free water drawn apart they carry liquid 1.
    w.Group(65);
    for (auto d : Each(r.LIQDRAW)) {
        EQL_MATERIALPORT& port = r.LIQDRAW(d);
        w.Equation("EQL_Eqn180", port.P, r.P + r.PHEAD);
        if (kestrel::ChoosePhases(r.VALIDPHASES) == Phases::VaporLiquid)
            LiquidDrawSplit(w, limits, "EQL_Eqn181", kLiquidDrawSite, r.VL, port.FRAC, r.FL_OVER(d));
        else
            TwoLiquidDrawSplit(w, limits, "EQL_Eqn182", kLiquid1DrawSite, r.VL1, r.VL2, r.DEL_VL1, port.FRAC, r.FL_OVER(d));
        if (freeWater)
            DrawPort(w, r, port, {r.X1, r.HL1, r.RHOL1}, {"EQL_Eqn183", "EQL_Eqn187", nullptr, "EQL_Eqn184", "EQL_Eqn185"}, false);
        else
            DrawPort(w, r, port, {r.X, r.HL, r.RHOL}, {"EQL_Eqn186", "EQL_Eqn187", nullptr, "EQL_Eqn188", "EQL_Eqn189"}, false);
    }
    // The free water, at the stage pressure.
    w.Group(66);
    if (freeWater) {
        TwoLiquidDrawSplit(w, limits, "EQL_Eqn190", kWaterDrawSite, r.VL2, r.VL1, r.DEL_VL2, r.OUT_WD.FRAC, r.WD_OVER);
        DrawPort(w, r, r.OUT_WD, {r.X2, r.HL2, r.RHOL2}, {"EQL_Eqn191", "EQL_Eqn192", "EQL_Eqn193", "EQL_Eqn194", "EQL_Eqn195"}, true);
    }
    // The vapour draws, their split holding the stage pressure between its limits.
    w.Group(67);
    for (auto k : Each(r.VAPDRAW)) {
        EQL_MATERIALPORT& port = r.VAPDRAW(k);
        PressureDrawSplit(w, limits, "EQL_Eqn196", kVapourDrawSite, port.FRAC, r.FV_OVER(k));
        DrawPort(w, r, port, {r.Y, r.HV, r.RHOV}, {"EQL_Eqn197", "EQL_Eqn198", "EQL_Eqn199", "EQL_Eqn200", "EQL_Eqn201"}, true);
    }
    Relief(w, ReliefMembers::Of(r), {"EQL_Eqn202", "EQL_Eqn203", "EQL_Eqn204", "EQL_Eqn205", "EQL_Eqn206", "EQL_Eqn207"}, 68);
}

// ---- groups 74 to 83: feeds from above and on-stage feeds ----

constexpr int kFeedLiquidSplitSite = 153632464;

// Element (1, f) of a feed-flash array for each feed f of `names`, when the assignments made them.
template <class Flashes, class Body>
void EachFeedFlash(EQL_STRINGSET& names, Flashes& flashes, EQL_INTEGERSET& set, Body&& body) {
    if (!In(1, set.Contents())) return;
    for (auto f : Each(names)) body(f, flashes(1, f));
}

// Each feed is flashed at its own enthalpy and composition and at its share of the stage pressure,
// by the flash that "FEEDVALIDPHASES" names; with any other value only the split is stated. The
// feeds from above get the share of liquid 1 in their liquid from the division routine, the feeds
// on the stage from the fractions themselves.
void Feeds(Walk& w, Reboiler& r) {
    const FeedFlashMembers above{r.FAB, *r.ComponentList(), r.T_ABC, r.P_ABC, r.Y_AB, r.X_AB, r.HL_AB, r.HV_AB, r.H_ABC, r.LFAB, r.VFAB};
    const FeedFlashMembers on{r.FON, *r.ComponentList(), r.T_ONC, r.P_ONC, r.Y_ON, r.X_ON, r.HL_ON, r.HV_ON, r.H_ONC, r.LFON, r.VFON};
    const Phases phases = kestrel::ChoosePhases(r.FEEDVALIDPHASES);

    SplitFeeds(w, {r.ABOVES, r.FAB, r.FL_AB, r.FV_AB, r.LFAB, r.VFAB, r.H_ABC, r.P_ABC, r.P_RATAB, r.P},
               {"EQL_Eqn208", "EQL_Eqn209", "EQL_Eqn210", "EQL_Eqn211"}, 74);
    w.Group(78);
    if (phases == Phases::VaporLiquid) {
        EachFeedFlash(r.ABOVES, r.PFLASH2AB, r.EQL_PFLASH2AB_SET1, [&](const StringElement& f, EQL_PROPS_FLASH2& m) {
            TwoPhaseFeedFlash(w, above, f, m,
                              {"EQL_Eqn212", "EQL_Eqn213", "EQL_Eqn214", "EQL_Eqn215", "EQL_Eqn216", "EQL_Eqn217", "EQL_Eqn218",
                               "EQL_Eqn219", "EQL_Eqn220", "EQL_Eqn221"});
        });
    } else if (phases == Phases::VaporLiquidFreeWater) {
        EachFeedFlash(r.ABOVES, r.PFLASH2WAB, r.EQL_PFLASH2WAB_SET1, [&](const StringElement& f, EQL_PROPS_FLASH2W& m) {
            FreeWaterFeedFlashDivided(w, above, r.BETAAB, f, m,
                                      {"EQL_Eqn222", "EQL_Eqn223", "EQL_Eqn224", "EQL_Eqn225", "EQL_Eqn226", "EQL_Eqn227", "EQL_Eqn228",
                                       "EQL_Eqn229", "EQL_Eqn230", "EQL_Eqn231", "EQL_Eqn232"},
                                      kFeedLiquidSplitSite);
        });
    }

    SplitFeeds(w, {r.ONS, r.FON, r.FL_ON, r.FV_ON, r.LFON, r.VFON, r.H_ONC, r.P_ONC, r.P_RATON, r.P},
               {"EQL_Eqn233", "EQL_Eqn234", "EQL_Eqn235", "EQL_Eqn236"}, 79);
    w.Group(83);
    if (phases == Phases::VaporLiquid) {
        EachFeedFlash(r.ONS, r.PFLASH2ON, r.EQL_PFLASH2ON_SET1, [&](const StringElement& o, EQL_PROPS_FLASH2& m) {
            TwoPhaseFeedFlash(w, on, o, m,
                              {"EQL_Eqn237", "EQL_Eqn238", "EQL_Eqn239", "EQL_Eqn240", "EQL_Eqn241", "EQL_Eqn242", "EQL_Eqn243",
                               "EQL_Eqn244", "EQL_Eqn245", "EQL_Eqn246"});
        });
    } else if (phases == Phases::VaporLiquidFreeWater) {
        EachFeedFlash(r.ONS, r.PFLASH2WON, r.EQL_PFLASH2WON_SET1, [&](const StringElement& o, EQL_PROPS_FLASH2W& m) {
            FreeWaterFeedFlash(w, on, r.BETAON, o, m,
                               {"EQL_Eqn247", "EQL_Eqn248", "EQL_Eqn249", "EQL_Eqn250", "EQL_Eqn251", "EQL_Eqn252", "EQL_Eqn253",
                                "EQL_Eqn254", "EQL_Eqn255", "EQL_Eqn256", "EQL_Eqn257"});
        });
    }
}

}  // namespace

void EQL_REBOILERZUK::Equations(Walk& w) {
    FlashLinks(w, *this);
    HoldupsAndBalances(w, *this);
    EnergyBalance(w, *this);
    BypassAndVapourLeaving(w, *this);
    VapourOutlet(w, *this);
    LiquidOutlet(w, *this);
    HoldupsEnergyAndPressures(w, *this);
    LiquidVolumeAndDrawFractions(w, *this);
    HeatTransfer(w, *this);
    DrawsAndRelief(w, *this);
    Feeds(w, *this);
}
