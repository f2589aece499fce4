/*
 * Builds the equations and start-up assignments for the mass flux of a two-phase stream expanding
 * through a relief device. A constant-entropy flash supplies the phase state at the throat, while
 * a volume fit supplies the expansion law that a library routine integrates twice. Both results
 * feed a separated-flow momentum balance, and a comparison of outlet pressures picks which of the
 * two fluxes is reported. PA closes a loop: it is the pressure of the flash and the end of the
 * second integration, and what follows from it must reproduce POUT. The equations are therefore
 * simultaneous relations, not steps computed from top to bottom.
 */
#include "models/relief/psv_diener.h"

#include "frame/expr/tie.h"
#include "frame/model/assignment_helpers.h"
#include "models/relief/parts/volume_fit.h"
#include "procedures/valves.h"

using namespace kestrel::expr;
namespace relief = kestrel::relief;

namespace {

using Diener = EQL_PSV_DIENER;
using F2 = EQL_PROPS_FLASH2_ENTR;
using EF = EQL_PROPS_EFLASH;
using F3 = EQL_PROPS_FLASH3_ENTR;
using relief::Side;

// The statements of the flash triad: its index sets and its polymer switch.
constexpr relief::TriadStatements<Diener> kDienerFlashStatements[] = {
    {.triad = relief::ReferenceFlashes<Diener>,
     .sets = {.a2 = 9, .ea2 = 10, .a3 = 11},
     .polymer = {.a2 = {.POLYMER = 34, .SEGMENTS = 35}, .a3 = {.POLYMER = 36, .SEGMENTS = 37}}},
};

// The throat: each flash of the triad at PA, the inlet composition and the inlet entropy.
constexpr relief::FlashTie<F2, Diener> kDienerTwoPhaseTies[] = {
    {.group = 1, .name = "EQL_Eqn1", .flash = Side<&F2::T>, .holder = Side<&Diener::TA>},
    {.group = 2, .name = "EQL_Eqn2", .flash = Side<&F2::P>, .holder = Side<&Diener::PA>},
    {.group = 3, .name = "EQL_Eqn3", .flash = Side<&F2::Z>, .holder = Side<&Diener::Z>},
    {.group = 4, .name = "EQL_Eqn4", .flash = Side<&F2::VF>, .holder = Side<&Diener::VFA>},
    {.group = 5, .name = "EQL_Eqn5", .flash = Side<&F2::LF>, .holder = Side<&Diener::LFA>},
    {.group = 6, .name = "EQL_Eqn6", .flash = Side<&F2::S>, .holder = Side<&Diener::S_IN>},
    {.group = 7, .name = "EQL_Eqn7", .flash = Side<&F2::RHOV>, .holder = Side<&Diener::RHOVA>},
    {.group = 8, .name = "EQL_Eqn8", .flash = Side<&F2::RHOL>, .holder = Side<&Diener::RHOLA>},
    {.group = 9, .name = "EQL_Eqn9", .flash = Side<&F2::MWV>, .holder = Side<&Diener::MWVA>},
    {.group = 10, .name = "EQL_Eqn10", .flash = Side<&F2::MWL>, .holder = Side<&Diener::MWLA>},
};
// Only this table ties GEN, because only the true-component flash exchanges component generation
// rates with the model. The phase ties match those of the two-phase table, so the later equations
// read the same throat variables with either flash.
constexpr relief::FlashTie<EF, Diener> kDienerTrueComponentTies[] = {
    {.group = 11, .name = "EQL_Eqn11", .flash = Side<&EF::T>, .holder = Side<&Diener::TA>},
    {.group = 12, .name = "EQL_Eqn12", .flash = Side<&EF::P>, .holder = Side<&Diener::PA>},
    {.group = 13, .name = "EQL_Eqn13", .flash = Side<&EF::Z>, .holder = Side<&Diener::Z>},
    {.group = 14, .name = "EQL_Eqn14", .flash = Side<&EF::VF>, .holder = Side<&Diener::VFA>},
    {.group = 15, .name = "EQL_Eqn15", .flash = Side<&EF::LF>, .holder = Side<&Diener::LFA>},
    {.group = 16, .name = "EQL_Eqn16", .flash = Side<&EF::S>, .holder = Side<&Diener::S_IN>},
    {.group = 17, .name = "EQL_Eqn17", .flash = Side<&EF::RHOV>, .holder = Side<&Diener::RHOVA>},
    {.group = 18, .name = "EQL_Eqn18", .flash = Side<&EF::RHOL>, .holder = Side<&Diener::RHOLA>},
    {.group = 19, .name = "EQL_Eqn19", .flash = Side<&EF::MWV>, .holder = Side<&Diener::MWVA>},
    {.group = 20, .name = "EQL_Eqn20", .flash = Side<&EF::MWL>, .holder = Side<&Diener::MWLA>},
    {.group = 21, .name = "EQL_Eqn21", .flash = Side<&EF::GEN>, .holder = Side<&Diener::GENVC>},
};
// This flash reports two liquids, so LFA, RHOLA and MWLA have no tie here. They come from group 35
// instead, and leaving that group out would leave the throat's total liquid undefined for
// SeparatedFlow.
constexpr relief::FlashTie<F3, Diener> kDienerThreePhaseTies[] = {
    {.group = 22, .name = "EQL_Eqn22", .flash = Side<&F3::T>, .holder = Side<&Diener::TA>},
    {.group = 23, .name = "EQL_Eqn23", .flash = Side<&F3::P>, .holder = Side<&Diener::PA>},
    {.group = 24, .name = "EQL_Eqn24", .flash = Side<&F3::Z>, .holder = Side<&Diener::Z>},
    {.group = 25, .name = "EQL_Eqn25", .flash = Side<&F3::VF>, .holder = Side<&Diener::VFA>},
    {.group = 26, .name = "EQL_Eqn26", .flash = Side<&F3::LF1>, .holder = Side<&Diener::LF1A>},
    {.group = 27, .name = "EQL_Eqn27", .flash = Side<&F3::LF2>, .holder = Side<&Diener::LF2A>},
    {.group = 28, .name = "EQL_Eqn28", .flash = Side<&F3::S>, .holder = Side<&Diener::S_IN>},
    {.group = 29, .name = "EQL_Eqn29", .flash = Side<&F3::RHOV>, .holder = Side<&Diener::RHOVA>},
    {.group = 30, .name = "EQL_Eqn30", .flash = Side<&F3::RHOL1>, .holder = Side<&Diener::RHOL1A>},
    {.group = 31, .name = "EQL_Eqn31", .flash = Side<&F3::RHOL2>, .holder = Side<&Diener::RHOL2A>},
    {.group = 32, .name = "EQL_Eqn32", .flash = Side<&F3::MWV>, .holder = Side<&Diener::MWVA>},
    {.group = 33, .name = "EQL_Eqn33", .flash = Side<&F3::MWL1>, .holder = Side<&Diener::MWL1A>},
    {.group = 34, .name = "EQL_Eqn34", .flash = Side<&F3::MWL2>, .holder = Side<&Diener::MWL2A>},
};

// "CONSTANTSIGMA" "No" takes the area ratio from the integration; any other text takes the given one.
bool IntegratedAreaRatio(EQL_PSV_DIENER& m) { return kestrel::ChooseYesNo(m.CONSTANTSIGMA) == kestrel::YesNo::No; }

// The throat: the inlet state flashed at PA, and with two liquids its liquid mixed from the two.
void Throat(Walk& w, EQL_PSV_DIENER& m, const relief::FlashChoice& o) {
    // All three tables are handed over and the flash choice selects among them. Their group
    // ranges, 1 to 10, 11 to 21 and 22 to 34, do not overlap, so a group number means the same
    // equation under every choice.
    relief::TieFlashes(w, m, o, relief::ReferenceFlashes(m),
                       {.twoPhase = kDienerTwoPhaseTies, .trueComponent = kDienerTrueComponentTies, .threePhase = kDienerThreePhaseTies});
    // The group is opened outside the test, so the numbering stays the same when there is no
    // second liquid and the group holds no equations.
    w.Group(35);
    if (o.ThreePhase()) {
        relief::ReferenceLiquidWeight(w, "EQL_Eqn35", m);
        constexpr int kThroatSplitSite = 148395032;
        relief::MixTwoLiquids(w, relief::ReferenceLiquids(m),
                              {.fraction = "EQL_Eqn36", .split = "EQL_Eqn37", .splitSite = kThroatSplitSite, .density = "EQL_Eqn38"});
    }
}

// The fit of the expansion: its results, its first pressure the inlet's saturation pressure, and
// the inlet state and path it is given.
void Fit(Walk& w, EQL_PSV_DIENER& m) {
    const Tie tie(w, m.FIT_SPECVOL, m);
    tie(36, "EQL_Eqn39", m.FIT_SPECVOL.SIM_ALPHA, m.SIM_ALPHA);
    tie(37, "EQL_Eqn40", m.FIT_SPECVOL.SIM_BETA, m.SIM_BETA);
    tie(38, "EQL_Eqn41", m.FIT_SPECVOL.V_A, m.V_A);
    // The fitted law starts here: at p = PSAT its power term is 1, the bracket is 0 and v = V_A.
    // With SIM_ALPHA = 2 and SIM_BETA = 1, halving the pressure gives v = V_A (1 + 2 (2 - 1)) = 3
    // V_A.
    tie(39, "EQL_Eqn42", m.FIT_SPECVOL.P1, m.PSAT);
    // Five equation names share group 40, and three share group 42 below, so the group numbers
    // advance more slowly than the equation numbers.
    relief::FitInlet(w, m, 40, {.FIN = "EQL_Eqn43", .S_INO = "EQL_Eqn44", .ZIN = "EQL_Eqn45", .S_IN = "EQL_Eqn46", .Z = "EQL_Eqn47"});
    tie(41, "EQL_Eqn48", m.FIT_SPECVOL.VFACTOR, m.VFACTOR);
    relief::FitPhaseFactors(w, m, 42, {.LFACTOR = "EQL_Eqn49", .L1FACTOR = "EQL_Eqn50", .L2FACTOR = "EQL_Eqn51"});
    tie(43, "EQL_Eqn52", m.FIT_SPECVOL.MW, m.MW);
    tie(44, "EQL_Eqn53", m.FIT_SPECVOL.P, m.P);
    tie(45, "EQL_Eqn54", m.FIT_SPECVOL.POUT, m.POUT);
}

// The routine's integration down the fitted law to `end`: critically (request 1.0) or to `end`
// itself (request 0.0).
void Integration(Walk& w, EQL_PSV_DIENER& m, const char* name, int site, EQL_VarParam& end, double request, EQL_VarParam& flux,
                 EQL_VarParam& throat, EQL_VarParam& ratio) {
    // Both integrations go through this one call, so they share the inlet, the law and the
    // geometry and differ only in the end pressure, the request and the three result variables.
    w.Call<EQLProc_PDIENER_INTEGRATION>(
        name, site, 0,
        [&](auto& b) {
            // Arguments are matched by position. Several neighbours are pressures, so swapping two
            // of them would still compile and would change the result without a message.
            b.Argument(m.P);
            b.Argument(m.PSAT);
            b.Argument(end);
            b.Argument(m.V_A);
            b.Argument(m.SIM_ALPHA);
            b.Argument(m.SIM_BETA);
            b.Argument(m.A0);
            b.Argument(m.C_DIENER);
            b.Argument(m.KV);
            b.Argument(request);
            b.Argument(m.INTEGRATION_POINTS);
            // The last three arguments are the results: the flux, the throat pressure and the area
            // ratio. Everything before them is input.
            b.Argument(flux);
            b.Argument(throat);
            b.Argument(ratio);
        },
        0);
}

// The qualities, void fractions and volumes of the outlet and the throat, the area ratio and the
// form resistance, the momentum balance from the throat to the outlet and the critical outlet
// pressure.
void SeparatedFlow(Walk& w, EQL_PSV_DIENER& m, bool integratedAreaRatio) {
    EQL_REALPARAMETER& eps = *m.EPS;
    w.Group(48);
    // Converts a mole fraction of vapor into a mass fraction: VFO = 0.25 with MWVO = 40 and MW =
    // 50 gives 0.25 * 40 / 50 = 0.2.
    w.Equation("EQL_Eqn57", m.X0O, m.VFO * m.MWVO / m.MW);
    w.Group(49);
    w.Equation("EQL_Eqn58", m.X0A, m.VFA * m.MWVA / m.MW);
    w.Group(50);
    // Written as a residual equal to zero. For a quality of 0.5 and a mass density ratio of 100
    // the root is 10, so the void fraction is 1 - 2 * 0.25 / 10 = 0.95, neglecting EPS. At a
    // quality of 1 the divisor is -2 EPS and the void fraction is 1; without EPS it would be 0 /
    // 0.
    w.Equation("EQL_Eqn59",
               m.ETA_OUT + (-1.0 + 2 * Sqr(1 - m.X0O) /
                                       ((1 - 2 * (m.X0O + eps)) +
                                        Sqrt(1 + 4 * (m.X0O * (1 - m.X0O) * (-1.0 + m.RHOLO * m.MWLO / (m.RHOVO * m.MWVO)))))));
    w.Group(51);
    w.Equation("EQL_Eqn60", m.ETA_VC + (-1.0 + 2 * Sqr(1 - m.X0A) /
                                                   ((1 - 2 * (m.X0A + eps)) +
                                                    Sqrt(1 + 4 * (m.X0A * (1 - m.X0A) * (-1.0 + m.RHOLA * m.MWLA / (m.RHOVA * m.MWVA)))))));
    w.Group(52);
    // EPS keeps the liquid term at 0 / (density * EPS) = 0 when the outlet is all vapor. With
    // quality 0.5, void fraction 0.95 and mass densities 1 and 100, the volume is 0.263 + 0.05 =
    // 0.313, against 0.505 for a homogeneous mixture.
    w.Equation("EQL_Eqn61", m.V_OUT,
               Sqr(m.X0O) / (m.RHOVO * m.MWVO * (m.ETA_OUT + eps)) + Sqr(1 - m.X0O) / (m.RHOLO * m.MWLO * ((1 - m.ETA_OUT) + eps)));
    w.Group(53);
    // Adds the phase volumes per mole of mixture, then divides once by MW to get a volume per
    // mass. Only the form-resistance term of the momentum balance uses this one; the recovery term
    // uses V_VC.
    w.Equation("EQL_Eqn62", m.VHOM_VC, (m.LFA / m.RHOLA + m.VFA / m.RHOVA) / m.MW);
    w.Group(54);
    w.Equation("EQL_Eqn63", m.V_VC,
               Sqr(m.X0A) / (m.RHOVA * m.MWVA * (m.ETA_VC + eps)) + Sqr(1 - m.X0A) / (m.RHOLA * m.MWLA * ((1 - m.ETA_VC) + eps)));
    w.Group(55);
    EQL_NOTYPE& s = m.SIGMA_STAR;
    // Each branch writes two equations, one for ZETA_FORM and one for SIGMA_STAR, so the system
    // stays the same size whichever is chosen. A new branch has to define both.
    if (integratedAreaRatio) {
        w.Equation("EQL_Eqn64", m.ZETA_FORM,
                   (1 / m.C_DIENER * Sqr(m.A0 * s / m.KV) + (-1.0 + Sqr(s))) + 2 * (s * (1 - s)) / (1 - (1 - Pow(s, 0.25)) * (1 - s)));
        w.Equation("EQL_Eqn65", s, m.SIGMA_STAR2);
    } else {
        // An equation with a single expression sets it to zero, so the form resistance vanishes
        // here.
        w.Equation("EQL_Eqn66", m.ZETA_FORM);
        w.Equation("EQL_Eqn67", s, m.AREA_RATIO);
    }
    // The pressure recovered from the throat to the outlet goes with the square of the flux: G^2 v
    // in Pa, brought to bar by UCF3.
    w.Group(56);
    // The first term is the momentum exchange and the second the form loss. With s = 1 and no form
    // resistance the change is G2^2 (V_VC - V_OUT) / UCF3, so an outlet volume larger than the
    // throat volume puts POUT below PVC.
    w.Equation(
        "EQL_Eqn68",
        m.PVC + (Sqr(m.G2) * (s * (m.V_VC - s * m.V_OUT) / (1 - (1 - Pow(s, 0.25)) * (1 - s)) - 0.5 * (m.ZETA_FORM * m.VHOM_VC)) / *m.UCF3 -
                 m.POUT));
    w.Group(57);
    // A critical throat pressure of 6 bar gives a limit of 4 bar: an outlet at 3 bar is critical,
    // one at 5 bar is not.
    w.Equation("EQL_Eqn69", m.P_CRIT, 0.6666666666666666 * m.PVC_CRIT);
}

}  // namespace

