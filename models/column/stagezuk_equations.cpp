// The equation statements of the petroleum-column stage, in the order of its equation section: one
// walk for both passes (counting with incidence, and emission). Group k of a statement is the stored
// group base + k, k = 1 to 130; every block below sets the groups of its own statements, and the
// blocks run in the fixed order of the section:
//
//   1-24    links of the stage's flashes (equilibrium flash, free water, Murphree feed)
//   25-27   holdups, phase volumes, liquid mixing and mass fractions
//   28      component and energy balances (forward flow, reverse flow with or without feeds above)
//   29-42   thermal-efficiency bypass and the outlet vapour's property links
//   43-47   vapour outlet and reverse vapour flow
//   48-58   liquid outlet and the liquid thermal efficiency
//   59-79   component holdups, internal energy, pressures, tray-flooding links
//   80-96   flooding links and the stage's liquid holdup
//   97-98   tray and packing hydraulics
//   99-106  the vapour entering, for the hydraulics
//   107-108 heat transfer and heat loss to the environment
//   109-118 side draws, free-water draw and relief outlets
//   119-130 feed splitting, feed flashes and outlet mass flows
//
// Groups 1 to 24 are written; the blocks after them hold no statements yet.
#include "models/column/stagezuk.h"
#include "models/column/stagezuk_options.h"
#include "models/common/phases.h"

using namespace kestrel::expr;
using kestrel::Phases;
using kestrel::column::ThermalEfficiency;

