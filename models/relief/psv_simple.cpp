/*
 * Computes an incompressible relief flux from a pressure drop that is first limited to the band
 * DPMIN to DPMAX.
 */
#include "models/relief/psv_simple.h"

#include "Lathe51/procedures.h"

using namespace kestrel::expr;

int EQL_PSV_SIMPLE::ExecuteAssignments0(int level, int source, int status) {
    // The base assignments run first, one level down; their status is returned and the incoming
    // one is ignored.
    status = EQL_GENERICMODEL::ExecuteAssignments(level - 1, source);
    const kestrel::Assignments assign(level, source);
    AssignGlobals(assign);
    return status;
}

void EQL_PSV_SIMPLE::Equations(Walk& w) {
    w.Group(1);
    constexpr int kPressureDropLimitSite = 148385688;
    w.Call<EQLProc_PLIMIT>(
        "DP_Limited", kPressureDropLimitSite, 0,
        [&](auto& b) {
            b.Argument(P_DROP);
            b.Argument(*DPMIN);
            b.Argument(*DPMAX);
            b.Argument(PDROPC);
        },
        0);
    w.Group(2);
    // EPS keeps the division finite at zero flux. With AREA_RATIO = 0, PDROPC / UCF8 = 5, RHO =
    // 50, MW = 20 and a negligible EPS, FLUX is 100.
    w.Equation("MassFlux", FLUX * (1 - AREA_RATIO * AREA_RATIO) / (2.0 * MW), PDROPC / *UCF8 * RHO / (FLUX + *EPS));
}

KESTREL_GENERATED_DEFINITIONS(EQL_PSV_SIMPLE, EQL_GENERICMODEL, "Model PSV_SIMPLE\tV8.0")
KESTREL_EXPORT_TYPE(PSV_SIMPLE, EQL_PSV_SIMPLE)
KESTREL_HOLDERS(EQL_PSV_SIMPLE)
KESTREL_ARRAY(I, EQL_PSV_SIMPLE)
