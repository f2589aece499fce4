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
#include "models/column/pack_flood.h"
#include "models/column/parts/column_members.h"
#include "models/column/parts/petroleum_stage_members.h"
#include "models/column/stagezuk_lists.h"
#include "models/column/tray_flood.h"

#define EQL_STAGEZUK_MEMBERS(ROW) \
    KESTREL_PETROLEUM_STAGE_GLOBALS_MEMBERS(ROW) \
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
    KESTREL_COLUMN_HYDRAULICS_EFFICIENCY_OPTIONS_MEMBERS(ROW) \
    ROW(MEMBER, EVALUATEMASSFRACTIONS, EQL_YESNO, "Evaluate mass fractions") \
    ROW(MEMBER, PHEAD, EQL_PRESS_RISE, "Liquid head pressure") \
    ROW(MEMBER, VESHEAD, EQL_LENGTH, "Outlet stream elevation change") \
    ROW(MEMBER, TOTALLIQDRAW, EQL_YESNO, "Total liquid draw from stage") \
    KESTREL_COLUMN_DRAWS_OVERFLOWS_MEMBERS(ROW) \
    ROW(MEMBER, Q, EQL_ENTHFLOW, "Actual duty ") \
    ROW(MEMBER, E, EQL_HOLDUP_HEAT, "Internal energy") \
    ROW(MEMBER, T, EQL_TEMPERATURE, "Temperature") \
    ROW(MEMBER, T_STAGE, EQL_TEMPERATURE, "Temperature") \
    KESTREL_COLUMN_OUTLET_TEMPERATURES_PRESSURE_MEMBERS(ROW) \
    KESTREL_COLUMN_STAGE_HOLDUPS_MEMBERS(ROW) \
    ROW(MEMBER, RHO_OUT_VAP, EQL_DENS_MOL_VAP, "Outlet vapor molar density") \
    ROW(MEMBER, RHOV, EQL_DENS_MOL_VAP, "Vapor molar density") \
    KESTREL_COLUMN_EQUILIBRIUM_DENSITIES_MEMBERS(ROW) \
    ROW(MEMBER, RHOML, EQL_DENS_MASS_LIQ, "Liquid mass density") \
    ROW(MEMBER, RHOML_EQ, EQL_DENS_MASS_LIQ, "Equilibrium liquid mass density") \
    ROW(MEMBER, RHOML1, EQL_DENS_MASS_LIQ, "Liquid 1 mass density") \
    ROW(MEMBER, RHOML1_EQ, EQL_DENS_MASS_LIQ, "Equilibrium liquid 1 mass density") \
    ROW(MEMBER, RHOML2, EQL_DENS_MASS_LIQ, "Liquid 2 mass density") \
    ROW(MEMBER, RHOML2_EQ, EQL_DENS_MASS_LIQ, "Equilibrium liquid 2 mass density") \
    ROW(ARRAY, MWC, S, EQL_MOLWEIGHT, "Component molecular weight", COMPONENTS) \
    KESTREL_COLUMN_STAGE_MOLECULAR_WEIGHTS_MEMBERS(ROW) \
    ROW(MEMBER, MWL2_EQ, EQL_MOLWEIGHT, "Equilibrium Liquid 2 molecular weight") \
    KESTREL_COLUMN_STAGE_VOLUME_FRACTION_MEMBERS(ROW) \
    ROW(MEMBER, FV_INP, EQL_FLOW_MOL_REV, "Inlet vapor flow rate") \
    ROW(MEMBER, QR, EQL_ENTHFLOW, "Specified duty") \
    ROW(MEMBER, TMED, EQL_TEMPERATURE, "Heating medium temperature") \
    ROW(MEMBER, UA, EQL_HT_COEF_AREA, "Heat transfer coefficient") \
    KESTREL_COLUMN_HEAT_MEDIUM_MEMBERS(ROW) \
    ROW(MEMBER, LEVELL1, EQL_LENGTH, "Liquid 1 level") \
    KESTREL_COLUMN_TRAY_HOLES_MEMBERS(ROW) \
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
    KESTREL_COLUMN_STAGE_MOLE_FRACTIONS_MEMBERS(ROW) \
    ROW(ARRAY, YM, S, EQL_MASSFRACTION, "Vapor mass fraction", COMPONENTS) \
    ROW(ARRAY, XM, S, EQL_MASSFRACTION, "Liquid mass fraction", COMPONENTS) \
    ROW(ARRAY, XM1, S, EQL_MASSFRACTION, "Liquid 1 mass fraction", COMPONENTS) \
    ROW(ARRAY, XM2, S, EQL_MASSFRACTION, "Liquid 2 mass fraction", COMPONENTS) \
    KESTREL_COLUMN_STAGE_ENTHALPIES_MEMBERS(ROW) \
    ROW(MEMBER, FL_OUT, EQL_FLOW_MOL_LIQ, "Total molar flow of liquid leaving the stage") \
    ROW(MEMBER, FML_OUT, EQL_FLOW_MASS_LIQ, "Total mass flow of liquid leaving the stage") \
    ROW(MEMBER, FL_OUT_EQ, EQL_FLOW_MOL_LIQ, "Flow of equilibrium liquid from stage") \
    ROW(ARRAY, MWS, S, EQL_MOLWEIGHT, nullptr, COMPONENTS) \
    ROW(MEMBER, F_OUT, EQL_FLOW_MOL, "Total mole flow") \
    KESTREL_COLUMN_WORK_VECTORS_MEMBERS(ROW) \
    KESTREL_COLUMN_ABOVE_FEED_LIQUIDS_MEMBERS(ROW) \
    ROW(ARRAY, HL1_AB, S, EQL_ENTH_MOL_LIQ, nullptr, ABOVES) \
    ROW(ARRAY, HL2_AB, S, EQL_ENTH_MOL_LIQ, nullptr, ABOVES) \
    KESTREL_COLUMN_ABOVE_FEED_PHASES_MEMBERS(ROW) \
    KESTREL_COLUMN_ON_FEED_LIQUIDS_MEMBERS(ROW) \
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
    KESTREL_COLUMN_STAGE_HEAT_PORTS_FLASHES_MEMBERS(ROW) \
    ROW(RANGED, TRAY_FLOOD, I, EQL_TRAY_FLOOD, nullptr, 1, EQL_TRAY_FLOOD_SET1) \
    ROW(RANGED, PACK_FLOOD, I, EQL_PACK_FLOOD, nullptr, 1, EQL_PACK_FLOOD_SET1) \
    ROW(RANGED, PVAPHYT, I, EQL_PROPS_VAPOR, nullptr, 1, EQL_PVAPHYT_SET1) \
    KESTREL_COLUMN_FEED_FLASHES_MEMBERS(ROW)

class KESTREL_API EQL_STAGEZUK : public EQL_GENERICMODEL {
public:
    KESTREL_GENERATED(EQL_STAGEZUK)
    EQL_STAGEZUK_LIST_MEMBERS(KESTREL_LIST_DECLARATION)
};

// The side stripper's array of stages.
KESTREL_DECLARE_ARRAY(I, EQL_STAGEZUK)
KESTREL_DECLARE_HOLDERS(EQL_STAGEZUK)
