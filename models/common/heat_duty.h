// The duty laws the column's heat exchangers share (the stage's heating and the condensers): a
// specified duty limited near the temperature limits, a medium at a constant temperature, the
// log-mean temperature difference against a medium's sensible heat, an evaporating medium, and the
// heat ports that carry the duty. Each model names its own statements and call sites.
#pragma once

#include "Lathe51/procedures.h"
#include "frame/expr/walk.h"
#include "frame/helpers/helpers.h"
#include "models/common/heat_ports.h"
#include "models/common/limited_duty.h"

namespace kestrel::common {

using namespace kestrel::expr;

inline bool HeatOnlyEnters(EQL_EQL_MIHEATPORT& in, EQL_HEATPORT& out);

// The heat inlet of a model: a multiport of heat streams, or a single heat port.
class HeatInlet {
public:
    HeatInlet(EQL_EQL_MIHEATPORT& streams) : streams_(&streams) {}
    HeatInlet(EQL_HEATPORT& port) : port_(&port) {}

    // What leaves through `outlet` is `duty` less what comes in.
    friend void HeatPortBalance(Walk& w, const char* name, EQL_HEATPORT& outlet, const HeatInlet& inlet, EQL_VarParam& duty) {
        if (inlet.streams_ != nullptr)
            HeatPortBalance(w, name, outlet, *inlet.streams_, duty);
        else
            HeatPortBalance(w, name, outlet, *inlet.port_, duty);
    }
    // Heat streams that come in and have no outlet to leave by: the outlet carries nothing. (A single
    // inlet has statements of its own for its idle ports, column_heat_equations.h.)
    friend void HeatPortClosure(Walk& w, const HeatInlet& inlet, EQL_HEATPORT& outlet, const char* name) {
        if (inlet.streams_ != nullptr && HeatOnlyEnters(*inlet.streams_, outlet)) w.Equation(name, outlet.Q);
    }

private:
    EQL_EQL_MIHEATPORT* streams_ = nullptr;
    EQL_HEATPORT* port_ = nullptr;
};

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

    // Any model with these members and links.
    template <class M>
    static HeatExchange Of(M& m) {
        return Of(m, m.T);
    }
    // The same with the process at `processT` (a subcooled liquid's temperature, say) instead of "T".
    template <class M>
    static HeatExchange Of(M& m, EQL_VarParam& processT) {
        return {m.QR,     m.Q,      m.QHT,         m.QL,     processT, m.TMED,        m.TMED_IN,  m.TMED_OUT,
                m.UA,     m.LMTD,   m.LMTDFLOWDIR, m.HEATCP, m.FL_MED, m.LAMBDA_HEAT, m.MJ_TO_GJ, *m.EPS,
                *m.T_MIN, *m.T_MAX, *m.DELTA_T,    *m.UCF6,  *m.UCF18, m.OUT_HS,      m.IN_HS};
    }
};

// The specified duty cut back near the temperature limits, into `duty`.
inline void LimitedDuty(Walk& w, const HeatExchange& h, const char* name, int site, EQL_VarParam& duty) {
    LimitedDuty(w, DutyLimits{h.QR, h.T, h.T_MIN, h.T_MAX, h.DELTA_T}, name, site, duty);
}

// The heat ports: what leaves through the outlet is what the inlets bring less the duty `duty`; a
// null name leaves the heat ports out (a model that ties them only when its outlet is connected).
inline void HeatPortBalance(Walk& w, const HeatExchange& h, const char* name, EQL_VarParam& duty) {
    if (name != nullptr) HeatPortBalance(w, name, h.OUT_HS, h.IN_HS, duty);
}

// Heat comes in through the inlets and the outlet is not connected.
inline bool HeatOnlyEnters(EQL_EQL_MIHEATPORT& in, EQL_HEATPORT& out) {
    return in.ConnectionSet().Contents() != EQL_SetValue() && Not(out.IsConnected());
}

// Heat that comes in through the inlets and has no outlet to leave by: the outlet carries nothing.
inline void HeatPortClosure(Walk& w, EQL_EQL_MIHEATPORT& in, EQL_HEATPORT& out, const char* name) {
    if (HeatOnlyEnters(in, out)) w.Equation(name, out.Q);
}
inline void HeatPortClosure(Walk& w, const HeatExchange& h, const char* name) { HeatPortClosure(w, h.IN_HS, h.OUT_HS, name); }

