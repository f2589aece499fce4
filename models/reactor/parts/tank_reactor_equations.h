// Equation blocks the two tank-reactor bases (EQL_REACTORBASE and EQL_REACTORBASE2) share: the duty
// of each heat-transfer law, the reactor pressure from the inlet less the pressure drop, the split
// of a two-phase outlet into its vapour and liquid draws, the plug flow's residence time and its
// delayed feed, the holdups of two liquids, and the call that gives a holdup's availability at the
// outlet and what overflows, and the vessel's shape. Each base names its own statements, call sites and groups; a block
// reads the members it needs as a struct of references made once by Of.
#pragma once

#include "frame/expr/walk.h"
#include "frame/frame.h"
#include "models/common/heat_duty.h"
#include "models/common/limited_duty.h"
#include "models/common/vessel_calls.h"
#include "models/reactor/parts/tank_reactor.h"

namespace kestrel::reactor {

using namespace kestrel::expr;

// ---- heat transfer ----

// What the heat-transfer laws read and write of a tank reactor.
struct HeatLaws {
    EQL_VarParam& Q;    // the reactor duty, heat added to the contents
    EQL_VarParam& QHT;  // what the surface transfers from a condensing or evaporating medium
    EQL_VarParam& QL;   // the medium's latent heat flow
    EQL_VarParam& T;    // the reactor temperature
    EQL_VarParam& T_MED;
    EQL_VarParam& UA;
    EQL_VarParam& TMED_IN;
    EQL_REALVARIABLE& TMED_OUT;
    EQL_VarParam& TNORM;
    EQL_VarParam& LMTD;
    EQL_VarParam& LMTDSPEC;
    EQL_VarParam& HEATCP;
    EQL_VarParam& FL_MED;
    EQL_VarParam& LAMBDA_HEAT;
    EQL_VarParam& MJ_TO_GJ;
    EQL_VarParam& EPS;
    EQL_VarParam& UCF6;
    EQL_VarParam& UCF18;
    common::MediumHoldup holdup;  // the dynamic medium's
    common::DutyLimits limits;    // "QR" cut back near the flowsheet's temperature limits
    HeatOption option;

    template <class Reactor>
    static HeatLaws Of(Reactor& r) {
        return {.Q = r.Q,
                .QHT = r.QHT,
                .QL = r.QL,
                .T = r.T,
                .T_MED = r.T_MED,
                .UA = r.UA,
                .TMED_IN = r.TMED_IN,
                .TMED_OUT = r.TMED_OUT,
                .TNORM = r.TNORM,
                .LMTD = r.LMTD,
                .LMTDSPEC = r.LMTDSPEC,
                .HEATCP = r.HEATCP,
                .FL_MED = r.FL_MED,
                .LAMBDA_HEAT = r.LAMBDA_HEAT,
                .MJ_TO_GJ = r.MJ_TO_GJ,
                .EPS = *r.EPS,
                .UCF6 = *r.UCF6,
                .UCF18 = *r.UCF18,
                .holdup = common::MediumHoldup::Of(r),
                .limits = common::DutyLimits::Of(r),
                .option = HeatOption::Of(r)};
    }
};

// The statements of the laws in the order the reactor numbers them, and the call sites of the two
// procedure calls.
struct HeatLawStatements {
    const char* limitedDuty;  // constant duty: the call, then the closed heat outlet
    int limitedDutySite;
    const char* outletCarriesNothing;
    const char* constantTemperature;
    const char* logMeanTransfer;
    const char* logMeanMedium;     // the medium gives up what the reactor takes
    const char* logMeanReference;  // the reference temperature
    const char* logMeanCall;       // the log mean temperature difference
    int logMeanSite;
    common::LatentTransferNames condensing;
    common::LatentTransferNames evaporating;
    common::DynamicMediumNames dynamic;  // the transfer, the medium holdup's balance
};

// The duty "Q" by the heat-transfer law `law`; "Adiabatic" or no law states nothing.
void HeatTransfer(Walk& w, const HeatLaws& h, HeatingOption law, const HeatLawStatements& n);

// ---- the vessel ----

// The vessel's shape as the geometry routines take it: its length, diameter, orientation and heads.
template <class Reactor>
common::Vessel VesselOf(Reactor& r) {
    return {.HT = r.L, .DIAM = r.DIAM, .ORIENTATION = r.VSTYPE, .H_TYPE = r.HTYPE};
}

// ---- pressure ----

// What the pressure statements read and write.
struct PressureDrop {
    EQL_VarParam& P;
    EQL_VarParam& PIN;
    EQL_VarParam& P_DROP;
    EQL_Variable& P_DROPR;
    EQL_VarParam& P_MIN;

