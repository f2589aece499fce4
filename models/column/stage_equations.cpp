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
// model time unit, hence 3600 / "TIMESCALER". The options are read once, as the assignments read
// them (models/column/stage_options.h), and the statements branch on that reading.
#include <algorithm>

#include "Lathe51/procedures.h"
#include "frame/expr/tie.h"
#include "frame/model/submodels.h"
#include "models/column/parts/column_draw_equations.h"
#include "models/column/parts/column_feed_equations.h"
#include "models/column/parts/column_holdup_equations.h"
#include "models/column/parts/column_hydraulics_equations.h"
#include "models/column/parts/column_hydraulics_vapour_equations.h"
#include "models/column/parts/column_mass_fraction_equations.h"
#include "models/column/parts/column_pressure_equations.h"
#include "models/column/parts/column_relief_equations.h"
#include "models/column/parts/column_tray_equations.h"
#include "models/column/parts/stage_numbers.h"
#include "models/column/stage_options.h"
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
using kestrel::WithElement1;
using kestrel::WithElement1At;
using kestrel::YesNo;
using kestrel::column::LiquidHead;
using kestrel::column::MassFractionMembers;
using kestrel::column::PressureDrop;
using kestrel::column::Reaction;
using kestrel::column::ReactionFlow;
using kestrel::column::Subcooling;
using Heating = kestrel::column::StageHeating;
using Selection = kestrel::column::StageSelection;

