// The polymer equations the pipes share: the component molar weights, the composition of the pure
// polymer, the property calls of a liquid that carries polymer (its temperature, pressure, composition
// and polymer attributes) and the surface tension of such a liquid. Each pipe names its statements
// and call sites and says which place (an end, a point) and which composition a block works on.
#pragma once

#include "Lathe51/procedures.h"
#include "frame/expr/walk.h"
#include "frame/frame.h"
#include "models/pipe/parts/pipe_calls.h"

namespace kestrel::pipe {

// The polymer members of a pipe that the blocks below read.
struct PolymerComponents {
    EQL_COMPONENTLISTNAME& comps;
    EQL_STRINGSET& POLYMER;
    EQL_STRINGSET& SEGMENTS;
    EQL_ARRAY_S<EQL_REALPARAMETER, EQL_REALPARAMETER>& PS;  // the parachor of each segment
    EQL_ARRAY_S<EQL_MOLWEIGHT, EQL_MOLWEIGHT>& MWC;
    EQL_ARRAY_S<EQL_MOLEFRACTION, EQL_MOLEFRACTION>& X_P_;  // the pure polymer's composition
};

// An element of an array over one string set, as a callable.
template <class Array>
auto ByName(Array& array) {
    return [&array](const char* key) -> auto& { return array(key); };
}

// One place of a pipe (an end, a point) whose liquid carries polymer. The callables give the liquid's
// mole fraction (the mixture's or the liquid phase's), that of the same liquid with its polymer left
// out, and the flow of a segment; MW is the liquid's molar weight.
template <class Liquid, class NonPolymer, class Flows>
struct PolymerLiquid {
    EQL_VarParam& T;
    EQL_VarParam& P;
    Liquid x;
    EQL_VarParam& MW;
    EQL_VarParam& ZMOMC;
    Flows SFLOWC;
    EQL_VarParam& SMOMC;
    NonPolymer X_NP;
    EQL_VarParam& SIGMA_NP;
    EQL_VarParam& RHOPOL;
    EQL_VarParam& SIGMA_P;
    EQL_VarParam& WP;
    EQL_VarParam& SIGMA1;
};

// The molar weight of every component of the list.
inline void ComponentMolarWeights(expr::Walk& w, const PolymerComponents& pc, const char* name, int site) {
    w.Call<EQLProc_PMOLWEIGHTS>(
        name, site, 0,
        [&](auto& b) {
            b.Argument();
            b.SetDimensionSize(Size(pc.comps.Contents()));
            for (auto c : expr::Each(pc.comps)) b.Element(pc.MWC(c));
        },
        0, &pc.comps);
}

// The pure polymer: every other component's mole fraction 0, every polymer component's 1.
struct PureCompositionNames {
    const char* others;
    const char* polymer;
};
inline void PurePolymerComposition(expr::Walk& w, const PolymerComponents& pc, const PureCompositionNames& n) {
    using namespace expr;
    ZQValue others = pc.comps.Contents();
    others -= pc.POLYMER.Contents();
    for (auto c : expr::Strings(others)) w.Equation(n.others, expr::Var(pc.X_P_(c)));
    for (auto p : expr::Each(pc.POLYMER)) w.Equation(n.polymer, -1.0 + pc.X_P_(p));
}

// A property of the liquid of composition `x` at place `e`: (T, P, x over the components, the zeroth
// moment, the segment flows over the segments, the second moment) -> `out`, through `Binding`.
template <class Binding, class Place, class Fraction>
void PolymerPropertyCall(expr::Walk& w, const PolymerComponents& pc, const char* name, int site, int flag, const Place& e, Fraction&& x,
                         EQL_VarParam& out) {
    w.Call<Binding>(
        name, site, flag,
        [&](auto& b) {
            b.Argument(e.T);
            b.Argument(e.P);
            common::VectorArgument(b, pc.comps, x);
            b.Argument(e.ZMOMC);
            b.Argument();
            b.SetDimensionSize(Size(pc.SEGMENTS.Contents()));
            for (auto s : expr::Each(pc.SEGMENTS)) b.Element(e.SFLOWC(s));
            b.Argument(e.SMOMC);
            b.Argument(out);
        },
        0, &pc.comps);
}

// The names and call sites of one place's surface tension, in the order they are made.
struct PolymerSurfaceNames {
    CallName surface;     // the non-polymer liquid's surface tension
    CallName density;     // the pure polymer's molar density
    const char* copy;     // the non-polymer liquid's composition: the other components copied
    const char* zero;     // and the polymer ones 0
    const char* polymer;  // the polymer's surface tension
    const char* weight;   // the polymer's weight fraction
    const char* mixing;   // the liquid's surface tension
};

// The surface tension of a liquid with polymer: the mean, weighted by the polymer's weight fraction,
// of the polymer's (by the parachor relation of Macleod and Sugden: the segments' mean parachor times
// the density term, to the fourth power) and that of the rest of the liquid (the composition with
// every polymer mole fraction 0, not renormalised). Without `mixing` the liquid's surface tension is
// left to another equation.
template <class Place>
void PolymerSurfaceTension(expr::Walk& w, const PolymerComponents& pc, const Place& e, const PolymerSurfaceNames& n, bool mixing = true) {
    using namespace expr;
    w.Call<EQLProc_PSURF_TENS>(
        n.surface.name, n.surface.site, 1,
        [&](auto& b) {
            b.Argument(e.T);
            b.Argument(e.P);
            common::VectorArgument(b, pc.comps, e.X_NP);
            b.Argument(e.SIGMA_NP);
        },
        0, &pc.comps);
    PolymerPropertyCall<EQLProc_PDENS_MOL_LIQP>(w, pc, n.density.name, n.density.site, 1, e, ByName(pc.X_P_), e.RHOPOL);
    ZQValue others = pc.comps.Contents();
    others -= pc.POLYMER.Contents();
    for (auto c : Strings(others)) w.Equation(n.copy, e.X_NP(c), e.x(c));
    for (auto p : Each(pc.POLYMER)) w.Equation(n.zero, Var(e.X_NP(p)));
    // The segments' parachors weighted by their flows, over the flows.
    auto weighted = [&](auto s) { return pc.PS(s) * e.SFLOWC(s); };
    auto flow = [&](auto s) -> auto& { return e.SFLOWC(s); };
    auto parachor = [&] { return Sigma(pc.SEGMENTS, weighted) / Sigma(pc.SEGMENTS, flow); };
    for (auto p : Each(pc.POLYMER))
        w.Equation(n.polymer, e.SIGMA_P, 0.001 * Pow(0.001 * (parachor() * e.RHOPOL * (pc.MWC(p) * e.ZMOMC)), 4));
    for (auto p : Each(pc.POLYMER)) w.Equation(n.weight, e.WP, e.x(p) * pc.MWC(p) / e.MW);
    if (mixing) w.Equation(n.mixing, e.SIGMA1, e.WP * e.SIGMA_P + (1 - e.WP) * e.SIGMA_NP);
}

}  // namespace kestrel::pipe
