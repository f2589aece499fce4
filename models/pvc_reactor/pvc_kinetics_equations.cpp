// Positions 10 to 70 of the suspension PVC reactor, groups 4 to 64 ("EQL_Eqn<N>" in group N - 6): one
// set of kinetic data, the polymer-phase holder's, drives both kinetics holders. The monomer-phase
// holder's copy of every datum is tied to the polymer phase's, element by element over the index
// tuples both hold; the polymer-phase holder's polymer mass fraction is the reactor's, the reactor's
// termination constant the monomer-phase mechanism's, and every initiator's efficiency the one
// radical efficiency.
#include "models/pvc_reactor/pvc_walk.h"

using namespace kestrel::expr;
using kestrel::pvc::PvcOptions;

namespace {

using Holder = EQL_PVC_FREERADICAL;

// A holder's index set: its own, or the reactor's that its external names.
EQL_STRINGSET& SetOf(Holder& h, EQL_STRINGSET Holder::*set) { return h.*set; }
EQL_STRINGSET& SetOf(Holder& h, EQL_External<EQL_STRINGSET> Holder::*set) { return *(h.*set); }

// The links of the monomer-phase holder `mon` to the polymer-phase holder `pol`: the datum `X` of
// each, over the index tuples of its sets that both hold (for each key, the one holder's set
// intersected with the other's, formed anew within the loops around it), mon.X(...) = pol.X(...).
struct Links {
    Walk& w;
    Holder& mon;
    Holder& pol;

    template <class A>
    void operator()(int group, const char* name, A Holder::*x) const {
        w.Group(group);
        w.Equation(name, mon.*x, pol.*x);
    }
    template <class A, class S1>
    void operator()(int group, const char* name, A Holder::*x, S1 s1) const {
        w.Group(group);
        for (const char* i : Intersect(SetOf(mon, s1), SetOf(pol, s1))) w.Equation(name, (mon.*x)(i), (pol.*x)(i));
    }
    template <class A, class S1, class S2>
    void operator()(int group, const char* name, A Holder::*x, S1 s1, S2 s2) const {
        w.Group(group);
        for (const char* i : Intersect(SetOf(mon, s1), SetOf(pol, s1)))
            for (const char* j : Intersect(SetOf(mon, s2), SetOf(pol, s2))) w.Equation(name, (mon.*x)(i, j), (pol.*x)(i, j));
    }
    template <class A, class S1, class S2, class S3>
    void operator()(int group, const char* name, A Holder::*x, S1 s1, S2 s2, S3 s3) const {
        w.Group(group);
        for (const char* i : Intersect(SetOf(mon, s1), SetOf(pol, s1)))
            for (const char* j : Intersect(SetOf(mon, s2), SetOf(pol, s2)))
                for (const char* k : Intersect(SetOf(mon, s3), SetOf(pol, s3))) w.Equation(name, (mon.*x)(i, j, k), (pol.*x)(i, j, k));
    }
};

// The monomer-phase mechanism's rate constant of combination of vinyl chloride radicals, which
// "EQL_Eqn11" reads: it exists only while that holder's termination by combination is in use and
// "VCM" is among its monomers; a configuration without it is refused, naming the set that lacks it.
EQL_VarParam& CombinationConstant(Holder& mon) {
    const char* const use = ": the reactor's \"KTC\" is the monomer-phase mechanism's K_TC(TC, VCM, VCM)";
    if (!In("TC", mon.TCSET.Contents()))
        eqx::Raise({"'", mon.TCSET.Path(), "' does not hold \"TC\" (\"TERM-COMB\" is not in use in the monomer phase)", use});
    if (!In("VCM", (*mon.MONSET).Contents())) eqx::Raise({"'", (*mon.MONSET).Path(), "' does not hold \"VCM\"", use});
    return (*mon.FRM).K_TC("TC", "VCM", "VCM");
}

}  // namespace