// A medium at the constant temperature TMED: the duty through UA; the statements' names in order
// (the duty specified, the transfer, the heat ports). A model whose heat ports balance only while
// the outlet is connected passes `ports` false when it is not.
inline void ConstantTemperatureDuty(Walk& w, const HeatExchange& h, const char* const (&names)[3], bool ports = true) {
    w.Equation(names[0], h.QR, h.Q);
    w.Equation(names[1], h.Q, h.UA * h.UCF6 * (h.TMED - h.T));
    if (ports) HeatPortBalance(w, h, names[2], h.Q);
}

// The process from `processIn` to `processOut` against a medium from TMED_IN to TMED_OUT: the duty
// through UA and the log-mean temperature difference, and the medium's sensible heat (its flow no
// smaller than EPS); the statements' names in order (the duty specified, the transfer, the medium,
// the log-mean difference, the heat ports; the last left out when `ports` is false).
inline void LogMeanDuty(Walk& w, const HeatExchange& h, const char* const (&names)[5], int site, EQL_VarParam& processIn,
                        EQL_VarParam& processOut, bool ports = true) {
    w.Equation(names[0], h.QR, h.Q);
    w.Equation(names[1], h.Q, h.UA * h.UCF6 * h.LMTD);
    w.Equation(names[2], h.Q, Max(h.FL_MED, h.EPS) * h.HEATCP * (h.TMED_IN - h.TMED_OUT) / h.UCF18);
    w.Call<EQLProc_PLMTD>(
        names[3], site, 0,
        [&](auto& b) {
            b.Argument(processIn);
            b.Argument(h.TMED_IN);
            b.Argument(processOut);
            b.Argument(h.TMED_OUT);
            b.Argument(h.LMTDFLOWDIR);
            b.Argument(h.LMTD);
        },
        20);
    if (ports) HeatPortBalance(w, h, names[4], h.Q);
}

// The medium's holdup, for a medium that is a well-mixed volume at its outlet temperature.
struct MediumHoldup {
    EQL_VarParam& mass;        // "MASS_MED"
    EQL_Derivative& warming;   // the time derivative of "TMED_OUT"
    EQL_VarParam& timeScaler;  // "TIMESCALER", the host's time unit in seconds

    template <class M>
    static MediumHoldup Of(M& m) {
        return {m.MASS_MED, m.TMED_OUT.DERIVATIVE(), m.TIMESCALER};
    }
};

// The transfer laws of a medium, for any struct of references with the members they read (Q, QHT,
// QL, T, UA, UCF6, FL_MED, LAMBDA_HEAT, MJ_TO_GJ; the dynamic one HEATCP, TMED_IN, TMED_OUT,
// UCF18): HeatExchange here, and the tank reactors' heat laws.

// A condensing medium at `medium`: what the surface transfers, what the medium gives up condensing
// completely, and the duty the smaller of the two; the statements' names in that order.
template <class H>
void CondensingTransfer(Walk& w, const H& h, EQL_VarParam& medium, const char* const (&names)[3]) {
    w.Equation(names[0], h.QHT, h.UA * h.UCF6 * (medium - h.T));
    w.Equation(names[1], h.QL, h.FL_MED * h.LAMBDA_HEAT * h.MJ_TO_GJ);
    w.Equation(names[2], h.Q, Min(h.QHT, h.QL));
}

// An evaporating medium at `medium`: the medium takes its latent heat, QL is negative, and the duty
// is the larger of what the surface transfers and what the medium can take; the names as above.
template <class H>
void EvaporatingTransfer(Walk& w, const H& h, EQL_VarParam& medium, const char* const (&names)[3]) {
    w.Equation(names[0], h.QHT, h.UA * h.UCF6 * (medium - h.T));
    w.Equation(names[1], h.QL + h.FL_MED * h.LAMBDA_HEAT * h.MJ_TO_GJ);
    w.Equation(names[2], h.Q, Max(h.QHT, h.QL));
}

