/*
 * States the equations for the mass flux of a liquid relieved from at or above its saturation
 * pressure, by the omega method. Inlet properties give OMEGA, and pressures are then handled as
 * ratios to the inlet pressure P. A critical flux GC and a subcritical flux G2 are both worked
 * out, and the last comparison of ratios picks which becomes FLUX.
 */
#include "models/relief/psv_subcooled.h"

#include "frame/model/assignment_helpers.h"

using namespace kestrel::expr;
namespace relief = kestrel::relief;

// The incoming status is overwritten by the base class's result, which is also what is returned.
// The base statements run first and one level down, so the model's own defaults come after them.
int EQL_PSV_SUBCOOLED::ExecuteAssignments0(int level, int source, int status) {
    status = EQL_GENERICMODEL::ExecuteAssignments(level - 1, source);
    const kestrel::Assignments assign(level, source);
    AssignGlobals(assign);
    assign(POLYMERPROP, "No", 6);
    // GC, and G2 in its liquid branch, are fixed through their squares, so these bounds select the
    // positive root.
    assign(GC.LOWER(), 0, 7);
    assign(G2.LOWER(), 0, 8);
    kestrel::TemperatureRange(assign, *this, T, {.upper = 9, .lower = 10});
    EQL_COMPONENTLISTNAME& components = *ComponentList();
    kestrel::EqualFractions(assign, X, components, 11);
    kestrel::EqualFractions(assign, X1, components, 12);
    kestrel::EqualFractions(assign, X2, components, 13);
    return status;
}

