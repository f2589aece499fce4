/*
 * Builds the equations and start-up assignments for a homogeneous two-phase relief flux from just
 * two states, the inlet and one reference state at lower pressure. The volumes of the two states
 * give one expansion coefficient, which fixes the critical pressure ratio and both candidate
 * fluxes. The critical ratio is then compared with the exit ratio to choose the flux and set the
 * flag. The start option ties the two methods together: the assignments fix the fluxes in exactly
 * the case where the walk leaves out their equations.
 */
#include "models/relief/psv_hemd.h"

#include "frame/model/assignment_helpers.h"

using namespace kestrel::expr;
using namespace kestrel::spec;
namespace relief = kestrel::relief;

EQL_INITMETHODS_PSV_HEMD::EQL_INITMETHODS_PSV_HEMD(bool init) : StartOptionType(init) {}
// Defaulted here and not in the class, so the destructor of the exported type is compiled in this
// unit.
EQL_INITMETHODS_PSV_HEMD::~EQL_INITMETHODS_PSV_HEMD() = default;

namespace {

using Hemd = EQL_PSV_HEMD;
using F2 = EQL_PROPS_FLASH2_ENTR;
using EF = EQL_PROPS_EFLASH;
using F3 = EQL_PROPS_FLASH3_ENTR;
using relief::Side;

// The statements of the flash triad: its index sets and its polymer switch.
constexpr relief::TriadStatements<Hemd> kHemdFlashStatements[] = {
    {.triad = relief::ReferenceFlashes<Hemd>,
     .sets = {.a2 = 5, .ea2 = 6, .a3 = 7},
     .polymer = {.a2 = {.POLYMER = 34, .SEGMENTS = 35}, .a3 = {.POLYMER = 36, .SEGMENTS = 37}}},
};

// The reference state: each flash of the triad at PA, the inlet composition and the inlet entropy.
constexpr relief::FlashTie<F2, Hemd> kHemdTwoPhaseTies[] = {
    {.group = 2, .name = "EQL_Eqn2", .flash = Side<&F2::T>, .holder = Side<&Hemd::TA>},
    {.group = 3, .name = "EQL_Eqn3", .flash = Side<&F2::P>, .holder = Side<&Hemd::PA>},
    {.group = 4, .name = "EQL_Eqn4", .flash = Side<&F2::Z>, .holder = Side<&Hemd::Z>},
    {.group = 5, .name = "EQL_Eqn5", .flash = Side<&F2::VF>, .holder = Side<&Hemd::VFA>},
    {.group = 6, .name = "EQL_Eqn6", .flash = Side<&F2::LF>, .holder = Side<&Hemd::LFA>},
    {.group = 7, .name = "EQL_Eqn7", .flash = Side<&F2::S>, .holder = Side<&Hemd::S_IN>},
    {.group = 8, .name = "EQL_Eqn8", .flash = Side<&F2::RHOV>, .holder = Side<&Hemd::RHOVA>},
    {.group = 9, .name = "EQL_Eqn9", .flash = Side<&F2::RHOL>, .holder = Side<&Hemd::RHOLA>},
    {.group = 10, .name = "EQL_Eqn10", .flash = Side<&F2::MWV>, .holder = Side<&Hemd::MWVA>},
    {.group = 11, .name = "EQL_Eqn11", .flash = Side<&F2::MWL>, .holder = Side<&Hemd::MWLA>},
};
// Carries the extra GEN tie, which the other two flashes lack; the remaining ties fill the same
// reference variables as the two-phase table.
constexpr relief::FlashTie<EF, Hemd> kHemdTrueComponentTies[] = {
    {.group = 12, .name = "EQL_Eqn12", .flash = Side<&EF::T>, .holder = Side<&Hemd::TA>},
    {.group = 13, .name = "EQL_Eqn13", .flash = Side<&EF::P>, .holder = Side<&Hemd::PA>},
    {.group = 14, .name = "EQL_Eqn14", .flash = Side<&EF::Z>, .holder = Side<&Hemd::Z>},
    {.group = 15, .name = "EQL_Eqn15", .flash = Side<&EF::VF>, .holder = Side<&Hemd::VFA>},
    {.group = 16, .name = "EQL_Eqn16", .flash = Side<&EF::LF>, .holder = Side<&Hemd::LFA>},
    {.group = 17, .name = "EQL_Eqn17", .flash = Side<&EF::S>, .holder = Side<&Hemd::S_IN>},
    {.group = 18, .name = "EQL_Eqn18", .flash = Side<&EF::RHOV>, .holder = Side<&Hemd::RHOVA>},
    {.group = 19, .name = "EQL_Eqn19", .flash = Side<&EF::RHOL>, .holder = Side<&Hemd::RHOLA>},
    {.group = 20, .name = "EQL_Eqn20", .flash = Side<&EF::MWV>, .holder = Side<&Hemd::MWVA>},
    {.group = 21, .name = "EQL_Eqn21", .flash = Side<&EF::MWL>, .holder = Side<&Hemd::MWLA>},
    {.group = 22, .name = "EQL_Eqn22", .flash = Side<&EF::GEN>, .holder = Side<&Hemd::GENVC>},
};
// LFA, RHOLA and MWLA are absent because this flash gives each liquid separately. Group 36
// supplies the combined liquid that the volume and mass fraction equations read.
constexpr relief::FlashTie<F3, Hemd> kHemdThreePhaseTies[] = {
    {.group = 23, .name = "EQL_Eqn23", .flash = Side<&F3::T>, .holder = Side<&Hemd::TA>},
    {.group = 24, .name = "EQL_Eqn24", .flash = Side<&F3::P>, .holder = Side<&Hemd::PA>},
    {.group = 25, .name = "EQL_Eqn25", .flash = Side<&F3::Z>, .holder = Side<&Hemd::Z>},
    {.group = 26, .name = "EQL_Eqn26", .flash = Side<&F3::VF>, .holder = Side<&Hemd::VFA>},
    {.group = 27, .name = "EQL_Eqn27", .flash = Side<&F3::LF1>, .holder = Side<&Hemd::LF1A>},
    {.group = 28, .name = "EQL_Eqn28", .flash = Side<&F3::LF2>, .holder = Side<&Hemd::LF2A>},
    {.group = 29, .name = "EQL_Eqn29", .flash = Side<&F3::S>, .holder = Side<&Hemd::S_IN>},
    {.group = 30, .name = "EQL_Eqn30", .flash = Side<&F3::RHOV>, .holder = Side<&Hemd::RHOVA>},
    {.group = 31, .name = "EQL_Eqn31", .flash = Side<&F3::RHOL1>, .holder = Side<&Hemd::RHOL1A>},
    {.group = 32, .name = "EQL_Eqn32", .flash = Side<&F3::RHOL2>, .holder = Side<&Hemd::RHOL2A>},
    {.group = 33, .name = "EQL_Eqn33", .flash = Side<&F3::MWV>, .holder = Side<&Hemd::MWVA>},
    {.group = 34, .name = "EQL_Eqn34", .flash = Side<&F3::MWL1>, .holder = Side<&Hemd::MWL1A>},
    {.group = 35, .name = "EQL_Eqn35", .flash = Side<&F3::MWL2>, .holder = Side<&Hemd::MWL2A>},
};

}  // namespace

