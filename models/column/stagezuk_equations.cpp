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
#include "Lathe51/procedures.h"
#include "models/column/column_draw_equations.h"
#include "models/column/column_feed_equations.h"
#include "models/column/column_heat_equations.h"
#include "models/column/column_hydraulics_equations.h"
#include "models/column/column_hydraulics_vapour_equations.h"
#include "models/column/column_relief_equations.h"
#include "models/column/column_tray_equations.h"
#include "models/column/limited_duty.h"
#include "models/column/stagezuk.h"
#include "models/column/stagezuk_options.h"
#include "models/common/phases.h"
#include "procedures/arithmetic.h"
#include "procedures/holdup.h"
#include "procedures/hydraulics.h"
#include "procedures/vessel.h"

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

// Element 1 of a conditional sub-model array, when the assignments created it.
template <class Array, class Describe>
void WithFirst(Array& array, EQL_INTEGERSET& set, Describe&& describe) {
    if (In(1, set.Contents())) describe(array(1));
}

bool Inner(Stage& s) { return s.STAGENUMBER.Integer() < s.NSTAGE.Integer(); }
bool Flooding(Stage& s) { return Is(s.FLOOD_CALC, "Yes"); }

// The packing-flooding submodel sees the stage's state, liquid, hydraulics vapour, packing data and
// geometry, and returns the flooding factor; one link per group.
void PackingFloodLinks(Walk& w, Stage& s) {
    const bool present = s.NHYPASS.Integer() == 7 && Flooding(s) && Inner(s);
    int group = 81;
    auto link = [&](const char* name, auto member, EQL_VarParam& stage) {
        w.Group(group++);
        if (present) WithFirst(s.PACK_FLOOD, s.EQL_PACK_FLOOD_SET1, [&](EQL_PACK_FLOOD& p) { w.Equation(name, p.*member, stage); });
    };
    link("EQL_Eqn189", &EQL_PACK_FLOOD::T, s.T);
    link("EQL_Eqn190", &EQL_PACK_FLOOD::P, s.P);
    link("EQL_Eqn191", &EQL_PACK_FLOOD::FL, s.FL_OUT);
    link("EQL_Eqn192", &EQL_PACK_FLOOD::FV_IN, s.FV_HYT);
    link("EQL_Eqn193", &EQL_PACK_FLOOD::RHOL, s.RHOL);
    link("EQL_Eqn194", &EQL_PACK_FLOOD::RHOV_IN, s.RHOVHYT);
    link("EQL_Eqn195", &EQL_PACK_FLOOD::MWL, s.MWL);
    link("EQL_Eqn196", &EQL_PACK_FLOOD::MWV_IN, s.MWVHYT);
    link("EQL_Eqn197", &EQL_PACK_FLOOD::VISCL, s.VISCL);
    link("EQL_Eqn198", &EQL_PACK_FLOOD::PACK_FAC, s.PACK_FAC);
    link("EQL_Eqn199", &EQL_PACK_FLOOD::ACTIVE_AREA, s.STAGEAREA);
    link("EQL_Eqn200", &EQL_PACK_FLOOD::HT, s.HT);
    link("EQL_Eqn201", &EQL_PACK_FLOOD::C0, s.C0);
    link("EQL_Eqn202", &EQL_PACK_FLOOD::SYS_FOAM_FAC, s.SYS_FOAM_FAC);
    link("EQL_Eqn203", &EQL_PACK_FLOOD::FLOOD_FAC, s.FLOOD_FAC);
}

void VesselVolume(Walk& w, Stage& s, const char* name, int site, EQL_VarParam& level, EQL_VarParam& volume) {
    kestrel::column::VesselVolume(w, kestrel::column::VesselShape::Of(s), name, site, level, volume);
}

using kestrel::column::LargestOfPasses;

// The names of the pass links of one pass count, in emission order: the backups of passes 1..n,
// the flooding factors of passes 1..n, the stage's flooding factor, the stage's backup fraction.
constexpr const char* kPassLinks[4][10] = {
    {"EQL_Eqn221", "EQL_Eqn222", "EQL_Eqn223", "EQL_Eqn224"},
    {"EQL_Eqn225", "EQL_Eqn226", "EQL_Eqn227", "EQL_Eqn228", "EQL_Eqn229", "EQL_Eqn230"},
    {"EQL_Eqn231", "EQL_Eqn232", "EQL_Eqn233", "EQL_Eqn234", "EQL_Eqn235", "EQL_Eqn236", "EQL_Eqn237", "EQL_Eqn238"},
    {"EQL_Eqn239", "EQL_Eqn240", "EQL_Eqn241", "EQL_Eqn242", "EQL_Eqn243", "EQL_Eqn244", "EQL_Eqn245", "EQL_Eqn246", "EQL_Eqn247",
     "EQL_Eqn248"},
};