void EQL_PSV_SUBCOOLED::Equations(Walk& w) {
    const relief::MethodOptions o = relief::MethodOptions::Of(relief::OptionMembers::Of(*this));
    const relief::LiquidHeatCapacities cp = relief::LiquidHeatCapacities::Of(*this);
    const relief::LiquidCompositions x = relief::LiquidCompositions::Of(*this);
    // Gathered once because the plain and the polymer heat capacity equations both take it, and so
    // work from the same inlet.
    const relief::LiquidInlet inlet{.components = *ComponentList(), .T = T, .P = P, .BETA = BETA, .x = x, .cp = cp};
    w.Group(1);
    constexpr int kLiquidCpSite = 148430808, kFirstLiquidCpSite = 148431064, kSecondLiquidCpSite = 148431192;
    relief::LiquidHeatCapacity(w, o, inlet, {.liquid = kLiquidCpSite, .first = kFirstLiquidCpSite, .second = kSecondLiquidCpSite});
    relief::InletVolumes(w, cp, {.V_L0 = V_L0, .V_V0 = V_V0, .RHOL = RHOL, .RHOV = RHOV, .MWL = MWL, .MWV = MWV},
                         {.massHeatCapacity = 2, .liquidVolume = 3, .vapourVolume = 4});
    w.Group(5);
    // V_L0 stands as a factor on the left, not as a divisor. The vapour and liquid enthalpies are
    // put on a mass basis before they are subtracted, and that difference must not be zero.
    w.Equation("OmegaEqn", OMEGA * V_L0,
               0.001 * (CP_L0 * (T + *UCF12) * (P_SAT * *BAR_TO_N_M2 * Sqr((V_V0 - V_L0) / (*GJ_TO_KJ * (HV / MWV - HL / MWL))))));
    w.Group(6);
    relief::VapourPressure(w, o, P_SAT, P, relief::PhaseFactors::Of(*this), {.oneLiquid = "EQL_Eqn9", .twoLiquids = "EQL_Eqn10"});
    w.Group(7);
    w.Equation("SaturationPressureRatio", ETA_SAT * P, P_SAT);
    w.Group(8);
    w.Equation("CriticalPressureRatio", ETA_CRIT * P, P_CRIT);
    w.Group(9);
    // Solved for the unknown this is 1 - 1 / (2 OMEGA), so OMEGA = 2 gives 0.75 and OMEGA = 0.5
    // gives 0.
    w.Equation("TestCondition", 2 * (TEST_CONDITION * OMEGA), -1.0 + 2 * OMEGA);
    w.Group(10);
    // With a limit of 0.75, P = 20 and P_SAT = 10 give a ratio of 0.5, and the flow chokes at the
    // saturation pressure. P_SAT = 18 gives 0.9 and takes the other branch.
    w.If(
        "CriticalFluxCalculation", ETA_SAT < TEST_CONDITION,
        [&] {
            w.Equation("EQL_Eqn14", Sqr(GC), 2 * (RHOL * MWL * (*BAR_TO_N_M2 * (P - P_SAT))));
            w.Equation("EQL_Eqn15", ETA_CRIT, ETA_SAT);
        },
        [&] {
            w.Equation("EQL_Eqn16", Sqr(GC), P * *BAR_TO_N_M2 * (Sqr(ETA_CRIT) * (RHOL * MWL)) / (OMEGA * ETA_SAT));
            // This branch is reached with ETA_SAT at or above TEST_CONDITION, which keeps the
            // root's argument from going negative. For 0.9 and 0.75 the result is 1.2 * (1 -
            // 0.408), about 0.71.
            w.Equation("EQL_Eqn17", ETA_CRIT, ETA_SAT / TEST_CONDITION * (1 - Pow(1 - 1 / ETA_SAT * TEST_CONDITION, 0.5)));
        });
    w.Group(11);
    // Above its saturation pressure the liquid does not flash: the drop from P to the exit, as the
    // choked form of "EQL_Eqn14" takes the drop to P_SAT; at or below it the omega form, which meets
    // the liquid one where the exit pressure is the saturation pressure.
    w.If(
        "SubCriticalLiquidFlow", ETA_SAT < ETA,
        [&] { w.Equation("SubCriticalLiquidFlux", Sqr(G2), 2 * (RHOL * MWL * (*BAR_TO_N_M2 * (P - ETA * P)))); },
        [&] {
            // At ETA = ETA_SAT the logarithm and the last difference vanish and the factor on the
            // left is 1, leaving the square root of the liquid form.
            w.Equation("SubCriticalFluxCalculation", G2 * (1 + OMEGA * (-1.0 + ETA_SAT / ETA)),
                       Pow(P * *BAR_TO_N_M2 * (RHOL * MWL), 0.5) *
                           Pow(2 * (1 - ETA_SAT) + 2 * (OMEGA * ETA_SAT * Ln(ETA_SAT / ETA) - (-1.0 + OMEGA) * (ETA_SAT - ETA)), 0.5));
        });
    w.Group(12);
    // An exit ratio equal to the critical one counts as critical flow.
    w.If(
        "LimitFlowBelowCritical", ETA_CRIT < ETA,
        [&] {
            w.Equation("EQL_Eqn19", FLUX, G2);
            // An equation with a single expression holds it at zero, so the flag is 0 here and 1
            // in the other branch.
            w.Equation("EQL_Eqn20", CRITICAL_FLOW);
        },
        [&] {
            w.Equation("EQL_Eqn21", FLUX, GC);
            w.Equation("EQL_Eqn22", -1.0 + CRITICAL_FLOW);
        });
    w.Group(13);
    constexpr int kPolymerLiquidCpSite = 148433176, kPolymerFirstLiquidCpSite = 148433368, kPolymerSecondLiquidCpSite = 148433496;
    relief::PolymerLiquidHeatCapacity(
        w, o, inlet, relief::PolymerAttributes::Of(*this),
        {.liquid = kPolymerLiquidCpSite, .first = kPolymerFirstLiquidCpSite, .second = kPolymerSecondLiquidCpSite});
}

KESTREL_GENERATED_DEFINITIONS(EQL_PSV_SUBCOOLED, EQL_GENERICMODEL, "Model PSV_SUBCOOLED\tV8.0")
KESTREL_EXPORT_TYPE(PSV_SUBCOOLED, EQL_PSV_SUBCOOLED)
KESTREL_HOLDERS(EQL_PSV_SUBCOOLED)
KESTREL_ARRAY(I, EQL_PSV_SUBCOOLED)
