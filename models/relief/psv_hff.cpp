#include "models/relief/psv_hff.h"

#include "frame/expr/tie.h"
#include "frame/model/assignment_helpers.h"
#include "frame/model/submodels.h"

using namespace kestrel::expr;
using namespace kestrel::spec;
using kestrel::WithElement1;
namespace relief = kestrel::relief;

EQL_INITMETHODS_PSV_HFF::EQL_INITMETHODS_PSV_HFF(bool init) : OptionType(init) {}
EQL_INITMETHODS_PSV_HFF::~EQL_INITMETHODS_PSV_HFF() = default;

namespace {

auto Flashes(EQL_PSV_HFF& m) {
    return relief::FlashTriad{.a2 = m.ENTR_A2,
                              .a2Set = m.EQL_ENTR_A2_SET1,
                              .ea2 = m.ENTR_EA2,
                              .ea2Set = m.EQL_ENTR_EA2_SET1,
                              .a3 = m.ENTR_A3,
                              .a3Set = m.EQL_ENTR_A3_SET1};
}

bool Stage1(EQL_PSV_HFF& m) { return kestrel::Choose(m.INITIALIZE, relief::kStartTexts, relief::Start::Other) == relief::Start::Stage1; }

}  // namespace

int EQL_PSV_HFF::ExecuteAssignments0(int level, int source, int status) {
    status = EQL_GENERICMODEL::ExecuteAssignments(level - 1, source);
    const kestrel::Assignments assign(level, source);
    const auto flashes = Flashes(*this);
    AssignGlobals(assign);
    relief::InitialiseFlashSets(assign, *this, flashes, 0, {.a2 = 9, .ea2 = 10, .a3 = 11});
    relief::AssignEnergyUnits(assign, relief::EnergyUnits::Of(*this), {.GJ_TO_MJ = 12, .MJ_TO_J = 13, .KJ_TO_J = 14});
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
    assign(ETA_CRIT, 1.0, 25);
    assign(ETA_CRIT.LOWER(), 1e-08, 26);
    kestrel::TemperatureRange(assign, *this, TA, {.upper = 27, .lower = 28});
    for (const char* c : Each(components)) assign(GENVC(c), 0.0, 29);
    assign(TRUECOMPS, "No", 30);
    relief::SetUpTrueComponentFlash(assign, *this, flashes, {.VALIDPHASES = 31, .CHEMISTRY = 32, .APPARENTIN = 33});
    assign(V_L0, 1.0 / (MWL.Real() * RHOL.Real()), 34);
    assign(V_V0, 1.0 / (MWV.Real() * RHOV.Real()), 35);
    assign(X0, VF.Real() * MWV.Real() / MW.Real(), 36);
    // The entropy difference per unit mass, as the equation "EQL_Eqn64" forms it.
    assign(DS0, SV0.Real() / MWV.Real() - SL0.Real() / MWL.Real(), 37);
    if (Stage1(*this)) {
        assign(G2.SPEC(), Fixed, 38);
        assign(GC.SPEC(), Fixed, 39);
    } else {
        assign(G2.SPEC(), Free, 40);
        assign(GC.SPEC(), Free, 41);
    }
    relief::SwitchFlashOnPolymer(assign, *this, flashes, {.a2 = {.POLYMER = 42, .SEGMENTS = 43}, .a3 = {.POLYMER = 44, .SEGMENTS = 45}});
    relief::InitialiseFlashSets(assign, *this, flashes, 1, {.a2 = 9, .ea2 = 10, .a3 = 11});
    return status;
}