namespace {

using Stage = EQL_STAGE;

// The string parameter holds the name `name`, compared without regard to case.
bool Names(const EQL_VarParamProp& parameter, const char* name) {
    const char* value = parameter.String();
    return value != nullptr && ZQValue::CompareCI(name, value) == 0;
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
    w.Equation("EQL_Eqn3", s.M, Sigma(*s.ComponentList(), s.MC));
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
void ComponentBalances(Walk& w, Stage& s, const Selection& o, const BalanceNames& names, Head&& head) {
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
        if (o.trueComponents == YesNo::No) {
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
void EnergyBalance(Walk& w, Stage& s, const Selection& o, const BalanceNames& names, Net&& net) {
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
    if (o.decanter == 1 && o.subcooling == Subcooling::RefluxAndDistillate) {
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

void ForwardFlowBalances(Walk& w, Stage& s, const Selection& o) {
    constexpr BalanceNames names = {
        .component = "EQL_Eqn4", .trueComponent = "EQL_Eqn5", .link = "EQL_Eqn6", .lumpedEnergy = "EQL_Eqn7", .splitEnergy = "EQL_Eqn8"};
    ComponentBalances<true>(w, s, o, names, [&](const StringElement& c) {
        return s.LIQIN.F * s.LIQIN.Z(c) + s.VAPIN.F * s.VAPIN.Z(c) - s.LIQOUT.F * s.LIQOUT.Z(c) - s.FV_OUT * s.Y(c);
    });
    auto feedsOn = Sigma(Intersect(s.FON, s.FON), [&](const char* j) { return s.FON(j).F * s.FON(j).H; });
    EnergyBalance(w, s, o, names,
                  s.Q + s.QENV + (s.LIQIN.F * s.LIQIN.H + s.VAPIN.F * s.VAPIN.H) - s.LIQOUT.F * s.LIQOUT.H - s.FV_OUT * s.HV + feedsOn);
}

// Reverse flow: each vapour stream that may turn splits into its forward part max(0, F), with the
// composition and enthalpy of its upstream side, and its reverse part min(0, F). Vapour flowing back
// out through the inlet carries the vapour outlet's state. With feeds above, the stage's own vapour
// flow "FV_OUT" turns and comes back with the outlet's state; without, the outlet port's flow turns
// and comes back with the port's reverse stream.
void ReverseFlowBalances(Walk& w, Stage& s, const Selection& o) {
    auto feedsOn = Sigma(Intersect(s.FON, s.FON), [&](const char* j) { return s.FON(j).F * s.FON(j).H; });
    auto mainPorts =
        s.Q + s.QENV + s.LIQIN.F * s.LIQIN.H - s.LIQOUT.F * s.LIQOUT.H + Max(0, s.VAPIN.F) * s.VAPIN.H + Min(0, s.VAPIN.F) * s.VAPOUT.H;
    if (o.feedsAbove) {
        constexpr BalanceNames names = {.component = "EQL_Eqn9",
                                        .trueComponent = "EQL_Eqn10",
                                        .link = "EQL_Eqn11",
                                        .lumpedEnergy = "EQL_Eqn12",
                                        .splitEnergy = "EQL_Eqn13"};
        ComponentBalances<true>(w, s, o, names, [&](const StringElement& c) {
            return s.LIQIN.F * s.LIQIN.Z(c) - s.LIQOUT.F * s.LIQOUT.Z(c) + Max(0, s.VAPIN.F) * s.VAPIN.Z(c) +
                   Min(0, s.VAPIN.F) * s.VAPOUT.Z(c) - Max(0, s.FV_OUT) * s.Y(c) - Min(0, s.FV_OUT) * s.VAPOUT.Z(c);
        });
        EnergyBalance(w, s, o, names, mainPorts - Max(0, s.FV_OUT) * s.HV - Min(0, s.FV_OUT) * s.VAPOUT.H + feedsOn);
    } else {
        constexpr BalanceNames names = {.component = "EQL_Eqn14",
                                        .trueComponent = "EQL_Eqn15",
                                        .link = "EQL_Eqn16",
                                        .lumpedEnergy = "EQL_Eqn17",
                                        .splitEnergy = "EQL_Eqn18"};
        ComponentBalances<false>(w, s, o, names, [&](const StringElement& c) {
            return s.LIQIN.F * s.LIQIN.Z(c) - s.LIQOUT.F * s.LIQOUT.Z(c) + Max(0, s.VAPIN.F) * s.VAPIN.Z(c) +
                   Min(0, s.VAPIN.F) * s.VAPOUT.Z(c) - Max(0, s.VAPOUT.F) * s.Y(c) - Min(0, s.VAPOUT.F) * s.VAPOUT.ZR(c);
        });
        EnergyBalance(w, s, o, names, mainPorts - Max(0, s.VAPOUT.F) * s.HV - Min(0, s.VAPOUT.F) * s.VAPOUT.HR + feedsOn);
    }
}

void Balances(Walk& w, Stage& s, const Selection& o) {
    w.Group(3);
    if (Not(s.REVERSEFLOW.Logical())) {
        ForwardFlowBalances(w, s, o);
    } else {
        ReverseFlowBalances(w, s, o);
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
void InternalEnergy(Walk& w, Stage& s, const Selection& o) {
    w.Group(5);
    auto trueHoldup = [&] { return Sigma(*s.ComponentList(), s.MCP); };
    if (o.equipmentHeat == YesNo::No) {
        if (o.trueComponents == YesNo::No) {
            w.Equation("EQL_Eqn20", s.E + (*s.UCF13 * s.P * s.V - (s.MV * s.HV + s.ML * s.HL)));
        } else {
            WithElement1(s.PEFLASH2, s.EQL_PEFLASH2_SET1,
                         [&](auto& flash) { w.Equation("EQL_Eqn21", s.E + (*s.UCF13 * s.P * s.V - trueHoldup() * flash.H)); });
        }
    } else if (o.trueComponents == YesNo::No) {
        w.Equation("EQL_Eqn22", s.E, s.MV * s.HV + s.ML * s.HL - *s.UCF13 * s.P * s.V + s.EQUIPMASS * s.EQUIPCP * s.T / *s.UCF18);
    } else {
        WithElement1(s.PEFLASH2, s.EQL_PEFLASH2_SET1, [&](auto& flash) {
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
            auto vapour = [&] { return Sigma(s.ONS, s.FV_ON); };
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

void MurphreeFlashFeed(Walk& w, Stage& s, const Selection& o) {
    if (!o.Murphree()) return;
    w.Group(6);
    switch (o.Flash()) {
        case kestrel::column::StageFlash::TwoPhase:
            if (o.trueComponents == YesNo::No) {
                WithElement1(s.PFLASH2, s.EQL_PFLASH2_SET1, [&](auto& flash) {
                    MurphreeFeed(w, s, flash,
                                 {.oneFeed = "EQL_Eqn24",
                                  .weighted = "EQL_Eqn26",
                                  .mean = "EQL_Eqn28",
                                  .condition = "EQL_If27",
                                  .inlet = "EQL_Eqn36",
                                  .hydraulics = "EQL_Eqn40"});
                });
            } else {
                WithElement1(s.PEFLASH2, s.EQL_PEFLASH2_SET1, [&](auto& flash) {
                    MurphreeFeed(w, s, flash,
                                 {.oneFeed = "EQL_Eqn25",
                                  .weighted = "EQL_Eqn27",
                                  .mean = "EQL_Eqn29",
                                  .condition = "EQL_If27",
                                  .inlet = "EQL_Eqn37",
                                  .hydraulics = "EQL_Eqn41"});
                });
            }
            break;
        case kestrel::column::StageFlash::ThreePhase:
            WithElement1(s.PFLASH3, s.EQL_PFLASH3_SET1, [&](auto& flash) {
                MurphreeFeed(w, s, flash,
                             {.oneFeed = "EQL_Eqn30",
                              .weighted = "EQL_Eqn31",
                              .mean = "EQL_Eqn32",
                              .condition = "EQL_If32",
                              .inlet = "EQL_Eqn38",
                              .hydraulics = "EQL_Eqn42"});
            });
            break;
        case kestrel::column::StageFlash::FreeWater:
            WithElement1(s.PFLASH2W, s.EQL_PFLASH2W_SET1, [&](auto& flash) {
                MurphreeFeed(w, s, flash,
                             {.oneFeed = "EQL_Eqn33",
                              .weighted = "EQL_Eqn34",
                              .mean = "EQL_Eqn35",
                              .condition = "EQL_If35",
                              .inlet = "EQL_Eqn39",
                              .hydraulics = "EQL_Eqn43"});
            });
            break;
        case kestrel::column::StageFlash::None: break;  // no flash feed
    }
}

// ---- the blocks that follow, in order (their statements come with later work) ----

// ---- groups 7 to 39: subcooled-liquid property links ----

// The subcooled liquid of the reflux (or of reflux and distillate): one liquid, on apparent or on
// true components, or two liquids by the valid phases. The liquid's composition is the sub-model's
// given composition "Z".
void SubcoolingLinks(Walk& w, Stage& s, const Selection& o) {
    if (o.subcooling == Subcooling::None) return;
    if (o.TwoPhase() && o.trueComponents == YesNo::No) {
        WithElement1(s.PLIQSUB, s.EQL_PLIQSUB_SET1, [&](EQL_PROPS_LIQUID& liquid) {
            Tie tie(w, liquid, s);
            tie(7, "EQL_Eqn44", liquid.T, s.TL_SUB);
            tie(8, "EQL_Eqn45", liquid.P, s.P);
            tie.Each(9, "EQL_Eqn46", liquid.Z, s.X);
            tie(10, "EQL_Eqn47", liquid.HL, s.HL_SUB);
            tie(11, "EQL_Eqn48", liquid.RHOL, s.RHOLS);
        });
    }
    if (o.TwoPhaseElectrolyte()) {
        WithElement1(s.PELIQSUB, s.EQL_PELIQSUB_SET1, [&](EQL_PROPS_EFLASH& liquid) {
            Tie tie(w, liquid, s);
            tie(12, "EQL_Eqn49", liquid.T, s.TL_SUB);
            tie(13, "EQL_Eqn50", liquid.P, s.P);
            tie.Each(14, "EQL_Eqn51", liquid.Z, s.X_SUB);
            tie(15, "EQL_Eqn52", liquid.H, s.HL_SUB);
            tie(16, "EQL_Eqn53", liquid.RHOL, s.RHOLS);
            tie.Each(17, "EQL_Eqn54", liquid.GEN, s.GEN_SUB);
        });
    }
    if (o.ThreePhase())
        WithElement1(s.PLLESUB, s.EQL_PLLESUB_SET1, [&](auto& split) {
            Tie tie(w, split, s);
            tie(18, "EQL_Eqn55", split.T, s.TL_SUB);
            tie(19, "EQL_Eqn56", split.P, s.P);
            tie.Each(20, "EQL_Eqn57", Intersect(*split.ComponentList(), s.COMPSUB), split.X1, s.X1S);
            tie.Each(21, "EQL_Eqn58", Intersect(*split.ComponentList(), s.COMPSUB), split.X2, s.X2S);
            tie(22, "EQL_Eqn59", split.LF1, s.LF1S);
            tie(23, "EQL_Eqn60", split.LF2, s.LF2S);
            tie.Each(24, "EQL_Eqn61", split.Z, s.X);
            tie(25, "EQL_Eqn62", split.HL1, s.HL1S);
            tie(26, "EQL_Eqn63", split.HL2, s.HL2S);
            tie(27, "EQL_Eqn64", split.RHOL1, s.RHOL1S);
            tie(28, "EQL_Eqn65", split.RHOL2, s.RHOL2S);
        });
    if (o.FreeWater())
        WithElement1(s.PLWESUB, s.EQL_PLWESUB_SET1, [&](auto& split) {
            Tie tie(w, split, s);
            tie(29, "EQL_Eqn66", split.T, s.TL_SUB);
            tie(30, "EQL_Eqn67", split.P, s.P);
            tie.Each(31, "EQL_Eqn68", Intersect(*split.ComponentList(), s.COMPSUB), split.X1, s.X1S);
            tie.Each(32, "EQL_Eqn69", Intersect(*split.ComponentList(), s.COMPSUB), split.X2, s.X2S);
            tie(33, "EQL_Eqn70", split.LF1, s.LF1S);
            tie(34, "EQL_Eqn71", split.LF2, s.LF2S);
            tie.Each(35, "EQL_Eqn72", split.Z, s.X);
            tie(36, "EQL_Eqn73", split.HL1, s.HL1S);
            tie(37, "EQL_Eqn74", split.HL2, s.HL2S);
            tie(38, "EQL_Eqn75", split.RHOL1, s.RHOL1S);
            tie(39, "EQL_Eqn76", split.RHOL2, s.RHOL2S);
        });
}

// ---- groups 40 to 58: decanter links and the stage volume ----

constexpr int kVesselVolumeSite = 154897568;

// The decanter of a top stage that does not subcool, by the valid phases (both splits are
// liquid-liquid sub-models); then, unless the stage's volume is given, the volume of the vessel's
// geometry "V_", of which the stage holds the share EFFO.
void DecanterLinksAndVolume(Walk& w, Stage& s, const Selection& o) {
    if (o.decanter == 1 && o.subcooling == Subcooling::None) {
        if (o.ThreePhase())
            WithElement1(s.PLLEDEC, s.EQL_PLLEDEC_SET1, [&](auto& split) {
                Tie tie(w, split, s);
                tie(40, "EQL_Eqn77", split.T, s.T);
                tie(41, "EQL_Eqn78", split.P, s.P);
                tie.Each(42, "EQL_Eqn79", split.X1, s.X1D);
                tie.Each(43, "EQL_Eqn80", split.X2, s.X2D);
                tie.Each(44, "EQL_Eqn81", split.Z, s.X);
                tie(45, "EQL_Eqn82", split.HL1, s.HL1D);
                tie(46, "EQL_Eqn83", split.HL2, s.HL2D);
                tie(47, "EQL_Eqn84", split.RHOL1, s.RHOL1D);
                tie(48, "EQL_Eqn85", split.RHOL2, s.RHOL2D);
            });
        if (o.FreeWater())
            WithElement1(s.PLWEDEC, s.EQL_PLWEDEC_SET1, [&](auto& split) {
                Tie tie(w, split, s);
                tie(49, "EQL_Eqn86", split.T, s.T);
                tie(50, "EQL_Eqn87", split.P, s.P);
                tie.Each(51, "EQL_Eqn88", split.X1, s.X1D);
                tie.Each(52, "EQL_Eqn89", split.X2, s.X2D);
                tie.Each(53, "EQL_Eqn90", split.Z, s.X);
                tie(54, "EQL_Eqn91", split.HL1, s.HL1D);
                tie(55, "EQL_Eqn92", split.HL2, s.HL2D);
                tie(56, "EQL_Eqn93", split.RHOL1, s.RHOL1D);
                tie(57, "EQL_Eqn94", split.RHOL2, s.RHOL2D);
            });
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

// The liquid densities and molecular weights that the stage's flash sub-model gives.
void FlashLiquidProperties(Walk& w, Stage& s, const Selection& o) {
    if (o.TwoPhase()) {
        if (o.trueComponents == YesNo::No) {
            WithElement1(s.PFLASH2, s.EQL_PFLASH2_SET1, [&](EQL_PROPS_FLASH2_EXT& flash) {
                Tie tie(w, flash, s);
                tie(59, "EQL_Eqn97", flash.RHOML, s.RHOML);
                tie(59, "EQL_Eqn98", flash.RHOL, s.RHOL);
                tie(59, "EQL_Eqn99", flash.MWL, s.MWL);
            });
        } else {
            WithElement1(s.PEFLASH2, s.EQL_PEFLASH2_SET1, [&](EQL_PROPS_EFLASH_EXT& flash) {
                Tie tie(w, flash, s);
                tie(59, "EQL_Eqn100", flash.RHOML, s.RHOML);
                tie(59, "EQL_Eqn101", flash.RHOL, s.RHOL);
                tie(59, "EQL_Eqn102", flash.MWL, s.MWL);
            });
        }
        return;
    }
    // Two liquids: the flash gives both; the stage's liquid follows from the split.
    if (o.ThreePhase()) {
        WithElement1(s.PFLASH3, s.EQL_PFLASH3_SET1, [&](auto& flash) {
            Tie tie(w, flash, s);
            tie(59, "EQL_Eqn103", flash.RHOML1, s.RHOML1);
            tie(59, "EQL_Eqn104", flash.RHOML2, s.RHOML2);
            tie(59, "EQL_Eqn105", flash.RHOL1, s.RHOL1);
            tie(59, "EQL_Eqn106", flash.RHOL2, s.RHOL2);
            tie(59, "EQL_Eqn107", flash.MWL1, s.MWL1);
            tie(59, "EQL_Eqn108", flash.MWL2, s.MWL2);
        });
    } else if (o.FreeWater()) {
        WithElement1(s.PFLASH2W, s.EQL_PFLASH2W_SET1, [&](auto& flash) {
            Tie tie(w, flash, s);
            tie(59, "EQL_Eqn109", flash.RHOML1, s.RHOML1);
            tie(59, "EQL_Eqn110", flash.RHOML2, s.RHOML2);
            tie(59, "EQL_Eqn111", flash.RHOL1, s.RHOL1);
            tie(59, "EQL_Eqn112", flash.RHOL2, s.RHOL2);
            tie(59, "EQL_Eqn113", flash.MWL1, s.MWL1);
            tie(59, "EQL_Eqn114", flash.MWL2, s.MWL2);
        });
    }
}

// The liquid outlet's state and the split of the holdup into phases with their volumes. With two
// liquids "BETA" is liquid 1's share of the stage's liquid, which mixes the two liquids' properties.
void HoldupSplit(Walk& w, Stage& s, const Selection& o) {
    w.Group(60);
    EQL_STRINGSET& comps = *s.ComponentList();
    const kestrel::column::HoldupMembers h = kestrel::column::HoldupMembers::Of(s);
    if (o.TwoPhase()) {
        for (auto i : Intersect(*s.LIQOUT.ComponentList(), comps)) w.Equation("EQL_Eqn115", s.LIQOUT.Z(i), s.X(i));
        w.Equation("EQL_Eqn116", s.LIQOUT.H, s.HL);
        kestrel::column::OneLiquidHoldups(w, h,
                                          {.holdup = "EQL_Eqn117",
                                           .liquidFraction = "EQL_Eqn118",
                                           .liquidVolume = "EQL_Eqn119",
                                           .vapourVolume = "EQL_Eqn120",
                                           .volume = "EQL_Eqn121"});
        return;
    }
    if (!o.TwoLiquids()) return;
    kestrel::column::LiquidSplit(w, h, s.COMP3PHASE, {.beta = "EQL_Eqn122", .x = "EQL_Eqn123", .hl = "EQL_Eqn124"});
    for (auto i : Intersect(*s.LIQOUT.ComponentList(), comps)) w.Equation("EQL_Eqn125", s.LIQOUT.Z(i), s.X(i));
    w.Equation("EQL_Eqn126", s.LIQOUT.H, s.HL);
    if (o.Subcooled()) {
        w.Equation("EQL_Eqn127", s.HL_SUB, s.BETA * s.HL1S + (1 - s.BETA) * s.HL2S);
        w.Equation("EQL_Eqn128", 1.0, s.RHOLS * (s.LF1S / s.RHOL1S + s.LF2S / s.RHOL2S));
    }
    kestrel::column::TwoLiquidHoldups(w, h,
                                      {.holdup = "EQL_Eqn129",
                                       .liquid = "EQL_Eqn130",
                                       .liquidFraction = "EQL_Eqn131",
                                       .liquid1Fraction = "EQL_Eqn132",
                                       .liquid2Fraction = "EQL_Eqn133",
                                       .molecularWeight = "EQL_Eqn134",
                                       .liquid1Volume = "EQL_Eqn135",
                                       .liquid2Volume = "EQL_Eqn136",
                                       .density = "EQL_Eqn137",
                                       .massDensity = "EQL_Eqn138",
                                       .vapourVolume = "EQL_Eqn139",
                                       .liquidVolume = "EQL_Eqn140"});
    w.Equation("EQL_Eqn141", s.V, s.M * (s.LF1 / s.RHOL1 + s.LF2 / s.RHOL2 + s.VF / s.RHOV));
}

// Mass fractions from the component molecular weights: mole fraction times the component's
// molecular weight over the phase's.
void MassFractions(Walk& w, Stage& s, const Selection& o) {
    w.Group(61);
    if (o.massFractions != YesNo::Yes) return;
    kestrel::column::MassFractions(
        w, MassFractionMembers::Of(s), o.phases, s.COMP3PHASE,
        {.routine = "EQL_Eqn142", .liquid = "EQL_Eqn143", .liquid1 = "EQL_Eqn144", .liquid2 = "EQL_Eqn145", .vapour = "EQL_Eqn146"},
        kMolecularWeightsSite);
}

void PhaseProperties(Walk& w, Stage& s, const Selection& o) {
    FlashLiquidProperties(w, s, o);
    HoldupSplit(w, s, o);
    MassFractions(w, s, o);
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
void FloodingLinks(Walk& w, Stage& s, const Selection& o) {
    if (o.TrayFlooding()) {
        WithElement1(s.TRAY_FLOOD, s.EQL_TRAY_FLOOD_SET1, [&](EQL_TRAY_FLOOD& tray) {
            Tie tie(w, tray, s);
            tie(72, "EQL_Eqn162", tray.HT, s.HT);
            tie(73, "EQL_Eqn163", tray.FL, s.FL_HYT);
            tie(74, "EQL_Eqn164", tray.FV_IN, s.FV_HYT);
            tie(75, "EQL_Eqn165", tray.RHOL, s.RHOL);
            tie(76, "EQL_Eqn166", tray.RHOV_IN, s.RHOVHYT);
            tie(77, "EQL_Eqn167", tray.MWL, s.MWL);
            tie(78, "EQL_Eqn168", tray.MWV_IN, s.MWVHYT);
            tie(79, "EQL_Eqn169", tray.SURFL, s.SURFL);
            tie(80, "EQL_Eqn170", tray.HOLE_AREA, s.HOLE_AREA);
            tie(81, "EQL_Eqn171", tray.HOLE_DIA, s.HOLE_DIA);
            tie(82, "EQL_Eqn172", tray.ACTIVE_AREA, s.STAGEAREA);
            tie(83, "EQL_Eqn173", tray.FLOOD_FAC, s.FLOOD_FAC);
            tie(84, "EQL_Eqn174", tray.SYS_FOAM_FAC, s.SYS_FOAM_FAC);
            tie(85, "EQL_Eqn175", tray.L_WEIR, s.L_WEIR);
        });
    }
    if (o.PackFlooding()) {
        WithElement1(s.PACK_FLOOD, s.EQL_PACK_FLOOD_SET1, [&](EQL_PACK_FLOOD& packing) {
            Tie tie(w, packing, s);
            tie(86, "EQL_Eqn176", packing.T, s.T);
            tie(87, "EQL_Eqn177", packing.P, s.P);
            tie(88, "EQL_Eqn178", packing.FL, s.FL_HYT);
            tie(89, "EQL_Eqn179", packing.FV_IN, s.FV_HYT);
            tie(90, "EQL_Eqn180", packing.RHOL, s.RHOL);
            tie(91, "EQL_Eqn181", packing.RHOV_IN, s.RHOVHYT);
            tie(92, "EQL_Eqn182", packing.MWL, s.MWL);
            tie(93, "EQL_Eqn183", packing.MWV_IN, s.MWVHYT);
            tie(94, "EQL_Eqn184", packing.VISCL, s.VISCL);
            tie(95, "EQL_Eqn185", packing.PACK_FAC, s.PACK_FAC);
            tie(96, "EQL_Eqn186", packing.ACTIVE_AREA, s.STAGEAREA);
            tie(97, "EQL_Eqn187", packing.HT, s.HT);
            tie(98, "EQL_Eqn188", packing.C0, s.C0);
            tie(99, "EQL_Eqn189", packing.FLOOD_FAC, s.FLOOD_FAC);
            tie(100, "EQL_Eqn190", packing.SYS_FOAM_FAC, s.SYS_FOAM_FAC);
        });
    }
}

// The liquid head counts on the end stages only, and there only when the outlet pressure is to
// include it: rho g (outlet elevation + level). The vapour inlet is P_DIFF above the stage; with a
// rating procedure less the phase factor F_FAC, at which the phase-factor routine gives 1 for the
// inlet's vapour flow.
void HeadOutletsAndFlooding(Walk& w, Stage& s, const Selection& o) {
    w.Group(64);
    kestrel::column::LiquidHeadPressure(w, LiquidHead::Of(s), EndStage(s) && o.liquidHead == YesNo::Yes,
                                        {.withHead = "EQL_Eqn149", .none = "EQL_Eqn150"});
    w.Group(65);
    kestrel::column::PressureDropFromBelow(
        w, PressureDrop::Of(s, s.VAPIN), o.hydraulics,
        {.plain = "EQL_Eqn151", .corrected = "EQL_Eqn152", .routine = "EQL_Eqn153", .unity = "EQL_Eqn154"}, kPhaseFactorSite);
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
    FloodingLinks(w, s, o);
}
// ---- group 101: liquid level, weirs and panels, downcomer backup ----

// Vessel stages take their liquid volumes from the vessel geometry at the level.
constexpr int kVesselLiquidSite = 154909024;
constexpr int kVesselLiquid2Site = 154909216;

void VesselVolume(Walk& w, Stage& s, const char* name, int site, EQL_VarParam& level, EQL_VarParam& volume) {
    kestrel::common::LiquidVolume(w, kestrel::common::Vessel::Of(s), name, site, level, volume);
}

// The passes take the rating's backups and flooding factors, one letter per pass; the stage's
// flooding factor and backup fraction are the largest over its passes. With four passes the
// backup fractions come before the flooding factors, with fewer after them.
constexpr kestrel::column::PassLinkNames kPassLinks[] = {
    {.passes = 1,
     .backupA = "EQL_Eqn207",
     .floodingA = "EQL_Eqn208",
     .floodingMax = "EQL_Eqn209",
     .fraction = "EQL_Eqn210",
     .fractionMax = "EQL_Eqn211"},
    {.passes = 2,
     .backupA = "EQL_Eqn212",
     .backupB = "EQL_Eqn213",
     .floodingA = "EQL_Eqn214",
     .floodingB = "EQL_Eqn215",
     .floodingMax = "EQL_Eqn216",
     .fraction = "EQL_Eqn217",
     .fractionMax = "EQL_Eqn218"},
    {.passes = 3,
     .backupA = "EQL_Eqn219",
     .backupB = "EQL_Eqn220",
     .backupC = "EQL_Eqn221",
     .floodingA = "EQL_Eqn222",
     .floodingB = "EQL_Eqn223",
     .floodingC = "EQL_Eqn224",
     .floodingMax = "EQL_Eqn225",
     .fraction = "EQL_Eqn226",
     .fractionMax = "EQL_Eqn227"},
    {.passes = 4,
     .backupA = "EQL_Eqn228",
     .backupB = "EQL_Eqn229",
     .backupC = "EQL_Eqn230",
     .backupD = "EQL_Eqn231",
     .floodingA = "EQL_Eqn233",
     .floodingB = "EQL_Eqn234",
     .floodingC = "EQL_Eqn235",
     .floodingD = "EQL_Eqn236",
     .floodingMax = "EQL_Eqn237",
     .fraction = "EQL_Eqn232",
     .fractionsFirst = true,
     .fractionMax = "EQL_Eqn238"},
};

// A tray of 1 to 4 passes: per pass its volume, weir flow and downcomer; the passes keep the
// ratios of their levels at time 0.
void Passes(Walk& w, Stage& s) {
    kestrel::column::PassRelations(w, kestrel::column::TrayPassMembers::Of(s),
                                   {.volume = "EQL_Eqn201",
                                    .totalVolume = "EQL_Eqn202",
                                    .outflow = "EQL_Eqn203",
                                    .totalOutflow = "EQL_Eqn204",
                                    .levelRatio = "EQL_Eqn205",
                                    .downcomerLoss = "EQL_Eqn206"});
    kestrel::column::PassLinks(w, s, kPassLinks);
}

void LevelsAndWeirs(Walk& w, Stage& s, const Selection& o) {
    w.Group(101);
    const int type = s.STAGETYPE.Integer();
    if (type != 0 && type != 2) {
        // A reflux drum or sump: no outflow through the liquid outlet.
        w.Equation("EQL_Eqn241", s.LIQOUT.F);
        VesselVolume(w, s, "EQL_Eqn242", kVesselLiquidSite, s.LEVEL, s.VL);
        if (o.TwoLiquids()) VesselVolume(w, s, "EQL_Eqn243", kVesselLiquid2Site, s.LEVELL2, s.VL2);
        return;
    }
    const int hydraulics = s.NHYPASS.Integer();
    w.Equation("EQL_Eqn191", s.VL, s.LEVEL * s.STAGEAREA);
    if (o.TwoLiquids()) w.Equation("EQL_Eqn192", s.VL2, s.LEVELL2 * s.STAGEAREA);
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
        if (o.flooding == YesNo::Yes) {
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
void VapourPressureDrop(Walk& w, Stage& s, const Selection& o) {
    const auto drop = kestrel::column::VapourDropMembers::Of(s, s.VAPIN.F);
    kestrel::column::VapourDrop(w, drop, {.drop = "EQL_Eqn247", .positive = "EQL_Eqn248"}, kVapourDropLimitSite);
    if (s.LATESTVERSION.Real() <= 11.0) {
        w.Equation("EQL_Eqn249", s.P_DIFFVP * s.RHOVIN, s.FV_INP * (s.FV_INP + *s.EPS) * s.C0);
    } else if (In("Backflow", s.VAPDRAWS.Contents()) || Not(s.REVERSEFLOW.Logical())) {
        kestrel::column::ForwardOrificeFlow(w, drop, "EQL_Eqn250");
    } else {
        // Vapour may flow back down through the tray, at the stage's own density and a larger
        // coefficient: the signed square of the inflow.
        kestrel::column::SignedOrificeFlow(w, drop, {.dropOverDensity = "EQL_Eqn251", .flow = "EQL_Eqn252"});
    }
    if (o.hydraulics == 7 && o.flooding == YesNo::Yes) LiquidViscosity(w, s, "EQL_Eqn253", kPackingViscositySite);
}

// The rating procedure of the tray and the viscosities it reads.
void Rating(Walk& w, Stage& s, const Selection& o) {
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
    if (!o.feedsOn) {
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
void TrayLoads(Walk& w, Stage& s, const Selection& o) {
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
    if (!o.feedsOn) {
        // Without feeds on the stage the inlet vapour loads the tray.
        w.Equation("EQL_Eqn263", s.RHOVHYT, s.RHOVIN);
        w.Equation("EQL_Eqn264", s.MWVHYT, s.MWVIN);
        w.Equation("EQL_Eqn265", s.FV_HYT, s.VAPIN.F);
    }
}

// Groups 104 to 109: the property sub-model of the hydraulics vapour, one link per group.
void HydraulicsVapourLinks(Walk& w, Stage& s, const Selection& o) {
    WithElement1(s.PVAPHYT, s.EQL_PVAPHYT_SET1, o.HydraulicsVapour(), [&](EQL_PROPS_VAPOR& v) {
        Tie tie(w, Intersect(*v.ComponentList(), s.COMPJOLVA));
        tie(104, "EQL_Eqn267", v.T, s.TV_HYT);
        tie(105, "EQL_Eqn268", v.P, s.PV_HYT);
        tie.Each(106, "EQL_Eqn269", v.Z, s.Y_HYT);
        tie(107, "EQL_Eqn270", v.HV, s.HV_HYT);
        tie(108, "EQL_Eqn271", v.RHOV, s.RHOVHYT);
        tie(109, "EQL_Eqn272", v.MWV, s.MWVHYT);
    });
}

// Group 110: the vapour inlet mixed with the vapour of the feeds on the stage and the whole flow of
// the pumparound returns named in "PUMPAB"; EPS keeps the balances defined at zero flow.
void HydraulicsVapourMixture(Walk& w, Stage& s, const Selection& o) {
    w.Group(110);
    if (!o.HydraulicsVapourMixed()) return;
    kestrel::column::HydraulicsVapourMixture(w, kestrel::column::HydraulicsVapourMembers::Of(s, s.VAPIN, s.PUMPAB),
                                             {.flow = "EQL_Eqn273", .y = "EQL_Eqn274", .h = "EQL_Eqn275", .p = "EQL_Eqn276"});
}

void WeepingAndHydraulics(Walk& w, Stage& s, const Selection& o) {
    Weeping(w, s);
    w.Group(103);
    if (o.TrayOrVessel()) {
        const int hydraulics = s.NHYPASS.Integer();
        if (hydraulics == 0 || hydraulics == 7) {
            VapourPressureDrop(w, s, o);
        } else {
            Rating(w, s, o);
        }
        if (o.HydraulicProperties()) TrayLoads(w, s, o);
    } else {
        // No vapour enters this stage.
        w.Equation("EQL_Eqn266", s.VAPIN.F);
    }
    HydraulicsVapourLinks(w, s, o);
    HydraulicsVapourMixture(w, s, o);
}

// ---- groups 111 to 117: reaction sub-model links, reaction rates and reactive holdups ----

constexpr int kHydraulicsMolecularWeightsSite = 154913824;
constexpr int kUserKineticsSite = 154917536;
constexpr int kUserKineticsTrueSite = 154917664;
constexpr int kUserKinetics3Site = 154917920;

// The reactive holdup of the power-law reactions in one phase, on the holdup basis (1 volume, 2
// mass, 3 moles) from the phase's holdup, molecular weight and density.
struct ReactiveVolumeNames {
    const char* volume;  // on the volume basis (1)
    const char* mass;    // on the mass basis (2)
    const char* moles;   // on the molar basis (3)
};

void ReactiveVolume(Walk& w, EQL_POWERLAW& pow, int r, int basis, EQL_VarParam& holdup, EQL_VarParam& mw, EQL_VarParam& rho,
                    const ReactiveVolumeNames& n) {
    switch (basis) {
        case 1: w.Equation(n.volume, pow.V(r), Var(holdup) / Var(rho)); break;
        case 2: w.Equation(n.mass, pow.V(r), Var(holdup) * Var(mw)); break;
        case 3: w.Equation(n.moles, pow.V(r), Var(holdup)); break;
        default: break;  // no reactive volume on another basis
    }
}

void PowerLawRates(Walk& w, Stage& s, const Selection& o, EQL_POWERLAW& pow) {
    EQL_COMPONENTLISTNAME& comps = *s.ComponentList();
    if (o.trueComponents == YesNo::No)
        Tie(w, pow, s).Each(117, "EQL_Eqn283", pow.RATE, s.RATE);
    else
        Tie(w, s, pow).Each(117, "EQL_Eqn284", s.RATE, pow.RATE);
    w.Call<EQLProc_PMOLWEIGHTS>(
        "EQL_Eqn285", kHydraulicsMolecularWeightsSite, 0, [&](auto& b) { PassVectorOver(b, comps, s.MWS); }, 0, &comps);
    const int vapourBasis = o.vapourHoldupBasis;
    const int liquidBasis = o.liquidHoldupBasis;
    // The phase data of each reaction: the phase's molecular weight, density, reactive holdup and
    // composition, over the components the sub-model models.
    const ZQValue& modelled = pow.ComponentList()->Contents();
    // The compositions of liquids 1 and 2 exist for the components of the three-phase calculation
    // only.
    auto threePhase = [&] { return Intersect(Intersect(comps, s.COMP3PHASE).Value(), modelled); };
    Tie tie(w, Intersect(comps, modelled));
    for (int r : Each(s.REACTIONS)) {
        // A reaction the sub-model does not know has no phase data: no statement names a missing
        // element.
        if (!In(r, pow.REACTIONS.Contents())) continue;
        auto z = [&](const char* i) -> auto& { return pow.Z(i, r); };
        switch (Selection::ReactionPhaseOf(s, r)) {
            case kestrel::ReactionPhase::Vapour:
                tie(117, "EQL_Eqn286", pow.MW(r), s.MWV);
                tie(117, "EQL_Eqn287", pow.RHO(r), s.RHOV);
                ReactiveVolume(w, pow, r, vapourBasis, s.MVR, s.MWV, s.RHOV,
                               {.volume = "EQL_Eqn288", .mass = "EQL_Eqn289", .moles = "EQL_Eqn290"});
                tie.Each(117, "EQL_Eqn291", z, s.Y);
                break;
            case kestrel::ReactionPhase::Liquid:
                tie(117, "EQL_Eqn292", pow.MW(r), s.MWL);
                tie(117, "EQL_Eqn293", pow.RHO(r), s.RHOL);
                ReactiveVolume(w, pow, r, liquidBasis, s.MLR, s.MWL, s.RHOL,
                               {.volume = "EQL_Eqn294", .mass = "EQL_Eqn295", .moles = "EQL_Eqn296"});
                tie.Each(117, "EQL_Eqn297", z, s.X);
                break;
            case kestrel::ReactionPhase::Liquid1:
                tie(117, "EQL_Eqn298", pow.MW(r), s.MWL1);
                tie(117, "EQL_Eqn299", pow.RHO(r), s.RHOL1);
                ReactiveVolume(w, pow, r, liquidBasis, s.MLR, s.MWL1, s.RHOL1,
                               {.volume = "EQL_Eqn300", .mass = "EQL_Eqn301", .moles = "EQL_Eqn302"});
                tie.Each(117, "EQL_Eqn303", threePhase(), z, s.X1);
                break;
            case kestrel::ReactionPhase::Liquid2:
                tie(117, "EQL_Eqn304", pow.MW(r), s.MWL2);
                tie(117, "EQL_Eqn305", pow.RHO(r), s.RHOL2);
                ReactiveVolume(w, pow, r, liquidBasis, s.MLR, s.MWL2, s.RHOL2,
                               {.volume = "EQL_Eqn306", .mass = "EQL_Eqn307", .moles = "EQL_Eqn308"});
                tie.Each(117, "EQL_Eqn309", threePhase(), z, s.X2);
                break;
            case kestrel::ReactionPhase::Other: break;  // a reaction in another phase has no phase data
        }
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

// A user kinetics routine, writing its rates into `rates`: the reaction's identifier, the stage's
// number, temperature, pressure and vapour fraction, the liquid fractions `liquidFractions` passes
// (the three-phase routine's), the outlet flow, the liquid compositions `liquidCompositions` passes,
// the vapour's, and the tail.
template <class Binding, class Fractions, class Compositions, class Rates>
void UserKinetics(Walk& w, Stage& s, const char* name, int site, Fractions&& liquidFractions, Compositions&& liquidCompositions,
                  Rates& rates) {
    EQL_COMPONENTLISTNAME& comps = *s.ComponentList();
    w.Call<Binding>(
        name, site, 0,
        [&](auto& b) {
            b.Argument(s.RCTID);
            b.Argument(s.STAGENUMBER);
            b.Argument(s.T);
            b.Argument(s.P);
            b.Argument(s.VF);
            liquidFractions(b);
            b.Argument(s.F_OUT);
            liquidCompositions(b);
            PassVectorOver(b, comps, s.Y);
            UserKineticsTail(b, s);
            PassVectorOver(b, comps, rates);
        },
        10, &comps);
}

void UserRoutineRates(Walk& w, Stage& s, const Selection& o) {
    switch (o.liquidHoldupBasis) {
        case 1: w.Equation("EQL_Eqn310", s.LIQREACHOLDUP, s.MLR / s.RHOL); break;
        case 2: w.Equation("EQL_Eqn311", s.LIQREACHOLDUP, s.MLR * s.MWL); break;
        case 3: w.Equation("EQL_Eqn312", s.LIQREACHOLDUP, s.MLR); break;
        default: break;
    }
    switch (o.vapourHoldupBasis) {
        case 1: w.Equation("EQL_Eqn313", s.VAPREACHOLDUP, s.MVR / s.RHOV); break;
        case 2: w.Equation("EQL_Eqn314", s.VAPREACHOLDUP, s.MVR * s.MWV); break;
        case 3: w.Equation("EQL_Eqn315", s.VAPREACHOLDUP, s.MVR); break;
        default: break;
    }
    w.Equation("EQL_Eqn316", s.F_OUT, s.LIQOUT.F + s.VAPOUT.F);
    EQL_COMPONENTLISTNAME& comps = *s.ComponentList();
    if (o.TwoPhase()) {
        // One liquid: no fractions of its own, its composition over the component list.
        const auto none = [](auto&) {};
        const auto liquid = [&](auto& b) { PassVectorOver(b, comps, s.X); };
        if (o.trueComponents == YesNo::No) {
            UserKinetics<EQLProc_PQVKUSR>(w, s, "EQL_Eqn317", kUserKineticsSite, none, liquid, s.RATE);
        } else {
            UserKinetics<EQLProc_PQVKUSR>(w, s, "EQL_Eqn318", kUserKineticsTrueSite, none, liquid, s.RATEU);
            for (auto i : Each(comps)) w.Equation("EQL_Eqn319", s.RATE(i), s.RATEU(i));
        }
    } else if (o.TwoLiquids()) {
        // Two liquids: their fractions, and their compositions over the three-phase components.
        UserKinetics<EQLProc_PQVKUS3>(
            w, s, "EQL_Eqn320", kUserKinetics3Site,
            [&](auto& b) {
                b.Argument(s.LF1);
                b.Argument(s.LF2);
            },
            [&](auto& b) {
                PassVectorOver(b, s.COMP3PHASE, s.X1);
                PassVectorOver(b, s.COMP3PHASE, s.X2);
            },
            s.RATE);
    }
}

// The user-reaction sub-model computes the rates from the stage's state and the stream it is
// handed: the outlets only, or the outlets with every draw.
void UserReactionRates(Walk& w, Stage& s, const Selection& o) {
    EQL_COMPONENTLISTNAME& comps = *s.ComponentList();
    for (auto i : Each(comps)) w.Equation("EQL_Eqn321", s.MC(i), s.M * s.Z(i));
    WithElement1(s.USR, s.EQL_USR_SET1, [&](EQL_USERREACTION& u) {
        if (o.trueComponents == YesNo::No)
            Tie(w, u, s).Each(117, "EQL_Eqn322", u.RATE, s.RATE);
        else
            Tie(w, s, u).Each(117, "EQL_Eqn323", s.RATE, u.RATE);
        auto flows = [&](auto& multiport) {
            return Sigma(
                multiport, [m = &multiport](const char* j) -> auto& { return (*m)(j).F; });
        };
        if (o.reactionFlow == ReactionFlow::Adjacent) {
            w.Equation("EQL_Eqn324", u.F, s.LIQOUT.F + s.VAPOUT.F);
        } else if (o.reactionFlow == ReactionFlow::Total) {
            w.Equation("EQL_Eqn325", u.F,
                       s.LIQOUT.F + s.VAPOUT.F + (flows(s.VAPDRAW) + flows(s.LIQDRAW) + (flows(s.LIQ1DRAW) + flows(s.LIQ2DRAW))));
        }
        Tie tie(w, u, s);
        if (o.TwoPhase()) {
            tie(117, "EQL_Eqn326", u.V, s.V);
            tie(117, "EQL_Eqn327", u.LF, s.LF);
            tie(117, "EQL_Eqn328", u.VF, s.VF);
            w.Equation("EQL_Eqn329", -1.0 + u.BETA);  // one liquid: all of it is liquid 1
            tie(117, "EQL_Eqn330", u.VV, s.VV);
            tie(117, "EQL_Eqn331", u.VL, s.VL);
        } else if (o.TwoLiquids()) {
            tie(117, "EQL_Eqn332", u.V, s.V);
            tie(117, "EQL_Eqn333", u.LF, s.LF);
            tie(117, "EQL_Eqn334", u.VF, s.VF);
            tie(117, "EQL_Eqn335", u.BETA, s.BETA);
            tie(117, "EQL_Eqn336", u.VV, s.VV);
            tie(117, "EQL_Eqn337", u.VL, s.VL);
        }
    });
}

void Reactions(Walk& w, Stage& s, const Selection& o) {
    EQL_COMPONENTLISTNAME& comps = *s.ComponentList();
    const int reactions = o.reactions;
    const bool powerLaw = o.PowerLaw();
    const bool userReaction = o.UserReaction();
    // The sub-model in use takes the stage's temperature, pressure and composition data.
    if (powerLaw)
        WithElement1(s.POW, s.EQL_POW_SET1, [&](EQL_POWERLAW& pow) {
            Tie tie(w, pow, s);
            tie(111, "EQL_Eqn277", pow.T, s.T);
            tie(112, "EQL_Eqn278", pow.P, s.P);
            tie.Each(113, "EQL_Eqn279", pow.MWS, s.MWS);
        });
    if (userReaction)
        WithElement1(s.USR, s.EQL_USR_SET1, [&](EQL_USERREACTION& u) {
            Tie tie(w, u, s);
            tie(114, "EQL_Eqn280", u.T, s.T);
            tie(115, "EQL_Eqn281", u.P, s.P);
            tie.Each(116, "EQL_Eqn282", u.Z, s.Z);
        });

    w.Group(117);
    if (reactions <= 0) {
        for (auto i : Each(comps)) w.Equation("EQL_Eqn340", s.RATE(i));
        return;
    }
    switch (o.reaction) {
        case Reaction::PowerLaw: WithElement1(s.POW, s.EQL_POW_SET1, [&](EQL_POWERLAW& pow) { PowerLawRates(w, s, o, pow); }); break;
        case Reaction::User: UserRoutineRates(w, s, o); break;
        case Reaction::UserReaction: UserReactionRates(w, s, o); break;
        case Reaction::Other: break;
    }
    if (o.reaction == Reaction::PowerLaw || o.reaction == Reaction::User) {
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

void Duty(Walk& w, Stage& s, const Selection& o) {
    using namespace kestrel::column;
    const common::HeatExchange h = common::HeatExchange::Of(s);
    w.Group(118);
    if (o.heating == Heating::ConstantDuty) {
        if (s.STAGENUMBER.Integer() == s.NSTAGE.Integer()) {
            // The last stage also cuts the duty back on low liquid volume.
            common::LimitedDuty(w, h.Limits(), "EQL_Eqn341", kDutyLimitLastSite, s.QRT);
            common::LowVolumeDuty(w, "EQL_Eqn342", kLowVolumeSite, s.QRT, s.VL, *s.DEL_VL, s.V, s.Q);
        } else {
            common::LimitedDuty(w, h.Limits(), "EQL_Eqn343", kDutyLimitSite, s.Q);
        }
        // The ports carry the specified duty.
        common::HeatPortBalance(w, "EQL_Eqn344", s.OUT_HS, s.IN_HS, s.QR);
    } else if (o.heating == Heating::ConstantTemperature) {
        common::ConstantTemperatureDuty(w, h, {.specified = "EQL_Eqn345", .transfer = "EQL_Eqn346", .ports = "EQL_Eqn347"});
    } else if (o.heating == Heating::LMTD) {
        // The process side from the stage to its liquid outlet, the medium from its inlet to its outlet.
        common::LogMeanDuty(w, h,
                            {.specified = "EQL_Eqn348",
                             .transfer = "EQL_Eqn349",
                             .medium = "EQL_Eqn350",
                             .logMean = "EQL_Eqn351",
                             .site = kLogMeanSite,
                             .ports = "EQL_Eqn352"},
                            s.T, s.LIQOUT.T);
    } else if (o.heating == Heating::Condensing) {
        common::CondensingDuty(
            w, h,
            {.specified = "EQL_Eqn353", .transfer = "EQL_Eqn354", .latent = "EQL_Eqn355", .duty = "EQL_Eqn356", .ports = "EQL_Eqn357"});
    } else if (o.heating == Heating::Evaporating) {
        common::EvaporatingDuty(
            w, h,
            {.specified = "EQL_Eqn358", .transfer = "EQL_Eqn359", .latent = "EQL_Eqn360", .duty = "EQL_Eqn361", .ports = "EQL_Eqn362"});
    } else if (o.heating == Heating::Dynamic) {
        // The medium's own heat balance, its outlet temperature a state.
        common::DynamicMediumDuty(w, h, common::MediumHoldup::Of(s),
                                  {.specified = "EQL_Eqn363", .transfer = "EQL_Eqn364", .balance = "EQL_Eqn365", .ports = "EQL_Eqn366"});
    }
    // Any other option: no duty statement.
}

// The outside area of the stage (a vessel's shell and heads, or its share of the column's shell)
// and the heat it exchanges with the surroundings.
void HeatLoss(Walk& w, Stage& s, const Selection& o) {
    w.Group(120);
    if (o.environmentHeat != YesNo::Yes) {
        w.Equation("EQL_Eqn377", s.QENV);
        return;
    }
    const int number = s.STAGENUMBER.Integer();
    const int type = s.STAGETYPE.Integer();
    if (number == 1 && type == 1) {
        // the reflux drum
        kestrel::common::ShellAndHeads(w, kestrel::common::VesselArea::Of(s),
                                       {.flat = "EQL_Eqn369", .elliptical = "EQL_Eqn370", .hemispherical = "EQL_Eqn371"});
    } else if (number == s.NSTAGE.Integer() && type == 3) {
        // the sump
        kestrel::common::ShellAndHeads(w, kestrel::common::VesselArea::Of(s),
                                       {.flat = "EQL_Eqn372", .elliptical = "EQL_Eqn373", .hemispherical = "EQL_Eqn374"});
    } else {
        w.Equation("EQL_Eqn375", s.AENV * s.EFFO, *s.PI * s.DIAM * s.HT);
    }
    w.Equation("EQL_Eqn376", s.QENV, s.UENV * s.AENV * (*s.UCF6 * (*s.TAMB - s.T)));
}

void HeatTransfer(Walk& w, Stage& s, const Selection& o) {
    Duty(w, s, o);
    w.Group(119);
    kestrel::common::HeatPortClosure(w, s.IN_HS, s.OUT_HS, "EQL_Eqn367");
    HeatLoss(w, s, o);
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
struct DrawPressureNames {
    const char* withHead;
    const char* plain;
};
void DrawPressure(Walk& w, Stage& s, EQL_MATERIALPORT& port, const DrawPressureNames& n) {
    if (s.STAGENUMBER.Integer() == 1 || s.STAGENUMBER.Integer() == s.NSTAGE.Integer()) {
        w.Equation(n.withHead, port.P, s.P + s.PHEAD);
    } else {
        w.Equation(n.plain, port.P, s.P);
    }
}

// What a liquid draw carries: the two decanter liquids (the draw "distl" of a decanter stage), the
// subcooled liquid (the reflux, and with "Reflux-and-Distillate" the distillate), or the stage's
// liquid.
enum class LiquidDrawKind { Decanter, Subcooled, Plain };

LiquidDrawKind KindOfLiquidDraw(Stage& s, const Selection& o, const char* draw) {
    if (o.decanter == 1 && ZQValue::CompareCI("distl", draw) == 0) return LiquidDrawKind::Decanter;
    if (Names(s.REFLUX_NAME, draw) && o.subcooling == Subcooling::Reflux) return LiquidDrawKind::Subcooled;
    if (!Names(s.DISTL_NAME, draw) && !Names(s.REFLUX_NAME, draw)) return LiquidDrawKind::Plain;
    return o.subcooling == Subcooling::RefluxAndDistillate ? LiquidDrawKind::Subcooled : LiquidDrawKind::Plain;
}

// The draw/overflow split of a liquid draw against the liquid volume between the heel and the
// vessel: the port's draw fraction and the draw's overflow.
void LiquidDrawSplit(Walk& w, Stage& s, const char* name, int callSite, EQL_MATERIALPORT& port, EQL_VarParam& overflow) {
    kestrel::column::LiquidDrawSplit(w, kestrel::column::DrawLimits::Of(s), name, callSite, s.VL, port.FRAC, overflow);
}

// The decanter's distillate: each liquid is drawn against its own volume; the port carries both.
void DecanterDistillate(Walk& w, Stage& s, const Selection& o, const StringElement& j, EQL_MATERIALPORT& port) {
    auto split = [&](const char* name, int callSite, EQL_VarParam& requested, EQL_VarParam& own, EQL_VarParam& other,
                     EQL_VarParam& lowerLimit, EQL_VarParam& drawn, EQL_VarParam& overflow) {
        kestrel::common::LiquidOfTwoDraw(w, name, callSite, requested, own, other, *s.F_MAX, s.V, lowerLimit, *s.DEL_VU, drawn, overflow);
    };
    constexpr int kLiquid1DistillateSite = 154924640;
    constexpr int kLiquid2DistillateSite = 154924768;
    split("EQL_Eqn381", kLiquid1DistillateSite, s.FL1DIST_DRWR, s.VL1, s.VL2, s.DEL_VL1, s.FL1DIST_DRW, s.FL1DIST_OVER);
    split("EQL_Eqn382", kLiquid2DistillateSite, s.FL2DIST_DRWR, s.VL2, s.VL1, s.DEL_VL2, s.FL2DIST_DRW, s.FL2DIST_OVER);
    w.Equation("EQL_Eqn383", s.FML1DIST_DRW, s.FML(j) * s.FL1DIST_DRW * s.MWL1);
    w.Equation("EQL_Eqn384", s.FML2DIST_DRW, s.FML(j) * s.FL2DIST_DRW * s.MWL2);
    w.Equation("EQL_Eqn385", s.FML1DIST_DRW, s.FML(j) * s.FML1DIST_DRWR);
    w.Equation("EQL_Eqn386", s.FML2DIST_DRW, s.FML(j) * s.FML2DIST_DRWR);
    w.Equation("EQL_Eqn387", port.F, s.FL1DIST_DRW + s.FL2DIST_DRW);
    w.Equation("EQL_Eqn388", -1.0 + port.FRAC);
    w.Equation("EQL_Eqn389", s.FL_OVER(j), s.FL1DIST_OVER + s.FL2DIST_OVER);
    auto& l1 = s.FL1DIST_DRW;
    auto& l2 = s.FL2DIST_DRW;
    if (o.subcooling == Subcooling::RefluxAndDistillate) {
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
void SubcooledDraw(Walk& w, Stage& s, const Selection& o, const StringElement& j, EQL_MATERIALPORT& port) {
    EQL_STRINGSET& comps = *s.ComponentList();
    constexpr int kSubcooledDrawSite = 154925984;
    LiquidDrawSplit(w, s, "EQL_Eqn398", kSubcooledDrawSite, port, s.FL_OVER(j));
    if (o.trueComponents == YesNo::No) {
        for (auto i : Intersect(*port.ComponentList(), comps)) w.Equation("EQL_Eqn399", port.Z(i), s.X(i));
    } else {
        w.Equation("EQL_Eqn400", s.FIN_SUB, port.F * (1.0 - Sigma(comps, s.GEN_SUB)));
        for (auto i : Each(comps)) w.Equation("EQL_Eqn401", s.FIN_SUB * s.X(i), port.F * (s.X_SUB(i) - s.GEN_SUB(i)));
        for (auto i : Intersect(*port.ComponentList(), comps)) w.Equation("EQL_Eqn402", port.Z(i), s.X_SUB(i));
    }
    w.Equation("EQL_Eqn403", port.H, s.HL_SUB);
    w.Equation("EQL_Eqn404", port.T, s.TL_SUB);
    w.Equation("EQL_Eqn405", 1.0, port.V * s.RHOLS);
}

void PlainLiquidDraw(Walk& w, Stage& s, const StringElement& j, EQL_MATERIALPORT& port) {
    constexpr int kPlainLiquidDrawSite = 154926624;
    LiquidDrawSplit(w, s, "EQL_Eqn406", kPlainLiquidDrawSite, port, s.FL_OVER(j));
    for (auto i : Intersect(*port.ComponentList(), *s.ComponentList())) w.Equation("EQL_Eqn407", port.Z(i), s.X(i));
    w.Equation("EQL_Eqn408", port.T, s.T);
    w.Equation("EQL_Eqn409", port.H, s.HL);
    w.Equation("EQL_Eqn410", 1.0, port.V * s.RHOL);
}

void LiquidDraws(Walk& w, Stage& s, const Selection& o) {
    w.Group(121);
    if (o.Subcooled()) w.Equation("EQL_Eqn378", s.TL_SUB + (s.DELTA_T_SUB - s.T));
    w.Group(122);
    for (auto j : Connected(s.LIQDRAWS, s.LIQDRAW)) {
        EQL_MATERIALPORT& port = s.LIQDRAW(j);
        DrawPressure(w, s, port, {.withHead = "EQL_Eqn379", .plain = "EQL_Eqn380"});
        switch (KindOfLiquidDraw(s, o, j)) {
            case LiquidDrawKind::Decanter: DecanterDistillate(w, s, o, j, port); break;
            case LiquidDrawKind::Subcooled: SubcooledDraw(w, s, o, j, port); break;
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
        constexpr int kVapourDrawSplitSite = 154927008;
        kestrel::column::PressureDrawSplit(w, kestrel::column::DrawLimits::Of(s), "EQL_Eqn411", kVapourDrawSplitSite, port.FRAC,
                                           s.FV_OVER(j));
        for (auto i : Intersect(*port.ComponentList(), *s.ComponentList())) w.Equation("EQL_Eqn412", port.Z(i), s.Y(i));
        w.Equation("EQL_Eqn413", port.T, s.T);
        w.Equation("EQL_Eqn414", port.P, s.P);
        w.Equation("EQL_Eqn415", port.H, s.HV);
        w.Equation("EQL_Eqn416", 1.0, port.V * s.RHOV);
    }
}

// The statement names of the draws of one liquid phase.
struct PhaseTakeNames {
    const char* z;  // composition, temperature, enthalpy, molar volume
    const char* t;
    const char* h;
    const char* v;
};
struct PhaseDrawNames {
    const char* split;
    const char* pressureWithHead;
    const char* pressure;
    PhaseTakeNames subcooled;
    PhaseTakeNames decanter;
    PhaseTakeNames plain;
};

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
void PhaseDraws(Walk& w, Stage& s, const Selection& o, const PhaseDrawMembers& m, const PhaseDrawNames& n) {
    w.Group(m.group);
    for (auto j : Connected(m.draws, m.ports)) {
        EQL_MATERIALPORT& port = m.ports(j);
        kestrel::column::TwoLiquidDrawSplit(w, kestrel::column::DrawLimits::Of(s), n.split, m.callSite, m.ownVolume, m.otherVolume,
                                            m.lowerLimit, port.FRAC, m.overflow(j));
        DrawPressure(w, s, port, {.withHead = n.pressureWithHead, .plain = n.pressure});
        auto takes = [&](const PhaseState& phase, const PhaseTakeNames& names, EQL_VarParam& t) {
            for (auto i : Intersect(*port.ComponentList(), phase.components)) w.Equation(names.z, port.Z(i), phase.x(i));
            w.Equation(names.t, port.T, t);
            w.Equation(names.h, port.H, phase.h);
            w.Equation(names.v, 1.0, port.V * phase.rho);
        };
        if (o.subcooling == Subcooling::RefluxAndDistillate) {
            takes(m.subcooled, n.subcooled, s.TL_SUB);
        } else if (o.decanter == 1) {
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
                            {.factor = "EQL_Eqn447",
                             .fraction = "EQL_Eqn448",
                             .z = "EQL_Eqn449",
                             .t = "EQL_Eqn450",
                             .p = "EQL_Eqn451",
                             .h = "EQL_Eqn452",
                             .volume = "EQL_Eqn453"},
                            126);
}

void VapourAndPhaseDrawsAndRelief(Walk& w, Stage& s, const Selection& o) {
    constexpr int kLiquid1DrawSplitSite = 154927456;
    constexpr int kLiquid2DrawSplitSite = 154928672;
    VapourDraws(w, s);
    PhaseDraws(w, s, o,
               {.group = 124,
                .callSite = kLiquid1DrawSplitSite,
                .draws = s.LIQ1DRAWS,
                .ports = s.LIQ1DRAW,
                .overflow = s.FL1_OVER,
                .ownVolume = s.VL1,
                .otherVolume = s.VL2,
                .lowerLimit = s.DEL_VL1,
                .subcooled = {.x = s.X1S, .components = s.COMPSUB, .h = s.HL1S, .rho = s.RHOL1S},
                .decanter = {.x = s.X1D, .components = *s.ComponentList(), .h = s.HL1D, .rho = s.RHOL1D},
                .plain = {.x = s.X1, .components = s.COMP3PHASE, .h = s.HL1, .rho = s.RHOL1}},
               {.split = "EQL_Eqn417",
                .pressureWithHead = "EQL_Eqn418",
                .pressure = "EQL_Eqn419",
                .subcooled = {.z = "EQL_Eqn420", .t = "EQL_Eqn421", .h = "EQL_Eqn422", .v = "EQL_Eqn423"},
                .decanter = {.z = "EQL_Eqn424", .t = "EQL_Eqn425", .h = "EQL_Eqn426", .v = "EQL_Eqn427"},
                .plain = {.z = "EQL_Eqn428", .t = "EQL_Eqn429", .h = "EQL_Eqn430", .v = "EQL_Eqn431"}});
    PhaseDraws(w, s, o,
               {.group = 125,
                .callSite = kLiquid2DrawSplitSite,
                .draws = s.LIQ2DRAWS,
                .ports = s.LIQ2DRAW,
                .overflow = s.FL2_OVER,
                .ownVolume = s.VL2,
                .otherVolume = s.VL1,
                .lowerLimit = s.DEL_VL2,
                .subcooled = {.x = s.X2S, .components = s.COMPSUB, .h = s.HL2S, .rho = s.RHOL2S},
                .decanter = {.x = s.X2D, .components = *s.ComponentList(), .h = s.HL2D, .rho = s.RHOL2D},
                .plain = {.x = s.X2, .components = s.COMP3PHASE, .h = s.HL2, .rho = s.RHOL2}},
               {.split = "EQL_Eqn432",
                .pressureWithHead = "EQL_Eqn433",
                .pressure = "EQL_Eqn434",
                .subcooled = {.z = "EQL_Eqn435", .t = "EQL_Eqn436", .h = "EQL_Eqn437", .v = "EQL_Eqn438"},
                .decanter = {.z = "EQL_Eqn439", .t = "EQL_Eqn440", .h = "EQL_Eqn441", .v = "EQL_Eqn442"},
                .plain = {.z = "EQL_Eqn443", .t = "EQL_Eqn444", .h = "EQL_Eqn445", .v = "EQL_Eqn446"}});
    Relief(w, s);
}

// ---- groups 133 to 136 and 147 to 150: feeds above the stage and on it ----
//
// The two kinds of feed are twins: each feed is split into liquid and vapour by a flash of its
// own at the feed's temperature and a pressure in ratio to the stage's, through a flash property
// sub-model chosen by the valid phases and the true-components option.

// The statement names of the flash links of one flash kind, in order.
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
    kestrel::column::TwoPhaseFeedFlashNames twoPhase;
    ElectrolyteFlashNames electrolyte;
    TwoLiquidFlashNames threePhase, freeWater;
};

// The members of one kind of feed: those the column's stages share (the feeds above: ABOVES, FAB,
// FL_AB, ...; on the stage: ONS, FON, FL_ON, ...), and the stage's own, of true components and of
// the flashes with an electrolyte or two liquids.
struct FeedMembers {
    int group;  // of the flow split; the enthalpy, pressure and flash links follow
    kestrel::column::FeedGroup feeds;
    decltype(Stage::FT_AB)& ft;
    decltype(Stage::ZT_AB)& zt;
    decltype(Stage::GEN_AB)& gen;
    decltype(Stage::PEFLASH2AB)& eflash2;
    EQL_INTEGERSET& eflash2Set;
    decltype(Stage::PFLASH3AB)& flash3;
    EQL_INTEGERSET& flash3Set;

    static FeedMembers Above(Stage& s, int group) {
        return {.group = group,
                .feeds = kestrel::column::FeedGroup::Above(s),
                .ft = s.FT_AB,
                .zt = s.ZT_AB,
                .gen = s.GEN_AB,
                .eflash2 = s.PEFLASH2AB,
                .eflash2Set = s.EQL_PEFLASH2AB_SET1,
                .flash3 = s.PFLASH3AB,
                .flash3Set = s.EQL_PFLASH3AB_SET1};
    }
    static FeedMembers On(Stage& s, int group) {
        return {.group = group,
                .feeds = kestrel::column::FeedGroup::On(s),
                .ft = s.FT_ON,
                .zt = s.ZT_ON,
                .gen = s.GEN_ON,
                .eflash2 = s.PEFLASH2ON,
                .eflash2Set = s.EQL_PEFLASH2ON_SET1,
                .flash3 = s.PFLASH3ON,
                .flash3Set = s.EQL_PFLASH3ON_SET1};
    }
};

// The electrolyte flash takes the feed on true components: no link of the apparent composition.
template <class Flash>
void ElectrolyteFlash(Walk& w, const FeedMembers& f, const StringElement& j, Flash& m, const ElectrolyteFlashNames& n) {
    const kestrel::column::FeedFlashMembers& feed = f.feeds.flash;
    w.Equation(n.t, m.T, feed.t(j));
    w.Equation(n.p, m.P, feed.p(j));
    for (auto i : Each(feed.components)) {
        w.Equation(n.zt, m.ZT(i), f.zt(i, j));
        w.Equation(n.y, m.Y(i), feed.y(i, j));
        w.Equation(n.x, m.X(i), feed.x(i, j));
        w.Equation(n.gen, m.GEN(i), f.gen(i, j));
    }
    w.Equation(n.hl, m.HL, feed.hl(j));
    w.Equation(n.hv, m.HV, feed.hv(j));
    w.Equation(n.h, m.H, feed.h(j));
    w.Equation(n.lf, m.LF, feed.lf(j));
    w.Equation(n.vf, m.VF, feed.vf(j));
}

// A flash with two liquids: the feed's liquid is the two liquids mixed by the first liquid's share.
template <class Flash>
void TwoLiquidFlash(Walk& w, const FeedMembers& f, const StringElement& j, Flash& m, const TwoLiquidFlashNames& n) {
    const kestrel::column::FeedFlashMembers& feed = f.feeds.flash;
    auto& beta = f.feeds.flashes.beta(j);
    w.Equation(n.t, m.T, feed.t(j));
    w.Equation(n.p, m.P, feed.p(j));
    kestrel::column::FeedComposition(w, feed.ports, j, m, n.z);
    for (auto i : Each(feed.components)) {
        w.Equation(n.y, m.Y(i), feed.y(i, j));
        w.Equation(n.x, beta * m.X1(i) + (1 - beta) * m.X2(i), feed.x(i, j));
    }
    w.Equation(n.hl, beta * m.HL1 + (1 - beta) * m.HL2, feed.hl(j));
    w.Equation(n.hv, m.HV, feed.hv(j));
    w.Equation(n.h, m.H, feed.h(j));
    if (n.shareCallSite != 0) {
        // The share is the first liquid's fraction over the feed's liquid fraction.
        w.Call<EQLProc_PDIVIDE>(
            n.share, n.shareCallSite, 0,
            [&](auto& b) {
                b.Argument(m.LF1);
                b.Argument(feed.lf(j));
                b.Argument(beta);
            },
            20);
        w.Equation(n.lf, m.LF1 + m.LF2, feed.lf(j));
    } else {
        // The liquid fraction first, then the share, kept finite when the feed holds no liquid.
        w.Equation(n.lf, m.LF1 + m.LF2, feed.lf(j));
        w.Equation(n.share, beta + (-1.0 + m.LF2 / (1e-10 + (m.LF1 + m.LF2))));
    }
    w.Equation(n.vf, m.VF, feed.vf(j));
}

void Feeds(Walk& w, Stage& s, const Selection& o, const FeedMembers& f, const FeedNames& n) {
    EQL_STRINGSET& comps = *s.ComponentList();
    const kestrel::column::FeedSplitMembers& split = f.feeds.split;
    const kestrel::column::FeedFlashes& flashes = f.feeds.flashes;
    EQL_STRINGSET& names = split.feeds;
    auto& port = split.ports;
    const bool apparent = o.trueComponents == YesNo::No;
    w.Group(f.group);
    if (apparent) {
        for (auto j : Connected(names, port)) w.Equation(n.liquid, split.fl(j), split.lf(j) * port(j).F);
        for (auto j : Connected(names, port)) w.Equation(n.vapour, split.fv(j), split.vf(j) * port(j).F);
    } else {
        for (auto j : Connected(names, port)) {
            EQL_MATERIALPORT& feed = port(j);
            w.Equation(n.trueFlow, feed.F,
                       f.ft(j) * (1.0 - Sigma(
                                            comps, [ g = &f.gen, j ](const char* k) -> auto& { return (*g)(k, j); })));
            for (auto i : Each(comps)) w.Equation(n.trueComposition, feed.F * feed.Z(i), f.ft(j) * (f.zt(i, j) - f.gen(i, j)));
            w.Equation(n.trueLiquid, split.fl(j), split.lf(j) * f.ft(j));
            w.Equation(n.trueVapour, split.fv(j), split.vf(j) * f.ft(j));
        }
    }
    w.Group(f.group + 1);
    if (apparent) {
        for (auto j : Intersect(port, names)) w.Equation(n.enthalpy, port(j).H, split.h(j));
    } else {
        for (auto j : Connected(names, port)) w.Equation(n.trueEnthalpy, port(j).F * port(j).H, f.ft(j) * split.h(j));
    }
    w.Group(f.group + 2);
    for (auto j : Each(names)) w.Equation(n.pressure, split.p(j), split.pr(j) * s.P);
    w.Group(f.group + 3);
    switch (o.Flash()) {
        case kestrel::column::StageFlash::TwoPhase:
            for (auto j : Each(names)) {
                if (apparent) {
                    WithElement1At(flashes.twoPhase, flashes.twoPhaseSet, j,
                                   [&](EQL_PROPS_FLASH2& m) { kestrel::column::TwoPhaseFeedFlash(w, f.feeds.flash, j, m, n.twoPhase); });
                } else {
                    WithElement1At(f.eflash2, f.eflash2Set, j, [&](auto& m) { ElectrolyteFlash(w, f, j, m, n.electrolyte); });
                }
            }
            break;
        case kestrel::column::StageFlash::ThreePhase:
            for (auto j : Each(names)) WithElement1At(f.flash3, f.flash3Set, j, [&](auto& m) { TwoLiquidFlash(w, f, j, m, n.threePhase); });
            break;
        case kestrel::column::StageFlash::FreeWater:
            for (auto j : Each(names))
                WithElement1At(flashes.freeWater, flashes.freeWaterSet, j, [&](auto& m) { TwoLiquidFlash(w, f, j, m, n.freeWater); });
            break;
        case kestrel::column::StageFlash::None: break;  // no flash
    }
}

void FeedsAbove(Walk& w, Stage& s, const Selection& o) {
    constexpr int kTwoPhaseShareSite = 154933472;
    constexpr int kFreeWaterShareSite = 154934304;
    Feeds(w, s, o, FeedMembers::Above(s, 133),
          {.liquid = "EQL_Eqn454",
           .vapour = "EQL_Eqn455",
           .trueFlow = "EQL_Eqn456",
           .trueComposition = "EQL_Eqn457",
           .trueLiquid = "EQL_Eqn458",
           .trueVapour = "EQL_Eqn459",
           .enthalpy = "EQL_Eqn460",
           .trueEnthalpy = "EQL_Eqn461",
           .pressure = "EQL_Eqn462",
           .twoPhase = {.t = "EQL_Eqn463",
                        .p = "EQL_Eqn464",
                        .z = "EQL_Eqn465",
                        .y = "EQL_Eqn466",
                        .x = "EQL_Eqn467",
                        .hl = "EQL_Eqn468",
                        .hv = "EQL_Eqn469",
                        .h = "EQL_Eqn470",
                        .lf = "EQL_Eqn471",
                        .vf = "EQL_Eqn472"},
           .electrolyte = {.t = "EQL_Eqn473",
                           .p = "EQL_Eqn474",
                           .zt = "EQL_Eqn475",
                           .y = "EQL_Eqn476",
                           .x = "EQL_Eqn477",
                           .gen = "EQL_Eqn478",
                           .hl = "EQL_Eqn479",
                           .hv = "EQL_Eqn480",
                           .h = "EQL_Eqn481",
                           .lf = "EQL_Eqn482",
                           .vf = "EQL_Eqn483"},
           .threePhase = {.t = "EQL_Eqn484",
                          .p = "EQL_Eqn485",
                          .z = "EQL_Eqn486",
                          .y = "EQL_Eqn487",
                          .x = "EQL_Eqn488",
                          .hl = "EQL_Eqn489",
                          .hv = "EQL_Eqn490",
                          .h = "EQL_Eqn491",
                          .share = "EQL_Eqn492",
                          .lf = "EQL_Eqn493",
                          .vf = "EQL_Eqn494",
                          .shareCallSite = kTwoPhaseShareSite},
           .freeWater = {.t = "EQL_Eqn495",
                         .p = "EQL_Eqn496",
                         .z = "EQL_Eqn497",
                         .y = "EQL_Eqn498",
                         .x = "EQL_Eqn499",
                         .hl = "EQL_Eqn500",
                         .hv = "EQL_Eqn501",
                         .h = "EQL_Eqn502",
                         .share = "EQL_Eqn503",
                         .lf = "EQL_Eqn504",
                         .vf = "EQL_Eqn505",
                         .shareCallSite = kFreeWaterShareSite}});
}

// ---- groups 137 to 146: vapour outlet, reverse vapour flow ----

// With feeds above, the outlet carries the stage's vapour mixed with the feeds' vapour: the
// combined vapour has a property sub-model of its own. With reverse flow (and the hydraulics
// options 0 and 7) the outlet's composition and enthalpy follow the direction of its flow at run
// time: vapour coming in from above, only the feeds' vapour leaving, or the mixture leaving.
void VapourOutlet(Walk& w, Stage& s, const Selection& o) {
    EQL_STRINGSET& comps = *s.ComponentList();
    auto& out = s.VAPOUT;
    auto& in = s.VAPIN;
    const bool above = o.feedsAbove;
    if (above)
        WithElement1(s.PVAPOUT, s.EQL_PVAPOUT_SET1, [&](EQL_PROPS_VAPOR& m) {
            Tie tie(w, m, out);
            tie(137, "EQL_Eqn506", m.T, out.T);
            tie(138, "EQL_Eqn507", m.P, s.P);
            tie.Each(139, "EQL_Eqn508", m.Z, out.Z);
            tie(140, "EQL_Eqn509", m.HV, out.H);
            tie(141, "EQL_Eqn510", m.RHOV, s.RHO_VAPOUT);
            tie(142, "EQL_Eqn511", m.MWV, s.MW_VAPOUT);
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
void FeedsOn(Walk& w, Stage& s, const Selection& o) {
    Feeds(w, s, o, FeedMembers::On(s, 147),
          {.liquid = "EQL_Eqn534",
           .vapour = "EQL_Eqn535",
           .trueFlow = "EQL_Eqn536",
           .trueComposition = "EQL_Eqn537",
           .trueLiquid = "EQL_Eqn538",
           .trueVapour = "EQL_Eqn539",
           .enthalpy = "EQL_Eqn540",
           .trueEnthalpy = "EQL_Eqn541",
           .pressure = "EQL_Eqn542",
           .twoPhase = {.t = "EQL_Eqn543",
                        .p = "EQL_Eqn544",
                        .z = "EQL_Eqn545",
                        .y = "EQL_Eqn546",
                        .x = "EQL_Eqn547",
                        .hl = "EQL_Eqn548",
                        .hv = "EQL_Eqn549",
                        .h = "EQL_Eqn550",
                        .lf = "EQL_Eqn551",
                        .vf = "EQL_Eqn552"},
           .electrolyte = {.t = "EQL_Eqn553",
                           .p = "EQL_Eqn554",
                           .zt = "EQL_Eqn555",
                           .y = "EQL_Eqn556",
                           .x = "EQL_Eqn557",
                           .gen = "EQL_Eqn558",
                           .hl = "EQL_Eqn559",
                           .hv = "EQL_Eqn560",
                           .h = "EQL_Eqn561",
                           .lf = "EQL_Eqn562",
                           .vf = "EQL_Eqn563"},
           .threePhase = {.t = "EQL_Eqn564",
                          .p = "EQL_Eqn565",
                          .z = "EQL_Eqn566",
                          .y = "EQL_Eqn567",
                          .x = "EQL_Eqn568",
                          .hl = "EQL_Eqn569",
                          .hv = "EQL_Eqn570",
                          .h = "EQL_Eqn571",
                          .share = "EQL_Eqn573",
                          .lf = "EQL_Eqn572",
                          .vf = "EQL_Eqn574",
                          .shareCallSite = 0},
           .freeWater = {.t = "EQL_Eqn575",
                         .p = "EQL_Eqn576",
                         .z = "EQL_Eqn577",
                         .y = "EQL_Eqn578",
                         .x = "EQL_Eqn579",
                         .hl = "EQL_Eqn580",
                         .hv = "EQL_Eqn581",
                         .h = "EQL_Eqn582",
                         .share = "EQL_Eqn584",
                         .lf = "EQL_Eqn583",
                         .vf = "EQL_Eqn585",
                         .shareCallSite = 0}});
}
}  // namespace

void EQL_STAGE::Equations(Walk& w) {
    kestrel::column::RequireStageInColumn(STAGENUMBER, NSTAGE);
    kestrel::column::RequireHydraulicsOption(NHYPASS);
    // The options as the statements read them, once for the whole section.
    const Selection o = Selection::Of(*this);
    CondenserLinks(w, *this);
    TotalHoldup(w, *this);
    Balances(w, *this, o);
    ComponentHoldups(w, *this);
    InternalEnergy(w, *this, o);
    MurphreeFlashFeed(w, *this, o);
    SubcoolingLinks(w, *this, o);
    DecanterLinksAndVolume(w, *this, o);
    PhaseProperties(w, *this, o);
    HeadOutletsAndFlooding(w, *this, o);
    LevelsAndWeirs(w, *this, o);
    WeepingAndHydraulics(w, *this, o);
    Reactions(w, *this, o);
    HeatTransfer(w, *this, o);
    LiquidDraws(w, *this, o);
    VapourAndPhaseDrawsAndRelief(w, *this, o);
    FeedsAbove(w, *this, o);
    VapourOutlet(w, *this, o);
    FeedsOn(w, *this, o);
}