// The passes take the rating's backups and flooding factors, one letter per pass; the stage's
// flooding factor and backup fraction are the largest over its passes.
void PassLinks(Walk& w, Stage& s, int passes) {
    const char* const* name = kPassLinks[passes - 1];
    EQL_VarParam* backups[4] = {&s.HT_BACKUPA, &s.HT_BACKUPB, &s.HT_BACKUPC, &s.HT_BACKUPD};
    EQL_VarParam* floods[4] = {&s.FLOOD_FACA, &s.FLOOD_FACB, &s.FLOOD_FACC, &s.FLOOD_FACD};
    for (int k = 1; k <= passes; ++k) w.Equation(*name++, s.HT_BACKUPM(k), Var(*backups[k - 1]));
    for (int k = 1; k <= passes; ++k) w.Equation(*name++, s.FLOOD_FACM(k), Var(*floods[k - 1]));
    LargestOfPasses(w, *name++, s.FLOOD_FAC, s.FLOOD_FACM, passes);
    LargestOfPasses(w, *name++, s.HT_BACKUP_FRAC, s.HT_BACKUP_FRACM, passes);
}

// A tray of 1 to 4 passes: per pass its volume, weir flow and downcomer; the passes keep the
// ratios of their levels at time 0.
void Passes(Walk& w, Stage& s) {
    const int passes = s.NHYPASS.Integer();
    kestrel::column::PassRelations(w, kestrel::column::TrayPassMembers::Of(s),
                                   {"EQL_Eqn215", "EQL_Eqn216", "EQL_Eqn217", "EQL_Eqn218", "EQL_Eqn219", "EQL_Eqn220"});
    if (passes >= 1 && passes <= 4) PassLinks(w, s, passes);
    // Every pass gets the smallest backup fraction over all passes.
    for (int p : Each(s.HYPASS))
        w.Equation("EQL_Eqn249", s.HT_BACKUP_FRACM(p), Min(1.0, MinList(s.HYPASS, [&](int q) { return s.HT_BACKUPM(q) / s.HT; })));
}

constexpr int kWeepingLimitSite = 154991392;
constexpr int kVesselSite = 154991648;
constexpr int kVesselLiquid1Site = 154991776;
constexpr int kVesselLiquid2Site = 154991904;

