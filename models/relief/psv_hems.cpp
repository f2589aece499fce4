#include "models/relief/psv_hems.h"

#include "frame/expr/tie.h"
#include "frame/model/assignment_helpers.h"
#include "frame/model/submodels.h"
#include "models/relief/parts/volume_fit.h"
#include "procedures/valves.h"

using namespace kestrel::expr;
namespace relief = kestrel::relief;
using kestrel::WithElement1;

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
    const relief::FlashChoice o = relief::FlashChoice::Of(*this);
    // The vena contracta: the inlet state flashed at PVC; the entropy tied after the vapour weight.
    WithElement1(ENTR_A2, EQL_ENTR_A2_SET1, o.TwoPhase(), [&](EQL_PROPS_FLASH2_ENTR& f) {
        const Tie tie(w, f, *this);
        tie(1, "EQL_Eqn1", f.T, TA);
        tie(2, "EQL_Eqn2", f.P, PVC);
        tie.Each(3, "EQL_Eqn3", f.Z, Z);
        tie(4, "EQL_Eqn4", f.VF, VFA);
        tie(5, "EQL_Eqn5", f.MWV, MWVA);
        tie(6, "EQL_Eqn6", f.S, S_IN);
    });
    WithElement1(ENTR_EA2, EQL_ENTR_EA2_SET1, o.TrueComponent(), [&](EQL_PROPS_EFLASH& f) {
        const Tie tie(w, f, *this);
        tie(7, "EQL_Eqn7", f.T, TA);
        tie(8, "EQL_Eqn8", f.P, PVC);
        tie.Each(9, "EQL_Eqn9", f.Z, Z);
        tie(10, "EQL_Eqn10", f.VF, VFA);
        tie(11, "EQL_Eqn11", f.MWV, MWVA);
        tie(12, "EQL_Eqn12", f.S, S_IN);
        tie.Each(13, "EQL_Eqn13", f.GEN, GENVC);
    });
    WithElement1(ENTR_A3, EQL_ENTR_A3_SET1, o.ThreePhase(), [&](EQL_PROPS_FLASH3_ENTR& f) {
        const Tie tie(w, f, *this);
        tie(14, "EQL_Eqn14", f.T, TA);
        tie(15, "EQL_Eqn15", f.P, PVC);
        tie.Each(16, "EQL_Eqn16", f.Z, Z);
        tie(17, "EQL_Eqn17", f.VF, VFA);
        tie(18, "EQL_Eqn18", f.MWV, MWVA);
        tie(19, "EQL_Eqn19", f.S, S_IN);
    });
    // The fit: its results, the inlet state, the path's data.
    const Tie tie(w, FIT_SPECVOL, *this);
    tie(20, "EQL_Eqn20", FIT_SPECVOL.SIM_ALPHA, SIM_ALPHA);
    tie(21, "EQL_Eqn21", FIT_SPECVOL.SIM_BETA, SIM_BETA);
    tie(22, "EQL_Eqn22", FIT_SPECVOL.V_A, V_A);
    tie(23, "EQL_Eqn23", FIT_SPECVOL.P1, P1);
    relief::FitInlet(w, *this, 24, {.FIN = "EQL_Eqn24", .S_INO = "EQL_Eqn25", .ZIN = "EQL_Eqn26", .S_IN = "EQL_Eqn27", .Z = "EQL_Eqn28"});
    tie(25, "EQL_Eqn29", FIT_SPECVOL.VFACTOR, VFACTOR);
    tie(26, "EQL_Eqn30", FIT_SPECVOL.MW, MW);
    tie(27, "EQL_Eqn31", FIT_SPECVOL.P, P);
    tie(28, "EQL_Eqn32", FIT_SPECVOL.POUT, POUT);
    relief::FitPhaseFactors(w, *this, 29, {.LFACTOR = "EQL_Eqn33", .L1FACTOR = "EQL_Eqn34", .L2FACTOR = "EQL_Eqn35"});
    // The integration down the fitted law.
    w.Group(30);
    constexpr int kIntegrationSite = 148383128;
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
    w.Equation("EQL_Eqn37", X0A, VFA * MWVA / MW);
    relief::FitPolymerLinks(w, 32, *this, {.ZMOM = "EQL_Eqn38", .SFLOW = "EQL_Eqn39", .SMOM = "EQL_Eqn40"});
    relief::FlashPolymerLinks(w, 32, *this, flashes, {.ZMOM = "EQL_Eqn41", .SFLOW = "EQL_Eqn42", .SMOM = "EQL_Eqn43"},
                              {.ZMOM = "EQL_Eqn44", .SFLOW = "EQL_Eqn45", .SMOM = "EQL_Eqn46"});
}

KESTREL_GENERATED_DEFINITIONS(EQL_PSV_HEMS, EQL_GENERICMODEL, "Model PSV_HEMS\tV8.0")
KESTREL_EXPORT_TYPE(PSV_HEMS, EQL_PSV_HEMS)
KESTREL_HOLDERS(EQL_PSV_HEMS)
KESTREL_ARRAY(I, EQL_PSV_HEMS)
