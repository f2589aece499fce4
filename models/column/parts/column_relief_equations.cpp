#include "models/column/parts/column_relief_equations.h"

using namespace kestrel::expr;

namespace kestrel::column {

namespace {

// The first `count` of the seven statements (six or seven).
void ReliefStatements(Walk& w, const ReliefMembers& m, const char* const* names, int count, int firstGroup) {
    int group = firstGroup;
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
    if (count > 6) each([&](EQL_MATERIALPORTR& port) { w.Equation(names[6], 1.0, port.V * m.rhov); });
}

}  // namespace

void Relief(Walk& w, const ReliefMembers& m, const char* const (&names)[7], int firstGroup) {
    ReliefStatements(w, m, names, 7, firstGroup);
}

void Relief(Walk& w, const ReliefMembers& m, const char* const (&names)[6], int firstGroup) {
    ReliefStatements(w, m, names, 6, firstGroup);
}

}  // namespace kestrel::column
