// The polymer group that the lumped pipes (second and third version) share, when "POLYMERPROP" is
// "Yes": the component molar weights, the polymer attributes carried from the inlet to the outlet
// (delayed by the residence time with the plug-flow delay) and tied to the ends' attribute flows, the
// pure polymer's composition and the polymer liquid properties at both ends (each pipe ties the chosen
// property models' polymer members itself). Each pipe names its statements and call sites in one
// table of its own (pipe_cdp2_equations.cpp, pipe_cdp3_friction_equations.cpp) and sets the group.
#pragma once

#include "eqxexp/core.h"
#include "frame/expr/walk.h"
#include "models/pipe/parts/lumped_pipe_hydraulics.h"
#include "models/pipe/parts/phase_models.h"
#include "models/pipe/parts/pipe_calls.h"
#include "models/pipe/parts/polymer_liquid.h"

namespace kestrel::pipe {

KESTREL_MEMBER_VIEW(LumpedPipePolymer, KESTREL_LUMPED_PIPE_POLYMER);

// A vapour-only pipe carries no polymer liquid: its liquid viscosities are its vapour's, and the
// polymer liquid properties would define them a second time. The pair is refused in one line that
// names both options.
template <class Pipe>
void RefuseVapourOnlyPolymer(bool polymer, Phases phases, Pipe& m) {
    if (polymer && phases == Phases::VaporOnly)
        eqx::Raise({"'", m.POLYMERPROP.Path(), "' is Yes with '", (*m.VALIDPHASES).Path(),
                    "' Vapor-Only: a vapour-only pipe carries no polymer liquid"});
}

// The polymer members the blocks every pipe shares read (polymer_liquid.h).
inline PolymerComponents PolymerComponentsOf(EQL_COMPONENTLISTNAME& comps, const LumpedPipePolymer& p) {
    return {.comps = comps, .POLYMER = p.POLYMER, .SEGMENTS = p.SEGMENTS, .PS = p.PS, .MWC = p.MWC, .X_P_ = p.X_P_};
}

// The component molar weights.
inline void PolymerMolarWeights(expr::Walk& w, EQL_COMPONENTLISTNAME& comps, const LumpedPipePolymer& p, const char* name, int site) {
    ComponentMolarWeights(w, PolymerComponentsOf(comps, p), name, site);
}

// The names of one set of polymer attribute equations: the zeroth moment, the segment flows (one
// statement per segment), the second moment.
struct AttributeNames {
    const char* zero;
    const char* flows;
    const char* second;
};

struct PolymerTransportNames {
    AttributeNames inlet;  // outside reverse-flow mode the end attributes are the pipe's
    AttributeNames outlet;
    AttributeNames delay;    // with the delay: the delayed attributes are the outlet's
    AttributeNames delayed;  // and the inlet's TAU hours earlier
    AttributeNames plain;    // without: the outlet attributes are the inlet's
    const char* nonPolymer;  // the pure polymer's composition
    const char* polymer;
};

// Outside reverse-flow mode the end attributes are the pipe's; the outlet attributes are the inlet's,
// delayed by the residence time with the plug-flow delay; the pure polymer's composition.
inline void PolymerAttributeTransport(expr::Walk& w, EQL_COMPONENTLISTNAME& comps, const LumpedPipePolymer& m, const LumpedPipeStates& s,
                                      bool reverseFlow, bool delay, const PolymerTransportNames& n) {
    using namespace expr;
    if (!reverseFlow) {
        w.Equation(n.inlet.zero, m.IN_F_ZMOMC, m.ZMOMC_IN);
        for (auto g : Each(m.SEGMENTS)) w.Equation(n.inlet.flows, m.IN_F_SFLOWC(g), m.SFLOWC_IN(g));
        w.Equation(n.inlet.second, m.IN_F_SMOMC, m.SMOMC_IN);
        w.Equation(n.outlet.zero, m.OUT_P_ZMOMC, m.ZMOMC_OUT);
        for (auto g : Each(m.SEGMENTS)) w.Equation(n.outlet.flows, m.OUT_P_SFLOWC(g), m.SFLOWC_OUT(g));
        w.Equation(n.outlet.second, m.OUT_P_SMOMC, m.SMOMC_OUT);
    }
    if (delay) {
        w.Equation(n.delay.zero, m.ZMOMDELAY, m.ZMOMC_OUT);
        for (auto g : Each(m.SEGMENTS)) w.Equation(n.delay.flows, m.SFLOWDELAY(g), m.SFLOWC_OUT(g));
        w.Equation(n.delay.second, m.SMOMDELAY, m.SMOMC_OUT);
        w.Equation(n.delayed.zero, m.ZMOMDELAY, Delay(m.ZMOMC_IN, s.TAU * (3600 / s.TIMESCALER)));
        for (auto g : Each(m.SEGMENTS)) w.Equation(n.delayed.flows, m.SFLOWDELAY(g), Delay(m.SFLOWC_IN(g), s.TAU * (3600 / s.TIMESCALER)));
        w.Equation(n.delayed.second, m.SMOMDELAY, Delay(m.SMOMC_IN, s.TAU * (3600 / s.TIMESCALER)));
    } else {
        w.Equation(n.plain.zero, m.ZMOMC_IN, m.ZMOMC_OUT);
        for (auto g : Each(m.SEGMENTS)) w.Equation(n.plain.flows, m.SFLOWC_IN(g), m.SFLOWC_OUT(g));
        w.Equation(n.plain.second, m.SMOMC_IN, m.SMOMC_OUT);
    }
    ZQValue others = comps.Contents();
    others -= m.POLYMER.Contents();
    for (auto c : Strings(others)) w.Equation(n.nonPolymer, Var(m.X_P_(c)));
    for (auto c : Each(m.POLYMER)) w.Equation(n.polymer, -1.0 + m.X_P_(c));
}

// The polymer liquid properties. At each end the liquid's viscosity from the polymer-aware call, and
// its surface tension as the mean, weighted by the polymer's weight fraction, of the polymer's (by
// the parachor relation of Macleod and Sugden: the segments' mean parachor times the density term,
// to the fourth power) and that of the rest of the liquid (the composition with every polymer mole
// fraction 0, not renormalised). A liquid pipe works on the mixture's composition and molar weights,
// any other on the liquid's.
using Composition = EQL_ARRAY_S<EQL_MOLEFRACTION, EQL_MOLEFRACTION>;

// One end of the pipe as its polymer liquid properties see it.
struct PolymerEnd {
    EQL_VarParam& T;
    EQL_VarParam& P;
    Composition& x;    // the liquid's composition: the mixture's or the liquid phase's
    EQL_VarParam& MW;  // its molar weight
    EQL_VarParam& ZMOMC;
    EQL_ARRAY_S<EQL_SEG_MASS, EQL_SEG_MASS>& SFLOWC;
    EQL_VarParam& SMOMC;
    EQL_VarParam& VISL;
    Composition& X_NP;
    EQL_VarParam& SIGMA_NP;
    EQL_VarParam& RHOPOL;
    EQL_VarParam& SIGMA_P;
    EQL_VarParam& WP;
    EQL_VarParam& SIGMA1;
};

// The names and call sites of one end's surface tension, in the order they are made.
using PolymerEndNames = PolymerSurfaceNames;

struct PolymerLiquidNames {
    CallName viscosityIn;
    CallName viscosityOut;
    PolymerEndNames in;
    PolymerEndNames out;
};

// The two variants: a liquid pipe's, on the mixture, and any other's, on the liquid phase.
struct PolymerLiquidVariantNames {
    PolymerLiquidNames mixture;
    PolymerLiquidNames liquid;
};

// A property of a polymer-containing liquid of composition `x` at one end: (T, P, x, the end's
// polymer attributes) -> `out`, through `Binding`.
template <class Binding>
void PolymerEndCall(expr::Walk& w, EQL_COMPONENTLISTNAME& comps, const LumpedPipePolymer& m, const char* name, int site, int flag,
                    const PolymerEnd& e, Composition& x, EQL_VarParam& out) {
    PolymerPropertyCall<Binding>(w, PolymerComponentsOf(comps, m), name, site, flag, e, ByName(x), out);
}

// A liquid pipe (liquid only, liquid with free water) takes the mixture variant, any other pipe the
// liquid one.
inline void PolymerLiquidProperties(expr::Walk& w, EQL_COMPONENTLISTNAME& comps, const LumpedPipePolymer& m, const LumpedPipeStates& s,
                                    const LumpedPipeCompositions& c, Phases phases, const PolymerLiquidVariantNames& n) {
    const bool liquidPipe = phases == Phases::LiquidOnly || phases == Phases::LiquidFreeWater;
    auto inlet = [&](Composition& x, EQL_VarParam& mw) {
        return PolymerEnd{.T = s.T_IN,
                          .P = s.P_IN,
                          .x = x,
                          .MW = mw,
                          .ZMOMC = m.ZMOMC_IN,
                          .SFLOWC = m.SFLOWC_IN,
                          .SMOMC = m.SMOMC_IN,
                          .VISL = c.VISL_IN,
                          .X_NP = m.X_NP_IN,
                          .SIGMA_NP = m.SIGMA_NP_IN,
                          .RHOPOL = m.RHOPOL_IN,
                          .SIGMA_P = m.SIGMA_P_IN,
                          .WP = m.WPIN,
                          .SIGMA1 = s.SIGMA1_IN};
    };
    auto outlet = [&](Composition& x, EQL_VarParam& mw) {
        return PolymerEnd{.T = s.T_OUT,
                          .P = s.P_OUT,
                          .x = x,
                          .MW = mw,
                          .ZMOMC = m.ZMOMC_OUT,
                          .SFLOWC = m.SFLOWC_OUT,
                          .SMOMC = m.SMOMC_OUT,
                          .VISL = c.VISL,
                          .X_NP = m.X_NP_OUT,
                          .SIGMA_NP = m.SIGMA_NP_OUT,
                          .RHOPOL = m.RHOPOL_OUT,
                          .SIGMA_P = m.SIGMA_P_OUT,
                          .WP = m.WPOUT,
                          .SIGMA1 = s.SIGMA1};
    };
    const PolymerEnd in = liquidPipe ? inlet(c.Z_IN, s.MW) : inlet(c.X_IN, s.MWL);
    const PolymerEnd out = liquidPipe ? outlet(c.Z_OUT, s.MW_OUT) : outlet(c.X_OUT, s.MWL_OUT);
    const PolymerLiquidNames& names = liquidPipe ? n.mixture : n.liquid;
    PolymerEndCall<EQLProc_PVISC_MOL_LIQP>(w, comps, m, names.viscosityIn.name, names.viscosityIn.site, 0, in, in.x, in.VISL);
    PolymerEndCall<EQLProc_PVISC_MOL_LIQP>(w, comps, m, names.viscosityOut.name, names.viscosityOut.site, 0, out, out.x, out.VISL);
    PolymerSurfaceTension(w, PolymerComponentsOf(comps, m), in, names.in);
    PolymerSurfaceTension(w, PolymerComponentsOf(comps, m), out, names.out);
}

// The names and call sites of a lumped pipe's polymer group, in the order its blocks make them.
struct PolymerGroupNames {
    CallName molarWeights;
    PolymerTransportNames transport;
    PolymerLiquidVariantNames liquid;
};

// The polymer group of the lumped pipe `m` up to the property models' polymer ties, in one group the
// pipe sets: the component molar weights, the polymer attribute transport (with or without the
// delay) and the polymer liquid properties of its phase set.
template <class Pipe>
void LumpedPolymerBlocks(expr::Walk& w, Pipe& m, bool reverseFlow, bool delay, Phases phases, const PolymerGroupNames& n) {
    EQL_COMPONENTLISTNAME& comps = *m.ComponentList();
    const auto p = LumpedPipePolymer::Of(m);
    const auto s = LumpedPipeStates::Of(m);
    const auto c = LumpedPipeCompositions::Of(m);
    PolymerMolarWeights(w, comps, p, n.molarWeights.name, n.molarWeights.site);
    PolymerAttributeTransport(w, comps, p, s, reverseFlow, delay, n.transport);
    PolymerLiquidProperties(w, comps, p, s, c, phases, n.liquid);
}

}  // namespace kestrel::pipe
