// The concrete forms of the domain, section and distribution bases that the distributed coolant
// (zvenna_coolant1.h) holds: its length domain "XLEN" with the domain's sections, and its profiles of
// pressure "P", molar enthalpy "H", enthalpy flow "FH" and component molar flow "FC". Each binds
// every virtual member of its base to a member of its own of a fixed type, and adds nothing else:
// every property, assignment and equation is the base's. The binding comes first, the base's
// registration after it, so that the base registers the bound members.
#pragma once

#include "Keel51/domain.h"
#include "frame/instances/instances.h"
#include "frame/model/protocol.h"

// Each is a generated model whose table holds only its bound members (ROW(BOUND...), frame/model/members.h),
// in the order the base's virtual members are bound.

// A section of the coolant's length domain.
#define EQL_EQL_VSECTION_MEMBERS(ROW) \
    ROW(BOUND, STARTLOCATION, EQL_REALPARAMETER) \
    ROW(BOUND, PREFERREDSPACING, EQL_REALPARAMETER) \
    ROW(BOUND, SPACING, EQL_REALPARAMETER)

class KESTREL_API EQL_EQL_VSECTION : public EQL_SECTIONDATAMODEL {
public:
    KESTREL_GENERATED(EQL_EQL_VSECTION)
};

KESTREL_DECLARE_ARRAY(I, EQL_EQL_VSECTION)

// The coolant's length domain.
#define EQL_EQL_VXLEN_ZVENNA_COOLANT1_MEMBERS(ROW) \
    ROW(BOUND_ARRAY, SECTION, I, EQL_EQL_VSECTION) \
    ROW(BOUND, LENGTH, EQL_REALPARAMETER) \
    ROW(BOUND, SPACINGPREFERENCE, EQL_REALPARAMETER) \
    ROW(BOUND_ARRAY, VALUE, I, EQL_REALPARAMETER)

class KESTREL_API EQL_EQL_VXLEN_ZVENNA_COOLANT1 : public EQL_DOMAIN {
public:
    KESTREL_GENERATED(EQL_EQL_VXLEN_ZVENNA_COOLANT1)
};

// The pressure profile.
#define EQL_EQL_VP_ZVENNA_COOLANT1_MEMBERS(ROW) ROW(BOUND_ARRAY, VALUE, I, EQL_PRESSURE)

class KESTREL_API EQL_EQL_VP_ZVENNA_COOLANT1 : public EQL_DISTRIBUTION1D {
public:
    KESTREL_GENERATED(EQL_EQL_VP_ZVENNA_COOLANT1)
};

// The molar-enthalpy profile.
#define EQL_EQL_VH_ZVENNA_COOLANT1_MEMBERS(ROW) ROW(BOUND_ARRAY, VALUE, I, EQL_ENTH_MOL)

class KESTREL_API EQL_EQL_VH_ZVENNA_COOLANT1 : public EQL_DISTRIBUTION1D {
public:
    KESTREL_GENERATED(EQL_EQL_VH_ZVENNA_COOLANT1)
};

// The enthalpy-flow profile.
#define EQL_EQL_VFH_ZVENNA_COOLANT1_MEMBERS(ROW) ROW(BOUND_ARRAY, VALUE, I, EQL_ENTHFLOW)

class KESTREL_API EQL_EQL_VFH_ZVENNA_COOLANT1 : public EQL_DISTRIBUTION1D {
public:
    KESTREL_GENERATED(EQL_EQL_VFH_ZVENNA_COOLANT1)
};

// The molar-flow profile of one component.
#define EQL_EQL_VFC_ZVENNA_COOLANT1_MEMBERS(ROW) ROW(BOUND_ARRAY, VALUE, I, EQL_FLOW_MOL)

class KESTREL_API EQL_EQL_VFC_ZVENNA_COOLANT1 : public EQL_DISTRIBUTION1D {
public:
    KESTREL_GENERATED(EQL_EQL_VFC_ZVENNA_COOLANT1)
};

KESTREL_DECLARE_HOLDERS(EQL_EQL_VSECTION)
KESTREL_DECLARE_HOLDERS(EQL_EQL_VXLEN_ZVENNA_COOLANT1)
KESTREL_DECLARE_HOLDERS(EQL_EQL_VP_ZVENNA_COOLANT1)
KESTREL_DECLARE_HOLDERS(EQL_EQL_VH_ZVENNA_COOLANT1)
KESTREL_DECLARE_HOLDERS(EQL_EQL_VFH_ZVENNA_COOLANT1)
KESTREL_DECLARE_HOLDERS(EQL_EQL_VFC_ZVENNA_COOLANT1)
KESTREL_DECLARE_ARRAY(I, EQL_EQL_VFH_ZVENNA_COOLANT1)
KESTREL_DECLARE_ARRAY(IS, EQL_EQL_VFC_ZVENNA_COOLANT1)
