/*
 * Computes the relief mass flux of a homogeneous equilibrium mixture by integrating a fitted
 * pressure-volume law. Equations ties the submodel FIT_SPECVOL to the inlet state and the
 * pressures, passes the fitted SIM_ALPHA, SIM_BETA and V_A to the Simpson routine and takes FLUX,
 * PVC and CRITICAL_FLOW from it. PVC is then the pressure of the chosen flash, whose vapour
 * fraction and weight give the quality X0A. ExecuteAssignments0 supplies the defaults and bounds
 * of the same members.
 */
#include "models/relief/psv_hems.h"

#include "frame/expr/tie.h"
#include "frame/model/assignment_helpers.h"
#include "models/relief/parts/volume_fit.h"
#include "procedures/valves.h"

using namespace kestrel::expr;
namespace relief = kestrel::relief;

namespace {

using Hems = EQL_PSV_HEMS;
using F2 = EQL_PROPS_FLASH2_ENTR;
using EF = EQL_PROPS_EFLASH;
using F3 = EQL_PROPS_FLASH3_ENTR;
using relief::Side;

// The statements of the flash triad: its index sets and its polymer switch.
constexpr relief::TriadStatements<Hems> kHemsFlashStatements[] = {
    {.triad = relief::ReferenceFlashes<Hems>,
     .sets = {.a2 = 9, .ea2 = 10, .a3 = 11},
     .polymer = {.a2 = {.POLYMER = 32, .SEGMENTS = 33}, .a3 = {.POLYMER = 34, .SEGMENTS = 35}}},
};

// The vena contracta: each flash of the triad at PVC, the inlet composition and the inlet entropy;
// the entropy tied after the vapour weight.
constexpr relief::FlashTie<F2, Hems> kHemsTwoPhaseTies[] = {
    {.group = 1, .name = "EQL_Eqn1", .flash = Side<&F2::T>, .holder = Side<&Hems::TA>},
    {.group = 2, .name = "EQL_Eqn2", .flash = Side<&F2::P>, .holder = Side<&Hems::PVC>},
    {.group = 3, .name = "EQL_Eqn3", .flash = Side<&F2::Z>, .holder = Side<&Hems::Z>},
    {.group = 4, .name = "EQL_Eqn4", .flash = Side<&F2::VF>, .holder = Side<&Hems::VFA>},
    {.group = 5, .name = "EQL_Eqn5", .flash = Side<&F2::MWV>, .holder = Side<&Hems::MWVA>},
    {.group = 6, .name = "EQL_Eqn6", .flash = Side<&F2::S>, .holder = Side<&Hems::S_IN>},
};
// The one table of the three with a generation tie, GEN to GENVC. Its other rows pair the same
// holder members as the two-phase table, so TA, VFA and MWVA mean the same whichever flash is in
// use.
constexpr relief::FlashTie<EF, Hems> kHemsTrueComponentTies[] = {
    {.group = 7, .name = "EQL_Eqn7", .flash = Side<&EF::T>, .holder = Side<&Hems::TA>},
    {.group = 8, .name = "EQL_Eqn8", .flash = Side<&EF::P>, .holder = Side<&Hems::PVC>},
    {.group = 9, .name = "EQL_Eqn9", .flash = Side<&EF::Z>, .holder = Side<&Hems::Z>},
    {.group = 10, .name = "EQL_Eqn10", .flash = Side<&EF::VF>, .holder = Side<&Hems::VFA>},
    {.group = 11, .name = "EQL_Eqn11", .flash = Side<&EF::MWV>, .holder = Side<&Hems::MWVA>},
    {.group = 12, .name = "EQL_Eqn12", .flash = Side<&EF::S>, .holder = Side<&Hems::S_IN>},
    {.group = 13, .name = "EQL_Eqn13", .flash = Side<&EF::GEN>, .holder = Side<&Hems::GENVC>},
};
// The two liquids of this flash need no ties, since X0A uses only the vapour's fraction and
// weight. Groups 14 to 19 end here and Equations goes on at 20, so a new row needs a free group
// and a free name.
constexpr relief::FlashTie<F3, Hems> kHemsThreePhaseTies[] = {
    {.group = 14, .name = "EQL_Eqn14", .flash = Side<&F3::T>, .holder = Side<&Hems::TA>},
    {.group = 15, .name = "EQL_Eqn15", .flash = Side<&F3::P>, .holder = Side<&Hems::PVC>},
    {.group = 16, .name = "EQL_Eqn16", .flash = Side<&F3::Z>, .holder = Side<&Hems::Z>},
    {.group = 17, .name = "EQL_Eqn17", .flash = Side<&F3::VF>, .holder = Side<&Hems::VFA>},
    {.group = 18, .name = "EQL_Eqn18", .flash = Side<&F3::MWV>, .holder = Side<&Hems::MWVA>},
    {.group = 19, .name = "EQL_Eqn19", .flash = Side<&F3::S>, .holder = Side<&Hems::S_IN>},
};

}  // namespace

