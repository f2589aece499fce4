// What the column stages share of their pressures: the hydrostatic head of the liquid over its
// outlet, and the pressure drop from the stage below, plain or corrected by a phase factor that the
// phase-factor routine gives.
#pragma once

#include "Lathe51/procedures.h"
#include "frame/expr/walk.h"

namespace kestrel::column {

// What the head statement reads of its model.
struct LiquidHead {
    EQL_VarParam& head;          // "PHEAD"
    EQL_VarParam& massDensity;   // "RHOML"
    EQL_VarParam& gravity;       // the flowsheet's "UEC1"
    EQL_VarParam& elevation;     // "VESHEAD", the outlet's elevation change
    EQL_VarParam& level;         // "LEVEL"
    EQL_VarParam& lengthFactor;  // the flowsheet's "UCF8"

    template <class M>
    static LiquidHead Of(M& m) {
        return {
            .head = m.PHEAD, .massDensity = m.RHOML, .gravity = *m.UEC1, .elevation = m.VESHEAD, .level = m.LEVEL, .lengthFactor = *m.UCF8};
    }
};

// rho g (elevation + level) as statement `withHead` where the outlet pressure includes the head;
// no head (`none`) otherwise.
struct LiquidHeadNames {
    const char* withHead;
    const char* none;
};
inline void LiquidHeadPressure(expr::Walk& w, const LiquidHead& m, bool included, const LiquidHeadNames& n) {
    using namespace expr;
    if (included) {
        w.Equation(n.withHead, m.head, m.massDensity * m.gravity * ((m.elevation + m.level) * m.lengthFactor));
    } else {
        w.Equation(n.none, m.head);
    }
}

// What the pressure-drop statements read of their model.
struct PressureDrop {
    EQL_VarParam& inletPressure;  // the vapour inlet's pressure
    EQL_VarParam& inletFlow;      // the vapour inlet's molar flow
    EQL_VarParam& pressure;       // "P"
    EQL_VarParam& difference;     // "P_DIFF"
    EQL_VarParam& phaseFactor;    // "F_FAC"
    EQL_VarParam& routineOutput;  // "ZFACTOR"

    template <class M, class Port>
    static PressureDrop Of(M& m, Port& vapourInlet) {
        return {.inletPressure = vapourInlet.P,
                .inletFlow = vapourInlet.F,
                .pressure = m.P,
                .difference = m.P_DIFF,
                .phaseFactor = m.F_FAC,
                .routineOutput = m.ZFACTOR};
    }
};

struct PressureDropNames {
    const char* plain;      // inlet pressure - P = P_DIFF
    const char* corrected;  // less the phase factor
    const char* routine;    // the phase-factor routine
    const char* unity;      // at which its output is 1
};

// The vapour inlet is P_DIFF above the stage; with a rating routine (hydraulics options other than
// 0 and 7) less the phase factor, at which the phase-factor routine gives 1 for the inlet's flow.
inline void PressureDropFromBelow(expr::Walk& w, const PressureDrop& m, int hydraulics, const PressureDropNames& n, int site) {
    using namespace expr;
    if (hydraulics == 0 || hydraulics == 7) {
        w.Equation(n.plain, m.inletPressure - m.pressure, m.difference);
        return;
    }
    w.Equation(n.corrected, m.inletPressure - m.pressure + (m.phaseFactor - m.difference));
    w.Call<EQLProc_PPHASEFAC>(
        n.routine, site, 0,
        [&](auto& b) {
            b.Argument(m.inletFlow);
            b.Argument(m.phaseFactor);
            b.Argument(m.routineOutput);
        },
        20);
    w.Equation(n.unity, -1.0 + m.routineOutput);
}

}  // namespace kestrel::column
