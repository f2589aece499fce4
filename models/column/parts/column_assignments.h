// What the assignment passes of the two column stages (models/column/stage_assignments.cpp and
// stagezuk_assignments.cpp) share: the internal index sets, the fixed work vectors, the defaults
// of the tray and packing hydraulics and of the equipment, and the flooding
// methods handed to the flooding submodels. A stage hands each fragment the members it reads as a
// struct of references made once by Of, and the numbers of the statements it makes as named fields. The duty's specification under a constant duty
// serves the condenser and the reboiler stage too; the thermal efficiencies and the efficiency type
// of the equilibrium flash serve the petroleum stage, its condenser and its reboiler
// (condenserzuk_assignments.cpp, reboilerzuk_assignments.cpp).
#pragma once

#include <cstddef>

#include "frame/model/assignment_helpers.h"
#include "frame/model/members.h"
#include "frame/model/protocol.h"
#include "frame/model/submodels.h"
#include "models/column/pack_flood.h"
#include "models/column/parts/column_members.h"
#include "models/column/tray_flood.h"

namespace kestrel::column {

// Runs `f` on element i of a conditional sub-model array for each i in 1..k, k being 1 when the
// sub-model is selected as the options stand now. An element that the set's last initialisation did
// not provide is skipped.
template <class Array, class F>
void EachSelected(Array& array, EQL_INTEGERSET& set, bool selected, F&& f) {
    for (int i : expr::Integers(EQL_IntSetValue(1, selected ? 1 : 0)))
        if (In(i, set.Contents())) f(array(i));
}

// The size of a work vector of the user kinetics routines, "NINT", "NREAL", "NINTB" or "NREALB": none
// (0) or more, no more than a set holds.
inline int WorkVectorSize(const EQL_INTEGERPARAMETER& size) {
    return CountWithin(size, "the size of a work vector of the user kinetics routines");
}

// A work vector's index set, 1..size, and the statement that initialises it.
template <class Stage>
struct WorkVectorSet {
    EQL_INTEGERSET Stage::*set;
    EQL_INTEGERPARAMETER Stage::*size;
    int statement;
};

// The work vectors' sets from their sizes, then the conditional sets from the options as they stand
// now (Selection::Of reads them), as pass `pass`.
template <class Stage, class Selection, std::size_t W, std::size_t C>
void InitialiseStageIndexSets(const Assignments& assign, Stage& s, int pass, const WorkVectorSet<Stage> (&workVectors)[W],
                              const ConditionalSet<Stage, Selection> (&conditionals)[C]) {
    for (const auto& w : workVectors) InitialiseIndexSet(assign, s, s.*w.set, Range(1, WorkVectorSize(s.*w.size)), w.statement, pass);
    InitialiseConditionalSets(assign, s, pass, conditionals);
}

// Every element of the four work vectors fixed, over 1..size as the sizes stand now (the same
// elements as the vectors' index sets), a statement for each vector.
struct WorkVectorStatements {
    int intv;
    int realv;
    int intbv;
    int realbv;
};
template <class Stage>
void FixWorkVectors(const Assignments& assign, Stage& s, WorkVectorStatements statements) {
    const struct {
        EQL_ARRAY_I<EQL_NOTYPE, EQL_NOTYPE>& vector;
        EQL_INTEGERPARAMETER& size;
        int statement;
    } vectors[] = {{.vector = s.INTV, .size = s.NINT, .statement = statements.intv},
                   {.vector = s.REALV, .size = s.NREAL, .statement = statements.realv},
                   {.vector = s.INTBV, .size = s.NINTB, .statement = statements.intbv},
                   {.vector = s.REALBV, .size = s.NREALB, .statement = statements.realbv}};
    for (const auto& v : vectors)
        for (int i : expr::Integers(Range(1, WorkVectorSize(v.size)))) assign(v.vector(i).SPEC(), EQL_SpecType_Fixed, v.statement);
}

// ---- tray and packing hydraulics ----

struct Hydraulics {
    EQL_NOTYPE& RATIO_FV_INX;
    EQL_RATIO_& RATIO_FV_IN;
    EQL_RATIO_& COF_WEEP_PT;
    EQL_POS_LARGE& COF_WEEP_RATE;
    EQL_FLOW_MOL& FV_IN_NORM;
    EQL_LENGTH& HT_WEIR;
    EQL_LENGTH& L_WEIR;
    EQL_YESNO& FLOOD_CALC;
    EQL_AREA& DCE_AREA;
    EQL_POS_LARGE& K_PACK;
    EQL_PACKINGFACTOR& PACK_FAC;
    EQL_REALVARIABLE& SYS_FOAM_FAC;
    EQL_INTEGERSET& HYPASS;
    EQL_ARRAY_I<EQL_LENGTH, EQL_LENGTH>& HT_WEIRM;
    EQL_ARRAY_I<EQL_FRACTION, EQL_FRACTION>& A_ACTFRACM;
    EQL_ARRAY_I<EQL_LENGTH, EQL_LENGTH>& L_WEIRM;
    EQL_ARRAY_I<EQL_AREA, EQL_AREA>& DCE_AREAM;
    EQL_FRACTION& EFFO;
    EQL_ARRAY_I<EQL_LENGTH, EQL_LENGTH>& LEVELPM0;
    EQL_LENGTH& DIAM;
    EQL_LENGTH& HT;
    EQL_PRESS_DROP_COEFF2& C0;
    EQL_POS_LARGE& REV_COF;
    EQL_PRESS_DROP_COEFF2& C1;