void EQL_PSV_HFF::Equations(Walk& w) {
    const auto flashes = Flashes(*this);
    const relief::FlashChoice c = relief::FlashChoice::Of(*this);
    const relief::MethodOptions o = relief::MethodOptions::Of(relief::OptionMembers::Of(*this));
    const relief::LiquidHeatCapacities cp = relief::LiquidHeatCapacities::Of(*this);
    const relief::LiquidCompositions x = relief::LiquidCompositions::Of(*this);
    EQL_COMPONENTLISTNAME& components = *ComponentList();
    const relief::LiquidInlet inlet{.components = components, .T = T, .P = P, .BETA = BETA, .x = x, .cp = cp};
    WithElement1(ENTR_A2, EQL_ENTR_A2_SET1, c.TwoPhase(), [&](EQL_PROPS_FLASH2_ENTR& f) {
        const Tie tie(w, f, *this);
        tie(1, "EQL_Eqn1", f.T, TA);
        tie(2, "EQL_Eqn2", f.P, PA);
        tie.Each(3, "EQL_Eqn3", f.Z, Z);
        tie(4, "EQL_Eqn4", f.VF, VFA);
        tie(5, "EQL_Eqn5", f.LF, LFA);
        tie(6, "EQL_Eqn6", f.S, S_IN);
        tie(7, "EQL_Eqn7", f.SL, SLA);
        tie(8, "EQL_Eqn8", f.SV, SVA);
        tie(9, "EQL_Eqn9", f.RHOV, RHOVA);
        tie(10, "EQL_Eqn10", f.RHOL, RHOLA);
        tie(11, "EQL_Eqn11", f.MWV, MWVA);
        tie(12, "EQL_Eqn12", f.MWL, MWLA);
    });
    WithElement1(ENTR_EA2, EQL_ENTR_EA2_SET1, c.TrueComponent(), [&](EQL_PROPS_EFLASH& f) {
        const Tie tie(w, f, *this);
        tie(13, "EQL_Eqn13", f.T, TA);
        tie(14, "EQL_Eqn14", f.P, PA);
        tie.Each(15, "EQL_Eqn15", f.Z, Z);
        tie(16, "EQL_Eqn16", f.VF, VFA);
        tie(17, "EQL_Eqn17", f.LF, LFA);
        tie(18, "EQL_Eqn18", f.S, S_IN);
        tie(19, "EQL_Eqn19", f.SL, SLA);
        tie(20, "EQL_Eqn20", f.SV, SVA);
        tie(21, "EQL_Eqn21", f.RHOV, RHOVA);
        tie(22, "EQL_Eqn22", f.RHOL, RHOLA);
        tie(23, "EQL_Eqn23", f.MWV, MWVA);
        tie(24, "EQL_Eqn24", f.MWL, MWLA);
        tie.Each(25, "EQL_Eqn25", f.GEN, GENVC);
    });
    WithElement1(ENTR_A3, EQL_ENTR_A3_SET1, c.ThreePhase(), [&](EQL_PROPS_FLASH3_ENTR& f) {
        const Tie tie(w, f, *this);
        tie(26, "EQL_Eqn26", f.T, TA);
        tie(27, "EQL_Eqn27", f.P, PA);
        tie.Each(28, "EQL_Eqn28", f.Z, Z);
        tie(29, "EQL_Eqn29", f.VF, VFA);
        tie(30, "EQL_Eqn30", f.LF1, LF1A);
        tie(31, "EQL_Eqn31", f.LF2, LF2A);
        tie(32, "EQL_Eqn32", f.S, S_IN);
        tie(33, "EQL_Eqn33", f.SL1, SL1A);
        tie(34, "EQL_Eqn34", f.SL2, SL2A);
        tie(35, "EQL_Eqn35", f.SV, SVA);
        tie(36, "EQL_Eqn36", f.RHOV, RHOVA);
        tie(37, "EQL_Eqn37", f.RHOL1, RHOL1A);
        tie(38, "EQL_Eqn38", f.RHOL2, RHOL2A);
        tie(39, "EQL_Eqn39", f.MWV, MWVA);
        tie(40, "EQL_Eqn40", f.MWL1, MWL1A);
        tie(41, "EQL_Eqn41", f.MWL2, MWL2A);
    });
    w.Group(42);
    if (c.ThreePhase()) {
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
    w.Equation("InletVolumeFraction", E0 * (X0 * V_V0 + (1 - X0) * V_L0), X0 * V_V0);
    w.Group(52);
    w.Equation("SpecificVolume_liq_a", -1.0 + V_LA * RHOLA * MWLA);
    w.Group(53);
    w.Equation("SpecificVolume_vap_a", -1.0 + V_VA * RHOVA * MWVA);
    w.Group(54);
    w.Equation("MassFraction_a", XA, VFA * MWVA / MW);
    // The vapour's heat capacity and the entropies per unit mass (the head comment).
    w.Group(55);
    w.Equation("n_calc", N * ((1 - XA) * CP_L0 / (CP_V / MWV) + XA / K), (1 - XA) * CP_L0 / (CP_V / MWV) + XA);
    w.Group(56);
    w.Equation("EQL_Eqn64", DS0 + (SL0 / MWL - SV0 / MWV));
    w.Group(57);
    w.Equation("psi_calc", PSI + ((CP_V / MWV) * ((1 / N - 1 / K) * (1e-05 + DS0)) / (1e-05 + Sqr(DS0)) - 1 / N));
    w.Group(58);
    w.Equation("eta_crit_calc1", Pow(ETA_CRIT, (-1.0 + K) / K) * (1 / Max(2 * (PSI * Sqr(EA)), 1e-07) + K / Max(-1.0 + K, 1e-05)),
               (1 - E0) / (E0 + *EPS) * (1 - ETA_CRIT) + K / Max(-1.0 + K, 1e-05));
    w.Group(59);
    w.Equation("SpecificVolume_a", V_A, V_V0 * Pow(ETA_CRIT, -1 / K));
    w.Group(60);
    w.Equation("VolumeFraction_a", EA * (X0 * V_A + (1 - X0) * V_LA), X0 * V_A);
    w.Group(61);
    w.Equation("eta_crit_calc2", ETA_CRIT, PA / P);
    w.Group(62);
    w.Equation("EQL_Eqn70", P_CRIT, PA);
    w.Group(63);
    w.Equation("v2_bar_calc", V2_BAR, (1 - X0) * V_L0 + X0 * V_V0 * Pow(ETA_A, -1 / K));
    w.Group(64);
    if (!Stage1(*this)) {
        w.Equation("Flux_calc", Sqr(G2) / *UCF3,
                   2 * P / Sqr(V2_BAR) *
                       ((1 - X0) * V_L0 * (1 - ETA_A) + X0 * V_V0 * (K / Max(-1.0 + K, 1e-05) * (1 - Pow(ETA_A, (-1.0 + K) / K)))));
        w.Equation("Critical_Flux_calc", Sqr(GC) / *UCF3, P_CRIT / (Max(X0, 0.0001) * (V_VA / N - (V_VA - V_LA) * (1 / N - PSI))));
    }
    w.Group(65);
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
    relief::FlashPolymerLinks(w, 66, *this, flashes, {.ZMOM = "EQL_Eqn78", .SFLOW = "EQL_Eqn79", .SMOM = "EQL_Eqn80"},
                              {.ZMOM = "EQL_Eqn82", .SFLOW = "EQL_Eqn83", .SMOM = "EQL_Eqn84"});
    constexpr int kPolymerLiquidCpSite = 148413976, kPolymerFirstLiquidCpSite = 148414488, kPolymerSecondLiquidCpSite = 148414616;
    relief::PolymerLiquidHeatCapacity(
        w, o, inlet, relief::PolymerAttributes::Of(*this),
        {.liquid = kPolymerLiquidCpSite, .first = kPolymerFirstLiquidCpSite, .second = kPolymerSecondLiquidCpSite});
}

KESTREL_GENERATED_DEFINITIONS(EQL_PSV_HFF, EQL_GENERICMODEL, "Model PSV_HFF\tV8.0")
KESTREL_EXPORT_TYPE(PSV_HFF, EQL_PSV_HFF)
KESTREL_HOLDERS(EQL_INITMETHODS_PSV_HFF)
KESTREL_HOLDERS(EQL_PSV_HFF)
KESTREL_ARRAY(I, EQL_PSV_HFF)
