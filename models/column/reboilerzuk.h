// The reboiler stage of a petroleum column: the bottom stage, a vessel whose liquid and vapour holdup
// is heated by a medium (a fixed duty, a medium at constant temperature, the log-mean temperature
// difference against a medium, a dynamic medium or a condensing one) or by incoming heat streams.
// Liquid from the stage above enters through "IN_LIQ", feeds through "FAB" (flashed one by one) and
// "FON" (those named in "ONS" flashed, those in "ONSVAP" joining the vapour, the rest joining the
// liquid); the bottoms leave through "OUT_B", free water through "OUT_WD" and the vapour through
// "OUT_VAP"; side draws through "VAPDRAW" and "LIQDRAW", relief through "RELIEF". An optional vapour
// or liquid thermal efficiency gives non-equilibrium outlets and the bypass flows they imply. The side
// stripper holds one of these as its reboiler.
//
// The members are listed in declaration order, runs shared with the other column models as the
// blocks of models/column/column_members.h. The conditional property models are arrays over an
// integer set EQL_<X>_SET1 that the assignments fill with {} or {1}; those of the feeds run over
// "ABOVES" or "ONS" as well, and arrays of two keys are indexed (component, feed).
#pragma once

#include "frame/model/option_choice.h"
#include "frame/model/option_type.h"
#include "frame/model/protocol.h"
#include "models/column/column_members.h"
#include "models/column/reboiler_heating.h"
#include "models/column/reboilerzuk_lists.h"

// The heating of the reboiler: "Condensing", "Constant duty" (the default), "Constant temperature",
// "Dynamic" or "LMTD".
class KESTREL_API EQL_HEATOPTTYPE2_REBOILERZUK : public kestrel::OptionType<EQL_HEATOPTTYPE2_REBOILERZUK, EQL_STRINGPARAMETER> {
public:
    static constexpr const char* kDefault = "Constant duty";
    static constexpr const char* kValid = "Condensing\"Constant duty\"Constant temperature\"Dynamic\"LMTD\"";
    explicit EQL_HEATOPTTYPE2_REBOILERZUK(bool init = true);
    ~EQL_HEATOPTTYPE2_REBOILERZUK() override;
};
KESTREL_DECLARE_HOLDERS(EQL_HEATOPTTYPE2_REBOILERZUK)

