// Numbers the models' equations share, written once under a name that says what they are.
#pragma once

namespace kestrel {

// 1 / 3600: the hours of one second.
inline constexpr double kHoursPerSecond = 0.0002777777777777778;

// The area of a 2:1 elliptical head per pi D^2, D the vessel's diameter.
inline constexpr double kEllipticalHeadArea = 0.69008649;

// The Reynolds number multiplied through by the viscosity takes 0.001 / 0.99989 where the unit
// conversion asks 0.001: the number comes out 0.011 % below rho v D / mu.
inline constexpr double kReynoldsFactor = 0.0010001100121013312;

}  // namespace kestrel
