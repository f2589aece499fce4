#include "models/column/column_feed_equations.h"

using namespace kestrel::expr;

namespace kestrel::column {

void TwoPhaseFeedFlash(Walk& w, const FeedFlashMembers& f, const StringElement& c, EQL_PROPS_FLASH2& m, const char* const (&n)[10]) {
    w.Equation(n[0], m.T, f.t(c));
    w.Equation(n[1], m.P, f.p(c));
    if (auto* feed = static_cast<EQL_MATERIALPORT*>(f.ports.TryPort(c)))
        for (auto i : Intersect(*m.ComponentList(), *feed->ComponentList())) w.Equation(n[2], m.Z(i), feed->Z(i));
    for (auto i : Each(f.components)) {
        w.Equation(n[3], m.Y(i), f.y(i, c));
        w.Equation(n[4], m.X(i), f.x(i, c));
    }
    w.Equation(n[5], m.HL, f.hl(c));
    w.Equation(n[6], m.HV, f.hv(c));
    w.Equation(n[7], m.H, f.h(c));
    w.Equation(n[8], m.LF, f.lf(c));
    w.Equation(n[9], m.VF, f.vf(c));
}

}  // namespace kestrel::column
