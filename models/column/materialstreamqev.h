// The material stream of the petroleum column: an optional inlet port and an optional outlet port.
// It passes the stream from "IN_F" to "OUT_P" and publishes it as its own flows, temperature,
// pressure, molar weights, densities and compositions; "FR" or "FMR" can specify the molar or the
// mass flow. A stream with neither port connected has no equations.
#pragma once

#include "frame/model/protocol.h"
#include "models/column/materialstreamqev_lists.h"

#define EQL_MATERIALSTREAMQEV_MEMBERS(ROW) \
    ROW(GLOBAL, T_MAX, EQL_REALPARAMETER, 1) \
    ROW(GLOBAL, T_MIN, EQL_REALPARAMETER, 2) \
    ROW(MEMBER, NCOMP, EQL_INTEGERPARAMETER, nullptr) \
    ROW(MEMBER, FR, EQL_FLOW_MOL, "Specified total mole flow") \
    ROW(MEMBER, F, EQL_FLOW_MOL, "Total mole flow") \
    ROW(MEMBER, FMR, EQL_FLOW_MASS, "Specified total mass flow") \
    ROW(MEMBER, FM, EQL_FLOW_MASS, "Total mass flow") \
    ROW(MEMBER, T, EQL_TEMPERATURE, "Temperature") \
    ROW(MEMBER, P, EQL_PRESSURE, "Pressure") \
    ROW(ARRAY, MWC, S, EQL_MOLWEIGHT, "Component molar weight", COMPONENTS) \
    ROW(MEMBER, MW, EQL_MOLWEIGHT, "Molar weight") \
    ROW(MEMBER, RHO, EQL_DENS_MOL, "Molar density") \
    ROW(MEMBER, RHOM, EQL_DENS_MASS, "Mass density") \
    ROW(ARRAY, ZN, S, EQL_MOLEFRACTION, "Mole fraction", COMPONENTS) \
    ROW(ARRAY, ZMN, S, EQL_MASSFRACTION, "Mass fraction", COMPONENTS) \
    ROW(PORT, IN_F, EQL_MATERIALPORT, "Input, (Optional)", Input, Material) \
    ROW(PORT, OUT_P, EQL_MATERIALPORT, "Output, (Optional)", Output, Material)

class KESTREL_API EQL_MATERIALSTREAMQEV : public EQL_GENERICSTREAM {
public:
    // List helpers (materialstreamqev_lists.h).
    EQL_MATERIALSTREAMQEV_LIST_MEMBERS(KESTREL_LIST_DECLARATION)

    KESTREL_GENERATED(EQL_MATERIALSTREAMQEV)
};
