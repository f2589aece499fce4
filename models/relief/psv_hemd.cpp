#include "models/relief/psv_hemd.h"

#include "frame/model/assignment_helpers.h"

using namespace kestrel::expr;
using namespace kestrel::spec;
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
    const relief::ReferenceState<EQL_PSV_HEMD> reference{.m = *this};
    const relief::FlashChoice o = relief::FlashChoice::Of(*this);
    w.Group(1);
    w.Equation("ReferencePressure", PA, P * HEM_ETA);
    relief::FlashTies(w, reference, flashes,
                      {.a2 = {.group = 2,
                              .T = "EQL_Eqn2",
                              .P = "EQL_Eqn3",
                              .Z = "EQL_Eqn4",
                              .VF = "EQL_Eqn5",
                              .LF = "EQL_Eqn6",
                              .S = "EQL_Eqn7",
                              .SL = nullptr,
                              .SV = nullptr,
                              .RHOV = "EQL_Eqn8",
                              .RHOL = "EQL_Eqn9",
                              .MWV = "EQL_Eqn10",
                              .MWL = "EQL_Eqn11"},
                       .ea2 = {.group = 12,
                               .T = "EQL_Eqn12",
                               .P = "EQL_Eqn13",
                               .Z = "EQL_Eqn14",
                               .VF = "EQL_Eqn15",
                               .LF = "EQL_Eqn16",
                               .S = "EQL_Eqn17",
                               .SL = nullptr,
                               .SV = nullptr,
                               .RHOV = "EQL_Eqn18",
                               .RHOL = "EQL_Eqn19",
                               .MWV = "EQL_Eqn20",
                               .MWL = "EQL_Eqn21",
                               .GEN = "EQL_Eqn22"},
                       .a3 = {.group = 23,
                              .T = "EQL_Eqn23",
                              .P = "EQL_Eqn24",
                              .Z = "EQL_Eqn25",
                              .VF = "EQL_Eqn26",
                              .LF1 = "EQL_Eqn27",
                              .LF2 = "EQL_Eqn28",
                              .S = "EQL_Eqn29",
                              .SL1 = nullptr,
                              .SL2 = nullptr,
                              .SV = nullptr,
                              .RHOV = "EQL_Eqn30",
                              .RHOL1 = "EQL_Eqn31",
                              .RHOL2 = "EQL_Eqn32",
                              .MWV = "EQL_Eqn33",
                              .MWL1 = "EQL_Eqn34",
                              .MWL2 = "EQL_Eqn35"}});
    w.Group(36);
    if (o.ThreePhase())
        relief::TwoLiquidTotals(w, reference,
                                {.fraction = "EQL_Eqn36",
                                 .split = "EQL_Eqn37",
                                 .splitSite = 148373336,
                                 .density = "EQL_Eqn38",
                                 .weight = "EQL_Eqn39",
                                 .entropy = nullptr});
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
    w.Group(51);
    relief::FlashPolymerLinks(w, *this, flashes, {.ZMOM = "EQL_Eqn58", .SFLOW = "EQL_Eqn59", .SMOM = "EQL_Eqn60"},
                              {.ZMOM = "EQL_Eqn61", .SFLOW = "EQL_Eqn62", .SMOM = "EQL_Eqn63"});
}

KESTREL_GENERATED_DEFINITIONS(EQL_PSV_HEMD, EQL_GENERICMODEL, "Model PSV_HEMD\tV8.0")
KESTREL_EXPORT_TYPE(PSV_HEMD, EQL_PSV_HEMD)
KESTREL_HOLDERS(EQL_INITMETHODS_PSV_HEMD)
KESTREL_HOLDERS(EQL_PSV_HEMD)
KESTREL_ARRAY(I, EQL_PSV_HEMD)