void FloodingAndLiquidHoldup(Walk& w, Stage& s) {
    w.Group(80);
    if (s.NHYPASS.Integer() == 0 && Flooding(s) && Inner(s))
        WithFirst(s.TRAY_FLOOD, s.EQL_TRAY_FLOOD_SET1, [&](EQL_TRAY_FLOOD& t) { w.Equation("EQL_Eqn188", t.FLOOD_FAC, s.FLOOD_FAC); });
    PackingFloodLinks(w, s);

    w.Group(96);
    const bool twoPhase = Is(s.VALIDPHASES, "Vapor-Liquid");
    const int hydraulics = s.NHYPASS.Integer();
    if (!(Inner(s) && Is(s.TOTALLIQDRAW, "No"))) {
        // The bottom stage, or one whose liquid is drawn off completely: a vessel.
        w.Equation("EQL_Eqn255", s.OUT_LIQ.F);
        if (twoPhase) {
            VesselVolume(w, s, "EQL_Eqn256", kVesselSite, s.LEVEL, s.VL);
        } else {
            VesselVolume(w, s, "EQL_Eqn257", kVesselLiquid1Site, s.LEVELL1, s.VL1);
            VesselVolume(w, s, "EQL_Eqn258", kVesselLiquid2Site, s.LEVELL2, s.VL2);
            w.Equation("EQL_Eqn259", s.LEVEL, s.LEVELL1 + s.LEVELL2);
        }
        return;
    }
    if (twoPhase) {
        w.Equation("EQL_Eqn204", s.VL, s.LEVEL * s.STAGEAREA);
    } else {
        w.Equation("EQL_Eqn205", s.VL1, s.LEVELL1 * s.STAGEAREA);
        w.Equation("EQL_Eqn206", s.VL2, s.LEVELL2 * s.STAGEAREA);
        w.Equation("EQL_Eqn207", s.LEVEL, s.LEVELL1 + s.LEVELL2);
    }
    if (hydraulics < 5) {
        w.Equation("EQL_Eqn208", s.FL_OUT, s.QL_OUT * s.RHOL + s.FL_WEEP);
    } else {
        w.Equation("EQL_Eqn209", s.FL_OUT, s.QL_OUT * s.RHOL);
    }
    if (hydraulics == 0) {
        // A simple tray: the weir formula, the crest height never below 0.
        w.Equation("EQL_Eqn210", s.QL_OUT, *s.UEC7 * s.L_WEIR * Pow(Max((s.LEVEL - s.HT_WEIR) * *s.UCF2, 0), 1.5));
        if (Flooding(s)) {
            w.Equation("EQL_Eqn211", s.HT_DOWNCOMER, *s.UEC6 * Sqr(s.QL_OUT / s.DCE_AREA));
            w.Equation("EQL_Eqn212", s.HT_BACKUP, Max(0, s.P_DIFF) / (s.RHOML * *s.UEC1 * *s.UCF8) + s.LEVEL + s.HT_DOWNCOMER);
            w.Equation("EQL_Eqn213", s.HT_BACKUP_FRAC, Min(1.0, s.HT_BACKUP / s.HT));
        }
    } else if (hydraulics == 7) {
        // Packing: the holdup is proportional to the outflow.
        w.Equation("EQL_Eqn214", s.RHOL * s.VL * s.STAGEAREA, s.K_PACK * s.FL_OUT * s.V);
    } else if (hydraulics < 5) {
        Passes(w, s);
    } else {
        // The rating procedure gives the liquid volume and the flooding factor.
        w.Equation("EQL_Eqn250", s.VL, s.VL_HYD);
        w.Equation("EQL_Eqn251", s.FLOOD_FAC, s.FLOOD_FACA);
    }
    if (hydraulics < 5) {
        // Below the onset vapour flow the liquid drains through the deck, the more the lower the flow.
        const auto drop = kestrel::column::VapourDropMembers::Of(s, s.IN_VAP.F);
        kestrel::column::WeepingOnset(w, drop, "EQL_Eqn252");
        w.Equation("EQL_Eqn253", s.FL_WEEP, s.COF_WEEP_RATE * s.RHOML * (s.LEVEL * (1.0 - s.RATIO_FV_IN)));
        kestrel::column::WeepingRatioLimit(w, drop, "EQL_Eqn254", kWeepingLimitSite);
    }
}

// ---- groups 97 and 98: tray and packing hydraulics ----

constexpr int kSurfaceTensionSite = 154992160;
constexpr int kVapourDropLimitSite = 154992480;
constexpr int kPackingViscositySite = 154992928;
constexpr int kRatingSite = 154993120;
constexpr int kLiquidViscositySite = 154993248;
constexpr int kVapourViscositySite = 154993376;

void LiquidViscosity(Walk& w, Stage& s, const char* name, int site) {
    kestrel::column::LiquidViscosity(w, kestrel::column::PhaseState::Of(s), name, site, s.VISCL);
}

// Reverse vapour flow is the enclosing column's choice; a stage outside a column (the host cannot
// bind "REVERSEFLOW") has forward flow only.
bool ReverseFlow(Stage& s) {
    try {
        return (*s.REVERSEFLOW).Logical() != 0;
    } catch (const EQL_HostError&) {
        return false;
    }
}

// A simple tray or packing: the vapour's pressure drop is the stage's less the liquid head, and the
// vapour inflow follows the orifice law of that drop; with reverse flow allowed, signed.
void VapourPressureDrop(Walk& w, Stage& s) {
    const auto drop = kestrel::column::VapourDropMembers::Of(s, s.IN_VAP.F);
    kestrel::column::VapourDrop(w, drop, {"EQL_Eqn261", "EQL_Eqn262"}, kVapourDropLimitSite);
    if (!ReverseFlow(s)) {
        kestrel::column::ForwardOrificeFlow(w, drop, "EQL_Eqn263");
    } else {
        kestrel::column::SignedOrificeFlow(w, drop, {"EQL_Eqn264", "EQL_Eqn265"});
    }
}

