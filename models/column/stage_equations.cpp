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
#include "models/column/stage.h"

#include <algorithm>

#include "Lathe51/procedures.h"
#include "procedures/hydraulics.h"
#include "procedures/kinetics.h"
#include "procedures/specification.h"
#include "procedures/vessel.h"

using namespace kestrel::expr;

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

// Groups 7 to 39: the subcooled-liquid property sub-models "PLIQSUB", "PELIQSUB", "PLLESUB", "PLWESUB".
void SubcoolingLinks(Walk&, Stage&) {}
// Groups 40 to 58: the decanter sub-models "PLLEDEC", "PLWEDEC"; the vessel volume.
void DecanterLinksAndVolume(Walk&, Stage&) {}
// Groups 59 to 63: liquid densities and molecular weights, outlet liquid, holdup split, mass
// fractions and mass flows.
void PhaseProperties(Walk&, Stage&) {}
// Groups 64 to 100: liquid head, pressure difference to the vapour inlet, outlet port states, and
// the links of the flooding sub-models "TRAY_FLOOD" and "PACK_FLOOD".
void HeadOutletsAndFlooding(Walk&, Stage&) {}
// ---- group 101: liquid level, weirs and panels, downcomer backup ----

// Vessel stages take their liquid volumes from the vessel geometry at the level.
constexpr int kVesselLiquidSite = 154909024;
constexpr int kVesselLiquid2Site = 154909216;

bool SecondLiquidPresent(Stage& s) { return Is(s.VALIDPHASES, "Vapor-Liquid-Liquid") || Is(s.VALIDPHASES, "Vapor-Liquid-FreeWater"); }

void VesselVolume(Walk& w, Stage& s, const char* name, int site, EQL_VarParam& level, EQL_VarParam& volume) {
    w.Call<EQLProc_PLEVVES>(
        name, site, 0,
        [&](auto& b) {
            b.Argument(level);
            b.Argument(s.HT);
            b.Argument(s.DIAM);
            b.Argument(s.ORIENTATION);
            b.Argument(s.H_TYPE);
            b.Argument(volume);
        },
        0);
}

// target = the largest of array(1) .. array(n), nested to the left: max(max(a1, a2), a3).
template <class Array>
void LargestOfPasses(Walk& w, const char* name, EQL_VarParam& target, Array& a, int n) {
    switch (n) {
        case 1: w.Equation(name, target, a(1)); break;
        case 2: w.Equation(name, target, Max(a(1), a(2))); break;
        case 3: w.Equation(name, target, Max(Max(a(1), a(2)), a(3))); break;
        case 4: w.Equation(name, target, Max(Max(Max(a(1), a(2)), a(3)), a(4))); break;
        default: break;
    }
}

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
    for (int p : Each(s.HYPASS))
        w.Equation("EQL_Eqn201", s.VLP(p) * s.EFFO, s.A_ACTFRACM(p) * s.STAGEAREA * s.LEVELPM(p) + s.DCE_AREAM(p) * s.HT_BACKUPM(p));
    w.Equation("EQL_Eqn202", s.VL,
               Sigma(
                   s.HYPASS, [&](int q) -> auto& { return s.VLP(q); }));
    for (int p : Each(s.HYPASS))
        w.Equation("EQL_Eqn203", s.QL_OUTM(p), *s.UEC7 * s.L_WEIRM(p) * Pow(Max((s.LEVELPM(p) - s.HT_WEIRM(p)) * *s.UCF2, 0), 1.5));
    w.Equation("EQL_Eqn204", s.QL_OUT,
               Sigma(
                   s.HYPASS, [&](int q) -> auto& { return s.QL_OUTM(q); }));
    for (int p = 2; p <= s.NHYPASS.Integer(); ++p)
        w.Equation("EQL_Eqn205", s.LEVELPM(p) * s.LEVELPM0(p - 1), s.LEVELPM(p - 1) * s.LEVELPM0(p));
    for (int p : Each(s.HYPASS)) w.Equation("EQL_Eqn206", s.HT_DOWNCOMERM(p), *s.UEC6 * Sqr(s.A_ACTFRACM(p) * s.QL_OUT / s.DCE_AREAM(p)));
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

// `binding.Argument()` for the vector of array(i) over the components of `set`.
template <class Binding, class Array>
void PassVectorOver(Binding& b, EQL_STRINGSET& set, Array& array) {
    b.Argument();
    b.SetDimensionSize(Size(set.Contents()));
    for (const char* i : Each(set)) b.Element(array(i));
}

void LiquidViscosity(Walk& w, Stage& s, const char* name, int site) {
    EQL_COMPONENTLISTNAME& comps = *s.ComponentList();
    w.Call<EQLProc_PVISC_LIQ>(
        name, site, 1,
        [&](auto& b) {
            b.Argument(s.T);
            b.Argument(s.P);
            PassVectorOver(b, comps, s.X);
            b.Argument(s.VISCL);
        },
        0, &comps);
}

