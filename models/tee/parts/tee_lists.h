// The terms of the list helpers both pipe tees carry: the mixture's standard liquid volume and mole
// fractions over the component list, the per-site moments of the polymer, and the union of the
// distribution's sampling points. Each tee names its own members with them (its *_lists.cpp).
#pragma once

#include "frame/model/list_walk.h"
#include "models/common/set_unions.h"

namespace kestrel::tee {

template <class Tee>
double StandardLiquidVolume(Tee& m) {
    return lists::Sum(*m.ComponentList(), [&](const char* c) { return m.Z(c).v().Real() * m.VLSTDC(c).v().Real(); });
}
template <class Tee>
double MoleFractions(Tee& m) {
    return lists::Sum(*m.ComponentList(), m.Z);
}
template <class Tee>
double SiteZerothMoments(Tee& m) {
    return lists::Sum(
        m.SITES, [&](int s) -> auto& { return m.POLSITE_IN(s, "SZMOM"); });
}
template <class Tee>
double SiteSegmentFlows(Tee& m, EQL_StringSetIter& seg) {
    const char* segment = seg.String();
    return lists::Sum(
        m.SITES, [&](int s) -> auto& { return m.POLSITESEG_IN(segment, s, "SSFLOW"); });
}
template <class Tee>
double SiteSecondMoments(Tee& m) {
    return lists::Sum(
        m.SITES, [&](int s) -> auto& { return m.POLSITE_IN(s, "SSMOM"); });
}

// The distinct sampling points "RARRAY"(1 .. points) (models/common/set_unions.h).
using common::SamplingPoints;

}  // namespace kestrel::tee
