// The phase sets of the valid-phases option types, as one enumeration for every model that branches
// on them. EQL_VALIDFWPHASETYPE lists all of them; EQL_VALIDPHASETYPE, EQL_VALIDFWFLASHPHASETYPE and
// EQL_VALIDZUKFLASHPHASETYPE allow a part of the same texts. A model that serves only some of the sets
// names the others beside Other in its switches.
#pragma once

#include "frame/model/option_choice.h"

namespace kestrel {

// In the order of EQL_VALIDFWPHASETYPE's valid values; Other for a text that names none of them.
enum class Phases {
    SolidOnly,
    VaporOnly,
    LiquidOnly,
    LiquidFreeWater,
    LiquidLiquid,
    VaporLiquid,
    VaporLiquidLiquid,
    VaporLiquidFreeWater,
    Other
};

inline constexpr OptionText<Phases> kPhaseTexts[] = {
    {"Solid-Only", Phases::SolidOnly},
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

}  // namespace kestrel
