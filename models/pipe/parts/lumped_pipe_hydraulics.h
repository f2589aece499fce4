// The hydraulics that the lumped pipes (second and third version) share: the Reynolds numbers and
// friction factors at both ends, the pipe's pressure drop from the two pressure-drop elements' drops,
// and the erosion velocity (each pipe ties its elements itself). Each pipe names its statements and
// call sites and gives the first group of each block; the blocks read the shared member rows through
// views.
#pragma once

#include "frame/expr/walk.h"
#include "models/pipe/parts/lumped_pipe_views.h"
#include "models/pipe/parts/pipe_calls.h"

namespace kestrel::pipe {

// What the hydraulics read beside the shared rows: the signed velocities, the diameter and the
// erosion constant (externals), and the inlet flow and the two end pressures of the streams (the
// pipe's own end variables or its ports').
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

    // The streams' inlet flow and end pressures, as the pipe holds them.
    struct Streams {
        EQL_VarParam& IN_F_F;
        EQL_VarParam& IN_F_P;
        EQL_VarParam& OUT_P_P;
    };

    template <class Pipe>
    static LumpedPipeHydraulics Of(Pipe& m, const LumpedPipeStates& s, const LumpedPipeCompositions& c, const Streams& streams) {
        return {.s = s,
                .c = c,
                .VEL_IN = m.VEL_IN,
                .VEL = m.VEL,
                .DIAM = *m.DIAM,
                .CERO_VEL = *m.CERO_VEL,
                .IN_F_F = streams.IN_F_F,
                .IN_F_P = streams.IN_F_P,
                .OUT_P_P = streams.OUT_P_P};
    }
};

struct FrictionNames {
    const char* reynoldsIn;
    const char* reynoldsOut;
    CallName frictionIn;
    CallName frictionOut;
};

// From `firstGroup` on, a group each: the two Reynolds numbers and the two friction factors.
inline void Friction(expr::Walk& w, const LumpedPipeHydraulics& h, int firstGroup, const FrictionNames& n) {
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
    FrictionFactor(w, n.frictionIn.name, n.frictionIn.site, m.REYNO_IN_ABS, m.RELRUF, m.FTP_IN);
    w.Group(firstGroup + 3);
    FrictionFactor(w, n.frictionOut.name, n.frictionOut.site, m.REYNO_ABS, m.RELRUF, m.FTP);
}

// The drops of the whole pipe at the inlet's and at the outlet's state.
struct DropTotalNames {
    const char *in, *out;
};

// The pipe's drop in parts: friction, acceleration, elevation.
struct DropPartNames {
    const char *FR, *ACC, *ELV;
};

struct PressureDropNames {
    const char* ports;             // the outlet pressure: the inlet's less the drop
    const char* totalsIf;          // reverse-flow mode: the totals under the sign of the inlet flow,
    DropTotalNames forwardTotals;  // forward
    DropTotalNames reverseTotals;  // and reverse
    DropTotalNames totals;         // otherwise
    const char* mean;              // the pipe's drop
    const char* partsIf;           // reverse-flow mode: its parts under the sign of the inlet flow,
    DropPartNames forwardParts;    // forward
    DropPartNames reverseParts;    // and reverse
    DropPartNames parts;           // otherwise
    const char* reverseTie;        // reverse-flow mode: the drop is the ports'
    const char* elevationIf;       // pressure driven without reverse flow: the ports' or the elevation drop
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
                w.Equation(n.forwardTotals.in, m.PDROP1, m.DP_FR_IN + m.DP_ELV_IN + m.DP_ACC_IN);
                w.Equation(n.forwardTotals.out, m.PDROP2, m.DP_FR_OUT + m.DP_ELV_OUT + m.DP_ACC_OUT);
            },
            [&] {
                w.Equation(n.reverseTotals.in, -(m.PDROP1 + (m.DP_FR_IN - m.DP_ELV_IN + m.DP_ACC_IN)));
                w.Equation(n.reverseTotals.out, -(m.PDROP2 + (m.DP_FR_OUT - m.DP_ELV_OUT + m.DP_ACC_OUT)));
            });
    } else {
        w.Equation(n.totals.in, m.PDROP1, m.DP_FR_IN + m.DP_ELV_IN + m.DP_ACC_IN);
        w.Equation(n.totals.out, m.PDROP2, m.DP_FR_OUT + m.DP_ELV_OUT + m.DP_ACC_OUT);
    }
    // The pipe's drop and its parts: the means of the two ends'.
    w.Group(firstGroup + 2);
    w.Equation(n.mean, m.P_DROP, 0.5 * (m.PDROP1 + m.PDROP2));
    w.Group(firstGroup + 3);
    if (reverseFlow) {
        w.If(
            n.partsIf, h.IN_F_F >= 0,
            [&] {
                w.Equation(n.forwardParts.FR, m.DP_FR, 0.5 * (m.DP_FR_IN + m.DP_FR_OUT));
                w.Equation(n.forwardParts.ACC, m.DP_ACC, 0.5 * (m.DP_ACC_IN + m.DP_ACC_OUT));
                w.Equation(n.forwardParts.ELV, m.DP_ELV, 0.5 * (m.DP_ELV_IN + m.DP_ELV_OUT));
            },
            [&] {
                w.Equation(n.reverseParts.FR, m.DP_FR + 0.5 * (m.DP_FR_IN + m.DP_FR_OUT));
                w.Equation(n.reverseParts.ACC, m.DP_ACC + 0.5 * (m.DP_ACC_IN + m.DP_ACC_OUT));
                w.Equation(n.reverseParts.ELV, m.DP_ELV, 0.5 * (m.DP_ELV_IN + m.DP_ELV_OUT));
            });
    } else {
        w.Equation(n.parts.FR, m.DP_FR, 0.5 * (m.DP_FR_IN + m.DP_FR_OUT));
        w.Equation(n.parts.ACC, m.DP_ACC, 0.5 * (m.DP_ACC_IN + m.DP_ACC_OUT));
        w.Equation(n.parts.ELV, m.DP_ELV, 0.5 * (m.DP_ELV_IN + m.DP_ELV_OUT));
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
