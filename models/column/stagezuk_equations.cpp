// The equation statements of the petroleum-column stage, in the order of its equation section: one
// walk for both passes (counting with incidence, and emission). Group k of a statement is the stored
// group base + k, k = 1 to 130; every block below sets the groups of its own statements, and the
// blocks run in the fixed order of the section:
//
//   1-24    links of the stage's flashes (equilibrium flash, free water, Murphree feed)
//   25-27   holdups, phase volumes, liquid mixing and mass fractions
//   28      component and energy balances (forward flow, reverse flow with or without feeds above)
//   29-42   thermal-efficiency bypass and the outlet vapour's property links
//   43-47   vapour outlet and reverse vapour flow
//   48-58   liquid outlet and the liquid thermal efficiency
//   59-79   component holdups, internal energy, pressures, tray-flooding links
//   80-96   flooding links and the stage's liquid holdup
//   97-98   tray and packing hydraulics
//   99-106  the vapour entering, for the hydraulics
//   107-108 heat transfer and heat loss to the environment
//   109-118 side draws, free-water draw and relief outlets
//   119-130 feed splitting, feed flashes and outlet mass flows
#include "Lathe51/procedures.h"
#include "models/column/parts/column_draw_equations.h"
#include "models/column/parts/column_feed_equations.h"
#include "models/column/parts/column_holdup_equations.h"
#include "models/column/parts/column_hydraulics_equations.h"
#include "models/column/parts/column_hydraulics_vapour_equations.h"
#include "models/column/parts/column_liquid_outlet_equations.h"
#include "models/column/parts/column_lists.h"
#include "models/column/parts/column_mass_fraction_equations.h"
#include "models/column/parts/column_pressure_equations.h"
#include "models/column/parts/column_relief_equations.h"
#include "models/column/parts/column_stage_equations.h"
#include "models/column/parts/column_tray_equations.h"
#include "models/column/parts/column_vapour_equations.h"
#include "models/column/stagezuk.h"
#include "models/column/stagezuk_options.h"
#include "models/common/heat_ports.h"
#include "models/common/limited_duty.h"
#include "models/common/phases.h"
#include "models/common/vessel_calls.h"
#include "models/common/yes_no.h"
#include "procedures/arithmetic.h"
#include "procedures/holdup.h"
#include "procedures/hydraulics.h"
#include "procedures/vessel.h"

using namespace kestrel::expr;
using kestrel::Phases;
using kestrel::YesNo;
using kestrel::column::ThermalEfficiency;
using namespace kestrel::column;

