#include "models/column/pack_flood.h"

#include "Lathe51/procedures.h"
#include "frame/model/assignment_helpers.h"
#include "models/column/parts/column_flood.h"
#include "models/common/yes_no.h"

using namespace kestrel::expr;

// ---- the pressure-drop/flow option ----

KESTREL_OPTION_TYPE_DEFINITIONS(EQL_PRESSFLOWPARAM_PACK_FLOOD)

KESTREL_HOLDERS(EQL_PRESSFLOWPARAM_PACK_FLOOD)

// ---- the model ----

namespace {

// Call-site id of the water-density call.
constexpr int kWaterDensitySite = 153592464;

// "FLOOD_CALC_METH": any value but the two methods ("None" among them) computes no flood flux.
enum class PackMethod { Eckert, KisterGill, Other };
constexpr kestrel::OptionText<PackMethod> kMethods[] = {{"Eckert", PackMethod::Eckert}, {"Kister-Gill", PackMethod::KisterGill}};

using kestrel::YesNo;
using kestrel::column::PressureFlow;

// The options, read as they stand, for the assignments and the equations alike.
struct Options {
    PackMethod method;
    PressureFlow relation;  // "PRESSFLOW" of the Kister-Gill method
    YesNo rigorousWater;    // "CALC_RHOM_H2O"

    static Options Of(EQL_PACK_FLOOD& m) {
        return {.method = kestrel::Choose(m.FLOOD_CALC_METH, kMethods, PackMethod::Other),
                .relation = kestrel::Choose(m.PRESSFLOW, EQL_PRESSFLOWPARAM_PACK_FLOOD::kTexts, PressureFlow::Other),
                .rigorousWater = kestrel::ChooseYesNo(m.CALC_RHOM_H2O)};
    }
};

}  // namespace

int EQL_PACK_FLOOD::ExecuteAssignments0(int level, int source, int status) {
    status = EQL_GENERICMODEL::ExecuteAssignments(level - 1, source);
    const kestrel::Assignments assign(level, source);
    AssignGlobals(assign);

    kestrel::TemperatureRange(assign, *this, T, {.upper = 7, .lower = 8});
    EQL_STRINGSET& components = *ComponentList();
    for (auto c : Each(components)) assign(Z_H2O(c).SPEC(), EQL_SpecType_Fixed, 9);
    assign(SYS_FOAM_FAC, 1.0, 10);

    // The coefficients of the Eckert flood line, ln Y = C1 + C2 X + ... + C6 X^5 with X the
    // logarithm of the flow parameter, then the two constants no equation reads and the unit
    // conversions.
    const kestrel::FixedValue coefficients[] = {
        {.variable = C1, .value = -3.897876, .spec = 11, .statement = 12},
        {.variable = C2, .value = -1.082719, .spec = 13, .statement = 14},
        {.variable = C3, .value = -0.08062004, .spec = 15, .statement = 16},
        {.variable = C4, .value = 0.007572277, .spec = 17, .statement = 18},
        {.variable = C5, .value = -0.004894856, .spec = 19, .statement = 20},
        {.variable = C6, .value = -0.001011905, .spec = 21, .statement = 22},
    };
    kestrel::FixValues(assign, coefficients);
    assign(G_FLOOD.LOWER(), 0.0, 23);
    assign(G_FLOOD2.LOWER(), 0.0, 24);
    assign(XUB.SPEC(), EQL_SpecType_Fixed, 25);
    assign(XUB, -4.60517, 26);
    assign(XLB.SPEC(), EQL_SpecType_Fixed, 27);
    assign(XLB, 2.302585, 28);
    assign(CALC_RHOM_H2O, "No", 29);
    assign(IN_TO_M.SPEC(), EQL_SpecType_Fixed, 30);
    assign(IN_TO_M, 0.0254, 31);
    assign(FT_TO_M.SPEC(), EQL_SpecType_Fixed, 32);
    assign(FT_TO_M, 0.3048, 33);
    assign(C0.SPEC(), EQL_SpecType_Free, 34);
    assign(C2LEVA.SPEC(), EQL_SpecType_Fixed, 35);
    assign(C2LEVA, 0.75, 36);

    // The rigorous water density is that of pure water: the water component alone.
    const Options options = Options::Of(*this);
    if (options.method == PackMethod::Eckert && options.rigorousWater == YesNo::Yes) {
        const char* water = (*WATERID).String();
        if (water == nullptr || !In(water, components.Contents()))
            eqx::Raise({"'", Path(), "': CALC_RHOM_H2O = Yes takes the water density from the component named by WATERID, '",
                        water != nullptr ? water : "", "', which is not in the component list"});
        ZQValue others = components.Contents();
        others -= water;
        for (auto c : Strings(others)) assign(Z_H2O(c), 0.0, 37);
        assign(Z_H2O(water), 1.0, 38);
    }
    return status;
}

