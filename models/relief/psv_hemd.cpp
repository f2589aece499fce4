#include "models/relief/psv_hemd.h"

#include "frame/expr/tie.h"
#include "frame/model/assignment_helpers.h"
#include "frame/model/submodels.h"

using namespace kestrel::expr;
using namespace kestrel::spec;
using kestrel::WithElement1;
namespace relief = kestrel::relief;

EQL_INITMETHODS_PSV_HEMD::EQL_INITMETHODS_PSV_HEMD(bool init) : OptionType(init) {}
EQL_INITMETHODS_PSV_HEMD::~EQL_INITMETHODS_PSV_HEMD() = default;

namespace {

auto Flashes(EQL_PSV_HEMD& m) {
    return relief::FlashTriad{.a2 = m.ENTR_A2,
                              .a2Set = m.EQL_ENTR_A2_SET1,
                              .ea2 = m.ENTR_EA2,
                              .ea2Set = m.EQL_ENTR_EA2_SET1,
                              .a3 = m.ENTR_A3,
                              .a3Set = m.EQL_ENTR_A3_SET1};
}

bool Stage1(EQL_PSV_HEMD& m) { return kestrel::Choose(m.INITIALIZE, relief::kStartTexts, relief::Start::Other) == relief::Start::Stage1; }

}  // namespace

int EQL_PSV_HEMD::ExecuteAssignments0(int level, int source, int status) {
    status = EQL_GENERICMODEL::ExecuteAssignments(level - 1, source);
    const kestrel::Assignments assign(level, source);
    const auto flashes = Flashes(*this);
    AssignGlobals(assign);
    relief::InitialiseFlashSets(assign, *this, flashes, 0, {.a2 = 5, .ea2 = 6, .a3 = 7});
    relief::AssignEnergyUnits(assign, relief::EnergyUnits::Of(*this), {.GJ_TO_MJ = 8, .MJ_TO_J = 9, .KJ_TO_J = 10});
    kestrel::TemperatureRange(assign, *this, T, {.upper = 11, .lower = 12});
    EQL_COMPONENTLISTNAME& components = *ComponentList();
    kestrel::EqualFractions(assign, Z, components, 13);
    kestrel::EqualFractions(assign, X, components, 14);
    kestrel::EqualFractions(assign, X1, components, 15);
    kestrel::EqualFractions(assign, X2, components, 16);
    kestrel::EqualFractions(assign, Y, components, 17);
    assign(G2.LOWER(), 0, 18);
    assign(GC.LOWER(), 0, 19);
    assign(ETA_CRIT, 1.0, 20);
    assign(ETA_CRIT.LOWER(), 0.0001, 21);
    kestrel::TemperatureRange(assign, *this, TA, {.upper = 22, .lower = 23});
    for (const char* c : Each(components)) assign(GENVC(c), 0.0, 24);
    assign(TRUECOMPS, "No", 25);
    relief::SetUpTrueComponentFlash(assign, *this, flashes, {.VALIDPHASES = 26, .CHEMISTRY = 27, .APPARENTIN = 28});
    if (Stage1(*this)) {
        assign(G2.SPEC(), Fixed, 29);
        assign(GC.SPEC(), Fixed, 30);
    } else {
        assign(G2.SPEC(), Free, 31);
        assign(GC.SPEC(), Free, 32);
    }
    assign(POLYMERPROP, "No", 33);
    relief::SwitchFlashOnPolymer(assign, *this, flashes, {.a2 = {.POLYMER = 34, .SEGMENTS = 35}, .a3 = {.POLYMER = 36, .SEGMENTS = 37}});
    relief::InitialiseFlashSets(assign, *this, flashes, 1, {.a2 = 5, .ea2 = 6, .a3 = 7});
    return status;
}

