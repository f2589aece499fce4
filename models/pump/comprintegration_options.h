// The options of the compression-path integration, as enumerations read once by the assignments and
// the equations alike.
#pragma once

namespace kestrel::compression {

// "INTEGRATIONSTEP": one common pressure change per step, or one common pressure ratio with its own
// ratio for the last step.
enum class Step { EqualDelP, EqualPRatio, Other };
// "INTEGRATIONMETHOD": each interval's head from the mean compressibility-temperature product and
// the logarithm of the pressure ratio ("Direct Method", and any text that names no method), or from
// the interval's polytropic exponent ("N Method").
enum class Method { Direct, NExponent, Other };

}  // namespace kestrel::compression
