// Positions 96 to 113 of the suspension PVC reactor, groups 82 and 83: the side reactions. Each side
// reaction k receives the reactor's molecular weights, two fixed configuration values, the
// temperature and the pressure, and for each phase it runs in that phase's molar density,
// composition and share of the reactor volume; the component rates of all side reactions, per unit
// volume in each phase, make the reactor's "RATEQOB".
#include "models/pvc_reactor/pvc_walk.h"

using namespace kestrel::expr;
using kestrel::pvc::PvcOptions;

namespace {

// The names of one phase's state in a side reaction's rate model.
struct PhaseStateNames {
    const char* density;    // its molar density
    const char* fractions;  // its mole fractions, per component
    const char* volume;     // its share of the reactor volume
};

// The state of the reactor's phase `phase` (the rate model's name of it) in the rate model `rate`,
// while the reaction `rxn` runs in it: its molar density `rho`, its mole fractions `x` and its
// volume `volume` over the reactor's.
template <class Fractions>
void PhaseState(Walk& w, EQL_PVC& m, EQL_QOBRXNCFG& rxn, EQL_QOBRXNMODEL& rate, const char* phase, const PhaseStateNames& n,
                EQL_VarParam& rho, Fractions& x, EQL_VarParam& volume) {
    if (!In(phase, rxn.PHASES.Contents())) return;
    w.Equation(n.density, rate.RHO(phase), rho);
    for (const char* i : Each(*m.ComponentList())) w.Equation(n.fractions, rate.X(phase, i), x(i));
    w.Equation(n.volume, rate.VOLFRAC(phase), volume / m.V);
}

}  // namespace

void kestrel::pvc::SideReactionLinks(Walk& w, EQL_PVC& m, const PvcOptions&) {
    EQL_COMPONENTLISTNAME& comps = *m.ComponentList();
    w.Group(82);
    for (const int k : Intervals(m.NSIDERXNS)) {
        EQL_QOBRXNCFG& rxn = m.SIDERXN(k);
        EQL_QOBRXNCFGMODEL& cfg = m.IRXNCFGMODEL(k);
        EQL_QOBRXNMODEL& rate = m.IRXNMODEL(k);
        // The configuration model's molecular weights of the components both lists hold, in its
        // order; its catalyst fraction 1 and its solid density 2000.
        for (const char* i : Intersect(*cfg.ComponentList(), comps)) w.Equation("EQL_Eqn96", cfg.MW(i), m.MWC(i));
        w.Equation("EQL_Eqn97", -1.0 + cfg.CATFRAC);
        w.Equation("EQL_Eqn98", -2000.0 + cfg.RHOS);
        w.Equation("EQL_Eqn99", rate.T, m.T);
        w.Equation("EQL_Eqn100", rate.P, m.P);
        // "Liquid" is the swollen polymer phase, "Liquid1" the monomer liquid, "Liquid2" the aqueous.
        PhaseState(w, m, rxn, rate, "Vapor", {.density = "EQL_Eqn101", .fractions = "EQL_Eqn102", .volume = "EQL_Eqn103"}, m.RHOV, m.Y,
                   m.VV);
        PhaseState(w, m, rxn, rate, "Liquid", {.density = "EQL_Eqn104", .fractions = "EQL_Eqn105", .volume = "EQL_Eqn106"}, m.RHOLP, m.XP,
                   m.VP);
        PhaseState(w, m, rxn, rate, "Liquid1", {.density = "EQL_Eqn107", .fractions = "EQL_Eqn108", .volume = "EQL_Eqn109"}, m.RHOL1, m.X1,
                   m.VL1);
        PhaseState(w, m, rxn, rate, "Liquid2", {.density = "EQL_Eqn110", .fractions = "EQL_Eqn111", .volume = "EQL_Eqn112"}, m.RHOL2, m.X2,
                   m.VL2);
    }
    w.Group(83);
    // The rates per unit volume, summed over the side reactions and the phases each runs in, times
    // the reactor volume; with no side reaction an empty sum.
    for (const char* i : Each(comps))
        w.Equation("EQL_Eqn113", m.RATEQOB(i),
                   m.V * Sigma(
                             Intervals(m.NSIDERXNS), [&](int k) { return Each(m.SIDERXN(k).PHASES); },
                             [&](int k, const char* p) -> auto& { return m.IRXNMODEL(k).RATES(p, i); }));
}