namespace {

using Stage = EQL_STAGEZUK;

// The option holds `text`, compared without regard to case.
bool Is(const EQL_VarParamProp& option, const char* text) {
    const char* value = option.String();
    return value != nullptr && ZQValue::CompareCI(text, value) == 0;
}

// Element 1 of a flash array, described when the options select the flash and the assignments
// created it; not at all otherwise, so that no statement reaches a flash the configuration lacks
// (as with "Vapor-Liquid-Liquid", which selects none).
template <class Array, class Describe>
void WithFlash(Array& array, EQL_INTEGERSET& set, bool selected, Describe&& describe) {
    if (selected && In(1, set.Contents())) describe(array(1));
}

// ---- groups 1 to 24: flash links ----

// The equilibrium two-phase flash of a stage with a thermal efficiency (1 to 10).
void TwoPhaseEquilibrium(Walk& w, Stage& s, EQL_PROPS_FLASH2& f) {
    w.Group(1);
    w.Equation("EQL_Eqn1", f.T, s.T_EQ);
    w.Group(2);
    w.Equation("EQL_Eqn2", f.P, s.P);
    w.Group(3);
    for (auto c : Each(Intersect(*f.ComponentList(), *s.ComponentList()))) w.Equation("EQL_Eqn3", f.Y(c), s.Y_EQ(c));
    w.Group(4);
    for (auto c : Each(Intersect(*f.ComponentList(), *s.ComponentList()))) w.Equation("EQL_Eqn4", f.X(c), s.X_EQ(c));
    w.Group(5);
    w.Equation("EQL_Eqn5", f.HV, s.HV_EQ);
    w.Group(6);
    w.Equation("EQL_Eqn6", f.HL, s.HL_EQ);
    w.Group(7);
    w.Equation("EQL_Eqn7", f.LF, s.LF_EQ);
    w.Group(8);
    w.Equation("EQL_Eqn8", f.VF, s.VF_EQ);
    w.Group(9);
    w.Equation("EQL_Eqn9", f.MWV, s.MWV_EQ);
    w.Group(10);
    w.Equation("EQL_Eqn10", f.RHOV, s.RHOV_EQ);
}

// The equilibrium free-water flash of a stage with a thermal efficiency (11 to 22): the liquids
// are linked per phase, and the vapour's enthalpy not at all.
void FreeWaterEquilibrium(Walk& w, Stage& s, EQL_PROPS_FLASH2W& f) {
    w.Group(11);
    w.Equation("EQL_Eqn11", f.T, s.T_EQ);
    w.Group(12);
    w.Equation("EQL_Eqn12", f.P, s.P);
    w.Group(13);
    for (auto c : Each(Intersect(*f.ComponentList(), *s.ComponentList()))) w.Equation("EQL_Eqn13", f.Y(c), s.Y_EQ(c));
    w.Group(14);
    for (auto c : Each(Intersect(*f.ComponentList(), *s.ComponentList()))) w.Equation("EQL_Eqn14", f.X1(c), s.X1_EQ(c));
    w.Group(15);
    for (auto c : Each(Intersect(*f.ComponentList(), *s.ComponentList()))) w.Equation("EQL_Eqn15", f.X2(c), s.X2_EQ(c));
    w.Group(16);
    w.Equation("EQL_Eqn16", f.HL1, s.HL1_EQ);
    w.Group(17);
    w.Equation("EQL_Eqn17", f.HL2, s.HL2_EQ);
    w.Group(18);
    w.Equation("EQL_Eqn18", f.LF1, s.LF1_EQ);
    w.Group(19);
    w.Equation("EQL_Eqn19", f.LF2, s.LF2_EQ);
    w.Group(20);
    w.Equation("EQL_Eqn20", f.VF, s.VF_EQ);
    w.Group(21);
    w.Equation("EQL_Eqn21", f.MWV, s.MWV_EQ);
    w.Group(22);
    w.Equation("EQL_Eqn22", f.RHOV, s.RHOV_EQ);
}

// The composition of the vapour entering the stage, handed to the active flash for the Murphree
// efficiency (23): over the flash's components that the hydraulics vapour has.
template <class Flash, class Fractions>
void EnteringVapour(Walk& w, Stage& s, const char* name, Flash& f, Fractions& entering) {
    for (auto c : Each(Intersect(*f.ComponentList(), s.COMPJOLVA))) w.Equation(name, entering(c), s.Y_HYT(c));
}

// The liquid's mass and molar density and molecular weight from the active flash (24).
struct LiquidNames {
    const char* massDensity;
    const char* molarDensity;
    const char* molecularWeight;
};
struct LiquidLinks {
    EQL_VarParam& massDensity;
    EQL_VarParam& molarDensity;
    EQL_VarParam& molecularWeight;
};
void Liquid(Walk& w, const LiquidNames& n, const LiquidLinks& flash, const LiquidLinks& stage) {
    w.Equation(n.massDensity, flash.massDensity, stage.massDensity);
    w.Equation(n.molarDensity, flash.molarDensity, stage.molarDensity);
    w.Equation(n.molecularWeight, flash.molecularWeight, stage.molecularWeight);
}
// The same for the two liquids of a free-water flash, the mass densities first, then the molar
// densities, then the molecular weights, each liquid 1 before liquid 2.
struct TwoLiquidNames {
    const char* names[6];
};
void TwoLiquids(Walk& w, const TwoLiquidNames& n, const LiquidLinks& flash1, const LiquidLinks& flash2, const LiquidLinks& stage1,
                const LiquidLinks& stage2) {
    w.Equation(n.names[0], flash1.massDensity, stage1.massDensity);
    w.Equation(n.names[1], flash2.massDensity, stage2.massDensity);
    w.Equation(n.names[2], flash1.molarDensity, stage1.molarDensity);
    w.Equation(n.names[3], flash2.molarDensity, stage2.molarDensity);
    w.Equation(n.names[4], flash1.molecularWeight, stage1.molecularWeight);
    w.Equation(n.names[5], flash2.molecularWeight, stage2.molecularWeight);
}

void FlashLinks(Walk& w, Stage& s) {
    const Phases phases = kestrel::ChoosePhases(s.VALIDPHASES);
    const bool twoPhase = phases == Phases::VaporLiquid;
    const bool freeWater = phases == Phases::VaporLiquidFreeWater;
    const bool atEquilibrium = kestrel::column::ChooseThermalEfficiency(s.THERMALEFFTYPE) == ThermalEfficiency::None;

    WithFlash(s.PFLASH2EQ, s.EQL_PFLASH2EQ_SET1, twoPhase && !atEquilibrium, [&](EQL_PROPS_FLASH2& f) { TwoPhaseEquilibrium(w, s, f); });
    WithFlash(s.PFLASH2WEQ, s.EQL_PFLASH2WEQ_SET1, freeWater && !atEquilibrium,
              [&](EQL_PROPS_FLASH2W& f) { FreeWaterEquilibrium(w, s, f); });

    w.Group(23);
    if (Is(s.EFFTYPE, "Murphree")) {
        // Any phase set but the two-phase one is taken for free water; a flash that does not exist
        // gets no link.
        if (twoPhase && atEquilibrium)
            WithFlash(s.PFLASH2, s.EQL_PFLASH2_SET1, true, [&](EQL_PROPS_FLASH2_EXT& f) { EnteringVapour(w, s, "EQL_Eqn23", f, f.Z); });
        else if (twoPhase)
            WithFlash(s.PFLASH2EQ, s.EQL_PFLASH2EQ_SET1, true, [&](EQL_PROPS_FLASH2& f) { EnteringVapour(w, s, "EQL_Eqn24", f, f.YIN); });
        else if (atEquilibrium)
            WithFlash(s.PFLASH2W, s.EQL_PFLASH2W_SET1, true, [&](EQL_PROPS_FLASH2W_EXT& f) { EnteringVapour(w, s, "EQL_Eqn25", f, f.Z); });
        else
            WithFlash(s.PFLASH2WEQ, s.EQL_PFLASH2WEQ_SET1, true,
                      [&](EQL_PROPS_FLASH2W& f) { EnteringVapour(w, s, "EQL_Eqn26", f, f.YIN); });
    }

    w.Group(24);
    if (atEquilibrium) {
        WithFlash(s.PFLASH2, s.EQL_PFLASH2_SET1, twoPhase, [&](EQL_PROPS_FLASH2_EXT& f) {
            Liquid(w, {"EQL_Eqn27", "EQL_Eqn28", "EQL_Eqn29"}, {f.RHOML, f.RHOL, f.MWL}, {s.RHOML, s.RHOL, s.MWL});
        });
        WithFlash(s.PFLASH2W, s.EQL_PFLASH2W_SET1, freeWater, [&](EQL_PROPS_FLASH2W_EXT& f) {
            TwoLiquids(w, {{"EQL_Eqn30", "EQL_Eqn31", "EQL_Eqn32", "EQL_Eqn33", "EQL_Eqn34", "EQL_Eqn35"}}, {f.RHOML1, f.RHOL1, f.MWL1},
                       {f.RHOML2, f.RHOL2, f.MWL2}, {s.RHOML1, s.RHOL1, s.MWL1}, {s.RHOML2, s.RHOL2, s.MWL2});
        });
    } else {
        WithFlash(s.PFLASH2EQ, s.EQL_PFLASH2EQ_SET1, twoPhase, [&](EQL_PROPS_FLASH2& f) {
            Liquid(w, {"EQL_Eqn36", "EQL_Eqn37", "EQL_Eqn38"}, {f.RHOML, f.RHOL, f.MWL}, {s.RHOML_EQ, s.RHOL_EQ, s.MWL_EQ});
        });
        WithFlash(s.PFLASH2WEQ, s.EQL_PFLASH2WEQ_SET1, freeWater, [&](EQL_PROPS_FLASH2W& f) {
            TwoLiquids(w, {{"EQL_Eqn39", "EQL_Eqn40", "EQL_Eqn41", "EQL_Eqn42", "EQL_Eqn43", "EQL_Eqn44"}}, {f.RHOML1, f.RHOL1, f.MWL1},
                       {f.RHOML2, f.RHOL2, f.MWL2}, {s.RHOML1_EQ, s.RHOL1_EQ, s.MWL1_EQ}, {s.RHOML2_EQ, s.RHOL2_EQ, s.MWL2_EQ});
        });
    }
}

// ---- groups 25 to 27: holdups, phase volumes, liquid mixing, mass fractions ----

void HoldupsAndVolumes(Walk&, Stage&) {}

// ---- group 28: component and energy balances ----

void Balances(Walk&, Stage&) {}

// ---- groups 29 to 42: thermal-efficiency bypass and outlet vapour ----

void BypassAndOutletVapour(Walk&, Stage&) {}

// ---- groups 43 to 47: vapour outlet and reverse flow ----

void VapourOutlet(Walk&, Stage&) {}

// ---- groups 48 to 58: liquid outlet and thermal efficiency ----

void LiquidOutlet(Walk&, Stage&) {}

// ---- groups 59 to 79: holdups, energy, pressures and tray-flooding links ----

void HoldupsEnergyAndPressures(Walk&, Stage&) {}

// ---- groups 80 to 96: flooding links and the stage's liquid holdup ----

void FloodingAndLiquidHoldup(Walk&, Stage&) {}

// ---- groups 97 and 98: tray and packing hydraulics ----

void Hydraulics(Walk&, Stage&) {}

// ---- groups 99 to 106: the vapour entering, for the hydraulics ----

void HydraulicsVapour(Walk&, Stage&) {}

// ---- groups 107 and 108: heat transfer and heat loss ----

void HeatTransfer(Walk&, Stage&) {}

// ---- groups 109 to 118: side draws, free-water draw and relief ----

void DrawsAndRelief(Walk&, Stage&) {}

// ---- groups 119 to 130: feeds and outlet mass flows ----

void FeedsAndMassFlows(Walk&, Stage&) {}

}  // namespace

void EQL_STAGEZUK::Equations(Walk& w) {
    FlashLinks(w, *this);
    HoldupsAndVolumes(w, *this);
    Balances(w, *this);
    BypassAndOutletVapour(w, *this);
    VapourOutlet(w, *this);
    LiquidOutlet(w, *this);
    HoldupsEnergyAndPressures(w, *this);
    FloodingAndLiquidHoldup(w, *this);
    Hydraulics(w, *this);
    HydraulicsVapour(w, *this);
    HeatTransfer(w, *this);
    DrawsAndRelief(w, *this);
    FeedsAndMassFlows(w, *this);
}
