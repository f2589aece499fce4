/*
 * Writes equation blocks into the walk that a reactor base passes in, reaching the members through
 * structs of references and keeping no state here. ResidenceTime ties TAU to the volume
 * accumulated in VCUM, and DelayedFeed lags the feed by that same TAU. The holdup and overflow
 * blocks depend on neither.
 */
#include "models/reactor/tank_reactor_equations.h"

#include "Lathe51/procedures.h"
#include "procedures/holdup.h"

using namespace kestrel::expr;

namespace kestrel::reactor {

namespace {
// 1 / 3600 as the hours of one second.
constexpr double kHoursPerSecond = 0.0002777777777777778;
}  // namespace

void ResidenceTime(Walk& w, const PlugFlow& p, const ResidenceNames& n) {
    w.Equation(n.volume, 4 * p.V, p.PI * p.DIAM * (p.DIAM * p.L));
    w.Call<EQLProc_PSOLMODE>(
        n.solutionMode, n.solutionModeSite, 0, [&](auto& b) { b.Argument(p.SOLMODE); }, 0);

    w.If(
        n.modeIf, Abs(-1.0 + p.SOLMODE) < 1e-05, [&] { w.Equation(n.relaxing, p.VCUM.DERIVATIVE() + p.VCUM); },
        [&] { w.Equation(n.integrating, p.VCUM.DERIVATIVE() * (3600 / p.TIMESCALER), p.FVOL); });
    // TAU is in hours but the delay is in model time units, 3600 / TIMESCALER to the hour: with
    // TIMESCALER 60, a TAU of 0.5 gives 30.
    w.Equation(n.lagged, p.VCUM_OLD, Delay(p.VCUM, p.TAU * (3600 / p.TIMESCALER)));
    w.Equation(n.initialFlow, p.FVOL0, Delay(p.FVOL, Time()));

    const auto elapsedHours = Time() * (kHoursPerSecond * p.TIMESCALER);
    w.If(
        n.elapsedIf, elapsedHours > p.TAU, [&] { w.Equation(n.full, p.V + (p.VCUM_OLD - p.VCUM)); },
        [&] {
            // The flow of time zero stands in for the hours before the start: with V 10, a steady
            // flow of 5 and 0.5 hours elapsed, 10 = 2.5 + 5 * (TAU - 0.5) gives TAU 2. With no
            // such flow that term could not fix TAU.
            w.If(
                n.fillingIf, p.FVOL0 > p.EPS, [&] { w.Equation(n.filling, p.V, p.VCUM - p.VCUM_OLD + p.FVOL0 * (p.TAU - elapsedHours)); },
                [&] { w.Equation(n.noFlow, p.TAU, p.V / p.EPS); });
        });
}

void DelayedFeed(Walk& w, const PlugFlow& p, const char* composition, const char* enthalpy) {
    for (auto c : Each(p.components)) w.Equation(composition, p.ZDELAY(c), Delay(p.ZIN(c), p.TAU * (3600 / p.TIMESCALER)));
    w.Equation(enthalpy, p.HDELAY, Delay(p.HIN, p.TAU * (3600 / p.TIMESCALER)));
}

// Each mass is written twice, which links volume to fraction: M 10, LF1 0.4 and RHOL1 8 give ML1 4
// and VL1 0.5.
void TwoLiquidHoldups(Walk& w, const TwoLiquids& h, const char* const (&names)[5]) {
    w.Equation(names[0], h.ML1, h.RHOL1 * h.VL1);
    w.Equation(names[1], h.ML2, h.RHOL2 * h.VL2);
    w.Equation(names[2], h.ML1, h.LF1 * h.M);
    w.Equation(names[3], h.ML2, h.LF2 * h.M);
    w.Equation(names[4], h.VL, h.VL1 + h.VL2);
}

void OverflowCall(Walk& w, const char* name, int callSiteId, EQL_VarParam& flowLimit, const HoldupLimits& holdup,
                  EQL_VarParam& availability, EQL_VarParam& overflow) {
    w.Call<EQLProc_PCHAIRX>(
        name, callSiteId, 0,
        [&](auto& b) {
            b.Argument(1.0);
            b.Argument(holdup.measure);
            b.Argument(flowLimit);
            b.Argument(holdup.lower);
            b.Argument(holdup.upper);
            b.Argument(holdup.lowerBand);
            b.Argument(holdup.upperBand);
            b.Argument(holdup.form);
            b.Argument(availability);
            b.Argument(overflow);
        },
        5);
}

}  // namespace kestrel::reactor
