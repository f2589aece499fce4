// What the column's flow-through heaters (the pumparound and the thermosyphon reboiler) share of
// their process side: the liquid drawn in at "PUMPIN" is heated and flashed, and leaves split into
// the liquid at "LIQOUT" and the vapour at "VAPOUT". The overall flow, the outlets of a two-phase or
// a two-liquid flash, the outlets' temperatures and pressures, the enthalpy rise and the pressure
// drop are written once here; each heater names its statements and call sites.
#pragma once

#include "Lathe51/Lathe51.h"
#include "frame/expr/walk.h"
#include "frame/model/protocol.h"

namespace kestrel::common {

using MoleFractions = EQL_ARRAY_S<EQL_MOLEFRACTION, EQL_MOLEFRACTION>;

// What the statements read of a heater.
struct HeaterStreams {
    EQL_MATERIALPORT& PUMPIN;
    EQL_MATERIALPORT& LIQOUT;
    EQL_MATERIALPORT& VAPOUT;
    EQL_COMPONENTLISTNAME& comps;  // the heater's own component list
    EQL_VarParam& FT;              // the true flow of an electrolyte chemistry
    MoleFractions& ZT;             // the true composition
    EQL_ARRAY_S<EQL_FLOW_MOL_, EQL_FLOW_MOL_>& GEN;
    EQL_VarParam& LF;
    EQL_VarParam& VF;
    EQL_VarParam& LF1;
    EQL_VarParam& LF2;
    EQL_VarParam& BETA;  // liquid 1's share of the liquid
    MoleFractions& X;
    MoleFractions& X1;
    MoleFractions& X2;
    MoleFractions& Y;
    EQL_VarParam& HL;
    EQL_VarParam& HL1;
    EQL_VarParam& HL2;
    EQL_VarParam& HV;
    EQL_VarParam& RHOL;
    EQL_VarParam& RHOL1;
    EQL_VarParam& RHOL2;
    EQL_VarParam& RHOV;
    EQL_VarParam& H_DIFF;  // the rise in molar enthalpy
    EQL_VarParam& T;
    EQL_VarParam& P;
    EQL_VarParam& P_DROP;

    // Any heater with these members.
    template <class M>
    static HeaterStreams Of(M& m) {
        return {.PUMPIN = m.PUMPIN,
                .LIQOUT = m.LIQOUT,
                .VAPOUT = m.VAPOUT,
                .comps = *m.ComponentList(),
                .FT = m.FT,
                .ZT = m.ZT,
                .GEN = m.GEN,
                .LF = m.LF,
                .VF = m.VF,
                .LF1 = m.LF1,
                .LF2 = m.LF2,
                .BETA = m.BETA,
                .X = m.X,
                .X1 = m.X1,
                .X2 = m.X2,
                .Y = m.Y,
                .HL = m.HL,
                .HL1 = m.HL1,
                .HL2 = m.HL2,
                .HV = m.HV,
                .RHOL = m.RHOL,
                .RHOL1 = m.RHOL1,
                .RHOL2 = m.RHOL2,
                .RHOV = m.RHOV,
                .H_DIFF = m.H_DIFF,
                .T = m.T,
                .P = m.P,
                .P_DROP = m.P_DROP};
    }
};

// The statements of the overall flow.
struct OverallFlowNames {
    const char* apparent;    // on apparent components: what is drawn in leaves by the outlets
    const char* generation;  // on true components: the flow drawn in against the true flow "FT"
    const char* trueFlow;    // and the true flow leaves by the outlets
};

// What is drawn in leaves by the outlets: on apparent components in one statement; on true
// components the outlets carry the true flow "FT", of which the chemistry generates the share sum of
// "GEN".
void OverallFlow(expr::Walk& w, const HeaterStreams& h, bool apparent, const OverallFlowNames& n);

// 1 = port's molar volume times `density`.
void OutletVolume(expr::Walk& w, const char* name, EQL_MATERIALPORT& port, EQL_VarParam& density);

// The statements of the liquid outlet of a two-phase flash.
struct LiquidOutletNames {
    const char* drawFraction;
    const char* apparentFlow;     // the liquid fraction of the flow drawn in
    const char* trueFlow;         // the liquid fraction of the true flow
    const char* trueComposition;  // the true composition from the inlet's and the generation
    const char* composition;
    const char* enthalpy;
    const char* volume;
};

// The liquid outlet of a two-phase flash: its draw fraction 1, the liquid fraction of the flow (on
// true components of the true flow, with the true composition from the inlet's and the generation),
// the liquid's composition, enthalpy and density.
void LiquidOutlet(expr::Walk& w, const HeaterStreams& h, bool apparent, const LiquidOutletNames& n);

// The statements of the liquid outlet of a two-liquid flash.
struct MixedLiquidOutletNames {
    const char* liquidFraction;  // the sum of both liquids' fractions
    const char* drawFraction;
    const char* flow;
    const char* split;  // BETA = LF1 / LF, through the division routine
    int splitSite;      // its call site
    const char* composition;
    const char* enthalpy;
};

// The liquid outlet of a two-liquid flash: the liquid fraction the sum of both, the draw fraction 1,
// the liquid fraction of the flow, BETA = LF1 / LF through the division routine, and the
// composition and enthalpy of both liquids mixed by BETA.
void MixedLiquidOutlet(expr::Walk& w, const HeaterStreams& h, const MixedLiquidOutletNames& n);

// The molar density of both liquids mixed by BETA.
void MixedLiquidDensity(expr::Walk& w, const HeaterStreams& h, const char* name);

// The statements of the vapour outlet.
struct VapourOutletNames {
    const char* drawFraction;
    const char* composition;
    const char* enthalpy;
    const char* volume;
    const char* enthalpyRise;  // the outlets together carry the inlet's enthalpy raised by "H_DIFF"
};

// The vapour outlet: its draw fraction 1, the vapour's composition, enthalpy and density; then the
// outlets together carry the inlet's enthalpy raised by "H_DIFF".
void VapourOutlet(expr::Walk& w, const HeaterStreams& h, const VapourOutletNames& n);

// The statements of the outlets' conditions, one group each.
struct OutletConditionNames {
    const char* vapourPressure;  // the inlet's pressure less the drop
    const char* temperature;     // the heater's
    const char* pressure;        // the heater's
    const char* liquidTemperature;
    const char* liquidPressure;
};

// Both outlets at the heater's temperature and pressure, the inlet's pressure less the drop: one
// statement each in the groups from `firstGroup` on, in the order of the names.
void OutletConditions(expr::Walk& w, const HeaterStreams& h, int firstGroup, const OutletConditionNames& n);

// quotient = dividend / divisor, through the division routine at `site`.
void Divide(expr::Walk& w, const char* name, int site, EQL_VarParam& dividend, EQL_VarParam& divisor, EQL_VarParam& quotient);

// The pressure drop: the specified drop, ramped off as the pressure falls to the flowsheet's lowest.
void PressureDropRamp(expr::Walk& w, const char* name, int site, EQL_VarParam& specified, EQL_VarParam& pressure, EQL_VarParam& lowest,
                      EQL_VarParam& drop);

}  // namespace kestrel::common
