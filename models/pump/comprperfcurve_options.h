// The options of the compressor performance curve, as enumerations read once by the assignments and
// the equations alike. The performance quantity and the flow basis mean what they mean for the pump
// curve and read into its enumerations (models/pump/pumpperfcurve_options.h).
#pragma once

#include "models/pump/pumpperfcurve_options.h"

namespace kestrel::compressor {

using pump::Flow;
using pump::Performance;

// "CURVEFORMAT": tables of points, polynomials per curve, or one extended polynomial whose surge
// value follows the surge line.
enum class CurveFormat { ExtendedPolynomials, Polynomials, Tabular, Other };
// "HEADCALC" and "EFFVAR": the compression path that the head and the efficiency stand for.
enum class Compression { Isentropic, None, Polytropic, Other };

}  // namespace kestrel::compressor
