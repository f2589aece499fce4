// The heat-transfer options of the option type EQL_HEATOPTTYPE, as one enumeration for every model
// that branches on one (the tank reactors, the thermosyphon reboiler), and for the option types of
// the reboiler stages, whose texts are some of the same.
#pragma once

#include "frame/model/option_choice.h"

namespace kestrel {

// In the order of EQL_HEATOPTTYPE's valid values; Other for a text that names none of them.
enum class HeatingOption { Adiabatic, ConstantDuty, ConstantTemperature, LMTD, Condensing, Evaporating, Dynamic, Other };

inline constexpr OptionText<HeatingOption> kHeatingTexts[] = {
    {"Adiabatic", HeatingOption::Adiabatic},
    {"Constant Duty", HeatingOption::ConstantDuty},
    {"Constant Temperature", HeatingOption::ConstantTemperature},
    {"LMTD", HeatingOption::LMTD},
    {"Condensing", HeatingOption::Condensing},
    {"Evaporating", HeatingOption::Evaporating},
    {"Dynamic", HeatingOption::Dynamic},
};

// The option that `option` names, compared without regard to case.
inline HeatingOption ChooseHeating(const EQL_VarParamProp& option) { return Choose(option, kHeatingTexts, HeatingOption::Other); }

}  // namespace kestrel
