// What the petroleum-column stage (stagezuk_equations.cpp) and its reboiler stage
// (reboilerzuk_equations.cpp) share of their equations: the links of the equilibrium flashes of a
// stage with a thermal efficiency (groups 1 to 22) and the terms of the component and energy
// balances.
#pragma once

#include "Lathe51/props.h"
#include "frame/expr/walk.h"
#include "frame/helpers/helpers.h"
#include "frame/model/submodels.h"

namespace kestrel::column {

// The equilibrium two-phase flash of a stage with a thermal efficiency (groups 1 to 10): temperature,
// pressure, vapour and liquid compositions, phase enthalpies, phase fractions, the vapour's molecular
// weight and molar density.
template <class Stage>
void TwoPhaseEquilibriumLinks(expr::Walk& w, Stage& s, EQL_PROPS_FLASH2& f) {
    using namespace expr;
    w.Group(1);
    w.Equation("EQL_Eqn1", f.T, s.T_EQ);
    w.Group(2);
    w.Equation("EQL_Eqn2", f.P, s.P);
    w.Group(3);
    for (auto c : Each(Intersect(*f.ComponentList(), *s.ComponentList()))) w.Equation("EQL_Eqn3", f.Y(c), s.Y_EQ(c));
    w.Group(4);
    for (auto c : Each(Intersect(*f.ComponentList(), *s.ComponentList()))) w.Equation("EQL_Eqn4", f.X(c), s.X_EQ(c));
    w.Group(5);
    w.Equation("EQL_Eqn5", f.HV, s.HV_EQ);
    w.Group(6);
    w.Equation("EQL_Eqn6", f.HL, s.HL_EQ);
    w.Group(7);
    w.Equation("EQL_Eqn7", f.LF, s.LF_EQ);
    w.Group(8);
    w.Equation("EQL_Eqn8", f.VF, s.VF_EQ);
    w.Group(9);
    w.Equation("EQL_Eqn9", f.MWV, s.MWV_EQ);
    w.Group(10);
    w.Equation("EQL_Eqn10", f.RHOV, s.RHOV_EQ);
}

// The equilibrium free-water flash of a stage with a thermal efficiency (groups 11 to 22):
// temperature, pressure, the compositions of the vapour and both liquids, the liquids' enthalpies and
// fractions, the vapour fraction, the vapour's molecular weight and molar density. The liquids are
// linked per phase, and the vapour's enthalpy not at all.
template <class Stage>
void FreeWaterEquilibriumLinks(expr::Walk& w, Stage& s, EQL_PROPS_FLASH2W& f) {
    using namespace expr;
    w.Group(11);
    w.Equation("EQL_Eqn11", f.T, s.T_EQ);
    w.Group(12);
    w.Equation("EQL_Eqn12", f.P, s.P);
    w.Group(13);
    for (auto c : Each(Intersect(*f.ComponentList(), *s.ComponentList()))) w.Equation("EQL_Eqn13", f.Y(c), s.Y_EQ(c));
    w.Group(14);
    for (auto c : Each(Intersect(*f.ComponentList(), *s.ComponentList()))) w.Equation("EQL_Eqn14", f.X1(c), s.X1_EQ(c));
    w.Group(15);
    for (auto c : Each(Intersect(*f.ComponentList(), *s.ComponentList()))) w.Equation("EQL_Eqn15", f.X2(c), s.X2_EQ(c));
    w.Group(16);
    w.Equation("EQL_Eqn16", f.HL1, s.HL1_EQ);
    w.Group(17);
    w.Equation("EQL_Eqn17", f.HL2, s.HL2_EQ);
    w.Group(18);
    w.Equation("EQL_Eqn18", f.LF1, s.LF1_EQ);
    w.Group(19);
    w.Equation("EQL_Eqn19", f.LF2, s.LF2_EQ);
    w.Group(20);
    w.Equation("EQL_Eqn20", f.VF, s.VF_EQ);
    w.Group(21);
    w.Equation("EQL_Eqn21", f.MWV, s.MWV_EQ);
    w.Group(22);
    w.Equation("EQL_Eqn22", f.RHOV, s.RHOV_EQ);
}

// The equilibrium flash in force, with a thermal efficiency (groups 1 to 22, names "EQL_Eqn1" to
// "EQL_Eqn22"): the same statements in the petroleum stage and the reboiler stage.
template <class Stage>
void EquilibriumFlashLinks(expr::Walk& w, Stage& s, bool twoPhase, bool freeWater, bool atEquilibrium) {
    WithElement1(s.PFLASH2EQ, s.EQL_PFLASH2EQ_SET1, twoPhase && !atEquilibrium,
                 [&](EQL_PROPS_FLASH2& f) { TwoPhaseEquilibriumLinks(w, s, f); });
    WithElement1(s.PFLASH2WEQ, s.EQL_PFLASH2WEQ_SET1, freeWater && !atEquilibrium,
                 [&](EQL_PROPS_FLASH2W& f) { FreeWaterEquilibriumLinks(w, s, f); });
}

// The terms of the balances. Holdup derivatives are in model time units and flows per hour, hence
// 3600 / "TIMESCALER". The relief streams leave with their own compositions and the stage's vapour
// enthalpy; the side feeds of "FON" and the liquid of the feeds above enter.
template <class Stage>
struct BalanceTerms {
    Stage& s;

    auto Accumulation(const expr::StringElement& c) const {
        using namespace expr;
        return s.MC(c).DERIVATIVE() * (3600 / s.TIMESCALER);
    }
    auto EnergyAccumulation() const {
        using namespace expr;
        return s.E.DERIVATIVE() * (3600 / s.TIMESCALER);
    }
    auto Relief(const expr::StringElement& c) const {
        using namespace expr;
        return Sigma(s.RELIEF, [p = &s, c](const char* r) { return p->RELIEF(r).F * p->RELIEF(r).Z(c); });
    }
    auto ReliefFlow() const {
        using namespace expr;
        return Sigma(
            s.RELIEF, [p = &s](const char* r) -> auto& { return p->RELIEF(r).F; });
    }
    auto Feeds(const expr::StringElement& c) const {
        using namespace expr;
        return Sigma(s.FON, [p = &s, c](const char* k) { return p->FON(k).F * p->FON(k).Z(c); });
    }
    auto FeedEnthalpy() const {
        using namespace expr;
        return Sigma(s.FON, [p = &s](const char* k) { return p->FON(k).F * p->FON(k).H; });
    }
    auto Above(const expr::StringElement& c) const {
        using namespace expr;
        return Sigma(s.ABOVES, [p = &s, c](const char* a) { return p->FL_AB(a) * p->X_AB(c, a); });
    }
    auto AboveEnthalpy() const {
        using namespace expr;
        return Sigma(s.ABOVES, [p = &s](const char* a) { return p->FL_AB(a) * p->HL_AB(a); });
    }
};

}  // namespace kestrel::column