void Weeping(Walk& w, Stage& s) {
    w.Group(102);
    if (s.STAGETYPE.Integer() != 0 || s.NHYPASS.Integer() >= 5) return;
    // Below the onset vapour flow the liquid drains through the deck, the more the lower the flow.
    w.Equation("EQL_Eqn244", s.RATIO_FV_INX * (s.FV_IN_NORM + *s.EPS) * s.COF_WEEP_PT, s.VAPIN.F);
    w.Equation("EQL_Eqn245", s.FL_WEEP, s.COF_WEEP_RATE * s.RHOML * (s.LEVEL * s.EFFO * (1.0 - s.RATIO_FV_IN)));
    w.Call<EQLProc_PLIMIT>(
        "EQL_Eqn246", kWeepingLimitSite, 1,
        [&](auto& b) {
            b.Argument(s.RATIO_FV_INX);
            b.Argument(*s.ZERO);
            b.Argument(*s.ONE);
            b.Argument(s.RATIO_FV_IN);
        },
        0);
}

// A simple tray or packing: the pressure difference is the vapour's drop plus the liquid head, and
// the vapour inflow follows the orifice law of the vapour's drop.
void VapourPressureDrop(Walk& w, Stage& s) {
    w.Equation("EQL_Eqn247", s.P_DIFFV + (s.C1 * s.RHOML * (*s.UEC1 * s.LEVEL * *s.UCF8) - s.P_DIFF));
    w.Call<EQLProc_PLIMIT>(
        "EQL_Eqn248", kVapourDropLimitSite, 0,
        [&](auto& b) {
            b.Argument(s.P_DIFFV);
            b.Argument(*s.ZERO);
            b.Argument(*s.LARGE);
            b.Argument(s.P_DIFFVP);
        },
        0);
    if (s.LATESTVERSION.Real() <= 11.0) {
        w.Equation("EQL_Eqn249", s.P_DIFFVP * s.RHOVIN, s.FV_INP * (s.FV_INP + *s.EPS) * s.C0);
    } else if (In("Backflow", s.VAPDRAWS.Contents()) || Not(s.REVERSEFLOW.Logical())) {
        w.Equation("EQL_Eqn250", 1000.0 * s.P_DIFFVP, s.VAPIN.F * (s.VAPIN.F + *s.EPS) * (s.C0 * (1000.0 / s.RHOVIN)));
    } else {
        // Vapour may flow back down through the tray, at the stage's own density and a larger
        // coefficient: the signed square of the inflow.
        w.Equation("EQL_Eqn251", s.DP_RHO,
                   Max(0, s.P_DIFFV) * s.RHOVIN / s.C0 +
                       Min(0, s.P_DIFF + s.C1 * s.RHOML * (*s.UEC1 * s.LEVEL * *s.UCF8)) * s.RHOV / (s.C0 * s.REV_COF));
        w.Equation("EQL_Eqn252", s.DP_RHO / (Abs(s.VAPIN.F) + *s.EPS), s.VAPIN.F);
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
        w.Call<EQLProc_PVISC_VAP>(
            "EQL_Eqn257", kHydraulicsViscositySite, 1,
            [&](auto& b) {
                b.Argument(s.TV_HYT);
                b.Argument(s.PV_HYT);
                PassVectorOver(b, s.COMPJOLVA, s.Y_HYT);
                b.Argument(s.VISCVHYT);
            },
            0, &comps);
    }
}

// The surface tension and the loads of the tray.
void TrayLoads(Walk& w, Stage& s) {
    EQL_COMPONENTLISTNAME& comps = *s.ComponentList();
    w.Call<EQLProc_PSURF_TENSY>(
        "EQL_Eqn258", kSurfaceTensionSite, 1,
        [&](auto& b) {
            b.Argument(s.T);
            b.Argument(s.P);
            PassVectorOver(b, comps, s.X);
            PassVectorOver(b, comps, s.Y);
            b.Argument(s.SURFL);
        },
        0, &comps);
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
    const bool present = HydraulicsVapourProperties(s);
    auto link = [&](int group, auto&& describe) {
        w.Group(group);
        if (present) WithFirst(s.PVAPHYT, s.EQL_PVAPHYT_SET1, describe);
    };
    link(104, [&](EQL_PROPS_VAPOR& v) { w.Equation("EQL_Eqn267", v.T, s.TV_HYT); });
    link(105, [&](EQL_PROPS_VAPOR& v) { w.Equation("EQL_Eqn268", v.P, s.PV_HYT); });
    link(106, [&](EQL_PROPS_VAPOR& v) {
        for (auto c : Intersect(*v.ComponentList(), s.COMPJOLVA)) w.Equation("EQL_Eqn269", v.Z(c), s.Y_HYT(c));
    });
    link(107, [&](EQL_PROPS_VAPOR& v) { w.Equation("EQL_Eqn270", v.HV, s.HV_HYT); });
    link(108, [&](EQL_PROPS_VAPOR& v) { w.Equation("EQL_Eqn271", v.RHOV, s.RHOVHYT); });
    link(109, [&](EQL_PROPS_VAPOR& v) { w.Equation("EQL_Eqn272", v.MWV, s.MWVHYT); });
}

