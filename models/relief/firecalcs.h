// The heat load of a pool fire on a vessel: a model without ports that the host creates on its own.
// From the vessel's orientation, heads, diameter "D_TANK", height "L_TANK", liquid level "LEVEL"
// and elevation above the flame "ELEVATION" it takes the liquid level the fire reaches
// ("FIRELEVEL"), the wall wetted up to that level ("AWETTED", from the geometry routine) and the
// wetted area the fire heats ("AFIRE"); then the credit factor "FACTOR" and the heat load
// "HEATLOAD" by one of three fire standards ("FIRESTANDARD": "API-521", "API-2000", "NFPA-30").
//
// The relief-device sizing quantities beside them (set and allowed pressures, discharge
// coefficient, vessel temperature, vapour composition and flows, discharge area, the switch
// "DISCHARGEAREACALC") and the block of flowsheet links and shared parameters are registered and
// given defaults; no equation reads them.
#pragma once

#include "frame/model/option_type.h"
#include "frame/model/protocol.h"
#include "models/common/vessel_calls.h"
#include "models/common/yes_no.h"

namespace kestrel::fire {

// "FIRESTANDARD"; Other for a text that names none of them.
enum class Standard { Api2000, Api521, Nfpa30, Other };

}  // namespace kestrel::fire

// The fire standard of the area rule and the heat-load law: "API-521" unless told otherwise.
KESTREL_OPTION_TYPE_TEXTS(EQL_FIRESTANDARDTYPE_FIRECALCS, "API-521", kestrel::fire::Standard,
                          {{"API-2000", kestrel::fire::Standard::Api2000},
                           {"API-521", kestrel::fire::Standard::Api521},
                           {"NFPA-30", kestrel::fire::Standard::Nfpa30}});

// Whether the user asks for the discharge area: false unless told otherwise; nothing reads it.
KESTREL_LOGICAL_OPTION_TYPE(EQL_DISCHARGEAREACALCTYPE_FIRECALCS, false);

KESTREL_DECLARE_HOLDERS(EQL_FIRESTANDARDTYPE_FIRECALCS)
KESTREL_DECLARE_HOLDERS(EQL_DISCHARGEAREACALCTYPE_FIRECALCS)

