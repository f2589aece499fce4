// The equation statements of the column stage, in the order of its equation section: one walk for
// both passes (counting with incidence, and emission). Group k of a statement is the stored group
// base + k; every block below sets the groups of its own statements, and the blocks run in the
// fixed order of the section, groups 1 to 150:
//
//   1     external-condenser links and the distillate connections "distv0" and "distl0"
//   2     total molar holdup
//   3     component and energy balances (forward flow, or reverse flow with or without feeds above)
//   4-6   component holdups, internal energy, the Murphree flash feed
//   7-39  subcooled-liquid property links          40-58   decanter links and stage volume
//   59-63 phase properties, outlet ports, volumes  64-100  liquid head, pressure drop, flooding links
//   101   levels, weirs, passes, downcomer backup  102-110 weeping and tray hydraulics
//   111-117 reactions                              118-120 duty, heat transfer, heat loss
//   121-122 liquid draws and subcooled liquid      123-132 vapour and liquid-phase draws, relief
//   133-136 feeds above the stage                  137-146 vapour outlet and reverse vapour flow
//   147-150 feeds on the stage
//
// Holdup derivatives are in model time units and flows per hour: "TIMESCALER" gives the seconds per
// model time unit, hence 3600 / "TIMESCALER". Options are compared with their texts without regard
// to case, each with the literal its statement names ("NO" and "No" both occur).
#include <algorithm>

#include "Lathe51/procedures.h"
#include "models/column/parts/column_draw_equations.h"
#include "models/column/parts/column_feed_equations.h"
#include "models/column/parts/column_holdup_equations.h"
#include "models/column/parts/column_hydraulics_equations.h"
#include "models/column/parts/column_hydraulics_vapour_equations.h"
#include "models/column/parts/column_mass_fraction_equations.h"
#include "models/column/parts/column_pressure_equations.h"
#include "models/column/parts/column_relief_equations.h"
#include "models/column/parts/column_tray_equations.h"
#include "models/column/parts/column_vapour_equations.h"
#include "models/column/stage.h"
#include "models/common/heat_duty.h"
#include "models/common/heat_ports.h"
#include "models/common/limited_duty.h"
#include "models/common/vessel_calls.h"
#include "procedures/arithmetic.h"
#include "procedures/holdup.h"
#include "procedures/hydraulics.h"
#include "procedures/kinetics.h"
#include "procedures/specification.h"
#include "procedures/vessel.h"

namespace common = kestrel::common;

using namespace kestrel::expr;
using kestrel::column::LiquidHead;
using kestrel::column::MassFractionMembers;
using kestrel::column::PressureDrop;
using kestrel::column::VapourStream;

