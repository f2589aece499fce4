// Positions 254 to 269 of the suspension PVC reactor, group 84 while not initialising: the polymer
// attribute balances and the reaction rates.
//
// The holdups of the scalar attributes MSC and of the segment attributes MSG are states; the slurry
// outlet carries each per unit mass of polymer in the reactor (plus 1e-05 kg). Only the monomer-rich
// liquid and the polymer phase react: their rates per unit volume, times VL1 and VP, make the
// reactor's. The rates come from the base library's polymer reaction routine, once per phase (mass
// rates), or from the two kinetics holders FR_M and FR_P (molar rates).
#include "Lathe51/procedures.h"
#include "frame/model/submodels.h"
#include "models/common/procedure_arguments.h"
#include "models/pvc_reactor/pvc_walk.h"

using namespace kestrel::expr;
using kestrel::common::ArrayArgument;
using kestrel::common::VectorArgument;
using kestrel::pvc::PvcOptions;

namespace {

// The members that tell one phase's call of the polymer reaction routine from the other's.
struct ReactingPhase {
    const char* name;
    int site;
    EQL_ARRAY_S<EQL_MOLEFRACTION, EQL_MOLEFRACTION>& x;
    EQL_VarParam& reactions;  // the text naming the phase's reactions
    EQL_ARRAY_S<EQL_REACTION_MASS, EQL_REACTION_MASS>& massRates;
    EQL_ARRAY_S<EQL_POLATTRATES, EQL_POLATTRATES>& scalarRates;
    EQL_ARRAY_SS<EQL_POLATTRATES, EQL_POLATTRATES>& segmentRates;
};

// The rates per unit volume of a phase of composition `x` at the reactor's T and P, with the slurry
// outlet's attributes: component mass rates, scalar and segment attribute rates.
void PhaseRates(Walk& w, EQL_PVC& m, const ReactingPhase& phase) {
    EQL_MATERIALPORTRP& out = m.OUT_L;
    w.Call<EQLProc_PREACTIONP_MOL>(
        phase.name, phase.site, 0,
        [&](auto& b) {
            b.Argument(m.T);
            b.Argument(m.P);
            VectorArgument(
                b, *m.ComponentList(), [&](const char* i) -> auto& { return phase.x(i); });
            VectorArgument(
                b, out.ATTS, [&](const char* a) -> auto& { return out.POLSCALAR(a); });
            ArrayArgument(
                b, out.SEGMENTS, out.SEGATTS, [&](const char* s, const char* g) -> auto& { return out.POLSEG(s, g); });
            // Over the set {1}: the one text of the phase's reactions.
            b.Argument();
            b.SetDimensionSize(1);
            b.Element(phase.reactions);
            VectorArgument(
                b, *m.ComponentList(), [&](const char* i) -> auto& { return phase.massRates(i); });
            VectorArgument(
                b, m.ATTS, [&](const char* a) -> auto& { return phase.scalarRates(a); });
            ArrayArgument(
                b, m.SEGMENTS, m.SEGATTS, [&](const char* s, const char* g) -> auto& { return phase.segmentRates(s, g); });
        },
        0, m.ComponentList());
}

// The procedure form: mass rates per volume, turned into molar ones by MWC.
void ProcedureRates(Walk& w, EQL_PVC& m) {
    constexpr int kMonomerPhaseRatesSite = 262972672;
    PhaseRates(w, m,
               {.name = "EQL_Eqn258",
                .site = kMonomerPhaseRatesSite,
                .x = m.X1,
                .reactions = m.RXNSM(1),
                .massRates = m.RIM,
                .scalarRates = m.RSCM,
                .segmentRates = m.RSGM});
    constexpr int kPolymerPhaseRatesSite = 262972800;
    PhaseRates(w, m,
               {.name = "EQL_Eqn259",
                .site = kPolymerPhaseRatesSite,
                .x = m.XP,
                .reactions = m.RXNSP(1),
                .massRates = m.RIP,
                .scalarRates = m.RSCP,
                .segmentRates = m.RSGP});
    EQL_COMPONENTLISTNAME& comps = *m.ComponentList();
    for (auto i : Intersect(comps, comps))
        w.Equation("EQL_Eqn260", m.RATES(i), (m.RIM(i) * m.VL1 + m.RIP(i) * m.VP) / m.MWC(i) + m.RATEQOB(i));
    for (auto a : Each(m.ATTS)) w.Equation("EQL_Eqn261", m.RSC(a), m.RSCM(a) * m.VL1 + m.RSCP(a) * m.VP);
    for (auto s : Each(m.SEGMENTS))
        for (auto g : Each(m.SEGATTS)) w.Equation("EQL_Eqn262", m.RSG(s, g), m.RSGM(s, g) * m.VL1 + m.RSGP(s, g) * m.VP);
    for (auto p : Each(m.POLYMER)) w.Equation("EQL_Eqn263", m.MASS_POL_MON.DERIVATIVE(), m.RIM(p) * m.VL1);
    for (auto p : Each(m.POLYMER)) w.Equation("EQL_Eqn264", m.MASS_POL_POL.DERIVATIVE(), m.RIP(p) * m.VP);
}

// The elements of `a` that `b` and `c` also hold, in the order of `a`.
template <class A, class B, class C>
StringRange CommonToAll(A& a, B& b, C& c) {
    return Intersect(Intersect(a, b).Value(), c);
}

// The equation form: the holders' molar rates per volume.
void HolderRates(Walk& w, EQL_PVC& m, EQL_PVC_FREERADICAL& mon, EQL_PVC_FREERADICAL& pol) {
    EQL_COMPONENTLISTNAME& comps = *m.ComponentList();
    for (auto i : Intersect(CommonToAll(comps, *mon.ComponentList(), *pol.ComponentList()).Value(), comps))
        w.Equation("EQL_Eqn265", m.RATES(i), mon.RATES(i) * m.VL1 + pol.RATES(i) * m.VP + m.RATEQOB(i));
    for (auto a : CommonToAll(m.ATTS, *mon.ATTS, *pol.ATTS))
        w.Equation("EQL_Eqn266", m.RSC(a), mon.RSCALAR(a) * m.VL1 + pol.RSCALAR(a) * m.VP);
    for (auto s : CommonToAll(m.SEGMENTS, *mon.SEGMENTS, *pol.SEGMENTS))
        for (auto g : CommonToAll(m.SEGATTS, *mon.SEGATTS, *pol.SEGATTS))
            w.Equation("EQL_Eqn267", m.RSG(s, g), mon.RSEG(s, g) * m.VL1 + pol.RSEG(s, g) * m.VP);
    for (auto p : Each(m.POLYMER)) w.Equation("EQL_Eqn268", m.MASS_POL_MON.DERIVATIVE() / m.MWC(p), mon.RATES(p) * m.VL1);
    for (auto p : Each(m.POLYMER)) w.Equation("EQL_Eqn269", m.MASS_POL_POL.DERIVATIVE() / m.MWC(p), pol.RATES(p) * m.VP);
}

}  // namespace

