// The flooding factor of a simple tray, from the vapour and liquid traffic of one column stage, their
// densities and molecular weights, the surface tension and the tray geometry: Fair's correlation or
// the clear-liquid-height correlation of the spray regime, chosen by "FLOOD_CALC_METH".
//
// A column stage holds it as its conditional sub-model array "TRAY_FLOOD" (element 1 or none). The
// model has no ports and no external references: the holder ties its inputs and reads "FLOOD_FAC"
// through link equations of its own, and copies its tray-flooding option into "FLOOD_CALC_METH".
#pragma once

#include "frame/model/protocol.h"

#define EQL_TRAY_FLOOD_MEMBERS(ROW) \
    ROW(GLOBAL, PI, EQL_REALPARAMETER, 1) \
    ROW(GLOBAL, UCF1, EQL_REALPARAMETER, 2) \
    ROW(MEMBER, FLOOD_CALC_METH, EQL_TRAYFLOODINGCALCMETHOD, "Flooding calculation method for simple trays") \
    ROW(MEMBER, HT, EQL_LENGTH, "Tray spacing") \
    ROW(MEMBER, L_WEIR, EQL_LENGTH, "Weir length") \
    ROW(MEMBER, FLOW_PARAM, EQL_REALVARIABLE, "Flow parameter") \
    ROW(MEMBER, SURFL, EQL_SURF_TENS, "Surface tension") \
    ROW(MEMBER, HOLE_DIA, EQL_LENGTH, "Hole diameter") \
    ROW(MEMBER, HOLE_DIA2, EQL_REALVARIABLE, nullptr) \
    ROW(MEMBER, HOLE_AREA, EQL_AREA, "Hole area") \
    ROW(MEMBER, ACTIVE_AREA, EQL_AREA, "Active area") \
    ROW(MEMBER, MWV_IN, EQL_MOLWEIGHT, "Molecular weight of vapor entering stage") \
    ROW(MEMBER, FV_IN, EQL_FLOW_MOL_VAP, "Molar flow rate of vapor entering  stage") \
    ROW(MEMBER, FMV_IN, EQL_FLOW_MASS, "Mass flow rate of vapor entering  stage") \
    ROW(MEMBER, MWL, EQL_MOLWEIGHT, "Molecular weight of liquid entering stage") \
    ROW(MEMBER, FL, EQL_FLOW_MOL_LIQ, "Molar flow rate of liquid leaving  stage") \
    ROW(MEMBER, FML, EQL_FLOW_MASS, "Mass flow rate of liquid leaving  stage") \
    ROW(MEMBER, QV_IN, EQL_FLOW_VOL, "Volumetric flow rate of vapor entering stage") \
    ROW(MEMBER, RHOV_IN, EQL_DENS_MOL_VAP, "Molar density of vapor entering the stage") \
    ROW(MEMBER, RHOMV_IN, EQL_DENS_MASS_VAP, "Mass density of vapor entering stage") \
    ROW(MEMBER, RHOL, EQL_DENS_MOL_LIQ, "Molar density of liquid leaving the stage") \
    ROW(MEMBER, RHOML, EQL_DENS_MASS_LIQ, "Mass density of liquid leaving stage") \
    ROW(MEMBER, C_SB, EQL_VELOCITY, "Capacity parameter") \
    ROW(MEMBER, C_SB_FLOOD, EQL_VELOCITY, "Capacity parameter at flooding") \
    ROW(MEMBER, SYS_FOAM_FAC, EQL_REALVARIABLE, "System foaming factor") \
    ROW(MEMBER, AUX1, EQL_REALVARIABLE, nullptr) \
    ROW(MEMBER, AUX2, EQL_REALVARIABLE, nullptr) \
    ROW(MEMBER, AUX3, EQL_REALVARIABLE, nullptr) \
    ROW(MEMBER, HOLE_AREA_CORR, EQL_REALVARIABLE, "Correction for hole area") \
    ROW(MEMBER, SURFL_CORR, EQL_REALVARIABLE, "Surface tension correction") \
    ROW(MEMBER, C1, EQL_REALVARIABLE, nullptr) \
    ROW(MEMBER, C2, EQL_REALVARIABLE, nullptr) \
    ROW(MEMBER, C3, EQL_REALVARIABLE, nullptr) \
    ROW(MEMBER, C4, EQL_REALVARIABLE, nullptr) \
    ROW(MEMBER, M_TO_IN, EQL_REALVARIABLE, nullptr) \
    ROW(MEMBER, IN_TO_M, EQL_REALVARIABLE, nullptr) \
    ROW(MEMBER, N_TO_MN, EQL_REALVARIABLE, nullptr) \
    ROW(MEMBER, KG_PER_CUM_TO_LB_PER_CUFT, EQL_REALVARIABLE, nullptr) \
    ROW(MEMBER, FT_TO_M, EQL_REALVARIABLE, nullptr) \
    ROW(MEMBER, FLOOD_FAC, EQL_REALVARIABLE, "Flooding factor") \
    ROW(MEMBER, H_CT, EQL_LENGTH, "Clear liquid height at transition from froth to spray") \
    ROW(MEMBER, H_CT_H2O, EQL_LENGTH, "h_ct for water") \
    ROW(MEMBER, A_F, EQL_FRACTION, "Ratio of hole area to active area") \
    ROW(MEMBER, Q_L, EQL_REALVARIABLE, nullptr) \
    ROW(MEMBER, N, EQL_REALVARIABLE, nullptr) \
    ROW(MEMBER, M3_PER_S_TO_GPM, EQL_REALVARIABLE, nullptr)

class KESTREL_API EQL_TRAY_FLOOD : public EQL_GENERICMODEL {
public:
    KESTREL_GENERATED(EQL_TRAY_FLOOD)
};

// The column stages' array of tray-flooding submodels.
KESTREL_DECLARE_ARRAY(I, EQL_TRAY_FLOOD)
KESTREL_DECLARE_HOLDERS(EQL_TRAY_FLOOD)
