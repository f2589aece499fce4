/*
 * Writes the process-side equations of a heater whose inlet flow leaves as liquid and vapour.
 * Flows, compositions and enthalpies of the outlets are tied to the flash results, and pressure
 * runs from the inlet through the drop to the vapour outlet, which the heater and the liquid
 * outlet then follow. A second liquid phase enters through BETA, which weights the mixed
 * composition, enthalpy and density.
 */
#include "models/common/heater_outlets.h"

#include "procedures/arithmetic.h"
#include "procedures/specification.h"

using namespace kestrel::expr;

namespace kestrel::common {

void OverallFlow(Walk& w, const HeaterStreams& h, bool apparent, const OverallFlowNames& n) {
    if (apparent) {
        w.Equation(n.apparent, h.PUMPIN.F, h.VAPOUT.F + h.LIQOUT.F);
        return;
    }
    // GEN is per unit of true flow: with FT at 100 and GEN summing to 0.02, the inlet flow is 98.
    w.Equation(n.generation, h.PUMPIN.F, h.FT * (1.0 - Sigma(h.comps, h.GEN)));
    w.Equation(n.trueFlow, h.FT, h.VAPOUT.F + h.LIQOUT.F);
}

void OutletVolume(Walk& w, const char* name, EQL_MATERIALPORT& port, EQL_VarParam& density) { w.Equation(name, 1.0, port.V * density); }

void LiquidOutlet(Walk& w, const HeaterStreams& h, bool apparent, const LiquidOutletNames& n) {
    w.Equation(n.drawFraction, -1.0 + h.LIQOUT.FRAC);
    if (apparent) {
        w.Equation(n.apparentFlow, h.LIQOUT.F, h.LF * h.PUMPIN.F);
    } else {
        w.Equation(n.trueFlow, h.LIQOUT.F, h.LF * h.FT);
        // Only components in both the port's list and the heater's get a statement, so neither
        // side is indexed by a component it lacks.
        for (auto i : Intersect(*h.PUMPIN.ComponentList(), h.comps))
            w.Equation(n.trueComposition, h.PUMPIN.F * h.PUMPIN.Z(i), h.FT * (h.ZT(i) - h.GEN(i)));
    }
    for (auto i : Intersect(*h.LIQOUT.ComponentList(), h.comps)) w.Equation(n.composition, h.LIQOUT.Z(i), h.X(i));
    w.Equation(n.enthalpy, h.LIQOUT.H, h.HL);
    OutletVolume(w, n.volume, h.LIQOUT, h.RHOL);
}

// The flow is taken from PUMPIN.F, with no branch for true components as in LiquidOutlet. LF1 at
// 0.3 and LF2 at 0.1 give LF 0.4 and BETA 0.75.
void MixedLiquidOutlet(Walk& w, const HeaterStreams& h, const MixedLiquidOutletNames& n) {
    w.Equation(n.liquidFraction, h.LF, h.LF1 + h.LF2);
    w.Equation(n.drawFraction, -1.0 + h.LIQOUT.FRAC);
    w.Equation(n.flow, h.LIQOUT.F, h.LF * h.PUMPIN.F);
    Divide(w, n.split, n.splitSite, h.LF1, h.LF, h.BETA);
    for (auto i : Intersect(*h.LIQOUT.ComponentList(), h.comps))
        w.Equation(n.composition, h.LIQOUT.Z(i), h.BETA * h.X1(i) + (1 - h.BETA) * h.X2(i));
    w.Equation(n.enthalpy, h.LIQOUT.H, h.BETA * h.HL1 + (1 - h.BETA) * h.HL2);
}

// Molar volumes are averaged, not densities: at BETA 0.5, densities of 10 and 20 give 1 / 0.075,
// about 13.3, rather than 15.
void MixedLiquidDensity(Walk& w, const HeaterStreams& h, const char* name) {
    w.Equation(name, 1.0, h.RHOL * (h.BETA / h.RHOL1 + (1.0 - h.BETA) / h.RHOL2));
}

void VapourOutlet(Walk& w, const HeaterStreams& h, const VapourOutletNames& n) {
    w.Equation(n.drawFraction, -1.0 + h.VAPOUT.FRAC);
    for (auto i : Intersect(*h.VAPOUT.ComponentList(), h.comps)) w.Equation(n.composition, h.VAPOUT.Z(i), h.Y(i));
    w.Equation(n.enthalpy, h.VAPOUT.H, h.HV);
    OutletVolume(w, n.volume, h.VAPOUT, h.RHOV);
    // Written as a residual: LF * LIQOUT.H + VF * VAPOUT.H equals PUMPIN.H + H_DIFF. It reads the
    // liquid port's enthalpy, which the liquid outlet's own statements tie to the flash.
    w.Equation(n.enthalpyRise, h.PUMPIN.H - h.LF * h.LIQOUT.H - h.VF * h.VAPOUT.H + h.H_DIFF);
}

// Takes five consecutive group numbers, so a firstGroup of 3 uses 3 to 7, and the last one stays
// selected on return.
void OutletConditions(Walk& w, const HeaterStreams& h, int firstGroup, const OutletConditionNames& n) {
    w.Group(firstGroup);
    w.Equation(n.vapourPressure, h.VAPOUT.P + (h.P_DROP - h.PUMPIN.P));
    w.Group(firstGroup + 1);
    w.Equation(n.temperature, h.T, h.VAPOUT.T);
    w.Group(firstGroup + 2);
    w.Equation(n.pressure, h.P, h.VAPOUT.P);
    w.Group(firstGroup + 3);
    w.Equation(n.liquidTemperature, h.LIQOUT.T, h.VAPOUT.T);
    w.Group(firstGroup + 4);
    w.Equation(n.liquidPressure, h.LIQOUT.P, h.VAPOUT.P);
}

void Divide(Walk& w, const char* name, int site, EQL_VarParam& dividend, EQL_VarParam& divisor, EQL_VarParam& quotient) {
    w.Call<EQLProc_PDIVIDE>(
        name, site, 0,
        [&](auto& b) {
            // The routine receives its arguments by position, the result last.
            b.Argument(dividend);
            b.Argument(divisor);
            b.Argument(quotient);
        },
        20);
}

void PressureDropRamp(Walk& w, const char* name, int site, EQL_VarParam& specified, EQL_VarParam& pressure, EQL_VarParam& lowest,
                      EQL_VarParam& drop) {
    w.Call<EQLProc_PMINRAMP>(
        name, site, 0,
        [&](auto& b) {
            b.Argument(specified);
            b.Argument(pressure);
            b.Argument(lowest);
            b.Argument(drop);
        },
        0);
}

}  // namespace kestrel::common