void EQL_PACK_FLOOD::Equations(Walk& w) {
    const Options options = Options::Of(*this);
    // Mass flows and mass densities of the liquid leaving and the vapour entering.
    kestrel::column::FloodMassFlows(w, *this);

    // The vapour mass flux at the flood point, kg/m2/s.
    w.Group(5);
    switch (options.method) {
        case PackMethod::Eckert:
            if (options.rigorousWater == YesNo::Yes) {
                EQL_COMPONENTLISTNAME& components = *ComponentList();
                w.Call<EQLProc_PDENS_MASS_LIQ>(
                    "EQL_Eqn5", kWaterDensitySite, 0,
                    [&](auto& b) {
                        b.Argument(T);
                        b.Argument(P);
                        b.Argument();
                        b.SetDimensionSize(Size(components.Contents()));
                        for (auto c : Each(components)) b.Element(Z_H2O(c));
                        b.Argument(RHOM_H2O);
                    },
                    0, &components);
            } else {
                w.Equation("EQL_Eqn6", -1000.0 + RHOM_H2O);
            }
            // The flood line of the generalised pressure-drop correlation: its ordinate
            // Y_FLOOD = G^2 F PHI VISCL^0.2 / (RHOMV_IN RHOML g) from the polynomial in the
            // logarithm of the flow parameter, solved for the flux G.
            w.Equation("EQL_Eqn7", PHI, RHOM_H2O / RHOML);
            w.Equation("EQL_Eqn8", FLOW_PARAM, FML / Max(1e-07, FMV_IN) * Pow(RHOMV_IN / RHOML, 0.5));
            w.Equation("EQL_Eqn9", Ln(Max(1e-30, FLOW_PARAM)), X);
            w.Equation("EQL_Eqn10", Y, C1 + X * (C2 + X * (C3 + X * (C4 + X * (C5 + X * C6)))));
            w.Equation("EQL_Eqn11", Y_FLOOD, Exp(Min(70, Y)));
            w.Equation("EQL_Eqn12", G_FLOOD2, Min(1e10, (Y_FLOOD * RHOMV_IN) * (RHOML * *UCF7) / ((PACK_FAC * PHI) * Pow(VISCL, 0.2))));
            w.Equation("EQL_Eqn13", Max(G_FLOOD2, 1e-05), G_FLOOD * G_FLOOD);
            break;
        case PackMethod::KisterGill:
            // The flood pressure drop 0.115 F^0.7 inches of water per foot of packing (F per
            // foot), in bar over the packed height, and the vapour flow at that pressure drop.
            w.Equation("EQL_Eqn14", -1000.0 + RHOM_H2O);
            w.Equation("EQL_Eqn15", P_DROP_FLOOD_IN_H2O_PER_FT, 0.115 * Pow(PACK_FAC * FT_TO_M, 0.7));
            w.Equation("EQL_Eqn16", P_DROP_FLOOD / HT, 1e-05 * ((P_DROP_FLOOD_IN_H2O_PER_FT * IN_TO_M) * (*UCF7 * RHOM_H2O)) / FT_TO_M);
            switch (options.relation) {
                case PressureFlow::KS:
                    // Orifice-type: pressure drop times vapour molar density goes with the flow squared.
                    w.Equation("EQL_Eqn17", P_DROP_FLOOD * RHOV_IN, (FV_IN_FLOOD * (FV_IN_FLOOD + *EPS)) * C0);
                    break;
                case PressureFlow::Leva:
                    // Leva's dry friction in inches of water per foot, lb/ft3 and ft/s.
                    w.Equation("EQL_Eqn18", 401.86465198521137 * P_DROP_FLOOD / (3.280839895013123 * HT),
                               0.6719691166759927 * ((C2LEVA * RHOMV_IN) * (UGFLOOD * Max(UGFLOOD, 1e-05))));
                    w.Equation("EQL_Eqn19", 3600 * ((UGFLOOD * RHOV_IN) * ACTIVE_AREA), FV_IN_FLOOD);
                    break;
                case PressureFlow::Other: break;  // not a valid value: no relation
            }
            w.Equation("EQL_Eqn20", FV_IN_FLOOD * MWV_IN, (G_FLOOD * ACTIVE_AREA) * *UCF1);
            break;
        case PackMethod::Other: break;  // no flood flux
    }

    // The actual flux, velocity and capacity factor, their values at flooding, and the flooding
    // factor.
    w.Group(6);
    w.Equation("EQL_Eqn21", G * ACTIVE_AREA, FMV_IN / *UCF1);
    w.Group(7);
    w.Equation("EQL_Eqn22", VEL * RHOMV_IN, G);
    w.Group(8);
    w.Equation("EQL_Eqn23", CS, VEL * Pow(RHOMV_IN / (RHOML - RHOMV_IN), 0.5));
    w.Group(9);
    w.Equation("EQL_Eqn24", VEL_FLOOD, Min(100000.0, G_FLOOD / RHOMV_IN));
    w.Group(10);
    w.Equation("EQL_Eqn25", CS_FLOOD, Min(100000.0, VEL_FLOOD * Pow(RHOMV_IN / (RHOML - RHOMV_IN), 0.5)));
    w.Group(11);
    w.Equation("EQL_Eqn26", FLOOD_FAC, G / (G_FLOOD * SYS_FOAM_FAC));
}

KESTREL_GENERATED_DEFINITIONS(EQL_PACK_FLOOD, EQL_GENERICMODEL, "Model PACK_FLOOD\tV8.0")
KESTREL_EXPORT_TYPE(PACK_FLOOD, EQL_PACK_FLOOD)
KESTREL_HOLDERS(EQL_PACK_FLOOD)
KESTREL_ARRAY(I, EQL_PACK_FLOOD)
