// The polymer and catalyst sets that both pipe tees (teemixer.cpp and teesplitter.cpp) assign alike,
// under the same statement numbers: the component list's polymer options, the attribute sets they
// select and the scales of the selected scaled attributes (92 to 111), and the polymer sets of the
// straight-line feed (116 to 122).
#pragma once

#include "frame/frame.h"
#include "frame/model/protocol.h"
#include "frame/model/ranges.h"
#include "models/tee/parts/tee_assignments.h"
#include "models/tee/parts/tee_options.h"

namespace kestrel::tee {

template <class Tee>
void PolymerSelection(const Assignments& assign, Tee& m) {
    EQL_ComponentListOptionArray options(*m.ComponentList());
    assign(m.POLYMER, options("POLYMER").v(), 92);
    assign(m.CATALYST, options("CATALYST").v(), 93);
    assign(m.SEGMENTS, options("SEGMENTS").v(), 94);
    assign(m.NSITES, IntegerOf(options("SITES").v()), 95);
    assign(m.SITES, Range(1, IntegerWithin(m.NSITES, 0, kNoUpperBound, "the number of catalyst site types, 0 for none")), 96);
    assign(m.POLYATTSEL, options("POLY-ATT").v(), 97);
    assign(m.CATATTSEL, options("CATA-ATT").v(), 98);
    assign(m.ATTS, Both(m.POLYATTSEL, *m.ATTSET), 99);
    assign(m.SEGATTS, Both(m.POLYATTSEL, *m.SEGATTSET), 100);
    assign(m.SITEATTS, Both(m.POLYATTSEL, *m.SITEATTSET), 101);
    assign(m.SITESEGATTS, Both(m.POLYATTSEL, *m.SITESEGATTSET), 102);
    assign(m.CATATTS, Both(m.CATATTSEL, *m.CATATTSET), 103);
    assign(m.CATSITEATTS, Both(m.CATATTSEL, *m.CATSITEATTSET), 104);
    ZQValue scaled = EQL_StrSetValue("SFLOW\"SMOM\"SSFLOW\"SSMOM\"SZMOM\"ZMOM\"");
    scaled *= m.POLYATTSEL.Contents();
    assign(m.POLSCALESET, scaled, 105);
    // Each scale only where its own name is an element of the scales' set.
    const ZQValue& scales = m.POLSCALESET.Contents();
    if (In("ZMOM", scales)) assign(m.POLSCALES("ZMOM"), (*m.ZMOM_SCALE).Real(), 106);
    if (In("SFLOW", scales)) assign(m.POLSCALES("SFLOW"), (*m.SFLOW_SCALE).Real(), 107);
    if (In("SMOM", scales)) assign(m.POLSCALES("SMOM"), (*m.SMOM_SCALE).Real(), 108);
    if (In("SZMOM", scales)) assign(m.POLSCALES("SZMOM"), (*m.ZMOM_SCALE).Real(), 109);
    if (In("SSFLOW", scales)) assign(m.POLSCALES("SSFLOW"), (*m.SFLOW_SCALE).Real(), 110);
    if (In("SSMOM", scales)) assign(m.POLSCALES("SSMOM"), (*m.SMOM_SCALE).Real(), 111);
}

// The tee's polymer sets handed to the straight-line feed, while it carries polymer.
template <class Tee>
void FeedPolymerSets(const Assignments& assign, Tee& m) {
    assign(m.IN_F.SEGMENTS, m.SEGMENTS.v(), 116);
    assign(m.IN_F.RSET, m.RSET.v(), 117);
    assign(m.IN_F.SITES, m.SITES.v(), 118);
    assign(m.IN_F.ATTS, m.ATTS.v(), 119);
    assign(m.IN_F.SEGATTS, m.SEGATTS.v(), 120);
    assign(m.IN_F.SITEATTS, m.SITEATTS.v(), 121);
    assign(m.IN_F.SITESEGATTS, m.SITESEGATTS.v(), 122);
}

}  // namespace kestrel::tee