// A medium held at TMED_OUT and fed at TMED_IN: the duty through UA from the outlet temperature,
// and the medium's heat balance, its accumulation per hour against what its flow brings less the
// duty; the statements' names in that order.
template <class H>
void DynamicMediumTransfer(Walk& w, const H& h, const MediumHoldup& m, const char* const (&names)[2]) {
    w.Equation(names[0], h.Q, h.UA * h.UCF6 * (h.TMED_OUT - h.T));
    w.Equation(names[1], m.mass * h.HEATCP * (m.warming * (3600 / m.timeScaler)) / h.UCF18 +
                             (h.Q - h.FL_MED * h.HEATCP * (h.TMED_IN - h.TMED_OUT) / h.UCF18));
}

// A medium held at TMED_OUT and fed at TMED_IN: the duty through UA from the outlet temperature,
// and the medium's heat balance, its accumulation per hour against what its flow brings less the
// duty; the statements' names in order (the duty specified, the transfer, the medium, the heat
// ports; the last left out when `ports` is false).
inline void DynamicMediumDuty(Walk& w, const HeatExchange& h, const MediumHoldup& m, const char* const (&names)[4], bool ports = true) {
    w.Equation(names[0], h.QR, h.Q);
    DynamicMediumTransfer(w, h, m, {names[1], names[2]});
    if (ports) HeatPortBalance(w, h, names[3], h.Q);
}

// A condensing medium at TMED: the duty is the smaller of what the surface transfers and what the
// medium gives up condensing completely; the statements' names in order (the duty specified, the
// transfer, the latent heat, the duty, the heat ports; the last left out when `ports` is false).
inline void CondensingDuty(Walk& w, const HeatExchange& h, const char* const (&names)[5], bool ports = true) {
    w.Equation(names[0], h.QR, h.Q);
    CondensingTransfer(w, h, h.TMED, {names[1], names[2], names[3]});
    if (ports) HeatPortBalance(w, h, names[4], h.Q);
}

// An evaporating medium at TMED: the medium takes its latent heat, QL is negative, and the duty is
// the larger of what the surface transfers and what the medium can take; the statements' names in
// order (the duty specified, the transfer, the latent heat, the duty, the heat ports).
inline void EvaporatingDuty(Walk& w, const HeatExchange& h, const char* const (&names)[5]) {
    w.Equation(names[0], h.QR, h.Q);
    EvaporatingTransfer(w, h, h.TMED, {names[1], names[2], names[3]});
    HeatPortBalance(w, h, names[4], h.Q);
}

// Which film the process side is: inside the tubes (the film scaled by D_O / D_I is the process's)
// or outside them.
enum class ProcessSide { Tubes, Shell };

// What the law of the overall heat-transfer coefficient reads of its model (the condensers' and the
// thermosyphon reboiler's).
struct CoefficientLaw {
    EQL_VarParamProp& HTCOPT;    // "Fixed", "Power-Law Process", "Power-Law Medium", "Film Coefficient"
    EQL_VarParamProp& HTCBASIS;  // "Mole", otherwise mass
    EQL_VarParam& UA;
    EQL_VarParam& UA_REF;
    EQL_VarParam& F_REF;
    EQL_VarParam& FM_REF;
    EQL_VarParam& UEXP;
    EQL_VarParam& HTC_PROC;
    EQL_VarParam& HTC_PROC_REF;
    EQL_VarParam& F_PROC_REF;
    EQL_VarParam& FM_PROC_REF;
    EQL_VarParam& UEXP_PROC;
    EQL_VarParam& HTC_MED;
    EQL_VarParam& HTC_MED_REF;
    EQL_VarParam& FM_MED_REF;
    EQL_VarParam& UEXP_MED;
    EQL_VarParam& FL_MED;
    EQL_VarParam& MW;
    EQL_VarParam& A_EXCH;
    EQL_VarParam& D_O;
    EQL_VarParam& D_I;
    EQL_VarParam& KW;
    EQL_VarParam& EPS;
    EQL_VarParam& UCF15;
    EQL_VarParam& processFlow;  // the molar flow of the process inlet
    bool logMean;               // the duty is the log-mean law: the medium's laws hold only then
    ProcessSide side;

