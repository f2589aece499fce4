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
#include "frame/expr/tie.h"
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
#include "models/column/parts/stage_numbers.h"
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
using Options = StageZukOptions;
using kestrel::WithElement1;

// ---- groups 1 to 24: flash links ----

void FlashLinks(Walk& w, Stage& s, const Options& o) {
    const bool twoPhase = o.phases == Phases::VaporLiquid;
    const bool freeWater = o.phases == Phases::VaporLiquidFreeWater;
    const bool atEquilibrium = o.thermal == ThermalEfficiency::None;

    EquilibriumFlashLinks(w, s, twoPhase, freeWater, atEquilibrium);

    w.Group(23);
    if (o.Murphree()) {
        // Any phase set but the two-phase one is taken for free water; a flash that does not exist
        // gets no link.
        if (twoPhase && atEquilibrium)
            WithElement1(s.PFLASH2, s.EQL_PFLASH2_SET1, [&](EQL_PROPS_FLASH2_EXT& f) {
                Tie(w, Intersect(*f.ComponentList(), s.COMPJOLVA)).Each(23, "EQL_Eqn23", f.Z, s.Y_HYT);
            });
        else if (twoPhase)
            WithElement1(s.PFLASH2EQ, s.EQL_PFLASH2EQ_SET1, [&](EQL_PROPS_FLASH2& f) {
                Tie(w, Intersect(*f.ComponentList(), s.COMPJOLVA)).Each(23, "EQL_Eqn24", f.YIN, s.Y_HYT);
            });
        else if (atEquilibrium)
            WithElement1(s.PFLASH2W, s.EQL_PFLASH2W_SET1, [&](EQL_PROPS_FLASH2W_EXT& f) {
                Tie(w, Intersect(*f.ComponentList(), s.COMPJOLVA)).Each(23, "EQL_Eqn25", f.Z, s.Y_HYT);
            });
        else
            WithElement1(s.PFLASH2WEQ, s.EQL_PFLASH2WEQ_SET1, [&](EQL_PROPS_FLASH2W& f) {
                Tie(w, Intersect(*f.ComponentList(), s.COMPJOLVA)).Each(23, "EQL_Eqn26", f.YIN, s.Y_HYT);
            });
    }

    w.Group(24);
    if (atEquilibrium) {
        WithElement1(s.PFLASH2, s.EQL_PFLASH2_SET1, twoPhase, [&](EQL_PROPS_FLASH2_EXT& f) {
            Tie tie(w, f, s);
            tie(24, "EQL_Eqn27", f.RHOML, s.RHOML);
            tie(24, "EQL_Eqn28", f.RHOL, s.RHOL);
            tie(24, "EQL_Eqn29", f.MWL, s.MWL);
        });
        WithElement1(s.PFLASH2W, s.EQL_PFLASH2W_SET1, freeWater, [&](EQL_PROPS_FLASH2W_EXT& f) {
            Tie tie(w, f, s);
            tie(24, "EQL_Eqn30", f.RHOML1, s.RHOML1);
            tie(24, "EQL_Eqn31", f.RHOML2, s.RHOML2);
            tie(24, "EQL_Eqn32", f.RHOL1, s.RHOL1);
            tie(24, "EQL_Eqn33", f.RHOL2, s.RHOL2);
            tie(24, "EQL_Eqn34", f.MWL1, s.MWL1);
            tie(24, "EQL_Eqn35", f.MWL2, s.MWL2);
        });
    } else {
        WithElement1(s.PFLASH2EQ, s.EQL_PFLASH2EQ_SET1, twoPhase, [&](EQL_PROPS_FLASH2& f) {
            Tie tie(w, f, s);
            tie(24, "EQL_Eqn36", f.RHOML, s.RHOML_EQ);
            tie(24, "EQL_Eqn37", f.RHOL, s.RHOL_EQ);
            tie(24, "EQL_Eqn38", f.MWL, s.MWL_EQ);
        });
        WithElement1(s.PFLASH2WEQ, s.EQL_PFLASH2WEQ_SET1, freeWater, [&](EQL_PROPS_FLASH2W& f) {
            Tie tie(w, f, s);
            tie(24, "EQL_Eqn39", f.RHOML1, s.RHOML1_EQ);
            tie(24, "EQL_Eqn40", f.RHOML2, s.RHOML2_EQ);
            tie(24, "EQL_Eqn41", f.RHOL1, s.RHOL1_EQ);
            tie(24, "EQL_Eqn42", f.RHOL2, s.RHOL2_EQ);
            tie(24, "EQL_Eqn43", f.MWL1, s.MWL1_EQ);
            tie(24, "EQL_Eqn44", f.MWL2, s.MWL2_EQ);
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

void HoldupsAndVolumes(Walk& w, Stage& s, const Options& o) {
    PhaseHoldups(w, s, o.phases);
    w.Group(26);
    if (o.massFractions == YesNo::Yes)
        MassFractions(
            w, MassFractionMembers::Of(s), o.phases, *s.ComponentList(),
            {.routine = "EQL_Eqn66", .liquid = "EQL_Eqn67", .liquid1 = "EQL_Eqn68", .liquid2 = "EQL_Eqn69", .vapour = "EQL_Eqn70"},
            kMolecularWeightsSite);
    w.Group(27);
    w.Equation("EQL_Eqn71", s.M, Sigma(*s.ComponentList(), s.MC));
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
            auto flashed = Sigma(s.ONS, s.FV_ON);
            w.Equation("EQL_Eqn78", s.FV_BYPASS, (1.0 - s.EFF_THERMAL_VAP) * (s.IN_VAP.F + flashed + feedFlows(Each(s.ONSVAP))));
            w.Equation("EQL_Eqn79", s.FL_BYPASS);
            break;
        }
        case ThermalEfficiency::Liquid: {
            auto flashed = Sigma(s.ONS, s.FL_ON);
            auto above = Sigma(s.ABOVES, s.FL_AB);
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

void BypassAndOutletVapour(Walk& w, Stage& s, const Options& o) {
    const ThermalEfficiency efficiency = o.thermal;
    Bypass(w, s, efficiency);
    // The non-equilibrium vapour's properties at its own temperature "TV_OUT".
    WithElement1(s.PVAPOUT, s.EQL_PVAPOUT_SET1, efficiency == ThermalEfficiency::Vapor, [&](EQL_PROPS_VAPOR& m) {
        Tie tie(w, m, s);
        tie(30, "EQL_Eqn84", m.T, s.TV_OUT);
        tie(31, "EQL_Eqn85", m.P, s.P);
        tie.Each(32, "EQL_Eqn86", m.Z, s.Y);
        tie(33, "EQL_Eqn87", m.HV, s.HV);
        tie(34, "EQL_Eqn88", m.RHOV, s.RHOV);
        tie(35, "EQL_Eqn89", m.MWV, s.MWV);
    });
    OutletVapour(w, s, efficiency);
    // With feeds above, the outlet port carries the stage's vapour mixed with the feeds' vapour: a
    // property sub-model of its own.
    auto& out = s.OUT_VAP;
    WithElement1(s.PVAPOUT2, s.EQL_PVAPOUT2_SET1, o.feedsAbove, [&](EQL_PROPS_VAPOR& m) {
        Tie tie(w, m, out);
        tie(37, "EQL_Eqn99", m.T, out.T);
        tie(38, "EQL_Eqn100", m.P, s.P);
        tie.Each(39, "EQL_Eqn101", m.Z, out.Z);
        tie(40, "EQL_Eqn102", m.HV, out.H);
        tie(41, "EQL_Eqn103", m.RHOV, s.RHO_OUT_VAP);
        tie(42, "EQL_Eqn104", m.MWV, s.MW_OUT_VAP);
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

void VapourOutlet(Walk& w, Stage& s, const Options& o) {
    auto& out = s.OUT_VAP;
    auto& in = s.IN_VAP;
    const OutletMixing m{s};
    const bool above = o.feedsAbove;
    w.Group(43);
    if (above && s.STAGENUMBER.Integer() != 1) {
        w.Equation("EQL_Eqn105", out.F + (m.Drawn() - (s.FV_OUT + m.FeedVapour())));
        MixedOutlet(w, s, ReverseFlow(s) && (o.hydraulics == 0 || o.hydraulics == 7));
    } else {
        if (!above) {
            // The outlet's temperature is that of the vapour leaving the equilibrium.
            switch (o.thermal) {
                case ThermalEfficiency::Vapor: w.Equation("EQL_Eqn115", out.T, s.TV_OUT); break;
                case ThermalEfficiency::Liquid: w.Equation("EQL_Eqn116", out.T, s.T_EQ); break;
                case ThermalEfficiency::None:
                case ThermalEfficiency::Other: w.Equation("EQL_Eqn117", out.T, s.T); break;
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
void LiquidOutlet(Walk& w, Stage& s, const Options& o) {
    const ThermalEfficiency efficiency = o.thermal;
    WithElement1(s.PLIQOUT, s.EQL_PLIQOUT_SET1, efficiency == ThermalEfficiency::Liquid, [&](EQL_PROPS_LIQUID& m) {
        Tie tie(w, m, s);
        tie(48, "EQL_Eqn127", m.T, s.TL_OUT);
        tie(49, "EQL_Eqn128", m.P, s.P);
        tie.Each(50, "EQL_Eqn129", m.Z, s.X);
        tie(51, "EQL_Eqn130", m.HL, s.HL);
        tie(52, "EQL_Eqn131", m.RHOL, s.RHOL);
        tie(53, "EQL_Eqn132", m.MWL, s.MWL);
        tie(54, "EQL_Eqn133", m.RHOML, s.RHOML);
    });
    LiquidLeaving(w, s, efficiency, 55,
                  {.mixing = {.flow = "EQL_Eqn134", .hl = "EQL_Eqn135", .x = "EQL_Eqn136"},
                   .equilibrium = {.x = "EQL_Eqn137",
                                   .flow = "EQL_Eqn138",
                                   .t = "EQL_Eqn139",
                                   .rhol = "EQL_Eqn140",
                                   .rhoml = "EQL_Eqn141",
                                   .hl = "EQL_Eqn142",
                                   .mwl = "EQL_Eqn143"}});
    auto& out = s.OUT_LIQ;
    w.Group(56);
    LiquidOutletTemperature(w, s, out.T, efficiency, {.liquid = "EQL_Eqn144", .vapour = "EQL_Eqn145", .stage = "EQL_Eqn146"});
    w.Group(57);
    if (s.OUT_WD.ISCONNECTED.Logical()) {
        CarriedLiquid(w, s, out, true, {.h = "EQL_Eqn147", .z = "EQL_Eqn148", .density = "EQL_Eqn149"});
        LiquidOutflow(w, s, out, true, "EQL_Eqn150");
    } else {
        CarriedLiquid(w, s, out, false, {.h = "EQL_Eqn151", .z = "EQL_Eqn152", .density = "EQL_Eqn153"});
        LiquidOutflow(w, s, out, false, "EQL_Eqn154");
    }
    w.Group(58);
    PhaseFractionEfficiency(w, s, o.phases, efficiency,
                            {.oneLiquid = {.vapour = "EQL_Eqn155", .liquid = "EQL_Eqn156", .sum = "EQL_Eqn157"},
                             .twoLiquids = {.vapour = "EQL_Eqn158", .liquids = "EQL_Eqn159", .split = "EQL_Eqn160", .sum = "EQL_Eqn161"}});
}

// ---- groups 59 to 79: holdups, energy, pressures and tray-flooding links ----

constexpr int kPhaseFactorSite = 154984608;

// The tray-flooding sub-model takes the stage's traffic, properties and geometry; each link has a
// group of its own and makes the sub-model's test again.
void TrayFloodingLinks(Walk& w, Stage& s, const Options& o) {
    WithElement1(s.TRAY_FLOOD, s.EQL_TRAY_FLOOD_SET1, o.TrayFlooding(), [&](EQL_TRAY_FLOOD& tray) {
        auto link = [&](int group, const char* name, EQL_VarParam& element, EQL_VarParam& stage) {
            w.Group(group);
            w.Equation(name, element, stage);
        };
        link(67, "EQL_Eqn175", tray.HT, s.HT);
        link(68, "EQL_Eqn176", tray.FL, s.FL_OUT);
        link(69, "EQL_Eqn177", tray.FV_IN, s.FV_HYT);
        link(70, "EQL_Eqn178", tray.RHOL, s.RHOL);
        link(71, "EQL_Eqn179", tray.RHOV_IN, s.RHOVHYT);
        link(72, "EQL_Eqn180", tray.MWL, s.MWL);
        link(73, "EQL_Eqn181", tray.MWV_IN, s.MWVHYT);
        link(74, "EQL_Eqn182", tray.SURFL, s.SURFL);
        link(75, "EQL_Eqn183", tray.HOLE_AREA, s.HOLE_AREA);
        link(76, "EQL_Eqn184", tray.HOLE_DIA, s.HOLE_DIA);
        link(77, "EQL_Eqn185", tray.ACTIVE_AREA, s.STAGEAREA);
        link(78, "EQL_Eqn186", tray.SYS_FOAM_FAC, s.SYS_FOAM_FAC);
        link(79, "EQL_Eqn187", tray.L_WEIR, s.L_WEIR);
    });
}

// The component holdups and the internal energy: the holdups' enthalpy less P V, with the
// equipment's heat capacity plus its sensible heat. The pressures of the stage's outlets: the
// liquid's with the head of the bottom stage's liquid where asked for.
void HoldupsEnergyAndPressures(Walk& w, Stage& s, const Options& o) {
    ComponentHoldupsAndEnergy(w, s, o.equipment, 59,
                              {.holdups = "EQL_Eqn162", .energy = "EQL_Eqn163", .energyWithEquipment = "EQL_Eqn164"});
    const bool last = o.last;
    w.Group(61);
    if (!last)
        PressureDropFromBelow(w, PressureDrop::Of(s, s.IN_VAP), o.hydraulics,
                              {.plain = "EQL_Eqn165", .corrected = "EQL_Eqn166", .routine = "EQL_Eqn167", .unity = "EQL_Eqn168"},
                              kPhaseFactorSite);
    w.Group(62);
    LiquidHeadPressure(w, LiquidHead::Of(s), last && o.liquidHead == YesNo::Yes, {.withHead = "EQL_Eqn169", .none = "EQL_Eqn170"});
    w.Group(63);
    w.Equation("EQL_Eqn171", s.OUT_LIQ.P, s.P + s.PHEAD);
    w.Group(64);
    w.Equation("EQL_Eqn172", s.OUT_VAP.P, s.P);
    w.Group(65);
    w.Equation("EQL_Eqn173", -1.0 + s.OUT_LIQ.FRAC);
    w.Group(66);
    w.Equation("EQL_Eqn174", -1.0 + s.OUT_VAP.FRAC);
    TrayFloodingLinks(w, s, o);
}

// ---- groups 80 to 96: flooding links and the stage's liquid holdup ----

// The packing-flooding submodel sees the stage's state, liquid, hydraulics vapour, packing data and
// geometry, and returns the flooding factor; one link per group.
void PackingFloodLinks(Walk& w, Stage& s, const Options& o) {
    WithElement1(s.PACK_FLOOD, s.EQL_PACK_FLOOD_SET1, o.PackFlooding(), [&](EQL_PACK_FLOOD& p) {
        Tie tie(w, p, s);
        tie(81, "EQL_Eqn189", p.T, s.T);
        tie(82, "EQL_Eqn190", p.P, s.P);
        tie(83, "EQL_Eqn191", p.FL, s.FL_OUT);
        tie(84, "EQL_Eqn192", p.FV_IN, s.FV_HYT);
        tie(85, "EQL_Eqn193", p.RHOL, s.RHOL);
        tie(86, "EQL_Eqn194", p.RHOV_IN, s.RHOVHYT);
        tie(87, "EQL_Eqn195", p.MWL, s.MWL);
        tie(88, "EQL_Eqn196", p.MWV_IN, s.MWVHYT);
        tie(89, "EQL_Eqn197", p.VISCL, s.VISCL);
        tie(90, "EQL_Eqn198", p.PACK_FAC, s.PACK_FAC);
        tie(91, "EQL_Eqn199", p.ACTIVE_AREA, s.STAGEAREA);
        tie(92, "EQL_Eqn200", p.HT, s.HT);
        tie(93, "EQL_Eqn201", p.C0, s.C0);
        tie(94, "EQL_Eqn202", p.SYS_FOAM_FAC, s.SYS_FOAM_FAC);
        tie(95, "EQL_Eqn203", p.FLOOD_FAC, s.FLOOD_FAC);
    });
}

void VesselVolume(Walk& w, Stage& s, const char* name, int site, EQL_VarParam& level, EQL_VarParam& volume) {
    kestrel::common::LiquidVolume(w, kestrel::common::Vessel::Of(s), name, site, level, volume);
}

// The passes take the rating's backups and flooding factors, one letter per pass, the backups of
// passes 1..n first; the stage's flooding factor and backup fraction are the largest over its
// passes.
constexpr PassLinkNames kPassLinks[] = {
    {.passes = 1, .backupA = "EQL_Eqn221", .floodingA = "EQL_Eqn222", .floodingMax = "EQL_Eqn223", .fractionMax = "EQL_Eqn224"},
    {.passes = 2,
     .backupA = "EQL_Eqn225",
     .backupB = "EQL_Eqn226",
     .floodingA = "EQL_Eqn227",
     .floodingB = "EQL_Eqn228",
     .floodingMax = "EQL_Eqn229",
     .fractionMax = "EQL_Eqn230"},
    {.passes = 3,
     .backupA = "EQL_Eqn231",
     .backupB = "EQL_Eqn232",
     .backupC = "EQL_Eqn233",
     .floodingA = "EQL_Eqn234",
     .floodingB = "EQL_Eqn235",
     .floodingC = "EQL_Eqn236",
     .floodingMax = "EQL_Eqn237",
     .fractionMax = "EQL_Eqn238"},
    {.passes = 4,
     .backupA = "EQL_Eqn239",
     .backupB = "EQL_Eqn240",
     .backupC = "EQL_Eqn241",
     .backupD = "EQL_Eqn242",
     .floodingA = "EQL_Eqn243",
     .floodingB = "EQL_Eqn244",
     .floodingC = "EQL_Eqn245",
     .floodingD = "EQL_Eqn246",
     .floodingMax = "EQL_Eqn247",
     .fractionMax = "EQL_Eqn248"},
};

// A tray of 1 to 4 passes: per pass its volume, weir flow and downcomer; the passes keep the
// ratios of their levels at time 0.
void Passes(Walk& w, Stage& s) {
    kestrel::column::PassRelations(w, kestrel::column::TrayPassMembers::Of(s),
                                   {.volume = "EQL_Eqn215",
                                    .totalVolume = "EQL_Eqn216",
                                    .outflow = "EQL_Eqn217",
                                    .totalOutflow = "EQL_Eqn218",
                                    .levelRatio = "EQL_Eqn219",
                                    .downcomerLoss = "EQL_Eqn220"});
    PassLinks(w, s, kPassLinks);
    // Every pass gets the smallest backup fraction over all passes.
    for (int p : Each(s.HYPASS))
        w.Equation("EQL_Eqn249", s.HT_BACKUP_FRACM(p), Min(1.0, MinList(s.HYPASS, [&](int q) { return s.HT_BACKUPM(q) / s.HT; })));
}

constexpr int kWeepingLimitSite = 154991392;
constexpr int kVesselSite = 154991648;
constexpr int kVesselLiquid1Site = 154991776;
constexpr int kVesselLiquid2Site = 154991904;

void FloodingAndLiquidHoldup(Walk& w, Stage& s, const Options& o) {
    WithElement1(s.TRAY_FLOOD, s.EQL_TRAY_FLOOD_SET1, o.TrayFlooding(), [&](EQL_TRAY_FLOOD& t) {
        Tie tie(w, t, s);
        tie(80, "EQL_Eqn188", t.FLOOD_FAC, s.FLOOD_FAC);
    });
    PackingFloodLinks(w, s, o);

    w.Group(96);
    const bool twoPhase = o.phases == Phases::VaporLiquid;
    const int hydraulics = o.hydraulics;
    if (!(o.inner && o.totalLiquidDraw == YesNo::No)) {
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
        if (o.Flooding()) {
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

void Hydraulics(Walk& w, Stage& s, const Options& o) {
    const int hydraulics = o.hydraulics;
    w.Group(97);
    if ((hydraulics > 0 && hydraulics < 7) || (hydraulics == 0 && o.Flooding())) {
        kestrel::column::SurfaceTension(w, kestrel::column::PhaseState::Of(s), "EQL_Eqn260", kSurfaceTensionSite, s.SURFL);
    }
    w.Group(98);
    if (hydraulics == 0 || hydraulics == 7) {
        if (o.inner) VapourPressureDrop(w, s);
        if (hydraulics == 7 && o.Flooding()) LiquidViscosity(w, s, "EQL_Eqn266", kPackingViscositySite);
    } else if (o.inner) {
        Rating(w, s);
    }
}

// ---- groups 99 to 106: the vapour entering, for the hydraulics ----

// The vapour entering is that from below, the vapour part of the flashed side feeds, and the whole of
// the feeds that count as vapour; EPS keeps the mixing rules defined at zero flow. The hydraulics,
// the Murphree efficiency or the flooding calculation need it.
void HydraulicsVapour(Walk& w, Stage& s, const Options& o) {
    const bool present = o.HydraulicsVapour();
    const auto members = kestrel::column::HydraulicsVapourMembers::Of(s, s.IN_VAP, s.ONSVAP);
    WithElement1(s.PVAPHYT, s.EQL_PVAPHYT_SET1, present, [&](EQL_PROPS_VAPOR& v) {
        Tie tie(w, Intersect(*v.ComponentList(), s.COMPJOLVA));
        tie(99, "EQL_Eqn274", v.T, s.TV_HYT);
        tie(100, "EQL_Eqn275", v.P, s.PV_HYT);
        tie.Each(101, "EQL_Eqn276", v.Z, s.Y_HYT);
        tie(102, "EQL_Eqn277", v.HV, s.HV_HYT);
        tie(103, "EQL_Eqn278", v.RHOV, s.RHOVHYT);
        tie(104, "EQL_Eqn279", v.MWV, s.MWVHYT);
    });
    w.Group(105);
    if (present)
        kestrel::column::HydraulicsVapourMixture(w, members,
                                                 {.flow = "EQL_Eqn280", .y = "EQL_Eqn281", .h = "EQL_Eqn282", .p = "EQL_Eqn283"});
    w.Group(106);
    if (o.thermal != ThermalEfficiency::None) w.Equation("EQL_Eqn284", s.T, s.T_EQ);
}

// ---- groups 107 and 108: heat transfer and heat loss ----

constexpr int kDutyLimitSite = 154995104;
constexpr int kLogMeanSite = 154996256;

// The heat streams coming in through "IN_HS".
auto IncomingHeat(Stage& s) {
    return Sigma(
        s.IN_HS, [&](const char* c) -> auto& { return s.IN_HS(c).Q; });
}

void HeatTransfer(Walk& w, Stage& s, const Options& o) {
    w.Group(107);
    const bool outlet = s.OUT_HS.ISCONNECTED.Logical();
    if (o.heating == StageZukHeating::ConstantDuty) {
        if (s.IN_HS.ConnectionSet().Contents() != EQL_SetValue() && !outlet) {
            w.Equation("EQL_Eqn285", s.QR, IncomingHeat(s));
            w.Equation("EQL_Eqn286", s.OUT_HS.Q);
        }
        kestrel::common::LimitedDuty(w, kestrel::common::DutyLimits::Of(s), "EQL_Eqn287", kDutyLimitSite, s.Q);
        // The outlet carries the incoming heat less the specified duty.
        if (outlet) kestrel::common::HeatPortBalance(w, "EQL_Eqn288", s.OUT_HS, s.IN_HS, s.QR);
    } else if (o.heating == StageZukHeating::ConstantTemperature) {
        w.Equation("EQL_Eqn290", s.QR, s.Q);
        w.Equation("EQL_Eqn291", s.Q, s.UA * *s.UCF6 * (s.TMED - s.T));
        if (outlet) kestrel::common::HeatPortBalance(w, "EQL_Eqn292", s.OUT_HS, s.IN_HS, s.Q);
    } else if (o.heating == StageZukHeating::LMTD) {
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
    if (o.environment != YesNo::Yes) {
        w.Equation("EQL_Eqn304", s.QENV);
        return;
    }
    // The shell, and on the last stage both vessel heads too.
    if (o.last) {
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

// The temperature a draw leaves at: the stage's at equilibrium; with a thermal efficiency the phase
// it names at its own temperature, the other at the equilibrium one.
struct DrawTemperatureNames {
    const char* stage;
    const char* liquid;
    const char* vapour;
};
void DrawTemperature(Walk& w, Stage& s, ThermalEfficiency efficiency, EQL_VarParam& port, const DrawTemperatureNames& n,
                     EQL_VarParam& liquid, EQL_VarParam& vapour) {
    switch (efficiency) {
        case ThermalEfficiency::None: w.Equation(n.stage, port, s.T); break;
        case ThermalEfficiency::Liquid: w.Equation(n.liquid, port, liquid); break;
        case ThermalEfficiency::Vapor: w.Equation(n.vapour, port, vapour); break;
        case ThermalEfficiency::Other: break;
    }
}

void DrawsAndRelief(Walk& w, Stage& s, const Options& o) {
    EQL_COMPONENTLISTNAME& comps = *s.ComponentList();
    const bool freeWater = s.OUT_WD.ISCONNECTED.Logical();
    const auto limits = kestrel::column::DrawLimits::Of(s);
    w.Group(109);
    for (auto c : Each(s.LIQDRAW)) {
        EQL_MATERIALPORT& port = s.LIQDRAW(c);
        w.Equation("EQL_Eqn305", port.P, s.P);
        if (o.phases == Phases::VaporLiquid) {
            kestrel::column::LiquidDrawSplit(w, limits, "EQL_Eqn306", kLiquidDrawSite, s.VL, port.FRAC, s.FL_OVER(c));
        } else {
            kestrel::column::TwoLiquidDrawSplit(w, limits, "EQL_Eqn307", kLiquid1DrawSite, s.VL1, s.VL2, s.DEL_VL1, port.FRAC,
                                                s.FL_OVER(c));
        }
        DrawTemperature(w, s, o.thermal, port.T, {.stage = "EQL_Eqn308", .liquid = "EQL_Eqn309", .vapour = "EQL_Eqn310"}, s.TL_OUT, s.T_EQ);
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
        DrawTemperature(w, s, o.thermal, port.T, {.stage = "EQL_Eqn324", .liquid = "EQL_Eqn325", .vapour = "EQL_Eqn326"}, s.T_EQ, s.TV_OUT);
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

void FeedsAndMassFlows(Walk& w, Stage& s, const Options& o) {
    // Feeds from above: split into liquid and vapour by the flash.
    FlashedFeeds(w, FeedGroup::Above(s), o.feedPhases,
                 {.splitGroup = 119,
                  .split = {.fl = "EQL_Eqn338", .fv = "EQL_Eqn339", .h = "EQL_Eqn340", .p = "EQL_Eqn341"},
                  .flashGroup = 123,
                  .twoPhase = {.t = "EQL_Eqn342",
                               .p = "EQL_Eqn343",
                               .z = "EQL_Eqn344",
                               .y = "EQL_Eqn345",
                               .x = "EQL_Eqn346",
                               .hl = "EQL_Eqn347",
                               .hv = "EQL_Eqn348",
                               .h = "EQL_Eqn349",
                               .lf = "EQL_Eqn350",
                               .vf = "EQL_Eqn351"},
                  .freeWater = {.t = "EQL_Eqn352",
                                .p = "EQL_Eqn353",
                                .z = "EQL_Eqn354",
                                .y = "EQL_Eqn355",
                                .x = "EQL_Eqn356",
                                .beta = "EQL_Eqn358",
                                .lf = "EQL_Eqn357",
                                .vf = "EQL_Eqn362",
                                .hl = "EQL_Eqn359",
                                .hv = "EQL_Eqn360",
                                .h = "EQL_Eqn361"},
                  .shareSite = kFeedLiquidSplitSite});
    // Feeds on the stage.
    FlashedFeeds(w, FeedGroup::On(s), o.feedPhases,
                 {.splitGroup = 124,
                  .split = {.fl = "EQL_Eqn363", .fv = "EQL_Eqn364", .h = "EQL_Eqn365", .p = "EQL_Eqn366"},
                  .flashGroup = 128,
                  .twoPhase = {.t = "EQL_Eqn367",
                               .p = "EQL_Eqn368",
                               .z = "EQL_Eqn369",
                               .y = "EQL_Eqn370",
                               .x = "EQL_Eqn371",
                               .hl = "EQL_Eqn372",
                               .hv = "EQL_Eqn373",
                               .h = "EQL_Eqn374",
                               .lf = "EQL_Eqn375",
                               .vf = "EQL_Eqn376"},
                  .freeWater = {.t = "EQL_Eqn377",
                                .p = "EQL_Eqn378",
                                .z = "EQL_Eqn379",
                                .y = "EQL_Eqn380",
                                .x = "EQL_Eqn381",
                                .beta = "EQL_Eqn382",
                                .lf = "EQL_Eqn387",
                                .vf = "EQL_Eqn383",
                                .hl = "EQL_Eqn384",
                                .hv = "EQL_Eqn385",
                                .h = "EQL_Eqn386"}});

    w.Group(129);
    w.Equation("EQL_Eqn388", s.FMV_OUT, s.FV_OUT * s.MWV);
    w.Group(130);
    w.Equation("EQL_Eqn389", s.FML_OUT, s.FL_OUT * s.MWL);
}

}  // namespace

void EQL_STAGEZUK::Equations(Walk& w) {
    kestrel::column::RequireStageInColumn(STAGENUMBER, NSTAGE);
    kestrel::column::RequireHydraulicsOption(NHYPASS);
    const Options o = Options::Of(*this);
    FlashLinks(w, *this, o);
    HoldupsAndVolumes(w, *this, o);
    Balances(w, *this);
    BypassAndOutletVapour(w, *this, o);
    VapourOutlet(w, *this, o);
    LiquidOutlet(w, *this, o);
    HoldupsEnergyAndPressures(w, *this, o);
    FloodingAndLiquidHoldup(w, *this, o);
    Hydraulics(w, *this, o);
    HydraulicsVapour(w, *this, o);
    HeatTransfer(w, *this, o);
    DrawsAndRelief(w, *this, o);
    FeedsAndMassFlows(w, *this, o);
}
