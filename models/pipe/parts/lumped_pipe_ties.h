// The property-model ties that the lumped pipes (second and third version, pipe_cdp2_equations.cpp
// and pipe_cdp3_equations.cpp) make alike, with the same groups and names: those of the inlet and
// outlet vapour models and of the inlet liquid model (groups 1 to 15). Each pipe decides from its
// own reading of the options which of them is in use.
#pragma once

#include "Lathe51/props.h"
#include "frame/expr/tie.h"
#include "frame/frame.h"
#include "frame/model/submodels.h"

namespace kestrel::pipe {

// Element 1 of "PVAPI" and "PVAPO" tied to the pipe's inlet and outlet values when `vapour`, and of
// "PLIQI" to its inlet values when `liquid` (each as its set is filled). Compositions are tied over
// the components of the model's list that the pipe's list holds too.
template <class Pipe>
void VapourAndInletLiquidTies(expr::Walk& w, Pipe& m, bool vapour, bool liquid) {
    using expr::Tie;
    WithElement1(m.PVAPI, m.EQL_PVAPI_SET1, vapour, [&](EQL_PROPS_VAPOR& p) {
        Tie tie(w, p, m);
        tie(1, "EQL_Eqn1", p.T, m.T_IN);
        tie(2, "EQL_Eqn2", p.P, m.P_IN);
        tie.Each(3, "EQL_Eqn3", p.Z, m.Z_IN);
        tie(4, "EQL_Eqn4", p.RHOV, m.RHOV_IN);
        tie(5, "EQL_Eqn5", p.MWV, m.MWV);
    });
    WithElement1(m.PVAPO, m.EQL_PVAPO_SET1, vapour, [&](EQL_PROPS_VAPOR& p) {
        Tie tie(w, p, m);
        tie(6, "EQL_Eqn6", p.T, m.T_OUT);
        tie(7, "EQL_Eqn7", p.P, m.P_OUT);
        tie.Each(8, "EQL_Eqn8", p.Z, m.Z_OUT);
        tie(9, "EQL_Eqn9", p.HV, m.H_OUT);
        tie(10, "EQL_Eqn10", p.RHOV, m.RHOV_OUT);
    });
    WithElement1(m.PLIQI, m.EQL_PLIQI_SET1, liquid, [&](EQL_PROPS_LIQUID& p) {
        Tie tie(w, p, m);
        tie(11, "EQL_Eqn11", p.T, m.T_IN);
        tie(12, "EQL_Eqn12", p.P, m.P_IN);
        tie.Each(13, "EQL_Eqn13", p.Z, m.Z_IN);
        tie(14, "EQL_Eqn14", p.RHOL, m.RHOL_IN);
        tie(15, "EQL_Eqn15", p.MWL, m.MWL);
    });
}

}  // namespace kestrel::pipe