    // A model that chooses the side with "CALCTYPE" ("Process on tube-side", otherwise the shell)
    // and the duty law with "HEATOPT" (the condensers).
    template <class M>
    static CoefficientLaw Of(M& m, EQL_VarParam& processFlow) {
        return Of(m, processFlow, Is(m.HEATOPT, "LMTD"), Is(m.CALCTYPE, "Process on tube-side") ? ProcessSide::Tubes : ProcessSide::Shell);
    }
    // A model whose side is fixed and whose duty law is chosen otherwise.
    template <class M>
    static CoefficientLaw Of(M& m, EQL_VarParam& processFlow, bool logMean, ProcessSide side) {
        return {m.HTCOPT,     m.HTCBASIS,    m.UA,        m.UA_REF,  m.F_REF,       m.FM_REF,     m.UEXP,      m.HTC_PROC, m.HTC_PROC_REF,
                m.F_PROC_REF, m.FM_PROC_REF, m.UEXP_PROC, m.HTC_MED, m.HTC_MED_REF, m.FM_MED_REF, m.UEXP_MED,  m.FL_MED,   m.MW,
                m.A_EXCH,     m.D_O,         m.D_I,       m.KW,      *m.EPS,        *m.UCF15,     processFlow, logMean,    side};
    }
    // `option` reads `text`, compared without regard to case.
    static bool Is(const EQL_VarParamProp& option, const char* text) {
        const char* value = option.String();
        return value != nullptr && ZQValue::CompareCI(text, value) == 0;
    }
};

// The law of UA the options choose, in the current group: a power law of the process flow (under
// every duty option), a power law of the medium's flow, or the films of both sides and the tube
// wall (those two only with the log-mean duty); a fixed UA, or a medium's law under another duty
// option, has no statement. The tests are those of the assignments' CoefficientLawChoice
// (exchanger_assignments.h), in the same order, so that a law stands exactly when "UA" is free.
inline void OverallCoefficient(Walk& w, const CoefficientLaw& c) {
    auto& eps = c.EPS;
    const bool mole = CoefficientLaw::Is(c.HTCBASIS, "Mole");
    if (CoefficientLaw::Is(c.HTCOPT, "Power-Law Process")) {
        if (mole)
            w.Equation("HTC_PLH_UA_mole", c.UA, c.UA_REF * Pow(c.processFlow / c.F_REF, c.UEXP));
        else
            w.Equation("HTC_PLH_UA_mass", c.UA, c.UA_REF * Pow(c.processFlow * c.MW / c.FM_REF, c.UEXP));
    } else if (CoefficientLaw::Is(c.HTCOPT, "Power-Law Medium") && c.logMean) {
        w.Equation("HTC_PLH_UA_mass", c.UA, c.UA_REF * Pow(c.FL_MED / c.FM_REF, c.UEXP));
    } else if (CoefficientLaw::Is(c.HTCOPT, "Film Coefficient") && c.logMean) {
        if (mole)
            w.Equation("HTC_film_htcp_mole", c.HTC_PROC, c.HTC_PROC_REF * Pow(c.processFlow / c.F_PROC_REF, c.UEXP_PROC));
        else
            w.Equation("HTC_film_htcp_mass", c.HTC_PROC, c.HTC_PROC_REF * Pow(c.processFlow * c.MW / c.FM_PROC_REF, c.UEXP_PROC));
        w.Equation("HTC_film_htcm_mass", c.HTC_MED, c.HTC_MED_REF * Pow(c.FL_MED / c.FM_MED_REF, c.UEXP_MED));
        // The resistance on the outer tube area: the outer film, the inner film scaled by D_O / D_I,
        // and the wall.
        auto wall = [&] { return c.UCF15 * c.D_O * Ln(c.D_O / c.D_I) / (2 * c.KW); };
        if (c.side == ProcessSide::Tubes)
            w.Equation("HTC_film_UA_HT", c.A_EXCH / (c.UA + eps), 1 / (c.HTC_MED + eps) + c.D_O / c.D_I / (c.HTC_PROC + eps) + wall());
        else
            w.Equation("HTC_film_UA_HS", c.A_EXCH / (c.UA + eps), 1 / (c.HTC_PROC + eps) + c.D_O / c.D_I / (c.HTC_MED + eps) + wall());
    }
}

}  // namespace kestrel::common
