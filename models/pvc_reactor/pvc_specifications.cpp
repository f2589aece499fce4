// The suspension PVC reactor's heat-transfer data and option-dependent specifications (statements 382
// to 486 of its assignment pass): the jacket, baffle and wall data, the default partition
// coefficients, the side reactions linked to their configurations, and the specifications that the
// vessel, the chi method, the initiator types and the initialisation mode choose.
#include <cmath>

#include "frame/helpers/helpers.h"
#include "frame/model/assignment_helpers.h"
#include "models/pvc_reactor/pvc_assignments.h"
#include "models/pvc_reactor/pvc_options.h"

using kestrel::expr::Each;
using kestrel::pvc::Charge;
using kestrel::pvc::HeatTransfer;
using kestrel::pvc::InitiatorPartition;
using kestrel::pvc::KineticsMethod;
using kestrel::pvc::PvcOptions;
using namespace kestrel::spec;

namespace {

using R = EQL_PVC;

// The component set less the sets given.
ZQValue ComponentsLess(R& m, std::initializer_list<EQL_STRINGSET*> sets) {
    ZQValue rest = m.ComponentList()->Contents();
    for (EQL_STRINGSET* s : sets) rest -= s->Contents();
    return rest;
}

// The component set less the water component that "WATERID" names.
ZQValue ComponentsButWater(R& m) {
    ZQValue rest = m.ComponentList()->Contents();
    rest -= (*m.WATERID).String();
    return rest;
}

// Statements 382 to 418: the cooling water, the reactor-side, jacket, wall and baffle data, and the
// slurry outlet's flow fixed at zero.
void HeatTransferData(const kestrel::Assignments& assign, R& m) {
    assign(m.TCOLD, 25, 382);
    assign(m.TCOLD.SPEC(), Fixed, 383);
    assign(m.TAPPROACH, 20, 384);
    assign(m.TAPPROACH.SPEC(), Fixed, 385);
    assign(m.MW_WATER, 18.01528, 386);
    assign(m.RE_R.SCALE(), 1000000.0, 387);
    assign(m.PR_R.SCALE(), 100.0, 388);
    assign(m.NU_R.SCALE(), 10000.0, 389);
    assign(m.DPIPE_J.SPEC(), Fixed, 390);
    assign(m.LPIPE_J.SPEC(), Fixed, 391);
    assign(m.RE_J.SCALE(), 1000000.0, 392);
    assign(m.RE_.SCALE(), 1000000.0, 393);
    assign(m.NU_J.SCALE(), 1000.0, 394);
    assign(m.NUT_J.SCALE(), 1000.0, 395);
    assign(m.NUL_J.SCALE(), 1000.0, 396);
    assign(m.GZ_J.SCALE(), 1000.0, 397);
    assign(m.VEL_J.SCALE(), 0.001, 398);
    assign(m.NJACKETS, 1, 399);
    assign(m.H_METALR.SPEC(), Fixed, 400);
    assign(m.H_FR.SPEC(), Fixed, 401);
    assign(m.H_FJ.SPEC(), Fixed, 402);
    assign(m.K_J.SPEC(), Fixed, 403);
    assign(m.L_PVC, 0.0, 404);
    assign(m.L_PVC.SPEC(), Fixed, 405);
    assign(m.L_J.SPEC(), Fixed, 406);
    assign(m.VOL_J.SPEC(), Fixed, 407);
    assign(m.RE_MIN, 2100, 408);
    assign(m.AV, 0, 409);
    assign(m.T_B.SPEC(), Fixed, 410);
    assign(m.P_B.SPEC(), Fixed, 411);
    assign(m.DPIPE_B.SPEC(), Fixed, 412);
    assign(m.LPIPE_B.SPEC(), Fixed, 413);
    assign(m.A_B.SPEC(), Fixed, 414);
    assign(m.NBAFFLES, 1, 415);
    assign(m.H_FB.SPEC(), Fixed, 416);
    assign(m.OUT_L.F.SPEC(), Fixed, 417);
    assign(m.OUT_L.F, 0.0, 418);
}

// Statements 419 to 439: a custom vessel's geometry, the default partition coefficients, the chi
// method, the initiator kinetics of the polymer phase, the critical volume fraction and the side
// reactions.
void Choices(const kestrel::Assignments& assign, R& m, const PvcOptions& o) {
    if (o.customVessel) {
        assign(m.D.SPEC(), Fixed, 419);
        assign(m.H.SPEC(), Fixed, 420);
        assign(m.RPM.SPEC(), Fixed, 421);
        assign(m.DIMP.SPEC(), Fixed, 422);
        assign(m.AMAX_J.SPEC(), Fixed, 423);
        if (!o.levelFromGeometry) assign(m.V.SPEC(), Fixed, 424);
    }
    for (const char* i : Each(m.MONSET)) assign(m.KP(i), 0.3, 425);
    for (const char* i : Each(m.INISET)) assign(m.KP(i), 0.7, 426);
    for (const char* i : Each(m.AGSET)) assign(m.KP(i), 0.7, 427);
    for (const char* i : Each(m.INHSET)) assign(m.KP(i), 0.7, 428);
    for (const char* i : kestrel::expr::Strings(ComponentsLess(m, {&m.POLYMER, &m.MONSET, &m.INISET, &m.AGSET, &m.INHSET})))
        assign(m.KP(i), 0, 429);
    if (o.fixedChi)
        for (const char* i : Each(m.MONSET)) assign(m.CHI(i).SPEC(), Fixed, 430);
    kestrel::WithElement1(m.FR_P, m.EQL_FR_P_SET1, [&](EQL_PVC_FREERADICAL& p) {
        // An initiator's decomposition constants while the polymer phase decomposes it.
        if (!In("ID", p.IDSET.Contents())) return;
        for (const char* i : Each(m.INISET)) {
            if (o.CustomInitiator(i)) {
                assign(p.K0_ID("ID", i).SPEC(), Fixed, 431);
                assign(p.AE_ID("ID", i).SPEC(), Fixed, 432);
            } else {
                assign(p.K0_ID("ID", i).SPEC(), Free, 433);
                assign(p.AE_ID("ID", i).SPEC(), Free, 434);
            }
        }
    });
    if (o.fixedCriticalFraction) assign(m.PHIPC.SPEC(), Fixed, 435);
    assign(m.NSIDERXNS, 0, 436);
    for (const int j : kestrel::expr::Integers(kestrel::Range(1, kestrel::pvc::SideReactionCount(m)))) {
        // The name the stored reference holds: the structure it refers to.
        const char* configuration = dynamic_cast<EQL_GlobalStructureRefBase&>(*m.SIDERXN.Find(j)).String();
        assign(m.IRXNCFGMODEL(j).CFG, configuration, 437);
        assign(m.IRXNMODEL(j).CFG, configuration, 438);
        assign(m.IRXNMODEL(j).INDEX, j, 439);
    }
}

// The statements of the charge's specifications.
struct ChargeStatements {
    int totalFree;    // the total charge free, with the holdups given
    int holdups;      // each component's holdup given
    int holdupsFree;  // each component's holdup free, with the composition given
    int fractions;    // each mass fraction but water's given
    int total;        // the total charge given
};

// The charge given as `given` (fixed in the initialisation mode, initial otherwise): the component
// holdups, or the composition with the total.
void ChargeSpecifications(const kestrel::Assignments& assign, R& m, Charge charge, EQL_SpecType given, const ChargeStatements& n) {
    switch (charge) {
        case Charge::Holdups:
            assign(m.MM.SPEC(), Free, n.totalFree);
            for (const char* i : Each(*m.ComponentList())) assign(m.MMC(i).SPEC(), given, n.holdups);
            break;
        case Charge::Composition:
        case Charge::Other:
            for (const char* i : Each(*m.ComponentList())) assign(m.MMC(i).SPEC(), Free, n.holdupsFree);
            for (const char* i : kestrel::expr::Strings(ComponentsButWater(m))) assign(m.ZM(i).SPEC(), given, n.fractions);
            assign(m.MM.SPEC(), given, n.total);
            break;
    }
}

// Statements 440 to 453: in the initialisation mode, the charge or composition, the temperature, the
// segment composition and the first liquid's partition coefficients fixed.
void Initialisation(const kestrel::Assignments& assign, R& m, const PvcOptions& o) {
    ChargeSpecifications(assign, m, o.charge, Fixed,
                         {.totalFree = 440, .holdups = 441, .holdupsFree = 442, .fractions = 443, .total = 444});
    assign(m.T.SPEC(), Fixed, 445);
    assign(m.RIGOR, "FULL", 446);
    for (const char* p : Each(m.POLYMER)) assign(m.MMC(p), 1e-05, 447);
    for (const char* s : Each(m.SEGMENTS)) assign(m.SFRAC(s).SPEC(), Fixed, 448);
    for (const char* s : Each(m.SEGMENTS)) assign(m.SFRAC(s), 1.0 / m.NSEGS.Integer(), 449);
    switch (o.partition) {
        case InitiatorPartition::Fixed:
            for (const char* i : kestrel::expr::Strings(ComponentsLess(m, {&m.POLYMER}))) assign(m.KP(i).SPEC(), Fixed, 450);
            break;
        case InitiatorPartition::Correlation:
        case InitiatorPartition::Other:
            for (const char* i : kestrel::expr::Strings(ComponentsLess(m, {&m.POLYMER, &m.INISET}))) assign(m.KP(i).SPEC(), Fixed, 451);
            break;
    }
    for (const char* i : kestrel::expr::Strings(ComponentsLess(m, {&m.POLYMER}))) assign(m.KP2(i).SPEC(), Free, 452);
    if (o.calculatedAlpha) assign(m.ALPHA_C.SPEC(), Free, 453);
}

// Statements 454 to 486: outside the initialisation mode, the holdups, the temperature and the polymer
// attributes from their initial values, the vent, the heat-transfer model, the initial chain-length
// distribution and the intrinsic-viscosity constants.
void Operation(const kestrel::Assignments& assign, R& m, const PvcOptions& o) {
    switch (o.partition) {
        case InitiatorPartition::Correlation:
            for (const char* i : kestrel::expr::Strings(ComponentsLess(m, {&m.POLYMER, &m.INISET}))) assign(m.KP2(i).SPEC(), Fixed, 454);
            break;
        case InitiatorPartition::Fixed:
        case InitiatorPartition::Other:
            for (const char* i : kestrel::expr::Strings(ComponentsLess(m, {&m.POLYMER}))) assign(m.KP2(i).SPEC(), Fixed, 455);
            break;
    }
    ChargeSpecifications(assign, m, o.charge, Initial,
                         {.totalFree = 456, .holdups = 457, .holdupsFree = 458, .fractions = 459, .total = 460});
    assign(m.T.SPEC(), Initial, 461);
    for (const char* a : Each(m.ATTS)) assign(m.MSC(a).SPEC(), Initial, 462);
    for (const char* s : Each(m.SEGMENTS))
        for (const char* a : Each(m.SEGATTS)) assign(m.MSG(s, a).SPEC(), Initial, 463);
    assign(m.MASS_POL_MON.SPEC(), Initial, 464);
    assign(m.MASS_POL_POL.SPEC(), Initial, 465);
    assign(m.P.SPEC(), Free, 466);
    if (o.ventValve) {
        assign(m.OUT_V.P.SPEC(), Fixed, 467);
        assign(m.OUT_V.P, 1.01325, 468);
        if (o.reverseVent)
            assign(m.OUT_V.F.LOWER(), -100, 469);
        else
            assign(m.OUT_V.F.LOWER(), 0, 470);
    } else {
        assign(m.OUT_V.F.SPEC(), Fixed, 471);
        assign(m.OUT_V.F, 0, 472);
    }
    switch (o.heatTransfer) {
        case HeatTransfer::ConstantT: assign(m.T.SPEC(), Fixed, 473); break;
        case HeatTransfer::DutyOnly:
        case HeatTransfer::CalcFmin:
            assign(m.T.SPEC(), Initial, 474);
            assign(m.Q.SPEC(), Free, 475);
            break;
        case HeatTransfer::CalcU:
        case HeatTransfer::Other:
            if (o.customImpeller) {
                assign(m.FIMP.SPEC(), Fixed, 476);
                assign(m.AIMP.SPEC(), Fixed, 477);
                assign(m.BIMP.SPEC(), Fixed, 478);
            }
            assign(m.T.SPEC(), Initial, 479);
            assign(m.Q.SPEC(), Free, 480);
            assign(m.RE_MAX, (m.PI.Real() + 1) * m.RE_MIN.Real(), 481);
            if (o.dynamicJacket) assign(m.OUT_J.T.SPEC(), Initial, 482);
            break;
    }
    if (o.kinetics != KineticsMethod::Procedure && o.distribution) {
        const double tau = m.ITAU.Real();
        for (const int j : Each(m.RSET)) assign(m.W(j), Sqr(tau) * j * std::exp(-(j * tau)), 483);
    }
    if (In("LCB", m.ATTS.Contents())) assign(m.MSC("LCB"), 0, 484);
    assign(m.KPRIME, 0.7, 485);
    assign(m.APRIME, 0.00024, 486);
}

}  // namespace

void kestrel::pvc::OptionSpecifications(const kestrel::Assignments& assign, EQL_PVC& m) {
    HeatTransferData(assign, m);
    const PvcOptions options = PvcOptions::Of(m);
    Choices(assign, m, options);
    if (options.initialising)
        Initialisation(assign, m, options);
    else
        Operation(assign, m, options);
}