void kestrel::pvc::KineticsLinks(Walk& w, EQL_PVC& m, const PvcOptions&) {
    kestrel::WithElement1(m.FR_M, m.EQL_FR_M_SET1, [&](Holder& mon) {
        kestrel::WithElement1(m.FR_P, m.EQL_FR_P_SET1, [&](Holder& pol) {
            w.Group(4);
            // The holder selected by the element of the one-element set, as the program has it.
            for (const int i : Integers(EQL_IntSetValue("1\"")))
                for (const char* p : Each(m.POLYMER)) w.Equation("EQL_Eqn10", m.FR_P(i).XP, m.XMP(p));
            w.Group(5);
            // Scaled by 1e-12 on both sides, the two constants apart.
            w.Equation("EQL_Eqn11", 1e-12 * m.KTC, 1e-12 * CombinationConstant(mon));
            const Links link{w, mon, pol};
            using H = Holder;
            link(6, "EQL_Eqn12", &H::EFF, &H::INISET);
            link(7, "EQL_Eqn13", &H::K0_ID, &H::IDSET, &H::INISET);
            link(8, "EQL_Eqn14", &H::AE_ID, &H::IDSET, &H::INISET);
            link(9, "EQL_Eqn15", &H::AV_ID, &H::IDSET, &H::INISET);
            link(10, "EQL_Eqn16", &H::TR_ID, &H::IDSET, &H::INISET);
            link(11, "EQL_Eqn17", &H::K0_SI, &H::SISET, &H::MONSET, &H::CINISET);
            link(12, "EQL_Eqn18", &H::AE_SI, &H::SISET, &H::MONSET, &H::CINISET);
            link(13, "EQL_Eqn19", &H::AV_SI, &H::SISET, &H::MONSET, &H::CINISET);
            link(14, "EQL_Eqn20", &H::TR_SI, &H::SISET, &H::MONSET, &H::CINISET);
            link(15, "EQL_Eqn21", &H::HNU_SI);
            link(16, "EQL_Eqn22", &H::K0_CI, &H::CISET, &H::MONSET);
            link(17, "EQL_Eqn23", &H::AE_CI, &H::CISET, &H::MONSET);
            link(18, "EQL_Eqn24", &H::AV_CI, &H::CISET, &H::MONSET);
            link(19, "EQL_Eqn25", &H::TR_CI, &H::CISET, &H::MONSET);
            link(20, "EQL_Eqn26", &H::K0_CP, &H::CPSET, &H::MONSET, &H::MONSET);
            link(21, "EQL_Eqn27", &H::AE_CP, &H::CPSET, &H::MONSET, &H::MONSET);
            link(22, "EQL_Eqn28", &H::AV_CP, &H::CPSET, &H::MONSET, &H::MONSET);
            link(23, "EQL_Eqn29", &H::TR_CP, &H::CPSET, &H::MONSET, &H::MONSET);
            link(24, "EQL_Eqn30", &H::K0_CTM, &H::CTMSET, &H::MONSET, &H::MONSET);
            link(25, "EQL_Eqn31", &H::AE_CTM, &H::CTMSET, &H::MONSET, &H::MONSET);
            link(26, "EQL_Eqn32", &H::AV_CTM, &H::CTMSET, &H::MONSET, &H::MONSET);
            link(27, "EQL_Eqn33", &H::TR_CTM, &H::CTMSET, &H::MONSET, &H::MONSET);
            link(28, "EQL_Eqn34", &H::K0_TC, &H::TCSET, &H::MONSET, &H::MONSET);
            link(29, "EQL_Eqn35", &H::AE_TC, &H::TCSET, &H::MONSET, &H::MONSET);
            link(30, "EQL_Eqn36", &H::AV_TC, &H::TCSET, &H::MONSET, &H::MONSET);
            link(31, "EQL_Eqn37", &H::TR_TC, &H::TCSET, &H::MONSET, &H::MONSET);
            link(32, "EQL_Eqn38", &H::K0_TD, &H::TDSET, &H::MONSET, &H::MONSET);
            link(33, "EQL_Eqn39", &H::AE_TD, &H::TDSET, &H::MONSET, &H::MONSET);
            link(34, "EQL_Eqn40", &H::AV_TD, &H::TDSET, &H::MONSET, &H::MONSET);
            link(35, "EQL_Eqn41", &H::TR_TD, &H::TDSET, &H::MONSET, &H::MONSET);
            link(36, "EQL_Eqn42", &H::K0_CTA, &H::CTASET, &H::MONSET, &H::AGSET);
            link(37, "EQL_Eqn43", &H::AE_CTA, &H::CTASET, &H::MONSET, &H::AGSET);
            link(38, "EQL_Eqn44", &H::AV_CTA, &H::CTASET, &H::MONSET, &H::AGSET);
            link(39, "EQL_Eqn45", &H::TR_CTA, &H::CTASET, &H::MONSET, &H::AGSET);
            link(40, "EQL_Eqn46", &H::K0_CX, &H::CXSET, &H::MONSET, &H::INHSET);
            link(41, "EQL_Eqn47", &H::AE_CX, &H::CXSET, &H::MONSET, &H::INHSET);
            link(42, "EQL_Eqn48", &H::AV_CX, &H::CXSET, &H::MONSET, &H::INHSET);
            link(43, "EQL_Eqn49", &H::TR_CX, &H::CXSET, &H::MONSET, &H::INHSET);
            link(44, "EQL_Eqn50", &H::K0_IDC, &H::IDCSET, &H::INISET, &H::CATSET);
            link(45, "EQL_Eqn51", &H::AE_IDC, &H::IDCSET, &H::INISET, &H::CATSET);
            link(46, "EQL_Eqn52", &H::AV_IDC, &H::IDCSET, &H::INISET, &H::CATSET);
            link(47, "EQL_Eqn53", &H::TR_IDC, &H::IDCSET, &H::INISET, &H::CATSET);
            link(48, "EQL_Eqn54", &H::K0_CTP, &H::CTPSET, &H::MONSET, &H::MONSET);
            link(49, "EQL_Eqn55", &H::AE_CTP, &H::CTPSET, &H::MONSET, &H::MONSET);
            link(50, "EQL_Eqn56", &H::AV_CTP, &H::CTPSET, &H::MONSET, &H::MONSET);
            link(51, "EQL_Eqn57", &H::TR_CTP, &H::CTPSET, &H::MONSET, &H::MONSET);
            link(52, "EQL_Eqn58", &H::K0_CTS, &H::CTSSET, &H::MONSET, &H::SOLSET);
            link(53, "EQL_Eqn59", &H::AE_CTS, &H::CTSSET, &H::MONSET, &H::SOLSET);
            link(54, "EQL_Eqn60", &H::AV_CTS, &H::CTSSET, &H::MONSET, &H::SOLSET);
            link(55, "EQL_Eqn61", &H::TR_CTS, &H::CTSSET, &H::MONSET, &H::SOLSET);
            link(56, "EQL_Eqn62", &H::K0_BS, &H::BSSET, &H::MONSET);
            link(57, "EQL_Eqn63", &H::AE_BS, &H::BSSET, &H::MONSET);
            link(58, "EQL_Eqn64", &H::AV_BS, &H::BSSET, &H::MONSET);
            link(59, "EQL_Eqn65", &H::TR_BS, &H::BSSET, &H::MONSET);
            link(60, "EQL_Eqn66", &H::K0_SCB, &H::SCBSET, &H::MONSET, &H::MONSET);
            link(61, "EQL_Eqn67", &H::AE_SCB, &H::SCBSET, &H::MONSET, &H::MONSET);
            link(62, "EQL_Eqn68", &H::AV_SCB, &H::SCBSET, &H::MONSET, &H::MONSET);
            link(63, "EQL_Eqn69", &H::TR_SCB, &H::SCBSET, &H::MONSET, &H::MONSET);
            w.Group(64);
            for (const char* i : Each(m.INISET)) w.Equation("EQL_Eqn70", pol.EFF(i), m.RADICALEFFICIENCY);
        });
    });
}
