/*
 * Computes the relief mass flux of a two-phase stream whose phase split is held at its inlet
 * value, choked or not. The equations form a loop: ETA_CRIT sets the throat pressure PA, the
 * chosen flash at PA and the inlet entropy gives the throat state, and that state enters N, PSI
 * and EA, which determine ETA_CRIT, so they must be solved together. The fluxes G2 and GC follow,
 * and a comparison of ETA_CRIT with ETA_A picks the one that becomes FLUX. ExecuteAssignments0
 * sets the starting values and fixes or frees G2 and GC on the same start option that Equations
 * tests.
 */
#include "models/relief/psv_hff.h"

#include "frame/model/assignment_helpers.h"

using namespace kestrel::expr;
using namespace kestrel::spec;
namespace relief = kestrel::relief;

EQL_INITMETHODS_PSV_HFF::EQL_INITMETHODS_PSV_HFF(bool init) : StartOptionType(init) {}
EQL_INITMETHODS_PSV_HFF::~EQL_INITMETHODS_PSV_HFF() = default;

namespace {

using Hff = EQL_PSV_HFF;
using F2 = EQL_PROPS_FLASH2_ENTR;
using EF = EQL_PROPS_EFLASH;
using F3 = EQL_PROPS_FLASH3_ENTR;
using relief::Side;

// The statements of the flash triad: its index sets and its polymer switch.
constexpr relief::TriadStatements<Hff> kHffFlashStatements[] = {
    {.triad = relief::ReferenceFlashes<Hff>,
     .sets = {.a2 = 9, .ea2 = 10, .a3 = 11},
     .polymer = {.a2 = {.POLYMER = 42, .SEGMENTS = 43}, .a3 = {.POLYMER = 44, .SEGMENTS = 45}}},
};

// The throat: each flash of the triad at PA, the inlet composition and the inlet entropy, with the
// phase entropies.
constexpr relief::FlashTie<F2, Hff> kHffTwoPhaseTies[] = {
    {.group = 1, .name = "EQL_Eqn1", .flash = Side<&F2::T>, .holder = Side<&Hff::TA>},
    {.group = 2, .name = "EQL_Eqn2", .flash = Side<&F2::P>, .holder = Side<&Hff::PA>},
    {.group = 3, .name = "EQL_Eqn3", .flash = Side<&F2::Z>, .holder = Side<&Hff::Z>},
    {.group = 4, .name = "EQL_Eqn4", .flash = Side<&F2::VF>, .holder = Side<&Hff::VFA>},
    {.group = 5, .name = "EQL_Eqn5", .flash = Side<&F2::LF>, .holder = Side<&Hff::LFA>},
    {.group = 6, .name = "EQL_Eqn6", .flash = Side<&F2::S>, .holder = Side<&Hff::S_IN>},
    {.group = 7, .name = "EQL_Eqn7", .flash = Side<&F2::SL>, .holder = Side<&Hff::SLA>},
    {.group = 8, .name = "EQL_Eqn8", .flash = Side<&F2::SV>, .holder = Side<&Hff::SVA>},
    {.group = 9, .name = "EQL_Eqn9", .flash = Side<&F2::RHOV>, .holder = Side<&Hff::RHOVA>},
    {.group = 10, .name = "EQL_Eqn10", .flash = Side<&F2::RHOL>, .holder = Side<&Hff::RHOLA>},
    {.group = 11, .name = "EQL_Eqn11", .flash = Side<&F2::MWV>, .holder = Side<&Hff::MWVA>},
    {.group = 12, .name = "EQL_Eqn12", .flash = Side<&F2::MWL>, .holder = Side<&Hff::MWLA>},
};
// Repeats the holder members of the two-phase table and adds GEN to GENVC, which the other two
// flashes leave at the zero assigned below.
constexpr relief::FlashTie<EF, Hff> kHffTrueComponentTies[] = {
    {.group = 13, .name = "EQL_Eqn13", .flash = Side<&EF::T>, .holder = Side<&Hff::TA>},
    {.group = 14, .name = "EQL_Eqn14", .flash = Side<&EF::P>, .holder = Side<&Hff::PA>},
    {.group = 15, .name = "EQL_Eqn15", .flash = Side<&EF::Z>, .holder = Side<&Hff::Z>},
    {.group = 16, .name = "EQL_Eqn16", .flash = Side<&EF::VF>, .holder = Side<&Hff::VFA>},
    {.group = 17, .name = "EQL_Eqn17", .flash = Side<&EF::LF>, .holder = Side<&Hff::LFA>},
    {.group = 18, .name = "EQL_Eqn18", .flash = Side<&EF::S>, .holder = Side<&Hff::S_IN>},
    {.group = 19, .name = "EQL_Eqn19", .flash = Side<&EF::SL>, .holder = Side<&Hff::SLA>},
    {.group = 20, .name = "EQL_Eqn20", .flash = Side<&EF::SV>, .holder = Side<&Hff::SVA>},
    {.group = 21, .name = "EQL_Eqn21", .flash = Side<&EF::RHOV>, .holder = Side<&Hff::RHOVA>},
    {.group = 22, .name = "EQL_Eqn22", .flash = Side<&EF::RHOL>, .holder = Side<&Hff::RHOLA>},
    {.group = 23, .name = "EQL_Eqn23", .flash = Side<&EF::MWV>, .holder = Side<&Hff::MWVA>},
    {.group = 24, .name = "EQL_Eqn24", .flash = Side<&EF::MWL>, .holder = Side<&Hff::MWLA>},
    {.group = 25, .name = "EQL_Eqn25", .flash = Side<&EF::GEN>, .holder = Side<&Hff::GENVC>},
};
// This flash reports two liquids, so LFA, SLA, RHOLA and MWLA have no tie here. The three-phase
// branch of Equations has to supply the combined liquid from the LF1A, LF2A and similar members
// tied below.
constexpr relief::FlashTie<F3, Hff> kHffThreePhaseTies[] = {
    {.group = 26, .name = "EQL_Eqn26", .flash = Side<&F3::T>, .holder = Side<&Hff::TA>},
    {.group = 27, .name = "EQL_Eqn27", .flash = Side<&F3::P>, .holder = Side<&Hff::PA>},
    {.group = 28, .name = "EQL_Eqn28", .flash = Side<&F3::Z>, .holder = Side<&Hff::Z>},
    {.group = 29, .name = "EQL_Eqn29", .flash = Side<&F3::VF>, .holder = Side<&Hff::VFA>},
    {.group = 30, .name = "EQL_Eqn30", .flash = Side<&F3::LF1>, .holder = Side<&Hff::LF1A>},
    {.group = 31, .name = "EQL_Eqn31", .flash = Side<&F3::LF2>, .holder = Side<&Hff::LF2A>},
    {.group = 32, .name = "EQL_Eqn32", .flash = Side<&F3::S>, .holder = Side<&Hff::S_IN>},
    {.group = 33, .name = "EQL_Eqn33", .flash = Side<&F3::SL1>, .holder = Side<&Hff::SL1A>},
    {.group = 34, .name = "EQL_Eqn34", .flash = Side<&F3::SL2>, .holder = Side<&Hff::SL2A>},
    {.group = 35, .name = "EQL_Eqn35", .flash = Side<&F3::SV>, .holder = Side<&Hff::SVA>},
    {.group = 36, .name = "EQL_Eqn36", .flash = Side<&F3::RHOV>, .holder = Side<&Hff::RHOVA>},
    {.group = 37, .name = "EQL_Eqn37", .flash = Side<&F3::RHOL1>, .holder = Side<&Hff::RHOL1A>},
    {.group = 38, .name = "EQL_Eqn38", .flash = Side<&F3::RHOL2>, .holder = Side<&Hff::RHOL2A>},
    {.group = 39, .name = "EQL_Eqn39", .flash = Side<&F3::MWV>, .holder = Side<&Hff::MWVA>},
    {.group = 40, .name = "EQL_Eqn40", .flash = Side<&F3::MWL1>, .holder = Side<&Hff::MWL1A>},
    {.group = 41, .name = "EQL_Eqn41", .flash = Side<&F3::MWL2>, .holder = Side<&Hff::MWL2A>},
};

}  // namespace