// Group 110: the vapour inlet mixed with the vapour of the feeds on the stage and the whole flow of
// the pumparound returns named in "PUMPAB"; EPS keeps the balances defined at zero flow.
void HydraulicsVapourMixture(Walk& w, Stage& s) {
    w.Group(110);
    if (!HydraulicsVapourMixed(s)) return;
    auto feedVapour = [&] {
        return Sigma(
            s.ONS, [&](const char* j) -> auto& { return s.FV_ON(j); });
    };
    auto returns = [&] {
        return Sigma(
            Intersect(s.PUMPAB, s.FON), [&](const char* k) -> auto& { return s.FON(k).F; });
    };
    w.Equation("EQL_Eqn273", s.FV_HYT, s.VAPIN.F + feedVapour() + returns());
    for (auto i : Each(*s.ComponentList()))
        w.Equation("EQL_Eqn274", (s.FV_HYT + *s.EPS) * s.Y_HYT(i),
                   (s.VAPIN.F + *s.EPS) * s.VAPIN.Z(i) + Sigma(s.ONS, [&, i](const char* j) { return s.FV_ON(j) * s.Y_ON(i, j); }) +
                       Sigma(Intersect(s.PUMPAB, s.FON), [&, i](const char* k) { return s.FON(k).F * s.FON(k).Z(i); }));
    w.Equation("EQL_Eqn275", (s.FV_HYT + *s.EPS) * s.HV_HYT,
               (s.VAPIN.F + *s.EPS) * s.VAPIN.H + Sigma(s.ONS, [&](const char* j) { return s.FV_ON(j) * s.HV_ON(j); }) +
                   Sigma(Intersect(s.PUMPAB, s.FON), [&](const char* k) { return s.FON(k).F * s.FON(k).H; }));
    w.Equation("EQL_Eqn276", s.PV_HYT, s.P);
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

constexpr int kMolecularWeightsSite = 154913824;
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
        "EQL_Eqn285", kMolecularWeightsSite, 0, [&](auto& b) { PassVectorOver(b, comps, s.MWS); }, 0, &comps);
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

// The specified duty cut back near the temperature limits, into `duty`.
void LimitedDuty(Walk& w, Stage& s, const char* name, int site, EQL_VarParam& duty) {
    w.Call<EQLProc_PQSPEC>(
        name, site, 0,
        [&](auto& b) {
            b.Argument(s.QR);
            b.Argument(s.T);
            b.Argument(*s.T_MIN);
            b.Argument(*s.T_MAX);
            b.Argument(*s.DELTA_T);
            b.Argument(duty);
        },
        5);
}

// The heat ports: what leaves through the outlet is the duty `duty` less what the inlets bring.
void HeatPortBalance(Walk& w, Stage& s, const char* name, EQL_VarParam& duty) {
    w.Equation(name, s.OUT_HS.Q + (Var(duty) - Sigma(
                                                   s.IN_HS, [&](const char* j) -> auto& { return s.IN_HS(j).Q; })));
}