#define EQL_FIRECALCS_MEMBERS(ROW) \
    ROW(GLOBAL, BARM3_TO_GJ, EQL_REALPARAMETER, 1) \
    ROW(GLOBAL, C_TO_K, EQL_REALPARAMETER, 2) \
    ROW(GLOBAL, DEL_PL, EQL_REALPARAMETER, 3) \
    ROW(GLOBAL, DEL_PU, EQL_REALPARAMETER, 4) \
    ROW(GLOBAL, DEL_VL, EQL_REALPARAMETER, 5) \
    ROW(GLOBAL, DEL_VU, EQL_REALPARAMETER, 6) \
    ROW(GLOBAL, DELTA_T, EQL_REALPARAMETER, 7) \
    ROW(GLOBAL, EPS, EQL_REALPARAMETER, 8) \
    ROW(GLOBAL, F_MAX, EQL_REALPARAMETER, 9) \
    ROW(GLOBAL, G, EQL_REALPARAMETER, 10) \
    ROW(GLOBAL, GJ_TO_KJ, EQL_REALPARAMETER, 11) \
    ROW(GLOBAL, GLOBALLIQHEAD, EQL_YESNO, 12) \
    ROW(GLOBAL, GLOBALPDRIVEN, EQL_LOGICALPARAMETER, 13) \
    ROW(GLOBAL, GLOBALRFLOW, EQL_LOGICALPARAMETER, 14) \
    ROW(GLOBAL, HR_TO_S, EQL_REALPARAMETER, 15) \
    ROW(GLOBAL, KW_TO_GJ_HR, EQL_REALPARAMETER, 16) \
    ROW(GLOBAL, N_M2_TO_BAR, EQL_REALPARAMETER, 17) \
    ROW(GLOBAL, ONE, EQL_REALPARAMETER, 18) \
    ROW(GLOBAL, P_MAX, EQL_REALPARAMETER, 19) \
    ROW(GLOBAL, P_MIN, EQL_REALPARAMETER, 20) \
    ROW(GLOBAL, PI, EQL_REALPARAMETER, 21) \
    ROW(GLOBAL, STRAVAIL, EQL_STRINGSET, 22) \
    ROW(GLOBAL, T_MAX, EQL_REALPARAMETER, 23) \
    ROW(GLOBAL, T_MIN, EQL_REALPARAMETER, 24) \
    ROW(GLOBAL, TAMB, EQL_TEMPERATURE, 25, 26) \
    ROW(GLOBAL, V_HEEL, EQL_REALPARAMETER, 27) \
    ROW(GLOBAL, WATERID, EQL_STRINGPARAMETER, 28) \
    ROW(GLOBAL, ZERO, EQL_REALPARAMETER, 29) \
    ROW(MEMBER, MJ_TO_GJ, EQL_REALPARAMETER, nullptr) \
    ROW(MEMBER, DEL_VL1, EQL_REALPARAMETER, nullptr) \
    ROW(MEMBER, DEL_VL2, EQL_REALPARAMETER, nullptr) \
    ROW(MEMBER, ISEXPORTEDSSMODEL, EQL_YESNO, "Is this an exported steady state model?") \
    ROW(MEMBER, PHASEVOLSPEC, EQL_YESNO, "Is a phase volume or phase residence time specified?") \
    ROW(MEMBER, FRAC_MIN, EQL_REALPARAMETER, "Minimum liquid/vapor fractions for ramping") \
    ROW(MEMBER, INERT, EQL_STRINGPARAMETER, "Inert component") \
    ROW(MEMBER, CONVERGED, EQL_YESNO, "Convergence status flag") \
    ROW(MEMBER, NURID, EQL_INTEGERPARAMETER, "Number of User reaction IDs") \
    ROW(MEMBER, NRUTOT, EQL_INTEGERPARAMETER, "Total number of User reactions") \
    ROW(MEMBER, NRID, EQL_INTEGERPARAMETER, "Total number of reaction IDs") \
    ROW(MEMBER, UREACTIONS, EQL_INTEGERSET, nullptr) \
    ROW(MEMBER, NRTYPE, EQL_INTEGERSET, nullptr) \
    ROW(MEMBER, NURTYPE, EQL_INTEGERSET, nullptr) \
    ROW(MEMBER, DISABLEREACS, EQL_YESNO, "Disable reactions?") \
    ROW(MEMBER, FIRESTANDARD, EQL_FIRESTANDARDTYPE_FIRECALCS, "API/NFPA fire Standard") \
    ROW(MEMBER, ELEVATION, EQL_LENGTH, "Elevation above source of flame") \
    ROW(MEMBER, ENVFACTOR, EQL_FRACTION, "Environmental factor") \
    ROW(MEMBER, DRAINFACTOR, EQL_FRACTION, "Drainage factor") \
    ROW(MEMBER, FACTOR, EQL_FRACTION, "Accumulated factor") \
    ROW(MEMBER, INSULCREDIT, EQL_YESNO, "Insulation credit") \
    ROW(MEMBER, DRAINCREDIT, EQL_YESNO, "Drainage credit") \
    ROW(MEMBER, WATERSPRAYCREDIT, EQL_YESNO, "Water spray credit") \
    ROW(MEMBER, PORTABLETANK, EQL_YESNO, "Portable tank") \
    ROW(MEMBER, REFRIGERATEDTANK, EQL_YESNO, "Refrigerated tank") \
    ROW(MEMBER, WETTEDAREA, EQL_AREA, "Wetted area considered in fire load calculation") \
    ROW(MEMBER, HEATLOAD, EQL_ENTHFLOW, "Fire heat load") \
    ROW(MEMBER, ORIENTATION, EQL_VESSTYPE, "Vessel type") \
    ROW(MEMBER, H_TYPE, EQL_HEADTYPE, "Vessel head type") \
    ROW(MEMBER, D_TANK, EQL_LENGTH, "Reactor diameter") \
    ROW(MEMBER, L_TANK, EQL_LENGTH, "Reactor height") \
    ROW(MEMBER, LEVEL, EQL_LENGTH, "Liquid level") \
    ROW(MEMBER, FIRELEVEL, EQL_LENGTH, "Fire Liquid level") \
    ROW(MEMBER, AWETTED, EQL_AREA, "Wetted wall surface area") \
    ROW(MEMBER, AFIRE, EQL_AREA, "Wetted wall surface area for fire calculations") \
    ROW(MEMBER, DESIGNP, EQL_PRESSURE, "Design Pressure for fire relief calculations") \
    ROW(MEMBER, DISCHARGEAREACALC, EQL_DISCHARGEAREACALCTYPE_FIRECALCS, nullptr) \
    ROW(MEMBER, PSET, EQL_PRESSURE, "Set gauge Pressure") \
    ROW(MEMBER, POVERALLOW, EQL_PRESSURE, "Allowable over Pressure") \
    ROW(MEMBER, DISCHARGE_COEFFICIENT, EQL_FRACTION, "Discharge coefficient") \
    ROW(MEMBER, CAPACITYFACTOR, EQL_FRACTION, "Capacity correction factor") \
    ROW(MEMBER, C, EQL_REALVARIABLE, " Coefficient - expression of specific heats ratio") \
    ROW(MEMBER, T, EQL_TEMPERATURE, "Vessel temperature") \
    ROW(MEMBER, TR, EQL_REALVARIABLE, "Temperautre in degrees R for discharge area calculation") \
    ROW(MEMBER, PAMB, EQL_PRESSURE, "Ambient pressure") \
    ROW(MEMBER, P1, EQL_PRESSURE, "Upstream relieving Pressure") \
    ROW(MEMBER, ZC, EQL_REALVARIABLE, "Compressibility factor") \
    ROW(MEMBER, MW, EQL_MOLWEIGHT, "Mixture molecular weight") \
    ROW(ARRAY, Y, S, EQL_MOLEFRACTION, "Fire Vapor fraction", COMPONENTS) \
    ROW(MEMBER, WFLOW, EQL_REALVARIABLE, "Fire Vapor Flow in lb/hr") \
    ROW(MEMBER, FV, EQL_FLOW_MOL, "Vapor Mole Flow") \
    ROW(MEMBER, ADISCHARGE, EQL_AREA, "Discharge area")

class KESTREL_API EQL_FIRECALCS : public EQL_GENERICMODEL {
public:
    KESTREL_GENERATED(EQL_FIRECALCS)
};

KESTREL_DECLARE_HOLDERS(EQL_FIRECALCS)

namespace kestrel::fire {

// The options of one pass, read once; the walk reads them only through this.
struct Options {
    Standard standard;                // "FIRESTANDARD"
    common::Orientation orientation;  // "ORIENTATION": every text but "Horizontal" stands for a vertical vessel
    common::Heads heads;              // "H_TYPE": the elliptical head or any other
    YesNo insulation;                 // "INSULCREDIT"
    YesNo drainage;                   // "DRAINCREDIT"
    YesNo waterSpray;                 // "WATERSPRAYCREDIT"
    YesNo portable;                   // "PORTABLETANK"
    // The options that the host compares with their texts while it solves, as operands of the
    // run-time conditions: the head type, the drainage credit and the refrigerated tank.
    EQL_VarParam& headType;
    EQL_VarParam& drainageCredit;
    EQL_VarParam& refrigerated;

    bool Horizontal() const { return orientation == common::Orientation::Horizontal; }

    static Options Of(EQL_FIRECALCS& m);
};

}  // namespace kestrel::fire