int EQL_PSV_HFF::ExecuteAssignments0(int level, int source, int /*status*/) {
    const auto statements = [&](const kestrel::Assignments& assign) {
        assign(POLYMERPROP, "No", 15);
        kestrel::TemperatureRange(assign, *this, T, {.upper = 16, .lower = 17});
        EQL_COMPONENTLISTNAME& components = *ComponentList();
        kestrel::EqualFractions(assign, Z, components, 18);
        kestrel::EqualFractions(assign, X, components, 19);
        kestrel::EqualFractions(assign, X1, components, 20);
        kestrel::EqualFractions(assign, X2, components, 21);
        kestrel::EqualFractions(assign, Y, components, 22);
        assign(G2.LOWER(), 0, 23);
        assign(GC.LOWER(), 0, 24);
        // Starts the loop with the throat at the inlet pressure, since PA = ETA_CRIT P.
        assign(ETA_CRIT, 1.0, 25);
        // ETA_CRIT is raised to the power -1 / K in the equation for V_A, which has no finite
        // value at zero. The bound keeps the base positive while the solver iterates.
        assign(ETA_CRIT.LOWER(), 1e-08, 26);
        kestrel::TemperatureRange(assign, *this, TA, {.upper = 27, .lower = 28});
        for (const char* c : Each(components)) assign(GENVC(c), 0.0, 29);
        assign(TRUECOMPS, "No", 30);
        relief::SetUpTrueComponentFlash(assign, *this, relief::ReferenceFlashes(*this),
                                        {.VALIDPHASES = 31, .CHEMISTRY = 32, .APPARENTIN = 33});
        // A molar density times a molar weight is a mass density: RHOL = 50 and MWL = 20 give
        // 1000, and so V_L0 = 0.001. The weights and densities must already hold nonzero values
        // when this runs.
        assign(V_L0, 1.0 / (MWL.Real() * RHOL.Real()), 34);
        assign(V_V0, 1.0 / (MWV.Real() * RHOV.Real()), 35);
        assign(X0, VF.Real() * MWV.Real() / MW.Real(), 36);
        // The entropy difference per unit mass, as the equation "EQL_Eqn64" forms it.
        assign(DS0, SV0.Real() / MWV.Real() - SL0.Real() / MWL.Real(), 37);
        // Fixing G2 and GC goes with leaving out their two equations in group 64. Both places must
        // test the same condition, or the counts of unknowns and equations no longer match.
        if (relief::StartsAtStage1(*this)) {
            assign(G2.SPEC(), Fixed, 38);
            assign(GC.SPEC(), Fixed, 39);
        } else {
            // Freed explicitly, so that a model fixed by an earlier Stage1 run gets both unknowns
            // back together with their equations.
            assign(G2.SPEC(), Free, 40);
            assign(GC.SPEC(), Free, 41);
        }
    };
    return relief::ReferenceFlashAssignments(
        *this, level, source, {.triads = kHffFlashStatements, .energyUnits = {.GJ_TO_MJ = 12, .MJ_TO_J = 13, .KJ_TO_J = 14}}, statements);
}

