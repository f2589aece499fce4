/*
 * Writes the statements that tie a unit's heat ports to its duty, and the outside area of a
 * vessel. The balance fixes the outlet's heat from the duty and the inlets, while the closures add
 * a zero-heat statement only for certain connection states. Nothing is computed here: each
 * function adds equations to the walk it is given.
 */
#include "models/common/heat_ports.h"

#include "frame/helpers/helpers.h"
#include "frame/model/constants.h"
#include "models/common/vessel_calls.h"

using namespace kestrel::expr;

namespace kestrel::common {

// With a duty of 5 and inlets bringing 2 and 1, the outlet carries -2: its sign turns negative
// when the duty exceeds the supply.
void HeatPortBalance(Walk& w, const char* name, EQL_HEATPORT& outlet, EQL_EQL_MIHEATPORT& inlets, EQL_VarParam& duty) {
    w.Equation(name, outlet.Q + (Var(duty) - Sigma(
                                                 inlets, [&](const char* j) -> auto& { return inlets(j).Q; })));
}

void HeatPortBalance(Walk& w, const char* name, EQL_HEATPORT& outlet, EQL_HEATPORT& inlet, EQL_VarParam& duty) {
    w.Equation(name, outlet.Q + (Var(duty) - inlet.Q));
}

void HeatPortClosure(Walk& w, EQL_EQL_MIHEATPORT& inlets, EQL_HEATPORT& outlet, const char* name) {
    if (HeatOnlyEnters(inlets, outlet)) w.Equation(name, outlet.Q);
}

// At most one statement results. An unconnected inlet is set to zero whether or not the outlet is
// connected.
void HeatPortClosure(Walk& w, EQL_HEATPORT& inlet, EQL_HEATPORT& outlet, const HeatPortClosureNames& n) {
    const bool in = inlet.ISCONNECTED.Logical();
    if (in && Not(outlet.ISCONNECTED.Logical())) {
        w.Equation(n.outletIdle, outlet.Q);
    } else if (Not(in)) {
        w.Equation(n.inletIdle, inlet.Q);
    }
}

void ShellAndHeads(Walk& w, const VesselArea& v, const ShellAndHeadsNames& n) {
    auto shell = [&] { return v.pi * v.diameter * v.height; };
    // Both heads as hemispheres make one full sphere, pi D^2; two flat discs make half of that.
    auto heads = [&] { return v.pi * v.diameter * v.diameter; };
    switch (ChooseHeads(v.head)) {
        case Heads::Flat: w.Equation(n.flat, v.area, shell() + 0.5 * heads()); break;
        case Heads::Elliptical: w.Equation(n.elliptical, v.area, shell() + kEllipticalHeadArea * heads()); break;
        case Heads::Hemispherical: w.Equation(n.hemispherical, v.area, shell() + heads()); break;
        case Heads::Other: break;
    }
}

}  // namespace kestrel::common