// Statement numbers run on across the file: 5 to 7 for the index sets, 8 to 10 for the energy
// units, 11 to 33 in the lambda and 34 to 37 for the polymer switch. The header's globals hold 1
// to 4.
int EQL_PSV_HEMD::ExecuteAssignments0(int level, int source, int /*status*/) {
    const auto statements = [&](const kestrel::Assignments& assign) {
        kestrel::TemperatureRange(assign, *this, T, {.upper = 11, .lower = 12});
        EQL_COMPONENTLISTNAME& components = *ComponentList();
        kestrel::EqualFractions(assign, Z, components, 13);
        kestrel::EqualFractions(assign, X, components, 14);
        kestrel::EqualFractions(assign, X1, components, 15);
        kestrel::EqualFractions(assign, X2, components, 16);
        kestrel::EqualFractions(assign, Y, components, 17);
        // The flux equations contain only the squares of G2 and GC, so a negative root would
        // satisfy them equally well; the zero bounds rule it out.
        assign(G2.LOWER(), 0, 18);
        assign(GC.LOWER(), 0, 19);
        assign(ETA_CRIT, 1.0, 20);
        // The critical-ratio equation takes the logarithm of ETA_CRIT and divides by it, so the
        // ratio has to stay above zero.
        assign(ETA_CRIT.LOWER(), 0.0001, 21);
        kestrel::TemperatureRange(assign, *this, TA, {.upper = 22, .lower = 23});
        for (const char* c : Each(components)) assign(GENVC(c), 0.0, 24);
        assign(TRUECOMPS, "No", 25);
        relief::SetUpTrueComponentFlash(assign, *this, relief::ReferenceFlashes(*this),
                                        {.VALIDPHASES = 26, .CHEMISTRY = 27, .APPARENTIN = 28});
        // Fixing two variables stands in for the two equations skipped in group 49 under the same
        // test. If the tests came to differ, the system would have two equations too many or too
        // few. The other branch frees the fluxes again when the option changes.
        if (relief::StartsAtStage1(*this)) {
            assign(G2.SPEC(), Fixed, 29);
            assign(GC.SPEC(), Fixed, 30);
        } else {
            assign(G2.SPEC(), Free, 31);
            assign(GC.SPEC(), Free, 32);
        }
        assign(POLYMERPROP, "No", 33);
    };
    return relief::ReferenceFlashAssignments(
        *this, level, source, {.triads = kHemdFlashStatements, .energyUnits = {.GJ_TO_MJ = 8, .MJ_TO_J = 9, .KJ_TO_J = 10}}, statements);
}

