// The hydraulics both pipe tees share: the mixture's standard liquid molar volume, the fluid in the
// leg and its number of velocity heads, and the leg's area, velocity and correlated drop. Each tee
// hands in its leg port (the splitter's leg product, the mixer's leg feed), whose flow is positive
// in the port's own direction.
#pragma once

#include "frame/expr/walk.h"
#include "frame/frame.h"

namespace kestrel::tee {

// The mole-fraction-weighted standard liquid molar volume of the mixture.
template <class Tee>
auto StandardVolume(Tee& m) {
    using namespace expr;
    EQL_COMPONENTLISTNAME& comps = *m.ComponentList();
    return expr::Sigma(comps, [&](const char* c) { return m.Z(c) * m.VLSTDC(c); }) / expr::Sigma(comps, m.Z);
}

// The names of one set of leg-fluid equations: the velocity heads, the composition and the enthalpy.
struct LegFluidNames {
    const char* kh;  // "KH" the given number of velocity heads
    const char* z;   // "ZLEG" the leg port's composition, per component of both lists
    const char* h;   // "HLEG" the leg port's enthalpy
};

// The fluid in the leg is what moves with the leg port's flow, with "KHEAD" velocity heads.
template <class Tee>
void LegFluidForward(expr::Walk& w, Tee& m, EQL_MATERIALPORTRPREV& leg, const LegFluidNames& n) {
    w.Equation(n.kh, m.KH, m.KHEAD);
    for (const char* c : expr::Intersect(*m.ComponentList(), *leg.ComponentList())) w.Equation(n.z, m.ZLEG(c), leg.Z(c));
    w.Equation(n.h, m.HLEG, leg.H);
}

// In reverse-flow mode the leg's fluid and velocity heads follow the sign of the leg port's flow at
// run time: at zero or positive flow as forward, at negative flow the port's reverse values with
// "KHEADREV".
struct LegFluidByDirectionNames {
    const char* condition;  // the run-time test of the flow's sign
    LegFluidNames forward;  // its THEN branch
    LegFluidNames reverse;  // its ELSE branch
};
template <class Tee>
void LegFluidByDirection(expr::Walk& w, Tee& m, EQL_MATERIALPORTRPREV& leg, const LegFluidByDirectionNames& n) {
    using namespace expr;
    w.If(
        n.condition, leg.F >= 0, [&] { LegFluidForward(w, m, leg, n.forward); },
        [&] {
            w.Equation(n.reverse.kh, m.KH, m.KHEADREV);
            for (const char* c : expr::Intersect(*m.ComponentList(), *leg.ComponentList())) w.Equation(n.reverse.z, m.ZLEG(c), leg.ZREV(c));
            w.Equation(n.reverse.h, m.HLEG, leg.HREV);
        });
}

// The leg's circular area, the velocity that carries the leg port's molar flow at the leg fluid's
// density, and the correlated drop: "KH" velocity heads of the leg fluid's kinetic pressure, with
// the sign of the velocity (EPS keeps its slope at zero velocity from vanishing).
struct LegHydraulicsNames {
    struct Site {
        const char* name;
        int group;
    };
    Site area;
    Site velocity;
    Site drop;
};
template <class Tee>
void LegHydraulics(expr::Walk& w, Tee& m, EQL_MATERIALPORTRPREV& leg, const LegHydraulicsNames& n) {
    using namespace expr;
    w.Group(n.area.group);
    w.Equation(n.area.name, m.A, 0.25 * (*m.PI * expr::Sqr(m.DIAM)));
    w.Group(n.velocity.group);
    w.Equation(n.velocity.name, leg.F, (m.VEL * m.A) * (m.RHO_LEG * *m.UCF1));
    w.Group(n.drop.group);
    w.Equation(n.drop.name, 2 * m.P_DROPC, (m.RHO_LEG * m.MW_LEG) * ((m.KH * m.VEL) * ((expr::Abs(m.VEL) + *m.EPS) * *m.UCF8)));
}

}  // namespace kestrel::tee
