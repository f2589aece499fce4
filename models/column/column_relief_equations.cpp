/*
 * Ties each relief port of a stage to the stage's vapour composition, temperature, pressure,
 * enthalpy and density, and holds two port fields at one.
 */
#include "models/column/column_relief_equations.h"

using namespace kestrel::expr;

namespace kestrel::column {

void Relief(Walk& w, const ReliefMembers& m, const char* const (&names)[7], int firstGroup) {
    int group = firstGroup;
    // Each call takes the next group number, so the order of the calls below fixes which group a
    // statement lands in.
    auto each = [&](auto&& describe) {
        w.Group(group++);
        for (auto j : Each(m.relief)) describe(m.relief(j));
    };
    each([&](EQL_MATERIALPORTR& port) { w.Equation(names[0], -1.0 + port.AUX); });
    each([&](EQL_MATERIALPORTR& port) { w.Equation(names[1], -1.0 + port.FRAC); });
    each([&](EQL_MATERIALPORTR& port) {
        for (auto i : Intersect(*port.ComponentList(), m.components)) w.Equation(names[2], port.Z(i), m.y(i));
    });
    each([&](EQL_MATERIALPORTR& port) { w.Equation(names[3], port.T, m.t); });
    each([&](EQL_MATERIALPORTR& port) { w.Equation(names[4], port.P, m.p); });
    each([&](EQL_MATERIALPORTR& port) { w.Equation(names[5], port.H, m.hv); });
    // V is the reciprocal of rhov, written as a product so that nothing is divided: rhov 0.05
    // gives V 20.
    each([&](EQL_MATERIALPORTR& port) { w.Equation(names[6], 1.0, port.V * m.rhov); });
}

}  // namespace kestrel::column
