// The flow blocks that the lumped pipes (second and third version) write alike: the outlet
// composition, the plug-flow delay, and the volumetric flow and velocities with the signs of the
// velocities and Reynolds numbers. Each pipe names its statements, conditionals and call site, and
// writes the group of a one-group block before it.
#pragma once

#include "Lathe51/procedures.h"
#include "frame/expr/walk.h"
#include "frame/model/constants.h"
#include "models/pipe/parts/lumped_pipe_views.h"
#include "models/pipe/parts/pipe_calls.h"

namespace kestrel::pipe {

// The outlet composition is the inlet's, or with the plug-flow delay the inlet's delayed by the
// residence time; one statement per component.
struct OutletCompositionNames {
    const char* delayed;  // ZDELAY(c) = Z_OUT(c)
    const char* plain;    // Z_IN(c) = Z_OUT(c)
};

inline void OutletComposition(expr::Walk& w, const LumpedPipe& p, bool delay, const OutletCompositionNames& n) {
    using namespace expr;
    if (delay) {
        for (auto c : expr::Each(p.comps)) w.Equation(n.delayed, p.x.ZDELAY(c), p.x.Z_OUT(c));
    } else {
        for (auto c : expr::Each(p.comps)) w.Equation(n.plain, p.x.Z_IN(c), p.x.Z_OUT(c));
    }
}

struct PlugFlowDelayNames {
    CallName solutionMode;      // the host's solution mode
    const char* flowIf;         // the volumetric flow's magnitude above EPS
    const char* flowMagnitude;  //   FVOL_ABS = |FVOL|
    const char* flowFloor;      //   FVOL_ABS = EPS
    const char* modeIf;         // in solution mode 1
    const char* relaxed;        //   the cumulative volume decays
    const char* cumulative;     //   the cumulative volume grows by FVOL_ABS per hour
    const char* previous;       // VCUM_OLD, the cumulative volume TAU hours earlier
    const char* startIf;        // at the start
    const char* startFlow;      //   FVOL0 = FVOL_ABS
    const char* heldStartFlow;  //   FVOL0 = FVOL_ABS at time 0
    const char* windowIf;       // more than TAU hours have passed
    const char* window;         //   the volume passed in TAU hours is V
    const char* startFlowIf;    //   otherwise, a start flow above EPS
    const char* earlyWindow;    //     the time before the start counted at the start flow
    const char* noFlow;         //     TAU = V / EPS
    const char* composition;    // ZDELAY(c), the inlet composition TAU hours earlier
    const char* enthalpy;       // HDELAY, the inlet enthalpy TAU hours earlier
};

// The residence time TAU (hours) in which the volume passed equals the pipe's volume V, from the
// cumulative volume and its value TAU earlier; before TAU hours have passed, the start flow stands in
// for the volume that passed before the start. The inlet composition and enthalpy delayed by TAU.
inline void PlugFlowDelay(expr::Walk& w, const LumpedPipe& p, const PlugFlowDelayNames& n) {
    using namespace expr;
    const LumpedPipeStates& s = p.s;
    EQL_REALPARAMETER& eps = p.g.EPS;
    w.Call<EQLProc_PSOLMODE>(
        n.solutionMode.name, n.solutionMode.site, 0, [&](auto& b) { b.Argument(s.SOLMODE); }, 0);
    w.If(
        n.flowIf, Abs(s.FVOL) > eps, [&] { w.Equation(n.flowMagnitude, s.FVOL_ABS, Abs(s.FVOL)); },
        [&] { w.Equation(n.flowFloor, s.FVOL_ABS, eps); });
    w.If(
        n.modeIf, Abs(-1.0 + s.SOLMODE) < 1e-05, [&] { w.Equation(n.relaxed, s.VCUM.DERIVATIVE() + s.VCUM); },
        [&] { w.Equation(n.cumulative, s.VCUM.DERIVATIVE() * (3600 / s.TIMESCALER), s.FVOL_ABS); });
    w.Equation(n.previous, s.VCUM_OLD, Delay(s.VCUM, s.TAU * (3600 / s.TIMESCALER)));
    const auto elapsedHours = Time() * (kHoursPerSecond * s.TIMESCALER);
    w.If(
        n.startIf, elapsedHours < eps, [&] { w.Equation(n.startFlow, s.FVOL0, s.FVOL_ABS); },
        [&] { w.Equation(n.heldStartFlow, s.FVOL0, Delay(s.FVOL_ABS, Time())); });
    w.If(
        n.windowIf, elapsedHours > s.TAU, [&] { w.Equation(n.window, s.V + (s.VCUM_OLD - s.VCUM)); },
        [&] {
            w.If(
                n.startFlowIf, s.FVOL0 > eps,
                [&] { w.Equation(n.earlyWindow, s.V, s.VCUM - s.VCUM_OLD + s.FVOL0 * (s.TAU - elapsedHours)); },
                [&] { w.Equation(n.noFlow, s.TAU, s.V / eps); });
        });
    for (auto c : expr::Each(p.comps)) w.Equation(n.composition, p.x.ZDELAY(c), Delay(p.x.Z_IN(c), s.TAU * (3600 / s.TIMESCALER)));
    w.Equation(n.enthalpy, s.HDELAY, Delay(s.H_IN, s.TAU * (3600 / s.TIMESCALER)));
}

// The signed velocities and Reynolds numbers, each against its magnitude.
struct FlowSignNames {
    const char* VEL;
    const char* VEL_IN;
    const char* REYNO;
    const char* REYNO_IN;
};

struct FlowQuantityNames {
    const char* volumetric;      // FVOL at the outlet density
    const char* inletVelocity;   // VEL_IN at the inlet density
    const char* outletVelocity;  // VEL at the outlet density
    const char* signIf;          // reverse-flow mode: the inlet flow at least 0
    FlowSignNames forward;       //   the signed values are the magnitudes
    FlowSignNames backward;      //   they are the magnitudes' negatives
    FlowSignNames fixed;         // otherwise: the signed values are the magnitudes
};

// Groups firstGroup to firstGroup + 3: the volumetric flow at the outlet density, the velocities at
// the inlet and the outlet (all from the inlet molar flow), and the signed velocities and Reynolds
// numbers, which in reverse-flow mode take the sign of the inlet flow (0 counts as forward).
inline void FlowQuantities(expr::Walk& w, const LumpedPipe& p, bool reverseFlow, int firstGroup, const FlowQuantityNames& n) {
    using namespace expr;
    const LumpedPipeStates& s = p.s;
    const LumpedPipeCompositions& x = p.x;
    w.Group(firstGroup);
    w.Equation(n.volumetric, p.inletFlow, s.FVOL * s.RHO_OUT);
    w.Group(firstGroup + 1);
    w.Equation(n.inletVelocity, p.inletFlow, p.g.UCF1 * p.VEL_IN * (s.AREA_PIPE * s.RHO_IN));
    w.Group(firstGroup + 2);
    w.Equation(n.outletVelocity, p.inletFlow, p.g.UCF1 * p.VEL * (s.AREA_PIPE * s.RHO_OUT));
    w.Group(firstGroup + 3);
    auto same = [&](const FlowSignNames& k) {
        w.Equation(k.VEL, p.VEL, x.VEL_ABS);
        w.Equation(k.VEL_IN, p.VEL_IN, x.VEL_IN_ABS);
        w.Equation(k.REYNO, s.REYNO, s.REYNO_ABS);
        w.Equation(k.REYNO_IN, s.REYNO_IN, s.REYNO_IN_ABS);
    };
    if (!reverseFlow) {
        same(n.fixed);
        return;
    }
    w.If(
        n.signIf, p.inletFlow >= 0, [&] { same(n.forward); },
        [&] {
            w.Equation(n.backward.VEL, p.VEL + x.VEL_ABS);
            w.Equation(n.backward.VEL_IN, p.VEL_IN + x.VEL_IN_ABS);
            w.Equation(n.backward.REYNO, s.REYNO + s.REYNO_ABS);
            w.Equation(n.backward.REYNO_IN, s.REYNO_IN + s.REYNO_IN_ABS);
        });
}

}  // namespace kestrel::pipe
