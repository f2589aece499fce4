// One flow-through side of a heat exchanger, with no ports: the enclosing model (the two-stream
// exchanger, "MAINMODEL" "Ondrix", or the multi-stream exchanger's stream, which holds its sides as
// zones with "MAINMODEL" "ZOndrix") equates the side's inlet ("IN_F_..."), product ("OUT_P_...") and
// free-water draw ("OUT_WD_...") variables to its own streams. From the inlet state and the duty "Q"
// the side defines the outlet state.
//
// Physical properties come from one outlet property model and, when the pressure drop is calculated
// and the inlet model is needed, one inlet model, both of the kind "VALIDPHASES" names (the
// electrolyte kinds replace the liquid and two-phase ones on true components): eighteen conditional
// arrays (RANGED rows: each set is declared after its array and registered before it), element 1
// only. "FEEDFLASH" belongs to the enclosing model.
#pragma once

#include "frame/model/option_type.h"
#include "frame/model/protocol.h"
#include "models/common/property_model_members.h"
#include "models/exchanger/ondrixside_lists.h"
#include "models/exchanger/parts/exchanger_members.h"

namespace kestrel::exchanger {

// The kind of model that holds the side: the two-stream exchanger or the multi-stream exchanger's
// stream, whose zones the sides are.
enum class MainModel { Ondrix, ZOndrix, Other };

}  // namespace kestrel::exchanger

KESTREL_OPTION_TYPE_TEXTS(EQL_MAINMODELTYPE_ONDRIXSIDE, "Ondrix", kestrel::exchanger::MainModel,
                          {{"Ondrix", kestrel::exchanger::MainModel::Ondrix}, {"ZOndrix", kestrel::exchanger::MainModel::ZOndrix}});