// The statement numbers form one sequence shared by several places: 9 to 11 for the index sets, 12
// to 14 for the energy units, 15 to 33 in the lambda and 34 to 37 for the polymer switch. A new
// statement needs a number not yet used.
int EQL_PSV_DIENER::ExecuteAssignments0(int level, int source, int /*status*/) {
    const auto statements = [&](const kestrel::Assignments& assign) {
        EQL_COMPONENTLISTNAME& components = *ComponentList();
        kestrel::EqualFractions(assign, Z, components, 15);
        // The bound keeps the divisor 1 - (1 - s^0.25)(1 - s) off zero: at s = 1e-06 it is about
        // 0.032, at s = 0 it would be 0.
        assign(SIGMA_STAR.LOWER(), 1e-06, 16);
        assign(SIGMA_STAR2.LOWER(), 1e-06, 17);
        assign(G2.LOWER(), 0, 18);
        assign(GC.LOWER(), 0, 19);
        kestrel::TemperatureRange(assign, *this, TA, {.upper = 20, .lower = 21});
        for (const char* c : Each(components)) assign(GENVC(c), 0.0, 22);
        assign(TRUECOMPS, "No", 23);
        kestrel::EqualFractions(assign, ZIN, components, 24);
        // The flash and the volume fit are set up by separate helpers, so a change to the
        // chemistry settings has to be followed through both calls.
        relief::SetUpTrueComponentFlash(assign, *this, relief::ReferenceFlashes(*this),
                                        {.VALIDPHASES = 25, .CHEMISTRY = 26, .APPARENTIN = 27});
        relief::HandChemistryToFit(assign, *this, {.TRUECOMPS = 28, .CHEMISTRYNAME = 29, .VALIDPHASES = 30});
        assign(POLYMERPROP, "No", 31);
        relief::HandPolymerToFit(assign, *this, {.POLYMERPROP = 32, .SEGMENTS = 33});
    };
    return relief::ReferenceFlashAssignments(
        *this, level, source, {.triads = kDienerFlashStatements, .energyUnits = {.GJ_TO_MJ = 12, .MJ_TO_J = 13, .KJ_TO_J = 14}},
        statements);
}

