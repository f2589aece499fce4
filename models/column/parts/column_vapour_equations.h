// What the column stages share of their vapour property links: a vapour property sub-model
// (EQL_PROPS_VAPOR) takes the temperature, pressure and composition of a vapour stream, and gives
// it its molar enthalpy, molar density and molecular weight. Each link has a group of its own.
#pragma once

#include "Lathe51/props.h"
#include "frame/expr/walk.h"

namespace kestrel::column {

// The names of the six links, in the order of their statements.
struct VapourLinkNames {
    const char* t;
    const char* p;
    const char* y;  // one per component that the sub-model and the stream share
    const char* h;
    const char* rho;
    const char* mw;
};

// The stream the sub-model describes: `y(c)` is its mole fraction of c, over the components of
// `components` (intersected with the sub-model's own list, the sub-model's list first).
template <class Fractions>
struct VapourStream {
    EQL_VarParam& t;
    EQL_VarParam& p;
    EQL_STRINGSET& components;
    Fractions& y;
    EQL_VarParam& h;
    EQL_VarParam& rho;
    EQL_VarParam& mw;
};

// The links of `model` to `stream`, in groups firstGroup to firstGroup + 5, the sub-model's member
// first in each.
template <class Fractions>
void VapourPropertyLinks(expr::Walk& w, int firstGroup, EQL_PROPS_VAPOR& model, const VapourStream<Fractions>& stream,
                         const VapourLinkNames& n) {
    w.Group(firstGroup);
    w.Equation(n.t, model.T, stream.t);
    w.Group(firstGroup + 1);
    w.Equation(n.p, model.P, stream.p);
    w.Group(firstGroup + 2);
    for (auto c : expr::Intersect(*model.ComponentList(), stream.components)) w.Equation(n.y, model.Z(c), stream.y(c));
    w.Group(firstGroup + 3);
    w.Equation(n.h, model.HV, stream.h);
    w.Group(firstGroup + 4);
    w.Equation(n.rho, model.RHOV, stream.rho);
    w.Group(firstGroup + 5);
    w.Equation(n.mw, model.MWV, stream.mw);
}

}  // namespace kestrel::column
