// One stream of a multi-stream exchanger: a chain of exchanger sides, the zones "ZONE"(i) over
// "ZONES", numbered from "N0" (the zone that takes the feed) to "NZ" (the zone that delivers the
// product and the water draw); either end may be the larger number. The stream has no ports: the
// enclosing exchanger reaches its feed ("IN_F_..."), product ("OUT_P_...") and water draw
// ("OUT_WD_...") variables and its zone duties "Q".
//
// The equations tie the feed to zone "N0", the product and draw to zone "NZ", each zone of "INDEX"
// to the zone below it, split the stream's pressure change over the zones by "DP_RATIO" and add up
// the duties. With the pressure drop calculated and the inlet evaluated by the stream itself, one
// inlet property model of the kind "VALIDPHASES" names exists: nine conditional arrays (RANGED
// rows: each set is declared after its array and registered before it), element 1 only.
// "FEEDFLASH" belongs to the enclosing model, and the zones bind theirs to it.
#pragma once

#include "frame/model/protocol.h"
#include "models/exchanger/ondrixside.h"
#include "models/exchanger/parts/exchanger_members.h"
#include "models/exchanger/zondrixstream_lists.h"

#define EQL_ZONDRIXSTREAM_MEMBERS(ROW) \
    KESTREL_EXCHANGER_FIRST_GLOBALS_MEMBERS(ROW) \
    ROW(GLOBAL, P_MAX, EQL_REALPARAMETER, 7) \
    ROW(GLOBAL, P_MIN, EQL_REALPARAMETER, 8) \
    ROW(GLOBAL, T_MAX, EQL_REALPARAMETER, 9) \
    ROW(GLOBAL, T_MIN, EQL_REALPARAMETER, 10) \
    ROW(EXTERNAL, FEEDFLASH, EQL_YESNO) \
    ROW(MEMBER, BLOCKVERSION, EQL_STRINGPARAMETER, nullptr) \
    ROW(MEMBER, N0, EQL_INTEGERPARAMETER, nullptr) \
    ROW(MEMBER, NZ, EQL_INTEGERPARAMETER, nullptr) \
    ROW(MEMBER, ZONES, EQL_INTEGERSET, nullptr) \
    ROW(MEMBER, INDEX, EQL_INTEGERSET, nullptr) \
    ROW(MEMBER, PDRIVEN, EQL_LOGICALPARAMETER, "The model is pressure driven") \
    ROW(MEMBER, PRESOPT, EQL_PRESOPTTYPE, "Pressure drop option") \
    ROW(MEMBER, VALIDPHASES, EQL_VALIDFWPHASETYPE, "Valid phases") \
    ROW(MEMBER, DECANT, EQL_LOGICALPARAMETER, nullptr) \
    ROW(MEMBER, C0, EQL_PRESS_DROP_COEFF, "Pressure drop coefficient") \
    ROW(ARRAY, DP_RATIO, I, EQL_FRACTION, nullptr, ZONES) \
    ROW(MEMBER, F, EQL_FLOW_MOL_REV, "Molar flow rate") \
    ROW(MEMBER, PDROP, EQL_PRESS_DIFF, "Pressure drop") \
    ROW(MEMBER, PDROPC, EQL_PRESS_DIFF, "Clipped pressure drop, clip to zero") \
    ROW(MEMBER, PDROPR, EQL_PRESS_DIFF, "Specified pressure drop") \
    ROW(ARRAY, Q, I, EQL_ENTHFLOW, "Zone duty", ZONES) \
    ROW(MEMBER, QTOTAL, EQL_ENTHFLOW, "Total Stream Duty") \
    ROW(MEMBER, BETA_IN, EQL_FRACTION, "Inlet split fractions") \
    ROW(MEMBER, H_IN, EQL_ENTH_MOL, "Inlet mixture molar enthalpy") \
    ROW(MEMBER, HL_IN, EQL_ENTH_MOL_LIQ, "Inlet enthalpy of liquid") \
    ROW(MEMBER, HL1_IN, EQL_ENTH_MOL_LIQ, "Inlet enthalpy of liquid 1") \
    ROW(MEMBER, HL2_IN, EQL_ENTH_MOL_LIQ, "Inlet enthalpy of liquid 2") \
    ROW(MEMBER, HV_IN, EQL_ENTH_MOL_VAP, "Inlet enthalpy of vapor") \
    ROW(MEMBER, LF_IN, EQL_FRACTION, "Inlet liquid fraction") \
    ROW(MEMBER, LF1_IN, EQL_FRACTION, "Inlet liquid 1 fraction") \
    ROW(MEMBER, LF2_IN, EQL_FRACTION, "Inlet liquid 2 fraction") \
    ROW(MEMBER, MW_IN, EQL_MOLWEIGHT, "Inlet total mol. wt.") \
    ROW(MEMBER, MWL_IN, EQL_MOLWEIGHT, "Inlet liquid mol. wt.") \
    ROW(MEMBER, MWL1_IN, EQL_MOLWEIGHT, "Inlet liquid 1 mol. wt.") \
    ROW(MEMBER, MWL2_IN, EQL_MOLWEIGHT, "Inlet liquid 2 mol. wt.") \
    ROW(MEMBER, MWV_IN, EQL_MOLWEIGHT, "Inlet vapor mol. wt.") \
    ROW(MEMBER, P_IN, EQL_PRESSURE, "Inlet pressure") \
    ROW(MEMBER, RHO, EQL_DENS_MOL, "Outlet mixture density") \
    ROW(MEMBER, RHO_IN, EQL_DENS_MOL, "Inlet mixture density") \
    ROW(MEMBER, RHOL_IN, EQL_DENS_MOL_LIQ, "Inlet liquid density") \
    ROW(MEMBER, RHOL1_IN, EQL_DENS_MOL_LIQ, "Inlet liquid 1 density") \
    ROW(MEMBER, RHOL2_IN, EQL_DENS_MOL_LIQ, "Inlet liquid 2 density") \
    ROW(MEMBER, RHOV_IN, EQL_DENS_MOL_VAP, "Inlet vapor density") \
    ROW(MEMBER, TIN, EQL_TEMPERATURE, "Inlet temperature") \
    ROW(MEMBER, VF_IN, EQL_FRACTION, "Inlet vapor fraction") \
    ROW(ARRAY, X_IN, S, EQL_MOLEFRACTION, "Inlet liquid mole fraction", COMPONENTS) \
    ROW(ARRAY, X1_IN, S, EQL_MOLEFRACTION, "Inlet liquid 1 mole fraction", COMPONENTS) \
    ROW(ARRAY, X2_IN, S, EQL_MOLEFRACTION, "Inlet liquid 2 mole fraction", COMPONENTS) \
    ROW(ARRAY, Y_IN, S, EQL_MOLEFRACTION, "Inlet vapor mole fraction", COMPONENTS) \
    ROW(ARRAY, Z_IN, S, EQL_MOLEFRACTION, "Inlet mixture mole fraction", COMPONENTS) \
    KESTREL_EXCHANGER_PORT_COPY_MEMBERS(ROW) \
    ROW(MEMBER, OUT_P_AV, EQL_FRACTION, nullptr) \
    ROW(MEMBER, OUT_P_V, EQL_VOL_MOL, nullptr) \
    KESTREL_EXCHANGER_PRODUCT_REVERSE_MEMBERS(ROW) \
    ROW(MEMBER, OUT_WD_F, EQL_FLOW_MOL_REV, nullptr) \
    KESTREL_EXCHANGER_DRAW_MEMBERS(ROW) \
    KESTREL_EXCHANGER_CHEMISTRY_MEMBERS(ROW) \
    ROW(ARRAY, ZONE, I, EQL_ONDRIXSIDE, nullptr, ZONES) \
    KESTREL_EXCHANGER_INLET_PROPERTY_MODELS_MEMBERS(ROW) \
    KESTREL_EXCHANGER_POLYMER_MEMBERS(ROW)

KESTREL_DECLARE_ARRAY(I, EQL_ONDRIXSIDE)

class KESTREL_API EQL_ZONDRIXSTREAM : public EQL_GENERICMODEL {
public:
    // List helper (zondrixstream_lists.h).
    EQL_ZONDRIXSTREAM_LIST_MEMBERS(KESTREL_LIST_DECLARATION)

    KESTREL_GENERATED(EQL_ZONDRIXSTREAM)
};

KESTREL_DECLARE_HOLDERS(EQL_ZONDRIXSTREAM)

namespace kestrel::exchanger {
// "N0" and "NZ", the numbers of the zone that takes the feed and of the zone that delivers the
// product, as they stand: zones are numbered from 1, and a number below is a host error naming it.
// The zones run from the one number to the other: more of them than a set of the host holds is a
// host error naming the number farther from 1.
struct ZoneEnds {
    int feed;
    int product;

    static ZoneEnds Of(const EQL_ZONDRIXSTREAM& m);
};
}  // namespace kestrel::exchanger
