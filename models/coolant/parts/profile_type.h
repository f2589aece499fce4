// What the distributed coolant's profile types share: the protocol of a type that binds its base's
// virtual members to its own and hands every operation to the base.
#pragma once

#include "frame/model/protocol.h"

// The protocol of a profile type over BASE with identifier ID; BIND binds the base's virtual
// members, in the base's order, to the own members.
#define KESTREL_PROFILE_DEFINITIONS(CLASS, BASE, ID, BIND) \
    CLASS::CLASS(bool doConstruct) : BASE(false) { \
        if (doConstruct) Construct(); \
    } \
    CLASS::~CLASS() = default; \
    /* The base, the own members in order, then the three integers; the bindings stay. */ \
    CLASS& CLASS::operator=(const CLASS&) = default; \
    const char* CLASS::EQL_ContainerId() { return ID; } \
    const char* CLASS::EQL_DefaultDESCRIPTION() const { return EQL_ContainerId(); } \
    bool CLASS::ContainerDerivesFrom(const char* name) { \
        return kestrel::IsContainerId(name, EQL_ContainerId()) || BASE::ContainerDerivesFrom(name); \
    } \
    void CLASS::Construct() { BIND BASE::Construct(); } \
    void CLASS::SetDims() { BASE::SetDims(); } \
    int CLASS::ExecuteAssignments(int level, int source) { return ExecuteAssignments0(level, source, 0); } \
    int CLASS::ExecuteAssignments0(int level, int source, int) { return BASE::ExecuteAssignments(level - 1, source); } \
    int CLASS::SetUpEquations() { \
        const int count = BASE::SetUpEquations(); \
        if (count < 0) return count; \
        m_groupBase = EQL_ModelType::m_stLastGroup; \
        m_localEqnCount = 0; \
        return SetLocalEqnCount(count); \
    } \
    int CLASS::JacPattern(int*& rows, int*& cols, EQL_EquationType** types) { \
        ResetExpressions(); \
        const int index = BASE::JacPattern(rows, cols, types); \
        m_localNzCount = 0; \
        return index; \
    } \
    int CLASS::Jacobian(double*, int, int) { return 0; } \
    int CLASS::Residuals(double*, int, int) { return 0; }
