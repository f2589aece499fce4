// The options of the pump performance curve, as enumerations read once by the assignments and the
// equations alike.
#pragma once

namespace kestrel::pump {

// "CURVEFORMAT".
enum class CurveFormat { Polynomials, Tabular, Other };
// "PERFVAR": the performance quantity of the curves.
enum class Performance { DischargePressure, Head, HeadCoefficient, None, Power, PressureChange, PressureRatio, Other };
// "EFFVAR".
enum class Efficiency { Calculated, None, Other };
// "FLOWVAR": the flow variable of the curves.
enum class Flow { Coefficient, Mass, Volume, VolumePerSpeed, Other };

}  // namespace kestrel::pump
