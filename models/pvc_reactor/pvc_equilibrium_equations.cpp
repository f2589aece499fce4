// Positions 160 to 165 of the suspension PVC reactor, group 84 while initialising: the composition
// of the swollen polymer phase at the start. Every non-polymer component partitions by mass between
// the polymer phase and the aqueous liquid, and between the polymer phase and the monomer liquid;
// unless "FLORYCHI" says "Partition" the monomers follow the Flory-Huggins relation instead of the
// second; the polymer phase's mole fractions sum to one; and, when asked, "ALPHA_C" is the monomer's
// activity at the start.
#include "models/pvc_reactor/pvc_walk.h"

using namespace kestrel::expr;
using kestrel::pvc::PvcOptions;

void kestrel::pvc::PhaseEquilibrium(Walk& w, EQL_PVC& m, const PvcOptions& o) {
    EQL_COMPONENTLISTNAME& comps = *m.ComponentList();
    w.Group(84);
    for (const char* i : Difference(comps, m.POLYMER)) w.Equation("EQL_Eqn160", m.XMP(i), m.KP2(i) * m.XMA(i));
    // A monomer's activity a = y P / Psat against the polymer volume fraction phi of a polymer of
    // very long chains: ln(a / (1 - phi)) = phi + chi phi^2.
    const auto activity = [&](const char* i) { return (m.Y(i) * m.P) / m.PSAT(i); };
    if (o.partitionChi) {
        for (const char* i : Difference(comps, m.POLYMER)) w.Equation("EQL_Eqn161", m.XMP(i), m.KP(i) * m.XMM(i));
    } else {
        ZQValue rest = Contents(comps);
        rest -= Contents(m.POLYMER);
        rest -= Contents(m.MONSET);
        for (const char* i : Strings(rest)) w.Equation("EQL_Eqn162", m.XMP(i), m.KP(i) * m.XMM(i));
        for (const char* i : Each(m.MONSET)) w.Equation("EQL_Eqn163", Ln(activity(i) / (1 - m.PHIP)), m.PHIP + (m.CHI(i) * Sqr(m.PHIP)));
    }
    w.Equation("sigmaxp_eq", -1.0 + Sigma(comps, m.XP));
    if (o.calculatedAlpha)
        for (const char* i : Each(m.MONSET)) w.Equation("EQL_Eqn165", m.ALPHA_C, activity(i));
}