void EQL_PSV_HEMD::Equations(Walk& w) {
    const relief::FlashChoice o = relief::FlashChoice::Of(*this);
    w.Group(1);
    // With P = 10 bar and HEM_ETA = 0.9 the reference flash is made at 9 bar.
    w.Equation("ReferencePressure", PA, P * HEM_ETA);
    relief::TieFlashes(w, *this, o, relief::ReferenceFlashes(*this),
                       {.twoPhase = kHemdTwoPhaseTies, .trueComponent = kHemdTrueComponentTies, .threePhase = kHemdThreePhaseTies});
    w.Group(36);
    if (o.ThreePhase()) {
        constexpr int kReferenceSplitSite = 148373336;
        relief::MixTwoLiquids(w, relief::ReferenceLiquids(*this),
                              {.fraction = "EQL_Eqn36", .split = "EQL_Eqn37", .splitSite = kReferenceSplitSite, .density = "EQL_Eqn38"});
        relief::ReferenceLiquidWeight(w, "EQL_Eqn39", *this);
    }
    w.Group(37);
    // The volume equations are written as volume times mass density equals 1, which avoids a
    // division by the density.
    w.Equation("SpecificVolume_liq", -1.0 + V_L0 * RHOL * MWL);
    w.Group(38);
    w.Equation("SpecificVolume_vap", -1.0 + V_V0 * RHOV * MWV);
    w.Group(39);
    // Weights the phases by mass: equal mole fractions with MWV = 20 and MWL = 80 give 10 / (10 +
    // 40) = 0.2.
    w.Equation("MassFraction", X0, MWV * VF / (MWV * VF + MWL * LF));
    w.Group(40);
    w.Equation("SpecificVolume", V_0, X0 * V_V0 + (1 - X0) * V_L0);
    w.Group(41);
    w.Equation("SpecificVolume_liq_a", -1.0 + V_LA * RHOLA * MWLA);
    w.Group(42);
    w.Equation("SpecificVolume_vap_a", -1.0 + V_VA * RHOVA * MWVA);
    w.Group(43);
    w.Equation("MassFraction_a", XA, MWVA * VFA / (MWVA * VFA + MWLA * LFA));
    w.Group(44);
    w.Equation("SpecificVolume_a", V_A, XA * V_VA + (1 - XA) * V_LA);
    w.Group(45);
    // Multiplied out, so nothing is divided by V_0. With HEM_ETA = 0.9 and V_A = 1.2 V_0 the
    // coefficient is 0.2 * 0.9 / 0.1 = 1.8. The Max keeps the factor on HEM_A1 from vanishing as
    // HEM_ETA reaches 1, where the two states coincide.
    w.Equation("HEM_a_calc", HEM_A1 * V_0 * Max(*EPS, 1 - HEM_ETA), (V_A - V_0) * HEM_ETA);
    w.Group(46);
    // A fluid that does not expand gives HEM_A1 = 0, and GC would then drop out of its own
    // equation, which multiplies GC^2 by HEM_A. The floor prevents that.
    w.Equation("EQL_Eqn49", HEM_A, Max(1e-05, HEM_A1));
    w.Group(47);
    // For HEM_A = 1 this reduces to 1 = -2 ln(ETA_CRIT), so ETA_CRIT = exp(-0.5), about 0.607.
    w.Equation("eta_crit_calc", Sqr(ETA_CRIT * (1 + HEM_A * (1 - ETA_CRIT) / ETA_CRIT)),
               -2 * (HEM_A * (HEM_A * Ln(ETA_CRIT) + (-1.0 + HEM_A) * (1 - ETA_CRIT))));
    w.Group(48);
    w.Equation("EQL_Eqn51", P_CRIT, Max(1e-05, P * ETA_CRIT));
    w.Group(49);
    if (!relief::StartsAtStage1(*this)) {
        // For HEM_A = 1 and ETA_A = 0.8 the right side is 0.446 P and the squared factor 1.5625,
        // so G2^2 V_0 / UCF3 is about 0.286 P. The critical value is 0.368 P. At ETA_A = 1 the
        // right side is 0 and so is the flux.
        w.Equation("Flux_calc", Sqr(G2) * V_0 * Sqr(1 + HEM_A * ((1 - ETA_A) + *EPS) / ETA_A) / *UCF3,
                   -2 * (P * (HEM_A * Ln(ETA_A) + (-1.0 + HEM_A) * (1 - ETA_A))));
        w.Equation("Critical_Flux_calc", Sqr(GC) * HEM_A * V_0 / *UCF3, P * Sqr(ETA_CRIT));
    }
    w.Group(50);
    // Apart from EPS, G2 equals GC when ETA_A equals ETA_CRIT, so the flux does not jump at the
    // switch; only the flag does. Equality counts as critical.
    w.If(
        "LimitFlowBelowCritical", ETA_CRIT < ETA_A,
        [&] {
            w.Equation("EQL_Eqn54", FLUX, G2);
            // A single expression is set to zero, so the flag is 0 here and 1 in the other branch.
            w.Equation("EQL_Eqn55", CRITICAL_FLOW);
        },
        [&] {
            w.Equation("EQL_Eqn56", FLUX, GC);
            w.Equation("EQL_Eqn57", -1.0 + CRITICAL_FLOW);
        });
    // The links of both flash kinds go into group 51, with separate equation names for each.
    relief::FlashPolymerLinks(w, 51, *this, relief::ReferenceFlashes(*this),
                              {.ZMOM = "EQL_Eqn58", .SFLOW = "EQL_Eqn59", .SMOM = "EQL_Eqn60"},
                              {.ZMOM = "EQL_Eqn61", .SFLOW = "EQL_Eqn62", .SMOM = "EQL_Eqn63"});
}

KESTREL_GENERATED_DEFINITIONS(EQL_PSV_HEMD, EQL_GENERICMODEL, "Model PSV_HEMD\tV8.0")
KESTREL_EXPORT_TYPE(PSV_HEMD, EQL_PSV_HEMD)
KESTREL_HOLDERS(EQL_INITMETHODS_PSV_HEMD)
KESTREL_HOLDERS(EQL_PSV_HEMD)
KESTREL_ARRAY(I, EQL_PSV_HEMD)