// The external rating of the tray, the viscosities it reads and the stage's loads.
void Rating(Walk& w, Stage& s) {
    w.Call<EQLProc_PHYDRAP>(
        "EQL_Eqn267", kRatingSite, 0,
        [&](auto& b) {
            auto pass = [&](auto&... x) { (b.Argument(x), ...); };
            pass(s.BLOCKID, s.ICOL, s.STAGENUMBER, s.SECT, s.TPTYPE, s.DIAM, s.P, s.FL_HYT, s.FV_HYT, s.RHOL, s.RHOVHYT, s.MWL, s.MWVHYT,
                 s.VISCL, s.VISCVHYT, s.SURFL);
            pass(s.P_DIFF, s.VL_HYD, s.FLOOD_FACA, s.FLOOD_FACB, s.FLOOD_FACC, s.FLOOD_FACD, s.HT_BACKUPA, s.HT_BACKUPB, s.HT_BACKUPC,
                 s.HT_BACKUPD);
        },
        10);
    LiquidViscosity(w, s, "EQL_Eqn268", kLiquidViscositySite);
    kestrel::column::HydraulicsVapourViscosity(w, kestrel::column::HydraulicsVapourMembers::Of(s, s.IN_VAP, s.ONSVAP), "EQL_Eqn269",
                                               kVapourViscositySite, s.VISCVHYT);
    // The F-factor and the flow parameter of the vapour entering.
    w.Equation("EQL_Eqn270", s.FFACTOR * Sqrt(s.RHOVHYT) * *s.UCF1, s.FV_HYT * Sqrt(s.MWVHYT));
    w.Equation("EQL_Eqn271", s.FLOWPARAM * (s.FV_HYT + *s.EPS) * Sqrt(s.RHOL * s.MWVHYT), s.FL_HYT * Sqrt(s.RHOVHYT * s.MWL));
    if (s.NHYPASS.Integer() < 5) {
        // What weeps through the deck does not cross the tray.
        w.Equation("EQL_Eqn272", s.FL_HYT, Max(s.FL_OUT - s.FL_WEEP, 1e-07));
    } else {
        w.Equation("EQL_Eqn273", s.FL_HYT, s.FL_OUT);
    }
}

void Hydraulics(Walk& w, Stage& s) {
    const int hydraulics = s.NHYPASS.Integer();
    w.Group(97);
    if ((hydraulics > 0 && hydraulics < 7) || (hydraulics == 0 && Flooding(s))) {
        kestrel::column::SurfaceTension(w, kestrel::column::PhaseState::Of(s), "EQL_Eqn260", kSurfaceTensionSite, s.SURFL);
    }
    w.Group(98);
    if (hydraulics == 0 || hydraulics == 7) {
        if (Inner(s)) VapourPressureDrop(w, s);
        if (hydraulics == 7 && Flooding(s)) LiquidViscosity(w, s, "EQL_Eqn266", kPackingViscositySite);
    } else if (Inner(s)) {
        Rating(w, s);
    }
}

// ---- groups 99 to 106: the vapour entering, for the hydraulics ----

// The hydraulics, the Murphree efficiency or the flooding calculation need the vapour entering.
bool HydraulicsVapour(Stage& s) {
    const int hydraulics = s.NHYPASS.Integer();
    return (hydraulics > 0 && hydraulics < 7) || Is(s.EFFTYPE, "Murphree") || Flooding(s);
}

// The vapour entering is that from below, the vapour part of the flashed side feeds, and the whole of
// the feeds that count as vapour; EPS keeps the mixing rules defined at zero flow.
void HydraulicsVapour(Walk& w, Stage& s) {
    const bool present = HydraulicsVapour(s);
    const auto members = kestrel::column::HydraulicsVapourMembers::Of(s, s.IN_VAP, s.ONSVAP);
    kestrel::column::HydraulicsVapourLinks(w, members, present,
                                           {"EQL_Eqn274", "EQL_Eqn275", "EQL_Eqn276", "EQL_Eqn277", "EQL_Eqn278", "EQL_Eqn279"}, 99);
    w.Group(105);
    if (present) kestrel::column::HydraulicsVapourMixture(w, members, {"EQL_Eqn280", "EQL_Eqn281", "EQL_Eqn282", "EQL_Eqn283"});
    w.Group(106);
    if (!Is(s.THERMALEFFTYPE, "None")) w.Equation("EQL_Eqn284", s.T, s.T_EQ);
}

// ---- groups 107 and 108: heat transfer and heat loss ----

constexpr int kDutyLimitSite = 154995104;
constexpr int kLogMeanSite = 154996256;

// The heat streams coming in through "IN_HS".
auto IncomingHeat(Stage& s) {
    return Sigma(
        s.IN_HS, [&](const char* c) -> auto& { return s.IN_HS(c).Q; });
}

