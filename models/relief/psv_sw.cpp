/*
 * States the starting values, bounds and equations of a two-phase relief flow method. The
 * equations hold together, not in written order: OMIGA in group 15 already uses T0 from group 26.
 * Inlet properties give OMIGA and ETA_S, these feed the critical ratios and flow functions of
 * three regimes, and a run-time test picks one pair for the flux. ETA closes the loop: the
 * critical-flow test ties it to ETA_CRIT, and the flow functions read it.
 */
#include "models/relief/psv_sw.h"

#include "frame/model/assignment_helpers.h"

using namespace kestrel::expr;
namespace relief = kestrel::relief;
using kestrel::Phases;

// The base class assigns first, one level down, and the status returned is the one it gave.
int EQL_PSV_SW::ExecuteAssignments0(int level, int source, int status) {
    status = EQL_GENERICMODEL::ExecuteAssignments(level - 1, source);
    const kestrel::Assignments assign(level, source);
    AssignGlobals(assign);
    relief::AssignEnergyUnits(assign, relief::EnergyUnits::Of(*this), {.GJ_TO_MJ = 9, .MJ_TO_J = 10, .KJ_TO_J = 11});
    assign(POLYMERPROP, "No", 12);
    kestrel::TemperatureRange(assign, *this, T, {.upper = 13, .lower = 14});
    // The absolute bounds with the constant 273.15, not the global "UCF12".
    assign(T0.UPPER(), (*T_MAX).Real() + 273.15, 15);
    assign(T0.LOWER(), (*T_MIN).Real() + 273.15, 16);
    assign(ETA.LOWER(), 0.0001, 17);
    assign(ETA_CRIT, 1.0, 18);
    assign(ETA_CRIT.LOWER(), 0.0001, 19);
    assign(ETA_CRIT_LIQ, 1.0, 20);
    // A value of 1 gives the logarithm in "CriticalPresFactor_2p" an argument well above its 1e-10
    // floor, below which that term no longer responds to ETA_CRIT_2P.
    assign(ETA_CRIT_2P, 1.0, 21);
    assign(ETA_CRIT_VAP, 1.0, 22);
    assign(CP_V, 1, 23);
    assign(CV_V, 1, 24);
    EQL_COMPONENTLISTNAME& components = *ComponentList();
    kestrel::EqualFractions(assign, X, components, 25);
    kestrel::EqualFractions(assign, X1, components, 26);
    kestrel::EqualFractions(assign, X2, components, 27);
    kestrel::EqualFractions(assign, Y, components, 28);
    return status;
}

