// The procedure calls the pipes make alike: a property of a composition at a temperature and a
// pressure through a base-library binding, and the friction factor from the Reynolds number and the
// relative roughness (the required duty limited on the flowsheet's temperature limits is
// common::LimitedDuty). Each pipe names its statements and call sites.
#pragma once

#include <utility>

#include "Lathe51/procedures.h"
#include "frame/expr/walk.h"
#include "frame/model/constants.h"
#include "models/common/limited_duty.h"
#include "models/common/procedure_arguments.h"
#include "procedures/pipes.h"

namespace kestrel::pipe {

// (temperature, pressure, mole fractions over `over`) -> one property, through `Binding`, which is
// made over the model's list `comps`.
template <class Binding, class F>
void PropertyCall(expr::Walk& w, EQL_COMPONENTLISTNAME& comps, EQL_COMPONENTLISTNAME& over, const char* name, int site, EQL_VarParam& t,
                  EQL_VarParam& p, F&& fraction, EQL_VarParam& out) {
    w.Call<Binding>(
        name, site, 0,
        [&](auto& b) {
            b.Argument(t);
            b.Argument(p);
            common::VectorArgument(b, over, fraction);
            b.Argument(out);
        },
        0, &comps);
}

// The same with the mole fractions over the model's own list.
template <class Binding, class F>
void PropertyCall(expr::Walk& w, EQL_COMPONENTLISTNAME& comps, const char* name, int site, EQL_VarParam& t, EQL_VarParam& p, F&& fraction,
                  EQL_VarParam& out) {
    PropertyCall<Binding>(w, comps, comps, name, site, t, p, std::forward<F>(fraction), out);
}

// A statement made by a procedure call, with its call site.
struct CallName {
    const char* name;
    int site;
};

// The same as statement `n`.
template <class Binding, class F>
void PropertyCall(expr::Walk& w, EQL_COMPONENTLISTNAME& comps, const CallName& n, EQL_VarParam& t, EQL_VarParam& p, F&& fraction,
                  EQL_VarParam& out) {
    PropertyCall<Binding>(w, comps, n.name, n.site, t, p, std::forward<F>(fraction), out);
}

// The same through a call whose equations carry `flag` to the host.
template <class Binding, class F>
void PropertyCallWithFlag(expr::Walk& w, EQL_COMPONENTLISTNAME& comps, const char* name, int site, int flag, EQL_VarParam& t,
                          EQL_VarParam& p, F&& fraction, EQL_VarParam& out) {
    w.Call<Binding>(
        name, site, flag,
        [&](auto& b) {
            b.Argument(t);
            b.Argument(p);
            common::VectorArgument(b, comps, fraction);
            b.Argument(out);
        },
        0, &comps);
}

// (Reynolds number, relative roughness) -> friction factor.
inline void FrictionFactor(expr::Walk& w, const char* name, int site, EQL_VarParam& re, EQL_VarParam& relruf, EQL_VarParam& ftp) {
    w.Call<EQLProc_PPIPCBR>(
        name, site, 0,
        [&](auto& b) {
            b.Argument(re);
            b.Argument(relruf);
            b.Argument(ftp);
        },
        0);
}

}  // namespace kestrel::pipe
