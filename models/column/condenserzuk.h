// The condenser stage at the top of a petroleum column: the vapour from the stage below ("IN_VAP")
// and the feeds on the stage ("FON") condense under one of the four duty laws of the external
// condenser, with its four laws of the overall heat-transfer coefficient; a liquid product leaves at
// "OUT_LIQ", a vapour product at "OUT_VAP". A vapour thermal efficiency lets a share of the vapour
// bypass equilibrium, the liquid product may be subcooled, a free-water phase may form, the entering
// vapour passes an orifice, and the feeds in "ONS" are flashed on the stage while those in "ONSVAP"
// join the stage vapour whole (the other feeds join the liquid).
//
// The members are listed below in declaration order, one row each (runs shared with the
// petroleum-column stage as the blocks of models/column/column_members.h); each property sub-model
// array is declared before its index set EQL_<X>_SET1 and registered after it (RANGED rows). The
// arrays of the flashed feeds run over "ONS"; arrays of two keys are indexed (component, feed).
#pragma once

#include "frame/model/protocol.h"
#include "models/column/condenser_types.h"
#include "models/column/condenserzuk_lists.h"
#include "models/column/parts/column_members.h"

// One row per member, expanded by whatever macro is passed as ROW; the shared blocks receive the
// same ROW, so their members fall into the sequence at that point. ROW must accept differing
// argument counts: four for GLOBAL and MEMBER, six for ARRAY and PORT, seven for a RANGED row,
// eight when ONS follows the index set. GLOBAL rows end in a running number that belongs to this
// list alone: T_MAX is 6 here but 5 in the external condenser. Each line but the last needs its
// backslash, and a line comment between rows would swallow all rows after it, because lines are
// joined before comments are removed.
#define EQL_CONDENSERZUK_MEMBERS(ROW) \
    ROW(GLOBAL, DELTA_T, EQL_REALPARAMETER, 1) \
    ROW(GLOBAL, EPS, EQL_REALPARAMETER, 2) \
    ROW(GLOBAL, GLOBALTIMESCALER, EQL_TIMESCALERPARAMETER, 3) \
    ROW(GLOBAL, LARGE, EQL_REALPARAMETER, 4) \
    ROW(GLOBAL, ONE, EQL_REALPARAMETER, 5) \
    ROW(GLOBAL, T_MAX, EQL_REALPARAMETER, 6) \
    ROW(GLOBAL, T_MIN, EQL_REALPARAMETER, 7) \
    ROW(GLOBAL, UCF15, EQL_REALPARAMETER, 8) \
    ROW(GLOBAL, UCF18, EQL_REALPARAMETER, 9) \
    ROW(GLOBAL, UCF6, EQL_REALPARAMETER, 10) \
    ROW(GLOBAL, ZERO, EQL_REALPARAMETER, 11) \
    ROW(MEMBER, TIMESCALER, EQL_TIMESCALERPARAMETER, nullptr) \
    ROW(MEMBER, MJ_TO_GJ, EQL_REALPARAMETER, nullptr) \
    ROW(MEMBER, VALIDPHASES, EQL_VALIDZUKFLASHPHASETYPE, "Valid phases") \
    ROW(MEMBER, HEATOPT, EQL_HEATOPTTYPE2_CONDENSERZUK, "Heat transfer option") \
    ROW(MEMBER, LMTDFLOWDIR, EQL_LMTDFLOWDIRTYPE, "Flow direction for LMTD calculation") \
    ROW(MEMBER, HTCOPT, EQL_HTCTYPE_CONDENSERZUK, "Calculation method for overall heat transfer coeff.") \
    ROW(MEMBER, HTCBASIS, EQL_FLOWTYPE_CONDENSERZUK, "Flow basis for HTC powerlaw") \
    ROW(MEMBER, CALCTYPE, EQL_HXTYPE_CONDENSERZUK, "Calculation type for heat exchanger") \
    ROW(MEMBER, EFFTYPE, EQL_EFFICTYPE, "Efficiency type") \
    ROW(MEMBER, THERMALEFFTYPE, EQL_THERMALEFFICTYPE, "Thermal efficiency type") \
    ROW(MEMBER, P_DIFF, EQL_PRESS_DIFF, "Actual pressure drop") \
    ROW(MEMBER, RHOVIN, EQL_DENS_MOL_VAP, "Inlet vapor molar density") \
    KESTREL_COLUMN_EXCHANGER_DUTY_MEMBERS(ROW) \
    ROW(MEMBER, TMED_IN, EQL_TEMPERATURE, "Inlet medium temperature") \
    ROW(MEMBER, TMED_OUT, EQL_TEMPERATURE, "Outlet medium temperature") \
    ROW(MEMBER, LMTD, EQL_TEMP_DIFF, "Log mean tempemperature difference") \
    ROW(MEMBER, HEATCP, EQL_CP_MASS_LIQ, "Medium specific heat capacity") \
    ROW(MEMBER, FL_MED, EQL_FLOW_MASS, "Medium flow rate") \
    ROW(MEMBER, MASS_MED, EQL_HOLDUP_MASS, "Mass holdup of cooling medium") \
    ROW(MEMBER, LAMBDA_HEAT, EQL_ENTH_MASS, "Latent heat of cooling medium") \
    ROW(MEMBER, LF, EQL_LIQFRACTION, "Liquid fraction") \
    ROW(MEMBER, LF1, EQL_LIQFRACTION, "Liquid 1 fraction") \
    ROW(MEMBER, LF2, EQL_LIQFRACTION, "Liquid 2 fraction") \
    ROW(MEMBER, LF_EQ, EQL_LIQFRACTION, "Equilibrium liquid fraction") \
    ROW(MEMBER, LF1_EQ, EQL_LIQFRACTION, "Equilibrium liquid 1 fraction") \
    ROW(MEMBER, LF2_EQ, EQL_LIQFRACTION, "Equilibrium liquid 2 fraction") \
    ROW(MEMBER, BETA, EQL_FRACTION, "Moles liquid 1 / total moles liquid") \
    ROW(MEMBER, VF, EQL_VAPFRACTION, "Vapor fraction") \
    ROW(MEMBER, VF_EQ, EQL_VAPFRACTION, "Equilibrium vapor fraction") \
    KESTREL_COLUMN_LIQUID_MOLE_FRACTIONS_MEMBERS(ROW) \
    ROW(ARRAY, Y, S, EQL_MOLEFRACTION, "Vapor mole fraction", COMPONENTS) \
    ROW(ARRAY, Y_EQ, S, EQL_MOLEFRACTION, "Equilibrium vapor mole fraction", COMPONENTS) \
    ROW(ARRAY, Z, S, EQL_MOLEFRACTION, "Mixed feed mole fraction", COMPONENTS) \
    ROW(ARRAY, Z_EQ, S, EQL_MOLEFRACTION, "Equilibrium mixed feed mole fraction", COMPONENTS) \
    ROW(MEMBER, HL, EQL_ENTH_MOL_LIQ, "Liquid molar enthalpy") \
    ROW(MEMBER, HL_EQ, EQL_ENTH_MOL_LIQ, "Equilibrium liquid molar enthalpy") \
    ROW(MEMBER, HL1, EQL_ENTH_MOL_LIQ, "Equilibrium liquid 1 molar enthalpy") \
    ROW(MEMBER, HL2, EQL_ENTH_MOL_LIQ, "Equilibrium liquid 2 molar enthalpy") \
    ROW(MEMBER, HL1_EQ, EQL_ENTH_MOL_LIQ, "Equilibrium liquid 1 molar enthalpy") \
    ROW(MEMBER, HL2_EQ, EQL_ENTH_MOL_LIQ, "Equilibrium liquid 2 molar enthalpy") \
    ROW(MEMBER, HV, EQL_ENTH_MOL_VAP, "Vapor molar enthalpy") \
    ROW(MEMBER, HV_EQ, EQL_ENTH_MOL_VAP, "Equilibrium vapor molar enthalpy") \
    ROW(MEMBER, T, EQL_TEMPERATURE, "Condenser temperature") \
    ROW(MEMBER, TV_OUT, EQL_TEMPERATURE, "Condenser vapor temperature") \
    ROW(MEMBER, T_EQ, EQL_TEMPERATURE, "Condenser equilibrium temperature") \
    ROW(MEMBER, P, EQL_PRESSURE, "Heater pressure") \
    ROW(MEMBER, MW, EQL_MOLWEIGHT, "Mixed molar weight") \
    ROW(MEMBER, MW_EQ, EQL_MOLWEIGHT, "Equilibrium mixed molar weight") \
    ROW(MEMBER, MWV, EQL_MOLWEIGHT, "Vapor molar weight") \
    ROW(MEMBER, MWV_EQ, EQL_MOLWEIGHT, "Equilibrium vapor molar weight") \
    ROW(MEMBER, MWL, EQL_MOLWEIGHT, "Liquid molar weight") \
    ROW(MEMBER, MWL_EQ, EQL_MOLWEIGHT, "Equilibrium liquid molar weight") \
    ROW(MEMBER, MWL1, EQL_MOLWEIGHT, "Liquid 1 molar weight") \
    ROW(MEMBER, MWL1_EQ, EQL_MOLWEIGHT, "Equilibrium liquid 1 molar weight") \
    ROW(MEMBER, MWL2, EQL_MOLWEIGHT, "Liquid 2 molar weight") \
    ROW(MEMBER, MWL2_EQ, EQL_MOLWEIGHT, "Equilibrium liquid 2 molar weight") \
    ROW(MEMBER, RHOV, EQL_DENS_MOL_VAP, "Vapor molar density") \
    KESTREL_COLUMN_EQUILIBRIUM_DENSITIES_MEMBERS(ROW) \
    ROW(MEMBER, SUBCOOLED, EQL_YESNO, "Subcooled condenser") \
    ROW(MEMBER, DELTA_T_SUB, EQL_TEMP_DIFF, "Subcooling temperature change") \
    ROW(MEMBER, TL_SUB, EQL_TEMPERATURE, "Subcooled temperature") \
    ROW(MEMBER, HL_SUB, EQL_ENTH_MOL_LIQ, "Subcooled liquid molar enthalpy") \
    ROW(MEMBER, RHOL_SUB, EQL_DENS_MOL_LIQ, "Subcooled liquid molar density") \
    ROW(MEMBER, LF1_SUB, EQL_LIQFRACTION, "Subcooled liquid 1 fraction") \
    ROW(MEMBER, LF2_SUB, EQL_LIQFRACTION, "Subcooled liquid 2 fraction") \
    ROW(MEMBER, BETA_SUB, EQL_FRACTION, "Moles liquid 1 / total moles liquid") \
    ROW(ARRAY, X_SUB, S, EQL_MOLEFRACTION, "Subcooled liquid mole fraction", COMPONENTS) \
    ROW(ARRAY, X1_SUB, S, EQL_MOLEFRACTION, "Subcooled liquid 1 mole fraction", COMPONENTS) \
    ROW(ARRAY, X2_SUB, S, EQL_MOLEFRACTION, "Subcooled liquid 2 mole fraction", COMPONENTS) \
    ROW(MEMBER, HL1_SUB, EQL_ENTH_MOL_LIQ, "Subcooled liquid 1 molar enthalpy") \
    ROW(MEMBER, HL2_SUB, EQL_ENTH_MOL_LIQ, "Subcooled liquid 1 molar enthalpy") \
    ROW(MEMBER, MWL_SUB, EQL_MOLWEIGHT, "Subcooled liquid molar weight") \
    ROW(MEMBER, MWL1_SUB, EQL_MOLWEIGHT, "Subcooled liquid 1 molar weight") \
    ROW(MEMBER, MWL2_SUB, EQL_MOLWEIGHT, "Subcooled liquid 2 molar weight") \
    ROW(MEMBER, RHOL1_SUB, EQL_DENS_MOL_LIQ, "Subcooled liquid 1 molar density") \
    ROW(MEMBER, RHOL2_SUB, EQL_DENS_MOL_LIQ, "Subcooled liquid 2 molar density") \
    ROW(MEMBER, WATERDECANT, EQL_YESNO, "Separate water decant port") \
    ROW(MEMBER, C0, EQL_PRESS_DROP_COEFF2, "Orifice coefficient") \
    ROW(MEMBER, P_DIFFV, EQL_PRESS_DIFF, "Pressure drop due to vapor") \
    ROW(MEMBER, P_DIFFVP, EQL_PRESS_DROP, "Positive P_diffv") \
    ROW(MEMBER, FV_INP, EQL_FLOW_MOL_VAP, "Molar flow from stage below") \
    ROW(MEMBER, FV_OUT_EQ, EQL_FLOW_MOL_VAP, "Equilibrium molar vapor flow") \
    ROW(MEMBER, FMV_OUT, EQL_FLOW_MASS_VAP, "Mass flow rate of vapor from condenser") \
    ROW(MEMBER, FML_OUT, EQL_FLOW_MASS_LIQ, "Mass flow rate of liquid from condenser") \
    KESTREL_COLUMN_HEAT_TRANSFER_COEFFICIENT_MEMBERS(ROW) \
    ROW(MEMBER, FV_IN, EQL_FLOW_MOL_VAP, "Inlet vapor flow into stage") \
    ROW(MEMBER, FL_IN, EQL_FLOW_MOL_LIQ, "Inlet liquid flow into stage") \
    ROW(MEMBER, EFF_THERMAL_VAP, EQL_FRACTION, "Vapor thermal efficiency") \
    ROW(MEMBER, EFF_THERMAL_LIQ, EQL_FRACTION, "Liquid thermal efficiency") \
    ROW(MEMBER, FV_BYPASS, EQL_FLOW_MOL_VAP, "Flow of bypassed vapor") \
    ROW(MEMBER, FL_BYPASS, EQL_FLOW_MOL_LIQ, "Flow of bypassed liquid") \
    ROW(PORT, IN_VAP, EQL_MATERIALPORT, nullptr, Input, Material) \
    ROW(PORT, OUT_LIQ, EQL_MATERIALPORT, nullptr, Output, Material) \
    ROW(PORT, OUT_VAP, EQL_MATERIALPORT, nullptr, Output, Material) \
    ROW(PORT, FON, EQL_EQL_MIMATERIALPORT, nullptr, Input, Material) \
    ROW(PORT, IN_HS, EQL_EQL_MIHEATPORT, nullptr, Input, Heat) \
    ROW(PORT, OUT_HS, EQL_HEATPORT, nullptr, Output, Heat) \
    KESTREL_COLUMN_ON_FEED_LIQUIDS_MEMBERS(ROW) \
    ROW(MEMBER, FV_HYT, EQL_FLOW_MOL_VAP, nullptr) \
    ROW(ARRAY, Y_HYT, S, EQL_MOLEFRACTION, nullptr, COMPONENTS) \
    KESTREL_COLUMN_STAGE_FLASHES_MEMBERS(ROW) \
    ROW(RANGED, PLIQSUB, I, EQL_PROPS_LIQUID, nullptr, 1, EQL_PLIQSUB_SET1) \
    ROW(RANGED, PLWSUB, I, EQL_PROPS_LWE, nullptr, 1, EQL_PLWSUB_SET1) \
    ROW(RANGED, PVAPOUT, I, EQL_PROPS_VAPOR, nullptr, 1, EQL_PVAPOUT_SET1) \
    ROW(RANGED, PFLASH2ON, IS, EQL_PROPS_FLASH2, nullptr, 1, EQL_PFLASH2ON_SET1, ONS) \
    ROW(RANGED, PFLASH2WON, IS, EQL_PROPS_FLASH2W, nullptr, 1, EQL_PFLASH2WON_SET1, ONS)

// The stage keeps several states side by side, told apart by suffix: HL_EQ is the liquid enthalpy
// at equilibrium, HL the stage liquid's and HL_SUB the subcooled liquid's, and the same pattern
// runs through fractions, molar weights and temperatures. An equation that picks the wrong suffix
// still compiles, since matching members share a type. The exchanger options use their own
// CONDENSERZUK types, but these take default and texts from the external condenser's types, so
// adding a duty text in condenser_types.h changes the choices here too. Members are constructed in
// row order and destroyed in reverse, so moving a row moves both.
class KESTREL_API EQL_CONDENSERZUK : public EQL_GENERICMODEL {
public:
    // This macro is handed only the class name, and its counterpart KESTREL_GENERATED_DEFINITIONS
    // in condenserzuk.cpp must be given the same one, together with the base class named above.
    // The list helpers after it are declared from the rows of condenserzuk_lists.h through
    // KESTREL_LIST_DECLARATION, so a helper is added or removed as a row there and not by hand in
    // the class body.
    KESTREL_GENERATED(EQL_CONDENSERZUK)
    EQL_CONDENSERZUK_LIST_MEMBERS(KESTREL_LIST_DECLARATION)
};
