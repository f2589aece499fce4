// The polymer blocks of the free-radical moment mechanisms (models/polymer/frmech_polymer_equations.cpp):
// the polymer's mass rate from the segment flows, the mass rate of the other consumed components and the
// polymer components' rates, which close the mass balance between the monomer units built into the
// chains and the polymer; and the dead polymer's moments and segment fractions from the polymer
// attributes, while the scheme transfers chains to polymer. Each takes its equation names as named
// fields and its residual scales as arguments; the mechanism writes the group before each call.
//
// Every attribute enters in scaled form: its physical value is its stored value times its scale
// POLSCALES(attribute). An attribute the mechanism names and the component list does not select has
// no scale: the host's lookup names the missing element.
#pragma once

#include "models/polymer/parts/free_radical_rates.h"

namespace kestrel::polymer {

using FractionArray = EQL_ARRAY_S<EQL_MOLEFRACTION, EQL_MOLEFRACTION>;
using AttributeScales = EQL_ARRAY_S<EQL_REALPARAMETER, EQL_REALPARAMETER>;

// The polymer side of a mechanism: its polymer components, the attributes it computes and their
// scales, the polymer's mass rate and the consumed components' mass rate, and the moments of the dead
// and live chains with the fractions by segment.
struct FreeRadicalPolymer {
    // The sets of a mechanism that holds them, or reaches them through its externals (the PVC
    // mechanism's).
    static EQL_STRINGSET& SetOf(EQL_STRINGSET& set) { return set; }
    static EQL_STRINGSET& SetOf(EQL_External<EQL_STRINGSET>& set) { return *set; }
    template <class M>
    static FreeRadicalPolymer Of(M& m) {
        return {.POLYMER = SetOf(m.POLYMER),
                .ATTS = SetOf(m.ATTS),
                .SEGATTS = SetOf(m.SEGATTS),
                .POLSCALES = m.POLSCALES,
                .RPOLY = m.RPOLY,
                .CORR = m.CORR,
                .ALPHA = m.ALPHA,
                .LAM1 = m.LAM1,
                .LAM2 = m.LAM2,
                .LAM3 = m.LAM3,
                .SFRAC = m.SFRAC,
                .FEG = m.FEG,
                .F = m.F,
                .SMU0 = m.SMU0,
                .MU1 = m.MU1,
                .SMU1 = m.SMU1,
                .MU2 = m.MU2,
                .FPL = m.FPL};
    }

