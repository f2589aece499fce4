/*
 * States the draw splits by handing each one to a procedure: the liquid ones go through the shared
 * vessel calls and the pressure one calls its routine directly, every limit being read by
 * reference from DrawLimits and the results tied to the caller's fraction and overflow.
 */
#include "models/column/parts/column_draw_equations.h"

#include "models/common/vessel_calls.h"
#include "procedures/holdup.h"

using namespace kestrel::expr;

namespace kestrel::column {

void LiquidDrawSplit(Walk& w, const DrawLimits& l, const char* name, int site, EQL_VarParam& liquid, EQL_VarParam& fraction,
                     EQL_VarParam& overflow) {
    common::LiquidDraw(
        w, common::DrawRange{.F_MAX = l.maxFlow, .V_HEEL = l.heel, .V = l.volume, .DEL_VL = l.lowVolumeBand, .DEL_VU = l.highVolumeBand},
        name, site, liquid, fraction, overflow);
}

void PressureDrawSplit(Walk& w, const DrawLimits& l, const char* name, int site, EQL_VarParam& fraction, EQL_VarParam& overflow) {
    w.Call<EQLProc_PCHAIRX>(
        name, site, 0,
        [&](auto& b) {
            // Arguments are matched by position, both limits before both bands; the limits share
            // one type, so a swapped pair would still compile.
            b.Argument(1.0);
            b.Argument(l.pressure);
            b.Argument(l.maxFlow);
            b.Argument(l.lowPressure);
            b.Argument(l.highPressure);
            b.Argument(l.lowPressureBand);
            b.Argument(l.highPressureBand);
            b.Argument(0);
            b.Argument(fraction);
            b.Argument(overflow);
        },
        5);
}

void TwoLiquidDrawSplit(Walk& w, const DrawLimits& l, const char* name, int site, EQL_VarParam& own, EQL_VarParam& other,
                        EQL_VarParam& lowerLimit, EQL_VarParam& fraction, EQL_VarParam& overflow) {
    // The caller's lowerLimit stands in for the flowsheet's heel, and l.lowVolumeBand is not read
    // here.
    common::LiquidOfTwoDraw(w, name, site, 1.0, own, other, l.maxFlow, l.volume, lowerLimit, l.highVolumeBand, fraction, overflow);
}

}  // namespace kestrel::column
