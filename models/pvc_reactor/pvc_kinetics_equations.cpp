// Positions 10 to 70 of the suspension PVC reactor, groups 4 to 64 ("EQL_Eqn<N>" in group N - 6): one
// set of kinetic data, the polymer-phase holder's, drives both kinetics holders. The monomer-phase
// holder's copy of every datum is tied to the polymer phase's, element by element over the index
// tuples both hold; the polymer-phase holder's polymer mass fraction is the reactor's, the reactor's
// termination constant the monomer-phase mechanism's, and every initiator's efficiency the one
// radical efficiency.
#include "frame/expr/tie.h"
#include "frame/model/submodels.h"
#include "models/pvc_reactor/pvc_walk.h"

using namespace kestrel::expr;
using kestrel::pvc::PvcOptions;

namespace {

using Holder = EQL_PVC_FREERADICAL;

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
            // Each datum over the index tuples both holders hold: per key, the monomer-phase holder's
            // set as far as the polymer phase's holds it.
            const Tie tie(w, mon, pol);
            const auto inis = Key(*mon.INISET, *pol.INISET);
            const auto ids = Key(mon.IDSET, pol.IDSET);
            const auto sis = Key(mon.SISET, pol.SISET);
            const auto mons = Key(*mon.MONSET, *pol.MONSET);
            const auto cinis = Key(*mon.CINISET, *pol.CINISET);
            const auto cis = Key(mon.CISET, pol.CISET);
            const auto cps = Key(mon.CPSET, pol.CPSET);
            const auto ctms = Key(mon.CTMSET, pol.CTMSET);
            const auto tcs = Key(mon.TCSET, pol.TCSET);
            const auto tds = Key(mon.TDSET, pol.TDSET);
            const auto ctas = Key(mon.CTASET, pol.CTASET);
            const auto ags = Key(*mon.AGSET, *pol.AGSET);
            const auto cxs = Key(mon.CXSET, pol.CXSET);
            const auto inhs = Key(*mon.INHSET, *pol.INHSET);
            const auto idcs = Key(mon.IDCSET, pol.IDCSET);
            const auto cats = Key(*mon.CATSET, *pol.CATSET);
            const auto ctps = Key(mon.CTPSET, pol.CTPSET);
            const auto ctss = Key(mon.CTSSET, pol.CTSSET);
            const auto sols = Key(*mon.SOLSET, *pol.SOLSET);
            const auto bss = Key(mon.BSSET, pol.BSSET);
            const auto scbs = Key(mon.SCBSET, pol.SCBSET);
            tie.Each(6, "EQL_Eqn12", inis, mon.EFF, pol.EFF);
            tie.Each(7, "EQL_Eqn13", ids, inis, mon.K0_ID, pol.K0_ID);
            tie.Each(8, "EQL_Eqn14", ids, inis, mon.AE_ID, pol.AE_ID);
            tie.Each(9, "EQL_Eqn15", ids, inis, mon.AV_ID, pol.AV_ID);
            tie.Each(10, "EQL_Eqn16", ids, inis, mon.TR_ID, pol.TR_ID);
            tie.Each(11, "EQL_Eqn17", sis, mons, cinis, mon.K0_SI, pol.K0_SI);
            tie.Each(12, "EQL_Eqn18", sis, mons, cinis, mon.AE_SI, pol.AE_SI);
            tie.Each(13, "EQL_Eqn19", sis, mons, cinis, mon.AV_SI, pol.AV_SI);
            tie.Each(14, "EQL_Eqn20", sis, mons, cinis, mon.TR_SI, pol.TR_SI);
            tie(15, "EQL_Eqn21", mon.HNU_SI, pol.HNU_SI);
            tie.Each(16, "EQL_Eqn22", cis, mons, mon.K0_CI, pol.K0_CI);
            tie.Each(17, "EQL_Eqn23", cis, mons, mon.AE_CI, pol.AE_CI);
            tie.Each(18, "EQL_Eqn24", cis, mons, mon.AV_CI, pol.AV_CI);
            tie.Each(19, "EQL_Eqn25", cis, mons, mon.TR_CI, pol.TR_CI);
            tie.Each(20, "EQL_Eqn26", cps, mons, mons, mon.K0_CP, pol.K0_CP);
            tie.Each(21, "EQL_Eqn27", cps, mons, mons, mon.AE_CP, pol.AE_CP);
            tie.Each(22, "EQL_Eqn28", cps, mons, mons, mon.AV_CP, pol.AV_CP);
            tie.Each(23, "EQL_Eqn29", cps, mons, mons, mon.TR_CP, pol.TR_CP);
            tie.Each(24, "EQL_Eqn30", ctms, mons, mons, mon.K0_CTM, pol.K0_CTM);
            tie.Each(25, "EQL_Eqn31", ctms, mons, mons, mon.AE_CTM, pol.AE_CTM);
            tie.Each(26, "EQL_Eqn32", ctms, mons, mons, mon.AV_CTM, pol.AV_CTM);
            tie.Each(27, "EQL_Eqn33", ctms, mons, mons, mon.TR_CTM, pol.TR_CTM);
            tie.Each(28, "EQL_Eqn34", tcs, mons, mons, mon.K0_TC, pol.K0_TC);
            tie.Each(29, "EQL_Eqn35", tcs, mons, mons, mon.AE_TC, pol.AE_TC);
            tie.Each(30, "EQL_Eqn36", tcs, mons, mons, mon.AV_TC, pol.AV_TC);
            tie.Each(31, "EQL_Eqn37", tcs, mons, mons, mon.TR_TC, pol.TR_TC);
            tie.Each(32, "EQL_Eqn38", tds, mons, mons, mon.K0_TD, pol.K0_TD);
            tie.Each(33, "EQL_Eqn39", tds, mons, mons, mon.AE_TD, pol.AE_TD);
            tie.Each(34, "EQL_Eqn40", tds, mons, mons, mon.AV_TD, pol.AV_TD);
            tie.Each(35, "EQL_Eqn41", tds, mons, mons, mon.TR_TD, pol.TR_TD);
            tie.Each(36, "EQL_Eqn42", ctas, mons, ags, mon.K0_CTA, pol.K0_CTA);
            tie.Each(37, "EQL_Eqn43", ctas, mons, ags, mon.AE_CTA, pol.AE_CTA);
            tie.Each(38, "EQL_Eqn44", ctas, mons, ags, mon.AV_CTA, pol.AV_CTA);
            tie.Each(39, "EQL_Eqn45", ctas, mons, ags, mon.TR_CTA, pol.TR_CTA);
            tie.Each(40, "EQL_Eqn46", cxs, mons, inhs, mon.K0_CX, pol.K0_CX);
            tie.Each(41, "EQL_Eqn47", cxs, mons, inhs, mon.AE_CX, pol.AE_CX);
            tie.Each(42, "EQL_Eqn48", cxs, mons, inhs, mon.AV_CX, pol.AV_CX);
            tie.Each(43, "EQL_Eqn49", cxs, mons, inhs, mon.TR_CX, pol.TR_CX);
            tie.Each(44, "EQL_Eqn50", idcs, inis, cats, mon.K0_IDC, pol.K0_IDC);
            tie.Each(45, "EQL_Eqn51", idcs, inis, cats, mon.AE_IDC, pol.AE_IDC);
            tie.Each(46, "EQL_Eqn52", idcs, inis, cats, mon.AV_IDC, pol.AV_IDC);
            tie.Each(47, "EQL_Eqn53", idcs, inis, cats, mon.TR_IDC, pol.TR_IDC);
            tie.Each(48, "EQL_Eqn54", ctps, mons, mons, mon.K0_CTP, pol.K0_CTP);
            tie.Each(49, "EQL_Eqn55", ctps, mons, mons, mon.AE_CTP, pol.AE_CTP);
            tie.Each(50, "EQL_Eqn56", ctps, mons, mons, mon.AV_CTP, pol.AV_CTP);
            tie.Each(51, "EQL_Eqn57", ctps, mons, mons, mon.TR_CTP, pol.TR_CTP);
            tie.Each(52, "EQL_Eqn58", ctss, mons, sols, mon.K0_CTS, pol.K0_CTS);
            tie.Each(53, "EQL_Eqn59", ctss, mons, sols, mon.AE_CTS, pol.AE_CTS);
            tie.Each(54, "EQL_Eqn60", ctss, mons, sols, mon.AV_CTS, pol.AV_CTS);
            tie.Each(55, "EQL_Eqn61", ctss, mons, sols, mon.TR_CTS, pol.TR_CTS);
            tie.Each(56, "EQL_Eqn62", bss, mons, mon.K0_BS, pol.K0_BS);
            tie.Each(57, "EQL_Eqn63", bss, mons, mon.AE_BS, pol.AE_BS);
            tie.Each(58, "EQL_Eqn64", bss, mons, mon.AV_BS, pol.AV_BS);
            tie.Each(59, "EQL_Eqn65", bss, mons, mon.TR_BS, pol.TR_BS);
            tie.Each(60, "EQL_Eqn66", scbs, mons, mons, mon.K0_SCB, pol.K0_SCB);
            tie.Each(61, "EQL_Eqn67", scbs, mons, mons, mon.AE_SCB, pol.AE_SCB);
            tie.Each(62, "EQL_Eqn68", scbs, mons, mons, mon.AV_SCB, pol.AV_SCB);
            tie.Each(63, "EQL_Eqn69", scbs, mons, mons, mon.TR_SCB, pol.TR_SCB);
            w.Group(64);
            for (const char* i : Each(m.INISET)) w.Equation("EQL_Eqn70", pol.EFF(i), m.RADICALEFFICIENCY);
        });
    });
}