    EQL_STRINGSET& POLYMER;
    EQL_STRINGSET& ATTS;     // the scalar attributes computed
    EQL_STRINGSET& SEGATTS;  // the segment attributes computed
    AttributeScales& POLSCALES;
    EQL_POS_LARGE& RPOLY;
    EQL_NEG_SMALL& CORR;
    MonomerArray& ALPHA;
    MonomerArray& LAM1;
    EQL_POS_LARGE& LAM2;
    EQL_POS_LARGE& LAM3;
    FractionArray& SFRAC;
    FractionArray& FEG;
    FractionArray& F;
    EQL_POS_LARGE& SMU0;
    MonomerArray& MU1;
    EQL_POS_LARGE& SMU1;
    EQL_POS_LARGE& MU2;
    FractionArray& FPL;
};

// The segment that the scheme maps monomer m to, as an index of the segment attributes.
template <class Scheme>
const char* SegmentOf(Scheme& fr, const char* m) {
    return fr.SEGMON(m).String();
}

// The polymer's mass rate RPOLY: the segment flows' rates weighted by the monomers' molecular weights,
// the scale of "SFLOW" on the whole sum.
template <class Scheme>
void PolymerMassRate(expr::Walk& w, const FreeRadicalKinetics<Scheme>& f, const FreeRadicalPolymer& p, const char* name) {
    using namespace expr;
    Scheme& fr = f.fr;
    const auto flows = Sigma(fr.MONSET, [&f, &fr](auto m) { return f.x.MWS(m) * f.x.RSEG(SegmentOf(fr, m), "SFLOW"); });
    w.Equation(name, p.RPOLY, flows * p.POLSCALES("SFLOW"));
}

// CORR, the mass rate of the initiators, co-initiators, agents, solvents and inhibitors, each set
// intersected with itself.
template <class Scheme>
void ConsumedMassRate(expr::Walk& w, const FreeRadicalKinetics<Scheme>& f, const FreeRadicalPolymer& p, const char* name) {
    using namespace expr;
    Scheme& fr = f.fr;
    const auto mass = [&f](EQL_STRINGSET& set) { return Sigma(Intersect(set, set), [&f](auto i) { return f.x.RATES(i) * f.x.MWS(i); }); };
    w.Equation(name, p.CORR, (mass(fr.INISET) + mass(fr.CINISET)) + ((mass(fr.AGSET) + mass(fr.SOLSET)) + mass(fr.INHSET)));
}

// Per polymer component its molar rate, whose mass rate is RPOLY less CORR: the mass the consumed
// components lose (CORR is negative) is booked to the polymer.
template <class Scheme>
void PolymerComponentRates(expr::Walk& w, const FreeRadicalKinetics<Scheme>& f, const FreeRadicalPolymer& p, const char* name) {
    using namespace expr;
    for (auto q : Each(p.POLYMER)) w.Equation(name, (f.x.RATES(q) * f.x.MWS(q)) + (p.CORR - p.RPOLY));
}

struct DeadMomentNames {
    const char* lam1;    // the first moment by segment monomer, per polymer component
    const char* lam2;    // the second moment, with "SMOM"
    const char* lam3;    // the third moment, with "TMOM"
    const char* shares;  // the segment fractions of two or more monomers
    const char* single;  // the fraction 1 of a single monomer
};

struct DeadMomentScales {
    double lam2 = 0.001;
    double lam3 = 0.000001;
};

// While the scheme transfers chains to polymer: the dead polymer's first moment by segment monomer
// from "SFLOW", its second and third moments from "SMOM" and "TMOM" where the attributes are
// computed, each times the polymer's mass concentration, and the segment fractions.
template <class Scheme>
void DeadPolymerMoments(expr::Walk& w, const FreeRadicalKinetics<Scheme>& f, const FreeRadicalPolymer& p, const DeadMomentNames& n,
                        const DeadMomentScales& s = {}) {
    using namespace expr;
    Scheme& fr = f.fr;
    if (Size(fr.CTPSET.Contents()) == 0) return;
    const auto massOf = [&f](auto q) { return f.CONC(q) * f.x.MWS(q); };
    for (auto m : Each(fr.MONSET))
        for (auto q : Each(p.POLYMER))
            w.Equation(n.lam1, p.LAM1(m), (p.POLSCALES("SFLOW") * f.x.POLSEG(SegmentOf(fr, m), "SFLOW")) * massOf(q));
    if (In("SMOM", p.ATTS.Contents()))
        for (auto q : Each(p.POLYMER))
            w.Equation(n.lam2, s.lam2 * p.LAM2, s.lam2 * ((p.POLSCALES("SMOM") * f.x.POLSCALAR("SMOM")) * massOf(q)));
    if (In("TMOM", p.ATTS.Contents()))
        for (auto q : Each(p.POLYMER))
            w.Equation(n.lam3, s.lam3 * p.LAM3, s.lam3 * ((p.POLSCALES("TMOM") * f.x.POLSCALAR("TMOM")) * massOf(q)));
    if (Size(fr.MONSET.Contents()) > 1) {
        for (auto m : Intersect(fr.MONSET, fr.MONSET))
            w.Equation(n.shares, p.SFRAC(m), p.LAM1(m) / FreeRadicalViews<Scheme>::Offset(f, Sigma(fr.MONSET, p.LAM1)));
    } else {
        for (auto m : Each(fr.MONSET)) w.Equation(n.single, -1.0 + p.SFRAC(m));
    }
}

}  // namespace kestrel::polymer