#define EQL_ONDRIXSIDE_MEMBERS(ROW) \
    KESTREL_EXCHANGER_FIRST_GLOBALS_MEMBERS(ROW) \
    ROW(GLOBAL, P_MIN, EQL_REALPARAMETER, 7) \
    ROW(GLOBAL, T_MAX, EQL_REALPARAMETER, 8) \
    ROW(GLOBAL, T_MIN, EQL_REALPARAMETER, 9) \
    ROW(EXTERNAL, FEEDFLASH, EQL_YESNO) \
    ROW(MEMBER, BLOCKVERSION, EQL_STRINGPARAMETER, nullptr) \
    ROW(MEMBER, PDRIVEN, EQL_LOGICALPARAMETER, "The model is pressure driven") \
    ROW(MEMBER, MAINMODEL, EQL_MAINMODELTYPE_ONDRIXSIDE, "Type of top-level model") \
    ROW(MEMBER, PRESOPT, EQL_PRESOPTTYPE, "Pressure drop option") \
    ROW(MEMBER, VALIDPHASES, EQL_VALIDFWPHASETYPE, "Valid phases") \
    ROW(MEMBER, DECANT, EQL_LOGICALPARAMETER, nullptr) \
    ROW(MEMBER, FRAC_MIN, EQL_REALPARAMETER, "Minimum liquid/vapor fractions for ramping") \
    ROW(MEMBER, C0, EQL_PRESS_DROP_COEFF2, "Pressure drop coefficient") \
    ROW(MEMBER, F, EQL_FLOW_MOL_REV, "Molar flow rate") \
    ROW(MEMBER, PDROP, EQL_PRESS_DIFF, "Pressure change") \
    ROW(MEMBER, PDROPC, EQL_PRESS_DIFF, nullptr) \
    ROW(MEMBER, PDROPR, EQL_PRESS_DIFF, "Specified pressure change") \
    ROW(MEMBER, Q, EQL_ENTHFLOW, "Duty") \
    ROW(MEMBER, BETA_IN, EQL_FRACTION, "Inlet split fraction") \
    ROW(MEMBER, H_IN, EQL_ENTH_MOL, "Inlet mixture molar enthalpy") \
    ROW(MEMBER, HL_IN, EQL_ENTH_MOL_LIQ, "Inlet liquid molar enthalpy") \
    ROW(MEMBER, HL1_IN, EQL_ENTH_MOL_LIQ, "Inlet liquid 1 molar enthalpy") \
    ROW(MEMBER, HL2_IN, EQL_ENTH_MOL_LIQ, "Inlet liquid 2 molar enthalpy") \
    ROW(MEMBER, HV_IN, EQL_ENTH_MOL_VAP, "Inlet vapor molar enthalpy") \
    ROW(MEMBER, LF_IN, EQL_FRACTION, "Inlet liquid fraction") \
    ROW(MEMBER, LF1_IN, EQL_FRACTION, "Inlet liquid 1 fraction") \
    ROW(MEMBER, LF2_IN, EQL_FRACTION, "Inlet liquid 2 fraction") \
    ROW(MEMBER, MW_IN, EQL_MOLWEIGHT, "Inlet total molar weight") \
    ROW(MEMBER, MWL_IN, EQL_MOLWEIGHT, "Inlet liquid molar weight") \
    ROW(MEMBER, MWL1_IN, EQL_MOLWEIGHT, "Inlet liquid 1 molar weight") \
    ROW(MEMBER, MWL2_IN, EQL_MOLWEIGHT, "Inlet liquid 2 molar weight") \
    ROW(MEMBER, MWV_IN, EQL_MOLWEIGHT, "Inlet vapor molar weight") \
    ROW(MEMBER, P_IN, EQL_PRESSURE, "Inlet pressure") \
    ROW(MEMBER, RHO_IN, EQL_DENS_MOL, "Inlet mixture molar density") \
    ROW(MEMBER, RHOL_IN, EQL_DENS_MOL_LIQ, "Inlet liquid molar density") \
    ROW(MEMBER, RHOL1_IN, EQL_DENS_MOL_LIQ, "Inlet liquid 1 molar density") \
    ROW(MEMBER, RHOL2_IN, EQL_DENS_MOL_LIQ, "Inlet liquid 2 molar density") \
    ROW(MEMBER, RHOV_IN, EQL_DENS_MOL_VAP, "Inlet vapor molar density") \
    ROW(MEMBER, TIN, EQL_TEMPERATURE, "Inlet temperature") \
    ROW(MEMBER, VF_IN, EQL_FRACTION, "Inlet molar vapor fraction") \
    ROW(ARRAY, X_IN, S, EQL_MOLEFRACTION, "Inlet liquid mole fraction", COMPONENTS) \
    ROW(ARRAY, X1_IN, S, EQL_MOLEFRACTION, "Inlet liquid 1 mole fraction", COMPONENTS) \
    ROW(ARRAY, X2_IN, S, EQL_MOLEFRACTION, "Inlet liquid 2 mole fraction", COMPONENTS) \
    ROW(ARRAY, Y_IN, S, EQL_MOLEFRACTION, "Inlet vapor mole fraction", COMPONENTS) \
    ROW(ARRAY, Z_IN, S, EQL_MOLEFRACTION, "Inlet mixture mole fraction", COMPONENTS) \
    ROW(MEMBER, BETA, EQL_FRACTION, "Outlet split fraction") \
    ROW(MEMBER, H, EQL_ENTH_MOL, "Outlet mixture molar enthalpy") \
    ROW(MEMBER, HL, EQL_ENTH_MOL, "Outlet liquid molar enthalpy") \
    ROW(MEMBER, HL1, EQL_ENTH_MOL, "Outlet liquid 1 molar enthalpy") \
    ROW(MEMBER, HL2, EQL_ENTH_MOL, "Outlet liquid 2 molar enthalpy") \
    ROW(MEMBER, HV, EQL_ENTH_MOL, "Outlet vapor molar enthalpy") \
    ROW(MEMBER, VF, EQL_FRACTION, "Outlet molar vapor fraction") \
    ROW(MEMBER, LF, EQL_FRACTION, "Outlet molar liquid fraction") \
    ROW(MEMBER, LF1, EQL_FRACTION, "Outlet molar liquid 1 fraction") \
    ROW(MEMBER, LF2, EQL_FRACTION, "Outlet molar liquid 2 fraction") \
    ROW(MEMBER, VL1F, EQL_FRACTION, nullptr) \
    ROW(MEMBER, MW, EQL_MOLWEIGHT, "Outlet average molar weight") \
    ROW(MEMBER, MWL, EQL_MOLWEIGHT, "Outlet liquid molar weight") \
    ROW(MEMBER, MWL1, EQL_MOLWEIGHT, "Outlet liquid 1 molar weight") \
    ROW(MEMBER, MWL2, EQL_MOLWEIGHT, "Outlet liquid 2 molar weight") \
    ROW(MEMBER, MWV, EQL_MOLWEIGHT, "Outlet vapor molar weight") \
    ROW(MEMBER, P, EQL_PRESSURE, "Outlet pressure") \
    ROW(MEMBER, RHO, EQL_DENS_MOL, "Outlet molar density") \
    ROW(MEMBER, RHOL, EQL_DENS_MOL_LIQ, "Outlet liquid molar density") \
    ROW(MEMBER, RHOL1, EQL_DENS_MOL_LIQ, "Outlet liquid 1 molar density") \
    ROW(MEMBER, RHOL2, EQL_DENS_MOL_LIQ, "Outlet liquid 2 molar density") \
    ROW(MEMBER, RHOV, EQL_DENS_MOL_VAP, "Outlet vapor molar density") \
    ROW(MEMBER, T, EQL_TEMPERATURE, "Outlet temperature") \
    ROW(ARRAY, X, S, EQL_MOLEFRACTION, "Outlet liquid mole fraction", COMPONENTS) \
    ROW(ARRAY, X1, S, EQL_MOLEFRACTION, "Outlet liquid 1 mole fraction", COMPONENTS) \
    ROW(ARRAY, X2, S, EQL_MOLEFRACTION, "Outlet liquid 2 mole fraction", COMPONENTS) \
    ROW(ARRAY, Y, S, EQL_MOLEFRACTION, "Outlet vapor mole fraction", COMPONENTS) \
    ROW(ARRAY, Z, S, EQL_MOLEFRACTION, "Outlet mixture mole fraction", COMPONENTS) \
    KESTREL_EXCHANGER_PORT_COPY_MEMBERS(ROW) \
    ROW(MEMBER, OUT_P_V, EQL_VOL_MOL, nullptr) \
    ROW(MEMBER, OUT_P_AV, EQL_FRACTION, nullptr) \
    KESTREL_EXCHANGER_PRODUCT_REVERSE_MEMBERS(ROW) \
    ROW(MEMBER, OUT_WD_F, EQL_FLOW_MOL, nullptr) \
    KESTREL_EXCHANGER_DRAW_MEMBERS(ROW) \
    ROW(MEMBER, OTHERSIDEOUTT, EQL_TEMPERATURE, nullptr) \
    ROW(MEMBER, SOLIDSPRESENT, EQL_YESNO, "NC or CI solids present?") \
    ROW(MEMBER, NCSOLID, EQL_INTEGERSET, nullptr) \
    ROW(MEMBER, CISOLID, EQL_INTEGERSET, nullptr) \
    ROW(ARRAY, IN_F_FM_NC, I, EQL_FLOW_MASS, nullptr, NCSOLID) \
    ROW(ARRAY, IN_F_HM_NC, I, EQL_ENTH_MASS, nullptr, NCSOLID) \
    ROW(ARRAY, IN_F_F_CI, I, EQL_FLOW_MOL, nullptr, CISOLID) \
    ROW(ARRAY, IN_F_H_CI, I, EQL_ENTH_MOL, nullptr, CISOLID) \
    ROW(ARRAY, OUT_F_FM_NC, I, EQL_FLOW_MASS, nullptr, NCSOLID) \
    ROW(ARRAY, OUT_F_HM_NC, I, EQL_ENTH_MASS, nullptr, NCSOLID) \
    ROW(ARRAY, OUT_F_F_CI, I, EQL_FLOW_MOL, nullptr, CISOLID) \
    ROW(ARRAY, OUT_F_H_CI, I, EQL_ENTH_MOL, nullptr, CISOLID) \
    KESTREL_EXCHANGER_CHEMISTRY_MEMBERS(ROW) \
    KESTREL_EXCHANGER_INLET_PROPERTY_MODELS_MEMBERS(ROW) \
    KESTREL_PHASE_PROPERTY_MODELS_MEMBERS(ROW) \
    KESTREL_EXCHANGER_POLYMER_MEMBERS(ROW)

class KESTREL_API EQL_ONDRIXSIDE : public EQL_GENERICMODEL {
public:
    // List helpers (ondrixside_lists.h).
    EQL_ONDRIXSIDE_LIST_MEMBERS(KESTREL_LIST_DECLARATION)

    KESTREL_GENERATED(EQL_ONDRIXSIDE)
};

KESTREL_DECLARE_HOLDERS(EQL_ONDRIXSIDE)
