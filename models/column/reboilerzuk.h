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
#include "models/column/parts/column_members.h"
#include "models/column/parts/petroleum_stage_members.h"
#include "models/column/reboilerzuk_lists.h"
#include "models/common/heating.h"

// The heating of the reboiler: "Condensing", "Constant duty" (the default), "Constant temperature",
// "Dynamic" or "LMTD".
KESTREL_OPTION_TYPE_TEXTS(EQL_HEATOPTTYPE2_REBOILERZUK, "Constant duty", kestrel::HeatingOption,
                          {{"Condensing", kestrel::HeatingOption::Condensing},
                           {"Constant duty", kestrel::HeatingOption::ConstantDuty},
                           {"Constant temperature", kestrel::HeatingOption::ConstantTemperature},
                           {"Dynamic", kestrel::HeatingOption::Dynamic},
                           {"LMTD", kestrel::HeatingOption::LMTD}});
KESTREL_DECLARE_HOLDERS(EQL_HEATOPTTYPE2_REBOILERZUK)

#define EQL_REBOILERZUK_MEMBERS(ROW) \
    KESTREL_PETROLEUM_STAGE_GLOBALS_MEMBERS(ROW) \
    KESTREL_COLUMN_DRUM_PARAMETERS_MEMBERS(ROW) \
    ROW(MEMBER, MJ_TO_GJ, EQL_REALPARAMETER, nullptr) \
    ROW(MEMBER, NSTAGE, EQL_INTEGERPARAMETER, "Number of stages in column") \
    ROW(MEMBER, VALIDPHASES, EQL_VALIDZUKFLASHPHASETYPE, "Valid phases") \
    ROW(MEMBER, FEEDVALIDPHASES, EQL_VALIDZUKFLASHPHASETYPE, "Valid phases for feed flashes") \
    ROW(MEMBER, PUMPAB, EQL_STRINGSET, nullptr) \
    KESTREL_COLUMN_HEATED_STAGE_OPTIONS_MEMBERS(ROW, EQL_HEATOPTTYPE2_REBOILERZUK) \
    KESTREL_COLUMN_HYDRAULICS_EFFICIENCY_OPTIONS_MEMBERS(ROW) \
    KESTREL_COLUMN_DRAWS_OVERFLOWS_MEMBERS(ROW) \
    ROW(MEMBER, BOTTOMS_LIQ_OVER, EQL_FLOW_MOL, "Bottoms liquid overflow rate") \
    ROW(MEMBER, Q, EQL_ENTHFLOW, "Actual duty ") \
    ROW(MEMBER, E, EQL_HOLDUP_HEAT, "Internal energy") \
    ROW(MEMBER, T, EQL_TEMPERATURE, "Temperature") \
    KESTREL_COLUMN_OUTLET_TEMPERATURES_PRESSURE_MEMBERS(ROW) \
    ROW(MEMBER, PHEAD, EQL_PRESS_RISE, "Liquid head pressure") \
    ROW(MEMBER, VESHEAD, EQL_LENGTH, "Outlet stream elevation change") \
    KESTREL_COLUMN_STAGE_HOLDUPS_MEMBERS(ROW) \
    ROW(MEMBER, RHOV, EQL_DENS_MOL_VAP, "Vapor molar density") \
    ROW(MEMBER, RHO_OUT_VAP, EQL_DENS_MOL_VAP, "Outlet vapor molar density") \
    KESTREL_COLUMN_EQUILIBRIUM_DENSITIES_MEMBERS(ROW) \
    ROW(MEMBER, RHOML, EQL_DENS_MASS_LIQ, "Liquid mass density") \
    ROW(MEMBER, RHOML_EQ, EQL_DENS_MASS_LIQ, "Equilibrium liquid mass density") \
    KESTREL_COLUMN_STAGE_MOLECULAR_WEIGHTS_MEMBERS(ROW) \
    ROW(MEMBER, MWL2_EQ, EQL_MOLWEIGHT, "Equilibrium liquid 2 molecular weight") \
    KESTREL_COLUMN_STAGE_VOLUME_FRACTION_MEMBERS(ROW) \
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
    KESTREL_COLUMN_STAGE_MOLE_FRACTIONS_MEMBERS(ROW) \
    KESTREL_COLUMN_STAGE_ENTHALPIES_MEMBERS(ROW) \
    ROW(ARRAY, MWS, S, EQL_MOLWEIGHT, nullptr, COMPONENTS) \
    ROW(MEMBER, FL_OUT, EQL_FLOW_MOL, "Total liquid mole flow") \
    ROW(MEMBER, FL_OUT_EQ, EQL_FLOW_MOL_LIQ, "Flow of equilibrium liquid from tray") \
    ROW(MEMBER, FV_OUT_EQ, EQL_FLOW_MOL_VAP, "Flow of equilibrium vapor from tray") \
    KESTREL_COLUMN_ABOVE_FEED_LIQUIDS_MEMBERS(ROW) \
    KESTREL_COLUMN_ABOVE_FEED_PHASES_MEMBERS(ROW) \
    KESTREL_COLUMN_ON_FEED_SETS_MEMBERS(ROW) \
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
    KESTREL_COLUMN_STAGE_HEAT_PORTS_FLASHES_MEMBERS(ROW) \
    KESTREL_COLUMN_FEED_FLASHES_MEMBERS(ROW)

class KESTREL_API EQL_REBOILERZUK : public EQL_GENERICMODEL {
public:
    KESTREL_GENERATED(EQL_REBOILERZUK)
    EQL_REBOILERZUK_LIST_MEMBERS(KESTREL_LIST_DECLARATION)
};

// The side stripper's reboiler.
KESTREL_DECLARE_ARRAY(I, EQL_REBOILERZUK)
KESTREL_DECLARE_HOLDERS(EQL_REBOILERZUK)