void EQL_PSV_SW::Equations(Walk& w) {
    const relief::MethodOptions o = relief::MethodOptions::Of(relief::OptionMembers::Of(*this));
    const relief::LiquidHeatCapacities cp = relief::LiquidHeatCapacities::Of(*this);
    const relief::LiquidCompositions x = relief::LiquidCompositions::Of(*this);
    EQL_COMPONENTLISTNAME& components = *ComponentList();
    const relief::LiquidInlet inlet{.components = components, .T = T, .P = P, .BETA = BETA, .x = x, .cp = cp};
    const bool vapourOnly = o.phases == Phases::VaporOnly;
    w.Group(1);
    constexpr int kVapourCpSite = 148420056;
    relief::HeatCapacityCall<EQLProc_PCP_MOL_VAP>(w, "VapHeatCapConP", kVapourCpSite, 1, components, T, P, Y, CP_V);
    w.Group(2);
    constexpr int kVapourCvSite = 148420184;
    relief::HeatCapacityCall<EQLProc_PCV_MOL_VAP>(w, "VapHeatCapConV", kVapourCvSite, 1, components, T, P, Y, CV_V);
    w.Group(3);
    // CP_V and CV_V are both assigned 1, so K begins at 1 and K - 1 at zero; the 1e-05 floors in
    // the two vapour equations cover that case.
    w.Equation("EQL_Eqn3", K, CP_V / CV_V);
    w.Group(4);
    if (vapourOnly) w.Equation("InletLiqMolarHeatCap", CP_L0_MOL, CP_V);
    constexpr int kLiquidCpSite = 148420632, kFirstLiquidCpSite = 148420888, kSecondLiquidCpSite = 148421016;
    relief::LiquidHeatCapacity(w, o, inlet, {.liquid = kLiquidCpSite, .first = kFirstLiquidCpSite, .second = kSecondLiquidCpSite});
    relief::InletVolumes(w, cp, {.V_L0 = V_L0, .V_V0 = V_V0, .RHOL = RHOL, .RHOV = RHOV, .MWL = MWL, .MWV = MWV},
                         {.massHeatCapacity = 5, .liquidVolume = 6, .vapourVolume = 7});
    w.Group(8);
    // A phase's mass is its volume over its specific volume. With E0 = 0.5, V_L0 = 0.001 and V_V0
    // = 0.1, X0 is 0.0005 / 0.0505, about 0.0099.
    w.Equation("MassGasFraction", X0, E0 * V_L0 / ((1 - E0) * V_V0 + E0 * V_L0));
    w.Group(9);
    // Vapour alone has no liquid to set a vapour pressure; taking P makes ETA_S equal to 1.
    if (vapourOnly) w.Equation("EQL_Eqn13", P_T0, P);
    relief::VapourPressure(w, o, P_T0, P, relief::PhaseFactors::Of(*this), {.oneLiquid = "EQL_Eqn14", .twoLiquids = "EQL_Eqn15"});
    w.Group(10);
    w.Equation("DegreeOfSubCooling", ETA_S, P_T0 / P);
    w.Group(11);
    w.Equation("InletHeatEvap", DH_V0 / GJ_TO_MJ + (HL / MWL - HV / MWV));
    w.Group(12);
    w.Equation("SpecificVolume", V_0, X0 * V_V0 + (1 - X0) * V_L0);
    w.Group(13);
    w.Equation("PressureFactor_in", ETA_SMIN, 2 * OMIGA / (1 + 2 * OMIGA));
    w.Group(14);
    w.Equation("CompressibilityFactor_gas", OMIGA_GAS, X0 * (V_V0 - V_L0) / V_0);
    w.Group(15);
    // KJ_TO_J and MJ_TO_J bring the heat capacity and the heat of evaporation to the same energy
    // unit; the latter enters squared.
    w.Equation("CompressibilityFactor", OMIGA,
               OMIGA_GAS + ETA_S * CP_L0 * (KJ_TO_J * P * (*UCF3 * T0)) / V_0 * Sqr((V_V0 - V_L0) / (DH_V0 * MJ_TO_J)));
    w.Group(16);
    w.Equation("CriticalPresFactor_liq", ETA_CRIT_LIQ, ETA_S);
    w.Group(17);
    // Implicit in ETA_CRIT_2P. With OMIGA = 1 and ETA_S = 1 it reduces to 1 = Ln(ETA_CRIT_2P) +
    // 1.5, so the ratio is about 0.607. The 1e-08 keeps the division defined at OMIGA = 0.
    w.Equation("CriticalPresFactor_2p", 1.0,
               (1 + Sqr(OMIGA) - 2 * OMIGA) * Sqr(ETA_CRIT_2P) / (2 * (ETA_S * (1e-08 + OMIGA))) - 2 * ((-1.0 + OMIGA) * ETA_CRIT_2P) +
                   OMIGA * ETA_S * Ln(Max(ETA_CRIT_2P / ETA_S, 1e-10)) + 1.5 * (OMIGA * ETA_S));
    w.Group(18);
    w.Equation("CriticalPresFactor_vap", ETA_CRIT_VAP, Pow(2 / (1 + K), K / Max(-1.0 + K, 1e-05)));
    w.Group(19);
    relief::CriticalFlowTest(w, {.ETA = ETA, .ETA_A = ETA_A, .ETA_CRIT = ETA_CRIT, .CRITICAL_FLOW = CRITICAL_FLOW}, "EQL_If9");
    w.Group(20);
    // The regimes join without a jump: at ETA_S = ETA_SMIN the two-phase equation has the root
    // ETA_CRIT_2P = ETA_S, which is the liquid ratio. For OMIGA = 1 both are 2/3. Changing
    // ETA_SMIN alone would break this.
    w.If(
        "EQL_If10", ETA_S < ETA_SMIN,
        [&] {
            w.Equation("EQL_Eqn29", ETA_CRIT, ETA_CRIT_LIQ);
            w.Equation("EQL_Eqn30", PSI_SQ, PSI_SQ_LIQ);
        },
        [&] {
            // The margin above 1 keeps a saturated inlet, ETA_S = 1, in the two-phase branch.
            w.If(
                "EQL_If11", ETA_S > 1.001,
                [&] {
                    w.Equation("EQL_Eqn31", ETA_CRIT, ETA_CRIT_VAP);
                    w.Equation("EQL_Eqn32", PSI_SQ, PSI_SQ_VAP);
                },
                [&] {
                    w.Equation("EQL_Eqn33", ETA_CRIT, ETA_CRIT_2P);
                    w.Equation("EQL_Eqn34", PSI_SQ, PSI_SQ_2P);
                });
        });
    w.Group(21);
    w.Equation("CriticalPressure", P_CRIT, P * ETA_CRIT);
    w.Group(22);
    w.Equation("FlowFunction_liq", PSI_SQ_LIQ + (-1.0 + ETA));
    w.Group(23);
    // With OMIGA = 1, ETA_S = 1 and ETA = 0.607, PSI_SQ_2P is 0.5 / 1.649^2, about 0.184. At ETA =
    // ETA_S it equals the liquid value 1 - ETA.
    w.Equation("FlowFunction_2p", 2 * (PSI_SQ_2P * Sqr(1 + OMIGA * (-1.0 + ETA_S / ETA))),
               2 * (1 - ETA_S) + 2 * (OMIGA * ETA_S * Ln(ETA_S / ETA) - (-1.0 + OMIGA) * (ETA_S - ETA)));
    w.Group(24);
    w.Equation("FlowFunction_vap", PSI_SQ_VAP, K / Max(-1.0 + K, 1e-05) * (Pow(ETA, 2 / K) - Pow(ETA, (1 + K) / K)));
    w.Group(25);
    w.Equation("SpecificMassFlow", FLUX, Pow(2 * (PSI_SQ * P * *UCF3) / V_0, 0.5));
    w.Group(26);
    w.Equation("AbsTemp", T0, T + *UCF12);
    w.Group(27);
    constexpr int kPolymerLiquidCpSite = 148424024, kPolymerFirstLiquidCpSite = 148424216, kPolymerSecondLiquidCpSite = 148424344;
    relief::PolymerLiquidHeatCapacity(
        w, o, inlet, relief::PolymerAttributes::Of(*this),
        {.liquid = kPolymerLiquidCpSite, .first = kPolymerFirstLiquidCpSite, .second = kPolymerSecondLiquidCpSite});
}

KESTREL_GENERATED_DEFINITIONS(EQL_PSV_SW, EQL_GENERICMODEL, "Model PSV_SW\tV8.0")
KESTREL_EXPORT_TYPE(PSV_SW, EQL_PSV_SW)
KESTREL_HOLDERS(EQL_PSV_SW)
KESTREL_ARRAY(I, EQL_PSV_SW)