void EQL_PSV_HEMD::Equations(Walk& w) {
    const auto flashes = Flashes(*this);
    const relief::FlashChoice o = relief::FlashChoice::Of(*this);
    w.Group(1);
    w.Equation("ReferencePressure", PA, P * HEM_ETA);
    WithElement1(ENTR_A2, EQL_ENTR_A2_SET1, o.TwoPhase(), [&](EQL_PROPS_FLASH2_ENTR& f) {
        const Tie tie(w, f, *this);
        tie(2, "EQL_Eqn2", f.T, TA);
        tie(3, "EQL_Eqn3", f.P, PA);
        tie.Each(4, "EQL_Eqn4", f.Z, Z);
        tie(5, "EQL_Eqn5", f.VF, VFA);
        tie(6, "EQL_Eqn6", f.LF, LFA);
        tie(7, "EQL_Eqn7", f.S, S_IN);
        tie(8, "EQL_Eqn8", f.RHOV, RHOVA);
        tie(9, "EQL_Eqn9", f.RHOL, RHOLA);
        tie(10, "EQL_Eqn10", f.MWV, MWVA);
        tie(11, "EQL_Eqn11", f.MWL, MWLA);
    });
    WithElement1(ENTR_EA2, EQL_ENTR_EA2_SET1, o.TrueComponent(), [&](EQL_PROPS_EFLASH& f) {
        const Tie tie(w, f, *this);
        tie(12, "EQL_Eqn12", f.T, TA);
        tie(13, "EQL_Eqn13", f.P, PA);
        tie.Each(14, "EQL_Eqn14", f.Z, Z);
        tie(15, "EQL_Eqn15", f.VF, VFA);
        tie(16, "EQL_Eqn16", f.LF, LFA);
        tie(17, "EQL_Eqn17", f.S, S_IN);
        tie(18, "EQL_Eqn18", f.RHOV, RHOVA);
        tie(19, "EQL_Eqn19", f.RHOL, RHOLA);
        tie(20, "EQL_Eqn20", f.MWV, MWVA);
        tie(21, "EQL_Eqn21", f.MWL, MWLA);
        tie.Each(22, "EQL_Eqn22", f.GEN, GENVC);
    });
    WithElement1(ENTR_A3, EQL_ENTR_A3_SET1, o.ThreePhase(), [&](EQL_PROPS_FLASH3_ENTR& f) {
        const Tie tie(w, f, *this);
        tie(23, "EQL_Eqn23", f.T, TA);
        tie(24, "EQL_Eqn24", f.P, PA);
        tie.Each(25, "EQL_Eqn25", f.Z, Z);
        tie(26, "EQL_Eqn26", f.VF, VFA);
        tie(27, "EQL_Eqn27", f.LF1, LF1A);
        tie(28, "EQL_Eqn28", f.LF2, LF2A);
        tie(29, "EQL_Eqn29", f.S, S_IN);
        tie(30, "EQL_Eqn30", f.RHOV, RHOVA);
        tie(31, "EQL_Eqn31", f.RHOL1, RHOL1A);
        tie(32, "EQL_Eqn32", f.RHOL2, RHOL2A);
        tie(33, "EQL_Eqn33", f.MWV, MWVA);
        tie(34, "EQL_Eqn34", f.MWL1, MWL1A);
        tie(35, "EQL_Eqn35", f.MWL2, MWL2A);
    });
    w.Group(36);
    if (o.ThreePhase()) {
        constexpr int kReferenceSplitSite = 148373336;
        relief::MixTwoLiquids(w, relief::ReferenceLiquids(*this),
                              {.fraction = "EQL_Eqn36", .split = "EQL_Eqn37", .splitSite = kReferenceSplitSite, .density = "EQL_Eqn38"});
        relief::ReferenceLiquidWeight(w, "EQL_Eqn39", *this);
    }
    w.Group(37);
    w.Equation("SpecificVolume_liq", -1.0 + V_L0 * RHOL * MWL);
    w.Group(38);
    w.Equation("SpecificVolume_vap", -1.0 + V_V0 * RHOV * MWV);
    w.Group(39);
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
    w.Equation("HEM_a_calc", HEM_A1 * V_0 * Max(*EPS, 1 - HEM_ETA), (V_A - V_0) * HEM_ETA);
    w.Group(46);
    w.Equation("EQL_Eqn49", HEM_A, Max(1e-05, HEM_A1));
    w.Group(47);
    w.Equation("eta_crit_calc", Sqr(ETA_CRIT * (1 + HEM_A * (1 - ETA_CRIT) / ETA_CRIT)),
               -2 * (HEM_A * (HEM_A * Ln(ETA_CRIT) + (-1.0 + HEM_A) * (1 - ETA_CRIT))));
    w.Group(48);
    w.Equation("EQL_Eqn51", P_CRIT, Max(1e-05, P * ETA_CRIT));
    w.Group(49);
    if (!Stage1(*this)) {
        w.Equation("Flux_calc", Sqr(G2) * V_0 * Sqr(1 + HEM_A * ((1 - ETA_A) + *EPS) / ETA_A) / *UCF3,
                   -2 * (P * (HEM_A * Ln(ETA_A) + (-1.0 + HEM_A) * (1 - ETA_A))));
        w.Equation("Critical_Flux_calc", Sqr(GC) * HEM_A * V_0 / *UCF3, P * Sqr(ETA_CRIT));
    }
    w.Group(50);
    w.If(
        "LimitFlowBelowCritical", ETA_CRIT < ETA_A,
        [&] {
            w.Equation("EQL_Eqn54", FLUX, G2);
            w.Equation("EQL_Eqn55", CRITICAL_FLOW);
        },
        [&] {
            w.Equation("EQL_Eqn56", FLUX, GC);
            w.Equation("EQL_Eqn57", -1.0 + CRITICAL_FLOW);
        });
    relief::FlashPolymerLinks(w, 51, *this, flashes, {.ZMOM = "EQL_Eqn58", .SFLOW = "EQL_Eqn59", .SMOM = "EQL_Eqn60"},
                              {.ZMOM = "EQL_Eqn61", .SFLOW = "EQL_Eqn62", .SMOM = "EQL_Eqn63"});
}

KESTREL_GENERATED_DEFINITIONS(EQL_PSV_HEMD, EQL_GENERICMODEL, "Model PSV_HEMD\tV8.0")
KESTREL_EXPORT_TYPE(PSV_HEMD, EQL_PSV_HEMD)
KESTREL_HOLDERS(EQL_INITMETHODS_PSV_HEMD)
KESTREL_HOLDERS(EQL_PSV_HEMD)
KESTREL_ARRAY(I, EQL_PSV_HEMD)