#define EQL_REBOILERZUK_MEMBERS(ROW) \
    ROW(GLOBAL, DEL_PL, EQL_REALPARAMETER) \
    ROW(GLOBAL, DEL_PU, EQL_REALPARAMETER) \
    KESTREL_COLUMN_VOLUME_FLOW_LIMITS_MEMBERS(ROW) \
    ROW(GLOBAL, GLOBALTIMESCALER, EQL_TIMESCALERPARAMETER) \
    KESTREL_COLUMN_CONSTANT_LIMITS_MEMBERS(ROW) \
    KESTREL_COLUMN_UNIT_CONVERSIONS_MEMBERS(ROW) \
    ROW(MEMBER, TIMESCALER, EQL_TIMESCALERPARAMETER, nullptr) \
    ROW(MEMBER, DEL_VL1, EQL_REALPARAMETER, "Lower liquid 1 volume limit (fraction of range)") \
    ROW(MEMBER, DEL_VL2, EQL_REALPARAMETER, "Lower liquid 2 volume limit (fraction of range)") \
    ROW(MEMBER, MJ_TO_GJ, EQL_REALPARAMETER, nullptr) \
    ROW(MEMBER, NSTAGE, EQL_INTEGERPARAMETER, "Number of stages in column") \
    ROW(MEMBER, VALIDPHASES, EQL_VALIDZUKFLASHPHASETYPE, "Valid phases") \
    ROW(MEMBER, FEEDVALIDPHASES, EQL_VALIDZUKFLASHPHASETYPE, "Valid phases for feed flashes") \
    ROW(MEMBER, PUMPAB, EQL_STRINGSET, nullptr) \
    KESTREL_COLUMN_HEATED_STAGE_OPTIONS_MEMBERS(ROW, EQL_HEATOPTTYPE2_REBOILERZUK) \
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
    ROW(PORT, VAPDRAW, EQL_EQL_MOMATERIALPORT, nullptr, Output, Material) \
    ROW(PORT, LIQDRAW, EQL_EQL_MOMATERIALPORT, nullptr, Output, Material) \
    ROW(PORT, RELIEF, EQL_EQL_MOMATERIALPORTR, nullptr, Output, Material) \
    ROW(ARRAY, FL_OVER, S, EQL_FLOW_MOL, "Liquid draw overflow rate", LIQDRAW.ConnectionSet()) \
    ROW(ARRAY, FV_OVER, S, EQL_FLOW_MOL, "Vapor draw overflow rate", VAPDRAW.ConnectionSet()) \
    ROW(MEMBER, WD_OVER, EQL_FLOW_MOL, "Water draw overflow rate") \
    ROW(MEMBER, BOTTOMS_LIQ_OVER, EQL_FLOW_MOL, "Bottoms liquid overflow rate") \
    ROW(MEMBER, Q, EQL_ENTHFLOW, "Actual duty ") \
    ROW(MEMBER, E, EQL_HOLDUP_HEAT, "Internal energy") \
    ROW(MEMBER, T, EQL_TEMPERATURE, "Temperature") \
    ROW(MEMBER, T_EQ, EQL_TEMPERATURE, "Equilibrium temperature") \
    ROW(MEMBER, TV_OUT, EQL_TEMPERATURE, "Non-equilibrium vapor temperature") \
    ROW(MEMBER, TL_OUT, EQL_TEMPERATURE, "Non-equilibrium liquid temperature") \
    ROW(MEMBER, P, EQL_PRESSURE, "Pressure") \
    ROW(MEMBER, PHEAD, EQL_PRESS_RISE, "Liquid head pressure") \
    ROW(MEMBER, VESHEAD, EQL_LENGTH, "Outlet stream elevation change") \
    KESTREL_COLUMN_MOLAR_HOLDUPS_MEMBERS(ROW) \
    ROW(MEMBER, ML1, EQL_HOLDUP_MOL_LIQ, "Liquid 1 molar holdup") \
    ROW(MEMBER, ML2, EQL_HOLDUP_MOL_LIQ, "Liquid 2 molar holdup") \
    ROW(ARRAY, MC, S, EQL_HOLDUP_MOL, "Component molar holdups", COMPONENTS) \
    ROW(MEMBER, RHOV, EQL_DENS_MOL_VAP, "Vapor molar density") \
    ROW(MEMBER, RHO_OUT_VAP, EQL_DENS_MOL_VAP, "Outlet vapor molar density") \
    ROW(MEMBER, RHOV_EQ, EQL_DENS_MOL_VAP, "Equilibrium vapor molar density") \
    ROW(MEMBER, RHOL, EQL_DENS_MOL_LIQ, "Liquid molar density") \
    ROW(MEMBER, RHOL_EQ, EQL_DENS_MOL_LIQ, "Equilibrium liquid molar density") \
    ROW(MEMBER, RHOL1, EQL_DENS_MOL_LIQ, "Liquid 1 molar density") \
    ROW(MEMBER, RHOL1_EQ, EQL_DENS_MOL_LIQ, "Equilibrium liquid 1 molar density") \
    ROW(MEMBER, RHOL2, EQL_DENS_MOL_LIQ, "Liquid 2 molar density") \
    ROW(MEMBER, RHOL2_EQ, EQL_DENS_MOL_LIQ, "Equilibrium liquid 2 molar density") \
    ROW(MEMBER, RHOML, EQL_DENS_MASS_LIQ, "Liquid mass density") \
    ROW(MEMBER, RHOML_EQ, EQL_DENS_MASS_LIQ, "Equilibrium liquid mass density") \
    ROW(MEMBER, MWV, EQL_MOLWEIGHT, "Vapor molecular weight") \
    ROW(MEMBER, MW_OUT_VAP, EQL_MOLWEIGHT, "Outlet vapor molecular weight") \
    ROW(MEMBER, MWV_EQ, EQL_MOLWEIGHT, "Equilibrium vapor molecular weight") \
    ROW(MEMBER, MWL, EQL_MOLWEIGHT, "Liquid molecular weight") \
    ROW(MEMBER, MWL_EQ, EQL_MOLWEIGHT, "Equilibrium liquid molecular weight") \
    ROW(MEMBER, MWL1, EQL_MOLWEIGHT, "Liquid 1 molecular weight") \
    ROW(MEMBER, MWL1_EQ, EQL_MOLWEIGHT, "Equilibrium liquid 1 molecular weight") \
    ROW(MEMBER, MWL2, EQL_MOLWEIGHT, "Liquid 2 molecular weight") \
    ROW(MEMBER, MWL2_EQ, EQL_MOLWEIGHT, "Equilibrium liquid 2 molecular weight") \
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
    ROW(MEMBER, FV_INP, EQL_FLOW_MOL_VAP, "Inlet vapor flow rate") \
    ROW(MEMBER, QR, EQL_ENTHFLOW, "Specified duty") \
    ROW(MEMBER, QHT, EQL_ENTHFLOW, "Heat transfered from condensing medium") \
    ROW(MEMBER, QL, EQL_ENTHFLOW, "Heat transfered from medium assuming complete condensation/evaporation") \
    ROW(MEMBER, TMED, EQL_TEMPERATURE, "Heating medium temperature") \
    ROW(MEMBER, UA, EQL_HT_COEF_AREA, "Heat transfer coefficient") \
    KESTREL_COLUMN_HEAT_MEDIUM_MEMBERS(ROW) \
    ROW(MEMBER, LAMBDA_HEAT, EQL_ENTH_MASS, "Latent heat of heating medium") \
    ROW(MEMBER, MASS_MED, EQL_HOLDUP_MASS, "Mass holdup of heating medium") \
    ROW(MEMBER, LEVELL1, EQL_LENGTH, "Liquid 1 level") \
    ROW(MEMBER, LEVELL2, EQL_LENGTH, "Liquid 2 level") \
    ROW(MEMBER, LEVEL, EQL_LENGTH, "Liquid level") \
    ROW(MEMBER, STAGEAREA, EQL_AREA, "Active area") \
    ROW(MEMBER, QL_OUT, EQL_FLOW_VOL, "Volumetric flow") \
    ROW(MEMBER, EFFO, EQL_FRACTION, "Overall VLE efficiency") \
    ROW(MEMBER, DIAM, EQL_LENGTH, "Diameter of vessel") \
    ROW(MEMBER, HT, EQL_LENGTH, "Height of vessel") \
    ROW(MEMBER, BETA, EQL_FRACTION, "Liquid split fraction") \
    ROW(ARRAY, Y, S, EQL_MOLEFRACTION, "Vapor mole fraction", COMPONENTS) \
    ROW(ARRAY, Y_EQ, S, EQL_MOLEFRACTION, "Equilibrium vapor mole fraction", COMPONENTS) \
    ROW(ARRAY, X, S, EQL_MOLEFRACTION, "Liquid mole fraction", COMPONENTS) \
    ROW(ARRAY, X_EQ, S, EQL_MOLEFRACTION, "Equilibrium liquid mole fraction", COMPONENTS) \
    ROW(ARRAY, X1, S, EQL_MOLEFRACTION, "Liquid 1 mole fraction", COMPONENTS) \
    ROW(ARRAY, X1_EQ, S, EQL_MOLEFRACTION, "Equilibrium liquid 1 mole fraction", COMPONENTS) \
    ROW(ARRAY, X2, S, EQL_MOLEFRACTION, "Liquid 2 mole fraction", COMPONENTS) \
    ROW(ARRAY, X2_EQ, S, EQL_MOLEFRACTION, "Equilibrium liquid 2 mole fraction", COMPONENTS) \
    ROW(MEMBER, HL, EQL_ENTH_MOL_LIQ, "Liquid molar enthalpy") \
    ROW(MEMBER, HL_EQ, EQL_ENTH_MOL_LIQ, "Equilibrium liquid Molar enthalpy") \
    ROW(MEMBER, HL1, EQL_ENTH_MOL_LIQ, "Liquid 1 molar enthalpy") \
    ROW(MEMBER, HL1_EQ, EQL_ENTH_MOL_LIQ, "Equilibrium liquid 1 molar enthalpy") \
    ROW(MEMBER, HL2, EQL_ENTH_MOL_LIQ, "Liquid 2 molar enthalpy") \
    ROW(MEMBER, HL2_EQ, EQL_ENTH_MOL_LIQ, "Equilibrium liquid 2 molar enthalpy") \
    ROW(MEMBER, HV, EQL_ENTH_MOL_VAP, "Vapor molar enthalpy") \
    ROW(MEMBER, HV_EQ, EQL_ENTH_MOL_VAP, "Equilibrium vapor molar enthalpy") \
    ROW(ARRAY, MWS, S, EQL_MOLWEIGHT, nullptr, COMPONENTS) \
    ROW(MEMBER, FL_OUT, EQL_FLOW_MOL, "Total liquid mole flow") \
    ROW(MEMBER, FL_OUT_EQ, EQL_FLOW_MOL_LIQ, "Flow of equilibrium liquid from tray") \
    ROW(MEMBER, FV_OUT_EQ, EQL_FLOW_MOL_VAP, "Flow of equilibrium vapor from tray") \
    ROW(PORT, FAB, EQL_EQL_MIMATERIALPORT, nullptr, Input, Material) \
    ROW(MEMBER, ABOVES, EQL_STRINGSET, nullptr) \
    ROW(ARRAY, FL_AB, S, EQL_FLOW_MOL_LIQ, nullptr, ABOVES) \
    ROW(ARRAY, X_AB, SS, EQL_MOLEFRACTION, nullptr, COMPONENTS, ABOVES) \
    ROW(ARRAY, X1_AB, SS, EQL_MOLEFRACTION, nullptr, COMPONENTS, ABOVES) \
    ROW(ARRAY, X2_AB, SS, EQL_MOLEFRACTION, nullptr, COMPONENTS, ABOVES) \
    ROW(ARRAY, HL_AB, S, EQL_ENTH_MOL_LIQ, nullptr, ABOVES) \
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
    ROW(ARRAY, HL_ON, S, EQL_ENTH_MOL_LIQ, nullptr, ONS) \
    KESTREL_COLUMN_ON_FEED_VAPOUR_MEMBERS(ROW) \
    KESTREL_COLUMN_ON_FEED_STATE_MEMBERS(ROW) \
    ROW(MEMBER, ZFACTOR, EQL_NOTYPE, nullptr) \
    ROW(MEMBER, F_FAC, EQL_PHASEFACTOR, nullptr) \
    ROW(ARRAY, FML, S, EQL_CONSTANT, nullptr, LIQDRAW.ConnectionSet()) \
    ROW(MEMBER, FV_OUT, EQL_FLOW_MOL_VAP, nullptr) \
    ROW(MEMBER, EFF_THERMAL_VAP, EQL_FRACTION, "Vapor thermal efficiency") \
    ROW(MEMBER, EFF_THERMAL_LIQ, EQL_FRACTION, "Liquid thermal efficiency") \
    ROW(MEMBER, FV_BYPASS, EQL_FLOW_MOL_VAP, "Bypassed vapor flow") \
    ROW(MEMBER, FL_BYPASS, EQL_FLOW_MOL_LIQ, "Bypassed liquid flow") \
    KESTREL_COLUMN_EQUIPMENT_HEAT_MEMBERS(ROW) \
    ROW(PORT, IN_LIQ, EQL_MATERIALPORT, nullptr, Input, Material) \
    ROW(PORT, OUT_B, EQL_MATERIALPORT, nullptr, Output, Material) \
    ROW(PORT, OUT_WD, EQL_MATERIALPORT, nullptr, Output, Material) \
    ROW(PORT, OUT_VAP, EQL_MATERIALPORT, nullptr, Output, Material) \
    ROW(PORT, IN_HS, EQL_EQL_MIHEATPORT, nullptr, Input, Heat) \
    ROW(PORT, OUT_HS, EQL_HEATPORT, nullptr, Output, Heat) \
    ROW(RANGED, PFLASH2, I, EQL_PROPS_FLASH2_EXT, nullptr, 1, EQL_PFLASH2_SET1) \
    ROW(RANGED, PFLASH2EQ, I, EQL_PROPS_FLASH2, nullptr, 1, EQL_PFLASH2EQ_SET1) \
    ROW(RANGED, PFLASH2W, I, EQL_PROPS_FLASH2W_EXT, nullptr, 1, EQL_PFLASH2W_SET1) \
    ROW(RANGED, PFLASH2WEQ, I, EQL_PROPS_FLASH2W, nullptr, 1, EQL_PFLASH2WEQ_SET1) \
    ROW(RANGED, PVAPOUT, I, EQL_PROPS_VAPOR, nullptr, 1, EQL_PVAPOUT_SET1) \
    ROW(RANGED, PVAPOUT2, I, EQL_PROPS_VAPOR, nullptr, 1, EQL_PVAPOUT2_SET1) \
    ROW(RANGED, PLIQOUT, I, EQL_PROPS_LIQUID, nullptr, 1, EQL_PLIQOUT_SET1) \
    ROW(RANGED, PFLASH2AB, IS, EQL_PROPS_FLASH2, nullptr, 1, EQL_PFLASH2AB_SET1, ABOVES) \
    ROW(RANGED, PFLASH2WAB, IS, EQL_PROPS_FLASH2W, nullptr, 1, EQL_PFLASH2WAB_SET1, ABOVES) \
    ROW(RANGED, PFLASH2ON, IS, EQL_PROPS_FLASH2, nullptr, 1, EQL_PFLASH2ON_SET1, ONS) \
    ROW(RANGED, PFLASH2WON, IS, EQL_PROPS_FLASH2W, nullptr, 1, EQL_PFLASH2WON_SET1, ONS)

class KESTREL_API EQL_REBOILERZUK : public EQL_GENERICMODEL {
public:
    KESTREL_GENERATED(EQL_REBOILERZUK)
    EQL_REBOILERZUK_LIST_DECLARATIONS
};

// The side stripper's reboiler.
KESTREL_DECLARE_ARRAY(I, EQL_REBOILERZUK)
KESTREL_DECLARE_HOLDERS(EQL_REBOILERZUK)
