// What the distributed coolant's profile types share (eql_vsection.cpp, eql_vxlen_zvenna_coolant1.cpp,
// eql_vp_zvenna_coolant1.cpp, eql_vh_zvenna_coolant1.cpp, eql_vfh_zvenna_coolant1.cpp,
// eql_vfc_zvenna_coolant1.cpp): the generated protocol of a type that only binds its base's virtual
// members to its own and leaves every assignment and equation to the base.
#pragma once

#include "frame/model/protocol.h"

// The definitions of a profile type over BASE with identifier ID: no assignments and no equations of
// its own.
#define KESTREL_PROFILE_DEFINITIONS(CLASS, BASE, ID) \
    int CLASS::ExecuteAssignments0(int level, int source, int) { return BASE::ExecuteAssignments(level - 1, source); } \
    void CLASS::Equations(kestrel::expr::Walk&) {} \
    KESTREL_GENERATED_DEFINITIONS(CLASS, BASE, ID)