    template <class Stage>
    static Hydraulics Of(Stage& s) {
        return {.RATIO_FV_INX = s.RATIO_FV_INX,
                .RATIO_FV_IN = s.RATIO_FV_IN,
                .COF_WEEP_PT = s.COF_WEEP_PT,
                .COF_WEEP_RATE = s.COF_WEEP_RATE,
                .FV_IN_NORM = s.FV_IN_NORM,
                .HT_WEIR = s.HT_WEIR,
                .L_WEIR = s.L_WEIR,
                .FLOOD_CALC = s.FLOOD_CALC,
                .DCE_AREA = s.DCE_AREA,
                .K_PACK = s.K_PACK,
                .PACK_FAC = s.PACK_FAC,
                .SYS_FOAM_FAC = s.SYS_FOAM_FAC,
                .HYPASS = s.HYPASS,
                .HT_WEIRM = s.HT_WEIRM,
                .A_ACTFRACM = s.A_ACTFRACM,
                .L_WEIRM = s.L_WEIRM,
                .DCE_AREAM = s.DCE_AREAM,
                .EFFO = s.EFFO,
                .LEVELPM0 = s.LEVELPM0,
                .DIAM = s.DIAM,
                .HT = s.HT,
                .C0 = s.C0,
                .REV_COF = s.REV_COF,
                .C1 = s.C1};
    }
};

// The 32 statements, in the order of the fields: weeping, weir, flooding answer, downcomer, packing
// and foaming, the panels of a multi-pass tray (over "HYPASS" as it stands), the overall efficiency,
// the panels' start levels, the vessel and the pressure-drop coefficients.
struct HydraulicsStatements {
    int weepingRatioUnbounded;  // "RATIO_FV_INX"
    int weepingRatio;           // "RATIO_FV_IN"
    int weepOnset;              // "COF_WEEP_PT", its value and specification
    int weepOnsetSpec;
    int weepRateSpec;  // "COF_WEEP_RATE"
    int normalFlow;    // "FV_IN_NORM"
    int normalFlowSpec;
    int weirHeight;  // "HT_WEIR"
    int weirHeightSpec;
    int weirLengthSpec;       // "L_WEIR"
    int flooding;             // "FLOOD_CALC"
    int downcomerAreaSpec;    // "DCE_AREA"
    int packingConstantSpec;  // "K_PACK"
    int packingFactorSpec;    // "PACK_FAC"
    int foaming;              // "SYS_FOAM_FAC"
    int foamingSpec;
    int panelWeirHeight;  // "HT_WEIRM"
    int panelWeirHeightSpec;
    int panelActiveShareSpec;    // "A_ACTFRACM"
    int panelWeirLengthSpec;     // "L_WEIRM"
    int panelDowncomerAreaSpec;  // "DCE_AREAM"
    int efficiency;              // "EFFO"
    int efficiencySpec;
    int panelStartLevel;  // "LEVELPM0"
    int panelStartLevelSpec;
    int diameterSpec;    // "DIAM"
    int spacingSpec;     // "HT"
    int orificeSpec;     // "C0"
    int reverseOrifice;  // "REV_COF"
    int reverseOrificeSpec;
    int headSwitch;  // "C1"
    int headSwitchSpec;
};
inline void HydraulicsDefaults(const Assignments& assign, const Hydraulics& h, const HydraulicsStatements& n) {
    assign(h.RATIO_FV_INX, 100000.0, n.weepingRatioUnbounded);
    assign(h.RATIO_FV_IN, 1.0, n.weepingRatio);
    assign(h.COF_WEEP_PT, 0.1, n.weepOnset);
    assign(h.COF_WEEP_PT.SPEC(), Fixed, n.weepOnsetSpec);
    assign(h.COF_WEEP_RATE.SPEC(), Fixed, n.weepRateSpec);
    assign(h.FV_IN_NORM, 0.0, n.normalFlow);
    assign(h.FV_IN_NORM.SPEC(), Fixed, n.normalFlowSpec);
    assign(h.HT_WEIR, 0.05, n.weirHeight);
    assign(h.HT_WEIR.SPEC(), Fixed, n.weirHeightSpec);
    assign(h.L_WEIR.SPEC(), Fixed, n.weirLengthSpec);
    assign(h.FLOOD_CALC, "No", n.flooding);
    assign(h.DCE_AREA.SPEC(), Fixed, n.downcomerAreaSpec);
    assign(h.K_PACK.SPEC(), Fixed, n.packingConstantSpec);
    assign(h.PACK_FAC.SPEC(), Fixed, n.packingFactorSpec);
    assign(h.SYS_FOAM_FAC, 1.0, n.foaming);
    assign(h.SYS_FOAM_FAC.SPEC(), Fixed, n.foamingSpec);
    // The panels of a multi-pass tray.
    for (int i : expr::Each(h.HYPASS)) assign(h.HT_WEIRM(i), 0.05, n.panelWeirHeight);
    for (int i : expr::Each(h.HYPASS)) assign(h.HT_WEIRM(i).SPEC(), Fixed, n.panelWeirHeightSpec);
    for (int i : expr::Each(h.HYPASS)) assign(h.A_ACTFRACM(i).SPEC(), Fixed, n.panelActiveShareSpec);
    for (int i : expr::Each(h.HYPASS)) assign(h.L_WEIRM(i).SPEC(), Fixed, n.panelWeirLengthSpec);
    for (int i : expr::Each(h.HYPASS)) assign(h.DCE_AREAM(i).SPEC(), Fixed, n.panelDowncomerAreaSpec);
    assign(h.EFFO, 1.0, n.efficiency);
    assign(h.EFFO.SPEC(), Fixed, n.efficiencySpec);
    for (int i : expr::Each(h.HYPASS)) assign(h.LEVELPM0(i), 1.0, n.panelStartLevel);
    for (int i : expr::Each(h.HYPASS)) assign(h.LEVELPM0(i).SPEC(), Fixed, n.panelStartLevelSpec);
    assign(h.DIAM.SPEC(), Fixed, n.diameterSpec);
    assign(h.HT.SPEC(), Fixed, n.spacingSpec);
    assign(h.C0.SPEC(), Fixed, n.orificeSpec);
    assign(h.REV_COF, 1, n.reverseOrifice);
    assign(h.REV_COF.SPEC(), Fixed, n.reverseOrificeSpec);
    assign(h.C1, 0.0, n.headSwitch);
    assign(h.C1.SPEC(), Fixed, n.headSwitchSpec);
}

// ---- the equipment's heat capacity and the heat loss to the environment ----

// The members of the block in every table that holds it (the stages and the reboiler).
KESTREL_MEMBER_VIEW(Equipment, KESTREL_COLUMN_EQUIPMENT_HEAT_MEMBERS);

// The seven statements, in the order of the fields: the stage's mass (fixed, none), its specific
// heat capacity (fixed, 0.5), no heat lost, and the coefficient of the loss (fixed, 0.0005).
struct EquipmentStatements {
    int massSpec;
    int mass;
    int heatCapacitySpec;
    int heatCapacity;
    int loss;
    int lossCoefficientSpec;
    int lossCoefficient;
};
inline void EquipmentDefaults(const Assignments& assign, const Equipment& e, const EquipmentStatements& n) {
    assign(e.EQUIPMASS.SPEC(), Fixed, n.massSpec);
    assign(e.EQUIPMASS, 0.0, n.mass);
    assign(e.EQUIPCP.SPEC(), Fixed, n.heatCapacitySpec);
    assign(e.EQUIPCP, 0.5, n.heatCapacity);
    assign(e.QENV, 0.0, n.loss);
    assign(e.UENV.SPEC(), Fixed, n.lossCoefficientSpec);
    assign(e.UENV, 0.0005, n.lossCoefficient);
}

// ---- the flooding methods handed to the flooding submodels ----

struct Flooding {
    EQL_ARRAY_I<EQL_TRAY_FLOOD, EQL_TRAY_FLOOD>& TRAY_FLOOD;
    EQL_INTEGERSET& trays;  // EQL_TRAY_FLOOD_SET1
    EQL_TRAYFLOODINGCALCMETHOD& TRAY_FLOOD_CALC_METH;
    EQL_ARRAY_I<EQL_PACK_FLOOD, EQL_PACK_FLOOD>& PACK_FLOOD;
    EQL_INTEGERSET& packings;  // EQL_PACK_FLOOD_SET1
    EQL_PACKFLOODINGCALCMETHOD& PACK_FLOOD_CALC_METH;

