// What the lumped pipes read of their phase set and their flow direction: the six phase sets that
// choose an inlet and an outlet property model each (the free-water sets among them), and the
// reverse-flow mode in which the pipe's equations switch with the sign of its inlet flow.
#pragma once

#include "frame/frame.h"
#include "frame/model/option_choice.h"

namespace kestrel::pipe {

// "VALIDPHASES" as a lumped pipe reads it; Other for any other text, which selects no property model.
enum class FreeWaterPhases { VaporOnly, LiquidOnly, LiquidFreeWater, VaporLiquid, VaporLiquidFreeWater, VaporLiquidLiquid, Other };

inline constexpr OptionText<FreeWaterPhases> kFreeWaterPhaseTexts[] = {
    {"Vapor-Only", FreeWaterPhases::VaporOnly},
    {"Liquid-Only", FreeWaterPhases::LiquidOnly},
    {"Liquid-FreeWater", FreeWaterPhases::LiquidFreeWater},
    {"Vapor-Liquid", FreeWaterPhases::VaporLiquid},
    {"Vapor-Liquid-FreeWater", FreeWaterPhases::VaporLiquidFreeWater},
    {"Vapor-Liquid-Liquid", FreeWaterPhases::VaporLiquidLiquid},
};

inline FreeWaterPhases ChooseFreeWaterPhases(const EQL_VarParamProp& option) {
    return Choose(option, kFreeWaterPhaseTexts, FreeWaterPhases::Other);
}

// Reverse-flow mode: the flowsheet supports reverse flow and the pipe is pressure driven. The pipe's
// own flag is read only when the flowsheet's is set.
inline bool ReverseFlowMode(EQL_LOGICALPARAMETER& globalReverseFlow, EQL_LOGICALPARAMETER& pressureDriven) {
    return globalReverseFlow.Logical() && pressureDriven.Logical();
}

}  // namespace kestrel::pipe