// Statement numbers must stay unique across the whole model: 9 to 14 go to the flash sets and
// energy units, 15 to 31 to this lambda and 32 to 35 to the polymer switch in the table above.
int EQL_PSV_HEMS::ExecuteAssignments0(int level, int source, int /*status*/) {
    const auto statements = [&](const kestrel::Assignments& assign) {
        EQL_COMPONENTLISTNAME& components = *ComponentList();
        kestrel::EqualFractions(assign, Z, components, 15);
        assign(G2.LOWER(), 0, 16);
        assign(GC.LOWER(), 0, 17);
        kestrel::TemperatureRange(assign, *this, TA, {.upper = 18, .lower = 19});
        assign(TRUECOMPS, "No", 20);
        // Only the true-component ties reach GENVC. With either other flash no equation here sets
        // it, so it starts from zero generation.
        for (const char* c : Each(components)) assign(GENVC(c), 0.0, 21);
        kestrel::EqualFractions(assign, ZIN, components, 22);
        relief::SetUpTrueComponentFlash(assign, *this, relief::ReferenceFlashes(*this),
                                        {.VALIDPHASES = 23, .CHEMISTRY = 24, .APPARENTIN = 25});
        relief::HandChemistryToFit(assign, *this, {.TRUECOMPS = 26, .CHEMISTRYNAME = 27, .VALIDPHASES = 28});
        assign(POLYMERPROP, "No", 29);
        relief::HandPolymerToFit(assign, *this, {.POLYMERPROP = 30, .SEGMENTS = 31});
    };
    return relief::ReferenceFlashAssignments(
        *this, level, source, {.triads = kHemsFlashStatements, .energyUnits = {.GJ_TO_MJ = 12, .MJ_TO_J = 13, .KJ_TO_J = 14}}, statements);
}

void EQL_PSV_HEMS::Equations(Walk& w) {
    const relief::FlashChoice o = relief::FlashChoice::Of(*this);
    relief::TieFlashes(w, *this, o, relief::ReferenceFlashes(*this),
                       {.twoPhase = kHemsTwoPhaseTies, .trueComponent = kHemsTrueComponentTies, .threePhase = kHemsThreePhaseTies});
    // The fit: its results, the inlet state, the path's data.
    const Tie tie(w, FIT_SPECVOL, *this);
    // At p = P1 the fitted law gives V_A itself. With SIM_ALPHA = 1 and SIM_BETA = 1, a pressure
    // of P1 / 2 gives V_A (1 + (2 - 1)) = 2 V_A.
    tie(20, "EQL_Eqn20", FIT_SPECVOL.SIM_ALPHA, SIM_ALPHA);
    tie(21, "EQL_Eqn21", FIT_SPECVOL.SIM_BETA, SIM_BETA);
    tie(22, "EQL_Eqn22", FIT_SPECVOL.V_A, V_A);
    tie(23, "EQL_Eqn23", FIT_SPECVOL.P1, P1);
    // One group number covers five equation names here, EQL_Eqn24 to EQL_Eqn28. From the next tie
    // on, the group therefore trails the name by four, as in 25 with EQL_Eqn29.
    relief::FitInlet(w, *this, 24, {.FIN = "EQL_Eqn24", .S_INO = "EQL_Eqn25", .ZIN = "EQL_Eqn26", .S_IN = "EQL_Eqn27", .Z = "EQL_Eqn28"});
    tie(25, "EQL_Eqn29", FIT_SPECVOL.VFACTOR, VFACTOR);
    tie(26, "EQL_Eqn30", FIT_SPECVOL.MW, MW);
    tie(27, "EQL_Eqn31", FIT_SPECVOL.P, P);
    tie(28, "EQL_Eqn32", FIT_SPECVOL.POUT, POUT);
    relief::FitPhaseFactors(w, *this, 29, {.LFACTOR = "EQL_Eqn33", .L1FACTOR = "EQL_Eqn34", .L2FACTOR = "EQL_Eqn35"});
    // The integration down the fitted law.
    w.Group(30);
    constexpr int kIntegrationSite = 148383128;
    // The arguments go in by position, so their order is part of the contract: P and P1 are both
    // pressures, and nothing here would show them swapped. TA, VFA and MWVA are not among them, so
    // the flash at PVC follows from the integration and does not feed back into it.
    w.Call<EQLProc_PSIMPSON_INTEGRATION>(
        "simp_int_call", kIntegrationSite, 0,
        [&](auto& b) {
            b.Argument(P);
            b.Argument(P1);
            b.Argument(POUT);
            b.Argument(V_A);
            b.Argument(SIM_ALPHA);
            b.Argument(SIM_BETA);
            b.Argument(INTEGRATION_POINTS);
            b.Argument(FLUX);
            b.Argument(PVC);
            b.Argument(CRITICAL_FLOW);
        },
        0);
    w.Group(31);
    // Turns the mole fraction of vapour into a mass fraction. With VFA = 0.5, MWVA = 20 and MW =
    // 40 the quality is 0.25; without vapour it is 0.
    w.Equation("EQL_Eqn37", X0A, VFA * MWVA / MW);
    // The fit's polymer links and the flash's share group 32, so their equations are told apart by
    // name alone.
    relief::FitPolymerLinks(w, 32, *this, {.ZMOM = "EQL_Eqn38", .SFLOW = "EQL_Eqn39", .SMOM = "EQL_Eqn40"});
    relief::FlashPolymerLinks(w, 32, *this, relief::ReferenceFlashes(*this),
                              {.ZMOM = "EQL_Eqn41", .SFLOW = "EQL_Eqn42", .SMOM = "EQL_Eqn43"},
                              {.ZMOM = "EQL_Eqn44", .SFLOW = "EQL_Eqn45", .SMOM = "EQL_Eqn46"});
}

KESTREL_GENERATED_DEFINITIONS(EQL_PSV_HEMS, EQL_GENERICMODEL, "Model PSV_HEMS\tV8.0")
KESTREL_EXPORT_TYPE(PSV_HEMS, EQL_PSV_HEMS)
KESTREL_HOLDERS(EQL_PSV_HEMS)
KESTREL_ARRAY(I, EQL_PSV_HEMS)