void HeatTransfer(Walk& w, Stage& s) {
    w.Group(107);
    const bool outlet = s.OUT_HS.IsConnected();
    if (Is(s.HEATOPT, "Constant duty")) {
        if (s.IN_HS.ConnectionSet().Contents() != EQL_SetValue() && !outlet) {
            w.Equation("EQL_Eqn285", s.QR, IncomingHeat(s));
            w.Equation("EQL_Eqn286", s.OUT_HS.Q);
        }
        kestrel::column::LimitedDuty(w, kestrel::column::DutyLimits::Of(s), "EQL_Eqn287", kDutyLimitSite, s.Q);
        // The outlet carries the incoming heat less the specified duty.
        if (outlet) kestrel::column::HeatPortBalance(w, "EQL_Eqn288", s.OUT_HS, s.IN_HS, s.QR);
    } else if (Is(s.HEATOPT, "Constant temperature")) {
        w.Equation("EQL_Eqn290", s.QR, s.Q);
        w.Equation("EQL_Eqn291", s.Q, s.UA * *s.UCF6 * (s.TMED - s.T));
        if (outlet) kestrel::column::HeatPortBalance(w, "EQL_Eqn292", s.OUT_HS, s.IN_HS, s.Q);
    } else if (Is(s.HEATOPT, "LMTD")) {
        w.Equation("EQL_Eqn293", s.QR, s.Q);
        w.Equation("EQL_Eqn294", s.Q, s.UA * *s.UCF6 * s.LMTD);
        w.Equation("EQL_Eqn295", s.Q, Max(s.FL_MED, *s.EPS) * s.HEATCP * (s.TMED_IN - s.TMED_OUT) / *s.UCF18);
        w.Equation("EQL_Eqn296", s.T_STAGE, s.T);
        w.Call<EQLProc_PLMTD>(
            "EQL_Eqn297", kLogMeanSite, 0,
            [&](auto& b) {
                b.Argument(s.T);
                b.Argument(s.TMED_IN);
                b.Argument(s.T_STAGE);
                b.Argument(s.TMED_OUT);
                b.Argument(s.LMTDFLOWDIR);
                b.Argument(s.LMTD);
            },
            20);
        if (outlet) kestrel::column::HeatPortBalance(w, "EQL_Eqn298", s.OUT_HS, s.IN_HS, s.Q);
    }
    // Any other option: no duty statement.

    w.Group(108);
    if (!Is(s.ENVHTTRANS, "Yes")) {
        w.Equation("EQL_Eqn304", s.QENV);
        return;
    }
    // The shell, and on the last stage both vessel heads too.
    if (s.STAGENUMBER.Integer() == s.NSTAGE.Integer()) {
        kestrel::column::ShellAndHeads(w, kestrel::column::VesselArea::Of(s), {"EQL_Eqn299", "EQL_Eqn300", "EQL_Eqn301"});
    } else {
        w.Equation("EQL_Eqn302", s.AENV, *s.PI * s.DIAM * s.HT);
    }
    w.Equation("EQL_Eqn303", s.QENV, s.UENV * s.AENV * (*s.UCF6 * (s.T - *s.TAMB)));
}

// ---- groups 109 to 118: side draws, free-water draw and relief ----

constexpr int kLiquidDrawSite = 154997344;
constexpr int kLiquid1DrawSite = 154997472;
constexpr int kWaterDrawSite = 154998496;
constexpr int kVapourDrawSite = 154998944;

// The temperature a draw leaves at: the phase named by the thermal efficiency at its own
// temperature, the other at the equilibrium one.
void DrawTemperature(Walk& w, Stage& s, EQL_VarParam& port, const char* const names[3], EQL_VarParam& liquid, EQL_VarParam& vapour) {
    if (Is(s.THERMALEFFTYPE, "None")) {
        w.Equation(names[0], port, s.T);
    } else if (Is(s.THERMALEFFTYPE, "Liquid")) {
        w.Equation(names[1], port, liquid);
    } else if (Is(s.THERMALEFFTYPE, "Vapor")) {
        w.Equation(names[2], port, vapour);
    }
}

