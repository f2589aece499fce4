// The flooding factor of a packed stage: the vapour mass flux at the flood point, compared with the
// actual vapour mass flux and reduced by the system foaming factor. "FLOOD_CALC_METH" chooses the flood
// line of the Eckert generalised pressure-drop correlation ("Eckert") or the Kister-Gill flood
// pressure drop with the pressure-drop/flow relation "PRESSFLOW" ("Kister-Gill").
//
// A column stage holds it as its conditional sub-model array "PACK_FLOOD" (element 1 or none). Like
// the tray-flooding model it has no ports and no external references: the holder ties its inputs and
// reads "FLOOD_FAC" through link equations, and copies its packing-flooding option into
// "FLOOD_CALC_METH".
#pragma once

#include "frame/model/option_type.h"
#include "frame/model/protocol.h"

namespace kestrel::column {
// The pressure-drop/flow relation of the Kister-Gill method; Other for a text that names none.
enum class PressureFlow { KS, Leva, Other };
}  // namespace kestrel::column

// The pressure-drop/flow relation of the Kister-Gill method: "KS" (the default), an orifice-type
// relation, or "Leva", a dry-friction relation.
KESTREL_OPTION_TYPE_TEXTS(EQL_PRESSFLOWPARAM_PACK_FLOOD, "KS", kestrel::column::PressureFlow,
                          {{"KS", kestrel::column::PressureFlow::KS}, {"Leva", kestrel::column::PressureFlow::Leva}});

