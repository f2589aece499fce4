#include "models/column/parts/column_relief_equations.h"

using namespace kestrel::expr;

namespace kestrel::column {

void Relief(Walk& w, const ReliefMembers& m, const ReliefNames& n, int firstGroup) {
    int group = firstGroup;
    auto each = [&](auto&& describe) {
        w.Group(group++);
        for (auto j : Each(m.relief)) describe(m.relief(j));
    };
    each([&](EQL_MATERIALPORTR& port) { w.Equation(n.factor, -1.0 + port.AUX); });
    each([&](EQL_MATERIALPORTR& port) { w.Equation(n.fraction, -1.0 + port.FRAC); });
    each([&](EQL_MATERIALPORTR& port) {
        for (auto i : Intersect(*port.ComponentList(), m.components)) w.Equation(n.z, port.Z(i), m.y(i));
    });
    each([&](EQL_MATERIALPORTR& port) { w.Equation(n.t, port.T, m.t); });
    each([&](EQL_MATERIALPORTR& port) { w.Equation(n.p, port.P, m.p); });
    each([&](EQL_MATERIALPORTR& port) { w.Equation(n.h, port.H, m.hv); });
    if (n.volume != nullptr) each([&](EQL_MATERIALPORTR& port) { w.Equation(n.volume, 1.0, port.V * m.rhov); });
}

}  // namespace kestrel::column
