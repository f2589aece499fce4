// The compression path of a compressor, integrated interval by interval from suction to discharge: a submodel
// that the enclosing compressor (outside this library) binds through its externals by name. The path
// is cut into "NINTERVALS" intervals between "NINTERVALS" + 1 points; the point pressures step by
// one common pressure change or one common ratio ("INTEGRATIONSTEP"); at each interior point the
// property model of the valid phases (a vapour model or one of three flashes, a row of a two-key
// array over the interior points) gives the state from temperature, pressure and the path's
// composition "Z"; each interval has its polytropic exponent, the ratio (n-1)/n and a head by the
// chosen method ("INTEGRATIONMETHOD"), tied to its enthalpy rise through the one efficiency "PEFF";
// "POLYHEAD" is the sum of the interval heads.
//
// Point 1 is the suction point, point "NINTERVALS" + 1 the discharge point, and interval i lies
// between points i and i + 1. The suction and discharge phase details ("RHOL_IN", "X1_OUT" ...) are
// the model's own variables.
#pragma once

#include "frame/model/option_type.h"
#include "frame/model/protocol.h"
#include "models/common/phases.h"
#include "models/pump/comprintegration_lists.h"
#include "models/pump/comprintegration_options.h"

// The composition of the path, the enclosing compressor's, over its component list.
using EQL_COMPOSITION_COMPRINTEGRATION = EQL_ARRAY_S<EQL_MOLEFRACTION, EQL_MOLEFRACTION>;

// The pressure steps; "Equal DelP" by default.
KESTREL_OPTION_TYPE_TEXTS(EQL_COMPRINTEGRATIONSTEP_COMPRINTEGRATION, "Equal DelP", kestrel::compression::Step,
                          {{"Equal DelP", kestrel::compression::Step::EqualDelP},
                           {"Equal PRatio", kestrel::compression::Step::EqualPRatio}});

// The interval heads' method; "Direct Method" by default.
KESTREL_OPTION_TYPE_TEXTS(EQL_COMPRINTEGRATIONMETHOD_COMPRINTEGRATION, "Direct Method", kestrel::compression::Method,
                          {{"Direct Method", kestrel::compression::Method::Direct}, {"N Method", kestrel::compression::Method::NExponent}});

KESTREL_DECLARE_HOLDERS(EQL_COMPRINTEGRATIONSTEP_COMPRINTEGRATION)
KESTREL_DECLARE_HOLDERS(EQL_COMPRINTEGRATIONMETHOD_COMPRINTEGRATION)

