/*
 * Puts a tank reactor's equations into a Walk: plug-flow residence time and delayed feed,
 * two-liquid holdups, overflow, heat duty, pressure and outlet draws. The functions keep no state
 * of their own and meet only through the model variables they are handed, so the TAU that
 * ResidenceTime settles is also the delay in DelayedFeed. An equation given a single expression
 * sets it to zero. A plain if or switch picks statements while the walk runs, whereas w.If hands
 * over both branches with a model condition.
 */
#include "models/reactor/parts/tank_reactor_equations.h"

#include "Lathe51/procedures.h"
#include "frame/model/constants.h"
#include "models/common/heater_outlets.h"
#include "procedures/holdup.h"

using namespace kestrel::expr;

namespace kestrel::reactor {

void ResidenceTime(Walk& w, const PlugFlow& p, const ResidenceNames& n) {
    w.Equation(n.volume, 4 * p.V, p.PI * p.DIAM * (p.DIAM * p.L));
    w.Call<EQLProc_PSOLMODE>(
        n.solutionMode, n.solutionModeSite, 0, [&](auto& b) { b.Argument(p.SOLMODE); }, 0);

    // With the derivative at zero, the first branch gives VCUM = 0, where the integrating one
    // would force FVOL to zero.
    w.If(
        n.modeIf, Abs(-1.0 + p.SOLMODE) < 1e-05, [&] { w.Equation(n.relaxing, p.VCUM.DERIVATIVE() + p.VCUM); },
        [&] { w.Equation(n.integrating, p.VCUM.DERIVATIVE() * (3600 / p.TIMESCALER), p.FVOL); });
    // TAU is in hours but the delay is in model time: with TIMESCALER 60, a TAU of 2 becomes 2 *
    // 60 = 120.
    w.Equation(n.lagged, p.VCUM_OLD, Delay(p.VCUM, p.TAU * (3600 / p.TIMESCALER)));
    // A delay as long as the elapsed time looks back to time zero.
    w.Equation(n.initialFlow, p.FVOL0, Delay(p.FVOL, Time()));

    const auto elapsedHours = Time() * (kHoursPerSecond * p.TIMESCALER);
    w.If(
        n.elapsedIf, elapsedHours > p.TAU, [&] { w.Equation(n.full, p.V + (p.VCUM_OLD - p.VCUM)); },
        [&] {
            // With V 10, FVOL0 5 and VCUM - VCUM_OLD 2.5 after 0.5 hours, 10 = 2.5 + 5 * (TAU -
            // 0.5) gives TAU = 2. The added term fades to zero as the elapsed time reaches TAU, so
            // the switch to the other equation brings no jump.
            w.If(
                n.fillingIf, p.FVOL0 > p.EPS, [&] { w.Equation(n.filling, p.V, p.VCUM - p.VCUM_OLD + p.FVOL0 * (p.TAU - elapsedHours)); },
                [&] { w.Equation(n.noFlow, p.TAU, p.V / p.EPS); });
        });
}

void DelayedFeed(Walk& w, const PlugFlow& p, const DelayedFeedNames& names) {
    for (auto c : Each(p.components)) w.Equation(names.composition, p.ZDELAY(c), Delay(p.ZIN(c), p.TAU * (3600 / p.TIMESCALER)));
    w.Equation(names.enthalpy, p.HDELAY, Delay(p.HIN, p.TAU * (3600 / p.TIMESCALER)));
}

void EachLiquidHoldup(Walk& w, const TwoLiquids& h, const TwoLiquidNames& names) {
    w.Equation(names.liquid1Volume, h.ML1, h.RHOL1 * h.VL1);
    w.Equation(names.liquid2Volume, h.ML2, h.RHOL2 * h.VL2);
    // Stating ML1 again from its fraction ties VL1 to M: M 10, LF1 0.4 and RHOL1 8 give ML1 4 and
    // VL1 0.5.
    w.Equation(names.liquid1Share, h.ML1, h.LF1 * h.M);
    w.Equation(names.liquid2Share, h.ML2, h.LF2 * h.M);
    w.Equation(names.volume, h.VL, h.VL1 + h.VL2);
}

void OverflowCall(Walk& w, const char* name, int callSiteId, EQL_VarParam& flowLimit, const HoldupLimits& holdup,
                  EQL_VarParam& availability, EQL_VarParam& overflow) {
    // Arguments go by position: both limits precede both bands, and the two results come last.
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

void HeatTransfer(Walk& w, const HeatLaws& h, HeatingOption law, const HeatLawStatements& n) {
    switch (law) {
        case HeatingOption::ConstantDuty:
            // The specified duty, cut back near the temperature limits; heat that only comes in
            // through the heat streams leaves the outlet heat port empty.
            common::LimitedDuty(w, h.limits, n.limitedDuty, n.limitedDutySite, h.Q);
            // HeatOptionSpecs frees QR on this same test, so the two must keep agreeing.
            if (h.option.HeatOnlyEnters()) w.Equation(n.outletCarriesNothing, h.option.OUT_HS.Q);
            break;
        case HeatingOption::ConstantTemperature: w.Equation(n.constantTemperature, h.Q, h.UA * h.UCF6 * (h.T_MED - h.T)); break;
        case HeatingOption::LMTD:
            // The medium gives up what the reactor takes; its flow no smaller than EPS.
            w.Equation(n.logMeanTransfer, h.Q, h.UA * h.UCF6 * h.LMTD);
            // Without the floor, zero medium flow would drop TMED_OUT from the balance and force Q
            // to zero.
            w.Equation(n.logMeanMedium, h.Q + Max(h.FL_MED, h.EPS) * h.HEATCP * (h.TMED_OUT - h.TMED_IN) / h.UCF18);
            w.Equation(n.logMeanReference, h.TNORM, h.T);
            // The reactor temperature goes in twice, as TNORM and as T, once beside each medium
            // temperature. The resulting LMTD feeds the transfer equation above.
            w.Call<EQLProc_PLMTD>(
                n.logMeanCall, n.logMeanSite, 0,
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
        case HeatingOption::Condensing:
            // Limited by the smaller of the transfer rate and the latent heat supplied.
            common::CondensingTransfer(w, h, h.T_MED, n.condensing);
            break;
        case HeatingOption::Evaporating:
            // The latent term is negative: limited by the larger of the two.
            common::EvaporatingTransfer(w, h, h.T_MED, n.evaporating);
            break;
        case HeatingOption::Dynamic:
            // The medium holdup with its own outlet temperature as a state.
            common::DynamicMediumTransfer(w, h, h.holdup, n.dynamic);
            break;
        case HeatingOption::Adiabatic:
        case HeatingOption::Other: break;  // "Adiabatic" or no law: no heat transfer
    }
}

void Pressure(Walk& w, const PressureDrop& p, const PressureStatements& n) {
    w.Group(n.pressureGroup);
    w.Equation(n.pressure, p.P + (p.P_DROP - p.PIN));
    w.Group(n.dropGroup);
    // If P_DROPR is not fixed, it merely reports P_DROP, which must then follow from P and PIN or
    // from another equation.
    if (p.P_DROPR.CurrSpec() == EQL_SpecType_Fixed) {
        common::PressureDropRamp(w, n.ramp, n.rampSite, p.P_DROPR, p.P, p.P_MIN, p.P_DROP);
    } else {
        w.Equation(n.tied, p.P_DROPR, p.P_DROP);
    }
}

void VapourAndLiquidDraws(Walk& w, const PhaseDraws& d, const DrawNames& names) {
    EQL_VarParam& vapour = d.vapourAvailable;
    EQL_VarParam& liquid = d.liquidAvailable;
    // For example, vapour 1, liquid 0.5 and VF_OUT 0.4 give 0.4 * 0.5 + 0.5 = 0.7 of the outflow.
    if (d.pressureDriven) {
        // The vapour takes its share of the outflow while both phases are there, all of it without
        // liquid, none without vapour.
        w.Equation(names.pressureDriven, d.FV_OUT, d.outflow * (d.VF_OUT * vapour * liquid + vapour * (2.0 - vapour - liquid)));
    } else {
        w.Equation(names.liquid, d.FL_OUT, d.FL_OUTR * liquid);
        w.Equation(names.vapour, d.FV_OUT, d.FV_OUTR * vapour);
        w.Equation(names.liquidMass, d.FML_OUT, d.FL_OUT * d.MWL);
        w.Equation(names.specifiedLiquidMass, d.FML_OUTR, d.FL_OUTR * d.MWL);
    }
    // When pressure driven, this leaves FL_OUT as the remainder; otherwise it adds the two draws
    // up to the outflow.
    w.Equation(names.total, d.outflow, d.FL_OUT + d.FV_OUT);
}

}  // namespace kestrel::reactor
