#include "models/relief/psv_hems.h"

#include "frame/model/assignment_helpers.h"
#include "models/relief/parts/volume_fit.h"
#include "procedures/valves.h"

using namespace kestrel::expr;
namespace relief = kestrel::relief;

namespace {

auto Flashes(EQL_PSV_HEMS& m) {
    return relief::FlashTriad{.a2 = m.ENTR_A2,
                              .a2Set = m.EQL_ENTR_A2_SET1,
                              .ea2 = m.ENTR_EA2,
                              .ea2Set = m.EQL_ENTR_EA2_SET1,
                              .a3 = m.ENTR_A3,
                              .a3Set = m.EQL_ENTR_A3_SET1};
}

}  // namespace

int EQL_PSV_HEMS::ExecuteAssignments0(int level, int source, int status) {
    status = EQL_GENERICMODEL::ExecuteAssignments(level - 1, source);
    const kestrel::Assignments assign(level, source);
    const auto flashes = Flashes(*this);
    AssignGlobals(assign);
    relief::InitialiseFlashSets(assign, *this, flashes, 0, {.a2 = 9, .ea2 = 10, .a3 = 11});
    relief::AssignEnergyUnits(assign, relief::EnergyUnits::Of(*this), {.GJ_TO_MJ = 12, .MJ_TO_J = 13, .KJ_TO_J = 14});
    EQL_COMPONENTLISTNAME& components = *ComponentList();
    kestrel::EqualFractions(assign, Z, components, 15);
    assign(G2.LOWER(), 0, 16);
    assign(GC.LOWER(), 0, 17);
    kestrel::TemperatureRange(assign, *this, TA, {.upper = 18, .lower = 19});
    assign(TRUECOMPS, "No", 20);
    for (const char* c : Each(components)) assign(GENVC(c), 0.0, 21);
    kestrel::EqualFractions(assign, ZIN, components, 22);
    relief::SetUpTrueComponentFlash(assign, *this, flashes, {.VALIDPHASES = 23, .CHEMISTRY = 24, .APPARENTIN = 25});
    relief::HandChemistryToFit(assign, *this, {.TRUECOMPS = 26, .CHEMISTRYNAME = 27, .VALIDPHASES = 28});
    assign(POLYMERPROP, "No", 29);
    relief::HandPolymerToFit(assign, *this, {.POLYMERPROP = 30, .SEGMENTS = 31});
    relief::SwitchFlashOnPolymer(assign, *this, flashes, {.a2 = {.POLYMER = 32, .SEGMENTS = 33}, .a3 = {.POLYMER = 34, .SEGMENTS = 35}});
    relief::InitialiseFlashSets(assign, *this, flashes, 1, {.a2 = 9, .ea2 = 10, .a3 = 11});
    return status;
}

void EQL_PSV_HEMS::Equations(Walk& w) {
    const auto flashes = Flashes(*this);
    // The vena contracta: the inlet state flashed at PVC; the entropy tied after the vapour weight.
    relief::TieChosenFlash(w, *this, {.T = &TA, .P = &PVC, .Z = &Z, .VF = &VFA, .S = &S_IN, .MWV = &MWVA, .GEN = &GENVC}, flashes,
                           {.a2 = {.group = 1,
                                   .T = "EQL_Eqn1",
                                   .P = "EQL_Eqn2",
                                   .Z = "EQL_Eqn3",
                                   .VF = "EQL_Eqn4",
                                   .LF = nullptr,
                                   .S = "EQL_Eqn6",
                                   .SL = nullptr,
                                   .SV = nullptr,
                                   .RHOV = nullptr,
                                   .RHOL = nullptr,
                                   .MWV = "EQL_Eqn5",
                                   .MWL = nullptr,
                                   .entropyLast = true},
                            .ea2 = {.group = 7,
                                    .T = "EQL_Eqn7",
                                    .P = "EQL_Eqn8",
                                    .Z = "EQL_Eqn9",
                                    .VF = "EQL_Eqn10",
                                    .LF = nullptr,
                                    .S = "EQL_Eqn12",
                                    .SL = nullptr,
                                    .SV = nullptr,
                                    .RHOV = nullptr,
                                    .RHOL = nullptr,
                                    .MWV = "EQL_Eqn11",
                                    .MWL = nullptr,
                                    .GEN = "EQL_Eqn13",
                                    .entropyLast = true},
                            .a3 = {.group = 14,
                                   .T = "EQL_Eqn14",
                                   .P = "EQL_Eqn15",
                                   .Z = "EQL_Eqn16",
                                   .VF = "EQL_Eqn17",
                                   .LF1 = nullptr,
                                   .LF2 = nullptr,
                                   .S = "EQL_Eqn19",
                                   .SL1 = nullptr,
                                   .SL2 = nullptr,
                                   .SV = nullptr,
                                   .RHOV = nullptr,
                                   .RHOL1 = nullptr,
                                   .RHOL2 = nullptr,
                                   .MWV = "EQL_Eqn18",
                                   .MWL1 = nullptr,
                                   .MWL2 = nullptr,
                                   .entropyLast = true}});
    // The fit: its results, the inlet state, the path's data.
    relief::FitResults(w, *this, P1,
                       {.group = 20, .SIM_ALPHA = "EQL_Eqn20", .SIM_BETA = "EQL_Eqn21", .V_A = "EQL_Eqn22", .P1 = "EQL_Eqn23"});
    relief::FitInlet(w, *this, 24, {.FIN = "EQL_Eqn24", .S_INO = "EQL_Eqn25", .ZIN = "EQL_Eqn26", .S_IN = "EQL_Eqn27", .Z = "EQL_Eqn28"});
    const Tie tie(w, FIT_SPECVOL, *this);
    tie(25, "EQL_Eqn29", FIT_SPECVOL.VFACTOR, VFACTOR);
    tie(26, "EQL_Eqn30", FIT_SPECVOL.MW, MW);
    tie(27, "EQL_Eqn31", FIT_SPECVOL.P, P);
    tie(28, "EQL_Eqn32", FIT_SPECVOL.POUT, POUT);
    relief::FitPhaseFactors(w, *this, 29, {.LFACTOR = "EQL_Eqn33", .L1FACTOR = "EQL_Eqn34", .L2FACTOR = "EQL_Eqn35"});
    // The integration down the fitted law.
    w.Group(30);
    w.Call<EQLProc_PSIMPSON_INTEGRATION>(
        "simp_int_call", 148383128, 0,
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
    w.Equation("EQL_Eqn37", X0A, VFA * MWVA / MW);
    w.Group(32);
    relief::FitPolymerLinks(w, *this, {.ZMOM = "EQL_Eqn38", .SFLOW = "EQL_Eqn39", .SMOM = "EQL_Eqn40"});
    relief::FlashPolymerLinks(w, *this, flashes, {.ZMOM = "EQL_Eqn41", .SFLOW = "EQL_Eqn42", .SMOM = "EQL_Eqn43"},
                              {.ZMOM = "EQL_Eqn44", .SFLOW = "EQL_Eqn45", .SMOM = "EQL_Eqn46"});
}

KESTREL_GENERATED_DEFINITIONS(EQL_PSV_HEMS, EQL_GENERICMODEL, "Model PSV_HEMS\tV8.0")
KESTREL_EXPORT_TYPE(PSV_HEMS, EQL_PSV_HEMS)
KESTREL_HOLDERS(EQL_PSV_HEMS)
KESTREL_ARRAY(I, EQL_PSV_HEMS)
