// How a medium heats a reboiler ("HEATOPT" of the reboiler stage and of the thermosyphon reboiler),
// one enumeration for their assignments, their equations and the side stripper's handover.
#pragma once

#include "frame/model/option_choice.h"

namespace kestrel::column {

// How the medium heats the reboiler; Other for a text that names none of the ways.
enum class ReboilerHeating { ConstantDuty, ConstantTemperature, LMTD, Condensing, Dynamic, Other };

inline constexpr OptionText<ReboilerHeating> kReboilerHeatingTexts[] = {{"Constant duty", ReboilerHeating::ConstantDuty},
                                                                        {"Constant temperature", ReboilerHeating::ConstantTemperature},
                                                                        {"LMTD", ReboilerHeating::LMTD},
                                                                        {"Condensing", ReboilerHeating::Condensing},
                                                                        {"Dynamic", ReboilerHeating::Dynamic}};

// The way that `option` names, compared without regard to case.
inline ReboilerHeating ChooseReboilerHeating(const EQL_VarParamProp& option) {
    return Choose(option, kReboilerHeatingTexts, ReboilerHeating::Other);
}

}  // namespace kestrel::column