void DrawsAndRelief(Walk& w, Stage& s) {
    EQL_COMPONENTLISTNAME& comps = *s.ComponentList();
    const bool freeWater = s.OUT_WD.IsConnected();
    const auto limits = kestrel::column::DrawLimits::Of(s);
    w.Group(109);
    for (auto c : Each(s.LIQDRAW)) {
        EQL_MATERIALPORT& port = s.LIQDRAW(c);
        w.Equation("EQL_Eqn305", port.P, s.P);
        if (Is(s.VALIDPHASES, "Vapor-Liquid")) {
            kestrel::column::LiquidDrawSplit(w, limits, "EQL_Eqn306", kLiquidDrawSite, s.VL, port.FRAC, s.FL_OVER(c));
        } else {
            kestrel::column::TwoLiquidDrawSplit(w, limits, "EQL_Eqn307", kLiquid1DrawSite, s.VL1, s.VL2, s.DEL_VL1, port.FRAC,
                                                s.FL_OVER(c));
        }
        static constexpr const char* kTemperatures[3] = {"EQL_Eqn308", "EQL_Eqn309", "EQL_Eqn310"};
        DrawTemperature(w, s, port.T, kTemperatures, s.TL_OUT, s.T_EQ);
        // With free water drawn apart, the side draw carries liquid 1.
        if (freeWater) {
            for (auto i : Intersect(*port.ComponentList(), comps)) w.Equation("EQL_Eqn311", port.Z(i), s.X1(i));
            w.Equation("EQL_Eqn312", port.H, s.HL1);
            w.Equation("EQL_Eqn313", 1.0, port.V * s.RHOL1);
        } else {
            for (auto i : Intersect(*port.ComponentList(), comps)) w.Equation("EQL_Eqn314", port.Z(i), s.X(i));
            w.Equation("EQL_Eqn315", port.H, s.HL);
            w.Equation("EQL_Eqn316", 1.0, port.V * s.RHOL);
        }
    }

    w.Group(110);
    if (freeWater) {
        EQL_MATERIALPORT& water = s.OUT_WD;
        kestrel::column::TwoLiquidDrawSplit(w, limits, "EQL_Eqn317", kWaterDrawSite, s.VL2, s.VL1, s.DEL_VL2, water.FRAC, s.WD_OVER);
        for (auto i : Intersect(*water.ComponentList(), comps)) w.Equation("EQL_Eqn318", water.Z(i), s.X2(i));
        w.Equation("EQL_Eqn319", water.T, s.T);
        w.Equation("EQL_Eqn320", water.P, s.P);
        w.Equation("EQL_Eqn321", water.H, s.HL2);
        w.Equation("EQL_Eqn322", 1.0, water.V * s.RHOL2);
    }

    w.Group(111);
    for (auto c : Each(s.VAPDRAW)) {
        EQL_MATERIALPORT& port = s.VAPDRAW(c);
        // The split holds the stage pressure between its limits.
        kestrel::column::PressureDrawSplit(w, limits, "EQL_Eqn323", kVapourDrawSite, port.FRAC, s.FV_OVER(c));
        static constexpr const char* kTemperatures[3] = {"EQL_Eqn324", "EQL_Eqn325", "EQL_Eqn326"};
        DrawTemperature(w, s, port.T, kTemperatures, s.T_EQ, s.TV_OUT);
        for (auto i : Intersect(*port.ComponentList(), comps)) w.Equation("EQL_Eqn327", port.Z(i), s.Y(i));
        w.Equation("EQL_Eqn328", port.P, s.P);
        w.Equation("EQL_Eqn329", port.H, s.HV);
        w.Equation("EQL_Eqn330", 1.0, port.V * s.RHOV);
    }

    kestrel::column::Relief(w, kestrel::column::ReliefMembers::Of(s),
                            {"EQL_Eqn331", "EQL_Eqn332", "EQL_Eqn333", "EQL_Eqn334", "EQL_Eqn335", "EQL_Eqn336", "EQL_Eqn337"}, 112);
}

// ---- groups 119 to 130: feeds and outlet mass flows ----

constexpr int kFeedLiquidSplitSite = 155001696;

// What the feed statements read of one group of feeds ("FAB" over "ABOVES", "FON" over "ONS"); the
// arrays of the two groups have the same types.
struct FeedMembers {
    EQL_EQL_MIMATERIALPORT& port;
    decltype(Stage::LFAB)& lf;
    decltype(Stage::VFAB)& vf;
    decltype(Stage::H_ABC)& h;
    decltype(Stage::T_ABC)& t;
    decltype(Stage::P_ABC)& p;
    decltype(Stage::HL_AB)& hl;
    decltype(Stage::HV_AB)& hv;
    decltype(Stage::BETAAB)& beta;
    decltype(Stage::Y_AB)& y;
    decltype(Stage::X_AB)& x;
};

