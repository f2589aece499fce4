// The hydraulics that the lumped pipes (second and third version) share: the Reynolds numbers and
// friction factors at both ends, the ties to the two pressure-drop elements (element 1 sees the inlet
// state over the whole pipe, element 2 the outlet state), the pipe's pressure drop from the two
// elements' drops, and the erosion velocity. Each pipe names its statements and call sites and
// gives the first group of each block; the blocks read the shared member rows through views.
#pragma once

#include "frame/expr/walk.h"
#include "models/pipe/parts/lumped_pipe_views.h"
#include "models/pipe/parts/pipe_calls.h"
#include "models/pipe/pipeprescalc.h"

namespace kestrel::pipe {

// What the hydraulics read beside the shared rows: the signed velocities, the diameter and the
// erosion constant (externals), the inlet flow and the two end pressures of the streams (the pipe's
// own end variables or its ports'), and the two pressure-drop elements.
struct LumpedPipeHydraulics {
    const LumpedPipeStates& s;
    const LumpedPipeCompositions& c;
    EQL_VarParam& VEL_IN;
    EQL_VarParam& VEL;
    EQL_VarParam& DIAM;
    EQL_VarParam& CERO_VEL;
    EQL_VarParam& IN_F_F;
    EQL_VarParam& IN_F_P;
    EQL_VarParam& OUT_P_P;
    EQL_PIPEPRESCALC& inlet;   // element 1
    EQL_PIPEPRESCALC& outlet;  // element 2
};

// What one end of the pipe hands its pressure-drop element and takes back from it.
struct EndState {
    EQL_VarParam& P;
    EQL_VarParam& VEL_ABS;
    EQL_VarParam& RHO;  // the mixture's, for a single-phase pipe
    EQL_VarParam& MWL;
    EQL_VarParam& RHOL;
    EQL_VarParam& VISL;
    EQL_VarParam& MWV;
    EQL_VarParam& RHOV;
    EQL_VarParam& VISG;
    EQL_VarParam& SIGMA1;
    EQL_VarParam& REYNO_ABS;
    EQL_VarParam& FTP;
    EQL_VarParam& LFVOL;
    EQL_VarParam& DP_FR;
    EQL_VarParam& DP_ELV;
    EQL_VarParam& DP_ACC;
};

// The ties in the order they are made; a single-phase pipe makes the mixture pairs, any other the
// phase pairs.
struct ElementTieNames {
    const char* P;
    const char* VEL;
    const char* mixtureMWL;
    const char* mixtureRHOL;
    const char* MWL;
    const char* RHOL;
    const char* VISL;
    const char* mixtureMWV;
    const char* mixtureRHOV;
    const char* MWV;
    const char* RHOV;
    const char* VISG;
    const char* SIGMA1;
    const char* REYNO;
    const char* FTP;
    const char* LFVOL;
    const char* DP_FR;
    const char* DP_ELV;
    const char* DP_ACC;
};

// The element's ties, each in a group of its own from `firstGroup` on but for the molar weight and
// density of a phase, which share theirs. A single-phase pipe hands the inlet's mixture molar weight
// `mw` and the end's mixture density as both phases'.
inline void ElementTies(expr::Walk& w, EQL_PIPEPRESCALC& e, const EndState& s, EQL_VarParam& mw, bool singlePhase, int firstGroup,
                        const ElementTieNames& n) {
    w.Group(firstGroup);
    w.Equation(n.P, e.P_OUT, s.P);
    w.Group(firstGroup + 1);
    w.Equation(n.VEL, e.VEL, s.VEL_ABS);
    w.Group(firstGroup + 2);
    if (singlePhase) {
        w.Equation(n.mixtureMWL, e.MWL, mw);
        w.Equation(n.mixtureRHOL, e.RHOL, s.RHO);
    } else {
        w.Equation(n.MWL, e.MWL, s.MWL);
        w.Equation(n.RHOL, e.RHOL, s.RHOL);
    }
    w.Group(firstGroup + 3);
    w.Equation(n.VISL, e.VISL, s.VISL);
    w.Group(firstGroup + 4);
    if (singlePhase) {
        w.Equation(n.mixtureMWV, e.MWV, mw);
        w.Equation(n.mixtureRHOV, e.RHOV, s.RHO);
    } else {
        w.Equation(n.MWV, e.MWV, s.MWV);
        w.Equation(n.RHOV, e.RHOV, s.RHOV);
    }
    w.Group(firstGroup + 5);
    w.Equation(n.VISG, e.VISG, s.VISG);
    w.Group(firstGroup + 6);
    w.Equation(n.SIGMA1, e.SIGMA1, s.SIGMA1);
    w.Group(firstGroup + 7);
    w.Equation(n.REYNO, e.REYNO, s.REYNO_ABS);
    w.Group(firstGroup + 8);
    w.Equation(n.FTP, e.FTP, s.FTP);
    w.Group(firstGroup + 9);
    w.Equation(n.LFVOL, e.LFVOL, s.LFVOL);
    w.Group(firstGroup + 10);
    w.Equation(n.DP_FR, e.DP_FR, s.DP_FR);
    w.Group(firstGroup + 11);
    w.Equation(n.DP_ELV, e.DP_ELV, s.DP_ELV);
    w.Group(firstGroup + 12);
    w.Equation(n.DP_ACC, e.DP_ACC, s.DP_ACC);
}

struct FrictionNames {
    const char* reynoldsIn;
    const char* reynoldsOut;
    const char* frictionIn;  // calls
    int frictionInSite;
    const char* frictionOut;
    int frictionOutSite;
    ElementTieNames in;
    ElementTieNames out;
};

// From `firstGroup` on: the two Reynolds numbers and the two friction factors, a group each, then the
// thirteen groups of each element's ties, the inlet element's first. A single-phase pipe (vapour
// only, liquid only, liquid with free water) hands both elements its mixture for both phases.
inline void FrictionAndElementTies(expr::Walk& w, const LumpedPipeHydraulics& h, bool singlePhase, int firstGroup, const FrictionNames& n) {
    using namespace expr;
    const LumpedPipeStates& m = h.s;
    const LumpedPipeCompositions& c = h.c;
    // Reynolds numbers signed like the velocities, multiplied through by the viscosity.
    w.Group(firstGroup);
    w.Equation(n.reynoldsIn, kReynoldsFactor * (m.REYNO_IN * c.VISMX_IN), m.RHO_IN * m.MW * (h.VEL_IN * h.DIAM));
    w.Group(firstGroup + 1);
    w.Equation(n.reynoldsOut, kReynoldsFactor * (m.REYNO * c.VISMX), m.RHO_OUT * m.MW_OUT * (h.VEL * h.DIAM));
    // The friction factors from the magnitudes of the Reynolds numbers.
    w.Group(firstGroup + 2);
    FrictionFactor(w, n.frictionIn, n.frictionInSite, m.REYNO_IN_ABS, m.RELRUF, m.FTP_IN);
    w.Group(firstGroup + 3);
    FrictionFactor(w, n.frictionOut, n.frictionOutSite, m.REYNO_ABS, m.RELRUF, m.FTP);
    // Element 1 as if the inlet state held over the whole pipe, element 2 the outlet state.
    ElementTies(w, h.inlet,
                {m.P_IN, c.VEL_IN_ABS, m.RHO_IN, m.MWL, m.RHOL_IN, c.VISL_IN, m.MWV, m.RHOV_IN, c.VISG_IN, m.SIGMA1_IN, m.REYNO_IN_ABS,
                 m.FTP_IN, m.LFVOL_IN, m.DP_FR_IN, m.DP_ELV_IN, m.DP_ACC_IN},
                m.MW, singlePhase, firstGroup + 4, n.in);
    // A single-phase outlet element gets the inlet's mixture molar weight too.
    ElementTies(w, h.outlet,
                {m.P_OUT, c.VEL_ABS, m.RHO_OUT, m.MWL_OUT, m.RHOL_OUT, c.VISL, m.MWV_OUT, m.RHOV_OUT, c.VISG, m.SIGMA1, m.REYNO_ABS, m.FTP,
                 m.LFVOL, m.DP_FR_OUT, m.DP_ELV_OUT, m.DP_ACC_OUT},
                m.MW, singlePhase, firstGroup + 17, n.out);
}

struct PressureDropNames {
    const char* ports;     // the outlet pressure: the inlet's less the drop
    const char* totalsIf;  // reverse-flow mode: the totals under the sign of the inlet flow
    const char* forwardTotalIn;
    const char* forwardTotalOut;
    const char* reverseTotalIn;
    const char* reverseTotalOut;
    const char* totalIn;  // otherwise
    const char* totalOut;
    const char* mean;     // the pipe's drop
    const char* partsIf;  // reverse-flow mode: its parts under the sign of the inlet flow
    const char* forwardFR;
    const char* forwardACC;
    const char* forwardELV;
    const char* reverseFR;
    const char* reverseACC;
    const char* reverseELV;
    const char* FR;  // otherwise
    const char* ACC;
    const char* ELV;
    const char* reverseTie;   // reverse-flow mode: the drop is the ports'
    const char* elevationIf;  // pressure driven without reverse flow: the ports' or the elevation drop
    const char* drivenTie;
    const char* elevationTie;
    const char* tie;      // otherwise the ports'
    const char* density;  // the outlet mass density
    const char* erosion;  // the erosion velocity
};

// From `firstGroup` on, a group each: the outlet pressure, the totals at both ends' states, the
// pipe's drop, its parts, the drop against the ports' difference, the outlet mass density and the
// erosion velocity.
inline void PressureDropAndErosion(expr::Walk& w, const LumpedPipeHydraulics& h, bool reverseFlow, bool pressureDriven, int firstGroup,
                                   const PressureDropNames& n) {
    using namespace expr;
    const LumpedPipeStates& m = h.s;
    w.Group(firstGroup);
    w.Equation(n.ports, h.OUT_P_P + (m.P_DROPR - h.IN_F_P));
    // The drop of the whole pipe at each end's state. The elements give magnitudes: against the flow
    // friction and acceleration gain pressure, while the elevation drop keeps its sign.
    w.Group(firstGroup + 1);
    if (reverseFlow) {
        w.If(
            n.totalsIf, h.IN_F_F >= 0,
            [&] {
                w.Equation(n.forwardTotalIn, m.PDROP1, m.DP_FR_IN + m.DP_ELV_IN + m.DP_ACC_IN);
                w.Equation(n.forwardTotalOut, m.PDROP2, m.DP_FR_OUT + m.DP_ELV_OUT + m.DP_ACC_OUT);
            },
            [&] {
                w.Equation(n.reverseTotalIn, -(m.PDROP1 + (m.DP_FR_IN - m.DP_ELV_IN + m.DP_ACC_IN)));
                w.Equation(n.reverseTotalOut, -(m.PDROP2 + (m.DP_FR_OUT - m.DP_ELV_OUT + m.DP_ACC_OUT)));
            });
    } else {
        w.Equation(n.totalIn, m.PDROP1, m.DP_FR_IN + m.DP_ELV_IN + m.DP_ACC_IN);
        w.Equation(n.totalOut, m.PDROP2, m.DP_FR_OUT + m.DP_ELV_OUT + m.DP_ACC_OUT);
    }
    // The pipe's drop and its parts: the means of the two ends'.
    w.Group(firstGroup + 2);
    w.Equation(n.mean, m.P_DROP, 0.5 * (m.PDROP1 + m.PDROP2));
    w.Group(firstGroup + 3);
    if (reverseFlow) {
        w.If(
            n.partsIf, h.IN_F_F >= 0,
            [&] {
                w.Equation(n.forwardFR, m.DP_FR, 0.5 * (m.DP_FR_IN + m.DP_FR_OUT));
                w.Equation(n.forwardACC, m.DP_ACC, 0.5 * (m.DP_ACC_IN + m.DP_ACC_OUT));
                w.Equation(n.forwardELV, m.DP_ELV, 0.5 * (m.DP_ELV_IN + m.DP_ELV_OUT));
            },
            [&] {
                w.Equation(n.reverseFR, m.DP_FR + 0.5 * (m.DP_FR_IN + m.DP_FR_OUT));
                w.Equation(n.reverseACC, m.DP_ACC + 0.5 * (m.DP_ACC_IN + m.DP_ACC_OUT));
                w.Equation(n.reverseELV, m.DP_ELV, 0.5 * (m.DP_ELV_IN + m.DP_ELV_OUT));
            });
    } else {
        w.Equation(n.FR, m.DP_FR, 0.5 * (m.DP_FR_IN + m.DP_FR_OUT));
        w.Equation(n.ACC, m.DP_ACC, 0.5 * (m.DP_ACC_IN + m.DP_ACC_OUT));
        w.Equation(n.ELV, m.DP_ELV, 0.5 * (m.DP_ELV_IN + m.DP_ELV_OUT));
    }
    // The computed drop against the ports' difference; a pressure-driven pipe without reverse flow
    // holds the drop at the elevation drop rather than let the flow turn.
    w.Group(firstGroup + 4);
    if (reverseFlow) {
        w.Equation(n.reverseTie, m.P_DROP, m.P_DROPR);
    } else if (pressureDriven) {
        w.If(
            n.elevationIf, m.P_DROPR > m.DP_ELV, [&] { w.Equation(n.drivenTie, m.P_DROP, m.P_DROPR); },
            [&] { w.Equation(n.elevationTie, m.P_DROP, m.DP_ELV); });
    } else {
        w.Equation(n.tie, m.P_DROP, m.P_DROPR);
    }
    // The outlet mass density on the inlet's molar weight, and the erosion velocity
    // CERO_VEL / sqrt(RHOM_OUT) multiplied through.
    w.Group(firstGroup + 5);
    w.Equation(n.density, m.RHOM_OUT, m.RHO_OUT * m.MW);
    w.Group(firstGroup + 6);
    w.Equation(n.erosion, m.ERO_VEL * Sqrt(m.RHOM_OUT), h.CERO_VEL);
}

}  // namespace kestrel::pipe
