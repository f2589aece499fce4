// The list helpers of the exchanger dynamic volume (ondrixdynvol_lists.h): the terms, then one line
// per member. Each sum adds its terms in the order of its set, starting from 0; a term of a product
// multiplies its factors from left to right. An index that does not come from the summed set (a
// literal attribute name, the segment or component of the enclosing loop) must name an element of
// the array: one that does not is the host's error naming the array and the element.
#include "models/exchanger_volume/ondrixdynvol_lists.h"

#include "frame/model/list_walk.h"
#include "models/exchanger_volume/ondrixdynvol.h"

namespace lists = kestrel::lists;

namespace {

using Volume = EQL_ONDRIXDYNVOL;

using kestrel::lists::CurrentValue;

// ---- holdups: the components, the true components, the NC and CI solids ----

double ComponentHoldups(Volume& m) { return lists::Sum(*m.ComponentList(), m.MC); }
double TrueComponentHoldups(Volume& m) { return lists::Sum(*m.ComponentList(), m.MCP); }
double NcHoldups(Volume& m) { return lists::Sum(m.NCSOLIDS, m.M_NC); }
double CiHoldups(Volume& m) { return lists::Sum(m.CISOLIDS, m.M_CI); }

// ---- the solids' enthalpies and enthalpy flows: NC in GJ (the 0.001 of MJ), CI as they stand ----

double NcEnthalpyOutflow(Volume& m) {
    return lists::Sum(m.NCSOLID, [&](int i) { return CurrentValue(m.OUT_P_HM_NC(i)) * CurrentValue(m.OUT_P_FM_NC(i)) * 0.001; });
}
double CiEnthalpyOutflow(Volume& m) {
    return lists::Sum(m.CISOLID, [&](int i) { return CurrentValue(m.OUT_P_H_CI(i)) * CurrentValue(m.OUT_P_F_CI(i)); });
}
double NcEnthalpyInflow(Volume& m) { return lists::Sum(m.NCSOLID, m.SIGMAFMHM_NC); }
double CiEnthalpyInflow(Volume& m) { return lists::Sum(m.CISOLID, m.SIGMAFH_CI); }
double NcEnthalpies(Volume& m) { return lists::Sum(m.NCSOLID, m.OUT_P_HM_NC); }
double CiEnthalpies(Volume& m) { return lists::Sum(m.CISOLID, m.OUT_P_H_CI); }

// ---- the polymer's moments summed over the catalyst sites; the segment is the loop's ----

double SiteZerothMoments(Volume& m) {
    return lists::Sum(
        m.SITES, [&](int s) -> auto& { return m.OUT_P_POLSITE(s, "SZMOM"); });
}
double SiteSegmentFlows(Volume& m, EQL_StringSetIter& segment) {
    const char* g = segment.String();
    return lists::Sum(
        m.SITES, [&](int s) -> auto& { return m.OUT_P_POLSITESEG(g, s, "SSFLOW"); });
}
double SiteSecondMoments(Volume& m) {
    return lists::Sum(
        m.SITES, [&](int s) -> auto& { return m.OUT_P_POLSITE(s, "SSMOM"); });
}

// ---- sums inside a loop over the other substream, whose element they do not read ----

double CiMassOutflow(Volume& m, EQL_IntegerSetIter&) {
    return lists::Sum(m.CISOLID, [&](int i) { return CurrentValue(m.MW_CI(i)) * CurrentValue(m.OUT_P_F_CI(i)); });
}
double CiMolarWeights(Volume& m, EQL_IntegerSetIter&) { return lists::Sum(m.CISOLID, m.MW_CI); }
double NcOutflows(Volume& m, EQL_IntegerSetIter&) { return lists::Sum(m.NCSOLID, m.OUT_P_FM_NC); }

// ---- the product's sulfur analysis of the loop's component ----

double SulfurAnalysis(Volume& m, EQL_StringSetIter& component) {
    const char* c = component.String();
    return lists::Sum(
        *m.SULFANALATTS, [&](const char* a) -> auto& { return m.OUT_P_SULFANAL(c, a); });
}

}  // namespace

#define KESTREL_LIST_OWNER EQL_ONDRIXDYNVOL
EQL_ONDRIXDYNVOL_LIST_MEMBERS(KESTREL_LIST_DEFINITION)
#undef KESTREL_LIST_OWNER
