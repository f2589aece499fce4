// What the petroleum-column stage (stagezuk_equations.cpp) and its reboiler stage
// (reboilerzuk_equations.cpp) share of the liquid that leaves them: the liquid thermal efficiency
// (the liquid leaving mixes the equilibrium liquid with the bypassed share of the liquid entering,
// and a liquid property sub-model gives its state), the liquid leaving at equilibrium under a vapour
// efficiency, the temperature and the state of the liquid outlet, its flow balance with the draws,
// the phase fractions out of equilibrium, and the component holdups and the internal energy. Each
// model names its statements and groups; both have the members read here under the same names.
#pragma once

#include "Lathe51/props.h"
#include "frame/expr/walk.h"
#include "models/column/parts/column_lists.h"
#include "models/column/parts/column_stage_equations.h"
#include "models/column/stagezuk_options.h"
#include "models/common/phases.h"
#include "models/common/yes_no.h"

namespace kestrel::column {

// ---- the liquid thermal efficiency ----

// The names of the statements: those of the mixing (flow, enthalpy, one composition per
// component), and those of the liquid leaving at equilibrium (one composition per component, flow,
// temperature, molar density, mass density, enthalpy, molecular weight), each in that order.
struct LiquidMixingNames {
    const char* flow;
    const char* hl;
    const char* x;
};
struct LiquidEquilibriumNames {
    const char* x;
    const char* flow;
    const char* t;
    const char* rhol;
    const char* rhoml;
    const char* hl;
    const char* mwl;
};
struct LiquidLeavingNames {
    LiquidMixingNames mixing;
    LiquidEquilibriumNames equilibrium;
};

// The mixing or the equilibrium statements in `group`. With a liquid efficiency the liquid leaving
// is the equilibrium liquid plus the share 1 - efficiency of every liquid entering: the flashed side
// feeds' liquid, the liquid of the feeds above, the side feeds that join the liquid whole and the
// liquid inlet, each at its own enthalpy and composition ("EPS" keeps the mixing defined without
// flow); its temperature "TL_OUT" follows from the liquid property sub-model "PLIQOUT" on the mixed
// state, whose ties each stage writes. With a vapour efficiency the liquid leaving is the
// equilibrium liquid.
template <class Stage>
void LiquidLeaving(expr::Walk& w, Stage& s, ThermalEfficiency efficiency, int group, const LiquidLeavingNames& n) {
    using namespace expr;
    EQL_STRINGSET& comps = *s.ComponentList();
    const bool liquid = efficiency == ThermalEfficiency::Liquid;
    w.Group(group);
    if (liquid) {
        w.Equation(n.mixing.flow, s.FL_OUT, s.FL_OUT_EQ + s.FL_BYPASS);
        auto& in = s.IN_LIQ;
        auto bypass = (1 - s.EFF_THERMAL_LIQ);
        {
            auto flashed = Sigma(s.ONS, [&](const char* o) { return s.FL_ON(o) * s.HL_ON(o); });
            auto above = Sigma(s.ABOVES, [&](const char* a) { return s.FL_AB(a) * s.HL_AB(a); });
            auto feeds = Sigma(LiquidFeeds(s), [&](const char* f) { return s.FON(f).F * s.FON(f).H; });
            w.Equation(n.mixing.hl, (s.FL_OUT + *s.EPS) * s.HL,
                       (s.FL_OUT_EQ + *s.EPS) * s.HL_EQ + bypass * (flashed + above + (feeds + in.F * in.H)));
        }
        for (auto c : Each(comps)) {
            auto flashed = Sigma(s.ONS, [&](const char* o) { return s.FL_ON(o) * s.X_ON(c, o); });
            auto above = Sigma(s.ABOVES, [&](const char* a) { return s.FL_AB(a) * s.X_AB(c, a); });
            auto feeds = Sigma(LiquidFeeds(s), [&](const char* f) { return s.FON(f).F * s.FON(f).Z(c); });
            w.Equation(n.mixing.x, (s.FL_OUT + *s.EPS) * s.X(c),
                       (s.FL_OUT_EQ + *s.EPS) * s.X_EQ(c) + bypass * (flashed + above + (feeds + in.F * in.Z(c))));
        }
    } else if (efficiency == ThermalEfficiency::Vapor) {
        for (auto c : Each(comps)) w.Equation(n.equilibrium.x, s.X(c), s.X_EQ(c));
        w.Equation(n.equilibrium.flow, s.FL_OUT, s.FL_OUT_EQ);
        w.Equation(n.equilibrium.t, s.TL_OUT, s.T_EQ);
        w.Equation(n.equilibrium.rhol, s.RHOL, s.RHOL_EQ);
        w.Equation(n.equilibrium.rhoml, s.RHOML, s.RHOML_EQ);
        w.Equation(n.equilibrium.hl, s.HL, s.HL_EQ);
        w.Equation(n.equilibrium.mwl, s.MWL, s.MWL_EQ);
    }
}

// ---- the liquid outlet ----

// The outlet's temperature is that of the liquid leaving: "TL_OUT" with a liquid efficiency, the
// equilibrium temperature with a vapour efficiency, the stage's otherwise.
struct OutletTemperatureNames {
    const char* liquid;
    const char* vapour;
    const char* stage;
};
template <class Stage>
void LiquidOutletTemperature(expr::Walk& w, Stage& s, EQL_VarParam& outlet, ThermalEfficiency efficiency, const OutletTemperatureNames& n) {
    switch (efficiency) {
        case ThermalEfficiency::Liquid: w.Equation(n.liquid, outlet, s.TL_OUT); break;
        case ThermalEfficiency::Vapor: w.Equation(n.vapour, outlet, s.T_EQ); break;
        case ThermalEfficiency::None:
        case ThermalEfficiency::Other: w.Equation(n.stage, outlet, s.T); break;
    }
}

// The liquid an outlet carries: liquid 1 when the free water is drawn apart (`liquid1`), the stage's
// liquid otherwise, with its enthalpy, its composition over the components the port shares with the
// stage, and its molar density as 1.0 over the port's molar volume.
struct CarriedLiquidNames {
    const char* h;
    const char* z;
    const char* density;
};
template <class Stage>
void CarriedLiquid(expr::Walk& w, Stage& s, EQL_MATERIALPORT& port, bool liquid1, const CarriedLiquidNames& n) {
    using namespace expr;
    auto shared = Intersect(*port.ComponentList(), *s.ComponentList());
    if (liquid1) {
        w.Equation(n.h, port.H, s.HL1);
        for (auto c : shared) w.Equation(n.z, port.Z(c), s.X1(c));
        w.Equation(n.density, 1.0, port.V * s.RHOL1);
    } else {
        w.Equation(n.h, port.H, s.HL);
        for (auto c : shared) w.Equation(n.z, port.Z(c), s.X(c));
        w.Equation(n.density, 1.0, port.V * s.RHOL);
    }
}

// The liquid leaving the stage, "FL_OUT", is the outlet's flow, every liquid draw and every draw's
// overflow, and with the free water drawn apart (`water`) the water draw and its overflow.
template <class Stage>
void LiquidOutflow(expr::Walk& w, Stage& s, EQL_MATERIALPORT& port, bool water, const char* name) {
    using namespace expr;
    auto overflow = Sigma(
        s.LIQDRAW, [p = &s](const char* d) -> auto& { return p->FL_OVER(d); });
    auto drawn = Sigma(
        s.LIQDRAW, [p = &s](const char* d) -> auto& { return p->LIQDRAW(d).F; });
    if (water) {
        w.Equation(name, s.OUT_WD.F + s.WD_OVER + (port.F + (overflow + (drawn - s.FL_OUT))));
    } else {
        w.Equation(name, port.F + (overflow + (drawn - s.FL_OUT)));
    }
}

// ---- phase fractions out of equilibrium ----

// The names: with one liquid the vapour's or the liquid's relation and the fractions' sum; with two
// the vapour's or the liquids' relation, liquid 2's share and the fractions' sum.
struct OneLiquidFractionNames {
    const char* vapour;
    const char* liquid;
    const char* sum;
};
struct TwoLiquidFractionNames {
    const char* vapour;
    const char* liquids;
    const char* split;
    const char* sum;
};
struct PhaseFractionNames {
    OneLiquidFractionNames oneLiquid;
    TwoLiquidFractionNames twoLiquids;
};

// The efficiency's phase keeps the share the efficiency gives of its equilibrium fraction, E f =
// f_eq (1 - (1 - E) f); with two liquids liquid 2 keeps its equilibrium share of the liquid
// ("1.0e-10" keeps it defined without liquid); the fractions add up to one. Nothing at equilibrium.
// One liquid for the phase set "Vapor-Liquid" (`phases`), two for any other.
template <class Stage>
void PhaseFractionEfficiency(expr::Walk& w, Stage& s, Phases phases, ThermalEfficiency efficiency, const PhaseFractionNames& n) {
    using namespace expr;
    if (efficiency == ThermalEfficiency::None) return;
    const bool vapour = efficiency == ThermalEfficiency::Vapor;
    auto vapourFraction = [&](const char* name) {
        w.Equation(name, s.EFF_THERMAL_VAP * s.VF, s.VF_EQ * (1.0 - (1 - s.EFF_THERMAL_VAP) * s.VF));
    };
    if (phases == Phases::VaporLiquid) {
        if (vapour) {
            vapourFraction(n.oneLiquid.vapour);
        } else {
            w.Equation(n.oneLiquid.liquid, s.EFF_THERMAL_LIQ * s.LF, s.LF_EQ * (1.0 - (1 - s.EFF_THERMAL_LIQ) * s.LF));
        }
        w.Equation(n.oneLiquid.sum, s.LF + (-1.0 + s.VF));
        return;
    }
    if (vapour) {
        vapourFraction(n.twoLiquids.vapour);
    } else {
        w.Equation(n.twoLiquids.liquids, s.EFF_THERMAL_LIQ * (s.LF1 + s.LF2),
                   (s.LF1_EQ + s.LF2_EQ) * (1.0 - (1 - s.EFF_THERMAL_LIQ) * (s.LF1 + s.LF2)));
    }
    w.Equation(n.twoLiquids.split, s.LF2_EQ * (1e-10 + (s.LF1 + s.LF2)), s.LF2 * (1e-10 + (s.LF1_EQ + s.LF2_EQ)));
    w.Equation(n.twoLiquids.sum, s.LF2 + s.VF + (-1.0 + s.LF1));
}

// ---- component holdups and internal energy ----

// The component holdups from the phases' (group `firstGroup`), and the internal energy, the
// holdups' enthalpy less P V, with the equipment's sensible heat unless "EQHEATCAP" (`equipment`) is
// "No" (group firstGroup + 1).
struct HoldupsAndEnergyNames {
    const char* holdups;
    const char* energy;               // without the equipment
    const char* energyWithEquipment;  // with it
};
template <class Stage>
void ComponentHoldupsAndEnergy(expr::Walk& w, Stage& s, YesNo equipment, int firstGroup, const HoldupsAndEnergyNames& n) {
    using namespace expr;
    w.Group(firstGroup);
    for (auto c : Each(*s.ComponentList())) w.Equation(n.holdups, s.MC(c), s.MV * s.Y(c) + s.ML * s.X(c));
    w.Group(firstGroup + 1);
    if (equipment == YesNo::No) {
        w.Equation(n.energy, s.E + (*s.UCF13 * s.P * s.V - (s.MV * s.HV + s.ML * s.HL)));
    } else {
        w.Equation(n.energyWithEquipment, s.E, s.MV * s.HV + s.ML * s.HL - *s.UCF13 * s.P * s.V + s.EQUIPMASS * s.EQUIPCP * s.T / *s.UCF18);
    }
}

}  // namespace kestrel::column
