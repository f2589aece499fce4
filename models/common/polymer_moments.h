// The polymer moments of a holder that carries polymer attributes as scaled attributes of the
// stream the holder gives, without and with catalyst sites.
#pragma once

#include "frame/expr/walk.h"
#include "frame/frame.h"

namespace kestrel::common {

// The moments as scaled attributes: the zeroth moment and the segment flows times 0.001, each over
// its scale in "POLSCALES"; the second moment over its scale while its attribute is selected, else
// fixed at zero. Without sites the attributes are the scalar ones `scalar(a)` (over "ATTS") and the
// segment ones `segment(s, a)` (over "SEGATTS"); with sites the sums over "SITES" of the site ones
// `site(t, a)` (over "SITEATTS") and the site-segment ones `siteSegment(s, t, a)` (over
// "SITESEGATTS"). A zeroth moment or segment flow whose attribute the holder does not carry has no
// relation (its attribute element does not exist), unless `everyRelation` asks for the zeroth-moment
// and segment relations whatever the sets carry.
struct ScaledMomentNames {
    const char* zeroth;          // the zeroth moment
    const char* segments;        // the segment flows, per segment
    const char* second;          // the second moment, selected
    const char* noSecond;        // the second moment, not selected
    bool everyRelation = false;  // the zeroth-moment and segment relations without asking the sets
};
template <class Holder, class Scalar, class Segment>
void ScaledMoments(expr::Walk& w, Holder& m, Scalar& scalar, Segment& segment, const ScaledMomentNames& n) {
    using namespace expr;
    if (n.everyRelation || In("ZMOM", m.ATTS.Contents())) w.Equation(n.zeroth, (0.001 * m.ZMOMC) / m.POLSCALES("ZMOM"), scalar("ZMOM"));
    if (n.everyRelation || In("SFLOW", m.SEGATTS.Contents()))
        for (const char* s : Each(m.SEGMENTS)) w.Equation(n.segments, (0.001 * m.SFLOWC(s)) / m.POLSCALES("SFLOW"), segment(s, "SFLOW"));
    if (In("SMOM", m.ATTS.Contents()))
        w.Equation(n.second, m.SMOMC / m.POLSCALES("SMOM"), scalar("SMOM"));
    else
        w.Equation(n.noSecond, m.SMOMC);
}
template <class Holder, class Site, class SiteSegment>
void SiteScaledMoments(expr::Walk& w, Holder& m, Site& site, SiteSegment& siteSegment, const ScaledMomentNames& n) {
    using namespace expr;
    if (n.everyRelation || In("SZMOM", m.SITEATTS.Contents()))
        w.Equation(n.zeroth, (0.001 * m.ZMOMC) / m.POLSCALES("SZMOM"),
                   Sigma(
                       m.SITES, [&](int t) -> auto& { return site(t, "SZMOM"); }));
    if (n.everyRelation || In("SSFLOW", m.SITESEGATTS.Contents()))
        for (const char* s : Each(m.SEGMENTS))
            w.Equation(n.segments, (0.001 * m.SFLOWC(s)) / m.POLSCALES("SSFLOW"),
                       Sigma(
                           m.SITES, [&](int t) -> auto& { return siteSegment(s, t, "SSFLOW"); }));
    if (In("SSMOM", m.SITEATTS.Contents()))
        w.Equation(n.second, m.SMOMC / m.POLSCALES("SSMOM"),
                   Sigma(
                       m.SITES, [&](int t) -> auto& { return site(t, "SSMOM"); }));
    else
        w.Equation(n.noSecond, m.SMOMC);
}

}  // namespace kestrel::common
