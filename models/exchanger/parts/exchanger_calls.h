// The procedure calls of the pressure-drop laws that the exchanger side (ondrixside_equations.cpp)
// and the exchanger stream (zondrixstream_equations.cpp) make alike, each under its own name and
// call site: the drop held within the flowsheet's limits, and the inlet's molar weight from its
// composition.
#pragma once

#include "Lathe51/procedures.h"
#include "frame/expr/walk.h"
#include "frame/frame.h"

namespace kestrel::exchanger {

// "PDROP" within "DPMIN" and "DPMAX", as the clipped drop "PDROPC".
template <class Side>
void DropWithinLimits(expr::Walk& w, Side& m, const char* name, int site) {
    w.Call<EQLProc_PLIMIT>(
        name, site, 0,
        [&](auto& b) {
            b.Argument(m.PDROP);
            b.Argument(*m.DPMIN);
            b.Argument(*m.DPMAX);
            b.Argument(m.PDROPC);
        },
        0);
}

// The inlet's molar weight "MW_IN" from its composition "Z_IN".
template <class Side>
void InletMolarWeight(expr::Walk& w, Side& m, const char* name, int site) {
    EQL_COMPONENTLISTNAME& comps = *m.ComponentList();
    w.Call<EQLProc_PMOLWEIGHT>(
        name, site, 0,
        [&](auto& b) {
            b.Argument();
            b.SetDimensionSize(comps.Contents().SetSize());
            for (const char* c : expr::Each(comps)) b.Element(m.Z_IN(c));
            b.Argument(m.MW_IN);
        },
        0, &comps);
}

}  // namespace kestrel::exchanger