#define EQL_COMPRINTEGRATION_MEMBERS(ROW) \
    ROW(GLOBAL, EPS, EQL_REALPARAMETER, 1) \
    ROW(GLOBAL, T_MAX, EQL_REALPARAMETER, 2) \
    ROW(GLOBAL, T_MIN, EQL_REALPARAMETER, 3) \
    ROW(GLOBAL, UCF12, EQL_REALPARAMETER, 4) \
    ROW(GLOBAL, UCF15, EQL_REALPARAMETER, 5) \
    ROW(GLOBAL, UCF18, EQL_REALPARAMETER, 6) \
    ROW(GLOBAL, UCF3, EQL_REALPARAMETER, 7) \
    ROW(GLOBAL, UEC4, EQL_REALPARAMETER, 8) \
    ROW(EXTERNAL, H_IN, EQL_ENTH_MOL) \
    ROW(EXTERNAL, H_OUT, EQL_ENTH_MOL) \
    ROW(EXTERNAL, MW, EQL_MOLWEIGHT) \
    ROW(EXTERNAL, P_IN, EQL_PRESSURE) \
    ROW(EXTERNAL, P_OUT, EQL_PRESSURE) \
    ROW(EXTERNAL, PEFF, EQL_FRACTION) \
    ROW(EXTERNAL, POLYHEAD, EQL_HEAD) \
    ROW(EXTERNAL, RHO_IN, EQL_DENS_MOL) \
    ROW(EXTERNAL, RHO_OUT, EQL_DENS_MOL) \
    ROW(EXTERNAL, T_IN, EQL_TEMPERATURE) \
    ROW(EXTERNAL, T_OUT, EQL_TEMPERATURE) \
    ROW(EXTERNAL, VALIDPHASES, EQL_STRINGPARAMETER) \
    ROW(EXTERNAL, Z, EQL_COMPOSITION_COMPRINTEGRATION) \
    ROW(MEMBER, INTEGRATIONSTEP, EQL_COMPRINTEGRATIONSTEP_COMPRINTEGRATION, "Type of integration step") \
    ROW(MEMBER, INTEGRATIONMETHOD, EQL_COMPRINTEGRATIONMETHOD_COMPRINTEGRATION, "Integration method used") \
    ROW(MEMBER, NINTERVALS, EQL_INTEGERPARAMETER, "Number of intervals in piecewise integration") \
    ROW(MEMBER, NPOINTS, EQL_INTEGERSET, nullptr) \
    ROW(MEMBER, NINTVL, EQL_INTEGERSET, nullptr) \
    ROW(MEMBER, PRATIOSTEP, EQL_REALVARIABLE, "Pressure ratio for each integration step") \
    ROW(MEMBER, PRATIOLASTSTEP, EQL_REALVARIABLE, "Pressure ratio for the last integration step") \
    ROW(ARRAY, PRES, I, EQL_PRESSURE, "Pressure at integration points", NPOINTS) \
    ROW(ARRAY, TEMP, I, EQL_TEMPERATURE, "Temperature at integration points", NPOINTS) \
    ROW(MEMBER, RHOL_IN, EQL_DENS_MOL_LIQ, "Inlet liquid molar density") \
    ROW(MEMBER, RHOL1_IN, EQL_DENS_MOL_LIQ, "Inlet liquid 1 molar density") \
    ROW(MEMBER, RHOL2_IN, EQL_DENS_MOL_LIQ, "Inlet liquid 2 molar density") \
    ROW(MEMBER, RHOL_OUT, EQL_DENS_MOL_LIQ, "Outlet liquid molar density") \
    ROW(MEMBER, RHOL1_OUT, EQL_DENS_MOL_LIQ, "Outlet liquid 1 molar density") \
    ROW(MEMBER, RHOL2_OUT, EQL_DENS_MOL_LIQ, "Outlet liquid 2 molar density") \
    ROW(MEMBER, RHOV_IN, EQL_DENS_MOL_VAP, "Inlet vapor molar density") \
    ROW(MEMBER, RHOV_OUT, EQL_DENS_MOL_VAP, "Outlet vapor molar density") \
    ROW(ARRAY, RHO, I, EQL_DENS_MOL, "Mixture molar density at integration points", NPOINTS) \
    ROW(ARRAY, RHOL, I, EQL_DENS_MOL_LIQ, "Liquid molar density at integration points ", NPOINTS) \
    ROW(ARRAY, RHOL1, I, EQL_DENS_MOL_LIQ, "Liquid 1 molar density at integration points", NPOINTS) \
    ROW(ARRAY, RHOL2, I, EQL_DENS_MOL_LIQ, "Liquid 2 molar Density at integration points", NPOINTS) \
    ROW(ARRAY, RHOV, I, EQL_DENS_MOL_VAP, "vapor molar density at integration points", NPOINTS) \
    ROW(ARRAY, ZC, I, EQL_REALVARIABLE, "Compresibility factor in integration intervals", NPOINTS) \
    ROW(ARRAY, N, I, EQL_REALVARIABLE, "Polytropic coefficient in integration intervals", NINTVL) \
    ROW(ARRAY, NR, I, EQL_REALVARIABLE, "Compression ratio (n-1)/n in integration intervals", NINTVL) \
    ROW(ARRAY, HEAD, I, EQL_HEAD, "Head across integration intervals ", NINTVL) \
    ROW(MEMBER, HL_IN, EQL_ENTH_MOL_LIQ, "Suction liquid molar enthalpy") \
    ROW(MEMBER, HL1_IN, EQL_ENTH_MOL_LIQ, "Suction liquid 1 molar enthalpy") \
    ROW(MEMBER, HL2_IN, EQL_ENTH_MOL_LIQ, "Suction liquid 2 molar enthalpy") \
    ROW(MEMBER, HL_OUT, EQL_ENTH_MOL_LIQ, "Discharge liquid molar enthalpy") \
    ROW(MEMBER, HL1_OUT, EQL_ENTH_MOL_LIQ, "Discharge liquid 1 molar enthalpy") \
    ROW(MEMBER, HL2_OUT, EQL_ENTH_MOL_LIQ, "Discharge liquid 2 molar enthalpy") \
    ROW(MEMBER, HV_IN, EQL_ENTH_MOL_VAP, "Suction vapor molar enthalpy") \
    ROW(MEMBER, HV_OUT, EQL_ENTH_MOL_VAP, "Discharge vapor molar enthalpy") \
    ROW(ARRAY, H, I, EQL_ENTH_MOL, "Mixture molar enthalpy at integration points", NPOINTS) \
    ROW(ARRAY, HL, I, EQL_ENTH_MOL_LIQ, "Liquid molar enthalpy at integration points", NPOINTS) \
    ROW(ARRAY, HL1, I, EQL_ENTH_MOL_LIQ, "Liquid 1 molar enthalpy at interval points", NPOINTS) \
    ROW(ARRAY, HL2, I, EQL_ENTH_MOL_LIQ, "Liquid 2 molar enthalpy at integration points", NPOINTS) \
    ROW(ARRAY, HV, I, EQL_ENTH_MOL_VAP, "Vapor molar enthalpy at integration points", NPOINTS) \
    ROW(ARRAY, MWL, I, EQL_MOLWEIGHT, "Liquid molecular weight at integration points", NPOINTS) \
    ROW(ARRAY, MWL1, I, EQL_MOLWEIGHT, "Liquid 1 molecular weight at integration points", NPOINTS) \
    ROW(ARRAY, MWL2, I, EQL_MOLWEIGHT, "Liquid 2 molecular weight at integration points", NPOINTS) \
    ROW(ARRAY, MWV, I, EQL_MOLWEIGHT, "Vapor molecular weight at integration points", NPOINTS) \
    ROW(MEMBER, MWL_IN, EQL_MOLWEIGHT, "Suction liquid molecular weight") \
    ROW(MEMBER, MWL1_IN, EQL_MOLWEIGHT, "Suction liquid 1 molecular weight") \
    ROW(MEMBER, MWL2_IN, EQL_MOLWEIGHT, "Suction liquid 2 molecular weight") \
    ROW(MEMBER, MWV_IN, EQL_MOLWEIGHT, "Suction vapor molecular weight") \
    ROW(MEMBER, MW_OUT, EQL_MOLWEIGHT, "Discharge mixture molecular weight") \
    ROW(MEMBER, MWL_OUT, EQL_MOLWEIGHT, "Discharge liquid molecular weight") \
    ROW(MEMBER, MWL1_OUT, EQL_MOLWEIGHT, "Discharge liquid 1 molecular weight") \
    ROW(MEMBER, MWL2_OUT, EQL_MOLWEIGHT, "Discharge liquid 2 molecular weight") \
    ROW(MEMBER, MWV_OUT, EQL_MOLWEIGHT, "Discharge vapor molecular weight") \
    ROW(MEMBER, DELP, EQL_PRESS_DIFF, "Pressure change across each integration step") \
    ROW(ARRAY, X, IS, EQL_MOLEFRACTION, "Liquid mole fraction at integration points", NPOINTS, COMPONENTS) \
    ROW(ARRAY, X1, IS, EQL_MOLEFRACTION, "Liquid 1 mole fraction at integration points", NPOINTS, COMPONENTS) \
    ROW(ARRAY, X2, IS, EQL_MOLEFRACTION, "Liquid 2 mole fraction at integration points", NPOINTS, COMPONENTS) \
    ROW(ARRAY, Y, IS, EQL_MOLEFRACTION, "Vapor mole fraction at integration points", NPOINTS, COMPONENTS) \
    ROW(ARRAY, X_IN, S, EQL_MOLEFRACTION, "Suction liquid mole fraction", COMPONENTS) \
    ROW(ARRAY, X1_IN, S, EQL_MOLEFRACTION, "Suction liquid 1 mole fraction", COMPONENTS) \
    ROW(ARRAY, X2_IN, S, EQL_MOLEFRACTION, "Suction liquid 2 mole fraction", COMPONENTS) \
    ROW(ARRAY, Y_IN, S, EQL_MOLEFRACTION, "Suction vapor mole fraction", COMPONENTS) \
    ROW(ARRAY, X_OUT, S, EQL_MOLEFRACTION, "Discharge liquid mole fraction", COMPONENTS) \
    ROW(ARRAY, X1_OUT, S, EQL_MOLEFRACTION, "Discharge liquid 1 mole fraction", COMPONENTS) \
    ROW(ARRAY, X2_OUT, S, EQL_MOLEFRACTION, "Discharge liquid 2 mole fraction", COMPONENTS) \
    ROW(ARRAY, Y_OUT, S, EQL_MOLEFRACTION, "Discharge vapor mole fraction", COMPONENTS) \
    ROW(MEMBER, VF_IN, EQL_FRACTION, "Suction molar vapor fraction") \
    ROW(MEMBER, VF_OUT, EQL_FRACTION, "Suction molar vapor fraction") \
    ROW(ARRAY, VF, I, EQL_FRACTION, "Molar vapor fraction at integration points", NPOINTS) \
    ROW(MEMBER, LF_IN, EQL_FRACTION, "Suction molar liquid fraction") \
    ROW(MEMBER, LF_OUT, EQL_FRACTION, "Discharge molar liquid fraction") \
    ROW(ARRAY, LF, I, EQL_FRACTION, "Molar liquid fraction at integration points", NPOINTS) \
    ROW(MEMBER, LF1_IN, EQL_FRACTION, "Suction molar liquid 1 fraction") \
    ROW(MEMBER, LF1_OUT, EQL_FRACTION, "Discharge molar liquid 1 fraction") \
    ROW(MEMBER, LF2_IN, EQL_FRACTION, "Suction molar liquid 2 fraction") \
    ROW(MEMBER, LF2_OUT, EQL_FRACTION, "Discharge molar liquid 2 fraction") \
    ROW(ARRAY, LF1, I, EQL_FRACTION, "Molar liquid 1 fraction at integration points", NPOINTS) \
    ROW(ARRAY, LF2, I, EQL_FRACTION, "Molar liquid 2 fraction at integration points", NPOINTS) \
    ROW(RANGED2, PVAP, II, EQL_PROPS_VAPOR, nullptr) \
    ROW(RANGED2, PFLASH2, II, EQL_PROPS_FLASH2, nullptr) \
    ROW(RANGED2, PFLASH2W, II, EQL_PROPS_FLASH2W, nullptr) \
    ROW(RANGED2, PFLASH3, II, EQL_PROPS_FLASH3, nullptr)

class KESTREL_API EQL_COMPRINTEGRATION : public EQL_GENERICMODEL {
public:
    // List helpers (comprintegration_lists.h).
    EQL_COMPRINTEGRATION_LIST_MEMBERS(KESTREL_LIST_DECLARATION)

    KESTREL_GENERATED(EQL_COMPRINTEGRATION)
};

KESTREL_DECLARE_HOLDERS(EQL_COMPRINTEGRATION)

namespace kestrel::compression {

// The options of one pass, read once.
struct Options {
    Step step;
    Method method;
    Phases phases;  // "VALIDPHASES", the enclosing compressor's

    static Options Of(EQL_COMPRINTEGRATION& m);
};

// "NINTERVALS", which must be at least 1: the path needs a suction and a discharge point, and every
// pressure step reaches the point before its own. A host error of one line naming it otherwise.
int Intervals(EQL_COMPRINTEGRATION& m);

}  // namespace kestrel::compression
