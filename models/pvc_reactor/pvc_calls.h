// The property calls that several blocks of the suspension PVC reactor make: a property of a mixture
// at a temperature and a pressure, and the mean molecular weight of a mixture, each over a component
// list. Each block names its own statements and call sites.
#pragma once

#include "Lathe51/procedures.h"
#include "frame/expr/walk.h"
#include "models/common/procedure_arguments.h"

namespace kestrel::pvc {

// out = the property `Binding` gives of the mixture of mole fractions `x` over the list `list` at
// the temperature `t` and the pressure `p`: (t, p, x over the list) -> out.
template <class Binding, class Fractions>
void MixtureProperty(expr::Walk& w, const char* name, int site, EQL_COMPONENTLISTNAME& list, EQL_VarParam& t, EQL_VarParam& p, Fractions& x,
                     EQL_VarParam& out) {
    w.Call<Binding>(
        name, site, 0,
        [&](auto& b) {
            b.Argument(t);
            b.Argument(p);
            common::VectorArgument(b, list, [&](const char* c) -> EQL_VarParam& { return x(c); });
            b.Argument(out);
        },
        0, &list);
}

// out = the mean molecular weight of the mixture of mole fractions `x` over the list `list`.
template <class Fractions>
void MeanMolecularWeight(expr::Walk& w, const char* name, int site, EQL_COMPONENTLISTNAME& list, Fractions& x, EQL_VarParam& out) {
    w.Call<EQLProc_PMOLWEIGHT>(
        name, site, 0,
        [&](auto& b) {
            common::VectorArgument(b, list, [&](const char* c) -> EQL_VarParam& { return x(c); });
            b.Argument(out);
        },
        0, &list);
}

}  // namespace kestrel::pvc
