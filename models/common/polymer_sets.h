// The polymer and catalyst sets of a model whose streams carry polymer attributes: the component
// list's polymer options and the attribute sets they select, with the scales of the selected scaled
// attributes; the sampling points of the molecular-weight distribution and the set of their distinct
// values; the polymer and catalyst sets handed to the ports. Each model gives its statement numbers
// at the call.
#pragma once

#include <cmath>

#include "frame/expr/sets.h"
#include "frame/frame.h"
#include "frame/helpers/helpers.h"
#include "frame/model/list_walk.h"
#include "frame/model/protocol.h"
#include "frame/model/ranges.h"
#include "models/common/yes_no.h"

namespace kestrel::common {

// The left set's contents intersected with the right's, on a copy: neither set changes.
inline ZQValue Both(EQL_Set& left, EQL_Set& right) {
    ZQValue both = EQL_StrSetValue(EQL_SetValue(left.Contents()));
    both *= right.Contents();
    return both;
}

// The statements of the polymer selection, one per set and one per scale.
struct PolymerSelectionStatements {
    int POLYMER;
    int CATALYST;
    int SEGMENTS;
    int NSITES;
    int SITES;
    int POLYATTSEL;
    int CATATTSEL;
    int ATTS;
    int SEGATTS;
    int SITEATTS;
    int SITESEGATTS;
    int CATATTS;
    int CATSITEATTS;
    int POLSCALESET;
    int ZMOM;    // "POLSCALES"("ZMOM")
    int SFLOW;   // "POLSCALES"("SFLOW")
    int SMOM;    // "POLSCALES"("SMOM")
    int SZMOM;   // "POLSCALES"("SZMOM"), the scale of "ZMOM"
    int SSFLOW;  // "POLSCALES"("SSFLOW"), the scale of "SFLOW"
    int SSMOM;   // "POLSCALES"("SSMOM"), the scale of "SMOM"
};

// The component list's options "POLYMER", "CATALYST", "SEGMENTS", "SITES" (a count), "POLY-ATT" and
// "CATA-ATT", the attribute sets that the selections share with the flowsheet's sets, and the scale
// of each scaled attribute the selection names.
template <class M>
void PolymerSelection(const Assignments& assign, M& m, const PolymerSelectionStatements& n) {
    EQL_ComponentListOptionArray options(*m.ComponentList());
    assign(m.POLYMER, options("POLYMER").v(), n.POLYMER);
    assign(m.CATALYST, options("CATALYST").v(), n.CATALYST);
    assign(m.SEGMENTS, options("SEGMENTS").v(), n.SEGMENTS);
    assign(m.NSITES, IntegerOf(options("SITES").v()), n.NSITES);
    assign(m.SITES, Range(1, CountWithin(m.NSITES, "the number of catalyst site types, 0 for none")), n.SITES);
    assign(m.POLYATTSEL, options("POLY-ATT").v(), n.POLYATTSEL);
    assign(m.CATATTSEL, options("CATA-ATT").v(), n.CATATTSEL);
    assign(m.ATTS, Both(m.POLYATTSEL, *m.ATTSET), n.ATTS);
    assign(m.SEGATTS, Both(m.POLYATTSEL, *m.SEGATTSET), n.SEGATTS);
    assign(m.SITEATTS, Both(m.POLYATTSEL, *m.SITEATTSET), n.SITEATTS);
    assign(m.SITESEGATTS, Both(m.POLYATTSEL, *m.SITESEGATTSET), n.SITESEGATTS);
    assign(m.CATATTS, Both(m.CATATTSEL, *m.CATATTSET), n.CATATTS);
    assign(m.CATSITEATTS, Both(m.CATATTSEL, *m.CATSITEATTSET), n.CATSITEATTS);
    ZQValue scaled = EQL_StrSetValue("SFLOW\"SMOM\"SSFLOW\"SSMOM\"SZMOM\"ZMOM\"");
    scaled *= m.POLYATTSEL.Contents();
    assign(m.POLSCALESET, scaled, n.POLSCALESET);
    // Each scale only where its own name is an element of the scales' set.
    const ZQValue& scales = m.POLSCALESET.Contents();
    if (In("ZMOM", scales)) assign(m.POLSCALES("ZMOM"), (*m.ZMOM_SCALE).Real(), n.ZMOM);
    if (In("SFLOW", scales)) assign(m.POLSCALES("SFLOW"), (*m.SFLOW_SCALE).Real(), n.SFLOW);
    if (In("SMOM", scales)) assign(m.POLSCALES("SMOM"), (*m.SMOM_SCALE).Real(), n.SMOM);
    if (In("SZMOM", scales)) assign(m.POLSCALES("SZMOM"), (*m.ZMOM_SCALE).Real(), n.SZMOM);
    if (In("SSFLOW", scales)) assign(m.POLSCALES("SSFLOW"), (*m.SFLOW_SCALE).Real(), n.SSFLOW);
    if (In("SSMOM", scales)) assign(m.POLSCALES("SSMOM"), (*m.SMOM_SCALE).Real(), n.SSMOM);
}

// "NPTSMWD", the flowsheet's number of sampling points of the molecular-weight distribution: none
// (0) or more, no more than a set holds.
inline int SamplingPointCount(EQL_Global<EQL_INTEGERPARAMETER>& points) {
    return CountWithin(*points, "the number of sampling points of the molecular-weight distribution");
}

// The number of sampling points of the molecular-weight distribution: "NPTSMWD" while
// "DISTRIBUTION" is "On" and the feed `polymer` switch is "Yes", none otherwise. "NPTSMWD" lies
// within its range whether or not the distribution is in force.
inline int DistributionPoints(EQL_Global<EQL_ONOFF>& distribution, EQL_VarParamProp& polymer, EQL_Global<EQL_INTEGERPARAMETER>& points) {
    const int count = SamplingPointCount(points);
    const bool on = ChooseOnOff(*distribution) == OnOff::On && ChooseYesNo(polymer) == YesNo::Yes;
    return on ? count : 0;
}

// The same with two feeds: while "DISTRIBUTION" is "On" and either feed's `polymer` switch is "Yes"
// (the second read only when the first is not).
inline int DistributionPoints(EQL_Global<EQL_ONOFF>& distribution, EQL_VarParamProp& polymer, EQL_VarParamProp& polymer2,
                              EQL_Global<EQL_INTEGERPARAMETER>& points) {
    const int count = SamplingPointCount(points);
    const bool on = ChooseOnOff(*distribution) == OnOff::On && (ChooseYesNo(polymer) == YesNo::Yes || ChooseYesNo(polymer2) == YesNo::Yes);
    return on ? count : 0;
}

// Sampling point i of the distribution: 10 to the power i log10(UPPER) / NPTSMWD, truncated toward
// zero. An "UPPER" of 0 or less has no logarithm and is refused.
inline int SamplingPoint(int i, EQL_Global<EQL_INTEGERPARAMETER>& upper, EQL_Global<EQL_INTEGERPARAMETER>& points) {
    const int top = IntegerWithin(*upper, 1, kNoUpperBound, "the distribution's largest sampling point, whose logarithm spaces the points");
    const double x = static_cast<double>(i) * std::log10(static_cast<double>(top)) / (*points).Integer();
    return IntegerOf(std::pow(10.0, x));
}

// The distinct sampling points "RARRAY"(1 .. points), the term of a model's union member. The result
// is one function-local set per model type, shared by every model of that type and cleared and
// refilled by each call: the caller copies it (into "RSET") before the next call, and the assignments
// run one model at a time.
template <class M>
EQL_SetValue& SamplingPoints(M& m, int points) {
    static EQL_IntSetValue result(1, 0);
    return lists::Union(result, expr::Integers(EQL_IntSetValue(1, points)), [&](int i) {
        const int point = m.RARRAY(i).Integer();
        return EQL_IntSetValue(point, point);
    });
}

// The statements of the distribution's points: "RSET" emptied, each point "RARRAY"(i), "RSET" the
// union of the points.
struct SamplingPointStatements {
    int emptied;
    int points;
    int united;
};

// "RSET" emptied, the first `points` sampling points, then "RSET" the distinct ones, from the union
// member `distinct` of the model.
template <class M>
void SamplingPointSets(const Assignments& assign, M& m, int points, const EQL_SetValue& (M::*distinct)(),
                       const SamplingPointStatements& n) {
    assign(m.RSET, EQL_SetValue(), n.emptied);
    for (int i : expr::Integers(Range(1, points))) assign(m.RARRAY(i), SamplingPoint(i, m.UPPER, m.NPTSMWD), n.points);
    assign(m.RSET, EQL_SetValue((m.*distinct)()), n.united);
}

// The statements of a port's polymer sets.
struct PortPolymerSetStatements {
    int SEGMENTS;
    int RSET;
    int SITES;
    int ATTS;
    int SEGATTS;
    int SITEATTS;
    int SITESEGATTS;
};

// The model's segment, distribution-point, site and polymer attribute sets handed to the port.
template <class M, class Port>
void PortPolymerSets(const Assignments& assign, M& m, Port& port, const PortPolymerSetStatements& n) {
    assign(port.SEGMENTS, m.SEGMENTS.v(), n.SEGMENTS);
    assign(port.RSET, m.RSET.v(), n.RSET);
    assign(port.SITES, m.SITES.v(), n.SITES);
    assign(port.ATTS, m.ATTS.v(), n.ATTS);
    assign(port.SEGATTS, m.SEGATTS.v(), n.SEGATTS);
    assign(port.SITEATTS, m.SITEATTS.v(), n.SITEATTS);
    assign(port.SITESEGATTS, m.SITESEGATTS.v(), n.SITESEGATTS);
}

// The statements of a port's catalyst sets.
struct PortCatalystSetStatements {
    int SITES;
    int CATATTS;
    int CATSITEATTS;
};

// The site and catalyst attribute sets handed to a feed port: the sites first.
template <class M, class Port>
void FeedCatalystSets(const Assignments& assign, M& m, Port& port, const PortCatalystSetStatements& n) {
    assign(port.SITES, m.SITES.v(), n.SITES);
    assign(port.CATATTS, m.CATATTS.v(), n.CATATTS);
    assign(port.CATSITEATTS, m.CATSITEATTS.v(), n.CATSITEATTS);
}

// The same handed to a product port: the catalyst attributes first.
template <class M, class Port>
void ProductCatalystSets(const Assignments& assign, M& m, Port& port, const PortCatalystSetStatements& n) {
    assign(port.CATATTS, m.CATATTS.v(), n.CATATTS);
    assign(port.SITES, m.SITES.v(), n.SITES);
    assign(port.CATSITEATTS, m.CATSITEATTS.v(), n.CATSITEATTS);
}

// The statements of a product port that carries polymer: its polymer sets, then its catalyst sets.
struct ProductSetStatements {
    PortPolymerSetStatements polymer;
    int CATATTS;
    int CATSITEATTS;
};

// Every set handed to a product port that carries polymer, whatever the catalyst.
template <class M, class Port>
void ProductSets(const Assignments& assign, M& m, Port& port, const ProductSetStatements& n) {
    PortPolymerSets(assign, m, port, n.polymer);
    assign(port.CATATTS, m.CATATTS.v(), n.CATATTS);
    assign(port.CATSITEATTS, m.CATSITEATTS.v(), n.CATSITEATTS);
}

}  // namespace kestrel::common
