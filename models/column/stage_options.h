// The column stage's options read once into enumerations, for its assignments and its equations:
// which sub-models exist follows from them, and the equations branch on the same reading.
#pragma once

#include "models/column/parts/stage_efficiency.h"
#include "models/column/parts/stage_flash.h"
#include "models/column/stage.h"
#include "models/common/phases.h"
#include "models/common/reaction_phase.h"
#include "models/common/yes_no.h"

namespace kestrel::column {

// The heat transfer option as the stage reads it ("Adiabatic" and any other text: Other).
enum class StageHeating { ConstantDuty, ConstantTemperature, LMTD, Condensing, Evaporating, Dynamic, Other };
inline constexpr OptionText<StageHeating> kStageHeatingTexts[] = {{"Constant duty", StageHeating::ConstantDuty},
                                                                  {"Constant temperature", StageHeating::ConstantTemperature},
                                                                  {"LMTD", StageHeating::LMTD},
                                                                  {"Condensing", StageHeating::Condensing},
                                                                  {"Evaporating", StageHeating::Evaporating},
                                                                  {"Dynamic", StageHeating::Dynamic}};

// The options that decide which sub-models and statements exist, read as they stand when read.
struct StageSelection {
    Phases phases;
    YesNo trueComponents;
    Subcooling subcooling;  // "SCOPT"
    int decanter;           // "DECONE"
    int hydraulics;         // "NHYPASS": 0 simple trays, 1 to 6 a rating procedure, 7 packing
    YesNo flooding;         // "FLOOD_CALC"
    int stageType;
    bool feedsOn;     // "ONS" has a feed
    bool feedsAbove;  // "ABOVES" has a feed
    int reactions;    // "NR"
    Reaction reaction;
    ReactionFlow reactionFlow;  // "FLOWOPT"
    StageEfficiency efficiency;
    StageHeating heating;
    YesNo equipmentHeat;    // "EQHEATCAP"
    YesNo environmentHeat;  // "ENVHTTRANS"
    YesNo massFractions;    // "EVALUATEMASSFRACTIONS"
    YesNo liquidHead;       // "LIQUIDHEAD"
    int liquidHoldupBasis;  // "LHOLDBASIS": the reacting liquid holdup's basis
    int vapourHoldupBasis;  // "VHOLDBASIS": the reacting vapour holdup's basis

    static StageSelection Of(EQL_STAGE& s) {
        return {.phases = ChoosePhases(s.VALIDPHASES),
                .trueComponents = ChooseYesNo(s.TRUECOMPS),
                .subcooling = Choose(s.SCOPT, EQL_SCOPTTYPE_STAGE::kTexts, Subcooling::Other),
                .decanter = s.DECONE.Integer(),
                .hydraulics = s.NHYPASS.Integer(),
                .flooding = ChooseYesNo(s.FLOOD_CALC),
                .stageType = s.STAGETYPE.Integer(),
                .feedsOn = Size(s.ONS.Contents()) >= 1,
                .feedsAbove = s.ABOVES.Contents() != EQL_SetValue(),
                .reactions = s.NR.Integer(),
                .reaction = Choose(s.RTYPE, EQL_REACVAL_STAGE::kTexts, Reaction::Other),
                .reactionFlow = Choose(s.FLOWOPT, EQL_FLOWOPTTYPE_STAGE::kTexts, ReactionFlow::Other),
                .efficiency = ChooseStageEfficiency(s.EFFTYPE),
                .heating = Choose(s.HEATOPT, kStageHeatingTexts, StageHeating::Other),
                .equipmentHeat = ChooseYesNo(s.EQHEATCAP),
                .environmentHeat = ChooseYesNo(s.ENVHTTRANS),
                .massFractions = ChooseYesNo(s.EVALUATEMASSFRACTIONS),
                .liquidHead = ChooseYesNo(s.LIQUIDHEAD),
                .liquidHoldupBasis = s.LHOLDBASIS.Integer(),
                .vapourHoldupBasis = s.VHOLDBASIS.Integer()};
    }

    // The phase reaction r takes place in ("RPHASE"(r)), read once per reaction.
    static ReactionPhase ReactionPhaseOf(EQL_STAGE& s, int r) { return ChooseReactionPhase(s.RPHASE(r)); }

    bool Subcooled() const { return subcooling != Subcooling::None; }
    bool Murphree() const { return efficiency == StageEfficiency::Murphree; }
    // The phase equilibrium: with two phases the true-component answer chooses between the ordinary
    // and the electrolyte flash; with three, the liquid-liquid or free-water flash.
    bool TwoPhase() const { return phases == Phases::VaporLiquid; }
    bool TwoPhaseOrdinary() const { return TwoPhase() && trueComponents == YesNo::No; }
    bool TwoPhaseElectrolyte() const { return TwoPhase() && trueComponents == YesNo::Yes; }
    bool ThreePhase() const { return phases == Phases::VaporLiquidLiquid; }
    bool FreeWater() const { return phases == Phases::VaporLiquidFreeWater; }
    StageFlash Flash() const { return StageFlashOf(phases); }
    bool TwoLiquids() const { return ThreePhase() || FreeWater(); }
    // Subcooled reflux, and the decanter of a top stage that does not subcool.
    bool SubcooledOrdinary() const { return Subcooled() && TwoPhaseOrdinary(); }
    bool SubcooledElectrolyte() const { return Subcooled() && TwoPhaseElectrolyte(); }
    bool SubcooledThreePhase() const { return Subcooled() && ThreePhase(); }
    bool SubcooledFreeWater() const { return Subcooled() && FreeWater(); }
    bool Decanter() const { return decanter == 1 && !Subcooled(); }
    bool DecanterThreePhase() const { return Decanter() && ThreePhase(); }
    bool DecanterFreeWater() const { return Decanter() && FreeWater(); }
    // Flooding of a simple tray (hydraulics 0) or of packing (7) on a plain stage.
    bool FloodingOnPlainStage() const { return flooding == YesNo::Yes && stageType == 0; }
    bool TrayFlooding() const { return hydraulics == 0 && FloodingOnPlainStage(); }
    bool PackFlooding() const { return hydraulics == 7 && FloodingOnPlainStage(); }
    bool Rating() const { return hydraulics > 0 && hydraulics < 7; }
    // A tray or a vessel stage (types 0 and 1): vapour enters it.
    bool TrayOrVessel() const { return stageType == 0 || stageType == 1; }
    // A rating procedure, or flooding of a simple tray or packing on a plain stage: the tray needs
    // its physical properties and loads.
    bool HydraulicProperties() const { return Rating() || FloodingOnPlainStage(); }
    // The vapour that loads the tray is mixed from the inlet and the feeds on the stage, and has a
    // property sub-model of its own.
    bool HydraulicsVapour() const { return HydraulicProperties() && TrayOrVessel() && feedsOn; }
    // The Murphree feed also reads the mixed vapour.
    bool HydraulicsVapourMixed() const { return (Rating() || Murphree() || FloodingOnPlainStage()) && TrayOrVessel() && feedsOn; }
    bool PowerLaw() const { return reactions != 0 && reaction == Reaction::PowerLaw; }
    bool UserReaction() const { return reactions != 0 && reaction == Reaction::UserReaction; }
    bool VapourOutletMixed() const { return feedsAbove; }
};

}  // namespace kestrel::column
