// The polymer and catalyst attribute equations both pipe tees share: the copies of a feed's attributes
// into the tee's inlet attributes and of those into a product, and the scaled moments, without and
// with catalyst sites.
#pragma once

#include "frame/expr/walk.h"
#include "frame/frame.h"
#include "models/common/polymer_moments.h"

namespace kestrel::tee {

// The elements of a copy of `a` that `b` also holds, in the order of `a`.
inline expr::IntegerRange CommonSites(EQL_INTEGERSET& a, EQL_INTEGERSET& b) {
    ZQValue both = a.Contents();
    both *= b.Contents();
    return expr::Integers(both);
}

// True while the tee has no catalyst sites.
inline bool WithoutSites(EQL_INTEGERSET& sites) { return sites.Contents() == EQL_SetValue(EQL_IntSetValue(1, 0)); }

// A scaled moment names its attribute in the attribute set and in the scales' set: a feed with
// polymer whose selection lacks it has no equation for the moment, and is refused.
template <class Tee>
void RequireScaled(Tee& m, EQL_STRINGSET& attributes, const char* attribute) {
    if (!In(attribute, attributes.Contents()) || !In(attribute, m.POLSCALESET.Contents()))
        eqx::Raise({"'", m.Path(), "': the feed carries polymer but the attribute \"", attribute, "\" is not among the selected ",
                    attributes.Name(), " and scaled attributes; the scaled moment needs it"});
}

// The catalyst attributes: per site, and scalar.
struct CatalystNames {
    const char* sites;    // the per-site attributes
    const char* scalars;  // the scalar attributes
};
// The tee's inlet catalyst attributes handed to a product, over the product's sets.
template <class Tee>
void ProductCatalyst(expr::Walk& w, Tee& m, EQL_MATERIALPORTRPREV& port, const CatalystNames& n) {
    for (int s : CommonSites(port.SITES, m.SITES))
        for (const char* a : expr::Intersect(port.CATSITEATTS, m.CATSITEATTS)) w.Equation(n.sites, port.CATSITE(s, a), m.CATSITE_IN(s, a));
    for (const char* a : expr::Intersect(port.CATATTS, m.CATATTS)) w.Equation(n.scalars, port.CATSCALAR(a), m.CATSCALAR_IN(a));
}
// The tee's inlet catalyst attributes taken from a feed, over the feed's sets.
template <class Tee>
void FeedCatalyst(expr::Walk& w, Tee& m, EQL_MATERIALPORTRPREV& feed, const CatalystNames& n) {
    for (int s : CommonSites(m.SITES, feed.SITES))
        for (const char* a : expr::Intersect(m.CATSITEATTS, feed.CATSITEATTS)) w.Equation(n.sites, m.CATSITE_IN(s, a), feed.CATSITE(s, a));
    for (const char* a : expr::Intersect(m.CATATTS, feed.CATATTS)) w.Equation(n.scalars, m.CATSCALAR_IN(a), feed.CATSCALAR(a));
}

// The polymer attributes without sites: scalar, and per segment.
struct PolymerNames {
    const char* scalars;   // the scalar attributes
    const char* segments;  // the per-segment attributes
};
// The tee's inlet polymer attributes taken from a feed, over the feed's sets.
template <class Tee>
void FeedPolymer(expr::Walk& w, Tee& m, EQL_MATERIALPORTRPREV& feed, const PolymerNames& n) {
    for (const char* a : expr::Intersect(m.ATTS, feed.ATTS)) w.Equation(n.scalars, m.POLSCALAR_IN(a), feed.POLSCALAR(a));
    for (const char* g : expr::Intersect(m.SEGMENTS, feed.SEGMENTS))
        for (const char* a : expr::Intersect(m.SEGATTS, feed.SEGATTS)) w.Equation(n.segments, m.POLSEG_IN(g, a), feed.POLSEG(g, a));
}
// The tee's inlet polymer attributes handed to a product, over the product's sets: the segment
// attributes first.
template <class Tee>
void ProductPolymer(expr::Walk& w, Tee& m, EQL_MATERIALPORTRPREV& port, const PolymerNames& n) {
    for (const char* g : expr::Intersect(port.SEGMENTS, m.SEGMENTS))
        for (const char* a : expr::Intersect(port.SEGATTS, m.SEGATTS)) w.Equation(n.segments, port.POLSEG(g, a), m.POLSEG_IN(g, a));
    for (const char* a : expr::Intersect(port.ATTS, m.ATTS)) w.Equation(n.scalars, port.POLSCALAR(a), m.POLSCALAR_IN(a));
}

// The polymer attributes with sites: per site, and per site and segment.
struct SitePolymerNames {
    const char* sites;         // the per-site attributes
    const char* siteSegments;  // the per-site-and-segment attributes
};
// The tee's inlet polymer site attributes taken from a feed, over the feed's sets.
template <class Tee>
void FeedSitePolymer(expr::Walk& w, Tee& m, EQL_MATERIALPORTRPREV& feed, const SitePolymerNames& n) {
    for (int s : CommonSites(m.SITES, feed.SITES))
        for (const char* a : expr::Intersect(m.SITEATTS, feed.SITEATTS)) w.Equation(n.sites, m.POLSITE_IN(s, a), feed.POLSITE(s, a));
    for (const char* g : expr::Intersect(m.SEGMENTS, feed.SEGMENTS))
        for (int s : CommonSites(m.SITES, feed.SITES))
            for (const char* a : expr::Intersect(m.SITESEGATTS, feed.SITESEGATTS))
                w.Equation(n.siteSegments, m.POLSITESEG_IN(g, s, a), feed.POLSITESEG(g, s, a));
}
// The tee's inlet polymer site attributes handed to a product, over the product's sets.
template <class Tee>
void ProductSitePolymer(expr::Walk& w, Tee& m, EQL_MATERIALPORTRPREV& port, const SitePolymerNames& n) {
    for (int s : CommonSites(port.SITES, m.SITES))
        for (const char* a : expr::Intersect(port.SITEATTS, m.SITEATTS)) w.Equation(n.sites, port.POLSITE(s, a), m.POLSITE_IN(s, a));
    for (const char* g : expr::Intersect(port.SEGMENTS, m.SEGMENTS))
        for (int s : CommonSites(port.SITES, m.SITES))
            for (const char* a : expr::Intersect(port.SITESEGATTS, m.SITESEGATTS))
                w.Equation(n.siteSegments, port.POLSITESEG(g, s, a), m.POLSITESEG_IN(g, s, a));
}

}  // namespace kestrel::tee