// The flash's feed composition from the feed's port, over the components both have (none when the
// name names no connection).
template <class Flash>
void FeedComposition(Walk& w, EQL_EQL_MIMATERIALPORT& ports, const StringElement& c, Flash& m, const char* name) {
    auto* feed = static_cast<EQL_MATERIALPORT*>(ports.TryPort(c));
    if (feed == nullptr) return;
    for (auto i : Intersect(*m.ComponentList(), *feed->ComponentList())) w.Equation(name, m.Z(i), feed->Z(i));
}

void TwoPhaseFeedFlash(Walk& w, Stage& s, const FeedMembers& f, const StringElement& c, EQL_PROPS_FLASH2& m, const char* const (&n)[10]) {
    kestrel::column::TwoPhaseFeedFlash(w, {f.port, *s.ComponentList(), f.t, f.p, f.y, f.x, f.hl, f.hv, f.h, f.lf, f.vf}, c, m, n);
}

// The first lines of a free-water feed flash: state, feed composition, the vapour's and the mixed
// liquid's composition (liquid 1 in the share BETA of the feed's liquid).
void FreeWaterFeedState(Walk& w, Stage& s, const FeedMembers& f, const StringElement& c, EQL_PROPS_FLASH2W& m, const char* const n[5]) {
    w.Equation(n[0], m.T, f.t(c));
    w.Equation(n[1], m.P, f.p(c));
    FeedComposition(w, f.port, c, m, n[2]);
    for (auto i : Each(*s.ComponentList())) {
        w.Equation(n[3], m.Y(i), f.y(i, c));
        w.Equation(n[4], f.beta(c) * m.X1(i) + (1 - f.beta(c)) * m.X2(i), f.x(i, c));
    }
}

auto LiquidEnthalpy(const FeedMembers& f, const StringElement& c, EQL_PROPS_FLASH2W& m) {
    return f.beta(c) * m.HL1 + (1 - f.beta(c)) * m.HL2;
}

