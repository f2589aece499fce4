// The draw splits of the column stages: a draw delivers its requested share and overflows the rest
// as the holdup measure (liquid volume, one of two liquid volumes, or pressure) nears the ends of its
// range; the routine gives the port's draw fraction and the overflow rate.
#pragma once

#include "frame/expr/walk.h"
#include "frame/model/protocol.h"

namespace kestrel::column {

// The limits the splits read of the stage and the flowsheet.
struct DrawLimits {
    EQL_VarParam& maxFlow;         // the flowsheet's "F_MAX"
    EQL_VarParam& heel;            // the flowsheet's "V_HEEL"
    EQL_VarParam& volume;          // "V", the stage's volume
    EQL_VarParam& lowVolumeBand;   // the flowsheet's "DEL_VL"
    EQL_VarParam& highVolumeBand;  // the flowsheet's "DEL_VU"
    EQL_VarParam& pressure;        // "P"
    EQL_VarParam& lowPressure;     // the flowsheet's "P_MIN", "P_MAX", "DEL_PL", "DEL_PU"
    EQL_VarParam& highPressure;
    EQL_VarParam& lowPressureBand;
    EQL_VarParam& highPressureBand;

    template <class M>
    static DrawLimits Of(M& m) {
        return {.maxFlow = *m.F_MAX,
                .heel = *m.V_HEEL,
                .volume = m.V,
                .lowVolumeBand = *m.DEL_VL,
                .highVolumeBand = *m.DEL_VU,
                .pressure = m.P,
                .lowPressure = *m.P_MIN,
                .highPressure = *m.P_MAX,
                .lowPressureBand = *m.DEL_PL,
                .highPressureBand = *m.DEL_PU};
    }
};

// A liquid draw against the liquid volume `liquid` between the heel and the stage's volume.
void LiquidDrawSplit(expr::Walk& w, const DrawLimits& l, const char* name, int site, EQL_VarParam& liquid, EQL_VarParam& fraction,
                     EQL_VarParam& overflow);
// A vapour draw against the stage pressure between its limits.
void PressureDrawSplit(expr::Walk& w, const DrawLimits& l, const char* name, int site, EQL_VarParam& fraction, EQL_VarParam& overflow);
// A draw of one of two liquids against its own volume, the other's and its own lower limit.
void TwoLiquidDrawSplit(expr::Walk& w, const DrawLimits& l, const char* name, int site, EQL_VarParam& own, EQL_VarParam& other,
                        EQL_VarParam& lowerLimit, EQL_VarParam& fraction, EQL_VarParam& overflow);

}  // namespace kestrel::column