void EQL_PSV_HFF::Equations(Walk& w) {
    const relief::FlashChoice c = relief::FlashChoice::Of(*this);
    const relief::MethodOptions o = relief::MethodOptions::Of(relief::OptionMembers::Of(*this));
    const relief::LiquidHeatCapacities cp = relief::LiquidHeatCapacities::Of(*this);
    const relief::LiquidCompositions x = relief::LiquidCompositions::Of(*this);
    EQL_COMPONENTLISTNAME& components = *ComponentList();
    // Bundled once because the plain and the polymer liquid heat capacity calls both take it,
    // which keeps them at the same inlet state.
    const relief::LiquidInlet inlet{.components = components, .T = T, .P = P, .BETA = BETA, .x = x, .cp = cp};
    relief::TieFlashes(w, *this, c, relief::ReferenceFlashes(*this),
                       {.twoPhase = kHffTwoPhaseTies, .trueComponent = kHffTrueComponentTies, .threePhase = kHffThreePhaseTies});
    w.Group(42);
    // Group 42 is opened in either case and is left empty without a second liquid, so the numbers
    // after it do not move.
    if (c.ThreePhase()) {
        // BETA is a molar share, so it weights molar entropies directly. With BETA = 0.25, SL10 =
        // -100 and SL20 = -200, SL0 is -25 - 150 = -175.
        w.Equation("EQL_Eqn42", SL0, BETA * SL10 + (1 - BETA) * SL20);
        constexpr int kThroatSplitSite = 148409816;
        relief::MixTwoLiquids(w, relief::ReferenceLiquids(*this),
                              {.fraction = "EQL_Eqn43", .split = "EQL_Eqn44", .splitSite = kThroatSplitSite, .density = "EQL_Eqn45"});
        relief::ReferenceLiquidWeight(w, "EQL_Eqn46", *this);
        w.Equation("EQL_Eqn47", SLA, BETAA * SL1A + (1 - BETAA) * SL2A);
    }
    w.Group(43);
    constexpr int kVapourCpSite = 148410136;
    relief::HeatCapacityCall<EQLProc_PCP_MOL_VAP>(w, "VapHeatCapConP", kVapourCpSite, 1, components, T, P, Y, CP_V);
    w.Group(44);
    constexpr int kVapourCvSite = 148410264;
    // Taken at the same T, P and Y as CP_V, so that K is the ratio of two values at one state.
    // Both belong to the inlet, and K is used unchanged down to the throat and the exit.
    relief::HeatCapacityCall<EQLProc_PCV_MOL_VAP>(w, "VapHeatCapConV", kVapourCvSite, 1, components, T, P, Y, CV_V);
    w.Group(45);
    w.Equation("EQL_Eqn50", K, CP_V / CV_V);
    w.Group(46);
    constexpr int kLiquidCpSite = 148410584, kFirstLiquidCpSite = 148410840, kSecondLiquidCpSite = 148410968;
    relief::LiquidHeatCapacity(w, o, inlet, {.liquid = kLiquidCpSite, .first = kFirstLiquidCpSite, .second = kSecondLiquidCpSite});
    relief::InletVolumes(w, cp, {.V_L0 = V_L0, .V_V0 = V_V0, .RHOL = RHOL, .RHOV = RHOV, .MWL = MWL, .MWV = MWV},
                         {.massHeatCapacity = 47, .liquidVolume = 48, .vapourVolume = 49});
    w.Group(50);
    w.Equation("MassGasFraction", X0, VF * MWV / MW);
    w.Group(51);
    // Multiplied out so that the mixture volume is not a divisor. With X0 = 0.01, V_V0 = 0.5 and
    // V_L0 = 0.001 it reads E0 * 0.00599 = 0.005, so 1% vapour by mass fills about 83% of the
    // volume.
    w.Equation("InletVolumeFraction", E0 * (X0 * V_V0 + (1 - X0) * V_L0), X0 * V_V0);
    w.Group(52);
    // An equation given as a single expression sets that expression to zero, so V_LA = 1 / (RHOLA
    // MWLA) without a division by the density.
    w.Equation("SpecificVolume_liq_a", -1.0 + V_LA * RHOLA * MWLA);
    w.Group(53);
    w.Equation("SpecificVolume_vap_a", -1.0 + V_VA * RHOVA * MWVA);
    w.Group(54);
    w.Equation("MassFraction_a", XA, VFA * MWVA / MW);
    // The vapour's heat capacity and the entropies per unit mass (the head comment).
    w.Group(55);
    w.Equation("n_calc", N * ((1 - XA) * CP_L0 / (CP_V / MWV) + XA / K), (1 - XA) * CP_L0 / (CP_V / MWV) + XA);
    w.Group(56);
    // In the single-expression form this is DS0 = SV0 / MWV - SL0 / MWL, the value DS0 was started
    // from. Each entropy is divided by the weight of its own phase before the subtraction.
    w.Equation("EQL_Eqn64", DS0 + (SL0 / MWL - SV0 / MWV));
    w.Group(57);
    // The quotient of the two 1e-05 terms stands in for 1 / DS0. At DS0 = 5 it is 0.2 to six
    // decimals, while at DS0 = 0 it is 1 instead of infinite.
    w.Equation("psi_calc", PSI + ((CP_V / MWV) * ((1 / N - 1 / K) * (1e-05 + DS0)) / (1e-05 + Sqr(DS0)) - 1 / N));
    w.Group(58);
    // The floors keep the reciprocals finite when PSI or EA nears zero or K nears 1, and EPS does
    // so for an inlet without vapour. For an all-vapour case with E0 = EA = 1, K = 1.4 and PSI = 1
    // / 1.4, the brackets give ETA_CRIT^0.2857 * (0.7 + 3.5) = 3.5, so ETA_CRIT is about 0.528.
    w.Equation("eta_crit_calc1", Pow(ETA_CRIT, (-1.0 + K) / K) * (1 / Max(2 * (PSI * Sqr(EA)), 1e-07) + K / Max(-1.0 + K, 1e-05)),
               (1 - E0) / (E0 + *EPS) * (1 - ETA_CRIT) + K / Max(-1.0 + K, 1e-05));
    w.Group(59);
    // The vapour expands from the inlet along P v^K = constant. At K = 1.4 and ETA_CRIT = 0.528,
    // V_A is about 1.58 V_V0.
    w.Equation("SpecificVolume_a", V_A, V_V0 * Pow(ETA_CRIT, -1 / K));
    w.Group(60);
    // The phases are weighted by the inlet's X0 and not by the flash's XA, which is how the split
    // stays frozen. The flash's own quality acts only through N.
    w.Equation("VolumeFraction_a", EA * (X0 * V_A + (1 - X0) * V_LA), X0 * V_A);
    w.Group(61);
    // Closes the loop: PA is the pressure of the throat flash, and ETA_CRIT depends on that
    // flash's results.
    w.Equation("eta_crit_calc2", ETA_CRIT, PA / P);
    w.Group(62);
    w.Equation("EQL_Eqn70", P_CRIT, PA);
    w.Group(63);
    // The liquid keeps its inlet volume and only the vapour expands, here to the exit ratio ETA_A
    // rather than to the critical one.
    w.Equation("v2_bar_calc", V2_BAR, (1 - X0) * V_L0 + X0 * V_V0 * Pow(ETA_A, -1 / K));
    w.Group(64);
    if (!relief::StartsAtStage1(*this)) {
        // At ETA_A = 1 both terms vanish and G2 is zero. For an all-liquid inlet V2_BAR is V_L0,
        // and the right side reduces to the incompressible 2 P (1 - ETA_A) / V_L0.
        w.Equation("Flux_calc", Sqr(G2) / *UCF3,
                   2 * P / Sqr(V2_BAR) *
                       ((1 - X0) * V_L0 * (1 - ETA_A) + X0 * V_V0 * (K / Max(-1.0 + K, 1e-05) * (1 - Pow(ETA_A, (-1.0 + K) / K)))));
        // The floor on X0 keeps the divisor from vanishing with an all-liquid inlet. With X0 = 1,
        // N = K and PSI = 1 / K the second bracket is zero, leaving GC^2 = P_CRIT UCF3 K / V_VA.
        w.Equation("Critical_Flux_calc", Sqr(GC) / *UCF3, P_CRIT / (Max(X0, 0.0001) * (V_VA / N - (V_VA - V_LA) * (1 / N - PSI))));
    }
    w.Group(65);
    // With ETA_CRIT = 0.53, an exit ratio of 0.8 takes G2 and one of 0.3 takes GC; equal ratios
    // count as critical. Each branch writes two equations, so the size of the system does not
    // change when the solver switches.
    w.If(
        "LimitFlowBelowCritical", ETA_CRIT < ETA_A,
        [&] {
            w.Equation("EQL_Eqn74", FLUX, G2);
            w.Equation("EQL_Eqn75", CRITICAL_FLOW);
        },
        [&] {
            w.Equation("EQL_Eqn76", FLUX, GC);
            w.Equation("EQL_Eqn77", -1.0 + CRITICAL_FLOW);
        });
    w.Group(66);
    relief::FlashPolymerLinks(w, 66, *this, relief::ReferenceFlashes(*this),
                              {.ZMOM = "EQL_Eqn78", .SFLOW = "EQL_Eqn79", .SMOM = "EQL_Eqn80"},
                              {.ZMOM = "EQL_Eqn82", .SFLOW = "EQL_Eqn83", .SMOM = "EQL_Eqn84"});
    constexpr int kPolymerLiquidCpSite = 148413976, kPolymerFirstLiquidCpSite = 148414488, kPolymerSecondLiquidCpSite = 148414616;
    // Uses the same options and inlet as group 46 but its own site numbers, so that the two sets
    // of calls stay distinct.
    relief::PolymerLiquidHeatCapacity(
        w, o, inlet, relief::PolymerAttributes::Of(*this),
        {.liquid = kPolymerLiquidCpSite, .first = kPolymerFirstLiquidCpSite, .second = kPolymerSecondLiquidCpSite});
}

KESTREL_GENERATED_DEFINITIONS(EQL_PSV_HFF, EQL_GENERICMODEL, "Model PSV_HFF\tV8.0")
KESTREL_EXPORT_TYPE(PSV_HFF, EQL_PSV_HFF)
KESTREL_HOLDERS(EQL_INITMETHODS_PSV_HFF)
KESTREL_HOLDERS(EQL_PSV_HFF)
KESTREL_ARRAY(I, EQL_PSV_HFF)
