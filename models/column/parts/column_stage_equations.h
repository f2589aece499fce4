// What the petroleum-column stage (stagezuk_equations.cpp) and its reboiler stage
// (reboilerzuk_equations.cpp) share of their equations: the links of the equilibrium flashes of a
// stage with a thermal efficiency (groups 1 to 22) and the terms of the component and energy
// balances.
#pragma once

#include "Lathe51/props.h"
#include "frame/expr/tie.h"
#include "frame/expr/walk.h"
#include "frame/helpers/helpers.h"
#include "frame/model/submodels.h"

namespace kestrel::column {

// The equilibrium flash in force, with a thermal efficiency (groups 1 to 22): the same statements in
// the petroleum stage and the reboiler stage. The two-phase flash (groups 1 to 10) links temperature,
// pressure, vapour and liquid compositions, phase enthalpies, phase fractions, the vapour's molecular
// weight and molar density; the free-water flash (groups 11 to 22) the same with both liquids, linked
// per phase, and without the vapour's enthalpy.
template <class Stage>
void EquilibriumFlashLinks(expr::Walk& w, Stage& s, bool twoPhase, bool freeWater, bool atEquilibrium) {
    using expr::Tie;
    WithElement1(s.PFLASH2EQ, s.EQL_PFLASH2EQ_SET1, twoPhase && !atEquilibrium, [&](EQL_PROPS_FLASH2& f) {
        Tie tie(w, f, s);
        tie(1, "EQL_Eqn1", f.T, s.T_EQ);
        tie(2, "EQL_Eqn2", f.P, s.P);
        tie.Each(3, "EQL_Eqn3", f.Y, s.Y_EQ);
        tie.Each(4, "EQL_Eqn4", f.X, s.X_EQ);
        tie(5, "EQL_Eqn5", f.HV, s.HV_EQ);
        tie(6, "EQL_Eqn6", f.HL, s.HL_EQ);
        tie(7, "EQL_Eqn7", f.LF, s.LF_EQ);
        tie(8, "EQL_Eqn8", f.VF, s.VF_EQ);
        tie(9, "EQL_Eqn9", f.MWV, s.MWV_EQ);
        tie(10, "EQL_Eqn10", f.RHOV, s.RHOV_EQ);
    });
    WithElement1(s.PFLASH2WEQ, s.EQL_PFLASH2WEQ_SET1, freeWater && !atEquilibrium, [&](EQL_PROPS_FLASH2W& f) {
        Tie tie(w, f, s);
        tie(11, "EQL_Eqn11", f.T, s.T_EQ);
        tie(12, "EQL_Eqn12", f.P, s.P);
        tie.Each(13, "EQL_Eqn13", f.Y, s.Y_EQ);
        tie.Each(14, "EQL_Eqn14", f.X1, s.X1_EQ);
        tie.Each(15, "EQL_Eqn15", f.X2, s.X2_EQ);
        tie(16, "EQL_Eqn16", f.HL1, s.HL1_EQ);
        tie(17, "EQL_Eqn17", f.HL2, s.HL2_EQ);
        tie(18, "EQL_Eqn18", f.LF1, s.LF1_EQ);
        tie(19, "EQL_Eqn19", f.LF2, s.LF2_EQ);
        tie(20, "EQL_Eqn20", f.VF, s.VF_EQ);
        tie(21, "EQL_Eqn21", f.MWV, s.MWV_EQ);
        tie(22, "EQL_Eqn22", f.RHOV, s.RHOV_EQ);
    });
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
