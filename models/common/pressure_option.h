// The pressure-drop option of the base library's EQL_PRESOPTTYPE as one enumeration for every model
// that branches on it: the drop specified ("Fixed") or calculated from a coefficient ("Calculated").
#pragma once

#include "frame/model/option_choice.h"

namespace kestrel {

// Other for a text that is neither.
enum class PressureOption { Fixed, Calculated, Other };

inline constexpr OptionText<PressureOption> kPressureOptionTexts[] = {{"Fixed", PressureOption::Fixed},
                                                                      {"Calculated", PressureOption::Calculated}};

// The option that `option` names, compared without regard to case.
inline PressureOption ChoosePressureOption(const EQL_VarParamProp& option) {
    return Choose(option, kPressureOptionTexts, PressureOption::Other);
}

}  // namespace kestrel