namespace {

using Stage = EQL_STAGEZUK;

// The option holds `text`, compared without regard to case.
bool Is(const EQL_VarParamProp& option, const char* text) {
    const char* value = option.String();
    return value != nullptr && ZQValue::CompareCI(text, value) == 0;
}

// ---- groups 1 to 24: flash links ----

// The composition of the vapour entering the stage, handed to the active flash for the Murphree
// efficiency (23): over the flash's components that the hydraulics vapour has.
template <class Flash, class Fractions>
void EnteringVapour(Walk& w, Stage& s, const char* name, Flash& f, Fractions& entering) {
    for (auto c : Each(Intersect(*f.ComponentList(), s.COMPJOLVA))) w.Equation(name, entering(c), s.Y_HYT(c));
}

// The same for the two liquids of a free-water flash, the mass densities first, then the molar
// densities, then the molecular weights, each liquid 1 before liquid 2.
struct TwoLiquidNames {
    const char* names[6];
};
void TwoLiquids(Walk& w, const TwoLiquidNames& n, const LiquidLinks& flash1, const LiquidLinks& flash2, const LiquidLinks& stage1,
                const LiquidLinks& stage2) {
    w.Equation(n.names[0], flash1.massDensity, stage1.massDensity);
    w.Equation(n.names[1], flash2.massDensity, stage2.massDensity);
    w.Equation(n.names[2], flash1.molarDensity, stage1.molarDensity);
    w.Equation(n.names[3], flash2.molarDensity, stage2.molarDensity);
    w.Equation(n.names[4], flash1.molecularWeight, stage1.molecularWeight);
    w.Equation(n.names[5], flash2.molecularWeight, stage2.molecularWeight);
}

void FlashLinks(Walk& w, Stage& s) {
    const Phases phases = kestrel::ChoosePhases(s.VALIDPHASES);
    const bool twoPhase = phases == Phases::VaporLiquid;
    const bool freeWater = phases == Phases::VaporLiquidFreeWater;
    const bool atEquilibrium = kestrel::column::ChooseThermalEfficiency(s.THERMALEFFTYPE) == ThermalEfficiency::None;

    EquilibriumFlashLinks(w, s, twoPhase, freeWater, atEquilibrium);

    w.Group(23);
    if (Is(s.EFFTYPE, "Murphree")) {
        // Any phase set but the two-phase one is taken for free water; a flash that does not exist
        // gets no link.
        if (twoPhase && atEquilibrium)
            WithFlash(s.PFLASH2, s.EQL_PFLASH2_SET1, true, [&](EQL_PROPS_FLASH2_EXT& f) { EnteringVapour(w, s, "EQL_Eqn23", f, f.Z); });
        else if (twoPhase)
            WithFlash(s.PFLASH2EQ, s.EQL_PFLASH2EQ_SET1, true, [&](EQL_PROPS_FLASH2& f) { EnteringVapour(w, s, "EQL_Eqn24", f, f.YIN); });
        else if (atEquilibrium)
            WithFlash(s.PFLASH2W, s.EQL_PFLASH2W_SET1, true, [&](EQL_PROPS_FLASH2W_EXT& f) { EnteringVapour(w, s, "EQL_Eqn25", f, f.Z); });
        else
            WithFlash(s.PFLASH2WEQ, s.EQL_PFLASH2WEQ_SET1, true,
                      [&](EQL_PROPS_FLASH2W& f) { EnteringVapour(w, s, "EQL_Eqn26", f, f.YIN); });
    }

    w.Group(24);
    if (atEquilibrium) {
        WithFlash(s.PFLASH2, s.EQL_PFLASH2_SET1, twoPhase, [&](EQL_PROPS_FLASH2_EXT& f) {
            Liquid(w, {"EQL_Eqn27", "EQL_Eqn28", "EQL_Eqn29"}, {f.RHOML, f.RHOL, f.MWL}, {s.RHOML, s.RHOL, s.MWL});
        });
        WithFlash(s.PFLASH2W, s.EQL_PFLASH2W_SET1, freeWater, [&](EQL_PROPS_FLASH2W_EXT& f) {
            TwoLiquids(w, {{"EQL_Eqn30", "EQL_Eqn31", "EQL_Eqn32", "EQL_Eqn33", "EQL_Eqn34", "EQL_Eqn35"}}, {f.RHOML1, f.RHOL1, f.MWL1},
                       {f.RHOML2, f.RHOL2, f.MWL2}, {s.RHOML1, s.RHOL1, s.MWL1}, {s.RHOML2, s.RHOL2, s.MWL2});
        });
    } else {
        WithFlash(s.PFLASH2EQ, s.EQL_PFLASH2EQ_SET1, twoPhase, [&](EQL_PROPS_FLASH2& f) {
            Liquid(w, {"EQL_Eqn36", "EQL_Eqn37", "EQL_Eqn38"}, {f.RHOML, f.RHOL, f.MWL}, {s.RHOML_EQ, s.RHOL_EQ, s.MWL_EQ});
        });
        WithFlash(s.PFLASH2WEQ, s.EQL_PFLASH2WEQ_SET1, freeWater, [&](EQL_PROPS_FLASH2W& f) {
            TwoLiquids(w, {{"EQL_Eqn39", "EQL_Eqn40", "EQL_Eqn41", "EQL_Eqn42", "EQL_Eqn43", "EQL_Eqn44"}}, {f.RHOML1, f.RHOL1, f.MWL1},
                       {f.RHOML2, f.RHOL2, f.MWL2}, {s.RHOML1_EQ, s.RHOL1_EQ, s.MWL1_EQ}, {s.RHOML2_EQ, s.RHOL2_EQ, s.MWL2_EQ});
        });
    }
}

// Whether the enclosing column lets vapour flow backwards: its flag "REVERSEFLOW". A stage that no
// model encloses stands alone and has only forward flow; so has one in a side stripper that no column
// encloses.
bool ReverseFlow(Stage& s) { return s.REVERSEFLOW.Enclosed() && (*s.REVERSEFLOW).Logical(); }

// ---- groups 25 to 27: holdups, phase volumes, liquid mixing, mass fractions ----

constexpr int kMolecularWeightsSite = 154975968;

// The holdup of each phase from its fraction, its volume and its density; with free water "BETA" is
// liquid 1's share of the liquid, which mixes the two liquids' composition, enthalpy, molecular
// weight and molar volume (kept finite, BETA = 1, without liquid).
void PhaseHoldups(Walk& w, Stage& s, Phases phases) {
    w.Group(25);
    const HoldupMembers h = HoldupMembers::Of(s);
    if (phases == Phases::VaporLiquid) {
        OneLiquidHoldups(w, h,
                         {.holdup = "EQL_Eqn45",
                          .liquidFraction = "EQL_Eqn46",
                          .liquidVolume = "EQL_Eqn47",
                          .vapourVolume = "EQL_Eqn48",
                          .volume = "EQL_Eqn49"});
        return;
    }
    if (phases != Phases::VaporLiquidFreeWater) return;
    LiquidSplit(w, h, *s.ComponentList(), {.beta = "EQL_Eqn50", .x = "EQL_Eqn51", .hl = "EQL_Eqn52"});
    TwoLiquidHoldups(w, h,
                     {.holdup = "EQL_Eqn53",
                      .liquid = "EQL_Eqn54",
                      .liquidFraction = "EQL_Eqn55",
                      .liquid1Fraction = "EQL_Eqn56",
                      .liquid2Fraction = "EQL_Eqn57",
                      .molecularWeight = "EQL_Eqn58",
                      .liquid1Volume = "EQL_Eqn59",
                      .liquid2Volume = "EQL_Eqn60",
                      .density = "EQL_Eqn61",
                      .massDensity = "EQL_Eqn62",
                      .vapourVolume = "EQL_Eqn63",
                      .liquidVolume = "EQL_Eqn64"});
    w.Equation("EQL_Eqn65", s.V, s.VL + s.VV);
}

void HoldupsAndVolumes(Walk& w, Stage& s) {
    const Phases phases = kestrel::ChoosePhases(s.VALIDPHASES);
    PhaseHoldups(w, s, phases);
    w.Group(26);
    if (kestrel::ChooseYesNo(s.EVALUATEMASSFRACTIONS) == YesNo::Yes)
        MassFractions(w, MassFractionMembers::Of(s), phases, *s.ComponentList(),
                      {"EQL_Eqn66", "EQL_Eqn67", "EQL_Eqn68", "EQL_Eqn69", "EQL_Eqn70"}, kMolecularWeightsSite);
    w.Group(27);
    w.Equation("EQL_Eqn71", s.M,
               Sigma(
                   *s.ComponentList(), [&](const char* c) -> auto& { return s.MC(c); }));
}

// ---- group 28: component and energy balances ----

// Accumulation plus outflows less inflows (the terms of models/column/column_stage_equations.h).
void ForwardFlowBalances(Walk& w, Stage& s, const BalanceTerms<Stage>& t) {
    for (auto c : Each(*s.ComponentList())) {
        auto inflow = s.IN_LIQ.F * s.IN_LIQ.Z(c) + s.IN_VAP.F * s.IN_VAP.Z(c);
        w.Equation("EQL_Eqn72",
                   t.Relief(c) + t.Accumulation(c) + (s.FV_OUT * s.Y(c) + (s.FL_OUT * s.X(c) - (inflow + (t.Feeds(c) + t.Above(c))))));
    }
    auto net = s.Q - s.QENV + s.IN_LIQ.F * s.IN_LIQ.H + s.IN_VAP.F * s.IN_VAP.H - s.FL_OUT * s.HL - s.FV_OUT * s.HV + t.FeedEnthalpy();
    w.Equation("EQL_Eqn73", t.EnergyAccumulation() + (t.ReliefFlow() * s.HV - (net + t.AboveEnthalpy())));
}

// Reverse flow: each vapour flow splits into its forward part max(0, F) and its reverse part
// min(0, F). Vapour flowing back out through the inlet carries the vapour outlet's state; vapour
// coming back in through the outlet carries the outlet's state with feeds above (the port's flow
// mixes the feeds' vapour), and the port's reverse stream without.
void ReverseFlowBalances(Walk& w, Stage& s, const BalanceTerms<Stage>& t, bool feedsAbove) {
    auto& in = s.IN_VAP;
    auto& out = s.OUT_VAP;
    for (auto c : Each(*s.ComponentList())) {
        auto& returning = feedsAbove ? out.Z(c) : out.ZR(c);
        auto streams = s.IN_LIQ.F * s.IN_LIQ.Z(c) + Max(0, in.F) * in.Z(c) + Min(0, in.F) * out.Z(c) - Max(0, s.FV_OUT) * s.Y(c) -
                       Min(0, s.FV_OUT) * returning + t.Feeds(c);
        if (feedsAbove) {
            w.Equation("EQL_Eqn74", t.Accumulation(c) + (t.Relief(c) + (s.FL_OUT * s.X(c) - (streams + t.Above(c)))));
        } else {
            w.Equation("EQL_Eqn76", t.Accumulation(c) + (t.Relief(c) + (s.FL_OUT * s.X(c) - streams)));
        }
    }
    auto& returning = feedsAbove ? out.H : out.HR;
    auto net = s.Q - s.QENV + s.IN_LIQ.F * s.IN_LIQ.H - s.FL_OUT * s.HL + Max(0, in.F) * in.H + Min(0, in.F) * out.H -
               Max(0, s.FV_OUT) * s.HV - Min(0, s.FV_OUT) * returning + t.FeedEnthalpy();
    if (feedsAbove) {
        w.Equation("EQL_Eqn75", t.EnergyAccumulation() + (t.ReliefFlow() * s.HV - (net + t.AboveEnthalpy())));
    } else {
        w.Equation("EQL_Eqn77", t.EnergyAccumulation() + (t.ReliefFlow() * s.HV - net));
    }
}

void Balances(Walk& w, Stage& s) {
    w.Group(28);
    const BalanceTerms<Stage> terms{s};
    if (!ReverseFlow(s)) {
        ForwardFlowBalances(w, s, terms);
    } else {
        ReverseFlowBalances(w, s, terms, s.ABOVES.Contents() != EQL_SetValue());
    }
}

// ---- groups 29 to 42: thermal-efficiency bypass and outlet vapour ----

// The share 1 - efficiency of the phase that the efficiency concerns bypasses the equilibrium: of
// the vapour entering (the inlet, the flashed feeds' vapour, the vapour feeds) or of the liquid
// entering (the inlet, the flashed feeds' liquid, the feeds above' liquid, the liquid feeds).
void Bypass(Walk& w, Stage& s, ThermalEfficiency efficiency) {
    w.Group(29);
    auto feedFlows = [&](StringRange names) {
        return Sigma(
            names, [p = &s](const char* k) -> auto& { return p->FON(k).F; });
    };
    switch (efficiency) {
        case ThermalEfficiency::Vapor: {
            auto flashed = Sigma(
                s.ONS, [&](const char* o) -> auto& { return s.FV_ON(o); });
            w.Equation("EQL_Eqn78", s.FV_BYPASS, (1.0 - s.EFF_THERMAL_VAP) * (s.IN_VAP.F + flashed + feedFlows(Each(s.ONSVAP))));
            w.Equation("EQL_Eqn79", s.FL_BYPASS);
            break;
        }
        case ThermalEfficiency::Liquid: {
            auto flashed = Sigma(
                s.ONS, [&](const char* o) -> auto& { return s.FL_ON(o); });
            auto above = Sigma(
                s.ABOVES, [&](const char* a) -> auto& { return s.FL_AB(a); });
            w.Equation("EQL_Eqn80", s.FL_BYPASS, (1.0 - s.EFF_THERMAL_LIQ) * (s.IN_LIQ.F + flashed + (above + feedFlows(LiquidFeeds(s)))));
            w.Equation("EQL_Eqn81", s.FV_BYPASS);
            break;
        }
        case ThermalEfficiency::None:
            w.Equation("EQL_Eqn82", s.FV_BYPASS);
            w.Equation("EQL_Eqn83", s.FL_BYPASS);
            break;
        case ThermalEfficiency::Other: break;
    }
}

// The vapour leaving with a vapour efficiency mixes the equilibrium vapour with the bypass, at the
// bypass's enthalpy and composition ("EPS" keeps the composition defined without flow); with a
// liquid efficiency it is the equilibrium vapour.
void OutletVapour(Walk& w, Stage& s, ThermalEfficiency efficiency) {
    w.Group(36);
    if (efficiency == ThermalEfficiency::Vapor) {
        auto& in = s.IN_VAP;
        w.Equation("EQL_Eqn90", s.FV_OUT, s.FV_OUT_EQ + s.FV_BYPASS);
        auto flashedH = Sigma(s.ONS, [&](const char* o) { return s.FV_ON(o) * s.HV_ON(o); });
        auto feedsH = Sigma(s.ONSVAP, [&](const char* k) { return s.FON(k).F * s.FON(k).H; });
        w.Equation("EQL_Eqn91", s.FV_OUT * s.HV, s.FV_OUT_EQ * s.HV_EQ + (1 - s.EFF_THERMAL_VAP) * (flashedH + feedsH + in.F * in.H));
        for (auto c : Each(*s.ComponentList())) {
            auto flashed = Sigma(s.ONS, [&](const char* o) { return s.FV_ON(o) * s.Y_ON(c, o); });
            auto feeds = Sigma(s.ONSVAP, [&](const char* k) { return s.FON(k).F * s.FON(k).Z(c); });
            w.Equation("EQL_Eqn92", (s.FV_OUT + *s.EPS) * s.Y(c),
                       (s.FV_OUT_EQ + *s.EPS) * s.Y_EQ(c) + (1 - s.EFF_THERMAL_VAP) * (flashed + feeds + in.F * in.Z(c)));
        }
    } else if (efficiency == ThermalEfficiency::Liquid) {
        w.Equation("EQL_Eqn93", s.FV_OUT, s.FV_OUT_EQ);
        for (auto c : Each(*s.ComponentList())) w.Equation("EQL_Eqn94", s.Y(c), s.Y_EQ(c));
        w.Equation("EQL_Eqn95", s.HV, s.HV_EQ);
        w.Equation("EQL_Eqn96", s.RHOV, s.RHOV_EQ);
        w.Equation("EQL_Eqn97", s.MWV, s.MWV_EQ);
        w.Equation("EQL_Eqn98", s.TV_OUT, s.T_EQ);
    }
}

void BypassAndOutletVapour(Walk& w, Stage& s) {
    const ThermalEfficiency efficiency = kestrel::column::ChooseThermalEfficiency(s.THERMALEFFTYPE);
    Bypass(w, s, efficiency);
    // The non-equilibrium vapour's properties at its own temperature "TV_OUT".
    WithFlash(s.PVAPOUT, s.EQL_PVAPOUT_SET1, efficiency == ThermalEfficiency::Vapor, [&](EQL_PROPS_VAPOR& m) {
        VapourPropertyLinks(w, 30, m, VapourStream<decltype(s.Y)>{s.TV_OUT, s.P, *s.ComponentList(), s.Y, s.HV, s.RHOV, s.MWV},
                            {"EQL_Eqn84", "EQL_Eqn85", "EQL_Eqn86", "EQL_Eqn87", "EQL_Eqn88", "EQL_Eqn89"});
    });
    OutletVapour(w, s, efficiency);
    // With feeds above, the outlet port carries the stage's vapour mixed with the feeds' vapour: a
    // property sub-model of its own.
    auto& out = s.OUT_VAP;
    WithFlash(s.PVAPOUT2, s.EQL_PVAPOUT2_SET1, s.ABOVES.Contents() != EQL_SetValue(), [&](EQL_PROPS_VAPOR& m) {
        VapourPropertyLinks(w, 37, m,
                            VapourStream<decltype(out.Z)>{out.T, s.P, *out.ComponentList(), out.Z, out.H, s.RHO_OUT_VAP, s.MW_OUT_VAP},
                            {"EQL_Eqn99", "EQL_Eqn100", "EQL_Eqn101", "EQL_Eqn102", "EQL_Eqn103", "EQL_Eqn104"});
    });
}

// ---- groups 43 to 47: vapour outlet and reverse flow ----

// The outlet carries the stage's vapour less the vapour draws, and the vapour of the feeds above.
// With reverse flow (hydraulics options 0 and 7) the outlet's composition and enthalpy follow the
// direction of its flow at run time: vapour coming in from above, only the feeds' vapour leaving,
// or the mixture leaving.
struct OutletMixing {
    Stage& s;