    template <class Reactor>
    static PressureDrop Of(Reactor& r) {
        return {.P = r.P, .PIN = r.PIN, .P_DROP = r.P_DROP, .P_DROPR = r.P_DROPR, .P_MIN = *r.P_MIN};
    }
};

struct PressureStatements {
    const char* pressure;  // in group `pressureGroup`
    const char* ramp;      // one of these two in group `dropGroup`
    int rampSite;
    const char* tied;
    int pressureGroup;
    int dropGroup;
};

// "P" = "PIN" - "P_DROP"; a fixed specified drop, cut back as the pressure nears its lower limit,
// otherwise the drop equal to the specified one.
void Pressure(Walk& w, const PressureDrop& p, const PressureStatements& n);

// ---- the draws of a two-phase outlet ----

// What the draws read and write; `outflow` is the reactor's total outlet flow.
struct PhaseDraws {
    EQL_VarParam& outflow;
    EQL_VarParam& FV_OUT;
    EQL_VarParam& FL_OUT;
    EQL_VarParam& FV_OUTR;
    EQL_VarParam& FL_OUTR;
    EQL_VarParam& FML_OUT;
    EQL_VarParam& FML_OUTR;
    EQL_VarParam& MWL;
    EQL_VarParam& VF_OUT;
    EQL_VarParam& vapourAvailable;  // "AV"("VAPOR")
    EQL_VarParam& liquidAvailable;  // "AV"("LIQUID")
    bool pressureDriven;            // "PDRIVEN"

    template <class Reactor>
    static PhaseDraws Of(Reactor& r, EQL_VarParam& outflow) {
        return {.outflow = outflow,
                .FV_OUT = r.FV_OUT,
                .FL_OUT = r.FL_OUT,
                .FV_OUTR = r.FV_OUTR,
                .FL_OUTR = r.FL_OUTR,
                .FML_OUT = r.FML_OUT,
                .FML_OUTR = r.FML_OUTR,
                .MWL = r.MWL,
                .VF_OUT = r.VF_OUT,
                .vapourAvailable = r.AV("VAPOR"),
                .liquidAvailable = r.AV("LIQUID"),
                .pressureDriven = r.PDRIVEN.Logical()};
    }
};

struct DrawNames {
    const char* pressureDriven;  // the vapour's share of the outflow
    const char* liquid;
    const char* vapour;
    const char* liquidMass;
    const char* specifiedLiquidMass;
    const char* total;  // the outflow the sum of the draws
};

// The vapour and liquid draws, each scaled by the availability of its phase.
void VapourAndLiquidDraws(Walk& w, const PhaseDraws& d, const DrawNames& names);

// ---- the plug flow ----

// The members of a plug flow: the vessel, the volume passed through it, the residence time "TAU"
// in hours, and the feed state it delays.
struct PlugFlow {
    EQL_VarParam& V;
    EQL_VarParam& DIAM;
    EQL_VarParam& L;
    EQL_VarParam& PI;
    EQL_VarParam& SOLMODE;
    EQL_REALVARIABLE& VCUM;
    EQL_VarParam& VCUM_OLD;
    EQL_VarParam& FVOL;
    EQL_VarParam& FVOL0;
    EQL_VarParam& TAU;
    EQL_VarParam& TIMESCALER;
    EQL_VarParam& EPS;
    EQL_STRINGSET& components;
    EQL_ARRAY_S<EQL_MOLEFRACTION, EQL_MOLEFRACTION>& ZDELAY;
    EQL_ARRAY_S<EQL_MOLEFRACTION, EQL_MOLEFRACTION>& ZIN;
    EQL_VarParam& HDELAY;
    EQL_VarParam& HIN;

