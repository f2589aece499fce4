// The duty laws the column's heat exchangers share (the stage's heating and the condensers): a
// specified duty limited near the temperature limits, a medium at a constant temperature, the
// log-mean temperature difference against a medium's sensible heat, an evaporating medium, and the
// heat ports that carry the duty. Each model names its own statements and call sites; a null name
// for the heat ports leaves them out (a model that ties them only while its outlet is connected).
#pragma once

#include "Lathe51/procedures.h"
#include "frame/expr/walk.h"
#include "frame/helpers/helpers.h"
#include "models/common/exchanger_coefficient.h"
#include "models/common/heat_ports.h"
#include "models/common/limited_duty.h"

namespace kestrel::common {

using namespace kestrel::expr;

// What the duty laws read and write of a model.
struct HeatExchange {
    EQL_VarParam& QR;  // the specified duty
    EQL_VarParam& Q;   // the actual duty, heat added to the process
    EQL_VarParam& QHT;
    EQL_VarParam& QL;
    EQL_VarParam& T;  // the process temperature
    EQL_VarParam& TMED;
    EQL_VarParam& TMED_IN;
    EQL_VarParam& TMED_OUT;
    EQL_VarParam& UA;
    EQL_VarParam& LMTD;
    EQL_VarParam& LMTDFLOWDIR;
    EQL_VarParam& HEATCP;
    EQL_VarParam& FL_MED;
    EQL_VarParam& LAMBDA_HEAT;
    EQL_VarParam& MJ_TO_GJ;
    EQL_VarParam& EPS;
    EQL_VarParam& T_MIN;
    EQL_VarParam& T_MAX;
    EQL_VarParam& DELTA_T;
    EQL_VarParam& UCF6;
    EQL_VarParam& UCF18;
    EQL_HEATPORT& OUT_HS;
    HeatInlet IN_HS;

    // What the specified duty is cut back by near the temperature limits (LimitedDuty).
    DutyLimits Limits() const { return {.specified = QR, .temperature = T, .lowest = T_MIN, .highest = T_MAX, .band = DELTA_T}; }