    auto Drawn() const {
        return Sigma(
            s.VAPDRAW, [p = &s](const char* d) -> auto& { return p->VAPDRAW(d).F; });
    }
    auto FeedVapour() const {
        return Sigma(
            s.ABOVES, [p = &s](const char* a) -> auto& { return p->FV_AB(a); });
    }
    // What the feeds' vapour carries of `of(a)`, with "EPS" added to each feed's flow or not.
    template <class Of>
    auto Carried(Of of) const {
        return Sigma(s.ABOVES, [p = &s, of](const char* a) { return p->FV_AB(a) * of(a); });
    }
    template <class Of>
    auto CarriedWithEps(Of of) const {
        return Sigma(s.ABOVES, [p = &s, of](const char* a) { return (p->FV_AB(a) + *p->EPS) * of(a); });
    }
    auto NetVapour() const { return s.FV_OUT - Drawn(); }
};

void MixedOutlet(Walk& w, Stage& s, bool turns) {
    auto& out = s.OUT_VAP;
    const OutletMixing m{s};
    auto hv = [p = &s](const char* a) -> auto& { return p->HV_AB(a); };
    if (turns) {
        for (auto c : Each(*s.ComponentList())) {
            auto y = [ p = &s, c ](const char* a) -> auto& { return p->Y_AB(c, a); };
            w.If(
                "EQL_If27", out.F < 0, [&] { w.Equation("EQL_Eqn106", out.Z(c) * m.NetVapour() + (m.Carried(y) - out.F * out.ZR(c))); },
                [&] {
                    w.If(
                        "EQL_If28", out.F >= 0 && out.F <= m.FeedVapour(),
                        [&] { w.Equation("EQL_Eqn107", out.Z(c) * (m.FeedVapour() + *s.EPS), m.CarriedWithEps(y)); },
                        [&] { w.Equation("EQL_Eqn108", out.Z(c) * out.F, m.NetVapour() * s.Y(c) + m.Carried(y)); });
                });
        }
        w.If(
            "EQL_If29", out.F < 0, [&] { w.Equation("EQL_Eqn109", out.H * m.NetVapour() + (m.Carried(hv) - out.F * out.HR)); },
            [&] {
                w.If(
                    "EQL_If30", out.F >= 0 && out.F <= m.FeedVapour(),
                    [&] { w.Equation("EQL_Eqn110", out.H * (m.FeedVapour() + *s.EPS), m.CarriedWithEps(hv)); },
                    [&] { w.Equation("EQL_Eqn111", out.H * out.F, m.NetVapour() * s.HV + m.Carried(hv)); });
            });
        return;
    }
    for (auto c : Each(*s.ComponentList())) {
        auto y = [ p = &s, c ](const char* a) -> auto& { return p->Y_AB(c, a); };
        w.Equation("EQL_Eqn112", out.F * out.Z(c), m.NetVapour() * s.Y(c) + m.Carried(y));
    }
    w.Equation("EQL_Eqn113", (out.F + *s.EPS) * out.H, m.NetVapour() * s.HV + m.Carried(hv));
    w.Equation("EQL_Eqn114", 1.0, out.V * s.RHO_OUT_VAP);
}

void VapourOutlet(Walk& w, Stage& s) {
    auto& out = s.OUT_VAP;
    auto& in = s.IN_VAP;
    const OutletMixing m{s};
    const bool above = s.ABOVES.Contents() != EQL_SetValue();
    w.Group(43);
    if (above && s.STAGENUMBER.Integer() != 1) {
        w.Equation("EQL_Eqn105", out.F + (m.Drawn() - (s.FV_OUT + m.FeedVapour())));
        const int hydraulics = s.NHYPASS.Integer();
        MixedOutlet(w, s, ReverseFlow(s) && (hydraulics == 0 || hydraulics == 7));
    } else {
        if (!above) {
            // The outlet's temperature is that of the vapour leaving the equilibrium.
            switch (kestrel::column::ChooseThermalEfficiency(s.THERMALEFFTYPE)) {
                case ThermalEfficiency::Vapor: w.Equation("EQL_Eqn115", out.T, s.TV_OUT); break;
                case ThermalEfficiency::Liquid: w.Equation("EQL_Eqn116", out.T, s.T_EQ); break;
                default: w.Equation("EQL_Eqn117", out.T, s.T); break;
            }
            w.Equation("EQL_Eqn118", out.F + (m.Drawn() - s.FV_OUT));
        } else {
            // The top stage with feeds above: the feeds' vapour leaves with the stage's state.
            w.Equation("EQL_Eqn119", out.F + (m.Drawn() - (s.FV_OUT + m.FeedVapour())));
        }
        for (auto c : Intersect(*out.ComponentList(), *s.ComponentList())) w.Equation("EQL_Eqn120", out.Z(c), s.Y(c));
        w.Equation("EQL_Eqn121", out.H, s.HV);
        w.Equation("EQL_Eqn122", 1.0, out.V * s.RHOV);
    }
    // Vapour turning back through the inlet leaves with the outlet's state.
    w.Group(44);
    for (auto c : Intersect(*in.ComponentList(), *out.ComponentList())) w.Equation("EQL_Eqn123", in.ZR(c), out.Z(c));
    w.Group(45);
    w.Equation("EQL_Eqn124", in.HR, out.H);
    w.Group(46);
    w.Equation("EQL_Eqn125", in.TR, s.T);
    w.Group(47);
    w.Equation("EQL_Eqn126", -1.0 + in.FR);
}

// ---- groups 48 to 58: liquid outlet and thermal efficiency ----

// The liquid leaving (models/column/column_liquid_outlet_equations.h) and the liquid outlet: with a
// free-water draw it carries liquid 1 and the water leaves by the draw; the liquid leaving the stage
// is the outlet, the draws and their overflows.
void LiquidOutlet(Walk& w, Stage& s) {
    const ThermalEfficiency efficiency = kestrel::column::ChooseThermalEfficiency(s.THERMALEFFTYPE);
    LiquidLeaving(w, s, efficiency, 48,
                  {{"EQL_Eqn127", "EQL_Eqn128", "EQL_Eqn129", "EQL_Eqn130", "EQL_Eqn131", "EQL_Eqn132", "EQL_Eqn133"},
                   {"EQL_Eqn134", "EQL_Eqn135", "EQL_Eqn136"},
                   {"EQL_Eqn137", "EQL_Eqn138", "EQL_Eqn139", "EQL_Eqn140", "EQL_Eqn141", "EQL_Eqn142", "EQL_Eqn143"}});
    auto& out = s.OUT_LIQ;
    w.Group(56);
    LiquidOutletTemperature(w, s, out.T, efficiency, {"EQL_Eqn144", "EQL_Eqn145", "EQL_Eqn146"});
    w.Group(57);
    if (s.OUT_WD.ISCONNECTED.Logical()) {
        CarriedLiquid(w, s, out, true, {"EQL_Eqn147", "EQL_Eqn148", "EQL_Eqn149"});
        LiquidOutflow(w, s, out, true, "EQL_Eqn150");
    } else {
        CarriedLiquid(w, s, out, false, {"EQL_Eqn151", "EQL_Eqn152", "EQL_Eqn153"});
        LiquidOutflow(w, s, out, false, "EQL_Eqn154");
    }
    w.Group(58);
    PhaseFractionEfficiency(w, s, efficiency,
                            {{"EQL_Eqn155", "EQL_Eqn156", "EQL_Eqn157"}, {"EQL_Eqn158", "EQL_Eqn159", "EQL_Eqn160", "EQL_Eqn161"}});
}

// ---- groups 59 to 79: holdups, energy, pressures and tray-flooding links ----

constexpr int kPhaseFactorSite = 154984608;

// The tray-flooding sub-model takes the stage's traffic, properties and geometry; each link has a
// group of its own and makes the sub-model's test again.
void TrayFloodingLinks(Walk& w, Stage& s) {
    const bool flooding =
        s.NHYPASS.Integer() == 0 && kestrel::ChooseYesNo(s.FLOOD_CALC) == YesNo::Yes && s.STAGENUMBER.Integer() < s.NSTAGE.Integer();
    WithFlash(s.TRAY_FLOOD, s.EQL_TRAY_FLOOD_SET1, flooding, [&](EQL_TRAY_FLOOD& tray) {
        struct Link {
            const char* name;
            EQL_VarParam& element;
            EQL_VarParam& stage;
        } const links[] = {
            {"EQL_Eqn175", tray.HT, s.HT},
            {"EQL_Eqn176", tray.FL, s.FL_OUT},
            {"EQL_Eqn177", tray.FV_IN, s.FV_HYT},
            {"EQL_Eqn178", tray.RHOL, s.RHOL},
            {"EQL_Eqn179", tray.RHOV_IN, s.RHOVHYT},
            {"EQL_Eqn180", tray.MWL, s.MWL},
            {"EQL_Eqn181", tray.MWV_IN, s.MWVHYT},
            {"EQL_Eqn182", tray.SURFL, s.SURFL},
            {"EQL_Eqn183", tray.HOLE_AREA, s.HOLE_AREA},
            {"EQL_Eqn184", tray.HOLE_DIA, s.HOLE_DIA},
            {"EQL_Eqn185", tray.ACTIVE_AREA, s.STAGEAREA},
            {"EQL_Eqn186", tray.SYS_FOAM_FAC, s.SYS_FOAM_FAC},
            {"EQL_Eqn187", tray.L_WEIR, s.L_WEIR},
        };
        int group = 67;
        for (const Link& link : links) {
            w.Group(group++);
            w.Equation(link.name, link.element, link.stage);
        }
    });
}

// The component holdups and the internal energy: the holdups' enthalpy less P V, with the
// equipment's heat capacity plus its sensible heat. The pressures of the stage's outlets: the
// liquid's with the head of the bottom stage's liquid where asked for.
void HoldupsEnergyAndPressures(Walk& w, Stage& s) {
    ComponentHoldupsAndEnergy(w, s, 59, {"EQL_Eqn162", "EQL_Eqn163", "EQL_Eqn164"});
    const bool last = s.STAGENUMBER.Integer() == s.NSTAGE.Integer();
    w.Group(61);
    if (!last)
        PressureDropFromBelow(w, PressureDrop::Of(s, s.IN_VAP), s.NHYPASS.Integer(),
                              {"EQL_Eqn165", "EQL_Eqn166", "EQL_Eqn167", "EQL_Eqn168"}, kPhaseFactorSite);
    w.Group(62);
    LiquidHeadPressure(w, LiquidHead::Of(s), last && Is(s.LIQUIDHEAD, "Yes"), {.withHead = "EQL_Eqn169", .none = "EQL_Eqn170"});
    w.Group(63);
    w.Equation("EQL_Eqn171", s.OUT_LIQ.P, s.P + s.PHEAD);
    w.Group(64);
    w.Equation("EQL_Eqn172", s.OUT_VAP.P, s.P);
    w.Group(65);
    w.Equation("EQL_Eqn173", -1.0 + s.OUT_LIQ.FRAC);
    w.Group(66);
    w.Equation("EQL_Eqn174", -1.0 + s.OUT_VAP.FRAC);
    TrayFloodingLinks(w, s);
}

// ---- groups 80 to 96: flooding links and the stage's liquid holdup ----

// Element 1 of a conditional sub-model array, when the assignments created it.
template <class Array, class Describe>
void WithFirst(Array& array, EQL_INTEGERSET& set, Describe&& describe) {
    if (In(1, set.Contents())) describe(array(1));
}

bool Inner(Stage& s) { return s.STAGENUMBER.Integer() < s.NSTAGE.Integer(); }
bool Flooding(Stage& s) { return Is(s.FLOOD_CALC, "Yes"); }

// The packing-flooding submodel sees the stage's state, liquid, hydraulics vapour, packing data and
// geometry, and returns the flooding factor; one link per group.
void PackingFloodLinks(Walk& w, Stage& s) {
    const bool present = s.NHYPASS.Integer() == 7 && Flooding(s) && Inner(s);
    int group = 81;
    auto link = [&](const char* name, auto member, EQL_VarParam& stage) {
        w.Group(group++);
        if (present) WithFirst(s.PACK_FLOOD, s.EQL_PACK_FLOOD_SET1, [&](EQL_PACK_FLOOD& p) { w.Equation(name, p.*member, stage); });
    };
    link("EQL_Eqn189", &EQL_PACK_FLOOD::T, s.T);
    link("EQL_Eqn190", &EQL_PACK_FLOOD::P, s.P);
    link("EQL_Eqn191", &EQL_PACK_FLOOD::FL, s.FL_OUT);
    link("EQL_Eqn192", &EQL_PACK_FLOOD::FV_IN, s.FV_HYT);
    link("EQL_Eqn193", &EQL_PACK_FLOOD::RHOL, s.RHOL);
    link("EQL_Eqn194", &EQL_PACK_FLOOD::RHOV_IN, s.RHOVHYT);
    link("EQL_Eqn195", &EQL_PACK_FLOOD::MWL, s.MWL);
    link("EQL_Eqn196", &EQL_PACK_FLOOD::MWV_IN, s.MWVHYT);
    link("EQL_Eqn197", &EQL_PACK_FLOOD::VISCL, s.VISCL);
    link("EQL_Eqn198", &EQL_PACK_FLOOD::PACK_FAC, s.PACK_FAC);
    link("EQL_Eqn199", &EQL_PACK_FLOOD::ACTIVE_AREA, s.STAGEAREA);
    link("EQL_Eqn200", &EQL_PACK_FLOOD::HT, s.HT);
    link("EQL_Eqn201", &EQL_PACK_FLOOD::C0, s.C0);
    link("EQL_Eqn202", &EQL_PACK_FLOOD::SYS_FOAM_FAC, s.SYS_FOAM_FAC);
    link("EQL_Eqn203", &EQL_PACK_FLOOD::FLOOD_FAC, s.FLOOD_FAC);
}

void VesselVolume(Walk& w, Stage& s, const char* name, int site, EQL_VarParam& level, EQL_VarParam& volume) {
    kestrel::common::LiquidVolume(w, kestrel::common::Vessel::Of(s), name, site, level, volume);
}

using kestrel::column::LargestOfPasses;

// The names of the pass links of one pass count, in emission order: the backups of passes 1..n,
// the flooding factors of passes 1..n, the stage's flooding factor, the stage's backup fraction.
constexpr const char* kPassLinks[4][10] = {
    {"EQL_Eqn221", "EQL_Eqn222", "EQL_Eqn223", "EQL_Eqn224"},
    {"EQL_Eqn225", "EQL_Eqn226", "EQL_Eqn227", "EQL_Eqn228", "EQL_Eqn229", "EQL_Eqn230"},
    {"EQL_Eqn231", "EQL_Eqn232", "EQL_Eqn233", "EQL_Eqn234", "EQL_Eqn235", "EQL_Eqn236", "EQL_Eqn237", "EQL_Eqn238"},
    {"EQL_Eqn239", "EQL_Eqn240", "EQL_Eqn241", "EQL_Eqn242", "EQL_Eqn243", "EQL_Eqn244", "EQL_Eqn245", "EQL_Eqn246", "EQL_Eqn247",
     "EQL_Eqn248"},
};

// The passes take the rating's backups and flooding factors, one letter per pass; the stage's
// flooding factor and backup fraction are the largest over its passes.
void PassLinks(Walk& w, Stage& s, int passes) {
    const char* const* name = kPassLinks[passes - 1];
    EQL_VarParam* backups[4] = {&s.HT_BACKUPA, &s.HT_BACKUPB, &s.HT_BACKUPC, &s.HT_BACKUPD};
    EQL_VarParam* floods[4] = {&s.FLOOD_FACA, &s.FLOOD_FACB, &s.FLOOD_FACC, &s.FLOOD_FACD};
    for (int k = 1; k <= passes; ++k) w.Equation(*name++, s.HT_BACKUPM(k), Var(*backups[k - 1]));
    for (int k = 1; k <= passes; ++k) w.Equation(*name++, s.FLOOD_FACM(k), Var(*floods[k - 1]));
    LargestOfPasses(w, *name++, s.FLOOD_FAC, s.FLOOD_FACM, passes);
    LargestOfPasses(w, *name++, s.HT_BACKUP_FRAC, s.HT_BACKUP_FRACM, passes);
}

// A tray of 1 to 4 passes: per pass its volume, weir flow and downcomer; the passes keep the
// ratios of their levels at time 0.
void Passes(Walk& w, Stage& s) {
    const int passes = s.NHYPASS.Integer();
    kestrel::column::PassRelations(w, kestrel::column::TrayPassMembers::Of(s),
                                   {.volume = "EQL_Eqn215",
                                    .totalVolume = "EQL_Eqn216",
                                    .outflow = "EQL_Eqn217",
                                    .totalOutflow = "EQL_Eqn218",
                                    .levelRatio = "EQL_Eqn219",
                                    .downcomerLoss = "EQL_Eqn220"});
    if (passes >= 1 && passes <= 4) PassLinks(w, s, passes);
    // Every pass gets the smallest backup fraction over all passes.
    for (int p : Each(s.HYPASS))
        w.Equation("EQL_Eqn249", s.HT_BACKUP_FRACM(p), Min(1.0, MinList(s.HYPASS, [&](int q) { return s.HT_BACKUPM(q) / s.HT; })));
}

constexpr int kWeepingLimitSite = 154991392;
constexpr int kVesselSite = 154991648;
constexpr int kVesselLiquid1Site = 154991776;
constexpr int kVesselLiquid2Site = 154991904;

void FloodingAndLiquidHoldup(Walk& w, Stage& s) {
    w.Group(80);
    if (s.NHYPASS.Integer() == 0 && Flooding(s) && Inner(s))
        WithFirst(s.TRAY_FLOOD, s.EQL_TRAY_FLOOD_SET1, [&](EQL_TRAY_FLOOD& t) { w.Equation("EQL_Eqn188", t.FLOOD_FAC, s.FLOOD_FAC); });
    PackingFloodLinks(w, s);

    w.Group(96);
    const bool twoPhase = Is(s.VALIDPHASES, "Vapor-Liquid");
    const int hydraulics = s.NHYPASS.Integer();
    if (!(Inner(s) && Is(s.TOTALLIQDRAW, "No"))) {
        // The bottom stage, or one whose liquid is drawn off completely: a vessel.
        w.Equation("EQL_Eqn255", s.OUT_LIQ.F);
        if (twoPhase) {
            VesselVolume(w, s, "EQL_Eqn256", kVesselSite, s.LEVEL, s.VL);
        } else {
            VesselVolume(w, s, "EQL_Eqn257", kVesselLiquid1Site, s.LEVELL1, s.VL1);
            VesselVolume(w, s, "EQL_Eqn258", kVesselLiquid2Site, s.LEVELL2, s.VL2);
            w.Equation("EQL_Eqn259", s.LEVEL, s.LEVELL1 + s.LEVELL2);
        }
        return;
    }
    if (twoPhase) {
        w.Equation("EQL_Eqn204", s.VL, s.LEVEL * s.STAGEAREA);
    } else {
        w.Equation("EQL_Eqn205", s.VL1, s.LEVELL1 * s.STAGEAREA);
        w.Equation("EQL_Eqn206", s.VL2, s.LEVELL2 * s.STAGEAREA);
        w.Equation("EQL_Eqn207", s.LEVEL, s.LEVELL1 + s.LEVELL2);
    }
    if (hydraulics < 5) {
        w.Equation("EQL_Eqn208", s.FL_OUT, s.QL_OUT * s.RHOL + s.FL_WEEP);
    } else {
        w.Equation("EQL_Eqn209", s.FL_OUT, s.QL_OUT * s.RHOL);
    }
    if (hydraulics == 0) {
        // A simple tray: the weir formula, the crest height never below 0.
        w.Equation("EQL_Eqn210", s.QL_OUT, *s.UEC7 * s.L_WEIR * Pow(Max((s.LEVEL - s.HT_WEIR) * *s.UCF2, 0), 1.5));
        if (Flooding(s)) {
            w.Equation("EQL_Eqn211", s.HT_DOWNCOMER, *s.UEC6 * Sqr(s.QL_OUT / s.DCE_AREA));
            w.Equation("EQL_Eqn212", s.HT_BACKUP, Max(0, s.P_DIFF) / (s.RHOML * *s.UEC1 * *s.UCF8) + s.LEVEL + s.HT_DOWNCOMER);
            w.Equation("EQL_Eqn213", s.HT_BACKUP_FRAC, Min(1.0, s.HT_BACKUP / s.HT));
        }
    } else if (hydraulics == 7) {
        // Packing: the holdup is proportional to the outflow.
        w.Equation("EQL_Eqn214", s.RHOL * s.VL * s.STAGEAREA, s.K_PACK * s.FL_OUT * s.V);
    } else if (hydraulics < 5) {
        Passes(w, s);
    } else {
        // The rating procedure gives the liquid volume and the flooding factor.
        w.Equation("EQL_Eqn250", s.VL, s.VL_HYD);
        w.Equation("EQL_Eqn251", s.FLOOD_FAC, s.FLOOD_FACA);
    }
    if (hydraulics < 5) {
        // Below the onset vapour flow the liquid drains through the deck, the more the lower the flow.
        const auto drop = kestrel::column::VapourDropMembers::Of(s, s.IN_VAP.F);
        kestrel::column::WeepingOnset(w, drop, "EQL_Eqn252");
        w.Equation("EQL_Eqn253", s.FL_WEEP, s.COF_WEEP_RATE * s.RHOML * (s.LEVEL * (1.0 - s.RATIO_FV_IN)));
        kestrel::column::WeepingRatioLimit(w, drop, "EQL_Eqn254", kWeepingLimitSite);
    }
}

// ---- groups 97 and 98: tray and packing hydraulics ----

constexpr int kSurfaceTensionSite = 154992160;
constexpr int kVapourDropLimitSite = 154992480;
constexpr int kPackingViscositySite = 154992928;
constexpr int kRatingSite = 154993120;
constexpr int kLiquidViscositySite = 154993248;
constexpr int kVapourViscositySite = 154993376;

void LiquidViscosity(Walk& w, Stage& s, const char* name, int site) {
    kestrel::column::LiquidViscosity(w, kestrel::column::PhaseState::Of(s), name, site, s.VISCL);
}

// A simple tray or packing: the vapour's pressure drop is the stage's less the liquid head, and the
// vapour inflow follows the orifice law of that drop; with reverse flow allowed, signed.
void VapourPressureDrop(Walk& w, Stage& s) {
    const auto drop = kestrel::column::VapourDropMembers::Of(s, s.IN_VAP.F);
    kestrel::column::VapourDrop(w, drop, {.drop = "EQL_Eqn261", .positive = "EQL_Eqn262"}, kVapourDropLimitSite);
    if (!ReverseFlow(s)) {
        kestrel::column::ForwardOrificeFlow(w, drop, "EQL_Eqn263");
    } else {
        kestrel::column::SignedOrificeFlow(w, drop, {.dropOverDensity = "EQL_Eqn264", .flow = "EQL_Eqn265"});
    }
}

// The external rating of the tray, the viscosities it reads and the stage's loads.
void Rating(Walk& w, Stage& s) {
    w.Call<EQLProc_PHYDRAP>(
        "EQL_Eqn267", kRatingSite, 0,
        [&](auto& b) {
            auto pass = [&](auto&... x) { (b.Argument(x), ...); };
            pass(s.BLOCKID, s.ICOL, s.STAGENUMBER, s.SECT, s.TPTYPE, s.DIAM, s.P, s.FL_HYT, s.FV_HYT, s.RHOL, s.RHOVHYT, s.MWL, s.MWVHYT,
                 s.VISCL, s.VISCVHYT, s.SURFL);
            pass(s.P_DIFF, s.VL_HYD, s.FLOOD_FACA, s.FLOOD_FACB, s.FLOOD_FACC, s.FLOOD_FACD, s.HT_BACKUPA, s.HT_BACKUPB, s.HT_BACKUPC,
                 s.HT_BACKUPD);
        },
        10);
    LiquidViscosity(w, s, "EQL_Eqn268", kLiquidViscositySite);
    kestrel::column::HydraulicsVapourViscosity(w, kestrel::column::HydraulicsVapourMembers::Of(s, s.IN_VAP, s.ONSVAP), "EQL_Eqn269",
                                               kVapourViscositySite, s.VISCVHYT);
    // The F-factor and the flow parameter of the vapour entering.
    w.Equation("EQL_Eqn270", s.FFACTOR * Sqrt(s.RHOVHYT) * *s.UCF1, s.FV_HYT * Sqrt(s.MWVHYT));
    w.Equation("EQL_Eqn271", s.FLOWPARAM * (s.FV_HYT + *s.EPS) * Sqrt(s.RHOL * s.MWVHYT), s.FL_HYT * Sqrt(s.RHOVHYT * s.MWL));
    if (s.NHYPASS.Integer() < 5) {
        // What weeps through the deck does not cross the tray.
        w.Equation("EQL_Eqn272", s.FL_HYT, Max(s.FL_OUT - s.FL_WEEP, 1e-07));
    } else {
        w.Equation("EQL_Eqn273", s.FL_HYT, s.FL_OUT);
    }
}

void Hydraulics(Walk& w, Stage& s) {
    const int hydraulics = s.NHYPASS.Integer();
    w.Group(97);
    if ((hydraulics > 0 && hydraulics < 7) || (hydraulics == 0 && Flooding(s))) {
        kestrel::column::SurfaceTension(w, kestrel::column::PhaseState::Of(s), "EQL_Eqn260", kSurfaceTensionSite, s.SURFL);
    }
    w.Group(98);
    if (hydraulics == 0 || hydraulics == 7) {
        if (Inner(s)) VapourPressureDrop(w, s);
        if (hydraulics == 7 && Flooding(s)) LiquidViscosity(w, s, "EQL_Eqn266", kPackingViscositySite);
    } else if (Inner(s)) {
        Rating(w, s);
    }
}

// ---- groups 99 to 106: the vapour entering, for the hydraulics ----

// The hydraulics, the Murphree efficiency or the flooding calculation need the vapour entering.
bool HydraulicsVapour(Stage& s) {
    const int hydraulics = s.NHYPASS.Integer();
    return (hydraulics > 0 && hydraulics < 7) || Is(s.EFFTYPE, "Murphree") || Flooding(s);
}

// The vapour entering is that from below, the vapour part of the flashed side feeds, and the whole of
// the feeds that count as vapour; EPS keeps the mixing rules defined at zero flow.
void HydraulicsVapour(Walk& w, Stage& s) {
    const bool present = HydraulicsVapour(s);
    const auto members = kestrel::column::HydraulicsVapourMembers::Of(s, s.IN_VAP, s.ONSVAP);
    kestrel::column::HydraulicsVapourLinks(
        w, members, present,
        {.t = "EQL_Eqn274", .p = "EQL_Eqn275", .y = "EQL_Eqn276", .h = "EQL_Eqn277", .rho = "EQL_Eqn278", .mw = "EQL_Eqn279"}, 99);
    w.Group(105);
    if (present)
        kestrel::column::HydraulicsVapourMixture(w, members,
                                                 {.flow = "EQL_Eqn280", .y = "EQL_Eqn281", .h = "EQL_Eqn282", .p = "EQL_Eqn283"});
    w.Group(106);
    if (!Is(s.THERMALEFFTYPE, "None")) w.Equation("EQL_Eqn284", s.T, s.T_EQ);
}

// ---- groups 107 and 108: heat transfer and heat loss ----

constexpr int kDutyLimitSite = 154995104;
constexpr int kLogMeanSite = 154996256;

// The heat streams coming in through "IN_HS".
auto IncomingHeat(Stage& s) {
    return Sigma(
        s.IN_HS, [&](const char* c) -> auto& { return s.IN_HS(c).Q; });
}

void HeatTransfer(Walk& w, Stage& s) {
    w.Group(107);
    const bool outlet = s.OUT_HS.IsConnected();
    if (Is(s.HEATOPT, "Constant duty")) {
        if (s.IN_HS.ConnectionSet().Contents() != EQL_SetValue() && !outlet) {
            w.Equation("EQL_Eqn285", s.QR, IncomingHeat(s));
            w.Equation("EQL_Eqn286", s.OUT_HS.Q);
        }
        kestrel::common::LimitedDuty(w, kestrel::common::DutyLimits::Of(s), "EQL_Eqn287", kDutyLimitSite, s.Q);
        // The outlet carries the incoming heat less the specified duty.
        if (outlet) kestrel::common::HeatPortBalance(w, "EQL_Eqn288", s.OUT_HS, s.IN_HS, s.QR);
    } else if (Is(s.HEATOPT, "Constant temperature")) {
        w.Equation("EQL_Eqn290", s.QR, s.Q);
        w.Equation("EQL_Eqn291", s.Q, s.UA * *s.UCF6 * (s.TMED - s.T));
        if (outlet) kestrel::common::HeatPortBalance(w, "EQL_Eqn292", s.OUT_HS, s.IN_HS, s.Q);
    } else if (Is(s.HEATOPT, "LMTD")) {
        w.Equation("EQL_Eqn293", s.QR, s.Q);
        w.Equation("EQL_Eqn294", s.Q, s.UA * *s.UCF6 * s.LMTD);
        w.Equation("EQL_Eqn295", s.Q, Max(s.FL_MED, *s.EPS) * s.HEATCP * (s.TMED_IN - s.TMED_OUT) / *s.UCF18);
        w.Equation("EQL_Eqn296", s.T_STAGE, s.T);
        w.Call<EQLProc_PLMTD>(
            "EQL_Eqn297", kLogMeanSite, 0,
            [&](auto& b) {
                b.Argument(s.T);
                b.Argument(s.TMED_IN);
                b.Argument(s.T_STAGE);
                b.Argument(s.TMED_OUT);
                b.Argument(s.LMTDFLOWDIR);
                b.Argument(s.LMTD);
            },
            20);
        if (outlet) kestrel::common::HeatPortBalance(w, "EQL_Eqn298", s.OUT_HS, s.IN_HS, s.Q);
    }
    // Any other option: no duty statement.

    w.Group(108);
    if (!Is(s.ENVHTTRANS, "Yes")) {
        w.Equation("EQL_Eqn304", s.QENV);
        return;
    }
    // The shell, and on the last stage both vessel heads too.
    if (s.STAGENUMBER.Integer() == s.NSTAGE.Integer()) {
        kestrel::common::ShellAndHeads(w, kestrel::common::VesselArea::Of(s),
                                       {.flat = "EQL_Eqn299", .elliptical = "EQL_Eqn300", .hemispherical = "EQL_Eqn301"});
    } else {
        w.Equation("EQL_Eqn302", s.AENV, *s.PI * s.DIAM * s.HT);
    }
    w.Equation("EQL_Eqn303", s.QENV, s.UENV * s.AENV * (*s.UCF6 * (s.T - *s.TAMB)));
}

// ---- groups 109 to 118: side draws, free-water draw and relief ----

constexpr int kLiquidDrawSite = 154997344;
constexpr int kLiquid1DrawSite = 154997472;
constexpr int kWaterDrawSite = 154998496;
constexpr int kVapourDrawSite = 154998944;

// The temperature a draw leaves at: the phase named by the thermal efficiency at its own
// temperature, the other at the equilibrium one.
void DrawTemperature(Walk& w, Stage& s, EQL_VarParam& port, const char* const names[3], EQL_VarParam& liquid, EQL_VarParam& vapour) {
    if (Is(s.THERMALEFFTYPE, "None")) {
        w.Equation(names[0], port, s.T);
    } else if (Is(s.THERMALEFFTYPE, "Liquid")) {
        w.Equation(names[1], port, liquid);
    } else if (Is(s.THERMALEFFTYPE, "Vapor")) {
        w.Equation(names[2], port, vapour);
    }
}

void DrawsAndRelief(Walk& w, Stage& s) {
    EQL_COMPONENTLISTNAME& comps = *s.ComponentList();
    const bool freeWater = s.OUT_WD.IsConnected();
    const auto limits = kestrel::column::DrawLimits::Of(s);
    w.Group(109);
    for (auto c : Each(s.LIQDRAW)) {
        EQL_MATERIALPORT& port = s.LIQDRAW(c);
        w.Equation("EQL_Eqn305", port.P, s.P);
        if (Is(s.VALIDPHASES, "Vapor-Liquid")) {
            kestrel::column::LiquidDrawSplit(w, limits, "EQL_Eqn306", kLiquidDrawSite, s.VL, port.FRAC, s.FL_OVER(c));
        } else {
            kestrel::column::TwoLiquidDrawSplit(w, limits, "EQL_Eqn307", kLiquid1DrawSite, s.VL1, s.VL2, s.DEL_VL1, port.FRAC,
                                                s.FL_OVER(c));
        }
        static constexpr const char* kTemperatures[3] = {"EQL_Eqn308", "EQL_Eqn309", "EQL_Eqn310"};
        DrawTemperature(w, s, port.T, kTemperatures, s.TL_OUT, s.T_EQ);
        // With free water drawn apart, the side draw carries liquid 1.
        if (freeWater) {
            for (auto i : Intersect(*port.ComponentList(), comps)) w.Equation("EQL_Eqn311", port.Z(i), s.X1(i));
            w.Equation("EQL_Eqn312", port.H, s.HL1);
            w.Equation("EQL_Eqn313", 1.0, port.V * s.RHOL1);
        } else {
            for (auto i : Intersect(*port.ComponentList(), comps)) w.Equation("EQL_Eqn314", port.Z(i), s.X(i));
            w.Equation("EQL_Eqn315", port.H, s.HL);
            w.Equation("EQL_Eqn316", 1.0, port.V * s.RHOL);
        }
    }

    w.Group(110);
    if (freeWater) {
        EQL_MATERIALPORT& water = s.OUT_WD;
        kestrel::column::TwoLiquidDrawSplit(w, limits, "EQL_Eqn317", kWaterDrawSite, s.VL2, s.VL1, s.DEL_VL2, water.FRAC, s.WD_OVER);
        for (auto i : Intersect(*water.ComponentList(), comps)) w.Equation("EQL_Eqn318", water.Z(i), s.X2(i));
        w.Equation("EQL_Eqn319", water.T, s.T);
        w.Equation("EQL_Eqn320", water.P, s.P);
        w.Equation("EQL_Eqn321", water.H, s.HL2);
        w.Equation("EQL_Eqn322", 1.0, water.V * s.RHOL2);
    }

    w.Group(111);
    for (auto c : Each(s.VAPDRAW)) {
        EQL_MATERIALPORT& port = s.VAPDRAW(c);
        // The split holds the stage pressure between its limits.
        kestrel::column::PressureDrawSplit(w, limits, "EQL_Eqn323", kVapourDrawSite, port.FRAC, s.FV_OVER(c));
        static constexpr const char* kTemperatures[3] = {"EQL_Eqn324", "EQL_Eqn325", "EQL_Eqn326"};
        DrawTemperature(w, s, port.T, kTemperatures, s.T_EQ, s.TV_OUT);
        for (auto i : Intersect(*port.ComponentList(), comps)) w.Equation("EQL_Eqn327", port.Z(i), s.Y(i));
        w.Equation("EQL_Eqn328", port.P, s.P);
        w.Equation("EQL_Eqn329", port.H, s.HV);
        w.Equation("EQL_Eqn330", 1.0, port.V * s.RHOV);
    }

    kestrel::column::Relief(w, kestrel::column::ReliefMembers::Of(s),
                            {.factor = "EQL_Eqn331",
                             .fraction = "EQL_Eqn332",
                             .z = "EQL_Eqn333",
                             .t = "EQL_Eqn334",
                             .p = "EQL_Eqn335",
                             .h = "EQL_Eqn336",
                             .volume = "EQL_Eqn337"},
                            112);
}

// ---- groups 119 to 130: feeds and outlet mass flows ----

constexpr int kFeedLiquidSplitSite = 155001696;

// What the feed statements read of one group of feeds ("FAB" over "ABOVES", "FON" over "ONS"); the
// arrays of the two groups have the same types.
struct FeedMembers {
    EQL_EQL_MIMATERIALPORT& port;
    decltype(Stage::LFAB)& lf;
    decltype(Stage::VFAB)& vf;
    decltype(Stage::H_ABC)& h;
    decltype(Stage::T_ABC)& t;
    decltype(Stage::P_ABC)& p;
    decltype(Stage::HL_AB)& hl;
    decltype(Stage::HV_AB)& hv;
    decltype(Stage::Y_AB)& y;
    decltype(Stage::X_AB)& x;
};

kestrel::column::FeedFlashMembers FlashMembers(Stage& s, const FeedMembers& f) {
    return {f.port, *s.ComponentList(), f.t, f.p, f.y, f.x, f.hl, f.hv, f.h, f.lf, f.vf};
}

void FeedsAndMassFlows(Walk& w, Stage& s) {
    const FeedMembers above{s.FAB, s.LFAB, s.VFAB, s.H_ABC, s.T_ABC, s.P_ABC, s.HL_AB, s.HV_AB, s.Y_AB, s.X_AB};
    const FeedMembers on{s.FON, s.LFON, s.VFON, s.H_ONC, s.T_ONC, s.P_ONC, s.HL_ON, s.HV_ON, s.Y_ON, s.X_ON};
    const bool twoPhase = Is(s.FEEDVALIDPHASES, "Vapor-Liquid");
    const bool freeWater = Is(s.FEEDVALIDPHASES, "Vapor-Liquid-FreeWater");
    // Element (1, c) of a feed-flash array, for each feed c, when the assignments created them.
    auto eachFlash = [&](EQL_STRINGSET& names, auto& flashes, EQL_INTEGERSET& set, auto&& describe) {
        if (!In(1, set.Contents())) return;
        for (auto c : Each(names)) describe(c, flashes(1, c));
    };

    // Feeds from above: split into liquid and vapour by the flash.
    SplitFeeds(w, {s.ABOVES, s.FAB, s.FL_AB, s.FV_AB, s.LFAB, s.VFAB, s.H_ABC, s.P_ABC, s.P_RATAB, s.P},
               {"EQL_Eqn338", "EQL_Eqn339", "EQL_Eqn340", "EQL_Eqn341"}, 119);
    w.Group(123);
    if (twoPhase) {
        static constexpr const char* kNames[10] = {"EQL_Eqn342", "EQL_Eqn343", "EQL_Eqn344", "EQL_Eqn345", "EQL_Eqn346",
                                                   "EQL_Eqn347", "EQL_Eqn348", "EQL_Eqn349", "EQL_Eqn350", "EQL_Eqn351"};
        eachFlash(s.ABOVES, s.PFLASH2AB, s.EQL_PFLASH2AB_SET1,
                  [&](const StringElement& c, EQL_PROPS_FLASH2& m) { TwoPhaseFeedFlash(w, FlashMembers(s, above), c, m, kNames); });
    } else if (freeWater) {
        static constexpr const char* kNames[11] = {"EQL_Eqn352", "EQL_Eqn353", "EQL_Eqn354", "EQL_Eqn355", "EQL_Eqn356", "EQL_Eqn357",
                                                   "EQL_Eqn358", "EQL_Eqn359", "EQL_Eqn360", "EQL_Eqn361", "EQL_Eqn362"};
        eachFlash(s.ABOVES, s.PFLASH2WAB, s.EQL_PFLASH2WAB_SET1, [&](const StringElement& c, EQL_PROPS_FLASH2W& m) {
            FreeWaterFeedFlashDivided(w, FlashMembers(s, above), s.BETAAB, c, m, kNames, kFeedLiquidSplitSite);
        });
    }

    // Feeds on the stage.
    SplitFeeds(w, {s.ONS, s.FON, s.FL_ON, s.FV_ON, s.LFON, s.VFON, s.H_ONC, s.P_ONC, s.P_RATON, s.P},
               {"EQL_Eqn363", "EQL_Eqn364", "EQL_Eqn365", "EQL_Eqn366"}, 124);
    w.Group(128);
    if (twoPhase) {
        static constexpr const char* kNames[10] = {"EQL_Eqn367", "EQL_Eqn368", "EQL_Eqn369", "EQL_Eqn370", "EQL_Eqn371",
                                                   "EQL_Eqn372", "EQL_Eqn373", "EQL_Eqn374", "EQL_Eqn375", "EQL_Eqn376"};
        eachFlash(s.ONS, s.PFLASH2ON, s.EQL_PFLASH2ON_SET1,
                  [&](const StringElement& c, EQL_PROPS_FLASH2& m) { TwoPhaseFeedFlash(w, FlashMembers(s, on), c, m, kNames); });
    } else if (freeWater) {
        static constexpr const char* kNames[11] = {"EQL_Eqn377", "EQL_Eqn378", "EQL_Eqn379", "EQL_Eqn380", "EQL_Eqn381", "EQL_Eqn382",
                                                   "EQL_Eqn383", "EQL_Eqn384", "EQL_Eqn385", "EQL_Eqn386", "EQL_Eqn387"};
        eachFlash(s.ONS, s.PFLASH2WON, s.EQL_PFLASH2WON_SET1, [&](const StringElement& c, EQL_PROPS_FLASH2W& m) {
            FreeWaterFeedFlash(w, FlashMembers(s, on), s.BETAON, c, m, kNames);
        });
    }

    w.Group(129);
    w.Equation("EQL_Eqn388", s.FMV_OUT, s.FV_OUT * s.MWV);
    w.Group(130);
    w.Equation("EQL_Eqn389", s.FML_OUT, s.FL_OUT * s.MWL);
}

}  // namespace

void EQL_STAGEZUK::Equations(Walk& w) {
    FlashLinks(w, *this);
    HoldupsAndVolumes(w, *this);
    Balances(w, *this);
    BypassAndOutletVapour(w, *this);
    VapourOutlet(w, *this);
    LiquidOutlet(w, *this);
    HoldupsEnergyAndPressures(w, *this);
    FloodingAndLiquidHoldup(w, *this);
    Hydraulics(w, *this);
    HydraulicsVapour(w, *this);
    HeatTransfer(w, *this);
    DrawsAndRelief(w, *this);
    FeedsAndMassFlows(w, *this);
}
