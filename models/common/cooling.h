// The cooling types of the option type EQL_COOLTYPEOPT, as one enumeration for every model that
// branches on one.
#pragma once

#include "frame/model/option_choice.h"

namespace kestrel {

// In the order of the type's valid values; Other for a text that names none of them.
enum class Cooling { Adiabatic, ConstantTemperature, ConstantDuty, TSpec, CoCool, CounterCool, TCoolSpec, TCoolProf, Other };

inline constexpr OptionText<Cooling> kCoolingTexts[] = {
    {"Adiabatic", Cooling::Adiabatic},
    {"Constant Temperature", Cooling::ConstantTemperature},
    {"Constant Duty", Cooling::ConstantDuty},
    {"T-Spec", Cooling::TSpec},
    {"Co-Cool", Cooling::CoCool},
    {"Counter-Cool", Cooling::CounterCool},
    {"TCool-Spec", Cooling::TCoolSpec},
    {"TCool-Prof", Cooling::TCoolProf},
};

// The cooling type that `option` names, compared without regard to case.
inline Cooling ChooseCooling(const EQL_VarParamProp& option) { return Choose(option, kCoolingTexts, Cooling::Other); }

}  // namespace kestrel
