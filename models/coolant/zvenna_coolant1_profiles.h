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

// The protocol the six share: construction with the binding, identity, and the operations that
// hand over to the base.
#define KESTREL_PROFILE_TYPE(CLASS) \
public: \
    explicit CLASS(bool doConstruct = true); \
    CLASS(const CLASS&) = delete; \
    ~CLASS() override; \
    CLASS& operator=(const CLASS&); \
    CLASS& operator*() { return *this; } \
    static const char* EQL_ContainerId(); \
    void Construct(); \
    void SetDims() override; \
    const char* EQL_DefaultDESCRIPTION() const override; \
    bool ContainerDerivesFrom(const char* name) override; \
    int JacPattern(int*& rows, int*& cols, EQL_EquationType** types) override; \
    int Jacobian(double* values, int a, int b) override; \
    int Residuals(double* values, int a, int b) override; \
    int ExecuteAssignments(int level, int source) override; \
    int SetUpEquations() override; \
    int ExecuteAssignments0(int level, int source, int status); \
    int m_groupBase = 0; \
    int m_localEqnCount = 0; \
    int m_localNzCount = 0;

// A section of the coolant's length domain.
class KESTREL_API EQL_EQL_VSECTION : public EQL_SECTIONDATAMODEL {
public:
    EQL_REALPARAMETER OWN_STARTLOCATION{true};
    EQL_REALPARAMETER OWN_PREFERREDSPACING{true};
    EQL_REALPARAMETER OWN_SPACING{true};
    KESTREL_PROFILE_TYPE(EQL_EQL_VSECTION)
};

KESTREL_DECLARE_ARRAY(I, EQL_EQL_VSECTION)

// The coolant's length domain.
class KESTREL_API EQL_EQL_VXLEN_ZVENNA_COOLANT1 : public EQL_DOMAIN {
public:
    EQL_ARRAY_I<EQL_EQL_VSECTION, EQL_EQL_VSECTION> OWN_SECTION;
    EQL_REALPARAMETER OWN_LENGTH{true};
    EQL_REALPARAMETER OWN_SPACINGPREFERENCE{true};
    EQL_ARRAY_I<EQL_REALPARAMETER, EQL_REALPARAMETER> OWN_VALUE;
    KESTREL_PROFILE_TYPE(EQL_EQL_VXLEN_ZVENNA_COOLANT1)
};

// The pressure profile.
class KESTREL_API EQL_EQL_VP_ZVENNA_COOLANT1 : public EQL_DISTRIBUTION1D {
public:
    EQL_ARRAY_I<EQL_PRESSURE, EQL_PRESSURE> OWN_VALUE;
    KESTREL_PROFILE_TYPE(EQL_EQL_VP_ZVENNA_COOLANT1)
};

// The molar-enthalpy profile.
class KESTREL_API EQL_EQL_VH_ZVENNA_COOLANT1 : public EQL_DISTRIBUTION1D {
public:
    EQL_ARRAY_I<EQL_ENTH_MOL, EQL_ENTH_MOL> OWN_VALUE;
    KESTREL_PROFILE_TYPE(EQL_EQL_VH_ZVENNA_COOLANT1)
};

// The enthalpy-flow profile.
class KESTREL_API EQL_EQL_VFH_ZVENNA_COOLANT1 : public EQL_DISTRIBUTION1D {
public:
    EQL_ARRAY_I<EQL_ENTHFLOW, EQL_ENTHFLOW> OWN_VALUE;
    KESTREL_PROFILE_TYPE(EQL_EQL_VFH_ZVENNA_COOLANT1)
};

// The molar-flow profile of one component.
class KESTREL_API EQL_EQL_VFC_ZVENNA_COOLANT1 : public EQL_DISTRIBUTION1D {
public:
    EQL_ARRAY_I<EQL_FLOW_MOL, EQL_FLOW_MOL> OWN_VALUE;
    KESTREL_PROFILE_TYPE(EQL_EQL_VFC_ZVENNA_COOLANT1)
};

KESTREL_DECLARE_HOLDERS(EQL_EQL_VSECTION)
KESTREL_DECLARE_HOLDERS(EQL_EQL_VXLEN_ZVENNA_COOLANT1)
KESTREL_DECLARE_HOLDERS(EQL_EQL_VP_ZVENNA_COOLANT1)
KESTREL_DECLARE_HOLDERS(EQL_EQL_VH_ZVENNA_COOLANT1)
KESTREL_DECLARE_HOLDERS(EQL_EQL_VFH_ZVENNA_COOLANT1)
KESTREL_DECLARE_HOLDERS(EQL_EQL_VFC_ZVENNA_COOLANT1)
KESTREL_DECLARE_ARRAY(I, EQL_EQL_VFH_ZVENNA_COOLANT1)
KESTREL_DECLARE_ARRAY(IS, EQL_EQL_VFC_ZVENNA_COOLANT1)
