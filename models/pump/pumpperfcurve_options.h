// The options of the pump performance curve, as enumerations read once by the assignments and the
// equations alike.
#pragma once

#include "frame/model/option_choice.h"

namespace kestrel::pump {

// "CURVEFORMAT".
enum class CurveFormat { Polynomials, Tabular, Other };
// "PERFVAR": the performance quantity of the curves.
enum class Performance { DischargePressure, Head, HeadCoefficient, None, Power, PressureChange, PressureRatio, Other };
// Its valid texts, the same for the pump and the compressor curves.
inline constexpr OptionText<Performance> kPerformanceTexts[] = {{"Dis-Pressure", Performance::DischargePressure},
                                                                {"Head", Performance::Head},
                                                                {"Head-Coef", Performance::HeadCoefficient},
                                                                {"None", Performance::None},
                                                                {"Power", Performance::Power},
                                                                {"Pres-Change", Performance::PressureChange},
                                                                {"Pres-Ratio", Performance::PressureRatio}};
// "EFFVAR".
enum class Efficiency { Calculated, None, Other };
// "FLOWVAR": the flow variable of the curves.
enum class Flow { Coefficient, Mass, Volume, VolumePerSpeed, Other };

}  // namespace kestrel::pump