void Duty(Walk& w, Stage& s) {
    w.Group(118);
    if (Is(s.HEATOPT, "Constant duty")) {
        if (s.STAGENUMBER.Integer() == s.NSTAGE.Integer()) {
            // The last stage also cuts the duty back on low liquid volume.
            LimitedDuty(w, s, "EQL_Eqn341", kDutyLimitLastSite, s.QRT);
            w.Call<EQLProc_PMINRAMPA>(
                "EQL_Eqn342", kLowVolumeSite, 0,
                [&](auto& b) {
                    b.Argument(s.QRT);
                    b.Argument(s.VL);
                    b.Argument(*s.DEL_VL);
                    b.Argument(s.V);
                    b.Argument(s.Q);
                },
                0);
        } else {
            LimitedDuty(w, s, "EQL_Eqn343", kDutyLimitSite, s.Q);
        }
        // The ports carry the specified duty.
        HeatPortBalance(w, s, "EQL_Eqn344", s.QR);
    } else if (Is(s.HEATOPT, "Constant temperature")) {
        w.Equation("EQL_Eqn345", s.QR, s.Q);
        w.Equation("EQL_Eqn346", s.Q, s.UA * *s.UCF6 * (s.TMED - s.T));
        HeatPortBalance(w, s, "EQL_Eqn347", s.Q);
    } else if (Is(s.HEATOPT, "LMTD")) {
        w.Equation("EQL_Eqn348", s.QR, s.Q);
        w.Equation("EQL_Eqn349", s.Q, s.UA * *s.UCF6 * s.LMTD);
        w.Equation("EQL_Eqn350", s.Q, Max(s.FL_MED, *s.EPS) * s.HEATCP * (s.TMED_IN - s.TMED_OUT) / *s.UCF18);
        // The process side from the stage to its liquid outlet, the medium from its inlet to its outlet.
        w.Call<EQLProc_PLMTD>(
            "EQL_Eqn351", kLogMeanSite, 0,
            [&](auto& b) {
                b.Argument(s.T);
                b.Argument(s.TMED_IN);
                b.Argument(s.LIQOUT.T);
                b.Argument(s.TMED_OUT);
                b.Argument(s.LMTDFLOWDIR);
                b.Argument(s.LMTD);
            },
            20);
        HeatPortBalance(w, s, "EQL_Eqn352", s.Q);
    } else if (Is(s.HEATOPT, "Condensing")) {
        // The smaller of what the surface transfers and what the medium gives up condensing.
        w.Equation("EQL_Eqn353", s.QR, s.Q);
        w.Equation("EQL_Eqn354", s.QHT, s.UA * *s.UCF6 * (s.TMED - s.T));
        w.Equation("EQL_Eqn355", s.QL, s.FL_MED * s.LAMBDA_HEAT * s.MJ_TO_GJ);
        w.Equation("EQL_Eqn356", s.Q, Min(s.QHT, s.QL));
        HeatPortBalance(w, s, "EQL_Eqn357", s.Q);
    } else if (Is(s.HEATOPT, "Evaporating")) {
        // The medium takes its latent heat: QL is negative, and the duty the larger of the two.
        w.Equation("EQL_Eqn358", s.QR, s.Q);
        w.Equation("EQL_Eqn359", s.QHT, s.UA * *s.UCF6 * (s.TMED - s.T));
        w.Equation("EQL_Eqn360", s.QL + s.FL_MED * s.LAMBDA_HEAT * s.MJ_TO_GJ);
        w.Equation("EQL_Eqn361", s.Q, Max(s.QHT, s.QL));
        HeatPortBalance(w, s, "EQL_Eqn362", s.Q);
    } else if (Is(s.HEATOPT, "Dynamic")) {
        // The medium's own heat balance, its outlet temperature a state.
        w.Equation("EQL_Eqn363", s.QR, s.Q);
        w.Equation("EQL_Eqn364", s.Q, s.UA * *s.UCF6 * (s.TMED_OUT - s.T));
        w.Equation("EQL_Eqn365", s.MASS_MED * s.HEATCP * (s.TMED_OUT.DERIVATIVE() * (3600 / s.TIMESCALER)) / *s.UCF18 +
                                     (s.Q - s.FL_MED * s.HEATCP * (s.TMED_IN - s.TMED_OUT) / *s.UCF18));
        HeatPortBalance(w, s, "EQL_Eqn366", s.Q);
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
        auto shell = [&] { return *s.PI * s.DIAM * s.HT; };
        auto heads = [&] { return *s.PI * s.DIAM * s.DIAM; };
        if (Is(s.H_TYPE, "Flat")) {
            w.Equation(flat, s.AENV, shell() + 0.5 * heads());
        } else if (Is(s.H_TYPE, "Elliptical")) {
            w.Equation(elliptical, s.AENV, shell() + 0.69008649 * heads());
        } else if (Is(s.H_TYPE, "Hemispherical")) {
            w.Equation(hemispherical, s.AENV, shell() + heads());
        }
        // Another head type: no area statement.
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
    // Heat that comes in through the inlets and has no outlet to leave by.
    if (s.IN_HS.ConnectionSet().Contents() != EQL_SetValue() && Not(s.OUT_HS.IsConnected())) w.Equation("EQL_Eqn367", s.OUT_HS.Q);
    HeatLoss(w, s);
}

// Groups 121 and 122: subcooled liquid temperature, liquid draws and liquid distillate.
void LiquidDraws(Walk&, Stage&) {}
// Groups 123 to 132: vapour draws, liquid 1 and 2 draws, relief outlets.
void VapourAndPhaseDrawsAndRelief(Walk&, Stage&) {}
// Groups 133 to 136: the feeds above the stage.
void FeedsAbove(Walk&, Stage&) {}
// Groups 137 to 146: the vapour outlet with the vapour of the feeds above, reverse vapour flow.
void VapourOutlet(Walk&, Stage&) {}
// Groups 147 to 150: the feeds on the stage.
void FeedsOn(Walk&, Stage&) {}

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
