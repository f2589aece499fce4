#include "models/column/tray_flood.h"

#include "frame/model/assignment_helpers.h"
#include "frame/model/option_choice.h"
#include "models/column/parts/column_flood.h"

using namespace kestrel::expr;

namespace {

// The correlations of "FLOOD_CALC_METH": "Fair" names Fair's; every other value, "None" included,
// takes the clear-liquid-height correlation of the spray regime.
enum class TrayMethod { Fair, ClearLiquidHeight };

TrayMethod MethodOf(EQL_TRAY_FLOOD& m) {
    static constexpr kestrel::OptionText<TrayMethod> kMethods[] = {{"Fair", TrayMethod::Fair}};
    return kestrel::Choose(m.FLOOD_CALC_METH, kMethods, TrayMethod::ClearLiquidHeight);
}

}  // namespace

int EQL_TRAY_FLOOD::ExecuteAssignments0(int level, int source, int status) {
    status = EQL_GENERICMODEL::ExecuteAssignments(level - 1, source);
    const kestrel::Assignments assign(level, source);
    AssignGlobals(assign);

    assign(SYS_FOAM_FAC, 1.0, 3);
    // The constants of the equations: Fair's chart fit, then the unit conversions of the
    // clear-liquid-height correlation (its own equations work in inches, US gpm per inch of weir,
    // lb/ft3 and mN/m).
    const kestrel::FixedValue constants[] = {
        {.variable = C1, .value = -0.00667, .spec = 4, .statement = 5},
        {.variable = C2, .value = 0.0192, .spec = 6, .statement = 7},
        {.variable = C3, .value = -0.434, .spec = 8, .statement = 9},
        {.variable = C4, .value = 1.466, .spec = 10, .statement = 11},
        {.variable = M_TO_IN, .value = 39.37008, .spec = 12, .statement = 13},
        {.variable = IN_TO_M, .value = 0.0254, .spec = 14, .statement = 15},
        {.variable = N_TO_MN, .value = 1000.0, .spec = 16, .statement = 17},
        {.variable = KG_PER_CUM_TO_LB_PER_CUFT, .value = 0.062427962, .spec = 18, .statement = 19},
        {.variable = FT_TO_M, .value = 0.3048, .spec = 20, .statement = 21},
        {.variable = M3_PER_S_TO_GPM, .value = 15850.32324, .spec = 22, .statement = 23},
    };
    kestrel::FixValues(assign, constants);
    return status;
}

void EQL_TRAY_FLOOD::Equations(Walk& w) {
    // Mass flows and mass densities of the liquid leaving and the vapour entering.
    kestrel::column::FloodMassFlows(w, *this);

    // The capacity parameter at flooding, m/s.
    w.Group(5);
    switch (MethodOf(*this)) {
        case TrayMethod::Fair:
            // Fair's chart as AUX1 exp(AUX2 HT), AUX1 and AUX2 fitted in the flow parameter;
            // corrected for the hole area, the surface tension (over 20 mN/m) and foaming.
            w.Equation("EQL_Eqn5", FLOW_PARAM, FML / Max(1e-07, FMV_IN) * Pow(RHOMV_IN / RHOML, 0.5));
            w.Equation("EQL_Eqn6", Ln(Max(1e-30, FLOW_PARAM)), (AUX1 - C2) / C1);
            w.Equation("EQL_Eqn7", AUX2, C3 * FLOW_PARAM + C4);
            w.Equation("EQL_Eqn8", AUX3, Max(0.001, AUX1 * Exp(AUX2 * HT)));
            w.Equation("EQL_Eqn9", HOLE_AREA_CORR, Min(1.0, 0.5 + 5.0 * HOLE_AREA / ACTIVE_AREA));
            w.Equation("EQL_Eqn10", SURFL_CORR, Pow(50.0 * SURFL, 0.2));
            w.Equation("EQL_Eqn11", C_SB_FLOOD, (AUX3 * HOLE_AREA_CORR) * (SURFL_CORR * SYS_FOAM_FAC));
            break;
        case TrayMethod::ClearLiquidHeight:
            // The liquid load in US gpm per inch of weir, the fractional hole area, the clear liquid
            // height at the froth-to-spray transition for water and for this liquid (inches,
            // converted to m), then the capacity parameter from hole diameter, surface tension,
            // density ratio and tray spacing over that height.
            w.Equation("EQL_Eqn12", Q_L, FML / *UCF1 / RHOML * M3_PER_S_TO_GPM / (L_WEIR * M_TO_IN));
            w.Equation("EQL_Eqn13", A_F, HOLE_AREA / ACTIVE_AREA);
            w.Equation("EQL_Eqn14", HOLE_DIA2, HOLE_DIA * HOLE_DIA);
            w.Equation("EQL_Eqn15", H_CT_H2O * (1 + 0.0036 * (Pow(Max(Q_L, 1e-05), -0.59) * Pow(A_F, -1.79))),
                       0.29 * ((IN_TO_M * Pow(A_F, -0.791)) * Pow(HOLE_DIA * M_TO_IN, 0.833)));
            w.Equation("EQL_Eqn16", N, 0.0231 * (HOLE_DIA * M_TO_IN) / A_F);
            w.Equation("EQL_Eqn17", H_CT, H_CT_H2O * Pow(62.2 / (RHOML * KG_PER_CUM_TO_LB_PER_CUFT), 0.5 * (1.0 - N)));
            w.Equation("EQL_Eqn18", AUX1, Pow((HOLE_DIA2 * Sqr(M_TO_IN)) * (SURFL * N_TO_MN) / (RHOML * KG_PER_CUM_TO_LB_PER_CUFT), 0.125));
            w.Equation("EQL_Eqn19", AUX2, Pow(RHOMV_IN / RHOML, 0.1));
            w.Equation("EQL_Eqn20", AUX3, Pow(HT / H_CT, 0.5));
            w.Equation("EQL_Eqn21", C_SB_FLOOD, 0.144 * ((FT_TO_M * AUX1) * ((AUX2 * AUX3) * SYS_FOAM_FAC)));
            break;
    }

    // The actual capacity parameter over the active area, and the flooding factor.
    w.Group(6);
    w.Equation("EQL_Eqn22", QV_IN, FMV_IN / RHOMV_IN);
    w.Group(7);
    w.Equation("EQL_Eqn23", C_SB, QV_IN / (ACTIVE_AREA * *UCF1) * Pow(RHOMV_IN / (RHOML - RHOMV_IN), 0.5));
    w.Group(8);
    w.Equation("EQL_Eqn24", FLOOD_FAC, C_SB / C_SB_FLOOD);
}

KESTREL_GENERATED_DEFINITIONS(EQL_TRAY_FLOOD, EQL_GENERICMODEL, "Model TRAY_FLOOD\tV8.0")
KESTREL_EXPORT_TYPE(TRAY_FLOOD, EQL_TRAY_FLOOD)
KESTREL_HOLDERS(EQL_TRAY_FLOOD)
KESTREL_ARRAY(I, EQL_TRAY_FLOOD)