void EQL_PSV_DIENER::Equations(Walk& w) {
    // The flash choice is read once and passed on, so the ties and the liquid mixing rest on the
    // same reading.
    const relief::FlashChoice o = relief::FlashChoice::Of(*this);
    Throat(w, *this, o);
    Fit(w, *this);
    w.Group(46);
    constexpr int kCriticalIntegrationSite = 148396696;
    // Ends at the outlet pressure, so GC and PVC_CRIT do not depend on PA; the call for G2 below
    // ends at PA and does.
    Integration(w, *this, "Critical_Flux_calc", kCriticalIntegrationSite, POUT, 1.0, GC, PVC_CRIT, SIGMA_STAR_CRIT);
    w.Group(47);
    constexpr int kIntegrationSite = 148396824;
    Integration(w, *this, "Flux_calc", kIntegrationSite, PA, 0.0, G2, PVC, SIGMA_STAR2);
    SeparatedFlow(w, *this, IntegratedAreaRatio(*this));
    w.Group(58);
    // The comparison is strict, so POUT equal to P_CRIT takes the second branch. Both branches
    // define FLUX and CRITICAL_FLOW, which keeps the number of equations unchanged when the flow
    // switches.
    w.If(
        "LimitFlowBelowCritical", POUT < P_CRIT,
        [&] {
            w.Equation("EQL_Eqn70", FLUX, GC);
            w.Equation("EQL_Eqn71", -1.0 + CRITICAL_FLOW);
        },
        [&] {
            w.Equation("EQL_Eqn72", FLUX, G2);
            w.Equation("EQL_Eqn73", CRITICAL_FLOW);
        });
    // The fit's polymer links and the flash's share group 59 and are told apart by their equation
    // names.
    relief::FitPolymerLinks(w, 59, *this, {.ZMOM = "EQL_Eqn74", .SFLOW = "EQL_Eqn75", .SMOM = "EQL_Eqn76"});
    relief::FlashPolymerLinks(w, 59, *this, relief::ReferenceFlashes(*this),
                              {.ZMOM = "EQL_Eqn77", .SFLOW = "EQL_Eqn78", .SMOM = "EQL_Eqn79"},
                              {.ZMOM = "EQL_Eqn80", .SFLOW = "EQL_Eqn81", .SMOM = "EQL_Eqn82"});
}

KESTREL_GENERATED_DEFINITIONS(EQL_PSV_DIENER, EQL_GENERICMODEL, "Model PSV_DIENER\tV8.0")
KESTREL_EXPORT_TYPE(PSV_DIENER, EQL_PSV_DIENER)
KESTREL_HOLDERS(EQL_PSV_DIENER)
KESTREL_ARRAY(I, EQL_PSV_DIENER)
