// The petroleum-column stage's thermal-efficiency option (EQL_THERMALEFFICTYPE) as one enumeration
// for its assignments and its equations.
#pragma once

#include "frame/model/option_choice.h"

namespace kestrel::column {

// Which phase leaves the stage out of equilibrium; Other for a text that names none.
enum class ThermalEfficiency { None, Vapor, Liquid, Other };

inline constexpr OptionText<ThermalEfficiency> kThermalEfficiencyTexts[] = {
    {"None", ThermalEfficiency::None}, {"Vapor", ThermalEfficiency::Vapor}, {"Liquid", ThermalEfficiency::Liquid}};

// The thermal efficiency that `option` names, compared without regard to case.
inline ThermalEfficiency ChooseThermalEfficiency(const EQL_VarParamProp& option) {
    return Choose(option, kThermalEfficiencyTexts, ThermalEfficiency::Other);
}

}  // namespace kestrel::column
