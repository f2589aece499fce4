#include "models/coolant/zvenna_tcool.h"

#include "frame/model/ranges.h"
#include "models/coolant/parts/tube_wall.h"

using namespace kestrel::expr;
using kestrel::coolant::WallDuty;

int EQL_ZVENNA_TCOOL::ExecuteAssignments0(int level, int source, int status) {
    status = EQL_GENERICMODEL::ExecuteAssignments(level - 1, source);
    const kestrel::Assignments assign(level, source);
    AssignGlobals(assign);
    // The cells 1 to "NPTS" within a set of the host; the equations need one at least.
    assign(NPOINTS, kestrel::Range(1, kestrel::CountWithin(NPTS, kestrel::kNoLowerBound, 0, "the number of cells")), 3);
    assign(U.SPEC(), EQL_SpecType_Fixed, 4);
    assign(T_COOL.SPEC(), EQL_SpecType_Fixed, 5);
    return status;
}

void EQL_ZVENNA_TCOOL::Equations(Walk& w) {
    // The cell length divides by "NPTS", and the first cell's duty is Q(1) at T_CELL(1).
    kestrel::IntegerWithin(NPTS, 1, kestrel::kNoUpperBound, "the number of cells");
    const auto wall = kestrel::coolant::TubeWall::Of(*this);
    w.Group(1);
    w.Equation("EQL_Eqn1", DX, L / NPTS);
    w.Group(2);
    w.Equation("EQL_Eqn2", Q(1), WallDuty(wall, 0.5 * (T_CELL(1) + T_CELL0) - T_COOL));
    w.Group(3);
    for (int i : Each(NPOINTS))
        if (i != 1) w.Equation("EQL_Eqn3", Q(i), WallDuty(wall, 0.5 * (T_CELL(i) + T_CELL(i - 1)) - T_COOL));
}

KESTREL_GENERATED_DEFINITIONS(EQL_ZVENNA_TCOOL, EQL_GENERICMODEL, "Model ZVENNA_TCOOL\tV8.0")
KESTREL_EXPORT_TYPE(ZVENNA_TCOOL, EQL_ZVENNA_TCOOL)
KESTREL_HOLDERS(EQL_ZVENNA_TCOOL)