    template <class Reactor>
    static PlugFlow Of(Reactor& r) {
        return {.V = r.V,
                .DIAM = r.DIAM,
                .L = r.L,
                .PI = *r.PI,
                .SOLMODE = r.SOLMODE,
                .VCUM = r.VCUM,
                .VCUM_OLD = r.VCUM_OLD,
                .FVOL = r.FVOL,
                .FVOL0 = r.FVOL0,
                .TAU = r.TAU,
                .TIMESCALER = r.TIMESCALER,
                .EPS = *r.EPS,
                .components = *r.ComponentList(),
                .ZDELAY = r.ZDELAY,
                .ZIN = r.ZIN,
                .HDELAY = r.HDELAY,
                .HIN = r.HIN};
    }
};

// The statements of the residence time, in emission order, and the solution-mode call's site.
struct ResidenceNames {
    const char* volume;
    const char* solutionMode;
    int solutionModeSite;
    const char* modeIf;
    const char* relaxing;
    const char* integrating;
    const char* lagged;
    const char* initialFlow;
    const char* elapsedIf;
    const char* full;
    const char* fillingIf;
    const char* filling;
    const char* noFlow;
};

// The vessel volume from diameter and length; the volume passed through it ("VCUM", integrating
// "FVOL", relaxing towards zero in solution mode 1), its value one residence time ago and the flow
// of time zero; and the residence time: the vessel holds the volume passed during the last "TAU"
// hours, and before that much time has passed what has passed so far and the flow of time zero
// over the rest (with no flow then, "TAU" is "V" / "EPS").
void ResidenceTime(expr::Walk& w, const PlugFlow& p, const ResidenceNames& n);

struct DelayedFeedNames {
    const char* composition;  // per component
    const char* enthalpy;
};

// The feed's composition and molar enthalpy, one residence time late.
void DelayedFeed(expr::Walk& w, const PlugFlow& p, const DelayedFeedNames& names);

// The members of a holdup of two liquids without vapour.
struct TwoLiquids {
    EQL_VarParam& M;
    EQL_VarParam& ML1;
    EQL_VarParam& ML2;
    EQL_VarParam& LF1;
    EQL_VarParam& LF2;
    EQL_VarParam& RHOL1;
    EQL_VarParam& RHOL2;
    EQL_VarParam& VL;
    EQL_VarParam& VL1;
    EQL_VarParam& VL2;

    template <class Reactor>
    static TwoLiquids Of(Reactor& r) {
        return {.M = r.M,
                .ML1 = r.ML1,
                .ML2 = r.ML2,
                .LF1 = r.LF1,
                .LF2 = r.LF2,
                .RHOL1 = r.RHOL1,
                .RHOL2 = r.RHOL2,
                .VL = r.VL,
                .VL1 = r.VL1,
                .VL2 = r.VL2};
    }
};

struct TwoLiquidNames {
    const char* liquid1Volume;  // liquid 1's holdup from its density and volume
    const char* liquid2Volume;
    const char* liquid1Share;  // liquid 1's holdup from its fraction of the holdup
    const char* liquid2Share;
    const char* volume;  // the liquid volume the sum of the two
};

// Each liquid's holdup from its density and volume and from its fraction of the holdup; the liquid
// volume the sum of the two.
void EachLiquidHoldup(expr::Walk& w, const TwoLiquids& h, const TwoLiquidNames& names);

// A holdup measured by `measure` (form 0 a pressure, 1 a liquid volume) between `lower` and `upper`
// with their bands.
struct HoldupLimits {
    EQL_VarParam& measure;
    EQL_VarParam& lower;
    EQL_VarParam& upper;
    EQL_VarParam& lowerBand;
    EQL_VarParam& upperBand;
    int form;
};

// The pressure "P" between the flowsheet's limits "P_MIN" and "P_MAX", with their bands "DEL_PL" and
// "DEL_PU".
template <class Reactor>
HoldupLimits PressureLimits(Reactor& r) {
    return {.measure = r.P, .lower = *r.P_MIN, .upper = *r.P_MAX, .lowerBand = *r.DEL_PL, .upperBand = *r.DEL_PU, .form = 0};
}

// The volume `volume` between the heel "V_HEEL" and `upper`, with the margins "DEL_VL" and "DEL_VU".
template <class Reactor>
HoldupLimits VolumeLimits(Reactor& r, EQL_VarParam& volume, EQL_VarParam& upper) {
    return {.measure = volume, .lower = *r.V_HEEL, .upper = upper, .lowerBand = r.DEL_VL, .upperBand = r.DEL_VU, .form = 1};
}

// The call that gives the holdup's availability at the outlet and the flow that overflows, up to
// `flowLimit`.
void OverflowCall(expr::Walk& w, const char* name, int callSiteId, EQL_VarParam& flowLimit, const HoldupLimits& holdup,
                  EQL_VarParam& availability, EQL_VarParam& overflow);

}  // namespace kestrel::reactor
