/*
 * States the starting values, bounds and equations of the vapour-only nozzle: heat capacities give
 * K, K gives the critical ratio, the critical-flow test settles ETA, and the flow function at ETA
 * fixes the flux.
 */
#include "models/relief/psv_vap.h"

#include "frame/model/assignment_helpers.h"
#include "models/relief/parts/relief_method.h"

using namespace kestrel::expr;
using kestrel::relief::HeatCapacityCall;

int EQL_PSV_VAP::ExecuteAssignments0(int level, int source, int status) {
    status = EQL_GENERICMODEL::ExecuteAssignments(level - 1, source);
    const kestrel::Assignments assign(level, source);
    AssignGlobals(assign);
    // The bound equals the floor inside "EQL_Eqn3", so that equation cannot ask for a K below it.
    // K - 1 then stays positive, which the unguarded divisions below rely on.
    assign(K.LOWER(), 1.00001, 5);
    kestrel::TemperatureRange(assign, *this, T, {.upper = 6, .lower = 7});
    kestrel::EqualFractions(assign, Y, *ComponentList(), 8);
    assign(CP_V, 1, 9);
    assign(CV_V, 1, 10);
    assign(ETA.LOWER(), 0.0001, 11);
    assign(ETA_CRIT, 1.0, 12);
    assign(ETA_CRIT.LOWER(), 0.0001, 13);
    return status;
}

void EQL_PSV_VAP::Equations(Walk& w) {
    EQL_COMPONENTLISTNAME& components = *ComponentList();
    w.Group(1);
    constexpr int kVapourCpSite = 148426520;
    HeatCapacityCall<EQLProc_PCP_MOL_VAP>(w, "VapHeatCapConP", kVapourCpSite, 0, components, T, P, Y, CP_V);
    w.Group(2);
    constexpr int kVapourCvSite = 148426648;
    HeatCapacityCall<EQLProc_PCV_MOL_VAP>(w, "VapHeatCapConV", kVapourCvSite, 0, components, T, P, Y, CV_V);
    w.Group(3);
    w.Equation("EQL_Eqn3", K, Max(1.00001, CP_V / CV_V));
    w.Group(4);
    // At the floor K = 1.00001 the ratio is still finite, about 0.607; at K = 1.4 it is 0.528.
    w.Equation("CriticalPresFactor", ETA_CRIT, Pow(2 / (1 + K), K / (-1.0 + K)));
    w.Group(5);
    w.Equation("CriticalPressure", P_CRIT, P * ETA_CRIT);
    w.Group(6);
    kestrel::relief::CriticalFlowTest(w, {.ETA = ETA, .ETA_A = ETA_A, .ETA_CRIT = ETA_CRIT, .CRITICAL_FLOW = CRITICAL_FLOW}, "EQL_If1");
    w.Group(7);
    // The function peaks at ETA = ETA_CRIT, about 0.234 for K = 1.4, and is 0 at ETA = 1.
    w.Equation("FlowFunction", PSI_SQ, K / (-1.0 + K) * (Pow(ETA, 2 / K) - Pow(ETA, (1 + K) / K)));
    w.Group(8);
    // An AREA_RATIO of 0.5 leaves a factor of 0.75, raising FLUX by about 15 percent; at 1 the
    // left side vanishes.
    w.Equation("MassFlux", FLUX * Abs(FLUX + *EPS) * (1 - AREA_RATIO * AREA_RATIO) / (2.0 * MW) * *UCF8, PSI_SQ * P * RHO);
}

KESTREL_GENERATED_DEFINITIONS(EQL_PSV_VAP, EQL_GENERICMODEL, "Model PSV_VAP\tV8.0")
KESTREL_EXPORT_TYPE(PSV_VAP, EQL_PSV_VAP)
KESTREL_HOLDERS(EQL_PSV_VAP)
KESTREL_ARRAY(I, EQL_PSV_VAP)
