// What the heaters of the column family and the pipes share: the specified duty cut back as the
// heater's temperature comes near the flowsheet's temperature limits (the column stage's
// constant-duty option, the pumparound's and the feed furnace's heaters, a pipe's heated outlet or
// points), and cut back on low liquid volume (the column's last stage and the thermosyphon
// reboiler).
#pragma once

#include "frame/expr/walk.h"
#include "procedures/specification.h"

namespace kestrel::common {

// What the statement reads of its model.
struct DutyLimits {
    EQL_VarParam& specified;    // "QR"
    EQL_VarParam& temperature;  // "T", the heater's temperature
    EQL_VarParam& lowest;       // the flowsheet's "T_MIN"
    EQL_VarParam& highest;      // the flowsheet's "T_MAX"
    EQL_VarParam& band;         // the flowsheet's "DELTA_T", the width over which the duty is cut back

    // Any class whose table holds "QR", "T" and the links "T_MIN", "T_MAX" and "DELTA_T".
    template <class M>
    static DutyLimits Of(M& m) {
        return {.specified = m.QR, .temperature = m.T, .lowest = *m.T_MIN, .highest = *m.T_MAX, .band = *m.DELTA_T};
    }
    // The same for the duty `specified` at `temperature`: a pipe's, at its outlet or a point of its
    // length.
    template <class M>
    static DutyLimits Of(M& m, EQL_VarParam& specified, EQL_VarParam& temperature) {
        return {.specified = specified, .temperature = temperature, .lowest = *m.T_MIN, .highest = *m.T_MAX, .band = *m.DELTA_T};
    }
};

// The duty `duty` from the specified one, as statement `name` at call site `site`.
inline void LimitedDuty(expr::Walk& w, const DutyLimits& d, const char* name, int site, EQL_VarParam& duty) {
    w.Call<EQLProc_PQSPEC>(
        name, site, 0,
        [&](auto& b) {
            b.Argument(d.specified);
            b.Argument(d.temperature);
            b.Argument(d.lowest);
            b.Argument(d.highest);
            b.Argument(d.band);
            b.Argument(duty);
        },
        5);
}

// The duty `duty` from `limited`, cut back as the liquid volume `liquid` runs low against the total
// volume `volume`, `margin` (the flowsheet's "DEL_VL") setting where the cut-back acts; statement
// `name` at call site `site`.
inline void LowVolumeDuty(expr::Walk& w, const char* name, int site, EQL_VarParam& limited, EQL_VarParam& liquid, EQL_VarParam& margin,
                          EQL_VarParam& volume, EQL_VarParam& duty) {
    w.Call<EQLProc_PMINRAMPA>(
        name, site, 0,
        [&](auto& b) {
            b.Argument(limited);
            b.Argument(liquid);
            b.Argument(margin);
            b.Argument(volume);
            b.Argument(duty);
        },
        0);
}

}  // namespace kestrel::common
