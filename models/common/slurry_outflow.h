// The solids that leave a well-mixed holdup with its fluid: each solid substream leaves with the
// slurry's mass outflow (fluid, NC and CI solids) in the proportion of its holdup to the slurry's
// mass holdup.
#pragma once

#include <utility>

#include "frame/expr/walk.h"
#include "frame/frame.h"

namespace kestrel::common {

// The fluid that carries the solids out: its molar outflow, its molar weight and its molar holdup
// (the whole fluid, the first liquid beside free water, or the liquid beside a vapour).
struct SlurryCarrier {
    EQL_VarParam& flow;
    EQL_VarParam& weight;
    EQL_VarParam& holdup;
};

// A CI substream's molar outflow `outflow`, of molar weight `weight`, with `ncOutflows` the sum of
// the NC substreams' mass outflows and `ciHoldup`, `ncHoldup` the CI (molar) and NC (mass) holdups:
//   outflow = (F W + ncOutflows + outflow weight) ciHoldup / (H W + ciHoldup weight + ncHoldup)
template <class NcOutflows>
void CiSlurryOutflow(expr::Walk& w, const char* name, const SlurryCarrier& f, EQL_VarParam& outflow, EQL_VarParam& weight,
                     NcOutflows&& ncOutflows, EQL_VarParam& ciHoldup, EQL_VarParam& ncHoldup) {
    using namespace expr;
    w.Equation(name, outflow,
               (f.flow * f.weight + std::forward<NcOutflows>(ncOutflows) + outflow * weight) * ciHoldup /
                   (f.holdup * f.weight + ciHoldup * weight + ncHoldup));
}

}  // namespace kestrel::common
