/*
 * Writes the balances that mix the vapour entering a stage, and the call that gets its viscosity.
 * The flow and composition balances take a smaller member struct, so they also work alone; the
 * full mixture reaches them through Entering, then adds enthalpy and pressure. The viscosity call
 * reads the mixed state.
 */
#include "models/column/parts/column_hydraulics_vapour_equations.h"

#include "Lathe51/procedures.h"
#include "models/column/parts/column_hydraulics_equations.h"

using namespace kestrel::expr;

namespace kestrel::column {

void EnteringVapourFlow(Walk& w, const EnteringVapourMembers& m, const char* name) {
    w.Equation(name, m.flow,
               m.below.F + Sigma(m.splitFeeds, m.splitFlow) +
                   Sigma(
                       Intersect(m.vapourFeeds, m.feeds), [&](const char* k) -> auto& { return m.feeds(k).F; }));
}

// The eps terms match, so fractions that sum to one in each source still do in y. With all flows
// zero, eps * y = eps * Z leaves the composition from below.
void EnteringVapourComposition(Walk& w, const EnteringVapourMembers& m, const char* name) {
    for (auto i : Each(m.components))
        w.Equation(name, (m.flow + m.eps) * m.y(i),
                   (m.below.F + m.eps) * m.below.Z(i) + Sigma(m.splitFeeds, [&, i](const char* j) {
                       return m.splitFlow(j) * m.splitY(i, j);
                   }) + Sigma(Intersect(m.vapourFeeds, m.feeds), [&, i](const char* k) { return m.feeds(k).F * m.feeds(k).Z(i); }));
}

void HydraulicsVapourMixture(Walk& w, const HydraulicsVapourMembers& m, const VapourMixtureNames& n) {
    auto wholeVapour = [&] { return Intersect(m.vapourFeeds, m.feeds); };
    EQL_VarParam& below = m.below.F;
    EnteringVapourFlow(w, m.Entering(), n.flow);
    EnteringVapourComposition(w, m.Entering(), n.y);
    // Without flow, the enthalpy likewise falls back to that of the vapour below.
    w.Equation(n.h, (m.flow + m.eps) * m.enthalpy, (below + m.eps) * m.below.H + Sigma(m.splitFeeds, [&](const char* j) {
                                                       return m.splitFlow(j) * m.splitH(j);
                                                   }) + Sigma(wholeVapour(), [&](const char* k) { return m.feeds(k).F * m.feeds(k).H; }));
    w.Equation(n.p, m.pressure, m.stagePressure);
}

void HydraulicsVapourViscosity(Walk& w, const HydraulicsVapourMembers& m, const char* name, int site, EQL_VarParam& viscosity) {
    w.Call<EQLProc_PVISC_VAP>(
        name, site, 1,
        [&](auto& b) {
            b.Argument(m.temperature);
            b.Argument(m.pressure);
            // Its length and order follow hydraulicsComponents, not the component list passed
            // last.
            PassVectorOver(b, m.hydraulicsComponents, m.y);
            b.Argument(viscosity);
        },
        0, &m.components);
}

}  // namespace kestrel::column