#define EQL_PACK_FLOOD_MEMBERS(ROW) \
    ROW(GLOBAL, EPS, EQL_REALPARAMETER, 1) \
    ROW(GLOBAL, T_MAX, EQL_REALPARAMETER, 2) \
    ROW(GLOBAL, T_MIN, EQL_REALPARAMETER, 3) \
    ROW(GLOBAL, UCF1, EQL_REALPARAMETER, 4) \
    ROW(GLOBAL, UCF7, EQL_REALPARAMETER, 5) \
    ROW(GLOBAL, WATERID, EQL_STRINGPARAMETER, 6) \
    ROW(MEMBER, FLOOD_CALC_METH, EQL_PACKFLOODINGCALCMETHOD, "Flooding calculation method for packed stages") \
    ROW(MEMBER, PRESSFLOW, EQL_PRESSFLOWPARAM_PACK_FLOOD, "Pressure drop/ flow relationship to be used with Kister-Gill correlation") \
    ROW(MEMBER, T, EQL_TEMPERATURE, "Temperature") \
    ROW(MEMBER, P, EQL_PRESSURE, "Pressure") \
    ROW(ARRAY, Z_H2O, S, EQL_MOLEFRACTION, nullptr, COMPONENTS) \
    ROW(MEMBER, PACK_FAC, EQL_PACKINGFACTOR, "Packing factor") \
    ROW(MEMBER, FLOW_PARAM, EQL_REALVARIABLE, "Flow parameter") \
    ROW(MEMBER, ACTIVE_AREA, EQL_AREA, "Active area") \
    ROW(MEMBER, HT, EQL_LENGTH, "Height of theoretical plate") \
    ROW(MEMBER, MWV_IN, EQL_MOLWEIGHT, "Molecular weight of vapor entering stage") \
    ROW(MEMBER, FV_IN, EQL_FLOW_MOL_VAP, "Molar flow rate of vapor entering  stage") \
    ROW(MEMBER, FV_IN_FLOOD, EQL_FLOW_MOL_VAP, "Molar flow rate of vapor entering  stage at flood point") \
    ROW(MEMBER, FMV_IN, EQL_FLOW_MASS, "Mass flow rate of vapor entering  stage") \
    ROW(MEMBER, MWL, EQL_MOLWEIGHT, "Molecular weight of liquid entering stage") \
    ROW(MEMBER, FL, EQL_FLOW_MOL_LIQ, "Molar flow rate of liquid leaving  stage") \
    ROW(MEMBER, FML, EQL_FLOW_MASS, "Mass flow rate of liquid leaving  stage") \
    ROW(MEMBER, VISCL, EQL_VISC_LIQ, "Viscosity of liquid leaving stage") \
    ROW(MEMBER, RHOV_IN, EQL_DENS_MOL_VAP, "Molar density of vapor entering the stage") \
    ROW(MEMBER, RHOMV_IN, EQL_DENS_MASS_VAP, "Mass density of vapor entering stage") \
    ROW(MEMBER, RHOL, EQL_DENS_MOL_LIQ, "Molar density of liquid leaving the stage") \
    ROW(MEMBER, RHOML, EQL_DENS_MASS_LIQ, "Mass density of liquid leaving stage") \
    ROW(MEMBER, RHOM_H2O, EQL_DENS_MASS_LIQ, "Mass density of water") \
    ROW(MEMBER, SYS_FOAM_FAC, EQL_REALVARIABLE, "System foaming factor") \
    ROW(MEMBER, C1, EQL_REALVARIABLE, nullptr) \
    ROW(MEMBER, C2, EQL_REALVARIABLE, nullptr) \
    ROW(MEMBER, C3, EQL_REALVARIABLE, nullptr) \
    ROW(MEMBER, C4, EQL_REALVARIABLE, nullptr) \
    ROW(MEMBER, C5, EQL_REALVARIABLE, nullptr) \
    ROW(MEMBER, C6, EQL_REALVARIABLE, nullptr) \
    ROW(MEMBER, X, EQL_REALVARIABLE, "Abcissa(log) on Eckert GPDC") \
    ROW(MEMBER, Y, EQL_REALVARIABLE, "Ordinate(log) on Eckert GPDC") \
    ROW(MEMBER, Y_FLOOD, EQL_REALVARIABLE, nullptr) \
    ROW(MEMBER, G_FLOOD, EQL_FLUX_MASS, "Vapor mass flow rate per unit area at flood point") \
    ROW(MEMBER, G_FLOOD2, EQL_REALVARIABLE, nullptr) \
    ROW(MEMBER, G, EQL_FLUX_MASS, "Vapor mass flow rate per unit area") \
    ROW(MEMBER, VEL, EQL_VELOCITY, "Superficial vapor velocity") \
    ROW(MEMBER, VEL_FLOOD, EQL_VELOCITY, "Superficial vapor velocity at flooding") \
    ROW(MEMBER, CS, EQL_VELOCITY, "Capacity factor") \
    ROW(MEMBER, CS_FLOOD, EQL_VELOCITY, "Capacity factor at flooding") \
    ROW(MEMBER, XUB, EQL_REALVARIABLE, nullptr) \
    ROW(MEMBER, XLB, EQL_REALVARIABLE, nullptr) \
    ROW(MEMBER, CALC_RHOM_H2O, EQL_YESNO, "Use rigorously computed water density") \
    ROW(MEMBER, PHI, EQL_REALVARIABLE, "Ratio of water mass density to liquid mass density") \
    ROW(MEMBER, FLOOD_FAC, EQL_REALVARIABLE, "Flooding factor") \
    ROW(MEMBER, IN_TO_M, EQL_REALVARIABLE, nullptr) \
    ROW(MEMBER, FT_TO_M, EQL_REALVARIABLE, nullptr) \
    ROW(MEMBER, P_DROP_FLOOD_IN_H2O_PER_FT, EQL_REALVARIABLE, "Pressure drop in inches water per foot of packed ht") \
    ROW(MEMBER, P_DROP_FLOOD, EQL_PRESS_DIFF, "Pressure drop at flood point") \
    ROW(MEMBER, C0, EQL_PRESS_DROP_COEFF2, "Orifice coefficient") \
    ROW(MEMBER, C2LEVA, EQL_REALVARIABLE, "Dry friction factor coefficient in Leva correlation") \
    ROW(MEMBER, UGFLOOD, EQL_VELOCITY, "Vapor velocity at flood point")

class KESTREL_API EQL_PACK_FLOOD : public EQL_GENERICMODEL {
public:
    KESTREL_GENERATED(EQL_PACK_FLOOD)
};

// The column stages' array of packing-flooding submodels.
KESTREL_DECLARE_ARRAY(I, EQL_PACK_FLOOD)
KESTREL_DECLARE_HOLDERS(EQL_PACK_FLOOD)
KESTREL_DECLARE_HOLDERS(EQL_PRESSFLOWPARAM_PACK_FLOOD)
