// What the flooding models of packing (pack_flood.cpp) and of trays (tray_flood.cpp) state alike,
// under the same names and groups: the mass flows and mass densities of the liquid leaving and the
// vapour entering (groups 1 to 4).
#pragma once

#include "frame/expr/walk.h"

namespace kestrel::column {

template <class Flood>
void FloodMassFlows(expr::Walk& w, Flood& m) {
    using namespace expr;
    w.Group(1);
    w.Equation("EQL_Eqn1", m.FML, m.FL * m.MWL);
    w.Group(2);
    w.Equation("EQL_Eqn2", m.RHOML, m.RHOL * m.MWL);
    w.Group(3);
    w.Equation("EQL_Eqn3", m.FMV_IN, m.FV_IN * m.MWV_IN);
    w.Group(4);
    w.Equation("EQL_Eqn4", m.RHOMV_IN, m.RHOV_IN * m.MWV_IN);
}

}  // namespace kestrel::column
