#include "models/common/heat_ports.h"

#include "frame/helpers/helpers.h"

using namespace kestrel::expr;

namespace kestrel::common {

void HeatPortBalance(Walk& w, const char* name, EQL_HEATPORT& outlet, EQL_EQL_MIHEATPORT& inlets, EQL_VarParam& duty) {
    w.Equation(name, outlet.Q + (Var(duty) - Sigma(
                                                 inlets, [&](const char* j) -> auto& { return inlets(j).Q; })));
}

void HeatPortBalance(Walk& w, const char* name, EQL_HEATPORT& outlet, EQL_HEATPORT& inlet, EQL_VarParam& duty) {
    w.Equation(name, outlet.Q + (Var(duty) - inlet.Q));
}

void HeatPortClosure(Walk& w, EQL_HEATPORT& inlet, EQL_HEATPORT& outlet, const char* const (&names)[2]) {
    const bool in = inlet.ISCONNECTED.Logical();
    if (in && Not(outlet.ISCONNECTED.Logical())) {
        w.Equation(names[0], outlet.Q);
    } else if (Not(in)) {
        w.Equation(names[1], inlet.Q);
    }
}

void ShellAndHeads(Walk& w, const VesselArea& v, const char* const (&names)[3]) {
    auto shell = [&] { return v.pi * v.diameter * v.height; };
    auto heads = [&] { return v.pi * v.diameter * v.diameter; };
    auto is = [&](const char* text) {
        const char* value = v.head.String();
        return value != nullptr && ZQValue::CompareCI(text, value) == 0;
    };
    if (is("Flat")) {
        w.Equation(names[0], v.area, shell() + 0.5 * heads());
    } else if (is("Elliptical")) {
        w.Equation(names[1], v.area, shell() + 0.69008649 * heads());
    } else if (is("Hemispherical")) {
        w.Equation(names[2], v.area, shell() + heads());
    }
}

}  // namespace kestrel::common
