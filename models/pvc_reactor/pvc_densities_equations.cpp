// Positions 1 to 9 of the suspension PVC reactor, groups 1 to 3: the placeholder equation, the molar
// densities of the dry polymer, the monomer liquid and the swollen polymer phase, by the reactor's own
// correlations or by the base library's property procedures, and the polymer's volume fraction in its
// phase.
#include "Lathe51/procedures.h"
#include "models/common/procedure_arguments.h"
#include "models/pvc_reactor/pvc_calls.h"
#include "models/pvc_reactor/pvc_walk.h"

using namespace kestrel::expr;
using kestrel::common::VectorArgument;
using kestrel::pvc::PvcOptions;

namespace {

// The molar density `out` of a polymer-bearing liquid of the list `list` at the reactor's temperature
// and pressure: the mole fractions `x` over the set `fractions`, then the polymer's zeroth moment,
// segment amounts and second moment.
template <class Fractions>
void PolymerLiquidDensity(Walk& w, const char* name, int site, EQL_PVC& m, EQL_COMPONENTLISTNAME& list, EQL_STRINGSET& fractions,
                          Fractions& x, EQL_VarParam& out) {
    w.Call<EQLProc_PDENS_MOL_LIQP>(
        name, site, 0,
        [&](auto& b) {
            b.Argument(m.T);
            b.Argument(m.P);
            VectorArgument(b, fractions, [&](const char* c) -> EQL_VarParam& { return x(c); });
            b.Argument(m.ZMOMC);
            VectorArgument(b, m.SEGMENTS, [&](const char* s) -> EQL_VarParam& { return m.SFLOWC(s); });
            b.Argument(m.SMOMC);
            b.Argument(out);
        },
        0, &list);
}

}  // namespace

void kestrel::pvc::Densities(Walk& w, EQL_PVC& m, const PvcOptions& o) {
    EQL_COMPONENTLISTNAME& comps = *m.ComponentList();
    w.Group(1);
    w.Equation("EQL_Eqn1", m.DUMMY, m.DATA);
    w.Group(2);
    if (o.correlationProperties) {
        // The dry polymer on the absolute temperature, the monomer liquid on the Celsius one (kg/m3
        // over the molecular weight), and the swollen phase their ideal mixture by volume.
        for (const char* p : Each(m.POLYMER))
            w.Equation("EQL_Eqn2", m.RHOP, (1000.0 * Exp(0.4296 - (0.0003274 * (273.15 + m.T)))) / m.MWC(p));
        for (const char* mon : Each(m.MONSET))
            w.Equation("EQL_Eqn3", m.RHOL1, ((947.1 - (1.746 * m.T)) - (0.00324 * Sqr(m.T))) / m.MWC(mon));
        for (const char* mon : Each(m.MONSET))
            for (const char* p : Each(m.POLYMER)) w.Equation("EQL_Eqn4", m.RHOLP, 1 / ((m.XP(p) / m.RHOP) + (m.XP(mon) / m.RHOL1)));
    } else {
        // The dry polymer's vector runs over the polymers, though its list is "DRYPOL"; the swollen
        // phase's over the reactor's components, though its list is "POLYNRTL".
        constexpr int kDryPolymerDensitySite = 262925120;
        PolymerLiquidDensity(w, "EQL_Eqn5", kDryPolymerDensitySite, m, m.DRYPOL, m.POLYMER, m.XPOL, m.RHOP);
        if (o.initialising) {
            constexpr int kFirstLiquidDensitySite = 262925312;
            kestrel::pvc::MixtureProperty<EQLProc_PDENS_MOL_LIQ>(w, "EQL_Eqn6", kFirstLiquidDensitySite, comps, m.T, m.P, m.X1, m.RHOL1);
        } else {
            w.Equation("EQL_Eqn7", m.RHOML1 / m.MWL1, m.RHOL1);
        }
        constexpr int kPolymerPhaseDensitySite = 262925504;
        PolymerLiquidDensity(w, "EQL_Eqn8", kPolymerPhaseDensitySite, m, m.POLYNRTL, comps, m.XP, m.RHOLP);
    }
    w.Group(3);
    for (const char* p : Each(m.POLYMER)) w.Equation("EQL_Eqn9", m.PHIP, (m.XP(p) * m.RHOLP) / m.RHOP);
}
