// Equation blocks the two tank-reactor bases (EQL_REACTORBASE and EQL_REACTORBASE2) share: the duty
// of each heat-transfer law, the reactor pressure from the inlet less the pressure drop, and the
// split of a two-phase outlet into its vapour and liquid draws. Each base names its own statements,
// call sites and groups; a block reads the members it needs as a struct of references made once by
// Of.
#pragma once

#include "Lathe51/procedures.h"
#include "frame/expr/walk.h"
#include "models/column/column_heat_equations.h"
#include "models/column/limited_duty.h"
#include "models/reactor/tank_reactor.h"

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
    EQL_VarParam& MASS_MED;
    EQL_VarParam& LAMBDA_HEAT;
    EQL_VarParam& MJ_TO_GJ;
    EQL_VarParam& TIMESCALER;
    EQL_VarParam& EPS;
    EQL_VarParam& UCF6;
    EQL_VarParam& UCF18;
    column::DutyLimits limits;  // "QR" cut back near the flowsheet's temperature limits
    HeatOption option;

    template <class Reactor>
    static HeatLaws Of(Reactor& r) {
        return {r.Q,
                r.QHT,
                r.QL,
                r.T,
                r.T_MED,
                r.UA,
                r.TMED_IN,
                r.TMED_OUT,
                r.TNORM,
                r.LMTD,
                r.LMTDSPEC,
                r.HEATCP,
                r.FL_MED,
                r.MASS_MED,
                r.LAMBDA_HEAT,
                r.MJ_TO_GJ,
                r.TIMESCALER,
                *r.EPS,
                *r.UCF6,
                *r.UCF18,
                column::DutyLimits::Of(r),
                HeatOption::Of(r)};
    }
};

// The statements of the laws in the order the reactor numbers them, and the call sites of the two
// procedure calls.
struct HeatLawStatements {
    const char* limitedDuty;  // constant duty: the call, then the closed heat outlet
    int limitedDutySite;
    const char* outletCarriesNothing;
    const char* constantTemperature;
    const char* logMean[4];  // the transfer, the medium, the reference temperature, the call
    int logMeanSite;
    const char* condensing[3];   // the transfer, the latent heat, the duty
    const char* evaporating[3];  // the same
    const char* dynamic[2];      // the transfer, the medium holdup
};

