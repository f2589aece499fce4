// The list helpers of the exchanger side (ondrixside_lists.h): the terms, then one line per member.
#include "models/exchanger/ondrixside_lists.h"

#include "frame/model/list_walk.h"
#include "models/exchanger/ondrixside.h"

namespace lists = kestrel::lists;

namespace {

using Side = EQL_ONDRIXSIDE;

double Generation(Side& m) { return lists::Sum(*m.ComponentList(), m.GEN); }

// Solids enthalpy flows: a nonconventional solid's mass enthalpy times its mass flow, in GJ (the
// 0.001 of MJ); an inert solid's molar enthalpy times its molar flow.
double OutletNonconventionalEnthalpy(Side& m) {
    return lists::Sum(m.NCSOLID, [&](int k) { return m.OUT_F_HM_NC(k).v().Real() * m.OUT_F_FM_NC(k).v().Real() * 0.001; });
}
double OutletInertEnthalpy(Side& m) {
    return lists::Sum(m.CISOLID, [&](int k) { return m.OUT_F_H_CI(k).v().Real() * m.OUT_F_F_CI(k).v().Real(); });
}
double InletNonconventionalEnthalpy(Side& m) {
    return lists::Sum(m.NCSOLID, [&](int k) { return m.IN_F_HM_NC(k).v().Real() * m.IN_F_FM_NC(k).v().Real() * 0.001; });
}
double InletInertEnthalpy(Side& m) {
    return lists::Sum(m.CISOLID, [&](int k) { return m.IN_F_H_CI(k).v().Real() * m.IN_F_F_CI(k).v().Real(); });
}

}  // namespace

#define KESTREL_LIST_OWNER EQL_ONDRIXSIDE
EQL_ONDRIXSIDE_LIST_MEMBERS(KESTREL_LIST_DEFINITION)
#undef KESTREL_LIST_OWNER