    template <class Stage>
    static Flooding Of(Stage& s) {
        return {.TRAY_FLOOD = s.TRAY_FLOOD,
                .trays = s.EQL_TRAY_FLOOD_SET1,
                .TRAY_FLOOD_CALC_METH = s.TRAY_FLOOD_CALC_METH,
                .PACK_FLOOD = s.PACK_FLOOD,
                .packings = s.EQL_PACK_FLOOD_SET1,
                .PACK_FLOOD_CALC_METH = s.PACK_FLOOD_CALC_METH};
    }
};
struct FloodingSelection {
    bool tray;
    bool packing;
};
struct FloodingStatements {
    int tray;
    int packing;
};
// The stage's flooding method to the flooding submodel that is selected and exists.
inline void FloodingMethods(const Assignments& assign, const Flooding& f, FloodingSelection selected, FloodingStatements n) {
    EachSelected(f.TRAY_FLOOD, f.trays, selected.tray,
                 [&](EQL_TRAY_FLOOD& flood) { assign(flood.FLOOD_CALC_METH, f.TRAY_FLOOD_CALC_METH.String(), n.tray); });
    EachSelected(f.PACK_FLOOD, f.packings, selected.packing,
                 [&](EQL_PACK_FLOOD& flood) { assign(flood.FLOOD_CALC_METH, f.PACK_FLOOD_CALC_METH.String(), n.packing); });
}

// ---- the duty under a constant-duty heat option ----

// Heat streams that only enter (some connected in, none out) set the duty: its specification is
// freed as statement `free`; otherwise the duty stays as specified, fixed as statement `fixed`.
struct ConstantDutyStatements {
    int free;
    int fixed;
};
template <class Model>
void ConstantDutySpec(const Assignments& assign, Model& m, ConstantDutyStatements n) {
    if (m.IN_HS.ConnectionSet().Contents() != EQL_SetValue() && Not(m.OUT_HS.ISCONNECTED.Logical()))
        assign(m.QR.SPEC(), EQL_SpecType_Free, n.free);
    else
        assign(m.QR.SPEC(), EQL_SpecType_Fixed, n.fixed);
}

// ---- the thermal efficiencies of the petroleum stages ----

// Both efficiencies start at 1 and fixed, and nothing bypasses the equilibrium: the six statements
// in the order of the fields.
struct ThermalEfficiencyStatements {
    int vapour;
    int vapourSpec;
    int liquid;
    int liquidSpec;
    int vapourBypass;
    int liquidBypass;
};
template <class Stage>
void ThermalEfficiencyDefaults(const Assignments& assign, Stage& s, const ThermalEfficiencyStatements& n) {
    assign(s.EFF_THERMAL_VAP, 1.0, n.vapour);
    assign(s.EFF_THERMAL_VAP.SPEC(), EQL_SpecType_Fixed, n.vapourSpec);
    assign(s.EFF_THERMAL_LIQ, 1.0, n.liquid);
    assign(s.EFF_THERMAL_LIQ.SPEC(), EQL_SpecType_Fixed, n.liquidSpec);
    assign(s.FV_BYPASS, 0.0, n.vapourBypass);
    assign(s.FL_BYPASS, 0.0, n.liquidBypass);
}

// The stage's efficiency type "EFFTYPE" to its equilibrium flash when that exists: the vapour-liquid
// one ("PFLASH2EQ") or the one with free water ("PFLASH2WEQ").
struct EquilibriumFlashStatements {
    int twoPhase;
    int freeWater;
};
template <class Stage>
void EquilibriumFlashEfficiency(const Assignments& assign, Stage& s, bool twoPhase, EquilibriumFlashStatements n) {
    if (twoPhase)
        WithElement1(s.PFLASH2EQ, s.EQL_PFLASH2EQ_SET1, [&](EQL_PROPS_FLASH2& f) { assign(f.EFFTYPE, s.EFFTYPE.String(), n.twoPhase); });
    else
        WithElement1(s.PFLASH2WEQ, s.EQL_PFLASH2WEQ_SET1,
                     [&](EQL_PROPS_FLASH2W& f) { assign(f.EFFTYPE, s.EFFTYPE.String(), n.freeWater); });
}

}  // namespace kestrel::column