// The duty "Q" by the heat-transfer law `law`; "Adiabatic" or no law states nothing.
inline void HeatTransfer(Walk& w, const HeatLaws& h, HeatLaw law, const HeatLawStatements& n) {
    switch (law) {
        case HeatLaw::ConstantDuty:
            // The specified duty, cut back near the temperature limits; heat that only comes in
            // through the heat streams leaves the outlet heat port empty.
            column::LimitedDuty(w, h.limits, n.limitedDuty, n.limitedDutySite, h.Q);
            if (h.option.HeatOnlyEnters()) w.Equation(n.outletCarriesNothing, h.option.OUT_HS.Q);
            break;
        case HeatLaw::ConstantTemperature: w.Equation(n.constantTemperature, h.Q, h.UA * h.UCF6 * (h.T_MED - h.T)); break;
        case HeatLaw::LMTD:
            // The medium gives up what the reactor takes; its flow no smaller than EPS.
            w.Equation(n.logMean[0], h.Q, h.UA * h.UCF6 * h.LMTD);
            w.Equation(n.logMean[1], h.Q + Max(h.FL_MED, h.EPS) * h.HEATCP * (h.TMED_OUT - h.TMED_IN) / h.UCF18);
            w.Equation(n.logMean[2], h.TNORM, h.T);
            w.Call<EQLProc_PLMTD>(
                n.logMean[3], n.logMeanSite, 0,
                [&](auto& b) {
                    b.Argument(h.TNORM);
                    b.Argument(h.TMED_IN);
                    b.Argument(h.T);
                    b.Argument(h.TMED_OUT);
                    b.Argument(h.LMTDSPEC);
                    b.Argument(h.LMTD);
                },
                20);
            break;
        case HeatLaw::Condensing:
            // Limited by the smaller of the transfer rate and the latent heat supplied.
            w.Equation(n.condensing[0], h.QHT, h.UA * h.UCF6 * (h.T_MED - h.T));
            w.Equation(n.condensing[1], h.QL, h.FL_MED * h.LAMBDA_HEAT * h.MJ_TO_GJ);
            w.Equation(n.condensing[2], h.Q, Min(h.QHT, h.QL));
            break;
        case HeatLaw::Evaporating:
            // The latent term is negative: limited by the larger of the two.
            w.Equation(n.evaporating[0], h.QHT, h.UA * h.UCF6 * (h.T_MED - h.T));
            w.Equation(n.evaporating[1], h.QL + h.FL_MED * h.LAMBDA_HEAT * h.MJ_TO_GJ);
            w.Equation(n.evaporating[2], h.Q, Max(h.QHT, h.QL));
            break;
        case HeatLaw::Dynamic:
            // The medium holdup with its own outlet temperature as a state.
            w.Equation(n.dynamic[0], h.Q, h.UA * h.UCF6 * (h.TMED_OUT - h.T));
            w.Equation(n.dynamic[1], h.MASS_MED * h.HEATCP * (h.TMED_OUT.DERIVATIVE() * (3600 / h.TIMESCALER)) / h.UCF18 +
                                         (h.Q - h.FL_MED * h.HEATCP * (h.TMED_IN - h.TMED_OUT) / h.UCF18));
            break;
        case HeatLaw::Other: break;  // "Adiabatic" or no law: no heat transfer
    }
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
        return {r.P, r.PIN, r.P_DROP, r.P_DROPR, *r.P_MIN};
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
inline void Pressure(Walk& w, const PressureDrop& p, const PressureStatements& n) {
    w.Group(n.pressureGroup);
    w.Equation(n.pressure, p.P + (p.P_DROP - p.PIN));
    w.Group(n.dropGroup);
    if (p.P_DROPR.CurrSpec() == EQL_SpecType_Fixed) {
        w.Call<EQLProc_PMINRAMP>(
            n.ramp, n.rampSite, 0,
            [&](auto& b) {
                b.Argument(p.P_DROPR);
                b.Argument(p.P);
                b.Argument(p.P_MIN);
                b.Argument(p.P_DROP);
            },
            0);
    } else {
        w.Equation(n.tied, p.P_DROPR, p.P_DROP);
    }
}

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
        return {outflow,    r.FV_OUT, r.FL_OUT, r.FV_OUTR,     r.FL_OUTR,      r.FML_OUT,
                r.FML_OUTR, r.MWL,    r.VF_OUT, r.AV("VAPOR"), r.AV("LIQUID"), r.PDRIVEN.Logical()};
    }
};

// The vapour and liquid draws, each scaled by the availability of its phase; the names in order
// (the pressure-driven vapour draw, the liquid draw, the vapour draw, the two mass flows, the sum).
inline void VapourAndLiquidDraws(Walk& w, const PhaseDraws& d, const char* const (&names)[6]) {
    EQL_VarParam& vapour = d.vapourAvailable;
    EQL_VarParam& liquid = d.liquidAvailable;
    if (d.pressureDriven) {
        // The vapour takes its share of the outflow while both phases are there, all of it without
        // liquid, none without vapour.
        w.Equation(names[0], d.FV_OUT, d.outflow * (d.VF_OUT * vapour * liquid + vapour * (2.0 - vapour - liquid)));
    } else {
        w.Equation(names[1], d.FL_OUT, d.FL_OUTR * liquid);
        w.Equation(names[2], d.FV_OUT, d.FV_OUTR * vapour);
        w.Equation(names[3], d.FML_OUT, d.FL_OUT * d.MWL);
        w.Equation(names[4], d.FML_OUTR, d.FL_OUTR * d.MWL);
    }
    w.Equation(names[5], d.outflow, d.FL_OUT + d.FV_OUT);
}

}  // namespace kestrel::reactor
