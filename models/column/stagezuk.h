// One stage of a petroleum column: a dynamic equilibrium stage (vapour-liquid, or vapour-liquid with
// free water) with an optional vapour or liquid thermal efficiency (non-equilibrium outlets and the
// bypass flows they imply), feeds from above that are flashed as they enter, side feeds that enter as
// liquid, as vapour or flashed, vapour, liquid and free-water draws, relief outlets, a heat input and
// output with three heat-transfer options, heat loss to the environment, equipment heat capacity,
// tray and packing hydraulics through an external rating routine, and optional tray-flooding and
// packing-flooding submodels. The side stripper holds an array of these stages.
//
// The members are listed below in declaration order, one row each, runs shared with other column
// models as the blocks of models/column/column_members.h. "REVERSEFLOW" is bound to the
// enclosing model's member of that name. The conditional sub-models are arrays over an integer set
// EQL_<X>_SET1 that the assignments fill with {} or {1} (RANGED rows: the set is declared after its
// array and registered before it); so are the four work vectors. The arrays of the feeds from above
// run over "ABOVES", those of the flashed side feeds over "ONS"; arrays of two keys are indexed
// (component, feed).
#pragma once

#include "frame/model/protocol.h"
#include "models/column/column_members.h"
#include "models/column/pack_flood.h"
#include "models/column/stagezuk_lists.h"
#include "models/column/tray_flood.h"