    // Any model with these members and links.
    template <class M>
    static HeatExchange Of(M& m) {
        return Of(m, m.T);
    }
    // The same with the process at `processT` (a subcooled liquid's temperature, say) instead of "T".
    template <class M>
    static HeatExchange Of(M& m, EQL_VarParam& processT) {
        return {.QR = m.QR,
                .Q = m.Q,
                .QHT = m.QHT,
                .QL = m.QL,
                .T = processT,
                .TMED = m.TMED,
                .TMED_IN = m.TMED_IN,
                .TMED_OUT = m.TMED_OUT,
                .UA = m.UA,
                .LMTD = m.LMTD,
                .LMTDFLOWDIR = m.LMTDFLOWDIR,
                .HEATCP = m.HEATCP,
                .FL_MED = m.FL_MED,
                .LAMBDA_HEAT = m.LAMBDA_HEAT,
                .MJ_TO_GJ = m.MJ_TO_GJ,
                .EPS = *m.EPS,
                .T_MIN = *m.T_MIN,
                .T_MAX = *m.T_MAX,
                .DELTA_T = *m.DELTA_T,
                .UCF6 = *m.UCF6,
                .UCF18 = *m.UCF18,
                .OUT_HS = m.OUT_HS,
                .IN_HS = m.IN_HS};
    }
};

// The statements of a medium at a constant temperature.
struct ConstantTemperatureNames {
    const char* specified;  // the duty the specified one
    const char* transfer;   // the duty through UA
    const char* ports;      // the heat ports
};

// A medium at the constant temperature TMED: the duty through UA. A model whose heat ports balance
// only while the outlet is connected passes `ports` false when it is not.
inline void ConstantTemperatureDuty(Walk& w, const HeatExchange& h, const ConstantTemperatureNames& n, bool ports = true) {
    w.Equation(n.specified, h.QR, h.Q);
    w.Equation(n.transfer, h.Q, h.UA * h.UCF6 * (h.TMED - h.T));
    if (ports && n.ports != nullptr) HeatPortBalance(w, n.ports, h.OUT_HS, h.IN_HS, h.Q);
}

// The temperatures of two streams at both ends of an exchange: the first stream's and the second's
// at one end, then at the other.
struct EndTemperatures {
    EQL_VarParam& first1;
    EQL_VarParam& second1;
    EQL_VarParam& first2;
    EQL_VarParam& second2;
};

// `lmtd`, the log-mean temperature difference of the two streams, through the log-mean routine at
// call site `site`: the second stream's temperature less the first's at each end, the ends paired as
// `pairing` says ("Cocurrent" or "Countercurrent", a text or a parameter holding one).
template <class Pairing>
void LogMeanDifference(Walk& w, const char* name, int site, const EndTemperatures& t, Pairing&& pairing, EQL_VarParam& lmtd) {
    w.Call<EQLProc_PLMTD>(
        name, site, 0,
        [&](auto& b) {
            b.Argument(t.first1);
            b.Argument(t.second1);
            b.Argument(t.first2);
            b.Argument(t.second2);
            b.Argument(pairing);
            b.Argument(lmtd);
        },
        20);
}

// The statements of the log-mean law.
struct LogMeanNames {
    const char* specified;  // the duty the specified one
    const char* transfer;   // the duty through UA and the log-mean difference
    const char* medium;     // the medium's sensible heat
    const char* logMean;    // the call of the log-mean difference
    int site;               // its call site
    const char* ports;      // the heat ports (unused when `ports` is false)
};

// The process from `processIn` to `processOut` against a medium from TMED_IN to TMED_OUT: the duty
// through UA and the log-mean temperature difference, and the medium's sensible heat (its flow no
// smaller than EPS).
inline void LogMeanDuty(Walk& w, const HeatExchange& h, const LogMeanNames& n, EQL_VarParam& processIn, EQL_VarParam& processOut,
                        bool ports = true) {
    w.Equation(n.specified, h.QR, h.Q);
    w.Equation(n.transfer, h.Q, h.UA * h.UCF6 * h.LMTD);
    w.Equation(n.medium, h.Q, Max(h.FL_MED, h.EPS) * h.HEATCP * (h.TMED_IN - h.TMED_OUT) / h.UCF18);
    LogMeanDifference(w, n.logMean, n.site, {.first1 = processIn, .second1 = h.TMED_IN, .first2 = processOut, .second2 = h.TMED_OUT},
                      h.LMTDFLOWDIR, h.LMTD);
    if (ports && n.ports != nullptr) HeatPortBalance(w, n.ports, h.OUT_HS, h.IN_HS, h.Q);
}

// The medium's holdup, for a medium that is a well-mixed volume at its outlet temperature. (Its
// warming is the derivative of a member, not a member: no view of a block.)
struct MediumHoldup {
    EQL_VarParam& mass;        // "MASS_MED"
    EQL_Derivative& warming;   // the time derivative of "TMED_OUT"
    EQL_VarParam& timeScaler;  // "TIMESCALER", the host's time unit in seconds

