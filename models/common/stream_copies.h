// The starting values of a model's copies of its streams' values ("IN_F_...", "OUT_P_..." and
// "OUT_WD_..." members of its own, the feed's and the product's with their reverse-flow twins): the
// exchanger side (ondrixside.cpp), the exchanger stream (zondrixstream.cpp) and the exchanger
// dynamic volume (ondrixdynvol_assignments.cpp) give them alike, each under its own statements; and
// the member rows of the feed's copies.
#pragma once

#include "frame/model/assignment_helpers.h"
#include "frame/model/protocol.h"

// The feed's values as members of their own, the first rows of the copies of the exchanger side and
// stream (exchanger/parts/exchanger_members.h) and of the pipes' ends (pipe/parts/pipe_ends.h).
#define KESTREL_FEED_COPY_MEMBERS(ROW) \
    ROW(MEMBER, IN_F_F, EQL_FLOW_MOL_REV, nullptr) \
    ROW(MEMBER, IN_F_P, EQL_PRESSURE, nullptr) \
    ROW(MEMBER, IN_F_T, EQL_TEMPERATURE, nullptr) \
    ROW(ARRAY, IN_F_Z, S, EQL_MOLEFRACTION, nullptr, COMPONENTS) \
    ROW(MEMBER, IN_F_H, EQL_ENTH_MOL, nullptr) \
    ROW(MEMBER, IN_F_AV, EQL_FRACTION, nullptr)

namespace kestrel::common {

// The statements of one end's copies: its temperature's bounds, its composition, its stream fraction.
struct StreamCopyStatements {
    RangeStatements T;
    int Z;
    int AV;
};

struct StreamCopiesStatements {
    StreamCopyStatements IN_F, IN_F_REV, OUT_P, OUT_P_REV, OUT_WD;
};

// Each end's temperature within the flowsheet's limits, its composition at equal fractions and its
// stream fraction 1: the feed, its reverse-flow twins, the product, its twins, the free-water draw.
template <class M>
void StreamCopyDefaults(const Assignments& assign, M& m, const StreamCopiesStatements& n) {
    EQL_COMPONENTLISTNAME& comps = *m.ComponentList();
    auto end = [&](EQL_REALVARIABLE& t, auto& z, auto& av, const StreamCopyStatements& s) {
        TemperatureRange(assign, m, t, s.T);
        EqualFractions(assign, z, comps, s.Z);
        assign(av, 1.0, s.AV);
    };
    end(m.IN_F_T, m.IN_F_Z, m.IN_F_AV, n.IN_F);
    end(m.IN_F_TREV, m.IN_F_ZREV, m.IN_F_AVREV, n.IN_F_REV);
    end(m.OUT_P_T, m.OUT_P_Z, m.OUT_P_AV, n.OUT_P);
    end(m.OUT_P_TREV, m.OUT_P_ZREV, m.OUT_P_AVREV, n.OUT_P_REV);
    end(m.OUT_WD_T, m.OUT_WD_Z, m.OUT_WD_AV, n.OUT_WD);
}

}  // namespace kestrel::common
