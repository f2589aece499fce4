// The ties between a pipe's point and the pressure-drop element ("EQL_PIPEPRESCALC") that computes
// the drop of the segment beginning there: the pipe hands the element its velocity, phase molar
// weights, densities and viscosities, surface tension, Reynolds number, friction factor and liquid
// volume fraction, and takes back the unbounded frictional drop, the elevation drop and the
// acceleration drop. Every tie is the element's variable less the pipe's. Each pipe names its
// statements.
#pragma once

#include "frame/expr/walk.h"
#include "models/pipe/parts/pipe_options.h"
#include "models/pipe/pipeprescalc.h"

namespace kestrel::pipe {

// What one point of the pipe holds for its element.
struct PointHydraulics {
    EQL_VarParam& VEL;
    EQL_VarParam& MW;  // the mixture's, for a single-phase pipe
    EQL_VarParam& MWL;
    EQL_VarParam& MWV;
    EQL_VarParam& RHOL;
    EQL_VarParam& RHOV;
    EQL_VarParam& VISL;
    EQL_VarParam& VISG;
    EQL_VarParam& SIGMA1;
    EQL_VarParam& REYNO;
    EQL_VarParam& FTP;
    EQL_VarParam& LFVOL;
    EQL_VarParam& DP_FR;
    EQL_VarParam& DP_ELV;
    EQL_VarParam& DP_ACC;

    // Point i of a pipe whose arrays carry these names with a trailing underscore.
    template <class M>
    static PointHydraulics At(M& m, int i) {
        return {m.VEL_(i),    m.MW_(i),    m.MWL_(i), m.MWV_(i),   m.RHOL_(i),  m.RHOV_(i),   m.VISL_(i),  m.VISG_(i),
                m.SIGMA1_(i), m.REYNO_(i), m.FTP_(i), m.LFVOL_(i), m.DP_FR_(i), m.DP_ELV_(i), m.DP_ACC_(i)};
    }
};

// The six phase ties in the order they are made. A liquid-only pipe passes its liquid as both
// phases, a vapour-only pipe its vapour; any other phase set passes each phase's own values.
struct PhaseLinkNames {
    const char* liquidMWL;  // liquid only: MWL = the mixture's
    const char* liquidRHOL;
    const char* liquidVISL;
    const char* liquidMWV;   // MWV = the mixture's
    const char* liquidRHOV;  // RHOV = the liquid's
    const char* liquidVISG;  // VISG = the liquid's
    const char* vapourMWV;   // vapour only: MWV = the mixture's
    const char* vapourRHOV;
    const char* vapourVISG;
    const char* vapourMWL;   // MWL = the mixture's
    const char* vapourRHOL;  // RHOL = the vapour's
    const char* vapourVISL;  // VISL = the vapour's
    const char* MWV;         // otherwise, each phase's own
    const char* RHOV;
    const char* VISG;
    const char* MWL;
    const char* RHOL;
    const char* VISL;
};

inline void PhaseLinks(expr::Walk& w, EQL_PIPEPRESCALC& e, const PointHydraulics& p, Phases phases, const PhaseLinkNames& n) {
    switch (phases) {
        case Phases::LiquidOnly:
            w.Equation(n.liquidMWL, e.MWL, p.MW);
            w.Equation(n.liquidRHOL, e.RHOL, p.RHOL);
            w.Equation(n.liquidVISL, e.VISL, p.VISL);
            w.Equation(n.liquidMWV, e.MWV, p.MW);
            w.Equation(n.liquidRHOV, e.RHOV, p.RHOL);
            w.Equation(n.liquidVISG, e.VISG, p.VISL);
            break;
        case Phases::VaporOnly:
            w.Equation(n.vapourMWV, e.MWV, p.MW);
            w.Equation(n.vapourRHOV, e.RHOV, p.RHOV);
            w.Equation(n.vapourVISG, e.VISG, p.VISG);
            w.Equation(n.vapourMWL, e.MWL, p.MW);
            w.Equation(n.vapourRHOL, e.RHOL, p.RHOV);
            w.Equation(n.vapourVISL, e.VISL, p.VISG);
            break;
        case Phases::VaporLiquid:
        case Phases::VaporLiquidLiquid:
        case Phases::SolidOnly:
        case Phases::LiquidFreeWater:
        case Phases::LiquidLiquid:
        case Phases::VaporLiquidFreeWater:
        case Phases::Other:
            w.Equation(n.MWV, e.MWV, p.MWV);
            w.Equation(n.RHOV, e.RHOV, p.RHOV);
            w.Equation(n.VISG, e.VISG, p.VISG);
            w.Equation(n.MWL, e.MWL, p.MWL);
            w.Equation(n.RHOL, e.RHOL, p.RHOL);
            w.Equation(n.VISL, e.VISL, p.VISL);
            break;
    }
}

// The ties of the section's flow and its drops, in this order.
struct SectionLinkNames {
    const char* SIGMA1;
    const char* REYNO;
    const char* FTP;
    const char* LFVOL;
    const char* DP_FRIC_C;  // the pipe's frictional drop is the element's before bounding
    const char* DP_ELV;
    const char* DP_ACC;
};

// The seven ties in the current group, or, from `firstGroup` on when it is not 0, each in a group
// of its own.
inline void SectionLinks(expr::Walk& w, EQL_PIPEPRESCALC& e, const PointHydraulics& p, const SectionLinkNames& n, int firstGroup = 0) {
    auto next = [&](int k) {
        if (firstGroup != 0) w.Group(firstGroup + k);
    };
    next(0);
    w.Equation(n.SIGMA1, e.SIGMA1, p.SIGMA1);
    next(1);
    w.Equation(n.REYNO, e.REYNO, p.REYNO);
    next(2);
    w.Equation(n.FTP, e.FTP, p.FTP);
    next(3);
    w.Equation(n.LFVOL, e.LFVOL, p.LFVOL);
    next(4);
    w.Equation(n.DP_FRIC_C, e.DP_FRIC_C, p.DP_FR);
    next(5);
    w.Equation(n.DP_ELV, e.DP_ELV, p.DP_ELV);
    next(6);
    w.Equation(n.DP_ACC, e.DP_ACC, p.DP_ACC);
}

}  // namespace kestrel::pipe