namespace {

using Stage = EQL_STAGE;

// The option holds `text`, compared without regard to case.
bool Is(const EQL_VarParamProp& option, const char* text) {
    const char* value = option.String();
    return value != nullptr && ZQValue::CompareCI(text, value) == 0;
}

// The statements that use element 1 of a conditional sub-model array exist exactly when the
// assignments created that element (its index set holds 1): `describe` runs with the element then,
// and not at all otherwise, so that no statement reaches a sub-model the configuration lacks.
template <class Array, class Describe>
void WithFirst(Array& array, EQL_INTEGERSET& set, Describe&& describe) {
    if (In(1, set.Contents())) describe(array(1));
}

// ---- group 1: external condenser ----

void CondenserLinks(Walk& w, Stage& s) {
    w.Group(1);
    if (!s.ISEXTERNAL.Logical()) return;
    w.Equation("EQL_Eqn1", s.FV_INP, s.VAPIN.FEXT);
    w.Equation("EQL_Eqn2", -1.0 + s.RHOVIN * s.VAPIN.V);
    // The draws of the top stage are the condenser's distillates.
    if (s.OUT_VD.ISCONNECTED.Logical()) w.Connect("distv0", *_eqxexpEmptyContainer, s.VAPDRAW, s.OUT_VD);
    if (s.OUT_LD.ISCONNECTED.Logical()) w.Connect("distl0", *_eqxexpEmptyContainer, s.LIQDRAW, s.OUT_LD);
}

// ---- group 2: total holdup ----

void TotalHoldup(Walk& w, Stage& s) {
    w.Group(2);
    w.Equation("EQL_Eqn3", s.M,
               Sigma(
                   *s.ComponentList(), [&](const char* i) -> auto& { return s.MC(i); }));
}

// ---- group 3: component and energy balances ----

enum class Flow { Forward, ReverseWithFeedsAbove, ReverseWithoutFeedsAbove };

// The statement names of one flow variant.
struct BalanceNames {
    const char* component;      // on MC(i)
    const char* trueComponent;  // on MCP(i)
    const char* link;           // MC(i) from MCP(i)
    const char* lumpedEnergy;   // liquid draws at HL (subcooled reflux and distillate on a decanter stage)
    const char* splitEnergy;    // liquid 1 and 2 draws at HL1 and HL2, feeds above at HL_AB
};
constexpr BalanceNames kForwardNames{"EQL_Eqn4", "EQL_Eqn5", "EQL_Eqn6", "EQL_Eqn7", "EQL_Eqn8"};
constexpr BalanceNames kReverseAboveNames{"EQL_Eqn9", "EQL_Eqn10", "EQL_Eqn11", "EQL_Eqn12", "EQL_Eqn13"};
constexpr BalanceNames kReverseNames{"EQL_Eqn14", "EQL_Eqn15", "EQL_Eqn16", "EQL_Eqn17", "EQL_Eqn18"};

// What the draws of one outlet multiport carry of component c: its connections (read twice per
// element, so the set is the connections intersected with themselves).
template <class Multiport>
auto Drawn(Multiport& draws, const StringElement& c) {
    return Sigma(Intersect(draws, draws), [m = &draws, c](const char* j) { return (*m)(j).F * (*m)(j).Z(c); });
}

// The overflow of the draws named in `names` that are also connected, with the connected port's
// composition.
template <class Overflows, class Multiport>
auto Overflowing(EQL_STRINGSET& names, Overflows& overflow, Multiport& draws, const StringElement& c) {
    return Sigma(Intersect(names, draws), [o = &overflow, m = &draws, c](const char* j) { return (*o)(j) * (*m)(j).Z(c); });
}

// The component balances of one variant: `head(c)` gives the main-port terms of component c, and
// with `above` the liquid of the feeds above follows the feeds on the stage.
template <bool above, class Head>
void ComponentBalances(Walk& w, Stage& s, const BalanceNames& names, Head&& head) {
    for (auto c : Each(*s.ComponentList())) {
        auto feedsOn = Sigma(Intersect(s.FON, s.FON), [&](const char* j) { return s.FON(j).F * s.FON(j).Z(c); });
        auto outflows = [&](auto&& inflow) {
            return inflow - Drawn(s.LIQDRAW, c) - Drawn(s.VAPDRAW, c) - Drawn(s.LIQ1DRAW, c) - Drawn(s.LIQ2DRAW, c) -
                   Overflowing(s.LIQDRAWS, s.FL_OVER, s.LIQDRAW, c) - Overflowing(s.VAPDRAWS, s.FV_OVER, s.VAPDRAW, c) -
                   Overflowing(s.LIQ1DRAWS, s.FL1_OVER, s.LIQ1DRAW, c) - Overflowing(s.LIQ2DRAWS, s.FL2_OVER, s.LIQ2DRAW, c) -
                   Drawn(s.RELIEF, c);
        };
        auto streams = [&] {
            if constexpr (above) {
                auto feedsAbove = Sigma(s.ABOVES, [&](const char* j) { return s.FL_AB(j) * s.X_AB(c, j); });
                return outflows(head(c) + feedsOn + feedsAbove);
            } else {
                return outflows(head(c) + feedsOn);
            }
        }();
        if (Is(s.TRUECOMPS, "NO")) {
            w.Equation(names.component, s.MC(c).DERIVATIVE() * (3600 / s.TIMESCALER), streams + s.RATE(c));
        } else {
            // True components: a fictitious controller drives the electrolyte generation.
            w.Equation(names.trueComponent, s.MCP(c).DERIVATIVE() * (3600 / s.TIMESCALER),
                       streams + *s.KTC * s.M * s.RATEELEC(c) + s.RATE(c));
            w.Equation(names.link, s.MC(c), s.MCP(c) * (1.0 + s.RATEELEC(c)) + *s.TOL_MCP * s.RATEELEC(c));
        }
    }
}

// The energy balance of one variant: outflows and accumulation, less the net inflow `net` (heat,
// main ports and feeds on the stage). Draws, overflows and relief leave at the stage's enthalpies.
template <class Net>
void EnergyBalance(Walk& w, Stage& s, const BalanceNames& names, Net&& net) {
    auto sum = [&](auto& set, auto& array) {
        return Sigma(
            set, [a = &array](const char* j) -> auto& { return (*a)(j); });
    };
    auto flows = [&](auto& multiport) {
        return Sigma(
            multiport, [m = &multiport](const char* j) -> auto& { return (*m)(j).F; });
    };
    auto liquidOverflow = sum(s.LIQDRAWS, s.FL_OVER) * s.HL;
    auto vapourOverflow = sum(s.VAPDRAWS, s.FV_OVER) * s.HV;
    auto relief = flows(s.RELIEF) * s.HV;
    auto accumulation = s.E.DERIVATIVE() * (3600 / s.TIMESCALER);
    auto vapourDraws = flows(s.VAPDRAW) * s.HV;
    auto liquidDraws = flows(s.LIQDRAW) * s.HL;
    if (s.DECONE.Integer() == 1 && Is(s.SCOPT, "Reflux-and-Distillate")) {
        // Subcooled reflux and distillate: every liquid leaves at the overall liquid enthalpy.
        auto phaseDraws = (flows(s.LIQ1DRAW) + flows(s.LIQ2DRAW)) * s.HL;
        auto phaseOverflows = (sum(s.LIQ1DRAWS, s.FL1_OVER) + sum(s.LIQ2DRAWS, s.FL2_OVER)) * s.HL;
        w.Equation(names.lumpedEnergy, liquidOverflow + vapourOverflow +
                                           (phaseDraws + phaseOverflows + (relief + accumulation + (vapourDraws + (liquidDraws - (net))))));
    } else {
        auto liquid1Draws = Sigma(s.LIQ1DRAW, [&](const char* j) { return s.LIQ1DRAW(j).F * s.HL1; });
        auto liquid2Draws = Sigma(s.LIQ2DRAW, [&](const char* j) { return s.LIQ2DRAW(j).F * s.HL2; });
        auto liquid1Overflows = Sigma(s.LIQ1DRAWS, [&](const char* j) { return s.FL1_OVER(j) * s.HL1; });
        auto liquid2Overflows = Sigma(s.LIQ2DRAWS, [&](const char* j) { return s.FL2_OVER(j) * s.HL2; });
        auto feedsAbove = Sigma(s.ABOVES, [&](const char* j) { return s.FL_AB(j) * s.HL_AB(j); });
        w.Equation(names.splitEnergy, liquid1Draws + liquid2Draws +
                                          (liquidOverflow + vapourOverflow +
                                           (liquid1Overflows + liquid2Overflows +
                                            (relief + accumulation + (vapourDraws + (liquidDraws - (net + feedsAbove)))))));
    }
}

void ForwardFlowBalances(Walk& w, Stage& s) {
    ComponentBalances<true>(w, s, kForwardNames, [&](const StringElement& c) {
        return s.LIQIN.F * s.LIQIN.Z(c) + s.VAPIN.F * s.VAPIN.Z(c) - s.LIQOUT.F * s.LIQOUT.Z(c) - s.FV_OUT * s.Y(c);
    });
    auto feedsOn = Sigma(Intersect(s.FON, s.FON), [&](const char* j) { return s.FON(j).F * s.FON(j).H; });
    EnergyBalance(w, s, kForwardNames,
                  s.Q + s.QENV + (s.LIQIN.F * s.LIQIN.H + s.VAPIN.F * s.VAPIN.H) - s.LIQOUT.F * s.LIQOUT.H - s.FV_OUT * s.HV + feedsOn);
}

// Reverse flow: each vapour stream that may turn splits into its forward part max(0, F), with the
// composition and enthalpy of its upstream side, and its reverse part min(0, F). Vapour flowing back
// out through the inlet carries the vapour outlet's state. With feeds above, the stage's own vapour
// flow "FV_OUT" turns and comes back with the outlet's state; without, the outlet port's flow turns
// and comes back with the port's reverse stream.
void ReverseFlowBalances(Walk& w, Stage& s, bool feedsAbove) {
    auto feedsOn = Sigma(Intersect(s.FON, s.FON), [&](const char* j) { return s.FON(j).F * s.FON(j).H; });
    auto mainPorts =
        s.Q + s.QENV + s.LIQIN.F * s.LIQIN.H - s.LIQOUT.F * s.LIQOUT.H + Max(0, s.VAPIN.F) * s.VAPIN.H + Min(0, s.VAPIN.F) * s.VAPOUT.H;
    if (feedsAbove) {
        ComponentBalances<true>(w, s, kReverseAboveNames, [&](const StringElement& c) {
            return s.LIQIN.F * s.LIQIN.Z(c) - s.LIQOUT.F * s.LIQOUT.Z(c) + Max(0, s.VAPIN.F) * s.VAPIN.Z(c) +
                   Min(0, s.VAPIN.F) * s.VAPOUT.Z(c) - Max(0, s.FV_OUT) * s.Y(c) - Min(0, s.FV_OUT) * s.VAPOUT.Z(c);
        });
        EnergyBalance(w, s, kReverseAboveNames, mainPorts - Max(0, s.FV_OUT) * s.HV - Min(0, s.FV_OUT) * s.VAPOUT.H + feedsOn);
    } else {
        ComponentBalances<false>(w, s, kReverseNames, [&](const StringElement& c) {
            return s.LIQIN.F * s.LIQIN.Z(c) - s.LIQOUT.F * s.LIQOUT.Z(c) + Max(0, s.VAPIN.F) * s.VAPIN.Z(c) +
                   Min(0, s.VAPIN.F) * s.VAPOUT.Z(c) - Max(0, s.VAPOUT.F) * s.Y(c) - Min(0, s.VAPOUT.F) * s.VAPOUT.ZR(c);
        });
        EnergyBalance(w, s, kReverseNames, mainPorts - Max(0, s.VAPOUT.F) * s.HV - Min(0, s.VAPOUT.F) * s.VAPOUT.HR + feedsOn);
    }
}

void Balances(Walk& w, Stage& s) {
    w.Group(3);
    if (Not(s.REVERSEFLOW.Logical())) {
        ForwardFlowBalances(w, s);
    } else {
        ReverseFlowBalances(w, s, s.ABOVES.Contents() != EQL_SetValue());
    }
}

// ---- groups 4 to 6: holdups, internal energy, Murphree flash feed ----

void ComponentHoldups(Walk& w, Stage& s) {
    w.Group(4);
    for (auto c : Each(*s.ComponentList())) w.Equation("EQL_Eqn19", s.MC(c), s.MV * s.Y(c) + s.ML * s.X(c));
}

// The internal energy: the enthalpy of the holdups less P V, and with the equipment's heat capacity
// the equipment's sensible heat. On true components the holdup enthalpy is that of the electrolyte
// flash, which the stage has only with two phases.
void InternalEnergy(Walk& w, Stage& s) {
    w.Group(5);
    auto trueHoldup = [&] {
        return Sigma(
            *s.ComponentList(), [&](const char* i) -> auto& { return s.MCP(i); });
    };
    if (Is(s.EQHEATCAP, "No")) {
        if (Is(s.TRUECOMPS, "No")) {
            w.Equation("EQL_Eqn20", s.E + (*s.UCF13 * s.P * s.V - (s.MV * s.HV + s.ML * s.HL)));
        } else {
            WithFirst(s.PEFLASH2, s.EQL_PEFLASH2_SET1,
                      [&](auto& flash) { w.Equation("EQL_Eqn21", s.E + (*s.UCF13 * s.P * s.V - trueHoldup() * flash.H)); });
        }
    } else if (Is(s.TRUECOMPS, "No")) {
        w.Equation("EQL_Eqn22", s.E, s.MV * s.HV + s.ML * s.HL - *s.UCF13 * s.P * s.V + s.EQUIPMASS * s.EQUIPCP * s.T / *s.UCF18);
    } else {
        WithFirst(s.PEFLASH2, s.EQL_PEFLASH2_SET1, [&](auto& flash) {
            w.Equation("EQL_Eqn23", s.E, trueHoldup() * flash.H - *s.UCF13 * s.P * s.V + s.EQUIPMASS * s.EQUIPCP * s.T / *s.UCF18);
        });
    }
}

// The statement names of the Murphree flash feed of one flash sub-model.
struct MurphreeNames {
    const char* oneFeed;     // last stage, one feed on it
    const char* weighted;    // last stage, its feeds carry vapour: the vapour-flow-weighted mean
    const char* mean;        // last stage, no vapour in its feeds: the plain mean
    const char* condition;   // the run-time IF between the two
    const char* inlet;       // another stage without feeds on it: the vapour inlet
    const char* hydraulics;  // another stage with feeds on it: the hydraulics vapour
};

// The flash sub-model of the efficiency takes as its feed the vapour that enters the stage.
template <class Flash>
void MurphreeFeed(Walk& w, Stage& s, Flash& flash, const MurphreeNames& n) {
    EQL_STRINGSET& comps = *s.ComponentList();
    if (s.STAGENUMBER.Integer() == s.NSTAGE.Integer()) {
        // The last stage: the vapour of the feeds on it.
        if (Size(s.ONS.Contents()) == 1) {
            for (auto c : Each(comps))
                for (auto j : Each(s.ONS)) w.Equation(n.oneFeed, flash.Z(c), s.Y_ON(c, j));
            return;
        }
        for (auto c : Each(comps)) {
            auto vapour = [&] {
                return Sigma(
                    s.ONS, [&](const char* j) -> auto& { return s.FV_ON(j); });
            };
            w.If(
                n.condition, vapour() > *s.EPS,
                [&] {
                    w.Equation(n.weighted, flash.Z(c) * vapour(), Sigma(s.ONS, [&](const char* j) { return s.FV_ON(j) * s.Y_ON(c, j); }));
                },
                [&] {
                    w.Equation(n.mean, s.NONS * flash.Z(c),
                               Sigma(
                                   s.ONS, [&](const char* j) -> auto& { return s.Y_ON(c, j); }));
                });
        }
    } else if (s.ONS.Contents() == EQL_SetValue()) {
        for (auto c : Intersect(*flash.ComponentList(), *s.VAPIN.ComponentList())) w.Equation(n.inlet, flash.Z(c), s.VAPIN.Z(c));
    } else {
        for (auto c : Intersect(*flash.ComponentList(), s.COMPJOLVA)) w.Equation(n.hydraulics, flash.Z(c), s.Y_HYT(c));
    }
}

void MurphreeFlashFeed(Walk& w, Stage& s) {
    if (!Is(s.EFFTYPE, "Murphree")) return;
    w.Group(6);
    if (Is(s.VALIDPHASES, "Vapor-Liquid")) {
        if (Is(s.TRUECOMPS, "No")) {
            WithFirst(s.PFLASH2, s.EQL_PFLASH2_SET1, [&](auto& flash) {
                MurphreeFeed(w, s, flash, {"EQL_Eqn24", "EQL_Eqn26", "EQL_Eqn28", "EQL_If27", "EQL_Eqn36", "EQL_Eqn40"});
            });
        } else {
            WithFirst(s.PEFLASH2, s.EQL_PEFLASH2_SET1, [&](auto& flash) {
                MurphreeFeed(w, s, flash, {"EQL_Eqn25", "EQL_Eqn27", "EQL_Eqn29", "EQL_If27", "EQL_Eqn37", "EQL_Eqn41"});
            });
        }
    } else if (Is(s.VALIDPHASES, "Vapor-Liquid-Liquid")) {
        WithFirst(s.PFLASH3, s.EQL_PFLASH3_SET1, [&](auto& flash) {
            MurphreeFeed(w, s, flash, {"EQL_Eqn30", "EQL_Eqn31", "EQL_Eqn32", "EQL_If32", "EQL_Eqn38", "EQL_Eqn42"});
        });
    } else if (Is(s.VALIDPHASES, "Vapor-Liquid-FreeWater")) {
        WithFirst(s.PFLASH2W, s.EQL_PFLASH2W_SET1, [&](auto& flash) {
            MurphreeFeed(w, s, flash, {"EQL_Eqn33", "EQL_Eqn34", "EQL_Eqn35", "EQL_If35", "EQL_Eqn39", "EQL_Eqn43"});
        });
    }
    // Any other phase set: no flash feed.
}

// ---- the blocks that follow, in order (their statements come with later work) ----

// ---- groups 7 to 39: subcooled-liquid property links ----

// The property sub-models of the subcooled liquid and of the decanter each have element 1 exactly
// when the option test that fills their index set holds. Each family makes that test again and
// reaches the element through its index set; the element's variable comes first in every link, and
// every link has a group of its own, counted on from `group`.
struct Links {
    Walk& w;
    int group;
    void operator()(const char* name, EQL_VarParam& element, EQL_VarParam& stage) {
        w.Group(group++);
        w.Equation(name, element, stage);
    }
    // One link per component of `over`, element.array(c) with stage(c).
    template <class Over, class Of, class Own>
    void PerComponent(const char* name, Over&& over, Of&& of, Own&& own) {
        w.Group(group++);
        for (auto c : over) w.Equation(name, of(c), own(c));
    }
};

// The statement names of the links of a two-liquid sub-model, in the order of its statements.
struct TwoLiquidNames {
    const char* t;
    const char* p;
    const char* x1;
    const char* x2;
    const char* lf1;  // subcooling only
    const char* lf2;  // subcooling only
    const char* x;
    const char* hl1;
    const char* hl2;
    const char* rhol1;
    const char* rhol2;
};
constexpr TwoLiquidNames kLiquidLiquidSubcooling{"EQL_Eqn55", "EQL_Eqn56", "EQL_Eqn57", "EQL_Eqn58", "EQL_Eqn59", "EQL_Eqn60",
                                                 "EQL_Eqn61", "EQL_Eqn62", "EQL_Eqn63", "EQL_Eqn64", "EQL_Eqn65"};
constexpr TwoLiquidNames kFreeWaterSubcooling{"EQL_Eqn66", "EQL_Eqn67", "EQL_Eqn68", "EQL_Eqn69", "EQL_Eqn70", "EQL_Eqn71",
                                              "EQL_Eqn72", "EQL_Eqn73", "EQL_Eqn74", "EQL_Eqn75", "EQL_Eqn76"};
constexpr TwoLiquidNames kLiquidLiquidDecanter{"EQL_Eqn77", "EQL_Eqn78", "EQL_Eqn79", "EQL_Eqn80", nullptr,    nullptr,
                                               "EQL_Eqn81", "EQL_Eqn82", "EQL_Eqn83", "EQL_Eqn84", "EQL_Eqn85"};
constexpr TwoLiquidNames kFreeWaterDecanter{"EQL_Eqn86", "EQL_Eqn87", "EQL_Eqn88", "EQL_Eqn89", nullptr,    nullptr,
                                            "EQL_Eqn90", "EQL_Eqn91", "EQL_Eqn92", "EQL_Eqn93", "EQL_Eqn94"};

// The subcooled liquid split into two liquids (liquid-liquid or free-water split): at the subcooled
// temperature, its liquids over "COMPSUB" with their fractions, the overall liquid over the
// stage's components.
template <class Split>
void SubcooledSplitLinks(Walk& w, Stage& s, Split& split, const TwoLiquidNames& n, int firstGroup) {
    EQL_STRINGSET& comps = *s.ComponentList();
    Links link{w, firstGroup};
    link(n.t, split.T, s.TL_SUB);
    link(n.p, split.P, s.P);
    link.PerComponent(
        n.x1, Intersect(*split.ComponentList(), s.COMPSUB), [&](const char* c) -> auto& { return split.X1(c); },
        [&](const char* c) -> auto& { return s.X1S(c); });
    link.PerComponent(
        n.x2, Intersect(*split.ComponentList(), s.COMPSUB), [&](const char* c) -> auto& { return split.X2(c); },
        [&](const char* c) -> auto& { return s.X2S(c); });
    link(n.lf1, split.LF1, s.LF1S);
    link(n.lf2, split.LF2, s.LF2S);
    link.PerComponent(
        n.x, Intersect(*split.ComponentList(), comps), [&](const char* c) -> auto& { return split.Z(c); },
        [&](const char* c) -> auto& { return s.X(c); });
    link(n.hl1, split.HL1, s.HL1S);
    link(n.hl2, split.HL2, s.HL2S);
    link(n.rhol1, split.RHOL1, s.RHOL1S);
    link(n.rhol2, split.RHOL2, s.RHOL2S);
}

// The subcooled liquid of the reflux (or of reflux and distillate): one liquid, on apparent or on
// true components, or two liquids by the valid phases. The liquid's composition is the sub-model's
// given composition "Z".
void SubcoolingLinks(Walk& w, Stage& s) {
    if (Is(s.SCOPT, "None")) return;
    EQL_STRINGSET& comps = *s.ComponentList();
    if (Is(s.VALIDPHASES, "Vapor-Liquid") && Is(s.TRUECOMPS, "NO")) {
        WithFirst(s.PLIQSUB, s.EQL_PLIQSUB_SET1, [&](EQL_PROPS_LIQUID& liquid) {
            Links link{w, 7};
            link("EQL_Eqn44", liquid.T, s.TL_SUB);
            link("EQL_Eqn45", liquid.P, s.P);
            link.PerComponent(
                "EQL_Eqn46", Intersect(*liquid.ComponentList(), comps), [&](const char* c) -> auto& { return liquid.Z(c); },
                [&](const char* c) -> auto& { return s.X(c); });
            link("EQL_Eqn47", liquid.HL, s.HL_SUB);
            link("EQL_Eqn48", liquid.RHOL, s.RHOLS);
        });
    }
    if (Is(s.VALIDPHASES, "Vapor-Liquid") && Is(s.TRUECOMPS, "YES")) {
        WithFirst(s.PELIQSUB, s.EQL_PELIQSUB_SET1, [&](EQL_PROPS_EFLASH& liquid) {
            Links link{w, 12};
            link("EQL_Eqn49", liquid.T, s.TL_SUB);
            link("EQL_Eqn50", liquid.P, s.P);
            link.PerComponent(
                "EQL_Eqn51", Intersect(*liquid.ComponentList(), comps), [&](const char* c) -> auto& { return liquid.Z(c); },
                [&](const char* c) -> auto& { return s.X_SUB(c); });
            link("EQL_Eqn52", liquid.H, s.HL_SUB);
            link("EQL_Eqn53", liquid.RHOL, s.RHOLS);
            link.PerComponent(
                "EQL_Eqn54", Intersect(*liquid.ComponentList(), comps), [&](const char* c) -> auto& { return liquid.GEN(c); },
                [&](const char* c) -> auto& { return s.GEN_SUB(c); });
        });
    }
    if (Is(s.VALIDPHASES, "Vapor-Liquid-Liquid"))
        WithFirst(s.PLLESUB, s.EQL_PLLESUB_SET1, [&](auto& split) { SubcooledSplitLinks(w, s, split, kLiquidLiquidSubcooling, 18); });
    if (Is(s.VALIDPHASES, "Vapor-Liquid-FreeWater"))
        WithFirst(s.PLWESUB, s.EQL_PLWESUB_SET1, [&](auto& split) { SubcooledSplitLinks(w, s, split, kFreeWaterSubcooling, 29); });
}

// ---- groups 40 to 58: decanter links and the stage volume ----

// The decanter's two liquids at the stage's own temperature, all compositions over the stage's
// components; the split fractions stay with the sub-model.
void DecanterSplitLinks(Walk& w, Stage& s, EQL_PROPS_LLE& split, const TwoLiquidNames& n, int firstGroup) {
    EQL_STRINGSET& comps = *s.ComponentList();
    Links link{w, firstGroup};
    link(n.t, split.T, s.T);
    link(n.p, split.P, s.P);
    link.PerComponent(
        n.x1, Intersect(*split.ComponentList(), comps), [&](const char* c) -> auto& { return split.X1(c); },
        [&](const char* c) -> auto& { return s.X1D(c); });
    link.PerComponent(
        n.x2, Intersect(*split.ComponentList(), comps), [&](const char* c) -> auto& { return split.X2(c); },
        [&](const char* c) -> auto& { return s.X2D(c); });
    link.PerComponent(
        n.x, Intersect(*split.ComponentList(), comps), [&](const char* c) -> auto& { return split.Z(c); },
        [&](const char* c) -> auto& { return s.X(c); });
    link(n.hl1, split.HL1, s.HL1D);
    link(n.hl2, split.HL2, s.HL2D);
    link(n.rhol1, split.RHOL1, s.RHOL1D);
    link(n.rhol2, split.RHOL2, s.RHOL2D);
}

constexpr int kVesselVolumeSite = 154897568;

// The decanter of a top stage that does not subcool, by the valid phases (both splits are
// liquid-liquid sub-models); then, unless the stage's volume is given, the volume of the vessel's
// geometry "V_", of which the stage holds the share EFFO.
void DecanterLinksAndVolume(Walk& w, Stage& s) {
    if (s.DECONE.Integer() == 1 && Is(s.SCOPT, "None")) {
        if (Is(s.VALIDPHASES, "Vapor-Liquid-Liquid"))
            WithFirst(s.PLLEDEC, s.EQL_PLLEDEC_SET1, [&](auto& split) { DecanterSplitLinks(w, s, split, kLiquidLiquidDecanter, 40); });
        if (Is(s.VALIDPHASES, "Vapor-Liquid-FreeWater"))
            WithFirst(s.PLWEDEC, s.EQL_PLWEDEC_SET1, [&](auto& split) { DecanterSplitLinks(w, s, split, kFreeWaterDecanter, 49); });
    }
    w.Group(58);
    if (s.V.CurrSpec() == EQL_SpecType_Fixed) return;
    w.Call<EQLProc_PVTVOL>(
        "EQL_Eqn95", kVesselVolumeSite, 0,
        [&](auto& b) {
            b.Argument(s.HT);
            b.Argument(s.DIAM);
            b.Argument(s.H_TYPE);
            b.Argument(s.V_);
        },
        0, s.ComponentList());
    w.Equation("EQL_Eqn96", s.V_, s.V * s.EFFO);
}

// ---- groups 59 to 63: phase properties, holdup split, mass fractions, outlet mass flows ----

constexpr int kMolecularWeightsSite = 154901152;

// The names of the two liquids' property links of the three-phase flash and the free-water flash.
constexpr const char* kFlashLiquidLiquid[6] = {"EQL_Eqn103", "EQL_Eqn104", "EQL_Eqn105", "EQL_Eqn106", "EQL_Eqn107", "EQL_Eqn108"};
constexpr const char* kFlashFreeWater[6] = {"EQL_Eqn109", "EQL_Eqn110", "EQL_Eqn111", "EQL_Eqn112", "EQL_Eqn113", "EQL_Eqn114"};

// The liquid densities and molecular weights that the stage's flash sub-model gives.
void FlashLiquidProperties(Walk& w, Stage& s) {
    w.Group(59);
    if (Is(s.VALIDPHASES, "Vapor-Liquid")) {
        if (Is(s.TRUECOMPS, "NO")) {
            WithFirst(s.PFLASH2, s.EQL_PFLASH2_SET1, [&](EQL_PROPS_FLASH2_EXT& flash) {
                w.Equation("EQL_Eqn97", flash.RHOML, s.RHOML);
                w.Equation("EQL_Eqn98", flash.RHOL, s.RHOL);
                w.Equation("EQL_Eqn99", flash.MWL, s.MWL);
            });
        } else {
            WithFirst(s.PEFLASH2, s.EQL_PEFLASH2_SET1, [&](EQL_PROPS_EFLASH_EXT& flash) {
                w.Equation("EQL_Eqn100", flash.RHOML, s.RHOML);
                w.Equation("EQL_Eqn101", flash.RHOL, s.RHOL);
                w.Equation("EQL_Eqn102", flash.MWL, s.MWL);
            });
        }
        return;
    }
    // Two liquids: the flash gives both; the stage's liquid follows from the split.
    auto twoLiquids = [&](auto& flash, const char* const(&names)[6]) {
        w.Equation(names[0], flash.RHOML1, s.RHOML1);
        w.Equation(names[1], flash.RHOML2, s.RHOML2);
        w.Equation(names[2], flash.RHOL1, s.RHOL1);
        w.Equation(names[3], flash.RHOL2, s.RHOL2);
        w.Equation(names[4], flash.MWL1, s.MWL1);
        w.Equation(names[5], flash.MWL2, s.MWL2);
    };
    if (Is(s.VALIDPHASES, "Vapor-Liquid-Liquid")) {
        WithFirst(s.PFLASH3, s.EQL_PFLASH3_SET1, [&](auto& flash) { twoLiquids(flash, kFlashLiquidLiquid); });
    } else if (Is(s.VALIDPHASES, "Vapor-Liquid-FreeWater")) {
        WithFirst(s.PFLASH2W, s.EQL_PFLASH2W_SET1, [&](auto& flash) { twoLiquids(flash, kFlashFreeWater); });
    }
}

// The liquid outlet's state and the split of the holdup into phases with their volumes. With two
// liquids "BETA" is liquid 1's share of the stage's liquid, which mixes the two liquids' properties.
void HoldupSplit(Walk& w, Stage& s) {
    w.Group(60);
    EQL_STRINGSET& comps = *s.ComponentList();
    const kestrel::column::HoldupMembers h = kestrel::column::HoldupMembers::Of(s);
    if (Is(s.VALIDPHASES, "Vapor-Liquid")) {
        for (auto i : Intersect(*s.LIQOUT.ComponentList(), comps)) w.Equation("EQL_Eqn115", s.LIQOUT.Z(i), s.X(i));
        w.Equation("EQL_Eqn116", s.LIQOUT.H, s.HL);
        kestrel::column::OneLiquidHoldups(w, h, {"EQL_Eqn117", "EQL_Eqn118", "EQL_Eqn119", "EQL_Eqn120", "EQL_Eqn121"});
        return;
    }
    if (!Is(s.VALIDPHASES, "Vapor-Liquid-Liquid") && !Is(s.VALIDPHASES, "Vapor-Liquid-FreeWater")) return;
    kestrel::column::LiquidSplit(w, h, s.COMP3PHASE, {"EQL_Eqn122", "EQL_Eqn123", "EQL_Eqn124"});
    for (auto i : Intersect(*s.LIQOUT.ComponentList(), comps)) w.Equation("EQL_Eqn125", s.LIQOUT.Z(i), s.X(i));
    w.Equation("EQL_Eqn126", s.LIQOUT.H, s.HL);
    if (!Is(s.SCOPT, "None")) {
        w.Equation("EQL_Eqn127", s.HL_SUB, s.BETA * s.HL1S + (1 - s.BETA) * s.HL2S);
        w.Equation("EQL_Eqn128", 1.0, s.RHOLS * (s.LF1S / s.RHOL1S + s.LF2S / s.RHOL2S));
    }
    kestrel::column::TwoLiquidHoldups(w, h,
                                      {"EQL_Eqn129", "EQL_Eqn130", "EQL_Eqn131", "EQL_Eqn132", "EQL_Eqn133", "EQL_Eqn134", "EQL_Eqn135",
                                       "EQL_Eqn136", "EQL_Eqn137", "EQL_Eqn138", "EQL_Eqn139", "EQL_Eqn140"});
    w.Equation("EQL_Eqn141", s.V, s.M * (s.LF1 / s.RHOL1 + s.LF2 / s.RHOL2 + s.VF / s.RHOV));
}

// Mass fractions from the component molecular weights: mole fraction times the component's
// molecular weight over the phase's.
void MassFractions(Walk& w, Stage& s) {
    w.Group(61);
    if (!Is(s.EVALUATEMASSFRACTIONS, "Yes")) return;
    kestrel::column::MassFractions(w, MassFractionMembers::Of(s), kestrel::ChoosePhases(s.VALIDPHASES), s.COMP3PHASE,
                                   {"EQL_Eqn142", "EQL_Eqn143", "EQL_Eqn144", "EQL_Eqn145", "EQL_Eqn146"}, kMolecularWeightsSite);
}

void PhaseProperties(Walk& w, Stage& s) {
    FlashLiquidProperties(w, s);
    HoldupSplit(w, s);
    MassFractions(w, s);
    w.Group(62);
    w.Equation("EQL_Eqn147", s.FML_OUT, s.LIQOUT.F * s.MWL);
    w.Group(63);
    w.Equation("EQL_Eqn148", s.FMV_OUT, s.VAPOUT.F * s.MWV);
}

// ---- groups 64 to 100: liquid head, pressure difference, outlet ports, flooding links ----

constexpr int kPhaseFactorSite = 154902176;

// The column's first or last stage.
bool EndStage(Stage& s) { return s.STAGENUMBER.Integer() == 1 || s.STAGENUMBER.Integer() == s.NSTAGE.Integer(); }

// The flooding sub-model of a simple tray or of packing takes the stage's traffic, properties and
// geometry, and gives its flooding factor; each link has a group of its own.
void FloodingLinks(Walk& w, Stage& s) {
    const int hydraulics = s.NHYPASS.Integer();
    const bool flooding = Is(s.FLOOD_CALC, "Yes") && s.STAGETYPE.Integer() == 0;
    if (hydraulics == 0 && flooding) {
        WithFirst(s.TRAY_FLOOD, s.EQL_TRAY_FLOOD_SET1, [&](EQL_TRAY_FLOOD& tray) {
            Links link{w, 72};
            link("EQL_Eqn162", tray.HT, s.HT);
            link("EQL_Eqn163", tray.FL, s.FL_HYT);
            link("EQL_Eqn164", tray.FV_IN, s.FV_HYT);
            link("EQL_Eqn165", tray.RHOL, s.RHOL);
            link("EQL_Eqn166", tray.RHOV_IN, s.RHOVHYT);
            link("EQL_Eqn167", tray.MWL, s.MWL);
            link("EQL_Eqn168", tray.MWV_IN, s.MWVHYT);
            link("EQL_Eqn169", tray.SURFL, s.SURFL);
            link("EQL_Eqn170", tray.HOLE_AREA, s.HOLE_AREA);
            link("EQL_Eqn171", tray.HOLE_DIA, s.HOLE_DIA);
            link("EQL_Eqn172", tray.ACTIVE_AREA, s.STAGEAREA);
            link("EQL_Eqn173", tray.FLOOD_FAC, s.FLOOD_FAC);
            link("EQL_Eqn174", tray.SYS_FOAM_FAC, s.SYS_FOAM_FAC);
            link("EQL_Eqn175", tray.L_WEIR, s.L_WEIR);
        });
    }
    if (hydraulics == 7 && flooding) {
        WithFirst(s.PACK_FLOOD, s.EQL_PACK_FLOOD_SET1, [&](EQL_PACK_FLOOD& packing) {
            Links link{w, 86};
            link("EQL_Eqn176", packing.T, s.T);
            link("EQL_Eqn177", packing.P, s.P);
            link("EQL_Eqn178", packing.FL, s.FL_HYT);
            link("EQL_Eqn179", packing.FV_IN, s.FV_HYT);
            link("EQL_Eqn180", packing.RHOL, s.RHOL);
            link("EQL_Eqn181", packing.RHOV_IN, s.RHOVHYT);
            link("EQL_Eqn182", packing.MWL, s.MWL);
            link("EQL_Eqn183", packing.MWV_IN, s.MWVHYT);
            link("EQL_Eqn184", packing.VISCL, s.VISCL);
            link("EQL_Eqn185", packing.PACK_FAC, s.PACK_FAC);
            link("EQL_Eqn186", packing.ACTIVE_AREA, s.STAGEAREA);
            link("EQL_Eqn187", packing.HT, s.HT);
            link("EQL_Eqn188", packing.C0, s.C0);
            link("EQL_Eqn189", packing.FLOOD_FAC, s.FLOOD_FAC);
            link("EQL_Eqn190", packing.SYS_FOAM_FAC, s.SYS_FOAM_FAC);
        });
    }
}

// The liquid head counts on the end stages only, and there only when the outlet pressure is to
// include it: rho g (outlet elevation + level). The vapour inlet is P_DIFF above the stage; with a
// rating procedure less the phase factor F_FAC, at which the phase-factor routine gives 1 for the
// inlet's vapour flow.
void HeadOutletsAndFlooding(Walk& w, Stage& s) {
    w.Group(64);
    kestrel::column::LiquidHeadPressure(w, LiquidHead::Of(s), EndStage(s) && Is(s.LIQUIDHEAD, "Yes"), "EQL_Eqn149", "EQL_Eqn150");
    w.Group(65);
    kestrel::column::PressureDropFromBelow(w, PressureDrop::Of(s, s.VAPIN), s.NHYPASS.Integer(),
                                           {"EQL_Eqn151", "EQL_Eqn152", "EQL_Eqn153", "EQL_Eqn154"}, kPhaseFactorSite);
    w.Group(66);
    if (EndStage(s)) {
        w.Equation("EQL_Eqn155", s.LIQOUT.P, s.P + s.PHEAD);
    } else {
        w.Equation("EQL_Eqn156", s.LIQOUT.P, s.P);
    }
    w.Group(67);
    w.Equation("EQL_Eqn157", s.VAPOUT.P, s.P);
    w.Group(68);
    w.Equation("EQL_Eqn158", s.LIQOUT.T, s.T);
    w.Group(69);
    w.Equation("EQL_Eqn159", 1.0, s.LIQOUT.V * s.RHOL);
    w.Group(70);
    w.Equation("EQL_Eqn160", -1.0 + s.LIQOUT.FRAC);
    w.Group(71);
    w.Equation("EQL_Eqn161", -1.0 + s.VAPOUT.FRAC);
    FloodingLinks(w, s);
}
// ---- group 101: liquid level, weirs and panels, downcomer backup ----

// Vessel stages take their liquid volumes from the vessel geometry at the level.
constexpr int kVesselLiquidSite = 154909024;
constexpr int kVesselLiquid2Site = 154909216;

bool SecondLiquidPresent(Stage& s) { return Is(s.VALIDPHASES, "Vapor-Liquid-Liquid") || Is(s.VALIDPHASES, "Vapor-Liquid-FreeWater"); }

void VesselVolume(Walk& w, Stage& s, const char* name, int site, EQL_VarParam& level, EQL_VarParam& volume) {
    kestrel::common::LiquidVolume(w, kestrel::common::Vessel::Of(s), name, site, level, volume);
}

using kestrel::column::LargestOfPasses;

// The statement names of the pass links of one pass count.
struct PassLinkNames {
    const char* backup[4];    // HT_BACKUPM(k) from the rating's backup of pass k
    const char* fraction;     // per pass: the backup as a fraction of the tray spacing
    const char* flooding[4];  // FLOOD_FACM(k) from the rating's flooding factor of pass k
    const char* floodingMax;  // the stage's flooding factor
    const char* fractionMax;  // the stage's backup fraction
};
constexpr PassLinkNames kPassLinks[4] = {
    {{"EQL_Eqn207"}, "EQL_Eqn210", {"EQL_Eqn208"}, "EQL_Eqn209", "EQL_Eqn211"},
    {{"EQL_Eqn212", "EQL_Eqn213"}, "EQL_Eqn217", {"EQL_Eqn214", "EQL_Eqn215"}, "EQL_Eqn216", "EQL_Eqn218"},
    {{"EQL_Eqn219", "EQL_Eqn220", "EQL_Eqn221"}, "EQL_Eqn226", {"EQL_Eqn222", "EQL_Eqn223", "EQL_Eqn224"}, "EQL_Eqn225", "EQL_Eqn227"},
    {{"EQL_Eqn228", "EQL_Eqn229", "EQL_Eqn230", "EQL_Eqn231"},
     "EQL_Eqn232",
     {"EQL_Eqn233", "EQL_Eqn234", "EQL_Eqn235", "EQL_Eqn236"},
     "EQL_Eqn237",
     "EQL_Eqn238"},
};

// The passes take the rating's backups and flooding factors, one letter per pass; the stage's
// flooding factor and backup fraction are the largest over its passes. With four passes the
// backup fractions come before the flooding factors, with fewer after them.
void PassLinks(Walk& w, Stage& s, int passes) {
    const PassLinkNames& n = kPassLinks[passes - 1];
    EQL_VarParam* backups[4] = {&s.HT_BACKUPA, &s.HT_BACKUPB, &s.HT_BACKUPC, &s.HT_BACKUPD};
    EQL_VarParam* floods[4] = {&s.FLOOD_FACA, &s.FLOOD_FACB, &s.FLOOD_FACC, &s.FLOOD_FACD};
    auto fractions = [&] {
        for (int p : Each(s.HYPASS)) w.Equation(n.fraction, s.HT_BACKUP_FRACM(p), Min(1.0, s.HT_BACKUPM(p) / s.HT));
    };
    auto flooding = [&] {
        for (int k = 1; k <= passes; ++k) w.Equation(n.flooding[k - 1], s.FLOOD_FACM(k), Var(*floods[k - 1]));
        LargestOfPasses(w, n.floodingMax, s.FLOOD_FAC, s.FLOOD_FACM, passes);
    };
    for (int k = 1; k <= passes; ++k) w.Equation(n.backup[k - 1], s.HT_BACKUPM(k), Var(*backups[k - 1]));
    if (passes == 4) {
        fractions();
        flooding();
    } else {
        flooding();
        fractions();
    }
    LargestOfPasses(w, n.fractionMax, s.HT_BACKUP_FRAC, s.HT_BACKUP_FRACM, passes);
}

// A tray of 1 to 4 passes: per pass its volume, weir flow and downcomer; the passes keep the
// ratios of their levels at time 0.
void Passes(Walk& w, Stage& s) {
    kestrel::column::PassRelations(w, kestrel::column::TrayPassMembers::Of(s),
                                   {"EQL_Eqn201", "EQL_Eqn202", "EQL_Eqn203", "EQL_Eqn204", "EQL_Eqn205", "EQL_Eqn206"});
    const int passes = s.NHYPASS.Integer();
    if (passes >= 1 && passes <= 4) PassLinks(w, s, passes);
}

void LevelsAndWeirs(Walk& w, Stage& s) {
    w.Group(101);
    const int type = s.STAGETYPE.Integer();
    if (type != 0 && type != 2) {
        // A reflux drum or sump: no outflow through the liquid outlet.
        w.Equation("EQL_Eqn241", s.LIQOUT.F);
        VesselVolume(w, s, "EQL_Eqn242", kVesselLiquidSite, s.LEVEL, s.VL);
        if (SecondLiquidPresent(s)) VesselVolume(w, s, "EQL_Eqn243", kVesselLiquid2Site, s.LEVELL2, s.VL2);
        return;
    }
    const int hydraulics = s.NHYPASS.Integer();
    w.Equation("EQL_Eqn191", s.VL, s.LEVEL * s.STAGEAREA);
    if (SecondLiquidPresent(s)) w.Equation("EQL_Eqn192", s.VL2, s.LEVELL2 * s.STAGEAREA);
    if (type == 0 && hydraulics < 5) {
        w.Equation("EQL_Eqn193", s.LIQOUT.F, s.QL_OUT * s.RHOL + s.FL_WEEP);
    } else {
        w.Equation("EQL_Eqn194", s.LIQOUT.F, s.QL_OUT * s.RHOL);
    }
    if (hydraulics == 0) {
        // A simple tray: the weir equation on the real tray's level (the model stage stands for
        // 1 / EFFO real trays).
        w.Equation("EQL_Eqn195", s.QL_OUT, *s.UEC7 * s.L_WEIR * Pow(Max((s.LEVEL_TRAY - s.HT_WEIR) * *s.UCF2, 0), 1.5));
        w.Equation("EQL_Eqn196", s.VL * s.EFFO, s.STAGEAREA * s.LEVEL_TRAY);
        if (Is(s.FLOOD_CALC, "Yes")) {
            w.Equation("EQL_Eqn197", s.HT_DOWNCOMER, *s.UEC6 * Sqr(s.QL_OUT / s.DCE_AREA));
            w.Equation("EQL_Eqn198", s.HT_BACKUP, Max(0.0, s.P_DIFF) / (s.RHOML * *s.UEC1 * *s.UCF8) + s.LEVEL_TRAY + s.HT_DOWNCOMER);
            w.Equation("EQL_Eqn199", s.HT_BACKUP_FRAC, Min(1.0, s.HT_BACKUP / s.HT));
        }
    } else if (hydraulics == 7) {
        // Packing: the holdup is proportional to the outflow.
        w.Equation("EQL_Eqn200", s.RHOL * s.VL * s.STAGEAREA, s.K_PACK * s.LIQOUT.F * s.V);
    } else if (hydraulics >= 5) {
        // The rating procedure gives the liquid volume and the flooding factor.
        w.Equation("EQL_Eqn239", s.VL, s.VL_HYD);
        w.Equation("EQL_Eqn240", s.FLOOD_FAC, s.FLOOD_FACA);
    } else {
        Passes(w, s);
    }
}

// ---- groups 102 to 110: weeping, vapour pressure drop, tray hydraulics, the hydraulics vapour ----

constexpr int kWeepingLimitSite = 154909536;
constexpr int kVapourDropLimitSite = 154909856;
constexpr int kPackingViscositySite = 154910432;
constexpr int kRatingSite = 154910560;
constexpr int kLiquidViscositySite = 154910688;
constexpr int kInletViscositySite = 154910880;
constexpr int kHydraulicsViscositySite = 154911008;
constexpr int kSurfaceTensionSite = 154911200;

bool VapourFeedsOnStage(Stage& s) { return s.ONS.Contents() != EQL_SetValue(); }
// A rating procedure (1 to 6), or flooding of a simple tray or packing on a plain stage: the tray
// needs its physical properties and loads.
bool HydraulicProperties(Stage& s) {
    const int hydraulics = s.NHYPASS.Integer();
    return (hydraulics > 0 && hydraulics < 7) || (Is(s.FLOOD_CALC, "Yes") && s.STAGETYPE.Integer() == 0);
}
bool TrayOrVessel(Stage& s) { return s.STAGETYPE.Integer() == 0 || s.STAGETYPE.Integer() == 1; }
// The vapour that loads the tray is mixed from the inlet and the feeds on the stage, and has a
// property sub-model of its own.
bool HydraulicsVapourProperties(Stage& s) { return HydraulicProperties(s) && TrayOrVessel(s) && VapourFeedsOnStage(s); }
// The Murphree feed also reads the mixed vapour.
bool HydraulicsVapourMixed(Stage& s) {
    const int hydraulics = s.NHYPASS.Integer();
    return ((hydraulics > 0 && hydraulics < 7) || Is(s.EFFTYPE, "Murphree") || (Is(s.FLOOD_CALC, "Yes") && s.STAGETYPE.Integer() == 0)) &&
           TrayOrVessel(s) && VapourFeedsOnStage(s);
}

using kestrel::column::PassVectorOver;

void LiquidViscosity(Walk& w, Stage& s, const char* name, int site) {
    kestrel::column::LiquidViscosity(w, kestrel::column::PhaseState::Of(s), name, site, s.VISCL);
}

void Weeping(Walk& w, Stage& s) {
    w.Group(102);
    if (s.STAGETYPE.Integer() != 0 || s.NHYPASS.Integer() >= 5) return;
    // Below the onset vapour flow the liquid drains through the deck, the more the lower the flow.
    const auto drop = kestrel::column::VapourDropMembers::Of(s, s.VAPIN.F);
    kestrel::column::WeepingOnset(w, drop, "EQL_Eqn244");
    w.Equation("EQL_Eqn245", s.FL_WEEP, s.COF_WEEP_RATE * s.RHOML * (s.LEVEL * s.EFFO * (1.0 - s.RATIO_FV_IN)));
    kestrel::column::WeepingRatioLimit(w, drop, "EQL_Eqn246", kWeepingLimitSite);
}

// A simple tray or packing: the pressure difference is the vapour's drop plus the liquid head, and
// the vapour inflow follows the orifice law of the vapour's drop.
void VapourPressureDrop(Walk& w, Stage& s) {
    const auto drop = kestrel::column::VapourDropMembers::Of(s, s.VAPIN.F);
    kestrel::column::VapourDrop(w, drop, {"EQL_Eqn247", "EQL_Eqn248"}, kVapourDropLimitSite);
    if (s.LATESTVERSION.Real() <= 11.0) {
        w.Equation("EQL_Eqn249", s.P_DIFFVP * s.RHOVIN, s.FV_INP * (s.FV_INP + *s.EPS) * s.C0);
    } else if (In("Backflow", s.VAPDRAWS.Contents()) || Not(s.REVERSEFLOW.Logical())) {
        kestrel::column::ForwardOrificeFlow(w, drop, "EQL_Eqn250");
    } else {
        // Vapour may flow back down through the tray, at the stage's own density and a larger
        // coefficient: the signed square of the inflow.
        kestrel::column::SignedOrificeFlow(w, drop, {"EQL_Eqn251", "EQL_Eqn252"});
    }
    if (s.NHYPASS.Integer() == 7 && Is(s.FLOOD_CALC, "Yes")) LiquidViscosity(w, s, "EQL_Eqn253", kPackingViscositySite);
}

// The rating procedure of the tray and the viscosities it reads.
void Rating(Walk& w, Stage& s) {
    w.Call<EQLProc_PHYDRA>(
        "EQL_Eqn254", kRatingSite, 0,
        [&](auto& b) {
            auto pass = [&](auto&... x) { (b.Argument(x), ...); };
            pass(s.BLOCKID, s.STAGENUMBER, s.SECT, s.TPTYPE, s.DIAM, s.P, s.FL_HYT, s.FV_HYT, s.RHOL, s.RHOVHYT, s.MWL, s.MWVHYT, s.VISCL,
                 s.VISCVHYT, s.SURFL);
            pass(s.P_DIFF, s.VL_HYD, s.FLOOD_FACA, s.FLOOD_FACB, s.FLOOD_FACC, s.FLOOD_FACD, s.HT_BACKUPA, s.HT_BACKUPB, s.HT_BACKUPC,
                 s.HT_BACKUPD);
        },
        10);
    LiquidViscosity(w, s, "EQL_Eqn255", kLiquidViscositySite);
    EQL_COMPONENTLISTNAME& comps = *s.ComponentList();
    if (!VapourFeedsOnStage(s)) {
        w.Call<EQLProc_PVISC_VAP>(
            "EQL_Eqn256", kInletViscositySite, 1,
            [&](auto& b) {
                b.Argument(s.VAPIN.T);
                b.Argument(s.VAPIN.P);
                PassVectorOver(b, *s.VAPIN.ComponentList(), s.VAPIN.Z);
                b.Argument(s.VISCVHYT);
            },
            0, &comps);
    } else {
        kestrel::column::HydraulicsVapourViscosity(w, kestrel::column::HydraulicsVapourMembers::Of(s, s.VAPIN, s.PUMPAB), "EQL_Eqn257",
                                                   kHydraulicsViscositySite, s.VISCVHYT);
    }
}

// The surface tension and the loads of the tray.
void TrayLoads(Walk& w, Stage& s) {
    kestrel::column::SurfaceTension(w, kestrel::column::PhaseState::Of(s), "EQL_Eqn258", kSurfaceTensionSite, s.SURFL);
    auto draws = [&] {
        return Sigma(
            s.LIQDRAW, [&](const char* j) -> auto& { return s.LIQDRAW(j).F; });
    };
    if (s.STAGETYPE.Integer() == 1) {
        w.Equation("EQL_Eqn259", s.FL_HYT, draws());
    } else if (s.STAGENUMBER.Integer() == 1 || s.STAGENUMBER.Integer() == s.NSTAGE.Integer()) {
        w.Equation("EQL_Eqn260", s.FL_HYT, s.LIQOUT.F);
    } else if (s.NHYPASS.Integer() < 5) {
        // What weeps through the deck does not cross the tray.
        w.Equation("EQL_Eqn261", s.FL_HYT, Max(s.LIQOUT.F + draws() - s.FL_WEEP, 1e-07));
    } else {
        w.Equation("EQL_Eqn262", s.FL_HYT, s.LIQOUT.F + draws());
    }
    if (!VapourFeedsOnStage(s)) {
        // Without feeds on the stage the inlet vapour loads the tray.
        w.Equation("EQL_Eqn263", s.RHOVHYT, s.RHOVIN);
        w.Equation("EQL_Eqn264", s.MWVHYT, s.MWVIN);
        w.Equation("EQL_Eqn265", s.FV_HYT, s.VAPIN.F);
    }
}

// Groups 104 to 109: the property sub-model of the hydraulics vapour, one link per group.
void HydraulicsVapourLinks(Walk& w, Stage& s) {
    kestrel::column::HydraulicsVapourLinks(w, kestrel::column::HydraulicsVapourMembers::Of(s, s.VAPIN, s.PUMPAB),
                                           HydraulicsVapourProperties(s),
                                           {"EQL_Eqn267", "EQL_Eqn268", "EQL_Eqn269", "EQL_Eqn270", "EQL_Eqn271", "EQL_Eqn272"}, 104);
}

// Group 110: the vapour inlet mixed with the vapour of the feeds on the stage and the whole flow of
// the pumparound returns named in "PUMPAB"; EPS keeps the balances defined at zero flow.
void HydraulicsVapourMixture(Walk& w, Stage& s) {
    w.Group(110);
    if (!HydraulicsVapourMixed(s)) return;
    kestrel::column::HydraulicsVapourMixture(w, kestrel::column::HydraulicsVapourMembers::Of(s, s.VAPIN, s.PUMPAB),
                                             {"EQL_Eqn273", "EQL_Eqn274", "EQL_Eqn275", "EQL_Eqn276"});
}

void WeepingAndHydraulics(Walk& w, Stage& s) {
    Weeping(w, s);
    w.Group(103);
    if (TrayOrVessel(s)) {
        const int hydraulics = s.NHYPASS.Integer();
        if (hydraulics == 0 || hydraulics == 7) {
            VapourPressureDrop(w, s);
        } else {
            Rating(w, s);
        }
        if (HydraulicProperties(s)) TrayLoads(w, s);
    } else {
        // No vapour enters this stage.
        w.Equation("EQL_Eqn266", s.VAPIN.F);
    }
    HydraulicsVapourLinks(w, s);
    HydraulicsVapourMixture(w, s);
}

// ---- groups 111 to 117: reaction sub-model links, reaction rates and reactive holdups ----

constexpr int kHydraulicsMolecularWeightsSite = 154913824;
constexpr int kUserKineticsSite = 154917536;
constexpr int kUserKineticsTrueSite = 154917664;
constexpr int kUserKinetics3Site = 154917920;

// The phase data of the power-law reactions in one phase: its molecular weight, density, reactive
// holdup on the holdup basis (1 volume, 2 mass, 3 moles) and composition. `composition` is the
// phase's array of mole fractions, over `over` (the components it is dimensioned for).
struct ReactionPhaseNames {
    const char* mw;
    const char* rho;
    const char* volume[3];
    const char* z;
};

template <class Composition>
void ReactionPhase(Walk& w, EQL_POWERLAW& pow, int r, const ReactionPhaseNames& n, EQL_VarParam& mw, EQL_VarParam& rho,
                   EQL_VarParam& holdup, int basis, Composition& composition, StringRange over) {
    w.Equation(n.mw, pow.MW(r), Var(mw));
    w.Equation(n.rho, pow.RHO(r), Var(rho));
    switch (basis) {
        case 1: w.Equation(n.volume[0], pow.V(r), Var(holdup) / Var(rho)); break;
        case 2: w.Equation(n.volume[1], pow.V(r), Var(holdup) * Var(mw)); break;
        case 3: w.Equation(n.volume[2], pow.V(r), Var(holdup)); break;
        default: break;  // no reactive volume on another basis
    }
    const ZQValue& modelled = pow.ComponentList()->Contents();
    for (auto i : over)
        if (In(i, modelled)) w.Equation(n.z, pow.Z(i, r), composition(i));
}

void PowerLawRates(Walk& w, Stage& s, EQL_POWERLAW& pow) {
    EQL_COMPONENTLISTNAME& comps = *s.ComponentList();
    if (Is(s.TRUECOMPS, "No")) {
        for (auto i : Intersect(*pow.ComponentList(), comps)) w.Equation("EQL_Eqn283", pow.RATE(i), s.RATE(i));
    } else {
        for (auto i : Intersect(comps, *pow.ComponentList())) w.Equation("EQL_Eqn284", s.RATE(i), pow.RATE(i));
    }
    w.Call<EQLProc_PMOLWEIGHTS>(
        "EQL_Eqn285", kHydraulicsMolecularWeightsSite, 0, [&](auto& b) { PassVectorOver(b, comps, s.MWS); }, 0, &comps);
    const int vapourBasis = s.VHOLDBASIS.Integer();
    const int liquidBasis = s.LHOLDBASIS.Integer();
    for (int r : Each(s.REACTIONS)) {
        // A reaction the sub-model does not know has no phase data: no statement names a missing
        // element.
        if (!In(r, pow.REACTIONS.Contents())) continue;
        const EQL_VarParamProp& phase = s.RPHASE(r);
        // The compositions of liquids 1 and 2 exist for the components of the three-phase
        // calculation only.
        if (Is(phase, "V")) {
            ReactionPhase(w, pow, r, {"EQL_Eqn286", "EQL_Eqn287", {"EQL_Eqn288", "EQL_Eqn289", "EQL_Eqn290"}, "EQL_Eqn291"}, s.MWV, s.RHOV,
                          s.MVR, vapourBasis, s.Y, Each(comps));
        } else if (Is(phase, "L")) {
            ReactionPhase(w, pow, r, {"EQL_Eqn292", "EQL_Eqn293", {"EQL_Eqn294", "EQL_Eqn295", "EQL_Eqn296"}, "EQL_Eqn297"}, s.MWL, s.RHOL,
                          s.MLR, liquidBasis, s.X, Each(comps));
        } else if (Is(phase, "L1")) {
            ReactionPhase(w, pow, r, {"EQL_Eqn298", "EQL_Eqn299", {"EQL_Eqn300", "EQL_Eqn301", "EQL_Eqn302"}, "EQL_Eqn303"}, s.MWL1,
                          s.RHOL1, s.MLR, liquidBasis, s.X1, Intersect(comps, s.COMP3PHASE));
        } else if (Is(phase, "L2")) {
            ReactionPhase(w, pow, r, {"EQL_Eqn304", "EQL_Eqn305", {"EQL_Eqn306", "EQL_Eqn307", "EQL_Eqn308"}, "EQL_Eqn309"}, s.MWL2,
                          s.RHOL2, s.MLR, liquidBasis, s.X2, Intersect(comps, s.COMP3PHASE));
        }
        // A reaction in another phase has no phase data.
    }
}

// The arguments of the user kinetics routines that follow the phase compositions: stoichiometry,
// reactive holdups and residence times, the four work vectors and the two work sizes.
template <class Binding>
void UserKineticsTail(Binding& b, Stage& s) {
    EQL_COMPONENTLISTNAME& comps = *s.ComponentList();
    b.Argument();
    b.SetDimensionSize(Size(comps.Contents()));
    b.SetDimensionSize(Size(s.REACTIONS.Contents()));
    for (int r : Each(s.REACTIONS))
        for (const char* i : Each(comps)) b.Element(s.COEF(i, r));
    b.Argument(s.LHOLDBASIS);
    b.Argument(s.LIQREACHOLDUP);
    b.Argument(s.RESTIMEL);
    b.Argument(s.VHOLDBASIS);
    b.Argument(s.VAPREACHOLDUP);
    b.Argument(s.RESTIMEV);
    auto work = [&](auto& vector, EQL_INTEGERPARAMETER& size) {
        const int n = std::max(0, size.Integer());
        b.Argument();
        b.SetDimensionSize(n);
        for (int k = 1; k <= n; ++k) b.Element(vector(k));
    };
    work(s.INTV, s.NINT);
    work(s.REALV, s.NREAL);
    work(s.INTBV, s.NINTB);
    work(s.REALBV, s.NREALB);
    b.Argument(s.NINTW);
    b.Argument(s.NREALW);
}

// The two-phase user routine, writing its rates into `rates`.
template <class Rates>
void UserKinetics(Walk& w, Stage& s, const char* name, int site, Rates& rates) {
    EQL_COMPONENTLISTNAME& comps = *s.ComponentList();
    w.Call<EQLProc_PQVKUSR>(
        name, site, 0,
        [&](auto& b) {
            b.Argument(s.RCTID);
            b.Argument(s.STAGENUMBER);
            b.Argument(s.T);
            b.Argument(s.P);
            b.Argument(s.VF);
            b.Argument(s.F_OUT);
            PassVectorOver(b, comps, s.X);
            PassVectorOver(b, comps, s.Y);
            UserKineticsTail(b, s);
            PassVectorOver(b, comps, rates);
        },
        10, &comps);
}

void UserRoutineRates(Walk& w, Stage& s) {
    switch (s.LHOLDBASIS.Integer()) {
        case 1: w.Equation("EQL_Eqn310", s.LIQREACHOLDUP, s.MLR / s.RHOL); break;
        case 2: w.Equation("EQL_Eqn311", s.LIQREACHOLDUP, s.MLR * s.MWL); break;
        case 3: w.Equation("EQL_Eqn312", s.LIQREACHOLDUP, s.MLR); break;
        default: break;
    }
    switch (s.VHOLDBASIS.Integer()) {
        case 1: w.Equation("EQL_Eqn313", s.VAPREACHOLDUP, s.MVR / s.RHOV); break;
        case 2: w.Equation("EQL_Eqn314", s.VAPREACHOLDUP, s.MVR * s.MWV); break;
        case 3: w.Equation("EQL_Eqn315", s.VAPREACHOLDUP, s.MVR); break;
        default: break;
    }
    w.Equation("EQL_Eqn316", s.F_OUT, s.LIQOUT.F + s.VAPOUT.F);
    EQL_COMPONENTLISTNAME& comps = *s.ComponentList();
    if (Is(s.VALIDPHASES, "Vapor-Liquid")) {
        if (Is(s.TRUECOMPS, "No")) {
            UserKinetics(w, s, "EQL_Eqn317", kUserKineticsSite, s.RATE);
        } else {
            UserKinetics(w, s, "EQL_Eqn318", kUserKineticsTrueSite, s.RATEU);
            for (auto i : Each(comps)) w.Equation("EQL_Eqn319", s.RATE(i), s.RATEU(i));
        }
    } else if (SecondLiquidPresent(s)) {
        w.Call<EQLProc_PQVKUS3>(
            "EQL_Eqn320", kUserKinetics3Site, 0,
            [&](auto& b) {
                b.Argument(s.RCTID);
                b.Argument(s.STAGENUMBER);
                b.Argument(s.T);
                b.Argument(s.P);
                b.Argument(s.VF);
                b.Argument(s.LF1);
                b.Argument(s.LF2);
                b.Argument(s.F_OUT);
                PassVectorOver(b, s.COMP3PHASE, s.X1);
                PassVectorOver(b, s.COMP3PHASE, s.X2);
                PassVectorOver(b, comps, s.Y);
                UserKineticsTail(b, s);
                PassVectorOver(b, comps, s.RATE);
            },
            10, &comps);
    }
}

// The user-reaction sub-model computes the rates from the stage's state and the stream it is
// handed: the outlets only, or the outlets with every draw.
void UserReactionRates(Walk& w, Stage& s) {
    EQL_COMPONENTLISTNAME& comps = *s.ComponentList();
    for (auto i : Each(comps)) w.Equation("EQL_Eqn321", s.MC(i), s.M * s.Z(i));
    WithFirst(s.USR, s.EQL_USR_SET1, [&](EQL_USERREACTION& u) {
        if (Is(s.TRUECOMPS, "No")) {
            for (auto i : Intersect(*u.ComponentList(), comps)) w.Equation("EQL_Eqn322", u.RATE(i), s.RATE(i));
        } else {
            for (auto i : Intersect(comps, *u.ComponentList())) w.Equation("EQL_Eqn323", s.RATE(i), u.RATE(i));
        }
        auto flows = [&](auto& multiport) {
            return Sigma(
                multiport, [m = &multiport](const char* j) -> auto& { return (*m)(j).F; });
        };
        if (Is(s.FLOWOPT, "Adjacent")) {
            w.Equation("EQL_Eqn324", u.F, s.LIQOUT.F + s.VAPOUT.F);
        } else if (Is(s.FLOWOPT, "Total")) {
            w.Equation("EQL_Eqn325", u.F,
                       s.LIQOUT.F + s.VAPOUT.F + (flows(s.VAPDRAW) + flows(s.LIQDRAW) + (flows(s.LIQ1DRAW) + flows(s.LIQ2DRAW))));
        }
        if (Is(s.VALIDPHASES, "Vapor-Liquid")) {
            w.Equation("EQL_Eqn326", u.V, s.V);
            w.Equation("EQL_Eqn327", u.LF, s.LF);
            w.Equation("EQL_Eqn328", u.VF, s.VF);
            w.Equation("EQL_Eqn329", -1.0 + u.BETA);  // one liquid: all of it is liquid 1
            w.Equation("EQL_Eqn330", u.VV, s.VV);
            w.Equation("EQL_Eqn331", u.VL, s.VL);
        } else if (In(s.VALIDPHASES.String(), EQL_StrSetValue("Vapor-Liquid-FreeWater\"Vapor-Liquid-Liquid\""))) {
            w.Equation("EQL_Eqn332", u.V, s.V);
            w.Equation("EQL_Eqn333", u.LF, s.LF);
            w.Equation("EQL_Eqn334", u.VF, s.VF);
            w.Equation("EQL_Eqn335", u.BETA, s.BETA);
            w.Equation("EQL_Eqn336", u.VV, s.VV);
            w.Equation("EQL_Eqn337", u.VL, s.VL);
        }
    });
}

void Reactions(Walk& w, Stage& s) {
    EQL_COMPONENTLISTNAME& comps = *s.ComponentList();
    const int reactions = s.NR.Integer();
    const bool powerLaw = reactions != 0 && Is(s.RTYPE, "POWERLAW");
    const bool userReaction = reactions != 0 && Is(s.RTYPE, "USERREACTION");
    // The sub-model in use takes the stage's temperature, pressure and composition data.
    w.Group(111);
    if (powerLaw) WithFirst(s.POW, s.EQL_POW_SET1, [&](EQL_POWERLAW& pow) { w.Equation("EQL_Eqn277", pow.T, s.T); });
    w.Group(112);
    if (powerLaw) WithFirst(s.POW, s.EQL_POW_SET1, [&](EQL_POWERLAW& pow) { w.Equation("EQL_Eqn278", pow.P, s.P); });
    w.Group(113);
    if (powerLaw)
        WithFirst(s.POW, s.EQL_POW_SET1, [&](EQL_POWERLAW& pow) {
            for (auto i : Intersect(*pow.ComponentList(), comps)) w.Equation("EQL_Eqn279", pow.MWS(i), s.MWS(i));
        });
    w.Group(114);
    if (userReaction) WithFirst(s.USR, s.EQL_USR_SET1, [&](EQL_USERREACTION& u) { w.Equation("EQL_Eqn280", u.T, s.T); });
    w.Group(115);
    if (userReaction) WithFirst(s.USR, s.EQL_USR_SET1, [&](EQL_USERREACTION& u) { w.Equation("EQL_Eqn281", u.P, s.P); });
    w.Group(116);
    if (userReaction)
        WithFirst(s.USR, s.EQL_USR_SET1, [&](EQL_USERREACTION& u) {
            for (auto i : Intersect(*u.ComponentList(), comps)) w.Equation("EQL_Eqn282", u.Z(i), s.Z(i));
        });

    w.Group(117);
    if (reactions <= 0) {
        for (auto i : Each(comps)) w.Equation("EQL_Eqn340", s.RATE(i));
        return;
    }
    if (Is(s.RTYPE, "POWERLAW")) {
        WithFirst(s.POW, s.EQL_POW_SET1, [&](EQL_POWERLAW& pow) { PowerLawRates(w, s, pow); });
    } else if (Is(s.RTYPE, "USER")) {
        UserRoutineRates(w, s);
    } else if (Is(s.RTYPE, "USERREACTION")) {
        UserReactionRates(w, s);
    }
    if (Is(s.RTYPE, "POWERLAW") || Is(s.RTYPE, "USER")) {
        // The stage's holdups over the reactive holdups.
        w.Equation("EQL_Eqn338", s.LHOLD_RAT * s.MLR, s.ML);
        w.Equation("EQL_Eqn339", s.VHOLD_RAT * s.MVR, s.MV);
    }
}

// ---- groups 118 to 120: duty, heat transfer from a medium, the heat outlet, heat loss ----

constexpr int kDutyLimitLastSite = 154920160;
constexpr int kLowVolumeSite = 154920288;
constexpr int kDutyLimitSite = 154920416;
constexpr int kLogMeanSite = 154921248;

void Duty(Walk& w, Stage& s) {
    using namespace kestrel::column;
    const common::HeatExchange h = common::HeatExchange::Of(s);
    w.Group(118);
    if (Is(s.HEATOPT, "Constant duty")) {
        if (s.STAGENUMBER.Integer() == s.NSTAGE.Integer()) {
            // The last stage also cuts the duty back on low liquid volume.
            common::LimitedDuty(w, h, "EQL_Eqn341", kDutyLimitLastSite, s.QRT);
            common::LowVolumeDuty(w, "EQL_Eqn342", kLowVolumeSite, s.QRT, s.VL, *s.DEL_VL, s.V, s.Q);
        } else {
            common::LimitedDuty(w, h, "EQL_Eqn343", kDutyLimitSite, s.Q);
        }
        // The ports carry the specified duty.
        common::HeatPortBalance(w, h, "EQL_Eqn344", s.QR);
    } else if (Is(s.HEATOPT, "Constant temperature")) {
        common::ConstantTemperatureDuty(w, h, {.specified = "EQL_Eqn345", .transfer = "EQL_Eqn346", .ports = "EQL_Eqn347"});
    } else if (Is(s.HEATOPT, "LMTD")) {
        // The process side from the stage to its liquid outlet, the medium from its inlet to its outlet.
        common::LogMeanDuty(w, h,
                            {.specified = "EQL_Eqn348",
                             .transfer = "EQL_Eqn349",
                             .medium = "EQL_Eqn350",
                             .logMean = "EQL_Eqn351",
                             .site = kLogMeanSite,
                             .ports = "EQL_Eqn352"},
                            s.T, s.LIQOUT.T);
    } else if (Is(s.HEATOPT, "Condensing")) {
        common::CondensingDuty(
            w, h,
            {.specified = "EQL_Eqn353", .transfer = "EQL_Eqn354", .latent = "EQL_Eqn355", .duty = "EQL_Eqn356", .ports = "EQL_Eqn357"});
    } else if (Is(s.HEATOPT, "Evaporating")) {
        common::EvaporatingDuty(
            w, h,
            {.specified = "EQL_Eqn358", .transfer = "EQL_Eqn359", .latent = "EQL_Eqn360", .duty = "EQL_Eqn361", .ports = "EQL_Eqn362"});
    } else if (Is(s.HEATOPT, "Dynamic")) {
        // The medium's own heat balance, its outlet temperature a state.
        common::DynamicMediumDuty(w, h, common::MediumHoldup::Of(s),
                                  {.specified = "EQL_Eqn363", .transfer = "EQL_Eqn364", .balance = "EQL_Eqn365", .ports = "EQL_Eqn366"});
    }
    // Any other option: no duty statement.
}

// The outside area of the stage (a vessel's shell and heads, or its share of the column's shell)
// and the heat it exchanges with the surroundings.
void HeatLoss(Walk& w, Stage& s) {
    w.Group(120);
    if (!Is(s.ENVHTTRANS, "Yes")) {
        w.Equation("EQL_Eqn377", s.QENV);
        return;
    }
    const int number = s.STAGENUMBER.Integer();
    const int type = s.STAGETYPE.Integer();
    auto vessel = [&](const char* flat, const char* elliptical, const char* hemispherical) {
        kestrel::common::ShellAndHeads(w, kestrel::common::VesselArea::Of(s),
                                       {.flat = flat, .elliptical = elliptical, .hemispherical = hemispherical});
    };
    if (number == 1 && type == 1) {
        vessel("EQL_Eqn369", "EQL_Eqn370", "EQL_Eqn371");  // the reflux drum
    } else if (number == s.NSTAGE.Integer() && type == 3) {
        vessel("EQL_Eqn372", "EQL_Eqn373", "EQL_Eqn374");  // the sump
    } else {
        w.Equation("EQL_Eqn375", s.AENV * s.EFFO, *s.PI * s.DIAM * s.HT);
    }
    w.Equation("EQL_Eqn376", s.QENV, s.UENV * s.AENV * (*s.UCF6 * (*s.TAMB - s.T)));
}

void HeatTransfer(Walk& w, Stage& s) {
    Duty(w, s);
    w.Group(119);
    kestrel::common::HeatPortClosure(w, kestrel::common::HeatExchange::Of(s), "EQL_Eqn367");
    HeatLoss(w, s);
}

// ---- groups 121 and 122: subcooled liquid temperature, liquid draws ----

// The names of `names` that name a connection of `ports`, in the order of `names`. The draw and
// feed name sets are their multiports' connections; a name set by hand that names no connection has
// no port for the statements that read one, and those statements leave it out.
template <class Multiport>
StringRange Connected(EQL_STRINGSET& names, Multiport& ports) {
    return Intersect(names, ports);
}

// The draw's port pressure: the stage's, with the liquid head on the first and the last stage.
void DrawPressure(Walk& w, Stage& s, EQL_MATERIALPORT& port, const char* withHead, const char* plain) {
    if (s.STAGENUMBER.Integer() == 1 || s.STAGENUMBER.Integer() == s.NSTAGE.Integer()) {
        w.Equation(withHead, port.P, s.P + s.PHEAD);
    } else {
        w.Equation(plain, port.P, s.P);
    }
}

// What a liquid draw carries: the two decanter liquids (the draw "distl" of a decanter stage), the
// subcooled liquid (the reflux, and with "Reflux-and-Distillate" the distillate), or the stage's
// liquid.
enum class LiquidDrawKind { Decanter, Subcooled, Plain };

LiquidDrawKind KindOfLiquidDraw(Stage& s, const char* draw) {
    if (s.DECONE.Integer() == 1 && ZQValue::CompareCI("distl", draw) == 0) return LiquidDrawKind::Decanter;
    if (Is(s.REFLUX_NAME, draw) && Is(s.SCOPT, "Reflux")) return LiquidDrawKind::Subcooled;
    if (!Is(s.DISTL_NAME, draw) && !Is(s.REFLUX_NAME, draw)) return LiquidDrawKind::Plain;
    return Is(s.SCOPT, "Reflux-and-Distillate") ? LiquidDrawKind::Subcooled : LiquidDrawKind::Plain;
}

// The draw/overflow split of a liquid draw against the liquid volume between the heel and the
// vessel: the port's draw fraction and the draw's overflow.
void LiquidDrawSplit(Walk& w, Stage& s, const char* name, int callSite, EQL_MATERIALPORT& port, EQL_VarParam& overflow) {
    kestrel::column::LiquidDrawSplit(w, kestrel::column::DrawLimits::Of(s), name, callSite, s.VL, port.FRAC, overflow);
}

// The decanter's distillate: each liquid is drawn against its own volume; the port carries both.
void DecanterDistillate(Walk& w, Stage& s, const StringElement& j, EQL_MATERIALPORT& port) {
    auto split = [&](const char* name, int callSite, EQL_VarParam& requested, EQL_VarParam& own, EQL_VarParam& other,
                     EQL_VarParam& lowerLimit, EQL_VarParam& drawn, EQL_VarParam& overflow) {
        kestrel::common::LiquidOfTwoDraw(w, name, callSite, requested, own, other, *s.F_MAX, s.V, lowerLimit, *s.DEL_VU, drawn, overflow);
    };
    split("EQL_Eqn381", 154924640, s.FL1DIST_DRWR, s.VL1, s.VL2, s.DEL_VL1, s.FL1DIST_DRW, s.FL1DIST_OVER);
    split("EQL_Eqn382", 154924768, s.FL2DIST_DRWR, s.VL2, s.VL1, s.DEL_VL2, s.FL2DIST_DRW, s.FL2DIST_OVER);
    w.Equation("EQL_Eqn383", s.FML1DIST_DRW, s.FML(j) * s.FL1DIST_DRW * s.MWL1);
    w.Equation("EQL_Eqn384", s.FML2DIST_DRW, s.FML(j) * s.FL2DIST_DRW * s.MWL2);
    w.Equation("EQL_Eqn385", s.FML1DIST_DRW, s.FML(j) * s.FML1DIST_DRWR);
    w.Equation("EQL_Eqn386", s.FML2DIST_DRW, s.FML(j) * s.FML2DIST_DRWR);
    w.Equation("EQL_Eqn387", port.F, s.FL1DIST_DRW + s.FL2DIST_DRW);
    w.Equation("EQL_Eqn388", -1.0 + port.FRAC);
    w.Equation("EQL_Eqn389", s.FL_OVER(j), s.FL1DIST_OVER + s.FL2DIST_OVER);
    auto& l1 = s.FL1DIST_DRW;
    auto& l2 = s.FL2DIST_DRW;
    if (Is(s.SCOPT, "Reflux-and-Distillate")) {
        // The subcooled liquids.
        for (auto i : Intersect(*port.ComponentList(), s.COMPSUB))
            w.Equation("EQL_Eqn390", port.F * port.Z(i), l1 * s.X1S(i) + l2 * s.X2S(i));
        w.Equation("EQL_Eqn391", port.F * port.H, l1 * s.HL1S + l2 * s.HL2S);
        w.Equation("EQL_Eqn392", port.T, s.TL_SUB);
        w.Equation("EQL_Eqn393", port.V * (l1 + l2), l1 / s.RHOL1S + l2 / s.RHOL2S);
    } else {
        // The stage's two liquids at the decanter's densities.
        for (auto i : Intersect(*port.ComponentList(), s.COMP3PHASE))
            w.Equation("EQL_Eqn394", port.F * port.Z(i), l1 * s.X1(i) + l2 * s.X2(i));
        w.Equation("EQL_Eqn395", port.F * port.H, l1 * s.HL1 + l2 * s.HL2);
        w.Equation("EQL_Eqn396", port.T, s.T);
        w.Equation("EQL_Eqn397", port.V * (l1 + l2), l1 / s.RHOL1D + l2 / s.RHOL2D);
    }
}

// A subcooled draw; on true components its apparent composition comes back from the subcooled
// liquid's true composition and generation.
void SubcooledDraw(Walk& w, Stage& s, const StringElement& j, EQL_MATERIALPORT& port) {
    EQL_STRINGSET& comps = *s.ComponentList();
    LiquidDrawSplit(w, s, "EQL_Eqn398", 154925984, port, s.FL_OVER(j));
    if (Is(s.TRUECOMPS, "NO")) {
        for (auto i : Intersect(*port.ComponentList(), comps)) w.Equation("EQL_Eqn399", port.Z(i), s.X(i));
    } else {
        w.Equation("EQL_Eqn400", s.FIN_SUB,
                   port.F * (1.0 - Sigma(
                                       comps, [&](const char* k) -> auto& { return s.GEN_SUB(k); })));
        for (auto i : Each(comps)) w.Equation("EQL_Eqn401", s.FIN_SUB * s.X(i), port.F * (s.X_SUB(i) - s.GEN_SUB(i)));
        for (auto i : Intersect(*port.ComponentList(), comps)) w.Equation("EQL_Eqn402", port.Z(i), s.X_SUB(i));
    }
    w.Equation("EQL_Eqn403", port.H, s.HL_SUB);
    w.Equation("EQL_Eqn404", port.T, s.TL_SUB);
    w.Equation("EQL_Eqn405", 1.0, port.V * s.RHOLS);
}

void PlainLiquidDraw(Walk& w, Stage& s, const StringElement& j, EQL_MATERIALPORT& port) {
    LiquidDrawSplit(w, s, "EQL_Eqn406", 154926624, port, s.FL_OVER(j));
    for (auto i : Intersect(*port.ComponentList(), *s.ComponentList())) w.Equation("EQL_Eqn407", port.Z(i), s.X(i));
    w.Equation("EQL_Eqn408", port.T, s.T);
    w.Equation("EQL_Eqn409", port.H, s.HL);
    w.Equation("EQL_Eqn410", 1.0, port.V * s.RHOL);
}

void LiquidDraws(Walk& w, Stage& s) {
    w.Group(121);
    if (!Is(s.SCOPT, "None")) w.Equation("EQL_Eqn378", s.TL_SUB + (s.DELTA_T_SUB - s.T));
    w.Group(122);
    for (auto j : Connected(s.LIQDRAWS, s.LIQDRAW)) {
        EQL_MATERIALPORT& port = s.LIQDRAW(j);
        DrawPressure(w, s, port, "EQL_Eqn379", "EQL_Eqn380");
        switch (KindOfLiquidDraw(s, j)) {
            case LiquidDrawKind::Decanter: DecanterDistillate(w, s, j, port); break;
            case LiquidDrawKind::Subcooled: SubcooledDraw(w, s, j, port); break;
            case LiquidDrawKind::Plain: PlainLiquidDraw(w, s, j, port); break;
        }
    }
}

// ---- groups 123 to 132: vapour draws, liquid 1 and 2 draws, relief ----

void VapourDraws(Walk& w, Stage& s) {
    w.Group(123);
    for (auto j : Connected(s.VAPDRAWS, s.VAPDRAW)) {
        EQL_MATERIALPORT& port = s.VAPDRAW(j);
        // The split holds the stage pressure between its limits.
        kestrel::column::PressureDrawSplit(w, kestrel::column::DrawLimits::Of(s), "EQL_Eqn411", 154927008, port.FRAC, s.FV_OVER(j));
        for (auto i : Intersect(*port.ComponentList(), *s.ComponentList())) w.Equation("EQL_Eqn412", port.Z(i), s.Y(i));
        w.Equation("EQL_Eqn413", port.T, s.T);
        w.Equation("EQL_Eqn414", port.P, s.P);
        w.Equation("EQL_Eqn415", port.H, s.HV);
        w.Equation("EQL_Eqn416", 1.0, port.V * s.RHOV);
    }
}

// The statement names of the draws of one liquid phase.
struct PhaseDrawNames {
    const char* split;
    const char* pressureWithHead;
    const char* pressure;
    const char* subcooled[4];  // composition, temperature, enthalpy, molar volume
    const char* decanter[4];
    const char* plain[4];
};
constexpr PhaseDrawNames kLiquid1DrawNames{"EQL_Eqn417",
                                           "EQL_Eqn418",
                                           "EQL_Eqn419",
                                           {"EQL_Eqn420", "EQL_Eqn421", "EQL_Eqn422", "EQL_Eqn423"},
                                           {"EQL_Eqn424", "EQL_Eqn425", "EQL_Eqn426", "EQL_Eqn427"},
                                           {"EQL_Eqn428", "EQL_Eqn429", "EQL_Eqn430", "EQL_Eqn431"}};
constexpr PhaseDrawNames kLiquid2DrawNames{"EQL_Eqn432",
                                           "EQL_Eqn433",
                                           "EQL_Eqn434",
                                           {"EQL_Eqn435", "EQL_Eqn436", "EQL_Eqn437", "EQL_Eqn438"},
                                           {"EQL_Eqn439", "EQL_Eqn440", "EQL_Eqn441", "EQL_Eqn442"},
                                           {"EQL_Eqn443", "EQL_Eqn444", "EQL_Eqn445", "EQL_Eqn446"}};

using Fractions = decltype(Stage::X);

// One liquid phase as its draws take it: composition (over `components`), enthalpy and density.
struct PhaseState {
    Fractions& x;
    EQL_STRINGSET& components;
    EQL_VarParam& h;
    EQL_VarParam& rho;
};

// The members of one liquid phase's draws.
struct PhaseDrawMembers {
    int group;
    int callSite;
    EQL_STRINGSET& draws;
    EQL_EQL_MOMATERIALPORT& ports;
    decltype(Stage::FL1_OVER)& overflow;
    EQL_VarParam& ownVolume;
    EQL_VarParam& otherVolume;
    EQL_VarParam& lowerLimit;
    PhaseState subcooled, decanter, plain;
};

// The draws of one liquid phase: subcooled with "Reflux-and-Distillate" whatever their names, else
// the decanter's liquid on a decanter stage, else the stage's own liquid phase.
void PhaseDraws(Walk& w, Stage& s, const PhaseDrawMembers& m, const PhaseDrawNames& n) {
    w.Group(m.group);
    for (auto j : Connected(m.draws, m.ports)) {
        EQL_MATERIALPORT& port = m.ports(j);
        kestrel::column::TwoLiquidDrawSplit(w, kestrel::column::DrawLimits::Of(s), n.split, m.callSite, m.ownVolume, m.otherVolume,
                                            m.lowerLimit, port.FRAC, m.overflow(j));
        DrawPressure(w, s, port, n.pressureWithHead, n.pressure);
        auto takes = [&](const PhaseState& phase, const char* const names[4], EQL_VarParam& t) {
            for (auto i : Intersect(*port.ComponentList(), phase.components)) w.Equation(names[0], port.Z(i), phase.x(i));
            w.Equation(names[1], port.T, t);
            w.Equation(names[2], port.H, phase.h);
            w.Equation(names[3], 1.0, port.V * phase.rho);
        };
        if (Is(s.SCOPT, "Reflux-and-Distillate")) {
            takes(m.subcooled, n.subcooled, s.TL_SUB);
        } else if (s.DECONE.Integer() == 1) {
            takes(m.decanter, n.decanter, s.T);
        } else {
            takes(m.plain, n.plain, s.T);
        }
    }
}

// Each relief connection takes the stage's vapour, its factor and fraction held at 1; the
// statements run one after the other, each over all connections.
void Relief(Walk& w, Stage& s) {
    kestrel::column::Relief(w, kestrel::column::ReliefMembers::Of(s),
                            {"EQL_Eqn447", "EQL_Eqn448", "EQL_Eqn449", "EQL_Eqn450", "EQL_Eqn451", "EQL_Eqn452", "EQL_Eqn453"}, 126);
}

void VapourAndPhaseDrawsAndRelief(Walk& w, Stage& s) {
    VapourDraws(w, s);
    PhaseDraws(w, s,
               {124,
                154927456,
                s.LIQ1DRAWS,
                s.LIQ1DRAW,
                s.FL1_OVER,
                s.VL1,
                s.VL2,
                s.DEL_VL1,
                {s.X1S, s.COMPSUB, s.HL1S, s.RHOL1S},
                {s.X1D, *s.ComponentList(), s.HL1D, s.RHOL1D},
                {s.X1, s.COMP3PHASE, s.HL1, s.RHOL1}},
               kLiquid1DrawNames);
    PhaseDraws(w, s,
               {125,
                154928672,
                s.LIQ2DRAWS,
                s.LIQ2DRAW,
                s.FL2_OVER,
                s.VL2,
                s.VL1,
                s.DEL_VL2,
                {s.X2S, s.COMPSUB, s.HL2S, s.RHOL2S},
                {s.X2D, *s.ComponentList(), s.HL2D, s.RHOL2D},
                {s.X2, s.COMP3PHASE, s.HL2, s.RHOL2}},
               kLiquid2DrawNames);
    Relief(w, s);
}

// ---- groups 133 to 136 and 147 to 150: feeds above the stage and on it ----
//
// The two kinds of feed are twins: each feed is split into liquid and vapour by a flash of its
// own at the feed's temperature and a pressure in ratio to the stage's, through a flash property
// sub-model chosen by the valid phases and the true-components option.

// The statement names of the flash links of one flash kind, in order.
struct TwoPhaseFlashNames {
    const char *t, *p, *z, *y, *x, *hl, *hv, *h, *lf, *vf;
};
struct ElectrolyteFlashNames {
    const char *t, *p, *zt, *y, *x, *gen, *hl, *hv, *h, *lf, *vf;
};
struct TwoLiquidFlashNames {
    const char *t, *p, *z, *y, *x, *hl, *hv, *h, *share, *lf, *vf;
    int shareCallSite;  // the division of the first liquid by the feed's liquid; 0: an equation
};

struct FeedNames {
    const char *liquid, *vapour;                                       // the split on the port's flow
    const char *trueFlow, *trueComposition, *trueLiquid, *trueVapour;  // on the true-component flow
    const char *enthalpy, *trueEnthalpy, *pressure;
    TwoPhaseFlashNames twoPhase;
    ElectrolyteFlashNames electrolyte;
    TwoLiquidFlashNames threePhase, freeWater;
};

constexpr FeedNames kAboveNames{"EQL_Eqn454",
                                "EQL_Eqn455",
                                "EQL_Eqn456",
                                "EQL_Eqn457",
                                "EQL_Eqn458",
                                "EQL_Eqn459",
                                "EQL_Eqn460",
                                "EQL_Eqn461",
                                "EQL_Eqn462",
                                {"EQL_Eqn463", "EQL_Eqn464", "EQL_Eqn465", "EQL_Eqn466", "EQL_Eqn467", "EQL_Eqn468", "EQL_Eqn469",
                                 "EQL_Eqn470", "EQL_Eqn471", "EQL_Eqn472"},
                                {"EQL_Eqn473", "EQL_Eqn474", "EQL_Eqn475", "EQL_Eqn476", "EQL_Eqn477", "EQL_Eqn478", "EQL_Eqn479",
                                 "EQL_Eqn480", "EQL_Eqn481", "EQL_Eqn482", "EQL_Eqn483"},
                                {"EQL_Eqn484", "EQL_Eqn485", "EQL_Eqn486", "EQL_Eqn487", "EQL_Eqn488", "EQL_Eqn489", "EQL_Eqn490",
                                 "EQL_Eqn491", "EQL_Eqn492", "EQL_Eqn493", "EQL_Eqn494", 154933472},
                                {"EQL_Eqn495", "EQL_Eqn496", "EQL_Eqn497", "EQL_Eqn498", "EQL_Eqn499", "EQL_Eqn500", "EQL_Eqn501",
                                 "EQL_Eqn502", "EQL_Eqn503", "EQL_Eqn504", "EQL_Eqn505", 154934304}};

constexpr FeedNames kOnNames{"EQL_Eqn534",
                             "EQL_Eqn535",
                             "EQL_Eqn536",
                             "EQL_Eqn537",
                             "EQL_Eqn538",
                             "EQL_Eqn539",
                             "EQL_Eqn540",
                             "EQL_Eqn541",
                             "EQL_Eqn542",
                             {"EQL_Eqn543", "EQL_Eqn544", "EQL_Eqn545", "EQL_Eqn546", "EQL_Eqn547", "EQL_Eqn548", "EQL_Eqn549",
                              "EQL_Eqn550", "EQL_Eqn551", "EQL_Eqn552"},
                             {"EQL_Eqn553", "EQL_Eqn554", "EQL_Eqn555", "EQL_Eqn556", "EQL_Eqn557", "EQL_Eqn558", "EQL_Eqn559",
                              "EQL_Eqn560", "EQL_Eqn561", "EQL_Eqn562", "EQL_Eqn563"},
                             {"EQL_Eqn564", "EQL_Eqn565", "EQL_Eqn566", "EQL_Eqn567", "EQL_Eqn568", "EQL_Eqn569", "EQL_Eqn570",
                              "EQL_Eqn571", "EQL_Eqn573", "EQL_Eqn572", "EQL_Eqn574", 0},
                             {"EQL_Eqn575", "EQL_Eqn576", "EQL_Eqn577", "EQL_Eqn578", "EQL_Eqn579", "EQL_Eqn580", "EQL_Eqn581",
                              "EQL_Eqn582", "EQL_Eqn584", "EQL_Eqn583", "EQL_Eqn585", 0}};

// The members of one kind of feed (the feeds above: FAB, ABOVES, FL_AB, ...; on the stage: FON,
// ONS, FL_ON, ...).
struct FeedMembers {
    int group;  // of the flow split; the enthalpy, pressure and flash links follow
    EQL_STRINGSET& names;
    EQL_EQL_MIMATERIALPORT& port;
    decltype(Stage::FL_AB)& fl;
    decltype(Stage::FV_AB)& fv;
    decltype(Stage::FT_AB)& ft;
    decltype(Stage::LFAB)& lf;
    decltype(Stage::VFAB)& vf;
    decltype(Stage::BETAAB)& beta;
    decltype(Stage::H_ABC)& h;
    decltype(Stage::HL_AB)& hl;
    decltype(Stage::HV_AB)& hv;
    decltype(Stage::T_ABC)& t;
    decltype(Stage::P_ABC)& p;
    decltype(Stage::P_RATAB)& pRatio;
    decltype(Stage::X_AB)& x;
    decltype(Stage::Y_AB)& y;
    decltype(Stage::ZT_AB)& zt;
    decltype(Stage::GEN_AB)& gen;
    decltype(Stage::PFLASH2AB)& flash2;
    EQL_INTEGERSET& flash2Set;
    decltype(Stage::PEFLASH2AB)& eflash2;
    EQL_INTEGERSET& eflash2Set;
    decltype(Stage::PFLASH3AB)& flash3;
    EQL_INTEGERSET& flash3Set;
    decltype(Stage::PFLASH2WAB)& flash2w;
    EQL_INTEGERSET& flash2wSet;
};

// The flash sub-model of feed j in a conditional array over (1, feeds): `describe` runs with
// element (1, j) when the assignments created it, and not otherwise.
template <class Array, class Describe>
void WithFlashOf(Array& array, EQL_INTEGERSET& set, const char* j, Describe&& describe) {
    if (In(1, set.Contents())) describe(array(1, j));
}

// The flash's feed composition from the feed's port, over the components both have (none when the
// name names no connection).
template <class Flash>
void FeedComposition(Walk& w, const FeedMembers& f, const StringElement& j, Flash& m, const char* name) {
    auto* feed = static_cast<EQL_MATERIALPORT*>(f.port.TryPort(j));
    if (feed == nullptr) return;
    for (auto i : Intersect(*m.ComponentList(), *feed->ComponentList())) w.Equation(name, m.Z(i), feed->Z(i));
}

template <class Flash>
void TwoPhaseFlash(Walk& w, Stage& s, const FeedMembers& f, const StringElement& j, Flash& m, const TwoPhaseFlashNames& n) {
    kestrel::column::TwoPhaseFeedFlash(w, {f.port, *s.ComponentList(), f.t, f.p, f.y, f.x, f.hl, f.hv, f.h, f.lf, f.vf}, j, m,
                                       {n.t, n.p, n.z, n.y, n.x, n.hl, n.hv, n.h, n.lf, n.vf});
}

// The electrolyte flash takes the feed on true components: no link of the apparent composition.
template <class Flash>
void ElectrolyteFlash(Walk& w, Stage& s, const FeedMembers& f, const StringElement& j, Flash& m, const ElectrolyteFlashNames& n) {
    w.Equation(n.t, m.T, f.t(j));
    w.Equation(n.p, m.P, f.p(j));
    for (auto i : Each(*s.ComponentList())) {
        w.Equation(n.zt, m.ZT(i), f.zt(i, j));
        w.Equation(n.y, m.Y(i), f.y(i, j));
        w.Equation(n.x, m.X(i), f.x(i, j));
        w.Equation(n.gen, m.GEN(i), f.gen(i, j));
    }
    w.Equation(n.hl, m.HL, f.hl(j));
    w.Equation(n.hv, m.HV, f.hv(j));
    w.Equation(n.h, m.H, f.h(j));
    w.Equation(n.lf, m.LF, f.lf(j));
    w.Equation(n.vf, m.VF, f.vf(j));
}

// A flash with two liquids: the feed's liquid is the two liquids mixed by the first liquid's share.
template <class Flash>
void TwoLiquidFlash(Walk& w, Stage& s, const FeedMembers& f, const StringElement& j, Flash& m, const TwoLiquidFlashNames& n) {
    auto& beta = f.beta(j);
    w.Equation(n.t, m.T, f.t(j));
    w.Equation(n.p, m.P, f.p(j));
    FeedComposition(w, f, j, m, n.z);
    for (auto i : Each(*s.ComponentList())) {
        w.Equation(n.y, m.Y(i), f.y(i, j));
        w.Equation(n.x, beta * m.X1(i) + (1 - beta) * m.X2(i), f.x(i, j));
    }
    w.Equation(n.hl, beta * m.HL1 + (1 - beta) * m.HL2, f.hl(j));
    w.Equation(n.hv, m.HV, f.hv(j));
    w.Equation(n.h, m.H, f.h(j));
    if (n.shareCallSite != 0) {
        // The share is the first liquid's fraction over the feed's liquid fraction.
        w.Call<EQLProc_PDIVIDE>(
            n.share, n.shareCallSite, 0,
            [&](auto& b) {
                b.Argument(m.LF1);
                b.Argument(f.lf(j));
                b.Argument(beta);
            },
            20);
        w.Equation(n.lf, m.LF1 + m.LF2, f.lf(j));
    } else {
        // The liquid fraction first, then the share, kept finite when the feed holds no liquid.
        w.Equation(n.lf, m.LF1 + m.LF2, f.lf(j));
        w.Equation(n.share, beta + (-1.0 + m.LF2 / (1e-10 + (m.LF1 + m.LF2))));
    }
    w.Equation(n.vf, m.VF, f.vf(j));
}

void Feeds(Walk& w, Stage& s, const FeedMembers& f, const FeedNames& n) {
    EQL_STRINGSET& comps = *s.ComponentList();
    const bool apparent = Is(s.TRUECOMPS, "NO");
    w.Group(f.group);
    if (apparent) {
        for (auto j : Connected(f.names, f.port)) w.Equation(n.liquid, f.fl(j), f.lf(j) * f.port(j).F);
        for (auto j : Connected(f.names, f.port)) w.Equation(n.vapour, f.fv(j), f.vf(j) * f.port(j).F);
    } else {
        for (auto j : Connected(f.names, f.port)) {
            EQL_MATERIALPORT& feed = f.port(j);
            w.Equation(n.trueFlow, feed.F,
                       f.ft(j) * (1.0 - Sigma(
                                            comps, [ g = &f.gen, j ](const char* k) -> auto& { return (*g)(k, j); })));
            for (auto i : Each(comps)) w.Equation(n.trueComposition, feed.F * feed.Z(i), f.ft(j) * (f.zt(i, j) - f.gen(i, j)));
            w.Equation(n.trueLiquid, f.fl(j), f.lf(j) * f.ft(j));
            w.Equation(n.trueVapour, f.fv(j), f.vf(j) * f.ft(j));
        }
    }
    w.Group(f.group + 1);
    if (apparent) {
        for (auto j : Intersect(f.port, f.names)) w.Equation(n.enthalpy, f.port(j).H, f.h(j));
    } else {
        for (auto j : Connected(f.names, f.port)) w.Equation(n.trueEnthalpy, f.port(j).F * f.port(j).H, f.ft(j) * f.h(j));
    }
    w.Group(f.group + 2);
    for (auto j : Each(f.names)) w.Equation(n.pressure, f.p(j), f.pRatio(j) * s.P);
    w.Group(f.group + 3);
    if (Is(s.VALIDPHASES, "Vapor-Liquid")) {
        for (auto j : Each(f.names)) {
            if (Is(s.TRUECOMPS, "NO")) {
                WithFlashOf(f.flash2, f.flash2Set, j, [&](auto& m) { TwoPhaseFlash(w, s, f, j, m, n.twoPhase); });
            } else {
                WithFlashOf(f.eflash2, f.eflash2Set, j, [&](auto& m) { ElectrolyteFlash(w, s, f, j, m, n.electrolyte); });
            }
        }
    } else if (Is(s.VALIDPHASES, "Vapor-Liquid-Liquid")) {
        for (auto j : Each(f.names)) WithFlashOf(f.flash3, f.flash3Set, j, [&](auto& m) { TwoLiquidFlash(w, s, f, j, m, n.threePhase); });
    } else if (Is(s.VALIDPHASES, "Vapor-Liquid-FreeWater")) {
        for (auto j : Each(f.names)) WithFlashOf(f.flash2w, f.flash2wSet, j, [&](auto& m) { TwoLiquidFlash(w, s, f, j, m, n.freeWater); });
    }
    // Any other phase set: no flash.
}

void FeedsAbove(Walk& w, Stage& s) {
    Feeds(w, s,
          {.group = 133,
           .names = s.ABOVES,
           .port = s.FAB,
           .fl = s.FL_AB,
           .fv = s.FV_AB,
           .ft = s.FT_AB,
           .lf = s.LFAB,
           .vf = s.VFAB,
           .beta = s.BETAAB,
           .h = s.H_ABC,
           .hl = s.HL_AB,
           .hv = s.HV_AB,
           .t = s.T_ABC,
           .p = s.P_ABC,
           .pRatio = s.P_RATAB,
           .x = s.X_AB,
           .y = s.Y_AB,
           .zt = s.ZT_AB,
           .gen = s.GEN_AB,
           .flash2 = s.PFLASH2AB,
           .flash2Set = s.EQL_PFLASH2AB_SET1,
           .eflash2 = s.PEFLASH2AB,
           .eflash2Set = s.EQL_PEFLASH2AB_SET1,
           .flash3 = s.PFLASH3AB,
           .flash3Set = s.EQL_PFLASH3AB_SET1,
           .flash2w = s.PFLASH2WAB,
           .flash2wSet = s.EQL_PFLASH2WAB_SET1},
          kAboveNames);
}

// ---- groups 137 to 146: vapour outlet, reverse vapour flow ----

// With feeds above, the outlet carries the stage's vapour mixed with the feeds' vapour: the
// combined vapour has a property sub-model of its own. With reverse flow (and the hydraulics
// options 0 and 7) the outlet's composition and enthalpy follow the direction of its flow at run
// time: vapour coming in from above, only the feeds' vapour leaving, or the mixture leaving.
void VapourOutlet(Walk& w, Stage& s) {
    EQL_STRINGSET& comps = *s.ComponentList();
    auto& out = s.VAPOUT;
    auto& in = s.VAPIN;
    const bool above = s.ABOVES.Contents() != EQL_SetValue();
    if (above)
        WithFirst(s.PVAPOUT, s.EQL_PVAPOUT_SET1, [&](EQL_PROPS_VAPOR& m) {
            kestrel::column::VapourPropertyLinks(
                w, 137, m, VapourStream<decltype(out.Z)>{out.T, s.P, *out.ComponentList(), out.Z, out.H, s.RHO_VAPOUT, s.MW_VAPOUT},
                {"EQL_Eqn506", "EQL_Eqn507", "EQL_Eqn508", "EQL_Eqn509", "EQL_Eqn510", "EQL_Eqn511"});
        });

    w.Group(143);
    const bool firstStage = s.STAGENUMBER.Integer() == 1;
    if (above) {
        auto feedVapour = [&] {
            return Sigma(
                s.ABOVES, [p = &s](const char* j) -> auto& { return p->FV_AB(j); });
        };
        // What the feeds' vapour carries of `of(j)`, with EPS added to each feed's flow or not.
        auto carried = [&](auto&& of) { return Sigma(s.ABOVES, [p = &s, of](const char* j) { return p->FV_AB(j) * of(j); }); };
        auto carriedWithEps = [&](auto&& of) {
            return Sigma(s.ABOVES, [p = &s, of](const char* j) { return (p->FV_AB(j) + *p->EPS) * of(j); });
        };
        w.Equation("EQL_Eqn512", out.F, s.FV_OUT + feedVapour());
        if (!firstStage) {
            auto turns = [&] {
                if (!s.REVERSEFLOW.Logical()) return false;
                const int option = s.NHYPASS.Integer();
                return option == 0 || option == 7;
            };
            for (auto i : Each(comps)) {
                auto y = [ p = &s, i ](const char* j) -> auto& { return p->Y_AB(i, j); };
                if (turns()) {
                    w.If(
                        "EQL_If159", out.F < 0, [&] { w.Equation("EQL_Eqn513", out.Z(i) * s.FV_OUT + (carried(y) - out.F * out.ZR(i))); },
                        [&] {
                            w.If(
                                "EQL_If160", out.F >= 0 && out.F <= feedVapour(),
                                [&] { w.Equation("EQL_Eqn514", out.Z(i) * (feedVapour() + *s.EPS), carriedWithEps(y)); },
                                [&] { w.Equation("EQL_Eqn515", out.Z(i) * out.F, s.FV_OUT * s.Y(i) + carried(y)); });
                        });
                } else {
                    w.Equation("EQL_Eqn516", (out.F + *s.EPS) * out.Z(i), (s.FV_OUT + *s.EPS) * s.Y(i) + carried(y));
                }
            }
            auto hv = [p = &s](const char* j) -> auto& { return p->HV_AB(j); };
            if (turns()) {
                w.If(
                    "EQL_If162", out.F < 0, [&] { w.Equation("EQL_Eqn517", out.H * s.FV_OUT + (carried(hv) - out.F * out.HR)); },
                    [&] {
                        w.If(
                            "EQL_If163", out.F >= 0 && out.F <= feedVapour(),
                            [&] { w.Equation("EQL_Eqn518", out.H * (feedVapour() + *s.EPS), carriedWithEps(hv)); },
                            [&] { w.Equation("EQL_Eqn519", out.H * out.F, s.FV_OUT * s.HV + carried(hv)); });
                    });
            } else {
                w.Equation("EQL_Eqn520", (out.F + *s.EPS) * out.H, (s.FV_OUT + *s.EPS) * s.HV + carried(hv));
            }
            w.Equation("EQL_Eqn521", 1.0, s.RHO_VAPOUT * out.V);
        }
    } else {
        w.Equation("EQL_Eqn522", out.F, s.FV_OUT);
        if (!firstStage) {
            for (auto c : Intersect(*out.ComponentList(), comps)) w.Equation("EQL_Eqn523", out.Z(c), s.Y(c));
            w.Equation("EQL_Eqn524", out.H, s.HV);
            w.Equation("EQL_Eqn525", out.T, s.T);
            w.Equation("EQL_Eqn526", 1.0, out.V * s.RHOV);
            w.Equation("EQL_Eqn527", s.MW_VAPOUT, s.MWV);
        }
    }

    // Vapour turning back through the inlet leaves with the outlet's state, on the first stage
    // with the stage's own vapour.
    w.Group(144);
    if (!firstStage) {
        for (auto c : Intersect(*in.ComponentList(), *out.ComponentList())) w.Equation("EQL_Eqn528", in.ZR(c), out.Z(c));
        w.Equation("EQL_Eqn529", in.HR, out.H);
    } else {
        for (auto c : Intersect(*in.ComponentList(), comps)) w.Equation("EQL_Eqn530", in.ZR(c), s.Y(c));
        w.Equation("EQL_Eqn531", in.HR, s.HV);
    }
    w.Group(145);
    w.Equation("EQL_Eqn532", in.TR, s.T);
    w.Group(146);
    w.Equation("EQL_Eqn533", -1.0 + in.FR);
}

// The feeds on the stage: a flash with two liquids gives the first liquid's share by an equation of
// its own.
void FeedsOn(Walk& w, Stage& s) {
    Feeds(w, s,
          {.group = 147,
           .names = s.ONS,
           .port = s.FON,
           .fl = s.FL_ON,
           .fv = s.FV_ON,
           .ft = s.FT_ON,
           .lf = s.LFON,
           .vf = s.VFON,
           .beta = s.BETAON,
           .h = s.H_ONC,
           .hl = s.HL_ON,
           .hv = s.HV_ON,
           .t = s.T_ONC,
           .p = s.P_ONC,
           .pRatio = s.P_RATON,
           .x = s.X_ON,
           .y = s.Y_ON,
           .zt = s.ZT_ON,
           .gen = s.GEN_ON,
           .flash2 = s.PFLASH2ON,
           .flash2Set = s.EQL_PFLASH2ON_SET1,
           .eflash2 = s.PEFLASH2ON,
           .eflash2Set = s.EQL_PEFLASH2ON_SET1,
           .flash3 = s.PFLASH3ON,
           .flash3Set = s.EQL_PFLASH3ON_SET1,
           .flash2w = s.PFLASH2WON,
           .flash2wSet = s.EQL_PFLASH2WON_SET1},
          kOnNames);
}
}  // namespace

void EQL_STAGE::Equations(Walk& w) {
    CondenserLinks(w, *this);
    TotalHoldup(w, *this);
    Balances(w, *this);
    ComponentHoldups(w, *this);
    InternalEnergy(w, *this);
    MurphreeFlashFeed(w, *this);
    SubcoolingLinks(w, *this);
    DecanterLinksAndVolume(w, *this);
    PhaseProperties(w, *this);
    HeadOutletsAndFlooding(w, *this);
    LevelsAndWeirs(w, *this);
    WeepingAndHydraulics(w, *this);
    Reactions(w, *this);
    HeatTransfer(w, *this);
    LiquidDraws(w, *this);
    VapourAndPhaseDrawsAndRelief(w, *this);
    FeedsAbove(w, *this);
    VapourOutlet(w, *this);
    FeedsOn(w, *this);
}
