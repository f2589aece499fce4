// The list helpers of the suspension PVC reactor (pvc_lists.h): the terms, then one line per member.
#include "models/pvc_reactor/pvc_lists.h"

#include "frame/model/list_walk.h"
#include "models/common/polymer_sets.h"
#include "models/common/set_unions.h"
#include "models/common/yes_no.h"
#include "models/pvc_reactor/pvc.h"
#include "models/pvc_reactor/pvc_options.h"

using kestrel::common::NamesAt;

namespace {

using R = EQL_PVC;

EQL_SetValue& Initiators(R& m) { return NamesAt<&R::NINI, &R::INITIATOR>(m); }
EQL_SetValue& Agents(R& m) { return NamesAt<&R::NAG, &R::AGENT>(m); }
EQL_SetValue& Inhibitors(R& m) { return NamesAt<&R::NINH, &R::INHIBITOR>(m); }
EQL_SetValue& Monomers(R& m) { return NamesAt<&R::NMON, &R::MONOMER>(m); }
EQL_SetValue& DatabaseInitiators(R& m) { return NamesAt<&R::DBNINI, &R::DBINITIATOR>(m); }

// "RARRAY"(1 .. "NPOINTS") while "DISTRIBUTION" is "On" in any case; none otherwise.
EQL_SetValue& GridPoints(R& m) { return kestrel::common::SamplingPoints(m, kestrel::pvc::GridPointCount(m)); }

namespace lists = kestrel::lists;

// "MMC" over the monomers; the enclosing loop's index is not read.
double MonomerCharges(R& m, EQL_StringSetIter&) { return lists::Sum(m.MONSET, m.MMC); }
double MolarHoldups(R& m) { return lists::Sum(*m.ComponentList(), m.MC); }
double Charges(R& m) { return lists::Sum(*m.ComponentList(), m.MMC); }
double MassFractions(R& m) { return lists::Sum(*m.ComponentList(), m.ZM); }
double PolymerPhaseFractions(R& m) { return lists::Sum(*m.ComponentList(), m.XP); }
double SegmentWeights(R& m) {
    return lists::Sum(m.SEGMENTS, [&](const char* s) { return m.SFRAC(s).Real() * m.MWSG(s).Real(); });
}
double SegmentAttributes(R& m) {
    return lists::Sum(m.SEGMENTS, [&](const char* s) {
        return lists::Sum(
            m.SEGATTS, [&](const char* a) -> auto& { return m.MSG(s, a); });
    });
}
double SegmentFlowAttributes(R& m) {
    return lists::Sum(
        m.SEGMENTS, [&](const char* s) -> auto& { return m.MSG(s, "SFLOW"); });
}
double SegmentFlows(R& m) { return lists::Sum(m.SEGMENTS, m.SFLOWC); }
double SegmentFlowsOfLoop(R& m, EQL_StringSetIter&) { return SegmentFlows(m); }

// The rate of component i over every side reaction k and each phase of its configuration.
double SideReactionRates(R& m, EQL_StringSetIter& i) {
    const char* c = i.String();
    double sum = 0.0;
    for (const int k : kestrel::expr::Intervals(m.NSIDERXNS))
        sum += lists::Sum(
            m.SIDERXN(k).PHASES, [&](const char* p) -> auto& { return m.IRXNMODEL(k).RATES(p, c); });
    return sum;
}

// Over the connected feeds: the flow of component i, and the flow of enthalpy.
double FeedComponentFlows(R& m, EQL_StringSetIter& i) {
    const char* c = i.String();
    return lists::Sum(m.IN_F, [&](const char* f) { return m.IN_F(f).F.Real() * m.IN_F(f).Z(c).Real(); });
}
double FeedEnthalpyFlows(R& m) {
    return lists::Sum(m.IN_F, [&](const char* f) { return m.IN_F(f).F.Real() * m.IN_F(f).H.Real(); });
}

}  // namespace

#define KESTREL_LIST_OWNER EQL_PVC
EQL_PVC_LIST_MEMBERS(KESTREL_LIST_DEFINITION)
#undef KESTREL_LIST_OWNER
