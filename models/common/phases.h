// The phase sets of the option type EQL_VALIDFWPHASETYPE, as one enumeration for every model that
// branches on them.
#pragma once

#include "frame/model/option_choice.h"

namespace kestrel {

// In the order of the type's valid values; Other for a text that names none of them.
enum class Phases { VaporOnly, LiquidOnly, LiquidFreeWater, LiquidLiquid, VaporLiquid, VaporLiquidLiquid, VaporLiquidFreeWater, Other };

inline constexpr OptionText<Phases> kPhaseTexts[] = {
    {"Vapor-Only", Phases::VaporOnly},
    {"Liquid-Only", Phases::LiquidOnly},
    {"Liquid-FreeWater", Phases::LiquidFreeWater},
    {"Liquid-Liquid", Phases::LiquidLiquid},
    {"Vapor-Liquid", Phases::VaporLiquid},
    {"Vapor-Liquid-Liquid", Phases::VaporLiquidLiquid},
    {"Vapor-Liquid-FreeWater", Phases::VaporLiquidFreeWater},
};

// The phase set that `option` names, compared without regard to case.
inline Phases ChoosePhases(const EQL_VarParamProp& option) { return Choose(option, kPhaseTexts, Phases::Other); }

// The phase sets of EQL_VALIDFWPHASETYPE that a holdup which may also hold solids only tells apart;
// Other for a text that names none of them ("Liquid-Liquid" among them).
enum class HoldupPhases { SolidOnly, VaporOnly, LiquidOnly, LiquidFreeWater, VaporLiquid, VaporLiquidLiquid, VaporLiquidFreeWater, Other };

inline constexpr OptionText<HoldupPhases> kHoldupPhaseTexts[] = {
    {"Solid-Only", HoldupPhases::SolidOnly},
    {"Vapor-Only", HoldupPhases::VaporOnly},
    {"Liquid-Only", HoldupPhases::LiquidOnly},
    {"Liquid-FreeWater", HoldupPhases::LiquidFreeWater},
    {"Vapor-Liquid", HoldupPhases::VaporLiquid},
    {"Vapor-Liquid-Liquid", HoldupPhases::VaporLiquidLiquid},
    {"Vapor-Liquid-FreeWater", HoldupPhases::VaporLiquidFreeWater},
};

}  // namespace kestrel