    template <class M>
    static MediumHoldup Of(M& m) {
        return {.mass = m.MASS_MED, .warming = m.TMED_OUT.DERIVATIVE(), .timeScaler = m.TIMESCALER};
    }
};

// The transfer laws of a medium, for any struct of references with the members they read (Q, QHT,
// QL, T, UA, UCF6, FL_MED, LAMBDA_HEAT, MJ_TO_GJ; the dynamic one HEATCP, TMED_IN, TMED_OUT,
// UCF18): HeatExchange here, and the tank reactors' heat laws.

// The statements of a condensing or an evaporating medium.
struct LatentTransferNames {
    const char* transfer;  // what the surface transfers
    const char* latent;    // what the medium gives up (or takes) changing phase completely
    const char* duty;      // the duty, the smaller (or the larger) of the two
};

// A condensing medium at `medium`: what the surface transfers, what the medium gives up condensing
// completely, and the duty the smaller of the two.
template <class H>
void CondensingTransfer(Walk& w, const H& h, EQL_VarParam& medium, const LatentTransferNames& n) {
    w.Equation(n.transfer, h.QHT, h.UA * h.UCF6 * (medium - h.T));
    w.Equation(n.latent, h.QL, h.FL_MED * h.LAMBDA_HEAT * h.MJ_TO_GJ);
    w.Equation(n.duty, h.Q, Min(h.QHT, h.QL));
}

// An evaporating medium at `medium`: the medium takes its latent heat, QL is negative, and the duty
// is the larger of what the surface transfers and what the medium can take.
template <class H>
void EvaporatingTransfer(Walk& w, const H& h, EQL_VarParam& medium, const LatentTransferNames& n) {
    w.Equation(n.transfer, h.QHT, h.UA * h.UCF6 * (medium - h.T));
    w.Equation(n.latent, h.QL + h.FL_MED * h.LAMBDA_HEAT * h.MJ_TO_GJ);
    w.Equation(n.duty, h.Q, Max(h.QHT, h.QL));
}

// The statements of a medium held at its outlet temperature.
struct DynamicMediumNames {
    const char* transfer;  // the duty through UA from the outlet temperature
    const char* balance;   // the medium's heat balance
};

// A medium held at TMED_OUT and fed at TMED_IN: the duty through UA from the outlet temperature,
// and the medium's heat balance, its accumulation per hour against what its flow brings less the
// duty.
template <class H>
void DynamicMediumTransfer(Walk& w, const H& h, const MediumHoldup& m, const DynamicMediumNames& n) {
    w.Equation(n.transfer, h.Q, h.UA * h.UCF6 * (h.TMED_OUT - h.T));
    w.Equation(n.balance, m.mass * h.HEATCP * (m.warming * (3600 / m.timeScaler)) / h.UCF18 +
                              (h.Q - h.FL_MED * h.HEATCP * (h.TMED_IN - h.TMED_OUT) / h.UCF18));
}

// The statements of the dynamic medium's duty law.
struct DynamicMediumDutyNames {
    const char* specified;  // the duty the specified one
    const char* transfer;   // the duty through UA from the outlet temperature
    const char* balance;    // the medium's heat balance
    const char* ports;      // the heat ports (unused when `ports` is false)
};

// A medium held at TMED_OUT and fed at TMED_IN, as DynamicMediumTransfer, with the duty the
// specified one and the heat ports.
inline void DynamicMediumDuty(Walk& w, const HeatExchange& h, const MediumHoldup& m, const DynamicMediumDutyNames& n, bool ports = true) {
    w.Equation(n.specified, h.QR, h.Q);
    DynamicMediumTransfer(w, h, m, {.transfer = n.transfer, .balance = n.balance});
    if (ports && n.ports != nullptr) HeatPortBalance(w, n.ports, h.OUT_HS, h.IN_HS, h.Q);
}

// The statements of a condensing or an evaporating medium's duty law.
struct LatentDutyNames {
    const char* specified;  // the duty the specified one
    const char* transfer;   // what the surface transfers
    const char* latent;     // what the medium gives up (or takes) changing phase completely
    const char* duty;       // the duty, the smaller (or the larger) of the two
    const char* ports;      // the heat ports (unused when `ports` is false)
};

// A condensing medium at TMED: the duty is the smaller of what the surface transfers and what the
// medium gives up condensing completely.
inline void CondensingDuty(Walk& w, const HeatExchange& h, const LatentDutyNames& n, bool ports = true) {
    w.Equation(n.specified, h.QR, h.Q);
    CondensingTransfer(w, h, h.TMED, {.transfer = n.transfer, .latent = n.latent, .duty = n.duty});
    if (ports && n.ports != nullptr) HeatPortBalance(w, n.ports, h.OUT_HS, h.IN_HS, h.Q);
}

// An evaporating medium at TMED: the medium takes its latent heat, QL is negative, and the duty is
// the larger of what the surface transfers and what the medium can take.
inline void EvaporatingDuty(Walk& w, const HeatExchange& h, const LatentDutyNames& n) {
    w.Equation(n.specified, h.QR, h.Q);
    EvaporatingTransfer(w, h, h.TMED, {.transfer = n.transfer, .latent = n.latent, .duty = n.duty});
    if (n.ports != nullptr) HeatPortBalance(w, n.ports, h.OUT_HS, h.IN_HS, h.Q);
}

// The members the law of the overall heat-transfer coefficient reads that stand apart from its
// block of film and power-law data in the models' tables.
struct CoefficientLawApart {
    EQL_VarParam& UA;
    EQL_VarParam& FL_MED;
    EQL_VarParam& MW;
    EQL_VarParam& A_EXCH;
    EQL_VarParam& EPS;
    EQL_VarParam& UCF15;
    EQL_VarParam& processFlow;  // the molar flow of the process inlet
    CoefficientChoice choice;   // the law, as the model's options choose it
};

// What the law of the overall heat-transfer coefficient reads of its model (the condensers' and the
// thermosyphon reboiler's): the block of its film and power-law data, and the members apart from it.
struct CoefficientLaw : CoefficientData, CoefficientLawApart {
    template <class M>
    static CoefficientLaw Of(M& m, EQL_VarParam& processFlow, const CoefficientChoice& choice) {
        return {CoefficientData::Of(m),
                {.UA = m.UA,
                 .FL_MED = m.FL_MED,
                 .MW = m.MW,
                 .A_EXCH = m.A_EXCH,
                 .EPS = *m.EPS,
                 .UCF15 = *m.UCF15,
                 .processFlow = processFlow,
                 .choice = choice}};
    }
};

// The statements of the coefficient's laws.
struct CoefficientNames {
    const char* processMole;      // the power law of the process's molar flow
    const char* processMass;      // of its mass flow
    const char* medium;           // the power law of the medium's flow
    const char* processFilmMole;  // the process film's power law of its molar flow
    const char* processFilmMass;  // of its mass flow
    const char* mediumFilm;       // the medium film's power law
    const char* tubeSide;         // UA from both films and the wall, the process in the tubes
    const char* shellSide;        // the process outside them
};

// The law of UA the options choose, in the current group: a power law of the process flow (under
// every duty option), a power law of the medium's flow, or the films of both sides and the tube
// wall (those two only with the log-mean duty); a fixed UA, or a medium's law under another duty
// option, has no statement. The tests are those of the assignments' CoefficientLawChoice
// (exchanger_assignments.h), in the same order, so that a law stands exactly when "UA" is free.
inline void OverallCoefficient(Walk& w, const CoefficientLaw& c, const CoefficientNames& n) {
    auto& eps = c.EPS;
    const bool mole = c.choice.basis == FlowBasis::Mole;
    const CoefficientMethod method = c.choice.method;
    if (method == CoefficientMethod::PowerLawProcess) {
        if (mole)
            w.Equation(n.processMole, c.UA, c.UA_REF * Pow(c.processFlow / c.F_REF, c.UEXP));
        else
            w.Equation(n.processMass, c.UA, c.UA_REF * Pow(c.processFlow * c.MW / c.FM_REF, c.UEXP));
    } else if (method == CoefficientMethod::PowerLawMedium && c.choice.logMean) {
        w.Equation(n.medium, c.UA, c.UA_REF * Pow(c.FL_MED / c.FM_REF, c.UEXP));
    } else if (method == CoefficientMethod::FilmCoefficient && c.choice.logMean) {
        if (mole)
            w.Equation(n.processFilmMole, c.HTC_PROC, c.HTC_PROC_REF * Pow(c.processFlow / c.F_PROC_REF, c.UEXP_PROC));
        else
            w.Equation(n.processFilmMass, c.HTC_PROC, c.HTC_PROC_REF * Pow(c.processFlow * c.MW / c.FM_PROC_REF, c.UEXP_PROC));
        w.Equation(n.mediumFilm, c.HTC_MED, c.HTC_MED_REF * Pow(c.FL_MED / c.FM_MED_REF, c.UEXP_MED));
        // The resistance on the outer tube area: the outer film, the inner film scaled by D_O / D_I,
        // and the wall.
        auto wall = [&] { return c.UCF15 * c.D_O * Ln(c.D_O / c.D_I) / (2 * c.KW); };
        if (c.choice.side == ProcessSide::Tubes)
            w.Equation(n.tubeSide, c.A_EXCH / (c.UA + eps), 1 / (c.HTC_MED + eps) + c.D_O / c.D_I / (c.HTC_PROC + eps) + wall());
        else
            w.Equation(n.shellSide, c.A_EXCH / (c.UA + eps), 1 / (c.HTC_PROC + eps) + c.D_O / c.D_I / (c.HTC_MED + eps) + wall());
    }
}

}  // namespace kestrel::common