void FeedsAndMassFlows(Walk& w, Stage& s) {
    const FeedMembers above{s.FAB, s.LFAB, s.VFAB, s.H_ABC, s.T_ABC, s.P_ABC, s.HL_AB, s.HV_AB, s.BETAAB, s.Y_AB, s.X_AB};
    const FeedMembers on{s.FON, s.LFON, s.VFON, s.H_ONC, s.T_ONC, s.P_ONC, s.HL_ON, s.HV_ON, s.BETAON, s.Y_ON, s.X_ON};
    const bool twoPhase = Is(s.FEEDVALIDPHASES, "Vapor-Liquid");
    const bool freeWater = Is(s.FEEDVALIDPHASES, "Vapor-Liquid-FreeWater");
    // Element (1, c) of a feed-flash array, for each feed c, when the assignments created them.
    auto eachFlash = [&](EQL_STRINGSET& names, auto& flashes, EQL_INTEGERSET& set, auto&& describe) {
        if (!In(1, set.Contents())) return;
        for (auto c : Each(names)) describe(c, flashes(1, c));
    };

    // Feeds from above: split into liquid and vapour by the flash.
    w.Group(119);
    for (auto c : Intersect(s.ABOVES, s.FAB)) w.Equation("EQL_Eqn338", s.FL_AB(c), s.LFAB(c) * s.FAB(c).F);
    w.Group(120);
    for (auto c : Intersect(s.ABOVES, s.FAB)) w.Equation("EQL_Eqn339", s.FV_AB(c), s.VFAB(c) * s.FAB(c).F);
    w.Group(121);
    for (auto c : Intersect(s.FAB, s.ABOVES)) w.Equation("EQL_Eqn340", s.FAB(c).H, s.H_ABC(c));
    w.Group(122);
    for (auto c : Each(s.ABOVES)) w.Equation("EQL_Eqn341", s.P_ABC(c), s.P_RATAB(c) * s.P);
    w.Group(123);
    if (twoPhase) {
        static constexpr const char* kNames[10] = {"EQL_Eqn342", "EQL_Eqn343", "EQL_Eqn344", "EQL_Eqn345", "EQL_Eqn346",
                                                   "EQL_Eqn347", "EQL_Eqn348", "EQL_Eqn349", "EQL_Eqn350", "EQL_Eqn351"};
        eachFlash(s.ABOVES, s.PFLASH2AB, s.EQL_PFLASH2AB_SET1,
                  [&](const StringElement& c, EQL_PROPS_FLASH2& m) { TwoPhaseFeedFlash(w, s, above, c, m, kNames); });
    } else if (freeWater) {
        static constexpr const char* kNames[5] = {"EQL_Eqn352", "EQL_Eqn353", "EQL_Eqn354", "EQL_Eqn355", "EQL_Eqn356"};
        eachFlash(s.ABOVES, s.PFLASH2WAB, s.EQL_PFLASH2WAB_SET1, [&](const StringElement& c, EQL_PROPS_FLASH2W& m) {
            FreeWaterFeedState(w, s, above, c, m, kNames);
            w.Equation("EQL_Eqn357", m.LF1 + m.LF2, s.LFAB(c));
            // The share of liquid 1 in the feed's liquid.
            w.Call<EQLProc_PDIVIDE>(
                "EQL_Eqn358", kFeedLiquidSplitSite, 0,
                [&](auto& b) {
                    b.Argument(m.LF1);
                    b.Argument(s.LFAB(c));
                    b.Argument(s.BETAAB(c));
                },
                20);
            w.Equation("EQL_Eqn359", LiquidEnthalpy(above, c, m), s.HL_AB(c));
            w.Equation("EQL_Eqn360", m.HV, s.HV_AB(c));
            w.Equation("EQL_Eqn361", m.H, s.H_ABC(c));
            w.Equation("EQL_Eqn362", m.VF, s.VFAB(c));
        });
    }

    // Feeds on the stage. A name of "ONS" without a connection has no port to read: the statements
    // that read one leave it out.
    w.Group(124);
    for (auto c : Intersect(s.ONS, s.FON)) w.Equation("EQL_Eqn363", s.FL_ON(c), s.LFON(c) * s.FON(c).F);
    w.Group(125);
    for (auto c : Intersect(s.ONS, s.FON)) w.Equation("EQL_Eqn364", s.FV_ON(c), s.VFON(c) * s.FON(c).F);
    w.Group(126);
    for (auto c : Intersect(s.FON, s.ONS)) w.Equation("EQL_Eqn365", s.FON(c).H, s.H_ONC(c));
    w.Group(127);
    for (auto c : Each(s.ONS)) w.Equation("EQL_Eqn366", s.P_ONC(c), s.P_RATON(c) * s.P);
    w.Group(128);
    if (twoPhase) {
        static constexpr const char* kNames[10] = {"EQL_Eqn367", "EQL_Eqn368", "EQL_Eqn369", "EQL_Eqn370", "EQL_Eqn371",
                                                   "EQL_Eqn372", "EQL_Eqn373", "EQL_Eqn374", "EQL_Eqn375", "EQL_Eqn376"};
        eachFlash(s.ONS, s.PFLASH2ON, s.EQL_PFLASH2ON_SET1,
                  [&](const StringElement& c, EQL_PROPS_FLASH2& m) { TwoPhaseFeedFlash(w, s, on, c, m, kNames); });
    } else if (freeWater) {
        static constexpr const char* kNames[5] = {"EQL_Eqn377", "EQL_Eqn378", "EQL_Eqn379", "EQL_Eqn380", "EQL_Eqn381"};
        eachFlash(s.ONS, s.PFLASH2WON, s.EQL_PFLASH2WON_SET1, [&](const StringElement& c, EQL_PROPS_FLASH2W& m) {
            FreeWaterFeedState(w, s, on, c, m, kNames);
            // BETA = 1 - liquid 2 / (liquid 1 + liquid 2), 1 when the feed has no liquid.
            w.Equation("EQL_Eqn382", s.BETAON(c) + (-1.0 + m.LF2 / (1e-10 + (m.LF1 + m.LF2))));
            w.Equation("EQL_Eqn383", m.VF, s.VFON(c));
            w.Equation("EQL_Eqn384", LiquidEnthalpy(on, c, m), s.HL_ON(c));
            w.Equation("EQL_Eqn385", m.HV, s.HV_ON(c));
            w.Equation("EQL_Eqn386", m.H, s.H_ONC(c));
            w.Equation("EQL_Eqn387", m.LF1 + m.LF2, s.LFON(c));
        });
    }

    w.Group(129);
    w.Equation("EQL_Eqn388", s.FMV_OUT, s.FV_OUT * s.MWV);
    w.Group(130);
    w.Equation("EQL_Eqn389", s.FML_OUT, s.FL_OUT * s.MWL);
}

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