#define EQL_STAGEZUK_MEMBERS(ROW) \
    ROW(GLOBAL, DEL_PL, EQL_REALPARAMETER) \
    ROW(GLOBAL, DEL_PU, EQL_REALPARAMETER) \
    KESTREL_COLUMN_VOLUME_FLOW_LIMITS_MEMBERS(ROW) \
    ROW(GLOBAL, GLOBALTIMESCALER, EQL_TIMESCALERPARAMETER) \
    KESTREL_COLUMN_CONSTANT_LIMITS_MEMBERS(ROW) \
    KESTREL_COLUMN_UNIT_CONVERSIONS_MEMBERS(ROW) \
    ROW(EXTERNAL, REVERSEFLOW, EQL_LOGICALPARAMETER) \
    ROW(MEMBER, TIMESCALER, EQL_TIMESCALERPARAMETER, nullptr) \
    ROW(MEMBER, DEL_VL1, EQL_REALPARAMETER, "Lower liquid 1 volume limit (fraction of range)") \
    ROW(MEMBER, DEL_VL2, EQL_REALPARAMETER, "Lower liquid 2 volume limit (fraction of range)") \
    ROW(MEMBER, STAGENUMBER, EQL_INTEGERPARAMETER, "Stage number") \
    ROW(MEMBER, ICOL, EQL_INTEGERPARAMETER, "Column number") \
    ROW(MEMBER, NSTAGE, EQL_INTEGERPARAMETER, "Number of stages in column") \
    ROW(MEMBER, VALIDPHASES, EQL_VALIDZUKFLASHPHASETYPE, "Valid phases") \
    ROW(MEMBER, FEEDVALIDPHASES, EQL_VALIDZUKFLASHPHASETYPE, "Valid phases for feed flash") \
    KESTREL_COLUMN_STAGE_OPTIONS_MEMBERS(ROW) \
    KESTREL_COLUMN_WORKSPACE_SIZES_MEMBERS(ROW) \
    ROW(MEMBER, ONEDUM, EQL_INTEGERPARAMETER, nullptr) \
    ROW(MEMBER, NHYPASS, EQL_INTEGERPARAMETER, "JOLVA Hydraulics Option") \
    ROW(MEMBER, HYPASS, EQL_INTEGERSET, nullptr) \
    ROW(MEMBER, EFFTYPE, EQL_EFFICTYPE, "Efficiency type") \
    ROW(MEMBER, THERMALEFFTYPE, EQL_THERMALEFFICTYPE, "Thermal efficiency type") \
    ROW(MEMBER, COMPJOLVA, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, COMPSUB, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, EQHEATCAP, EQL_YESNO, "Model equipment heat capacity") \
    ROW(MEMBER, ENVHTTRANS, EQL_YESNO, "Model heat transfer with environment") \
    ROW(MEMBER, EVALUATEMASSFRACTIONS, EQL_YESNO, "Evaluate mass fractions") \
    ROW(MEMBER, PHEAD, EQL_PRESS_RISE, "Liquid head pressure") \
    ROW(MEMBER, VESHEAD, EQL_LENGTH, "Outlet stream elevation change") \
    ROW(MEMBER, TOTALLIQDRAW, EQL_YESNO, "Total liquid draw from stage") \
    ROW(PORT, VAPDRAW, EQL_EQL_MOMATERIALPORT, nullptr, Output, Material) \
    ROW(PORT, LIQDRAW, EQL_EQL_MOMATERIALPORT, nullptr, Output, Material) \
    ROW(PORT, RELIEF, EQL_EQL_MOMATERIALPORTR, nullptr, Output, Material) \
    ROW(ARRAY, FL_OVER, S, EQL_FLOW_MOL, "Liquid draw overflow rate", LIQDRAW.ConnectionSet()) \
    ROW(ARRAY, FV_OVER, S, EQL_FLOW_MOL, "Vapor draw overflow rate", VAPDRAW.ConnectionSet()) \
    ROW(MEMBER, WD_OVER, EQL_FLOW_MOL, "Water draw overflow rate") \
    ROW(MEMBER, Q, EQL_ENTHFLOW, "Actual duty ") \
    ROW(MEMBER, E, EQL_HOLDUP_HEAT, "Internal energy") \
    ROW(MEMBER, T, EQL_TEMPERATURE, "Temperature") \
    ROW(MEMBER, T_STAGE, EQL_TEMPERATURE, "Temperature") \
    ROW(MEMBER, T_EQ, EQL_TEMPERATURE, "Equilibrium temperature") \
    ROW(MEMBER, TV_OUT, EQL_TEMPERATURE, "Non-equilibrium vapor temperature") \
    ROW(MEMBER, TL_OUT, EQL_TEMPERATURE, "Non-equilibrium liquid temperature") \
    ROW(MEMBER, P, EQL_PRESSURE, "Pressure") \
    KESTREL_COLUMN_MOLAR_HOLDUPS_MEMBERS(ROW) \
    ROW(MEMBER, ML1, EQL_HOLDUP_MOL_LIQ, "Liquid 1 molar holdup") \
    ROW(MEMBER, ML2, EQL_HOLDUP_MOL_LIQ, "Liquid 2 molar holdup") \
    ROW(ARRAY, MC, S, EQL_HOLDUP_MOL, "Component molar holdups", COMPONENTS) \
    ROW(MEMBER, RHO_OUT_VAP, EQL_DENS_MOL_VAP, "Outlet vapor molar density") \
    ROW(MEMBER, RHOV, EQL_DENS_MOL_VAP, "Vapor molar density") \
    ROW(MEMBER, RHOV_EQ, EQL_DENS_MOL_VAP, "Equilibrium vapor molar density") \
    ROW(MEMBER, RHOL, EQL_DENS_MOL_LIQ, "Liquid molar density") \
    ROW(MEMBER, RHOL_EQ, EQL_DENS_MOL_LIQ, "Equilibrium liquid molar density") \
    ROW(MEMBER, RHOL1, EQL_DENS_MOL_LIQ, "Liquid 1 molar density") \
    ROW(MEMBER, RHOL1_EQ, EQL_DENS_MOL_LIQ, "Equilibrium liquid 1 molar density") \
    ROW(MEMBER, RHOL2, EQL_DENS_MOL_LIQ, "Liquid 2 molar density") \
    ROW(MEMBER, RHOL2_EQ, EQL_DENS_MOL_LIQ, "Equilibrium liquid 2 molar density") \
    ROW(MEMBER, RHOML, EQL_DENS_MASS_LIQ, "Liquid mass density") \
    ROW(MEMBER, RHOML_EQ, EQL_DENS_MASS_LIQ, "Equilibrium liquid mass density") \
    ROW(MEMBER, RHOML1, EQL_DENS_MASS_LIQ, "Liquid 1 mass density") \
    ROW(MEMBER, RHOML1_EQ, EQL_DENS_MASS_LIQ, "Equilibrium liquid 1 mass density") \
    ROW(MEMBER, RHOML2, EQL_DENS_MASS_LIQ, "Liquid 2 mass density") \
    ROW(MEMBER, RHOML2_EQ, EQL_DENS_MASS_LIQ, "Equilibrium liquid 2 mass density") \
    ROW(ARRAY, MWC, S, EQL_MOLWEIGHT, "Component molecular weight", COMPONENTS) \
    ROW(MEMBER, MWV, EQL_MOLWEIGHT, "Vapor molecular weight") \
    ROW(MEMBER, MW_OUT_VAP, EQL_MOLWEIGHT, "Outlet vapor molecular weight") \
    ROW(MEMBER, MWV_EQ, EQL_MOLWEIGHT, "Equilibrium vapor molecular weight") \
    ROW(MEMBER, MWL, EQL_MOLWEIGHT, "Liquid molecular weight") \
    ROW(MEMBER, MWL_EQ, EQL_MOLWEIGHT, "Equilibrium liquid molecular weight") \
    ROW(MEMBER, MWL1, EQL_MOLWEIGHT, "Liquid 1 molecular weight") \
    ROW(MEMBER, MWL1_EQ, EQL_MOLWEIGHT, "Equilibrium liquid 1 molecular weight") \
    ROW(MEMBER, MWL2, EQL_MOLWEIGHT, "Liquid 2 molecular weight") \
    ROW(MEMBER, MWL2_EQ, EQL_MOLWEIGHT, "Equilibrium Liquid 2 molecular weight") \
    ROW(MEMBER, V, EQL_VOLUME, "Total volume") \
    ROW(MEMBER, VV, EQL_VOLUME, "Vapor volume") \
    KESTREL_COLUMN_LIQUID_VOLUMES_MEMBERS(ROW) \
    ROW(MEMBER, VF, EQL_VAPFRACTION, "Vapor fraction") \
    ROW(MEMBER, VF_EQ, EQL_VAPFRACTION, "Equilibrium vapor fraction") \
    ROW(MEMBER, LF, EQL_LIQFRACTION, "Liquid fraction") \
    ROW(MEMBER, LF_EQ, EQL_LIQFRACTION, "Equilibrium liquid fraction") \
    ROW(MEMBER, LF1, EQL_LIQFRACTION, "Liquid 1 fraction") \
    ROW(MEMBER, LF1_EQ, EQL_LIQFRACTION, "Equilibrium liquid 1 fraction") \
    ROW(MEMBER, LF2, EQL_LIQFRACTION, "Liquid 2 fraction") \
    ROW(MEMBER, LF2_EQ, EQL_LIQFRACTION, "Equilibrium liquid 2 fraction") \
    ROW(MEMBER, P_DIFF, EQL_PRESS_DIFF, "Pressure difference") \
    ROW(MEMBER, RHOVIN, EQL_DENS_MOL_VAP, "Inlet vapor molar density") \
    ROW(MEMBER, MWVIN, EQL_MOLWEIGHT, "Inlet vapor molecular weight") \
    ROW(MEMBER, FV_INP, EQL_FLOW_MOL_REV, "Inlet vapor flow rate") \
    ROW(MEMBER, QR, EQL_ENTHFLOW, "Specified duty") \
    ROW(MEMBER, TMED, EQL_TEMPERATURE, "Heating medium temperature") \
    ROW(MEMBER, UA, EQL_HT_COEF_AREA, "Heat transfer coefficient") \
    KESTREL_COLUMN_HEAT_MEDIUM_MEMBERS(ROW) \
    ROW(MEMBER, LEVELL1, EQL_LENGTH, "Liquid 1 level") \
    ROW(MEMBER, LEVELL2, EQL_LENGTH, "Liquid 2 level") \
    ROW(MEMBER, STAGEAREA, EQL_AREA, "Active area") \
    ROW(MEMBER, HOLE_AREA, EQL_AREA, "Hole area") \
    ROW(MEMBER, HOLE_DIA, EQL_LENGTH, "Hole diameter") \
    ROW(MEMBER, QL_OUT, EQL_FLOW_VOL, "Volumetric flow") \
    ROW(MEMBER, LEVEL, EQL_LENGTH, "Liquid level") \
    KESTREL_COLUMN_WEEPING_MEMBERS(ROW) \
    ROW(MEMBER, FLOOD_CALC, EQL_YESNO, "Perform flooding calculations for simple trays") \
    ROW(MEMBER, PACK_FLOOD_CALC_METH, EQL_PACKFLOODINGCALCMETHOD, "Flooding calculation method for packed stages") \
    ROW(MEMBER, TRAY_FLOOD_CALC_METH, EQL_TRAYFLOODINGCALCMETHOD, "Flooding calculation method for simple trays") \
    ROW(MEMBER, HT_BACKUP, EQL_LENGTH, "Liquid backup in downcomer") \
    ROW(MEMBER, HT_BACKUP_FRAC, EQL_FRACTION, "Liquid backup in downcomer as fraction of tray spacing") \
    ROW(MEMBER, HT_DOWNCOMER, EQL_LENGTH, "Liquid head loss in downcomer") \
    ROW(MEMBER, FLOOD_FAC, EQL_REALVARIABLE, "Flooding factor") \
    ROW(MEMBER, DCE_AREA, EQL_AREA, "Downcomer escape area") \
    ROW(MEMBER, K_PACK, EQL_POS_LARGE, "Packing hydraulic constant") \
    ROW(MEMBER, PACK_FAC, EQL_PACKINGFACTOR, "Packing factor for simple packing calculations") \
    ROW(MEMBER, SYS_FOAM_FAC, EQL_REALVARIABLE, "System foaming factor") \
    KESTREL_COLUMN_TRAY_PANELS_MEMBERS(ROW) \
    KESTREL_COLUMN_PANEL_FLOODING_MEMBERS(ROW) \
    ROW(MEMBER, DIAM, EQL_LENGTH, "Diameter of vessel") \
    ROW(MEMBER, HT, EQL_LENGTH, "Height of vessel") \
    KESTREL_COLUMN_TRAY_PRESSURE_DROP_MEMBERS(ROW) \
    ROW(MEMBER, BETA, EQL_FRACTION, "Liquid split fraction") \
    ROW(ARRAY, Y, S, EQL_MOLEFRACTION, "Vapor mole fraction", COMPONENTS) \
    ROW(ARRAY, Y_EQ, S, EQL_MOLEFRACTION, "Equilibrium vapor mole fraction", COMPONENTS) \
    ROW(ARRAY, X, S, EQL_MOLEFRACTION, "Liquid mole fraction", COMPONENTS) \
    ROW(ARRAY, X_EQ, S, EQL_MOLEFRACTION, "Equilibrium liquid mole fraction", COMPONENTS) \
    ROW(ARRAY, X1, S, EQL_MOLEFRACTION, "Liquid 1 mole fraction", COMPONENTS) \
    ROW(ARRAY, X1_EQ, S, EQL_MOLEFRACTION, "Equilibrium liquid 1 mole fraction", COMPONENTS) \
    ROW(ARRAY, X2, S, EQL_MOLEFRACTION, "Liquid 2 mole fraction", COMPONENTS) \
    ROW(ARRAY, X2_EQ, S, EQL_MOLEFRACTION, "Equilibrium liquid 2 mole fraction", COMPONENTS) \
    ROW(ARRAY, YM, S, EQL_MASSFRACTION, "Vapor mass fraction", COMPONENTS) \
    ROW(ARRAY, XM, S, EQL_MASSFRACTION, "Liquid mass fraction", COMPONENTS) \
    ROW(ARRAY, XM1, S, EQL_MASSFRACTION, "Liquid 1 mass fraction", COMPONENTS) \
    ROW(ARRAY, XM2, S, EQL_MASSFRACTION, "Liquid 2 mass fraction", COMPONENTS) \
    ROW(MEMBER, HL, EQL_ENTH_MOL_LIQ, "Liquid molar enthalpy") \
    ROW(MEMBER, HL_EQ, EQL_ENTH_MOL_LIQ, "Equilibrium liquid Molar enthalpy") \
    ROW(MEMBER, HL1, EQL_ENTH_MOL_LIQ, "Liquid 1 molar enthalpy") \
    ROW(MEMBER, HL1_EQ, EQL_ENTH_MOL_LIQ, "Equilibrium liquid 1 molar enthalpy") \
    ROW(MEMBER, HL2, EQL_ENTH_MOL_LIQ, "Liquid 2 molar enthalpy") \
    ROW(MEMBER, HL2_EQ, EQL_ENTH_MOL_LIQ, "Equilibrium liquid 2 molar enthalpy") \
    ROW(MEMBER, HV, EQL_ENTH_MOL_VAP, "Vapor molar enthalpy") \
    ROW(MEMBER, HV_EQ, EQL_ENTH_MOL_VAP, "Equilibrium vapor molar enthalpy") \
    ROW(MEMBER, FL_OUT, EQL_FLOW_MOL_LIQ, "Total molar flow of liquid leaving the stage") \
    ROW(MEMBER, FML_OUT, EQL_FLOW_MASS_LIQ, "Total mass flow of liquid leaving the stage") \
    ROW(MEMBER, FL_OUT_EQ, EQL_FLOW_MOL_LIQ, "Flow of equilibrium liquid from stage") \
    ROW(ARRAY, MWS, S, EQL_MOLWEIGHT, nullptr, COMPONENTS) \
    ROW(MEMBER, F_OUT, EQL_FLOW_MOL, "Total mole flow") \
    KESTREL_COLUMN_WORK_VECTORS_MEMBERS(ROW) \
    ROW(PORT, FAB, EQL_EQL_MIMATERIALPORT, nullptr, Input, Material) \
    ROW(MEMBER, ABOVES, EQL_STRINGSET, nullptr) \
    ROW(ARRAY, FL_AB, S, EQL_FLOW_MOL_LIQ, nullptr, ABOVES) \
    ROW(ARRAY, X_AB, SS, EQL_MOLEFRACTION, nullptr, COMPONENTS, ABOVES) \
    ROW(ARRAY, X1_AB, SS, EQL_MOLEFRACTION, nullptr, COMPONENTS, ABOVES) \
    ROW(ARRAY, X2_AB, SS, EQL_MOLEFRACTION, nullptr, COMPONENTS, ABOVES) \
    ROW(ARRAY, HL_AB, S, EQL_ENTH_MOL_LIQ, nullptr, ABOVES) \
    ROW(ARRAY, HL1_AB, S, EQL_ENTH_MOL_LIQ, nullptr, ABOVES) \
    ROW(ARRAY, HL2_AB, S, EQL_ENTH_MOL_LIQ, nullptr, ABOVES) \
    KESTREL_COLUMN_ABOVE_FEED_VAPOUR_MEMBERS(ROW) \
    ROW(ARRAY, LF1AB, S, EQL_LIQFRACTION, nullptr, ABOVES) \
    ROW(ARRAY, LF2AB, S, EQL_LIQFRACTION, nullptr, ABOVES) \
    KESTREL_COLUMN_ABOVE_FEED_STATE_MEMBERS(ROW) \
    ROW(PORT, FON, EQL_EQL_MIMATERIALPORT, nullptr, Input, Material) \
    ROW(MEMBER, ONS_TOT, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, ONS, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, ONSVAP, EQL_STRINGSET, nullptr) \
    ROW(ARRAY, FL_ON, S, EQL_FLOW_MOL_LIQ, nullptr, ONS) \
    ROW(ARRAY, X_ON, SS, EQL_MOLEFRACTION, nullptr, COMPONENTS, ONS) \
    ROW(ARRAY, X1_ON, SS, EQL_MOLEFRACTION, nullptr, COMPONENTS, ONS) \
    ROW(ARRAY, X2_ON, SS, EQL_MOLEFRACTION, nullptr, COMPONENTS, ONS) \
    ROW(ARRAY, HL_ON, S, EQL_ENTH_MOL_LIQ, nullptr, ONS) \
    ROW(ARRAY, HL1_ON, S, EQL_ENTH_MOL_LIQ, nullptr, ONS) \
    ROW(ARRAY, HL2_ON, S, EQL_ENTH_MOL_LIQ, nullptr, ONS) \
    KESTREL_COLUMN_ON_FEED_VAPOUR_MEMBERS(ROW) \
    ROW(ARRAY, LF1ON, S, EQL_LIQFRACTION, nullptr, ONS) \
    ROW(ARRAY, LF2ON, S, EQL_LIQFRACTION, nullptr, ONS) \
    KESTREL_COLUMN_ON_FEED_STATE_MEMBERS(ROW) \
    KESTREL_COLUMN_HYDRAULIC_VAPOUR_MEMBERS(ROW) \
    ROW(ARRAY, FML, S, EQL_CONSTANT, nullptr, LIQDRAW.ConnectionSet()) \
    ROW(MEMBER, FV_OUT, EQL_FLOW_MOL_REV, "Total molar flow rate of vapor leaving the stage") \
    ROW(MEMBER, FMV_OUT, EQL_FLOW_MASS_, "Total mass flow rate of vapor leaving the stage") \
    ROW(MEMBER, FV_OUT_EQ, EQL_FLOW_MOL_REV, nullptr) \
    ROW(MEMBER, EFF_THERMAL_VAP, EQL_FRACTION, "Vapor thermal efficiency") \
    ROW(MEMBER, EFF_THERMAL_LIQ, EQL_FRACTION, "Liquid thermal efficiency") \
    ROW(MEMBER, FV_BYPASS, EQL_FLOW_MOL_VAP, nullptr) \
    ROW(MEMBER, FL_BYPASS, EQL_FLOW_MOL_LIQ, nullptr) \
    KESTREL_COLUMN_EQUIPMENT_HEAT_MEMBERS(ROW) \
    ROW(PORT, IN_LIQ, EQL_MATERIALPORT, nullptr, Input, Material) \
    ROW(PORT, OUT_LIQ, EQL_MATERIALPORT, nullptr, Output, Material) \
    ROW(PORT, OUT_WD, EQL_MATERIALPORT, nullptr, Output, Material) \
    ROW(PORT, IN_VAP, EQL_MATERIALPORTREV, nullptr, Input, Material) \
    ROW(PORT, OUT_VAP, EQL_MATERIALPORTREV, nullptr, Output, Material) \
    ROW(PORT, IN_HS, EQL_EQL_MIHEATPORT, nullptr, Input, Heat) \
    ROW(PORT, OUT_HS, EQL_HEATPORT, nullptr, Output, Heat) \
    ROW(RANGED, PFLASH2, I, EQL_PROPS_FLASH2_EXT, nullptr, 1, EQL_PFLASH2_SET1) \
    ROW(RANGED, PFLASH2EQ, I, EQL_PROPS_FLASH2, nullptr, 1, EQL_PFLASH2EQ_SET1) \
    ROW(RANGED, PFLASH2W, I, EQL_PROPS_FLASH2W_EXT, nullptr, 1, EQL_PFLASH2W_SET1) \
    ROW(RANGED, PFLASH2WEQ, I, EQL_PROPS_FLASH2W, nullptr, 1, EQL_PFLASH2WEQ_SET1) \
    ROW(RANGED, PVAPOUT, I, EQL_PROPS_VAPOR, nullptr, 1, EQL_PVAPOUT_SET1) \
    ROW(RANGED, PVAPOUT2, I, EQL_PROPS_VAPOR, nullptr, 1, EQL_PVAPOUT2_SET1) \
    ROW(RANGED, PLIQOUT, I, EQL_PROPS_LIQUID, nullptr, 1, EQL_PLIQOUT_SET1) \
    ROW(RANGED, TRAY_FLOOD, I, EQL_TRAY_FLOOD, nullptr, 1, EQL_TRAY_FLOOD_SET1) \
    ROW(RANGED, PACK_FLOOD, I, EQL_PACK_FLOOD, nullptr, 1, EQL_PACK_FLOOD_SET1) \
    ROW(RANGED, PVAPHYT, I, EQL_PROPS_VAPOR, nullptr, 1, EQL_PVAPHYT_SET1) \
    ROW(RANGED, PFLASH2AB, IS, EQL_PROPS_FLASH2, nullptr, 1, EQL_PFLASH2AB_SET1, ABOVES) \
    ROW(RANGED, PFLASH2WAB, IS, EQL_PROPS_FLASH2W, nullptr, 1, EQL_PFLASH2WAB_SET1, ABOVES) \
    ROW(RANGED, PFLASH2ON, IS, EQL_PROPS_FLASH2, nullptr, 1, EQL_PFLASH2ON_SET1, ONS) \
    ROW(RANGED, PFLASH2WON, IS, EQL_PROPS_FLASH2W, nullptr, 1, EQL_PFLASH2WON_SET1, ONS)

class KESTREL_API EQL_STAGEZUK : public EQL_GENERICMODEL {
public:
    KESTREL_GENERATED(EQL_STAGEZUK)
    EQL_STAGEZUK_LIST_DECLARATIONS
};

// The side stripper's array of stages.
KESTREL_DECLARE_ARRAY(I, EQL_STAGEZUK)
KESTREL_DECLARE_HOLDERS(EQL_STAGEZUK)