void kestrel::pvc::Attributes(Walk& w, EQL_PVC& m, const PvcOptions& o) {
    w.Group(84);
    EQL_MATERIALPORTRP& out = m.OUT_L;
    // Each holdup from its rate, and the outlet's value per unit mass of each polymer.
    for (auto a : Each(m.ATTS)) {
        w.Equation("D_MSc_eq", 0.001 * m.MSC(a).DERIVATIVE(), 0.001 * m.RSC(a));
        for (auto p : Each(m.POLYMER)) w.Equation("PolScalar_eq", m.MSC(a), out.POLSCALAR(a) * (1e-05 + m.MMC(p)));
    }
    for (auto s : Each(m.SEGMENTS))
        for (auto g : Each(m.SEGATTS)) {
            w.Equation("D_MSg_eq", 0.001 * m.MSG(s, g).DERIVATIVE(), 0.001 * m.RSG(s, g));
            for (auto p : Each(m.POLYMER)) w.Equation("PolSeg_eq", m.MSG(s, g), out.POLSEG(s, g) * (1e-05 + m.MMC(p)));
        }
    if (o.kinetics == KineticsMethod::Procedure) {
        ProcedureRates(w, m);
        return;
    }
    kestrel::WithElement1(m.FR_M, m.EQL_FR_M_SET1, [&](EQL_PVC_FREERADICAL& mon) {
        kestrel::WithElement1(m.FR_P, m.EQL_FR_P_SET1, [&](EQL_PVC_FREERADICAL& pol) { HolderRates(w, m, mon, pol); });
    });
}
