// The two stream ends of a pipe submodel that a pipe block outside the library holds: the values at
// the inlet end ("IN_F_...") and at the outlet end ("OUT_P_..."), each with the copies that hold
// when the flow runs backwards ("...REV"), and the polymer attribute flows at both ends. The block
// connects its own streams to them; the pipe gives them their starting values alike.
#pragma once

#include "frame/model/members.h"
#include "frame/model/protocol.h"
#include "models/common/stream_copies.h"
#include "models/pipe/parts/pipe_assignments.h"

// The end variables, inlet end first, each end's reverse-flow copies after its own values.
#define KESTREL_PIPE_END_MEMBERS(ROW) \
    KESTREL_FEED_COPY_MEMBERS(ROW) \
    ROW(MEMBER, IN_F_SLIP, EQL_NOTYPE, nullptr) \
    ROW(MEMBER, IN_F_TREV, EQL_TEMPERATURE, nullptr) \
    ROW(MEMBER, IN_F_HREV, EQL_ENTH_MOL, nullptr) \
    ROW(ARRAY, IN_F_ZREV, S, EQL_MOLEFRACTION, nullptr, COMPONENTS) \
    ROW(MEMBER, IN_F_AVREV, EQL_FRACTION, nullptr) \
    ROW(MEMBER, OUT_P_F, EQL_FLOW_MOL_REV, nullptr) \
    ROW(MEMBER, OUT_P_P, EQL_PRESSURE, nullptr) \
    ROW(MEMBER, OUT_P_T, EQL_TEMPERATURE, nullptr) \
    ROW(ARRAY, OUT_P_Z, S, EQL_MOLEFRACTION, nullptr, COMPONENTS) \
    ROW(MEMBER, OUT_P_H, EQL_ENTH_MOL, nullptr) \
    ROW(MEMBER, OUT_P_AV, EQL_FRACTION, nullptr) \
    ROW(MEMBER, OUT_P_V, EQL_VOL_MOL, nullptr) \
    ROW(MEMBER, OUT_P_SLIP, EQL_NOTYPE, nullptr) \
    ROW(MEMBER, OUT_P_TREV, EQL_TEMPERATURE, nullptr) \
    ROW(MEMBER, OUT_P_HREV, EQL_ENTH_MOL, nullptr) \
    ROW(ARRAY, OUT_P_ZREV, S, EQL_MOLEFRACTION, nullptr, COMPONENTS) \
    ROW(MEMBER, OUT_P_AVREV, EQL_FRACTION, nullptr)

// The polymer attribute flows at the two ends: zeroth moment, second moment, segment flows.
#define KESTREL_PIPE_POLYMER_END_MEMBERS(ROW) \
    ROW(MEMBER, IN_F_ZMOMC, EQL_ZMOM_MASS, nullptr) \
    ROW(MEMBER, IN_F_SMOMC, EQL_SMOM_MASS, nullptr) \
    ROW(ARRAY, IN_F_SFLOWC, S, EQL_SEG_MASS, nullptr, SEGMENTS) \
    ROW(MEMBER, OUT_P_ZMOMC, EQL_ZMOM_MASS, nullptr) \
    ROW(MEMBER, OUT_P_SMOMC, EQL_SMOM_MASS, nullptr) \
    ROW(ARRAY, OUT_P_SFLOWC, S, EQL_SEG_MASS, nullptr, SEGMENTS)

namespace kestrel::pipe {

KESTREL_MEMBER_VIEW(PipeEnds, KESTREL_PIPE_END_MEMBERS);

// The statements that start both ends: compositions at 1/NC, the stream fraction and the slip at 1.
struct EndDefaultStatements {
    int inZ;
    int inAV;
    int inSLIP;
    int inZREV;
    int inAVREV;
    int outZ;
    int outAV;
    int outSLIP;
    int outZREV;
    int outAVREV;
};

inline void EndDefaults(const Assignments& assign, const PipeEnds& e, EQL_COMPONENTLISTNAME& comps, const EndDefaultStatements& n) {
    EqualFractions(assign, e.IN_F_Z, comps, n.inZ);
    assign(e.IN_F_AV, 1.0, n.inAV);
    assign(e.IN_F_SLIP, 1.0, n.inSLIP);
    EqualFractions(assign, e.IN_F_ZREV, comps, n.inZREV);
    assign(e.IN_F_AVREV, 1.0, n.inAVREV);
    EqualFractions(assign, e.OUT_P_Z, comps, n.outZ);
    assign(e.OUT_P_AV, 1.0, n.outAV);
    assign(e.OUT_P_SLIP, 1.0, n.outSLIP);
    EqualFractions(assign, e.OUT_P_ZREV, comps, n.outZREV);
    assign(e.OUT_P_AVREV, 1.0, n.outAVREV);
}

}  // namespace kestrel::pipe
