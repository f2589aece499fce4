// Positions 280 to 292 of the suspension PVC reactor, group 84 while not initialising: the polymer's
// molecular-weight averages and attributes, from the slurry outlet's attributes.
//
// The model-side moments are the port's values times their scales: ZMOMC and SFLOWC with a factor
// 1000, SMOMC without. DPN is the first moment over the zeroth, DPW the second over the first (each
// denominator with a guard of 1e-10: with no chains, DPN is 1e10 times the segment sum), MWN and MWW
// those times the mean segment weight. Without a second-moment attribute SMOMC is held at zero and
// nothing states DPW, MWW or PDI.
#include "models/pvc_reactor/pvc_walk.h"

using namespace kestrel::expr;
using kestrel::pvc::PvcOptions;

namespace {

bool HasAttribute(EQL_STRINGSET& set, const char* element) { return In(element, set.Contents()); }

}  // namespace

void kestrel::pvc::Averages(Walk& w, EQL_PVC& m, const PvcOptions&) {
    w.Group(84);
    EQL_MATERIALPORTRP& out = m.OUT_L;
    auto segments = [&] { return Sigma(m.SEGMENTS, m.SFLOWC); };
    w.Equation("EQL_Eqn280", 0.001 * m.ZMOMC / m.POLSCALES("ZMOM"), out.POLSCALAR("ZMOM"));
    for (auto s : Each(m.SEGMENTS)) w.Equation("EQL_Eqn281", 0.001 * m.SFLOWC(s) / m.POLSCALES("SFLOW"), out.POLSEG(s, "SFLOW"));
    for (auto s : Each(m.SEGMENTS)) w.Equation("sfrac_eq", m.SFRAC(s), m.SFLOWC(s) / (1e-10 + segments()));
    w.Equation("EQL_Eqn283", 0.001 * m.DPN, 0.001 * segments() / (1e-10 + m.ZMOMC));
    w.Equation("EQL_Eqn284", m.MWSEG, Sigma(m.SEGMENTS, [&](const char* s) { return m.MWSG(s) * m.SFRAC(s); }));
    w.Equation("EQL_Eqn285", 0.001 * m.DPN, 0.001 * m.MWN / m.MWSEG);
    // The long-chain branches per 1000 segments.
    if (HasAttribute(m.ATTS, "LCB"))
        w.Equation("EQL_Eqn286", m.FLCB,
                   1000.0 * m.MSC("LCB") /
                       (1e-10 + Sigma(
                                    m.SEGMENTS, [&](const char* s) -> auto& { return m.MSG(s, "SFLOW"); })));
    if (HasAttribute(m.ATTS, "SMOM")) {
        w.Equation("EQL_Eqn287", m.SMOMC / m.POLSCALES("SMOM"), out.POLSCALAR("SMOM"));
        w.Equation("EQL_Eqn288", 0.001 * m.DPW, m.SMOMC / (1e-10 + segments()));
        w.Equation("EQL_Eqn289", 0.001 * m.DPW, 0.001 * m.MWW / m.MWSEG);
        w.Equation("EQL_Eqn290", 0.001 * (m.PDI * m.DPN), 0.001 * m.DPW);
    } else {
        w.Equation("smomc0_eq", m.SMOMC);
    }
    // The intrinsic viscosity, Mark-Houwink.
    w.Equation("EQL_Eqn292", m.IV, m.APRIME * Pow(m.MWW, m.KPRIME));
}
